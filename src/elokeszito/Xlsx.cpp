// A workbook of Office Open XML (.xlsx, .xlsm): [Content_Types].xml names the workbook part,
// its relations name the sheets' parts, the shared strings and the styles; a number cell's style
// tells a date or a percentage from a plain number.
#include <algorithm>
#include <string>
#include <vector>

#include "Kodolas.h"
#include "Munkafuzet.h"
#include "Ures.h"

namespace munkafuzet {
namespace {

constexpr std::string_view kFo = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kFoSzigoru = "http://purl.oclc.org/ooxml/spreadsheetml/main";
constexpr std::string_view kKapcsolat =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view kKapcsolatSzigoru =
    "http://purl.oclc.org/ooxml/officeDocument/relationships";
constexpr std::string_view kCsomagKapcsolat =
    "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr std::string_view kTartalomTipusok =
    "http://schemas.openxmlformats.org/package/2006/content-types";

// The workbook part's content types: a workbook, with macros, and their templates.
constexpr std::string_view kMunkafuzetTipusok[] = {
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml",
    "application/vnd.ms-excel.sheet.macroEnabled.main+xml",
    "application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml",
    "application/vnd.ms-excel.template.macroEnabled.main+xml",
};
constexpr std::string_view kBinarisTipus =
    "application/vnd.ms-excel.sheet.binary.macroEnabled.main";

// The built-in number formats that show a date or a time, and those that show a percentage.
bool BeepitettDatum(unsigned id) {
  return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
         (id >= 50 && id <= 58) || (id >= 71 && id <= 81);
}

enum class Formatum { szam, szazalek, datum };

// What a format code shows, read as Excel reads one: text in quotes, an escaped character and
// a colour or condition in brackets show nothing of the value; a % shows a percentage; a date's
// or a time's letter (or an elapsed time in brackets) a date.
Formatum FormatumKodja(std::string_view kod) {
  bool szazalek = false;
  for (std::size_t i = 0; i < kod.size(); ++i) {
    const char c = kod[i];
    if (c == '"') {
      const std::size_t z = kod.find('"', i + 1);
      i = z == std::string_view::npos ? kod.size() : z;
    } else if (c == '\\' || c == '_' || c == '*') {
      ++i;
    } else if (c == '[') {
      const std::size_t z = kod.find(']', i + 1);
      const std::string_view b = kod.substr(i + 1, z == std::string_view::npos ? 0 : z - i - 1);
      if (!b.empty() && b.find_first_not_of("hHmMsS") == std::string_view::npos)
        return Formatum::datum;
      i = z == std::string_view::npos ? kod.size() : z;
    } else if (c == '%') {
      szazalek = true;
    } else if (kod.substr(i, 7) == "General" || kod.substr(i, 7) == "general") {
      i += 6;
    } else if (std::string_view("dDmMyYhHsS").find(c) != std::string_view::npos) {
      return Formatum::datum;
    }
  }
  return szazalek ? Formatum::szazalek : Formatum::szam;
}

bool FoTer(std::string_view t) {
  return Azonos(t, kFo) || Azonos(t, kFoSzigoru);
}

bool Igaz(std::optional<std::string_view> v) {
  return v && (*v == "1" || *v == "true");
}

unsigned Szam(std::optional<std::string_view> v, unsigned ha = 0) {
  return AttributumSzam(v, ha, ha);
}

// A cell reference's column (B3: 2), or 0 when r is none.
std::uint32_t Oszlop(std::optional<std::string_view> r) {
  if (!r) return 0;
  const std::string_view s = *r;
  std::uint32_t o = 0;
  std::size_t i = 0;
  for (; i < s.size() && s[i] >= 'A' && s[i] <= 'Z' && i < 3; ++i)
    o = o * 26 + static_cast<std::uint32_t>(s[i] - 'A' + 1);
  if (i == 0 || i == s.size() || s[i] < '0' || s[i] > '9') return 0;
  return o;
}

// A cell reference's column and row (B3: 2, 3); zeros when r is none.
struct Hivatkozas {
  std::uint32_t oszlop = 0;
  std::size_t sor = 0;
};

Hivatkozas Hely(std::optional<std::string_view> r) {
  Hivatkozas h;
  h.oszlop = Oszlop(r);
  if (h.oszlop == 0) return h;
  h.sor = Szam(r->substr(r->find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ")), 0);
  return h;
}

// A merged area: from its first cell to its last.
struct Terulet {
  Hivatkozas elso, utolso;
  std::string ref;
  bool Benne(Hivatkozas h) const {
    return h.sor >= elso.sor && h.sor <= utolso.sor && h.oszlop >= elso.oszlop &&
           h.oszlop <= utolso.oszlop && (h.sor != elso.sor || h.oszlop != elso.oszlop);
  }
};

// Excel's escape of a character XML cannot hold, _xHHHH_ (_x005F_ for the underscore itself),
// turned back into the character; one that would be a control other than a line break or a tab
// is left as written.
void Visszafejt(std::string_view s, std::string& ide) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '_' && i + 6 < s.size() && s[i + 1] == 'x' && s[i + 6] == '_') {
      unsigned k = 0;
      bool jo = true;
      for (std::size_t j = i + 2; j < i + 6; ++j) {
        const char c = s[j];
        const int d = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                             : -1;
        jo = jo && d >= 0;
        k = k * 16 + static_cast<unsigned>(d < 0 ? 0 : d);
      }
      if (jo && (k >= 0x20 || k == '\t' || k == '\n' || k == '\r') && (k < 0xD800 || k > 0xDFFF)) {
        Utf8Ir(static_cast<char32_t>(k), ide);
        i += 6;
        continue;
      }
    }
    ide += s[i];
  }
}

// A part's path in the zip from a relation's target: relative to the part's own folder, or
// from the root when it begins with /.
std::string Utvonal(std::string_view mappa, std::string_view cel) {
  std::string u =
      cel.starts_with('/') ? std::string(cel.substr(1)) : std::string(mappa) + std::string(cel);
  std::vector<std::string> reszek;
  std::size_t i = 0;
  while (i <= u.size()) {
    const std::size_t j = std::min(u.find('/', i), u.size());
    const std::string r = u.substr(i, j - i);
    if (r == "..") {
      if (!reszek.empty()) reszek.pop_back();
    } else if (!r.empty() && r != ".") {
      reszek.push_back(r);
    }
    i = j + 1;
  }
  std::string k;
  for (const std::string& r : reszek) k += (k.empty() ? "" : "/") + r;
  return k;
}

struct Tartalomjegyzek {
  std::string munkafuzet;
  bool binaris = false;
  std::string hiba;
  void Kezdet(XmlNev n, XmlAttributumok a) {
    if (!n.Is(kTartalomTipusok, "Override")) return;
    const auto tipus = a.Ertek("", "ContentType");
    const auto resz = a.Ertek("", "PartName");
    if (!tipus || !resz) return;
    if (*tipus == kBinarisTipus) binaris = true;
    if (std::find(std::begin(kMunkafuzetTipusok), std::end(kMunkafuzetTipusok), *tipus) !=
            std::end(kMunkafuzetTipusok) &&
        munkafuzet.empty())
      munkafuzet = Utvonal("", *resz);
  }
  void Veg(XmlNev) {}
  void Szoveg(std::string_view) {}
};

struct Kapcsolat {
  std::string id, tipus, cel;
};

struct Kapcsolatok {
  std::string mappa;  // the folder the targets are relative to
  std::vector<Kapcsolat> k;
  std::string hiba;
  void Kezdet(XmlNev n, XmlAttributumok a) {
    if (!n.Is(kCsomagKapcsolat, "Relationship")) return;
    const auto id = a.Ertek("", "Id");
    const auto tipus = a.Ertek("", "Type");
    const auto cel = a.Ertek("", "Target");
    if (!id || !tipus || !cel) return;
    if (a.Ertek("", "TargetMode") == "External") return;
    std::string_view t = *tipus;
    t.remove_prefix(std::min(t.size(), t.rfind('/') + 1));  // transitional and strict alike
    k.push_back({std::string(*id), std::string(t), Utvonal(mappa, *cel)});
  }
  void Veg(XmlNev) {}
  void Szoveg(std::string_view) {}
  const Kapcsolat* Id(std::string_view id) const {
    for (const Kapcsolat& x : k) {
      if (x.id == id) return &x;
    }
    return nullptr;
  }
  const Kapcsolat* Tipus(std::string_view t) const {
    for (const Kapcsolat& x : k) {
      if (x.tipus == t) return &x;
    }
    return nullptr;
  }
};

struct Lapok {
  struct Lap {
    std::string nev, id;
    bool rejtett = false;
  };
  std::vector<Lap> l;
  std::string hiba;
  void Kezdet(XmlNev n, XmlAttributumok a) {
    if (!FoTer(n.ter) || n.helyi != "sheet") return;
    const auto nev = a.Ertek("", "name");
    auto id = a.Ertek(kKapcsolat, "id");
    if (!id) id = a.Ertek(kKapcsolatSzigoru, "id");
    const auto allapot = a.Ertek("", "state");
    if (!nev || !id) {
      hiba = "a munkalap neve vagy hivatkozasa hianyzik";
      return;
    }
    l.push_back({std::string(*nev), std::string(*id), allapot && *allapot != "visible"});
  }
  void Veg(XmlNev) {}
  void Szoveg(std::string_view) {}
};

// The cell formats (cellXfs), each as what it shows: by its number format's id, built in or
// defined in numFmts.
struct Stilusok {
  std::vector<std::pair<unsigned, std::string>> kodok;
  std::vector<unsigned> xf;
  bool cellXfs = false;
  std::string hiba;
  void Kezdet(XmlNev n, XmlAttributumok a) {
    if (!FoTer(n.ter)) return;
    if (n.helyi == "numFmt") {
      kodok.emplace_back(Szam(a.Ertek("", "numFmtId")), a.Ertek("", "formatCode").value_or(""));
    } else if (n.helyi == "cellXfs") {
      cellXfs = true;
    } else if (n.helyi == "xf" && cellXfs) {
      xf.push_back(Szam(a.Ertek("", "numFmtId")));
    }
  }
  void Veg(XmlNev n) {
    if (FoTer(n.ter) && n.helyi == "cellXfs") cellXfs = false;
  }
  void Szoveg(std::string_view) {}

