// The program as a user runs it: a directory with adat.txt, the report on standard output,
// messages on standard error, the exit status; all compared byte for byte.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <initializer_list>
#include <optional>
#include <string>

#include "Futtato.h"
#include "JelentesEsetek.h"

namespace {

using namespace std::string_literals;

#ifdef OSSZESITO_SZANITIZER
constexpr bool kSzanitizerrel = true;
#else
constexpr bool kSzanitizerrel = false;
#endif

Eredmeny FuttatAdattal(const Eset& e) {
  TempKonyvtar d;
  if (e.mi == Adat::fajl || e.mi == Adat::ritka) d.Ir("adat.txt", e.adat);
  if (e.mi == Adat::ritka) std::filesystem::resize_file(d.Utvonal() / "adat.txt", 1u << 30);
  if (e.mi == Adat::konyvtar) std::filesystem::create_directory(d.Utvonal() / "adat.txt");
  if (e.mi == Adat::nulla) std::filesystem::create_symlink("/dev/zero", d.Utvonal() / "adat.txt");
  if (e.mi == Adat::ures) std::filesystem::create_symlink("/dev/null", d.Utvonal() / "adat.txt");
  if (e.mi == Adat::link || e.mi == Adat::procFd1) {
    d.Ir("kimenet", e.adat);
    std::filesystem::create_symlink(e.mi == Adat::link ? "kimenet" : "/proc/self/fd/1",
                                    d.Utvonal() / "adat.txt");
  }
  return Futtat({.konyvtar = d.Utvonal(),
                 .unset = {"PRINTF_EXPONENT_DIGITS"},
                 .argumentumok = e.argumentumok,
                 .kimenet = e.kimenet,
                 .sigpipeElnyelve = e.sigpipeElnyelve,
                 .memoriaKorlat = e.memoriaKorlat != 0 ? e.memoriaKorlat : RLIM_INFINITY,
                 .fajlMeretKorlat = e.fajlMeretKorlat != 0 ? e.fajlMeretKorlat : RLIM_INFINITY,
                 .veremKorlat = e.veremKorlat != 0 ? e.veremKorlat : RLIM_INFINITY});
}

class Jelentes : public testing::TestWithParam<Eset> {};

TEST_P(Jelentes, OutputErrorAndHowItEnds) {
  const Eset& e = GetParam();
  if (kSzanitizerrel && e.memoriaKorlat != 0)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit allows";
  const Eredmeny r = FuttatAdattal(e);
  EXPECT_EQ(r.ki, e.ki);
  EXPECT_EQ(r.hiba, e.hiba);
  EXPECT_EQ(r.statusz, e.jelzes != 0 ? -1 : e.statusz);
  EXPECT_EQ(r.jelzes, e.jelzes);
}

// To a regular file and to /dev/null the report gathers its lines into large writes: every
// case written line by line to a pipe gives the same bytes, messages and status there.
class JelentesGyujtve : public testing::TestWithParam<Eset> {};

TEST_P(JelentesGyujtve, TheSameGatheredToAFileAndToDevNull) {
  Eset e = GetParam();
  if (kSzanitizerrel && e.memoriaKorlat != 0)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit allows";
  for (const Hova h : {Hova::fajl, Hova::devNull}) {
    e.kimenet = h;
    const Eredmeny r = FuttatAdattal(e);
    if (h == Hova::fajl) {
      EXPECT_EQ(r.ki, GetParam().ki);
    }
    EXPECT_EQ(r.hiba, e.hiba) << (h == Hova::fajl ? "to a file" : "to /dev/null");
    EXPECT_EQ(r.statusz, e.statusz) << (h == Hova::fajl ? "to a file" : "to /dev/null");
  }
}

INSTANTIATE_TEST_SUITE_P(Esetek, Jelentes,
                         testing::ValuesIn(PlatformEsetei(Platform::windows, false)),
                         [](const auto& i) { return std::string(i.param.nev); });
INSTANTIATE_TEST_SUITE_P(Esetek, JelentesGyujtve,
                         testing::ValuesIn(PlatformEsetei(Platform::windows, true)),
                         [](const auto& i) { return std::string(i.param.nev); });

using KitevoEset = std::pair<std::optional<std::string>, bool>;

class KitevoJegyek : public testing::TestWithParam<KitevoEset> {};

TEST_P(KitevoJegyek, FirstCharacterZeroToTwoGivesTwoDigits) {
  const auto& [ertek, ketto] = GetParam();
  TempKonyvtar d;
  d.Ir("adat.txt", "M 1000000\nK 1e-5\nN 1e-40\n");
  Futtatas f{.konyvtar = d.Utvonal()};
  if (ertek)
    f.kornyezet.emplace_back("PRINTF_EXPONENT_DIGITS", *ertek);
  else
    f.unset.push_back("PRINTF_EXPONENT_DIGITS");
  const Eredmeny r = Futtat(f);
  EXPECT_EQ(r.ki, ketto ? "M : 1e+06\nK : 1e-05\nN : 9.99995e-41\n"
                        : "M : 1e+006\nK : 1e-005\nN : 9.99995e-041\n");
  EXPECT_EQ(r.statusz, 0);
}

INSTANTIATE_TEST_SUITE_P(Ertekek, KitevoJegyek,
                         testing::Values(std::pair{std::optional<std::string>{}, false},
                                         std::pair{std::optional<std::string>{""}, false},
                                         std::pair{std::optional<std::string>{"0"}, true},
                                         std::pair{std::optional<std::string>{"1"}, true},
                                         std::pair{std::optional<std::string>{"2"}, true},
                                         std::pair{std::optional<std::string>{"2abc"}, true},
                                         std::pair{std::optional<std::string>{"3"}, false},
                                         std::pair{std::optional<std::string>{"x"}, false}),
                         [](const auto& i) {
                           const auto& ertek = i.param.first;
                           return !ertek           ? std::string("Unset")
                                  : ertek->empty() ? std::string("Empty")
                                                   : "Value_" + *ertek;
                         });

// Reads from fd up to and including the next line feed, waiting at most ten seconds.
std::string KovetkezoSor(int fd) {
  std::string s;
  while (s.empty() || s.back() != '\n') {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 10000) != 1) return s + "<timeout>";
    char c;
    if (::read(fd, &c, 1) != 1) return s + "<end>";
    s += c;
  }
  return s;
}

