// meres: runs one command and prints its wall seconds and peak resident memory (KiB).
//   meres null|pipe|file:PATH command [args...]
// Standard output goes to /dev/null, to a pipe drained by cat, or to a regular file; the time
// is the command's own, from its start to its exit. The command runs on one fixed CPU and cat
// on another: where the scheduler puts the two otherwise moves pipe timings by half.
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Pins the calling process to the n-th CPU it may run on (or the last one there is).
void Rogzit(int n) {
  cpu_set_t szabad;
  if (::sched_getaffinity(0, sizeof szabad, &szabad) != 0) return;
  int cel = -1;
  for (int c = 0, db = 0; c < CPU_SETSIZE; ++c) {
    if (CPU_ISSET(static_cast<std::size_t>(c), &szabad)) {
      cel = c;
      if (db++ == n) break;
    }
  }
  cpu_set_t egy;
  CPU_ZERO(&egy);
  CPU_SET(static_cast<std::size_t>(cel), &egy);
  ::sched_setaffinity(0, sizeof egy, &egy);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: meres null|pipe|file:PATH command [args...]\n", stderr);
    return 2;
  }
  const std::string hova = argv[1];
  int ki = -1;
  pid_t olvaso = -1;
  if (hova == "null") {
    ki = ::open("/dev/null", O_WRONLY);
  } else if (hova == "pipe") {
    int p[2];
    if (::pipe(p) != 0) return 1;
    olvaso = ::fork();
    if (olvaso == 0) {
      Rogzit(1);
      ::dup2(p[0], 0);
      ::dup2(::open("/dev/null", O_WRONLY), 1);
      ::close(p[0]);
      ::close(p[1]);
      ::execlp("cat", "cat", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(p[0]);
    ki = p[1];
  } else if (hova.rfind("file:", 0) == 0) {
    ki = ::open(hova.c_str() + 5, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  if (ki < 0) return 1;

  const auto kezdet = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    Rogzit(0);
    ::dup2(ki, 1);
    ::close(ki);
    ::execvp(argv[2], argv + 2);
    ::_exit(127);
  }
  ::close(ki);
  int statusz = 0;
  rusage r{};
  ::wait4(pid, &statusz, 0, &r);
  const double mp =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - kezdet).count();
  if (olvaso > 0) ::waitpid(olvaso, nullptr, 0);
  std::printf("%.4f %ld\n", mp, r.ru_maxrss);
  return WIFEXITED(statusz) && WEXITSTATUS(statusz) == 0 ? 0 : 1;
}
