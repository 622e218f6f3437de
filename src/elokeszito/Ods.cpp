// An OpenDocument spreadsheet (.ods): content.xml holds the sheets in order, each cell with its
// value type and its value, and the text it shows. Runs of like cells and rows are written once
// with a count; the runs of empty ones that fill a sheet to its edge are skipped, not expanded.
#include <set>
#include <string>
#include <vector>

#include "Munkafuzet.h"
#include "Ures.h"

namespace munkafuzet {
namespace {

constexpr std::string_view kOffice = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view kTabla = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr std::string_view kSzoveg = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr std::string_view kStilus = "urn:oasis:names:tc:opendocument:xmlns:style:1.0";
constexpr std::string_view kJegyzek = "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0";
constexpr std::string_view kCalcext =
    "urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0";

// A sheet's bounds, as the spreadsheets have them.
constexpr std::size_t kMaxSor = 1048576;
constexpr std::size_t kMaxOszlop = 16384;

// What LibreOffice shows for an error value; a file of an older version keeps such a cell as a
// number (0) beside the text.
constexpr std::string_view kHibaSzovegek[] = {"#DIV/0!", "#N/A",  "#NAME?", "#NULL!",
                                              "#NUM!",   "#REF!", "#VALUE!"};

bool HibaSzoveg(std::string_view s) {
  for (std::string_view h : kHibaSzovegek) {
    if (s == h) return true;
  }
  return s.starts_with("Err:");
}

// How many times a row, a cell or a column stands: 1 when not said, 0 when said wrong.
std::size_t Ismetles(std::optional<std::string_view> v) {
  return AttributumSzam(v, 1, 0);
}

std::string_view Ertek(std::optional<std::string_view> v) {
  return v.value_or(std::string_view());
}

// The manifest says of an entry encrypted with the document's password how it is.
struct Jegyzek {
  bool titkositott = false;
  std::string hiba;
  void Kezdet(XmlNev n, XmlAttributumok) {
    titkositott = titkositott || n.Is(kJegyzek, "encryption-data");
  }
  void Veg(XmlNev) {}
  void Szoveg(std::string_view) {}
};

class Tartalom {
 public:
  Tartalom(const std::optional<std::string>& lap, SorFogado f) : keresett(lap), ide(f) {}

  void Kezdet(XmlNev n, XmlAttributumok a) {
    ++melyseg;
    if (!hiba.empty()) return;
    if (cella) return CellabanKezdet(n, a);
    if (n.Is(kStilus, "style")) {
      stilusNev = Ertek(a.Ertek(kStilus, "name"));
      tablaStilus = Ertek(a.Ertek(kStilus, "family")) == "table";
    } else if (n.Is(kStilus, "table-properties") && tablaStilus &&
               Ertek(a.Ertek(kTabla, "display")) == "false") {
      rejtettStilusok.insert(stilusNev);
    } else if (n.Is(kTabla, "table")) {
      TablaKezdet(a);
    } else if (!aktiv) {
      return;
    } else if (n.Is(kTabla, "table-column")) {
      const std::size_t db = Ismetles(a.Ertek(kTabla, "number-columns-repeated"));
      if (Ertek(a.Ertek(kTabla, "visibility")) == "collapse" ||
          Ertek(a.Ertek(kTabla, "visibility")) == "filter")
        rejtettOszlopok.emplace_back(oszlopok + 1, oszlopok + db);
      oszlopok += std::min(db, kMaxOszlop);
    } else if (n.Is(kTabla, "table-row")) {
      sorIsmetles = Ismetles(a.Ertek(kTabla, "number-rows-repeated"));
      if (sorIsmetles == 0) return Hiba("ervenytelen sorismetles");
      const std::string_view l = Ertek(a.Ertek(kTabla, "visibility"));
      sor.rejtett = l == "collapse" || l == "filter";
      sor.cellak.clear();
      nyersek.clear();
      tar.clear();
      oszlop = 0;
    } else if (n.Is(kTabla, "table-cell") || n.Is(kTabla, "covered-table-cell")) {
      CellaKezdet(n, a);
    }
  }

