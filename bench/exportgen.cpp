// exportgen: writes a spreadsheet's export as Excel saves a Hungarian sheet as "CSV UTF-8" (a
// byte-order mark, a header row, semicolons, decimal commas, two-word accented names in quotes,
// CR LF, empty rows at the end of the used range) and, beside it, the data file the preparer
// should make of it, written independently of the preparer.
//   exportgen N export.csv vart.txt    N competitors of four scores each
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Versenyzok.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: exportgen N export.csv vart.txt\n", stderr);
    return 2;
  }
  const long n = std::atol(argv[1]);
  std::FILE* ki = std::fopen(argv[2], "wb");
  std::FILE* vart = std::fopen(argv[3], "wb");
  if (ki == nullptr || vart == nullptr) return 1;
  std::fputs(
      "\xEF\xBB\xBFN\xC3\xA9v;1. fordul\xC3\xB3;2. fordul\xC3\xB3;3. fordul\xC3\xB3;"
      "4. fordul\xC3\xB3\r\n",
      ki);
  BenchVersenyzok versenyzok;
  std::string sor, adat;
  for (long i = 0; i < n; ++i) {
    const BenchVersenyzo v = versenyzok.Kovetkezo();
    sor = "\"" + v.vezetek + " " + v.kereszt + "\"";
    adat = v.vezetek + "\xC2\xA0" + v.kereszt;  // the no-break space that joins the name
    for (int j = 0; j < 4; ++j) {
      const std::string egesz = std::to_string(v.egesz[j]), tort = std::to_string(v.szazad[j]);
      const std::string t = tort.size() == 1 ? "0" + tort : tort;
      sor += ";" + egesz + "," + t;
      adat += " " + egesz + "." + t;
    }
    sor += "\r\n";
    adat += "\n";
    std::fputs(sor.c_str(), ki);
    std::fputs(adat.c_str(), vart);
  }
  std::fputs(";;;;\r\n;;;;\r\n", ki);
  return std::fclose(ki) == 0 && std::fclose(vart) == 0 ? 0 : 1;
}
