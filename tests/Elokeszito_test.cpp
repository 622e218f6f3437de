// The data preparer's parts: telling an export's encoding and reading it as UTF-8 lines, splitting
// a line into fields, the numbers of a field, the guesses made from a whole file, and the proof
// that the report reads each prepared row as it was written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifndef _WIN32
#include <iconv.h>
#endif

#include "Atalakitas.h"
#include "Felismeres.h"
#include "Kodolas.h"
#include "Rekordok.h"
#include "Sorbontas.h"
#include "Szammezo.h"
#include "Visszaolvasas.h"

namespace {

using namespace std::string_literals;

std::vector<std::string> Sorai(std::string_view nyers, std::optional<Kodolas> k = std::nullopt) {
  const KodolasFelismeres f = FelismerKodolas(nyers, k);
  EXPECT_EQ(f.hiba, KodolasHiba::nincs);
  Sorok s(nyers, f);
  std::vector<std::string> ki;
  for (std::string_view sor; s.Kovetkezo(sor);) ki.emplace_back(sor);
  return ki;
}

// Each of a line's three ends, and none at the end of the file; a mark at the start is skipped.
TEST(Kodolas, LinesEndAtLineFeedCarriageReturnOrBoth) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Sorai("a\nb\r\nc\rd"), (V{"a", "b", "c", "d"}));
  EXPECT_EQ(Sorai("a\n\nb\r\r\nc\n"), (V{"a", "", "b", "", "c"}));
  EXPECT_EQ(Sorai("\xEF\xBB\xBFN\r\n"), (V{"N"}));
  EXPECT_EQ(Sorai(""), V{});
  EXPECT_EQ(Sorai("\r"), (V{""}));
  EXPECT_EQ(Sorai("\xE1rv\xEDz\r\n\x80", Kodolas::windows1250),
            (V{"\xC3\xA1rv\xC3\xADz", "\xE2\x82\xAC"}));
  EXPECT_EQ(Sorai("\xFF\xFE"
                  "a\0\r\0\n\0=\xD8\0\xDE\r\0"s),
            (V{"a", "\xF0\x9F\x98\x80"}));  // a surrogate pair: U+1F600
  EXPECT_EQ(Sorai("\xFE\xFF\0a\0\r\0b"s), (V{"a", "b"}));
}

struct KodolasEset {
  const char* nev;
  std::string nyers;
  std::optional<Kodolas> megadott;
  Kodolas kodolas;
  bool bom;
  KodolasHiba hiba;
  std::size_t hol;
};

class KodolasFelismerese : public testing::TestWithParam<KodolasEset> {};

TEST_P(KodolasFelismerese, EncodingMarkAndFirstBadByte) {
  const KodolasEset& e = GetParam();
  const KodolasFelismeres f = FelismerKodolas(e.nyers, e.megadott);
  EXPECT_EQ(f.hiba, e.hiba);
  if (e.hiba == KodolasHiba::nincs) {
    EXPECT_EQ(f.kodolas, e.kodolas);
    EXPECT_EQ(f.bom, e.bom);
  } else {
    EXPECT_EQ(f.hol, e.hol);
  }
}

constexpr auto kU8 = Kodolas::utf8;
constexpr auto kW = Kodolas::windows1250;
constexpr auto kLe = Kodolas::utf16le;
constexpr auto kBe = Kodolas::utf16be;
constexpr auto kJo = KodolasHiba::nincs;

