/*
 * Moves bytes between stream buffers and file descriptors with plain read and write calls. Output
 * gathers in buffer_ until WriteOut sends it: when the buffer is full, on a sync, at a line end in
 * line-buffered mode, or on destruction. Input is refilled by one read once the get area is used
 * up. Both classes keep the first errno in error_ and make no further system calls after it.
 */
#include "tools/kvt-calc/FdStream.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ios>

FdOutBuf::FdOutBuf(int Fd, bool LineBuffered, std::size_t Bytes)
    : fd_(Fd), lineBuffered_(LineBuffered), buffer_(std::max<std::size_t>(Bytes, 1)) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

FdOutBuf::~FdOutBuf() { WriteOut(); }

bool FdOutBuf::WriteOut() {
  const char* from = pbase();
  const char* const to = pptr();
  while (!error_ && from < to) {
    const ssize_t written = ::write(fd_, from, std::size_t(to - from));
    if (written < 0 && errno == EINTR) continue;
    // A write of 0 bytes counts as EIO, because retrying it could loop forever; a short write just
    // goes round again with the rest.
    if (written <= 0) {
      error_ = written < 0 ? errno : EIO;
      break;
    }
    from += written;
  }
  // The put area is emptied after a failure too, which drops the unsent bytes.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return !error_;
}

FdOutBuf::int_type FdOutBuf::overflow(int_type c) {
  if (error_ || !WriteOut()) return traits_type::eof();
  // eof as the argument asks for a flush without a character to store.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  if (lineBuffered_ && traits_type::to_char_type(c) == '\n' && !WriteOut())
    return traits_type::eof();
  return c;
}

std::streamsize FdOutBuf::xsputn(const char* s, std::streamsize n) {
  if (error_) return 0;
  std::streamsize done = 0;
  while (done < n) {
    if (pptr() == epptr() && !WriteOut()) return done;
    const std::streamsize room = std::min<std::streamsize>(epptr() - pptr(), n - done);
    std::memcpy(pptr(), s + done, std::size_t(room));
    pbump(int(room));
    done += room;
  }
  if (lineBuffered_ && std::memchr(s, '\n', std::size_t(n)) && !WriteOut()) return 0;
  return done;
}

int FdOutBuf::sync() { return WriteOut() ? 0 : -1; }

FdInBuf::FdInBuf(int Fd, std::size_t Bytes) : fd_(Fd), buffer_(std::max<std::size_t>(Bytes, 1)) {
  setg(buffer_.data(), buffer_.data(), buffer_.data());
}

FdInBuf::int_type FdInBuf::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (error_) throw std::ios_base::failure("lezen mislukt");
  ssize_t got;
  do {
    got = ::read(fd_, buffer_.data(), buffer_.size());
  } while (got < 0 && errno == EINTR);
  if (got < 0) {
    error_ = errno;
    throw std::ios_base::failure("lezen mislukt");
  }
  // At end of input got is 0 and the get area stays empty, so a later call reads again.
  setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
  return got == 0 ? traits_type::eof() : traits_type::to_int_type(*gptr());
}
