// The preparer's promise, tried on random sheets: elokeszito_kulonbseg [FILES [SEED]] writes
// FILES random sheets (default 3000) in every export shape that LibreOffice, Gnumeric, Python and
// Excel write and as typed lists (Tablagyar.h lists the shapes and their options), prepares each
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
#include "MemoriaForras.h"
#include "Tablagyar.h"

namespace {

struct Eredmeny {
  FelismeresHiba hiba = FelismeresHiba::nincs;
  std::size_t kihagyott = 0;
  std::vector<std::pair<std::string, float>> sorok;  // as the report reads them
};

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
  Felsorolo t;
  t.Nyit(m.Forras());
  for (t.First(); !t.End(); t.Next()) {
    const Versenyzo v = t.Current();
    e.sorok.emplace_back(std::string(v.nev), v.osszpont);
  }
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
    const Exportforma& f = formak[mag % formak.size()];
    const Tabla t = gy.Kovetkezo(f.elvalaszto == ' ');
    const std::string szoveg = gy.Ir(t, f);
    const std::string nyers = Tablagyar::Kodol(szoveg, f.kodolas);
    const Eredmeny e = Elokeszit(nyers);
    const auto vart = Tablagyar::Vart(t);
    sorok += vart.size();
    if (e.hiba != FelismeresHiba::nincs || e.kihagyott > 0) ++formankent[f.program];
    if (mutat != nullptr && std::string(mutat) == f.program &&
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
                  static_cast<unsigned long long>(mag), f.program, e.kihagyott);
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