INSTANTIATE_TEST_SUITE_P(
    Esetek, KodolasFelismerese,
    testing::Values(
        KodolasEset{"Ascii", "Anna 5\n", {}, kU8, false, kJo, 0},
        KodolasEset{"Utf8", "\xC3\x89rdi \xF0\x9F\x98\x80 \xE2\x82\xAC", {}, kU8, false, kJo, 0},
        KodolasEset{"Utf8WithMark",
                    "\xEF\xBB\xBF"
                    "A",
                    {},
                    kU8,
                    true,
                    kJo,
                    0},
        KodolasEset{"Utf16LittleEndian",
                    "\xFF\xFE"
                    "A\0"s,
                    {},
                    kLe,
                    true,
                    kJo,
                    0},
        KodolasEset{"Utf16BigEndian", "\xFE\xFF\0A"s, {}, kBe, true, kJo, 0},
        KodolasEset{"Utf16GivenWithoutMark", "A\0"s, kLe, kLe, false, kJo, 0},
        // Given one order of bytes, the other order's mark is no mark of it.
        KodolasEset{"Utf16GivenWithTheOtherOrdersMark",
                    "\xFE\xFF"
                    "A\0"s,
                    kLe, kLe, false, kJo, 0},
        // Not UTF-8, so Windows-1250: each way of not being UTF-8.
        KodolasEset{"LoneContinuation",
                    "\xE1"
                    "b",
                    {},
                    kW,
                    false,
                    kJo,
                    0},
        KodolasEset{"Overlong", "\xC1\xA1", {}, kW, false, kJo, 0},
        KodolasEset{"OverlongThree", "\xE0\x9F\xBF", {}, kW, false, kJo, 0},
        KodolasEset{"Surrogate", "\xED\xA0\x80", {}, kW, false, kJo, 0},
        KodolasEset{"AboveUnicode", "\xF4\x91\x80\x80", {}, kW, false, kJo, 0},
        KodolasEset{"CutAtTheEnd", "ab\xC3", {}, kW, false, kJo, 0},
        KodolasEset{"CutBeforeAnother",
                    "\xE2\x82"
                    "A",
                    {},
                    kW,
                    false,
                    kJo,
                    0},
        KodolasEset{"WindowsGivenForUtf8", "\xC3\xA9", kW, kW, false, kJo, 0},
        // What cannot be taken.
        KodolasEset{"Nul", "A 5\nB\0"s, {}, kU8, false, KodolasHiba::binaris, 5},
        KodolasEset{
            "UndefinedInWindows1250", "\xE9 \x98", {}, kW, false, KodolasHiba::ismeretlen, 2},
        KodolasEset{"GivenUtf8IsNot", "ab\xE9", kU8, kU8, false, KodolasHiba::hibasUtf8, 2},
        KodolasEset{"Utf16OddLength",
                    "\xFF\xFE"
                    "A\0B"s,
                    {},
                    kLe,
                    true,
                    KodolasHiba::hibasUtf16,
                    4},
        KodolasEset{"Utf16LoneHighSurrogate",
                    "\xFF\xFE\x3D\xD8"
                    "A\0"s,
                    {},
                    kLe,
                    true,
                    KodolasHiba::hibasUtf16,
                    2},
        KodolasEset{
            "Utf16LoneLowSurrogate", "\xFE\xFF\xDE\0"s, {}, kBe, true, KodolasHiba::hibasUtf16, 2},
        // After a high surrogate only a low one (DC00 to DFFF) may follow, in either order of
        // bytes; a BOM'd UTF-8 file that is not UTF-8 is Windows-1250, and its first bytes text.
        KodolasEset{"Utf16HighThenHigh",
                    "\xFF\xFE\x3D\xD8\x3D\xD8"s,
                    {},
                    kLe,
                    true,
                    KodolasHiba::hibasUtf16,
                    2},
        KodolasEset{"Utf16HighThenLowestLow", "\xFF\xFE\x3D\xD8\x00\xDC"s, {}, kLe, true, kJo, 0},
        KodolasEset{
            "Utf16HighestHighThenHighestLow", "\xFE\xFF\xDB\xFF\xDF\xFF"s, {}, kBe, true, kJo, 0},
        KodolasEset{"Utf16HighThenAboveTheLows",
                    "\xFF\xFE\x3D\xD8\x00\xE0"s,
                    {},
                    kLe,
                    true,
                    KodolasHiba::hibasUtf16,
                    2},
        KodolasEset{"Utf16HighThenBelowTheLows",
                    "\xFE\xFF\xD8\x3D\xDB\xFF"s,
                    {},
                    kBe,
                    true,
                    KodolasHiba::hibasUtf16,
                    2},
        KodolasEset{"Utf8MarkThenNotUtf8",
                    "\xEF\xBB\xBF"
                    "A\xE9"s,
                    {},
                    kW,
                    false,
                    kJo,
                    0},
        KodolasEset{"Utf16HighSurrogateAtTheEnd",
                    "\xFF\xFE\x3D\xD8"s,
                    {},
                    kLe,
                    true,
                    KodolasHiba::hibasUtf16,
                    2},
        // The ends of the range of the lows, alone; a high surrogate with one byte after it.
        KodolasEset{
            "Utf16LowestLowAlone", "\xFE\xFF\xDC\0"s, {}, kBe, true, KodolasHiba::hibasUtf16, 2},
        KodolasEset{
            "Utf16HighestLowAlone", "\xFF\xFE\xFF\xDF"s, {}, kLe, true, KodolasHiba::hibasUtf16, 2},
        KodolasEset{"Utf16HighThenOneByte",
                    "\xFE\xFF\xD8\0\xDC"s,
                    {},
                    kBe,
                    true,
                    KodolasHiba::hibasUtf16,
                    2},
        KodolasEset{"Utf16Nul",
                    "\xFF\xFE"
                    "A\0\0\0"s,
                    {},
                    kLe,
                    true,
                    KodolasHiba::hibasUtf16,
                    4}),
    [](const auto& i) { return std::string(i.param.nev); });

#ifndef _WIN32
// Every UTF-16 code unit that is a character by itself, and pairs of surrogates at the ends of
// their ranges, convert to UTF-8 as the C library's iconv converts them, in both orders of bytes.
TEST(Kodolas, Utf16AsTheCLibraryConvertsIt) {
  std::vector<char32_t> betuk;
  for (char32_t c = 1; c < 0x10000; ++c) {
    if (c != '\n' && c != '\r' && c != 0x1A && (c < 0xD800 || c > 0xDFFF)) betuk.push_back(c);
  }
  for (char32_t c : {0x10000u, 0x103FFu, 0x10400u, 0x1F600u, 0xFFC00u, 0x10FFFFu})
    betuk.push_back(c);
  for (const bool le : {true, false}) {
    const iconv_t cd = ::iconv_open("UTF-8", le ? "UTF-16LE" : "UTF-16BE");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    for (const char32_t c : betuk) {
      std::string be;
      const auto egyseg = [&](char32_t u) {
        const char a = static_cast<char>(u & 0xFF), b = static_cast<char>(u >> 8);
        be += le ? a : b;
        be += le ? b : a;
      };
      egyseg('A');  // first, so that U+FEFF is not read as the mark
      if (c < 0x10000) {
        egyseg(c);
      } else {
        egyseg(0xD800 + ((c - 0x10000) >> 10));
        egyseg(0xDC00 + ((c - 0x10000) & 0x3FF));
      }
      std::string ki(8, '\0');
      char* bp = be.data();
      char* kp = ki.data();
      std::size_t bn = be.size(), kn = ki.size();
      ASSERT_NE(::iconv(cd, &bp, &bn, &kp, &kn), static_cast<std::size_t>(-1))
          << static_cast<std::uint32_t>(c);
      ki.resize(ki.size() - kn);
      ASSERT_EQ(Sorai(be, le ? kLe : kBe), std::vector<std::string>{ki})
          << static_cast<std::uint32_t>(c);
    }
    ::iconv_close(cd);
  }
}

