#include "Konzol.h"

#include <algorithm>

#include "Utf8.h"

char* LathatoNev(std::string_view nev, char* ide) {
#ifdef _WIN32
  // The console converts a name that is not UTF-8 from the ANSI code page, where every byte
  // from 0x80 up is text: the C1 controls count only in a name that is UTF-8.
  const bool utf8 = ElsoHibasUtf8(nev) == nev.size();
  for (std::size_t i = 0; i < nev.size(); ++i) {
    const auto c = static_cast<unsigned char>(nev[i]);
    if (utf8 && c == 0xC2 && i + 1 < nev.size() &&
        static_cast<unsigned char>(nev[i + 1]) <= 0x9F) {  // U+0080 to U+009F
      *ide++ = '?';
      ++i;
    } else {
      *ide++ = c < 0x20 || c == 0x7F ? '?' : nev[i];
    }
  }
#else
  // A terminal takes bytes: each that is not part of a valid UTF-8 sequence could begin a
  // command (0x9B is CSI to an 8-bit terminal), as could a C0 or C1 control.
  for (std::size_t i = 0; i < nev.size();) {
    const std::size_t k = Utf8Hossz(nev, i);
    const auto c = static_cast<unsigned char>(nev[i]);
    const bool vezerlo = k == 0 || (k == 1 && (c < 0x20 || c == 0x7F)) ||
                         (k == 2 && c == 0xC2 && static_cast<unsigned char>(nev[i + 1]) <= 0x9F);
    if (vezerlo) {
      *ide++ = '?';
    } else {
      ide = std::copy_n(nev.data() + i, k, ide);
    }
    i += k == 0 ? 1 : k;
  }
#endif
  return ide;
}

#ifdef _WIN32

#include <windows.h>

namespace {

bool KonzolE(DWORD melyik) {
  DWORD mod;
  return GetConsoleMode(GetStdHandle(melyik), &mod) != 0;
}

}  // namespace

std::wstring KonzolSzoveg(std::string_view s, unsigned kodlap) {
  std::wstring w;
  if (s.empty()) return w;
  const int n = static_cast<int>(s.size());
  w.resize(s.size());  // never more UTF-16 units than bytes
  int k = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, s.data(), n, w.data(), n);
  if (k == 0) k = MultiByteToWideChar(kodlap, 0, s.data(), n, w.data(), n);
  w.resize(static_cast<std::size_t>(k));
  std::wstring ki;
  ki.reserve(w.size() + 2);
  for (wchar_t c : w) {
    if (c == L'\n' && (ki.empty() || ki.back() != L'\r')) ki += L'\r';
    ki += c;
  }
  return ki;
}

bool Konzol(int fd) {
  return KonzolE(fd == 1 ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

bool KonzolraIr(int fd, std::string_view s) {
  const std::wstring w = KonzolSzoveg(s, GetACP());
  const HANDLE h = GetStdHandle(fd == 1 ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  for (std::size_t kesz = 0; kesz < w.size();) {
    DWORD irt = 0;
    const DWORD db = static_cast<DWORD>(w.size() - kesz < 16384 ? w.size() - kesz : 16384);
    if (WriteConsoleW(h, w.data() + kesz, db, &irt, nullptr) == 0 || irt == 0) return false;
    kesz += irt;
  }
  return true;
}

bool SajatKonzol() {
  DWORD folyamatok[2];
  const bool konzol =
      KonzolE(STD_INPUT_HANDLE) && KonzolE(STD_OUTPUT_HANDLE) && KonzolE(STD_ERROR_HANDLE);
  return Varakozzon(konzol, konzol ? GetConsoleProcessList(folyamatok, 2) : 0);
}

namespace {

// Writes kerdes on the console and reads the line typed after it; its first character, or 0.
wchar_t Valasz(std::string_view kerdes) {
  KonzolraIr(2, std::string(kerdes));
  wchar_t c[64];
  DWORD olvasott;
  wchar_t elso = 0;
  // The console gives the line once Enter is pressed; a console closed meanwhile ends it too.
  while (ReadConsoleW(GetStdHandle(STD_INPUT_HANDLE), c, 64, &olvasott, nullptr) && olvasott > 0) {
    const std::wstring_view v(c, olvasott);
    if (elso == 0) elso = v.front();
    if (v.find(L'\n') != std::wstring_view::npos || v.find(L'\r') != std::wstring_view::npos) break;
  }
  return elso;
}

}  // namespace

void VarEnterre() {
  if (SajatKonzol()) Valasz("A bezarashoz nyomja meg az Entert.\n");
}

#endif

bool Megkerdez(std::string_view kerdes) {
#ifdef _WIN32
  if (!SajatKonzol()) return false;
  const wchar_t v = Valasz(std::string(kerdes) + " ");
  return v == L'i' || v == L'I';
#else
  (void)kerdes;
  return false;
#endif
}
