// TempKonyvtar: a fresh temporary directory of its own, removed with everything in it at the
// end of its scope; for the end-to-end runners on both platforms.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

class TempKonyvtar {
 public:
  TempKonyvtar() {
    std::random_device r;
    do {
      utvonal = std::filesystem::temp_directory_path() /
                ("osszesito-" + std::to_string(r()) + std::to_string(r()));
    } while (!std::filesystem::create_directory(utvonal));
  }
  ~TempKonyvtar() {
    std::error_code hiba;
    std::filesystem::remove_all(utvonal, hiba);
  }
  TempKonyvtar(const TempKonyvtar&) = delete;
  TempKonyvtar& operator=(const TempKonyvtar&) = delete;

  const std::filesystem::path& Utvonal() const { return utvonal; }
  void Ir(const std::string& nev, const std::string& tartalom) const {
    std::ofstream(utvonal / nev, std::ios::binary) << tartalom;
  }

 private:
  std::filesystem::path utvonal;
};
