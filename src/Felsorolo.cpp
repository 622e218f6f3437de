#include "Felsorolo.h"

#include <cstdio>
#include <cstdlib>

#include "Pontszam.h"

namespace {

static_assert(Bemenet::kTartalek >= kPontszamTartalek, "scores are read past the line feed");

// Whitespace of the data file: exactly tab, line feed, vertical tab, form feed, carriage return
// and space; every other byte belongs to a word. Most bytes are above space: one test for them.
constexpr bool Ures(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u <= ' ' && (u == ' ' || static_cast<unsigned char>(u - '\t') < 5);
}

const char* AtlepUres(const char* p, const char* vege) {
  while (p != vege && Ures(*p)) ++p;
  return p;
}

[[noreturn]] void HibasFajl() {
  std::fputs("Hibas fajl\n", stderr);
  std::exit(1);
}

}  // namespace

void Felsorolo::Nyit() {
  if (!f.Nyit("adat.txt")) HibasFajl();
}

void Felsorolo::Zar() {
  f.Zar();
}

void Felsorolo::Read(Statusz& sx, AdatRekord& dx, Bemenet& x) {
  std::string_view sor;
  if (!x.Sor(sor)) {
    sx = abnorm;
    return;
  }
  dx.Bp.clear();
  // A line of n bytes holds at most n / 2 + 1 scores. Reserving that keeps a very long line's
  // list from being copied as it grows: its pages are touched only as scores arrive.
  if (dx.Bp.capacity() < sor.size() / 2 + 1) dx.Bp.reserve(sor.size() / 2 + 1);
  sx = norm;
  const char* const vege = sor.data() + sor.size();
  const char* p = AtlepUres(sor.data(), vege);
  const char* const nevEleje = p;
  while (!Ures(*p)) ++p;       // the line feed past the line stops it
  dx.nev.assign(nevEleje, p);  // empty when the line holds no word
  for (;;) {                   // scores up to the first token that is not one
    p = AtlepUres(p, vege);
    if (p == vege) break;
    const Pontszam z = OlvasPontszam(p);
    if (z.vege == nullptr) break;
    dx.Bp.push_back(z.ertek);
    p = z.vege;
  }
}

void Felsorolo::First() {
  Next();
}

void Felsorolo::Next() {
  Read(sf, df, f);
  if (f.Hibas()) HibasFajl();  // a read error is not the end of the data
}

Versenyzo Felsorolo::Current() const {
  Versenyzo sv{df.nev, 0.0f};  // a record without scores totals 0, the empty sum
  if (!df.Bp.empty()) {
    sv.osszpont = df.Bp[0];  // starting from the first score keeps a lone -0 negative
    for (std::size_t i = 1; i < df.Bp.size(); ++i) sv.osszpont += df.Bp[i];
  }
  return sv;
}
