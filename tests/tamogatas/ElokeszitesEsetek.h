// The table of the data preparer's end-to-end cases, one for both platforms: files shaped as
// spreadsheets export them and as people type them, what the preparer writes from each, what it
// says, how it ends, and what the report then prints from the prepared file. Messages and
// reports are written with line feeds; on Windows each comes with a carriage return before it.
// The prepared file has line feeds alone on both platforms.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "TempKonyvtar.h"

// The no-break space that joins the words of a name: the report reads it as part of a word.
#define NB "\xC2\xA0"

// s (UTF-8) in UTF-16 with its byte-order mark, little- or big-endian, as Notepad saves it.
inline std::string Utf16(std::string_view s, bool kisvegu) {
  std::u16string u;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    auto k = static_cast<char32_t>(n == 1 ? c : c & (0x7Fu >> n));
    for (int j = 1; j < n; ++j)
      k = (k << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(j)]) & 0x3Fu);
    i += static_cast<std::size_t>(n);
    if (k >= 0x10000) {
      u += static_cast<char16_t>(0xD800 + ((k - 0x10000) >> 10));
      u += static_cast<char16_t>(0xDC00 + ((k - 0x10000) & 0x3FF));
    } else {
      u += static_cast<char16_t>(k);
    }
  }
  std::string b;
  for (char16_t e : u"\uFEFF" + u) {
    const char hi = static_cast<char>(e >> 8), lo = static_cast<char>(e & 0xFF);
    b += kisvegu ? lo : hi;
    b += kisvegu ? hi : lo;
  }
  return b;
}

struct ElokeszitesEset {
  const char* nev;
  std::string nyers = "";  // the export, as export.csv
  std::vector<std::string> argumentumok = {"export.csv"};
  std::string adat = "";  // what the preparer writes: the output file, or standard output
  std::string hiba = "";  // its standard error
  int statusz = 0;
  std::string jelentes = "";         // the report on the prepared file
  const char* kimenet = "adat.txt";  // where the prepared rows go; nullptr: standard output
  bool bemenetrol = false;           // export.csv is given on standard input
  std::string regi = "";             // an adat.txt already there, when not empty
};

inline void PrintTo(const ElokeszitesEset& e, std::ostream* os) {
  *os << e.nev;
}

// What the preparer says of a file it took for UTF-8 without a mark, with the given separator,
// decimal mark and header.
inline std::string Felismerve(const std::string& kodolas, const std::string& elvalaszto,
                              const std::string& tizedesjel, const std::string& fejlec) {
  return "kodolas: " + kodolas + "\nelvalaszto: " + elvalaszto + "\ntizedesjel: " + tizedesjel +
         "\nfejlec: " + fejlec + "\n";
}

// What the preparer says of a command line it cannot take: the cause, then where help is.
inline std::string Hasznalat(const std::string& ok) {
  return ok + "\nSegitseg: osszesito-elokeszito --help\n";
}

