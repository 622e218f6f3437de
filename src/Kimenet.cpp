#include "Kimenet.h"

#include "Rendszer.h"

namespace {

long IrSzabvanyosra(void*, std::string_view a, std::string_view b) {
  return SzabvanyosKimenetIr(a, b);
}

bool ZarSzabvanyost(void*) {
  return SzabvanyosKimenetZar();
}

}  // namespace

Kimenet::Kimenet() : cel{nullptr, IrSzabvanyosra, ZarSzabvanyost} {}

bool Kimenet::Ir(std::string_view a, std::string_view b) {
  while (!a.empty() || !b.empty()) {
    const long r = cel.ir(cel.ctx, a, b);
    if (r <= 0) return false;  // nothing taken of a nonempty write is a failure too
    irt = true;
    auto vett = static_cast<std::size_t>(r);
    const std::size_t elol = vett < a.size() ? vett : a.size();
    a.remove_prefix(elol);
    vett -= elol;
    b.remove_prefix(vett < b.size() ? vett : b.size());
  }
  return true;
}

bool Kimenet::Zar() {
  return !irt || cel.zar(cel.ctx);
}
