// Running termplan-view and termplan on one catalogue, for the tests beside.
#ifndef TESTS_TERMPLAN_VIEW_VIEW_SUPPORT_H_
#define TESTS_TERMPLAN_VIEW_VIEW_SUPPORT_H_

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_cases.h"
#include "tests/support/run_program.h"

namespace termplan::view {

// Runs termplan-view with `arguments` in `directory`.
inline ProgramRun runView(const std::vector<std::string>& arguments, const std::string& directory) {
  std::vector<std::string> command = {VIEW_PATH};
  command.insert(command.end(), arguments.begin(), arguments.end());
  RunOptions options;
  options.workingDirectory = directory;
  ProgramRun run = runCommand(launched(command), options);
  EXPECT_FALSE(run.timedOut);
  return run;
}

// Runs termplan on `catalogue` (a file in `directory`), saving output.txt there.
inline ProgramRun runTermplan(const std::string& catalogue, const std::string& directory) {
  RunOptions options;
  options.input = catalogue + "\n0\n";
  options.workingDirectory = directory;
  return runChecked(TERMPLAN_PATH, options);
}

// The timetable file's cells, [semester][day][period]: a course's name and id,
// or "" where the cell is free.
using Grid = std::array<std::array<std::array<std::string, 10>, 5>, 8>;

inline Grid gridOfTimetable(const std::string& file) {
  Grid grid;
  std::istringstream lines(file);
  std::string line;
  for (std::size_t s = 0; s < 8; ++s) {
    std::getline(lines, line);  // the semester's header
    for (std::size_t p = 0; p < 10; ++p) {
      std::getline(lines, line);
      std::istringstream cells(line);
      for (std::size_t d = 0; d < 5; ++d) {
        std::string cell;
        std::getline(cells, cell, '\t');
        cell.erase(cell.find_last_not_of(' ') + 1);
        grid[s][d][p] = cell == "--------------" ? "" : cell;
      }
    }
    std::getline(lines, line);  // the empty line
  }
  return grid;
}

// Whether `text` holds `part`, saying which and where when not.
inline ::testing::AssertionResult holds(const std::string& text, const std::string& part) {
  if (text.find(part) != std::string::npos) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "no\n" << part << "\nin\n" << text;
}

}  // namespace termplan::view

#endif  // TESTS_TERMPLAN_VIEW_VIEW_SUPPORT_H_
