// The table of end-to-end cases, one for both platforms: what the data file is, where the
// report goes, and the output, error and status expected, written with line feeds (on Windows
// every line feed of the output and the error comes with a carriage return before it). Cases
// that cannot exist on a platform are marked so: /dev/full and /dev/zero, address-space and
// file-size limits and the broken-pipe signal are POSIX's; a file held open without sharing
// is Windows'.
#pragma once

#include <csignal>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// The broken-pipe signal; Windows has none, and the one case that expects it is POSIX's.
#ifdef SIGPIPE
inline constexpr int kSigpipe = SIGPIPE;
#else
inline constexpr int kSigpipe = 13;
#endif

inline const std::string kPelda = "Alfa 5.5 5.75 6.0\nBeta 4.25 5 5.5 5.5\nGamma 6\n";
inline const std::string kPeldaJelentes = "Alfa : 17.25\nBeta : 20.25\nGamma : 6\n";

enum class Adat {
  fajl,      // adat.txt holds the case's data
  nincs,     // there is no adat.txt
  konyvtar,  // adat.txt is a directory
  nulla,     // adat.txt is a link to /dev/zero: one endless line
  ures,      // adat.txt is a link to /dev/null: a device, empty
  ritka,     // the case's data, then a hole of 1 GiB: one line of NUL bytes larger than memory
  zarolt,    // the case's data, held open by another process that shares it with nobody
  link,      // adat.txt is a link to the file "kimenet", which holds the case's data
  procFd1,   // adat.txt is a link to /proc/self/fd/1; "kimenet" holds the case's data
};

// Where standard output goes; hozzafuz appends to the file "kimenet", adatfajlhoz to adat.txt.
enum class Hova { cso, fajl, devFull, zart, olvasoNelkuliCso, devNull, hozzafuz, adatfajlhoz };

enum class Platform { mindketto, posix, windows };

struct Eset {
  const char* nev;
  std::string adat = "";
  std::string ki = "";
  std::string hiba = "";
  int statusz = 0;
  Adat mi = Adat::fajl;
  std::vector<std::string> argumentumok = {};
  Hova kimenet = Hova::cso;  // where standard output goes
  bool sigpipeElnyelve = false;
  int jelzes = 0;                       // the signal that should end the program, if any
  std::uint64_t memoriaKorlat = 0;      // address space the program may have, bytes (0: any)
  std::uint64_t fajlMeretKorlat = 0;    // largest file it may write, bytes (0: any)
  std::uint64_t veremKorlat = 0;        // its stack, bytes (0: the test's own)
  Platform csak = Platform::mindketto;  // a case that exists on one platform only
};

inline void PrintTo(const Eset& e, std::ostream* os) {
  *os << e.nev;
}

inline std::string Pontok(const std::string& elol, int egyesek, const std::string& hatul) {
  std::string s = elol;
  for (int i = 0; i < egyesek; ++i) s += " 1";
  return s + hatul;
}

inline std::string SokSor(int n, const std::string& sor) {
  std::string s;
  for (int i = 0; i < n; ++i) s += sor;
  return s;
}

