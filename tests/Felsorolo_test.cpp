// Reading the data file line by line into records, and enumerating competitors with totals.
#include "Felsorolo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "MemoriaForras.h"
#include "Nevek.h"
#include "Referencia.h"
#include "Sorvege.h"
#include "Tokengyar.h"
#include "Vedolap.h"

namespace {

using namespace std::string_literals;

struct Sor {
  std::string nev;
  std::vector<float> Bp;
  bool operator==(const Sor&) const = default;
};

void PrintTo(const Sor& s, std::ostream* os) {
  *os << '"' << s.nev << "\" [";
  for (float z : s.Bp) *os << ' ' << z;
  *os << " ]";
}

// Every record Read gives for the data, until it reports abnorm, read into dx.
std::vector<Sor> Rekordok(MemoriaForras& m, AdatRekord& dx) {
  Bemenet x;
  x.Nyit(m.Forras());
  std::vector<Sor> ki;
  for (Statusz sx;;) {
    Felsorolo::Read(sx, dx, x);
    if (sx == Statusz::abnorm) break;
    ki.push_back({dx.nev, dx.Bp});
  }
  return ki;
}

std::vector<Sor> Rekordok(MemoriaForras& m) {
  AdatRekord dx;
  return Rekordok(m, dx);
}

std::vector<Sor> Rekordok(const std::string& adat) {
  MemoriaForras m{adat};
  return Rekordok(m);
}

struct SorEset {
  std::string sor;
  Sor rekord;
};

void PrintTo(const SorEset& e, std::ostream* os) {
  KiirEscapelve(e.sor, os);
}

class EgySor : public testing::TestWithParam<SorEset> {};

TEST_P(EgySor, NameAndScores) {
  const SorEset& e = GetParam();
  EXPECT_EQ(Rekordok(e.sor + "\n"), std::vector<Sor>{e.rekord});
}

INSTANTIATE_TEST_SUITE_P(
    Sorok, EgySor,
    testing::Values(SorEset{"Alfa 5.5 5.75 6.0", {"Alfa", {5.5f, 5.75f, 6.0f}}},
                    SorEset{"A 1 x 3", {"A", {1}}}, SorEset{"A 1 2 3abc", {"A", {1, 2, 3}}},
                    SorEset{"A 1.5 2.5-3", {"A", {1.5f, 2.5f, -3}}},
                    SorEset{"A 1.2.3", {"A", {1.2f, 0.3f}}}, SorEset{"A 5,5 6", {"A", {5}}},
                    SorEset{"A 1e 2", {"A", {}}}, SorEset{"A 2E+ 5", {"A", {}}},
                    SorEset{"A 1e50 2", {"A", {}}}, SorEset{"Big Team 5 6", {"Big", {}}},
                    SorEset{" \t A\t1  2 \r", {"A", {1, 2}}}, SorEset{"A\v1\f2", {"A", {1, 2}}},
                    SorEset{"A1 2", {"A1", {2}}}, SorEset{"A 1\0 2"s, {"A", {1}}},
                    SorEset{"\xEF\xBB\xBF"
                            "Alfa 1",
                            {"\xEF\xBB\xBF"
                             "Alfa",
                             {1}}},
                    SorEset{"A\0B\x80\xFF 2"s, {"A\0B\x80\xFF"s, {2}}}, SorEset{"", {"", {}}},
                    SorEset{" \t\r", {"", {}}}, SorEset{"Csak", {"Csak", {}}}),
    [](const auto& i) { return TesztNev(i.param.sor); });

// Every byte but the line feed between a name and a score: whitespace exactly where the C
// library's isspace says so, in the "C" locale; every other byte (0x08, 0x0E to 0x1F, 0x7F,
// 0x85, 0xA0, NUL...) stays part of the word.
TEST(Sorok, WhitespaceIsExactlyTheSixBytes) {
  for (int b = 0; b < 256; ++b) {
    if (b == '\n') continue;
    const char c = static_cast<char>(b);
    const std::vector<Sor> vart = ReferenciaUres(c)
                                      ? std::vector<Sor>{{"A", {1}}}
                                      : std::vector<Sor>{{std::string("A") + c + "1", {}}};
    EXPECT_EQ(Rekordok(std::string("A") + c + "1\n"), vart) << "byte " << b;
  }
}

TEST(Sorok, EndOfDataGivesNoExtraRecord) {
  EXPECT_EQ(Rekordok(""), std::vector<Sor>{});
  EXPECT_EQ(Rekordok("A 1\n"), (std::vector<Sor>{{"A", {1}}}));
  EXPECT_EQ(Rekordok("A 1\nB 2"), (std::vector<Sor>{{"A", {1}}, {"B", {2}}}));
  EXPECT_EQ(Rekordok("A 1\r\nB 2\r\n"), (std::vector<Sor>{{"A", {1}}, {"B", {2}}}));
}

// The last line without a line feed, whatever its last token: a word alone, a word and then no
// number, whitespace after it. The reader ends it as if a line feed followed, so the name never
// runs on past the data.
TEST(Sorok, LastLineWithoutLineFeedEndsWhereTheDataEnds) {
  const std::pair<std::string, Sor> esetek[] = {{"A 1\nB", {"B", {}}},
                                                {"A 1\nB x", {"B", {}}},
                                                {"A 1\nB 2  ", {"B", {2}}},
                                                {"A 1\nB\t", {"B", {}}},
                                                {"A 1\n  B", {"B", {}}},
                                                {"A 1\nB 2 x", {"B", {2}}},
                                                {"A 1\nBeta12345678", {"Beta12345678", {}}},
                                                {"A 1\nB 1.5e", {"B", {}}},
                                                {"A 1\n ", {"", {}}}};
  for (const auto& [adat, utolso] : esetek) {
    for (const std::size_t darab : {std::size_t{1}, std::size_t{3}, std::size_t{1} << 20}) {
      MemoriaForras m{adat, darab};
      EXPECT_EQ(Rekordok(m), (std::vector<Sor>{{"A", {1}}, utolso}))
          << testing::PrintToString(adat) << " in reads of " << darab;
    }
  }
}

// Lines around the size of a read block and beyond, in reads of any size: the line reader
// gives exactly the lines an independent split gives, also where a line that crossed a block is
// followed by lines shorter than the part of it carried over.
TEST(Sorok, LinesAcrossReadsAsAnIndependentSplitGivesThem) {
  std::mt19937_64 g(20261220);
  constexpr std::size_t kBlokk = 256 * 1024;
  for (int kor = 0; kor < 24; ++kor) {
    std::string adat;
    std::vector<std::string> vart;
    while (adat.size() < 3 * kBlokk) {
      std::size_t n;
      switch (g() % 4) {
        case 0:
          n = g() % 8;
          break;
        case 1:
          n = g() % 200;
          break;
        case 2:
          n = kBlokk - 64 + g() % 128;
          break;
        default:
          n = kBlokk / 2 + g() % kBlokk;
          break;
      }
      std::string sor(n, 'x');
      for (char& c : sor) c = static_cast<char>('a' + g() % 26);
      vart.push_back(sor);
      adat += sor + '\n';
    }
    if (kor % 2 == 1) {  // the last line without its line feed
      adat.pop_back();
    }
    MemoriaForras m{adat, 1 + g() % (2 * kBlokk)};
    Bemenet x;
    x.Nyit(m.Forras());
    std::vector<std::string> kapott;
    for (std::string_view sor; x.Sor(sor);) kapott.emplace_back(sor);
    ASSERT_EQ(kapott.size(), vart.size()) << "round " << kor << ", reads of " << m.darab;
    for (std::size_t i = 0; i < vart.size(); ++i)
      ASSERT_EQ(kapott[i], vart[i])
          << "round " << kor << ", line " << i << ", reads of " << m.darab;
  }
}

TEST(Sorok, LineWithoutWordHasEmptyNameNotThePreviousOne) {
  EXPECT_EQ(Rekordok("Alfa 1\n\n  \nBeta 2\n"),
            (std::vector<Sor>{{"Alfa", {1}}, {"", {}}, {"", {}}, {"Beta", {2}}}));
}

// Opened again, the reader starts anew, whatever it met before: the end of the data, a read
// error, or a line half read.
TEST(Sorok, OpenedAgainStartsAnew) {
  for (const bool hiba : {false, true}) {
    MemoriaForras elso{.adat = "A 1\nB 2", .darab = 5, .hibaAVegen = hiba};
    Bemenet x;
    x.Nyit(elso.Forras());
    std::string_view sor;
    while (x.Sor(sor)) {
    }
    EXPECT_EQ(x.Hibas(), hiba);
    MemoriaForras masik{"C 3\nD 4\n"};
    x.Nyit(masik.Forras());
    ASSERT_TRUE(x.Sor(sor)) << (hiba ? "after a read error" : "after the end");
    EXPECT_EQ(sor, "C 3");
    EXPECT_FALSE(x.Hibas());
    MemoriaForras harmadik{"E 5\n"};
    x.Nyit(harmadik.Forras());  // with "D 4" unread
    ASSERT_TRUE(x.Sor(sor));
    EXPECT_EQ(sor, "E 5");
    EXPECT_FALSE(x.Sor(sor));
  }
}

TEST(Sorok, AbnormStaysAbnorm) {
  MemoriaForras m{"A 1\n"};
  Bemenet x;
  x.Nyit(m.Forras());
  AdatRekord dx;
  Statusz sx;
  Felsorolo::Read(sx, dx, x);
  ASSERT_EQ(sx, Statusz::norm);
  for (int i = 0; i < 3; ++i) {
    Felsorolo::Read(sx, dx, x);
    EXPECT_EQ(sx, Statusz::abnorm);
    EXPECT_EQ(dx.nev, "A");  // the last record stays as it was
  }
  EXPECT_FALSE(x.Hibas());
}

// The scores come out the same while the reader tries their shape, while it leaves shapes aside
// because they vary, and once it takes them up again: lines of scores of no short shape (with
// minus signs, which the pauses they begin read past without a branch, and without), then more
// lines of one shape than the pause lasts, then one shape in a run with others among it.
TEST(Sorok, SameScoresWhetherShapesAreTriedOrNot) {
  const std::vector<std::vector<std::string>> kSzakaszok = {
      {"-1.5", "2e1", "+3", "0.1234567891", "-0"},
      {"-2521.4520074802658", "+37.25", "-7.5e-3", "1.5", "-.5", "-123456789", "+x"},
      {"2521.4520074802658", "37.25", "7.5e-3", "+1.5", ".5", "123456789"},
      {"7.25", "8.50", "9.75", "0.00"},
      {"7.25", "7.2", "10", "7.25", "7.25", ".5", "7.25", "12.5"},
  };
  std::string adat;
  std::vector<Sor> vart;
  for (const auto& sz : kSzakaszok) {
    for (std::size_t i = 0; i < PontszamAlak::kSzunet + 100; ++i) {
      Sor s{"N" + std::to_string(vart.size()), {}};
      adat += s.nev;
      for (const std::string& token : sz) {
        adat += ' ' + token;
        if (token != "+x") s.Bp.push_back(std::strtof(token.c_str(), nullptr));
      }
      adat += '\n';
      vart.push_back(s);
    }
  }
  EXPECT_EQ(Rekordok(adat), vart);

  // The reader did pause on the first part, with the signs noted, and did try the shape on the
  // fourth.
  MemoriaForras m{adat};
  Bemenet x;
  x.Nyit(m.Forras());
  AdatRekord dx;
  Statusz sx;
  for (int i = 0; i < 100; ++i) Felsorolo::Read(sx, dx, x);
  EXPECT_TRUE(dx.alak.Szunetel());
  EXPECT_TRUE(dx.alak.Elojeles());
  for (std::size_t i = 100; i < 3 * (PontszamAlak::kSzunet + 100) - 1; ++i)
    Felsorolo::Read(sx, dx, x);
  EXPECT_FALSE(dx.alak.Elojeles());  // a pause begun by scores without a minus
  for (std::size_t i = 3 * (PontszamAlak::kSzunet + 100) - 1; i < 4 * (PontszamAlak::kSzunet + 100);
       ++i)
    Felsorolo::Read(sx, dx, x);
  EXPECT_TRUE(dx.alak.Probal());
}

// One column of another shape (10.00 among two-decimal scores) on every line: the shape is made
// tried just before that column, which then leaves it tried, so the lines are read by it and
// never paused.
TEST(Sorok, AColumnOfAnotherShapeLeavesTheShapeTried) {
  std::string adat;
  std::vector<Sor> vart;
  for (int i = 0; i < 200; ++i) {
    adat += "N 7.25 8.50 10.00 0." + std::to_string(10 + i % 90) + "\n";
    vart.push_back(
        {"N",
         {7.25f, 8.5f, 10.0f, std::strtof(("0." + std::to_string(10 + i % 90)).c_str(), nullptr)}});
  }
  MemoriaForras m{adat};
  AdatRekord dx;
  EXPECT_EQ(Rekordok(m, dx), vart);
  EXPECT_TRUE(dx.alak.Probal());
  EXPECT_FALSE(dx.alak.Szunetel());
}

// Lines come out the same however the input arrives: a byte at a time, in odd pieces, or whole,
// and lines longer than the reader's block still come whole.
TEST(Sorok, SameRecordsWhateverTheReadSizes) {
  std::string hosszu = "Hosszu";
  std::vector<float> pontok;
  for (int i = 0; i < 200000; ++i) {
    hosszu += " " + std::to_string(i % 10) + ".25";
    pontok.push_back(static_cast<float>(i % 10) + 0.25f);
  }
  const std::string adat = "A 1 2\n\nB 3\r\n" + hosszu + "\nC 4.5";
  const std::vector<Sor> vart{
      {"A", {1, 2}}, {"", {}}, {"B", {3}}, {"Hosszu", pontok}, {"C", {4.5f}}};
  for (std::size_t darab : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, adat.size()}) {
    MemoriaForras m{adat, darab};
    EXPECT_EQ(Rekordok(m), vart) << "reads of " << darab << " bytes";
  }
}