// Every byte of Windows-1250 converts as the C library's iconv converts it; the bytes it leaves
// undefined are refused.
TEST(Kodolas, Windows1250AsTheCLibraryConvertsIt) {
  const iconv_t cd = ::iconv_open("UTF-8", "CP1250");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (int c = 1; c < 256; ++c) {
    if (c == '\n' || c == '\r' || c == 0x1A) continue;  // 0x1A last in a file: its DOS end
    std::string be(1, static_cast<char>(c)), ki(8, '\0');
    char* bp = be.data();
    char* kp = ki.data();
    std::size_t bn = 1, kn = ki.size();
    const bool megy = ::iconv(cd, &bp, &bn, &kp, &kn) != static_cast<std::size_t>(-1);
    ki.resize(ki.size() - kn);
    const KodolasFelismeres f = FelismerKodolas(be, Kodolas::windows1250);
    EXPECT_EQ(f.hiba == KodolasHiba::nincs, megy) << c;
    if (megy) {
      EXPECT_EQ(Sorai(be, Kodolas::windows1250), std::vector<std::string>{ki}) << c;
    }
  }
  ::iconv_close(cd);
}
#endif

// A Ctrl-Z that ends the file, as DOS ended text files, is no character; anywhere else it is one.
TEST(Kodolas, ACtrlZAtTheEndIsNoCharacter) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Sorai("Anna 5\r\n\x1A"), (V{"Anna 5"}));
  EXPECT_EQ(Sorai("Anna 5\x1A"), (V{"Anna 5"}));
  EXPECT_EQ(Sorai("A\x1A"
                  "B\n"),
            (V{"A\x1A"
               "B"}));
  EXPECT_EQ(Sorai("A\n\x1A\x1A"), (V{"A", "\x1A"}));
  EXPECT_EQ(Sorai("\xFF\xFE"
                  "A\0\x1A\0"s),
            (V{"A"}));
  EXPECT_EQ(Sorai("\xFE\xFF\0A\0\x1A"s), (V{"A"}));
  EXPECT_EQ(Sorai("\xE1\x1A", Kodolas::windows1250), (V{"\xC3\xA1"}));
}

struct BontasEset {
  const char* nev;
  std::string sor;
  Elvalaszto e;
  std::vector<std::string> nev_;
  std::vector<std::string> pontok;
  std::size_t mezok;
  bool lezaratlan = false;
};

// The first two rows of nyers under e: whether the first holds a quote left open, or is of
// several lines, and the number and text of the second.
struct KetSor {
  bool lezaratlan, tobbSoros;
  std::size_t masodikSzama;
  std::string masodik;
};

KetSor ElsoKetSor(const std::string& nyers, Elvalaszto e) {
  Rekordok r(nyers, FelismerKodolas(nyers, std::nullopt), e);
  Sor s;
  KetSor k{};
  EXPECT_TRUE(r.Kovetkezo(s));
  k.lezaratlan = s.lezaratlan;
  k.tobbSoros = s.tobbSoros;
  EXPECT_EQ(r.Sorszam(), 1u);
  EXPECT_TRUE(r.Kovetkezo(s));
  k.masodikSzama = r.Sorszam();
  k.masodik = r.Szoveg();
  return k;
}

// A quoted field goes on over at most eight lines after its first: the row is those lines, by
// the number of its first; one more, and the quote was left open in its line, whose lines after
// are rows of their own. A line that holds the separator before any quote is a row of its own
// too, though a later line would close the quote; and between runs of spaces a row is always
// one line: a typed file has no cells.
TEST(Rekordok, AQuotedFieldGoesOnOverAtMostEightLines) {
  for (std::size_t n = 1; n <= Rekordok::kSorokMax + 1; ++n) {
    std::string nyers = "\"A";
    for (std::size_t i = 0; i < n; ++i) nyers += "\nx";
    const KetSor k = ElsoKetSor(nyers + "\";5\nB;6\n", Elvalaszto::pontosvesszo);
    const bool egy = n <= Rekordok::kSorokMax;
    EXPECT_EQ(k.lezaratlan, !egy) << n;
    EXPECT_EQ(k.tobbSoros, egy) << n;
    EXPECT_EQ(k.masodikSzama, egy ? n + 2 : 2) << n;
    EXPECT_EQ(k.masodik, egy ? "B;6" : "x") << n;
  }
  const KetSor nyitva = ElsoKetSor("Anna;\"5\nBela;6\nCili\";7\n", Elvalaszto::pontosvesszo);
  EXPECT_TRUE(nyitva.lezaratlan);
  EXPECT_EQ(nyitva.masodikSzama, 2u);
  EXPECT_EQ(nyitva.masodik, "Bela;6");
  const KetSor gepelt = ElsoKetSor("\"Kiss\nBela\" 6\n", Elvalaszto::szokoz);
  EXPECT_TRUE(gepelt.lezaratlan);
  EXPECT_EQ(gepelt.masodikSzama, 2u);
}

// Text after a field's closing quote is said of the row: it was typed, not exported.
TEST(Sorbontas, TextAfterAClosingQuoteIsNoted) {
  Sor s;
  std::string tar;
  Bont("\"Kis\" Pal;1", Elvalaszto::pontosvesszo, s, tar);
  EXPECT_TRUE(s.szovegIdezetUtan);
  Bont("\"Kis Pal\" ;1", Elvalaszto::pontosvesszo, s, tar);
  EXPECT_FALSE(s.szovegIdezetUtan);
}

