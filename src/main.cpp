// osszesito: writes every competitor of adat.txt with the total of the scores, one per line.
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string_view>

#include "Felsorolo.h"
#include "Kilepes.h"
#include "Kimenet.h"
#include "Szamformatum.h"

namespace {

// Each report line goes out in one write as soon as it is complete, so a reader of a pipe sees
// every competitor at once. The name is written from the record itself, not copied.
void Feladat() {
  const char* jegyek = std::getenv("PRINTF_EXPONENT_DIGITS");
  const int kitevoJegyek = jegyek != nullptr && jegyek[0] >= '0' && jegyek[0] <= '2' ? 2 : 3;
  Kimenet ki;
  Felsorolo t;
  t.Nyit();
  for (t.First(); !t.End(); t.Next()) {
    const Versenyzo v = t.Current();
    char tobbi[3 + kFormazMax + 1] = {' ', ':', ' '};
    char* p = Formaz(v.osszpont, kitevoJegyek, tobbi + 3);
    *p++ = '\n';
    if (!ki.Ir(v.nev, std::string_view(tobbi, static_cast<std::size_t>(p - tobbi))))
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
  return 0;
}