inline std::vector<Eset> JelentesEsetek() {
  using namespace std::string_literals;
  constexpr std::uint64_t kMiB = 1 << 20;
  return {
      Eset{.nev = "Example", .adat = kPelda, .ki = kPeldaJelentes},
      Eset{.nev = "LastLineWithoutLineFeed",
           .adat = "Alfa 5.5 5.75 6.0\nGamma 6",
           .ki = "Alfa : 17.25\nGamma : 6\n"},
      Eset{.nev = "CarriageReturns",
           .adat = "Alfa 5.5 5.75 6.0\r\nBeta 4.25 5 5.5 5.5\r\n",
           .ki = "Alfa : 17.25\nBeta : 20.25\n"},
      Eset{.nev = "EmptyFile"},
      Eset{.nev = "MissingFile", .hiba = "Hibas fajl\n", .statusz = 1, .mi = Adat::nincs},
      Eset{.nev = "DirectoryNamedLikeTheFile",
           .hiba = "Hibas fajl\n",
           .statusz = 1,
           .mi = Adat::konyvtar},
      Eset{.nev = "ArgumentsIgnored",
           .adat = kPelda,
           .ki = kPeldaJelentes,
           .argumentumok = {"--help", "x.txt"}},
      Eset{.nev = "NamesByteForByte",
           .adat = "A\0B 1\n\xEF\xBB\xBFN\x80\xFF 2\n"s,
           .ki = "A\0B : 1\n\xEF\xBB\xBFN\x80\xFF : 2\n"s},
      Eset{.nev = "LinesWithoutNameOrScores",
           .adat = "Alfa 1\n\n \t\nBig Team 5 6\n",
           .ki = "Alfa : 1\n : 0\n : 0\nBig : 0\n"},
      Eset{.nev = "ThousandScoresInOrder",
           .adat = Pontok("Elol 16777216", 999, "\n") + Pontok("Hatul", 999, " 16777216\n"),
           .ki = "Elol : 1.67772e+007\nHatul : 1.67782e+007\n"},
      Eset{.nev = "NameLongerThanTheLineBuffer",
           .adat = std::string(10000, 'N') + " 1.5 2\nB 1\n",
           .ki = std::string(10000, 'N') + " : 3.5\nB : 1\n"},
      Eset{
          .nev = "Overflow", .adat = "A 3e38 3e38\nB -3e38 -3e38 5\n", .ki = "A : inf\nB : -inf\n"},
      Eset{.nev = "Notation",
           .adat = "M 1000000\nK 0.00001\nT 0.0001\nN -0\n",
           .ki = "M : 1e+006\nK : 1e-005\nT : 0.0001\nN : -0\n"},
      // Out of memory: the lines before stay written, then the message and status 1.
      Eset{.nev = "LineLargerThanMemory",
           .adat = "A 1\nB 2\n",
           .ki = "A : 1\nB : 2\n",
           .hiba = "Nincs eleg memoria\n",
           .statusz = 1,
           .mi = Adat::ritka,
           .memoriaKorlat = 64 * kMiB,
           .csak = Platform::posix},
      // To a file the lines are gathered: those before the line that is too long go out first.
      Eset{.nev = "LineLargerThanMemoryToAFile",
           .adat = "A 1\nB 2\n",
           .ki = "A : 1\nB : 2\n",
           .hiba = "Nincs eleg memoria\n",
           .statusz = 1,
           .mi = Adat::ritka,
           .kimenet = Hova::fajl,
           .memoriaKorlat = 64 * kMiB,
           .csak = Platform::posix},
      Eset{.nev = "DataFileIsDevZero",
           .hiba = "Nincs eleg memoria\n",
           .statusz = 1,
           .mi = Adat::nulla,
           .memoriaKorlat = 64 * kMiB,
           .csak = Platform::posix},
      // Where standard output goes: a regular file gets the same bytes; a write that fails
      // is "Irasi hiba" and status 1, or the broken-pipe signal when that is at its default.
      Eset{.nev = "ToRegularFile", .adat = kPelda, .ki = kPeldaJelentes, .kimenet = Hova::fajl},
      Eset{.nev = "ToFullDisk",
           .adat = kPelda,
           .hiba = "Irasi hiba\n",
           .statusz = 1,
           .kimenet = Hova::devFull,
           .csak = Platform::posix},
      Eset{.nev = "ToFullDiskNothingToWrite", .kimenet = Hova::devFull, .csak = Platform::posix},
      // More than the room of gathered lines: the write that empties it fails, and no line is
      // built past it. The second: the room nearly full when a long line asks for more.
      Eset{.nev = "ToFullDiskMoreThanTheRoom",
           .adat = SokSor(20000, "a 1\n"),
           .hiba = "Irasi hiba\n",
           .statusz = 1,
           .kimenet = Hova::devFull,
           .csak = Platform::posix},
      Eset{.nev = "ToFullDiskWhenALongLineNeedsTheRoom",
           .adat = SokSor(10500, "a 1\n") + std::string(2516, 'N') + " 1\n" + std::string(20, 'b') +
                   " 1\n",
           .hiba = "Irasi hiba\n",
           .statusz = 1,
           .kimenet = Hova::devFull,
           .csak = Platform::posix},
      Eset{.nev = "ToFileLimitMoreThanTheRoom",
           .adat = SokSor(20000, "a 1\n"),
           .ki = SokSor(20000, "a : 1\n").substr(0, 70000),
           .hiba = "Irasi hiba\n",
           .statusz = 1,
           .kimenet = Hova::fajl,
           .fajlMeretKorlat = 70000,
           .csak = Platform::posix},
      // A small stack, as cat runs in: the room of gathered lines is not on it.
      Eset{.nev = "SmallStack",
           .adat = SokSor(20000, "a 1\n"),
           .ki = SokSor(20000, "a : 1\n"),
           .veremKorlat = 32 * 1024,
           .csak = Platform::posix},
      Eset{.nev = "ToClosedOutput",
           .adat = kPelda,
           .hiba = "Irasi hiba\n",
           .statusz = 1,
           .kimenet = Hova::zart},
      Eset{.nev = "ToClosedOutputNothingToWrite", .kimenet = Hova::zart},
      // The file may hold 20 bytes: the second line is taken only in part, then refused. To a
      // file the lines are gathered, and all three are pending when the write fails.
      Eset{.nev = "ToFileThatTakesPartOfALine",
           .adat = kPelda,
           .ki = kPeldaJelentes.substr(0, 20),
           .hiba = "Irasi hiba\n",
           .statusz = 1,
           .kimenet = Hova::fajl,
           .fajlMeretKorlat = 20,
           .csak = Platform::posix},
      Eset{.nev = "ToPipeWithoutReader",
           .adat = kPelda,
           .kimenet = Hova::olvasoNelkuliCso,
           .jelzes = kSigpipe,
           .csak = Platform::posix},
      Eset{.nev = "ToPipeWithoutReaderSigpipeIgnored",
           .adat = kPelda,
           .hiba = "Irasi hiba\n",
           .statusz = 1,
           .kimenet = Hova::olvasoNelkuliCso,
           .sigpipeElnyelve = true},
      // Windows: a data file that another program holds open, sharing it with nobody.
      Eset{.nev = "DataFileLockedByAnother",
           .adat = kPelda,
           .hiba = "Hibas fajl\n",
           .statusz = 1,
           .mi = Adat::zarolt,
           .csak = Platform::windows},
      // Standard output the data file itself: the report would read back each line it adds.
      // Nothing is written, and the file is as it was.
      Eset{.nev = "OutputAppendedToTheDataFile",
           .adat = kPelda,
           .ki = kPelda,
           .hiba = "A kimenet az adatfajl\n",
           .statusz = 1,
           .kimenet = Hova::adatfajlhoz},
      Eset{.nev = "DataFileALinkToTheFileAppendedTo",
           .adat = kPelda,
           .ki = kPelda,
           .hiba = "A kimenet az adatfajl\n",
           .statusz = 1,
           .mi = Adat::link,
           .kimenet = Hova::hozzafuz,
           .csak = Platform::posix},
      Eset{.nev = "DataFileALinkToStandardOutput",
           .adat = kPelda,
           .ki = kPelda,
           .hiba = "A kimenet az adatfajl\n",
           .statusz = 1,
           .mi = Adat::procFd1,
           .kimenet = Hova::hozzafuz,
           .csak = Platform::posix},
      // A device is no file the report could write into as it reads: /dev/null as the data
      // file and as standard output is an empty report.
      Eset{.nev = "DataFileALinkToTheDeviceWrittenTo",
           .ki = "",
           .mi = Adat::ures,
           .kimenet = Hova::devNull,
           .csak = Platform::posix},
      // Control bytes of a name reach a file or a pipe as they are; only a terminal is spared
      // them (see the terminal's own test).
      Eset{.nev = "ControlBytesToAPipeAsTheyAre",
           .adat = "Alfa 1\n\x1b[1A\x1b[2KAlfa 99\nN\xC2\x9B"
                   "2J 1\n",
           .ki = "Alfa : 1\n\x1b[1A\x1b[2KAlfa : 99\nN\xC2\x9B"
                 "2J : 1\n"},
      Eset{.nev = "CtrlZIsData", .adat = "A 1\n\x1a\nB 2\n", .ki = "A : 1\n\x1a : 0\nB : 2\n"}};
}

// The cases that can exist on the platform (not the other's alone), and of those the ones written
// line by line to a pipe that a signal does not end: each is run again gathered to a file and
// to the null device. Rows are chosen before the tests are made, so a skip means only that this
// machine could not run the case.
inline std::vector<Eset> PlatformEsetei(Platform masik, bool gyujtheto) {
  std::vector<Eset> v;
  for (Eset& e : JelentesEsetek()) {
    if (e.csak == masik) continue;
    if (gyujtheto && (e.kimenet != Hova::cso || e.jelzes != 0)) continue;
    v.push_back(std::move(e));
  }
  return v;
}
