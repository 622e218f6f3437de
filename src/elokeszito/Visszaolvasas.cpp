#include "Visszaolvasas.h"

#include <cstring>
#include <new>

Visszaolvasas::Visszaolvasas() {
  be.Nyit(Bemenet::Forras{this, &Olvas});
}

// The reader asks for more only when it has no whole line left, so it never finds the block
// used up while a block's rows are read: the end of the data is never taken for the end of a
// block.
long Visszaolvasas::Olvas(void* ctx, char* hova, std::size_t n) {
  auto& v = *static_cast<Visszaolvasas*>(ctx);
  const std::size_t k = n < v.hatra.size() ? n : v.hatra.size();
  std::memcpy(hova, v.hatra.data(), k);
  v.hatra.remove_prefix(k);
  return static_cast<long>(k);
}

std::size_t Visszaolvasas::Ellenoriz(std::string_view blokk, const std::vector<IrtSor>& sorok) {
  hatra = blokk;
  for (std::size_t i = 0; i < sorok.size(); ++i) {
    Statusz s;
    Felsorolo::Read(s, rekord, be);
    // The reader ends where it finds no memory for a line: that is no row read otherwise.
    if (be.Elfogyott()) throw std::bad_alloc();
    const IrtSor& v = sorok[i];
    if (s != Statusz::norm || rekord.nev != blokk.substr(v.nevEleje, v.nevHossz) ||
        rekord.Bp.size() != v.pontok)
      return i;
  }
  return sorok.size();
}
