// Osszevetes: the program's readers and writers checked against the C library, one check each,
// for the unit tests, the long proofs and the fuzz target alike.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "Pontszam.h"
#include "PontszamAlak.h"
#include "Referencia.h"
#include "Szamformatum.h"

// Whether the score at p, in text that ends at vege and is padded past it as the line reader
// pads, reads as strtof reads the same greedy token: the same success, the same bits (the sign
// of zero included) and the same bytes taken. The score is read four times: alone; with the
// shape in alak, the one the scores before it left (none when not given); with its own shape
// tried, after reading it as often as a shape takes to be tried; and with a sign stepped over
// without a branch. When not, `miert` says which read differs and how.
inline bool PontszamEgyezik(const char* p, const char* vege, std::string* miert = nullptr,
                            PontszamAlak* alak = nullptr) {
  float r = 0;
  std::size_t hossz = 0;
  const bool rok = ReferenciaOlvas(p, vege, r, hossz);
  PontszamAlak nincs, sajat;
  for (int i = 0; i < PontszamAlak::kProba; ++i) OlvasPontszam(p, sajat);
  const Pontszam olvasasok[] = {OlvasPontszam(p), OlvasPontszam(p, alak ? *alak : nincs),
                                OlvasPontszam(p, sajat), OlvasElojeles(p)};
  const char* const nevek[] = {"read", "read after the scores before", "read as its own shape",
                               "read past its sign without a branch"};
  for (int i = 0; i < 4; ++i) {
    const Pontszam& z = olvasasok[i];
    const bool egyezik =
        (z.vege != nullptr) == rok &&
        (!rok || (std::bit_cast<std::uint32_t>(z.ertek) == std::bit_cast<std::uint32_t>(r) &&
                  z.vege == p + hossz));
    if (egyezik) continue;
    if (miert != nullptr) {
      char b[200];
      std::snprintf(b, sizeof b, "%s %s %.9g (%td bytes), strtof %s %.9g (%zu bytes)", nevek[i],
                    z.vege ? "ok" : "fails", static_cast<double>(z.ertek), z.vege ? z.vege - p : 0,
                    rok ? "ok" : "fails", static_cast<double>(r), hossz);
      *miert = b;
    }
    return false;
  }
  return true;
}

// Whether the total x is written as the C library's %.6g writes it, exponent widened.
inline bool FormatumEgyezik(float x, int kitevoJegyek) {
  char b[kFormazMax];
  return std::string(b, Formaz(x, kitevoJegyek, b)) == ReferenciaFormaz(x, kitevoJegyek);
}
