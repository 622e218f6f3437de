// Kimenet: the report's lines on standard output, each with one write as soon as it is
// complete, and standard output closed and checked at the end.
#pragma once

#include <string_view>

class Kimenet {
 public:
  // Where the lines go. ir writes a then b, in that order, and returns how many bytes it took
  // (possibly fewer than offered) or -1 on an error; zar closes the target, false on an error.
  // Standard output uses the system's calls; tests give any target.
  struct Cel {
    void* ctx;
    long (*ir)(void* ctx, std::string_view a, std::string_view b);
    bool (*zar)(void* ctx);
  };

  Kimenet();  // standard output
  explicit Kimenet(Cel c) : cel(c) {}
  Kimenet(const Kimenet&) = delete;
  Kimenet& operator=(const Kimenet&) = delete;

  // Writes a then b: one write when the target takes them whole, the rest again when it takes
  // only part. False once the target fails. Standard output gets a plain write when b is empty
  // (the kernel takes that faster than a writev of two pieces), a writev otherwise.
  bool Ir(std::string_view a, std::string_view b);

  // Closes the target if anything was written to it, so that an error reported only at close
  // (as network file systems do) is not taken for success. False when closing fails.
  bool Zar();

 private:
  Cel cel;
  bool irt = false;
};
