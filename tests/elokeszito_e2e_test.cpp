// The data preparer as a user runs it: an export in a directory of its own, the preparer run on
// it, the prepared file, the messages and the exit status compared byte for byte, then the report
// run on the prepared file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "ElokeszitesEsetek.h"
#include "Futtato.h"
#include "Kapcsolok.h"
#include "Referencia.h"
#include "Tablagyar.h"

namespace {

// A program run in d as a user runs it, by fork and exec.
auto Futtato(const TempKonyvtar& d) {
  return [&d](const char* program, const std::vector<std::string>& args,
              const std::filesystem::path& bemenet) {
    return Futtat(
        {.konyvtar = d.Utvonal(), .argumentumok = args, .program = program, .bemenet = bemenet});
  };
}

class Elokeszites : public testing::TestWithParam<ElokeszitesEset> {};

TEST_P(Elokeszites, PreparedFileMessagesStatusAndReport) {
  TempKonyvtar d;
  ElokeszitestFuttat(GetParam(), d, Futtato(d), [](const std::string& s) { return s; });
}

INSTANTIATE_TEST_SUITE_P(Esetek, Elokeszites, testing::ValuesIn(ElokeszitesEsetek()),
                         [](const auto& i) { return std::string(i.param.nev); });

class Exportok : public testing::TestWithParam<ExportFixtura> {};

TEST_P(Exportok, ARealProgramsExportReadAsItsSheetSays) {
  TempKonyvtar d;
  ExportotFuttat(GetParam(), d, Futtato(d), [](const std::string& s) { return s; });
}

INSTANTIATE_TEST_SUITE_P(Fixturak, Exportok, testing::ValuesIn(ExportFixturak()), ExportNeve);

class Munkafuzetek : public testing::TestWithParam<MunkafuzetFixtura> {};

TEST_P(Munkafuzetek, AWorkbookDroppedOnThePreparer) {
  TempKonyvtar d;
  MunkafuzetetFuttat(GetParam(), d, Futtato(d), [](const std::string& s) { return s; });
}

INSTANTIATE_TEST_SUITE_P(Fixturak, Munkafuzetek, testing::ValuesIn(MunkafuzetFixturak()),
                         MunkafuzetNeve);

// An export in a folder: its adat.txt goes beside it, not into the working directory.
TEST(ElokeszitoParancssor, TheDataFileGoesBesideTheExport) {
  TempKonyvtar d;
  std::filesystem::create_directory(d.Utvonal() / "verseny");
  d.Ir("verseny/x.csv", "Anna;5\n");
  const Eredmeny r = Futtat({.konyvtar = d.Utvonal(),
                             .argumentumok = {"verseny/x.csv"},
                             .program = OSSZESITO_ELOKESZITO});
  EXPECT_EQ(r.statusz, 0) << r.hiba;
  EXPECT_TRUE(r.hiba.ends_with("kesz: 1 versenyzo kiirva ide: verseny/adat.txt\n")) << r.hiba;
  EXPECT_EQ(Beolvas(d.Utvonal() / "verseny" / "adat.txt"), "Anna 5\n");
  EXPECT_FALSE(std::filesystem::exists(d.Utvonal() / "adat.txt"));
}

// A workbook's rows that cannot be written are a failure, as a text export's are.
TEST(ElokeszitoMunkafuzet, AFailedWriteIsAWriteError) {
  TempKonyvtar d;
  d.Ir("verseny.xlsx", Beolvas(std::filesystem::path(OSSZESITO_EXPORTOK) / "verseny.lo.xlsx"));
  const Eredmeny r = Futtat({.konyvtar = d.Utvonal(),
                             .argumentumok = {"--lap=2", "verseny.xlsx", "-"},
                             .kimenet = Hova::devFull,
                             .program = OSSZESITO_ELOKESZITO});
  EXPECT_EQ(r.statusz, 1);
  EXPECT_TRUE(r.hiba.ends_with("fejlec: 1. sor\nIrasi hiba\n")) << r.hiba;
}

TEST(ElokeszitoParancssor, HelpNamesEveryOptionAndVersionIsThePackages) {
  TempKonyvtar d;
  const Eredmeny s = Futtat(
      {.konyvtar = d.Utvonal(), .argumentumok = {"--help"}, .program = OSSZESITO_ELOKESZITO});
  EXPECT_EQ(s.statusz, 0);
  EXPECT_EQ(s.hiba, "");
  EXPECT_TRUE(s.ki.starts_with("Hasznalat: osszesito-elokeszito [KAPCSOLOK] [NYERS [ADAT]]\n"));
  for (const char* k : {"--elvalaszto", "--tizedesjel", "--fejlec", "--nincs-fejlec", "--kodolas",
                        "--alahuzas", "--felulir", "--help", "--version"})
    EXPECT_NE(s.ki.find(k), std::string::npos) << k;
  const Eredmeny h =
      Futtat({.konyvtar = d.Utvonal(), .argumentumok = {"-h"}, .program = OSSZESITO_ELOKESZITO});
  EXPECT_EQ(h.ki, s.ki);  // -h is --help
  EXPECT_EQ(h.statusz, 0);
  for (const char* k : {"--help", "--version"}) {  // a failed write is no success
    const Eredmeny t = Futtat({.konyvtar = d.Utvonal(),
                               .argumentumok = {k},
                               .kimenet = Hova::devFull,
                               .program = OSSZESITO_ELOKESZITO});
    EXPECT_EQ(t.statusz, 1) << k;
    EXPECT_EQ(t.hiba, "Irasi hiba\n") << k;
  }
  const Eredmeny v = Futtat(
      {.konyvtar = d.Utvonal(), .argumentumok = {"--version"}, .program = OSSZESITO_ELOKESZITO});
  EXPECT_EQ(v.ki, "osszesito-elokeszito " OSSZESITO_VALTOZAT "\n");
  EXPECT_EQ(v.statusz, 0);
}

// Every option is defined once (Kapcsolok.h): the help, the manual page, the README and the
// Windows read-me each name it, and each value it takes.
TEST(ElokeszitoParancssor, EveryOptionWithItsValuesInEveryDocument) {
  TempKonyvtar d;
  const std::string sugo =
      Futtat({.konyvtar = d.Utvonal(), .argumentumok = {"--help"}, .program = OSSZESITO_ELOKESZITO})
          .ki;
  std::string kezikonyv =
      Beolvas(std::filesystem::path(OSSZESITO_FORRAS) / "man" / "osszesito-elokeszito.1");
  std::erase(kezikonyv, '\\');  // roff writes a hyphen as \-
  const std::pair<const char*, std::string> dokumentumok[] = {
      {"--help", sugo},
      {"the manual page", kezikonyv},
      {"README.md", Beolvas(std::filesystem::path(OSSZESITO_FORRAS) / "README.md")},
      {"OLVASSEL.txt",
       Beolvas(std::filesystem::path(OSSZESITO_FORRAS) / "packaging" / "windows" / "OLVASSEL.txt")},
  };
  for (const auto& [hol, szoveg] : dokumentumok) {
    for (const KapcsoloLeiras& k : kKapcsolok) {
      EXPECT_NE(szoveg.find(k.nev), std::string::npos) << k.nev << " in " << hol;
      for (const std::string& ertek : KapcsoloErtekei(k.nev))
        EXPECT_NE(szoveg.find(ertek), std::string::npos) << k.nev << "=" << ertek << " in " << hol;
    }
  }
}

// Started by hand with no file, at a terminal: it says how to use it instead of waiting.
TEST(ElokeszitoParancssor, AtATerminalWithoutAFileItSaysHowToUseIt) {
  TempKonyvtar d;
  const Eredmeny r = TerminalonFuttat(d.Utvonal(), OSSZESITO_ELOKESZITO);
  EXPECT_EQ(r.ki,
            "nincs megadott fajl: huzza a fajlt a programra, vagy osszesito-elokeszito NYERS\r\n"
            "Segitseg: osszesito-elokeszito --help\r\n");
  EXPECT_EQ(r.statusz, 1);
}

// A write that fails is "Irasi hiba" and status 1, as in the report.
TEST(ElokeszitoParancssor, WriteErrorIsIrasiHiba) {
  TempKonyvtar d;
  d.Ir("export.csv", "Anna;5,5\n");
  const Eredmeny r = Futtat({.konyvtar = d.Utvonal(),
                             .kimenet = Hova::devFull,
                             .program = OSSZESITO_ELOKESZITO,
                             .bemenet = d.Utvonal() / "export.csv"});
  EXPECT_EQ(r.hiba, Felismerve("UTF-8", "';'", "','", "nincs") + "Irasi hiba\n");
  EXPECT_EQ(r.statusz, 1);
}

// Waits, five seconds at most, until the file at p holds some bytes: the run writes into it.
void VarAmigIr(const std::filesystem::path& p) {
  for (int i = 0; i < 5000; ++i) {
    std::error_code ec;
    if (std::filesystem::file_size(p, ec) > 0 && !ec) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// The files in d, by name.
std::vector<std::string> Fajljai(const TempKonyvtar& d) {
  std::vector<std::string> n;
  for (const auto& f : std::filesystem::directory_iterator(d.Utvonal()))
    n.push_back(f.path().filename().string());
  std::sort(n.begin(), n.end());
  return n;
}

// A file that holds only part of the rows when writing fails is taken away: an adat.txt that
// looks whole and is not would be worse than none. The file-size limit's signal, which ends a
// process by default, is the preparer's to ignore: the same from a shell that leaves it so.
TEST(ElokeszitoParancssor, FileCutShortByAWriteErrorIsRemoved) {
  for (const bool alapon : {false, true}) {
    TempKonyvtar d;
    std::string sok;
    for (int i = 0; i < 100000; ++i) sok += "Versenyzo" + std::to_string(i) + ";5,5;6\n";
    d.Ir("export.csv", sok);
    const Eredmeny r = Futtat({.konyvtar = d.Utvonal(),
                               .argumentumok = {"export.csv"},
                               .fajlMeretKorlat = 100000,
                               .xfszAlapon = alapon,
                               .program = OSSZESITO_ELOKESZITO});
    EXPECT_EQ(r.hiba, Felismerve("UTF-8", "';'", "','", "nincs") + "Irasi hiba\n") << alapon;
    EXPECT_EQ(r.statusz, 1) << alapon;
    EXPECT_FALSE(std::filesystem::exists(d.Utvonal() / "adat.txt")) << alapon;
    EXPECT_EQ(Fajljai(d), std::vector<std::string>{"export.csv"}) << alapon;
  }
}

// An export of n competitors, as a Hungarian spreadsheet saves it: names quoted, semicolons,
// decimal commas.
std::string Export(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "\"Versenyzo " + std::to_string(i) + "\";5,5;6\n";
  return s;
}

// Killed while it writes, it leaves no file cut short under the name asked for: the rows go
// into a temporary file that takes that name only once it is whole. A signal it can catch
// (SIGINT, SIGTERM, SIGHUP) removes the temporary file too; after SIGKILL only that may remain.
// With --felulir the old file stays as it was.
TEST(ElokeszitoFajlok, AKilledRunLeavesNoFileCutShort) {
  std::string sok;
  for (int i = 0; i < 1500000; ++i) sok += "Versenyzo" + std::to_string(i) + ";5,5;6\n";
  for (const bool felulir : {false, true}) {
    for (const int jelzes : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
      TempKonyvtar d;
      d.Ir("export.csv", sok);
      if (felulir) d.Ir("adat.txt", "Regi 1\n");
      std::vector<std::string> args = {"export.csv"};
      if (felulir) args.insert(args.begin(), "--felulir");
      int ki = -1, hiba = -1;
      const pid_t pid = Indit({.konyvtar = d.Utvonal(),
                               .argumentumok = args,
                               .kimenet = Hova::devNull,
                               .program = OSSZESITO_ELOKESZITO},
                              ki, hiba);
      std::string uzenet;  // the guesses are said before the first row is written
      char b[4096];
      for (ssize_t n;
           uzenet.find("fejlec:") == std::string::npos && (n = ::read(hiba, b, sizeof b)) > 0;)
        uzenet.append(b, static_cast<std::size_t>(n));
      // Then the rows go into the temporary file: the signal comes once some are there.
      const auto ideiglenes = d.Utvonal() / "adat.txt.felkesz0";
      VarAmigIr(ideiglenes);
      ASSERT_GT(std::filesystem::file_size(ideiglenes), 0u) << "killed before it wrote";
      ::kill(pid, jelzes);
      const Eredmeny r = Var(pid, ki, hiba);
      EXPECT_EQ(r.jelzes, jelzes);
      if (felulir) {
        EXPECT_EQ(Beolvas(d.Utvonal() / "adat.txt"), "Regi 1\n") << jelzes;
      } else {
        EXPECT_FALSE(std::filesystem::exists(d.Utvonal() / "adat.txt")) << jelzes;
      }
      const std::vector<std::string> vart = felulir
                                                ? std::vector<std::string>{"adat.txt", "export.csv"}
                                                : std::vector<std::string>{"export.csv"};
      if (jelzes != SIGKILL) {
        EXPECT_EQ(Fajljai(d), vart) << jelzes;
      }
    }
  }
}

// The environment that loads the failing-call library with the failures hibak lists.
std::vector<std::pair<std::string, std::string>> Rendszerhibaval(const char* hibak) {
  std::vector<std::pair<std::string, std::string>> k = {{"LD_PRELOAD", RENDSZERHIBA},
                                                        {"RENDSZERHIBA", hibak}};
#ifdef OSSZESITO_SZANITIZER  // the library comes before the sanitizers' runtime, which is told so
  k.emplace_back("ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0");
#endif
  return k;
}

// A file that comes under the name while the new one is written is kept, and the new one is
// not put in its place: by a hard link where the file system has them, else by a rename that
// replaces nothing. The run is stopped while it writes, so that the other file comes then.
TEST(ElokeszitoFajlok, AFileThatComesWhileItIsWrittenIsNotReplaced) {
  std::string sok;
  for (int i = 0; i < 1000000; ++i) sok += "Versenyzo" + std::to_string(i) + ";5,5;6\n";
  for (const char* hibak : {"", "link:*:1:EPERM"}) {
    TempKonyvtar d;
    d.Ir("export.csv", sok);
    int ki = -1, hiba = -1;
    const pid_t pid = Indit({.konyvtar = d.Utvonal(),
                             .kornyezet = Rendszerhibaval(hibak),
                             .argumentumok = {"export.csv"},
                             .kimenet = Hova::devNull,
                             .program = OSSZESITO_ELOKESZITO},
                            ki, hiba);
    const auto ideiglenes = d.Utvonal() / "adat.txt.felkesz0";
    VarAmigIr(ideiglenes);
    ::kill(pid, SIGSTOP);
    ASSERT_TRUE(std::filesystem::exists(ideiglenes)) << "stopped after it wrote";
    d.Ir("adat.txt", "Masik 1\n");
    ::kill(pid, SIGCONT);
    const Eredmeny r = Var(pid, ki, hiba);
    EXPECT_EQ(r.statusz, 1) << hibak;
    EXPECT_TRUE(
        r.hiba.ends_with("mar letezik: adat.txt; nem irom felul (felulirashoz: --felulir)\n"))
        << r.hiba;
    EXPECT_EQ(Beolvas(d.Utvonal() / "adat.txt"), "Masik 1\n") << hibak;
    EXPECT_EQ(Fajljai(d), (std::vector<std::string>{"adat.txt", "export.csv"})) << hibak;
  }
}

// The preparer's file calls each failing once, as the system can make them fail (the failing-call
// library): what it says, how it ends, and which files are left with which bytes. An adat.txt
// there before stays as it was unless the new one took its place whole; no temporary file is
// left but where its removal failed itself.
struct FajlhibaEset {
  const char* nev;
  const char* hibak;  // RENDSZERHIBA
  bool felulir;       // --felulir, over an adat.txt of "Regi 1"
  int statusz;
  const char* hiba;  // the last line of standard error
  const char* adat;  // adat.txt afterwards; null: none
  std::vector<std::string> fajlok;
};

void PrintTo(const FajlhibaEset& e, std::ostream* os) {
  *os << e.nev;
}

// A failure the preparer gets past: the file is written whole, as without it.
FajlhibaEset Kibirja(const char* nev, const char* hibak) {
  return {nev,
          hibak,
          false,
          0,
          "kesz: 2 versenyzo kiirva ide: adat.txt",
          "Anna 5\nBela 6\n",
          {"adat.txt", "x.csv"}};
}

class Fajlhiba : public testing::TestWithParam<FajlhibaEset> {};

TEST_P(Fajlhiba, WhatIsLeftWhenAFileCallFails) {
  const FajlhibaEset& e = GetParam();
  TempKonyvtar d;
  d.Ir("x.csv", "Anna;5\nBela;6\n");
  if (e.felulir) d.Ir("adat.txt", "Regi 1\n");
  std::vector<std::string> args = {"x.csv"};
  if (e.felulir) args.insert(args.begin(), "--felulir");
  const Eredmeny r = Futtat({.konyvtar = d.Utvonal(),
                             .kornyezet = Rendszerhibaval(e.hibak),
                             .argumentumok = args,
                             .program = OSSZESITO_ELOKESZITO});
  EXPECT_EQ(r.statusz, e.statusz) << r.hiba;
  EXPECT_TRUE(r.hiba.ends_with(std::string(e.hiba) + "\n")) << r.hiba;
  if (e.adat != nullptr) {
    EXPECT_EQ(Beolvas(d.Utvonal() / "adat.txt"), e.adat);
  } else {
    EXPECT_FALSE(std::filesystem::exists(d.Utvonal() / "adat.txt"));
  }
  EXPECT_EQ(Fajljai(d), e.fajlok);
}

INSTANTIATE_TEST_SUITE_P(
    Hivasok, Fajlhiba,
    testing::Values(
        FajlhibaEset{"WriteFails", "write:*:1:ENOSPC", false, 1, "Irasi hiba", nullptr, {"x.csv"}},
        FajlhibaEset{"WriteFailsOverAnOldFile",
                     "write:*:1:ENOSPC",
                     true,
                     1,
                     "Irasi hiba",
                     "Regi 1\n",
                     {"adat.txt", "x.csv"}},
        FajlhibaEset{"ReadFails",
                     "read:*:1:EIO",
                     false,
                     1,
                     "nem olvashato: x.csv (be- vagy kimeneti hiba)",
                     nullptr,
                     {"x.csv"}},
        FajlhibaEset{"FsyncFails", "fsync:*:1:EIO", false, 1, "Irasi hiba", nullptr, {"x.csv"}},
        FajlhibaEset{"ReadNotPermitted",
                     "read:*:1:EPERM",
                     false,
                     1,
                     "nem olvashato: x.csv (nincs hozza jogosultsag)",
                     nullptr,
                     {"x.csv"}},
        // A file system that cannot sync a file says EINVAL: the file is written all the same.
        Kibirja("FsyncCannotBeDoneThere", "fsync:*:1:EINVAL"),
        // An interrupted read or write is made again; a short write is followed by its rest.
        Kibirja("ReadInterrupted", "read:3:1:EINTR"),
        Kibirja("WriteInterrupted", "write:3:1:EINTR"), Kibirja("ShortWrite", "write:3:1:+3"),
        FajlhibaEset{"FsyncFailsOverAnOldFile",
                     "fsync:*:1:EIO",
                     true,
                     1,
                     "Irasi hiba",
                     "Regi 1\n",
                     {"adat.txt", "x.csv"}},
        // The first close is the export's, read whole: its failure changes nothing.
        Kibirja("CloseOfTheExportFails", "close:*:1:EIO"),
        FajlhibaEset{
            "CloseOfTheNewFileFails", "close:*:2:EIO", false, 1, "Irasi hiba", nullptr, {"x.csv"}},
        FajlhibaEset{"CloseOfTheNewFileFailsOverAnOldFile",
                     "close:*:2:EIO",
                     true,
                     1,
                     "Irasi hiba",
                     "Regi 1\n",
                     {"adat.txt", "x.csv"}},
        // A file that came under the name while this one was written is not replaced.
        FajlhibaEset{"ANameTakenWhileItWasWritten",
                     "link:*:1:EEXIST",
                     false,
                     1,
                     "mar letezik: adat.txt; nem irom felul (felulirashoz: --felulir)",
                     nullptr,
                     {"x.csv"}},
        // A file system without hard links: the rename that replaces nothing instead.
        Kibirja("NoHardLinks", "link:*:1:EPERM"),
        FajlhibaEset{"NoHardLinksNorRenameat2",
                     "link:*:1:EPERM,renameat2:*:1:EINVAL",
                     false,
                     1,
                     "Irasi hiba",
                     nullptr,
                     {"x.csv"}},
        FajlhibaEset{"RenameOverTheOldFileFails",
                     "rename:*:1:EXDEV",
                     true,
                     1,
                     "Irasi hiba",
                     "Regi 1\n",
                     {"adat.txt", "x.csv"}},
        // The first open is the export's; the second creates the temporary file beside the
        // target, and the third opens its folder to make the new name durable, which is only
        // done where it can be.
        FajlhibaEset{"CreatingTheFileFails",
                     "open:*:2:ENOSPC",
                     false,
                     1,
                     "nem hozhato letre: adat.txt (megtelt a lemez)",
                     nullptr,
                     {"x.csv"}},
        FajlhibaEset{"CreatingTheFileFailsOverAnOldFile",
                     "open:*:2:EROFS",
                     true,
                     1,
                     "nem hozhato letre: adat.txt (csak olvashato fajlrendszer)",
                     "Regi 1\n",
                     {"adat.txt", "x.csv"}},
        Kibirja("TheFolderCannotBeOpenedToSyncIt", "open:*:3:EACCES"),
        // The file is in place under both names when the temporary one cannot be removed.
        FajlhibaEset{"RemovingTheTemporaryNameFails",
                     "unlink:*:1:EIO",
                     false,
                     0,
                     "kesz: 2 versenyzo kiirva ide: adat.txt",
                     "Anna 5\nBela 6\n",
                     {"adat.txt", "adat.txt.felkesz0", "x.csv"}}),
    [](const auto& i) { return std::string(i.param.nev); });

// With standard error closed, the messages go nowhere: no file the program opens takes its place.
TEST(ElokeszitoFajlok, ClosedStandardErrorNeverReachesTheFile) {
  TempKonyvtar d;
  d.Ir("x.csv", "Anna;5\nBela;n/a\nCili;6\n");
  const Eredmeny r = Futtat({.konyvtar = d.Utvonal(),
                             .argumentumok = {"x.csv", "ki.txt"},
                             .hibaZarva = true,
                             .program = OSSZESITO_ELOKESZITO});
  EXPECT_EQ(r.statusz, 1);
  EXPECT_EQ(Beolvas(d.Utvonal() / "ki.txt"), "Anna 5\nCili 6\n");
}

// --felulir replaces a file, through a link the file it names, and a link to nothing by the file;
// a FIFO or a device is written into and stays what it is; the file read is never the file
// written.
TEST(ElokeszitoFajlok, WhatFelulirReplaces) {
  TempKonyvtar d;
  d.Ir("x.csv", "Anna;5\n");
  d.Ir("valodi.txt", "Regi 1\n");
  std::filesystem::create_symlink("valodi.txt", d.Utvonal() / "link.txt");
  const auto fut = [&](std::vector<std::string> args) {
    args.insert(args.begin(), "--felulir");
    return Futtat({.konyvtar = d.Utvonal(), .argumentumok = args, .program = OSSZESITO_ELOKESZITO});
  };
  EXPECT_EQ(fut({"x.csv", "link.txt"}).statusz, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(d.Utvonal() / "link.txt"));
  EXPECT_EQ(Beolvas(d.Utvonal() / "valodi.txt"), "Anna 5\n");

  std::filesystem::create_symlink("nincs.txt", d.Utvonal() / "arva.txt");
  const Eredmeny a = fut({"x.csv", "arva.txt"});
  EXPECT_EQ(a.statusz, 0) << a.hiba;
  EXPECT_TRUE(a.hiba.ends_with("kesz: 1 versenyzo kiirva ide: arva.txt\n")) << a.hiba;
  EXPECT_FALSE(std::filesystem::is_symlink(d.Utvonal() / "arva.txt"));
  EXPECT_EQ(Beolvas(d.Utvonal() / "arva.txt"), "Anna 5\n");
  EXPECT_FALSE(std::filesystem::exists(d.Utvonal() / "nincs.txt"));

  const Eredmeny n = fut({"x.csv", "/dev/null"});
  EXPECT_EQ(n.statusz, 0) << n.hiba;
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));

  ASSERT_EQ(::mkfifo((d.Utvonal() / "cso").c_str(), 0600), 0);
  std::string olvasott;
  std::thread olvaso([&] {
    std::ifstream be(d.Utvonal() / "cso", std::ios::binary);
    olvasott.assign(std::istreambuf_iterator<char>(be), {});
  });
  const Eredmeny c = fut({"x.csv", "cso"});
  olvaso.join();
  EXPECT_EQ(c.statusz, 0) << c.hiba;
  EXPECT_EQ(olvasott, "Anna 5\n");
  EXPECT_TRUE(std::filesystem::is_fifo(d.Utvonal() / "cso"));

  const Eredmeny u = fut({"x.csv", "x.csv"});
  EXPECT_EQ(u.statusz, 1);
  EXPECT_EQ(u.hiba, Felismerve("UTF-8", "';'", "'.'", "nincs") +
                        "a bemenet es a kimenet ugyanaz a fajl: x.csv\n");
  EXPECT_EQ(Beolvas(d.Utvonal() / "x.csv"), "Anna;5\n");
}

// A FIFO written into is closed and checked like a file: a close that fails is a write error.
TEST(ElokeszitoFajlok, AFifoWhoseCloseFailsIsAWriteError) {
  TempKonyvtar d;
  d.Ir("x.csv", "Anna;5\n");
  ASSERT_EQ(::mkfifo((d.Utvonal() / "cso").c_str(), 0600), 0);
  std::string olvasott;
  std::thread olvaso([&] {
    std::ifstream be(d.Utvonal() / "cso", std::ios::binary);
    olvasott.assign(std::istreambuf_iterator<char>(be), {});
  });
  const Eredmeny r = Futtat({.konyvtar = d.Utvonal(),
                             .kornyezet = Rendszerhibaval("close:*:2:EIO"),
                             .argumentumok = {"--felulir", "x.csv", "cso"},
                             .program = OSSZESITO_ELOKESZITO});
  olvaso.join();
  EXPECT_EQ(r.statusz, 1) << r.hiba;
  EXPECT_TRUE(r.hiba.ends_with("\nIrasi hiba\n")) << r.hiba;
  EXPECT_EQ(olvasott, "Anna 5\n");
  EXPECT_TRUE(std::filesystem::is_fifo(d.Utvonal() / "cso"));
}

// The names the program does not own are left as they are: a link to nothing is a name taken, a
// temporary name left by another run is passed over for the next one, and where every one of
// them is taken the program says so and removes none.
TEST(ElokeszitoFajlok, NamesItDoesNotOwnAreLeftAlone) {
  const auto fut = [](const TempKonyvtar& d) {
    return Futtat(
        {.konyvtar = d.Utvonal(), .argumentumok = {"x.csv"}, .program = OSSZESITO_ELOKESZITO});
  };
  {
    TempKonyvtar d;
    d.Ir("x.csv", "Anna;5\n");
    std::filesystem::create_symlink("nincs", d.Utvonal() / "adat.txt");
    const Eredmeny r = fut(d);
    EXPECT_EQ(r.statusz, 1);
    EXPECT_TRUE(
        r.hiba.ends_with("mar letezik: adat.txt; nem irom felul (felulirashoz: --felulir)\n"))
        << r.hiba;
    EXPECT_TRUE(std::filesystem::is_symlink(d.Utvonal() / "adat.txt"));
    EXPECT_FALSE(std::filesystem::exists(d.Utvonal() / "nincs"));
  }
  {
    TempKonyvtar d;
    d.Ir("x.csv", "Anna;5\n");
    d.Ir("adat.txt.felkesz0", "masik\n");
    EXPECT_EQ(fut(d).statusz, 0);
    EXPECT_EQ(Beolvas(d.Utvonal() / "adat.txt"), "Anna 5\n");
    EXPECT_EQ(Beolvas(d.Utvonal() / "adat.txt.felkesz0"), "masik\n");
  }
  {
    TempKonyvtar d;
    d.Ir("x.csv", "Anna;5\n");
    std::vector<std::string> vart = {"x.csv"};
    for (int i = 0; i < 100; ++i) {
      const std::string nev = "adat.txt.felkesz" + std::to_string(i);
      d.Ir(nev, "masik\n");
      vart.push_back(nev);
    }
    std::sort(vart.begin(), vart.end());
    const Eredmeny r = fut(d);
    EXPECT_EQ(r.statusz, 1);
    EXPECT_NE(r.hiba.find("nem hozhato letre: adat.txt ("), std::string::npos) << r.hiba;
    EXPECT_EQ(Fajljai(d), vart);
    for (int i = 0; i < 100; ++i)
      EXPECT_EQ(Beolvas(d.Utvonal() / ("adat.txt.felkesz" + std::to_string(i))), "masik\n");
  }
}

// A file replaced keeps who may read it.
TEST(ElokeszitoFajlok, AReplacedFileKeepsItsMode) {
  TempKonyvtar d;
  d.Ir("x.csv", "Anna;5\n");
  d.Ir("adat.txt", "Regi 1\n");
  std::filesystem::permissions(d.Utvonal() / "adat.txt", std::filesystem::perms(0640));
  const Eredmeny r = Futtat({.konyvtar = d.Utvonal(),
                             .argumentumok = {"--felulir", "x.csv"},
                             .program = OSSZESITO_ELOKESZITO});
  EXPECT_EQ(r.statusz, 0) << r.hiba;
  EXPECT_EQ(Beolvas(d.Utvonal() / "adat.txt"), "Anna 5\n");
  EXPECT_EQ(std::filesystem::status(d.Utvonal() / "adat.txt").permissions(),
            std::filesystem::perms(0640));
}

// Each way a file cannot be had is said with its cause.
TEST(ElokeszitoFajlok, MessagesSayTheCause) {
  TempKonyvtar d;
  std::filesystem::create_directory(d.Utvonal() / "mappa");
  d.Ir("x.csv", "Anna;5\n");
  const auto fut = [&](std::vector<std::string> args) {
    return Futtat({.konyvtar = d.Utvonal(), .argumentumok = args, .program = OSSZESITO_ELOKESZITO});
  };
  EXPECT_EQ(fut({"mappa"}).hiba, "nem olvashato: mappa (ez egy mappa, nem fajl)\n");
  EXPECT_EQ(fut({"nincs/x.csv"}).hiba,
            "nem olvashato: nincs/x.csv (nincs ilyen fajl vagy mappa)\n");
  EXPECT_EQ(fut({"x.csv", "nincs/ki.txt"}).hiba,
            Felismerve("UTF-8", "';'", "'.'", "nincs") +
                "nem hozhato letre: nincs/ki.txt (nincs ilyen fajl vagy mappa)\n");
  EXPECT_EQ(fut({"--felulir", "x.csv", "mappa"}).hiba,
            Felismerve("UTF-8", "';'", "'.'", "nincs") +
                "nem hozhato letre: mappa (ez egy mappa, nem fajl)\n");
  EXPECT_EQ(fut({"x.csv/y.csv"}).hiba,
            "nem olvashato: x.csv/y.csv (az utvonal egy resze nem mappa)\n");
  EXPECT_EQ(fut({"x.csv", "x.csv/ki.txt"}).hiba,
            Felismerve("UTF-8", "';'", "'.'", "nincs") +
                "nem hozhato letre: x.csv/ki.txt (az utvonal egy resze nem mappa)\n");
}

// Each cause the system gives for a file not created, in the words of the message; a name too
// long for the file system is one of them, made here without the failing-call library.
TEST(ElokeszitoFajlok, EachCauseOfAFileNotCreated) {
  TempKonyvtar d;
  d.Ir("x.csv", "Anna;5\n");
  const std::string elotte = Felismerve("UTF-8", "';'", "'.'", "nincs");
  for (const auto& [hibakod, ok] : std::vector<std::pair<std::string, std::string>>{
           {"EACCES", "nincs hozza jogosultsag"},
           {"EPERM", "nincs hozza jogosultsag"},
           {"EROFS", "csak olvashato fajlrendszer"},
           {"ENOSPC", "megtelt a lemez"},
           {"EFBIG", "a fajl nagyobb lenne, mint amekkora lehet"},
           {"EIO", "be- vagy kimeneti hiba"},
           {"EXDEV", "rendszerhiba " + std::to_string(EXDEV)}}) {
    const Eredmeny r = Futtat({.konyvtar = d.Utvonal(),
                               .kornyezet = Rendszerhibaval(("open:*:2:" + hibakod).c_str()),
                               .argumentumok = {"x.csv"},
                               .program = OSSZESITO_ELOKESZITO});
    EXPECT_EQ(r.statusz, 1) << hibakod;
    EXPECT_EQ(r.hiba, elotte + "nem hozhato letre: adat.txt (" + ok + ")\n") << hibakod;
  }
  const std::string hosszu(300, 'n');
  const Eredmeny r = Futtat({.konyvtar = d.Utvonal(),
                             .argumentumok = {"x.csv", hosszu},
                             .program = OSSZESITO_ELOKESZITO});
  EXPECT_EQ(r.hiba, elotte + "nem hozhato letre: " + hosszu + " (tul hosszu nev)\n");
  EXPECT_EQ(Fajljai(d), std::vector<std::string>{"x.csv"});
}

// At every address-space limit at which it starts, the preparer ends with the file written, or
// with "Nincs eleg memoria", status 1 and no file: never with an abort, and never with a proof
// that failed for want of memory taken for a row read otherwise.
TEST(ElokeszitoMemoria, EveryLimitEndsWithTheFileOrTheMessage) {
#ifdef OSSZESITO_SZANITIZER
  GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit allows";
#endif
  TempKonyvtar d;
  const std::string sok = Export(3000);
  d.Ir("x.csv", sok);
  const auto futtat = [&](rlim_t kib) {
    std::filesystem::remove(d.Utvonal() / "adat.txt");
    return Futtat({.konyvtar = d.Utvonal(),
                   .argumentumok = {"x.csv"},
                   .memoriaKorlat = kib << 10,
                   .program = OSSZESITO_ELOKESZITO});
  };
  // Below some limit the loader cannot even map the libraries (status 127, which the program
  // never exits with): the sweep starts a little under the lowest limit at which it starts,
  // found by halving, and goes 24 MiB above it.
  rlim_t alatta = 256, felette = 1 << 20;
  while (felette - alatta > 8) {
    const rlim_t kozep = (alatta + felette) / 2;
    (futtat(kozep).statusz == 127 ? alatta : felette) = kozep;
  }
  int elindult = 0, kesz = 0;
  for (rlim_t kib = alatta - 64; kib <= felette + 24576; kib += 8) {
    const Eredmeny r = futtat(kib);
    if (r.statusz == 127) continue;
    ++elindult;
    const bool irt =
        r.statusz == 0 && r.hiba.ends_with("kesz: 3000 versenyzo kiirva ide: adat.txt\n");
    const bool uzenet = r.statusz == 1 && r.hiba.ends_with("Nincs eleg memoria\n") &&
                        Fajljai(d) == std::vector<std::string>{"x.csv"};
    kesz += irt;
    EXPECT_TRUE(irt || uzenet) << kib << " KiB: status " << r.statusz << ", signal " << r.jelzes
                               << ", error " << r.hiba;
  }
  EXPECT_GT(elindult, 0);
  EXPECT_GT(kesz, 0);
}

// Standard input through a pipe, in small pieces and in large ones, more than the first buffer
// takes: the same file as the same bytes given by name.
TEST(ElokeszitoParancssor, StandardInputInPiecesIsTheFileByName) {
  TempKonyvtar d;
  const std::string sok = Export(20000);
  d.Ir("x.csv", sok);
  const Eredmeny nevvel = Futtat(
      {.konyvtar = d.Utvonal(), .argumentumok = {"x.csv", "-"}, .program = OSSZESITO_ELOKESZITO});
  ASSERT_EQ(nevvel.statusz, 0);
  ASSERT_GT(sok.size(), std::size_t{1} << 17);
  for (const char* darab : {"1", "700", "65537", "300000"}) {
    const Eredmeny r = Futtat(
        {.konyvtar = d.Utvonal(),
         .elotag = {"/bin/sh", "-c",
                    std::string("dd if=x.csv bs=") + darab + " 2>/dev/null | exec \"$0\" \"$@\""},
         .program = OSSZESITO_ELOKESZITO});
    EXPECT_EQ(r.ki, nevvel.ki) << darab;
    EXPECT_EQ(r.statusz, 0) << darab;
  }
}

// -- ends the options: what follows is a file, even when it begins with a dash.
TEST(ElokeszitoParancssor, DoubleDashEndsTheOptions) {
  TempKonyvtar d;
  d.Ir("--felulir", "Anna;5\n");
  const Eredmeny r = Futtat({.konyvtar = d.Utvonal(),
                             .argumentumok = {"--", "--felulir", "-"},
                             .program = OSSZESITO_ELOKESZITO});
  EXPECT_EQ(r.ki, "Anna 5\n");
  EXPECT_EQ(r.statusz, 0);
}

// A small stack, as cat runs in, is enough: nothing large is kept on it.
TEST(ElokeszitoParancssor, RunsOnASmallStack) {
#ifdef OSSZESITO_SZANITIZER
  GTEST_SKIP() << "AddressSanitizer's frames, with their red zones, need more stack than that";
#endif
  TempKonyvtar d;
  const std::string sok = Export(20000);
  d.Ir("export.csv", sok);
  const Eredmeny r = Futtat({.konyvtar = d.Utvonal(),
                             .argumentumok = {"export.csv"},
                             .veremKorlat = 32 * 1024,
                             .program = OSSZESITO_ELOKESZITO});
  EXPECT_EQ(r.hiba, Felismerve("UTF-8", "';'", "','", "nincs") +
                        "kesz: 20000 versenyzo kiirva ide: adat.txt\n");
  EXPECT_EQ(r.statusz, 0);
}

// Random sheets in every export shape through both programs as a user runs them: what the report
// prints is what the sheet says (totals by strtof, single-precision sums and %.6g), every row,
// or, beside a message for each row left out, rows that the sheet has, in its order; or the file
// is refused and nothing is written. The long run of the same is elokeszito_kulonbseg.
TEST(ElokeszitoVeletlen, RandomSheetsThroughBothPrograms) {
  const auto& formak = Exportformak();
  for (std::uint64_t mag = 1; mag <= 3 * formak.size(); ++mag) {
    TempKonyvtar d;
    Tablagyar gy(mag);
    const Exportforma& f = formak[mag % formak.size()];
    const Tabla t = gy.Kovetkezo(f.elvalaszto == ' ');
    d.Ir("export.csv", Tablagyar::Kodol(gy.Ir(t, f), f.kodolas));
    const Eredmeny e = Futtat(
        {.konyvtar = d.Utvonal(), .argumentumok = {"export.csv"}, .program = OSSZESITO_ELOKESZITO});
    if (e.hiba.find("kesz: ") == std::string::npos) {
      EXPECT_EQ(e.statusz, 1) << f.program << " " << mag;
      EXPECT_FALSE(std::filesystem::exists(d.Utvonal() / "adat.txt"));
      continue;
    }
    std::vector<std::string> vart;
    for (const auto& [nev, osszeg] : Tablagyar::Vart(t))
      vart.push_back(nev + " : " + ReferenciaFormaz(osszeg, 3) + "\n");
    const Eredmeny j = Futtat({.konyvtar = d.Utvonal(), .program = OSSZESITO});
    const bool kihagyott = e.hiba.find(" sor kihagyva") != std::string::npos;
    EXPECT_EQ(e.statusz, kihagyott ? 1 : 0) << f.program << " " << mag;
    std::string mind;
    std::size_t k = 0;
    for (std::size_t i = 0; i < j.ki.size();) {
      const std::size_t v = j.ki.find('\n', i);
      const std::string sor = j.ki.substr(i, v + 1 - i);
      while (kihagyott && k < vart.size() && vart[k] != sor) ++k;
      ASSERT_LT(k, vart.size()) << f.program << " " << mag << ": " << sor;
      EXPECT_EQ(sor, vart[k]) << f.program << " " << mag;
      ++k;
      i = v + 1;
    }
    if (!kihagyott) {
      EXPECT_EQ(k, vart.size()) << f.program << " " << mag;
    }
  }
}

}  // namespace
