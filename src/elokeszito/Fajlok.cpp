#include "Fajlok.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include "Konzol.h"
#else
#include <unistd.h>
#endif

namespace {

// The temporary file's name, where a signal handler or the terminate handler can reach it
// without allocating: the one piece of state the process keeps outside its objects, as no
// handler can be given any.
#ifdef _WIN32
wchar_t kIdeiglenes[32768];
#else
char kIdeiglenes[4096];
#endif
constexpr char kNincsMemoria[] = "Nincs eleg memoria\n";

void IdeiglenesTorlese() {
#ifdef _WIN32
  if (kIdeiglenes[0] != 0) ::DeleteFileW(kIdeiglenes);
#else
  if (kIdeiglenes[0] != 0) ::unlink(kIdeiglenes);
#endif
}

void IdeiglenesJegyez(const std::filesystem::path& p) {
  const auto& s = p.native();
  const std::size_t n = s.size() < std::size(kIdeiglenes) ? s.size() : 0;
  std::copy_n(s.c_str(), n, kIdeiglenes);
  kIdeiglenes[n] = 0;
}

// No exception of the program's own reaches here: the C++ runtime ends the process this way only
// where memory is too short for it to throw bad_alloc.
[[noreturn]] void MemoriaVege() {
  IdeiglenesTorlese();
#ifdef _WIN32
  ::_write(2, kNincsMemoria, sizeof kNincsMemoria - 1);
#else
  [[maybe_unused]] const ssize_t r = ::write(2, kNincsMemoria, sizeof kNincsMemoria - 1);
#endif
  std::_Exit(1);
}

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
bool Tartos(int fd) {
  return ::_commit(fd) == 0;
}
void Torol(const std::filesystem::path& p) {
  ::_wunlink(p.c_str());
}
BOOL WINAPI KonzolJelzes(DWORD) {
  IdeiglenesTorlese();
  return FALSE;  // then the default: the process ends
}
constexpr int kUj = _O_WRONLY | _O_CREAT | _O_EXCL;
#else
// A file the program opens never takes descriptor 0, 1 or 2 when one of them was closed: what
// is meant for standard error must not reach the prepared file.
int FajlNyit(const std::filesystem::path& p, int mod) {
  int fd = ::open(p.c_str(), mod | O_CLOEXEC, 0666);
  if (fd >= 0 && fd <= STDERR_FILENO) {
    const int fent = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const int e = errno;
    ::close(fd);
    errno = e;
    fd = fent;
  }
  return fd;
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
bool Tartos(int fd) {
  return ::fsync(fd) == 0 || errno == EINVAL;  // EINVAL: a file that cannot be synced, as a pipe
}
void Torol(const std::filesystem::path& p) {
  ::unlink(p.c_str());
}
extern "C" void Jelzes(int j) {
  IdeiglenesTorlese();
  std::signal(j, SIG_DFL);
  std::raise(j);
}
// The directory's entry made durable too, as the file's data is.
void KonyvtarTartos(const std::filesystem::path& p) {
  const std::filesystem::path d = p.has_parent_path() ? p.parent_path() : ".";
  const int fd = ::open(d.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
constexpr int kUj = O_WRONLY | O_CREAT | O_EXCL;
#endif

int Szam(int fd) {
#ifdef _WIN32
  ::_setmode(fd, _O_BINARY);
#endif
  return fd;
}

// Puts the whole temporary file at cel, where no file is: link then unlink where the file system
// has links, else a rename that replaces nothing. 0, or the errno (EEXIST: a file is there).
int Helyere(const std::filesystem::path& ideiglenes, const std::filesystem::path& cel) {
#ifdef _WIN32
  if (::MoveFileExW(ideiglenes.c_str(), cel.c_str(), MOVEFILE_WRITE_THROUGH) != 0) return 0;
  const DWORD e = ::GetLastError();
  return e == ERROR_ALREADY_EXISTS || e == ERROR_FILE_EXISTS ? EEXIST : EIO;
#else
  if (::link(ideiglenes.c_str(), cel.c_str()) == 0) {
    ::unlink(ideiglenes.c_str());
    return 0;
  }
  if (errno == EEXIST) return EEXIST;
  if (::renameat2(AT_FDCWD, ideiglenes.c_str(), AT_FDCWD, cel.c_str(), RENAME_NOREPLACE) == 0)
    return 0;
  return errno;
#endif
}

}  // namespace

void VegeKezelese() {
  std::set_terminate(MemoriaVege);
#ifdef _WIN32
  ::SetConsoleCtrlHandler(KonzolJelzes, TRUE);
#else
  for (int j : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction s {};
    s.sa_handler = Jelzes;
    ::sigemptyset(&s.sa_mask);
    ::sigaction(j, &s, nullptr);
  }
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

std::string HibaOka(int hiba) {
  switch (hiba) {
    case ENOENT:
      return "nincs ilyen fajl vagy mappa";
    case ENOTDIR:
      return "az utvonal egy resze nem mappa";
    case EISDIR:
      return "ez egy mappa, nem fajl";
    case EACCES:
    case EPERM:
      return "nincs hozza jogosultsag";
    case EROFS:
      return "csak olvashato fajlrendszer";
    case ENOSPC:
      return "megtelt a lemez";
    case EFBIG:
      return "a fajl nagyobb lenne, mint amekkora lehet";
    case EIO:
      return "be- vagy kimeneti hiba";
    case ENAMETOOLONG:
      return "tul hosszu nev";
    case ENOMEM:
      return "nincs eleg memoria";
    default:
      return "rendszerhiba " + std::to_string(hiba);
  }
}

int BeolvasMind(const std::filesystem::path* p, Beolvasott& ide) {
  const int fd = p != nullptr ? FajlNyit(*p, 0) : Szam(0);
  if (fd < 0) return errno;
  std::size_t hely = std::size_t{1} << 16;
  struct stat st;
  if (::fstat(fd, &st) == 0 && (st.st_mode & S_IFMT) == S_IFREG && st.st_size > 0)
    hely = static_cast<std::size_t>(st.st_size) + 1;  // one more: the end is seen at once
  int hiba = 0;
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
      hiba = r == 0 ? 0 : errno;
      break;
    }
    ide.n += static_cast<std::size_t>(r);
  }
  if (p != nullptr) Zar(fd);
  return hiba;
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
  kozvetlen = true;
#ifdef _WIN32
  konzol = Konzol(1);
#endif
}

Letrehozas Celfajl::Nyit(const std::filesystem::path& p, bool felul,
                         const std::filesystem::path* forras) {
  felulir = felul;
  cel = p;
  std::error_code ec;
  const std::filesystem::file_status st = std::filesystem::status(p, ec);  // a link followed
  if (std::filesystem::exists(st)) {
    if (forras != nullptr && std::filesystem::equivalent(*forras, p, ec))
      return Letrehozas::ugyanaz;
    if (!felulir) return Letrehozas::letezik;
    if (std::filesystem::is_directory(st)) {
      hiba = EISDIR;
      return Letrehozas::hiba;
    }
    if (!std::filesystem::is_regular_file(st)) {  // a FIFO or a device is written into
      fd = FajlNyit(p, O_WRONLY);
      hiba = errno;
      kozvetlen = true;
      return fd >= 0 ? Letrehozas::kesz : Letrehozas::hiba;
    }
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec))) {
      cel = std::filesystem::canonical(p, ec);  // the file the link names is replaced
      if (ec) {
        hiba = ec.value();
        return Letrehozas::hiba;
      }
    }
  } else if (std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec)) && !felulir) {
    return Letrehozas::letezik;  // a link to nothing is a name taken
  }
  for (int i = 0; i < 100 && fd < 0; ++i) {
    ideiglenes = cel;
    ideiglenes += ".felkesz" + std::to_string(i);
    IdeiglenesJegyez(ideiglenes);
    fd = FajlNyit(ideiglenes, kUj);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    hiba = errno;
    kIdeiglenes[0] = 0;
    ideiglenes.clear();
    return Letrehozas::hiba;
  }
