// Tablagyar: random score sheets, and each written out as a real program exports it or as a
// person types it. The sheet knows what every row means (its name, and each score as a plain
// decimal), so a test can say, independently of the preparer, what the report must print.
//
// The export shapes are those the programs write, with the options each offers:
// - LibreOffice Calc 7.4 (headless, "Text CSV" filter): field separator ; , or tab; text
//   delimiter " on cells that need it, or on every text cell ("Quote all text cells"); the
//   numbers as displayed (the locale's decimal mark; #,##0.00 groups by U+00A0 in hu-HU, by a
//   comma in en-US); character set UTF-8, Windows-1250 (EE) or UTF-16 (Unicode, with its mark);
//   line ends LF, or CR LF with the filter's Windows option.
// - Gnumeric 1.12 (ssconvert, Gnumeric_stf:stf_csv and stf_assistant): separator , ; or tab,
//   quoting "as needed" or "always", locale hu_HU or C, charset, eol unix or windows.
// - Python's csv module: , with minimal quoting, points, CR LF.
// - Excel's "CSV UTF-8" and "CSV": ; with decimal commas, a byte-order mark or Windows-1250, CR LF.
// - Typed by hand: words and scores between runs of spaces, a decimal comma or point, a name that
//   has a word beginning or ending as a number quoted (as the README tells), blank lines.
#pragma once

#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

struct TablaSor {
  std::string nev;                  // the name cell's text (UTF-8), as the person wrote it
  std::vector<std::string> pontok;  // score cells: plain decimals with a point, "" when empty
};

struct Tabla {
  std::vector<std::string> fejlec;  // the header's cells, none when the sheet has no header
  std::vector<TablaSor> sorok;
  std::size_t oszlopok = 0;  // score columns
};

// How a sheet is written out.
struct Exportforma {
  const char* program;
  char elvalaszto;         // ';' ',' '\t', or ' ' for a list typed between spaces
  char tizedesjel;         // '.' or ','
  bool mindIdezett;        // every text cell quoted
  bool csoportositott;     // numbers displayed as #,##0.00
  const char* csoportjel;  // between groups of three digits
  const char* sorveg;
  const char* kodolas;  // "UTF-8", "UTF-8-BOM", "UTF-16LE-BOM", "CP1250"
};

inline const std::vector<Exportforma>& Exportformak() {
  static const std::vector<Exportforma> f = {
      {"LibreOffice hu-HU ;", ';', ',', false, false, "", "\n", "UTF-8"},
      {"LibreOffice hu-HU ; quoted", ';', ',', true, false, "", "\r\n", "UTF-8"},
      {"LibreOffice hu-HU ; #,##0.00", ';', ',', false, true, "\xC2\xA0", "\n", "UTF-8"},
      {"LibreOffice hu-HU ; EE", ';', ',', false, false, "", "\r\n", "CP1250"},
      {"LibreOffice hu-HU tab Unicode", '\t', ',', false, false, "", "\r\n", "UTF-16LE-BOM"},
      {"LibreOffice hu-HU tab #,##0.00", '\t', ',', true, true, "\xC2\xA0", "\n", "UTF-8"},
      {"LibreOffice en-US ,", ',', '.', false, false, "", "\n", "UTF-8"},
      {"LibreOffice en-US , #,##0.00", ',', '.', false, true, ",", "\n", "UTF-8"},
      {"LibreOffice en-US tab", '\t', '.', false, false, "", "\n", "UTF-8"},
      {"LibreOffice en-US ; #,##0.00", ';', '.', true, true, ",", "\r\n", "UTF-8"},
      {"Gnumeric C ,", ',', '.', false, false, "", "\n", "UTF-8"},
      {"Gnumeric C , always", ',', '.', true, false, "", "\r\n", "UTF-8"},
      {"Gnumeric hu_HU ;", ';', ',', false, false, "", "\n", "UTF-8"},
      {"Gnumeric hu_HU ; narrow groups", ';', ',', false, true, "\xE2\x80\xAF", "\n", "UTF-8"},
      {"Gnumeric hu_HU tab", '\t', ',', false, false, "", "\n", "CP1250"},
      {"Python csv", ',', '.', false, false, "", "\r\n", "UTF-8"},
      {"Excel CSV UTF-8", ';', ',', false, false, "", "\r\n", "UTF-8-BOM"},
      {"Excel CSV", ';', ',', false, false, "", "\r\n", "CP1250"},
      {"typed, decimal commas", ' ', ',', false, false, "", "\n", "UTF-8"},
      {"typed, decimal points", ' ', '.', false, false, "", "\r\n", "UTF-8"},
      {"typed in Notepad, Unicode", ' ', ',', false, false, "", "\r\n", "UTF-16LE-BOM"},
      {"typed, 1.234,5", ' ', ',', false, true, ".", "\n", "UTF-8"},
  };
  return f;
}

class Tablagyar {
 public:
  explicit Tablagyar(std::uint64_t mag) : g(mag) {}

