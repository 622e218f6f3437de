// Kimenet: the report's lines on standard output, each with one write as soon as it is
// complete, and standard output closed and checked at the end.
#pragma once

#include <string_view>

#include "Rendszer.h"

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

  Kimenet() = default;  // standard output
  explicit Kimenet(Cel c) : cel(c) {}
  Kimenet(const Kimenet&) = delete;
  Kimenet& operator=(const Kimenet&) = delete;

  // Writes a then b: one write when the target takes them whole, the rest again when it takes
  // only part. False once the target fails. Inline, so that the report calls write itself.
  bool Ir(std::string_view a, std::string_view b) {
    const long r = Egyszer(a, b);
    if (r > 0 && static_cast<std::size_t>(r) == a.size() + b.size()) {
      irt = true;
      return true;
    }
    return Maradek(a, b, r);
  }

  // Closes the target if anything was written to it, so that an error reported only at close
  // (as network file systems do) is not taken for success. False when closing fails.
  bool Zar();

 private:
  // After a first write that took r bytes of a and b (fewer than offered, or none): the rest.
  bool Maradek(std::string_view a, std::string_view b, long r);
  long Egyszer(std::string_view a, std::string_view b) {
    return cel.ir != nullptr ? cel.ir(cel.ctx, a, b) : SzabvanyosKimenetIr(a, b);
  }

  Cel cel{nullptr, nullptr, nullptr};
  bool irt = false;
};
