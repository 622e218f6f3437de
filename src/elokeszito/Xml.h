// Xml: a workbook part read by libxml2's streaming (SAX2) parser, which pulls the pieces as they
// are inflated, element by element. Names come with their namespace, so that a prefix chosen by the
// writing program changes nothing. A document type declaration is refused: a workbook has none,
// and its entities are the way to make a small part expand without bound or name other files.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Whether two names are the same, inlined where one is a constant: the standard's == goes
// through a three-way comparison, which the compiler left a call, for each element of a part.
inline bool Azonos(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

// An element's name: its namespace and its local name.
struct XmlNev {
  std::string_view ter;
  std::string_view helyi;
  bool Is(std::string_view t, std::string_view h) const {
    return Azonos(helyi, h) && Azonos(ter, t);
  }
};

struct XmlAttributum {
  XmlNev nev;
  std::string_view ertek;
};

// The element's attributes.
struct XmlAttributumok {
  std::span<const XmlAttributum> a;
  // The value of the attribute of that namespace ("" for none) and local name, if it is there.
  // Inlined, so that the names compared are constants: a sheet asks it for each of its cells.
  [[gnu::always_inline]] std::optional<std::string_view> Ertek(std::string_view ter,
                                                               std::string_view helyi) const {
    for (const XmlAttributum& x : a) {
      if (x.nev.Is(ter, helyi)) return x.ertek;
    }
    return std::nullopt;
  }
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

// Where a part's bytes come from: each call gives the next piece, an empty one at the end. The
// piece stays where it is until the next call.
struct XmlForras {
  void* ctx;
  std::string_view (*kovetkezo)(void* ctx);
};

class XmlOlvaso {
 public:
  explicit XmlOlvaso(XmlKezelo kezelo);
  ~XmlOlvaso();
  XmlOlvaso(const XmlOlvaso&) = delete;
  XmlOlvaso& operator=(const XmlOlvaso&) = delete;

  // The whole part, once; false if it is no well-formed XML, or the handler gave a reason to
  // stop.
  bool Olvas(XmlForras forras);

  // Why reading stopped, with the line: ASCII Hungarian, the parser's reason in English.
  std::string Hiba() const;

 private:
  struct Sax;  // the parser's callbacks
  void Megallit(std::string ok);
  void Utana();  // after a handler's call

  XmlKezelo k;
  void* p = nullptr;  // the parser's context, once reading began
  XmlForras f{};
  std::string_view darab;  // what is left of the source's last piece
  std::string sajatHiba;
  std::string elsoHiba;  // the parser's first fatal error, its line and its code
  int elsoHibaSora = 0, elsoHibaKodja = 0;
  std::string konyvtarHiba;  // the first error the library raised outside the parser's context
  void* elozoHibakezelo = nullptr;  // the thread's error handler before this reader's
  void (*elozoHibafuggveny)() = nullptr;
  void* elozoKiirasKezelo = nullptr;  // and its printer of errors
  void (*elozoKiiras)() = nullptr;
  std::array<std::pair<const void*, std::size_t>, 32> nevek{};  // names met, by their place
  std::vector<XmlAttributum> attributumok;                      // the element's
};