#ifndef _WIN32
  struct stat regi;  // a file replaced keeps who may read it
  if (felulir && ::stat(cel.c_str(), &regi) == 0) ::fchmod(fd, regi.st_mode & 07777);
#endif
  return Letrehozas::kesz;
}

bool Celfajl::Ir(std::string_view s) {
#ifdef _WIN32
  if (konzol) return KonzolraIr(1, s);
#endif
  while (!s.empty()) {
    const long r = IrEgyszer(fd, s.data(), s.size());
    if (r <= 0) {
      hiba = r < 0 ? errno : EIO;
      return false;
    }
    s.remove_prefix(static_cast<std::size_t>(r));
  }
  return true;
}

Letrehozas Celfajl::Lezar() {
  const int f = fd;
  fd = -1;
  if (konzol) return Letrehozas::kesz;  // left open: the window that waits for Enter is told
  if (kozvetlen) {
    if (f == 1) return Letrehozas::kesz;  // standard output is closed by the process's end
    const bool jo = Zar(f) == 0;
    hiba = errno;
    return jo ? Letrehozas::kesz : Letrehozas::hiba;
  }
  if (!Tartos(f) || Zar(f) != 0) {
    hiba = errno;
    return Letrehozas::hiba;
  }
#ifdef _WIN32
  const bool helyen = !felulir
                          ? (hiba = Helyere(ideiglenes, cel)) == 0
                          : ::MoveFileExW(ideiglenes.c_str(), cel.c_str(),
                                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  if (!helyen && felulir) hiba = EIO;
#else
  const bool helyen = !felulir ? (hiba = Helyere(ideiglenes, cel)) == 0
                               : ::rename(ideiglenes.c_str(), cel.c_str()) == 0;
  if (!helyen && felulir) hiba = errno;
  if (helyen) KonyvtarTartos(cel);
#endif
  if (!helyen) return hiba == EEXIST ? Letrehozas::letezik : Letrehozas::hiba;
  kIdeiglenes[0] = 0;
  ideiglenes.clear();
  return Letrehozas::kesz;
}

void Celfajl::Elvet() {
  if (fd > 2) Zar(fd);
  fd = -1;
  if (!ideiglenes.empty()) Torol(ideiglenes);
  kIdeiglenes[0] = 0;
  ideiglenes.clear();
}
