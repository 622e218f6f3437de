// osszesito: writes every competitor of adat.txt with the total of the scores, one per line.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Felsorolo.h"
#include "Szamformatum.h"

namespace {

// Writes all of s to standard output; false when the system refuses.
bool Kiir(const std::string& s) {
  const char* p = s.data();
  std::size_t n = s.size();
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
  std::string sor;
  for (t.First(); !t.End(); t.Next()) {
    const Versenyzo v = t.Current();
    sor.assign(v.nev);
    sor += " : ";
    char szam[kFormazMax];
    sor.append(szam, Formaz(v.osszpont, kitevoJegyek, szam));
    sor += '\n';
    if (!Kiir(sor)) {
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