inline std::vector<ElokeszitesEset> ElokeszitesEsetek() {
  using namespace std::string_literals;
  const std::string utf8 = "UTF-8", bom = "UTF-8, bajtsorrend-jellel";
  // The same competitors in every export: what they total.
  const std::string harom =
      "Kov\xC3\xA1"
      "cs" NB "Anna : 18.5\nTeam" NB
      "2 : 11\n"
      "\xC3\x89rdi" NB "\xC3\x81gnes : 28.25\n";
  const std::string haromAdat =
      "Kov\xC3\xA1"
      "cs" NB "Anna 5.5 6 7\nTeam" NB
      "2 5 6\n"
      "\xC3\x89rdi" NB "\xC3\x81gnes 9.75 8.5 10\n";
  const std::string kesz3 = "kesz: 3 versenyzo kiirva ide: adat.txt\n";
  return {
      // LibreOffice Calc, Hungarian: semicolons, decimal commas, text in quotes, a header.
      ElokeszitesEset{
          .nev = "LibreOfficeHungarian",
          .nyers =
              "\"N\xC3\xA9v\";\"1. fordul\xC3\xB3\";\"2. fordul\xC3\xB3\";\"3. fordul\xC3\xB3\"\n"
              "\"Kov\xC3\xA1"
              "cs Anna\";5,5;6;7\n\"Team 2\";5;6;\n"
              "\"\xC3\x89rdi \xC3\x81gnes\";9,75;8,5;10\n",
          .adat = haromAdat,
          .hiba = Felismerve(utf8, "';'", "','", "1. sor") + kesz3,
          .jelentes = harom},
      // Excel's "CSV UTF-8": a byte-order mark, CR LF, no quotes, a competitor without scores
      // yet, and the empty rows of the sheet's used range.
      ElokeszitesEset{
          .nev = "ExcelCsvUtf8",
          .nyers =
              "\xEF\xBB\xBFN\xC3\xA9v;1. fordul\xC3\xB3;2. fordul\xC3\xB3;3. fordul\xC3\xB3\r\n"
              "Kov\xC3\xA1"
              "cs Anna;5,5;6;7\r\nTeam 2;5;6;\r\n"
              "\xC3\x89rdi \xC3\x81gnes;9,75;8,5;10\r\nD\xC3\xA9nes;;;\r\n;;;\r\n;;;\r\n",
          .adat = haromAdat + "D\xC3\xA9nes\n",
          .hiba =
              Felismerve(bom, "';'", "','", "1. sor") + "kesz: 4 versenyzo kiirva ide: adat.txt\n",
          .jelentes = harom + "D\xC3\xA9nes : 0\n"},
      // Excel's plain "CSV" on a Hungarian Windows: Windows-1250.
      ElokeszitesEset{.nev = "ExcelCsvWindows1250",
                      .nyers = "N\xE9v;1. fordul\xF3;2. fordul\xF3;3. fordul\xF3\r\n"
                               "Kov\xE1"
                               "cs Anna;5,5;6;7\r\nTeam 2;5;6;\r\n\xC9rdi \xC1gnes;9,75;8,5;10\r\n"
                               "Sz\xF5ke \xDBrs\xFCla;1;2;3\r\n",
                      .adat = haromAdat + "Sz\xC5\x91ke" NB "\xC5\xB0rs\xC3\xBCla 1 2 3\n",
                      .hiba = Felismerve("Windows-1250", "';'", "','", "1. sor") +
                              "kesz: 4 versenyzo kiirva ide: adat.txt\n",
                      .jelentes = harom + "Sz\xC5\x91ke" NB "\xC5\xB0rs\xC3\xBCla : 6\n"},
      // Google Sheets: commas between the fields, so a decimal comma stands in quotes.
      ElokeszitesEset{.nev = "GoogleSheets",
                      .nyers =
                          "N\xC3\xA9v,1. fordul\xC3\xB3,2. fordul\xC3\xB3,3. fordul\xC3\xB3\r\n"
                          "Kov\xC3\xA1"
                          "cs Anna,\"5,5\",6,7\r\nTeam 2,5,6,\r\n"
                          "\xC3\x89rdi \xC3\x81gnes,\"9,75\",\"8,5\",10\r\n",
                      .adat = haromAdat,
                      .hiba = Felismerve(utf8, "','", "','", "1. sor") + kesz3,
                      .jelentes = harom},
      ElokeszitesEset{.nev = "TabSeparated",
                      .nyers = "Nev\tP1\tP2\tP3\nKov\xC3\xA1"
                               "cs Anna\t5.5\t6\t7\nTeam 2\t5\t6\n"
                               "\xC3\x89rdi \xC3\x81gnes\t9.75\t8.5\t10\n",
                      .adat = haromAdat,
                      .hiba = Felismerve(utf8, "tabulator", "'.'", "1. sor") + kesz3,
                      .jelentes = harom},
      // Typed by hand: decimal commas, names of two words, uneven spaces, a blank line. A
      // name that ends in a number is its first score unless it is quoted.
      ElokeszitesEset{.nev = "TypedByHand",
                      .nyers = "Kov\xC3\xA1"
                               "cs Anna 5,5 6 7\n\n   \"Team 2\"  5   6\n"
                               "\xC3\x89rdi \xC3\x81gnes\t9,75 8,5 10  \nTeam 3 5 6\n",
                      .adat = haromAdat + "Team 3 5 6\n",
                      .hiba = Felismerve(utf8, "szokozok", "','", "nincs") +
                              "kesz: 4 versenyzo kiirva ide: adat.txt\n",
                      .jelentes = harom + "Team : 14\n"},
      ElokeszitesEset{
          .nev = "NotepadUtf16LittleEndian",
          .nyers = Utf16("\xC3\x89rdi \xC3\x81gnes 9,75 8,5 10\r\nKiss B\xC3\xA9la 7 6,25\r\n"
                         "Smile \xF0\x9F\x98\x80 1\r\n",
                         true),
          .adat = "\xC3\x89rdi" NB "\xC3\x81gnes 9.75 8.5 10\nKiss" NB "B\xC3\xA9la 7 6.25\n"
                  "Smile" NB "\xF0\x9F\x98\x80 1\n",
          .hiba = Felismerve("UTF-16 LE, bajtsorrend-jellel", "szokozok", "','", "nincs") + kesz3,
          .jelentes = "\xC3\x89rdi" NB "\xC3\x81gnes : 28.25\nKiss" NB "B\xC3\xA9la : 13.25\n"
                      "Smile" NB "\xF0\x9F\x98\x80 : 1\n"},
      ElokeszitesEset{.nev = "Utf16BigEndian",
                      .nyers = Utf16("Kiss B\xC3\xA9la;7;6,25\n", false),
                      .adat = "Kiss" NB "B\xC3\xA9la 7 6.25\n",
                      .hiba = Felismerve("UTF-16 BE, bajtsorrend-jellel", "';'", "','", "nincs") +
                              "kesz: 1 versenyzo kiirva ide: adat.txt\n",
                      .jelentes = "Kiss" NB "B\xC3\xA9la : 13.25\n"},
      ElokeszitesEset{.nev = "CarriageReturnsAlone",
                      .nyers = "Anna 5.5 6\rBela 7\r\rCili 1\r",
                      .adat = "Anna 5.5 6\nBela 7\nCili 1\n",
                      .hiba = Felismerve(utf8, "szokozok", "'.'", "nincs") + kesz3,
                      .jelentes = "Anna : 11.5\nBela : 7\nCili : 1\n"},
      // A row that cannot be converted faithfully is left out, said, and the status is 1.
      ElokeszitesEset{.nev = "OneBadRow",
                      .nyers = "Nev;P1;P2;P3\r\nAnna;5,5;6;7\r\nBela;4;n/a;5\r\nCili;1;2;3\r\n",
                      .adat = "Anna 5.5 6 7\nCili 1 2 3\n",
                      .hiba = Felismerve(utf8, "';'", "','", "1. sor") +
                              "3. sor, 3. mezo (\"n/a\"): nem szam\n"
                              "kesz: 2 versenyzo kiirva ide: adat.txt, 1 sor kihagyva\n",
                      .statusz = 1,
                      .jelentes = "Anna : 18.5\nCili : 6\n"},
      ElokeszitesEset{
          .nev = "RowsThatCannotBeConverted",
          .nyers = "Anna 5,5 6\nBela 5,5,5 6\n7 8\nCili 1e50 2\nDora 1,5e3\n\"Ede 1 2\n"
                   "Feri 2 Gabi 3\n",
          .adat = "Anna 5.5 6\nDora 1.5e3\n",
          .hiba = Felismerve(utf8, "szokozok", "','", "nincs") +
                  "2. sor, 2. mezo (\"5,5,5\"): nem szam\n"
                  "3. sor: nincs nev a pontszamok elott\n"
                  "4. sor, 2. mezo (\"1e50\"): kivul esik az egyszeres pontossag tartomanyan\n"
                  "6. sor: az idezojel nincs lezarva a sor vegeig\n"
                  "7. sor, 3. mezo (\"Gabi\"): nem szam\n"
                  "kesz: 2 versenyzo kiirva ide: adat.txt, 5 sor kihagyva\n",
          .statusz = 1,
          .jelentes = "Anna : 11.5\nDora : 1500\n"},
      ElokeszitesEset{.nev = "QuotesInsideQuotes",
                      .nyers = "\"Nagy \"\"Ede\"\"\";1\n\"Kis;Pal\";2\n",
                      .adat = "Nagy" NB "\"Ede\" 1\nKis;Pal 2\n",
                      .hiba = Felismerve(utf8, "';'", "'.'", "nincs") +
                              "kesz: 2 versenyzo kiirva ide: adat.txt\n",
                      .jelentes = "Nagy" NB "\"Ede\" : 1\nKis;Pal : 2\n"},
      // Files that read one way only once the rules that are certain have spoken.
      ElokeszitesEset{.nev = "TabsWhereRowsHaveNoScoresYet",
                      .nyers = "Team 2\t5\nTeam 3\t\nAnna\t4\n",
                      .adat = "Team" NB "2 5\nTeam" NB "3\nAnna 4\n",
                      .hiba = Felismerve(utf8, "tabulator", "'.'", "nincs") + kesz3,
                      .jelentes = "Team" NB "2 : 5\nTeam" NB "3 : 0\nAnna : 4\n"},
      ElokeszitesEset{
          .nev = "TabsInLibreOfficesUnicodeExport",
          .nyers = Utf16("Team 2\t5\r\nTeam 3\t\r\nAnna\t4\r\n", true),
          .adat = "Team" NB "2 5\nTeam" NB "3\nAnna 4\n",
          .hiba = Felismerve("UTF-16 LE, bajtsorrend-jellel", "tabulator", "'.'", "nincs") + kesz3,
          .jelentes = "Team" NB "2 : 5\nTeam" NB "3 : 0\nAnna : 4\n"},
      ElokeszitesEset{.nev = "CommasWhereMostRowsHaveNoScores",
                      .nyers = "Team 2,5\nTeam 3,\nTeam 4,\nAnna,4\n",
                      .adat = "Team" NB "2 5\nTeam" NB "3\nTeam" NB "4\nAnna 4\n",
                      .hiba = Felismerve(utf8, "','", "'.'", "nincs") +
                              "kesz: 4 versenyzo kiirva ide: adat.txt\n",
                      .jelentes = "Team" NB "2 : 5\nTeam" NB "3 : 0\nTeam" NB "4 : 0\nAnna : 4\n"},
      ElokeszitesEset{.nev = "HeaderOfColumnNumbers",
                      .nyers = "N\xC3\xA9v;1;2;3\nAnna;5;6;7\nB\xC3\xA9la;4;5;6\n",
                      .adat = "Anna 5 6 7\nB\xC3\xA9la 4 5 6\n",
                      .hiba = Felismerve(utf8, "';'", "'.'", "1. sor") +
                              "kesz: 2 versenyzo kiirva ide: adat.txt\n",
                      .jelentes = "Anna : 18\nB\xC3\xA9la : 15\n"},
      ElokeszitesEset{.nev = "FirstCompetitorWithoutScoresYet",
                      .nyers = "Kis Anna\nNagy B\xC3\xA9la 5 6\n",
                      .adat = "Kis" NB "Anna\nNagy" NB "B\xC3\xA9la 5 6\n",
                      .hiba = Felismerve(utf8, "szokozok", "'.'", "nincs") +
                              "kesz: 2 versenyzo kiirva ide: adat.txt\n",
                      .jelentes = "Kis" NB "Anna : 0\nNagy" NB "B\xC3\xA9la : 11\n"},
      ElokeszitesEset{.nev = "TypedHeader",
                      .nyers = "N\xC3\xA9v 1. fordul\xC3\xB3 2. fordul\xC3\xB3\nAnna 1 2,5\n"
                               "Kis B\xC3\xA9la 3 4\n",
                      .adat = "Anna 1 2.5\nKis" NB "B\xC3\xA9la 3 4\n",
                      .hiba = Felismerve(utf8, "szokozok", "','", "1. sor") +
                              "kesz: 2 versenyzo kiirva ide: adat.txt\n",
                      .jelentes = "Anna : 3.5\nKis" NB "B\xC3\xA9la : 7\n"},
      ElokeszitesEset{.nev = "NamesAlone",
                      .nyers = "N\xC3\xA9v\nKov\xC3\xA1"
                               "cs Anna\nNagy B\xC3\xA9la\n",
                      .adat = "Kov\xC3\xA1"
                              "cs" NB "Anna\nNagy" NB "B\xC3\xA9la\n",
                      .hiba = Felismerve(utf8, "szokozok", "'.'", "1. sor") +
                              "kesz: 2 versenyzo kiirva ide: adat.txt\n",
                      .jelentes = "Kov\xC3\xA1"
                                  "cs" NB "Anna : 0\nNagy" NB "B\xC3\xA9la : 0\n"},
      ElokeszitesEset{.nev = "QuotedNameWithDigitsBetweenSpaces",
                      .nyers = "\"3D Klub\" 5 5 5\nAnna 1 2\n",
                      .adat = "3D" NB "Klub 5 5 5\nAnna 1 2\n",
                      .hiba = Felismerve(utf8, "szokozok", "'.'", "nincs") +
                              "kesz: 2 versenyzo kiirva ide: adat.txt\n",
                      .jelentes = "3D" NB "Klub : 15\nAnna : 3\n"},
      // Numbers as a spreadsheet displays #,##0.00: groups of three by a no-break space (or a
      // narrow one), or by the mark that is not the decimal mark.
      ElokeszitesEset{.nev = "GroupedNumbers",
                      .nyers = "N\xC3\xA9v;Pont\nAnna;1\xC2\xA0"
                               "234,50\nB\xC3\xA9la;1.234,50\n"
                               "Cili;12\xE2\x80\xAF"
                               "345,5\n",
                      .adat = "Anna 1234.50\nB\xC3\xA9la 1234.50\nCili 12345.5\n",
                      .hiba = Felismerve(utf8, "';'", "','", "1. sor") + kesz3,
                      .jelentes = "Anna : 1234.5\nB\xC3\xA9la : 1234.5\nCili : 12345.5\n"},
      ElokeszitesEset{.nev = "GroupedByCommasWithPoints",
                      .nyers = "Name;Score\nAnna;1,234.50\nBela;2.5\n",
                      .adat = "Anna 1234.50\nBela 2.5\n",
                      .hiba = Felismerve(utf8, "';'", "'.'", "1. sor") +
                              "kesz: 2 versenyzo kiirva ide: adat.txt\n",
                      .jelentes = "Anna : 1234.5\nBela : 2.5\n"},
      ElokeszitesEset{.nev = "CellWithALineBreak",
                      .nyers = "N\xC3\xA9v;1\n\"Anna\nKis\";5\n\"B\xC3\xA9la\r\nNagy\";-5,5\n",
                      .adat = "Anna" NB "Kis 5\nB\xC3\xA9la" NB "Nagy -5.5\n",
                      .hiba = Felismerve(utf8, "';'", "','", "1. sor") +
                              "kesz: 2 versenyzo kiirva ide: adat.txt\n",
                      .jelentes = "Anna" NB "Kis : 5\nB\xC3\xA9la" NB "Nagy : -5.5\n"},
      // A quote left open in a file converted from Windows-1250: the lines read ahead to find
      // its end, which they do not hold, leave the row as it was.
      ElokeszitesEset{.nev = "AQuoteLeftOpenInAConvertedFile",
                      .nyers = "Anna\xE1;\"5\nBela;6\nCili;7\n",
                      .adat = "Bela 6\nCili 7\n",
                      .hiba = Felismerve("Windows-1250", "';'", "'.'", "nincs") +
                              "1. sor: az idezojel nincs lezarva a sor vegeig\n"
                              "kesz: 2 versenyzo kiirva ide: adat.txt, 1 sor kihagyva\n",
                      .statusz = 1,
                      .jelentes = "Bela : 6\nCili : 7\n"},
      // A row read ahead for the end of a quote is told by its own number.
      ElokeszitesEset{.nev = "ARowReadAheadKeepsItsNumber",
                      .nyers = "Anna;\"5\nBela;x\nCili;6\n",
                      .adat = "Cili 6\n",
                      .hiba = Felismerve(utf8, "';'", "'.'", "nincs") +
                              "1. sor: az idezojel nincs lezarva a sor vegeig\n"
                              "2. sor, 2. mezo (\"x\"): nem szam\n"
                              "kesz: 1 versenyzo kiirva ide: adat.txt, 2 sor kihagyva\n",
                      .statusz = 1,
                      .jelentes = "Cili : 6\n"},
      ElokeszitesEset{.nev = "ScoreCellWithALineBreak",
                      .nyers = "N\xC3\xA9v;1\n\"Anna\";\"5\n5\"\nB\xC3\xA9la;6\n",
                      .adat = "B\xC3\xA9la 6\n",
                      .hiba = Felismerve(utf8, "';'", "'.'", "1. sor") +
                              "2. sor, 2. mezo (\"5 5\"): a pontszam mezojeben sortores all\n"
                              "kesz: 1 versenyzo kiirva ide: adat.txt, 1 sor kihagyva\n",
                      .statusz = 1,
                      .jelentes = "B\xC3\xA9la : 6\n"},
      ElokeszitesEset{.nev = "SeparatorMissingBeforeAScore",
                      .nyers = "Anna;3;5\nCecil 3,5;4\nB\xC3\xA9la;4;5\n",
                      .adat = "Anna 3 5\nB\xC3\xA9la 4 5\n",
                      .hiba = Felismerve(utf8, "';'", "'.'", "nincs") +
                              "2. sor: a nev pontszamokkal vegzodik (hianyzik egy elvalaszto?)\n"
                              "kesz: 2 versenyzo kiirva ide: adat.txt, 1 sor kihagyva\n",
                      .statusz = 1,
                      .jelentes = "Anna : 8\nB\xC3\xA9la : 9\n"},
      ElokeszitesEset{.nev = "CtrlZAtTheEnd",
                      .nyers = "Anna 5 6\r\nB\xC3\xA9la 7\r\n\x1A",
                      .adat = "Anna 5 6\nB\xC3\xA9la 7\n",
                      .hiba = Felismerve(utf8, "szokozok", "'.'", "nincs") +
                              "kesz: 2 versenyzo kiirva ide: adat.txt\n",
                      .jelentes = "Anna : 11\nB\xC3\xA9la : 7\n"},
      // A file that reads two ways is not guessed at: the first row that does, both readings,
      // and the options that choose them.
      ElokeszitesEset{.nev = "TwoReadingsOfADecimalComma",
                      .nyers = "Kov\xC3\xA1"
                               "cs Anna 5,5\nNagy B\xC3\xA9la 7,25\n",
                      .hiba = "ketfelekeppen olvashato: a(z) 1. sor (\"Kov\xC3\xA1"
                              "cs Anna 5,5\")\n"
                              "  --elvalaszto=',' --tizedesjel=.: nev \"Kov\xC3\xA1"
                              "cs Anna 5\", pontszamok: 5\n"
                              "  --elvalaszto=szokoz --tizedesjel=',': nev \"Kov\xC3\xA1"
                              "cs Anna\", "
                              "pontszamok: 5.5\nvalasszon a ket kapcsolo kozul\n",
                      .statusz = 1},
      ElokeszitesEset{.nev = "TwoReadingsOfANameThatEndsInANumber",
                      .nyers = "Team 1\nTeam 2\nAnna\n",
                      .hiba = "ketfelekeppen olvashato: a(z) 1. sor (\"Team 1\")\n"
                              "  --elvalaszto=szokoz: nev \"Team\", pontszamok: 1\n"
                              "  --elvalaszto=tab: nev \"Team 1\", pontszam nelkul\n"
                              "valasszon a ket kapcsolo kozul\n",
                      .statusz = 1},
      ElokeszitesEset{.nev = "TwoReadingsOfAFirstRow",
                      .nyers = "Anna;1;2\nB\xC3\xA9la;4;5\n",
                      .hiba = "ketfelekeppen olvashato: a(z) 1. sor (\"Anna;1;2\")\n"
                              "  --nincs-fejlec: nev \"Anna\", pontszamok: 1 2\n"
                              "  --fejlec: fejlec\n"
                              "valasszon a ket kapcsolo kozul\n",
                      .statusz = 1},
      ElokeszitesEset{.nev = "TwoReadingsOfThreeDecimals",
                      .nyers = "Anna;1.234\nB\xC3\xA9la;2\n",
                      .hiba = "ketfelekeppen olvashato: a(z) 1. sor (\"Anna;1.234\")\n"
                              "  --tizedesjel=.: nev \"Anna\", pontszamok: 1.234\n"
                              "  --tizedesjel=',': nev \"Anna\", pontszamok: 1234\n"
                              "valasszon a ket kapcsolo kozul\n",
                      .statusz = 1},
      ElokeszitesEset{.nev = "AReadingChosen",
                      .nyers = "Team 1\nTeam 2\nAnna\n",
                      .argumentumok = {"--elvalaszto=szokoz", "export.csv"},
                      .adat = "Team 1\nTeam 2\nAnna\n",
                      .hiba = "kodolas: UTF-8\nelvalaszto: szokozok (megadva)\n"
                              "tizedesjel: '.'\nfejlec: nincs\n" +
                              kesz3,
                      .jelentes = "Team : 1\nTeam : 2\nAnna : 0\n"},
      // What cannot be taken as an export: a message, status 1 and no file.
      ElokeszitesEset{
          .nev = "EmptyFile", .hiba = "ures fajl: nincs benne versenyzo\n", .statusz = 1},
      ElokeszitesEset{.nev = "OnlyEmptyRows",
                      .nyers = "\xEF\xBB\xBF;;;\r\n\r\n  \t\r\n\"\";\"\"\r\n",
                      .hiba = "ures fajl: nincs benne versenyzo\n",
                      .statusz = 1},
      ElokeszitesEset{.nev = "OnlyAHeader",
                      .nyers = "Nev;P1;P2\r\n;;\r\n",
                      .hiba = "csak fejlec van a fajlban (1. sor), versenyzo nincs\n",
                      .statusz = 1},
      ElokeszitesEset{.nev = "BinaryFile",
                      .nyers = "\x7F"
                               "ELF\x02\x01\x01\0"s,
                      .hiba = "binaris fajl: NUL bajt a fajl 8. bajtjan (bajtsorrend-jel "
                              "nelkuli UTF-16 fajlhoz: --kodolas=utf-16le vagy utf-16be)\n",
                      .statusz = 1},
      // A workbook is no export to guess the encoding of: one cut short is said to be so.
      ElokeszitesEset{
          .nev = "WorkbookCutShort",
          .nyers = "PK\x03\x04\x14\0\0\0"s,
          .hiba = "nem olvashato munkafuzet: export.csv (csonka vagy serult zip fajl)\n",
          .statusz = 1},
      ElokeszitesEset{.nev = "EncodingCannotBeTold",
                      .nyers = "Anna 5\nB\x81la 6\n",
                      .hiba = "a kodolas nem allapithato meg: a fajl 9. bajtjan levo bajt sem "
                              "UTF-8, sem Windows-1250; valasszon: --kodolas=utf-8, utf-16le, "
                              "utf-16be vagy windows-1250\n",
                      .statusz = 1},
      ElokeszitesEset{.nev = "SeparatorCannotBeTold",
                      .nyers = "Anna;x;y\nBela;z;w\n",
                      .hiba = "az elvalaszto nem allapithato meg: egyikkel sem all egy sor sem "
                              "nevbol es pontszamokbol (jeloltek: ';'); valasszon: "
                              "--elvalaszto=tab, ';', ',' vagy szokoz\n",
                      .statusz = 1},
      ElokeszitesEset{.nev = "DecimalMarkCannotBeTold",
                      .nyers = "Anna 5.5 6,5\n",
                      .hiba = "a tizedesjel nem allapithato meg: tizedespont es tizedesvesszo "
                              "is all a pontszamokban; valasszon: --tizedesjel=, vagy "
                              "--tizedesjel=.\n",
                      .statusz = 1},
      // Each guess can be overridden.
      ElokeszitesEset{.nev = "DecimalMarkGiven",
                      .nyers = "Anna 5.5 6,5\nBela 1,5\n",
                      .argumentumok = {"--tizedesjel", ",", "export.csv"},
                      .adat = "Bela 1.5\n",
                      .hiba =
                          "kodolas: UTF-8\nelvalaszto: szokozok\ntizedesjel: ',' (megadva)\n"
                          "fejlec: nincs\n1. sor, 2. mezo (\"5.5\"): nem szam (a tizedesjel ',')\n"
                          "kesz: 1 versenyzo kiirva ide: adat.txt, 1 sor kihagyva\n",
                      .statusz = 1,
                      .jelentes = "Bela : 1.5\n"},
      ElokeszitesEset{
          .nev = "HeaderGiven",
          .nyers = "Nev;1;2\nAnna;5;6\n",
          .argumentumok = {"--fejlec", "export.csv"},
          .adat = "Anna 5 6\n",
          .hiba = "kodolas: UTF-8\nelvalaszto: ';'\ntizedesjel: '.'\nfejlec: 1. sor (megadva)\n"
                  "kesz: 1 versenyzo kiirva ide: adat.txt\n",
          .jelentes = "Anna : 11\n"},
      ElokeszitesEset{
          .nev = "NoHeaderGiven",
          .nyers = "Kiss Anna\nBela 5 6\n",
          .argumentumok = {"--nincs-fejlec", "export.csv"},
          .adat = "Kiss" NB "Anna\nBela 5 6\n",
          .hiba = "kodolas: UTF-8\nelvalaszto: szokozok\ntizedesjel: '.'\nfejlec: nincs (megadva)\n"
                  "kesz: 2 versenyzo kiirva ide: adat.txt\n",
          .jelentes = "Kiss" NB "Anna : 0\nBela : 11\n"},
      ElokeszitesEset{
          .nev = "SeparatorAndEncodingGiven",
          .nyers = "Kov\xE1"
                   "cs Anna,5;6\n",
          .argumentumok = {"--elvalaszto=;", "--kodolas=windows-1250", "export.csv"},
          .adat = "Kov\xC3\xA1"
                  "cs" NB "Anna,5 6\n",
          .hiba = "kodolas: Windows-1250 (megadva)\nelvalaszto: ';' (megadva)\ntizedesjel: '.'\n"
                  "fejlec: nincs\nkesz: 1 versenyzo kiirva ide: adat.txt\n",
          .jelentes = "Kov\xC3\xA1"
                      "cs" NB "Anna,5 : 6\n"},
      ElokeszitesEset{.nev = "Underscores",
                      .nyers = "Kov\xC3\xA1"
                               "cs  Anna 5,5 6\n",
                      .argumentumok = {"--alahuzas", "export.csv"},
                      .adat = "Kov\xC3\xA1"
                              "cs_Anna 5.5 6\n",
                      .hiba = Felismerve(utf8, "szokozok", "','", "nincs") +
                              "kesz: 1 versenyzo kiirva ide: adat.txt\n",
                      .jelentes = "Kov\xC3\xA1"
                                  "cs_Anna : 11.5\n"},
      // Where the rows go.
      ElokeszitesEset{.nev = "AsAFilter",
                      .nyers = "Anna;5,5\n",
                      .argumentumok = {},
                      .adat = "Anna 5.5\n",
                      .hiba = Felismerve(utf8, "';'", "','", "nincs") +
                              "kesz: 1 versenyzo kiirva a szabvanyos kimenetre\n",
                      .jelentes = "Anna : 5.5\n",
                      .kimenet = nullptr,
                      .bemenetrol = true},
      ElokeszitesEset{.nev = "DashesForStandardInputAndOutput",
                      .nyers = "Anna;5,5\n",
                      .argumentumok = {"-", "-"},
                      .adat = "Anna 5.5\n",
                      .hiba = Felismerve(utf8, "';'", "','", "nincs") +
                              "kesz: 1 versenyzo kiirva a szabvanyos kimenetre\n",
                      .jelentes = "Anna : 5.5\n",
                      .kimenet = nullptr,
                      .bemenetrol = true},
      ElokeszitesEset{.nev = "NamedOutput",
                      .nyers = "Anna;5,5\n",
                      .argumentumok = {"export.csv", "eredm\xC3\xA9ny.txt"},
                      .adat = "Anna 5.5\n",
                      .hiba = Felismerve(utf8, "';'", "','", "nincs") +
                              "kesz: 1 versenyzo kiirva ide: eredm\xC3\xA9ny.txt\n",
                      .jelentes = "Anna : 5.5\n",
                      .kimenet = "eredm\xC3\xA9ny.txt"},
      ElokeszitesEset{.nev = "NeverOverwritesUnasked",
                      .nyers = "Anna;5,5\n",
                      .adat = "Regi 1\n",
                      .hiba = "kodolas: UTF-8\nelvalaszto: ';'\ntizedesjel: ','\nfejlec: nincs\n"
                              "mar letezik: adat.txt; nem irom felul (felulirashoz: --felulir)\n",
                      .statusz = 1,
                      .jelentes = "Regi : 1\n",
                      .regi = "Regi 1\n"},
      ElokeszitesEset{.nev = "OverwritesWhenAsked",
                      .nyers = "Anna;5,5\n",
                      .argumentumok = {"--felulir", "export.csv"},
                      .adat = "Anna 5.5\n",
                      .hiba = Felismerve(utf8, "';'", "','", "nincs") +
                              "kesz: 1 versenyzo kiirva ide: adat.txt\n",
                      .jelentes = "Anna : 5.5\n",
                      .regi = "Regi 1\n"},
      ElokeszitesEset{.nev = "MissingExport",
                      .argumentumok = {"nincs.csv"},
                      .hiba = "nem olvashato: nincs.csv (nincs ilyen fajl vagy mappa)\n",
                      .statusz = 1},
      ElokeszitesEset{.nev = "UnknownOption",
                      .argumentumok = {"--gyorsan", "export.csv"},
                      .hiba = Hasznalat("ismeretlen kapcsolo: --gyorsan"),
                      .statusz = 1},
      ElokeszitesEset{.nev = "BadOptionValue",
                      .argumentumok = {"--elvalaszto=|", "export.csv"},
                      .hiba = Hasznalat("ervenytelen ertek: --elvalaszto=|"),
                      .statusz = 1},
      // An option's value as the next word, or missing; a value to an option that takes none.
      ElokeszitesEset{.nev = "BadOptionValueAsTheNextWord",
                      .argumentumok = {"--elvalaszto", "|", "export.csv"},
                      .hiba = Hasznalat("ervenytelen ertek: --elvalaszto |"),
                      .statusz = 1},
      ElokeszitesEset{.nev = "OptionValueMissing",
                      .argumentumok = {"export.csv", "--elvalaszto"},
                      .hiba = Hasznalat("a(z) --elvalaszto kapcsolonak erteke kell"),
                      .statusz = 1},
      ElokeszitesEset{.nev = "ValueToAnOptionWithoutOne",
                      .argumentumok = {"--felulir=igen", "export.csv"},
                      .hiba = Hasznalat("a(z) --felulir kapcsolonak nincs erteke"),
                      .statusz = 1},
      ElokeszitesEset{.nev = "EmptySheetName",
                      .argumentumok = {"--lap=", "export.csv"},
                      .hiba = Hasznalat("ervenytelen ertek: --lap="),
                      .statusz = 1},
      // Values as people type them: a space for spaces, an encoding in capitals or by its other
      // name.
      ElokeszitesEset{.nev = "SeparatorGivenAsASpace",
                      .nyers = "Team 1\nAnna\n",
                      .argumentumok = {"--elvalaszto= ", "export.csv"},
                      .adat = "Team 1\nAnna\n",
                      .hiba = "kodolas: UTF-8\nelvalaszto: szokozok (megadva)\n"
                              "tizedesjel: '.'\nfejlec: nincs\n"
                              "kesz: 2 versenyzo kiirva ide: adat.txt\n",
                      .jelentes = "Team : 1\nAnna : 0\n"},
      ElokeszitesEset{.nev = "EncodingInCapitals",
                      .nyers = "Anna;5\n",
                      .argumentumok = {"--kodolas=UTF-8", "export.csv"},
                      .adat = "Anna 5\n",
                      .hiba = "kodolas: UTF-8 (megadva)\nelvalaszto: ';'\ntizedesjel: '.'\n"
                              "fejlec: nincs\nkesz: 1 versenyzo kiirva ide: adat.txt\n",
                      .jelentes = "Anna : 5\n"},
      ElokeszitesEset{.nev = "EncodingByItsOtherName",
                      .nyers = "Anna;5\n",
                      .argumentumok = {"--kodolas=cp1250", "export.csv"},
                      .adat = "Anna 5\n",
                      .hiba = "kodolas: Windows-1250 (megadva)\nelvalaszto: ';'\n"
                              "tizedesjel: '.'\nfejlec: nincs\n"
                              "kesz: 1 versenyzo kiirva ide: adat.txt\n",
                      .jelentes = "Anna : 5\n"},
      ElokeszitesEset{
          .nev = "SheetOptionOnText",
          .nyers = "Anna;5\n",
          .argumentumok = {"--lap=1", "export.csv"},
          .hiba = Hasznalat("a(z) --lap kapcsolo csak munkafuzetre (.xlsx, .ods) vonatkozik"),
          .statusz = 1},
      ElokeszitesEset{.nev = "TooManyFiles",
                      .argumentumok = {"a", "b", "c"},
                      .hiba = Hasznalat("legfeljebb ket fajl adhato meg"),
                      .statusz = 1},
  };
}

