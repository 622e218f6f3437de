/*
 * Turns the rows of a sheet into lines in the Kiado's block, one row at a time as the workbook
 * reader hands them over through Fogado. The first row that holds cells is judged as a header
 * before anything is written; its outcome is either no output, a stop with a message, or treatment
 * as data. A data row is built directly in the block, name first and then scores, and its starting
 * offset is kept so that a bad cell can hand the row to Kihagy. Befejez comes last, after the
 * reader has finished.
 */
#include "Lapatalakitas.h"

#include <string_view>

#include "Felismeres.h"
#include "Sorbontas.h"

namespace {

// A column's letters, as the spreadsheet heads it: 1 A, 27 AA.
std::string Betuk(std::uint32_t oszlop) {
  std::string b;
  // Letters have no zero digit, so 1 is taken off before each division: 28 gives B, then 1 gives
  // A, so AB; 26 gives Z and stops.
  for (; oszlop > 0; oszlop = (oszlop - 1) / 26)
    b.insert(b.begin(), static_cast<char>('A' + (oszlop - 1) % 26));
  return b;
}

// Why a cell of this kind is no score; null for the kinds that are.
const char* NemPontszam(CellaFajta f) {
  switch (f) {
    case CellaFajta::szam:
    case CellaFajta::szazalek:
      return nullptr;
    case CellaFajta::szoveg:
      return "szoveg, nem szam";
    case CellaFajta::datum:
      return "datum vagy idopont, nem pontszam";
    case CellaFajta::logikai:
      return "logikai ertek (IGAZ vagy HAMIS), nem pontszam";
    case CellaFajta::hiba:
      return "hibaerteket ad a keplete";
    case CellaFajta::ertekNelkul:
      return "a keplet erteke nincs elmentve: nyissa meg es mentse ujra a fajlt";
    case CellaFajta::ismeretlen:
      return "ismeretlen cellatipus";
  }
  return "ismeretlen cellatipus";
}

enum class Fejlecsor { nem, igen, ketes };

// Whether a first row is a header, as an export's first row is: score cells of text (or dates)
// are column titles; so are the column numbers 1, 2, ..., n under a name column's title, and
// without one they may be titles or scores.
Fejlecsor Fejlece(const CellaSor& s) {
  const Cella& nev = s.cellak.front();
  // Needs at least one cell; Sor turns empty rows away first.
  if (nev.fajta != CellaFajta::szoveg) return Fejlecsor::nem;
  const bool cim = NevOszlopCim(nev.ertek);
  std::size_t szamok = 0, szovegek = 0;
  bool sorban = true;  // the numbers are 1, 2, ... in order
  for (std::size_t i = 1; i < s.cellak.size(); ++i) {
    const Cella& c = s.cellak[i];
    if (c.fajta == CellaFajta::szam) {
      ++szamok;
      // Compared as text after counting, so the second number must be stored as exactly "2".
      sorban = sorban && c.ertek == std::to_string(szamok);
    } else if (c.fajta == CellaFajta::szoveg || c.fajta == CellaFajta::datum) {
      ++szovegek;
    } else {
      return Fejlecsor::nem;
    }
  }
  if (szamok == 0) return szovegek > 0 || cim ? Fejlecsor::igen : Fejlecsor::nem;
  if (szovegek > 0) return cim ? Fejlecsor::igen : Fejlecsor::nem;
  // A lone 1 after an ordinary name is taken as a score; 1, 2 after it could be either, so the
  // user is asked.
  if (sorban) return cim ? Fejlecsor::igen : szamok > 1 ? Fejlecsor::ketes : Fejlecsor::nem;
  return cim ? Fejlecsor::ketes : Fejlecsor::nem;
}

}  // namespace

LapAtalakito::LapAtalakito(std::optional<bool> fejlecMegadott, bool alahuzassal, Iro iro,
                           Naplo naplo)
    : fejlecMegadva(fejlecMegadott), alahuzas(alahuzassal), kiado(iro, naplo) {}