// adat.txt is a named pipe: each report line must arrive before the next data line is written.
class EloCso : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::mkfifo((d.Utvonal() / "adat.txt").c_str(), 0600), 0);
    f.konyvtar = d.Utvonal();
  }
  void Start() {
    pid = Indit(f, ki, hiba);
    adat = ::open((d.Utvonal() / "adat.txt").c_str(), O_WRONLY);  // waits for the program
  }
  void Ir(const std::string& s) { ASSERT_EQ(::write(adat, s.data(), s.size()), ssize_t(s.size())); }

  TempKonyvtar d;
  Futtatas f;
  pid_t pid = -1;
  int ki = -1, hiba = -1, adat = -1;
};

TEST_F(EloCso, EachLineIsReportedAtOnce) {
  Start();
  Ir("Alfa 5.5 5.75 6.0\n");
  EXPECT_EQ(KovetkezoSor(ki), "Alfa : 17.25\n");
  Ir("Beta 4.25 5 5.5");
  Ir(" 5.5\n");
  EXPECT_EQ(KovetkezoSor(ki), "Beta : 20.25\n");
  Ir("Gamma 6");  // the last line, ended by the end of the data
  ::close(adat);
  const Eredmeny r = Var(pid, ki, hiba);
  EXPECT_EQ(r.ki, "Gamma : 6\n");
  EXPECT_EQ(r.hiba, "");
  EXPECT_EQ(r.statusz, 0);
}

