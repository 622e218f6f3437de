// The Windows console: when a program waits for Enter before it exits, and how text is converted
// for the console to show it. The conversion runs on Windows (under Wine here).
#include "Konzol.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// Only a console of its own waits: started from Explorer. A console that cmd, PowerShell or a
// script shares has more processes; output or input redirected is no console at all.
TEST(Konzol, WaitsOnlyInAConsoleOfItsOwn) {
  EXPECT_TRUE(Varakozzon(true, 1));
  EXPECT_FALSE(Varakozzon(true, 2));
  EXPECT_FALSE(Varakozzon(true, 3));
  EXPECT_FALSE(Varakozzon(false, 1));
  EXPECT_FALSE(Varakozzon(false, 0));
}

#ifdef _WIN32
// 1250 stands for the ANSI code page of a Hungarian Windows, whatever this machine's is.
constexpr unsigned kKozepEuropai = 1250;

TEST(Konzol, TextAsTheConsoleShowsIt) {
  const std::pair<std::string, std::wstring> esetek[] = {
      {"\xC3\x89rdi \xC3\x81gnes : 28.25\n", L"\u00C9rdi \u00C1gnes : 28.25\r\n"},
      {"Kiss\xC2\xA0"
       "Anna : 1\r\n",
       L"Kiss\u00A0Anna : 1\r\n"},                        // no-break space
      {"\xEF\xBB\xBFN : 2\n", L"\uFEFFN : 2\r\n"},        // a mark in a name
      {"\xF0\x9F\x98\x80 : 3\n", L"\U0001F600 : 3\r\n"},  // beyond 16 bits
      {"A\0B : 4\n"s, L"A\0B : 4\r\n"s},                  // NUL is a character
      {"\xC9rdi : 5\n", L"\u00C9rdi : 5\r\n"},            // not UTF-8: 1250
      {"Kov\xE1"
       "cs \xF5r\xFB : 6\n",
       L"Kov\u00E1cs \u0151r\u0171 : 6\r\n"},
      {"N\xC3 : 7\n", L"N\u0102 : 7\r\n"},                    // cut inside a character: not UTF-8
      {"\xED\xA0\x80 : 8\n", L"\u00ED\u00A0\u20AC : 8\r\n"},  // a surrogate is not UTF-8 either
      {"", L""},
  };
  for (const auto& [be, ki] : esetek) EXPECT_EQ(KonzolSzoveg(be, kKozepEuropai), ki) << be;
}
#endif

}  // namespace
