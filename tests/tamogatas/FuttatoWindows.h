// FuttatoWindows: runs the built program as a Windows user would, in a directory of its own,
// through CreateProcessW with pipes, and collects its standard output, standard error and exit
// status.
#pragma once

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "JelentesEsetek.h"
#include "TempKonyvtar.h"

struct Eredmeny {
  std::string ki;
  std::string hiba;
  int statusz = -1;
};

// The program's path as Windows names it: a path from the build machine (under Wine) is on
// drive Z:.
inline std::wstring ProgramUtvonal(const char* program = OSSZESITO) {
  std::string p = program;
  if (!p.empty() && p[0] == '/') p = "Z:" + p;
  for (char& c : p) {
    if (c == '/') c = '\\';
  }
  return std::wstring(p.begin(), p.end());
}

// The text as Windows programs write it: CR LF for every LF.
inline std::string CrLf(const std::string& s) {
  std::string k;
  for (char c : s) {
    if (c == '\n') k += '\r';
    k += c;
  }
  return k;
}

// An argument given in UTF-8 as Windows takes it, in UTF-16, quoted when it holds a space.
inline std::wstring Szeles(const std::string& a) {
  std::wstring w(a.size(), L'\0');
  w.resize(static_cast<std::size_t>(MultiByteToWideChar(
      CP_UTF8, 0, a.data(), static_cast<int>(a.size()), w.data(), static_cast<int>(w.size()))));
  return w.find(L' ') == std::wstring::npos ? w : L"\"" + w + L"\"";
}

// Everything read from h until the writer is gone.
inline std::string OlvasVegig(HANDLE h) {
  std::string s;
  char b[65536];
  DWORD n;
  while (ReadFile(h, b, sizeof b, &n, nullptr) && n > 0) s.append(b, n);
  return s;
}

// program runs with standard input from the file bemenet, or from NUL when it is empty.
inline Eredmeny Futtat(const std::filesystem::path& konyvtar, const std::vector<std::string>& arg,
                       Hova kimenet, const char* program = OSSZESITO,
                       const std::filesystem::path& bemenet = {}) {
  SECURITY_ATTRIBUTES oroklodo{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE kiOlvaso = nullptr, kiIro = nullptr, hibaOlvaso = nullptr, hibaIro = nullptr;
  CreatePipe(&hibaOlvaso, &hibaIro, &oroklodo, 0);
  SetHandleInformation(hibaOlvaso, HANDLE_FLAG_INHERIT, 0);
  if (kimenet == Hova::cso || kimenet == Hova::olvasoNelkuliCso) {
    CreatePipe(&kiOlvaso, &kiIro, &oroklodo, 0);
    SetHandleInformation(kiOlvaso, HANDLE_FLAG_INHERIT, 0);
    if (kimenet == Hova::olvasoNelkuliCso) {  // gone before the program starts: no race
      CloseHandle(kiOlvaso);
      kiOlvaso = nullptr;
    }
  } else if (kimenet == Hova::adatfajlhoz) {
    kiIro = CreateFileW((konyvtar / "adat.txt").wstring().c_str(), FILE_APPEND_DATA,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, &oroklodo, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
  } else if (kimenet == Hova::devNull) {
    kiIro = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &oroklodo,
                        OPEN_EXISTING, 0, nullptr);
  } else if (kimenet == Hova::fajl) {
    kiIro = CreateFileW((konyvtar / "kimenet").wstring().c_str(), GENERIC_WRITE, 0, &oroklodo,
                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  HANDLE semmi =
      CreateFileW(bemenet.empty() ? L"NUL" : bemenet.c_str(), GENERIC_READ,
                  FILE_SHARE_READ | FILE_SHARE_WRITE, &oroklodo, OPEN_EXISTING, 0, nullptr);

  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = semmi;
  si.hStdOutput = kimenet == Hova::zart ? INVALID_HANDLE_VALUE : kiIro;
  si.hStdError = hibaIro;
  std::wstring parancs = L"\"" + ProgramUtvonal(program) + L"\"";
  for (const std::string& a : arg) parancs += L" " + Szeles(a);
  PROCESS_INFORMATION pi{};
  const BOOL indult = CreateProcessW(nullptr, parancs.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                     konyvtar.wstring().c_str(), &si, &pi);
  if (kiIro != nullptr) CloseHandle(kiIro);
  CloseHandle(hibaIro);
  CloseHandle(semmi);
  Eredmeny e;
  if (!indult) {
    if (kiOlvaso != nullptr) CloseHandle(kiOlvaso);
    CloseHandle(hibaOlvaso);
    return e;
  }
  std::thread hibaSzal([&] { e.hiba = OlvasVegig(hibaOlvaso); });
  if (kiOlvaso != nullptr) e.ki = OlvasVegig(kiOlvaso);
  hibaSzal.join();
  WaitForSingleObject(pi.hProcess, INFINITE);
  DWORD statusz = 0;
  GetExitCodeProcess(pi.hProcess, &statusz);
  e.statusz = static_cast<int>(statusz);
  CloseHandle(pi.hProcess);
  CloseHandle(pi.hThread);
  if (kiOlvaso != nullptr) CloseHandle(kiOlvaso);
  CloseHandle(hibaOlvaso);
  if (kimenet == Hova::fajl || kimenet == Hova::adatfajlhoz) {
    std::ifstream be(konyvtar / (kimenet == Hova::fajl ? "kimenet" : "adat.txt"), std::ios::binary);
    e.ki.assign(std::istreambuf_iterator<char>(be), {});
  }
  return e;
}
