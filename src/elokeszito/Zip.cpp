/*
 * Reads a zip archive held in memory. Megnyit checks the end record, the central directory and
 * each local header, and fills the entry list; Keres then finds an entry by name, and Kicsomagol
 * hands its bytes piece by piece to a receiver, checking size and CRC. Entries hold offsets into
 * the bytes given to Megnyit, so they mean nothing with another file. After an error the list may
 * be partly filled, so a result other than nincs must not be followed by lookups.
 */
#include "Zip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace {

constexpr std::size_t kVegeHossz = 22;      // end of central directory, without its comment
constexpr std::size_t kKozpontiHossz = 46;  // a central directory header, without its names
constexpr std::size_t kHelyiHossz = 30;     // a local header, without its names

// Little-endian: bytes 34 12 give 0x1234. The cast through unsigned char keeps bytes from 0x80 up
// from turning negative and filling the high bits. There is no bounds check, so callers first make
// sure that the field lies within f.
std::uint32_t Le16(std::string_view f, std::size_t i) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(f[i]) |
                                    static_cast<unsigned char>(f[i + 1]) << 8);
}

std::uint32_t Le32(std::string_view f, std::size_t i) {
  return Le16(f, i) | Le16(f, i + 2) << 16;
}

// The length is tested first, so the four reads stay within f at any i.
bool Jel(std::string_view f, std::size_t i, char c, char d) {
  return i + 4 <= f.size() && f[i] == 'P' && f[i + 1] == 'K' && f[i + 2] == c && f[i + 3] == d;
}

}  // namespace

