// A whole export from the fuzzer through the data preparer: the guesses, then the conversion.
// The first byte picks which settings are given instead of guessed. Beyond crashes and undefined
// behaviour it checks: the proof never finds a row the report would read otherwise, the prepared
// text is valid UTF-8 of whole rows, and the report's reader finds in it exactly the rows
// written, each a name without whitespace.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Elokeszitett.h"
#include "Felismeres.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  if (meret == 0) return 0;
  const std::string nyers(reinterpret_cast<const char*>(adat) + 1, meret - 1);
  const unsigned v = adat[0];
  Beallitasok b;
  if (v & 1) b.elvalaszto = kElvalasztok[(v >> 1) & 3].e;
  if (v & 8) b.tizedesjel = v & 16 ? Tizedesjel::vesszo : Tizedesjel::pont;
  if (v & 32) b.fejlec = (v & 64) != 0;
  if ((v & 0x81) == 0x80) b.kodolas = Kodolas::windows1250;
  b.alahuzas = (v & 0x82) == 0x82;

  const Felismeres f = Felismer(nyers, b);
  if (f.hiba != FelismeresHiba::nincs) return 0;
  std::string ki;
  std::size_t uzenetek = 0;
  const Osszegzes o =
      Atalakit(nyers, f, b.alahuzas,
               {&ki,
                [](void* c, std::string_view s) {
                  static_cast<std::string*>(c)->append(s);
                  return true;
                }},
               {&uzenetek, [](void* c, std::string_view) { ++*static_cast<std::size_t*>(c); }});
  ElokeszitettetEllenoriz(ki, o, uzenetek);
  return 0;
}
