// The data preparer as a user runs it: an export in a directory of its own, the preparer run on
// it, the prepared file, the messages and the exit status compared byte for byte, then the report
// run on the prepared file.
#include <gtest/gtest.h>

#include <string>

#include "ElokeszitesEsetek.h"
#include "Futtato.h"

namespace {

class Elokeszites : public testing::TestWithParam<ElokeszitesEset> {};

TEST_P(Elokeszites, PreparedFileMessagesStatusAndReport) {
  TempKonyvtar d;
  ElokeszitestFuttat(
      GetParam(), d,
      [&](const char* program, const std::vector<std::string>& args,
          const std::filesystem::path& bemenet) {
        return Futtat({.konyvtar = d.Utvonal(),
                       .argumentumok = args,
                       .program = program,
                       .bemenet = bemenet});
      },
      [](const std::string& s) { return s; });
}

INSTANTIATE_TEST_SUITE_P(Esetek, Elokeszites, testing::ValuesIn(ElokeszitesEsetek()),
                         [](const auto& i) { return std::string(i.param.nev); });

TEST(ElokeszitoParancssor, HelpNamesEveryOptionAndVersionIsThePackages) {
  TempKonyvtar d;
  const Eredmeny s = Futtat(
      {.konyvtar = d.Utvonal(), .argumentumok = {"--help"}, .program = OSSZESITO_ELOKESZITO});
  EXPECT_EQ(s.statusz, 0);
  EXPECT_EQ(s.hiba, "");
  EXPECT_TRUE(s.ki.starts_with("Hasznalat: osszesito-elokeszito [KAPCSOLOK] [NYERS [ADAT]]\n"));
  for (const char* k : {"--elvalaszto", "--tizedesjel", "--fejlec", "--nincs-fejlec", "--kodolas",
                        "--alahuzas", "--felulir", "--help", "--version"})
    EXPECT_NE(s.ki.find(k), std::string::npos) << k;
  const Eredmeny v = Futtat(
      {.konyvtar = d.Utvonal(), .argumentumok = {"--version"}, .program = OSSZESITO_ELOKESZITO});
  EXPECT_EQ(v.ki, "osszesito-elokeszito " OSSZESITO_VALTOZAT "\n");
  EXPECT_EQ(v.statusz, 0);
}

// Started by hand with no file, at a terminal: it says how to use it instead of waiting.
TEST(ElokeszitoParancssor, AtATerminalWithoutAFileItSaysHowToUseIt) {
  TempKonyvtar d;
  const Eredmeny r = TerminalonFuttat(d.Utvonal(), OSSZESITO_ELOKESZITO);
  EXPECT_EQ(r.ki,
            "nincs megadott fajl: huzza a fajlt a programra, vagy osszesito-elokeszito NYERS\r\n"
            "Segitseg: osszesito-elokeszito --help\r\n");
  EXPECT_EQ(r.statusz, 1);
}

// A write that fails is "Irasi hiba" and status 1, as in the report.
TEST(ElokeszitoParancssor, WriteErrorIsIrasiHiba) {
  TempKonyvtar d;
  d.Ir("export.csv", "Anna;5,5\n");
  const Eredmeny r = Futtat({.konyvtar = d.Utvonal(),
                             .kimenet = Hova::devFull,
                             .program = OSSZESITO_ELOKESZITO,
                             .bemenet = d.Utvonal() / "export.csv"});
  EXPECT_EQ(r.hiba, Felismerve("UTF-8", "';'", "','", "nincs") + "Irasi hiba\n");
  EXPECT_EQ(r.statusz, 1);
}

// A file that holds only part of the rows when writing fails is taken away: an adat.txt that
// looks whole and is not would be worse than none.
TEST(ElokeszitoParancssor, FileCutShortByAWriteErrorIsRemoved) {
  TempKonyvtar d;
  std::string sok;
  for (int i = 0; i < 100000; ++i) sok += "Versenyzo" + std::to_string(i) + ";5,5;6\n";
  d.Ir("export.csv", sok);
  const Eredmeny r = Futtat({.konyvtar = d.Utvonal(),
                             .argumentumok = {"export.csv"},
                             .fajlMeretKorlat = 100000,
                             .program = OSSZESITO_ELOKESZITO});
  EXPECT_EQ(r.hiba, Felismerve("UTF-8", "';'", "','", "nincs") + "Irasi hiba\n");
  EXPECT_EQ(r.statusz, 1);
  EXPECT_FALSE(std::filesystem::exists(d.Utvonal() / "adat.txt"));
}

}  // namespace
