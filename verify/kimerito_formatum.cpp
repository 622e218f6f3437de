// Every float that is not a NaN, formatted by the report and by the C library, both exponent
// widths. snprintf's %.6g formats each non-negative pattern; its negative twin must read the
// same with a minus sign in front, as %g writes negative values.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "Parhuzamos.h"
#include "Referencia.h"
#include "Szamformatum.h"

int main() {
  constexpr std::uint64_t kBlokk = 1 << 16;
  const Osszesites o = Parhuzamosan(
      "format", (std::uint64_t{1} << 31) / kBlokk,
      [&](std::uint64_t b, Osszesites& s, std::mutex& zar) {
        char sajat[kFormazMax];
        for (std::uint64_t i = b * kBlokk; i < (b + 1) * kBlokk; ++i) {
          const float x = std::bit_cast<float>(static_cast<std::uint32_t>(i));
          if (std::isnan(x)) continue;
          const std::string ketto = ReferenciaFormaz(x, 2);
          for (int jegyek : {3, 2}) {
            const std::string ref = jegyek == 2 ? ketto : KitevoSzelesites(ketto, 3);
            for (const bool negalt : {false, true}) {  // by sign, not by value: -0 == 0
              const char* const vege = Formaz(negalt ? -x : x, jegyek, sajat);
              const char* p = sajat;
              const bool egyezik = (!negalt || *p++ == '-') &&
                                   static_cast<std::size_t>(vege - p) == ref.size() &&
                                   std::memcmp(p, ref.data(), ref.size()) == 0;
              ++s.ellenorzott;
              if (!egyezik && ++s.elteres <= 20) {
                std::lock_guard<std::mutex> l(zar);
                std::fprintf(stderr, "\nmismatch %08x width %d: %.*s, expected %s%s\n",
                             static_cast<unsigned>(i) | (negalt ? 0x80000000u : 0), jegyek,
                             static_cast<int>(vege - sajat), sajat, negalt ? "-" : "", ref.c_str());
              }
            }
          }
        }
      });
  std::printf(
      "format: %llu values formatted (2^32 patterns less NaNs, both exponent widths), %llu "
      "mismatches\n",
      static_cast<unsigned long long>(o.ellenorzott), static_cast<unsigned long long>(o.elteres));
  return o.elteres == 0 ? 0 : 1;
}
