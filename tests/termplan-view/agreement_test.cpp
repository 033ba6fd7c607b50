// The grid termplan-view shows is, cell for cell, the grid termplan writes to
// its timetable file, on the seeded catalogues the scheduling tests use.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/termplan-view/view_support.h"
#include "tests/termplan/seeded_catalogue.h"

namespace {

// The grid a CSV export describes, from its rows of placed blocks.
Grid gridOfCsv(const std::string& csv) {
  Grid grid;
  std::istringstream rows(csv);
  std::string row;
  std::getline(rows, row);  // the header
  while (std::getline(rows, row)) {
    row.erase(row.find_last_not_of('\r') + 1);
    std::vector<std::string> fields;
    std::istringstream split(row);
    for (std::string field; std::getline(split, field, ',');) {
      fields.push_back(field);
    }
    if (fields.size() < 6 || fields[0].empty() || fields[1].empty()) {
      continue;  // a course with no block, or a semester's totals
    }
    static const std::vector<std::string> kDays = {"周一", "周二", "周三", "周四", "周五"};
    auto semester = static_cast<std::size_t>(std::stoi(fields[0]) - 1);
    auto day =
        static_cast<std::size_t>(std::find(kDays.begin(), kDays.end(), fields[1]) - kDays.begin());
    for (auto p = static_cast<std::size_t>(std::stoi(fields[2]) - 1);
         p < static_cast<std::size_t>(std::stoi(fields[3])); ++p) {
      grid.at(semester).at(day).at(p) = fields[5] + fields[4];
    }
  }
  return grid;
}

TEST(TermplanViewAgreement, TheGridShownIsTheGridTermplanWrites) {
  std::mt19937 random(20261220);
  for (int round = 0; round < 40; ++round) {
    TempDir dir;
    std::string catalogue = randomCatalogue(random);
    SCOPED_TRACE(catalogue);
    writeFile(dir.file("catalogue.txt"), catalogue);
    ASSERT_EQ(runTermplan("catalogue.txt", dir.path()).exitCode, 0);
    Grid written = gridOfTimetable(readFile(dir.file("output.txt")));
    ProgramRun shown = runView({"--format", "csv", "catalogue.txt"}, dir.path());
    ASSERT_EQ(shown.exitCode, 0);
    ASSERT_EQ(gridOfCsv(shown.out), written);
  }
}

}  // namespace
