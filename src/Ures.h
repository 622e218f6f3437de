// Ures: the data file's whitespace, which the report, the line reader and the data preparer all
// split words by.
#pragma once

#include <cstdint>
#include <string_view>

// Whitespace of the data file: exactly tab, line feed, vertical tab, form feed, carriage return
// and space (bits 9 to 13 and 32 of the mask); every other byte belongs to a word.
constexpr bool Ures(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u <= ' ' && ((std::uint64_t{0x100003E00} >> u) & 1) != 0;
}

// The top bit of each of the eight bytes of x (the first in the lowest byte) that is below 0x21,
// as every whitespace byte is, exactly up to the first of them: a borrow leaves only such a byte,
// and moves only into the bytes after it.
constexpr std::uint64_t AlacsonyBajtok(std::uint64_t x) {
  return (x - 0x2121212121212121u) & ~x & 0x8080808080808080u;
}

// s without the whitespace at either end.
constexpr std::string_view Vagott(std::string_view s) {
  while (!s.empty() && Ures(s.front())) s.remove_prefix(1);
  while (!s.empty() && Ures(s.back())) s.remove_suffix(1);
  return s;
}
