#include "Kimenet.h"

#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>

namespace {

long IrSzabvanyosra(void*, std::string_view a, std::string_view b) {
  for (;;) {
    ssize_t r;
    if (b.empty()) {
      r = ::write(STDOUT_FILENO, a.data(), a.size());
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

Kimenet::Kimenet() : cel{nullptr, IrSzabvanyosra, ZarSzabvanyost} {}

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