  Tabla Kovetkezo(bool gepelt) {
    Tabla t;
    t.oszlopok = 1 + g() % 5;
    const std::size_t sorok = 1 + g() % 12;
    switch (g() % 4) {
      case 0:  // Név 1 2 3
        t.fejlec.push_back(Valaszt({"N\xC3\xA9v", "Nev", "Versenyz\xC5\x91", "Csapat", "NAME"}));
        for (std::size_t i = 1; i <= t.oszlopok; ++i) t.fejlec.push_back(std::to_string(i));
        break;
      case 1:  // Név 1. forduló ...
        t.fejlec.push_back(Valaszt({"N\xC3\xA9v", "Versenyz\xC5\x91", "Nev"}));
        for (std::size_t i = 1; i <= t.oszlopok; ++i)
          t.fejlec.push_back(std::to_string(i) + Valaszt({". fordul\xC3\xB3", ". kor", " pont"}));
        break;
      default:
        break;
    }
    for (std::size_t i = 0; i < sorok; ++i) {
      TablaSor s;
      s.nev = Nev(gepelt);
      // Rows of a sheet before every score is in: trailing cells empty, the odd one between.
      const std::size_t kitoltve = g() % 6 == 0 ? g() % (t.oszlopok + 1) : t.oszlopok;
      for (std::size_t j = 0; j < t.oszlopok; ++j) {
        s.pontok.push_back(j < kitoltve && g() % 12 != 0 ? Pontszam() : "");
      }
      t.sorok.push_back(s);
    }
    return t;
  }

  // The sheet as the shape writes it, in its encoding (UTF-8 before that: see Kodol).
  std::string Ir(const Tabla& t, const Exportforma& f) {
    std::string ki;
    const bool gepelt = f.elvalaszto == ' ';
    if (!t.fejlec.empty()) {
      for (std::size_t i = 0; i < t.fejlec.size(); ++i) {
        if (i > 0) ki += gepelt ? std::string(" ") : std::string(1, f.elvalaszto);
        ki += gepelt ? t.fejlec[i] : Szoveg(t.fejlec[i], f, i > 0);
      }
      ki += f.sorveg;
    }
    for (const TablaSor& s : t.sorok) {
      if (g() % 10 == 0) ki += gepelt ? std::string(f.sorveg) : Uresek(t, f) + f.sorveg;
      if (gepelt) {
        ki += GepeltNev(s.nev);
        for (const std::string& p : s.pontok) {
          if (p.empty()) continue;
          ki += std::string(1 + g() % 2, ' ');
          ki += Kiirva(p, f);
        }
        if (g() % 8 == 0) ki += ' ';
      } else {
        ki += Szoveg(s.nev, f, false);
        for (const std::string& p : s.pontok) {
          ki += f.elvalaszto;
          if (p.empty()) continue;
          const std::string k = Kiirva(p, f);
          ki += Idezni(k, f) ? "\"" + k + "\"" : k;
        }
      }
      ki += f.sorveg;
    }
    if (g() % 16 == 0) ki += '\x1A';  // DOS's end of file, as some programs still write
    return ki;
  }

