// padlo: the floor of any report that flushes every line. It reads the data file in large blocks
// and, for each data line, makes one write of that line's report line, taken from the expected
// report loaded before the work starts: no parsing, no formatting.
//   padlo adat.txt vart.txt
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::ifstream be(argv[2], std::ios::binary);
  const std::string jelentes{std::istreambuf_iterator<char>(be), {}};
  const char* kovetkezo = jelentes.data();
  const char* const jelentesVege = kovetkezo + jelentes.size();

  const int fd = ::open(argv[1], O_RDONLY);
  if (fd < 0) return 1;
  std::vector<char> blokk(256 * 1024);
  for (ssize_t n; (n = ::read(fd, blokk.data(), blokk.size())) > 0;) {
    for (const char* p = blokk.data();
         (p = static_cast<const char*>(
              std::memchr(p, '\n', static_cast<std::size_t>(blokk.data() + n - p)))) != nullptr;
         ++p) {
      const char* lf =
          static_cast<const char*>(std::memchr(kovetkezo, '\n', jelentesVege - kovetkezo));
      if (lf == nullptr) return 1;
      if (::write(1, kovetkezo, static_cast<std::size_t>(lf + 1 - kovetkezo)) < 0) return 1;
      kovetkezo = lf + 1;
    }
  }
  return 0;
}