TEST(Sorok, ThousandScoresKeptInOrder) {
  std::string sor = "Sok";
  std::vector<float> pontok;
  for (int i = 1; i <= 1000; ++i) {
    sor += " " + std::to_string(i);
    pontok.push_back(static_cast<float>(i));
  }
  EXPECT_EQ(Rekordok(sor + "\n"), (std::vector<Sor>{{"Sok", pontok}}));
}

TEST(Sorok, ReadErrorIsNotTheEndOfTheData) {
  MemoriaForras m{"A 1\nB 2\nC", 3, true};
  Bemenet x;
  x.Nyit(m.Forras());
  AdatRekord dx;
  Statusz sx;
  Felsorolo::Read(sx, dx, x);
  Felsorolo::Read(sx, dx, x);
  EXPECT_EQ(sx, Statusz::norm);
  EXPECT_EQ(dx.nev, "B");
  EXPECT_FALSE(x.Hibas());
  Felsorolo::Read(sx, dx, x);  // the unfinished line C is lost with the error
  EXPECT_EQ(sx, Statusz::abnorm);
  EXPECT_TRUE(x.Hibas());
}

// Every line filled into a record with no more readable bytes after it than filling is promised:
// its line feed, then kSorTartalek bytes, then a page that cannot be read. Names of every length
// up to 24 bytes meet the line feed at every place of an eight-byte search, alone and before
// scores of every kind, some of them after a run of an exponent shape, whose two words the
// shape predictor then reads at every score; a read past what is promised faults. The line
// reader leaves at least as many after every line (Bemenet::kTartalek).
TEST(SorTartalek, NoReadPastTheBytesPromised) {
  Vedolap v;
  Tokengyar g(20261220);
  std::mt19937 h(7);
  AdatRekord dx;
  for (int i = 0; i < 50000; ++i) {
    std::string sor(h() % 25, 'n');
    for (char& c : sor) c = static_cast<char>('A' + h() % 60);
    if (h() % 4 == 0) {
      for (int k = 0; k < PontszamAlak::kProba; ++k) sor += " 1.234567e+05";
      if (h() % 2 == 0) sor += " " + std::string(1 + h() % 3, '7');  // read after the shape
    }
    for (unsigned db = h() % 4; db > 0; --db) sor += " " + g.Kovetkezo();
    if (h() % 4 == 0) sor += std::string(h() % 9, ' ');
    const char* const p = v.Elhelyez(sor + '\n' + std::string(kSorTartalek, '\0'));
    SorRekordja(std::string_view(p, sor.size()), dx);
    ASSERT_LE(dx.nev.size(), sor.size());
  }
}

