// Every non-negative float as programs print it in exponent notation, to nine significant digits
// (%.8e, which reads back as the same float) and to seven (%.6e), read by the report as the
// tokens are, the shape of the text before it tried among them, and by strtof over the same
// text: the same success, the same bits, the same bytes taken. The standard library's to_chars
// writes the texts; each block checks that its shapes were still tried at its end, so that the
// shape's way read what came before.
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

#include "Osszevetes.h"
#include "Parhuzamos.h"
#include "PontszamAlak.h"

int main() {
  constexpr std::uint64_t kBlokk = 1 << 16;
  constexpr std::uint64_t kVeges = 0x7F800000;  // the patterns below infinity
  constexpr int kJegyek[] = {8, 6};
  const Osszesites o = Parhuzamosan(
      "exponent shapes", kVeges / kBlokk, [&](std::uint64_t b, Osszesites& s, std::mutex& zar) {
        PontszamAlak alakok[std::size(kJegyek)];
        const auto elteres = [&](std::string_view szoveg, const char* miert) {
          if (++s.elteres > 20) return;
          std::lock_guard<std::mutex> l(zar);
          std::fprintf(stderr, "\nmismatch on \"%.*s\": %s\n", static_cast<int>(szoveg.size()),
                       szoveg.data(), miert);
        };
        for (std::uint64_t i = b * kBlokk; i < (b + 1) * kBlokk; ++i) {
          const float x = std::bit_cast<float>(static_cast<std::uint32_t>(i));
          for (std::size_t k = 0; k < std::size(kJegyek); ++k) {
            char t[32] = {};  // the text, then the bytes the reader may read past it
            const auto [vege, hiba] =
                std::to_chars(t, t + 20, x, std::chars_format::scientific, kJegyek[k]);
            if (hiba != std::errc{}) return elteres("", "to_chars failed");
            *vege = '\n';
            std::string miert;
            ++s.ellenorzott;
            if (!PontszamEgyezik(t, vege, &miert, &alakok[k])) elteres({t, vege}, miert.c_str());
          }
        }
        for (const PontszamAlak& a : alakok) {
          if (!a.Kitevos() || !a.Probal()) elteres("", "the exponent shape was not tried");
        }
      });
  std::printf("exponent shapes: %llu texts compared with strtof, %llu mismatches\n",
              static_cast<unsigned long long>(o.ellenorzott),
              static_cast<unsigned long long>(o.elteres));
  return o.elteres == 0 ? 0 : 1;
}
