// A workbook from the fuzzer through the preparer's workbook reader and the rows' conversion. The
// first byte chooses: bit 0, the bytes are the whole file (the zip container under attack) or a
// sheet's XML put into a valid .xlsx (bit 1 clear) or .ods (bit 1 set), so that the sheet reader
// is reached past the CRC; bits 2 and 3, the sheet asked for (none, 1, 2, "Munka1"); bits 4 and 5
// the header option. Beyond crashes and undefined behaviour it checks: the proof never finds a row
// the report would read otherwise, every row left out is said once, the text is valid UTF-8 of
// whole rows, and the report's reader finds in it exactly the rows written.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Elokeszitett.h"
#include "Lapatalakitas.h"
#include "Munkafuzetgyar.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  if (meret == 0) return 0;
  const unsigned v = adat[0];
  std::string fajl(reinterpret_cast<const char*>(adat) + 1, meret - 1);
  if ((v & 1) == 0) {
    if ((v & 2) == 0) {
      Xlsx x;
      x.megosztott = {"<t>Kis Anna</t>", "<r><t>Nagy</t></r><r><t> Bela</t></r>"};
      x.szamformak = "<numFmt numFmtId=\"164\" formatCode=\"0.0%\"/>";
      x.cellaformak = "<xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/>";
      x.lapok = {{"Munka1", "", "", ""}, {"Munka2", "", "", "hidden"}};
      std::vector<ZipResz> r = x.Reszek();
      for (ZipResz& z : r) {
        if (z.nev == "xl/worksheets/sheet1.xml") z.adat = fajl;
      }
      fajl = ZipIr(r);
    } else {
      fajl = ZipIr({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", 0},
                    {"content.xml", fajl}});
    }
  }
  std::optional<std::string> lap;
  if (((v >> 2) & 3) != 0)
    lap = ((v >> 2) & 3) == 3 ? std::string("Munka1") : std::to_string((v >> 2) & 3);
  std::optional<bool> fejlec;
  if (v & 16) fejlec = (v & 32) != 0;

  std::string ki;
  std::size_t uzenetek = 0;
  LapAtalakito a(fejlec, false,
                 {&ki,
                  [](void* c, std::string_view s) {
                    static_cast<std::string*>(c)->append(s);
                    return true;
                  }},
                 {&uzenetek, [](void* c, std::string_view) { ++*static_cast<std::size_t*>(c); }});
  const MunkafuzetOlvasas m = OlvasMunkafuzet(fajl, lap, a.Fogado());
  const Osszegzes o = a.Befejez();
  Ellenoriz(m.megallt == !a.Hiba().empty());
  ElokeszitettetEllenoriz(ki, o, uzenetek);
  return 0;
}
