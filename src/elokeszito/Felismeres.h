// Felismeres: what an export is, told once from the whole file: its encoding, what separates its
// fields, its decimal mark and whether its first row is a header. Every setting that could read
// the file is a candidate. Rules that are certain for the shapes people write (Szabalyok, in
// Felismeres.cpp) set candidates aside; when those left read some row differently, the file is
// not guessed at: the first such row is said with both readings and the options that choose
// each. What the command line gives is taken instead of a guess.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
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
  elvalaszto,  // no separator reads a single competitor with scores
  tizedesjel,  // decimal points and decimal commas both stand in the scores
  ketertelmu,  // two settings read a row differently (ketertelmu says which)
};

// The first row that two candidates read differently: how each reads it, and the options that
// choose it.
struct Ketertelmuseg {
  std::size_t sorszam = 0;
  std::string sor;  // the row's text
  std::string olvasat[2];
  std::string kapcsolo[2];
};

struct Felismeres {
  KodolasFelismeres kodolas;
  Elvalaszto elvalaszto = Elvalaszto::szokoz;
  Tizedesjel tizedesjel = Tizedesjel::pont;
  std::size_t fejlec = 0;  // the header's line number, 0 when there is none
  FelismeresHiba hiba = FelismeresHiba::nincs;
  std::vector<Elvalaszto> jeloltek;  // when no separator fits: those that split some row
  Ketertelmuseg ketertelmu;
};

Felismeres Felismer(std::string_view nyers, const Beallitasok& b);

// Whether a field is a title that a header puts above the names (Nev, Név, Name, Versenyző,
// Csapat, ...), in any case, a colon after it or not; words without digits may follow the title
// (Versenyző neve), a number may not (Csapat 2 is a team).
bool NevOszlopCim(std::string_view mezo);