// A file's name given in UTF-8, as a path on either platform.
inline std::filesystem::path Utvonal(const char* u8) {
  return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(u8)));
}

inline std::string Beolvas(const std::filesystem::path& p) {
  std::ifstream be(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(be), {});
}

// Runs the case as a user would, in a directory of its own: the preparer, then the report on
// what it made, each compared byte for byte. futtat(program, arguments, standard input's file or
// an empty path) runs a program in the directory and returns its output, error and status;
// szoveg(s) is the text s as the platform's programs write it to standard error and the report.
template <class Futtat, class Szoveg>
void ElokeszitestFuttat(const ElokeszitesEset& e, const TempKonyvtar& d, Futtat futtat,
                        Szoveg szoveg) {
  if (e.nev != std::string("MissingExport")) d.Ir("export.csv", e.nyers);
  if (!e.regi.empty()) d.Ir("adat.txt", e.regi);
  const auto r = futtat(OSSZESITO_ELOKESZITO, e.argumentumok,
                        e.bemenetrol ? d.Utvonal() / "export.csv" : std::filesystem::path());
  EXPECT_EQ(r.hiba, szoveg(e.hiba));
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
    if (ki.filename() != "adat.txt") std::filesystem::copy_file(ki, d.Utvonal() / "adat.txt");
  }
  for (const auto& f : std::filesystem::directory_iterator(d.Utvonal())) {
    EXPECT_EQ(f.path().extension().string().find(".felkesz"), std::string::npos) << f.path();
  }
  const auto j = futtat(OSSZESITO, {}, std::filesystem::path());
  EXPECT_EQ(j.ki, szoveg(e.jelentes));
  EXPECT_EQ(j.hiba, "");
}

