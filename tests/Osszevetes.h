// Osszevetes: the program's readers and writers checked against the C library, one check each,
// for the unit tests, the long proofs and the fuzz target alike.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "Pontszam.h"
#include "Referencia.h"
#include "Szamformatum.h"

// Whether the score at p, in text that ends at vege and is padded past it as the line reader
// pads, reads as strtof reads the same greedy token: the same success, the same bits (the sign
// of zero included) and the same bytes taken. When not, `miert` says how they differ.
inline bool PontszamEgyezik(const char* p, const char* vege, std::string* miert = nullptr) {
  const Pontszam z = OlvasPontszam(p);
  float r = 0;
  std::size_t hossz = 0;
  const bool rok = ReferenciaOlvas(p, vege, r, hossz);
  const bool egyezik =
      (z.vege != nullptr) == rok &&
      (!rok || (std::bit_cast<std::uint32_t>(z.ertek) == std::bit_cast<std::uint32_t>(r) &&
                z.vege == p + hossz));
  if (!egyezik && miert != nullptr) {
    char b[160];
    std::snprintf(b, sizeof b, "read %s %.9g (%td bytes), strtof %s %.9g (%zu bytes)",
                  z.vege ? "ok" : "fails", static_cast<double>(z.ertek), z.vege ? z.vege - p : 0,
                  rok ? "ok" : "fails", static_cast<double>(r), hossz);
    *miert = b;
  }
  return egyezik;
}

// Whether the total x is written as the C library's %.6g writes it, exponent widened.
inline bool FormatumEgyezik(float x, int kitevoJegyek) {
  char b[kFormazMax];
  return std::string(b, Formaz(x, kitevoJegyek, b)) == ReferenciaFormaz(x, kitevoJegyek);
}