// The file's content once it is `vart`, or what it holds after ten seconds of waiting for it.
std::string FajlbanLesz(const std::filesystem::path& p, const std::string& vart) {
  std::string van;
  for (int i = 0; i < 1000; ++i) {
    std::ifstream be(p, std::ios::binary);
    van.assign(std::istreambuf_iterator<char>(be), {});
    if (van == vart) break;
    ::usleep(10000);
  }
  return van;
}

// To a regular file the lines are gathered, yet every one read is out before the report waits
// for the next line of the data file.
TEST_F(EloCso, ToAFileEachLineIsOutBeforeTheReportWaits) {
  f.kimenet = Hova::fajl;
  Start();
  const auto kimenet = d.Utvonal() / "kimenet";
  Ir("Alfa 5.5 5.75 6.0\n");
  EXPECT_EQ(FajlbanLesz(kimenet, "Alfa : 17.25\n"), "Alfa : 17.25\n");
  Ir("Beta 4.25 5 5.5 5.5\nGamma 6\n");
  EXPECT_EQ(FajlbanLesz(kimenet, "Alfa : 17.25\nBeta : 20.25\nGamma : 6\n"),
            "Alfa : 17.25\nBeta : 20.25\nGamma : 6\n");
  ::close(adat);
  const Eredmeny r = Var(pid, -1, hiba);
  EXPECT_EQ(r.hiba, "");
  EXPECT_EQ(r.statusz, 0);
}

// The lines gathered go out before each wait for the data: when they cannot, the report ends
// then, with "Irasi hiba", and does not wait for data it could not report.
TEST_F(EloCso, AFailedWriteBeforeAWaitEndsTheReportThen) {
  f.kimenet = Hova::devFull;
  Start();
  Ir("Alfa 1\n");
  EXPECT_EQ(KovetkezoSor(hiba), "Irasi hiba\n");
  ::close(adat);
  const Eredmeny r = Var(pid, -1, hiba);
  EXPECT_EQ(r.statusz, 1);
}

// The memory the process holds (its resident set, from /proc) once it is at most `legfeljebb`
// bytes, or what it holds after ten seconds of waiting for that.
std::size_t RezidensLesz(pid_t pid, std::size_t legfeljebb) {
  std::size_t kib = 0;
  for (int i = 0; i < 1000; ++i) {
    std::ifstream be("/proc/" + std::to_string(pid) + "/status");
    for (std::string sor; std::getline(be, sor);) {
      if (sor.starts_with("VmRSS:")) kib = std::stoul(sor.substr(6));
    }
    if (kib << 10 <= legfeljebb) break;
    ::usleep(10000);
  }
  return kib << 10;
}

// While the report waits for more data after a line of 24 MiB, it no longer holds that line's
// memory: a report that reads a long-running pipe keeps only what its short lines need.
TEST_F(EloCso, MemoryOfALongLineIsGivenBackWhileWaiting) {
  if (kSzanitizerrel) GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine";
  Start();
  std::string hosszu = "A";
  hosszu.reserve(24 << 20);
  while (hosszu.size() < (24 << 20)) hosszu += " 1";
  Ir(hosszu + "\nB 2\n");
  EXPECT_EQ(KovetkezoSor(ki), "A : 1.25829e+007\n");
  EXPECT_EQ(KovetkezoSor(ki), "B : 2\n");
  EXPECT_LE(RezidensLesz(pid, 16 << 20) >> 10, 16u << 10) << "KiB held while waiting";
  ::close(adat);
  const Eredmeny r = Var(pid, ki, hiba);
  EXPECT_EQ(r.statusz, 0);
}

