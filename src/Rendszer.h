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

// Closes standard output; false when that reports an error.
bool SzabvanyosKimenetZar();