  void Veg(XmlNev n) {
    --melyseg;
    if (!hiba.empty()) return;
    if (cella) {
      if (melyseg + 1 == cellaMelyseg) return CellaVeg();
      if (n.Is(kSzoveg, "p") && melyseg == cellaMelyseg) bekezdes = false;
      return;
    }
    if (n.Is(kStilus, "style")) {
      tablaStilus = false;
    } else if (n.Is(kTabla, "table")) {
      if (--tablak == 0) aktiv = false;
    } else if (aktiv && n.Is(kTabla, "table-row")) {
      SorVeg();
    }
  }

  void Szoveg(std::string_view s) {
    if (cella && bekezdes) szoveg += s;
  }

  std::vector<std::string> nevek;
  std::vector<bool> rejtettek;
  std::size_t olvasott = 0;  // the index of the sheet read, when one was
  bool volt = false;
  bool megallt = false;
  std::string hiba;

 private:
  struct Nyers {
    CellaFajta fajta;
    std::uint32_t oszlop;
    std::size_t eleje, hossz, mEleje, mHossz;
  };

  void Hiba(std::string ok) { hiba = std::move(ok); }

  void TablaKezdet(XmlAttributumok a) {
    if (tablak++ > 0) return;  // a table inside a sheet's drawing is none of the sheets
    const std::string nev(Ertek(a.Ertek(kTabla, "name")));
    const std::size_t i = nevek.size();
    nevek.push_back(nev);
    rejtettek.push_back(rejtettStilusok.count(std::string(Ertek(a.Ertek(kTabla, "style-name")))) >
                        0);
    // Chosen as the sheet it is by its name or its number; were both to name different sheets,
    // the choice is refused once all are known, whichever was read.
    bool ez = !keresett ? i == 0 : nev == *keresett;
    if (keresett && !ez && !keresett->empty() && keresett->size() < 10 &&
        keresett->find_first_not_of("0123456789") == std::string::npos)
      ez = std::stoul(*keresett) == i + 1;
    if (ez && !volt) {
      volt = true;
      aktiv = true;
      olvasott = i;
    }
  }

  void CellaKezdet(XmlNev n, XmlAttributumok a) {
    cella = true;
    cellaMelyseg = melyseg;
    fedett = n.helyi == "covered-table-cell";
    cellaIsmetles = Ismetles(a.Ertek(kTabla, "number-columns-repeated"));
    tipus = Ertek(a.Ertek(kOffice, "value-type"));
    calcTipus = Ertek(a.Ertek(kCalcext, "value-type"));
    ertek = Ertek(a.Ertek(kOffice, "value"));
    const auto sz = a.Ertek(kOffice, "string-value");
    vanSzovegErtek = sz.has_value();
    szovegErtek = Ertek(sz);
    keplet = a.Ertek(kTabla, "formula").has_value();
    szoveg.clear();
    bekezdesek = 0;
  }

  void CellabanKezdet(XmlNev n, XmlAttributumok a) {
    // Only the cell's own paragraphs are what it shows: not those of a comment or a drawing.
    if (n.Is(kSzoveg, "p") && melyseg == cellaMelyseg + 1) {
      if (bekezdesek++ > 0) szoveg += '\n';
      bekezdes = true;
    } else if (bekezdes && n.Is(kSzoveg, "s")) {
      szoveg.append(std::min<std::size_t>(Ismetles(a.Ertek(kSzoveg, "c")), 1000), ' ');
    } else if (bekezdes && n.Is(kSzoveg, "tab")) {
      szoveg += '\t';
    } else if (bekezdes && n.Is(kSzoveg, "line-break")) {
      szoveg += '\n';
    }
  }

