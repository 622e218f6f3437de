#include "Kilepes.h"

#include <cstdlib>

#include "Konzol.h"
#include "Rendszer.h"

namespace {

std::string_view Uzenet(Hiba h) {
  switch (h) {
    case Hiba::hibasFajl:
      return "Hibas fajl\n";
    case Hiba::irasiHiba:
      return "Irasi hiba\n";
    case Hiba::nincsElegMemoria:
      return "Nincs eleg memoria\n";
    case Hiba::kimenetAzAdatfajl:
      return "A kimenet az adatfajl\n";
  }
  return "Hibas fajl\n";
}

}  // namespace

void Kilep(Hiba h) {
  HibaKimenetIr(Uzenet(h));  // allocates nothing, so it can say that memory ran out
  VarEnterre();
  std::exit(kHibaStatusz);
}
