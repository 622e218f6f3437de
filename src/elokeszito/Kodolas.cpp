#include "Kodolas.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "Utf8.h"

namespace {

// Windows-1250 from 0x80 up, as Unicode; 0 where the code page defines no character.
constexpr char16_t kWindows1250[128] = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 0x88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // 0xF8
};

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

char16_t Egyseg(std::string_view s, std::size_t i, bool le) {
  const auto a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]);
  return static_cast<char16_t>(le ? a | (b << 8) : (a << 8) | b);
}

// The offset of the first code unit of s from i on that is not valid UTF-16 (an unpaired
// surrogate, a NUL, or a lone last byte), or s.size() when there is none.
std::size_t ElsoHibasUtf16(std::string_view s, std::size_t i, bool le) {
  for (; i + 1 < s.size(); i += 2) {
    const char16_t u = Egyseg(s, i, le);
    if (u == 0) return i;
    if (u >= 0xDC00 && u <= 0xDFFF) return i;
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 3 >= s.size()) return i;
      const char16_t v = Egyseg(s, i + 2, le);
      if (v < 0xDC00 || v > 0xDFFF) return i;
      i += 2;
    }
  }
  return i < s.size() ? i : s.size();
}

}  // namespace

void Utf8Ir(char32_t c, std::string& ide) {
  if (c < 0x80) {
    ide += static_cast<char>(c);
  } else if (c < 0x800) {
    ide += static_cast<char>(0xC0 | (c >> 6));
    ide += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    ide += static_cast<char>(0xE0 | (c >> 12));
    ide += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    ide += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    ide += static_cast<char>(0xF0 | (c >> 18));
    ide += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    ide += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    ide += static_cast<char>(0x80 | (c & 0x3F));
  }
}

const char* KodolasNeve(Kodolas k) {
  return kKodolasok[static_cast<int>(k)].nev;
}

KodolasFelismeres FelismerKodolas(std::string_view nyers, std::optional<Kodolas> megadott) {
  KodolasFelismeres f;
  const bool le = nyers.starts_with("\xFF\xFE"), be = nyers.starts_with("\xFE\xFF");
  if (megadott ? *megadott == Kodolas::utf16le || *megadott == Kodolas::utf16be : le || be) {
    f.kodolas = megadott ? *megadott : le ? Kodolas::utf16le : Kodolas::utf16be;
    const bool kisvegu = f.kodolas == Kodolas::utf16le;
    f.bom = kisvegu ? le : be;
    f.hol = ElsoHibasUtf16(nyers, f.bom ? 2 : 0, kisvegu);
    if (f.hol != nyers.size()) f.hiba = KodolasHiba::hibasUtf16;
    return f;
  }
  if (const void* nul = std::memchr(nyers.data(), 0, nyers.size())) {
    f.hiba = KodolasHiba::binaris;
    f.hol = static_cast<std::size_t>(static_cast<const char*>(nul) - nyers.data());
    return f;
  }
  f.bom = nyers.starts_with(kUtf8Bom);
  const std::size_t hibas = ElsoHibasUtf8(nyers);
  if (megadott == Kodolas::windows1250 || (!megadott && hibas != nyers.size())) {
    f.kodolas = Kodolas::windows1250;
    f.bom = false;
    for (std::size_t i = 0; i < nyers.size(); ++i) {
      const auto c = static_cast<unsigned char>(nyers[i]);
      if (c >= 0x80 && kWindows1250[c - 0x80] == 0) {
        f.hiba = KodolasHiba::ismeretlen;
        f.hol = i;
        break;
      }
    }
  } else if (hibas != nyers.size()) {
    f.hiba = KodolasHiba::hibasUtf8;
    f.hol = hibas;
  }
  return f;
}

Sorok::Sorok(std::string_view n, const KodolasFelismeres& k) : nyers(n), kodolas(k.kodolas) {
  if (k.bom) hol = k.kodolas == Kodolas::utf8 ? kUtf8Bom.size() : 2;
  // DOS ended a text file with a Ctrl-Z (0x1A), and some programs still write one: no character.
  const std::size_t egyseg = kodolas == Kodolas::utf16le || kodolas == Kodolas::utf16be ? 2 : 1;
  if (nyers.size() >= hol + egyseg &&
      (egyseg == 1 ? nyers.back() == '\x1A'
                   : Egyseg(nyers, nyers.size() - 2, kodolas == Kodolas::utf16le) == 0x1A))
    nyers.remove_suffix(egyseg);
}

bool Sorok::Kovetkezo(std::string_view& sor) {
  if (hol >= nyers.size()) return false;
  ++sorszam;
  return kodolas == Kodolas::utf8 ? KovetkezoUtf8(sor) : KovetkezoAtirva(sor);
}

namespace {

// The first line feed or carriage return at or after i, or the end: eight bytes at a time, as
// the lines of an export are short and a library call for each would cost more than the search.
std::size_t SorVege(std::string_view s, std::size_t i) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kEgyek = 0x0101010101010101, kFelso = 0x8080808080808080;
    // The high bit of each byte that is zero; below the first, none is set by mistake.
    const auto nullak = [](std::uint64_t x) { return (x - kEgyek) & ~x & kFelso; };
    for (; i + 8 <= s.size(); i += 8) {
      std::uint64_t w;
      std::memcpy(&w, s.data() + i, 8);
      const std::uint64_t t = nullak(w ^ (kEgyek * '\n')) | nullak(w ^ (kEgyek * '\r'));
      if (t != 0) return i + static_cast<std::size_t>(std::countr_zero(t)) / 8;
    }
  }
  while (i < s.size() && s[i] != '\n' && s[i] != '\r') ++i;
  return i;
}

}  // namespace

// The line is a view of the file itself.
bool Sorok::KovetkezoUtf8(std::string_view& sor) {
  const std::size_t vege = SorVege(nyers, hol);
  sor = nyers.substr(hol, vege - hol);
  hol = vege + 1;
  if (vege + 1 < nyers.size() && nyers[vege] == '\r' && nyers[vege + 1] == '\n') ++hol;
  return true;
}

bool Sorok::KovetkezoAtirva(std::string_view& sor) {
  atirt.clear();
  if (kodolas == Kodolas::windows1250) {
    while (hol < nyers.size()) {
      const auto c = static_cast<unsigned char>(nyers[hol++]);
      if (c == '\n') break;
      if (c == '\r') {
        if (hol < nyers.size() && nyers[hol] == '\n') ++hol;
        break;
      }
      if (c < 0x80) {
        atirt += static_cast<char>(c);
      } else {
        Utf8Ir(kWindows1250[c - 0x80], atirt);
      }
    }
  } else {
    const bool le = kodolas == Kodolas::utf16le;
    while (hol + 1 < nyers.size()) {
      char32_t u = Egyseg(nyers, hol, le);
      hol += 2;
      if (u == '\n') break;
      if (u == '\r') {
        if (hol + 1 < nyers.size() && Egyseg(nyers, hol, le) == '\n') hol += 2;
        break;
      }
      if (u >= 0xD800 && u <= 0xDBFF) {  // checked to be followed by a low surrogate
        u = 0x10000 + ((u - 0xD800) << 10) + (Egyseg(nyers, hol, le) - 0xDC00);
        hol += 2;
      }
      Utf8Ir(u, atirt);
    }
  }
  sor = atirt;
  return true;
}
