#include "Felismeres.h"

#include <algorithm>
#include <array>

#include "Rekordok.h"
#include "Ures.h"

namespace {

constexpr std::size_t kElvalasztoDb = std::size(kElvalasztok);
constexpr Tizedesjel kJelek[] = {Tizedesjel::pont, Tizedesjel::vesszo};

std::size_t Index(Elvalaszto e) {
  return static_cast<std::size_t>(e);
}

std::size_t Index(Tizedesjel t) {
  return t == Tizedesjel::pont ? 0 : 1;
}

// The words a header puts above the names, in lower case.
constexpr std::string_view kCimek[] = {
    "n\xC3\xA9v",       "nev",           "nevek",
    "n\xC3\xA9vek",     "name",          "names",
    "versenyz\xC5\x91", "versenyzo",     "versenyz\xC5\x91k",
    "versenyzok",       "csapat",        "csapatok",
    "csapatn\xC3\xA9v", "csapatnev",     "r\xC3\xA9sztvev\xC5\x91",
    "resztvevo",        "tanul\xC3\xB3", "tanulo",
    "di\xC3\xA1k",      "diak",          "j\xC3\xA1t\xC3\xA9kos",
    "jatekos"};

// s in lower case: ASCII, Latin-1's capitals and Hungarian's double-acute ones.
std::string Kisbetus(std::string_view s) {
  std::string k(s);
  for (std::size_t i = 0; i < k.size(); ++i) {
    auto c = static_cast<unsigned char>(k[i]);
    if (c >= 'A' && c <= 'Z') k[i] = static_cast<char>(c + 32);
    if (i + 1 < k.size()) {
      const auto d = static_cast<unsigned char>(k[i + 1]);
      if ((c == 0xC3 && d >= 0x80 && d <= 0x9E && d != 0x97) ||
          (c == 0xC5 && (d == 0x90 || d == 0xB0)))
        k[i + 1] = static_cast<char>(d + (c == 0xC3 ? 0x20 : 1));
    }
  }
  return k;
}

enum class Fejlec { nem, igen, ketes };

// Whether a score field is text: a title has a letter (or any character no number has), while
// a field of digits, marks and signs alone is a number, read or not.
bool Szoveges(std::string_view m) {
  return m.find_first_not_of("0123456789.,+-eE \xC2\xA0\xE2\x80\xAF\x88\x92") !=
         std::string_view::npos;
}

// Whether a first row is a header: its score fields are column titles. Text under a name
// column's title is; so are the column numbers 1, 2, ..., n. Without such a title, text may be
// titles or a competitor's scores that are no numbers, and 1 2 ... columns or scores: the row may
// be either. A row of a name alone is a header only under such a title ("Kis Anna" is a
// competitor without scores yet); a row with a number that the scores cannot be read as is none.
Fejlec FejlecE(const Sor& s, Elvalaszto e, std::string& tar) {
  if (s.lezaratlan || s.nev.empty()) return Fejlec::nem;
  const bool cim = NevOszlopCim(s.nev.front());
  if (s.pontok.empty()) return cim ? Fejlec::igen : Fejlec::nem;
  std::size_t szamok = 0, szovegek = 0;
  bool sorban = true;  // the numbers are 1, 2, ... in order
  for (const Mezo& m : s.pontok) {
    tar.clear();
    if (SzamOlvas(m.szoveg, Tizedesjel::pont, Leiras(e).jel, tar) ||
        SzamOlvas(m.szoveg, Tizedesjel::vesszo, Leiras(e).jel, tar)) {
      ++szamok;
      sorban = sorban && m.szoveg == std::to_string(szamok);
    } else if (Szoveges(m.szoveg)) {
      ++szovegek;
    } else {
      return Fejlec::nem;
    }
  }
  if (szamok == 0) return cim ? Fejlec::igen : Fejlec::ketes;
  if (szovegek > 0) return cim ? Fejlec::igen : Fejlec::nem;
  // Under another title, 1 2 ... may be columns or scores; a single 1 is a score.
  if (sorban) return cim ? Fejlec::igen : szamok > 1 ? Fejlec::ketes : Fejlec::nem;
  return cim ? Fejlec::ketes : Fejlec::nem;
}

// The commas of a row outside quotes: whether each stands between two digits, and whether the
// first is within a word of digits that a space begins (Kovacs Anna 5,5).
struct Vesszok {
  bool van = false;
  bool szamokKozt = true;  // every one
  bool egyKozt = false;    // some one
  bool szoban = false;
};

Vesszok VesszokE(std::string_view sor) {
  Vesszok v;
  const auto jegy = [](char c) { return c >= '0' && c <= '9'; };
  bool idezetben = false;
  for (std::size_t i = 0; i < sor.size(); ++i) {
    if (sor[i] == '"') idezetben = !idezetben;
    if (idezetben || sor[i] != ',') continue;
    if (!v.van) {  // back over the digits before it, grouped by points perhaps, and a sign
      std::size_t j = i;
      while (j > 0 && (jegy(sor[j - 1]) || sor[j - 1] == '.')) --j;
      if (j > 0 && (sor[j - 1] == '+' || sor[j - 1] == '-')) --j;
      v.szoban = j < i && j > 0 && Ures(sor[j - 1]);
    }
    v.van = true;
    const bool kozt = i > 0 && jegy(sor[i - 1]) && i + 1 < sor.size() && jegy(sor[i + 1]);
    v.szamokKozt = v.szamokKozt && kozt;
    v.egyKozt = v.egyKozt || kozt;
  }
  return v;
}

// Whether a word between spaces holds what only separates fields: a semicolon, or a comma beside
// a digit that is no decimal comma's (Anna,4 or 3,).
bool ElvalasztoSzoban(std::string_view szo) {
  if (szo.find(';') != std::string_view::npos) return true;
  const auto jegy = [&](std::size_t i) { return i < szo.size() && szo[i] >= '0' && szo[i] <= '9'; };
  for (std::size_t i = szo.find(','); i != std::string_view::npos; i = szo.find(',', i + 1)) {
    const bool elotte = i > 0 && jegy(i - 1), utana = jegy(i + 1);
    if (elotte != utana) return true;
  }
  return false;
}

// What one separator makes of the file.
struct Jelolt {
  Elvalaszto e;
  std::size_t db = 0;             // rows
  std::size_t elvalasztott = 0;   // rows the separator splits into fields
  std::size_t lezaratlan = 0;     // rows with a quote left open, which say nothing of it
  Fejlec fejlec = Fejlec::nem;    // of the first row
  std::size_t fejlecSor = 0;      // the first row's line
  bool tobbOszlopFejlec = false;  // a header of a title and further words between spaces
  bool pontotKer = false, vesszotKer = false;  // a score field that is a number only so
  bool jelfuggo = false;                       // a score field that reads otherwise with each mark
  std::array<std::size_t, 2> ervenyes{}, hibas{};  // rows with scores and rows refused, by mark
  bool pontszamVeg = false;                        // spaces: a row ends in what only scores are
  bool nevbenJel = false;                          // spaces: a name word holds a separator
  bool vesszoMashol = false;      // comma: a comma outside quotes that no decimal comma can be
  bool vesszoSzamokKozt = true;   // comma: every comma is a decimal comma in a word of its own
  bool vesszoJegyekKozt = false;  // comma: some comma stands between two digits
  // That the rows were typed, not exported with a comma between the fields: a row of several
  // numbers between spaces, a row with a number and no comma, or rows with unlike numbers of
  // commas (an export writes every row with as many).
  bool tobbSzam = false;    // spaces
  bool gepelt = false;      // comma
  std::size_t vesszok = 0;  // comma: the first row's commas
};

void Vesz(Jelolt& j, Rekordok& r, const Sor& s, std::string& tar) {
  const std::size_t sorszam = r.Sorszam();
  const bool elso = j.db++ == 0;
  if (s.mezok > 1) ++j.elvalasztott;
  if (s.lezaratlan) ++j.lezaratlan;
  const std::string_view szoveg = r.Szoveg();
  if (j.e == Elvalaszto::szokoz) {
    j.pontszamVeg = j.pontszamVeg || PontszamokkalVegzodik(szoveg);
    for (std::string_view n : s.nev) j.nevbenJel = j.nevbenJel || ElvalasztoSzoban(n);
  }
  if (j.e == Elvalaszto::szokoz) {
    std::size_t szamok = 0;
    for (const Mezo& m : s.pontok) szamok += SzamFajtaja(m.szoveg) != SzamFajta::nem;
    j.tobbSzam = j.tobbSzam || szamok > 1;
  }
  if (j.e == Elvalaszto::vesszo) {
    const Vesszok v = VesszokE(szoveg);
    if (v.van) {
      j.vesszoMashol = j.vesszoMashol || !v.szamokKozt;
      j.vesszoSzamokKozt = j.vesszoSzamokKozt && v.szamokKozt && v.szoban;
      j.vesszoJegyekKozt = j.vesszoJegyekKozt || v.egyKozt;
      j.gepelt = j.gepelt || s.szovegIdezetUtan;
      if (j.vesszok == 0) j.vesszok = s.mezok - 1;
      j.gepelt = j.gepelt || j.vesszok != s.mezok - 1;
    } else if (!s.lezaratlan) {
      std::size_t vege = szoveg.size();
      while (vege > 0 && Ures(szoveg[vege - 1])) --vege;
      std::size_t eleje = vege;
      while (eleje > 0 && !Ures(szoveg[eleje - 1])) --eleje;
      j.gepelt = j.gepelt ||
                 (eleje > 0 && SzamFajtaja(szoveg.substr(eleje, vege - eleje)) != SzamFajta::nem);
    }
  }
  if (elso) {
    j.fejlec = FejlecE(s, j.e, tar);
    j.fejlecSor = sorszam;
    j.tobbOszlopFejlec = j.e == Elvalaszto::szokoz && j.fejlec == Fejlec::igen &&
                         (s.nev.size() > 1 || !s.pontok.empty());
    if (j.fejlec != Fejlec::nem) return;
  }
  bool nev = false;
  for (std::string_view n : s.nev) nev = nev || !n.empty();
  const bool rossz =
      s.lezaratlan || (!nev && !s.pontok.empty()) ||
      (j.e != Elvalaszto::szokoz && !s.nev.empty() && PontszamokkalVegzodik(s.nev.front()));
  std::array<bool, 2> jo{!rossz, !rossz};
  for (const Mezo& m : s.pontok) {
    const SzamFajta f = SzamFajtaja(m.szoveg);
    if (f == SzamFajta::egesz) continue;  // the same with either mark
    const bool sortores = s.tobbSoros && TobbSoros(m.szoveg);
    // A number with one mark is one with the other only where that mark groups digits.
    if (!sortores && f != SzamFajta::nem && !CsoportosLehet(m.szoveg)) {
      jo[f == SzamFajta::pont ? 1 : 0] = false;
      (f == SzamFajta::pont ? j.pontotKer : j.vesszotKer) = true;
      j.jelfuggo = true;
      continue;
    }
    tar.clear();
    const bool p = !sortores && SzamOlvas(m.szoveg, Tizedesjel::pont, Leiras(j.e).jel, tar);
    const std::size_t pHossz = tar.size();
    const bool v = !sortores && SzamOlvas(m.szoveg, Tizedesjel::vesszo, Leiras(j.e).jel, tar);
    j.pontotKer = j.pontotKer || (p && !v);
    j.vesszotKer = j.vesszotKer || (v && !p);
    j.jelfuggo =
        j.jelfuggo || p != v ||
        (p && std::string_view(tar).substr(0, pHossz) != std::string_view(tar).substr(pHossz));
    jo[0] = jo[0] && p;
    jo[1] = jo[1] && v;
  }
  if (!nev && s.pontok.empty()) return;
  for (std::size_t t = 0; t < 2; ++t) {
    if (!jo[t])
      ++j.hibas[t];
    else if (!s.pontok.empty())
      ++j.ervenyes[t];
  }
}

// The candidates left, and what each separator made of the file.
struct Allas {
  std::array<Jelolt, kElvalasztoDb> j;
  std::array<bool, kElvalasztoDb> el;  // still a candidate