// The search for a line's end, the library's and the one sixteen bytes at a time, each as
// std::find finds it: runs of every length up to 200 bytes (three blocks of sixty-four, which
// are searched under one branch each, and what is left after them) with a line feed at every
// place, or none, or only in the bytes past the run (which must not be taken), each run ending
// kSorVegeTartalek bytes before a page that cannot be read.
TEST(SorVege, TheFirstLineFeedOfTheRunAsFindFindsIt) {
  Vedolap v;
  std::mt19937 g(5);
  struct Kereso {
    const char* nev;
    const char* (*keres)(const char*, const char*);
  };
  const Kereso keresok[] = {
    {"library", SorVegeKonyvtarral},
#if defined(__SSE2__)
    {"sse2", SorVegeSse2},
#endif
    {"the reader's", SorVege},
  };
  int db = 0;
  for (std::size_t hossz = 0; hossz <= 200; ++hossz) {
    for (std::size_t hol = 0; hol <= hossz + kSorVegeTartalek; ++hol) {
      std::string s(hossz + kSorVegeTartalek, 'x');
      for (char& c : s) c = static_cast<char>(g() % 2 == 0 ? 'x' : ' ');
      if (hol < s.size()) s[hol] = '\n';
      if (g() % 2 == 0 && hol + 1 < s.size()) s[hol + 1 + g() % (s.size() - hol - 1)] = '\n';
      const char* const k = v.Elhelyez(s);
      const char* const vege = k + hossz;
      const char* const talalt = std::find(k, vege, '\n');
      const char* const vart = talalt == vege ? nullptr : talalt;
      for (const Kereso& r : keresok) {
        ASSERT_EQ(r.keres(k, vege), vart) << r.nev << ": " << hossz << " bytes, \\n at " << hol;
        ++db;
      }
    }
  }
  EXPECT_GT(db, 60000);
}

