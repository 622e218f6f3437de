/*
 * Sorts a field's text into a kind of number and rewrites it in the report's form. SzamOlvas takes
 * off a U+2212 minus first, then tries the text as a plain number through SzamFajtaja, and turns
 * to Csoportos only when that does not fit the decimal mark. Output is appended to ide as it is
 * found, so a failed reading cuts ide back to the length it had. CsoportosLehet uses the same
 * table of grouping characters but writes nothing.
 */
#include "Szammezo.h"

namespace {

bool Jegy(char c) {
  return c >= '0' && c <= '9';
}

constexpr std::string_view kMinuszjel = "\xE2\x88\x92";

// The grouping characters a spreadsheet writes between groups of three digits.
constexpr std::string_view kCsoportjelek[] = {" ", "\xC2\xA0", "\xE2\x80\xAF", ".", ","};

// s from i on as d{1,3} (g ddd)+ with one g, written without the g into ide; i then stands after
// the last group. False when s does not begin so.
bool Csoportos(std::string_view s, std::size_t& i, Tizedesjel t, char elvalaszto,
               std::string& ide) {
  // Stopping at the fourth digit is enough to refuse a long run without scanning it all.
  std::size_t j = i;
  while (j < s.size() && j - i < 4 && Jegy(s[j])) ++j;
  if (j == i || j - i > 3) return false;
  if (j == s.size()) return false;
  for (std::string_view g : kCsoportjelek) {
    if (s[j] != g[0]) continue;  // most numbers have no group: one byte tells
    if (g.size() == 1 && (g[0] == TizedesjelKarakter(t) || g[0] == elvalaszto)) continue;
    if (s.substr(j, g.size()) != g) continue;
    // Kept aside until a group is found, so that ide is untouched on false.
    std::string jegyek(s.substr(i, j - i));
    std::size_t k = j;
    // Three digits with a fourth after them are no group: 1 2345 fails here, and 1 234 5678 stops
    // after 234, where the caller refuses the rest.
    while (s.substr(k, g.size()) == g && k + g.size() + 3 <= s.size() && Jegy(s[k + g.size()]) &&
           Jegy(s[k + g.size() + 1]) && Jegy(s[k + g.size() + 2]) &&
           (k + g.size() + 3 == s.size() || !Jegy(s[k + g.size() + 3]))) {
      jegyek.append(s.substr(k + g.size(), 3));
      k += g.size() + 3;
    }
    if (k == j) return false;
    ide += jegyek;
    i = k;
    return true;
  }
  return false;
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
  // Digits on both sides of the mark count together: 5, and ,5 pass, a lone mark does not.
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

bool SzamOlvas(std::string_view s, Tizedesjel t, char elvalaszto, std::string& ide) {
  if (s.starts_with(kMinuszjel)) {  // Gnumeric's hu_HU numbers: U+2212 for a minus
    const std::string_view tobbi = s.substr(kMinuszjel.size());
    if (tobbi.empty() || tobbi[0] == '+' || tobbi[0] == '-' || tobbi.starts_with(kMinuszjel))
      return false;  // one sign only
    const std::size_t eleje = ide.size();
    ide += '-';
    if (SzamOlvas(s.substr(kMinuszjel.size()), t, elvalaszto, ide)) return true;
    ide.resize(eleje);
    return false;
  }
  const SzamFajta f = SzamFajtaja(s);
  // With a decimal point, 1,234 does not match here and goes on to the grouped reading, which
  // gives 1234.
  if (f == SzamFajta::egesz || f == (t == Tizedesjel::pont ? SzamFajta::pont : SzamFajta::vesszo)) {
    const std::size_t eleje = ide.size();
    ide += s;
    if (f == SzamFajta::vesszo) {
      // The search starts at this number, as ide may hold commas before it; the kind found ensures
      // there is one to stop at.
      std::size_t i = eleje;
      while (ide[i] != ',') ++i;
      ide[i] = '.';
    }
    return true;
  }
  const std::size_t eleje = ide.size();
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ide += s[i++];
  if (Csoportos(s, i, t, elvalaszto, ide)) {
    if (i == s.size()) return true;
    // With a decimal comma, 1.234,50 arrives here as 1234 and leaves as 1234.50.
    if (s[i] == TizedesjelKarakter(t)) {
      ide += '.';
      for (++i; i < s.size() && Jegy(s[i]); ++i) ide += s[i];
      if (i == s.size()) return true;
    }
  }
  ide.resize(eleje);
  return false;
}

bool CsoportosLehet(std::string_view s) {
  std::size_t i = s.starts_with(kMinuszjel) ? kMinuszjel.size() : 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t eleje = i;
  while (i < s.size() && i - eleje < 4 && Jegy(s[i])) ++i;
  if (i == eleje || i - eleje > 3 || i == s.size()) return false;
  // Neither the decimal mark nor the separator is known here, so true is only a maybe: 1,5 gives
  // true as well.
  for (std::string_view g : kCsoportjelek) {
    if (s.substr(i, g.size()) == g) return true;
  }
  return false;
}