// Exports that LibreOffice and Gnumeric really wrote of two sheets (tests/exportok: the sheets,
// the exports, and keszit.sh, which makes them anew), each with what the report prints of the
// prepared file: the sheet's rows as its cells say them, but for the row the export wrote so
// that it cannot be read as it stands (LibreOffice en-US groups 1,234.50 by the separator).
struct ExportFixtura {
  std::string fajl;
  std::string lap;
  int kihagyott = -1;  // the sheet's row, from 0, that is left out with a message
};

inline std::vector<std::string> LapSorai(const std::string& lap) {
  if (lap == "eredmenyek")
    return {
        "Kov\xC3\xA1"
        "cs" NB "Anna : 18.5\n",
        "Team" NB "2 : 11\n",
        "\xC3\x89rdi" NB "\xC3\x81gnes : 28.25\n",
        "Nagy" NB "\"Ede\" : 2.25\n",
        "Kis;" NB "P\xC3\xA1l," NB "ifj. : 4\n",
        "Szab\xC3\xB3" NB "T\xC3\xBCnde : 4.25\n",
        "Sz\xC5\x91ke" NB "\xC5\xB0rsula : 1233\n",
        "D\xC3\xA9nes : 0\n"};
  return {"Team" NB "1 : 7.5\n", "3D" NB "Klub : 12348.5\n", "Csapat" NB "12 : 0\n", "42 : 15\n"};
}

