// Kilepes: how the program ends when it cannot go on. Each failure has one message on standard
// error and the same exit status; lines already written stay written.
#pragma once

// The exit status of a complete report, and the one after any failure.
inline constexpr int kSikerStatusz = 0;
inline constexpr int kHibaStatusz = 1;

enum class Hiba {
  hibasFajl,          // "Hibas fajl": adat.txt cannot be opened or read
  irasiHiba,          // "Irasi hiba": the report cannot be written
  nincsElegMemoria,   // "Nincs eleg memoria": a line needs more memory than there is
  kimenetAzAdatfajl,  // "A kimenet az adatfajl": standard output is adat.txt itself
};

// Writes the message of h and a line feed to standard error and ends the process.
[[noreturn]] void Kilep(Hiba h);
