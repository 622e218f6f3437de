// Foglalashiba: memory running out for a program under test at one allocation, loaded into it
// with LD_PRELOAD. FOGLALASHIBA=N:k makes the k-th malloc (from 1) of at least N bytes return
// null with ENOMEM, as the C library does when the system has no more memory to give; every
// other allocation is the C library's own. A library of its own, not a rule of the failing-call
// one (Rendszerhiba), which tests also load into programs built with the sanitizers: this one
// replaces the allocator, so it is loaded only into programs built without them.
#include <errno.h>
#include <stddef.h>

#include <cstdlib>

extern "C" void* __libc_malloc(size_t n);

namespace {

// The rule, read before main; until then every allocation is the library's own.
size_t legalabb = 0;  // the least size counted
long sorszam = 0;     // the allocation that fails, 0 for none
long eddig = 0;       // allocations of that size so far

__attribute__((constructor)) void Beolvas() {
  const char* env = std::getenv("FOGLALASHIBA");
  if (env == nullptr) return;
  char* vege = nullptr;
  legalabb = static_cast<size_t>(std::strtoul(env, &vege, 10));
  if (vege == env || *vege != ':') std::_Exit(125);  // a test must not pass on no failure
  sorszam = std::strtol(vege + 1, &vege, 10);
  if (sorszam < 1 || *vege != '\0') std::_Exit(125);
}

}  // namespace

extern "C" void* malloc(size_t n) {
  if (sorszam > 0 && n >= legalabb && ++eddig == sorszam) {
    errno = ENOMEM;
    return nullptr;
  }
  return __libc_malloc(n);
}
