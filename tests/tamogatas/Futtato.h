// Futtato: runs the built program as a user would, in a directory of its own, and collects its
// standard output, standard error and how it ended.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "JelentesEsetek.h"
#include "TempKonyvtar.h"

struct Futtatas {
  std::filesystem::path konyvtar = {};
  std::vector<std::pair<std::string, std::string>> kornyezet = {};  // on top of the test's own
  std::vector<std::string> unset = {};
  std::vector<std::string> argumentumok = {};
  std::vector<std::string> elotag = {};  // a command that runs the program, such as setpriv
  Hova kimenet = Hova::cso;
  bool sigpipeElnyelve = false;
  rlim_t memoriaKorlat = RLIM_INFINITY;    // address space, as ulimit -v sets it, in bytes
  rlim_t fajlMeretKorlat = RLIM_INFINITY;  // largest file it may write; SIGXFSZ is ignored,
  bool xfszAlapon = false;                 // unless left at its default, as a shell leaves it
  rlim_t veremKorlat = RLIM_INFINITY;      // its stack, as ulimit -s sets it, in bytes
  bool bemenetZarva = false;               // standard input closed
  bool hibaZarva = false;                  // standard error closed
  const char* program = OSSZESITO;         // the program to run
  std::filesystem::path bemenet = {};      // standard input's file; /dev/null when empty
};

struct Eredmeny {
  std::string ki;
  std::string hiba;
  int statusz = -1;  // exit status, or -1 when ended by a signal
  int jelzes = 0;    // the signal that ended it
};

