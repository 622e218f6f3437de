// Kodolas: the character encodings an export comes in, told from its bytes, and the file taken
// line by line as UTF-8 whatever it came in.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class Kodolas { utf8, utf16le, utf16be, windows1250 };

// Everything the program knows of an encoding by name, one row each: how messages name it, and
// how the command line spells it (and the other spelling it takes too).
struct KodolasLeiras {
  Kodolas k;
  const char* nev;
  const char* kapcsolo;  // the value of --kodolas
  const char* masik;     // another spelling of it, or ""
};

inline constexpr KodolasLeiras kKodolasok[] = {
    {Kodolas::utf8, "UTF-8", "utf-8", "utf8"},
    {Kodolas::utf16le, "UTF-16 LE", "utf-16le", ""},
    {Kodolas::utf16be, "UTF-16 BE", "utf-16be", ""},
    {Kodolas::windows1250, "Windows-1250", "windows-1250", "cp1250"},
};

static_assert(kKodolasok[0].k == Kodolas::utf8 && kKodolasok[1].k == Kodolas::utf16le &&
                  kKodolasok[2].k == Kodolas::utf16be && kKodolasok[3].k == Kodolas::windows1250,
              "the table is in the order of the enumeration");

// Why an encoding cannot be taken.
enum class KodolasHiba {
  nincs,
  binaris,     // a NUL byte outside UTF-16: a binary file, or UTF-16 without a byte-order mark
  ismeretlen,  // neither valid UTF-8 nor Windows-1250 (a byte that code page leaves undefined)
  hibasUtf8,   // the encoding was given as UTF-8 and the bytes are not
  hibasUtf16,  // an odd number of bytes, an unpaired surrogate or a NUL character in UTF-16
};

struct KodolasFelismeres {
  Kodolas kodolas = Kodolas::utf8;
  bool bom = false;  // the file starts with a byte-order mark, skipped when it is read
  KodolasHiba hiba = KodolasHiba::nincs;
  std::size_t hol = 0;  // the offset of the first byte that shows the error
};

// The encoding of the whole file: UTF-16 when a UTF-16 byte-order mark starts it, UTF-8 when its
// bytes are valid UTF-8 (with or without a mark), Windows-1250 otherwise. A given encoding is
// checked instead of guessed.
KodolasFelismeres FelismerKodolas(std::string_view nyers, std::optional<Kodolas> megadott);

const char* KodolasNeve(Kodolas k);

// The file as lines of UTF-8. A line ends at a line feed, a carriage return and a line feed, or a
// carriage return alone; the last line may lack an end. The file must have passed
// FelismerKodolas with that encoding.
// Appends the code point c (a scalar value) to ide in UTF-8.
void Utf8Ir(char32_t c, std::string& ide);

class Sorok {
 public:
  Sorok(std::string_view nyers, const KodolasFelismeres& k);

  // The next line without its end; the view stays valid until the next call. False at the end.
  bool Kovetkezo(std::string_view& sor);
  // The number of the line last given, from 1.
  std::size_t Sorszam() const { return sorszam; }

 private:
  bool KovetkezoUtf8(std::string_view& sor);
  bool KovetkezoAtirva(std::string_view& sor);

  std::string_view nyers;
  Kodolas kodolas;
  std::size_t hol = 0;
  std::size_t sorszam = 0;
  std::string atirt;  // the line converted to UTF-8
};
