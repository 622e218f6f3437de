// Independent references built on the C library: whitespace from isspace, the six-digit format
// from snprintf's %.6g, and the score reader from strtof over the same greedy token.
#pragma once

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Whitespace as the C library's isspace knows it in the "C" locale, the program's never set:
// space, tab, line feed, vertical tab, form feed and carriage return.
inline bool ReferenciaUres(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// A %g text with its exponent filled to at least `kitevoJegyek` digits.
inline std::string KitevoSzelesites(std::string s, int kitevoJegyek) {
  const auto e = s.find('e');
  if (e != std::string::npos && s.size() - (e + 2) < static_cast<std::size_t>(kitevoJegyek)) {
    s.insert(e + 2, static_cast<std::size_t>(kitevoJegyek) - (s.size() - (e + 2)), '0');
  }
  return s;
}

// %.6g with its exponent filled to at least `kitevoJegyek` digits.
inline std::string ReferenciaFormaz(float x, int kitevoJegyek) {
  char b[64];
  std::snprintf(b, sizeof b, "%.6g", static_cast<double>(x));
  return KitevoSzelesites(b, kitevoJegyek);
}

// The greedy token of the score grammar at p, or 0 when no complete number starts there.
inline std::size_t ReferenciaToken(const char* p, const char* vege) {
  auto jegy = [&](const char* q) { return q != vege && *q >= '0' && *q <= '9'; };
  const char* q = p;
  if (q != vege && (*q == '+' || *q == '-')) ++q;
  bool vanJegy = false;
  while (jegy(q)) ++q, vanJegy = true;
  if (q != vege && *q == '.') {
    ++q;
    while (jegy(q)) ++q, vanJegy = true;
  }
  if (!vanJegy) return 0;
  if (q != vege && (*q == 'e' || *q == 'E')) {
    ++q;
    if (q != vege && (*q == '+' || *q == '-')) ++q;
    if (!jegy(q)) return 0;
    while (jegy(q)) ++q;
  }
  return static_cast<std::size_t>(q - p);
}

// Reads a score like the report should: the greedy token, valued by strtof, infinite is a failure.
inline bool ReferenciaOlvas(const char* p, const char* vege, float& z, std::size_t& hossz) {
  hossz = ReferenciaToken(p, vege);
  if (hossz == 0) return false;
  const std::string token(p, hossz);
  char* v;
  z = std::strtof(token.c_str(), &v);
  return v == token.c_str() + hossz && std::isfinite(z);
}

// The name of every line of the data, split independently of the line reader: the lines end at
// each line feed (the last may have none), and a name is a line's first word.
inline std::vector<std::string> ReferenciaNevek(const std::string& adat) {
  std::vector<std::string> nevek;
  for (std::size_t eleje = 0; eleje < adat.size();) {
    std::size_t vege = adat.find('\n', eleje);
    if (vege == std::string::npos) vege = adat.size();
    std::size_t p = eleje;
    while (p < vege && ReferenciaUres(adat[p])) ++p;
    std::size_t q = p;
    while (q < vege && !ReferenciaUres(adat[q])) ++q;
    nevek.push_back(adat.substr(p, q - p));
    eleje = vege + 1;
  }
  return nevek;
}