// Whether a name field ends with what can only be scores: an ordinal after a name (2. or 2,)
// is the name's, a decimal or two numbers are scores.
TEST(Sorbontas, ANameFieldEndingWithScores) {
  const std::pair<const char*, bool> esetek[] = {
      {"Kovacs Anna", false},   {"Kovacs Anna 2.", false}, {"Kovacs Anna 2,", false},
      {"Kovacs Anna 2", false}, {"Kovacs Anna 5,5", true}, {"Kovacs Anna 5.5", true},
      {"Anna 2 3", true},       {"Anna -2", true},         {"", false},
  };
  for (const auto& [nev, vart] : esetek) EXPECT_EQ(PontszamokkalVegzodik(nev), vart) << nev;
}

// Between spaces a quoted name is a name, whatever it ends with; between other separators a
// name field ending with scores is refused.
TEST(Sorbontas, AQuotedNameEndingWithANumber) {
  Sor s;
  std::string tar, ki;
  Bont("\"Team 2.5\" 7", Elvalaszto::szokoz, s, tar);
  const Olvasat o = Olvas(s, Elvalaszto::szokoz, Tizedesjel::pont, false, ki);
  EXPECT_EQ(o.fajta, SorFajta::ervenyes);
  EXPECT_EQ(ki,
            "Team\xC2\xA0"
            "2.5 7");
  Bont("Team 2.5;7", Elvalaszto::pontosvesszo, s, tar);
  ki.clear();
  EXPECT_EQ(Olvas(s, Elvalaszto::pontosvesszo, Tizedesjel::pont, false, ki).hiba,
            SorHiba::nevPontszammal);
}

// A row refused for a score leaves what was written before it as it was.
TEST(Sorbontas, ARefusedRowWritesNothing) {
  Sor s;
  std::string tar, ki = "Elso 1\n";
  Bont("Anna;5;x", Elvalaszto::pontosvesszo, s, tar);
  EXPECT_EQ(Olvas(s, Elvalaszto::pontosvesszo, Tizedesjel::pont, false, ki).hiba, SorHiba::nemSzam);
  EXPECT_EQ(ki, "Elso 1\n");
}

class Bontas : public testing::TestWithParam<BontasEset> {};

TEST_P(Bontas, NameScoresAndFields) {
  const BontasEset& e = GetParam();
  Sor s;
  std::string tar;
  Bont(e.sor, e.e, s, tar);
  EXPECT_EQ(s.lezaratlan, e.lezaratlan);
  if (e.lezaratlan) return;
  EXPECT_EQ(std::vector<std::string>(s.nev.begin(), s.nev.end()), e.nev_);
  std::vector<std::string> pontok;
  for (const Mezo& m : s.pontok) pontok.emplace_back(m.szoveg);
  EXPECT_EQ(pontok, e.pontok);
  EXPECT_EQ(s.mezok, e.mezok);
}

constexpr auto kPv = Elvalaszto::pontosvesszo;
constexpr auto kV = Elvalaszto::vesszo;
constexpr auto kTab = Elvalaszto::tab;
constexpr auto kSz = Elvalaszto::szokoz;

INSTANTIATE_TEST_SUITE_P(
    Esetek, Bontas,
    testing::Values(
        BontasEset{"Plain", "Anna;5,5;6", kPv, {"Anna"}, {"5,5", "6"}, 3},
        BontasEset{"EmptyFieldsSkippedButCounted", " Anna ;; 6 ;", kPv, {"Anna"}, {"6"}, 4},
        BontasEset{"QuotedWithSeparatorAndQuotes",
                   "\"Kis;\"\"Pal\"\"\";\"5,5\"",
                   kPv,
                   {"Kis;\"Pal\""},
                   {"5,5"},
                   2},
        BontasEset{"TextAfterTheClosingQuote", "\"Kis\" Pal;1", kPv, {"KisPal"}, {"1"}, 2},
        BontasEset{"SpacesBeforeAQuotedField", "Anna, \"5,5\"", kV, {"Anna"}, {"5,5"}, 2},
        BontasEset{
            "QuoteInsideAnUnquotedField", "Kis \"P\" Pal;1", kPv, {"Kis \"P\" Pal"}, {"1"}, 2},
        BontasEset{"WhitespaceInsideQuotesAroundANumber", "A;\" 5 \"", kPv, {"A"}, {"5"}, 2},
        BontasEset{"TabKeepsSpaces", "Kiss Anna\t 5.5 \t6", kTab, {"Kiss Anna"}, {"5.5", "6"}, 3},
        BontasEset{"CommaWithQuotedDecimalComma", "Anna,\"5,5\",6", kV, {"Anna"}, {"5,5", "6"}, 3},
        BontasEset{"SpacesNameBeforeTheFirstNumber",
                   "  Kiss  Anna\t5 -6,5  ",
                   kSz,
                   {"Kiss", "Anna"},
                   {"5", "-6,5"},
                   4},
        BontasEset{
            "SpacesWordThatBeginsAsANumber", "Bela 5,5,5 6", kSz, {"Bela"}, {"5,5,5", "6"}, 3},
        BontasEset{
            "SpacesSignAndMarkBeginANumber", "A +.5 ,5 -x", kSz, {"A"}, {"+.5", ",5", "-x"}, 4},
        BontasEset{"SpacesQuotedName", "\"Team 2\" 5", kSz, {"Team 2"}, {"5"}, 2},
        BontasEset{"SpacesEmptyLine", " \t ", kSz, {}, {}, 0},
        BontasEset{"UnclosedQuote", "\"Anna;5", kPv, {}, {}, 0, true},
        BontasEset{"UnclosedQuoteBetweenSpaces", "Anna \"5 6", kSz, {}, {}, 0, true},
        BontasEset{"TabEmptyLeadingFields", "\t\t5\t", kTab, {""}, {"5"}, 4},
        BontasEset{"SpacesQuotedWordWithDigitsStaysInTheName",
                   "\"3D Klub\" 5 5",
                   kSz,
                   {"3D Klub"},
                   {"5", "5"},
                   3},
        BontasEset{"QuotedCellOverLines", "\"Anna\nKis\";5", kPv, {"Anna\nKis"}, {"5"}, 2}),
    [](const auto& i) { return std::string(i.param.nev); });

