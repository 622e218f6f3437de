// Rendszerhiba: the system's calls failing for a program under test as the system can make them
// fail, loaded into it with LD_PRELOAD. RENDSZERHIBA lists the failures, separated by commas,
// each as call:fd:n:effect. The n-th call (from 1) of `read`, `write` (write and writev alike)
// or `close` on descriptor fd (a number, or * for any), or of `fsync` on it, fails with the errno
// that effect names (EINTR, EAGAIN, EIO, ENOSPC, EPERM, EXDEV, EINVAL, EEXIST, EFBIG, EROFS,
// EACCES), takes at most N bytes for an effect of +N. The calls that name files, `open`, `link`,
// `rename`, `renameat2` and `unlink`, take * for fd and fail without doing anything. A failed close
// releases the descriptor first, as Linux does. Every other call is the system's own.
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

enum class Hivas { olvas, ir, zar, tartos, link, atnevez, atnevez2, torol, nyit };

struct HivasNeve {
  const char* nev;
  Hivas hivas;
};

constexpr HivasNeve kHivasok[] = {
    {"read", Hivas::olvas},         {"write", Hivas::ir},     {"close", Hivas::zar},
    {"fsync", Hivas::tartos},       {"link", Hivas::link},    {"rename", Hivas::atnevez},
    {"renameat2", Hivas::atnevez2}, {"unlink", Hivas::torol}, {"open", Hivas::nyit},
};

struct Szabaly {
  Hivas hivas;
  int leiro;          // -1: any descriptor
  long sorszam;       // the call that fails, counted from 1
  int hibakod;        // 0: the call takes at most `legfeljebb` bytes
  size_t legfeljebb;  // for a short read or write
  long hivasok;       // calls of this kind on this descriptor so far
};

// The state a preloaded library keeps between the program's calls: it cannot be handed to them.
struct Szabalyok {
  Szabaly s[16];
  int db;
};
Szabalyok szabalyok;

template <class F>
F Valodi(const char* nev) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, nev));
}

// The rule that decides this call, counting it, or null: the call is the system's own.
const Szabaly* Dont(Hivas h, int fd) {
  const Szabaly* talalt = nullptr;
  for (int i = 0; i < szabalyok.db; ++i) {
    Szabaly& s = szabalyok.s[i];
    if (s.hivas != h || (s.leiro != -1 && s.leiro != fd)) continue;
    if (++s.hivasok == s.sorszam) talalt = &s;
  }
  return talalt;
}

int Hibakod(const char* nev) {
  if (std::strcmp(nev, "EINTR") == 0) return EINTR;
  if (std::strcmp(nev, "EAGAIN") == 0) return EAGAIN;
  if (std::strcmp(nev, "EIO") == 0) return EIO;
  if (std::strcmp(nev, "ENOSPC") == 0) return ENOSPC;
  if (std::strcmp(nev, "EPERM") == 0) return EPERM;
  if (std::strcmp(nev, "EXDEV") == 0) return EXDEV;
  if (std::strcmp(nev, "EINVAL") == 0) return EINVAL;
  if (std::strcmp(nev, "EEXIST") == 0) return EEXIST;
  if (std::strcmp(nev, "EFBIG") == 0) return EFBIG;
  if (std::strcmp(nev, "EROFS") == 0) return EROFS;
  if (std::strcmp(nev, "EACCES") == 0) return EACCES;
  return -1;
}

// A rule that cannot be read ends the program at once: a test must not pass on no failure.
[[noreturn]] void Rossz() {
  const char uzenet[] = "RENDSZERHIBA: a rule that cannot be read\n";
  Valodi<ssize_t (*)(int, const void*, size_t)>("write")(2, uzenet, sizeof uzenet - 1);
  std::_Exit(125);
}

__attribute__((constructor)) void Beolvas() {
  const char* env = std::getenv("RENDSZERHIBA");
  if (env == nullptr) return;
  char masolat[512];
  if (std::strlen(env) >= sizeof masolat) Rossz();
  std::strcpy(masolat, env);
  char* mentes = nullptr;
  for (char* r = ::strtok_r(masolat, ",", &mentes); r != nullptr;
       r = ::strtok_r(nullptr, ",", &mentes)) {
    char* m = nullptr;
    const char* hivas = ::strtok_r(r, ":", &m);
    const char* leiro = ::strtok_r(nullptr, ":", &m);
    const char* sorszam = ::strtok_r(nullptr, ":", &m);
    const char* hatas = ::strtok_r(nullptr, ":", &m);
    if (hatas == nullptr || szabalyok.db == 16) Rossz();
    Szabaly& s = szabalyok.s[szabalyok.db++];
    s = {};
    bool ismert = false;
    for (const auto& [nev, h] : kHivasok) {
      if (std::strcmp(hivas, nev) != 0) continue;
      s.hivas = h;
      ismert = true;
    }
    if (!ismert) Rossz();
    s.leiro = std::strcmp(leiro, "*") == 0 ? -1 : std::atoi(leiro);
    s.sorszam = std::atol(sorszam);
    if (hatas[0] == '+') {
      s.legfeljebb = static_cast<size_t>(std::strtoul(hatas + 1, nullptr, 10));
    } else if ((s.hibakod = Hibakod(hatas)) < 0) {
      Rossz();
    }
    const bool reszleges = s.hivas == Hivas::olvas || s.hivas == Hivas::ir;
    if (s.sorszam < 1 || (!reszleges && s.hibakod == 0)) Rossz();
  }
}

