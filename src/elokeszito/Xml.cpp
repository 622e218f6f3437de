#include "Xml.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>

#include <climits>
#include <cstring>
#include <new>

namespace {

std::string_view Nezet(const xmlChar* s) {
  return s == nullptr ? std::string_view() : std::string_view(reinterpret_cast<const char*>(s));
}

}  // namespace

const char* XmlAttributumok::Ertek(std::string_view ter, std::string_view helyi) const {
  for (const XmlAttributum& x : a) {
    if (x.nev.Is(ter, helyi)) return x.ertek;
  }
  return nullptr;
}

struct XmlOlvaso::Sax {
  static XmlOlvaso& O(void* ctx) {
    return *static_cast<XmlOlvaso*>(static_cast<xmlParserCtxtPtr>(ctx)->_private);
  }

  // The attributes come as five pointers each: local name, prefix, namespace, and the value's
  // first byte and the byte after its last.
  static void Kezdet(void* ctx, const xmlChar* helyi, const xmlChar*, const xmlChar* ter, int,
                     const xmlChar**, int db, int, const xmlChar** a) {
    XmlOlvaso& o = O(ctx);
    o.attributumok.clear();
    o.ertekek.clear();
    std::size_t hossz = 0;
    for (int i = 0; i < db; ++i) hossz += static_cast<std::size_t>(a[5 * i + 4] - a[5 * i + 3]) + 1;
    o.ertekek.reserve(hossz);  // so that the values stay where they are while they are copied
    for (int i = 0; i < db; ++i) {
      const xmlChar* const* x = a + 5 * i;
      const char* ertek = o.ertekek.data() + o.ertekek.size();
      o.ertekek.append(reinterpret_cast<const char*>(x[3]), static_cast<std::size_t>(x[4] - x[3]));
      o.ertekek += '\0';
      o.attributumok.push_back({{Nezet(x[2]), Nezet(x[0])}, ertek});
    }
    o.k.kezdet(o.k.ctx, {Nezet(ter), Nezet(helyi)}, XmlAttributumok{o.attributumok});
    o.Utana();
  }

  static void Veg(void* ctx, const xmlChar* helyi, const xmlChar*, const xmlChar* ter) {
    XmlOlvaso& o = O(ctx);
    o.k.veg(o.k.ctx, {Nezet(ter), Nezet(helyi)});
    o.Utana();
  }

  static void Szoveg(void* ctx, const xmlChar* s, int n) {
    XmlOlvaso& o = O(ctx);
    o.k.szoveg(o.k.ctx,
               std::string_view(reinterpret_cast<const char*>(s), static_cast<std::size_t>(n)));
    o.Utana();
  }

  // Errors raised outside the parser's own context, as by an encoding's converter: their
  // message, instead of a line of the library's own on standard error.
  template <class Hibaja>  // const or not, as the library's version declares it
  static void Hibajelentes(void* ctx, Hibaja* e) {
    auto& o = *static_cast<XmlOlvaso*>(ctx);
    if (o.konyvtarHiba.empty() && e != nullptr && e->message != nullptr) {
      o.konyvtarHiba = e->message;
    }
  }

  // What the library would print itself, line by line, on standard error: the same errors are
  // had from the parser or the handler above.
  static void Kiiras(void*, const char*, ...) {}

  // Called as the declaration begins, before any of its entities is read.
  static void Dokumentumtipus(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
    O(ctx).Megallit("dokumentumtipus-deklaracio (DOCTYPE), amely nem allhat munkafuzetben");
  }
};

XmlOlvaso::XmlOlvaso(XmlKezelo kezelo) : k(kezelo) {
  // Only these callbacks: no tree is built, no external entity or subset is ever loaded.
  xmlSAXHandler h{};
  h.initialized = XML_SAX2_MAGIC;
  h.startElementNs = &Sax::Kezdet;
  h.endElementNs = &Sax::Veg;
  h.characters = &Sax::Szoveg;  // CDATA sections too, where no cdataBlock is given
  h.internalSubset = &Sax::Dokumentumtipus;
  xmlParserCtxtPtr c = xmlCreatePushParserCtxt(&h, nullptr, nullptr, 0, nullptr);
  if (c == nullptr) throw std::bad_alloc();
  c->_private = this;
  xmlCtxtUseOptions(c, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  p = c;
  // The library keeps its error handler per thread: this reader's for as long as it lives.
  elozoHibakezelo = xmlStructuredErrorContext;
  elozoHibafuggveny = reinterpret_cast<void (*)()>(xmlStructuredError);
  xmlSetStructuredErrorFunc(this, &Sax::Hibajelentes);
  elozoKiirasKezelo = xmlGenericErrorContext;
  elozoKiiras = reinterpret_cast<void (*)()>(xmlGenericError);
  xmlSetGenericErrorFunc(nullptr, &Sax::Kiiras);
}

XmlOlvaso::~XmlOlvaso() {
  xmlSetGenericErrorFunc(elozoKiirasKezelo, reinterpret_cast<xmlGenericErrorFunc>(elozoKiiras));
  xmlSetStructuredErrorFunc(elozoHibakezelo,
                            reinterpret_cast<xmlStructuredErrorFunc>(elozoHibafuggveny));
  xmlFreeParserCtxt(static_cast<xmlParserCtxtPtr>(p));
}

bool XmlOlvaso::Olvas(std::string_view darab, bool vege) {
  auto* c = static_cast<xmlParserCtxtPtr>(p);
  if (!sajatHiba.empty()) return false;
  constexpr std::size_t kLegfeljebb = INT_MAX / 2;
  for (;;) {
    const bool utolso = darab.size() <= kLegfeljebb;
    const std::string_view d = darab.substr(0, kLegfeljebb);
    darab.remove_prefix(d.size());
    const int r = xmlParseChunk(c, d.data(), static_cast<int>(d.size()), utolso && vege);
    if (r == XML_ERR_NO_MEMORY) throw std::bad_alloc();
    if (r != 0 || !c->wellFormed || !sajatHiba.empty()) return false;
    if (utolso) return true;
  }
}

void XmlOlvaso::Utana() {
  if (k.hiba != nullptr && !k.hiba->empty() && sajatHiba.empty()) Megallit(*k.hiba);
}

void XmlOlvaso::Megallit(std::string ok) {
  if (sajatHiba.empty()) sajatHiba = std::move(ok);
  xmlStopParser(static_cast<xmlParserCtxtPtr>(p));
}

std::string XmlOlvaso::Hiba() const {
  auto* c = static_cast<xmlParserCtxtPtr>(p);
  const xmlError* e = xmlCtxtGetLastError(c);
  const int sor = !sajatHiba.empty() || e == nullptr ? xmlSAX2GetLineNumber(c) : e->line;
  const std::string hol = std::to_string(sor) + ". sor: ";
  if (!sajatHiba.empty()) return hol + sajatHiba;
  std::string ok = e != nullptr && e->message != nullptr ? e->message
                   : !konyvtarHiba.empty()               ? konyvtarHiba
                                                         : "ismeretlen hiba";
  while (!ok.empty() && (ok.back() == '\n' || ok.back() == ' ')) ok.pop_back();
  return hol + "nem ervenyes XML (" + ok + ")";
}
