// A data source in memory for the line reader: hands out its bytes at most `darab` at a time and,
// if asked, fails with a read error once they are used up.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "Bemenet.h"

struct MemoriaForras {
  std::string adat;
  std::size_t darab = 1 << 20;
  bool hibaAVegen = false;
  std::size_t hol = 0;

  Bemenet::Forras Forras() { return {this, &Olvas}; }

  static long Olvas(void* ctx, char* hova, std::size_t n) {
    auto& m = *static_cast<MemoriaForras*>(ctx);
    if (m.hol == m.adat.size()) return m.hibaAVegen ? -1 : 0;
    const std::size_t k = std::min({n, m.darab, m.adat.size() - m.hol});
    std::memcpy(hova, m.adat.data() + m.hol, k);
    m.hol += k;
    return static_cast<long>(k);
  }
};
