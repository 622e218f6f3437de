// Versenyzok: the competitors of bench's export and workbook, the same from the same seed: a
// two-word accented name and four scores of two decimals each.
#pragma once

#include <random>
#include <string>

struct BenchVersenyzo {
  std::string vezetek, kereszt;
  unsigned egesz[4], szazad[4];  // each score is egesz + szazad / 100
};

class BenchVersenyzok {
 public:
  BenchVersenyzo Kovetkezo() {
    static const char* const kVezetek[] = {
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
    static const char* const kKereszt[] = {"Anna",
                                           "B\xC3\xA9la",
                                           "Csaba",
                                           "D\xC3\xB3ra",
                                           "Ede",
                                           "\xC3\x81gnes",
                                           "\xC3\x96"
                                           "d\xC3\xB6n",
                                           "Zs\xC3\xB3"
                                           "fia"};
    BenchVersenyzo v;
    v.vezetek = kVezetek[g() % 10];
    v.kereszt = kKereszt[g() % 8];
    for (int j = 0; j < 4; ++j) {
      v.egesz[j] = static_cast<unsigned>(g() % 10);
      v.szazad[j] = static_cast<unsigned>(g() % 100);
    }
    return v;
  }

 private:
  std::mt19937_64 g{42};
};