  Formatum Mit(unsigned stilus) const {
    if (stilus >= xf.size()) return Formatum::szam;
    const unsigned id = xf[stilus];
    for (const auto& [i, kod] : kodok) {
      if (i == id) return FormatumKodja(kod);
    }
    if (id == 9 || id == 10) return Formatum::szazalek;
    return BeepitettDatum(id) ? Formatum::datum : Formatum::szam;
  }
  // Whether a whole number shows as its digits: the General format or 0.
  bool Szamjegyekkel(unsigned stilus) const {
    const unsigned id = stilus < xf.size() ? xf[stilus] : 0;
    for (const auto& [i, kod] : kodok) {
      if (i == id) return kod == "General" || kod == "0";
    }
    return id == 0 || id == 1;
  }
};

// The shared strings: the text of each <si>, its runs joined, its phonetic guide left out.
struct MegosztottSzovegek {
  std::string szoveg;
  std::vector<std::size_t> hatar{0};  // where each string begins in szoveg, and the end
  std::string t;
  int si = 0, tMelyseg = 0, rPh = 0;
  std::string hiba;
  void Kezdet(XmlNev n, XmlAttributumok) {
    if (!FoTer(n.ter)) return;
    if (n.helyi == "si") ++si;
    if (n.helyi == "rPh") ++rPh;
    if (n.helyi == "t" && si > 0 && rPh == 0) ++tMelyseg;
  }
  void Veg(XmlNev n) {
    if (!FoTer(n.ter)) return;
    if (n.helyi == "t" && tMelyseg > 0) {
      --tMelyseg;
    } else if (n.helyi == "rPh") {
      --rPh;
    } else if (n.helyi == "si") {
      --si;
      Visszafejt(t, szoveg);
      t.clear();
      hatar.push_back(szoveg.size());
    }
  }
  void Szoveg(std::string_view s) {
    if (tMelyseg > 0) t += s;
  }
  std::size_t Db() const { return hatar.size() - 1; }
  std::string_view Ez(std::size_t i) const {
    return std::string_view(szoveg).substr(hatar[i], hatar[i + 1] - hatar[i]);
  }
};

// The sheet, streamed: each row's cells that hold something go to the receiver.
class Munkalap {
 public:
  Munkalap(const Stilusok& s, const MegosztottSzovegek& m, SorFogado f)
      : stilusok(s), megosztott(m), ide(f) {}

