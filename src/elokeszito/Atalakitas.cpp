#include "Atalakitas.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Pontszam.h"
#include "Rekordok.h"

namespace {

// Large enough that a write costs little per row; the block and its proof stay in the cache.
constexpr std::size_t kBlokk = 256 * 1024;

class Atalakito {
 public:
  Atalakito(const Felismeres& felismeres, bool alahuzassal, Iro ide, Naplo naploba)
      : f(felismeres), alahuzas(alahuzassal), kiado(ide, naploba) {}

  Osszegzes Futtat(std::string_view nyers) {
    Rekordok rekordok(nyers, f.kodolas, f.elvalaszto);
    while (rekordok.Kovetkezo(sor)) {
      if (rekordok.Sorszam() == f.fejlec) continue;
      if (!Sorba(rekordok.Sorszam())) break;
    }
    return kiado.Befejez();
  }

 private:
  // Converts one row; false when the run must stop (a write failed, or a proof did).
  bool Sorba(std::size_t sorszam) {
    std::string& blokk = kiado.Blokk();
    const std::size_t eleje = blokk.size();
    const Olvasat e = Olvas(sor, f.elvalaszto, f.tizedesjel, alahuzas, blokk);
    if (e.fajta == SorFajta::ures) return true;
    if (e.fajta == SorFajta::hibas) {
      Kihagy(eleje, sorszam, e.mezo, Ok(e));
      return true;
    }
    // Each score as written, to see that the report reads it whole and within range.
    std::size_t szamEleje = blokk.find(' ', eleje);
    for (const Mezo& m : sor.pontok) {
      const std::size_t szamVege = std::min(blokk.find(' ', szamEleje + 1), blokk.size());
      if (!EgeszetOlvassa(std::string_view(blokk).substr(szamEleje + 1, szamVege - szamEleje - 1),
                          szam)) {
        Kihagy(eleje, sorszam, &m, "kivul esik az egyszeres pontossag tartomanyan");
        return true;
      }
      szamEleje = szamVege;
    }
    const std::size_t nevVege = sor.pontok.empty() ? blokk.size() : blokk.find(' ', eleje);
    return kiado.Sor(sorszam, eleje, nevVege, sor.pontok.size());
  }

  const char* Ok(const Olvasat& e) const {
    switch (e.hiba) {
      case SorHiba::lezaratlanIdezojel:
        return "az idezojel nincs lezarva a sor vegeig";
      case SorHiba::nincsNev:
        return "nincs nev a pontszamok elott";
      case SorHiba::tobbSorosPontszam:
        return "a pontszam mezojeben sortores all";
      case SorHiba::nevPontszammal:
        return "a nev pontszamokkal vegzodik (hianyzik egy elvalaszto?)";
      case SorHiba::nemSzam:
      case SorHiba::nincs:
        break;
    }
    return SzamFajtaja(e.mezo->szoveg) != SzamFajta::nem
               ? (f.tizedesjel == Tizedesjel::pont ? "nem szam (a tizedesjel '.')"
                                                   : "nem szam (a tizedesjel ',')")
               : "nem szam";
  }

  void Kihagy(std::size_t eleje, std::size_t sorszam, const Mezo* m, const char* ok) {
    std::string u = std::to_string(sorszam) + ". sor";
    if (m != nullptr) u += ", " + std::to_string(m->sorszam) + ". mezo (" + Idezet(m->szoveg) + ")";
    u += ": ";
    u += ok;
    kiado.Kihagy(eleje, u);
  }

  const Felismeres& f;
  const bool alahuzas;
  Kiado kiado;
  Sor sor;
  std::string szam;
};

}  // namespace

// Whether the report reads the whole of szam, a number of the report's grammar, as one finite
// score. Without an exponent, fewer than 39 digits stay below 10^38 and so within range.
bool EgeszetOlvassa(std::string_view szam, std::string& tar) {
  if (szam.size() < 39) {
    bool kitevo = false;
    for (char c : szam) kitevo = kitevo || c == 'e' || c == 'E';
    if (!kitevo) return true;
  }
  tar.assign(szam);
  tar.append(1 + kPontszamTartalek, '\n');  // a byte no number continues, and what it may read
  const Pontszam p = OlvasPontszam(tar.data());
  return p.vege == tar.data() + szam.size();
}

bool Kiado::Sor(std::size_t sorszam, std::size_t eleje, std::size_t nevVege, std::size_t pontok) {
  irtak.push_back({eleje, nevVege - eleje, pontok});
  blokk += '\n';
  sorszamok.push_back(sorszam);
  ++o.irt;
  return blokk.size() < kBlokk || Kiad();
}

void Kiado::Kihagy(std::size_t eleje, std::string_view uzenet) {
  blokk.resize(eleje);
  ++o.kihagyott;
  naplo.ir(naplo.ctx, uzenet);
}

Osszegzes Kiado::Befejez() {
  if (o.belsoHiba == 0 && !o.irasiHiba) Kiad();
  return o;
}

// Proves the rows gathered, then writes them; false when either fails.
bool Kiado::Kiad() {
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

std::string Idezet(std::string_view s) {
  constexpr std::size_t kMax = 40;
  std::size_t n = s.size();
  if (n > kMax) {
    n = kMax;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  }
  std::string k = "\"";
  for (char c : s.substr(0, n)) k += c == '\n' || c == '\r' || c == '\t' ? ' ' : c;
  return k + (n < s.size() ? "...\"" : "\"");
}

Osszegzes Atalakit(std::string_view nyers, const Felismeres& f, bool alahuzas, Iro iro,
                   Naplo naplo) {
  return Atalakito(f, alahuzas, iro, naplo).Futtat(nyers);
}
