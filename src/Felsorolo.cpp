#include "Felsorolo.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "Kilepes.h"
#include "Pontszam.h"

namespace {

static_assert(Bemenet::kTartalek >= kSorTartalek, "records are read past the line feed");

// The next byte at p or after it that is no whitespace, or vege (the line feed past the line)
// when there is none; most often it is just past one space.
const char* AtlepUres(const char* p, const char* vege) {
  if (*p == ' ') ++p;
  while (Ures(*p)) {
    if (p == vege) break;
    ++p;
  }
  return p;
}

// The end of the word at p: its first whitespace byte, found eight bytes at a time. Bytes below
// 0x21 are flagged (exactly up to the first of them); a flagged byte that is no whitespace, such
// as NUL, belongs to the word, and the search goes on after it. The line feed past the line ends
// every word, and the reader leaves readable bytes after it.
const char* SzoVege(const char* p) {
  for (;;) {
    std::uint64_t x;
    std::memcpy(&x, p, 8);
    const std::uint64_t alacsony = AlacsonyBajtok(x);
    if (alacsony == 0) {
      p += 8;
      continue;
    }
    p += std::countr_zero(alacsony) >> 3;
    if (Ures(*p)) return p;
    ++p;
  }
}

// Calls f with every score from p up to the first token that is not one, each read by olvas.
template <class Olvas, class F>
void Pontszamok(const char* p, const char* const vege, Olvas olvas, F f) {
  for (;;) {
    p = AtlepUres(p, vege);
    if (p == vege) return;
    const Pontszam z = olvas(p);
    if (z.vege == nullptr) return;
    f(z.ertek);
    p = z.vege;
  }
}

// n bytes of a line hold at most n / 2 + 1 scores (a score that follows another without
// whitespace starts with a sign or a point). Where the scores' part of a line is up to this
// long, room for that many is made at once (16 KiB at most, kept for the lines after it); a
// longer one counts its scores first, so that its list takes only the memory they need.
constexpr std::size_t kRovidSor = 8192;

// A record's name or list larger than this is memory an unusually long line left behind.
constexpr std::size_t kNagy = 1 << 20;

// The room a record keeps from the start: a name and the scores of any short line fit it, so
// that reading short lines never allocates. Where memory is so short that the runtime could not
// set aside its reserve for exceptions, an allocation that failed later would end the process
// with an abort; this one is tried first without an exception, and refused as a message.
constexpr std::size_t kNevHely = 4096;
constexpr std::size_t kPontHely = kRovidSor / 2 + 1;

bool Elore(AdatRekord& dx) {
  // malloc: operator new, even its nothrow form, reports failure by an exception.
  void* proba = std::malloc(kNevHely + 1 + kPontHely * sizeof(float) + 64);
  if (proba == nullptr) return false;
  std::free(proba);
  dx.nev.reserve(kNevHely);
  dx.Bp.reserve(kPontHely);
  return true;
}

// The scores from p, each read by olvas, into the record's list, which it empties first.
template <class Olvas>
void Pontszamai(const char* p, const char* const vege, AdatRekord& dx, Olvas olvas) {
  const auto hossz = static_cast<std::size_t>(vege - p);
  dx.Bp.clear();
  if (hossz <= kRovidSor) {
    dx.Bp.reserve(hossz / 2 + 1);
  } else {
    std::size_t db = 0;
    Pontszamok(p, vege, olvas, [&db](float) { ++db; });
    dx.Bp.reserve(db);
  }
  // Never beyond the room made.
  Pontszamok(p, vege, olvas, [&dx](float z) { dx.Bp.push_back(z); });
}

// The record of a line, inline in the report's loop: a call for every line costs a few percent
// on short lines.
[[gnu::always_inline]] inline void Feltolt(std::string_view sor, AdatRekord& dx) {
  // The memory an unusually long line left in the record is given back before this line takes
  // its own: a long name followed by a long list of scores never holds both.
  if (dx.nev.capacity() > kNagy) std::string().swap(dx.nev);
  if (dx.Bp.capacity() > kNagy / sizeof(float)) std::vector<float>().swap(dx.Bp);
  const char* const vege = sor.data() + sor.size();
  const char* p = AtlepUres(sor.data(), vege);
  const char* const nevEleje = p;
  p = SzoVege(p);
  dx.nev.assign(nevEleje, p);  // empty when the line holds no word

  if (dx.alak.Szunetel()) {  // the shapes vary too much to be worth noting on this line
    dx.alak.Eltelt();
    if (dx.alak.Elojeles())
      Pontszamai(p, vege, dx, [](const char* q) { return OlvasElojeles(q); });
    else
      Pontszamai(p, vege, dx, [](const char* q) { return OlvasPontszam(q); });
  } else {
    Pontszamai(p, vege, dx, [&dx](const char* q) { return OlvasPontszam(q, dx.alak); });
  }
}

// Read, inline where the enumerator reads.
[[gnu::always_inline]] inline void Olvas(Statusz& sx, AdatRekord& dx, Bemenet& x) {
  std::string_view sor;
  if (!x.Sor(sor)) {
    sx = Statusz::abnorm;
    return;
  }
  sx = Statusz::norm;
  Feltolt(sor, dx);
}

}  // namespace

void Felsorolo::Nyit() {
  if (!f.Nyit("adat.txt")) Kilep(Hiba::hibasFajl);
  if (!Elore(df)) {  // closed again, the data reads as ended from the first line on
    elfogyott = true;
    f.Zar();
  }
}

void Felsorolo::Zar() {
  f.Zar();
}

void Felsorolo::Read(Statusz& sx, AdatRekord& dx, Bemenet& x) {
  Olvas(sx, dx, x);
}

void SorRekordja(std::string_view sor, AdatRekord& dx) {
  Feltolt(sor, dx);
}

void Felsorolo::First() {
  Next();
}

// Every call within flattened into the loop of the scores: a score read the long way then costs
// no call for its first steps.
[[gnu::flatten]] void Felsorolo::Next() {
  Olvas(sf, df, f);
}

Versenyzo Felsorolo::Current() const {
  Versenyzo sv{df.nev, 0.0f};  // a record without scores totals 0, the empty sum
  if (!df.Bp.empty()) {
    sv.osszpont = df.Bp[0];  // starting from the first score keeps a lone -0 negative
    for (std::size_t i = 1; i < df.Bp.size(); ++i) sv.osszpont += df.Bp[i];
  }
  return sv;
}
