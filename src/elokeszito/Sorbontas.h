// Sorbontas: one row of an export split into its fields by a separator, as spreadsheets write
// them (quotes around a field, "" for a quote inside, separators and line breaks inside quotes),
// and read as a competitor: a name and the score fields after it.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Szammezo.h"

// What separates the fields: a tab, a semicolon, a comma, or runs of spaces and tabs. Between
// runs of spaces the name is the words before the first that begins as a number does, as people
// type it, unless it is quoted.
enum class Elvalaszto { tab, pontosvesszo, vesszo, szokoz };

// Everything the program knows of a separator, one row each, in the order of priority where more
// than one is certain: the character (0 for runs of spaces), how the command line spells it, and
// how messages name it.
struct ElvalasztoLeiras {
  Elvalaszto e;
  char jel;
  const char* kapcsolo;  // the value of --elvalaszto
  const char* nev;       // in messages
};

inline constexpr ElvalasztoLeiras kElvalasztok[] = {
    {Elvalaszto::tab, '\t', "tab", "tabulator"},
    {Elvalaszto::pontosvesszo, ';', ";", "';'"},
    {Elvalaszto::vesszo, ',', ",", "','"},
    {Elvalaszto::szokoz, 0, "szokoz", "szokozok"},
};

// An option's value as the help and the messages write it: ; and , in quotes, as a shell takes
// ; for itself.
std::string KapcsoloErtek(std::string_view v);

constexpr const ElvalasztoLeiras& Leiras(Elvalaszto e) {
  return kElvalasztok[static_cast<int>(e)];
}

static_assert(Leiras(Elvalaszto::tab).e == Elvalaszto::tab &&
                  Leiras(Elvalaszto::pontosvesszo).e == Elvalaszto::pontosvesszo &&
                  Leiras(Elvalaszto::vesszo).e == Elvalaszto::vesszo &&
                  Leiras(Elvalaszto::szokoz).e == Elvalaszto::szokoz,
              "the table is in the order of the enumeration");

struct Mezo {
  std::string_view szoveg;  // without the quotes and the whitespace around it
  std::size_t sorszam = 0;  // which field of the row it is, from 1
};

// A row as a competitor. The views are into the row and into the scratch text given to Bont.
struct Sor {
  std::vector<std::string_view> nev;  // the name: one field, or the words before the first score
  std::vector<Mezo> pontok;           // the fields after the name that are not empty
  std::size_t mezok = 0;              // fields in the row
  bool lezaratlan = false;            // a quote was opened and not closed in the row
  bool szovegIdezetUtan = false;      // a field went on after its closing quote, as no export has
  bool tobbSoros = false;             // the row is more than one line (Rekordok sets it)
};

// Whether a field's text holds a line break, as a cell of several lines does.
constexpr bool TobbSoros(std::string_view mezo) {
  return mezo.find_first_of("\r\n") != std::string_view::npos;
}

// Splits sor by e into ide; quoted fields are written out into tar, which it reuses.
void Bont(std::string_view sor, Elvalaszto e, Sor& ide, std::string& tar);

// A row that holds nothing but whitespace, separators and quotes: a blank line, or a row whose
// fields are all empty. Such rows are left out whatever separates the fields.
bool UresSor(std::string_view sor);

// What a row is as a competitor.
enum class SorFajta { ures, ervenyes, csakNev, hibas };

enum class SorHiba {
  nincs,
  lezaratlanIdezojel,  // a quote opened and not closed
  nincsNev,            // scores without a name
  nemSzam,             // a score field that is no number (mezo)
  tobbSorosPontszam,   // a quoted score field with a line break in it (mezo)
  nevPontszammal,      // a name field that ends in what only scores are: a separator missing?
};

struct Olvasat {
  SorFajta fajta = SorFajta::ures;
  SorHiba hiba = SorHiba::nincs;
  const Mezo* mezo = nullptr;  // the field the error is in
};

// Reads the split row as a competitor with the decimal mark t and, when it is one, appends its
// line in the report's grammar (without the line feed) to ide: the name, its words and the
// whitespace inside a field joined by one joiner each, the no-break space U+00A0 (which the
// report takes as part of a word) or an underscore; then each score. Otherwise ide is unchanged.
Olvasat Olvas(const Sor& s, Elvalaszto e, Tizedesjel t, bool alahuzas, std::string& ide);

// Appends a name made of reszek (fields or words) to ide as one word of the report: its words,
// and the parts, joined by one joiner each, the no-break space U+00A0 or, with alahuzas, _.
void NevIr(std::span<const std::string_view> reszek, bool alahuzas, std::string& ide);

// Whether words, split by runs of spaces, end in what no name ends in: two numbers or more, or
// a number with a fraction, a sign or an exponent. A name may end in one whole number, as Team 2
// does, or an ordinal (2.).
bool PontszamokkalVegzodik(std::string_view szavak);