// The kinds of number a field can be, by its decimal mark; an exponent needs digits before it
// (e5 is a word).
TEST(Szammezo, KindsOfNumber) {
  const std::pair<const char*, SzamFajta> esetek[] = {
      {"5", SzamFajta::egesz},    {"-5", SzamFajta::egesz},  {"+5e3", SzamFajta::egesz},
      {"5.5", SzamFajta::pont},   {"5.", SzamFajta::pont},   {".5", SzamFajta::pont},
      {"5,5", SzamFajta::vesszo}, {",5", SzamFajta::vesszo}, {"1,5E-3", SzamFajta::vesszo},
      {"", SzamFajta::nem},       {"-", SzamFajta::nem},     {".", SzamFajta::nem},
      {",", SzamFajta::nem},      {"5,5,5", SzamFajta::nem}, {"1.5,5", SzamFajta::nem},
      {"1e", SzamFajta::nem},     {"1e+", SzamFajta::nem},   {"5 5", SzamFajta::nem},
      {"n/a", SzamFajta::nem},    {"5%", SzamFajta::nem},    {"0x10", SzamFajta::nem},
      {"inf", SzamFajta::nem},    {"--5", SzamFajta::nem},   {"5e3.5", SzamFajta::nem},
      {"e5", SzamFajta::nem},     {"+e5", SzamFajta::nem},   {".E-5", SzamFajta::nem},
      {",e5", SzamFajta::nem}};
  for (const auto& [s, f] : esetek) EXPECT_EQ(SzamFajtaja(s), f) << s;
  std::string ki;
  EXPECT_TRUE(SzamOlvas("-1,5e3", Tizedesjel::vesszo, ';', ki));
  EXPECT_EQ(ki, "-1.5e3");
}

// A number as the report's grammar writes it, for each decimal mark and separator: grouped by
// threes with one grouping character that is neither the mark nor the separator, or not at all.
TEST(Szammezo, NumbersReadWithAMarkAndAGrouping) {
  struct Eset {
    const char* be;
    Tizedesjel t;
    char elvalaszto;
    const char* ki;  // null: no number
  };
  constexpr auto P = Tizedesjel::pont, V = Tizedesjel::vesszo;
  const Eset esetek[] = {
      {",5", V, ';', ".5"},
      {",5", P, ';', nullptr},
      {"5,", V, ';', "5."},
      {"1 234,5", V, ';', "1234.5"},
      {"1\xC2\xA0"
       "234,50",
       V, ';', "1234.50"},
      {"12\xE2\x80\xAF"
       "345",
       P, ';', "12345"},
      {"1.234,5", V, ';', "1234.5"},
      {"1.234.567", V, ';', "1234567"},
      {"1.234", V, ';', "1234"},
      {"1.234", P, ';', "1.234"},
      {"1,234.5", P, ';', "1234.5"},
      {"1,234.5", P, ',', nullptr},  // never grouped by the separator
      {"1 234", P, '\t', "1234"},
      {"1.234 567", V, ';', nullptr},  // one grouping character only
      {"1234.567", V, ';', nullptr},   // one to three digits before the first group
      {"1.23", V, ';', nullptr},
      {"1.2345", V, ';', nullptr},
      {"-1.234,5", V, ';', "-1234.5"},
      {"1.234,5e3", V, ';', nullptr},  // no exponent on a grouped number
      {"\xE2\x88\x92"
       "2,5",
       V, ';', "-2.5"},  // U+2212, as Gnumeric writes a minus
      {"\xE2\x88\x92-2", V, ';', nullptr},
      {"\xE2\x88\x92+2", V, ';', nullptr},  // one sign only, whichever follows
      {"\xE2\x88\x92\xE2\x88\x92"
       "2",
       V, ';', nullptr},  // found by the fuzzer
      {"\xE2\x88\x92", V, ';', nullptr},
  };
  for (const Eset& e : esetek) {
    std::string ki = "x";
    EXPECT_EQ(SzamOlvas(e.be, e.t, e.elvalaszto, ki), e.ki != nullptr) << e.be;
    EXPECT_EQ(ki, e.ki != nullptr ? "x" + std::string(e.ki) : "x") << e.be;
  }
}

// A row's or a field's text as a message quotes it: at most 40 bytes, cut between characters,
// line breaks and tabs shown as spaces.
TEST(Atalakitas, MessagesQuoteAtMostFortyBytes) {
  EXPECT_EQ(Idezet("n/a"), "\"n/a\"");
  EXPECT_EQ(Idezet(std::string(40, 'a')), "\"" + std::string(40, 'a') + "\"");
  EXPECT_EQ(Idezet(std::string(41, 'a')), "\"" + std::string(40, 'a') + "...\"");
  EXPECT_EQ(Idezet(std::string(39, 'a') + "\xC3\xA9" + "b"), "\"" + std::string(39, 'a') + "...\"");
  EXPECT_EQ(Idezet("a\nb\tc\rd"), "\"a b c d\"");
}

