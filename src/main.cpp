// osszesito: writes every competitor of adat.txt with the total of the scores, one per line.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Felsorolo.h"
#include "Kilepes.h"
#include "Kimenet.h"
#include "Konzol.h"
#include "Szamformatum.h"

namespace {

// Ends the report with the message of h: the lines gathered before go out first, as each would
// have gone out on its own.
[[noreturn]] void Megszakit(Kimenet& ki, Hiba h) {
  if (!ki.Kiurit()) Kilep(Hiba::irasiHiba);
  Kilep(h);
}

// The name copied to where its line is built: one of 4 to 16 bytes, as most are, by two
// overlapping pieces of fixed size, without the library call that a copy of a length known only
// here costs.
char* NevMasol(std::string_view nev, char* hova) {
  const std::size_t n = nev.size();
  const char* const s = nev.data();
  auto ket = [s, n, hova](auto darab) {
    std::memcpy(&darab, s, sizeof darab);
    std::memcpy(hova, &darab, sizeof darab);
    std::memcpy(&darab, s + n - sizeof darab, sizeof darab);
    std::memcpy(hova + n - sizeof darab, &darab, sizeof darab);
  };
  if (n >= 8 && n <= 16) {
    ket(std::uint64_t{});
  } else if (n >= 4 && n < 8) {
    ket(std::uint32_t{});
  } else {
    return std::copy(nev.begin(), nev.end(), hova);
  }
  return hova + n;
}

// Every competitor's line. A short line is built whole where the output keeps it and goes out
// as one piece; a long name is written from the record with the rest of its line beside it, so
// it is never copied.
void Jelentes(Felsorolo& t, Kimenet& ki, int kitevoJegyek) {
  constexpr std::size_t kFarok = kNevUtan.size() + kFormazMax + 1;  // the total, a line feed
  constexpr std::size_t kRovidNev = 4096 - kFarok;
  const bool terminal = SzabvanyosKimenetTerminal();  // names shown there are made harmless
  char farok[kFarok];
  std::string lathato;
  for (t.First(); !t.End(); t.Next()) {
    Versenyzo v = t.Current();
    const bool rovid = v.nev.size() <= kRovidNev;
    if (terminal && !rovid) {
      lathato.resize(v.nev.size());
      lathato.resize(static_cast<std::size_t>(LathatoNev(v.nev, lathato.data()) - lathato.data()));
      v.nev = lathato;
    }
    char* p = farok;  // a long name goes out from where it is, the rest of its line beside it
    if (rovid) {
      char* const eleje = ki.Hely(v.nev.size() + kFarok);
      p = terminal ? LathatoNev(v.nev, eleje) : NevMasol(v.nev, eleje);
    }
    p = std::copy(kNevUtan.begin(), kNevUtan.end(), p);
    p = Formaz(v.osszpont, kitevoJegyek, p);
    *p++ = '\n';
    if (!(rovid ? ki.Kesz(p)
                : ki.Ir(v.nev, std::string_view(farok, static_cast<std::size_t>(p - farok)))))
      Kilep(Hiba::irasiHiba);
  }
}

// Each report line goes out as soon as it is complete where someone may wait on it (a terminal,
// a pipe), so a reader there sees every competitor at once; to a file the lines go out in large
// pieces, all of them before each read of the data file, which may make the report wait.
void Feladat() {
  const char* jegyek = std::getenv("PRINTF_EXPONENT_DIGITS");
  const int kitevoJegyek = jegyek != nullptr && jegyek[0] >= '0' && jegyek[0] <= '2' ? 2 : 3;
  Kimenet ki;
  Felsorolo t;
  t.Nyit();
  if (!ki.Van()) Kilep(Hiba::nincsElegMemoria);              // before the first read, as at opening
  if (t.AdatfajlAKimenet()) Kilep(Hiba::kimenetAzAdatfajl);  // it would read its own lines
  t.OlvasasElott({&ki, [](void* k) {
                    if (!static_cast<Kimenet*>(k)->Kiurit()) Kilep(Hiba::irasiHiba);
                  }});
  // Memory is the one thing a line can run out of: the line, its name or its scores.
  try {
    Jelentes(t, ki, kitevoJegyek);
  } catch (const std::bad_alloc&) {
    Megszakit(ki, Hiba::nincsElegMemoria);
  } catch (const std::length_error&) {
    Megszakit(ki, Hiba::nincsElegMemoria);
  }
  // The enumeration ended: at the end of the data, or where reading could not go on.
  if (t.Elfogyott()) Megszakit(ki, Hiba::nincsElegMemoria);
  if (t.Hibas()) Megszakit(ki, Hiba::hibasFajl);  // a read error is not the end of the data
  t.Zar();
  if (!ki.Zar()) Kilep(Hiba::irasiHiba);
}

}  // namespace

int main() {
  Feladat();
  VarEnterre();  // a window of its own stays until the report is read
  return kSikerStatusz;
}
