// Xml: a workbook part read by libxml2's streaming (SAX2, push) parser, in pieces as it is
// inflated, element by element. Names come with their namespace, so that a prefix chosen by the
// writing program changes nothing. A document type declaration is refused: a workbook has none,
// and its entities are the way to make a small part expand without bound or name other files.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// An element's name: its namespace and its local name.
struct XmlNev {
  std::string_view ter;
  std::string_view helyi;
  bool Is(std::string_view t, std::string_view h) const { return helyi == h && ter == t; }
};

struct XmlAttributum {
  XmlNev nev;
  const char* ertek;
};

// The element's attributes.
struct XmlAttributumok {
  std::span<const XmlAttributum> a;
  // The value of the attribute of that namespace ("" for none) and local name, or null.
  const char* Ertek(std::string_view ter, std::string_view helyi) const;
};

struct XmlKezelo {
  void* ctx;
  void (*kezdet)(void* ctx, XmlNev nev, XmlAttributumok a);
  void (*veg)(void* ctx, XmlNev nev);
  void (*szoveg)(void* ctx, std::string_view s);  // may come in several pieces
  // The handler's own reason to stop, read after each call: reading stops once it is not empty.
  const std::string* hiba;
};

// The handler of any T that has Kezdet(XmlNev, XmlAttributumok), Veg(XmlNev),
// Szoveg(std::string_view) and a std::string hiba.
template <class T>
XmlKezelo KezeloJe(T& t) {
  return {&t, [](void* c, XmlNev n, XmlAttributumok a) { static_cast<T*>(c)->Kezdet(n, a); },
          [](void* c, XmlNev n) { static_cast<T*>(c)->Veg(n); },
          [](void* c, std::string_view s) { static_cast<T*>(c)->Szoveg(s); }, &t.hiba};
}

class XmlOlvaso {
 public:
  explicit XmlOlvaso(XmlKezelo kezelo);
  ~XmlOlvaso();
  XmlOlvaso(const XmlOlvaso&) = delete;
  XmlOlvaso& operator=(const XmlOlvaso&) = delete;

  // The next piece of the part (vege: it is the last); false once the part is no well-formed
  // XML, or the handler gave a reason to stop.
  bool Olvas(std::string_view darab, bool vege);

  // Why reading stopped, with the line: ASCII Hungarian, the parser's reason in English.
  std::string Hiba() const;

 private:
  struct Sax;  // the parser's callbacks
  void Megallit(std::string ok);
  void Utana();  // after a handler's call

  XmlKezelo k;
  void* p = nullptr;  // the parser's context
  std::string sajatHiba;
  std::string konyvtarHiba;  // the first error the library raised outside the parser's context
  void* elozoHibakezelo = nullptr;  // the thread's error handler before this reader's
  void (*elozoHibafuggveny)() = nullptr;
  void* elozoKiirasKezelo = nullptr;  // and its printer of errors
  void (*elozoKiiras)() = nullptr;
  std::vector<XmlAttributum> attributumok;  // the element's
  std::string ertekek;  // their values, each ended by a NUL, as the handlers take them
};
