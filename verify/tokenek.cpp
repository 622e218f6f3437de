// Random and adversarial score tokens read by the report and by strtof over the same greedy
// token: the same success, the same bits (sign of zero included), the same bytes taken.
//   tokenek [COUNT]   (default 100,000,000)
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Osszevetes.h"
#include "Parhuzamos.h"
#include "Parnazas.h"
#include "Pontszam.h"
#include "PontszamAlak.h"
#include "Tokengyar.h"

int main(int argc, char** argv) {
  const std::uint64_t n = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100000000;
  constexpr std::uint64_t kBlokk = 100000;
  const Osszesites o = Parhuzamosan(
      "tokens", (n + kBlokk - 1) / kBlokk, [&](std::uint64_t b, Osszesites& s, std::mutex& zar) {
        Tokengyar gyar(0x9E3779B97F4A7C15u * (b + 1));
        PontszamAlak alak;  // each token is also read with the shape of the one before
        const std::uint64_t vege = (b + 1) * kBlokk < n ? (b + 1) * kBlokk : n;
        for (std::uint64_t i = b * kBlokk; i < vege; ++i) {
          const std::string token = gyar.Kovetkezo(), t = Parnazva(token);
          std::string miert;
          ++s.ellenorzott;
          if (!PontszamEgyezik(t.data(), t.data() + token.size(), &miert, &alak) &&
              ++s.elteres <= 20) {
            std::lock_guard<std::mutex> l(zar);
            std::fprintf(stderr, "\nmismatch on \"%s\": %s\n", token.c_str(), miert.c_str());
          }
        }
      });
  std::printf("tokens: %llu compared with strtof, %llu mismatches\n",
              static_cast<unsigned long long>(o.ellenorzott),
              static_cast<unsigned long long>(o.elteres));
  return o.elteres == 0 ? 0 : 1;
}
