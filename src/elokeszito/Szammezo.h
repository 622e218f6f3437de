// Szammezo: a field that holds a number, as spreadsheets and people write one, with a decimal
// point or a decimal comma, its digits perhaps grouped by threes, and the same number in the
// report's grammar.
#pragma once

#include <string>
#include <string_view>

enum class Tizedesjel { pont, vesszo };

constexpr char TizedesjelKarakter(Tizedesjel t) {
  return t == Tizedesjel::pont ? '.' : ',';
}

// What a field is as a plain number: [+|-] (digits [mark [digits]] | mark digits)
// [(e|E) [+|-] digits], the mark a point or a comma; whole when it has no mark.
enum class SzamFajta { nem, egesz, pont, vesszo };

SzamFajta SzamFajtaja(std::string_view s);

// Whether a word begins as a number does (a digit, after a sign or a mark or both): between runs
// of spaces such a word ends the name, so that 5,5,5 is a score that is no number, not a name.
bool SzamszeruKezdet(std::string_view s);

// Reads s as a number where the decimal mark is t and appends it to ide in the report's grammar;
// false, with ide unchanged, when s is no such number. Besides a plain number (SzamFajtaja),
// the integer part may be grouped by threes as spreadsheets display it (1 234,50; 1.234,50;
// 1,234.50): one to three digits, then groups of three, each after the same grouping character,
// a space, a no-break space (U+00A0), a narrow no-break space (U+202F) or the mark that is not
// t; then the fraction, and no exponent. A minus sign (U+2212) may stand for the hyphen-minus.
// A grouping character that separates the fields
// (elvalaszto; 0 for none) groups nothing.
bool SzamOlvas(std::string_view s, Tizedesjel t, char elvalaszto, std::string& ide);

// Whether s may be grouped by threes as SzamOlvas reads it: one to three digits (after a sign)
// and then a grouping character. Cheap, and false for most numbers.
bool CsoportosLehet(std::string_view s);
