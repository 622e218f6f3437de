#include "Atalakitas.h"

#include <string>
#include <vector>

#include "Pontszam.h"
#include "Visszaolvasas.h"

namespace {

// Large enough that a write costs little per row; the block and its proof stay in the cache.
constexpr std::size_t kBlokk = 256 * 1024;

// A field's text as a message shows it: at most this many bytes, cut between characters.
constexpr std::size_t kIdezetMax = 40;

std::string Idezet(std::string_view s) {
  if (s.size() <= kIdezetMax) return "\"" + std::string(s) + "\"";
  std::size_t n = kIdezetMax;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return "\"" + std::string(s.substr(0, n)) + "...\"";
}

// Whether the report reads the whole of szam, a number of the report's grammar, as one finite
// score. Without an exponent, fewer than 39 digits stay below 10^38 and so within range.
bool EgeszetOlvassa(std::string_view szam, std::string& tar) {
  if (szam.size() < 39 && szam.find_first_of("eE") == std::string_view::npos) return true;
  tar.assign(szam);
  tar.append(1 + kPontszamTartalek, '\n');  // a byte no number continues, and what it may read
  const Pontszam p = OlvasPontszam(tar.data());
  return p.vege == tar.data() + szam.size();
}

class Atalakito {
 public:
  Atalakito(const Felismeres& felismeres, bool alahuzassal, Iro ide, Naplo naploba)
      : f(felismeres), alahuzas(alahuzassal), iro(ide), naplo(naploba) {}

  Osszegzes Futtat(std::string_view nyers) {
    Sorok sorok(nyers, f.kodolas);
    for (std::string_view s; sorok.Kovetkezo(s);) {
      if (UresSor(s) || sorok.Sorszam() == f.fejlec) continue;
      if (!Sorba(s, sorok.Sorszam())) return o;
    }
    Kiad();
    return o;
  }

 private:
  // Converts one line; false when the run must stop (a write failed, or a proof did).
  bool Sorba(std::string_view s, std::size_t sorszam) {
    Bont(s, f.elvalaszto, sor, tar);
    Ertekeles e = Ertekel(sor, f.tizedesjel);
    if (e.fajta == SorFajta::fejlecszeru) {
      // A row of words only is a competitor without scores; words among the scores are not.
      if (sor.pontok.empty()) {
        e.fajta = SorFajta::csakNev;
      } else {
        e.fajta = SorFajta::hibas;
        e.hiba = SorHiba::nemSzam;
      }
    }
    if (e.fajta == SorFajta::ures) return true;
    if (e.fajta == SorFajta::hibas) {
      Kihagy(sorszam, e.mezo, Ok(e));
      return true;
    }
    const std::size_t eleje = blokk.size();
    NevIr(sor, alahuzas, blokk);
    const IrtSor irt{eleje, blokk.size() - eleje, sor.pontok.size()};
    for (const Mezo& m : sor.pontok) {
      blokk += ' ';
      const std::size_t szamEleje = blokk.size();
      SzamIr(m.szoveg, blokk);
      if (!EgeszetOlvassa(std::string_view(blokk).substr(szamEleje), szam)) {
        blokk.resize(eleje);
        Kihagy(sorszam, &m, "kivul esik az egyszeres pontossag tartomanyan");
        return true;
      }
    }
    blokk += '\n';
    irtak.push_back(irt);
    sorszamok.push_back(sorszam);
    ++o.irt;
    return blokk.size() < kBlokk || Kiad();
  }

  const char* Ok(const Ertekeles& e) const {
    switch (e.hiba) {
      case SorHiba::lezaratlanIdezojel:
        return "az idezojel nincs lezarva a sor vegeig";
      case SorHiba::nincsNev:
        return "nincs nev a pontszamok elott";
      case SorHiba::nemSzam:
      case SorHiba::nincs:
        break;
    }
    return SzamFajtaja(e.mezo->szoveg) != SzamFajta::nem
               ? (f.tizedesjel == Tizedesjel::pont ? "nem szam (a tizedesjel '.')"
                                                   : "nem szam (a tizedesjel ',')")
               : "nem szam";
  }

  void Kihagy(std::size_t sorszam, const Mezo* m, const char* ok) {
    ++o.kihagyott;
    std::string u = std::to_string(sorszam) + ". sor";
    if (m != nullptr) u += ", " + std::to_string(m->sorszam) + ". mezo (" + Idezet(m->szoveg) + ")";
    u += ": ";
    u += ok;
    naplo.ir(naplo.ctx, u);
  }

  // Proves the rows gathered, then writes them; false when either fails.
  bool Kiad() {
    const std::size_t rossz = vissza.Ellenoriz(blokk, irtak);
    if (rossz != irtak.size()) {
      o.belsoHiba = rossz < sorszamok.size() ? sorszamok[rossz] : sorszamok.back();
      o.irt -= irtak.size();
      return false;
    }
    if (!blokk.empty() && !iro.ir(iro.ctx, blokk)) {
      o.irasiHiba = true;
      o.irt -= irtak.size();
      return false;
    }
    blokk.clear();
    irtak.clear();
    sorszamok.clear();
    return true;
  }

  const Felismeres& f;
  const bool alahuzas;
  const Iro iro;
  const Naplo naplo;
  Osszegzes o;
  Sor sor;
  std::string tar, szam, blokk;
  std::vector<IrtSor> irtak;
  std::vector<std::size_t> sorszamok;  // the line each row gathered came from
  Visszaolvasas vissza;
};

}  // namespace

Osszegzes Atalakit(std::string_view nyers, const Felismeres& f, bool alahuzas, Iro iro,
                   Naplo naplo) {
  return Atalakito(f, alahuzas, iro, naplo).Futtat(nyers);
}