// The receiver holds a bare pointer to this object, which must stay in place while the sheet is
// read.
SorFogado LapAtalakito::Fogado() {
  return {this, [](void* c, const CellaSor& s) { return static_cast<LapAtalakito*>(c)->Sor(s); }};
}

bool LapAtalakito::ElsoSor(const CellaSor& s) {
  elso = false;
  Fejlecsor f = Fejlece(s);
  // An answer from the command line replaces the guess, so the doubtful case cannot remain.
  if (fejlecMegadva) f = *fejlecMegadva ? Fejlecsor::igen : Fejlecsor::nem;
  if (f == Fejlecsor::ketes) {
    hiba = "a(z) " + std::to_string(s.sorszam) + ". sor fejlec is lehet, versenyzo is (" +
           Idezet(s.cellak.front().ertek) + " es szamok); valasszon: --fejlec vagy --nincs-fejlec";
    return false;
  }
  if (f == Fejlecsor::igen) fejlec = s.sorszam;
  return true;
}

void LapAtalakito::Kihagy(std::size_t eleje, const CellaSor& s, const Cella& c,
                          std::string_view ok) {
  std::string u = std::to_string(s.sorszam) + ". sor, " + Betuk(c.oszlop) +
                  std::to_string(s.sorszam) + " cella";
  // What the spreadsheet shows is preferred, as that is what the user can find in the sheet.
  const std::string_view mit = c.mutatott.empty() ? c.ertek : c.mutatott;
  if (!mit.empty()) u += " (" + Idezet(mit) + ")";
  u += ": ";
  u += ok;
  kiado.Kihagy(eleje, u);
}

bool LapAtalakito::Sor(const CellaSor& s) {
  // Comes before the header test, so blank rows above the header do not use it up.
  if (s.cellak.empty()) return true;
  if (elso) {
    if (!ElsoSor(s)) return false;
    if (fejlec != 0) return true;
  }
  std::string& blokk = kiado.Blokk();
  const std::size_t eleje = blokk.size();
  const Cella& nev = s.cellak.front();
  std::string_view nevSzoveg;
  if (nev.fajta == CellaFajta::szoveg) {
    nevSzoveg = nev.ertek;
  } else if (nev.fajta == CellaFajta::szam && !nev.mutatott.empty()) {
    nevSzoveg = nev.mutatott;
  } else {
    Kihagy(eleje, s, nev,
           nev.fajta == CellaFajta::szam
               ? "a nev szam, amelynek a megjelenese nem all a fajlban (irja be szovegkent)"
               : "a nev helyen nem szoveg all");
    // True, since a row left out does not stop the reading.
    return true;
  }
  NevIr({&nevSzoveg, 1}, alahuzas, blokk);
  const std::size_t nevVege = blokk.size();
  std::size_t rejtett = nev.rejtettOszlop ? 1 : 0;
  bool szazalekos = false;
  for (std::size_t i = 1; i < s.cellak.size(); ++i) {
    const Cella& c = s.cellak[i];
    if (const char* ok = NemPontszam(c.fajta); ok != nullptr) {
      Kihagy(eleje, s, c, ok);
      return true;
    }
    if (!munkafuzet::TaroltSzam(c.ertek)) {
      Kihagy(eleje, s, c, "a cella erteke nem olvashato szam");
      return true;
    }
    if (!EgeszetOlvassa(c.ertek, tar)) {
      Kihagy(eleje, s, c, "kivul esik az egyszeres pontossag tartomanyan");
      return true;
    }
    // The stored text goes out unchanged: a cell showing 85% is written as 0.85.
    blokk += ' ';
    blokk += c.ertek;
    szazalekos = szazalekos || c.fajta == CellaFajta::szazalek;
    rejtett += c.rejtettOszlop ? 1 : 0;
  }
  // Updated only once every cell has passed, so rows left out for a bad cell add nothing to the
  // percentage flag or the hidden counts.
  szazalek = szazalek || szazalekos;
  rejtettSorok += s.rejtett ? 1 : 0;
  rejtettCellak += rejtett;
  return kiado.Sor(s.sorszam, eleje, nevVege, s.cellak.size() - 1);
}

Osszegzes LapAtalakito::Befejez() {
  return kiado.Befejez();
}
