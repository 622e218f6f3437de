// padlo: the floor of the report. Before it starts it loads the expected report with one read;
// then it reads the data file in large blocks and, for each data line, writes that line's report
// line: no parsing, no formatting.
//   padlo adat.txt vart.txt            one write per line, as a report that flushes every line
//   padlo adat.txt vart.txt gyujtve    the lines gathered and written in pieces of the report's
//                                      size, and whatever is gathered before each read, as the
//                                      report writes to a file
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "Iras.h"
#include "Kimenet.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) return 2;
  const bool gyujtve = argc == 4 && std::string_view(argv[3]) == "gyujtve";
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
  std::vector<char> gyujto(Kimenet::kGyujto);
  std::size_t gyujtott = 0;
  for (;;) {
    if (gyujtott > 0 && !IrMind(gyujto.data(), gyujtott)) return 1;
    gyujtott = 0;
    const ssize_t n = ::read(fd, blokk.data(), blokk.size());
    if (n <= 0) break;
    for (const char* p = blokk.data();
         (p = static_cast<const char*>(
              std::memchr(p, '\n', static_cast<std::size_t>(blokk.data() + n - p)))) != nullptr;
         ++p) {
      const char* lf = static_cast<const char*>(
          std::memchr(kovetkezo, '\n', static_cast<std::size_t>(jelentesVege - kovetkezo)));
      if (lf == nullptr) return 1;
      const auto hossz = static_cast<std::size_t>(lf + 1 - kovetkezo);
      if (!gyujtve) {
        if (!IrMind(kovetkezo, hossz)) return 1;
      } else {
        if (hossz > gyujto.size() - gyujtott) {
          if (!IrMind(gyujto.data(), gyujtott)) return 1;
          gyujtott = 0;
        }
        std::memcpy(gyujto.data() + gyujtott, kovetkezo, hossz);
        gyujtott += hossz;
      }
      kovetkezo = lf + 1;
    }
  }
  return 0;
}
