// Iras: writes a block to standard output whole, for the benchmark's floors and peers.
#pragma once

#include <unistd.h>

#include <cstddef>

inline bool IrMind(const char* p, std::size_t n) {
  while (n > 0) {
    const ssize_t r = ::write(1, p, n);
    if (r <= 0) return false;
    p += r;
    n -= static_cast<std::size_t>(r);
  }
  return true;
}
