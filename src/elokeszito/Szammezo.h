// Szammezo: a field that holds a number, as spreadsheets and people write one, with a decimal
// point or a decimal comma, and the same number in the report's grammar.
#pragma once

#include <string>
#include <string_view>

enum class Tizedesjel { pont, vesszo };

// What a field is as a number: [+|-] (digits [mark [digits]] | mark digits) [(e|E) [+|-] digits],
// the mark a point or a comma; whole when it has no mark.
enum class SzamFajta { nem, egesz, pont, vesszo };

SzamFajta SzamFajtaja(std::string_view s);

// Whether a word begins as a number does (a digit, after a sign or a mark or both): between runs
// of spaces such a word ends the name, so that 5,5,5 is a score that is no number, not a name.
bool SzamszeruKezdet(std::string_view s);

// Whether a field of that kind is a number where the decimal mark is t.
constexpr bool SzamE(SzamFajta f, Tizedesjel t) {
  return f == SzamFajta::egesz || (f == SzamFajta::pont && t == Tizedesjel::pont) ||
         (f == SzamFajta::vesszo && t == Tizedesjel::vesszo);
}

// Appends the number s (SzamE for t) in the report's grammar: its comma made a point.
void SzamIr(std::string_view s, std::string& ide);