  void CellaVeg() {
    cella = bekezdes = false;
    if (cellaIsmetles == 0) return Hiba("ervenytelen cellaismetles");
    const std::size_t elso = oszlop + 1;
    oszlop += cellaIsmetles;
    if (fedett) return;  // the rest of a merged area: read as its first cell
    CellaFajta f = CellaFajta::szoveg;
    std::string_view e, m = Vagott(szoveg);
    if (calcTipus == "error" || (keplet && HibaSzoveg(m))) {
      f = CellaFajta::hiba;
      e = m;
    } else if (tipus == "float" || tipus == "currency" || tipus == "percentage") {
      // Gnumeric keeps a percentage as a float, shown with its sign.
      f = tipus == "percentage" || m.ends_with('%') ? CellaFajta::szazalek : CellaFajta::szam;
      e = ertek;
    } else if (tipus == "date" || tipus == "time") {
      f = CellaFajta::datum;
    } else if (tipus == "boolean") {
      f = CellaFajta::logikai;
    } else if (tipus == "string" || (tipus.empty() && !keplet)) {
      e = Vagott(vanSzovegErtek ? std::string_view(szovegErtek) : std::string_view(szoveg));
      if (e.empty()) return;
      m = {};
    } else if (tipus.empty() || tipus == "void") {
      if (!keplet) return;
      f = CellaFajta::ertekNelkul;
    } else {
      f = CellaFajta::ismeretlen;
      e = tipus;
    }
    if (elso + cellaIsmetles - 1 > kMaxOszlop)
      return Hiba("tobb oszlop, mint amennyi egy lapon lehet");
    for (std::size_t i = 0; i < cellaIsmetles; ++i) {
      nyersek.push_back({f, static_cast<std::uint32_t>(elso + i), tar.size(), e.size(),
                         tar.size() + e.size(), m.size()});
      tar += e;
      tar += m;
    }
  }

  void SorVeg() {
    const std::size_t elso = sorok + 1;
    sorok += sorIsmetles;
    if (nyersek.empty()) return;  // the empty rows that fill the sheet are skipped, however many
    if (sorok > kMaxSor) return Hiba("tobb sor, mint amennyi egy lapon lehet");
    for (const Nyers& x : nyersek) {
      Cella c;
      c.fajta = x.fajta;
      c.oszlop = x.oszlop;
      c.ertek = std::string_view(tar).substr(x.eleje, x.hossz);
      c.mutatott = std::string_view(tar).substr(x.mEleje, x.mHossz);
      for (const auto& [tol, ig] : rejtettOszlopok)
        c.rejtettOszlop = c.rejtettOszlop || (x.oszlop >= tol && x.oszlop <= ig);
      sor.cellak.push_back(c);
    }
    for (std::size_t i = 0; i < sorIsmetles; ++i) {
      sor.sorszam = elso + i;
      if (!ide.fogad(ide.ctx, sor)) {
        megallt = true;
        return Hiba("megallitva");
      }
    }
  }

  const std::optional<std::string>& keresett;
  const SorFogado ide;
  std::set<std::string> rejtettStilusok;
  std::string stilusNev;
  bool tablaStilus = false;
  int tablak = 0;  // tables open, a sheet's first
  bool aktiv = false;
  std::vector<std::pair<std::size_t, std::size_t>> rejtettOszlopok;
  std::size_t oszlopok = 0, sorok = 0, oszlop = 0, sorIsmetles = 1, cellaIsmetles = 1;
  CellaSor sor;
  std::vector<Nyers> nyersek;
  std::string tar;
  // The cell being read.
  bool cella = false, fedett = false, keplet = false, bekezdes = false, vanSzovegErtek = false;
  int melyseg = 0, cellaMelyseg = 0, bekezdesek = 0;
  std::string tipus, calcTipus, ertek, szovegErtek, szoveg;
};

}  // namespace

MunkafuzetOlvasas OlvasOds(const Zip& zip, const std::optional<std::string>& lap, SorFogado ide) {
  MunkafuzetOlvasas o;
  o.fajta = MunkafuzetFajta::ods;
  if (const ZipBejegyzes* m = zip.Keres("META-INF/manifest.xml"); m != nullptr) {
    Jegyzek j;
    if (ReszOlvas(zip, *m, KezeloJe(j)).empty() && j.titkositott) {
      o.hiba = kJelszavas;
      return o;
    }
  }
  const ZipBejegyzes* c = zip.Keres("content.xml");
  if (c == nullptr) {
    o.hiba = "hianyzik belole: content.xml";
    return o;
  }
  Tartalom t(lap, ide);
  o.hiba = ReszOlvas(zip, *c, KezeloJe(t));
  if (t.megallt) {
    o.megallt = true;
    o.hiba.clear();
    return o;
  }
  if (!o.hiba.empty()) return o;
  o.lapok = t.nevek.size();
  const Valasztas v = LapotValaszt(t.nevek, lap);
  if (!v.hiba.empty()) {
    o.hiba = v.hiba;
    o.lapHiba = true;
    return o;
  }
  o.lap = t.nevek[v.index];
  o.lapSorszam = v.index + 1;
  o.rejtettLap = t.rejtettek[v.index];
  return o;
}

}  // namespace munkafuzet
