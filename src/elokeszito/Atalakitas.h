// Atalakitas: the rows of an export written as the report reads them, row by row: the name as
// one word, then each score in the report's grammar. A row that cannot be written faithfully is
// left out and said why; every row written is first read back by the report's reader.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Felismeres.h"
#include "Visszaolvasas.h"

// Where the prepared text goes, in large blocks of whole rows: false when it cannot be written.
struct Iro {
  void* ctx;
  bool (*ir)(void* ctx, std::string_view blokk);
};

// Where the messages go, one line each, given without its line feed.
struct Naplo {
  void* ctx;
  void (*ir)(void* ctx, std::string_view sor);
};

struct Osszegzes {
  std::size_t irt = 0;        // rows written
  std::size_t kihagyott = 0;  // rows left out, each with its message
  bool irasiHiba = false;     // writing failed: nothing after the failed block was written
  std::size_t belsoHiba = 0;  // the line of a row the report would read otherwise; 0 when none
};

// The rows written, gathered into blocks: each block is read back by the report's reader before
// it goes to the Iro, and a row left out is said through the Naplo.
class Kiado {
 public:
  Kiado(Iro ide, Naplo naploba) : iro(ide), naplo(naploba) {}

  // Where a row's text is appended, without its line feed.
  std::string& Blokk() { return blokk; }

  // The row appended to Blokk() from eleje: its name is the bytes up to nevVege, and pontok
  // scores follow it; sorszam is where it stands in the export, for messages. False when the
  // run must stop (a block's proof or its write failed).
  bool Sor(std::size_t sorszam, std::size_t eleje, std::size_t nevVege, std::size_t pontok);

  // A row left out: Blokk() is cut back to eleje, and the message said.
  void Kihagy(std::size_t eleje, std::string_view uzenet);

  // The last block proved and written, unless the run stopped; then the summary.
  Osszegzes Befejez();

 private:
  bool Kiad();

  const Iro iro;
  const Naplo naplo;
  Osszegzes o;
  std::string blokk;
  std::vector<IrtSor> irtak;
  std::vector<std::size_t> sorszamok;  // where each row gathered came from
  Visszaolvasas vissza;
};

// Whether the report reads the whole of szam, a number of the report's grammar, as one finite
// score; tar is scratch.
bool EgeszetOlvassa(std::string_view szam, std::string& tar);

// A field's or a row's text as a message quotes it: at most 40 bytes, cut between characters,
// its line breaks and tabs shown as spaces.
std::string Idezet(std::string_view s);

// Prepares the rows of nyers as f says it is; f holds no error.
Osszegzes Atalakit(std::string_view nyers, const Felismeres& f, bool alahuzas, Iro iro,
                   Naplo naplo);
