// Nevek: what a test case is called in the test log: a short name of letters, digits and
// underscores, and its data shown with every byte that is not printable escaped, so that the
// log stays plain text however odd the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

// A test name from a case's text alone: letters and digits kept, the rest spelled out or dropped,
// at most 24 characters, then a hash of the whole text, so that every name is its own and stays
// the same when cases are added or moved.
inline std::string TesztNev(std::string_view szoveg) {
  std::string n;
  for (const char c : szoveg) {
    if (n.size() >= 24) break;
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      n += c;
    } else if (c == '.') {
      n += "p";
    } else if (c == '-') {
      n += "m";
    } else if (c == '+') {
      n += "P";
    } else if (!n.empty() && n.back() != '_') {
      n += '_';
    }
  }
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (const char c : szoveg) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  char b[12];
  std::snprintf(b, sizeof b, "_%08X", static_cast<unsigned>(h));
  return (n.empty() ? "ures" : n) + b;
}

// The text with bytes outside printable ASCII as \xNN, cut after 40 bytes.
inline void KiirEscapelve(std::string_view s, std::ostream* os) {
  *os << '"';
  for (std::size_t i = 0; i < s.size() && i < 40; ++i) {
    const auto u = static_cast<unsigned char>(s[i]);
    if (u >= 0x20 && u < 0x7F && u != '"' && u != '\\') {
      *os << s[i];
    } else {
      char b[8];
      std::snprintf(b, sizeof b, "\\x%02X", u);
      *os << b;
    }
  }
  *os << (s.size() > 40 ? "\"..." : "\"");
}
