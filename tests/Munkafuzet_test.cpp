// The workbook reader: the zip container against damaged and hostile files, each cell type as
// .xlsx and .ods store it, the sheet chosen, the header, and what is refused with which reason.
// The workbooks are written by the tests (Munkafuzetgyar.h), so that each case shows the XML it
// is about.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Felsorolo.h"
#include "Lapatalakitas.h"
#include "MemoriaForras.h"
#include "Munkafuzet.h"
#include "Munkafuzetgyar.h"
#include "Zip.h"

namespace {

#define NB "\xC2\xA0"

struct Eredmeny {
  std::string ki;        // the rows written
  std::string uzenetek;  // the messages, one line each
  MunkafuzetOlvasas m;
  std::string fejlecHiba;
  std::size_t fejlec = 0, rejtettSorok = 0, rejtettCellak = 0;
  bool szazalek = false;
  Osszegzes o;
};

Eredmeny Elokeszit(const std::string& fajl, std::optional<std::string> lap = {},
                   std::optional<bool> fejlec = {}) {
  Eredmeny e;
  const Iro iro{&e.ki, [](void* c, std::string_view s) {
                  static_cast<std::string*>(c)->append(s);
                  return true;
                }};
  const Naplo naplo{&e.uzenetek, [](void* c, std::string_view s) {
                      static_cast<std::string*>(c)->append(s).append("\n");
                    }};
  LapAtalakito a(fejlec, false, iro, naplo);
  e.m = OlvasMunkafuzet(fajl, lap, a.Fogado());
  e.o = a.Befejez();
  e.fejlecHiba = a.Hiba();
  e.fejlec = a.Fejlec();
  e.rejtettSorok = a.RejtettSorok();
  e.rejtettCellak = a.RejtettCellak();
  e.szazalek = a.Szazalek();
  return e;
}

// An .xlsx of one sheet with these rows, and an .ods of one sheet with these.
std::string XlsxLap(const std::string& sorok) {
  Xlsx x;
  x.lapok = {{"Munka1", sorok, "", ""}};
  return x.Fajl();
}

std::string OdsLap(const std::string& sorok) {
  Ods o;
  o.lapok = {{"Munka1", sorok, ""}};
  return o.Fajl();
}

std::string Inline(const std::string& ref, const std::string& szoveg) {
  return "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + szoveg + "</t></is></c>";
}

std::string Szam(const std::string& ref, const std::string& v, const std::string& s = "") {
  return "<c r=\"" + ref + "\"" + (s.empty() ? "" : " s=\"" + s + "\"") + "><v>" + v + "</v></c>";
}

std::string OSzoveg(const std::string& s) {
  return "<table:table-cell office:value-type=\"string\"><text:p>" + s +
         "</text:p></table:table-cell>";
}

std::string OSzam(const std::string& v, const std::string& mutatott = "") {
  return "<table:table-cell office:value-type=\"float\" office:value=\"" + v + "\"><text:p>" +
         (mutatott.empty() ? v : mutatott) + "</text:p></table:table-cell>";
}

std::string OSor(const std::string& cellak, const std::string& attr = "") {
  return "<table:table-row" + attr + ">" + cellak + "</table:table-row>";
}

// --- The container ---------------------------------------------------------------------------

struct ZipEset {
  const char* nev;
  std::string fajl;
  ZipHiba megnyitas;                      // what opening it gives
  ZipHiba kicsomagolas = ZipHiba::nincs;  // then inflating its first entry
};

std::string Csonkitva(std::string s, std::size_t n) {
  s.resize(n);
  return s;
}

std::vector<ZipEset> ZipEsetek() {
  const std::string szoveg(5000, 'a');
  const ZipResz jo{"a.xml", szoveg};
  std::vector<ZipEset> v;
  v.push_back({"Deflated", ZipIr({jo}), ZipHiba::nincs});
  v.push_back({"Stored", ZipIr({{"a.xml", szoveg, 0}}), ZipHiba::nincs});
  v.push_back({"Empty", ZipIr({}), ZipHiba::nincs});
  const std::string f = ZipIr({jo});
  v.push_back({"CutShort", Csonkitva(f, f.size() / 2), ZipHiba::csonka});
  v.push_back({"NotAZip", std::string("Kis Anna 5\n"), ZipHiba::nemZip});
  {  // a comment after the end record whose stated length is wrong
    std::string s = f;
    s[s.size() - 2] = 5;
    s += "abc";
    v.push_back({"CommentOfTheWrongLength", s, ZipHiba::csonka});
    std::string t = f;
    t[t.size() - 2] = 3;
    t += "abc";
    v.push_back({"CommentOfTheRightLength", t, ZipHiba::nincs});
  }
  {  // a comment longer than its stated length, and the longest a comment can be
    std::string s = f;
    s[s.size() - 2] = 1;
    s += "abc";
    v.push_back({"CommentLongerThanStated", s, ZipHiba::csonka});
    std::string t = f;
    t[t.size() - 2] = static_cast<char>(0xFF);
    t[t.size() - 1] = static_cast<char>(0xFF);
    t.append(0xFFFF, 'c');
    v.push_back({"CommentOfTheLongestLength", t, ZipHiba::nincs});
  }
  {  // the end record: entries on this disk other than in all, a directory said to reach into it
    std::string s = f;
    s[s.size() - 14] = 2;
    v.push_back({"EntriesOnThisDiskDiffer", s, ZipHiba::tobbLemezes});
    std::string t = f;
    t[t.size() - 10] = static_cast<char>(t[t.size() - 10] + 10);
    v.push_back({"DirectoryIntoTheEndRecord", t, ZipHiba::csonka});
  }
  {  // the local header alone says encrypted
    std::string s = f;
    s[6] = static_cast<char>(s[6] | 1);
    v.push_back({"LocalHeaderSaysEncrypted", s, ZipHiba::fejlec});
  }
  {  // bytes after the end of the deflate stream, within the entry's compressed size
    ZipResz r = jo;
    r.farok = "PK";
    v.push_back({"BytesAfterTheStream", ZipIr({r}), ZipHiba::nincs, ZipHiba::hibasAdat});
  }
  {  // a size above the absolute cap though within 200 times the file: 6 MB of random bytes
    std::mt19937 g(33);
    std::string zaj(6'000'000, '\0');
    for (char& c : zaj) c = static_cast<char>(g());
    v.push_back({"StatedSizeAboveTheAbsoluteCap",
                 ZipIr({{"zaj", zaj, 0}, {"a.xml", szoveg, 8, {}, (1u << 30) + 1}}),
                 ZipHiba::tulNagy});
  }
  {  // the central directory said to start past the file's data
    std::string s = f;
    s[s.size() - 6] = static_cast<char>(s[s.size() - 6] + 100);
    v.push_back({"DirectoryOutsideTheFile", s, ZipHiba::csonka});
  }
  v.push_back({"WrongCrc", ZipIr({{"a.xml", szoveg, 8, 12345u}}), ZipHiba::nincs, ZipHiba::crc});
  v.push_back(
      {"StoredWrongCrc", ZipIr({{"a.xml", szoveg, 0, 12345u}}), ZipHiba::nincs, ZipHiba::crc});
  v.push_back({"StatedSizeSmaller", ZipIr({{"a.xml", szoveg, 8, {}, 4000u}}), ZipHiba::nincs,
               ZipHiba::hibasAdat});
  v.push_back({"StatedSizeLarger", ZipIr({{"a.xml", szoveg, 8, {}, 6000u}}), ZipHiba::nincs,
               ZipHiba::hibasAdat});
  v.push_back({"StoredSizesDisagree", ZipIr({{"a.xml", szoveg, 0, {}, 6000u}}), ZipHiba::fejlec});
  {  // a real bomb: 50 MB of zeros in about 50 KB, more than 200 times the file
    v.push_back({"ZipBomb", ZipIr({{"a.xml", std::string(50'000'000, '\0')}}), ZipHiba::tulNagy});
  }
  // A bomb that lies about its size: inflated only up to what it states, then refused.
  v.push_back({"BombThatLies", ZipIr({{"a.xml", std::string(50'000'000, '\0'), 8, {}, 1000u}}),
               ZipHiba::nincs, ZipHiba::hibasAdat});
  v.push_back(
      {"StatedSizeAboveTheCap", ZipIr({{"a.xml", szoveg, 8, {}, 0xFFFFFFF0u}}), ZipHiba::tulNagy});
  v.push_back({"Encrypted", ZipIr({{"a.xml", szoveg, 8, {}, {}, 1}}), ZipHiba::titkositott});
  v.push_back(
      {"StrongEncryption", ZipIr({{"a.xml", szoveg, 8, {}, {}, 1 << 6}}), ZipHiba::titkositott});
  v.push_back({"Bzip2", ZipIr({{"a.xml", szoveg, 12}}), ZipHiba::modszer});
  v.push_back({"TwoEntriesOfOneName", ZipIr({jo, jo}), ZipHiba::ketszeres});
  {  // a zip64 end record's locator before the end record
    std::string s = f;
    const std::size_t vege = s.size() - 22;
    std::string lokator = "PK\x06\x07";
    lokator.append(16, '\0');
    s.insert(vege, lokator);
    s[s.size() - 6] = s[s.size() - 6];  // the directory's offset is unchanged
    v.push_back({"Zip64", s, ZipHiba::zip64});
  }
  {  // the local header names another file than the directory does
    std::string s = f;
    s[30] = 'b';
    v.push_back({"LocalNameDiffers", s, ZipHiba::fejlec});
  }
  {  // the deflate stream damaged in its middle
    std::string s = ZipIr({{"a.xml", "Kis Anna 5, Nagy Bela 6, and so on, " + szoveg}});
    for (std::size_t i = 40; i < 50; ++i) s[i] = static_cast<char>(~s[i]);
    v.push_back({"DamagedStream", s, ZipHiba::nincs, ZipHiba::hibasAdat});
  }
  {  // the stream's last bytes gone, the sizes kept
    const std::string adat = Deflate(szoveg);
    std::string s = ZipIr({{"a.xml", szoveg}});
    const std::size_t eleje = 30 + 5;
    s.replace(eleje + adat.size() - 3, 3, 3, '\0');
    v.push_back({"StreamCutShort", s, ZipHiba::nincs, ZipHiba::hibasAdat});
  }
  v.push_back(
      {"EncryptedDirectory", ZipIr({{"a.xml", szoveg, 8, {}, {}, 1 << 13}}), ZipHiba::titkositott});
  {  // the local header says stored where the directory says deflated
    std::string s = f;
    s[8] = 0;
    v.push_back({"LocalMethodDiffers", s, ZipHiba::fejlec});
  }
  {  // the directory states more compressed bytes than stand before it
    std::string s = f;
    const std::size_t eleje = 30 + 5 + Deflate(szoveg).size();
    s[eleje + 21] = static_cast<char>(s[eleje + 21] + 1);  // 256 bytes more
    v.push_back({"CompressedSizeIntoTheDirectory", s, ZipHiba::csonka});
  }
  {  // every byte of the data, but the stream's last block never comes: flushed, not finished
    const std::string folyam = Deflate(szoveg, 6, Z_SYNC_FLUSH);
    // Written as stored, then said to be deflated in both headers.
    std::string s = ZipIr({{"a.xml", folyam, 0, Crc32(szoveg), 5000u}});
    s[8] = 8;
    s[30 + 5 + folyam.size() + 10] = 8;
    v.push_back({"StreamWithoutItsLastBlock", s, ZipHiba::nincs, ZipHiba::hibasAdat});
  }
  return v;
}

void PrintTo(const ZipEset& e, std::ostream* os) {
  *os << e.nev;
}

class MunkafuzetTarolo : public testing::TestWithParam<ZipEset> {};

TEST_P(MunkafuzetTarolo, RefusesWhatItCannotReadOneWay) {
  const ZipEset& e = GetParam();
  Zip z;
  ASSERT_EQ(z.Megnyit(e.fajl), e.megnyitas);
  if (e.megnyitas != ZipHiba::nincs || z.Keres("a.xml") == nullptr) return;
  std::string ki;
  EXPECT_EQ(z.KicsomagolMind(*z.Keres("a.xml"), ki), e.kicsomagolas);
  if (e.kicsomagolas == ZipHiba::nincs) {
    EXPECT_EQ(ki, std::string(5000, 'a'));
  }
  // Never more than the entry states: a lying bomb is not inflated past it.
  EXPECT_LE(ki.size(), z.Keres("a.xml")->meret);
}

INSTANTIATE_TEST_SUITE_P(Esetek, MunkafuzetTarolo, testing::ValuesIn(ZipEsetek()),
                         [](const auto& i) { return std::string(i.param.nev); });

TEST(MunkafuzetTarolo, AStreamInPiecesIsTheWholeEntry) {
  std::string adat;
  for (int i = 0; i < 200000; ++i) adat += "Versenyzo" + std::to_string(i) + " 5.5\n";
  const std::string f = ZipIr({{"a.xml", adat}});
  Zip z;
  ASSERT_EQ(z.Megnyit(f), ZipHiba::nincs);
  struct Gyujto {
    std::string s;
    int darabok = 0;
  } g;
  bool megallt = true;
  ASSERT_EQ(z.Kicsomagol(*z.Keres("a.xml"),
                         {&g,
                          [](void* c, std::string_view d) {
                            auto* x = static_cast<Gyujto*>(c);
                            x->s += d;
                            ++x->darabok;
                            return true;
                          }},
                         megallt),
            ZipHiba::nincs);
  EXPECT_FALSE(megallt);
  EXPECT_EQ(g.s, adat);
  EXPECT_GT(g.darabok, 1);
}

// Each container a workbook cannot be read from is refused in the words of its cause.
TEST(MunkafuzetTarolo, EachRefusalSaysItsCause) {
  const std::map<ZipHiba, std::string> okok = {
      {ZipHiba::csonka, "csonka vagy serult zip fajl"},
      {ZipHiba::zip64, "zip64 formatum, amelyet nem olvas"},
      {ZipHiba::tobbLemezes, "tobb reszre osztott zip fajl"},
      {ZipHiba::titkositott, "titkositott (jelszavas) zip fajl"},
      {ZipHiba::modszer, "ismeretlen tomoritesi mod"},
      {ZipHiba::ketszeres, "ket bejegyzes azonos nevvel"},
      {ZipHiba::fejlec, "a bejegyzes fejlece ellentmond a tartalomjegyzeknek"},
      {ZipHiba::tulNagy, "kicsomagolva tul nagy (zipbomba?)"}};
  for (const ZipEset& e : ZipEsetek()) {
    if (e.megnyitas == ZipHiba::nincs || e.megnyitas == ZipHiba::nemZip) continue;
    EXPECT_EQ(Elokeszit(e.fajl).m.hiba, okok.at(e.megnyitas)) << e.nev;
  }
}

// A receiver that wants no more stops the entry there, stored or deflated: it is told that it
// stopped, and it is given nothing after.
TEST(MunkafuzetTarolo, AReceiverThatStopsEndsTheEntryThere) {
  std::string adat;
  for (int i = 0; i < 50000; ++i) adat += "Versenyzo" + std::to_string(i) + " 5.5\n";
  for (const std::uint16_t modszer : {std::uint16_t{0}, std::uint16_t{8}}) {
    Zip z;
    const std::string f = ZipIr({{"a.xml", adat, modszer}});
    ASSERT_EQ(z.Megnyit(f), ZipHiba::nincs);
    int darabok = 0;
    bool megallt = false;
    EXPECT_EQ(z.Kicsomagol(*z.Keres("a.xml"),
                           {&darabok,
                            [](void* c, std::string_view) {
                              ++*static_cast<int*>(c);
                              return false;
                            }},
                           megallt),
              ZipHiba::nincs);
    EXPECT_TRUE(megallt) << modszer;
    EXPECT_EQ(darabok, 1) << modszer;
  }
}

// --- Recognising the file ---------------------------------------------------------------------

TEST(MunkafuzetFelismeres, TheKindIsToldByContentNotByName) {
  EXPECT_TRUE(ZipFajl(XlsxLap("")));
  EXPECT_TRUE(ZipFajl(OdsLap("")));
  EXPECT_TRUE(ZipFajl(ZipIr({})));  // a zip of nothing: its end record alone
  EXPECT_FALSE(ZipFajl("PK is a name\n"));
  EXPECT_EQ(Elokeszit(XlsxLap("")).m.fajta, MunkafuzetFajta::xlsx);
  EXPECT_EQ(Elokeszit(OdsLap("")).m.fajta, MunkafuzetFajta::ods);
}

TEST(MunkafuzetFelismeres, OtherZipsAndOfficeFilesAreRefusedSayingWhatTheyAre) {
  const std::string docx = ZipIr(
      {{"[Content_Types].xml",
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Override "
        "PartName=\"/word/document.xml\" ContentType=\"application/"
        "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"}});
  EXPECT_EQ(Elokeszit(docx).m.hiba, "zip fajl, de nem munkafuzet (sem .xlsx, sem .ods)");
  EXPECT_EQ(Elokeszit(ZipIr({{"a.txt", "x"}})).m.hiba,
            "zip fajl, de nem munkafuzet (sem .xlsx, sem .ods)");
  EXPECT_EQ(Elokeszit(ZipIr({})).m.hiba, "zip fajl, de nem munkafuzet (sem .xlsx, sem .ods)");
  Xlsx xlsb;
  xlsb.tartalomTipus = "application/vnd.ms-excel.sheet.binary.macroEnabled.main";
  EXPECT_EQ(Elokeszit(xlsb.Fajl()).m.hiba,
            "binaris Excel-munkafuzet (.xlsb): mentse .xlsx formatumban");
  Ods odt;
  odt.mime = "application/vnd.oasis.opendocument.text";
  EXPECT_EQ(Elokeszit(odt.Fajl()).m.hiba,
            "OpenDocument-fajl, de nem tablazat (application/vnd.oasis.opendocument.text)");

  // A compound document: an .xls, or an Office file encrypted with a password, whose directory
  // names its stream EncryptedPackage in UTF-16.
  std::string xls = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
  xls.append(504, '\0');
  EXPECT_EQ(OsszetettDokumentum(xls),
            "regi Excel-munkafuzet (.xls) vagy mas Office-dokumentum: mentse .xlsx vagy .ods "
            "formatumban");
  std::string titkos = xls;
  for (char c : std::string("EncryptedPackage")) titkos += std::string{c, '\0'};
  EXPECT_EQ(OsszetettDokumentum(titkos), std::string(munkafuzet::kJelszavas));
  EXPECT_EQ(OsszetettDokumentum("Kis Anna 5\n"), "");

  Ods jelszavas;
  jelszavas.lapok = {{"Munka1", "", ""}};
  std::vector<ZipResz> r = jelszavas.Reszek();
  r.push_back({"META-INF/manifest.xml",
               "<manifest:manifest "
               "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\">"
               "<manifest:file-entry manifest:full-path=\"content.xml\"><manifest:encryption-data/>"
               "</manifest:file-entry></manifest:manifest>"});
  EXPECT_EQ(Elokeszit(ZipIr(r)).m.hiba, std::string(munkafuzet::kJelszavas));
}

// --- Hostile XML -----------------------------------------------------------------------------

TEST(MunkafuzetXml, ADoctypeIsRefusedBeforeAnyEntityExpands) {
  const std::string nevetes =
      "<?xml version=\"1.0\"?><!DOCTYPE lol [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
      "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
      "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&c;</t></is></c></row></sheetData>"
      "</worksheet>";
  Xlsx x;
  x.lapok = {{"Munka1", "", "", ""}};
  std::vector<ZipResz> r = x.Reszek();
  for (ZipResz& z : r) {
    if (z.nev == "xl/worksheets/sheet1.xml") z.adat = nevetes;
  }
  const Eredmeny e = Elokeszit(ZipIr(r));
  EXPECT_EQ(e.m.hiba,
            "xl/worksheets/sheet1.xml, 1. sor: dokumentumtipus-deklaracio (DOCTYPE), amely nem "
            "allhat munkafuzetben");
  EXPECT_EQ(e.ki, "");

  const std::string kulso =
      "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY k SYSTEM \"/etc/passwd\">]>"
      "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\">"
      "&k;</office:document-content>";
  const Eredmeny o = Elokeszit(ZipIr(
      {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", 0}, {"content.xml", kulso}}));
  EXPECT_EQ(o.m.hiba,
            "content.xml, 1. sor: dokumentumtipus-deklaracio (DOCTYPE), amely nem allhat "
            "munkafuzetben");
}

TEST(MunkafuzetXml, MalformedXmlAndAnUndeclaredEntityAreRefusedWithTheirLine) {
  EXPECT_EQ(
      Elokeszit(XlsxLap("<row r=\"1\">\n<c r=\"A1\"><v>1</v></row>\n<row r=\"2\"/>\n")).m.hiba,
      "xl/worksheets/sheet1.xml, 2. sor: nem ervenyes XML (Opening and ending tag mismatch: c "
      "line 2 and row)");
  EXPECT_EQ(Elokeszit(XlsxLap("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&k;</t></is></c>"
                              "</row>"))
                .m.hiba,
            "xl/worksheets/sheet1.xml, 1. sor: nem ervenyes XML (Entity 'k' not defined)");
}

// A part in an encoding declared but not held, or not known: refused with the parser's reason,
// and nothing of the library's own reaches standard error (where its converter would print
// "encoding error : ..." lines).
TEST(MunkafuzetXml, BytesOfTheWrongEncodingAreRefusedWithAReasonAndNothingPrinted) {
  for (const char* kodolas : {"BIG5", "EUC-JP", "SHIFT_JIS", "UTF-32", "UCS-4", "X-NINCS-ILYEN"}) {
    std::string lap = std::string("<?xml version=\"1.0\" encoding=\"") + kodolas +
                      "\"?><worksheet>\x80\x81\xff\xfe";
    lap.append(4, '\0');
    lap += "</worksheet>";
    Xlsx x;
    x.lapok = {{"Munka1", "", "", ""}};
    std::vector<ZipResz> r = x.Reszek();
    for (ZipResz& z : r) {
      if (z.nev == "xl/worksheets/sheet1.xml") z.adat = lap;
    }
    testing::internal::CaptureStderr();
    const Eredmeny e = Elokeszit(ZipIr(r));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << kodolas;
    const std::string elotag = "xl/worksheets/sheet1.xml, 1. sor: nem ervenyes XML (";
    EXPECT_EQ(e.m.hiba.substr(0, elotag.size()), elotag) << kodolas;
    EXPECT_EQ(e.m.hiba.find("ismeretlen"), std::string::npos) << kodolas << ": " << e.m.hiba;
    EXPECT_EQ(e.ki, "") << kodolas;
  }
}

// A sheet's part is read while it is inflated: one that fails its check is refused for that,
// whatever of it was read, and one the parser refuses early stops the inflate (the sheets here
// are many times the pieces the two pass between them).
TEST(MunkafuzetXml, ASheetFailingItsCheckOrItsParseIsRefusedForThat) {
  std::string sok;
  for (int i = 1; i <= 100000; ++i) {
    const std::string r = std::to_string(i);
    sok +=
        "<row r=\"" + r + "\">" + Inline("A" + r, "Versenyzo " + r) + Szam("B" + r, "1") + "</row>";
  }
  struct {
    std::string sorok;
    bool rosszCrc;
    std::string hiba;
  } const esetek[] = {
      {"<row r=\"1\">" + Inline("A1", "A") + Szam("B1", "1") + "</row>", true,
       "xl/worksheets/sheet1.xml: hibas ellenorzoosszeg (CRC)"},
      {sok, true, "xl/worksheets/sheet1.xml: hibas ellenorzoosszeg (CRC)"},
      {"<row r=\"1\"><c r=\"A1\"></row>" + sok, false,
       "xl/worksheets/sheet1.xml, 1. sor: nem ervenyes XML (Opening and ending tag mismatch: c "
       "line 1 and row)"},
  };
  for (const auto& x : esetek) {
    Xlsx l;
    l.lapok = {{"Munka1", x.sorok, "", ""}};
    std::vector<ZipResz> r = l.Reszek();
    for (ZipResz& z : r) {
      if (z.nev == "xl/worksheets/sheet1.xml" && x.rosszCrc) z.crc = 12345u;
    }
    const Eredmeny e = Elokeszit(ZipIr(r), {}, false);
    EXPECT_EQ(e.m.hiba, x.hiba) << x.sorok.substr(0, 40);
  }
  // Deflated bytes damaged halfway: refused for the damage, not for the XML it cut short.
  Xlsx l;
  l.lapok = {{"Munka1", sok, "", ""}};
  std::string f = l.Fajl();
  const std::string nev = "xl/worksheets/sheet1.xml";
  f.replace(f.find(nev) + nev.size() + 20000, 64, 64, '\xff');
  EXPECT_EQ(Elokeszit(f, {}, false).m.hiba, nev + ": serult tomoritett adat");
}

TEST(MunkafuzetXml, AMillionSharedStringsAreReadAndAnIndexPastThemRefused) {
  Xlsx x;
  for (int i = 0; i < 1'000'000; ++i) x.megosztott.push_back("<t>" + std::to_string(i) + "</t>");
  x.lapok = {{"Munka1",
              "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>999999</v></c><c r=\"B1\"><v>2</v></c></row>",
              "", ""}};
  const Eredmeny e = Elokeszit(x.Fajl());
  EXPECT_EQ(e.m.hiba, "");
  EXPECT_EQ(e.ki, "999999 2\n");
  x.lapok[0].sorok =
      "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1000000</v></c><c r=\"B1\"><v>2</v></c></row>";
  EXPECT_EQ(Elokeszit(x.Fajl()).m.hiba,
            "xl/worksheets/sheet1.xml, 1. sor: a megosztott szoveg sorszama ervenytelen: 1000000");
}

// A shared string is the text of its runs, without the phonetic reading Excel keeps beside it
// (rPh); one that is empty or all spaces is an empty cell.
TEST(MunkafuzetXml, ASharedStringIsItsTextAlone) {
  Xlsx x;
  x.megosztott = {
      "<t>  </t>", "<r><t>Kis</t></r><r><t xml:space=\"preserve\"> Anna</t></r>",
      "<t>Anna</t><rPh sb=\"0\" eb=\"4\"><t>\xE3\x82\xA2\xE3\x83\xB3\xE3\x83\x8A</t></rPh>"};
  x.lapok = {{"Munka1",
              "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
              "<c r=\"C1\"><v>2</v></c></row><row r=\"2\"><c r=\"A2\" t=\"s\"><v>2</v></c>"
              "<c r=\"B2\"><v>3</v></c></row>",
              "", ""}};
  const Eredmeny e = Elokeszit(x.Fajl());
  EXPECT_EQ(e.m.hiba, "");
  EXPECT_EQ(e.ki, "Kis" NB "Anna 2\nAnna 3\n");
}

// --- Cells -----------------------------------------------------------------------------------

// One row of a sheet, as each format writes it, and what is prepared of it.
struct CellaEset {
  const char* nev;
  std::string xlsx, ods;  // the row's XML; empty when the format has no such cell
  std::string ki;         // the rows written
  std::string uzenetek;   // the messages
  // Where the .ods differs: it keeps the text a cell shows, and values in its own spelling.
  std::optional<std::string> odsKi = {}, odsUzenetek = {};
  bool szazalek = false;  // a percentage was read as its value
};

// The styles of the .xlsx cases: 1 a percentage, 2 a date, 3 a custom date, 4 a custom
// percentage, 5 a grouped number with two decimals, 6 a number in quotes with a d in it, 7 a
// number with escaped letters after it (km), 8 elapsed minutes, 9 the built-in whole number "0",
// 10 a number filling its cell with the letter d, 11 seconds in capitals, 12 and 13 the codes "0"
// and "General" defined as formats of the file's own.
const char* kSzamformak =
    "<numFmt numFmtId=\"164\" formatCode=\"yyyy/mm/dd\"/>"
    "<numFmt numFmtId=\"165\" formatCode=\"0.0&quot;%&quot;;[Red]0%\"/>"
    "<numFmt numFmtId=\"166\" formatCode=\"#,##0.00\"/>"
    "<numFmt numFmtId=\"167\" formatCode=\"0.00&quot; pont (d)&quot;\"/>"
    "<numFmt numFmtId=\"168\" formatCode=\"0.0\\ \\k\\m\"/>"
    "<numFmt numFmtId=\"169\" formatCode=\"[mm]\"/>"
    "<numFmt numFmtId=\"170\" formatCode=\"0.0*d\"/>"
    "<numFmt numFmtId=\"171\" formatCode=\"SS\"/>"
    "<numFmt numFmtId=\"172\" formatCode=\"0\"/>"
    "<numFmt numFmtId=\"173\" formatCode=\"General\"/>";
const char* kCellaformak =
    "<xf numFmtId=\"0\"/><xf numFmtId=\"9\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/>"
    "<xf numFmtId=\"165\"/><xf numFmtId=\"166\"/><xf numFmtId=\"167\"/><xf numFmtId=\"168\"/>"
    "<xf numFmtId=\"169\"/><xf numFmtId=\"1\"/><xf numFmtId=\"170\"/><xf numFmtId=\"171\"/>"
    "<xf numFmtId=\"172\"/><xf numFmtId=\"173\"/>";

std::vector<CellaEset> CellaEsetek() {
  const std::string anna = Inline("A1", "Kis Anna");
  const std::string oAnna = OSzoveg("Kis Anna");
  return {
      {"NumbersAreTheirStoredValues",
       anna + Szam("B1", "5.5") + Szam("C1", "0.1") + Szam("D1", "-2"),
       oAnna + OSzam("5.5", "5,5") + OSzam("0.1", "0,10") + OSzam("-2"),
       "Kis" NB "Anna 5.5 0.1 -2\n", ""},
      {"LongAndExponentValuesAsStored",
       anna + Szam("B1", "0.30000000000000004") + Szam("C1", "1.0000000000000001E-3"),
       oAnna + OSzam("0.30000000000000004") + OSzam("1E-3"),
       "Kis" NB "Anna 0.30000000000000004 1.0000000000000001E-3\n", "",
       "Kis" NB "Anna 0.30000000000000004 1E-3\n"},
      {"GroupedDisplayIsNotTheValue", anna + Szam("B1", "1234.5", "5"),
       oAnna + OSzam("1234.5", "1 234,50"), "Kis" NB "Anna 1234.5\n", ""},
      {"EmptyCellsAreSkipped",
       "<row r=\"1\">" + anna.substr(0) + "<c r=\"B1\" s=\"5\"/>" + Szam("D1", "3") + "</row>",
       OSor(oAnna + "<table:table-cell table:number-columns-repeated=\"2\"/>" + OSzam("3")),
       "Kis" NB "Anna 3\n", ""},
      {"APercentageIsItsValue",
       anna + Szam("B1", "0.85", "1"),
       oAnna +
           "<table:table-cell office:value-type=\"percentage\" office:value=\"0.85\"><text:p>85%"
           "</text:p></table:table-cell>",
       "Kis" NB "Anna 0.85\n",
       "",
       {},
       {},
       true},
      {"APercentageOfACustomFormatOrShownWithItsSign",
       anna + Szam("B1", "0.5", "4"),
       oAnna + OSzam("0.5", "50%"),
       "Kis" NB "Anna 0.5\n",
       "",
       {},
       {},
       true},
      {"ADateIsNoScore",
       anna + Szam("B1", "46377", "2"),
       oAnna + "<table:table-cell office:value-type=\"date\" office:date-value=\"2026-12-21\">"
               "<text:p>2026.12.21.</text:p></table:table-cell>",
       "",
       "1. sor, B1 cella: datum vagy idopont, nem pontszam\n",
       {},
       "1. sor, B1 cella (\"2026.12.21.\"): datum vagy idopont, nem pontszam\n"},
      {"ACustomDateFormatIsADate", anna + Szam("B1", "46377", "3"), "", "",
       "1. sor, B1 cella: datum vagy idopont, nem pontszam\n"},
      {"ADInQuotesIsNoDate", anna + Szam("B1", "7", "6"), "", "Kis" NB "Anna 7\n", ""},
      {"AnEscapedMIsNoDate", anna + Szam("B1", "7.5", "7"), "", "Kis" NB "Anna 7.5\n", ""},
      {"AnElapsedTimeIsNoScore", anna + Szam("B1", "0.5", "8"), "", "",
       "1. sor, B1 cella: datum vagy idopont, nem pontszam\n"},
      {"AFillCharacterIsNoDate", anna + Szam("B1", "7.5", "10"), "", "Kis" NB "Anna 7.5\n", ""},
      {"ATimeInCapitalsIsNoScore", anna + Szam("B1", "0.5", "11"), "", "",
       "1. sor, B1 cella: datum vagy idopont, nem pontszam\n"},
      {"ATimeIsNoScore",
       anna + "<c r=\"B1\" t=\"d\"><v>2026-12-21T10:00:00</v></c>",
       oAnna + "<table:table-cell office:value-type=\"time\" office:time-value=\"PT10H\"><text:p>"
               "10:00</text:p></table:table-cell>",
       "",
       "1. sor, B1 cella: datum vagy idopont, nem pontszam\n",
       {},
       "1. sor, B1 cella (\"10:00\"): datum vagy idopont, nem pontszam\n"},
      {"ABooleanIsNoScore",
       anna + "<c r=\"B1\" t=\"b\"><v>1</v></c>",
       oAnna + "<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"true\">"
               "<text:p>IGAZ</text:p></table:table-cell>",
       "",
       "1. sor, B1 cella: logikai ertek (IGAZ vagy HAMIS), nem pontszam\n",
       {},
       "1. sor, B1 cella (\"IGAZ\"): logikai ertek (IGAZ vagy HAMIS), nem pontszam\n"},
      {"AnErrorIsNoScore", anna + "<c r=\"B1\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c>",
       oAnna + "<table:table-cell table:formula=\"of:=1/0\" office:value-type=\"float\" "
               "office:value=\"0\" calcext:value-type=\"error\"><text:p>#DIV/0!</text:p>"
               "</table:table-cell>",
       "", "1. sor, B1 cella (\"#DIV/0!\"): hibaerteket ad a keplete\n"},
      {"AnOldErrorKeptAsZeroIsStillAnError", "",
       oAnna + "<table:table-cell table:formula=\"of:=NA()\" office:value-type=\"float\" "
               "office:value=\"0\"><text:p>#N/A</text:p></table:table-cell>",
       "", "1. sor, B1 cella (\"#N/A\"): hibaerteket ad a keplete\n"},
      {"AFormulaUsesItsSavedValue", anna + "<c r=\"B1\"><f>2+3</f><v>5</v></c>",
       oAnna + "<table:table-cell table:formula=\"of:=2+3\" office:value-type=\"float\" "
               "office:value=\"5\"><text:p>5</text:p></table:table-cell>",
       "Kis" NB "Anna 5\n", ""},
      {"AFormulaWithoutASavedValueRefusesItsRow", anna + "<c r=\"B1\"><f>2+3</f></c>",
       oAnna + "<table:table-cell table:formula=\"of:=2+3\"/>", "",
       "1. sor, B1 cella: a keplet erteke nincs elmentve: nyissa meg es mentse ujra a fajlt\n"},
      {"TextIsNoScore", anna + Inline("B1", "5,5"), oAnna + OSzoveg("5,5"), "",
       "1. sor, B1 cella (\"5,5\"): szoveg, nem szam\n"},
      // A run of spaces, which an .ods keeps as one element with its count, is shown whole.
      {"ARunOfSpacesInATextIsShownWhole", anna + Inline("B1", "5  5"),
       oAnna + OSzoveg("5<text:s text:c=\"2\"/>5"), "",
       "1. sor, B1 cella (\"5  5\"): szoveg, nem szam\n"},
      {"AFormulasTextIsText", anna + "<c r=\"B1\" t=\"str\"><f>\"a\"</f><v>nem indult</v></c>", "",
       "", "1. sor, B1 cella (\"nem indult\"): szoveg, nem szam\n"},
      {"RichTextRunsAreJoinedAndThePhoneticGuideLeftOut",
       "<c r=\"A1\" t=\"inlineStr\"><is><r><t>Kis </t></r><r><rPr><b/></rPr><t>Anna</t></r>"
       "<rPh><t>KISU</t></rPh></is></c>" +
           Szam("B1", "1"),
       "<table:table-cell office:value-type=\"string\"><text:p>Kis <text:span>Anna</text:span>"
       "</text:p><office:annotation><text:p>megjegyzes</text:p></office:annotation>"
       "</table:table-cell>" +
           OSzam("1"),
       "Kis" NB "Anna 1\n", ""},
      {"LinesAndSpacesOfANameBecomeOneWord", Inline("A1", "  Szabó\nTünde  ") + Szam("B1", "1"),
       "<table:table-cell office:value-type=\"string\"><text:p>Szabó</text:p><text:p>Tünde"
       "<text:s text:c=\"3\"/>B.</text:p></table:table-cell>" +
           OSzam("1"),
       "Szab\xC3\xB3" NB "T\xC3\xBCnde 1\n", "", "Szab\xC3\xB3" NB "T\xC3\xBCnde" NB "B. 1\n"},
      {"CdataIsText",
       "<c r=\"A1\" t=\"inlineStr\"><is><t><![CDATA[Kis & Anna]]></t></is></c>" + Szam("B1", "1"),
       "<table:table-cell office:value-type=\"string\"><text:p><![CDATA[Kis & Anna]]></text:p>"
       "</table:table-cell>" +
           OSzam("1"),
       "Kis" NB "&" NB "Anna 1\n", ""},
      {"ExcelsEscapesAreTheirCharacters",
       Inline("A1", "Kis_x0020_Anna_x005F_x0041_") + Szam("B1", "1"), "",
       "Kis" NB "Anna_x0041_ 1\n", ""},
      // Hex digits in either case, as other programs write them.
      {"AnEscapeInLowerCaseHexIsItsCharacter", Inline("A1", "Szab_x00f3_") + Szam("B1", "1"), "",
       "Szab\xC3\xB3 1\n", ""},
      // An escape of a control other than a line break or a tab, or of half a surrogate pair,
      // would be no text: it stays as written.
      {"AnEscapeOfNoCharacterStaysAsWritten",
       Inline("A1", "Kis_x0001_Anna_xD800_") + Szam("B1", "1"), "", "Kis_x0001_Anna_xD800_ 1\n",
       ""},
      // A whole number is shown as its digits in the General format up to eleven of them, and
      // in the format "0" always; twelve in General show as 1.23457E+11.
      {"ANumberNameOfElevenDigitsAsShown", Szam("A1", "12345678901") + Szam("B1", "5"), "",
       "12345678901 5\n", ""},
      {"ANumberNameOfTwelveDigitsInGeneralIsNotAsShown",
       Szam("A1", "123456789012") + Szam("B1", "5"), "", "",
       "1. sor, A1 cella (\"123456789012\"): a nev szam, amelynek a megjelenese nem all a fajlban "
       "(irja be szovegkent)\n"},
      {"ANumberNameInTheFormatZeroAsShown", Szam("A1", "2", "9") + Szam("B1", "5"), "", "2 5\n",
       ""},
      {"ANumberNameInTheFilesOwnFormatZeroAsShown", Szam("A1", "2", "12") + Szam("B1", "5"), "",
       "2 5\n", ""},
      {"ANumberNameInTheFilesOwnGeneralAsShown", Szam("A1", "2", "13") + Szam("B1", "5"), "",
       "2 5\n", ""},
      {"ANumberNameAsShown", Szam("A1", "2") + Szam("B1", "5"), OSzam("2") + OSzam("5"), "2 5\n",
       ""},
      // A number name is its cell's text, not its value: 7 in the format 000 is 007.
      {"ANumberNameIsTheTextItsCellShows", "", OSzam("7", "007") + OSzam("5"), "007 5\n", ""},
      {"ANegativeNumberNameAsShown", Szam("A1", "-2") + Szam("B1", "5"), OSzam("-2") + OSzam("5"),
       "-2 5\n", ""},
      {"ANumberNameWhoseDisplayIsNotInTheFile", Szam("A1", "2.5") + Szam("B1", "5"), "", "",
       "1. sor, A1 cella (\"2.5\"): a nev szam, amelynek a megjelenese nem all a fajlban (irja be "
       "szovegkent)\n"},
      {"ANameAloneIsWrittenAlone", anna, oAnna, "Kis" NB "Anna\n", ""},
      {"OutOfSinglePrecisionRange", anna + Szam("B1", "1E+39"), oAnna + OSzam("1E+39"), "",
       "1. sor, B1 cella (\"1E+39\"): kivul esik az egyszeres pontossag tartomanyan\n"},
      {"AValueNotInTheReportsGrammar",
       anna + Szam("B1", "INF"),
       oAnna + OSzam("inf"),
       "",
       "1. sor, B1 cella (\"INF\"): a cella erteke nem olvashato szam\n",
       {},
       "1. sor, B1 cella (\"inf\"): a cella erteke nem olvashato szam\n"},
      {"AnUnknownCellType", anna + "<c r=\"B1\" t=\"x\"><v>1</v></c>", "", "",
       "1. sor, B1 cella (\"x\"): ismeretlen cellatipus\n"},
      // Cells of the .ods alone.
      {"AnErrorCodeOfLibreOfficeIsAnError", "",
       oAnna + "<table:table-cell table:formula=\"of:=A1+\" office:value-type=\"float\" "
               "office:value=\"0\"><text:p>Err:502</text:p></table:table-cell>",
       "", "1. sor, B1 cella (\"Err:502\"): hibaerteket ad a keplete\n"},
      {"AnErrorShownInAnotherLanguageIsAnError", "",
       oAnna + "<table:table-cell table:formula=\"of:=X()\" office:value-type=\"string\" "
               "office:string-value=\"\" calcext:value-type=\"error\"><text:p>#NEV?</text:p>"
               "</table:table-cell>",
       "", "1. sor, B1 cella (\"#NEV?\"): hibaerteket ad a keplete\n"},
      {"ACurrencyIsItsValue", "",
       oAnna + "<table:table-cell office:value-type=\"currency\" office:currency=\"HUF\" "
               "office:value=\"1500.5\"><text:p>1 500,50 Ft</text:p></table:table-cell>",
       "Kis" NB "Anna 1500.5\n", ""},
      {"TheStoredTextRatherThanTheShown", "",
       "<table:table-cell office:value-type=\"string\" office:string-value=\"Kis Anna\">"
       "<text:p>Kis A.</text:p></table:table-cell>" +
           OSzam("1"),
       "Kis" NB "Anna 1\n", ""},
      {"AMergedAreaCountsItsColumns", "",
       oAnna +
           "<table:table-cell table:number-columns-spanned=\"2\" office:value-type=\"float\" "
           "office:value=\"1\"><text:p>1</text:p></table:table-cell>"
           "<table:covered-table-cell/>" +
           OSzoveg("x"),
       "", "1. sor, D1 cella (\"x\"): szoveg, nem szam\n"},
      {"ARepeatedRowIsEachOfItsRows", "",
       OSor(oAnna + OSzoveg("x"), " table:number-rows-repeated=\"2\""), "",
       "1. sor, B1 cella (\"x\"): szoveg, nem szam\n2. sor, B2 cella (\"x\"): szoveg, nem "
       "szam\n"},
  };
}

// The cases of one format: those whose cell it has.
std::vector<CellaEset> CellaEsetekIn(std::string CellaEset::*forma) {
  std::vector<CellaEset> v;
  for (const CellaEset& e : CellaEsetek()) {
    if (!(e.*forma).empty()) v.push_back(e);
  }
  return v;
}

class MunkafuzetXlsxCellak : public testing::TestWithParam<CellaEset> {};
class MunkafuzetOdsCellak : public testing::TestWithParam<CellaEset> {};

TEST_P(MunkafuzetXlsxCellak, Row) {
  const CellaEset& e = GetParam();
  Xlsx x;
  x.szamformak = kSzamformak;
  x.cellaformak = kCellaformak;
  const std::string sor = e.xlsx.starts_with("<row") ? e.xlsx : "<row r=\"1\">" + e.xlsx + "</row>";
  x.lapok = {{"Munka1", sor, "", ""}};
  const Eredmeny r = Elokeszit(x.Fajl(), {}, false);
  ASSERT_EQ(r.m.hiba, "");
  EXPECT_EQ(r.ki, e.ki);
  EXPECT_EQ(r.uzenetek, e.uzenetek);
  EXPECT_EQ(r.szazalek, e.szazalek);
}

TEST_P(MunkafuzetOdsCellak, Row) {
  const CellaEset& e = GetParam();
  const std::string sor = e.ods.starts_with("<table:table-row") ? e.ods : OSor(e.ods);
  const Eredmeny r = Elokeszit(OdsLap(sor), {}, false);
  ASSERT_EQ(r.m.hiba, "");
  EXPECT_EQ(r.ki, e.odsKi.value_or(e.ki));
  EXPECT_EQ(r.uzenetek, e.odsUzenetek.value_or(e.uzenetek));
  EXPECT_EQ(r.szazalek, e.szazalek);
}

INSTANTIATE_TEST_SUITE_P(Esetek, MunkafuzetXlsxCellak,
                         testing::ValuesIn(CellaEsetekIn(&CellaEset::xlsx)),
                         [](const auto& i) { return std::string(i.param.nev); });
INSTANTIATE_TEST_SUITE_P(Esetek, MunkafuzetOdsCellak,
                         testing::ValuesIn(CellaEsetekIn(&CellaEset::ods)),
                         [](const auto& i) { return std::string(i.param.nev); });

// Values as spreadsheets store them (shortest round trip, 15 and 17 digits), each read by the
// report's own reader from the prepared rows as strtof reads the cell's text.
TEST(MunkafuzetErtekek, EveryStoredValueIsReadAsStrtofReadsIt) {
  std::string sorok;
  std::vector<std::string> ertekek;
  unsigned x = 12345;
  for (int i = 1; i <= 3000; ++i) {
    x = x * 1103515245u + 12345u;
    const double d = static_cast<double>(x % 2000000) / 1000.0 - 1000.0 + 1e-7 * (x % 7);
    char b[64];
    std::snprintf(b, sizeof b, i % 3 == 0 ? "%.17g" : i % 3 == 1 ? "%.15g" : "%.6E", d);
    ertekek.push_back(b);
    sorok += "<row r=\"" + std::to_string(i) + "\">" + Inline("A" + std::to_string(i), "V") +
             Szam("B" + std::to_string(i), b) + "</row>";
  }
  const Eredmeny r = Elokeszit(XlsxLap(sorok), {}, false);
  ASSERT_EQ(r.m.hiba, "");
  MemoriaForras m{r.ki};
  Bemenet be;
  be.Nyit(m.Forras());
  AdatRekord dx;
  for (const std::string& e : ertekek) {
    Statusz sx;
    Felsorolo::Read(sx, dx, be);
    ASSERT_EQ(sx, Statusz::norm);
    ASSERT_EQ(dx.Bp.size(), 1u);
    EXPECT_EQ(dx.Bp[0], std::strtof(e.c_str(), nullptr)) << e;
  }
}

// --- Rows and sheets -------------------------------------------------------------------------

TEST(MunkafuzetSorok, RowsAndCellsMustStandInOrder) {
  EXPECT_EQ(Elokeszit(XlsxLap("<row r=\"2\"></row><row r=\"1\"></row>")).m.hiba,
            "xl/worksheets/sheet1.xml, 1. sor: a sorok nincsenek sorrendben");
  EXPECT_EQ(
      Elokeszit(XlsxLap("<row r=\"1\">" + Szam("B1", "1") + Szam("A1", "2") + "</row>")).m.hiba,
      "xl/worksheets/sheet1.xml, 1. sor: a cellak nincsenek sorrendben");
  EXPECT_EQ(Elokeszit(XlsxLap("<row r=\"1\"></row><row r=\"1\"></row>")).m.hiba,
            "xl/worksheets/sheet1.xml, 1. sor: a sorok nincsenek sorrendben");
  EXPECT_EQ(
      Elokeszit(XlsxLap("<row r=\"1\">" + Szam("A1", "1") + Szam("A1", "2") + "</row>")).m.hiba,
      "xl/worksheets/sheet1.xml, 1. sor: a cellak nincsenek sorrendben");
  // Without references, each row and cell is the one after the last.
  const Eredmeny e = Elokeszit(
      XlsxLap("<row><c t=\"inlineStr\"><is><t>A</t></is></c><c><v>1</v></c></row>"
              "<row r=\"5\"><c t=\"inlineStr\"><is><t>B</t></is></c><c><v>x</v></c></row>"),
      {}, false);
  EXPECT_EQ(e.ki, "A 1\n");
  EXPECT_EQ(e.uzenetek, "5. sor, B5 cella (\"x\"): a cella erteke nem olvashato szam\n");
}

// A cell refused is named by its column's letters, as the spreadsheet heads it.
TEST(MunkafuzetSorok, ARefusedCellIsNamedAsTheSpreadsheetHeadsIt) {
  const char* oszlopok[] = {"B", "Z", "AA", "AZ", "BA", "ZZ", "AAA", "XFD"};
  std::string sorok, vart;
  for (std::size_t i = 0; i < std::size(oszlopok); ++i) {
    const std::string n = std::to_string(i + 1), hely = oszlopok[i] + n;
    sorok += "<row r=\"" + n + "\">" + Inline("A" + n, "N" + n) + Inline(hely, "x") + "</row>";
    vart += n + ". sor, " + hely + " cella (\"x\"): szoveg, nem szam\n";
  }
  const Eredmeny e = Elokeszit(XlsxLap(sorok), {}, false);
  EXPECT_EQ(e.m.hiba, "");
  EXPECT_EQ(e.uzenetek, vart);
}

// Excel's built-in number formats, by their ids as ECMA-376 lists them: the dates and times
// (14-22, 45-47, and the East Asian ones, 27-36 and 50-58) refuse a score, the percentages
// (9, 10) are their value, and the others are numbers.
TEST(MunkafuzetCellak, BuiltInFormatsByTheirIds) {
  std::vector<unsigned> datumok, szamok = {0, 1, 2, 3, 4, 11, 12, 13, 37, 38, 39, 40, 48, 49};
  for (unsigned id = 14; id <= 22; ++id) datumok.push_back(id);
  for (unsigned id = 27; id <= 36; ++id) datumok.push_back(id);
  for (unsigned id = 45; id <= 47; ++id) datumok.push_back(id);
  for (unsigned id = 50; id <= 58; ++id) datumok.push_back(id);
  for (unsigned id = 71; id <= 81; ++id) datumok.push_back(id);
  for (const bool datum : {true, false}) {
    for (const unsigned id : datum ? datumok : szamok) {
      Xlsx x;
      x.cellaformak = "<xf numFmtId=\"0\"/><xf numFmtId=\"" + std::to_string(id) + "\"/>";
      x.lapok = {{"Munka1", "<row r=\"1\">" + Inline("A1", "A") + Szam("B1", "7", "1") + "</row>",
                  "", ""}};
      const Eredmeny e = Elokeszit(x.Fajl(), {}, false);
      EXPECT_EQ(e.ki, datum ? "" : "A 7\n") << id;
      EXPECT_EQ(e.uzenetek, datum ? "1. sor, B1 cella: datum vagy idopont, nem pontszam\n" : "")
          << id;
    }
  }
  for (const unsigned id : {9u, 10u}) {
    Xlsx x;
    x.cellaformak = "<xf numFmtId=\"0\"/><xf numFmtId=\"" + std::to_string(id) + "\"/>";
    x.lapok = {{"Munka1", "<row r=\"1\">" + Inline("A1", "A") + Szam("B1", "0.7", "1") + "</row>",
                "", ""}};
    const Eredmeny e = Elokeszit(x.Fajl(), {}, false);
    EXPECT_EQ(e.ki, "A 0.7\n") << id;
    EXPECT_TRUE(e.szazalek) << id;
  }
}

// A workbook saved as Strict Open XML, whose parts name the ISO namespaces, reads alike.
// A file of an older LibreOffice keeps a formula's error as the number 0 beside the error's
// text: each such text is an error, a text like one that no formula gave is text.
TEST(MunkafuzetCellak, OdsErrorsKeptAsZeroAreKnownByTheirText) {
  for (const char* h :
       {"#DIV/0!", "#N/A", "#NAME?", "#NULL!", "#NUM!", "#REF!", "#VALUE!", "Err:504"}) {
    const std::string cella = std::string("<table:table-cell table:formula=\"of:=X\" ") +
                              "office:value-type=\"float\" office:value=\"0\"><text:p>" + h +
                              "</text:p></table:table-cell>";
    EXPECT_EQ(Elokeszit(OdsLap(OSor(OSzoveg("A") + cella)), {}, false).uzenetek,
              std::string("1. sor, B1 cella (\"") + h + "\"): hibaerteket ad a keplete\n");
  }
  EXPECT_EQ(Elokeszit(OdsLap(OSor(OSzoveg("A") + OSzam("0", "#N/A"))), {}, false).ki, "A 0\n");
}

// A one-sheet workbook (A 7) whose relation to its sheet says mire instead of its target.
std::string LapKapcsolattal(const std::string& mire) {
  Xlsx x;
  x.lapok = {{"Munka1", "<row r=\"1\">" + Inline("A1", "A") + Szam("B1", "7") + "</row>", "", ""}};
  std::vector<ZipResz> r = x.Reszek();
  bool volt = false;
  for (ZipResz& z : r) {
    const std::string cel = "Target=\"worksheets/sheet1.xml\"";
    if (const std::size_t i = z.adat.find(cel); i != std::string::npos) {
      z.adat.replace(i, cel.size(), mire);
      volt = true;
    }
  }
  EXPECT_TRUE(volt);
  return ZipIr(r);
}

// A relationship to a target outside the package names no part of it, even where a part of that
// name is there: the sheet it names is not read.
TEST(MunkafuzetLapok, ASheetLinkedOutsideTheWorkbookIsNotRead) {
  const Eredmeny e = Elokeszit(
      LapKapcsolattal("Target=\"worksheets/sheet1.xml\" TargetMode=\"External\""), {}, false);
  EXPECT_EQ(e.m.hiba, "a(z) \"Munka1\" lap resze nem talalhato");
  EXPECT_EQ(e.ki, "");
}

// A relation's target is a path from the part's folder: "." stays there, ".." goes up one.
TEST(MunkafuzetLapok, ATargetWithDotsNamesTheSheetItLeadsTo) {
  const Eredmeny e =
      Elokeszit(LapKapcsolattal("Target=\"../xl/./worksheets/sheet1.xml\""), {}, false);
  EXPECT_EQ(e.m.hiba, "");
  EXPECT_EQ(e.ki, "A 7\n");
}

TEST(MunkafuzetCellak, StrictOpenXmlReadsAlike) {
  Xlsx x;
  x.lapok = {{"Munka1", "<row r=\"1\">" + Inline("A1", "A") + Szam("B1", "7") + "</row>", "", ""}};
  std::vector<ZipResz> r = x.Reszek();
  auto csere = [](std::string& s, const std::string& mit, const std::string& mire) {
    for (std::size_t i = 0; (i = s.find(mit, i)) != std::string::npos; i += mire.size())
      s.replace(i, mit.size(), mire);
  };
  for (ZipResz& z : r) {
    csere(z.adat, "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
          "http://purl.oclc.org/ooxml/spreadsheetml/main");
    csere(z.adat, "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
          "http://purl.oclc.org/ooxml/officeDocument/relationships");
  }
  const Eredmeny e = Elokeszit(ZipIr(r), {}, false);
  EXPECT_EQ(e.m.hiba, "");
  EXPECT_EQ(e.ki, "A 7\n");
}

// Only the spreadsheet's own elements are its rows and cells: an extension's, even of a
// namespace as long as the spreadsheet's, is none of them. A prefix the sheet never declared
// makes an attribute unknown, not the sheet unreadable; a cell's reference without a row is no
// reference, and the cell is the next one.
TEST(MunkafuzetSorok, ElementsOfOtherNamespacesAndReferencesWithoutARow) {
  const std::string idegen = "http://schemas.openxmlformats.org/spreadsheetml/2006/mai2";
  ASSERT_EQ(idegen.size(),
            std::string_view("http://schemas.openxmlformats.org/spreadsheetml/2006/main").size());
  for (const std::string& ter : {idegen, std::string("urn:x-kiterjesztes")}) {
    const Eredmeny e = Elokeszit(
        XlsxLap("<row r=\"1\">" + Inline("A1", "A") + Szam("B1", "1") + "<x:c xmlns:x=\"" + ter +
                "\" r=\"C1\"><x:v>2</x:v></x:c></row><x:row xmlns:x=\"" + ter +
                "\" r=\"2\"><x:c r=\"A2\" t=\"inlineStr\"><x:is><x:t>B</x:t></x:is></x:c></x:row>"),
        {}, false);
    EXPECT_EQ(e.m.hiba, "") << ter;
    EXPECT_EQ(e.ki, "A 1\n") << ter;
  }
  // (On a first row of many: the rest of the sheet is still read, past the parser's first
  // pieces.)
  std::string sorok =
      "<row r=\"1\" nincs:ilyen=\"1\">" + Inline("A1", "A") + Szam("B1", "1") + "</row>";
  std::string vart = "A 1\n";
  for (int i = 2; i <= 20000; ++i) {
    const std::string r = std::to_string(i);
    sorok += "<row r=\"" + r + "\">" + Inline("A" + r, "A") + Szam("B" + r, r) + "</row>";
    vart += "A " + r + "\n";
  }
  const Eredmeny n = Elokeszit(XlsxLap(sorok), {}, false);
  EXPECT_EQ(n.m.hiba, "");
  EXPECT_EQ(n.ki, vart);
  const Eredmeny r = Elokeszit(
      XlsxLap("<row r=\"1\">" + Inline("A1", "A") + Inline("Z", "x") + "</row>"), {}, false);
  EXPECT_EQ(r.uzenetek, "1. sor, B1 cella (\"x\"): szoveg, nem szam\n");
}

TEST(MunkafuzetSorok, HiddenRowsAndColumnsAreReadAndCounted) {
  Xlsx x;
  x.lapok = {{"Munka1",
              "<row r=\"1\">" + Inline("A1", "A") + Szam("B1", "1") + Szam("C1", "2") + "</row>" +
                  "<row r=\"2\" hidden=\"1\">" + Inline("A2", "B") + Szam("C2", "3") + "</row>",
              "<cols><col min=\"3\" max=\"3\" hidden=\"1\"/></cols>", ""}};
  const Eredmeny e = Elokeszit(x.Fajl(), {}, false);
  EXPECT_EQ(e.ki, "A 1 2\nB 3\n");
  EXPECT_EQ(e.rejtettSorok, 1u);
  EXPECT_EQ(e.rejtettCellak, 2u);

  // The name's column hidden: each name is a hidden cell too.
  x.lapok[0].elotte = "<cols><col min=\"1\" max=\"1\" hidden=\"1\"/></cols>";
  EXPECT_EQ(Elokeszit(x.Fajl(), {}, false).rejtettCellak, 2u);

  const Eredmeny o =
      Elokeszit(OdsLap("<table:table-column/><table:table-column table:visibility=\"collapse\"/>" +
                       OSor(OSzoveg("A") + OSzam("1")) +
                       OSor(OSzoveg("B") + OSzam("2"), " table:visibility=\"collapse\"")),
                {}, false);
  EXPECT_EQ(o.ki, "A 1\nB 2\n");
  EXPECT_EQ(o.rejtettSorok, 1u);
  EXPECT_EQ(o.rejtettCellak, 2u);
}

TEST(MunkafuzetSorok, OdsRowsAndColumnsHiddenByAFilterAreCountedWhereTheyStand) {
  const Eredmeny e =
      Elokeszit(OdsLap("<table:table-column table:number-columns-repeated=\"2\"/>"
                       "<table:table-column table:visibility=\"filter\"/>" +
                       OSor(OSzoveg("A") + OSzam("1") + OSzam("2")) +
                       OSor(OSzoveg("B") + OSzam("3"), " table:visibility=\"filter\"")),
                {}, false);
  EXPECT_EQ(e.ki, "A 1 2\nB 3\n");
  EXPECT_EQ(e.rejtettSorok, 1u);
  EXPECT_EQ(e.rejtettCellak, 1u);  // the third column's, of the first row
}

// A count of a run that is no count refuses the sheet; a run may end at the sheet's last column
// but not pass it.
TEST(MunkafuzetSorok, OdsRunsOutsideTheSheetOrOfNoCountAreRefused) {
  struct {
    std::string sorok, hiba;
  } const esetek[] = {
      {OSor(OSzoveg("A"), " table:number-rows-repeated=\"0\""), "ervenytelen sorismetles"},
      {OSor(OSzoveg("A"), " table:number-rows-repeated=\"2x\""), "ervenytelen sorismetles"},
      {OSor(OSzoveg("A") + "<table:table-cell table:number-columns-repeated=\"0\"/>"),
       "ervenytelen cellaismetles"},
      {OSor(OSzoveg("A") + "<table:table-cell table:number-columns-repeated=\"-1\"/>"),
       "ervenytelen cellaismetles"},
      {OSor(OSzoveg("A") + "<table:table-cell table:number-columns-repeated=\"4294967297\"/>"),
       "ervenytelen cellaismetles"},
      {OSor(OSzoveg("A") + "<table:table-cell table:number-columns-repeated=\"16382\"/>" +
            "<table:table-cell office:value-type=\"float\" office:value=\"1\" "
            "table:number-columns-repeated=\"2\"><text:p>1</text:p></table:table-cell>"),
       "tobb oszlop, mint amennyi egy lapon lehet"},
      {OSor(OSzoveg("A") + "<table:table-cell table:number-columns-repeated=\"16382\"/>" +
            OSzam("1")),
       ""},
  };
  for (const auto& x : esetek) {
    const Eredmeny e = Elokeszit(OdsLap(x.sorok), {}, false);
    EXPECT_EQ(e.m.hiba, x.hiba.empty() ? "" : "content.xml, 1. sor: " + x.hiba) << x.sorok;
    if (x.hiba.empty()) {
      EXPECT_EQ(e.ki, "A 1\n");
    }
  }
}

// A table in a sheet's drawing is none of the sheets, and the sheet goes on after it.
TEST(MunkafuzetSorok, OdsATableInADrawingIsNoSheet) {
  const Eredmeny e =
      Elokeszit(OdsLap(OSor(OSzoveg("A") + OSzam("1")) +
                       "<table:shapes><draw:frame><table:table table:name=\"abra\"/></draw:frame>"
                       "</table:shapes>" +
                       OSor(OSzoveg("B") + OSzam("2"))),
                {}, false);
  EXPECT_EQ(e.m.hiba, "");
  EXPECT_EQ(e.m.lapok, 1u);
  EXPECT_EQ(e.ki, "A 1\nB 2\n");
}

TEST(MunkafuzetSorok, OdsRunsOfCellsAndRowsAreExpandedAndEmptyRunsSkipped) {
  const Eredmeny e = Elokeszit(
      OdsLap(OSor(OSzoveg("Anna") +
                      "<table:table-cell office:value-type=\"float\" office:value=\"2\" "
                      "table:number-columns-repeated=\"3\"><text:p>2</text:p></table:table-cell>"
                      "<table:table-cell table:number-columns-repeated=\"16380\"/>",
                  " table:number-rows-repeated=\"2\"") +
             "<table:table-row table:number-rows-repeated=\"1048570\"><table:table-cell "
             "table:number-columns-repeated=\"16384\"/></table:table-row>" +
             OSor("<table:table-cell table:number-columns-spanned=\"2\" "
                  "office:value-type=\"string\"><text:p>Bela</text:p></table:table-cell>"
                  "<table:covered-table-cell office:value-type=\"float\" office:value=\"9\"/>" +
                  OSzam("1"))),
      {}, false);
  EXPECT_EQ(e.m.hiba, "");
  EXPECT_EQ(e.ki, "Anna 2 2 2\nAnna 2 2 2\nBela 1\n");
  EXPECT_EQ(e.uzenetek, "");
  // The same row repeated past a sheet's last row is refused.
  EXPECT_EQ(Elokeszit(OdsLap(OSor(OSzoveg("A"), " table:number-rows-repeated=\"1048577\""))).m.hiba,
            "content.xml, 1. sor: tobb sor, mint amennyi egy lapon lehet");
}

TEST(MunkafuzetLapok, TheFirstSheetOrTheOneNamedOrNumbered) {
  Xlsx x;
  x.lapok = {
      {"Selejtezo", "<row r=\"1\">" + Inline("A1", "A") + Szam("B1", "1") + "</row>", "", ""},
      {"2", "<row r=\"1\">" + Inline("A1", "B") + Szam("B1", "2") + "</row>", "", ""},
      {"Dontő", "<row r=\"1\">" + Inline("A1", "C") + Szam("B1", "3") + "</row>", "", "hidden"}};
  Ods o;
  o.stilusok =
      "<style:style style:name=\"ta2\" style:family=\"table\"><style:table-properties "
      "table:display=\"false\"/></style:style>";
  for (const Xlsx::Lap& l : x.lapok) {
    o.lapok.push_back({l.nev,
                       OSor(OSzoveg(l.nev == "Selejtezo" ? "A"
                                    : l.nev == "2"       ? "B"
                                                         : "C") +
                            OSzam(l.nev == "Selejtezo" ? "1"
                                  : l.nev == "2"       ? "2"
                                                       : "3")),
                       l.allapot.empty() ? "" : "ta2"});
  }
  for (const std::string& f : {x.Fajl(), o.Fajl()}) {
    const Eredmeny elso = Elokeszit(f, {}, false);
    EXPECT_EQ(elso.ki, "A 1\n");
    EXPECT_EQ(elso.m.lap, "Selejtezo");
    EXPECT_EQ(elso.m.lapok, 3u);
    const Eredmeny harmadik = Elokeszit(f, "3", false);
    EXPECT_EQ(harmadik.ki, "C 3\n");
    EXPECT_EQ(harmadik.m.lapSorszam, 3u);
    EXPECT_TRUE(harmadik.m.rejtettLap);
    EXPECT_EQ(Elokeszit(f, "Dontő", false).ki, "C 3\n");
    // "2" names the second sheet both ways: no doubt.
    EXPECT_EQ(Elokeszit(f, "2", false).ki, "B 2\n");
    EXPECT_EQ(Elokeszit(f, "Nincs", false).m.hiba,
              "nincs ilyen lap a munkafuzetben: Nincs (a lapok: \"Selejtezo\", \"2\", \"Dontő\")");
    EXPECT_TRUE(Elokeszit(f, "Nincs", false).m.lapHiba);
    // Numbers count from 1, to the last sheet.
    for (const char* szam : {"0", "4", "00"}) {
      EXPECT_EQ(Elokeszit(f, szam, false).m.hiba,
                std::string("nincs ilyen lap a munkafuzetben: ") + szam +
                    " (a lapok: \"Selejtezo\", \"2\", \"Dontő\")");
    }
  }
}

// A sheet Excel keeps out of its own list (veryHidden) is hidden as much as a hidden one; one
// stated visible is not.
TEST(MunkafuzetLapok, AVeryHiddenSheetIsHiddenAndAVisibleOneIsNot) {
  Xlsx x;
  x.lapok = {
      {"Lathato", "<row r=\"1\">" + Inline("A1", "A") + Szam("B1", "1") + "</row>", "", "visible"},
      {"Elrejtett", "<row r=\"1\">" + Inline("A1", "B") + Szam("B1", "2") + "</row>", "",
       "veryHidden"}};
  const Eredmeny lathato = Elokeszit(x.Fajl(), "1", false);
  EXPECT_EQ(lathato.ki, "A 1\n");
  EXPECT_FALSE(lathato.m.rejtettLap);
  const Eredmeny elrejtett = Elokeszit(x.Fajl(), "2", false);
  EXPECT_EQ(elrejtett.ki, "B 2\n");
  EXPECT_TRUE(elrejtett.m.rejtettLap);
}

// Two sheets of one name (which no spreadsheet saves): the name chooses the first of them, both
// for the rows read and for what is said of it.
TEST(MunkafuzetLapok, OfTwoSheetsOfOneNameTheFirstIsRead) {
  Ods o;
  o.lapok = {{"Dont", OSor(OSzoveg("A") + OSzam("1")), ""},
             {"Dont", OSor(OSzoveg("B") + OSzam("2")), ""}};
  const Eredmeny e = Elokeszit(o.Fajl(), "Dont", false);
  EXPECT_EQ(e.m.hiba, "");
  EXPECT_EQ(e.ki, "A 1\n");
  EXPECT_EQ(e.m.lapSorszam, 1u);
}

TEST(MunkafuzetLapok, ANumberThatNamesOneSheetAndNumbersAnotherIsAsked) {
  Xlsx x;
  x.lapok = {{"3", "<row r=\"1\">" + Inline("A1", "A") + Szam("B1", "1") + "</row>", "", ""},
             {"B", "", "", ""},
             {"C", "<row r=\"1\">" + Inline("A1", "C") + Szam("B1", "3") + "</row>", "", ""}};
  Ods o;
  for (const Xlsx::Lap& l : x.lapok)
    o.lapok.push_back({l.nev, OSor(OSzoveg("X") + OSzam("1")), ""});
  for (const std::string& f : {x.Fajl(), o.Fajl()}) {
    const Eredmeny e = Elokeszit(f, "3", false);
    EXPECT_EQ(e.m.hiba,
              "a(z) --lap=3 ket lapot is jelolhet: a(z) 3. lapot (\"C\") es a(z) \"3\" nevu 1. "
              "lapot; nevezze at az egyiket");
  }
}

// An .xlsx merged area keeps its other cells empty; one with a value would be a score nobody
// sees, and refuses the sheet. Its first cell is read as the name.
TEST(MunkafuzetSorok, AValueHiddenUnderAMergedAreaRefusesTheSheet) {
  Xlsx x;
  const std::string sorok =
      "<row r=\"1\">" + Inline("A1", "Kis Anna") + "<c r=\"B1\"/>" + Szam("C1", "5") + "</row>";
  x.lapok = {{"Munka1",
              sorok + "</sheetData><mergeCells><mergeCell ref=\"A1:B1\"/></mergeCells>"
                      "<sheetData>",
              "", ""}};
  const Eredmeny jo = Elokeszit(x.Fajl(), {}, false);
  EXPECT_EQ(jo.m.hiba, "");
  EXPECT_EQ(jo.ki, "Kis" NB "Anna 5\n");
  x.lapok[0].sorok = "<row r=\"1\">" + Inline("A1", "Kis Anna") + Szam("B1", "9") +
                     Szam("C1", "5") +
                     "</row></sheetData><mergeCells><mergeCell "
                     "ref=\"A1:B1\"/></mergeCells><sheetData>";
  EXPECT_EQ(
      Elokeszit(x.Fajl(), {}, false).m.hiba,
      "xl/worksheets/sheet1.xml, 1. sor: a(z) A1:B1 osszevont terulet egy nem elso cellajaban "
      "ertek all, amelyet a tablazat nem mutat; bontsa fel az osszevonast, vagy torolje az "
      "erteket");
}

TEST(MunkafuzetLapok, AChartSheetIsNoWorksheet) {
  Xlsx x;
  x.lapok = {{"Diagram", "", "", ""}};
  std::vector<ZipResz> r = x.Reszek();
  for (ZipResz& z : r) {
    if (z.nev == "xl/_rels/workbook.xml.rels") {
      const std::size_t i = z.adat.find("/worksheet\"");
      z.adat.replace(i, 11, "/chartsheet\"");
    }
  }
  EXPECT_EQ(Elokeszit(ZipIr(r)).m.hiba,
            "a(z) \"Diagram\" lap nem munkalap (chartsheet); valasszon masikat: --lap=NEV");
}

// --- The header ------------------------------------------------------------------------------

struct FejlecEset {
  const char* nev;
  std::string elsoSor;  // the .xlsx cells of the first row; the second is "Kis Anna 5"
  std::optional<bool> megadva;
  std::size_t fejlec;  // the header's row, 0 for none
  std::string elsoKi;  // what the first row is written as, when it is a competitor
  std::string hiba;
};

std::vector<FejlecEset> FejlecEsetek() {
  const std::string cim = Inline("A1", "Név");
  return {
      {"TextScoresAreTitles",
       Inline("A1", "Versenyzők") + Inline("B1", "1. forduló"),
       {},
       1,
       "",
       ""},
      {"DatesAreTitles", Inline("A1", "Csapat") + Szam("B1", "46377", "2"), {}, 1, "", ""},
      {"NumbersOneToNUnderATitle", cim + Szam("B1", "1") + Szam("C1", "2"), {}, 1, "", ""},
      {"NumbersOneToNWithoutATitleAreAsked",
       Inline("A1", "Kozep") + Szam("B1", "1") + Szam("C1", "2"),
       {},
       0,
       "",
       "a(z) 1. sor fejlec is lehet, versenyzo is (\"Kozep\" es szamok); valasszon: --fejlec vagy "
       "--nincs-fejlec"},
      {"TheOptionDecides", Inline("A1", "Kozep") + Szam("B1", "1") + Szam("C1", "2"), true, 1, "",
       ""},
      {"TheOptionDecidesTheOtherWay", Inline("A1", "Kozep") + Szam("B1", "1") + Szam("C1", "2"),
       false, 0, "Kozep 1 2\n", ""},
      {"ASingleOneIsAScore", Inline("A1", "Kozep") + Szam("B1", "1"), {}, 0, "Kozep 1\n", ""},
      {"ACompetitorFirst",
       Inline("A1", "Kis Bela") + Szam("B1", "4"),
       {},
       0,
       "Kis" NB "Bela 4\n",
       ""},
      {"ATitleAlone", cim, {}, 1, "", ""},
      {"ANameAlone", Inline("A1", "Kis Bela"), {}, 0, "Kis" NB "Bela\n", ""},
  };
}

class MunkafuzetFejlec : public testing::TestWithParam<FejlecEset> {};

TEST_P(MunkafuzetFejlec, FirstRowAsTheExportsFirstRow) {
  const FejlecEset& e = GetParam();
  Xlsx x;
  x.cellaformak = kCellaformak;
  x.lapok = {{"Munka1",
              "<row r=\"1\">" + e.elsoSor + "</row><row r=\"2\">" + Inline("A2", "Kis Anna") +
                  Szam("B2", "5") + "</row>",
              "", ""}};
  const Eredmeny r = Elokeszit(x.Fajl(), {}, e.megadva);
  EXPECT_EQ(r.fejlecHiba, e.hiba);
  if (!e.hiba.empty()) {
    EXPECT_EQ(r.ki, "");
    return;
  }
  EXPECT_EQ(r.fejlec, e.fejlec);
  EXPECT_EQ(r.ki, e.elsoKi + "Kis" NB "Anna 5\n");
}

INSTANTIATE_TEST_SUITE_P(Esetek, MunkafuzetFejlec, testing::ValuesIn(FejlecEsetek()),
                         [](const auto& i) { return std::string(i.param.nev); });

}  // namespace
