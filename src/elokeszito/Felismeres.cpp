#include "Felismeres.h"

#include <algorithm>
#include <string>

#include "Felsorolo.h"

namespace {

// What one separator makes of the file.
struct Jelolt {
  Elvalaszto e;
  Sor sor = {};
  std::string tar = {};
  std::size_t ervenyes = 0;    // lines read as a name and numbers
  std::size_t pontszamok = 0;  // the scores of those lines
  std::size_t fejlec = 0;      // the first line's number when it has a header's shape
  bool elso = true;            // no line taken yet
  bool elvalaszt = false;      // some line split into more than one field
  int pont = 0, vesszo = 0;

  void Vesz(std::string_view s, std::size_t sorszam) {
    Bont(s, e, sor, tar);
    const Ertekeles r = Ertekel(sor, std::nullopt);
    elvalaszt = elvalaszt || sor.mezok > 1;
    if (elso) {
      elso = false;
      if (r.fajta == SorFajta::fejlecszeru) {
        fejlec = sorszam;
        return;
      }
    }
    if (r.fajta == SorFajta::ervenyes) {
      ++ervenyes;
      pontszamok += sor.pontok.size();
      pont += r.pont;
      vesszo += r.vesszo;
    }
  }
};

}  // namespace

bool UresSor(std::string_view sor) {
  for (char c : sor) {
    if (!Ures(c) && c != ';' && c != ',' && c != '"') return false;
  }
  return true;
}

Felismeres Felismer(std::string_view nyers, const Beallitasok& b) {
  Felismeres f;
  f.kodolas = FelismerKodolas(nyers, b.kodolas);
  if (f.kodolas.hiba != KodolasHiba::nincs) {
    f.hiba = FelismeresHiba::kodolas;
    return f;
  }
  std::vector<Jelolt> jeloltek;
  for (Elvalaszto e : kElvalasztok) {
    if (!b.elvalaszto || *b.elvalaszto == e) jeloltek.push_back({.e = e});
  }
  Sorok sorok(nyers, f.kodolas);
  std::size_t db = 0, elsoSor = 0;  // lines that are not left out, and the first of them
  for (std::string_view s; sorok.Kovetkezo(s);) {
    if (UresSor(s)) continue;
    if (db++ == 0) elsoSor = sorok.Sorszam();
    for (Jelolt& j : jeloltek) j.Vesz(s, sorok.Sorszam());
  }
  if (db == 0) {
    f.hiba = FelismeresHiba::uresFajl;
    return f;
  }
  // Of those that read the most lines, tab and semicolon before the rest: a tab or a semicolon
  // in a line is meant to separate. A comma may be a decimal mark between runs of spaces, so
  // between those two the one that reads more scores wins, the comma when they read as many.
  const Jelolt* legjobb = &jeloltek.front();
  for (const Jelolt& j : jeloltek) {
    if (j.ervenyes > legjobb->ervenyes ||
        (j.ervenyes == legjobb->ervenyes && j.e == Elvalaszto::szokoz &&
         legjobb->e == Elvalaszto::vesszo && j.pontszamok > legjobb->pontszamok))
      legjobb = &j;
  }
  // One line, given as the header, or read as a competitor by no separator and as a header by one.
  const bool fejlecszeru =
      b.fejlec
          ? *b.fejlec
          : legjobb->ervenyes == 0 && std::any_of(jeloltek.begin(), jeloltek.end(),
                                                  [](const Jelolt& j) { return j.fejlec != 0; });
  if (db == 1 && fejlecszeru) {
    f.fejlec = elsoSor;
    f.hiba = FelismeresHiba::csakFejlec;
    return f;
  }
  if (legjobb->ervenyes == 0 && !b.elvalaszto) {
    f.hiba = FelismeresHiba::elvalaszto;
    for (const Jelolt& j : jeloltek) {
      if (j.elvalaszt) f.jeloltek.push_back(j.e);
    }
    return f;
  }
  f.elvalaszto = legjobb->e;
  f.fejlec = b.fejlec ? (*b.fejlec ? elsoSor : 0) : legjobb->fejlec;
  if (b.tizedesjel) {
    f.tizedesjel = *b.tizedesjel;
  } else if (legjobb->pont > 0 && legjobb->vesszo > 0) {
    f.hiba = FelismeresHiba::tizedesjel;
  } else {
    f.tizedesjel = legjobb->vesszo > 0 ? Tizedesjel::vesszo : Tizedesjel::pont;
  }
  return f;
}