// A score of many digits is written only when the report reads it within single precision.
TEST(Atalakitas, LongDigitStringsWithinRangeOrLeftOut) {
  const auto sorok = [](const std::string& nyers) {
    const Felismeres f = Felismer(nyers, {});
    EXPECT_EQ(f.hiba, FelismeresHiba::nincs) << nyers;
    std::string ki;
    const Osszegzes o = Atalakit(nyers, f, false,
                                 {&ki,
                                  [](void* c, std::string_view s) {
                                    static_cast<std::string*>(c)->append(s);
                                    return true;
                                  }},
                                 {nullptr, [](void*, std::string_view) {}});
    return std::make_pair(ki, o.kihagyott);
  };
  const std::string harmincnyolc = "1" + std::string(38, '0');  // 10^38, below the largest float
  EXPECT_EQ(sorok("A;" + harmincnyolc + "\nB;1\n"),
            std::make_pair("A " + harmincnyolc + "\nB 1\n", std::size_t{0}));
  EXPECT_EQ(sorok("A;" + std::string(39, '9') + "\nB;1\n"),
            std::make_pair(std::string("B 1\n"), std::size_t{1}));
  EXPECT_EQ(sorok("A;1;" + std::string(39, '9') + "\nB;1\n"),  // each score, not only the first
            std::make_pair(std::string("B 1\n"), std::size_t{1}));
  const std::string nullak = std::string(45, '0') + "1";  // 46 digits, a small value
  EXPECT_EQ(sorok("A;" + nullak + "\nB;1\n"),
            std::make_pair("A " + nullak + "\nB 1\n", std::size_t{0}));
}

struct FelismeresEset {
  const char* nev;
  std::string nyers;
  Elvalaszto elvalaszto;
  Tizedesjel tizedesjel;
  std::size_t fejlec;
  FelismeresHiba hiba = FelismeresHiba::nincs;
};

class Felismerese : public testing::TestWithParam<FelismeresEset> {};

TEST_P(Felismerese, SeparatorDecimalMarkAndHeader) {
  const FelismeresEset& e = GetParam();
  const Felismeres f = Felismer(e.nyers, {});
  EXPECT_EQ(f.hiba, e.hiba);
  if (e.hiba != FelismeresHiba::nincs) return;
  EXPECT_EQ(f.elvalaszto, e.elvalaszto);
  EXPECT_EQ(f.tizedesjel, e.tizedesjel);
  EXPECT_EQ(f.fejlec, e.fejlec);
}

constexpr auto kP = Tizedesjel::pont;
constexpr auto kVj = Tizedesjel::vesszo;

