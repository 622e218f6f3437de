// osszesito: writes every competitor of adat.txt with the total of the scores, one per line.
#include <algorithm>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string_view>

#include "Felsorolo.h"
#include "Kilepes.h"
#include "Kimenet.h"
#include "Konzol.h"
#include "Szamformatum.h"

namespace {

// Each report line goes out in one write as soon as it is complete, so a reader of a pipe sees
// every competitor at once. A short line is built whole and written as one piece; a long name
// is written from the record with the rest of its line beside it, so it is never copied.
void Feladat() {
  const char* jegyek = std::getenv("PRINTF_EXPONENT_DIGITS");
  const int kitevoJegyek = jegyek != nullptr && jegyek[0] >= '0' && jegyek[0] <= '2' ? 2 : 3;
  Kimenet ki;
  Felsorolo t;
  t.Nyit();
  char sor[4096];
  for (t.First(); !t.End(); t.Next()) {
    const Versenyzo v = t.Current();
    const bool rovid = v.nev.size() <= sizeof sor - (3 + kFormazMax + 1);
    char* const tobbi = rovid ? std::copy(v.nev.begin(), v.nev.end(), sor) : sor;
    char* p = std::copy_n(" : ", 3, tobbi);
    p = Formaz(v.osszpont, kitevoJegyek, p);
    *p++ = '\n';
    const std::string_view vege(tobbi, static_cast<std::size_t>(p - tobbi));
    if (!(rovid ? ki.Ir(std::string_view(sor, static_cast<std::size_t>(p - sor)), {})
                : ki.Ir(v.nev, vege)))
      Kilep(Hiba::irasiHiba);
  }
  t.Zar();
  if (!ki.Zar()) Kilep(Hiba::irasiHiba);
}

}  // namespace

int main() {
  // Memory is the one thing a line can run out of: the line, its name or its scores.
  try {
    Feladat();
  } catch (const std::bad_alloc&) {
    Kilep(Hiba::nincsElegMemoria);
  } catch (const std::length_error&) {
    Kilep(Hiba::nincsElegMemoria);
  }
  VarEnterre();  // a window of its own stays until the report is read
  return 0;
}
