#include "PontszamAlak.h"

#include "Kerekites.h"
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
    kitevos = false;
  }
}

// Fills in the shape tried from its key.
[[gnu::noinline]] void PontszamAlak::Kitolt() {
  kitevos = kulcs >= kKitevos;
  if (kitevos) {
    const int k = kulcs - kKitevos;
    KitoltKitevos(k / 2 + kLegkevesebbTort, k % 2 + 2);
    return;
  }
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

// An exponent shape's second word, byte by byte: the rest of the digits, the letter, the sign,
// the exponent's digits, and the byte after the shape, which must be at most ' ' (0x5F + 0x20 =
// 0x7F). No score fits the short shape meanwhile.
void PontszamAlak::KitoltKitevos(const int tortJegy, const int kitevoJegy) {
  hatar = jelek = kSemmi;
  const int farok = tortJegy - kLegkevesebbTort;
  minta2 = hatar2 = jelek2 = kisbetu2 = 0;
  for (int i = 0; i < 8; ++i) {
    const bool jegy = i < farok || (i >= farok + 2 && i < farok + 2 + kitevoJegy);
    std::uint64_t m = 0, h = 0, j = 0x80, k = 0;
    if (jegy) {
      m = '0', h = 0x76;
    } else if (i == farok) {
      m = 'e', h = 0x7F, k = 0x20;
    } else if (i == farok + 2 + kitevoJegy) {
      h = 0x5F;
    } else {
      j = 0;  // the sign, tested on its own, and the bytes past the shape
    }
    minta2 |= m << (8 * i);
    hatar2 |= h << (8 * i);
    jelek2 |= j << (8 * i);
    kisbetu2 |= k << (8 * i);
  }
  szorzo2 = kTiz[farok];
  farokTolas = 8 * (4 - farok);
  jelHely = 8 * (farok + 1);
  kitevoHely = 8 * (farok + 2);
  kitevoTolas = 8 * (4 - kitevoJegy);
  tort = tortJegy;
  hossz = 8 + farok + 2 + kitevoJegy;
}

namespace {

// The key of the exponent shape of the score [p, vege), which the reader took whole, or 0 when
// it has none. As the reader took it, its bytes before the letter are digits and a point, and a
// sign after the letter is followed by digits alone.
int KitevosAlakja(const char* const p, const char* const vege) {
  const auto hossz = vege - p;
  if (hossz < 12 || hossz > 15 || static_cast<unsigned char>(*vege) > ' ') return 0;
  if (static_cast<unsigned>(p[0] - '0') >= 10 || p[1] != '.') return 0;
  for (int kitevo = 2; kitevo <= 3; ++kitevo) {
    const char* const betu = vege - kitevo - 2;
    const auto tort = static_cast<int>(betu - p - 2);
    if ((*betu | 0x20) == 'e' && (betu[1] == '+' || betu[1] == '-') &&
        tort >= PontszamAlak::kLegkevesebbTort)
      return PontszamAlak::KitevosKulcs(tort, kitevo);
  }
  return 0;
}

}  // namespace

Pontszam KitevosErtek(const std::uint64_t w, const int q, const char* const p,
                      const char* const vege) {
  float ertek;
  if (KerekitMuvelettel({.w = w, .q = q, .eleje = p, .vege = vege}, ertek)) return {vege, ertek};
  return OlvasPontszam(p);
}

Pontszam OlvasUjAlakkal(const char* const p, PontszamAlak& alak) {
  int kulcs;
  const Pontszam z = OlvasPontszam(p, kulcs);
  if (kulcs == 0 && z.vege != nullptr) kulcs = KitevosAlakja(p, z.vege);
  alak.Megjegyez(kulcs, *p == '-');
  return z;
}
