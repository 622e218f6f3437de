#include "Rendszer.h"

#include <cerrno>

#ifdef _WIN32

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "Konzol.h"

#include <cstring>
#include <string>

int AdatfajlNyit(const char* nev) {
  return ::_open(nev, _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

long AdatfajlOlvas(int fd, char* hova, std::size_t n) {
  const unsigned legfeljebb = n < (1u << 30) ? static_cast<unsigned>(n) : 1u << 30;
  return ::_read(fd, hova, legfeljebb);
}

void AdatfajlZar(int fd) {
  ::_close(fd);
}

namespace {

// Standard output switched to binary once, before its first write: line ends are the report's.
bool BinarisKimenet() {
  static const bool binaris = ::_setmode(1, _O_BINARY) != -1;
  return binaris;
}

}  // namespace

// The line's carriage return is added here, so that the count of bytes taken is the caller's
// own; the line goes out with one write, or, to a console, as text.
long SzabvanyosKimenetIr(std::string_view a, std::string_view b) {
  if (!BinarisKimenet()) return -1;
  std::string_view utolso = b.empty() ? a : b;
  const bool lf = !utolso.empty() && utolso.back() == '\n';
  char rovid[4096];
  std::string hosszu;
  const std::size_t n = a.size() + b.size() + (lf ? 1 : 0);
  char* sor = rovid;
  if (n > sizeof rovid) {
    hosszu.resize(n);
    sor = hosszu.data();
  }
  std::memcpy(sor, a.data(), a.size());
  std::memcpy(sor + a.size(), b.data(), b.size());
  if (lf) {
    sor[n - 2] = '\r';
    sor[n - 1] = '\n';
  }
  static const bool konzol = Konzol(1);
  if (konzol) {  // shown as text there, the name as it was typed
    return KonzolraIr(1, std::string_view(sor, n)) ? static_cast<long>(a.size() + b.size()) : -1;
  }
  for (std::size_t kesz = 0; kesz < n;) {
    const int r = ::_write(1, sor + kesz, static_cast<unsigned>(n - kesz));
    if (r <= 0) return -1;
    kesz += static_cast<std::size_t>(r);
  }
  return static_cast<long>(a.size() + b.size());
}

bool SzabvanyosKimenetGyujtheto() {
  const HANDLE h = GetStdHandle(STD_OUTPUT_HANDLE);
  const DWORD fajta = GetFileType(h);
  return fajta == FILE_TYPE_DISK || (fajta == FILE_TYPE_CHAR && !Konzol(1));
}

long SzabvanyosKimenetBlokk(std::string_view blokk) {
  if (!BinarisKimenet()) return -1;
  const unsigned n = blokk.size() < (1u << 30) ? static_cast<unsigned>(blokk.size()) : 1u << 30;
  return ::_write(1, blokk.data(), n);
}

// A console is left open: closing it reports nothing, and the window that waits for Enter is
// told from its standard handles.
bool SzabvanyosKimenetZar() {
  return Konzol(1) || ::_close(1) == 0;
}

bool SzabvanyosKimenetTerminal() {
  return Konzol(1);
}

namespace {

// Whether two handles are one file, by the first way that can tell: the volume and file index,
// the volume and 128-bit file id, or the final path names; a way that cannot answer for both
// handles tells nothing. Wine answers only the second for a standard output inherited from a
// Unix descriptor, and with no volume: there the file id and the size must both agree.
bool UgyanazAFajl(HANDLE a, HANDLE b) {
  BY_HANDLE_FILE_INFORMATION x, y;
  if (GetFileInformationByHandle(a, &x) && GetFileInformationByHandle(b, &y))
    return x.dwVolumeSerialNumber == y.dwVolumeSerialNumber &&
           x.nFileIndexHigh == y.nFileIndexHigh && x.nFileIndexLow == y.nFileIndexLow;
  FILE_ID_INFO p, q;
  if (GetFileInformationByHandleEx(a, FileIdInfo, &p, sizeof p) &&
      GetFileInformationByHandleEx(b, FileIdInfo, &q, sizeof q)) {
    if (std::memcmp(&p.FileId, &q.FileId, sizeof p.FileId) != 0) return false;
    if (p.VolumeSerialNumber != 0 && q.VolumeSerialNumber != 0)
      return p.VolumeSerialNumber == q.VolumeSerialNumber;
    FILE_STANDARD_INFO m, n;
    return GetFileInformationByHandleEx(a, FileStandardInfo, &m, sizeof m) &&
           GetFileInformationByHandleEx(b, FileStandardInfo, &n, sizeof n) &&
           m.EndOfFile.QuadPart == n.EndOfFile.QuadPart;
  }
  constexpr DWORD kMax = 32768;  // the longest path Windows has
  std::wstring m(kMax, L'\0'), n(kMax, L'\0');
  const DWORD k = GetFinalPathNameByHandleW(a, m.data(), kMax, FILE_NAME_NORMALIZED);
  const DWORD l = GetFinalPathNameByHandleW(b, n.data(), kMax, FILE_NAME_NORMALIZED);
  return k > 0 && l > 0 && k < kMax && l < kMax &&
         CompareStringOrdinal(m.data(), static_cast<int>(k), n.data(), static_cast<int>(l), TRUE) ==
             CSTR_EQUAL;
}

}  // namespace

bool AdatfajlAKimenet(int fd) {
  const auto adat = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
  const HANDLE ki = GetStdHandle(STD_OUTPUT_HANDLE);
  return GetFileType(ki) == FILE_TYPE_DISK && UgyanazAFajl(adat, ki);
}

// Descriptor 2 is in text mode: the C library writes each line feed after a carriage return.
void HibaKimenetIr(std::string_view s) {
  ::_write(2, s.data(), static_cast<unsigned>(s.size()));
}

#else

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

int AdatfajlNyit(const char* nev) {
  int fd = ::open(nev, O_RDONLY | O_CLOEXEC);
  if (fd >= 0 && fd <= STDERR_FILENO) {
    // A closed standard descriptor was given to the data file: move it above them, so that
    // writing to a closed standard output fails as itself instead of reaching the data file.
    const int fent = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    ::close(fd);
    fd = fent;
  }
  return fd;
}

long AdatfajlOlvas(int fd, char* hova, std::size_t n) {
  for (;;) {
    const ssize_t r = ::read(fd, hova, n);
    if (r >= 0 || errno != EINTR) return r;
  }
}

void AdatfajlZar(int fd) {
  ::close(fd);
}

// A short line as one write: the kernel takes that faster than a writev of two pieces.
long SzabvanyosKimenetIr(std::string_view a, std::string_view b) {
  for (;;) {
    ssize_t r;
    if (b.empty()) {
      r = ::write(STDOUT_FILENO, a.data(), a.size());
    } else {
      iovec v[2] = {{const_cast<char*>(a.data()), a.size()},
                    {const_cast<char*>(b.data()), b.size()}};
      r = ::writev(STDOUT_FILENO, v, 2);
    }
    if (r >= 0 || errno != EINTR) return r;
  }
}

bool SzabvanyosKimenetGyujtheto() {
  struct stat st;
  if (::fstat(STDOUT_FILENO, &st) != 0) return false;
  return S_ISREG(st.st_mode) || (S_ISCHR(st.st_mode) && ::isatty(STDOUT_FILENO) == 0);
}

long SzabvanyosKimenetBlokk(std::string_view blokk) {
  for (;;) {
    const ssize_t r = ::write(STDOUT_FILENO, blokk.data(), blokk.size());
    if (r >= 0 || errno != EINTR) return r;
  }
}

bool SzabvanyosKimenetZar() {
  // Linux releases the descriptor even when close is interrupted.
  return ::close(STDOUT_FILENO) == 0 || errno == EINTR;
}

bool SzabvanyosKimenetTerminal() {
  return ::isatty(STDOUT_FILENO) == 1;
}

bool AdatfajlAKimenet(int fd) {
  struct stat a, b;
  return ::fstat(fd, &a) == 0 && ::fstat(STDOUT_FILENO, &b) == 0 && S_ISREG(a.st_mode) &&
         a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void HibaKimenetIr(std::string_view s) {
  while (!s.empty()) {
    const ssize_t r = ::write(STDERR_FILENO, s.data(), s.size());
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return;
    s.remove_prefix(static_cast<std::size_t>(r));
  }
}

#endif
