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

namespace termplan::view {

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

// What read_xlsx.py, over openpyxl, finds in a workbook: its lines, or "" when
// Debian's python3 with openpyxl is not there to read it.
std::string readWorkbook(const std::string& path) {
  RunOptions options;
  ProgramRun found = runCommand({"/usr/bin/python3", "-c", "import openpyxl"}, options);
  if (found.exitCode != 0) {
    return "";
  }
  ProgramRun read = runCommand({"/usr/bin/python3", READ_XLSX_SCRIPT, path}, options);
  EXPECT_EQ(read.exitCode, 0) << read.err;
  return read.out;
}

// The grid the semester sheets' cells show, name and id joined as the
// timetable joins them.
Grid gridOfWorkbook(const std::string& lines) {
  Grid grid;
  std::istringstream read(lines);
  for (std::string line; std::getline(read, line);) {
    std::istringstream words(line);
    std::string kind;
    std::size_t semester = 0;
    std::size_t day = 0;
    std::size_t period = 0;
    std::string text;
    if (!(words >> kind) || kind != "cell" || !(words >> semester >> day >> period >> text)) {
      continue;
    }
    text.erase(std::remove(text.begin(), text.end(), '|'), text.end());
    grid.at(semester - 1).at(day - 1).at(period - 1) = text;
  }
  return grid;
}

// A spreadsheet program reads the workbook as the grid termplan writes, a
// sheet per semester, set up to be printed as a clerk prints it.
TEST(TermplanViewAgreement, TheWorkbookReadBackIsTheGridTermplanWrites) {
  std::mt19937 random(20261221);
  for (int round = 0; round < 8; ++round) {
    TempDir dir;
    std::string catalogue = randomCatalogue(random);
    SCOPED_TRACE(catalogue);
    writeFile(dir.file("catalogue.txt"), catalogue);
    ASSERT_EQ(runTermplan("catalogue.txt", dir.path()).exitCode, 0);
    Grid written = gridOfTimetable(readFile(dir.file("output.txt")));
    ProgramRun shown = runView({"--output", "plan.xlsx", "catalogue.txt"}, dir.path());
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    std::string lines = readWorkbook(dir.file("plan.xlsx"));
    if (lines.empty()) {
      GTEST_SKIP() << "no /usr/bin/python3 with openpyxl to read the workbook: "
                      "the workbook's 8 checks are left out";
    }
    ASSERT_EQ(gridOfWorkbook(lines), written);
    EXPECT_NE(lines.find("sheets 第1学期 第2学期 第3学期 第4学期 第5学期 第6学期 第7学期 第8学期 "
                         "需要注意 课程块\n"),
              std::string::npos)
        << lines;
    for (int s = 1; s <= 8; ++s) {
      std::string n = std::to_string(s);
      EXPECT_NE(lines.find("frozen " + n + " B2\n"), std::string::npos) << lines;
      EXPECT_NE(lines.find("setup " + n + " landscape 9 True\n"), std::string::npos) << lines;
    }
  }
}

// Catalogue text a workbook cannot hold as it is: an id longer than a cell
// holds is cut to the cell's 32,767 characters, not left out of the sheet, and
// U+FFFE and U+FFFF, which its XML may not hold, show as U+FFFD.
TEST(TermplanViewAgreement, TextACellCannotHoldIsCutOrReplacedInTheWorkbook) {
  TempDir dir;
  writeFile(dir.file("catalogue.txt"),
            "2\n" + std::string(40000, 'A') + " 名 2 0\nB 乙\xEF\xBF\xBE\xEF\xBF\xBF 1 0\n");
  ProgramRun shown = runView({"--output", "plan.xlsx", "catalogue.txt"}, dir.path());
  ASSERT_EQ(shown.exitCode, 0) << shown.err;
  std::string lines = readWorkbook(dir.file("plan.xlsx"));
  if (lines.empty()) {
    GTEST_SKIP() << "no /usr/bin/python3 with openpyxl to read the workbook";
  }
  // The block's text is its name, the line break and its id.
  const std::string cell = "cell 1 1 1 名|" + std::string(32767 - 2 - 1, 'A') + "…\n";
  EXPECT_NE(lines.find(cell), std::string::npos) << lines.substr(0, 300);
  EXPECT_NE(lines.find("merged 1 B2:B3\n"), std::string::npos) << lines.substr(0, 300);
  EXPECT_NE(lines.find("cell 1 1 3 乙\xEF\xBF\xBD\xEF\xBF\xBD|B\n"), std::string::npos)
      << lines.substr(lines.size() - 300);
}

}  // namespace

}  // namespace termplan::view
