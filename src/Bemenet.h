// Bemenet: the data file as a sequence of lines, read in large blocks.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "Rendszer.h"

class Bemenet {
 public:
  // Where the bytes come from. olvas fills up to n bytes at hova and returns how many it gave,
  // 0 at the end of the data, or -1 on a read error. The data file uses the operating system's
  // read; tests give any source, including one that fails part way.
  struct Forras {
    void* ctx;
    long (*olvas)(void* ctx, char* hova, std::size_t n);
  };

  // What is called before each read of the source: the report empties the lines it has
  // gathered there, so that none is held back while the data file makes it wait.
  struct Hivas {
    void* ctx;
    void (*hiv)(void* ctx);
  };

  // Readable bytes after the line feed that follows each line handed out: scanners may read
  // that far past a line without checking for the end.
  static constexpr std::size_t kTartalek = 16;

  Bemenet() = default;
  ~Bemenet() { Zar(); }
  Bemenet(const Bemenet&) = delete;
  Bemenet& operator=(const Bemenet&) = delete;

  // Opens the named file for reading; false when it cannot be opened.
  bool Nyit(const char* nev);
  // Reads from the given source instead of a file.
  void Nyit(Forras forras);
  void Zar();
  // h is called before every read from now on.
  void OlvasasElott(Hivas h) { elott = h; }

  // The next line, without its line feed; the last line may lack one. The view stays valid until
  // the next call, and the byte just past it is always a line feed (written there for a last
  // line without one), followed by kTartalek readable bytes, so scanners can stop at it without
  // checking for the end. False once no
  // further line can be taken: at the end of the data, on a read error, or when the input is
  // not open, or when the buffer for the line cannot be had.
  bool Sor(std::string_view& sor);

  // True once reading has failed, as opposed to the data having ended.
  bool Hibas() const { return hiba; }
  // True once the buffer for a line could not be had.
  bool Elfogyott() const { return elfogyott; }
  // Whether standard output is the file this reads.
  bool AKimenet() const { return fd >= 0 && AdatfajlAKimenet(fd); }

 private:
  void Tolt();

  Forras forras{};
  Hivas elott{nullptr, nullptr};
  int fd = -1;
  bool nyitva = false;
  bool kiolvasva = false;  // the source has told its end
  bool hiba = false;
  bool elfogyott = false;
  using Puffer = std::unique_ptr<char[], void (*)(void*)>;
  Puffer puffer{nullptr, &std::free};  // uninitialised: pages cost memory only once data fills them
  std::size_t meret = 0;               // bytes for data; kTartalek more follow them
  std::size_t eleje = 0;               // the first byte not yet handed out
  std::size_t keresett = 0;            // bytes from eleje already known to hold no line feed
  std::size_t teli = 0;                // bytes of puffer holding data
};
