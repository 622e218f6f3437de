// Zip: the parts of a workbook, read from a zip file held in memory. Strict: the central
// directory is the one index, every entry must agree with its local header and lie before the
// directory, and what this reader does not know (zip64, several disks, encryption, a method
// other than stored or deflate, two entries of one name) refuses the file rather than be read
// one way of two. Bounded: an entry is inflated only up to its stated size, which may not pass
// kMaxMeret nor kMaxArany times the whole file, so that a zip bomb is refused, not inflated.
// Inflate is zlib's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class ZipHiba {
  nincs,
  nemZip,       // no end of central directory
  csonka,       // a header or an entry's data lies outside the file
  zip64,        // sizes or counts in zip64 form
  tobbLemezes,  // a zip split over several disks
  titkositott,  // an encrypted entry
  modszer,      // a compression method other than stored and deflate
  ketszeres,    // two entries of one name
  fejlec,       // a local header that disagrees with the central directory
  tulNagy,      // stated size above the bounds
  hibasAdat,    // the deflate stream is damaged or ends early, or holds more than its stated size
  crc,          // the bytes' CRC-32 is not the one stated
};

struct ZipBejegyzes {
  std::string nev;
  std::uint16_t modszer = 0;
  std::uint32_t crc = 0;
  std::size_t tomoritett = 0;  // bytes in the file
  std::size_t meret = 0;       // bytes once inflated
  std::size_t adat = 0;        // where the compressed bytes start in the file
};

// Where an entry's bytes go, in pieces in order: false stops the inflate.
struct ZipFogado {
  void* ctx;
  bool (*fogad)(void* ctx, std::string_view darab);
};

class Zip {
 public:
  static constexpr std::size_t kMaxMeret = std::size_t{1} << 30;
  static constexpr std::size_t kMaxArany = 200;

  // Reads the central directory of fajl, which must outlive this object.
  ZipHiba Megnyit(std::string_view fajl);

  // The entry of that name (its path in the zip), or null.
  const ZipBejegyzes* Keres(std::string_view nev) const;

  // Inflates e into ide, checking its size and CRC-32 at the end. A piece is given once it is
  // inflated, so the caller must not take the bytes for good before nincs is returned. When ide
  // stops it, nincs is returned with megallt set.
  ZipHiba Kicsomagol(const ZipBejegyzes& e, ZipFogado ide, bool& megallt) const;

  // The whole entry into ide (for the small parts: the index, the relations, the styles).
  ZipHiba KicsomagolMind(const ZipBejegyzes& e, std::string& ide) const;

  // Why, as the messages say it: ASCII Hungarian, a few words.
  static const char* Oka(ZipHiba h);

 private:
  std::string_view f;
  std::vector<ZipBejegyzes> bejegyzesek;
};