  void Kezdet(XmlNev n, XmlAttributumok a) {
    if (!hiba.empty() || !FoTer(n.ter)) return;
    const std::string_view h = n.helyi;
    if (Azonos(h, "col")) {
      if (Igaz(a.Ertek("", "hidden")))
        rejtettOszlopok.emplace_back(Szam(a.Ertek("", "min")), Szam(a.Ertek("", "max")));
    } else if (Azonos(h, "row")) {
      const std::size_t r = Szam(a.Ertek("", "r"), 0);
      if (r != 0 && r <= sor.sorszam) return Hiba("a sorok nincsenek sorrendben");
      sor.sorszam = r != 0 ? r : sor.sorszam + 1;
      sor.rejtett = Igaz(a.Ertek("", "hidden"));
      sor.cellak.clear();
      nyersek.clear();
      tar.clear();
      oszlop = 0;
    } else if (Azonos(h, "c")) {
      const std::uint32_t o = Oszlop(a.Ertek("", "r"));
      if (o != 0 && o <= oszlop) return Hiba("a cellak nincsenek sorrendben");
      oszlop = o != 0 ? o : oszlop + 1;
      const std::string_view t = a.Ertek("", "t").value_or("n");
      if (!Azonos(t, tipus)) tipus = t;  // mostly the type of the cell before
      stilus = Szam(a.Ertek("", "s"));
      vanKeplet = vanErtek = false;
      ertek.clear();
    } else if (Azonos(h, "f")) {
      vanKeplet = true;
    } else if (Azonos(h, "mergeCell")) {
      // After the cells, as the format has it: checked by a second pass, where there are any.
      const std::string_view ref = a.Ertek("", "ref").value_or("");
      const std::size_t k = ref.find(':');
      if (k != std::string::npos) {
        const Terulet t{Hely(ref.substr(0, k)), Hely(ref.substr(k + 1)), std::string(ref)};
        if (t.elso.sor != 0 && t.utolso.sor != 0) osszevonasok.push_back(t);
      }
    } else if (Azonos(h, "v")) {
      vanErtek = true;
      gyujt = true;
    } else if (Azonos(h, "is")) {
      vanErtek = true;
      ++is;
    } else if (Azonos(h, "rPh")) {
      ++rPh;
    } else if (Azonos(h, "t") && is > 0 && rPh == 0) {
      gyujt = true;
    }
  }

