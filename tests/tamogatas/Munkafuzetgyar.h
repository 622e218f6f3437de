// Munkafuzetgyar: workbooks written by the tests themselves, for the cases no spreadsheet program
// writes: a zip of parts (stored, or deflated by zlib, with any header field made to lie), and
// the smallest .xlsx and .ods around sheets whose XML a test gives as it stands in the file.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ZipResz {
  ZipResz(std::string n, std::string a, std::uint16_t m = 8, std::optional<std::uint32_t> c = {},
          std::optional<std::uint32_t> s = {}, std::uint16_t j = 0)
      : nev(std::move(n)), adat(std::move(a)), modszer(m), crc(c), meret(s), jelzok(j) {}
  std::string nev;
  std::string adat;
  std::uint16_t modszer = 8;  // 0 stored, 8 deflate
  // What the headers say, where a test makes them lie: the CRC-32, the inflated size, the flags.
  std::optional<std::uint32_t> crc, meret;
  std::uint16_t jelzok = 0;
  std::string farok;  // bytes after the compressed data, counted in its size
};

inline void Le16Ir(std::string& s, std::uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}

inline void Le32Ir(std::string& s, std::uint32_t v) {
  Le16Ir(s, v & 0xFFFF);
  Le16Ir(s, v >> 16);
}

// Raw deflate (no zlib header), as a zip holds it; ended by vege (Z_SYNC_FLUSH: every byte of
// the data, without the stream's last block).
inline std::string Deflate(const std::string& adat, int szint = 6, int vege = Z_FINISH) {
  z_stream z{};
  deflateInit2(&z, szint, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  // A flush may add an empty block of five bytes past the bound.
  std::string ki(deflateBound(&z, static_cast<uLong>(adat.size())) + 8, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(adat.data()));
  z.avail_in = static_cast<uInt>(adat.size());
  z.next_out = reinterpret_cast<Bytef*>(ki.data());
  z.avail_out = static_cast<uInt>(ki.size());
  deflate(&z, vege);
  ki.resize(z.total_out);
  deflateEnd(&z);
  return ki;
}

inline std::uint32_t Crc32(const std::string& adat) {
  return static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(adat.data()), static_cast<uInt>(adat.size())));
}

inline std::string ZipIr(const std::vector<ZipResz>& reszek) {
  std::string f, kozponti;
  for (const ZipResz& r : reszek) {
    const std::string adat = (r.modszer == 8 ? Deflate(r.adat) : r.adat) + r.farok;
    const auto crc = r.crc.value_or(Crc32(r.adat));
    const auto meret = r.meret.value_or(static_cast<std::uint32_t>(r.adat.size()));
    const auto hely = static_cast<std::uint32_t>(f.size());
    const auto mezok = [&](std::string& s) {
      Le16Ir(s, 20);  // version needed
      Le16Ir(s, r.jelzok);
      Le16Ir(s, r.modszer);
      Le32Ir(s, 0);  // time and date
      Le32Ir(s, crc);
      Le32Ir(s, static_cast<std::uint32_t>(adat.size()));
      Le32Ir(s, meret);
      Le16Ir(s, static_cast<std::uint32_t>(r.nev.size()));
      Le16Ir(s, 0);  // extra
    };
    f += "PK\x03\x04";
    mezok(f);
    f += r.nev + adat;
    kozponti += "PK\x01\x02";
    Le16Ir(kozponti, 20);  // made by
    mezok(kozponti);
    Le16Ir(kozponti, 0);  // comment
    Le16Ir(kozponti, 0);  // disk
    Le16Ir(kozponti, 0);  // internal attributes
    Le32Ir(kozponti, 0);  // external attributes
    Le32Ir(kozponti, hely);
    kozponti += r.nev;
  }
  const auto eleje = static_cast<std::uint32_t>(f.size());
  f += kozponti;
  f += "PK\x05\x06";
  Le32Ir(f, 0);  // disks
  Le16Ir(f, static_cast<std::uint32_t>(reszek.size()));
  Le16Ir(f, static_cast<std::uint32_t>(reszek.size()));
  Le32Ir(f, static_cast<std::uint32_t>(kozponti.size()));
  Le32Ir(f, eleje);
  Le16Ir(f, 0);
  return f;
}

