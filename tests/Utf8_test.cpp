// UTF-8 as the report and the preparer check it: the length of the character at a byte, and the
// first byte that is not part of one. The C library's converter says what is valid.
#include "Utf8.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#ifndef _WIN32
#include <iconv.h>
#endif

namespace {

#ifndef _WIN32
// The bytes of the first character of s, as the C library's UTF-8 decoder takes them; 0 when
// s does not begin with a whole, valid one.
std::size_t ElsoKarakter(std::string_view s) {
  static const iconv_t cd = iconv_open("UTF-32LE", "UTF-8");
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* be = const_cast<char*>(s.data());
  std::size_t bentMarad = s.size();
  char ki[4];
  char* kiP = ki;
  std::size_t kiMarad = sizeof ki;  // room for one character: the decoder stops after it
  const std::size_t r = iconv(cd, &be, &bentMarad, &kiP, &kiMarad);
  if (r == static_cast<std::size_t>(-1) && kiMarad != 0) return 0;  // invalid or cut short
  return s.size() - bentMarad;
}

// Where the first byte is that begins no valid character, or s.size().
std::size_t ElsoHibas(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t k = ElsoKarakter(s.substr(i));
    if (k == 0) break;
    i += k;
  }
  return i;
}

// Every lead byte with every second byte (a sample of them after a byte that leads no longer
// character), and the third and fourth bytes at the edges of the ranges that matter
// (continuation bytes 80 to BF, the limits after E0, ED, F0 and F4); each also cut short by the
// end of the text, while the bytes after it in memory would complete it.
TEST(Utf8, EveryCharacterAsTheCLibraryDecodesIt) {
  const std::array<unsigned, 10> szelek = {0x00, 0x41, 0x7F, 0x80, 0x8F,
                                           0x90, 0x9F, 0xA0, 0xBF, 0xC0};
  int hibak = 0;
  for (unsigned a = 0; a < 256 && hibak < 10; ++a) {
    const bool vezeto = a >= 0xC2 && a <= 0xF4;  // others begin no character of two or more
    for (unsigned b = 0; b < 256; b += vezeto ? 1 : 0x1F) {
      for (const unsigned c : szelek) {
        for (const unsigned d : szelek) {
          const char bajtok[4] = {static_cast<char>(a), static_cast<char>(b), static_cast<char>(c),
                                  static_cast<char>(d)};
          for (std::size_t n = 1; n <= 4; ++n) {
            const std::string_view s(bajtok, n);
            const std::size_t vart = ElsoKarakter(s);
            if (Utf8Hossz(s, 0) != vart || ElsoHibasUtf8(s) != ElsoHibas(s)) {
              ADD_FAILURE() << std::hex << a << " " << b << " " << c << " " << d << ", " << n
                            << " bytes: " << Utf8Hossz(s, 0) << " against " << vart << ", "
                            << ElsoHibasUtf8(s) << " against " << ElsoHibas(s);
              ++hibak;
            }
          }
        }
      }
    }
  }
}

// Text is checked eight bytes at a time while it is ASCII: a character at any place among them,
// valid or not, is found there.
TEST(Utf8, ACharacterAnywhereAmongASCII) {
  for (const std::string karakter :
       {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xFF", "\x80", "\xE2\x82", "\xC3"}) {
    for (std::size_t hol = 0; hol <= 24; ++hol) {
      for (const std::size_t utana : {std::size_t{0}, std::size_t{1}, std::size_t{9}}) {
        const std::string s = std::string(hol, 'a') + karakter + std::string(utana, 'b');
        EXPECT_EQ(ElsoHibasUtf8(s), ElsoHibas(s)) << hol << " " << utana;
      }
    }
  }
}
#endif

}  // namespace