  Jelolt& operator[](Elvalaszto e) { return j[Index(e)]; }
};

// A rule that sets separators aside: what it says, the rows that show it is certain, and how it
// applies. The rules are tried in order; the first group decides a separator by itself.
struct Szabaly {
  const char* mit;
  const char* esetek;
  void (*alkalmaz)(Allas&);
};

bool MindenSorban(const Jelolt& j) {
  return j.elvalasztott > 0 && j.elvalasztott + j.lezaratlan == j.db;
}

// A tab or a semicolon outside quotes in every row separates: names and numbers hold neither.
// So does a comma in every row where some comma stands beside something other than a digit.
// Rows with a quote left open say nothing.
void EgyMindenSorban(Allas& a) {
  std::array<bool, kElvalasztoDb> biztos{};
  biztos[Index(Elvalaszto::tab)] = MindenSorban(a[Elvalaszto::tab]);
  biztos[Index(Elvalaszto::pontosvesszo)] = MindenSorban(a[Elvalaszto::pontosvesszo]);
  biztos[Index(Elvalaszto::vesszo)] =
      MindenSorban(a[Elvalaszto::vesszo]) && a[Elvalaszto::vesszo].vesszoMashol;
  // Where more than one does, the first: a tab stands in no text, a semicolon rarely, and a
  // comma in names and decimal commas.
  for (std::size_t i = 0; i < kElvalasztoDb; ++i) {
    if (!a.el[i] || !biztos[i]) continue;
    for (std::size_t k = 0; k < kElvalasztoDb; ++k) a.el[k] = k == i;
    return;
  }
}

// Commas that all stand between two digits, each first in a word that a space begins, are
// decimal commas in rows whose name is separated from its numbers by spaces, once the file shows
// it was typed. Without that, Team 4,1 in every row may be an export of Team 4 and 1.
void TizedesVesszo(Allas& a) {
  const Jelolt& v = a[Elvalaszto::vesszo];
  if (v.elvalasztott > 0 && !v.vesszoMashol && v.vesszoSzamokKozt &&
      (v.gepelt || a[Elvalaszto::szokoz].tobbSzam))
    a.el[Index(Elvalaszto::vesszo)] = false;
}

// A separator that stands in no row would make each row one name; a row that ends in two
// numbers or a decimal number is no name, nor is one with a comma between two digits, and a
// header of several words names several columns.
void EgyOszlop(Allas& a) {
  const Jelolt& sz = a[Elvalaszto::szokoz];
  if (!sz.pontszamVeg && !sz.tobbOszlopFejlec && !a[Elvalaszto::vesszo].vesszoJegyekKozt) return;
  for (Elvalaszto e : {Elvalaszto::tab, Elvalaszto::pontosvesszo, Elvalaszto::vesszo}) {
    if (a[e].elvalasztott == 0) a.el[Index(e)] = false;
  }
}

// Between spaces, a word that holds a semicolon, or a comma beside a digit that is no decimal
// comma's, holds a separator: the rows are not split by spaces.
void ElvalasztoANevben(Allas& a) {
  if (a[Elvalaszto::szokoz].nevbenJel) a.el[Index(Elvalaszto::szokoz)] = false;
}

constexpr Szabaly kSzabalyok[] = {
    {"a tab or a semicolon in every row separates; so does a comma in every row, one beside "
     "a non-digit",
     "Team 2<tab>5 / Team 3<tab> / Anna<tab>4; Kovacs Anna;5,5 / Team 2;5; Team 2,5 / Team 3, / "
     "Anna,4",
     EgyMindenSorban},
    {"commas only between digits, in words that spaces begin, are decimal commas in a file that "
     "was typed",
     "Anna 5,5 6 / Bela 4,5 7; Anna 5,5 / Bela 7; Anna 5,5 6,5 / Bela 7,25 (but Team 4,1 alone "
     "is asked)",
     TizedesVesszo},
    {"a separator in no row is not one where a row ends in scores or the header has columns",
     "Kis Anna / Nagy Bela 5 6; Nev Pont / A 1", EgyOszlop},
    {"a word between spaces that holds a separator: the rows are not split by spaces",
     "Anna;5;6 among spaces; Team 2,5 / Anna,4", ElvalasztoANevben},
};

// One setting that reads the file.
struct Olvasmod {
  Elvalaszto e;
  Tizedesjel t;
  std::size_t fejlec;  // the header's line, 0 for none
};

std::string Kapcsolok(const Olvasmod& m, const Olvasmod& masik) {
  std::string k;
  const auto hozza = [&](const std::string& s) { k += (k.empty() ? "" : " ") + s; };
  if (m.e != masik.e) hozza("--elvalaszto=" + KapcsoloErtek(Leiras(m.e).kapcsolo));
  if (m.t != masik.t)
    hozza("--tizedesjel=" + KapcsoloErtek(std::string(1, TizedesjelKarakter(m.t))));
  if (m.fejlec != masik.fejlec) hozza(m.fejlec != 0 ? "--fejlec" : "--nincs-fejlec");
  return k;
}

// How a setting reads a row, as a message says it.
std::string Leirva(const Olvasmod& m, const Sor& s, std::size_t sorszam) {
  if (sorszam == m.fejlec) return "fejlec";
  std::string sor;
  const Olvasat o = Olvas(s, m.e, m.t, false, sor);
  switch (o.fajta) {
    case SorFajta::ures:
      return "ures sor";
    case SorFajta::hibas:
      return "kihagyott sor";
    case SorFajta::csakNev:
    case SorFajta::ervenyes:
      break;
  }
  // The no-break spaces of a name shown as spaces; the scores as the report reads them.
  std::string ki = "nev \"";
  const std::size_t nevVege = o.fajta == SorFajta::csakNev ? sor.size() : sor.find(' ');
  for (std::size_t i = 0; i < nevVege; ++i) {
    if (sor.compare(i, 2, "\xC2\xA0") == 0) {
      ki += ' ';
      ++i;
    } else {
      ki += sor[i];
    }
  }
  ki += '"';
  ki += o.fajta == SorFajta::csakNev ? ", pontszam nelkul" : ", pontszamok:" + sor.substr(nevVege);
  return ki;
}

// Reads the file with each setting side by side: true when all read every row alike; otherwise
// k says the first row read otherwise.
bool Egyformak(std::string_view nyers, const KodolasFelismeres& kod,
               const std::vector<Olvasmod>& modok, Ketertelmuseg& k) {
  struct Olvaso {
    Rekordok r;
    Sor s;
    bool van = false;
    std::string sor;
  };
  std::vector<Olvaso> o;
  o.reserve(modok.size());
  for (const Olvasmod& m : modok) o.push_back({Rekordok(nyers, kod, m.e), {}, false, {}});
  const auto szoveg = [](const Olvasmod& m, Olvaso& x) {
    if (!x.van) return std::string("-");
    // A header, a row refused and an empty one all write nothing: they read alike.
    if (x.r.Sorszam() == m.fejlec) return std::string("0");
    std::string s = "W";
    const Olvasat ol = Olvas(x.s, m.e, m.t, false, s);
    if (ol.fajta == SorFajta::hibas || ol.fajta == SorFajta::ures) return std::string("0");
    return s;
  };
  for (;;) {
    bool barmelyik = false;
    for (Olvaso& x : o) {
      x.van = x.r.Kovetkezo(x.s);
      barmelyik = barmelyik || x.van;
    }
    if (!barmelyik) return true;
    const std::string elso = szoveg(modok[0], o[0]);
    for (std::size_t i = 1; i < o.size(); ++i) {
      if (o[i].van == o[0].van && (!o[0].van || o[i].r.Sorszam() == o[0].r.Sorszam()) &&
          szoveg(modok[i], o[i]) == elso)
        continue;
      const std::size_t a = o[0].van ? 0 : i;  // the row is said as one that has it reads it
      k.sorszam = o[a].r.Sorszam();
      k.sor = o[a].r.Szoveg();
      const std::size_t par[2] = {0, i};
      for (std::size_t n = 0; n < 2; ++n) {
        Olvaso& x = o[par[n]];
        k.olvasat[n] = !x.van ? "nincs ilyen sor"
                       : x.r.Sorszam() != k.sorszam
                           ? "a(z) " + std::to_string(x.r.Sorszam()) + ". sor reszekent"
                           : Leirva(modok[par[n]], x.s, k.sorszam);
        k.kapcsolo[n] = Kapcsolok(modok[par[n]], modok[par[1 - n]]);
      }
      return false;
    }
  }
}

}  // namespace

