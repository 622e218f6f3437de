// munkafuzetgen: the rows exportgen writes (the same competitors and scores, from the same
// seed), as the workbook the export was saved from: an .xlsx as Excel writes one (the names and
// titles in the shared strings, each number its plain decimal) and an .ods as LibreOffice does
// (each number's value beside its Hungarian display), and the data file the preparer should make
// of them, written independently of the preparer.
//   munkafuzetgen N book.xlsx book.ods vart.txt    N competitors of four scores each
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "Munkafuzetgyar.h"
#include "Versenyzok.h"

namespace {

bool Ir(const char* nev, const std::string& adat) {
  std::FILE* f = std::fopen(nev, "wb");
  if (f == nullptr) return false;
  std::fwrite(adat.data(), 1, adat.size(), f);
  return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fputs("usage: munkafuzetgen N book.xlsx book.ods vart.txt\n", stderr);
    return 2;
  }
  const long n = std::atol(argv[1]);
  Xlsx x;
  std::map<std::string, std::size_t> megosztott;
  const auto szoveg = [&](const std::string& s) {
    const auto [i, uj] = megosztott.emplace(s, megosztott.size());
    if (uj) x.megosztott.push_back("<t>" + s + "</t>");
    return std::to_string(i->second);
  };
  const char* oszlopok = "ABCDE";
  std::string lap = "<row r=\"1\">", ods = "<table:table-row>", vart;
  for (int j = 0; j < 5; ++j) {
    const std::string cim = j == 0 ? "N\xC3\xA9v" : std::to_string(j) + ". fordul\xC3\xB3";
    lap += "<c r=\"" + std::string(1, oszlopok[j]) + "1\" t=\"s\"><v>" + szoveg(cim) + "</v></c>";
    ods += "<table:table-cell office:value-type=\"string\"><text:p>" + cim +
           "</text:p></table:table-cell>";
  }
  lap += "</row>";
  ods += "</table:table-row>";
  BenchVersenyzok versenyzok;
  for (long i = 0; i < n; ++i) {
    const BenchVersenyzo b = versenyzok.Kovetkezo();
    const std::string& v = b.vezetek;
    const std::string& k = b.kereszt;
    const std::string r = std::to_string(i + 2);
    lap +=
        "<row r=\"" + r + "\"><c r=\"A" + r + "\" t=\"s\"><v>" + szoveg(v + " " + k) + "</v></c>";
    ods += "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>" + v + " " +
           k + "</text:p></table:table-cell>";
    vart += v + "\xC2\xA0" + k;
    for (int j = 0; j < 4; ++j) {
      const std::string egesz = std::to_string(b.egesz[j]), tort = std::to_string(b.szazad[j]);
      const std::string t = tort.size() == 1 ? "0" + tort : tort;
      // A spreadsheet stores the shortest decimal of the value: 5.50 as 5.5, 3.00 as 3.
      std::string ertek = egesz + "." + t;
      while (ertek.back() == '0') ertek.pop_back();
      if (ertek.back() == '.') ertek.pop_back();
      lap += "<c r=\"" + std::string(1, oszlopok[j + 1]) + r + "\"><v>" + ertek + "</v></c>";
      ods += "<table:table-cell office:value-type=\"float\" office:value=\"" + ertek +
             "\"><text:p>" + egesz + "," + t + "</text:p></table:table-cell>";
      vart += " " + ertek;
    }
    lap += "</row>";
    ods += "</table:table-row>";
    vart += "\n";
  }
  x.lapok = {{"Munka1", lap, "", ""}};
  Ods o;
  o.lapok = {{"Munka1", ods, ""}};
  return Ir(argv[2], x.Fajl()) && Ir(argv[3], o.Fajl()) && Ir(argv[4], vart) ? 0 : 1;
}
