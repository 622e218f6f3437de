// Visszaolvasas: the proof that the report reads every prepared row as it was written. The rows
// are read back with the report's own line reader, which must give each row's name and every
// score written for it.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "Bemenet.h"
#include "Felsorolo.h"

// One row as it was written: where its name stands in the block and how many scores follow it.
struct IrtSor {
  std::size_t nevEleje = 0;
  std::size_t nevHossz = 0;
  std::size_t pontok = 0;
};

class Visszaolvasas {
 public:
  Visszaolvasas();
  Visszaolvasas(const Visszaolvasas&) = delete;
  Visszaolvasas& operator=(const Visszaolvasas&) = delete;

  // Reads the block of whole rows as the report would: the index of the first row that does not
  // read as written, or sorok.size() when every row does. The blocks of one file are given in
  // order, so that the reader goes on from one to the next as it does through a file.
  std::size_t Ellenoriz(std::string_view blokk, const std::vector<IrtSor>& sorok);

 private:
  static long Olvas(void* ctx, char* hova, std::size_t n);

  Bemenet be;
  AdatRekord rekord;
  std::string_view hatra;  // what the reader has not yet taken of the block
};
