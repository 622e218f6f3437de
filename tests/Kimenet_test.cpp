// How report lines reach their target: whole, however little each write takes; a refused write
// or a failed close is an error; an output never written to is never closed.
#include "Kimenet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// A target that takes at most `darab` bytes a write and refuses once it holds `hely` bytes.
struct TesztCel {
  std::size_t darab = 1 << 20;
  std::size_t hely = 1 << 20;
  bool zarHibas = false;
  std::string kapott = "";
  int irasok = 0;
  int zarasok = 0;

  Kimenet::Cel Cel() { return {this, &Ir, &Zar}; }

  static long Ir(void* ctx, std::string_view a, std::string_view b) {
    auto& c = *static_cast<TesztCel*>(ctx);
    ++c.irasok;
    if (c.kapott.size() >= c.hely) return -1;
    const std::string s = std::string(a) + std::string(b);
    const std::size_t n = std::min({s.size(), c.darab, c.hely - c.kapott.size()});
    c.kapott += s.substr(0, n);
    return static_cast<long>(n);
  }
  static bool Zar(void* ctx) {
    auto& c = *static_cast<TesztCel*>(ctx);
    ++c.zarasok;
    return !c.zarHibas;
  }
};

TEST(Kimenet, OneWritePerLineWhenTakenWhole) {
  TesztCel c;
  Kimenet k(c.Cel());
  EXPECT_TRUE(k.Ir("Alfa", " : 17.25\n"));
  EXPECT_TRUE(k.Ir("Beta", " : 20.25\n"));
  EXPECT_EQ(c.kapott, "Alfa : 17.25\nBeta : 20.25\n");
  EXPECT_EQ(c.irasok, 2);
  EXPECT_TRUE(k.Zar());
  EXPECT_EQ(c.zarasok, 1);
}

TEST(Kimenet, WritesTheRestWhenPartIsTaken) {
  for (std::size_t darab : {std::size_t{1}, std::size_t{3}, std::size_t{4}, std::size_t{5}}) {
    TesztCel c{.darab = darab};
    Kimenet k(c.Cel());
    EXPECT_TRUE(k.Ir("Alfa", " : 17.25\n"));
    EXPECT_EQ(c.kapott, "Alfa : 17.25\n") << "writes of " << darab << " bytes";
  }
}

TEST(Kimenet, ARefusedRestIsAnErrorNotACutLine) {
  TesztCel c{.hely = 6};
  Kimenet k(c.Cel());
  EXPECT_FALSE(k.Ir("Alfa", " : 17.25\n"));
  EXPECT_EQ(c.kapott, "Alfa :");
}

TEST(Kimenet, AFailedCloseIsAnError) {
  TesztCel c{.zarHibas = true};
  Kimenet k(c.Cel());
  EXPECT_TRUE(k.Ir("Alfa", " : 1\n"));
  EXPECT_FALSE(k.Zar());
}

TEST(Kimenet, NothingWrittenIsNeverClosed) {
  TesztCel c{.zarHibas = true};
  Kimenet k(c.Cel());
  EXPECT_TRUE(k.Zar());
  EXPECT_EQ(c.zarasok, 0);
}

// A line of n bytes built in the room Hely gives, its line feed last; whether Kesz took it.
bool SortEpit(Kimenet& k, std::size_t n, char c) {
  char* const p = k.Hely(n);
  // The room is the report's own: past it the sanitizers or this check see it.
  EXPECT_GE(p, k.Gyujto()) << n;
  EXPECT_LE(p + n + (kSorvegCr ? 1 : 0), k.Gyujto() + Kimenet::kGyujto) << n;
  std::fill_n(p, n - 1, c);
  p[n - 1] = '\n';
  return k.Kesz(p + n);
}

std::string Sor(std::size_t n, char c) {
  return std::string(n - 1, c) + (kSorvegCr ? "\r\n" : "\n");
}

