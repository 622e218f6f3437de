// Replays every file of the given directories through the fuzz target, as an ordinary test.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret);

int main(int argc, char** argv) {
  int db = 0;
  for (int i = 1; i < argc; ++i) {
    for (const auto& e : std::filesystem::directory_iterator(argv[i])) {
      std::ifstream be(e.path(), std::ios::binary);
      const std::string s{std::istreambuf_iterator<char>(be), {}};
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
      ++db;
    }
  }
  std::printf("replayed %d inputs\n", db);
  return db > 0 ? 0 : 1;
}