inline std::vector<ExportFixtura> ExportFixturak() {
  std::vector<ExportFixtura> f;
  for (const char* lap : {"eredmenyek", "csapatok"}) {
    // The workbooks themselves too, each program's .xlsx and .ods: the same rows, nothing guessed.
    for (const char* forma :
         {"lo-hu-pontosvesszo.csv", "lo-hu-idezett.csv", "lo-hu-tab-unicode.txt",
          "lo-hu-windows1250.csv", "lo-hu-vesszo.csv", "lo-en-vesszo.csv", "lo-en-tab.txt",
          "gnumeric-alap.csv", "gnumeric-hu.csv", "gnumeric-tab-windows.txt", "gnumeric-utf16.csv",
          "lo.xlsx", "lo.ods", "gnumeric.xlsx", "gnumeric.ods"}) {
      const bool csoportVesszovel = std::string(forma) == "lo-en-vesszo.csv";
      f.push_back({std::string(lap) + "." + forma, lap,
                   csoportVesszovel ? (std::string(lap) == "eredmenyek" ? 6 : 1) : -1});
    }
  }
  return f;
}

inline void PrintTo(const ExportFixtura& e, std::ostream* os) {
  *os << e.fajl;
}

// The test's name: the export's, its dots and dashes as underscores.
inline std::string ExportNeve(const testing::TestParamInfo<ExportFixtura>& i) {
  std::string n;
  for (char c : i.param.fajl) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return n;
}