// The line reader's promise: the byte after every line it hands out is a line feed, and the
// kTartalek bytes after it are its own to read (the sanitizers see a byte that is not).
TEST(Sorok, EachLineIsFollowedByALineFeedAndTheBytesPromised) {
  std::mt19937 g(11);
  for (int kor = 0; kor < 8; ++kor) {
    std::string adat;
    while (adat.size() < 600000) adat += std::string(g() % 70000, 'x') + '\n';
    if (kor % 2 == 1) adat += std::string(g() % 100, 'y');  // a last line without its line feed
    MemoriaForras m{.adat = adat, .darab = 1 + g() % 300000};
    Bemenet x;
    x.Nyit(m.Forras());
    for (std::string_view sor; x.Sor(sor);) {
      ASSERT_EQ(sor.data()[sor.size()], '\n');
      volatile char c = 0;
      for (std::size_t i = 1; i <= Bemenet::kTartalek; ++i) c = sor.data()[sor.size() + i];
      (void)c;
    }
  }
}

std::uint32_t Bitek(float x) {
  return std::bit_cast<std::uint32_t>(x);
}

struct OsszegEset {
  std::string pontok;
  float osszpont;
};

void PrintTo(const OsszegEset& e, std::ostream* os) {
  KiirEscapelve(e.pontok, os);
}

