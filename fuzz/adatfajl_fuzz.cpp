// A whole data file from the fuzzer through the line reader, the enumerator and the number
// format. The first byte picks how many bytes each read gives (so lines break across reads)
// and whether the data ends in a read error. Beyond crashes and undefined behaviour it checks:
// the names are those of an independent split into lines, every total is written as the C
// library writes it, every score token where a score may start reads as strtof reads it, and a
// read error loses nothing but the unfinished last line.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Felsorolo.h"
#include "MemoriaForras.h"
#include "Osszevetes.h"
#include "Parnazas.h"
#include "Pontszam.h"
#include "PontszamAlak.h"
#include "Referencia.h"
#include "Szamformatum.h"

namespace {

void Ellenoriz(bool feltetel) {
  if (!feltetel) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  if (meret == 0) return 0;
  const std::string szoveg(reinterpret_cast<const char*>(adat) + 1, meret - 1);
  const std::size_t darab = 1 + adat[0] % 64;

  // The enumerator, as the report walks it.
  std::vector<std::string> nevek;
  {
    MemoriaForras m{szoveg, darab};
    Felsorolo t;
    t.Nyit(m.Forras());
    for (t.First(); !t.End(); t.Next()) {
      const Versenyzo v = t.Current();
      nevek.emplace_back(v.nev);
      for (int jegyek : {2, 3}) Ellenoriz(FormatumEgyezik(v.osszpont, jegyek));
    }
  }
  Ellenoriz(nevek == ReferenciaNevek(szoveg));

  // The same data ending in a read error: the same records, less an unfinished last line.
  {
    MemoriaForras m{szoveg, darab, true};
    Bemenet x;
    x.Nyit(m.Forras());
    AdatRekord dx;
    std::size_t db = 0;
    for (Statusz sx;;) {
      Felsorolo::Read(sx, dx, x);
      if (sx == Statusz::abnorm) break;
      Ellenoriz(db < nevek.size() && dx.nev == nevek[db]);
      ++db;
    }
    Ellenoriz(x.Hibas());
    const bool nyitottVeg = !szoveg.empty() && szoveg.back() != '\n';
    Ellenoriz(db == nevek.size() - (nyitottVeg ? 1 : 0));
  }

  // Every place where a score may start: after whitespace, each also read with the shape of the
  // one before.
  const std::string parnazott = Parnazva(szoveg);
  PontszamAlak alak;
  const char* const eleje = parnazott.data();
  const char* const vege = eleje + szoveg.size();
  for (const char* p = eleje; p != vege; ++p) {
    if (p != eleje && !ReferenciaUres(p[-1])) continue;
    Ellenoriz(PontszamEgyezik(p, vege, nullptr, &alak));
  }
  return 0;
}