// Runs the preparer on the export as a user would, then the report: status, the closing message
// and every report line.
template <class Futtat, class Szoveg>
void ExportotFuttat(const ExportFixtura& e, const TempKonyvtar& d, Futtat futtat, Szoveg szoveg) {
  const std::string nyers = Beolvas(std::filesystem::path(OSSZESITO_EXPORTOK) / e.fajl);
  ASSERT_FALSE(nyers.empty()) << e.fajl;
  d.Ir("export.csv", nyers);
  const auto r = futtat(OSSZESITO_ELOKESZITO, {"export.csv"}, std::filesystem::path());
  std::vector<std::string> sorok = LapSorai(e.lap);
  if (e.kihagyott >= 0) sorok.erase(sorok.begin() + e.kihagyott);
  const std::string kesz = "kesz: " + std::to_string(sorok.size()) +
                           " versenyzo kiirva ide: adat.txt" +
                           (e.kihagyott >= 0 ? ", 1 sor kihagyva\n" : "\n");
  EXPECT_TRUE(r.hiba.ends_with(szoveg(kesz))) << r.hiba;
  EXPECT_EQ(r.statusz, e.kihagyott >= 0 ? 1 : 0);
  std::string jelentes;
  for (const std::string& s : sorok) jelentes += s;
  const auto j = futtat(OSSZESITO, {}, std::filesystem::path());
  EXPECT_EQ(j.ki, szoveg(jelentes));
}