// Gathered lines built in place, for every room left near the size asked, from the least line to
// the largest the room takes: a room too small is emptied first, and each line comes out whole.
// The report is on the heap, so that the sanitizers see a byte written past it.
TEST(KimenetGyujtve, RoomForEveryLineWhateverIsLeft) {
  for (const std::size_t kert : {std::size_t{2}, std::size_t{100}, std::size_t{4096},
                                 Kimenet::kGyujto / 2, Kimenet::kGyujto - 2}) {
    for (std::size_t maradt = kert - 2; maradt <= kert + 3; ++maradt) {
      const std::size_t elso = Kimenet::kGyujto - maradt - (kSorvegCr ? 1 : 0);
      if (maradt == 0 || elso < 2 || elso >= Kimenet::kGyujto) continue;
      TesztCel c;
      auto k = std::make_unique<Kimenet>(c.Cel(), true);
      EXPECT_TRUE(SortEpit(*k, elso, 'a'));
      EXPECT_TRUE(SortEpit(*k, kert, 'b'));
      EXPECT_TRUE(SortEpit(*k, 2, 'c'));
      EXPECT_TRUE(k->Zar());
      EXPECT_EQ(c.kapott, Sor(elso, 'a') + Sor(kert, 'b') + Sor(2, 'c'))
          << kert << " bytes asked, " << maradt << " left";
    }
  }
}

// A target that fails, at every fill of the room and with every size of line after it: the line
// that needs the room emptied is refused, nothing is built past the room, and exactly the bytes
// the target took are written; every line after that is refused too.
TEST(KimenetGyujtve, AFailedWriteLeavesRoomAndWritesNothingMore) {
  const std::size_t cr = kSorvegCr ? 1 : 0;
  for (const std::size_t elso :
       {std::size_t{2}, Kimenet::kGyujto / 2, Kimenet::kGyujto - 100, Kimenet::kGyujto - 2 - cr}) {
    for (const std::size_t kert :
         {std::size_t{2}, std::size_t{100}, std::size_t{4096}, Kimenet::kGyujto - 2}) {
      if (elso + cr + kert + cr <= Kimenet::kGyujto) continue;  // fits: no write at all
      for (const std::size_t hely : {std::size_t{0}, std::size_t{1}, elso / 2}) {
        TesztCel c{.hely = hely};
        Kimenet k(c.Cel(), true);
        EXPECT_TRUE(SortEpit(k, elso, 'a'));
        EXPECT_FALSE(SortEpit(k, kert, 'b')) << elso << " " << kert << " " << hely;
        EXPECT_FALSE(SortEpit(k, kert, 'c'));
        EXPECT_FALSE(SortEpit(k, Kimenet::kGyujto - 2, 'd'));
        EXPECT_FALSE(k.Zar());
        EXPECT_EQ(c.kapott, Sor(elso, 'a').substr(0, hely));
      }
    }
  }
}

// A line written whole (a long name and the rest of its line) among gathered lines: one that the
// room cannot hold goes out on its own, after what was gathered, as a line is written when
// nothing is gathered (the system's writer adds the platform's carriage return then); when its
// write fails, nothing more is gathered or written.
TEST(KimenetGyujtve, ALineLargerThanTheRoomGoesOutOnItsOwn) {
  const auto sor = [](std::string s) { return kSorvegCr ? s.insert(s.size() - 1, "\r") : s; };
  for (const std::size_t n : {Kimenet::kGyujto - 10, Kimenet::kGyujto - 1, Kimenet::kGyujto,
                              Kimenet::kGyujto + 1, 2 * Kimenet::kGyujto, 3 * Kimenet::kGyujto}) {
    const std::string nev(n - 5, 'n');
    const bool sajat = n + (kSorvegCr ? 1 : 0) > Kimenet::kGyujto;
    const std::string hosszu = sajat ? nev + " : 2\n" : sor(nev + " : 2\n");
    TesztCel c;
    auto k = std::make_unique<Kimenet>(c.Cel(), true);
    EXPECT_TRUE(k->Ir("Alfa", " : 1\n"));
    EXPECT_TRUE(k->Ir(nev, " : 2\n"));
    EXPECT_TRUE(k->Ir("Beta", " : 3\n"));
    EXPECT_TRUE(k->Zar());
    EXPECT_TRUE(c.kapott == sor("Alfa : 1\n") + hosszu + sor("Beta : 3\n")) << n;
    if (sajat) {
      EXPECT_EQ(c.irasok, 3) << n;  // what was gathered, the line itself, the last line
    }

    TesztCel hibas{.hely = 100};
    Kimenet h(hibas.Cel(), true);
    EXPECT_TRUE(h.Ir("Alfa", " : 1\n"));
    EXPECT_FALSE(h.Ir(nev, " : 2\n") && h.Ir("Beta", " : 3\n") && h.Zar()) << n;
    EXPECT_FALSE(h.Ir("Cili", " : 4\n"));
    EXPECT_FALSE(h.Zar());
    EXPECT_EQ(hibas.kapott, (sor("Alfa : 1\n") + hosszu).substr(0, 100)) << n;
  }
}

}  // namespace
