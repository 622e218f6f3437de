/*
 * Checks UTF-8 by its lead bytes: Utf8Hossz measures one sequence, and ElsoHibasUtf8 advances by
 * the lengths it returns until one is 0.
 */
#include "Utf8.h"

#include <cstdint>
#include <cstring>

std::size_t Utf8Hossz(std::string_view s, std::size_t i) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t n = s.size();
  // Read unchecked, so i must be below s.size().
  const unsigned c = p[i];
  if (c < 0x80) return 1;
  std::size_t k;
  unsigned also = 0x80, felso = 0xBF;  // the bounds of the second byte
  // C0 and C1 fall through to 0: they could only begin overlong forms of ASCII.
  if (c >= 0xC2 && c <= 0xDF) {
    k = 1;
  } else if (c >= 0xE0 && c <= 0xEF) {
    k = 2;
    if (c == 0xE0) also = 0xA0;   // overlong
    if (c == 0xED) felso = 0x9F;  // surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    k = 3;
    if (c == 0xF0) also = 0x90;   // overlong
    if (c == 0xF4) felso = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  if (i + k >= n) return 0;  // cut off by the end
  // E0 9F fails here, although 9F is a continuation byte, because also is A0.
  if (p[i + 1] < also || p[i + 1] > felso) return 0;
  for (std::size_t j = 2; j <= k; ++j) {
    if ((p[i + j] & 0xC0) != 0x80) return 0;
  }
  return k + 1;
}

std::size_t ElsoHibasUtf8(std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t n = s.size();
  std::size_t i = 0;
  while (i < n) {
    if (i + 8 <= n) {  // ASCII eight bytes at a time
      std::uint64_t x;
      std::memcpy(&x, p + i, 8);
      // The mask tests the top bit of each byte, so byte order does not matter.
      if ((x & 0x8080808080808080u) == 0) {
        i += 8;
        continue;
      }
    }
    const std::size_t k = Utf8Hossz(s, i);
    if (k == 0) return i;
    i += k;
  }
  return n;
}
