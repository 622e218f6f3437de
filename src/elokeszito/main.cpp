// osszesito-elokeszito: turns a spreadsheet's export or scores typed by hand into an adat.txt
// that the report reads as they were meant, and says on standard error what it took the file
// to be and which rows it could not convert.
#include <cstdio>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Atalakitas.h"
#include "Fajlok.h"
#include "Felismeres.h"
#include "Kapcsolok.h"
#include "Konzol.h"
#include "Lapatalakitas.h"
#include "Munkafuzet.h"

namespace {

// Hibaval returns this status, and so does a finished run that left rows out (see the end of
// Celba), so status 1 alone does not tell whether an output was written.
constexpr int kHiba = 1;

constexpr const char* kHasznalat =
    "Hasznalat: osszesito-elokeszito [KAPCSOLOK] [NYERS [ADAT]]\n"
    "Egy munkafuzetet (.xlsx, .ods), egy tablazatkezelobol mentett vagy kezzel irt\n"
    "eredmenylistat (NYERS) olyan adat.txt-be ir at, amelyet az osszesito ugy olvas,\n"
    "ahogy a lista gondolja.\n"
    "  NYERS nelkul:  a szabvanyos bemenetrol a szabvanyos kimenetre\n"
    "  NYERS:         az adat.txt-t NYERS mappajaba irja\n"
    "  NYERS ADAT:    az ADAT fajlba irja ('-': szabvanyos bemenet vagy kimenet)\n"
    "Meglevo fajlt nem ir felul, csak ha kerik. A felismert beallitasokat es a ki nem\n"
    "irhato sorokat a szabvanyos hibakimenetre irja.\n"
    "Kapcsolok (mindegyik felulbiralja a felismerest):\n"
    "  --elvalaszto=X  a mezok elvalasztoja: ';'  ','  tab  szokoz\n"
    "  --tizedesjel=X  ','  vagy  '.'\n"
    "  --fejlec        az elso sor fejlec;  --nincs-fejlec  az elso sor versenyzo\n"
    "  --kodolas=X     utf-8  utf-16le  utf-16be  windows-1250\n"
    "  --lap=X         munkafuzetbol (.xlsx, .ods) a lap neve vagy sorszama; az elso, ha nincs\n"
    "  --alahuzas      a nev szavait _ koti ossze (nem a nem toro szokoz)\n"
    "  --felulir       a meglevo ADAT fajlt felulirja\n"
    "  --help          ez a leiras;  --version  a valtozat\n"
    "Kilepesi ertek: 0, ha minden sor atirhato volt, kulonben 1.\n";

// One line on standard error; on a Windows console as text, so that a name shows as typed.
void Uzen(std::string_view s) {
#ifdef _WIN32
  // Asked once, at the first message, and kept for the rest of the run.
  static const bool konzol = Konzol(2);
  if (konzol) {
    KonzolraIr(2, std::string(s) + '\n');
    return;
  }
#endif
  // Written by length, since a string_view need not end in a NUL.
  std::fwrite(s.data(), 1, s.size(), stderr);
  std::fputc('\n', stderr);
}

// Gives back the status, so that a caller can report and leave in one statement: return
// Hibaval(...).
int Hibaval(std::string_view s) {
  Uzen(s);
  return kHiba;
}

// For mistakes in the command line rather than in the data: the reason first, then where to find
// the options.
int Hasznalatlal(std::string_view s) {
  Uzen(s);
  return Hibaval("Segitseg: osszesito-elokeszito --help");
}

// What Ertelmez made of the command line. When hiba is not empty, parsing stopped there and the
// other fields may be incomplete, so Fut looks at hiba before anything else. An unset optional in
// b means that the setting is to be recognised from the file.
struct Parancssor {
  Beallitasok b;
  bool felulir = false;
  bool segitseg = false;
  bool valtozat = false;
  std::optional<std::string> lap;
  // The input, then the output; at most two when hiba is empty. Whether a word "-" means a
  // standard stream is decided in Elokeszit, not here.
  std::vector<std::filesystem::path> fajlok;
  std::string hiba;
};

// A value matches a separator by its option name or by the character itself. The row whose jel is
// 0 has no single character and takes one space instead. No match gives nullopt, which Ertelmez
// reports as an invalid value.
std::optional<Elvalaszto> ElvalasztoErtek(std::string_view s) {
  for (const ElvalasztoLeiras& l : kElvalasztok) {
    // The test of jel against 0 comes before the one-character view is made, so that a row without
    // a character never matches by it.
    if (s == l.kapcsolo || (l.jel != 0 && s == std::string_view(&l.jel, 1)) ||
        (l.jel == 0 && s == " "))
      return l.e;
  }
  return std::nullopt;
}

std::optional<Tizedesjel> TizedesjelErtek(std::string_view s) {
  if (s == ",") return Tizedesjel::vesszo;
  if (s == ".") return Tizedesjel::pont;
  return std::nullopt;
}

// Takes its own copy, since the letters are lowered in place. Only A to Z change, so "UTF-8" is
// found as "utf-8" whatever the locale.
std::optional<Kodolas> KodolasErtek(std::string s) {
  for (char& c : s) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  for (const KodolasLeiras& l : kKodolasok) {
    // A row without a second name has an empty masik; without the check on its first character, an
    // empty value (--kodolas=) would match that row.
    if (s == l.kapcsolo || (*l.masik != 0 && s == l.masik)) return l.k;
  }
  return std::nullopt;
}

// args are the command line's words after the program's name, each as a path too (on Windows
// a file name keeps every character of its UTF-16).
Parancssor Ertelmez(const std::vector<std::filesystem::path>& args) {
  Parancssor p;
  // Turned off by "--": each word after it is a file name, even one that starts with a dash.
  bool kapcsolok = true;
  // The loop also ends once hiba is set, so the message is about the first mistake.
  for (std::size_t i = 0; i < args.size() && p.hiba.empty(); ++i) {
    const auto u8 = args[i].u8string();
    const std::string a(u8.begin(), u8.end());
    if (!kapcsolok || a == "-" || !a.starts_with("-")) {
      p.fajlok.push_back(args[i]);
      continue;
    }
    if (a == "--") {
      kapcsolok = false;
      continue;
    }
    std::string nev = a, ertek;
    bool vanErtek = false;
    // Split at the first '=' only, so a value may hold one itself: --lap=a=b gives the name --lap
    // and the value a=b.
    if (const auto eq = a.find('='); eq != std::string::npos) {
      nev = a.substr(0, eq);
      ertek = a.substr(eq + 1);
      vanErtek = true;
    }
    // Only the lookup maps -h to --help; nev stays "-h", which is why the chain below tests for
    // both.
    const KapcsoloLeiras* k = nev == "-h" ? Kapcsolo("--help") : Kapcsolo(nev);
    if (k == nullptr) {
      p.hiba = "ismeretlen kapcsolo: " + a;
      break;
    }
    const bool ertekes = k->ertekes;
    // A value may also be the next word, as in "--lap 2". That word is taken whatever it looks
    // like, even when it starts with a dash.
    if (ertekes && !vanErtek) {
      if (i + 1 == args.size()) {
        p.hiba = "a(z) " + nev + " kapcsolonak erteke kell";
        break;
      }
      // Moving i on consumes the value, so the next round does not take it for a file name.
      const auto kov = args[++i].u8string();
      ertek.assign(kov.begin(), kov.end());
    } else if (!ertekes && vanErtek) {
      p.hiba = "a(z) " + nev + " kapcsolonak nincs erteke";
      break;
    }
    bool jo = true;
    if (nev == "--elvalaszto") {
      // Assigns and tests at once: a value that is not known leaves the setting empty and jo
      // false. The next two options work alike.
      jo = (p.b.elvalaszto = ElvalasztoErtek(ertek)).has_value();
    } else if (nev == "--tizedesjel") {
      jo = (p.b.tizedesjel = TizedesjelErtek(ertek)).has_value();
    } else if (nev == "--kodolas") {
      jo = (p.b.kodolas = KodolasErtek(ertek)).has_value();
    } else if (nev == "--lap") {
      jo = !ertek.empty();
      p.lap = ertek;
    } else if (nev == "--fejlec") {
      // This option and --nincs-fejlec set the same field, so the last one given wins.
      p.b.fejlec = true;
    } else if (nev == "--nincs-fejlec") {
      p.b.fejlec = false;
    } else if (nev == "--alahuzas") {
      p.b.alahuzas = true;
    } else if (nev == "--felulir") {
      p.felulir = true;
    } else if (nev == "--help" || nev == "-h") {
      p.segitseg = true;
    } else {  // --version: the table has no other
      p.valtozat = true;
    }
    // With '=' the word a already holds the value; a value taken from the next word is added, so
    // the message shows both either way.
    if (!jo) p.hiba = "ervenytelen ertek: " + a + (vanErtek ? "" : " " + ertek);
  }
  if (p.hiba.empty() && p.fajlok.size() > 2) p.hiba = "legfeljebb ket fajl adhato meg";
  return p;
}

// u8string gives UTF-8 on every platform, but as char8_t, hence the copy into a plain string for
// the messages.
std::string Utvonal(const std::filesystem::path& p) {
  const auto u8 = p.u8string();
  return std::string(u8.begin(), u8.end());
}

std::string Sorszam(std::size_t n) {
  return std::to_string(n) + ".";
}

// The values of a table's rows, as a message lists them: a, b, c vagy d.
template <class Tabla, class Ertek>
std::string Felsorolva(const Tabla& t, Ertek ertek) {
  std::string s;
  const std::size_t n = std::size(t);
  for (std::size_t i = 0; i < n; ++i) {
    // The last value is joined with " vagy ", those before it with a comma: three values give "a,
    // b vagy c", and a single one stands alone.
    if (i > 0) s += i + 1 == n ? " vagy " : ", ";
    s += ertek(t[i]);
  }
  return s;
}

// The message for a file that cannot be taken as an export.
std::string FelismeresHibaja(const Felismeres& f) {
  const KodolasFelismeres& k = f.kodolas;
  // hol counts from 0 and the message from 1: a NUL byte at offset 5 is reported as "6. bajtjan".
  const std::string bajt = "a fajl " + Sorszam(k.hol + 1) + " bajtjan";
  switch (f.hiba) {
    case FelismeresHiba::nincs:
      break;
    case FelismeresHiba::kodolas:
      switch (k.hiba) {
        case KodolasHiba::nincs:
          break;
        case KodolasHiba::binaris:
          return "binaris fajl: NUL bajt " + bajt +
                 " (bajtsorrend-jel nelkuli UTF-16 fajlhoz: --kodolas=utf-16le vagy utf-16be)";
        case KodolasHiba::ismeretlen:
          return "a kodolas nem allapithato meg: " + bajt +
                 " levo bajt sem UTF-8, sem Windows-1250; valasszon: --kodolas=" +
                 Felsorolva(kKodolasok, [](const KodolasLeiras& l) { return l.kapcsolo; });
        case KodolasHiba::hibasUtf8:
          return "nem ervenyes UTF-8 " + bajt;
        case KodolasHiba::hibasUtf16:
          return "nem ervenyes UTF-16 " + bajt;
      }
      break;
    case FelismeresHiba::uresFajl:
      return "ures fajl: nincs benne versenyzo";
    case FelismeresHiba::csakFejlec:
      return "csak fejlec van a fajlban (" + Sorszam(f.fejlec) + " sor), versenyzo nincs";
    case FelismeresHiba::elvalaszto: {
      std::string s =
          "az elvalaszto nem allapithato meg: egyikkel sem all egy sor sem nevbol "
          "es pontszamokbol";
      // The bracket opens with the first candidate and closes with the last, so an empty list
      // leaves no brackets.
      for (std::size_t i = 0; i < f.jeloltek.size(); ++i) {
        s += i == 0 ? " (jeloltek: " : ", ";
        s += Leiras(f.jeloltek[i]).nev;
        if (i + 1 == f.jeloltek.size()) s += ")";
      }
      return s +
             "; valasszon: --elvalaszto=" + Felsorolva(kElvalasztok, [](const ElvalasztoLeiras& l) {
               return KapcsoloErtek(l.kapcsolo);
             });
    }
    case FelismeresHiba::ketertelmu: {
      const Ketertelmuseg& kt = f.ketertelmu;
      // Shows the row, then each reading beside the options that choose it. For the row Team 4,1
      // one reading is the name "Team 4" with the score 1, the other the name "Team" with 4.1.
      return "ketfelekeppen olvashato: a(z) " + Sorszam(kt.sorszam) + " sor (" + Idezet(kt.sor) +
             ")\n  " + kt.kapcsolo[0] + ": " + kt.olvasat[0] + "\n  " + kt.kapcsolo[1] + ": " +
             kt.olvasat[1] + "\nvalasszon a ket kapcsolo kozul";
    }
    case FelismeresHiba::tizedesjel:
      return "a tizedesjel nem allapithato meg: tizedespont es tizedesvesszo is all a "
             "pontszamokban; valasszon: --tizedesjel=, vagy --tizedesjel=.";
  }
  return "";
}

// The input as the messages name it: its path, or standard input (no path).
std::string ForrasNeve(const std::filesystem::path* forras) {
  // A null forras stands for standard input here, in Celba and in BeolvasMind's argument.
  return forras == nullptr ? "a szabvanyos bemenet" : Utvonal(*forras);
}

std::string BelsoHiba(const Osszegzes& o) {
  return "Belso hiba: a jelento mast olvasna ki a(z) " + Sorszam(o.belsoHiba) +
         " sorbol, mint ami benne all; a kimenet hianyos";
}

// Called once recognition has succeeded. The values come from f, which holds what will be used; b
// serves only to mark those that an option set.
void FelismertetMond(const Felismeres& f, const Beallitasok& b) {
  const auto megadva = [](bool m) { return m ? " (megadva)" : ""; };
  Uzen(std::string("kodolas: ") + KodolasNeve(f.kodolas.kodolas) +
       (f.kodolas.bom ? ", bajtsorrend-jellel" : "") + megadva(b.kodolas.has_value()));
  Uzen(std::string("elvalaszto: ") + Leiras(f.elvalaszto).nev + megadva(b.elvalaszto.has_value()));
  Uzen(std::string("tizedesjel: ") + (f.tizedesjel == Tizedesjel::vesszo ? "','" : "'.'") +
       megadva(b.tizedesjel.has_value()));
  // Rows are numbered from 1, so a fejlec of 0 means that there is no header row.
  Uzen("fejlec: " + (f.fejlec != 0 ? Sorszam(f.fejlec) + " sor" : std::string("nincs")) +
       megadva(b.fejlec.has_value()));
}

// Opens the target and writes into it what atalakit converts, through an Iro; then puts the file
// in place and says how many rows were written.
template <class Atalakit>
int Celba(const Parancssor& p, const std::optional<std::filesystem::path>& ki,
          const std::filesystem::path* forras, Atalakit atalakit) {
  const auto letezik = [&] {
    return Hibaval("mar letezik: " + Utvonal(*ki) + "; nem irom felul (felulirashoz: --felulir)");
  };
  const auto nemHozhato = [&](const Celfajl& c) {
    return Hibaval("nem hozhato letre: " + Utvonal(*ki) + " (" + HibaOka(c.Hiba()) + ")");
  };
  Celfajl cel;
  // Without a path the output is standard output, and the questions about an existing file do not
  // arise.
  if (!ki) {
    cel.Kimenet();
  } else {
    // The input's path goes along so that a target that is the input itself can be refused
    // (ugyanaz) rather than written over while it is the source.
    switch (cel.Nyit(*ki, p.felulir, forras)) {
      case Letrehozas::kesz:
        break;
      case Letrehozas::letezik:
        // A file dropped on the program a second time, after a correction: its own console
        // window can ask, where nobody could type --felulir.
        if (!Megkerdez(Utvonal(*ki) + " mar letezik. Felulirja? (i/n)")) return letezik();
        // Opened again, now with overwriting allowed, because the user has just agreed to it.
        if (cel.Nyit(*ki, true, forras) != Letrehozas::kesz) return nemHozhato(cel);
        break;
      case Letrehozas::ugyanaz:
        return Hibaval("a bemenet es a kimenet ugyanaz a fajl: " + Utvonal(*ki));
      case Letrehozas::hiba:
        return nemHozhato(cel);
    }
  }
  // The lambda captures nothing and gets cel through the context pointer, so cel must live as long
  // as iro is used.
  const Iro iro{&cel, [](void* c, std::string_view s) { return static_cast<Celfajl*>(c)->Ir(s); }};
  const Osszegzes o = atalakit(iro);
  // Either failure drops the target before returning, so that Lezar never puts a partial file in
  // place.
  if (o.belsoHiba != 0) {
    cel.Elvet();
    return Hibaval(BelsoHiba(o));
  }
  if (o.irasiHiba) {
    cel.Elvet();
    return Hibaval("Irasi hiba");
  }
  // Closing can still fail after every write succeeded, so "kesz" is said only once this has
  // returned kesz.
  switch (cel.Lezar()) {
    case Letrehozas::kesz:
      break;
    case Letrehozas::letezik:  // a file came there while this one was written
      cel.Elvet();
      return letezik();
    case Letrehozas::ugyanaz:
    case Letrehozas::hiba:
      cel.Elvet();
      return Hibaval("Irasi hiba");
  }
  Uzen("kesz: " + std::to_string(o.irt) + " versenyzo kiirva " +
       (ki ? "ide: " + Utvonal(*ki) : std::string("a szabvanyos kimenetre")) +
       (o.kihagyott != 0 ? ", " + std::to_string(o.kihagyott) + " sor kihagyva" : ""));
  // Left-out rows make the status 1 although the output stays: 10 rows written and 2 skipped leave
  // a file of 10 rows and status 1.
  return o.kihagyott == 0 ? 0 : kHiba;
}

// A workbook: its sheet read whole, its rows proved and kept, before anything is written, so that
// a part found damaged at its end leaves no file; then the settings taken, and the rows.
int MunkafuzetbolElokeszit(const Parancssor& p, std::string_view nyers,
                           const std::optional<std::filesystem::path>& ki,
                           const std::filesystem::path* forras) {
  // Picks the first given option that has no meaning for a workbook, to name it in the refusal.
  // --fejlec, --alahuzas and --lap remain valid and are passed on below.
  if (const char* k = p.b.elvalaszto   ? "--elvalaszto"
                      : p.b.tizedesjel ? "--tizedesjel"
                      : p.b.kodolas    ? "--kodolas"
                                       : nullptr;
      k != nullptr) {
    return Hasznalatlal(
        std::string("a(z) ") + k +
        " kapcsolo munkafuzetre nem vonatkozik: a cellak tipusa megmondja, mi szam");
  }
  // Converted rows and messages wait in these two until every check below has passed; Celba, which
  // opens the target, is called only after that.
  std::string sorok;
  std::vector<std::string> uzenetek;
  const Iro gyujto{&sorok, [](void* c, std::string_view s) {
                     static_cast<std::string*>(c)->append(s);
                     return true;
                   }};
  const Naplo naplo{&uzenetek, [](void* c, std::string_view s) {
                      static_cast<std::vector<std::string>*>(c)->emplace_back(s);
                    }};
  LapAtalakito lap(p.b.fejlec, p.b.alahuzas, gyujto, naplo);
  // The reader hands the sheet to lap through Fogado while it reads, and Befejez may come only
  // after it. The totals in o are not looked at until the reader's own errors are ruled out.
  const MunkafuzetOlvasas m = OlvasMunkafuzet(nyers, p.lap, lap.Fogado());
  const Osszegzes o = lap.Befejez();
  const std::string nev = ForrasNeve(forras);
  // A fault with the sheet comes with a message that is printed as it is; other reading errors get
  // the file's name in front.
  if (m.lapHiba) return Hibaval(m.hiba);
  if (!m.hiba.empty()) return Hibaval("nem olvashato munkafuzet: " + nev + " (" + m.hiba + ")");
  if (!lap.Hiba().empty()) return Hibaval(lap.Hiba());
  if (o.belsoHiba != 0) return Hibaval(BelsoHiba(o));

  Uzen(std::string("munkafuzet: ") +
       (m.fajta == MunkafuzetFajta::xlsx ? "Office Open XML (.xlsx)" : "OpenDocument (.ods)"));
  Uzen("lap: \"" + m.lap + "\" (" + Sorszam(m.lapSorszam) + " a " + std::to_string(m.lapok) +
       " lap kozul" + (m.rejtettLap ? "; a munkafuzetben rejtett" : "") + ")" +
       (p.lap ? " (megadva)" : ""));
  Uzen("fejlec: " + (lap.Fejlec() != 0 ? Sorszam(lap.Fejlec()) + " sor" : std::string("nincs")) +
       (p.b.fejlec ? " (megadva)" : ""));
  if (lap.Szazalek()) Uzen("szazalekos cellak: a pontszam a cella erteke (85% = 0.85)");
  if (lap.RejtettSorok() != 0)
    Uzen("rejtett sorok is beolvasva: " + std::to_string(lap.RejtettSorok()) + " sor");
  if (lap.RejtettCellak() != 0)
    Uzen("rejtett oszlopok cellai is beolvasva: " + std::to_string(lap.RejtettCellak()) + " cella");
  // These arose during the reading, before the settings could be told, so they are printed after
  // them.
  for (const std::string& u : uzenetek) Uzen(u);
  return Celba(p, ki, forras, [&](Iro iro) {
    // The conversion is already done, so Celba gets a copy of its totals, in which only a failed
    // write is changed. The rows go out in one piece.
    Osszegzes r = o;
    if (!sorok.empty() && !iro.ir(iro.ctx, sorok)) r.irasiHiba = true;
    return r;
  });
}

// Settles the input and output paths, reads the whole input, then chooses by its content and not
// by the file's extension: a zip goes to the workbook branch, a compound document is refused, and
// the rest is recognised as text.
int Elokeszit(const Parancssor& p) {
  // A missing word and "-" both mean the standard stream at that position.
  const auto szabvanyos = [&](std::size_t i) { return p.fajlok.size() <= i || p.fajlok[i] == "-"; };
  // With no file named, a terminal as input would leave the program waiting silently for typing.
  // An explicit "-" is still accepted there.
  if (p.fajlok.empty() && BemenetTerminal()) {
    return Hasznalatlal(
        "nincs megadott fajl: huzza a fajlt a programra, vagy osszesito-elokeszito NYERS");
  }
  std::optional<std::filesystem::path> ki;
  if (p.fajlok.size() == 2 && !szabvanyos(1)) ki = p.fajlok[1];
  if (p.fajlok.size() == 1 && !szabvanyos(0)) {
    // The output goes beside the input: mappa/lista.csv gives mappa/adat.txt. A bare lista.csv has
    // an empty parent path, which gives adat.txt in the current directory.
    ki = p.fajlok[0].parent_path() / "adat.txt";
  }
  Beolvasott beolvasott;
  const std::filesystem::path* forras = szabvanyos(0) ? nullptr : &p.fajlok[0];
  if (const int e = BeolvasMind(forras, beolvasott); e != 0) {
    return Hibaval("nem olvashato: " + ForrasNeve(forras) + " (" + HibaOka(e) + ")");
  }
  const std::string_view nyers = beolvasott.Adat();
  // Must come before the --lap check below, which refuses that option for any input that gets past
  // this line.
  if (ZipFajl(nyers)) return MunkafuzetbolElokeszit(p, nyers, ki, forras);
  if (const std::string o = OsszetettDokumentum(nyers); !o.empty()) return Hibaval(o);
  if (p.lap) return Hasznalatlal("a(z) --lap kapcsolo csak munkafuzetre (.xlsx, .ods) vonatkozik");
  const Felismeres f = Felismer(nyers, p.b);
  if (f.hiba != FelismeresHiba::nincs) return Hibaval(FelismeresHibaja(f));
  FelismertetMond(f, p.b);
  // Row messages go straight to standard error here, unlike those of a workbook, which are held
  // back until the sheet is read.
  const Naplo naplo{nullptr, [](void*, std::string_view s) { Uzen(s); }};
  // Text is converted while the target is already open, so an error may come after rows were
  // written; Celba then discards them.
  return Celba(p, ki, forras,
               [&](Iro iro) { return Atalakit(nyers, f, p.b.alahuzas, iro, naplo); });
}

// A mistake in the command line wins over --help, and --help over --version; files are touched
// only when none of these applies.
int Fut(const std::vector<std::filesystem::path>& args) {
  const Parancssor p = Ertelmez(args);
  if (!p.hiba.empty()) return Hasznalatlal(p.hiba);
  if (p.segitseg) {
    std::fputs(kHasznalat, stdout);
    // The text may still sit in the buffer after fputs, so a failed write, as on a full disk, may
    // show only at the flush.
    return std::fflush(stdout) == 0 ? 0 : Hibaval("Irasi hiba");
  }
  if (p.valtozat) {
    std::fputs("osszesito-elokeszito " OSSZESITO_VALTOZAT "\n", stdout);
    return std::fflush(stdout) == 0 ? 0 : Hibaval("Irasi hiba");
  }
  try {
    // Running out of memory anywhere in the work ends up here as a message and status 1 instead of
    // ending the program abruptly.
    return Elokeszit(p);
  } catch (const std::bad_alloc&) {
    return Hibaval("Nincs eleg memoria");
  }
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
  VegeKezelese();
  std::vector<std::filesystem::path> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  // The status is kept until after the wait, since the messages must be out before the user is
  // asked to press Enter.
  const int statusz = Fut(args);
  VarEnterre();  // a window of its own, as from a file dropped on the program, stays till read
  return statusz;
}
#else
int main(int argc, char** argv) {
  VegeKezelese();
  std::vector<std::filesystem::path> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Fut(args);
}
#endif