class Osszeg : public testing::TestWithParam<OsszegEset> {};

TEST_P(Osszeg, LeftToRightInSinglePrecision) {
  MemoriaForras m{"X " + GetParam().pontok + "\n"};
  Felsorolo t;
  t.Nyit(m.Forras());
  t.First();
  ASSERT_FALSE(t.End());
  const Versenyzo v = t.Current();
  EXPECT_EQ(v.nev, "X");
  EXPECT_EQ(Bitek(v.osszpont), Bitek(GetParam().osszpont)) << v.osszpont;
}

INSTANTIATE_TEST_SUITE_P(Osszegek, Osszeg,
                         testing::Values(OsszegEset{"5.5 5.75 6.0", 17.25f}, OsszegEset{"6", 6.0f},
                                         OsszegEset{"16777216 1 1", 16777216.0f},
                                         OsszegEset{"1 1 16777216", 16777218.0f},
                                         OsszegEset{"-1.5 0.25", -1.25f},
                                         OsszegEset{"0.1 0.1 0.1", 0.1f + 0.1f + 0.1f},
                                         OsszegEset{"3e38 3e38", INFINITY},
                                         OsszegEset{"-3e38 -3e38 1e38", -INFINITY},
                                         OsszegEset{"-0", -0.0f}, OsszegEset{"-0 0", 0.0f},
                                         OsszegEset{"", 0.0f}, OsszegEset{"x 5", 0.0f}),
                         [](const auto& i) { return TesztNev(i.param.pontok); });

