#include "Kimenet.h"

#include <cstring>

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

// A line goes into the room left, with the carriage return of the platform's text before its
// line feed; when it does not fit, what is gathered goes out first, and a line larger than the
// whole room goes out on its own, as a line is written when nothing is gathered.
bool Kimenet::Gyujt(std::string_view a, std::string_view b) {
  if (hibas) return false;
  const std::string_view utolso = b.empty() ? a : b;
  const bool crLf = kSorvegCr && !utolso.empty() && utolso.back() == '\n';
  const std::size_t n = a.size() + b.size() + (crLf ? 1 : 0);
  if (n > kGyujto - gyujtott) {
    if (!Kiurit()) return false;
    if (n > kGyujto) {
      const long r = Egyszer(a, b);
      if (Maradek(a, b, r)) return true;
      hibas = true;
      return false;
    }
  }
  char* p = gyujto.get() + gyujtott;
  std::memcpy(p, a.data(), a.size());
  std::memcpy(p + a.size(), b.data(), b.size());
  if (crLf) {
    p[n - 2] = '\r';
    p[n - 1] = '\n';
  }
  gyujtott += n;
  return true;
}

bool Kimenet::Kiurit() {
  if (hibas) return false;
  for (std::size_t kesz = 0; kesz < gyujtott;) {
    const std::string_view maradek(gyujto.get() + kesz, gyujtott - kesz);
    const long r =
        cel.ir != nullptr ? cel.ir(cel.ctx, maradek, {}) : SzabvanyosKimenetBlokk(maradek);
    if (r <= 0) {
      hibas = true;
      gyujtott = 0;
      return false;
    }
    irt = true;
    kesz += static_cast<std::size_t>(r);
  }
  gyujtott = 0;
  return true;
}

bool Kimenet::Zar() {
  const bool kiurult = Kiurit();
  return kiurult && (!irt || (cel.zar != nullptr ? cel.zar(cel.ctx) : SzabvanyosKimenetZar()));
}
