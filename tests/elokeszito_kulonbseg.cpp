// The preparer's promise, tried on random sheets: elokeszito_kulonbseg [FILES [SEED]] writes
// FILES random sheets (default 3000) in every export shape that LibreOffice, Gnumeric, Python and
// Excel write and as typed lists (Tablagyar.h lists the shapes and their options), and as
// workbooks (.xlsx with shared or inline strings, .ods with runs of like cells), prepares each
// file as the preparer does, reads what it wrote with the report's reader, and compares every
// row the report would print with what the sheet says: its name, and its total computed here by
// strtof and single-precision sums. A file may be refused, and rows may be left out with a
// message; but a row written wrong fails the run, with status 0 or beside a refusal, and the
// failing file's seed and shape are printed, so that `elokeszito_kulonbseg 1 SEED` replays it.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Atalakitas.h"
#include "Felismeres.h"
#include "Felsorolo.h"
#include "Lapatalakitas.h"
#include "MemoriaForras.h"
#include "Munkafuzetgyar.h"
#include "Tablagyar.h"

namespace {

struct Eredmeny {
  FelismeresHiba hiba = FelismeresHiba::nincs;
  std::size_t kihagyott = 0;
  std::vector<std::pair<std::string, float>> sorok;  // as the report reads them
};

// The rows the report prints of what was prepared: each name and its total.
std::vector<std::pair<std::string, float>> Jelentes(MemoriaForras& m) {
  std::vector<std::pair<std::string, float>> v;
  Felsorolo t;
  t.Nyit(m.Forras());
  for (t.First(); !t.End(); t.Next()) {
    const Versenyzo x = t.Current();
    v.emplace_back(std::string(x.nev), x.osszpont);
  }
  return v;
}

Eredmeny Elokeszit(const std::string& nyers) {
  Eredmeny e;
  const Felismeres f = Felismer(nyers, {});
  e.hiba = f.hiba;
  if (f.hiba != FelismeresHiba::nincs) return e;
  MemoriaForras m;
  const Osszegzes o = Atalakit(nyers, f, false,
                               {&m.adat,
                                [](void* c, std::string_view s) {
                                  static_cast<std::string*>(c)->append(s);
                                  return true;
                                }},
                               {nullptr, [](void*, std::string_view) {}});
  if (o.belsoHiba != 0 || o.irasiHiba) std::abort();
  e.kihagyott = o.kihagyott;
  e.sorok = Jelentes(m);
  return e;
}

// The workbook shapes, after the export shapes.
constexpr const char* kMunkafuzetFormak[] = {"xlsx, shared strings", "xlsx, inline strings", "ods"};

std::string XmlSzoveg(const std::string& s) {
  std::string k;
  for (char c : s) {
    switch (c) {
      case '&':
        k += "&amp;";
        break;
      case '<':
        k += "&lt;";
        break;
      case '>':
        k += "&gt;";
        break;
      case '"':
        k += "&quot;";
        break;
      default:
        k += c;
    }
  }
  return k;
}

// Whether a cell's text is a whole number, as a spreadsheet takes what is typed: then a number.
bool EgeszSzam(const std::string& s) {
  return !s.empty() && s.size() < 10 && s.find_first_not_of("0123456789") == std::string::npos;
}

// The sheet as a workbook of the shape: text cells as text, numbers (and names and titles typed
// as whole numbers) as numbers with their plain decimal; in .ods each number also shows its
// Hungarian display, and runs of like cells and of empty rows are written once with a count.
std::string MunkafuzetIr(const Tabla& t, std::size_t forma, std::uint64_t mag) {
  std::uint64_t g = mag * 6364136223846793005ull + 1442695040888963407ull;
  const auto veletlen = [&] { return (g = g * 6364136223846793005ull + 1) >> 33; };
  std::vector<std::vector<std::string>> sorok;
  if (!t.fejlec.empty()) sorok.push_back(t.fejlec);
  for (const TablaSor& r : t.sorok) {
    std::vector<std::string> s{r.nev};
    s.insert(s.end(), r.pontok.begin(), r.pontok.end());
    sorok.push_back(s);
  }
  if (forma < 2) {
    Xlsx x;
    x.cellaformak = "<xf numFmtId=\"0\"/><xf numFmtId=\"4\"/>";
    std::string lap;
    for (std::size_t i = 0; i < sorok.size(); ++i) {
      const std::string n = std::to_string(i + 1);
      lap += "<row r=\"" + n + "\">";
      for (std::size_t j = 0; j < sorok[i].size(); ++j) {
        const std::string& c = sorok[i][j];
        if (c.empty()) continue;
        const std::string ref = std::string(1, static_cast<char>('A' + j)) + n;
        const bool szam = j == 0 || (i == 0 && !t.fejlec.empty()) ? EgeszSzam(c) : true;
        if (szam) {
          lap += "<c r=\"" + ref + "\"" + (j > 0 && veletlen() % 2 ? " s=\"1\"" : "") + "><v>" + c +
                 "</v></c>";
        } else if (forma == 0) {
          lap +=
              "<c r=\"" + ref + "\" t=\"s\"><v>" + std::to_string(x.megosztott.size()) + "</v></c>";
          x.megosztott.push_back("<t xml:space=\"preserve\">" + XmlSzoveg(c) + "</t>");
        } else {
          lap += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + XmlSzoveg(c) + "</t></is></c>";
        }
      }
      lap += "</row>";
    }
    x.lapok = {{"Munka1", lap, "", ""}};
    return x.Fajl();
  }
  Ods o;
  std::string lap;
  for (std::size_t i = 0; i < sorok.size(); ++i) {
    if (veletlen() % 4 == 0)
      lap += "<table:table-row table:number-rows-repeated=\"" + std::to_string(1 + veletlen() % 3) +
             "\"><table:table-cell table:number-columns-repeated=\"1024\"/></table:table-row>";
    lap += "<table:table-row>";
    for (std::size_t j = 0; j < sorok[i].size();) {
      const std::string& c = sorok[i][j];
      std::size_t db = 1;
      while (j + db < sorok[i].size() && sorok[i][j + db] == c && j > 0) ++db;
      const std::string ism =
          db > 1 ? " table:number-columns-repeated=\"" + std::to_string(db) + "\"" : "";
      const bool szam = j == 0 || (i == 0 && !t.fejlec.empty()) ? EgeszSzam(c) : true;
      if (c.empty()) {
        lap += "<table:table-cell" + ism + "/>";
      } else if (szam) {
        std::string mutatott = c;
        for (char& k : mutatott) k = k == '.' ? ',' : k;
        lap += "<table:table-cell office:value-type=\"float\" office:value=\"" + c + "\"" + ism +
               "><text:p>" + mutatott + "</text:p></table:table-cell>";
      } else {
        lap += "<table:table-cell office:value-type=\"string\"" + ism + ">";
        std::size_t eleje = 0;  // a line break in the cell is a paragraph of its own
        for (;;) {
          const std::size_t vege = c.find('\n', eleje);
          lap += "<text:p>" + XmlSzoveg(c.substr(eleje, vege - eleje)) + "</text:p>";
          if (vege == std::string::npos) break;
          eleje = vege + 1;
        }
        lap += "</table:table-cell>";
      }
      j += db;
    }
    lap += "<table:table-cell table:number-columns-repeated=\"1000\"/></table:table-row>";
  }
  lap +=
      "<table:table-row table:number-rows-repeated=\"1048000\"><table:table-cell "
      "table:number-columns-repeated=\"1024\"/></table:table-row>";
  o.lapok = {{"Munka1", lap, ""}};
  return o.Fajl();
}

Eredmeny MunkafuzetetElokeszit(const std::string& fajl) {
  Eredmeny e;
  MemoriaForras m;
  LapAtalakito a({}, false,
                 {&m.adat,
                  [](void* c, std::string_view s) {
                    static_cast<std::string*>(c)->append(s);
                    return true;
                  }},
                 {nullptr, [](void*, std::string_view) {}});
  const MunkafuzetOlvasas r = OlvasMunkafuzet(fajl, {}, a.Fogado());
  const Osszegzes o = a.Befejez();
  if (!r.hiba.empty() || o.belsoHiba != 0 || o.irasiHiba) std::abort();
  if (!a.Hiba().empty()) {
    e.hiba = FelismeresHiba::ketertelmu;  // a first row that may be a header or a competitor
    return e;
  }
  e.kihagyott = o.kihagyott;
  e.sorok = Jelentes(m);
  return e;
}

bool Egyenlo(const std::pair<std::string, float>& a, const std::pair<std::string, float>& b) {
  return a.first == b.first &&
         std::bit_cast<std::uint32_t>(a.second) == std::bit_cast<std::uint32_t>(b.second);
}

// Whether every row written stands in the sheet, in order; with nothing left out, every row of
// the sheet is written.
bool Hu(const std::vector<std::pair<std::string, float>>& irt,
        const std::vector<std::pair<std::string, float>>& vart, bool mind) {
  if (mind && irt.size() != vart.size()) return false;
  std::size_t j = 0;
  for (const auto& r : irt) {
    while (j < vart.size() && !Egyenlo(r, vart[j])) {
      if (mind) return false;
      ++j;
    }
    if (j == vart.size()) return false;
    ++j;
  }
  return true;
}

std::string Lathato(const std::string& s) {
  std::string k;
  for (char c : s) {
    if (c == '\n')
      k += "\\n";
    else if (c == '\r')
      k += "\\r";
    else if (c == '\t')
      k += "\\t";
    else
      k += c;
  }
  return k;
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t fajlok = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 3000;
  const std::uint64_t elsoMag = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  const auto& formak = Exportformak();
  std::size_t jo = 0, rossz = 0, sorok = 0, irtSorok = 0;
  std::map<std::string, std::size_t> visszautasitva, formankent;
  const char* mutat = std::getenv("KULONBSEG_MUTAT");  // show the refused files of this shape
  std::size_t kihagyassal = 0;
  for (std::size_t n = 0; n < fajlok; ++n) {
    const std::uint64_t mag = elsoMag + n;
    Tablagyar gy(mag);
    const std::size_t formaSzam = mag % (formak.size() + std::size(kMunkafuzetFormak));
    const bool munkafuzet = formaSzam >= formak.size();
    const Exportforma& f = formak[munkafuzet ? 0 : formaSzam];
    const char* program = munkafuzet ? kMunkafuzetFormak[formaSzam - formak.size()] : f.program;
    const Tabla t = gy.Kovetkezo(!munkafuzet && f.elvalaszto == ' ');
    const std::string szoveg =
        munkafuzet ? MunkafuzetIr(t, formaSzam - formak.size(), mag) : gy.Ir(t, f);
    const Eredmeny e =
        munkafuzet ? MunkafuzetetElokeszit(szoveg) : Elokeszit(Tablagyar::Kodol(szoveg, f.kodolas));
    const auto vart = Tablagyar::Vart(t);
    sorok += vart.size();
    if (e.hiba != FelismeresHiba::nincs || e.kihagyott > 0) ++formankent[program];
    if (mutat != nullptr && std::string(mutat) == program &&
        (e.hiba != FelismeresHiba::nincs || e.kihagyott > 0))
      std::printf("refused or left out (%d): %s\n", static_cast<int>(e.hiba),
                  Lathato(szoveg).c_str());
    if (e.hiba != FelismeresHiba::nincs) {
      ++visszautasitva[std::to_string(static_cast<int>(e.hiba))];
      ++jo;
      continue;
    }
    irtSorok += e.sorok.size();
    if (e.kihagyott > 0) ++kihagyassal;
    if (Hu(e.sorok, vart, e.kihagyott == 0)) {
      ++jo;
      continue;
    }
    ++rossz;
    if (rossz <= 5) {
      std::printf("WRONG ROW: seed %llu, %s, %zu rows left out\n",
                  static_cast<unsigned long long>(mag), program, e.kihagyott);
      std::printf("  file: %s\n", Lathato(szoveg).c_str());
      for (const auto& [nev, osszeg] : e.sorok)
        std::printf("  written: %s : %g\n", nev.c_str(), static_cast<double>(osszeg));
      for (const auto& [nev, osszeg] : vart)
        std::printf("  meant:   %s : %g\n", nev.c_str(), static_cast<double>(osszeg));
    }
  }
  std::printf(
      "%zu files, %zu rows in their sheets, %zu rows written; %zu files with rows left out\n",
      fajlok, sorok, irtSorok, kihagyassal);
  for (const auto& [ok, db] : visszautasitva)
    std::printf("  refused (reason %s): %zu\n", ok.c_str(), db);
  for (const auto& [forma, db] : formankent)
    std::printf("  %-34s refused or with rows left out: %zu\n", forma.c_str(), db);
  std::printf("%zu passed, %zu failed\n", jo, rossz);
  return rossz == 0 ? 0 : 1;
}
