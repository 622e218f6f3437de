// Rekordok: the rows of an export under one separator, each split into its fields. A row is a
// line, or several where a quoted field goes on past a line's end, as spreadsheets write a cell
// with line breaks in it. Lines that hold nothing (UresSor) are left out.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "Kodolas.h"
#include "Sorbontas.h"

class Rekordok {
 public:
  // A quoted field goes on over at most this many lines; one not closed by then, or one whose
  // lines hold the separator outside that field, is taken as a quote left open in its line.
  static constexpr std::size_t kSorokMax = 8;

  Rekordok(std::string_view nyers, const KodolasFelismeres& k, Elvalaszto e);

  // The next row, split into s (its views stay valid until the next call); false at the end.
  bool Kovetkezo(Sor& s);
  // The row's first line and its number, from 1.
  std::string_view Szoveg() const { return szoveg; }
  std::size_t Sorszam() const { return sorszam; }

 private:
  struct Elore {
    std::string sor;
    std::size_t sorszam;
  };
  bool Sorbol(std::string_view& sor, std::size_t& szam);
  bool Folytatja(std::string_view sor) const;

  Sorok sorok;
  Elvalaszto e;
  std::string tar;
  std::deque<Elore> elore;  // lines read ahead for a field that went on, and not taken by it
  std::string jelen;        // the row, when it is not a view of the file
  std::string_view szoveg;
  std::size_t sorszam = 0;
};