// Starts the program; the caller gets its pid and, for Hova::cso, the read end of its output.
inline pid_t Indit(const Futtatas& f, int& kiOlvaso, int& hibaOlvaso) {
  int ki[2] = {-1, -1}, hiba[2];
  const bool cso = f.kimenet == Hova::cso || f.kimenet == Hova::olvasoNelkuliCso;
  if ((cso && ::pipe2(ki, O_CLOEXEC) != 0) || ::pipe2(hiba, O_CLOEXEC) != 0) std::abort();
  if (f.kimenet == Hova::olvasoNelkuliCso) {  // gone before the program starts: no race
    ::close(ki[0]);
    ki[0] = -1;
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(f.konyvtar.c_str()) != 0) ::_exit(127);
    for (const auto& [k, v] : f.kornyezet) ::setenv(k.c_str(), v.c_str(), 1);
    for (const auto& k : f.unset) ::unsetenv(k.c_str());
    ::signal(SIGPIPE, f.sigpipeElnyelve ? SIG_IGN : SIG_DFL);
    const rlimit nincsMag{0, 0};  // a failure must not leave a core file behind
    ::setrlimit(RLIMIT_CORE, &nincsMag);
    if (f.memoriaKorlat != RLIM_INFINITY) {
      const rlimit r{f.memoriaKorlat, f.memoriaKorlat};
      ::setrlimit(RLIMIT_AS, &r);
    }
    if (f.veremKorlat != RLIM_INFINITY) {
      const rlimit r{f.veremKorlat, f.veremKorlat};
      ::setrlimit(RLIMIT_STACK, &r);
    }
    if (f.fajlMeretKorlat != RLIM_INFINITY) {
      ::signal(SIGXFSZ, f.xfszAlapon ? SIG_DFL : SIG_IGN);
      const rlimit r{f.fajlMeretKorlat, f.fajlMeretKorlat};
      ::setrlimit(RLIMIT_FSIZE, &r);
    }
    const int semmi = ::open(f.bemenet.empty() ? "/dev/null" : f.bemenet.c_str(), O_RDONLY);
    ::dup2(semmi, 0);
    if (f.bemenetZarva) ::close(0);
    switch (f.kimenet) {
      case Hova::cso:
      case Hova::olvasoNelkuliCso:
        ::dup2(ki[1], 1);
        break;
      case Hova::fajl:
        ::dup2(::open("kimenet", O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
        break;
      case Hova::devFull:
        ::dup2(::open("/dev/full", O_WRONLY), 1);
        break;
      case Hova::devNull:
        ::dup2(::open("/dev/null", O_WRONLY), 1);
        break;
      case Hova::hozzafuz:
        ::dup2(::open("kimenet", O_WRONLY | O_APPEND), 1);
        break;
      case Hova::adatfajlhoz:
        ::dup2(::open("adat.txt", O_WRONLY | O_APPEND), 1);
        break;
      case Hova::zart:
        ::close(1);
        break;
    }
    ::dup2(hiba[1], 2);
    if (f.hibaZarva) ::close(2);
    std::vector<char*> argv;
    for (const auto& a : f.elotag) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(const_cast<char*>(f.program));
    for (const auto& a : f.argumentumok) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  if (ki[1] >= 0) ::close(ki[1]);
  ::close(hiba[1]);
  kiOlvaso = ki[0];
  hibaOlvaso = hiba[0];
  return pid;
}

// Reads fd until its end into s.
inline void OlvasVegig(int fd, std::string& s) {
  char b[65536];
  for (ssize_t n; (n = ::read(fd, b, sizeof b)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    s.append(b, static_cast<std::size_t>(n));
  }
}

inline Eredmeny Var(pid_t pid, int kiOlvaso, int hibaOlvaso) {
  Eredmeny e;
  std::vector<pollfd> p;
  if (kiOlvaso >= 0) p.push_back({kiOlvaso, POLLIN, 0});
  p.push_back({hibaOlvaso, POLLIN, 0});
  while (!p.empty()) {
    ::poll(p.data(), p.size(), -1);
    for (std::size_t i = 0; i < p.size(); ++i) {
      if (p[i].revents == 0) continue;
      char b[65536];
      const ssize_t n = ::read(p[i].fd, b, sizeof b);
      if (n > 0) {
        (p[i].fd == kiOlvaso ? e.ki : e.hiba).append(b, static_cast<std::size_t>(n));
      } else {
        ::close(p[i].fd);
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    }
  }
  int s = 0;
  ::waitpid(pid, &s, 0);
  if (WIFEXITED(s)) e.statusz = WEXITSTATUS(s);
  if (WIFSIGNALED(s)) e.jelzes = WTERMSIG(s);
  return e;
}

inline Eredmeny Futtat(const Futtatas& f) {
  int ki, hiba;
  const pid_t pid = Indit(f, ki, hiba);
  Eredmeny e = Var(pid, ki, hiba);
  if (f.kimenet == Hova::fajl || f.kimenet == Hova::hozzafuz || f.kimenet == Hova::adatfajlhoz) {
    std::ifstream be(f.konyvtar / (f.kimenet == Hova::adatfajlhoz ? "adat.txt" : "kimenet"),
                     std::ios::binary);
    e.ki.assign(std::istreambuf_iterator<char>(be), {});
  }
  return e;
}

// Runs program in dir on a pseudo-terminal, as a person at a terminal starts it: what the
// terminal showed (output and error alike, each line feed after a carriage return) and how it
// ended.
inline Eredmeny TerminalonFuttat(const std::filesystem::path& dir, const char* program) {
  Eredmeny e;
  int vezerlo = -1;
  const pid_t pid = ::forkpty(&vezerlo, nullptr, nullptr, nullptr);
  if (pid < 0) return e;
  if (pid == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(127);
    ::execl(program, program, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  char b[4096];
  for (ssize_t n; (n = ::read(vezerlo, b, sizeof b)) > 0;)
    e.ki.append(b, static_cast<std::size_t>(n));
  ::close(vezerlo);
  int s = 0;
  ::waitpid(pid, &s, 0);
  if (WIFEXITED(s)) e.statusz = WEXITSTATUS(s);
  if (WIFSIGNALED(s)) e.jelzes = WTERMSIG(s);
  return e;
}