  void Veg(XmlNev n) {
    if (!hiba.empty() || !FoTer(n.ter)) return;
    const std::string_view h = n.helyi;
    if (Azonos(h, "v") || Azonos(h, "t")) {
      gyujt = false;
    } else if (Azonos(h, "is")) {
      --is;
    } else if (Azonos(h, "rPh")) {
      --rPh;
    } else if (Azonos(h, "c")) {
      Cellat();
    } else if (Azonos(h, "row")) {
      Sort();
    }
  }

  void Szoveg(std::string_view s) {
    if (gyujt) ertek += s;
  }

  std::string hiba;
  bool megallt = false;
  std::vector<Terulet> osszevonasok;  // the merged areas, known once the sheet is read

 private:
  struct Nyers {
    CellaFajta fajta;
    std::uint32_t oszlop;
    std::size_t eleje, hossz;
    bool mutatott;  // the value is also what the cell shows
  };

  void Hiba(std::string ok) { hiba = std::move(ok); }

  void Cellat() {
    const std::string_view t = tipus;
    CellaFajta f = CellaFajta::szoveg;
    std::string_view e = ertek;
    bool mutatott = false;
    if (!vanErtek) {
      if (!vanKeplet) return;  // a cell that only has a format
      f = CellaFajta::ertekNelkul;
    } else if (Azonos(t, "s")) {
      const unsigned i = Szam(ertek.c_str(), ~0u);
      if (i >= megosztott.Db()) return Hiba("a megosztott szoveg sorszama ervenytelen: " + ertek);
      e = Vagott(megosztott.Ez(i));
      if (e.empty()) return;
    } else if (Azonos(t, "inlineStr") || Azonos(t, "str")) {
      tar2.clear();
      Visszafejt(ertek, tar2);
      e = Vagott(tar2);
      if (e.empty()) return;
    } else if (Azonos(t, "n")) {
      e = Vagott(ertek);
      if (e.empty()) return;
      switch (stilusok.Mit(stilus)) {
        case Formatum::szam:
          f = CellaFajta::szam;
          mutatott = stilusok.Szamjegyekkel(stilus) && Egesz(e);
          break;
        case Formatum::szazalek:
          f = CellaFajta::szazalek;
          break;
        case Formatum::datum:
          f = CellaFajta::datum;
          e = {};  // a serial day number, which is not what the cell shows
          break;
      }
    } else if (Azonos(t, "d") || Azonos(t, "b")) {
      f = Azonos(t, "d") ? CellaFajta::datum : CellaFajta::logikai;
      e = {};  // what the cell shows depends on the spreadsheet's language
    } else if (Azonos(t, "e")) {
      f = CellaFajta::hiba;
    } else {
      f = CellaFajta::ismeretlen;
      e = t;
    }
    nyersek.push_back({f, oszlop, tar.size(), e.size(), mutatott});
    tar += e;
  }

