// The Windows data preparer as a user runs it: the shared table of cases, each run in a directory
// of its own, then the Windows report on what it prepared. Messages and the report come with a
// carriage return before each line feed; the prepared file has line feeds alone.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>

#include "ElokeszitesEsetek.h"
#include "FuttatoWindows.h"

namespace {

std::string CrLf(const std::string& s) {
  std::string k;
  for (char c : s) {
    if (c == '\n') k += '\r';
    k += c;
  }
  return k;
}

std::string Beolvas(const std::filesystem::path& p) {
  std::ifstream be(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(be), {});
}

// A name given in UTF-8 as a path of Windows.
std::filesystem::path Utvonal(const char* u8) {
  return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(u8)));
}

class Elokeszites : public testing::TestWithParam<ElokeszitesEset> {};

TEST_P(Elokeszites, PreparedFileMessagesStatusAndReport) {
  const ElokeszitesEset& e = GetParam();
  TempKonyvtar d;
  if (e.nev != std::string("MissingExport")) d.Ir("export.csv", e.nyers);
  if (!e.regi.empty()) d.Ir("adat.txt", e.regi);
  const Eredmeny r = Futtat(d.Utvonal(), e.argumentumok, Hova::cso, OSSZESITO_ELOKESZITO,
                            e.bemenetrol ? d.Utvonal() / "export.csv" : "");
  EXPECT_EQ(r.hiba, CrLf(e.hiba));
  EXPECT_EQ(r.statusz, e.statusz);
  if (e.kimenet == nullptr) {
    EXPECT_EQ(r.ki, e.adat);
    d.Ir("adat.txt", r.ki);
  } else {
    EXPECT_EQ(r.ki, "");
    const auto ki = d.Utvonal() / Utvonal(e.kimenet);
    if (e.adat.empty()) {
      EXPECT_FALSE(std::filesystem::exists(ki)) << "a file made from a file that was refused";
      return;
    }
    EXPECT_EQ(Beolvas(ki), e.adat);
    if (e.kimenet != std::string("adat.txt"))
      std::filesystem::copy_file(ki, d.Utvonal() / "adat.txt");
  }
  const Eredmeny j = Futtat(d.Utvonal(), {}, Hova::cso);
  EXPECT_EQ(j.ki, CrLf(e.jelentes));
  EXPECT_EQ(j.hiba, "");
}

INSTANTIATE_TEST_SUITE_P(Esetek, Elokeszites, testing::ValuesIn(ElokeszitesEsetek()),
                         [](const auto& i) { return std::string(i.param.nev); });

}  // namespace
