// exportgen: writes a spreadsheet's export as Excel saves a Hungarian sheet as "CSV UTF-8" (a
// byte-order mark, a header row, semicolons, decimal commas, two-word accented names in quotes,
// CR LF, empty rows at the end of the used range) and, beside it, the data file the preparer
// should make of it, written independently of the preparer.
//   exportgen N export.csv vart.txt    N competitors of four scores each
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

const char* const kVezetek[] = {
    "Kov\xC3\xA1"
    "cs",
    "Nagy",
    "Szab\xC3\xB3",
    "T\xC3\xB3th",
    "Varga",
    "Kiss",
    "Moln\xC3\xA1r",
    "N\xC3\xA9meth",
    "\xC3\x89rdi",
    "\xC5\x90ri"};
const char* const kKereszt[] = {"Anna",
                                "B\xC3\xA9la",
                                "Csaba",
                                "D\xC3\xB3ra",
                                "Ede",
                                "\xC3\x81gnes",
                                "\xC3\x96"
                                "d\xC3\xB6n",
                                "Zs\xC3\xB3"
                                "fia"};

}  // namespace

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
  std::mt19937_64 g{42};
  std::string sor, adat;
  for (long i = 0; i < n; ++i) {
    const std::string v = kVezetek[g() % 10], k = kKereszt[g() % 8];
    sor = "\"" + v + " " + k + "\"";
    adat = v + "\xC2\xA0" + k;  // the no-break space that joins the name
    for (int j = 0; j < 4; ++j) {
      const std::string egesz = std::to_string(g() % 10), tort = std::to_string(g() % 100);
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
