#include "Fajlok.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <cerrno>
#include <new>

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include "Konzol.h"
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
int FajlNyit(const std::filesystem::path& p, int mod) {
  return ::_wopen(p.c_str(), mod | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}
long Olvas(int fd, char* hova, std::size_t n) {
  return ::_read(fd, hova, n < (1u << 30) ? static_cast<unsigned>(n) : 1u << 30);
}
long IrEgyszer(int fd, const char* p, std::size_t n) {
  return ::_write(fd, p, n < (1u << 30) ? static_cast<unsigned>(n) : 1u << 30);
}
int Zar(int fd) {
  return ::_close(fd);
}
bool Athelyez(const std::filesystem::path& honnan, const std::filesystem::path& hova) {
  return MoveFileExW(honnan.c_str(), hova.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}
void Torol(const std::filesystem::path& p) {
  ::_wunlink(p.c_str());
}
constexpr int kUj = _O_WRONLY | _O_CREAT | _O_EXCL;
#else
int FajlNyit(const std::filesystem::path& p, int mod) {
  return ::open(p.c_str(), mod | O_CLOEXEC, 0666);
}
long Olvas(int fd, char* hova, std::size_t n) {
  for (;;) {
    const ssize_t r = ::read(fd, hova, n);
    if (r >= 0 || errno != EINTR) return r;
  }
}
long IrEgyszer(int fd, const char* p, std::size_t n) {
  for (;;) {
    const ssize_t r = ::write(fd, p, n);
    if (r >= 0 || errno != EINTR) return r;
  }
}
int Zar(int fd) {
  return ::close(fd) == 0 || errno == EINTR ? 0 : -1;  // Linux frees it even when interrupted
}
bool Athelyez(const std::filesystem::path& honnan, const std::filesystem::path& hova) {
  return ::rename(honnan.c_str(), hova.c_str()) == 0;
}
void Torol(const std::filesystem::path& p) {
  ::unlink(p.c_str());
}
constexpr int kUj = O_WRONLY | O_CREAT | O_EXCL;
#endif

int Szam(int fd) {
#ifdef _WIN32
  ::_setmode(fd, _O_BINARY);
#endif
  return fd;
}

}  // namespace

bool BeolvasMind(const std::filesystem::path* p, Beolvasott& ide) {
  const int fd = p != nullptr ? FajlNyit(*p, 0) : Szam(0);
  if (fd < 0) return false;
  std::size_t hely = std::size_t{1} << 16;
  struct stat st;
  if (::fstat(fd, &st) == 0 && (st.st_mode & S_IFMT) == S_IFREG && st.st_size > 0)
    hely = static_cast<std::size_t>(st.st_size) + 1;  // one more: the end is seen at once
  bool jo = true;
  for (;;) {
    if (ide.n == hely || !ide.p) {
      if (ide.p) hely += hely / 2;
      void* uj = std::realloc(ide.p.get(), hely);
      if (uj == nullptr) throw std::bad_alloc();
      ide.p.release();
      ide.p.reset(static_cast<char*>(uj));
    }
    const long r = Olvas(fd, ide.p.get() + ide.n, hely - ide.n);
    if (r <= 0) {
      jo = r == 0;
      break;
    }
    ide.n += static_cast<std::size_t>(r);
  }
  if (p != nullptr) Zar(fd);
  return jo;
}

bool BemenetTerminal() {
#ifdef _WIN32
  DWORD mod;
  return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mod) != 0;
#else
  return ::isatty(0) == 1;
#endif
}

void Celfajl::Kimenet() {
  fd = Szam(1);
#ifdef _WIN32
  konzol = Konzol(1);
#endif
}

Letrehozas Celfajl::Nyit(const std::filesystem::path& p, bool felulir) {
  cel = p;
  if (!felulir) {
    fd = FajlNyit(p, kUj);
    if (fd < 0) return errno == EEXIST ? Letrehozas::letezik : Letrehozas::hiba;
    sajat = true;
    return Letrehozas::kesz;
  }
  for (int i = 0; i < 100 && fd < 0; ++i) {
    ideiglenes = p;
    ideiglenes += ".uj" + std::to_string(i);
    fd = FajlNyit(ideiglenes, kUj);
    if (fd < 0 && errno != EEXIST) return Letrehozas::hiba;
  }
  if (fd < 0) return Letrehozas::hiba;
  sajat = true;
  return Letrehozas::kesz;
}

bool Celfajl::Ir(std::string_view s) {
#ifdef _WIN32
  if (konzol) return KonzolraIr(1, s);
#endif
  while (!s.empty()) {
    const long r = IrEgyszer(fd, s.data(), s.size());
    if (r <= 0) return false;
    s.remove_prefix(static_cast<std::size_t>(r));
  }
  return true;
}

bool Celfajl::Lezar() {
  const int f = fd;
  fd = -1;
  if (konzol) return true;  // left open: the window that waits for Enter is told from it
  if (Zar(f) != 0) return false;
  if (sajat && !ideiglenes.empty() && !Athelyez(ideiglenes, cel)) return false;
  sajat = false;
  return true;
}

void Celfajl::Elvet() {
  if (fd >= 0 && sajat) Zar(fd);
  if (sajat) Torol(ideiglenes.empty() ? cel : ideiglenes);
  fd = -1;
  sajat = false;
}
