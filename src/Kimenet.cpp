#include "Kimenet.h"

bool Kimenet::Maradek(std::string_view a, std::string_view b, long r) {
  for (;;) {
    if (r <= 0) return a.empty() && b.empty();  // nothing taken of a nonempty write is a failure
    irt = true;
    auto vett = static_cast<std::size_t>(r);
    const std::size_t elol = vett < a.size() ? vett : a.size();
    a.remove_prefix(elol);
    vett -= elol;
    b.remove_prefix(vett < b.size() ? vett : b.size());
    if (a.empty() && b.empty()) return true;
    r = Egyszer(a, b);
  }
}

bool Kimenet::Zar() {
  return !irt || (cel.zar != nullptr ? cel.zar(cel.ctx) : SzabvanyosKimenetZar());
}