INSTANTIATE_TEST_SUITE_P(
    Esetek, Felismerese,
    testing::Values(
        // One score a line reads by semicolons and by commas alike: semicolons come first.
        FelismeresEset{"SemicolonBeforeComma", "Kiss Anna;5,5\nNagy Ede;6\n", kPv, kVj, 0},
        // Decimal commas in every line still split it at a comma, into fewer scores.
        FelismeresEset{"SpacesReadMoreScoresThanCommas", "Anna 5,5 6\nBela 4,5 7\n", kSz, kVj, 0},
        FelismeresEset{"UnevenScoresBetweenSpaces", "A 3 2 1\nB 1\nC 1 2\n", kSz, kP, 0},
        FelismeresEset{"TabBeforeSpaces", "A\t1\nB\t2\n", kTab, kP, 0},
        FelismeresEset{"CommasWithPoints", "Anna,5.5,6\nBela,7,8.25\n", kV, kP, 0},
        // Between commas, a decimal comma would stand quoted: 1.234 is one and a quarter.
        FelismeresEset{"BetweenCommasAPointIsNoGrouping", "Anna,1.234\nBela,7\n", kV, kP, 0},
        // Tabs separate even where a name ends in a number, which spaces would take for a score.
        FelismeresEset{"TabsWhereANameEndsInANumber", "Team 2\t1\t\nB\t2\n", kTab, kP, 0},
        FelismeresEset{"DecimalCommasBetweenSpaces", "Anna 5 6,5\nBela 7 8,5\n", kSz, kVj, 0},
        FelismeresEset{"CommasBetweenWholeNumbers", "Team 2,5\nB,7\n", kV, kP, 0},
        FelismeresEset{"HeaderOfWords", "Nev Pont\nA 1\n", kSz, kP, 1},
        FelismeresEset{"HeaderAfterBlankLines", "\n;;\nNev;P\nA;1\n", kPv, kP, 3},
        FelismeresEset{"NumbersInTheFirstRowAreNoHeader", "Anna;3;5\nA;1;2\n", kPv, kP, 0},
        FelismeresEset{"ColumnNumbersUnderATitleAreAHeader", "Nev;1;2\nA;1;2\n", kPv, kP, 1},
        FelismeresEset{"ColumnNumbersUnderANameMayBeEither", "A 1 2 3\nB 1\n", kSz, kP, 0,
                       FelismeresHiba::ketertelmu},
        FelismeresEset{"BadRowsDoNotDecide", "A;1\nB;x\nC;2,5\n", kPv, kVj, 0},
        // Names alone read alike whatever separates the fields: nothing to choose.
        FelismeresEset{"NoScoresAnywhere", "Anna\nBela\n", kSz, kP, 0},
        FelismeresEset{"HeaderAlone", "Nev;P1\n", kPv, kP, 1, FelismeresHiba::csakFejlec},
        FelismeresEset{"BothMarks", "A 1.5\nB 2,5\n", kSz, kP, 0, FelismeresHiba::tizedesjel},
        // A title in capitals, accented ones too, is a title.
        FelismeresEset{"ATitleInCapitals", "TANUL\xC3\x93;1;2\nA;1;2\n", kPv, kP, 1},
        FelismeresEset{"ATitleInCapitalsWithADoubleAcute", "VERSENYZ\xC5\x90;1;2\nA;1;2\n", kPv, kP,
                       1},
        // Under a title, a field of digits, marks and spaces that is no number, a minus alone or
        // a quote left open makes the row a competitor's, refused, not a header left out.
        FelismeresEset{"AFieldOfDigitsThatIsNoNumberUnderATitle",
                       "N\xC3\xA9v;5;1\xC2\xA0"
                       "2\nA;1;2\n",
                       kPv, kP, 0},
        FelismeresEset{"AMinusAloneUnderATitle", "N\xC3\xA9v;\xE2\x88\x92\nA;1\n", kPv, kP, 0},
        FelismeresEset{"AQuoteLeftOpenUnderATitle", "Nev;\"1\nA;1\n", kPv, kP, 0},
        // Words under another title may be titles or a competitor's scores that are no numbers:
        // both read the row as nothing written, so it is said as refused, not left out.
        FelismeresEset{"WordsUnderAnotherTitle", "Team;Score\nA;1\n", kPv, kP, 0},
        // Under a title, numbers that are not 1, 2, ... may be scores or column titles.
        FelismeresEset{"OtherNumbersUnderATitleMayBeEither", "Nev;5;7\nA;1;2\n", kPv, kP, 0,
                       FelismeresHiba::ketertelmu},
        // Commas within quotes are part of a name: the decimal commas after it still tell.
        FelismeresEset{"CommasWithinQuotesSayNothing", "\"Kiss, Anna\" 5,5\n\"Nagy, Bela\" 6,5\n",
                       kSz, kVj, 0},
        FelismeresEset{"DecimalCommasOfNegativeScores", "Anna -5,5 6\nBela -4,5 7\n", kSz, kVj, 0},
        FelismeresEset{"ANegativeDecimalCommaInATypedFile", "Anna -5,5\nBela 7\nCili 3,4\n", kSz,
                       kVj, 0},
        // A comma between digits in a word that letters begin is no decimal comma of its own.
        FelismeresEset{"ACommaInAWordOfLettersMayBeEither", "Anna x5,5\nBela 7\nCili 3,4\n", kSz,
                       kVj, 0, FelismeresHiba::ketertelmu},
        // A comma before a space stands beside no digit on one side: it separates.
        FelismeresEset{"ACommaBeforeASpaceSeparates", "Anna 5, 6\nBela 7, 8\n", kV, kP, 0},
        // A word between spaces that holds a semicolon, or a comma between a letter and a digit,
        // holds a separator: the rows are not split by spaces.
        FelismeresEset{"ASemicolonInAWordSetsSpacesAside", "Kiss Anna 5 6\nNagy;4;5\n", kPv, kP, 0},
        FelismeresEset{"ACommaBetweenALetterAndADigitSetsSpacesAside", "Kiss Anna 5 6\nBela,4\n",
                       kV, kP, 0},
        // A row without a comma that ends in a number shows the file was typed: the commas of
        // the others are decimal commas. Without that, Team 4,1 may be Team 4 and 1.
        FelismeresEset{"ARowEndingInANumberWithoutACommaWasTyped", "Anna 5,5\nBela 7\n", kSz, kVj,
                       0},
        FelismeresEset{"TeamAndANumberAloneMayBeEither", "Team 4,1\nTeam 5,2\n", kSz, kVj, 0,
                       FelismeresHiba::ketertelmu},
        // A title may end in a colon and go on in words; a number after it makes it a name.
        FelismeresEset{"ATitleWithAColon", "N\xC3\xA9v:;1;2\nA;1;2\n", kPv, kP, 1},
        FelismeresEset{"ATitleOfTwoWords", "Versenyz\xC5\x91 neve;1;2\nA;1;2\n", kPv, kP, 1},
        FelismeresEset{"ATitleWithANumberIsAName", "Csapat 2;1;2\nA;1;2\n", kPv, kP, 0,
                       FelismeresHiba::ketertelmu},
        // A row with a quote left open says nothing of the separator in every other row.
        // Rows of scores without names: no separator reads a competitor from them.
        FelismeresEset{"RowsOfScoresWithoutNames", ";5;6\n;7\n", kPv, kP, 0,
                       FelismeresHiba::elvalaszto},
        FelismeresEset{"AQuoteLeftOpenSaysNothingOfTabs", "A\t1\n\"B\t2\nC\t3\n", kTab, kP, 0},
        // Both marks in the scores of one separator, with another separator left that reads
        // the rows otherwise: the question is the two readings, whose options name the mark.
        FelismeresEset{"BothMarksAndTwoSeparatorsAreOneQuestion", "Anna\t5.5\nBela 6,5\n", kTab, kP,
                       0, FelismeresHiba::ketertelmu},
        // A row of a name alone is read by every separator: it shows none of them right. Where
        // each refuses the rows with scores, the separator is asked for.
        FelismeresEset{"ANameAloneReadsNoRow", "Nagy Anna;x;y\nBela\nCili 5 6\n", kPv, kP, 0,
                       FelismeresHiba::elvalaszto}),
    [](const auto& i) { return std::string(i.param.nev); });

// Where two settings read a row otherwise, the message says the first such row, how each reads
// it (a name's joined words shown with spaces) and the options that choose each: the ones that
// differ, quoted where the shell would take them otherwise.
TEST(Felismeres, TheRowReadTwoWaysAndTheOptionsThatChoose) {
  struct Eset {
    std::string nyers;
    std::size_t sorszam;
    std::string sor, olvasat[2], kapcsolo[2];
  };
  const Eset esetek[] = {
      {"Team 4,1\nTeam 5,2\n",
       1,
       "Team 4,1",
       {"nev \"Team 4\", pontszamok: 1", "nev \"Team\", pontszamok: 4.1"},
       {"--elvalaszto=',' --tizedesjel=.", "--elvalaszto=szokoz --tizedesjel=','"}},
      {"Csapat 2;1;2\nA;1;2\n",
       1,
       "Csapat 2;1;2",
       {"nev \"Csapat 2\", pontszamok: 1 2", "fejlec"},
       {"--nincs-fejlec", "--fejlec"}},
      {"A 1\nB 2\nKiss Anna;5\n",
       3,
       "Kiss Anna;5",
       {"nev \"Kiss Anna\", pontszamok: 5", "nev \"Kiss Anna;5\", pontszam nelkul"},
       {"--elvalaszto=';'", "--elvalaszto=tab"}},
  };
  for (const Eset& e : esetek) {
    const Felismeres f = Felismer(e.nyers, {});
    ASSERT_EQ(f.hiba, FelismeresHiba::ketertelmu) << e.nyers;
    EXPECT_EQ(f.ketertelmu.sorszam, e.sorszam) << e.nyers;
    EXPECT_EQ(f.ketertelmu.sor, e.sor) << e.nyers;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(f.ketertelmu.olvasat[i], e.olvasat[i]) << e.nyers;
      EXPECT_EQ(f.ketertelmu.kapcsolo[i], e.kapcsolo[i]) << e.nyers;
    }
  }
}