// The workbook of several sheets (tests/exportok/verseny.fods) as LibreOffice and Gnumeric save
// it, dropped on the preparer as it is: every message, the status and the report, byte for byte.
// The sheet has a formula, a percentage, grouped decimals, a team named 2, a date, a hidden row,
// an error, a boolean, text where a score belongs, a merged name; a second sheet, and a hidden
// third. Where the programs save a cell differently, the case says so.
struct MunkafuzetFixtura {
  std::string fajl;
  std::vector<std::string> kapcsolok;
  std::string hiba;      // standard error
  std::string jelentes;  // the report on the prepared file
  int statusz = 0;
};

// A report line of a name and the scores the sheet gives it, added in single precision and
// written as printf writes a float by %g.
inline std::string JelentesSora(const std::string& nev, std::initializer_list<float> pontok) {
  float osszeg = 0;
  for (float p : pontok) osszeg += p;
  char b[32];
  std::snprintf(b, sizeof b, "%g", static_cast<double>(osszeg));
  return nev + " : " + b + "\n";
}

inline std::vector<MunkafuzetFixtura> MunkafuzetFixturak() {
  const std::string jelentes = JelentesSora(
                                   "Kov\xC3\xA1"
                                   "cs" NB "Anna",
                                   {5.5f, 6, 1}) +
                               JelentesSora("Team" NB "2", {4, 0.1f}) +
                               JelentesSora("\xC3\x89rdi" NB "\xC3\x81gnes", {1234.5f, 8.25f, 0}) +
                               JelentesSora("2", {3, 4}) +
                               JelentesSora("Rejtett" NB "Rudi", {1, 2}) +
                               JelentesSora("\xC3\x96sszevont" NB "Olga", {7});
  struct Program {
    const char* fajl;
    const char* datum;    // what the date cell's message quotes
    const char* hibaSor;  // the error cell's message
    const char* logikai;  // what the boolean cell's message quotes
    bool rejtettLap;      // whether the file keeps the third sheet hidden
  };
  const Program programok[] = {
      {"verseny.lo.xlsx", "", "8. sor, B8 cella (\"#DIV/0!\"): hibaerteket ad a keplete\n", "",
       true},
      {"verseny.lo.ods", " (\"2026.12.21.\")",
       "8. sor, B8 cella (\"#DIV/0!\"): hibaerteket ad a keplete\n", " (\"IGAZ\")", true},
      // Gnumeric's .xlsx keeps no sheet hidden.
      {"verseny.gnumeric.xlsx", "", "8. sor, B8 cella (\"#DIV/0!\"): hibaerteket ad a keplete\n",
       "", false},
      // Gnumeric's .ods keeps an error as the text its Hungarian locale shows, and a boolean in
      // English.
      {"verseny.gnumeric.ods", " (\"2026.12.21.\")",
       "8. sor, B8 cella (\"#Z\xC3\x89R\xC3\x93OSZT\xC3\x93!\"): szoveg, nem szam\n", " (\"TRUE\")",
       true},
  };
  std::vector<MunkafuzetFixtura> v;
  // A cell's type says what is a number: the options for reading text do not apply.
  for (const char* k : {"--elvalaszto", "--tizedesjel", "--kodolas"}) {
    v.push_back(
        {"verseny.lo.xlsx",
         {std::string(k) + (k[2] == 'k' ? "=utf-8" : "=,")},
         Hasznalat(std::string("a(z) ") + k +
                   " kapcsolo munkafuzetre nem vonatkozik: a cellak tipusa megmondja, mi szam"),
         "",
         1});
  }
  v.push_back({"verseny.lo.xls",
               {},
               "regi Excel-munkafuzet (.xls) vagy mas Office-dokumentum: mentse .xlsx vagy .ods "
               "formatumban\n",
               "",
               1});
  for (const Program& p : programok) {
    const std::string fajta = std::string(p.fajl).ends_with(".xlsx")
                                  ? "munkafuzet: Office Open XML (.xlsx)\n"
                                  : "munkafuzet: OpenDocument (.ods)\n";
    v.push_back({p.fajl,
                 {},
                 fajta +
                     "lap: \"Eredm\xC3\xA9nyek\" (1. a 3 lap kozul)\nfejlec: 1. sor\n"
                     "szazalekos cellak: a pontszam a cella erteke (85% = 0.85)\n"
                     "rejtett sorok is beolvasva: 1 sor\n"
                     "6. sor, B6 cella" +
                     p.datum + ": datum vagy idopont, nem pontszam\n" + p.hibaSor +
                     "9. sor, B9 cella" + p.logikai +
                     ": logikai ertek (IGAZ vagy HAMIS), nem pontszam\n"
                     "10. sor, B10 cella (\"nem indult\"): szoveg, nem szam\n"
                     "kesz: 6 versenyzo kiirva ide: adat.txt, 4 sor kihagyva\n",
                 jelentes,
                 1});
    v.push_back({p.fajl,
                 {"--lap=2"},
                 fajta +
                     "lap: \"D\xC3\xB6nt\xC5\x91\" (2. a 3 lap kozul) (megadva)\nfejlec: 1. sor\n"
                     "kesz: 2 versenyzo kiirva ide: adat.txt\n",
                 JelentesSora("Kov\xC3\xA1"
                              "cs" NB "Anna",
                              {9}) +
                     JelentesSora("\xC3\x89rdi" NB "\xC3\x81gnes", {9.5f}),
                 0});
    v.push_back({p.fajl,
                 {"--lap=Titkos"},
                 fajta + "lap: \"Titkos\" (3. a 3 lap kozul" +
                     (p.rejtettLap ? "; a munkafuzetben rejtett" : "") +
                     ") (megadva)\nfejlec: nincs\nkesz: 1 versenyzo kiirva ide: adat.txt\n",
                 JelentesSora("Titkos" NB "Tam\xC3\xA1s", {1.5f}),
                 0});
    v.push_back({p.fajl,
                 {"--lap=Dont"},
                 "nincs ilyen lap a munkafuzetben: Dont (a lapok: \"Eredm\xC3\xA9nyek\", "
                 "\"D\xC3\xB6nt\xC5\x91\", \"Titkos\")\n",
                 "",
                 1});
  }
  return v;
}

