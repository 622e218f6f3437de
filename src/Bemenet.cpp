#include "Bemenet.h"

#include <cstdlib>
#include <cstring>

#include "Rendszer.h"
#include "Sorvege.h"

namespace {

static_assert(Bemenet::kTartalek >= kSorVegeTartalek,
              "the line feed is searched for past the data");

// Large enough that a read costs little per line, small enough for a few MiB of memory at most.
constexpr std::size_t kBlokk = 256 * 1024;

long OlvasFajlbol(void* ctx, char* hova, std::size_t n) {
  return AdatfajlOlvas(*static_cast<int*>(ctx), hova, n);
}

}  // namespace

bool Bemenet::Nyit(const char* nev) {
  Zar();
  fd = AdatfajlNyit(nev);
  if (fd < 0) return false;
  forras = {&fd, OlvasFajlbol};
  nyitva = true;
  return true;
}

void Bemenet::Nyit(Forras f) {
  Zar();
  forras = f;
  nyitva = true;
}

void Bemenet::Zar() {
  if (fd >= 0) AdatfajlZar(fd);
  fd = -1;
  nyitva = false;
  kiolvasva = hiba = elfogyott = false;
  eleje = keresett = teli = 0;
}

bool Bemenet::Sor(std::string_view& sor) {
  if (!nyitva) return false;
  for (;;) {
    const char* kezd = puffer.get() + eleje;
    const std::size_t van = teli - eleje;
    const char* const lf = van > keresett ? SorVege(kezd + keresett, kezd + van) : nullptr;
    if (lf != nullptr) {
      const auto hossz = static_cast<std::size_t>(lf - kezd);
      sor = std::string_view(kezd, hossz);
      eleje += hossz + 1;
      keresett = 0;
      return true;
    }
    keresett = van;
    if (hiba || elfogyott) return false;
    if (kiolvasva) {
      if (van == 0) return false;
      puffer[teli] = '\n';  // there is always room: the buffer has kTartalek bytes past meret
      sor = std::string_view(kezd, van);  // the last line, without a line feed
      eleje = teli;
      keresett = 0;
      return true;
    }
    Tolt();
  }
}

// Reads one more block behind the unfinished line, first moving that line to the front, and
// growing the buffer by half when the line fills most of it: while the line is copied the old
// and the new buffer take 2.5 times the line, and the buffer stays within 1.5 times it. Once an
// unusually long line is done, the buffer goes back to one block, so that what it took is given
// back. A buffer that cannot be had ends the reading as Elfogyott says, with no exception to
// make: where memory is that short, the runtime may have no room to make one.
void Bemenet::Tolt() {
  if (elott.hiv != nullptr) elott.hiv(elott.ctx);  // before the buffer may grow, too
  const std::size_t van = teli - eleje;
  const bool visszaad = meret > kBlokk && van < kBlokk / 2;
  if (meret - van < kBlokk / 2 || visszaad) {
    const std::size_t ujMeret = meret == 0 || visszaad ? kBlokk : meret + meret / 2;
    // malloc: operator new, even its nothrow form, reports failure by an exception.
    Puffer uj(static_cast<char*>(std::malloc(ujMeret + kTartalek)), &std::free);
    if (!uj) {
      elfogyott = true;
      return;
    }
    if (van > 0) std::memcpy(uj.get(), puffer.get() + eleje, van);
    puffer = std::move(uj);
    meret = ujMeret;
  } else if (eleje > 0) {
    std::memmove(puffer.get(), puffer.get() + eleje, van);
  }
  eleje = 0;
  teli = van;
  const long r = forras.olvas(forras.ctx, puffer.get() + teli, meret - teli);
  if (r < 0) {
    hiba = true;
  } else if (r == 0) {
    kiolvasva = true;
  } else {
    teli += static_cast<std::size_t>(r);
  }
  std::memset(puffer.get() + teli, 0, kTartalek);  // what scanners may read past the data
}
