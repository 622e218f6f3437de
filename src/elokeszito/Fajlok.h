// Fajlok: the data preparer's files, for POSIX and for Windows: the export read whole, and the
// prepared file written as the classic tools write one: into a temporary file beside the target,
// made durable, then put in place whole, so that no name asked for ever holds a file cut short.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// A file read whole. Its memory comes from malloc, so that growing it while standard input is
// read need not copy it (a large block's pages are moved, not copied); a file given by name
// takes its size at once.
class Beolvasott {
 public:
  std::string_view Adat() const { return {p.get(), n}; }

 private:
  friend int BeolvasMind(const std::filesystem::path* p, Beolvasott& ide);
  std::unique_ptr<char, void (*)(void*)> p{nullptr, std::free};
  std::size_t n = 0;
};

// Reads all of the file, or of standard input when p is null, into ide: 0, or the errno of the
// failure.
int BeolvasMind(const std::filesystem::path* p, Beolvasott& ide);

// Whether standard input is a terminal (a console on Windows): nobody has given it a file.
bool BemenetTerminal();

// Why a file could not be had, as the messages say it: ASCII Hungarian, a few words.
std::string HibaOka(int hiba);

// Until the process ends, a failure it cannot report itself (memory too short even to throw) or a
// signal that ends it (SIGINT, SIGTERM, SIGHUP; on Windows the console's Ctrl+C and close)
// removes the temporary file before it goes; a file-size limit fails the write instead of
// ending the process. Called once, first.
void VegeKezelese();

enum class Letrehozas {
  kesz,
  letezik,  // the target exists, and it was not to be replaced
  ugyanaz,  // the target is the file read
  hiba,     // Hiba() tells why
};

class Celfajl {
 public:
  Celfajl() = default;
  ~Celfajl() { Elvet(); }
  Celfajl(const Celfajl&) = delete;
  Celfajl& operator=(const Celfajl&) = delete;

  // Standard output, written byte for byte.
  void Kimenet();
  // The prepared file at p, read from forras (null: standard input). What is written goes into a
  // temporary file beside p (beside the file it names, when p is a symbolic link), and takes its
  // place at Lezar: when felulir, replacing it; otherwise only where no file is. A FIFO or a
  // device at p is written into, with felulir.
  Letrehozas Nyit(const std::filesystem::path& p, bool felulir,
                  const std::filesystem::path* forras);

  bool Ir(std::string_view s);
  // Makes the file durable (the file, then on POSIX its directory) and puts it in place: kesz, or
  // letezik when a file has come there meanwhile and was not to be replaced, or hiba.
  Letrehozas Lezar();
  // Removes the temporary file, when there is one.
  void Elvet();
  // The errno of the last failure.
  int Hiba() const { return hiba; }

 private:
  int fd = -1;
  bool konzol = false;     // standard output is a Windows console, written as text
  bool kozvetlen = false;  // written into p itself: standard output, a FIFO or a device
  bool felulir = false;
  int hiba = 0;
  std::filesystem::path cel, ideiglenes;
};