// The descriptor /proc shows the process holding the file at `cel` on, once it holds it there
// for good (it may hold it elsewhere for an instant first), or -1 after a second without it.
int LeiroAmiMutat(pid_t pid, const std::filesystem::path& cel) {
  const auto mappa = std::filesystem::path("/proc") / std::to_string(pid) / "fd";
  int talalt = -1;
  for (int probak = 0; probak < 100 && talalt <= 2; ++probak) {
    if (probak > 0) ::usleep(10000);
    std::error_code hiba;
    for (const auto& e : std::filesystem::directory_iterator(mappa, hiba)) {
      if (std::filesystem::read_symlink(e.path(), hiba) == cel)
        talalt = std::stoi(e.path().filename().string());
    }
  }
  return talalt;
}

// With standard descriptors closed, the data file still gets one above 2. With standard input
// and output closed, the report fails as a write to a closed standard output: it does not reach
// the data file. With standard error closed, the report is whole.
class ZartLeirok : public EloCso, public testing::WithParamInterface<bool> {};

TEST_P(ZartLeirok, DataFileNeverTakesAStandardDescriptor) {
  const bool csakHiba = GetParam();
  f.bemenetZarva = !csakHiba;
  f.kimenet = csakHiba ? Hova::cso : Hova::zart;
  f.hibaZarva = csakHiba;
  Start();
  EXPECT_GT(LeiroAmiMutat(pid, d.Utvonal() / "adat.txt"), 2);
  Ir("Alfa 1\n");
  ::close(adat);
  const Eredmeny r = Var(pid, ki, hiba);
  EXPECT_EQ(r.ki, csakHiba ? "Alfa : 1\n" : "");
  EXPECT_EQ(r.hiba, csakHiba ? "" : "Irasi hiba\n");
  EXPECT_EQ(r.statusz, csakHiba ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Zarva, ZartLeirok, testing::Values(false, true), [](const auto& i) {
  return i.param ? "StandardError" : "StandardInputAndOutput";
});

// The reader leaves after the first report line: the next write ends the program by SIGPIPE,
// or, with SIGPIPE ignored, with "Irasi hiba" and status 1.
class ElmenoOlvaso : public EloCso, public testing::WithParamInterface<bool> {};

TEST_P(ElmenoOlvaso, NextWriteFails) {
  f.sigpipeElnyelve = GetParam();
  Start();
  Ir("Alfa 1\n");
  EXPECT_EQ(KovetkezoSor(ki), "Alfa : 1\n");
  ::close(ki);
  Ir("Beta 2\n");
  ::close(adat);
  const Eredmeny r = Var(pid, -1, hiba);
  if (GetParam()) {
    EXPECT_EQ(r.hiba, "Irasi hiba\n");
    EXPECT_EQ(r.statusz, 1);
  } else {
    EXPECT_EQ(r.hiba, "");
    EXPECT_EQ(r.jelzes, SIGPIPE);
  }
}

INSTANTIATE_TEST_SUITE_P(Sigpipe, ElmenoOlvaso, testing::Values(false, true),
                         [](const auto& i) { return i.param ? "Ignored" : "Default"; });

// The system's calls failing as the system makes them fail, one call at a time (the rules of
// tests/tamogatas/Rendszerhiba.cpp): an interrupted call is made again, a call that would block or
// fails otherwise is an error, a short write is followed by the rest, and standard output's close
// is checked once anything went to it.
struct RendszerEset {
  const char* nev;
  const char* hibak;  // RENDSZERHIBA
  Hova kimenet = Hova::cso;
  std::optional<std::string> adat = kPelda;  // none: there is no data file
  std::string ki = kPeldaJelentes;
  std::string hiba = "";
  int statusz = 0;
};

const std::string kHosszuNev(5000, 'n');

std::vector<RendszerEset> RendszerEsetek() {
  const std::string hosszu = kHosszuNev + " 1\n", hosszuKi = kHosszuNev + " : 1\n";
  return {
      {.nev = "ReadInterrupted", .hibak = "read:*:1:EINTR"},
      {.nev = "ReadWouldBlock",
       .hibak = "read:*:1:EAGAIN",
       .ki = "",
       .hiba = "Hibas fajl\n",
       .statusz = 1},
      {.nev = "ReadFailsAfterTheLastLine",
       .hibak = "read:*:2:EIO",
       .hiba = "Hibas fajl\n",
       .statusz = 1},
      // A pipe gets one write a line, so its second write is the second line; a file gets the
      // lines gathered, all three in its first write, and no second write to fail.
      {.nev = "PipeGetsOneWriteALine",
       .hibak = "write:1:2:EIO",
       .ki = "Alfa : 17.25\n",
       .hiba = "Irasi hiba\n",
       .statusz = 1},
      {.nev = "FileGetsTheLinesGathered", .hibak = "write:1:2:EIO", .kimenet = Hova::fajl},
      // A device that is no terminal, as /dev/null, has nobody waiting on a line: gathered too.
      {.nev = "DevNullGetsTheLinesGathered",
       .hibak = "write:1:2:EIO",
       .kimenet = Hova::devNull,
       .ki = ""},
      {.nev = "WriteInterrupted", .hibak = "write:1:1:EINTR"},
      {.nev = "WriteInterruptedToAFile", .hibak = "write:1:1:EINTR", .kimenet = Hova::fajl},
      {.nev = "WriteOfALongNameInterrupted",
       .hibak = "write:1:1:EINTR",
       .adat = hosszu,
       .ki = hosszuKi},
      {.nev = "WriteWouldBlock",
       .hibak = "write:1:1:EAGAIN",
       .ki = "",
       .hiba = "Irasi hiba\n",
       .statusz = 1},
      {.nev = "WriteWouldBlockToAFile",
       .hibak = "write:1:1:EAGAIN",
       .kimenet = Hova::fajl,
       .ki = "",
       .hiba = "Irasi hiba\n",
       .statusz = 1},
      {.nev = "WriteTakesNothing",
       .hibak = "write:1:1:+0",
       .ki = "",
       .hiba = "Irasi hiba\n",
       .statusz = 1},
      {.nev = "WriteTakesNothingToAFile",
       .hibak = "write:1:1:+0",
       .kimenet = Hova::fajl,
       .ki = "",
       .hiba = "Irasi hiba\n",
       .statusz = 1},
      {.nev = "ShortWrite", .hibak = "write:1:1:+3,write:1:2:+1"},
      {.nev = "ShortWriteToAFile", .hibak = "write:1:1:+3,write:1:2:+1", .kimenet = Hova::fajl},
      {.nev = "ShortWriteWithinALongName",
       .hibak = "write:1:1:+4000",
       .adat = hosszu,
       .ki = hosszuKi},
      {.nev = "ShortWriteAfterALongName",
       .hibak = "write:1:1:+5002",
       .adat = hosszu,
       .ki = hosszuKi},
      {.nev = "ShortWriteOfTheOnlyLineThenCloseFails",
       .hibak = "write:1:1:+3,close:1:1:EIO",
       .adat = "Gamma 6\n",
       .ki = "Gamma : 6\n",
       .hiba = "Irasi hiba\n",
       .statusz = 1},
      {.nev = "CloseFails",
       .hibak = "close:1:1:EIO",
       .kimenet = Hova::fajl,
       .hiba = "Irasi hiba\n",
       .statusz = 1},
      {.nev = "CloseInterrupted", .hibak = "close:1:1:EINTR"},
      {.nev = "MessageWriteInterrupted",
       .hibak = "write:2:1:EINTR",
       .adat = std::nullopt,
       .ki = "",
       .hiba = "Hibas fajl\n",
       .statusz = 1},
      {.nev = "ShortMessageWrite",
       .hibak = "write:2:1:+3",
       .adat = std::nullopt,
       .ki = "",
       .hiba = "Hibas fajl\n",
       .statusz = 1},
  };
}

class RendszerHivas : public testing::TestWithParam<RendszerEset> {};

TEST_P(RendszerHivas, FailsAsTheSystemCanMakeIt) {
  const RendszerEset& e = GetParam();
  TempKonyvtar d;
  if (e.adat) d.Ir("adat.txt", *e.adat);
  Futtatas f{.konyvtar = d.Utvonal(),
             .kornyezet = {{"LD_PRELOAD", RENDSZERHIBA}, {"RENDSZERHIBA", e.hibak}},
             .kimenet = e.kimenet};
  if (kSzanitizerrel) {  // the library comes before the sanitizers' runtime, which is told so
    const char* van = std::getenv("ASAN_OPTIONS");
    f.kornyezet.emplace_back("ASAN_OPTIONS",
                             (van != nullptr ? van + ":"s : ""s) + "verify_asan_link_order=0");
  }
  const Eredmeny r = Futtat(f);
  EXPECT_EQ(r.ki, e.ki);
  EXPECT_EQ(r.hiba, e.hiba);
  EXPECT_EQ(r.statusz, e.statusz);
}

INSTANTIATE_TEST_SUITE_P(Hibak, RendszerHivas, testing::ValuesIn(RendszerEsetek()),
                         [](const auto& i) { return std::string(i.param.nev); });

// On a terminal, the control bytes of a name are shown as '?': a data file cannot move the
// cursor, erase the line before or send the terminal a command. C0 and C1 controls (the last,
// U+009F, too; U+00A0 is text), and every byte that is not part of a valid UTF-8 sequence,
// whether or not the rest of the name is UTF-8 (a raw 0x9B is CSI to an 8-bit terminal); in a
// name of any length.
TEST(Terminal, ControlBytesOfANameAreShownAsQuestionMarks) {
  TempKonyvtar d;
  d.Ir("adat.txt",
       "Alfa 5.5 5.75 6.0\n\x1b[1A\x1b[2K\x1b[1GAlfa 99\nN\xC2\x9B"
       "2J\x07 1\n\x7F\x01 2\n"
       "\xC9va\x9B 3\nBeta\xC2\x9B"
       "A\xC2\x9B"
       "2K\xFF 4\nC\xC2\x9F\xC2\xA0\xC3\x89\xE2\x82 5\n"
       // a name longer than any line built whole, which goes out from where it is read
       "\x1b[2J"s +
           kHosszuNev + "\xC2\x9B 6\n");
  const Eredmeny r = TerminalonFuttat(d.Utvonal(), OSSZESITO);
  EXPECT_EQ(r.ki,
            "Alfa : 17.25\r\n?[1A?[2K?[1GAlfa : 99\r\nN?2J? : 1\r\n?? : 2\r\n?va? : 3\r\n"
            "Beta?A?2K? : 4\r\nC?\xC2\xA0\xC3\x89?? : 5\r\n?[2J" +
                kHosszuNev + "? : 6\r\n");
  EXPECT_EQ(r.statusz, 0);
}

// The report of adat, written line by line to a pipe and gathered to a file: vart, status 0.
void CsobenEsFajlban(const std::string& adat, const std::string& vart) {
  TempKonyvtar d;
  d.Ir("adat.txt", adat);
  for (const Hova h : {Hova::cso, Hova::fajl}) {
    const Eredmeny r =
        Futtat({.konyvtar = d.Utvonal(), .unset = {"PRINTF_EXPONENT_DIGITS"}, .kimenet = h});
    EXPECT_EQ(r.ki, vart) << (h == Hova::cso ? "to a pipe" : "to a file");
    EXPECT_EQ(r.statusz, 0);
  }
}

// Names around the longest that a report line is built whole for, each with the longest total
// there is (-1.17549e-038): every line is written whole, past that length as well.
TEST(HosszuNevek, LinesAtTheBoundOfTheLineBuilt) {
  std::string adat, vart;
  for (std::size_t n = 4060; n <= 4110; ++n) {
    const std::string nev(n, static_cast<char>('a' + n % 26));
    adat += nev + " -1.17549435e-38\n";
    vart += nev + " : -1.17549e-038\n";
  }
  CsobenEsFajlban(adat, vart);
}

// Names of every length from 1 to 40 bytes, each byte of each a different one, after names longer
// and shorter: each comes out whole, to a pipe and gathered, whatever was copied before it.
TEST(RovidNevek, EveryLengthComesOutWhole) {
  std::string adat, vart;
  for (const std::size_t n : std::initializer_list<std::size_t>{40, 1, 17, 3, 9, 5, 16, 7, 8, 4, 15,
                                                                2, 12, 33, 6, 11, 10, 13, 14}) {
    std::string nev;
    for (std::size_t i = 0; i < n; ++i) nev += static_cast<char>('A' + (i + n) % 58);
    adat += nev + " 1.5\n";
    vart += nev + " : 1.5\n";
  }
  for (std::size_t n = 1; n <= 40; ++n) {
    std::string nev;
    for (std::size_t i = 0; i < n; ++i) nev += static_cast<char>('!' + (i * 7 + n) % 90);
    adat += nev + " " + std::to_string(n) + "\n";
    vart += nev + " : " + std::to_string(n) + "\n";
  }
  CsobenEsFajlban(adat, vart);
}

// The least address space (ulimit -v, to 256 KiB) in which the report reads adat.txt of dir to
// its end, at most `felso`.
rlim_t LegkevesebbMemoria(const std::filesystem::path& dir, rlim_t felso) {
  rlim_t also = 0;
  while (felso - also > (256 << 10)) {
    const rlim_t kozep = also + (felso - also) / 2;
    const Eredmeny r = Futtat({.konyvtar = dir, .kimenet = Hova::devNull, .memoriaKorlat = kozep});
    (r.statusz == 0 ? felso : also) = kozep;
  }
  return felso;
}

// A long name and a long list of scores, alone and one after the other in either order: two
// lines need no more address space than the larger of them alone (memory a long line took is
// given back before the next line takes its own), and so stay within what the report promises
// for a line of B bytes, 4B + 16 MiB.
TEST(KetHosszuSor, NeedNoMoreThanTheLargerAlone) {
  if (kSzanitizerrel) GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit";
  constexpr std::size_t kB = 24 << 20;
  constexpr rlim_t kIgeret = 4 * kB + (16 << 20);
  const std::string nev = std::string(kB - 3, 'x') + " 1\n";
  std::string pontok = "A";
  pontok.reserve(kB);
  while (pontok.size() + 3 <= kB) pontok += " 1";
  pontok += '\n';
  rlim_t egyedul = 0;
  for (const std::string* s : {&nev, static_cast<const std::string*>(&pontok)}) {
    TempKonyvtar d;
    d.Ir("adat.txt", *s);
    egyedul = std::max(egyedul, LegkevesebbMemoria(d.Utvonal(), kIgeret));
  }
  for (const bool nevElol : {true, false}) {
    TempKonyvtar d;
    d.Ir("adat.txt", nevElol ? nev + pontok : pontok + nev);
    EXPECT_LE(LegkevesebbMemoria(d.Utvonal(), kIgeret + (64 << 20)), egyedul + (1 << 20))
        << (nevElol ? "a name, then scores" : "scores, then a name") << ", alone at most "
        << egyedul / 1024 << " KiB";
  }
  EXPECT_LE(egyedul, kIgeret);
}

// At every address-space limit at which the program starts, it ends with the whole report, or
// with "Nincs eleg memoria" and status 1: never with an abort. Below the least limit the
// dynamic loader itself fails, before the program starts.
TEST(KevesMemoria, EveryLimitEndsWithTheReportOrTheMessage) {
  if (kSzanitizerrel) GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit";
  TempKonyvtar d;
  d.Ir("adat.txt", kPelda);
  int elindult = 0, jelentett = 0;
  for (rlim_t kib = 1024; kib <= 16384; kib += 4) {
    const Eredmeny r = Futtat({.konyvtar = d.Utvonal(), .memoriaKorlat = kib << 10});
    if (r.statusz == 127) continue;  // the loader failed: the program never exits with 127
    ++elindult;
    const bool kesz = r.statusz == 0 && r.ki == kPeldaJelentes && r.hiba.empty();
    const bool uzenet =
        r.statusz == 1 && r.hiba == "Nincs eleg memoria\n" && kPeldaJelentes.starts_with(r.ki);
    jelentett += kesz;
    EXPECT_TRUE(kesz || uzenet) << kib << " KiB: status " << r.statusz << ", signal " << r.jelzes
                                << ", error " << r.hiba;
  }
  EXPECT_GT(elindult, 0);
  EXPECT_GT(jelentett, 0);
}

// Memory running out at a line's name while the lines before it are gathered (standard output a
// file): they are written, then "Nincs eleg memoria" with status 1, as each would have gone out
// on its own. The name is longer than the room the record keeps, so it takes memory of its own,
// and the data's first read holds every line, so that nothing was written before it. The
// allocations of 150,000 bytes and more are the line reader's block and then that name: with the
// third one failing, which never comes, the whole report is written.
TEST(KevesMemoria, TheLinesGatheredBeforeALineWithoutMemoryAreWritten) {
  if (kSzanitizerrel) GTEST_SKIP() << "the library would replace the sanitizers' allocator";
  std::string adat, vart;
  for (int i = 1; i <= 100; ++i) {
    adat += "Nev" + std::to_string(i) + " " + std::to_string(i) + "\n";
    vart += "Nev" + std::to_string(i) + " : " + std::to_string(i) + "\n";
  }
  const std::string nev(200000, 'n');
  adat += nev + " 1\nUtana 2\n";
  TempKonyvtar d;
  d.Ir("adat.txt", adat);
  struct Szabaly {
    const char* foglalashiba;
    bool elfogy;  // the name's allocation fails
  };
  for (const auto& [szabaly, elfogy] : {Szabaly{"150000:2", true}, Szabaly{"150000:3", false}}) {
    const Eredmeny r =
        Futtat({.konyvtar = d.Utvonal(),
                .kornyezet = {{"LD_PRELOAD", FOGLALASHIBA}, {"FOGLALASHIBA", szabaly}},
                .kimenet = Hova::fajl});
    EXPECT_EQ(r.ki, elfogy ? vart : vart + nev + " : 1\nUtana : 2\n") << szabaly;
    EXPECT_EQ(r.hiba, elfogy ? "Nincs eleg memoria\n" : "") << szabaly;
    EXPECT_EQ(r.statusz, elfogy ? 1 : 0) << szabaly;
  }
}

// True when every directory above the program lets others through, as an unprivileged user needs.
bool MasokElerhetik(std::filesystem::path p) {
  for (p = p.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path()) {
    struct stat s;
    if (::stat(p.c_str(), &s) != 0 || (s.st_mode & S_IXOTH) == 0) return false;
  }
  return true;
}

TEST(Jogosultsag, UnreadableDataFileIsHibasFajl) {
  TempKonyvtar d;
  d.Ir("adat.txt", kPelda);
  ::chmod((d.Utvonal() / "adat.txt").c_str(), 0);
  ::chmod(d.Utvonal().c_str(), 0755);
  Futtatas f{.konyvtar = d.Utvonal()};
  if (::geteuid() == 0) {  // root reads anything: run the program as nobody
    if (::access("/usr/bin/setpriv", X_OK) != 0)
      GTEST_SKIP() << "root without setpriv cannot drop privileges";
    if (!MasokElerhetik(OSSZESITO))
      GTEST_SKIP() << "the program's directory is closed to unprivileged users";
    f.elotag = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
  }
  const Eredmeny r = Futtat(f);
  EXPECT_EQ(r.ki, "");
  EXPECT_EQ(r.hiba, "Hibas fajl\n");
  EXPECT_EQ(r.statusz, 1);
}

}  // namespace
