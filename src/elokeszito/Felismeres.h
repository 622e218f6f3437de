// Felismeres: what an export is, guessed once from the whole file: its encoding, what separates
// its fields, its decimal mark and whether its first row is a header. What the command line
// gives is taken instead of a guess.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "Kodolas.h"
#include "Sorbontas.h"
#include "Szammezo.h"

struct Beallitasok {
  std::optional<Kodolas> kodolas;
  std::optional<Elvalaszto> elvalaszto;
  std::optional<Tizedesjel> tizedesjel;
  std::optional<bool> fejlec;
  bool alahuzas = false;  // names joined with _ instead of the no-break space
};

enum class FelismeresHiba {
  nincs,
  kodolas,     // the encoding cannot be taken (kodolas.hiba says why)
  uresFajl,    // no line with anything but whitespace, separators and quotes
  csakFejlec,  // the header is the only row
  elvalaszto,  // no separator gives a single competitor with scores
  tizedesjel,  // decimal points and decimal commas both stand in the scores
};

struct Felismeres {
  KodolasFelismeres kodolas;
  Elvalaszto elvalaszto = Elvalaszto::szokoz;
  Tizedesjel tizedesjel = Tizedesjel::pont;
  std::size_t fejlec = 0;  // the header's line number, 0 when there is none
  FelismeresHiba hiba = FelismeresHiba::nincs;
  std::vector<Elvalaszto> jeloltek;  // when no separator fits: those that split some line
};

// A line that holds nothing but whitespace, separators and quotes: a blank line, or a row whose
// fields are all empty. Such lines are left out.
bool UresSor(std::string_view sor);

// Which separator fits best: the one that reads the most lines as a name and numbers. Of those
// that read as many, a tab, then a semicolon: in a line they are meant to separate, so a tab file
// with "Team 2" in it is read by its tabs, and a file of "Kovacs Anna;5,5" lines by its
// semicolons, not as "Kovacs Anna;5" and 5. Between a comma and runs of spaces, the one that
// reads more scores ("Anna 5 6,5" is three scores between spaces, not the name "Anna 5 6" and
// 5), the comma when they read as many. A header, blank lines and rows left out count for none.
Felismeres Felismer(std::string_view nyers, const Beallitasok& b);
