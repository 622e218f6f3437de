// Kapcsolok: the preparer's options, each defined once: its name, whether it takes a value, and
// the values it takes. The command line is read by this table, and a test checks that the help,
// the manual page, the README and OLVASSEL.txt name every option with its values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct KapcsoloLeiras {
  const char* nev;
  bool ertekes;  // takes a value: --nev=ertek, or the next argument
};

inline constexpr KapcsoloLeiras kKapcsolok[] = {
    {"--elvalaszto", true},    {"--tizedesjel", true}, {"--fejlec", false},
    {"--nincs-fejlec", false}, {"--kodolas", true},    {"--lap", true},
    {"--alahuzas", false},     {"--felulir", false},   {"--help", false},
    {"--version", false},
};

// The option named nev, or null.
const KapcsoloLeiras* Kapcsolo(std::string_view nev);

// The values an option takes, as the command line spells them (none for an option without one).
std::vector<std::string> KapcsoloErtekei(std::string_view nev);