ZipHiba Zip::Megnyit(std::string_view fajl) {
  f = fajl;
  bejegyzesek.clear();
  // The end record stands last, after a comment of at most 65,535 bytes whose length it gives:
  // only a record whose comment reaches exactly to the file's end is the one.
  std::size_t vege = std::string_view::npos;
  // One past the last place the record can start: a 22-byte file gives 1, so place 0 is tried, and
  // a shorter one gives 0, so the loop never runs.
  const std::size_t utolso = f.size() < kVegeHossz ? 0 : f.size() - kVegeHossz + 1;
  // Comment lengths 0 to 65,535 make 65,536 places to try. With 100,000 bytes they run from 99,978
  // down to 34,443, where 34,443 + 22 + 65,535 is just the file's size. The min keeps the
  // subtraction from wrapping in small files.
  const std::size_t legkorabbi = utolso - std::min<std::size_t>(utolso, 0xFFFF + 1);
  for (std::size_t i = utolso; i-- > legkorabbi;) {
    if (Jel(f, i, 5, 6) && i + kVegeHossz + Le16(f, i + 20) == f.size()) {
      vege = i;
      break;
    }
  }
  // A file that begins as a zip but has no end record was cut short.
  if (vege == std::string_view::npos)
    return f.starts_with("PK") ? ZipHiba::csonka : ZipHiba::nemZip;
  // The zip64 locator is 20 bytes long and stands directly before the end record.
  if (vege >= 20 && Jel(f, vege - 20, 6, 7)) return ZipHiba::zip64;
  const std::uint32_t lemez = Le16(f, vege + 4), kezdoLemez = Le16(f, vege + 6);
  const std::uint32_t itt = Le16(f, vege + 8), osszes = Le16(f, vege + 10);
  const std::uint32_t meret = Le32(f, vege + 12), eleje = Le32(f, vege + 16);
  // A field with all bits set says that the real value is in a zip64 record.
  if (itt == 0xFFFF || osszes == 0xFFFF || meret == 0xFFFFFFFF || eleje == 0xFFFFFFFF)
    return ZipHiba::zip64;
  if (lemez != 0 || kezdoLemez != 0 || itt != osszes) return ZipHiba::tobbLemezes;
  if (std::size_t{eleje} + meret > vege) return ZipHiba::csonka;

  // The limit holds for each entry by itself, but its ratio is taken to the whole file's size, not
  // to the entry's compressed size.
  const std::size_t korlat = std::min(kMaxMeret, kMaxArany * f.size());
  std::size_t i = eleje;
  for (std::uint32_t n = 0; n < osszes; ++n) {
    // The fixed part must fit in the directory before any of its fields is read.
    if (i + kKozpontiHossz > std::size_t{eleje} + meret || !Jel(f, i, 1, 2)) return ZipHiba::csonka;
    ZipBejegyzes e;
    const std::uint32_t jelzok = Le16(f, i + 8);
    e.modszer = static_cast<std::uint16_t>(Le16(f, i + 10));
    e.crc = Le32(f, i + 16);
    const std::uint32_t tomoritett = Le32(f, i + 20), kibontott = Le32(f, i + 24);
    const std::size_t nevHossz = Le16(f, i + 28), extraHossz = Le16(f, i + 30),
                      megjHossz = Le16(f, i + 32);
    const std::uint32_t entryLemez = Le16(f, i + 34), helyi = Le32(f, i + 42);
    const std::size_t kov = i + kKozpontiHossz + nevHossz + extraHossz + megjHossz;
    if (kov > std::size_t{eleje} + meret) return ZipHiba::csonka;
    // Tested before the size limit, or such an entry would be reported as too large instead of as
    // zip64.
    if (tomoritett == 0xFFFFFFFF || kibontott == 0xFFFFFFFF || helyi == 0xFFFFFFFF ||
        entryLemez == 0xFFFF)
      return ZipHiba::zip64;
    if (entryLemez != 0) return ZipHiba::tobbLemezes;
    // Bit 0 is encryption, bit 6 strong encryption, bit 13 an encrypted directory.
    if ((jelzok & (1u | 1u << 6 | 1u << 13)) != 0) return ZipHiba::titkositott;
    if (e.modszer != 0 && e.modszer != 8) return ZipHiba::modszer;
    // Kicsomagol does not compare a stored entry's length with its stated size, so it relies on
    // this.
    if (e.modszer == 0 && tomoritett != kibontott) return ZipHiba::fejlec;
    e.nev.assign(f.substr(i + kKozpontiHossz, nevHossz));
    e.tomoritett = tomoritett;
    e.meret = kibontott;
    if (e.meret > korlat) return ZipHiba::tulNagy;

    // The local header: the same name and method, and the data before the central directory.
    if (std::size_t{helyi} + kHelyiHossz > eleje || !Jel(f, helyi, 3, 4)) return ZipHiba::csonka;
    // The local header's own lengths are needed to find the data, as its extra field may differ in
    // length from the directory's.
    const std::size_t hNev = Le16(f, helyi + 26), hExtra = Le16(f, helyi + 28);
    e.adat = helyi + kHelyiHossz + hNev + hExtra;
    // The first test keeps the subtraction in the second from wrapping.
    if (e.adat > eleje || e.tomoritett > eleje - e.adat) return ZipHiba::csonka;
    if (f.substr(helyi + kHelyiHossz, hNev) != e.nev || Le16(f, helyi + 8) != e.modszer ||
        (Le16(f, helyi + 6) & 1u) != 0)
      return ZipHiba::fejlec;
    bejegyzesek.push_back(std::move(e));
    i = kov;
  }
  // These views point into the entries' own names, so they are taken only once the list has
  // stopped growing: a reallocation would leave them dangling.
  std::vector<std::string_view> nevek;
  for (const ZipBejegyzes& e : bejegyzesek) nevek.push_back(e.nev);
  std::sort(nevek.begin(), nevek.end());
  if (std::adjacent_find(nevek.begin(), nevek.end()) != nevek.end()) return ZipHiba::ketszeres;
  return ZipHiba::nincs;
}

// Names are compared byte by byte, case included. The pointer is good only until the next Megnyit,
// which clears the list.
const ZipBejegyzes* Zip::Keres(std::string_view nev) const {
  for (const ZipBejegyzes& e : bejegyzesek) {
    if (e.nev == nev) return &e;
  }
  return nullptr;
}

