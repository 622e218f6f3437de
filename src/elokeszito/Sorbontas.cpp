#include "Sorbontas.h"

#include "Felsorolo.h"

namespace {

std::string_view Vagott(std::string_view s) {
  while (!s.empty() && Ures(s.front())) s.remove_prefix(1);
  while (!s.empty() && Ures(s.back())) s.remove_suffix(1);
  return s;
}

// Reads the quoted part that starts after the quote at i into tar; i then stands after the
// closing quote. False when the line ends inside it.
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

const char* ElvalasztoNeve(Elvalaszto e) {
  switch (e) {
    case Elvalaszto::tab:
      return "tabulator";
    case Elvalaszto::pontosvesszo:
      return "';'";
    case Elvalaszto::vesszo:
      return "','";
    case Elvalaszto::szokoz:
      return "szokozok";
  }
  return "";
}

void Bont(std::string_view sor, Elvalaszto e, Sor& ide, std::string& tar) {
  ide.nev.clear();
  ide.pontok.clear();
  ide.mezok = 0;
  ide.lezaratlan = false;
  tar.clear();
  tar.reserve(sor.size());  // never more than the line: the views into it stay valid
  const bool szokoz = e == Elvalaszto::szokoz;
  const char jel = e == Elvalaszto::tab ? '\t' : e == Elvalaszto::pontosvesszo ? ';' : ',';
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
    if (i < sor.size() && sor[i] == '"') {
      const std::size_t eleje = tar.size();
      ++i;
      if (!Idezett(sor, i, tar)) {
        ide.lezaratlan = true;
        return;
      }
      const std::size_t utana = i;  // what follows the closing quote belongs to the field too
      while (i < sor.size() && !elvalaszt(sor[i])) ++i;
      tar.append(Vagott(sor.substr(utana, i - utana)));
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
      if (nevben && SzamszeruKezdet(mezo)) nevben = false;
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

Ertekeles Ertekel(const Sor& s, std::optional<Tizedesjel> t) {
  Ertekeles e;
  if (s.lezaratlan) {
    e.fajta = SorFajta::hibas;
    e.hiba = SorHiba::lezaratlanIdezojel;
    return e;
  }
  bool nev = false;
  for (std::string_view n : s.nev) nev = nev || !n.empty();
  if (!nev && s.pontok.empty()) return e;  // ures
  int szamok = 0;
  for (const Mezo& m : s.pontok) {
    const SzamFajta f = SzamFajtaja(m.szoveg);
    const bool szam = t ? SzamE(f, *t) : f != SzamFajta::nem;
    if (szam) {
      ++szamok;
      e.pont += f == SzamFajta::pont;
      e.vesszo += f == SzamFajta::vesszo;
    } else if (e.mezo == nullptr) {
      e.mezo = &m;
    }
  }
  if (szamok == 0 && (!s.pontok.empty() || s.nev.size() > 1)) {
    e.fajta = SorFajta::fejlecszeru;  // fields after the name, or words only, and no number
  } else if (!nev) {
    e.fajta = SorFajta::hibas;
    e.hiba = SorHiba::nincsNev;
  } else if (e.mezo != nullptr) {
    e.fajta = SorFajta::hibas;
    e.hiba = SorHiba::nemSzam;
  } else {
    e.fajta = szamok == 0 ? SorFajta::csakNev : SorFajta::ervenyes;
  }
  return e;
}

void NevIr(const Sor& s, bool alahuzas, std::string& ide) {
  const std::string_view kotes = alahuzas ? "_" : "\xC2\xA0";
  bool kell = false;  // whitespace came since the last byte written
  bool elso = true;
  for (std::string_view resz : s.nev) {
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
