#include "Xml.h"

#include <libxml/SAX2.h>
#include <libxml/dict.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

std::string_view Nezet(const xmlChar* s) {
  return s == nullptr ? std::string_view() : std::string_view(reinterpret_cast<const char*>(s));
}

}  // namespace

struct XmlOlvaso::Sax {
  static XmlOlvaso& O(void* ctx) {
    return *static_cast<XmlOlvaso*>(static_cast<xmlParserCtxtPtr>(ctx)->_private);
  }

  // A name the parser keeps in its dictionary stays there, unchanged, for as long as the parser
  // lives, and comes again at the same place: its length is measured once.
  static std::string_view Nev(XmlOlvaso& o, const xmlChar* s) {
    if (s == nullptr) return {};
    const std::uint64_t h = reinterpret_cast<std::uintptr_t>(s) * 0x9E3779B97F4A7C15u;
    auto& [hol, hossz] = o.nevek[h >> 59];
    if (hol == s) return {reinterpret_cast<const char*>(s), hossz};
    const std::string_view n = Nezet(s);
    if (xmlDictOwns(static_cast<xmlParserCtxtPtr>(o.p)->dict, s) == 1) {
      hol = s;
      hossz = n.size();
    }
    return n;
  }

  // The attributes come as five pointers each: local name, prefix, namespace, and the value's
  // first byte and the byte after its last, in the parser's buffer for the call's length.
  static void Kezdet(void* ctx, const xmlChar* helyi, const xmlChar*, const xmlChar* ter, int,
                     const xmlChar**, int db, int, const xmlChar** a) {
    XmlOlvaso& o = O(ctx);
    o.attributumok.clear();
    for (int i = 0; i < db; ++i) {
      const xmlChar* const* x = a + 5 * i;
      o.attributumok.push_back(
          {{Nev(o, x[2]), Nev(o, x[0])},
           {reinterpret_cast<const char*>(x[3]), static_cast<std::size_t>(x[4] - x[3])}});
    }
    o.k.kezdet(o.k.ctx, {Nev(o, ter), Nev(o, helyi)}, XmlAttributumok{o.attributumok});
    o.Utana();
  }

  static void Veg(void* ctx, const xmlChar* helyi, const xmlChar*, const xmlChar* ter) {
    XmlOlvaso& o = O(ctx);
    o.k.veg(o.k.ctx, {Nev(o, ter), Nev(o, helyi)});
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

  // The parser's own errors: the first that makes the part no well-formed XML is its reason.
  // (The parser goes on to the end of what it has, saying more, of what follows from it.)
  template <class Hibaja>
  static void Elemzesi(void* ctx, Hibaja* e) {
    XmlOlvaso& o = O(ctx);
    if (o.elsoHiba.empty() && e != nullptr && e->level == XML_ERR_FATAL) {
      o.elsoHiba = e->message != nullptr && *e->message != '\0' ? e->message : "ismeretlen hiba";
      o.elsoHibaSora = e->line;
      o.elsoHibaKodja = e->code;
    }
  }

  // The parser asks for the next bytes: as many as it has room for, of the source's pieces. Once
  // it found the part no well-formed XML, it is given no more: for it, the part ends there.
  static int Beolvas(void* ctx, char* ide, int hely) {
    XmlOlvaso& o = *static_cast<XmlOlvaso*>(ctx);
    if (!o.elsoHiba.empty()) return 0;
    if (o.darab.empty()) o.darab = o.f.kovetkezo(o.f.ctx);
    const std::size_t n = std::min(o.darab.size(), static_cast<std::size_t>(hely));
    std::memcpy(ide, o.darab.data(), n);
    o.darab.remove_prefix(n);
    return static_cast<int>(n);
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
  if (p != nullptr) xmlFreeParserCtxt(static_cast<xmlParserCtxtPtr>(p));
}

bool XmlOlvaso::Olvas(XmlForras forras) {
  f = forras;
  // Only these callbacks: no tree is built, no external entity or subset is ever loaded. The
  // parser pulls the bytes: unlike pushed pieces, they are not searched ahead for each tag's end.
  xmlSAXHandler h{};
  h.initialized = XML_SAX2_MAGIC;
  h.startElementNs = &Sax::Kezdet;
  h.endElementNs = &Sax::Veg;
  h.characters = &Sax::Szoveg;  // CDATA sections too, where no cdataBlock is given
  h.internalSubset = &Sax::Dokumentumtipus;
  h.serror = &Sax::Elemzesi;
  xmlParserCtxtPtr c =
      xmlCreateIOParserCtxt(&h, nullptr, &Sax::Beolvas, nullptr, this, XML_CHAR_ENCODING_NONE);
  if (c == nullptr) throw std::bad_alloc();
  c->_private = this;
  xmlCtxtUseOptions(c, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  p = c;
  const int r = xmlParseDocument(c);
  if (elsoHibaKodja == XML_ERR_NO_MEMORY) throw std::bad_alloc();
  return r == 0 && c->wellFormed && sajatHiba.empty();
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
  const bool elso = sajatHiba.empty() && !elsoHiba.empty();
  const int sor = elso ? elsoHibaSora : xmlSAX2GetLineNumber(c);
  const std::string hol = std::to_string(sor) + ". sor: ";
  if (!sajatHiba.empty()) return hol + sajatHiba;
  std::string ok = elso ? elsoHiba : !konyvtarHiba.empty() ? konyvtarHiba : "ismeretlen hiba";
  while (!ok.empty() && (ok.back() == '\n' || ok.back() == ' ')) ok.pop_back();
  return hol + "nem ervenyes XML (" + ok + ")";
}