  static bool Egesz(std::string_view e) {
    if (e.starts_with('-')) e.remove_prefix(1);
    return !e.empty() && e.size() <= 11 &&
           e.find_first_not_of("0123456789") == std::string_view::npos;
  }

  void Sort() {
    if (nyersek.empty()) return;
    for (const Nyers& x : nyersek) {
      Cella c;
      c.fajta = x.fajta;
      c.oszlop = x.oszlop;
      c.ertek = std::string_view(tar).substr(x.eleje, x.hossz);
      if (x.mutatott) c.mutatott = c.ertek;
      for (const auto& [tol, ig] : rejtettOszlopok)
        c.rejtettOszlop = c.rejtettOszlop || (x.oszlop >= tol && x.oszlop <= ig);
      sor.cellak.push_back(c);
    }
    if (!ide.fogad(ide.ctx, sor)) {
      megallt = true;
      Hiba("megallitva");
    }
  }

  const Stilusok& stilusok;
  const MegosztottSzovegek& megosztott;
  const SorFogado ide;
  std::vector<std::pair<unsigned, unsigned>> rejtettOszlopok;
  CellaSor sor;
  std::vector<Nyers> nyersek;
  std::string tar, tar2, ertek, tipus;
  std::uint32_t oszlop = 0;
  unsigned stilus = 0;
  bool vanKeplet = false, vanErtek = false, gyujt = false;
  int is = 0, rPh = 0;
};

// A merged area shows its first cell alone. Excel and LibreOffice save the others empty; one that
// still holds something would be read as a score nobody sees, so it refuses the sheet.
struct Osszevontak {
  const std::vector<Terulet>& teruletek;
  std::string hiba;
  std::size_t sor = 0;
  Hivatkozas cella;
  void Kezdet(XmlNev n, XmlAttributumok a) {
    if (!hiba.empty() || !FoTer(n.ter)) return;
    if (n.helyi == "row") {
      const std::size_t r = Szam(a.Ertek("", "r"), 0);
      sor = r != 0 ? r : sor + 1;
      cella = {0, sor};
    } else if (n.helyi == "c") {
      const Hivatkozas h = Hely(a.Ertek("", "r"));
      cella = {h.oszlop != 0 ? h.oszlop : cella.oszlop + 1, sor};
    } else if (n.helyi == "v" || n.helyi == "is" || n.helyi == "f") {
      for (const Terulet& t : teruletek) {
        if (t.Benne(cella))
          hiba = "a(z) " + t.ref +
                 " osszevont terulet egy nem elso cellajaban ertek all, amelyet "
                 "a tablazat nem mutat; bontsa fel az osszevonast, vagy torolje az erteket";
      }
    }
  }
  void Veg(XmlNev) {}
  void Szoveg(std::string_view) {}
};

template <class T>
std::string Resz(const Zip& zip, const std::string& nev, T& kezelo, bool kotelezo) {
  const ZipBejegyzes* e = zip.Keres(nev);
  if (e == nullptr) return kotelezo ? "hianyzik belole: " + nev : "";
  return ReszOlvas(zip, *e, KezeloJe(kezelo));
}

std::string Mappa(std::string_view resz) {
  const std::size_t i = resz.rfind('/');
  return i == std::string_view::npos ? "" : std::string(resz.substr(0, i + 1));
}

// The relations of a part: in _rels beside it, named for it.
std::string KapcsolatokNeve(std::string_view resz) {
  const std::size_t i = resz.rfind('/') + 1;  // 0 when the part is at the root
  return std::string(resz.substr(0, i)) + "_rels/" + std::string(resz.substr(i)) + ".rels";
}

}  // namespace