// An .xlsx: its sheets (name, and the XML inside <sheetData>), the shared strings and the
// number formats and cell formats of the styles, each as the file writes them.
struct Xlsx {
  struct Lap {
    std::string nev, sorok, elotte;  // elotte: what stands before <sheetData> (<cols>)
    std::string allapot;             // state="hidden"
  };
  std::vector<Lap> lapok;
  std::vector<std::string> megosztott;  // the <si> elements' contents
  std::string szamformak, cellaformak = "<xf numFmtId=\"0\"/>";
  std::string tartalomTipus =
      "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";

  std::vector<ZipResz> Reszek() const {
    const std::string fo = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const std::string r = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    std::string tipusok =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"" +
        tartalomTipus + "\"/></Types>";
    std::string kapcsolatok =
        "<?xml version=\"1.0\"?><Relationships "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"s\" Type=\"" +
        r +
        "/styles\" Target=\"styles.xml\"/>"
        "<Relationship Id=\"m\" Type=\"" +
        r + "/sharedStrings\" Target=\"/xl/sharedStrings.xml\"/>";
    std::string munkafuzet =
        "<?xml version=\"1.0\"?><workbook xmlns=\"" + fo + "\" xmlns:r=\"" + r + "\"><sheets>";
    std::vector<ZipResz> z;
    for (std::size_t i = 0; i < lapok.size(); ++i) {
      const std::string n = std::to_string(i + 1);
      kapcsolatok += "<Relationship Id=\"rId" + n + "\" Type=\"" + r +
                     "/worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>";
      munkafuzet += "<sheet name=\"" + lapok[i].nev + "\" sheetId=\"" + n + "\" r:id=\"rId" + n +
                    "\"" + (lapok[i].allapot.empty() ? "" : " state=\"" + lapok[i].allapot + "\"") +
                    "/>";
      z.push_back({"xl/worksheets/sheet" + n + ".xml",
                   "<?xml version=\"1.0\"?><worksheet xmlns=\"" + fo + "\">" + lapok[i].elotte +
                       "<sheetData>" + lapok[i].sorok + "</sheetData></worksheet>"});
    }
    std::string szovegek = "<?xml version=\"1.0\"?><sst xmlns=\"" + fo + "\">";
    for (const std::string& s : megosztott) szovegek += "<si>" + s + "</si>";
    z.insert(z.begin(), {{"[Content_Types].xml", tipusok},
                         {"xl/workbook.xml", munkafuzet + "</sheets></workbook>"},
                         {"xl/_rels/workbook.xml.rels", kapcsolatok + "</Relationships>"},
                         {"xl/styles.xml", "<?xml version=\"1.0\"?><styleSheet xmlns=\"" + fo +
                                               "\"><numFmts>" + szamformak + "</numFmts><cellXfs>" +
                                               cellaformak + "</cellXfs></styleSheet>"},
                         {"xl/sharedStrings.xml", szovegek + "</sst>"}});
    return z;
  }
  std::string Fajl() const { return ZipIr(Reszek()); }
};

// An .ods: its sheets (name, and the XML inside <table:table>), and the automatic styles.
struct Ods {
  struct Lap {
    std::string nev, sorok, stilus;
  };
  std::vector<Lap> lapok;
  std::string stilusok;
  std::string mime = "application/vnd.oasis.opendocument.spreadsheet";

  std::vector<ZipResz> Reszek() const {
    std::string t =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:calcext=\"urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0\">"
        "<office:automatic-styles>" +
        stilusok +
        "</office:automatic-styles>"
        "<office:body><office:spreadsheet>";
    for (const Lap& l : lapok) {
      t += "<table:table table:name=\"" + l.nev + "\"" +
           (l.stilus.empty() ? "" : " table:style-name=\"" + l.stilus + "\"") + ">" + l.sorok +
           "</table:table>";
    }
    t += "</office:spreadsheet></office:body></office:document-content>";
    return {{"mimetype", mime, 0}, {"content.xml", t}};
  }
  std::string Fajl() const { return ZipIr(Reszek()); }
};
