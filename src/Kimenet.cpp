#include "Kimenet.h"

#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

long IrSzabvanyosra(void* ctx, std::string_view a, std::string_view b) {
  auto& puffer = *static_cast<std::array<char, 4096>*>(ctx);
  for (;;) {
    ssize_t r;
    if (a.size() + b.size() <= puffer.size()) {
      std::memcpy(puffer.data(), a.data(), a.size());
      std::memcpy(puffer.data() + a.size(), b.data(), b.size());
      r = ::write(STDOUT_FILENO, puffer.data(), a.size() + b.size());
    } else {
      iovec v[2] = {{const_cast<char*>(a.data()), a.size()},
                    {const_cast<char*>(b.data()), b.size()}};
      r = ::writev(STDOUT_FILENO, v, 2);
    }
    if (r >= 0 || errno != EINTR) return r;
  }
}

bool ZarSzabvanyost(void*) {
  // Linux releases the descriptor even when close is interrupted.
  return ::close(STDOUT_FILENO) == 0 || errno == EINTR;
}

}  // namespace

Kimenet::Kimenet() : cel{&puffer, IrSzabvanyosra, ZarSzabvanyost} {}

bool Kimenet::Ir(std::string_view a, std::string_view b) {
  while (!a.empty() || !b.empty()) {
    const long r = cel.ir(cel.ctx, a, b);
    if (r <= 0) return false;  // nothing taken of a nonempty write is a failure too
    irt = true;
    auto vett = static_cast<std::size_t>(r);
    const std::size_t elol = vett < a.size() ? vett : a.size();
    a.remove_prefix(elol);
    vett -= elol;
    b.remove_prefix(vett < b.size() ? vett : b.size());
  }
  return true;
}

bool Kimenet::Zar() {
  return !irt || cel.zar(cel.ctx);
}
