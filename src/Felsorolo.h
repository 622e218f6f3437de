// The competitors of the data file, one per line, as an enumerator. It follows the sequential
// input file pattern: a read operation (Read) gives a status (norm, abnorm) and a record per
// call, and the enumerator built on it offers First, Next, End and Current.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Bemenet.h"
#include "PontszamAlak.h"
#include "Ures.h"

// The status of the last read: norm after a line was read, abnorm once no further line could be.
enum class Statusz { norm, abnorm };

// One line of the data file: the competitor's name and the scores in the order of the line.
// alak is the shape of the last score read into the record, the reader's first guess for the
// next one; like the list's memory, it is kept from line to line.
struct AdatRekord {
  std::string nev;
  std::vector<float> Bp;
  PontszamAlak alak;
};

// Readable bytes that filling a record needs after its line's line feed: the name is searched
// for eight bytes at a time, and the scores are read as OlvasPontszam reads them, the shape
// predictor's kAlakOlvasas bytes from a score's first byte, which is before the line feed.
inline constexpr std::size_t kSorTartalek = 14;
static_assert(kSorTartalek >= kPontszamTartalek && kSorTartalek + 2 >= kAlakOlvasas);

// Fills dx from the line sor: its name, and its scores up to the first token that is no score.
// The byte after sor is a line feed, followed by kSorTartalek readable bytes.
void SorRekordja(std::string_view sor, AdatRekord& dx);

// The summary of one competitor. nev views the enumerator's current record, so it stays valid
// until the next First or Next; copying the name for every line would cost an allocation.
struct Versenyzo {
  std::string_view nev;
  float osszpont;
};

class Felsorolo {
 public:
  // Opens adat.txt in the working directory; when that fails, says "Hibas fajl" on standard
  // error and ends the process with status 1: the one exit the enumerator makes.
  void Nyit();
  // Reads from the given source instead of adat.txt: the seam for tests and the fuzz target.
  void Nyit(Bemenet::Forras forras) { f.Nyit(forras); }
  void Zar();
  // h is called before every read of the data file.
  void OlvasasElott(Bemenet::Hivas h) { f.OlvasasElott(h); }
  // Whether standard output is the data file itself.
  bool AdatfajlAKimenet() const { return f.AKimenet(); }

  // Reads the next line of x into dx and sets sx: norm with a record, abnorm when no line is left.
  static void Read(Statusz& sx, AdatRekord& dx, Bemenet& x);

  // First and Next read a record. A read error of the data file, or a line for which memory
  // cannot be had, ends the enumeration as the end of the data does; Hibas and Elfogyott then
  // tell it from the end, and the report decides how the program ends.
  void First();
  void Next();
  bool End() const { return sf == Statusz::abnorm; }
  Versenyzo Current() const;
  bool Hibas() const { return f.Hibas(); }
  bool Elfogyott() const { return elfogyott || f.Elfogyott(); }

 protected:
  Bemenet f;
  Statusz sf = Statusz::abnorm;
  AdatRekord df;
  bool elfogyott = false;  // the record's room could not be had
};
