// Kimenet: the report's lines on standard output, and standard output closed and checked at the
// end. Where someone may be waiting on each line (a terminal, a pipe, a socket, or a target that
// cannot be told), each line goes out with one write as soon as it is complete. Where nobody
// waits on single lines (a regular file, or a device such as /dev/null that is no terminal), the
// lines are gathered and written in large pieces, and the report empties them before every read
// of the data file and before any exit: the bytes written are the same either way.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "Rendszer.h"

// What stands between a competitor's name and total in a report line.
inline constexpr std::string_view kNevUtan = " : ";

class Kimenet {
 public:
  // Where the lines go. ir writes a then b, in that order, and returns how many bytes it took
  // (possibly fewer than offered) or -1 on an error; zar closes the target, false on an error.
  // Standard output is written with the system's calls directly, not through a target, so
  // that a line's write is the one call the report makes for it; tests give any target.
  struct Cel {
    void* ctx;
    long (*ir)(void* ctx, std::string_view a, std::string_view b);
    bool (*zar)(void* ctx);
  };

  // Room for the lines gathered: a write of this size costs little per line.
  static constexpr std::size_t kGyujto = 64 * 1024;

  // The room is taken once, here, and off the stack: a report under a small stack limit runs as
  // other tools do. Van says whether it could be had.
  Kimenet() : gyujt(SzabvanyosKimenetGyujtheto()) {}  // standard output
  explicit Kimenet(Cel c, bool gyujtve = false) : cel(c), gyujt(gyujtve) {}
  Kimenet(const Kimenet&) = delete;
  Kimenet& operator=(const Kimenet&) = delete;
  bool Van() const { return gyujto != nullptr; }
  // Where the room is, for tests that check what is built in it.
  const char* Gyujto() const { return gyujto.get(); }

  // Writes a then b: one write when the target takes them whole, the rest again when it takes
  // only part; or, when lines are gathered, adds them to those. False once the target fails.
  // Inline, so that the report calls write itself.
  bool Ir(std::string_view a, std::string_view b) {
    if (gyujt) return Gyujt(a, b);
    const long r = Egyszer(a, b);
    if (r > 0 && static_cast<std::size_t>(r) == a.size() + b.size()) {
      irt = true;
      return true;
    }
    return Maradek(a, b, r);
  }

  // Room for a line of at most n bytes (n < kGyujto), where the report builds its next line in
  // place: after the lines gathered (which go out first when the room left is too little), or,
  // when nothing is gathered, at the start of the room, to be written from there. Once a write
  // has failed, what was gathered is dropped, so there is always room; Kesz then says false.
  char* Hely(std::size_t n) {
    if (!gyujt) return gyujto.get();
    if (n + (kSorvegCr ? 1 : 0) > kGyujto - gyujtott) Kiurit();
    return gyujto.get() + gyujtott;
  }

  // The line built at Hely is complete up to vege, its line feed last: gathered, with the
  // platform's carriage return before the line feed, or written as Ir writes it. False once the
  // target fails.
  bool Kesz(char* vege) {
    if (!gyujt)
      return Ir(std::string_view(gyujto.get(), static_cast<std::size_t>(vege - gyujto.get())), {});
    if (kSorvegCr) {
      vege[-1] = '\r';
      *vege++ = '\n';
    }
    if (hibas) return false;  // nothing more is gathered, to be written by nobody
    gyujtott = static_cast<std::size_t>(vege - gyujto.get());
    return true;
  }

  // Writes the lines gathered; false when the target fails (then exactly what it took of them
  // is written, the rest is dropped, and every later write fails too).
  bool Kiurit();

  // Writes what is gathered, then closes the target if anything was written to it, so that an
  // error reported only at close (as network file systems do) is not taken for success. False
  // when writing or closing fails.
  bool Zar();

 private:
  bool Gyujt(std::string_view a, std::string_view b);
  // After a first write that took r bytes of a and b (fewer than offered, or none): the rest.
  bool Maradek(std::string_view a, std::string_view b, long r);
  long Egyszer(std::string_view a, std::string_view b) {
    return cel.ir != nullptr ? cel.ir(cel.ctx, a, b) : SzabvanyosKimenetIr(a, b);
  }

  Cel cel{nullptr, nullptr, nullptr};
  bool gyujt;
  bool irt = false;
  bool hibas = false;        // a write failed: nothing more is written
  std::size_t gyujtott = 0;  // bytes in gyujto
  // Uninitialised: only what is gathered is read. Taken from malloc, without an exception (a
  // nothrow new throws and catches one inside, which a process near its memory limit cannot
  // always do), so that a limit too low for it is the report's own message.
  std::unique_ptr<char, void (*)(void*)> gyujto{static_cast<char*>(std::malloc(kGyujto)),
                                                std::free};
};
