// Tokengyar: random and adversarial score tokens for comparing the score reader with the
// reference, from a seed: grammar pieces in any order and length, the exact halfway points
// between floats (the bottom of each binade among them), the overflow threshold, the subnormal
// range, long runs of zeros, numbers as programs print them, and the seams between the
// reader's ways of converting, and short scores in runs of one shape with the odd byte wrong.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

class Tokengyar {
 public:
  explicit Tokengyar(std::uint64_t mag) : g(mag) {}

  std::string Kovetkezo() {
    std::string s;
    const bool futo = alakosMeg > 0;  // within a run of short scores
    if (futo) --alakosMeg;
    switch (futo ? 8 : g() % 9) {
      case 0:
        s = Darabok();
        break;
      case 1:
        s = Felut();
        break;
      case 2:
        s = Kuszob();
        break;
      case 3:
        s = Szubnormalis();
        break;
      case 4:
        s = Nullak();
        break;
      case 5:
        s = Gepi();
        break;
      case 6:
        s = Varratok();
        break;
      case 7:
        s = Kerekito();
        break;
      default:
        if (!futo) alakosMeg = Kozott(2, 11);  // a run follows, as on a line of scores
        s = Alakos();
        break;
    }
    if (g() % 3 == 0) s += Zaro();  // what follows the token may or may not continue it
    return s;
  }

 private:
  std::uint64_t Kozott(std::uint64_t a, std::uint64_t b) { return a + g() % (b - a + 1); }
  std::string Jegyek(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('0' + g() % 10);
    return s;
  }
  std::string Elojel() {
    switch (g() % 4) {
      case 0:
        return "-";
      case 1:
        return "+";
      default:
        return "";
    }
  }
  std::string Zaro() {
    static const char kMi[] = {'x', 'e', 'E', ',', '.', '-', '+', ' ', '\0', '\x80', '\xff', '5'};
    return std::string(1, kMi[g() % sizeof kMi]);
  }
  std::size_t Hossz() { return g() % 8 == 0 ? Kozott(0, 200) : Kozott(0, 12); }

  // Sign, digits, point, exponent: each present or not, of any length.
  std::string Darabok() {
    std::string s = Elojel() + Jegyek(Hossz());
    if (g() % 2) s += '.' + Jegyek(Hossz());
    if (g() % 2) {
      s += g() % 2 ? 'e' : 'E';
      s += Elojel();
      s += g() % 6 == 0 ? "" : Jegyek(g() % 10 == 0 ? Kozott(1, 25) : Kozott(1, 3));
    }
    return s;
  }

  // The decimal of a float's exact neighbour halfway point, or a hair off it. One time in four
  // the upper neighbour is a power of two, where the gap below is half the gap above: the bottom
  // of a binade, the least normal float included.
  std::string Felut() {
    const std::uint32_t u = g() % 4 == 0 ? static_cast<std::uint32_t>(Kozott(1, 254) << 23) - 1
                                         : static_cast<std::uint32_t>(g()) % 0x7F800000u;
    const double a = std::bit_cast<float>(u), b = std::bit_cast<float>(u + 1);
    std::string s = Pontos((a + b) / 2);  // exact in double: floats have 24 bits
    return Elojel() + Elcsuszas(s);
  }

  // Around 2^128 - 2^103, where values stop rounding to the largest float.
  std::string Kuszob() {
    std::string s = "340282356779733661637539395458142568448";
    switch (g() % 4) {
      case 0:
        s.back() = static_cast<char>('0' + g() % 10);
        break;
      case 1:
        s += '.' + std::string(Kozott(1, 60), '0') + (g() % 2 ? "1" : "");
        break;
      case 2:
        s = s.substr(0, Kozott(8, 38)) + "e" + std::to_string(39 - Kozott(8, 38));
        break;
      default:
        s = "3.4028235" + Jegyek(Kozott(0, 40)) + "e38";
        break;
    }
    return Elojel() + s;
  }

