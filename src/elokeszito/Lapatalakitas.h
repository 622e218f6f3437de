// Lapatalakitas: a workbook sheet's rows written as the report reads them. The first cell of a
// row that holds something is the name, the cells after it are its scores, each the value the
// cell stores. A row whose name or score cell is of a kind no score is (text, a date, a boolean,
// an error, a formula saved without its value) is left out and said why; a header is told as the
// exports' is.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "Atalakitas.h"
#include "Munkafuzet.h"

class LapAtalakito {
 public:
  // fejlec: what the command line says of the first row, if it says anything.
  LapAtalakito(std::optional<bool> fejlec, bool alahuzas, Iro iro, Naplo naplo);

  // The next row of the sheet; false when the run must stop (Hiba(), or the Osszegzes, says why).
  bool Sor(const CellaSor& s);
  // The receiver of OlvasMunkafuzet.
  SorFogado Fogado();

  // Once the sheet is read.
  Osszegzes Befejez();

  std::size_t Fejlec() const { return fejlec; }     // the header's row, 0 when there is none
  const std::string& Hiba() const { return hiba; }  // a first row that may be either
  bool Szazalek() const { return szazalek; }        // a percentage was read as its value
  std::size_t RejtettSorok() const { return rejtettSorok; }
  std::size_t RejtettCellak() const { return rejtettCellak; }  // cells of hidden columns read

 private:
  bool ElsoSor(const CellaSor& s);
  void Kihagy(std::size_t eleje, const CellaSor& s, const Cella& c, std::string_view ok);

  const std::optional<bool> fejlecMegadva;
  const bool alahuzas;
  Kiado kiado;
  bool elso = true;
  std::size_t fejlec = 0;
  std::string hiba;
  bool szazalek = false;
  std::size_t rejtettSorok = 0, rejtettCellak = 0;
  std::string tar;
};
