// Vedolap: bytes placed just before a page that cannot be read, so that reading one byte past
// them faults at once, in every build (a std::string's spare capacity would hide it).
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

class Vedolap {
 public:
  Vedolap() {
#ifdef _WIN32
    SYSTEM_INFO i;
    GetSystemInfo(&i);
    lap = i.dwPageSize;
    eleje = static_cast<char*>(
        VirtualAlloc(nullptr, 2 * lap, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    DWORD regi;
    VirtualProtect(eleje + lap, lap, PAGE_NOACCESS, &regi);
#else
    lap = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    eleje = static_cast<char*>(
        ::mmap(nullptr, 2 * lap, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ::mprotect(eleje + lap, lap, PROT_NONE);
#endif
  }
  ~Vedolap() {
#ifdef _WIN32
    VirtualFree(eleje, 0, MEM_RELEASE);
#else
    ::munmap(eleje, 2 * lap);
#endif
  }
  Vedolap(const Vedolap&) = delete;
  Vedolap& operator=(const Vedolap&) = delete;

  // s copied to end exactly where the unreadable page begins (s at most a page): its first byte.
  const char* Elhelyez(std::string_view s) {
    char* const p = eleje + lap - s.size();
    std::memcpy(p, s.data(), s.size());
    return p;
  }

 private:
  std::size_t lap = 0;
  char* eleje = nullptr;
};
