/*
 * Looks options up by exact, case-sensitive name in constant tables, so a --nev=ertek argument
 * must be split before the lookup.
 */
#include "Kapcsolok.h"

#include "Kodolas.h"
#include "Sorbontas.h"

const KapcsoloLeiras* Kapcsolo(std::string_view nev) {
  for (const KapcsoloLeiras& k : kKapcsolok) {
    if (nev == k.nev) return &k;
  }
  return nullptr;
}

std::vector<std::string> KapcsoloErtekei(std::string_view nev) {
  std::vector<std::string> v;
  if (nev == "--elvalaszto") {
    for (const ElvalasztoLeiras& l : kElvalasztok) v.emplace_back(l.kapcsolo);
  } else if (nev == "--tizedesjel") {
    for (Tizedesjel t : {Tizedesjel::vesszo, Tizedesjel::pont})
      v.emplace_back(1, TizedesjelKarakter(t));
  } else if (nev == "--kodolas") {
    for (const KodolasLeiras& l : kKodolasok) v.emplace_back(l.kapcsolo);
  }
  // Also empty for an unknown name, and for --lap, although that option takes a value.
  return v;
}
