// Sorbontas: one line of an export split into its fields by a separator, as spreadsheets write
// them (quotes around a field, "" for a quote inside, separators inside quotes), and read as a
// competitor: a name and the score fields after it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Szammezo.h"

// What separates the fields: a tab, a semicolon, a comma, or runs of spaces and tabs. Between
// runs of spaces the name is the words before the first that begins as a number does, as people
// type it.
enum class Elvalaszto { tab, pontosvesszo, vesszo, szokoz };

inline constexpr Elvalaszto kElvalasztok[] = {Elvalaszto::tab, Elvalaszto::pontosvesszo,
                                              Elvalaszto::vesszo, Elvalaszto::szokoz};

const char* ElvalasztoNeve(Elvalaszto e);

struct Mezo {
  std::string_view szoveg;  // without the quotes and the whitespace around it
  std::size_t sorszam = 0;  // which field of the line it is, from 1
};

// A line as a competitor. The views are into the line and into the scratch text given to Bont.
struct Sor {
  std::vector<std::string_view> nev;  // the name: one field, or the words before the first score
  std::vector<Mezo> pontok;           // the fields after the name that are not empty
  std::size_t mezok = 0;              // fields in the line
  bool lezaratlan = false;            // a quote was opened and not closed in the line
};

// Splits sor by e into ide; quoted fields are written out into tar, which it reuses.
void Bont(std::string_view sor, Elvalaszto e, Sor& ide, std::string& tar);

// What a line is. A line is a header's shape when it has fields after the name and none of them
// is a number (between runs of spaces: two words or more and no number).
enum class SorFajta { ures, fejlecszeru, ervenyes, csakNev, hibas };

enum class SorHiba { nincs, lezaratlanIdezojel, nincsNev, nemSzam };

struct Ertekeles {
  SorFajta fajta = SorFajta::ures;
  SorHiba hiba = SorHiba::nincs;
  const Mezo* mezo = nullptr;  // the field that is no number
  int pont = 0;                // score fields with a decimal point
  int vesszo = 0;              // score fields with a decimal comma
};

// What the split line is, its scores read with the decimal mark t, or with either mark when none
// is given yet.
Ertekeles Ertekel(const Sor& s, std::optional<Tizedesjel> t);

// Appends the name: its words and the whitespace inside a field joined by one joiner each, the
// no-break space U+00A0 (which the report takes as part of a word) or an underscore.
void NevIr(const Sor& s, bool alahuzas, std::string& ide);