TEST(Felsorolas, WalksEveryLineAndCurrentChangesNothing) {
  MemoriaForras m{"Alfa 5.5 5.75 6.0\nBeta 4.25 5 5.5 5.5\n"};
  Felsorolo t;
  t.Nyit(m.Forras());
  t.First();
  ASSERT_FALSE(t.End());
  const Versenyzo a = t.Current(), b = t.Current();
  EXPECT_EQ(a.nev, b.nev);
  EXPECT_EQ(Bitek(a.osszpont), Bitek(b.osszpont));
  EXPECT_EQ(a.osszpont, 17.25f);
  t.Next();
  ASSERT_FALSE(t.End());
  EXPECT_EQ(t.Current().nev, "Beta");
  EXPECT_EQ(t.Current().osszpont, 20.25f);
  t.Next();
  EXPECT_TRUE(t.End());
  t.Next();
  EXPECT_TRUE(t.End());
}

TEST(Felsorolas, EmptyDataEndsAtFirst) {
  MemoriaForras m{""};
  Felsorolo t;
  t.Nyit(m.Forras());
  t.First();
  EXPECT_TRUE(t.End());
}

// A read error ends the enumeration after the last whole line, and the enumerator tells it from
// the end of the data: how the program then ends is the report's to decide.
TEST(Felsorolas, AReadErrorEndsTheEnumerationAndIsTold) {
  for (const bool hiba : {false, true}) {
    MemoriaForras m{.adat = "A 1\nB 2\nC", .darab = 4, .hibaAVegen = hiba};
    Felsorolo t;
    t.Nyit(m.Forras());
    std::vector<std::string> nevek;
    for (t.First(); !t.End(); t.Next()) nevek.emplace_back(t.Current().nev);
    const std::vector<std::string> vart =
        hiba ? std::vector<std::string>{"A", "B"} : std::vector<std::string>{"A", "B", "C"};
    EXPECT_EQ(nevek, vart);
    EXPECT_EQ(t.Hibas(), hiba);
    EXPECT_FALSE(t.Elfogyott());
    t.Next();
    EXPECT_TRUE(t.End());
  }
}

}  // namespace
