// Rendszer: the operating system's calls the program makes, for POSIX and for Windows, in one
// place: the data file read byte for byte, and the report written to standard output.
#pragma once

#include <cstddef>
#include <string_view>

// Opens the named file for reading, byte for byte and not inherited by child processes, on a
// descriptor above the standard ones; -1 when it cannot be opened.
int AdatfajlNyit(const char* nev);

// Up to n bytes of fd at hova: how many were read, 0 at the end, -1 on a read error.
long AdatfajlOlvas(int fd, char* hova, std::size_t n);

void AdatfajlZar(int fd);

// Writes a then b to standard output in one write (b may be empty), each line ending as the
// platform's text does: a line feed, or on Windows a carriage return and a line feed. Returns
// how many bytes of a and b it took (possibly fewer) or -1 on an error, a broken pipe included.
long SzabvanyosKimenetIr(std::string_view a, std::string_view b);

// Whether the report's lines may be gathered into large writes: standard output is a regular
// file or a device that is no terminal (/dev/null), or on Windows a disk file or NUL. False for a
// terminal or a console, a pipe, a FIFO, a socket, or what cannot be told: there someone may
// wait on each line.
bool SzabvanyosKimenetGyujtheto();

// Whether a line of text ends in a carriage return and a line feed on this platform.
#ifdef _WIN32
inline constexpr bool kSorvegCr = true;
#else
inline constexpr bool kSorvegCr = false;
#endif

// Writes the bytes of a block of whole lines to standard output as they are (their line ends
// already the platform's) in one write: how many it took, or -1 on an error.
long SzabvanyosKimenetBlokk(std::string_view blokk);

// Closes standard output; false when that reports an error.
bool SzabvanyosKimenetZar();

// Whether standard output is a terminal (on Windows: a console), where a person reads it.
bool SzabvanyosKimenetTerminal();

// Whether standard output is the data file itself, open on fd: the same regular file, however
// it was reached (a link, /proc/self/fd/1). Appended to, the report would read its own lines.
bool AdatfajlAKimenet(int fd);

// Writes a message to standard error without allocating anything, so that it can say that
// memory ran out; each line feed as the platform's text ends a line.
void HibaKimenetIr(std::string_view s);
