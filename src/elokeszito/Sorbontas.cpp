#include "Sorbontas.h"

#include "Ures.h"

namespace {

// Reads the quoted part that starts after the quote at i into tar; i then stands after the
// closing quote. False when the row ends inside it.
bool Idezett(std::string_view sor, std::size_t& i, std::string& tar) {
  for (;;) {
    const std::size_t zaro = sor.find('"', i);
    if (zaro == std::string_view::npos) return false;
    tar.append(sor.substr(i, zaro - i));
    i = zaro + 1;
    if (i < sor.size() && sor[i] == '"') {
      tar += '"';
      ++i;
      continue;
    }
    return true;
  }
}

}  // namespace

void NevIr(std::span<const std::string_view> reszek, bool alahuzas, std::string& ide) {
  const std::string_view kotes = alahuzas ? "_" : "\xC2\xA0";
  bool kell = false;  // whitespace came since the last byte written
  bool elso = true;
  for (std::string_view resz : reszek) {
    kell = true;
    for (char c : resz) {
      if (Ures(c)) {
        kell = true;
        continue;
      }
      if (kell && !elso) ide += kotes;
      kell = false;
      elso = false;
      ide += c;
    }
  }
}

std::string KapcsoloErtek(std::string_view v) {
  return v == ";" || v == "," ? "'" + std::string(v) + "'" : std::string(v);
}

void Bont(std::string_view sor, Elvalaszto e, Sor& ide, std::string& tar) {
  ide.nev.clear();
  ide.pontok.clear();
  ide.mezok = 0;
  ide.lezaratlan = false;
  ide.tobbSoros = false;
  ide.szovegIdezetUtan = false;
  tar.clear();
  tar.reserve(sor.size());  // never more than the row: the views into it stay valid
  const bool szokoz = e == Elvalaszto::szokoz;
  const char jel = Leiras(e).jel;
  const auto elvalaszt = [&](char c) { return szokoz ? Ures(c) : c == jel; };
  std::size_t i = 0;
  bool nevben = true;  // between runs of spaces: no number has come yet
  for (;;) {
    while (i < sor.size() && Ures(sor[i]) && !elvalaszt(sor[i])) ++i;
    if (szokoz) {
      while (i < sor.size() && Ures(sor[i])) ++i;
      if (i == sor.size()) return;
    }
    std::string_view mezo;
    bool idezett = false;
    if (i < sor.size() && sor[i] == '"') {
      idezett = true;
      const std::size_t eleje = tar.size();
      ++i;
      if (!Idezett(sor, i, tar)) {
        ide.lezaratlan = true;
        return;
      }
      const std::size_t utana = i;  // what follows the closing quote belongs to the field too
      while (i < sor.size() && !elvalaszt(sor[i])) ++i;
      const std::string_view utotag = Vagott(sor.substr(utana, i - utana));
      ide.szovegIdezetUtan = ide.szovegIdezetUtan || !utotag.empty();
      tar.append(utotag);
      mezo = Vagott(std::string_view(tar).substr(eleje));
    } else {
      const std::size_t eleje = i;
      if (szokoz) {
        while (i < sor.size() && !Ures(sor[i])) ++i;
      } else {
        while (i < sor.size() && sor[i] != jel) ++i;  // fields are short: no call for them
      }
      mezo = Vagott(sor.substr(eleje, i - eleje));
    }
    ++ide.mezok;
    if (szokoz) {
      // A quoted word is a name's, digits and all ("3D Klub", "Team 2").
      if (nevben && !idezett && SzamszeruKezdet(mezo)) nevben = false;
      if (nevben) {
        ide.nev.push_back(mezo);
      } else {
        ide.pontok.push_back({mezo, ide.mezok});
      }
    } else if (ide.mezok == 1) {
      ide.nev.push_back(mezo);
    } else if (!mezo.empty()) {
      ide.pontok.push_back({mezo, ide.mezok});
    }
    if (i == sor.size()) return;
    ++i;  // the separator
  }
}

bool UresSor(std::string_view sor) {
  for (char c : sor) {
    if (Ures(c) || c == '"') continue;
    bool elvalaszto = false;
    for (const ElvalasztoLeiras& l : kElvalasztok)
      elvalaszto = elvalaszto || (l.jel != 0 && c == l.jel);
    if (!elvalaszto) return false;
  }
  return true;
}

bool PontszamokkalVegzodik(std::string_view szavak) {
  std::size_t vege = szavak.size();
  // The word before vege, vege moved to the end of the word before it.
  const auto szo = [&] {
    while (vege > 0 && Ures(szavak[vege - 1])) --vege;
    std::size_t eleje = vege;
    while (eleje > 0 && !Ures(szavak[eleje - 1])) --eleje;
    const std::string_view w = szavak.substr(eleje, vege - eleje);
    vege = eleje;
    return w;
  };
  const std::string_view utolso = szo();
  if (utolso.empty() || SzamFajtaja(utolso) == SzamFajta::nem) return false;
  // 2. and 2, are ordinals in names (Kovacs Anna 2.); digits after a mark, a sign or an
  // exponent are a score's.
  const std::string_view jegyek =
      utolso.back() == '.' || utolso.back() == ',' ? utolso.substr(0, utolso.size() - 1) : utolso;
  if (jegyek.find_first_not_of("0123456789") != std::string_view::npos) return true;
  const std::string_view elozo = szo();
  return !elozo.empty() && SzamFajtaja(elozo) != SzamFajta::nem;
}

Olvasat Olvas(const Sor& s, Elvalaszto e, Tizedesjel t, bool alahuzas, std::string& ide) {
  Olvasat o;
  if (s.lezaratlan) {
    o.fajta = SorFajta::hibas;
    o.hiba = SorHiba::lezaratlanIdezojel;
    return o;
  }
  bool nev = false;
  for (std::string_view n : s.nev) nev = nev || !n.empty();
  if (!nev && s.pontok.empty()) return o;  // ures
  const auto hiba = [&](SorHiba h, const Mezo* m) {
    o.fajta = SorFajta::hibas;
    o.hiba = h;
    o.mezo = m;
    return o;
  };
  if (!nev) return hiba(SorHiba::nincsNev, nullptr);
  if (e != Elvalaszto::szokoz && PontszamokkalVegzodik(s.nev.front()))
    return hiba(SorHiba::nevPontszammal, nullptr);
  const std::size_t eleje = ide.size();
  NevIr(s.nev, alahuzas, ide);
  for (const Mezo& m : s.pontok) {
    ide += ' ';
    const bool sortores = s.tobbSoros && TobbSoros(m.szoveg);
    if (sortores || !SzamOlvas(m.szoveg, t, Leiras(e).jel, ide)) {
      ide.resize(eleje);
      return hiba(sortores ? SorHiba::tobbSorosPontszam : SorHiba::nemSzam, &m);
    }
  }
  o.fajta = s.pontok.empty() ? SorFajta::csakNev : SorFajta::ervenyes;
  return o;
}
