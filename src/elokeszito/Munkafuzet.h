// Munkafuzet: a workbook (.xlsx or .ods) read cell by cell, with each cell's type as the
// spreadsheet stored it, so that nothing about the data needs to be guessed. One sheet is read,
// streamed row by row; each row's cells that hold something go to a SorFogado.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Xml.h"
#include "Zip.h"

enum class CellaFajta {
  szoveg,       // text (shared, inline, rich text or a formula's text)
  szam,         // a number: ertek is its stored value in plain decimal
  szazalek,     // a number shown as a percentage: ertek is its value (0.85 for 85%)
  datum,        // a date or a time
  logikai,      // TRUE or FALSE
  hiba,         // an error value: ertek is its code (#N/A)
  ertekNelkul,  // a formula saved without its value
  ismeretlen,   // a type this reader does not know: ertek is its name
};

struct Cella {
  CellaFajta fajta = CellaFajta::szoveg;
  std::uint32_t oszlop = 0;  // from 1 (A)
  std::string_view ertek;
  // A number as the spreadsheet shows it: the text the file keeps beside the value (.ods), or
  // the value itself where its display cannot differ (.xlsx: a whole number under the General
  // or the 0 format); otherwise empty.
  std::string_view mutatott;
  bool rejtettOszlop = false;
};

struct CellaSor {
  std::size_t sorszam = 0;  // from 1, as the spreadsheet numbers it
  bool rejtett = false;
  std::vector<Cella> cellak;  // in the order of their columns; empty cells are not among them
};

// Where the rows go, in order: false stops the reading (the receiver says why itself).
struct SorFogado {
  void* ctx;
  bool (*fogad)(void* ctx, const CellaSor& sor);
};

enum class MunkafuzetFajta { xlsx, ods };

struct MunkafuzetOlvasas {
  MunkafuzetFajta fajta = MunkafuzetFajta::xlsx;
  std::string lap;             // the sheet read
  std::size_t lapSorszam = 0;  // from 1
  std::size_t lapok = 0;       // sheets in the workbook
  bool rejtettLap = false;
  bool megallt = false;  // the receiver stopped it
  std::string hiba;      // why the workbook cannot be read; empty when it was
  bool lapHiba = false;  // hiba is that no sheet is chosen, a message of its own
};

// Whether the file is a zip, as a workbook is: it begins with a local header or, empty, with
// the end record.
bool ZipFajl(std::string_view fajl);

// Whether the file is a compound document: an .xls, or a workbook encrypted with a password.
// The message for it, or empty.
std::string OsszetettDokumentum(std::string_view fajl);

// Reads the sheet that lap names (its name, or its number from 1; the first when none) of the
// zip fajl, which ZipFajl takes, into ide.
MunkafuzetOlvasas OlvasMunkafuzet(std::string_view fajl, const std::optional<std::string>& lap,
                                  SorFogado ide);

// The parts of the readers that both use.
namespace munkafuzet {

// What a workbook encrypted with a password is told.
inline constexpr const char* kJelszavas =
    "jelszoval vedett munkafuzet: nyissa meg, es mentse jelszo nelkul";

// Chooses a sheet among nevek by lap (as for OlvasMunkafuzet): its index, or the message why
// none is chosen.
struct Valasztas {
  std::size_t index = 0;
  std::string hiba;
};
Valasztas LapotValaszt(const std::vector<std::string>& nevek,
                       const std::optional<std::string>& lap);

// Reads the part e of zip through k, streamed: empty, or the message why it cannot be read
// (the handler's own reason among them).
std::string ReszOlvas(const Zip& zip, const ZipBejegyzes& e, XmlKezelo k);

// An attribute's value read as a count or an index, a decimal number of at most 9 digits: nincs
// when the attribute is not there, rossz when it is no such number.
unsigned AttributumSzam(std::optional<std::string_view> v, unsigned nincs, unsigned rossz);

// Whether s is a number of the report's grammar without a comma: what a workbook stores.
bool TaroltSzam(std::string_view s);

// The readers of the two kinds, from the zip opened.
MunkafuzetOlvasas OlvasXlsx(const Zip& zip, const std::optional<std::string>& lap, SorFogado ide);
MunkafuzetOlvasas OlvasOds(const Zip& zip, const std::optional<std::string>& lap, SorFogado ide);

}  // namespace munkafuzet
