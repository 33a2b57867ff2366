/*
 * Starts a program in a child process with its standard streams redirected, waits for it and
 * returns what it wrote and how it ended. Output goes to temporary files that are read only after
 * the wait, so a child that writes a lot cannot block on a full pipe.
 */
#include "tests/tools/RunProgram.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// A temporary file, removed again with the object.
class TempFile {
 public:
  TempFile() {
    char name[] = "/tmp/kvtcalc-test-XXXXXX";
    fd_ = mkstemp(name);
    path_ = name;
  }
  ~TempFile() {
    if (fd_ >= 0) close(fd_);
    unlink(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  int Fd() const { return fd_; }
  std::string Read() const {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Writes through a stream of its own, which leaves the offset of fd_ at 0: the child reads its
  // input from the start.
  void Write(const std::string& Text) const { std::ofstream(path_, std::ios::binary) << Text; }

 private:
  int fd_;
  std::string path_;
};

}  // namespace

ProgramRun RunProgram(const std::string& Path, const std::vector<std::string>& Args,
                      const std::string& Stdin, const ProgramIo& Io) {
  TempFile in, out, err;
  in.Write(Stdin);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(Path.c_str()));
  for (const std::string& a : Args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int pipeFds[2] = {-1, -1};
  // The reading end closes before the fork, so no process holds it and the child's first write
  // fails.
  if (Io.OutReaderGone && pipe(pipeFds) == 0) close(pipeFds[0]);

  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (Io.InClosed)
      close(0);
    else
      dup2(Io.InPath ? open(Io.InPath, O_RDONLY) : in.Fd(), 0);
    if (Io.OutClosed)
      close(1);
    else
      dup2(Io.OutReaderGone ? pipeFds[1] : Io.OutPath ? open(Io.OutPath, O_WRONLY) : out.Fd(), 1);
    dup2(err.Fd(), 2);
    // An ignored signal stays ignored across execv, so the default is set explicitly too.
    signal(SIGPIPE, Io.IgnoreSigpipe ? SIG_IGN : SIG_DFL);
    execv(Path.c_str(), argv.data());
    // Reached only when execv failed; 127 is the shell's status for that.
    _exit(127);
  }
  if (pipeFds[1] >= 0) close(pipeFds[1]);
  ProgramRun run;
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid) {
    if (WIFEXITED(status)) run.Status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.Signal = WTERMSIG(status);
  }
  run.Out = out.Read();
  run.Err = err.Read();
  return run;
}
