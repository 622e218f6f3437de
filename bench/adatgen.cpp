// adatgen: writes a data file of scores of one shape and, beside it, the report it should give,
// computed independently of the program (strtof, a float sum, snprintf's %.6g with a widened
// exponent).
//   adatgen SHAPE N adat.txt vart.txt    N lines of a name and 3 to 8 scores of that shape
//   adatgen egysor N adat.txt vart.txt   one line of N two-decimal scores
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "Alakok.h"
#include "Kimenet.h"
#include "Referencia.h"

namespace {

const char* const kNevek[] = {"Alfa",   "Beta", "Gamma",  "Delta",  "Epszilon",
                              "Kovacs", "Nagy", "Szabo",  "Toth",   "Horvath",
                              "Varga",  "Kiss", "Molnar", "Nemeth", "Farkas"};

struct Iro {
  std::FILE* adat;
  std::FILE* vart;
  const Alak& alak;
  std::string sor = {}, jelentes = {};
  std::mt19937_64 g{42};

  void Sor(const std::string& nev, long pontok) {
    sor = nev;
    float osszeg = 0;
    for (long i = 0; i < pontok; ++i) {
      const std::string p = alak.keszit(g);
      sor += ' ';
      sor += p;
      const float z = std::strtof(p.c_str(), nullptr);
      osszeg = i == 0 ? z : osszeg + z;
    }
    sor += '\n';
    std::fwrite(sor.data(), 1, sor.size(), adat);
    jelentes = nev + std::string(kNevUtan) + ReferenciaFormaz(osszeg, 3) + "\n";
    std::fwrite(jelentes.data(), 1, jelentes.size(), vart);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const bool egysor = argc == 5 && std::strcmp(argv[1], "egysor") == 0;
  const Alak* alak = egysor ? &kAlakok[0] : argc == 5 ? KeresAlak(argv[1]) : nullptr;
  if (alak == nullptr) {
    std::fputs("usage: adatgen SHAPE|egysor N adat.txt vart.txt\nshapes:", stderr);
    for (const Alak& a : kAlakok) std::fprintf(stderr, " %s", a.nev);
    std::fputs("\n", stderr);
    return 2;
  }
  const long n = std::atol(argv[2]);
  Iro iro{std::fopen(argv[3], "wb"), std::fopen(argv[4], "wb"), *alak};
  if (iro.adat == nullptr || iro.vart == nullptr) return 1;
  if (egysor) {
    iro.Sor("Egyetlen", n);
  } else {
    for (long i = 0; i < n; ++i) {
      const std::string nev = std::string(kNevek[iro.g() % 15]) + std::to_string(i);
      iro.Sor(nev, 3 + static_cast<long>(iro.g() % 6));
    }
  }
  return std::fclose(iro.adat) == 0 && std::fclose(iro.vart) == 0 ? 0 : 1;
}
