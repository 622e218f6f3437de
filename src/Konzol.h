// Konzol: what the programs do for a person at a Windows console. Started from Explorer, a
// program has a console window of its own, which would close the moment it exits: then it waits
// for Enter first. And the console shows text as UTF-16, so that what goes to it is converted,
// names as they were typed. Elsewhere, and with output redirected, none of this applies.
#pragma once

#include <string_view>

// Whether to wait for Enter before exiting: standard input, output and error are all the
// console, and no other process is attached to it (a cmd, PowerShell or a script would be).
constexpr bool Varakozzon(bool mindKonzol, unsigned long konzolFolyamatai) {
  return mindKonzol && konzolFolyamatai == 1;
}

#ifdef _WIN32

#include <string>

// s as the console shows it: from UTF-8 when s is valid UTF-8, otherwise from the code page
// kodlap (the system's ANSI code page), each line feed after a carriage return.
std::wstring KonzolSzoveg(std::string_view s, unsigned kodlap);

// Whether standard output (fd 1) or standard error (fd 2) is a console. Redirected, their bytes
// go out as they are.
bool Konzol(int fd);

// Writes s to the console that fd is, as text; false when that fails.
bool KonzolraIr(int fd, std::string_view s);

// When the console is the program's own, says so on standard error and waits for Enter.
void VarEnterre();

#else

inline void VarEnterre() {}

#endif
