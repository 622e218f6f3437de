#include "Munkafuzet.h"

#include "Szammezo.h"
#include "Ures.h"
#include "Zip.h"

namespace {

constexpr std::string_view kOdsMime = "application/vnd.oasis.opendocument.spreadsheet";

// The bytes of a compound document's header, and the name of the stream an encrypted Office
// file keeps its workbook in, as the directory writes it (UTF-16LE).
constexpr std::string_view kOsszetett = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr char16_t kTitkositott[] = u"EncryptedPackage";

}  // namespace

bool ZipFajl(std::string_view fajl) {
  return fajl.starts_with("PK\x03\x04") || fajl.starts_with("PK\x05\x06");
}

std::string OsszetettDokumentum(std::string_view fajl) {
  if (!fajl.starts_with(kOsszetett)) return "";
  std::string nev;
  for (const char16_t c : std::u16string_view(kTitkositott)) {
    nev += static_cast<char>(c);
    nev += '\0';
  }
  if (fajl.find(nev) != std::string_view::npos)
    return munkafuzet::kJelszavas;
  return "regi Excel-munkafuzet (.xls) vagy mas Office-dokumentum: mentse .xlsx vagy .ods "
         "formatumban";
}

MunkafuzetOlvasas OlvasMunkafuzet(std::string_view fajl, const std::optional<std::string>& lap,
                                  SorFogado ide) {
  Zip zip;
  if (const ZipHiba h = zip.Megnyit(fajl); h != ZipHiba::nincs) {
    MunkafuzetOlvasas o;
    o.hiba = Zip::Oka(h);
    return o;
  }
  // An OpenDocument file names its kind in its first entry, stored; a workbook of Office Open
  // XML names its parts' kinds in [Content_Types].xml.
  if (const ZipBejegyzes* m = zip.Keres("mimetype"); m != nullptr) {
    std::string mime;
    if (const ZipHiba h = zip.KicsomagolMind(*m, mime); h != ZipHiba::nincs) {
      MunkafuzetOlvasas o;
      o.fajta = MunkafuzetFajta::ods;
      o.hiba = std::string("mimetype: ") + Zip::Oka(h);
      return o;
    }
    if (mime == kOdsMime) return munkafuzet::OlvasOds(zip, lap, ide);
    MunkafuzetOlvasas o;
    o.fajta = MunkafuzetFajta::ods;
    o.hiba = "OpenDocument-fajl, de nem tablazat (" + mime.substr(0, 80) + ")";
    return o;
  }
  return munkafuzet::OlvasXlsx(zip, lap, ide);
}

namespace munkafuzet {

Valasztas LapotValaszt(const std::vector<std::string>& nevek,
                       const std::optional<std::string>& lap) {
  Valasztas v;
  if (nevek.empty()) {
    v.hiba = "nincs egy lap sem a munkafuzetben";
    return v;
  }
  if (!lap) return v;
  std::optional<std::size_t> nevvel, szammal;
  for (std::size_t i = 0; i < nevek.size(); ++i) {
    if (nevek[i] == *lap && !nevvel) nevvel = i;
  }
  if (!lap->empty() && lap->size() < 10 && lap->find_first_not_of("0123456789") == std::string::npos) {
    const std::size_t n = std::stoul(*lap);
    if (n >= 1 && n <= nevek.size()) szammal = n - 1;
  }
  if (nevvel && szammal && *nevvel != *szammal) {
    v.hiba = "a(z) --lap=" + *lap + " ket lapot is jelolhet: a(z) " + std::to_string(*szammal + 1) +
             ". lapot (\"" + nevek[*szammal] + "\") es a(z) \"" + *lap + "\" nevu " +
             std::to_string(*nevvel + 1) + ". lapot; nevezze at az egyiket";
    return v;
  }
  if (nevvel || szammal) {
    v.index = nevvel ? *nevvel : *szammal;
    return v;
  }
  v.hiba = "nincs ilyen lap a munkafuzetben: " + *lap + " (a lapok:";
  for (std::size_t i = 0; i < nevek.size(); ++i) v.hiba += (i == 0 ? " \"" : ", \"") + nevek[i] + "\"";
  v.hiba += ")";
  return v;
}

std::string ReszOlvas(const Zip& zip, const ZipBejegyzes& e, XmlKezelo k) {
  XmlOlvaso x(k);
  struct Etetes {
    XmlOlvaso* x;
    bool rossz = false;
  } et{&x};
  bool megallt = false;
  const ZipHiba h = zip.Kicsomagol(e,
                                   {&et,
                                    [](void* c, std::string_view d) {
                                      auto* t = static_cast<Etetes*>(c);
                                      t->rossz = !t->x->Olvas(d, false);
                                      return !t->rossz;
                                    }},
                                   megallt);
  if (h != ZipHiba::nincs) return e.nev + ": " + Zip::Oka(h);
  if (et.rossz || !x.Olvas({}, true)) return e.nev + ", " + x.Hiba();
  return "";
}

std::string_view Vagva(std::string_view s) {
  while (!s.empty() && Ures(s.front())) s.remove_prefix(1);
  while (!s.empty() && Ures(s.back())) s.remove_suffix(1);
  return s;
}

bool TaroltSzam(std::string_view s) {
  const SzamFajta f = SzamFajtaja(s);
  return f == SzamFajta::egesz || f == SzamFajta::pont;
}

}  // namespace munkafuzet
