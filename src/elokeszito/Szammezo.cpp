#include "Szammezo.h"

namespace {

bool Jegy(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

SzamFajta SzamFajtaja(std::string_view s) {
  std::size_t i = 0;
  const auto jegyek = [&] {
    const std::size_t eleje = i;
    while (i < s.size() && Jegy(s[i])) ++i;
    return i - eleje;
  };
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t db = jegyek();
  SzamFajta f = SzamFajta::egesz;
  if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
    f = s[i] == '.' ? SzamFajta::pont : SzamFajta::vesszo;
    ++i;
    db += jegyek();
  }
  if (db == 0) return SzamFajta::nem;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (jegyek() == 0) return SzamFajta::nem;
  }
  return i == s.size() ? f : SzamFajta::nem;
}

bool SzamszeruKezdet(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  if (i < s.size() && (s[i] == '.' || s[i] == ',')) ++i;
  return i < s.size() && Jegy(s[i]);
}

void SzamIr(std::string_view s, std::string& ide) {
  for (char c : s) ide += c == ',' ? '.' : c;
}
