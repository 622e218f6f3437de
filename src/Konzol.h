// Konzol: what the programs do for a person at the screen. A name reaches a terminal or a
// console with its control bytes made visible. Started from Explorer, a Windows program has a
// console window of its own, which would close the moment it exits: then it waits for Enter
// first. And a Windows console shows text as UTF-16, so that what goes to it is converted,
// names as they were typed. With output redirected, none of this applies.
#pragma once

#include <string_view>

// The name as a terminal or a console is to show it, as ls writes names to a terminal in a
// UTF-8 locale, so that a data file cannot move the cursor, erase a report line or send the
// terminal a command: on a terminal, each C0 control (0x00 to 0x1F, 0x7F), each C1 control
// (U+0080 to U+009F) and each byte that is not part of a valid UTF-8 sequence is written as one
// '?'. A Windows console shows a name that is not UTF-8 in the ANSI code page, where bytes from
// 0x80 up are text: there only the C0 controls, and the C1 controls of a UTF-8 name, are. Writes
// at most nev.size() bytes at ide; returns their end.
char* LathatoNev(std::string_view nev, char* ide);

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

// Whether the console is the program's own, as Explorer gives one to a program started by a
// double-click or by a file dropped on it: Varakozzon for the console.
bool SajatKonzol();

// When the console is the program's own, says so on standard error and waits for Enter.
void VarEnterre();

#else

inline bool SajatKonzol() {
  return false;
}

inline void VarEnterre() {}

#endif

// Asks kerdes (a line of ASCII) on the program's own console and reads the answer: true when it
// begins with i or I (igen). Without a console of its own, asks nothing and is false.
bool Megkerdez(std::string_view kerdes);