  // The rows the report must print for the sheet, in order: the name as the preparer joins its
  // words (whitespace runs as one no-break space) and the total of the scores, each read by
  // strtof and added in single precision from left to right.
  static std::vector<std::pair<std::string, float>> Vart(const Tabla& t) {
    std::vector<std::pair<std::string, float>> v;
    for (const TablaSor& s : t.sorok) {
      std::string nev;
      bool kell = false;
      for (char c : s.nev) {
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
          kell = !nev.empty();
          continue;
        }
        if (kell) nev += "\xC2\xA0";
        kell = false;
        nev += c;
      }
      float osszeg = 0;
      bool elso = true;
      for (const std::string& p : s.pontok) {
        if (p.empty()) continue;
        const float z = std::strtof(p.c_str(), nullptr);
        osszeg = elso ? z : osszeg + z;
        elso = false;
      }
      v.emplace_back(nev, osszeg);
    }
    return v;
  }

  // The text (UTF-8) in the shape's encoding, as iconv converts it.
  static std::string Kodol(const std::string& s, const char* kodolas) {
    const std::string k = kodolas;
    if (k == "UTF-8") return s;
    if (k == "UTF-8-BOM") return "\xEF\xBB\xBF" + s;
    const bool utf16 = k == "UTF-16LE-BOM";
    const iconv_t cd = ::iconv_open(utf16 ? "UTF-16LE" : "CP1250", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) std::abort();
    std::string be = s, ki(s.size() * 4 + 4, '\0');
    char* bp = be.data();
    char* kp = ki.data();
    std::size_t bn = be.size(), kn = ki.size();
    if (::iconv(cd, &bp, &bn, &kp, &kn) == static_cast<std::size_t>(-1)) std::abort();
    ::iconv_close(cd);
    ki.resize(ki.size() - kn);
    return utf16 ? "\xFF\xFE" + ki : ki;
  }

 private:
  std::string Valaszt(std::initializer_list<const char*> l) {
    return *(l.begin() + static_cast<std::ptrdiff_t>(g() % l.size()));
  }

  std::string Nev(bool gepelt) {
    const std::string vezetek =
        Valaszt({"Kov\xC3\xA1"
                 "cs",
                 "Nagy", "\xC3\x89rdi", "Sz\xC5\x91ke", "T\xC3\xB3th", "Kis", "\xC3\x96rs",
                 "Ill\xC3\xA9s"});
    const std::string kereszt =
        Valaszt({"Anna", "B\xC3\xA9la", "\xC3\x81gnes", "\xC5\xB0rs\xC3\xBCla",
                 "\xC3\x96"
                 "d\xC3\xB6n",
                 "\xC3\x8Dris", "Ede"});
    switch (g() % (gepelt ? 6 : 10)) {
      case 0:
        return kereszt;
      case 1:
      case 2:
        return vezetek + " " + kereszt;
      case 3:
        return Valaszt({"Team", "Csapat", "Klub"}) + " " + std::to_string(g() % 20);
      case 4:
        return std::to_string(1 + g() % 9) + Valaszt({"D Klub", ". csapat", "B"});
      case 5:
        return vezetek + " " + kereszt + " " + std::to_string(1 + g() % 3) + ".";
      case 6:
        return vezetek + " \"" + kereszt + "\"";
      case 7:
        return vezetek + Valaszt({";", ",", ", "}) + kereszt;
      case 8:
        return vezetek + "\n" + kereszt;  // a cell with a line break in it
      default:
        return std::to_string(g() % 100);  // a team named by its number
    }
  }

  // A score: its plain decimal, as the sheet holds it.
  std::string Pontszam() {
    const auto szam = [&](std::uint64_t egesz, int tizedes) {
      std::string s = std::to_string(egesz);
      if (tizedes > 0) {
        std::string t = std::to_string(g() % 1000);
        t.insert(0, 3 - t.size(), '0');
        s += "." + t.substr(0, static_cast<std::size_t>(tizedes));
      }
      return s;
    };
    switch (g() % 10) {
      case 0:
      case 1:
      case 2:
      case 3:
        return szam(g() % 21, 0);
      case 4:
      case 5:
        return szam(g() % 11, 1);
      case 6:
        return szam(g() % 11, 2);
      case 7:
        return "-" + szam(g() % 10, static_cast<int>(g() % 3));
      case 8:
        return szam(1000 + g() % 9000000, static_cast<int>(g() % 3));
      default:
        return szam(g() % 100, 3);
    }
  }

  // A score as the shape displays it: its decimal mark, and its groups when formatted so.
  static std::string Kiirva(const std::string& p, const Exportforma& f) {
    std::string s = p;
    std::string elojel;
    if (!s.empty() && s[0] == '-') {
      elojel = "-";
      s.erase(0, 1);
    }
    std::size_t pont = s.find('.');
    std::string egesz = s.substr(0, pont),
                tort = pont == std::string::npos ? "" : s.substr(pont + 1);
    if (f.csoportositott) {
      while (tort.size() < 2) tort += '0';
      std::string cs;
      for (std::size_t i = 0; i < egesz.size(); ++i) {
        if (i > 0 && (egesz.size() - i) % 3 == 0) cs += f.csoportjel;
        cs += egesz[i];
      }
      egesz = cs;
    }
    return elojel + egesz + (tort.empty() ? "" : std::string(1, f.tizedesjel) + tort);
  }

  static bool Idezni(const std::string& k, const Exportforma& f) {
    return k.find(f.elvalaszto) != std::string::npos || k.find('"') != std::string::npos ||
           k.find('\n') != std::string::npos;
  }

  // A text cell: quoted when it must be, or always when the shape quotes every text cell. A
  // header's column number is a number cell, never quoted.
  static std::string Szoveg(const std::string& s, const Exportforma& f, bool fejlecSzam) {
    const bool szam = fejlecSzam && s.find_first_not_of("0123456789") == std::string::npos;
    if (!(Idezni(s, f) || (f.mindIdezett && !szam))) return s;
    std::string q = "\"";
    for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
  }

  // A typed name: quoted when a word of it begins as a number does or it ends in a number, as
  // the README tells people to.
  static std::string GepeltNev(const std::string& s) {
    bool kell = false;
    std::size_t eleje = 0;
    while (eleje < s.size()) {
      std::size_t vege = s.find(' ', eleje);
      if (vege == std::string::npos) vege = s.size();
      const char c = s[eleje];
      if ((c >= '0' && c <= '9') ||
          ((c == '+' || c == '-' || c == '.' || c == ',') && eleje + 1 < s.size() &&
           s[eleje + 1] >= '0' && s[eleje + 1] <= '9'))
        kell = true;
      eleje = vege + 1;
    }
    const char u = s.empty() ? ' ' : s.back();
    kell = kell || (u >= '0' && u <= '9') || u == '.';
    return kell ? "\"" + s + "\"" : s;
  }

  std::string Uresek(const Tabla& t, const Exportforma& f) {
    return std::string(t.oszlopok, f.elvalaszto);
  }

  std::mt19937_64 g;
};
