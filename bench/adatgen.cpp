// adatgen: writes a realistic data file and, beside it, the report it should give, computed
// independently of the program (strtof, a float sum, snprintf's %.6g with a widened exponent).
//   adatgen sorok N adat.txt vart.txt    N lines of a name and 3 to 8 scores with two decimals
//   adatgen egysor N adat.txt vart.txt   one line of N such scores
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "../tests/Referencia.h"

namespace {

const char* const kNevek[] = {"Alfa",   "Beta", "Gamma",  "Delta",  "Epszilon",
                              "Kovacs", "Nagy", "Szabo",  "Toth",   "Horvath",
                              "Varga",  "Kiss", "Molnar", "Nemeth", "Farkas"};

struct Iro {
  std::FILE* adat;
  std::FILE* vart;
  std::string sor = {}, jelentes = {};
  std::mt19937_64 g{42};

  void Pont(float& osszeg, bool elso) {
    char b[16];
    const int szazad = static_cast<int>(g() % 1001);  // 0.00 to 10.00
    std::snprintf(b, sizeof b, " %d.%02d", szazad / 100, szazad % 100);
    sor += b;
    const float z = std::strtof(b, nullptr);
    osszeg = elso ? z : osszeg + z;
  }
  void Sor(const std::string& nev, long pontok) {
    sor = nev;
    float osszeg = 0;
    for (long i = 0; i < pontok; ++i) Pont(osszeg, i == 0);
    sor += '\n';
    std::fwrite(sor.data(), 1, sor.size(), adat);
    jelentes = nev + " : " + ReferenciaFormaz(osszeg, 3) + "\n";
    std::fwrite(jelentes.data(), 1, jelentes.size(), vart);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fputs("usage: adatgen sorok|egysor N adat.txt vart.txt\n", stderr);
    return 2;
  }
  const long n = std::atol(argv[2]);
  Iro iro{std::fopen(argv[3], "wb"), std::fopen(argv[4], "wb")};
  if (iro.adat == nullptr || iro.vart == nullptr) return 1;
  if (std::strcmp(argv[1], "egysor") == 0) {
    iro.Sor("Egyetlen", n);
  } else {
    for (long i = 0; i < n; ++i) {
      const std::string nev = std::string(kNevek[iro.g() % 15]) + std::to_string(i);
      iro.Sor(nev, 3 + static_cast<long>(iro.g() % 6));
    }
  }
  return std::fclose(iro.adat) == 0 && std::fclose(iro.vart) == 0 ? 0 : 1;
}
