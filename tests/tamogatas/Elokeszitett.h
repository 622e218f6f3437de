// Elokeszitett: what the preparer wrote, checked as the fuzz targets check it: every row left out
// said once, whole rows of valid UTF-8, and the report's reader finding in it exactly the rows
// written, each a name without whitespace. A failed check aborts, as a fuzzer wants it.
#pragma once

#include <cstdlib>
#include <string>

#include "Atalakitas.h"
#include "Felsorolo.h"
#include "Kodolas.h"
#include "MemoriaForras.h"
#include "Ures.h"

inline void Ellenoriz(bool feltetel) {
  if (!feltetel) std::abort();
}

inline void ElokeszitettetEllenoriz(const std::string& ki, const Osszegzes& o,
                                    std::size_t uzenetek) {
  Ellenoriz(o.belsoHiba == 0 && !o.irasiHiba);
  Ellenoriz(uzenetek == o.kihagyott);
  Ellenoriz(ki.empty() || ki.back() == '\n');
  Ellenoriz(FelismerKodolas(ki, Kodolas::utf8).hiba == KodolasHiba::nincs);
  MemoriaForras m{ki};
  Bemenet x;
  x.Nyit(m.Forras());
  AdatRekord dx;
  std::size_t sorok = 0;
  for (Statusz sx;;) {
    Felsorolo::Read(sx, dx, x);
    if (sx == Statusz::abnorm) break;
    ++sorok;
    Ellenoriz(!dx.nev.empty());
    for (char c : dx.nev) Ellenoriz(!Ures(c));
  }
  Ellenoriz(sorok == o.irt);
}
