// osszesito: writes every competitor of adat.txt with the total of the scores, one per line.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Felsorolo.h"
#include "Szamformatum.h"

namespace {

// Writes n bytes at p to standard output; false when the system refuses.
bool Kiir(const char* p, std::size_t n) {
  while (n > 0) {
    const ssize_t r = ::write(STDOUT_FILENO, p, n);
    if (r < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += r;
    n -= static_cast<std::size_t>(r);
  }
  return true;
}

// Each report line goes out in one write as soon as it is complete, so a reader of a pipe sees
// every competitor at once.
void Feladat() {
  const char* jegyek = std::getenv("PRINTF_EXPONENT_DIGITS");
  const int kitevoJegyek = jegyek != nullptr && jegyek[0] >= '0' && jegyek[0] <= '2' ? 2 : 3;
  Felsorolo t;
  t.Nyit();
  std::vector<char> sor;  // the report line, reused: it grows only for a longer name
  for (t.First(); !t.End(); t.Next()) {
    const Versenyzo v = t.Current();
    if (sor.size() < v.nev.size() + 4 + kFormazMax) sor.resize(v.nev.size() + 4 + kFormazMax);
    char* p = std::copy(v.nev.begin(), v.nev.end(), sor.data());
    p = std::copy_n(" : ", 3, p);
    p = Formaz(v.osszpont, kitevoJegyek, p);
    *p++ = '\n';
    if (!Kiir(sor.data(), static_cast<std::size_t>(p - sor.data()))) {
      std::fputs("Irasi hiba\n", stderr);
      std::exit(1);
    }
  }
  t.Zar();
}

}  // namespace

int main() {
  Feladat();
  return 0;
}
