// The Windows data preparer as a user runs it: the shared table of cases, each run in a directory
// of its own, then the Windows report on what it prepared. Messages and the report come with a
// carriage return before each line feed; the prepared file has line feeds alone.
#include <gtest/gtest.h>
#include <windows.h>

#include <cctype>
#include <string>

#include "ElokeszitesEsetek.h"
#include "FuttatoWindows.h"

namespace {

// A program run in d as a user runs it, by CreateProcessW with pipes.
auto Futtato(const TempKonyvtar& d) {
  return [&d](const char* program, const std::vector<std::string>& args,
              const std::filesystem::path& bemenet) {
    return Futtat(d.Utvonal(), args, Hova::cso, program, bemenet);
  };
}

class Elokeszites : public testing::TestWithParam<ElokeszitesEset> {};

TEST_P(Elokeszites, PreparedFileMessagesStatusAndReport) {
  TempKonyvtar d;
  ElokeszitestFuttat(GetParam(), d, Futtato(d), CrLf);
}

INSTANTIATE_TEST_SUITE_P(Esetek, Elokeszites, testing::ValuesIn(ElokeszitesEsetek()),
                         [](const auto& i) { return std::string(i.param.nev); });

class Exportok : public testing::TestWithParam<ExportFixtura> {};

TEST_P(Exportok, ARealProgramsExportReadAsItsSheetSays) {
  TempKonyvtar d;
  ExportotFuttat(GetParam(), d, Futtato(d), CrLf);
}

INSTANTIATE_TEST_SUITE_P(Fixturak, Exportok, testing::ValuesIn(ExportFixturak()), ExportNeve);

class Munkafuzetek : public testing::TestWithParam<MunkafuzetFixtura> {};

TEST_P(Munkafuzetek, AWorkbookDroppedOnThePreparer) {
  TempKonyvtar d;
  MunkafuzetetFuttat(GetParam(), d, Futtato(d), CrLf);
}

INSTANTIATE_TEST_SUITE_P(Fixturak, Munkafuzetek, testing::ValuesIn(MunkafuzetFixturak()),
                         MunkafuzetNeve);

}  // namespace
