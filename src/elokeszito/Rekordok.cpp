#include "Rekordok.h"

Rekordok::Rekordok(std::string_view nyers, const KodolasFelismeres& k, Elvalaszto elv)
    : sorok(nyers, k), e(elv) {}

bool Rekordok::Sorbol(std::string_view& sor, std::size_t& szam) {
  if (!sorok.Kovetkezo(sor)) return false;
  szam = sorok.Sorszam();
  return true;
}

// A line that a quoted field goes on into holds no separator before that field's closing quote:
// otherwise the quote is more likely one left open than a cell of several lines.
bool Rekordok::Folytatja(std::string_view sor) const {
  const std::string_view elotte = sor.substr(0, sor.find('"'));
  return elotte.find(Leiras(e).jel) == std::string_view::npos;
}

bool Rekordok::Kovetkezo(Sor& s) {
  for (;;) {
    std::string_view sor;
    if (!elore.empty()) {
      jelen = std::move(elore.front().sor);
      sorszam = elore.front().sorszam;
      elore.pop_front();
      sor = jelen;
    } else if (!Sorbol(sor, sorszam)) {
      return false;
    }
    if (UresSor(sor)) continue;
    szoveg = sor;
    Bont(sor, e, s, tar);
    if (!s.lezaratlan || e == Elvalaszto::szokoz) return true;
    // The field may go on in the lines after: gather them until it closes. Reading ahead may
    // overwrite the line the file's reader gave, so the row keeps a copy.
    if (sor.data() != jelen.data()) {
      jelen.assign(sor);
      sor = szoveg = jelen;
    }
    std::string egesz(sor);
    std::size_t n = 0;
    for (; n < kSorokMax; ++n) {
      if (n == elore.size()) {
        std::string_view kov;
        std::size_t szam;
        if (!Sorbol(kov, szam)) break;
        elore.push_back({std::string(kov), szam});
      }
      if (!Folytatja(elore[n].sor)) break;
      egesz += '\n';
      egesz += elore[n].sor;
      Bont(egesz, e, s, tar);
      if (!s.lezaratlan) {
        elore.erase(elore.begin(), elore.begin() + static_cast<std::ptrdiff_t>(n + 1));
        jelen = std::move(egesz);
        szoveg = jelen;
        Bont(szoveg, e, s, tar);
        s.tobbSoros = true;
        return true;
      }
    }
    // Not closed: the quote was left open in its line, and the lines after are rows of their own.
    Bont(sor, e, s, tar);
    return true;
  }
}
