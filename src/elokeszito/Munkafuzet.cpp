#include "Munkafuzet.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "Szammezo.h"
#include "Zip.h"

namespace {

constexpr std::string_view kOdsMime = "application/vnd.oasis.opendocument.spreadsheet";

// The bytes of a compound document's header, and the name of the stream an encrypted Office
// file keeps its workbook in, as the directory writes it (UTF-16LE).
constexpr std::string_view kOsszetett = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr char16_t kTitkositott[] = u"EncryptedPackage";

// A part inflated on a thread of its own while libxml2 parses the pieces inflated before: on a
// large sheet the two together take little more than the parse alone. The pieces go through a
// short queue, so that memory stays a few of them, however large the part.
class Futoszalag {
 public:
  // From the inflating thread: the next bytes.
  static bool Tesz(void* ctx, std::string_view d) {
    auto& s = *static_cast<Futoszalag*>(ctx);
    s.tolt.append(d);
    if (s.tolt.size() >= kDarab) s.Kiad();
    return true;
  }
  // From the inflating thread, last: how the inflate ended.
  void Vege(ZipHiba h) {
    Kiad();
    std::lock_guard<std::mutex> l(m);
    hiba = h;
    vege = true;
    cv.notify_all();
  }
  // The next piece; false at the end.
  bool Vesz(std::string& darab) {
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return !kesz.empty() || vege; });
    if (kesz.empty()) return false;
    ures.push_back(std::move(darab));
    darab = std::move(kesz.front());
    kesz.pop_front();
    cv.notify_all();
    return true;
  }
  ZipHiba Hiba() const { return hiba; }

 private:
  static constexpr std::size_t kDarab = 256 * 1024;
  static constexpr std::size_t kElore = 4;  // pieces inflated ahead of the parse

  void Kiad() {
    std::unique_lock<std::mutex> l(m);
    if (!tolt.empty()) {
      cv.wait(l, [&] { return kesz.size() < kElore; });
      kesz.push_back(std::move(tolt));
      cv.notify_all();
      tolt.clear();
      if (!ures.empty()) {
        tolt = std::move(ures.back());
        tolt.clear();
        ures.pop_back();
      }
    }
  }

  std::mutex m;
  std::condition_variable cv;
  std::deque<std::string> kesz;   // inflated, not yet parsed
  std::vector<std::string> ures;  // parsed, their memory kept for the next
  std::string tolt;               // being filled, by the inflating thread alone
  bool vege = false;
  ZipHiba hiba = ZipHiba::nincs;
};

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
  if (fajl.find(nev) != std::string_view::npos) return munkafuzet::kJelszavas;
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
  if (!lap->empty() && lap->size() < 10 &&
      lap->find_first_not_of("0123456789") == std::string::npos) {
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
  for (std::size_t i = 0; i < nevek.size(); ++i)
    v.hiba += (i == 0 ? " \"" : ", \"") + nevek[i] + "\"";
  v.hiba += ")";
  return v;
}

std::string ReszOlvas(const Zip& zip, const ZipBejegyzes& e, XmlKezelo k) {
  Futoszalag sz;
  std::thread kibonto([&] {
    bool megallt = false;
    sz.Vege(zip.Kicsomagol(e, {&sz, &Futoszalag::Tesz}, megallt));
  });
  struct Darabok {
    Futoszalag& sz;
    std::string darab;
    static std::string_view Kovetkezo(void* ctx) {
      auto& d = *static_cast<Darabok*>(ctx);
      if (!d.sz.Vesz(d.darab)) d.darab.clear();
      return d.darab;
    }
  } d{sz, {}};
  XmlOlvaso x(k);
  const bool jo = x.Olvas({&d, &Darabok::Kovetkezo});
  // However the parse ended, the part is inflated to its end, and so checked: one damaged
  // halfway is refused for the damage, not for the XML it made no sense of.
  while (sz.Vesz(d.darab)) {
  }
  kibonto.join();
  if (sz.Hiba() != ZipHiba::nincs) return e.nev + ": " + Zip::Oka(sz.Hiba());
  if (!jo) return e.nev + ", " + x.Hiba();
  return "";
}

unsigned AttributumSzam(std::optional<std::string_view> v, unsigned nincs, unsigned rossz) {
  if (!v) return nincs;
  const std::string_view s = *v;
  if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string_view::npos)
    return rossz;
  unsigned n = 0;
  for (char c : s) n = n * 10 + static_cast<unsigned>(c - '0');
  return n;
}

bool TaroltSzam(std::string_view s) {
  const SzamFajta f = SzamFajtaja(s);
  return f == SzamFajta::egesz || f == SzamFajta::pont;
}

}  // namespace munkafuzet
