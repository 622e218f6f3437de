// szabvanyos: the report written with the standard library's own conversions, as a peer to
// measure beside it: the data file read in large blocks, each score read with std::from_chars,
// each total written with std::to_chars in general notation with six digits, the lines gathered
// and written in pieces of the report's size. It reads the usual shapes of scores as the report
// does; it is no reference for the grammar's corners (from_chars reads no leading '+', and
// to_chars writes two exponent digits).
//   szabvanyos adat.txt
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include "Iras.h"
#include "Kimenet.h"

namespace {

bool Ures(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const int fd = ::open(argv[1], O_RDONLY);
  if (fd < 0) return 1;
  std::vector<char> blokk(256 * 1024);
  std::vector<char> ki(Kimenet::kGyujto);
  std::size_t kiben = 0, van = 0;
  for (bool vege = false; !vege;) {
    const ssize_t n = ::read(fd, blokk.data() + van, blokk.size() - van);
    if (n < 0) return 1;
    vege = n == 0;
    van += static_cast<std::size_t>(n);
    const char* p = blokk.data();
    const char* const teli = blokk.data() + van;
    for (;;) {
      const char* lf =
          static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(teli - p)));
      if (lf == nullptr && !vege) break;
      if (lf == nullptr) lf = teli;
      if (p == lf && vege) break;
      const char* q = p;
      while (q < lf && Ures(*q)) ++q;
      const char* nev = q;
      while (q < lf && !Ures(*q)) ++q;
      const std::size_t nevHossz = static_cast<std::size_t>(q - nev);
      float osszeg = 0;
      for (bool elso = true;; elso = false) {
        while (q < lf && Ures(*q)) ++q;
        float z;
        const auto r = std::from_chars(q, lf, z);
        if (r.ec != std::errc()) break;
        osszeg = elso ? z : osszeg + z;
        q = r.ptr;
      }
      if (nevHossz + 32 > ki.size() - kiben) {
        if (!IrMind(ki.data(), kiben)) return 1;
        kiben = 0;
        if (nevHossz + 32 > ki.size()) ki.resize(nevHossz + 32);
      }
      char* o = ki.data() + kiben;
      std::memcpy(o, nev, nevHossz);
      o += nevHossz;
      std::memcpy(o, kNevUtan.data(), kNevUtan.size());
      o = std::to_chars(o + kNevUtan.size(), o + kNevUtan.size() + 24, osszeg,
                        std::chars_format::general, 6)
              .ptr;
      *o++ = '\n';
      kiben = static_cast<std::size_t>(o - ki.data());
      p = lf + 1;
      if (lf == teli) break;
    }
    van = static_cast<std::size_t>(teli - std::min(p, teli));
    std::memmove(blokk.data(), std::min(p, teli), van);
    if (van == blokk.size()) blokk.resize(blokk.size() * 2);  // a line longer than the block
    if (kiben > 0 && !IrMind(ki.data(), kiben)) return 1;
    kiben = 0;
  }
  return 0;
}
