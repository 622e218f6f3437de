// padlo: the floor of any report that flushes every line. Before it starts it loads the
// expected report with one read; then it reads the data file in large blocks and, for each data
// line, makes one write of that line's report line: no parsing, no formatting.
//   padlo adat.txt vart.txt
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const int jf = ::open(argv[2], O_RDONLY);
  struct stat st;
  if (jf < 0 || ::fstat(jf, &st) != 0) return 1;
  const auto meret = static_cast<std::size_t>(st.st_size);
  const std::unique_ptr<char[]> jelentes(new char[meret + 1]);
  if (::read(jf, jelentes.get(), meret + 1) != static_cast<ssize_t>(meret)) return 1;
  ::close(jf);
  const char* kovetkezo = jelentes.get();
  const char* const jelentesVege = kovetkezo + meret;

  const int fd = ::open(argv[1], O_RDONLY);
  if (fd < 0) return 1;
  std::vector<char> blokk(256 * 1024);
  for (ssize_t n; (n = ::read(fd, blokk.data(), blokk.size())) > 0;) {
    for (const char* p = blokk.data();
         (p = static_cast<const char*>(
              std::memchr(p, '\n', static_cast<std::size_t>(blokk.data() + n - p)))) != nullptr;
         ++p) {
      const char* lf = static_cast<const char*>(
          std::memchr(kovetkezo, '\n', static_cast<std::size_t>(jelentesVege - kovetkezo)));
      if (lf == nullptr) return 1;
      if (::write(1, kovetkezo, static_cast<std::size_t>(lf + 1 - kovetkezo)) < 0) return 1;
      kovetkezo = lf + 1;
    }
  }
  return 0;
}