  std::string Szubnormalis() {
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(Kozott(0, 0x00800001u)));
    char b[128];
    std::snprintf(b, sizeof b, "%.*e", static_cast<int>(Kozott(0, 60)), static_cast<double>(f));
    return Elojel() + b;
  }

  // 0.000...0001eN, 1000...000e-N and zeros with any exponent.
  std::string Nullak() {
    const std::size_t n = Kozott(1, 400);
    switch (g() % 3) {
      case 0:
        return "0." + std::string(n, '0') + Jegyek(Kozott(1, 3)) + "e" +
               std::to_string(Kozott(0, 440));
      case 1:
        return Jegyek(1) + std::string(n, '0') + "e-" + std::to_string(Kozott(0, 460));
      default:
        return Elojel() + std::string(n, '0') + "." + std::string(Kozott(0, 9), '0') + "e" +
               Elojel() + Jegyek(Kozott(1, 30));
    }
  }

  // Numbers as programs print them: a float or double to 6, 9 or 17 significant digits, in
  // fixed or exponent form, or a long decimal of up to 40 digits.
  std::string Gepi() {
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(g()) % 0x7F800000u);
    const double d = static_cast<double>(f) * (1 + static_cast<double>(Kozott(0, 1000)) * 1e-9);
    char b[128];
    switch (g() % 5) {
      case 0:
        std::snprintf(b, sizeof b, "%.9g", static_cast<double>(f));
        break;
      case 1:
        std::snprintf(b, sizeof b, "%.17g", d);
        break;
      case 2:
        std::snprintf(b, sizeof b, "%.6e", static_cast<double>(f));
        break;
      case 3:
        std::snprintf(b, sizeof b, "%.9f", static_cast<double>(f) * 1e-30);
        break;
      default:
        return Elojel() + Jegyek(Kozott(1, 20)) + "." + Jegyek(Kozott(0, 40)) + "e" +
               std::to_string(static_cast<int>(Kozott(0, 100)) - 60);
    }
    return Elojel() + b;
  }

  // Where one way of converting hands over to another: 19 and 20 significant digits and 2^64,
  // integers at 2^24 with exponents of 10 and 11, decimal exponents at -64/-65 and 38/39 for
  // 19-digit numbers, and multiples of 5^27 and 5^28 over 10^27 and 10^28 (exact binary values).
  std::string Varratok() {
    switch (g() % 5) {
      case 0: {
        const std::size_t n = Kozott(18, 21);
        std::string s = Jegyek(n);
        if (s[0] == '0') s[0] = '1';
        if (g() % 3 == 0) s = g() % 2 ? "18446744073709551615" : "18446744073709551616";
        if (g() % 2) s.insert(Kozott(1, s.size()), ".");
        return Elojel() + s;
      }
      case 1: {
        const auto w = static_cast<std::int64_t>(Kozott((1 << 24) - 2, (1 << 24) + 2));
        return std::to_string(w) + "e" + std::to_string(static_cast<int>(Kozott(0, 24)) - 12);
      }
      case 2: {
        std::string s = Jegyek(19);
        s[0] = static_cast<char>('1' + g() % 9);
        const int q =
            g() % 2 ? static_cast<int>(Kozott(62, 66)) * -1 : static_cast<int>(Kozott(36, 40));
        return s + "e" + std::to_string(q);
      }
      case 3: {
        // 5^27 = 7450580596923828125: k * 5^27 * 10^-27 = k * 2^-27, exact, for small k.
        const std::uint64_t k = Kozott(1, 2);
        return std::to_string(k * 7450580596923828125u) + "e-27";
      }
      default: {
        const std::uint64_t k = Kozott(1, 1000);
        return std::to_string(k * 5) + std::string(Kozott(0, 20), '0') + "e-" +
               std::to_string(Kozott(1, 40));
      }
    }
  }

  // Ordinary scores with a few digits, where the fast path works.
  std::string Kerekito() {
    std::string s = Elojel() + Jegyek(Kozott(1, 9));
    if (g() % 2) s += '.' + Jegyek(Kozott(0, 9));
    if (g() % 4 == 0) s += "e" + Elojel() + std::to_string(Kozott(0, 45));
    return s;
  }

  static std::string Pontos(double x) {
    char b[512];
    std::snprintf(b, sizeof b, "%.200e", x);
    std::string s = b;
    const auto e = s.find('e');
    std::size_t v = e;
    while (s[v - 1] == '0') --v;
    return s.substr(0, v) + s.substr(e);
  }

  // Leaves an exact decimal as it is, or moves it just off: one more digit, one less.
  std::string Elcsuszas(std::string s) {
    const auto e = s.find('e');
    switch (g() % 4) {
      case 0:
        s.insert(e, std::string(Kozott(0, 30), '0') + "1");
        break;
      case 1:
        if (s[e - 1] != '.') s[e - 1] = static_cast<char>(s[e - 1] - 1);
        break;
      default:
        break;
    }
    return s;
  }

  // Short scores as people type them, in runs of one shape (the point's place and the length,
  // up to one past the longest short score), as the line reader meets them; now and then with
  // one byte changed, one digit too many or one too few: what tells a score of the last shape
  // from one that only looks like it.
  std::string Alakos() {
    if (g() % 8 == 0) {
      alakHossz = Kozott(1, 9);
      alakPont = Kozott(0, alakHossz);  // at alakHossz: no point
    }
    std::string s;
    for (std::size_t i = 0; i < alakHossz; ++i)
      s += i == alakPont ? '.' : static_cast<char>('0' + g() % 10);
    static const char kMas[] = {'x', '.', '-', '+', 'e', ' ', '\0', '5', '/', ':'};
    switch (g() % 6) {
      case 0:
        s[g() % s.size()] = kMas[g() % sizeof kMas];
        break;
      case 1:
        s += static_cast<char>('0' + g() % 10);
        break;
      case 2:
        s.pop_back();
        break;
      default:
        break;
    }
    return s;
  }

  std::mt19937_64 g;
  std::size_t alakHossz = 4, alakPont = 1;
  std::uint64_t alakosMeg = 0;  // short scores still to come in the present run
};
