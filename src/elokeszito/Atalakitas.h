// Atalakitas: the rows of an export written as the report reads them, row by row: the name as
// one word, then each score in the report's grammar. A row that cannot be written faithfully is
// left out and said why; every row written is first read back by the report's reader.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Felismeres.h"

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

// A field's or a row's text as a message quotes it: at most 40 bytes, cut between characters,
// its line breaks and tabs shown as spaces.
std::string Idezet(std::string_view s);

// Prepares the rows of nyers as f says it is; f holds no error.
Osszegzes Atalakit(std::string_view nyers, const Felismeres& f, bool alahuzas, Iro iro,
                   Naplo naplo);
