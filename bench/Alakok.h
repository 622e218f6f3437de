// Alakok: the shapes of scores the benchmarks measure, as people type them and as programs
// write them. Each shape makes one score's text from a random generator.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

struct Alak {
  const char* nev;
  const char* pelda;
  std::string (*keszit)(std::mt19937_64& g);
};

namespace alak {

inline double Egyenletes(std::mt19937_64& g, double a, double b) {
  return a + (b - a) * static_cast<double>(g() >> 11) * 0x1p-53;
}

inline std::string Printf(const char* forma, double x) {
  char b[64];
  std::snprintf(b, sizeof b, forma, x);
  return b;
}

inline std::string KetTizedes(std::mt19937_64& g) {
  const int szazad = static_cast<int>(g() % 1001);  // 0.00 to 10.00
  char b[16];
  std::snprintf(b, sizeof b, "%d.%02d", szazad / 100, szazad % 100);
  return b;
}

// Typed by hand without trailing zeros, so the shapes vary from score to score: 7, 7.5, 7.25.
inline std::string Vegyes(std::mt19937_64& g) {
  const int szazad = static_cast<int>(g() % 1001);
  char b[16];
  switch (g() % 3) {
    case 0:
      std::snprintf(b, sizeof b, "%d", szazad / 100);
      break;
    case 1:
      std::snprintf(b, sizeof b, "%d.%d", szazad / 100, szazad % 100 / 10);
      break;
    default:
      std::snprintf(b, sizeof b, "%d.%02d", szazad / 100, szazad % 100);
      break;
  }
  return b;
}

inline std::string HetJegy(std::mt19937_64& g) {
  return Printf("%.7g", static_cast<float>(Egyenletes(g, 10, 100)));
}

// A float printed so that it reads back exactly.
inline std::string KilencJegy(std::mt19937_64& g) {
  return Printf("%.9g", static_cast<float>(Egyenletes(g, 1, 10)));
}

// A double printed so that it reads back exactly.
inline std::string TizenhetJegy(std::mt19937_64& g) {
  return Printf("%.17g", Egyenletes(g, -5000, 5000));
}

inline std::string Kitevos(std::mt19937_64& g) {
  return Printf("%.6e", static_cast<float>(Egyenletes(g, 1, 10) *
                                           std::pow(10.0, static_cast<int>(g() % 12) - 3)));
}

inline std::string NegyvenJegy(std::mt19937_64& g) {
  std::string s(41, '0');
  s[0] = static_cast<char>('1' + g() % 9);
  s[1] = '.';
  for (std::size_t i = 2; i < s.size(); ++i) s[i] = static_cast<char>('0' + g() % 10);
  return s;
}

inline std::string Szubnormalis(std::mt19937_64& g) {
  const float f = std::bit_cast<float>(static_cast<std::uint32_t>(1 + g() % 0x7FFFFF));
  return Printf("%.8e", static_cast<double>(f));
}

}  // namespace alak

inline constexpr Alak kAlakok[] = {
    {"two_decimals", "7.25", alak::KetTizedes},
    {"mixed_decimals", "7.5", alak::Vegyes},
    {"7_digits", "21.15326", alak::HetJegy},
    {"9_digits", "9.47865391", alak::KilencJegy},
    {"17_digits", "-3141.5926535897931", alak::TizenhetJegy},
    {"exponent", "3.141593e+05", alak::Kitevos},
    {"40_digits", "4.123456789012345678901234567890123456789", alak::NegyvenJegy},
    {"subnormal", "1.23456789e-41", alak::Szubnormalis},
};

inline const Alak* KeresAlak(const char* nev) {
  for (const Alak& a : kAlakok) {
    if (std::strcmp(a.nev, nev) == 0) return &a;
  }
  return nullptr;
}
