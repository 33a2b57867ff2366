// A write that fails halfway: Write runs with files limited to Bytes bytes
// and SIGXFSZ ignored, so the write gets an error instead of the signal;
// the limit and the signal's handling are restored afterwards.
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

template <class TWrite>
auto WithFileSizeLimit(rlim_t Bytes, TWrite Write) {
  rlimit before{};
  EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  small.rlim_cur = Bytes;
  void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
  EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto result = Write();
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, oldHandler);
  return result;
}
