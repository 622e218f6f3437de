#include "PontszamAlak.h"

#include "Tizhatvany.h"

void PontszamAlak::Megjegyez(int k, bool minusz) {
  // The score before had the shape tried: it was read by it (none was read otherwise since), or
  // it made the shape tried.
  const bool elotteIllett = lassan == 0 || friss;
  friss = false;
  minuszVolt = minuszVolt || minusz;
  if (++lassan == kLassu) {
    lassan = 0;
    szunet = kSzunet;
    elojeles = minuszVolt;
    minuszVolt = false;
  }
  // A single score of another shape among those of the shape tried leaves it tried.
  if (egymas >= kProba && elotteIllett) return;
  egymas = k == 0 ? 0 : k == kulcs ? egymas + 1 : 1;
  kulcs = k;
  if (egymas == kProba) {
    Kitolt();
    friss = true;
  } else if (egymas < kProba) {
    hatar = jelek = kSemmi;  // the shape tried, if any, has ended
  }
}

// Fills in the shape tried from its key.
[[gnu::noinline]] void PontszamAlak::Kitolt() {
  const int pont = kulcs / 9, n = kulcs % 9;  // n bytes, the point at pont (or none, at n)
  const bool vanPont = pont < n;
  const std::uint64_t alja = ~std::uint64_t{0} >> (64 - 8 * n);  // the shape's bytes
  const std::uint64_t pontja = vanPont ? std::uint64_t{0xFF} << (8 * pont) : 0;
  minta = ((0x3030303030303030u & ~pontja) | (0x2E2E2E2E2E2E2E2Eu & pontja)) & alja;
  hatar = ((0x7676767676767676u & ~pontja) | (0x7F7F7F7F7F7F7F7Fu & pontja)) & alja;
  jelek = 0x8080808080808080u & alja;
  elott = !vanPont ? ~std::uint64_t{0} : pont == 0 ? 0 : ~std::uint64_t{0} >> (64 - 8 * pont);
  hossz = n;
  tolas = 64 - 8 * (n - vanPont);
  oszto = kTizF[n - pont - vanPont];
}

Pontszam OlvasUjAlakkal(const char* const p, PontszamAlak& alak) {
  int kulcs;
  const Pontszam z = OlvasPontszam(p, kulcs);
  alak.Megjegyez(kulcs, *p == '-');
  return z;
}
