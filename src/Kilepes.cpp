#include "Kilepes.h"

#include <cstdio>
#include <cstdlib>

#include "Konzol.h"

void Kilep(Hiba h) {
  const char* uzenet = "Hibas fajl\n";
  if (h == Hiba::irasiHiba) uzenet = "Irasi hiba\n";
  if (h == Hiba::nincsElegMemoria) uzenet = "Nincs eleg memoria\n";
  std::fputs(uzenet, stderr);  // unbuffered: nothing to allocate, even out of memory
  VarEnterre();
  std::exit(kHibaStatusz);
}
