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
  EXPECT_EQ(r.ki, e.kimenet == Hova::adatfajlhoz ? e.ki : CrLf(e.ki));  // the data file itself
  EXPECT_EQ(r.hiba, CrLf(e.hiba));
  EXPECT_EQ(r.statusz, e.statusz);
}

// To a disk file and to NUL the report gathers its lines into large writes: every case written
// line by line to a pipe gives the same bytes, messages and status there.
class JelentesGyujtve : public testing::TestWithParam<Eset> {};

TEST_P(JelentesGyujtve, TheSameGatheredToAFileAndToNul) {
  const Eset& e = GetParam();
  _putenv("PRINTF_EXPONENT_DIGITS=");
  for (const Hova h : {Hova::fajl, Hova::devNull}) {
    TempKonyvtar d;
    if (e.mi == Adat::fajl) d.Ir("adat.txt", e.adat);
    if (e.mi == Adat::konyvtar) std::filesystem::create_directory(d.Utvonal() / "adat.txt");
    const Eredmeny r = Futtat(d.Utvonal(), e.argumentumok, h);
    if (h == Hova::fajl) {
      EXPECT_EQ(r.ki, CrLf(e.ki));
    }
    EXPECT_EQ(r.hiba, CrLf(e.hiba)) << (h == Hova::fajl ? "to a file" : "to NUL");
    EXPECT_EQ(r.statusz, e.statusz) << (h == Hova::fajl ? "to a file" : "to NUL");
  }
}

INSTANTIATE_TEST_SUITE_P(Esetek, Jelentes,
                         testing::ValuesIn(PlatformEsetei(Platform::posix, false)),
                         [](const auto& i) { return std::string(i.param.nev); });
// Windows' own cases hold the data file in ways the gathered run does not make again.
std::vector<Eset> KozosGyujtheto() {
  std::vector<Eset> v = PlatformEsetei(Platform::posix, true);
  std::erase_if(v, [](const Eset& e) { return e.csak == Platform::windows; });
  return v;
}

INSTANTIATE_TEST_SUITE_P(Esetek, JelentesGyujtve, testing::ValuesIn(KozosGyujtheto()),
                         [](const auto& i) { return std::string(i.param.nev); });

}  // namespace
