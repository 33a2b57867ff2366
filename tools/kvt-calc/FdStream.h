// Standard input and output as plain file descriptors, so that kvt-calc
// sees every failed read and write with its errno instead of an exception
// or a silent loss.
#pragma once

#include <cstddef>
#include <streambuf>
#include <vector>

// Writes to a file descriptor through a buffer. The first failed write
// is kept (Error) and everything after it is dropped, so the stream goes
// bad and the caller can stop. Line-buffered: the buffer is written out
// at every line end, for a terminal.
class FdOutBuf : public std::streambuf {
 public:
  FdOutBuf(int Fd, bool LineBuffered, std::size_t Bytes = 64 * 1024);
  ~FdOutBuf() override;
  FdOutBuf(const FdOutBuf&) = delete;
  FdOutBuf& operator=(const FdOutBuf&) = delete;

  // The errno of the first failed write; 0 while all went well.
  int Error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  bool WriteOut();
  int fd_;
  bool lineBuffered_;
  std::vector<char> buffer_;
  int error_ = 0;
};

// Reads from a file descriptor. A failed read is kept (Error) and throws
// std::ios_base::failure, as a file buffer of the library does; the CSV
// reader turns that into a bad stream.
class FdInBuf : public std::streambuf {
 public:
  explicit FdInBuf(int Fd, std::size_t Bytes = 64 * 1024);
  FdInBuf(const FdInBuf&) = delete;
  FdInBuf& operator=(const FdInBuf&) = delete;

  // The errno of the failed read; 0 while all went well.
  int Error() const { return error_; }

 protected:
  int_type underflow() override;

 private:
  int fd_;
  std::vector<char> buffer_;
  int error_ = 0;
};