// The receiver gets pieces before the CRC is known, so it must not rely on them until this returns
// nincs with megallt false. When the receiver itself stops, the result is also nincs, but the rest
// is neither read nor checked.
ZipHiba Zip::Kicsomagol(const ZipBejegyzes& e, ZipFogado ide, bool& megallt) const {
  megallt = false;
  const std::string_view be = f.substr(e.adat, e.tomoritett);
  uLong crc = crc32(0L, Z_NULL, 0);
  if (e.modszer == 0) {
    constexpr std::size_t kDarab = 1 << 16;
    // 150,000 bytes go out as 65,536, 65,536 and 18,928; an empty entry never calls the receiver.
    for (std::size_t i = 0; i < be.size(); i += kDarab) {
      const std::string_view d = be.substr(i, kDarab);
      crc = crc32(crc, reinterpret_cast<const Bytef*>(d.data()), static_cast<uInt>(d.size()));
      if (!ide.fogad(ide.ctx, d)) {
        megallt = true;
        return ZipHiba::nincs;
      }
    }
    return crc == e.crc ? ZipHiba::nincs : ZipHiba::crc;
  }

  z_stream z{};
  if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return ZipHiba::hibasAdat;  // raw deflate
  // Frees the inflater's state on every return below; made only after inflateInit2 succeeded.
  struct Vege {
    z_stream* z;
    ~Vege() { inflateEnd(z); }
  } vege{&z};
  unsigned char ki[1 << 16];
  std::size_t bevitt = 0, kiadott = 0;
  for (;;) {
    // zlib counts input in a uInt, so larger data is fed in several goes. bevitt counts bytes
    // handed over, not bytes used: what is unused is still in avail_in.
    if (z.avail_in == 0 && bevitt < be.size()) {
      const std::size_t n = std::min<std::size_t>(be.size() - bevitt, UINT_MAX);
      z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(be.data() + bevitt));
      z.avail_in = static_cast<uInt>(n);
      bevitt += n;
    }
    z.next_out = ki;
    z.avail_out = sizeof ki;
    const int r = inflate(&z, Z_NO_FLUSH);
    // Z_BUF_ERROR only means that no progress was possible; with the input used up, the check at
    // the loop's end decides whether the stream was cut short.
    if (r != Z_OK && r != Z_STREAM_END && !(r == Z_BUF_ERROR && z.avail_in == 0))
      return ZipHiba::hibasAdat;
    // kiadott never exceeds e.meret, so the subtraction below cannot wrap. With 100,000 stated and
    // 65,536 given, a next piece over 34,464 is refused before the receiver sees it.
    const std::size_t n = sizeof ki - z.avail_out;
    // Never more than the size stated: a stream that goes on is refused there, not inflated.
    if (n > e.meret - kiadott) return ZipHiba::hibasAdat;
    kiadott += n;
    if (n > 0) {
      crc = crc32(crc, ki, static_cast<uInt>(n));
      if (!ide.fogad(ide.ctx, std::string_view(reinterpret_cast<const char*>(ki), n))) {
        megallt = true;
        return ZipHiba::nincs;
      }
    }
    if (r == Z_STREAM_END) break;
    if (n == 0 && z.avail_in == 0 && bevitt == be.size()) return ZipHiba::hibasAdat;  // cut short
  }
  // The stream must use exactly the bytes stated, and give exactly the size stated.
  if (z.avail_in != 0 || bevitt != be.size() || kiadott != e.meret) return ZipHiba::hibasAdat;
  return crc == e.crc ? ZipHiba::nincs : ZipHiba::crc;
}

// The receiver here never stops, so megallt can be dropped. On an error ide keeps what had arrived
// by then.
ZipHiba Zip::KicsomagolMind(const ZipBejegyzes& e, std::string& ide) const {
  ide.clear();
  // Megnyit has already held e.meret to its limit, which bounds this allocation.
  ide.reserve(e.meret);
  bool megallt = false;
  return Kicsomagol(e,
                    {&ide,
                     [](void* c, std::string_view d) {
                       static_cast<std::string*>(c)->append(d);
                       return true;
                     }},
                    megallt);
}

// Gives an empty string for nincs, never null.
const char* Zip::Oka(ZipHiba h) {
  switch (h) {
    case ZipHiba::nincs:
      break;
    case ZipHiba::nemZip:
      return "nem zip fajl";
    case ZipHiba::csonka:
      return "csonka vagy serult zip fajl";
    case ZipHiba::zip64:
      return "zip64 formatum, amelyet nem olvas";
    case ZipHiba::tobbLemezes:
      return "tobb reszre osztott zip fajl";
    case ZipHiba::titkositott:
      return "titkositott (jelszavas) zip fajl";
    case ZipHiba::modszer:
      return "ismeretlen tomoritesi mod";
    case ZipHiba::ketszeres:
      return "ket bejegyzes azonos nevvel";
    case ZipHiba::fejlec:
      return "a bejegyzes fejlece ellentmond a tartalomjegyzeknek";
    case ZipHiba::tulNagy:
      return "kicsomagolva tul nagy (zipbomba?)";
    case ZipHiba::hibasAdat:
      return "serult tomoritett adat";
    case ZipHiba::crc:
      return "hibas ellenorzoosszeg (CRC)";
  }
  return "";
}
