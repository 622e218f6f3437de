// Fajlok: the data preparer's files, for POSIX and for Windows: the export read whole, and the
// prepared file created where none exists, or put in the place of one only once it is whole.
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
  friend bool BeolvasMind(const std::filesystem::path* p, Beolvasott& ide);
  std::unique_ptr<char, void (*)(void*)> p{nullptr, std::free};
  std::size_t n = 0;
};

// Reads all of the file, or of standard input when p is null, into ide; false on an error.
bool BeolvasMind(const std::filesystem::path* p, Beolvasott& ide);

// Whether standard input is a terminal (a console on Windows): nobody has given it a file.
bool BemenetTerminal();

enum class Letrehozas { kesz, letezik, hiba };

class Celfajl {
 public:
  Celfajl() = default;
  ~Celfajl() { Elvet(); }
  Celfajl(const Celfajl&) = delete;
  Celfajl& operator=(const Celfajl&) = delete;

  // Standard output, written byte for byte.
  void Kimenet();
  // A new file at p; when felulir, a new file beside it that takes its place at Lezar, so that
  // an existing file is replaced only by a whole one.
  Letrehozas Nyit(const std::filesystem::path& p, bool felulir);

  bool Ir(std::string_view s);
  // Closes the file (and puts it in its place); false when that fails.
  bool Lezar();
  // Removes the file it made, when it made one and it is not yet in place.
  void Elvet();

 private:
  int fd = -1;
  bool konzol = false;  // standard output is a Windows console, written as text
  bool sajat = false;   // a file this object created
  std::filesystem::path cel, ideiglenes;
};