bool NevOszlopCim(std::string_view mezo) {
  std::size_t i = 0, j = mezo.size();
  while (i < j && Ures(mezo[i])) ++i;
  while (j > i && (Ures(mezo[j - 1]) || mezo[j - 1] == ':')) --j;
  std::size_t k = i;
  while (k < j && !Ures(mezo[k]) && mezo[k] != ':') ++k;
  const std::string_view tobbi = mezo.substr(k, j - k);  // Versenyzo neve; not Csapat 2
  if (tobbi.find_first_of("0123456789") != std::string_view::npos) return false;
  const std::string szo = Kisbetus(mezo.substr(i, k - i));
  return std::find(std::begin(kCimek), std::end(kCimek), szo) != std::end(kCimek);
}

// Kept out of its caller: inlined into the command line's code, its row loops took a tenth more
// instructions (9.40 against 8.58 thousand million on bench's export of 1,000,000 rows).
[[gnu::noinline]] Felismeres Felismer(std::string_view nyers, const Beallitasok& b) {
  Felismeres f;
  f.kodolas = FelismerKodolas(nyers, b.kodolas);
  if (f.kodolas.hiba != KodolasHiba::nincs) {
    f.hiba = FelismeresHiba::kodolas;
    return f;
  }
  Allas a;
  std::string tar;
  for (std::size_t i = 0; i < kElvalasztoDb; ++i) {
    a.j[i].e = kElvalasztok[i].e;
    a.el[i] = !b.elvalaszto || *b.elvalaszto == kElvalasztok[i].e;
    if (!a.el[i]) continue;  // the rules that would read it apply to guesses only
    Rekordok r(nyers, f.kodolas, a.j[i].e);
    for (Sor s; r.Kovetkezo(s);) Vesz(a.j[i], r, s, tar);
    // A tab, then a semicolon, in every row decides by itself (EgyMindenSorban): the separators
    // after it need not be read.
    if (!b.elvalaszto && a.j[i].e != Elvalaszto::vesszo && MindenSorban(a.j[i])) {
      for (std::size_t k = i + 1; k < kElvalasztoDb; ++k) {
        a.j[k].e = kElvalasztok[k].e;
        a.el[k] = false;
      }
      break;
    }
  }
  std::size_t db = 0;
  for (const Jelolt& j : a.j) db = std::max(db, j.db);
  if (db == 0) {
    f.hiba = FelismeresHiba::uresFajl;
    return f;
  }
  if (!b.elvalaszto) {
    for (const Szabaly& sz : kSzabalyok) sz.alkalmaz(a);
  }

  // Each separator left, with the marks and headers that it may be read with.
  std::vector<Olvasmod> modok;
  bool ketJel = false;  // a separator left needs both marks
  for (std::size_t i = 0; i < kElvalasztoDb; ++i) {
    if (!a.el[i]) continue;
    const Jelolt& j = a.j[i];
    std::vector<Tizedesjel> jelek;
    if (b.tizedesjel) {
      jelek = {*b.tizedesjel};
    } else if (j.e == Elvalaszto::vesszo && !j.vesszotKer) {
      jelek = {Tizedesjel::pont};  // a decimal comma there would stand quoted, as 5,5 does
    } else if (j.pontotKer != j.vesszotKer) {
      jelek = {j.pontotKer ? Tizedesjel::pont : Tizedesjel::vesszo};
    } else if (j.pontotKer || j.jelfuggo) {
      ketJel = ketJel || j.pontotKer;
      jelek = {Tizedesjel::pont, Tizedesjel::vesszo};
    } else {
      jelek = {Tizedesjel::pont};  // the mark changes nothing
    }
    std::vector<std::size_t> fejlecek;
    if (b.fejlec) {
      fejlecek = {*b.fejlec ? j.fejlecSor : 0};
    } else if (j.fejlec == Fejlec::ketes) {
      fejlecek = {0, j.fejlecSor};  // where both read alike, the row is said, not left out
    } else {
      fejlecek = {j.fejlec == Fejlec::igen ? j.fejlecSor : 0};
    }
    for (Tizedesjel t : jelek) {
      for (std::size_t h : fejlecek) modok.push_back({j.e, t, h});
    }
  }
  // A setting that refuses rows and reads none with scores gives way to one that reads some.
  const auto olvas = [&](const Olvasmod& m) { return a[m.e].ervenyes[Index(m.t)] > 0; };
  if (std::any_of(modok.begin(), modok.end(), olvas)) {
    std::erase_if(modok,
                  [&](const Olvasmod& m) { return !olvas(m) && a[m.e].hibas[Index(m.t)] > 0; });
  }
  if (modok.empty()) {
    f.hiba = FelismeresHiba::elvalaszto;
    for (const Jelolt& j : a.j) {
      if (j.elvalasztott > 0) f.jeloltek.push_back(j.e);
    }
    return f;
  }
  // Those that separate some row first, then runs of spaces: a list of names alone, which every
  // setting reads alike, is said to be read by spaces.
  const auto rang = [&](const Olvasmod& m) {
    return a[m.e].elvalasztott > 0 ? 0 : m.e == Elvalaszto::szokoz ? 1 : 2;
  };
  std::stable_sort(modok.begin(), modok.end(),
                   [&](const Olvasmod& x, const Olvasmod& y) { return rang(x) < rang(y); });
  if (modok.size() > 1) {
    bool egyJel = true;
    for (const Olvasmod& m : modok) egyJel = egyJel && m.e == modok[0].e;
    if (ketJel && egyJel) {
      f.hiba = FelismeresHiba::tizedesjel;
      return f;
    }
    if (!Egyformak(nyers, f.kodolas, modok, f.ketertelmu)) {
      f.hiba = FelismeresHiba::ketertelmu;
      return f;
    }
  }
  const Olvasmod& m = modok.front();
  const Jelolt& j = a[m.e];
  f.elvalaszto = m.e;
  f.tizedesjel = m.t;
  f.fejlec = m.fejlec;
  if (f.fejlec != 0 && j.db == 1) {
    f.hiba = FelismeresHiba::csakFejlec;
    return f;
  }
  if (!b.elvalaszto && j.ervenyes[Index(m.t)] == 0 && j.hibas[Index(m.t)] > 0) {
    f.hiba = FelismeresHiba::elvalaszto;
    for (const Jelolt& x : a.j) {
      if (x.elvalasztott > 0) f.jeloltek.push_back(x.e);
    }
  }
  return f;
}