// The call the rule s decides: it fails with the rule's errno, or hiv makes it with at most the
// rule's bytes.
template <class Hiv>
ssize_t Eldontve(const Szabaly& s, size_t n, Hiv hiv) {
  if (s.hibakod != 0) {
    errno = s.hibakod;
    return -1;
  }
  return hiv(n < s.legfeljebb ? n : s.legfeljebb);
}

}  // namespace

extern "C" {

ssize_t read(int fd, void* b, size_t n) {
  static const auto valodi = Valodi<ssize_t (*)(int, void*, size_t)>("read");
  const Szabaly* s = Dont(Hivas::olvas, fd);
  if (s == nullptr) return valodi(fd, b, n);
  return Eldontve(*s, n, [&](size_t k) { return valodi(fd, b, k); });
}

ssize_t write(int fd, const void* b, size_t n) {
  static const auto valodi = Valodi<ssize_t (*)(int, const void*, size_t)>("write");
  const Szabaly* s = Dont(Hivas::ir, fd);
  if (s == nullptr) return valodi(fd, b, n);
  return Eldontve(*s, n, [&](size_t k) { return valodi(fd, b, k); });
}

ssize_t writev(int fd, const iovec* v, int db) {
  static const auto valodi = Valodi<ssize_t (*)(int, const iovec*, int)>("writev");
  const Szabaly* s = Dont(Hivas::ir, fd);
  if (s == nullptr) return valodi(fd, v, db);
  size_t osszes = 0;
  for (int i = 0; i < db; ++i) osszes += v[i].iov_len;
  return Eldontve(*s, osszes, [&](size_t k) {  // the same pieces, cut after k bytes
    iovec rovid[16];
    int n = 0;
    for (size_t marad = k; n < db && n < 16 && marad > 0; ++n) {
      rovid[n] = v[n];
      if (rovid[n].iov_len > marad) rovid[n].iov_len = marad;
      marad -= rovid[n].iov_len;
    }
    return valodi(fd, rovid, n);
  });
}

int close(int fd) {
  static const auto valodi = Valodi<int (*)(int)>("close");
  const Szabaly* s = Dont(Hivas::zar, fd);
  if (s == nullptr) return valodi(fd);
  valodi(fd);
  errno = s->hibakod;
  return -1;
}

int fsync(int fd) {
  static const auto valodi = Valodi<int (*)(int)>("fsync");
  const Szabaly* s = Dont(Hivas::tartos, fd);
  if (s == nullptr) return valodi(fd);
  errno = s->hibakod;
  return -1;
}

// The calls that name files fail, when a rule decides them, before they do anything.
#define NEVES_HIVAS(nev, hivas, ...)                         \
  {                                                          \
    const Szabaly* s = Dont(hivas, -1);                      \
    if (s != nullptr) {                                      \
      errno = s->hibakod;                                    \
      return -1;                                             \
    }                                                        \
    static const auto valodi = Valodi<decltype(&nev)>(#nev); \
    return valodi(__VA_ARGS__);                              \
  }

int link(const char* a, const char* b) {
  NEVES_HIVAS(link, Hivas::link, a, b)
}
int rename(const char* a, const char* b) {
  NEVES_HIVAS(rename, Hivas::atnevez, a, b)
}
int renameat2(int d, const char* a, int e, const char* b, unsigned f) {
  NEVES_HIVAS(renameat2, Hivas::atnevez2, d, a, e, b, f)
}
int unlink(const char* a) {
  NEVES_HIVAS(unlink, Hivas::torol, a)
}

int open(const char* p, int jelzok, ...) {
  mode_t mod = 0;
  if ((jelzok & O_CREAT) != 0 || (jelzok & O_TMPFILE) == O_TMPFILE) {
    va_list v;
    va_start(v, jelzok);
    mod = va_arg(v, mode_t);
    va_end(v);
  }
  NEVES_HIVAS(open, Hivas::nyit, p, jelzok, mod)
}

// The C library gives a program either name for the one call: both are counted as open.
int open64(const char* p, int jelzok, ...) __attribute__((alias("open")));

}  // extern "C"
