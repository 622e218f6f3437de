#include "Xml.h"

#include <expat.h>

#include <climits>
#include <new>

namespace {

// Between a name's namespace and its local name, as expat is asked to join them: a byte no
// namespace name holds.
constexpr char kElvalaszto = '\x01';

XmlNev Nev(const char* s) {
  const std::string_view n(s);
  const std::size_t i = n.rfind(kElvalaszto);
  if (i == std::string_view::npos) return {{}, n};
  return {n.substr(0, i), n.substr(i + 1)};
}

}  // namespace

const char* XmlAttributumok::Ertek(std::string_view ter, std::string_view helyi) const {
  // Whether the NUL-terminated s begins with r: a mismatch, the NUL among them, ends it early.
  const auto kezdodik = [](const char*& s, std::string_view r) {
    for (char c : r) {
      if (*s++ != c) return false;
    }
    return true;
  };
  for (const char** i = a; *i != nullptr; i += 2) {
    const char* s = *i;
    if ((ter.empty() || (kezdodik(s, ter) && *s++ == kElvalaszto)) && kezdodik(s, helyi) &&
        *s == '\0')
      return i[1];
  }
  return nullptr;
}

XmlOlvaso::XmlOlvaso(XmlKezelo kezelo) : k(kezelo) {
  XML_Parser x = XML_ParserCreateNS("UTF-8", kElvalaszto);
  if (x == nullptr) throw std::bad_alloc();
  p = x;
  XML_SetUserData(x, this);
  XML_SetElementHandler(
      x,
      [](void* u, const XML_Char* nev, const XML_Char** a) {
        auto* o = static_cast<XmlOlvaso*>(u);
        o->k.kezdet(o->k.ctx, Nev(nev), XmlAttributumok{a});
        o->Utana();
      },
      [](void* u, const XML_Char* nev) {
        auto* o = static_cast<XmlOlvaso*>(u);
        o->k.veg(o->k.ctx, Nev(nev));
        o->Utana();
      });
  XML_SetCharacterDataHandler(x, [](void* u, const XML_Char* s, int n) {
    auto* o = static_cast<XmlOlvaso*>(u);
    o->k.szoveg(o->k.ctx, std::string_view(s, static_cast<std::size_t>(n)));
    o->Utana();
  });
  XML_SetStartDoctypeDeclHandler(
      x, [](void* u, const XML_Char*, const XML_Char*, const XML_Char*, int) {
        static_cast<XmlOlvaso*>(u)->Megallit(
            "dokumentumtipus-deklaracio (DOCTYPE), amely nem "
            "allhat munkafuzetben");
      });
}

XmlOlvaso::~XmlOlvaso() {
  XML_ParserFree(static_cast<XML_Parser>(p));
}

bool XmlOlvaso::Olvas(std::string_view darab, bool vege) {
  auto* x = static_cast<XML_Parser>(p);
  if (!sajatHiba.empty()) return false;
  constexpr std::size_t kLegfeljebb = INT_MAX / 2;
  for (;;) {
    const bool utolso = darab.size() <= kLegfeljebb;
    const std::string_view d = darab.substr(0, kLegfeljebb);
    darab.remove_prefix(d.size());
    if (XML_Parse(x, d.data(), static_cast<int>(d.size()), utolso && vege) != XML_STATUS_OK) {
      if (XML_GetErrorCode(x) == XML_ERROR_NO_MEMORY) throw std::bad_alloc();
      return false;
    }
    if (utolso) return sajatHiba.empty();
  }
}

void XmlOlvaso::Utana() {
  if (k.hiba != nullptr && !k.hiba->empty() && sajatHiba.empty()) Megallit(*k.hiba);
}

void XmlOlvaso::Megallit(std::string ok) {
  if (sajatHiba.empty()) sajatHiba = std::move(ok);
  XML_StopParser(static_cast<XML_Parser>(p), XML_FALSE);
}

std::string XmlOlvaso::Hiba() const {
  auto* x = static_cast<XML_Parser>(p);
  const std::string sor = std::to_string(XML_GetCurrentLineNumber(x)) + ". sor: ";
  if (!sajatHiba.empty()) return sor + sajatHiba;
  return sor + "nem ervenyes XML (" + XML_ErrorString(XML_GetErrorCode(x)) + ")";
}