inline void PrintTo(const MunkafuzetFixtura& e, std::ostream* os) {
  *os << e.fajl;
  for (const std::string& k : e.kapcsolok) *os << ' ' << k;
}

inline std::string MunkafuzetNeve(const testing::TestParamInfo<MunkafuzetFixtura>& i) {
  std::string n;
  for (const std::string& s : i.param.kapcsolok) n += s + "_";
  n += i.param.fajl;
  for (char& c : n) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return n;
}

// Copies the workbook into d under its own name, runs the preparer on it as a user would (the
// file given alone, as it is dropped on the program), then the report.
template <class Futtat, class Szoveg>
void MunkafuzetetFuttat(const MunkafuzetFixtura& e, const TempKonyvtar& d, Futtat futtat,
                        Szoveg szoveg) {
  const std::string nyers = Beolvas(std::filesystem::path(OSSZESITO_EXPORTOK) / e.fajl);
  ASSERT_FALSE(nyers.empty()) << e.fajl;
  d.Ir(e.fajl, nyers);
  std::vector<std::string> args = e.kapcsolok;
  args.push_back(e.fajl);
  const auto r = futtat(OSSZESITO_ELOKESZITO, args, std::filesystem::path());
  EXPECT_EQ(r.hiba, szoveg(e.hiba));
  EXPECT_EQ(r.statusz, e.statusz);
  EXPECT_EQ(r.ki, "");
  if (e.jelentes.empty()) {
    EXPECT_FALSE(std::filesystem::exists(d.Utvonal() / "adat.txt"));
    return;
  }
  const auto j = futtat(OSSZESITO, {}, std::filesystem::path());
  EXPECT_EQ(j.ki, szoveg(e.jelentes));
}