MunkafuzetOlvasas OlvasXlsx(const Zip& zip, const std::optional<std::string>& lap, SorFogado ide) {
  MunkafuzetOlvasas o;
  o.fajta = MunkafuzetFajta::xlsx;
  Tartalomjegyzek tj;
  if (zip.Keres("[Content_Types].xml") == nullptr) {
    o.hiba = "zip fajl, de nem munkafuzet (sem .xlsx, sem .ods)";
    return o;
  }
  if ((o.hiba = Resz(zip, "[Content_Types].xml", tj, true)) != "") return o;
  if (tj.munkafuzet.empty()) {
    o.hiba = tj.binaris ? "binaris Excel-munkafuzet (.xlsb): mentse .xlsx formatumban"
                        : "zip fajl, de nem munkafuzet (sem .xlsx, sem .ods)";
    return o;
  }
  Kapcsolatok k;
  k.mappa = Mappa(tj.munkafuzet);
  if ((o.hiba = Resz(zip, KapcsolatokNeve(tj.munkafuzet), k, true)) != "") return o;
  Lapok lapok;
  if ((o.hiba = Resz(zip, tj.munkafuzet, lapok, true)) != "") return o;
  std::vector<std::string> nevek;
  for (const Lapok::Lap& l : lapok.l) nevek.push_back(l.nev);
  o.lapok = nevek.size();
  const Valasztas v = LapotValaszt(nevek, lap);
  if (!v.hiba.empty()) {
    o.hiba = v.hiba;
    o.lapHiba = true;
    return o;
  }
  const Lapok::Lap& valasztott = lapok.l[v.index];
  o.lap = valasztott.nev;
  o.lapSorszam = v.index + 1;
  o.rejtettLap = valasztott.rejtett;
  const Kapcsolat* lapResz = k.Id(valasztott.id);
  if (lapResz == nullptr) {
    o.hiba = "a(z) \"" + valasztott.nev + "\" lap resze nem talalhato";
    return o;
  }
  if (lapResz->tipus != "worksheet") {
    o.hiba = "a(z) \"" + valasztott.nev + "\" lap nem munkalap (" + lapResz->tipus +
             "); valasszon masikat: --lap=NEV";
    return o;
  }
  Stilusok stilusok;
  if (const Kapcsolat* s = k.Tipus("styles"); s != nullptr) {
    if ((o.hiba = Resz(zip, s->cel, stilusok, true)) != "") return o;
  }
  MegosztottSzovegek megosztott;
  if (const Kapcsolat* s = k.Tipus("sharedStrings"); s != nullptr) {
    if ((o.hiba = Resz(zip, s->cel, megosztott, true)) != "") return o;
  }
  Munkalap munkalap(stilusok, megosztott, ide);
  o.hiba = Resz(zip, lapResz->cel, munkalap, true);
  if (munkalap.megallt) {
    o.megallt = true;
    o.hiba.clear();
  } else if (o.hiba.empty() && !munkalap.osszevonasok.empty()) {
    Osszevontak ov{munkalap.osszevonasok, {}, 0, {}};
    o.hiba = Resz(zip, lapResz->cel, ov, true);
  }
  return o;
}

}  // namespace munkafuzet