// A header given is the first row that is not left out, blank rows before it or not.
TEST(Felismeres, AHeaderGivenIsTheFirstRowThatIsNotLeftOut) {
  Beallitasok b;
  b.fejlec = true;
  EXPECT_EQ(Felismer("\n;;\n  \nAnna;5\nBela;6\n", b).fejlec, 4u);
  b.fejlec = false;
  EXPECT_EQ(Felismer("\n;;\nNev;P\nA;1\n", b).fejlec, 0u);
}

TEST(Felismeres, GivenSettingsOverrideTheGuesses) {
  Beallitasok b;
  b.elvalaszto = Elvalaszto::vesszo;
  b.tizedesjel = Tizedesjel::pont;
  b.fejlec = false;
  const Felismeres f = Felismer("Nev P\nKiss Anna;5,5\n", b);
  EXPECT_EQ(f.hiba, FelismeresHiba::nincs);
  EXPECT_EQ(f.elvalaszto, Elvalaszto::vesszo);
  EXPECT_EQ(f.tizedesjel, Tizedesjel::pont);
  EXPECT_EQ(f.fejlec, 0u);
}

// The proof finds a row that the report would read otherwise: another name, a score more or
// less, or a row missing.
TEST(Visszaolvasas, FindsTheFirstRowReadOtherwise) {
  const std::string blokk = "Anna 5 6\nBela 7\n";
  const std::vector<IrtSor> jo = {{0, 4, 2}, {9, 4, 1}};
  EXPECT_EQ(Visszaolvasas().Ellenoriz(blokk, jo), 2u);
  EXPECT_EQ(Visszaolvasas().Ellenoriz(blokk, {{0, 4, 3}, {9, 4, 1}}), 0u);
  EXPECT_EQ(Visszaolvasas().Ellenoriz(blokk, {{0, 4, 2}, {9, 3, 1}}), 1u);
  EXPECT_EQ(Visszaolvasas().Ellenoriz(blokk, {{0, 4, 2}, {9, 4, 1}, {0, 0, 0}}), 2u);
  // A row the block does not hold, though it is like the last one read.
  EXPECT_EQ(Visszaolvasas().Ellenoriz(blokk, {{0, 4, 2}, {9, 4, 1}, {9, 4, 1}}), 2u);
  EXPECT_EQ(Visszaolvasas().Ellenoriz("Anna 5 x\n", {{0, 4, 2}}), 0u);
  // Blocks go on one after the other, as through one file.
  Visszaolvasas v;
  EXPECT_EQ(v.Ellenoriz(blokk, jo), 2u);
  EXPECT_EQ(v.Ellenoriz("Cili 1\n", {{0, 4, 1}}), 1u);
}

// Rows across many blocks: each written once, in order, and proved.
TEST(Atalakitas, ManyBlocksAreWrittenWholeAndInOrder) {
  std::string nyers, vart;
  for (int i = 0; i < 50000; ++i) {
    nyers += "V" + std::to_string(i) + ";" + std::to_string(i % 10) + ",25;1\r\n";
    vart += "V" + std::to_string(i) + " " + std::to_string(i % 10) + ".25 1\n";
  }
  const Felismeres f = Felismer(nyers, {});
  ASSERT_EQ(f.hiba, FelismeresHiba::nincs);
  std::string ki;
  int blokkok = 0;
  const Osszegzes o =
      Atalakit(nyers, f, false,
               {&ki,
                [](void* c, std::string_view s) {
                  static_cast<std::string*>(c)->append(s);
                  return true;
                }},
               {&blokkok, [](void* c, std::string_view) { ++*static_cast<int*>(c); }});
  EXPECT_EQ(ki, vart);
  EXPECT_EQ(o.irt, 50000u);
  EXPECT_EQ(o.kihagyott, 0u);
  EXPECT_EQ(blokkok, 0);  // no message
}

// A block that cannot be written stops the run; the rows of that block count as not written.
TEST(Atalakitas, AFailedWriteStopsAtThatBlock) {
  std::string nyers;  // blocks after the one that fails
  for (int i = 0; i < 150000; ++i) nyers += "V" + std::to_string(i) + " 1\n";
  const Felismeres f = Felismer(nyers, {});
  int hivas = 0;
  const Osszegzes o = Atalakit(nyers, f, false,
                               {&hivas,
                                [](void* c, std::string_view) {
                                  return ++*static_cast<int*>(c) < 2;  // the second one fails
                                }},
                               {nullptr, [](void*, std::string_view) {}});
  EXPECT_TRUE(o.irasiHiba);
  EXPECT_EQ(o.belsoHiba, 0u);  // nothing is proved again once a write has failed
  EXPECT_EQ(hivas, 2);
  EXPECT_GT(o.irt, 0u);
  EXPECT_LT(o.irt, 150000u);
}

}  // namespace
