// The Windows program as a user runs it: the shared table of cases, each run in a directory of
// its own with adat.txt, output and error compared byte for byte with the table's, every line
// feed there coming with a carriage return before it.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "FuttatoWindows.h"
#include "JelentesEsetek.h"

namespace {

class Jelentes : public testing::TestWithParam<Eset> {};

TEST_P(Jelentes, OutputErrorAndHowItEnds) {
  const Eset& e = GetParam();
  if (e.csak == Platform::posix) GTEST_SKIP() << "a case that cannot exist on Windows";
  _putenv("PRINTF_EXPONENT_DIGITS=");  // removes it, as the POSIX runner unsets it
  TempKonyvtar d;
  if (e.mi == Adat::fajl || e.mi == Adat::zarolt) d.Ir("adat.txt", e.adat);
  if (e.mi == Adat::konyvtar) std::filesystem::create_directory(d.Utvonal() / "adat.txt");
  HANDLE zar = INVALID_HANDLE_VALUE;  // held open, shared with nobody, for the whole run
  if (e.mi == Adat::zarolt) {
    zar = CreateFileW((d.Utvonal() / "adat.txt").wstring().c_str(), GENERIC_READ, 0, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(zar, INVALID_HANDLE_VALUE);
  }
  const Eredmeny r = Futtat(d.Utvonal(), e.argumentumok, e.kimenet);
  if (zar != INVALID_HANDLE_VALUE) CloseHandle(zar);
  EXPECT_EQ(r.ki, CrLf(e.ki));
  EXPECT_EQ(r.hiba, CrLf(e.hiba));
  EXPECT_EQ(r.statusz, e.statusz);
}

INSTANTIATE_TEST_SUITE_P(Esetek, Jelentes, testing::ValuesIn(JelentesEsetek()),
                         [](const auto& i) { return std::string(i.param.nev); });

}  // namespace
