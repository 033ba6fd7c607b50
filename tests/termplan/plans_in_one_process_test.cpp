// Plans as values: one process plans several catalogues, in any order, and
// each gives the bytes a fresh run of termplan gives it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "termplan/planner.h"
#include "tests/console_io/string_output.h"
#include "tests/support/run_program.h"

namespace termplan {

namespace {

// Catalogues that leave something behind in whatever holds a plan: repeated
// ids, a cycle, an unknown id with a near one, fields read in part, lines past
// the count, a GBK file, semesters counted from 1, full semesters.
std::vector<std::string> catalogues() {
  std::string full = "60\n";
  for (int i = 0; i < 60; ++i) {
    full += "F" + std::to_string(i) + " 满 3 " + std::to_string(i % 3) + "\n";
  }
  return {
      "6\nA1 甲 3 0\nA1 乙 2 1\nB 丙 2 0 A1 A1\nC 丁 2 0 D\nD 戊 2 0 C\nE 己 2 0 A2\n",
      "2\nX 高数 4学时 0\nY 线代 3.5 1\nZ 多余 2 0\n",
      "2\n\xB8\xDF\xCA\xFD \xB8\xDF\xCA\xFD 3 0\nQ \xCF\xDF 2 1\n",
      "3\nP1 甲 3 1\nP2 乙 3 2 P1\nP3 丙 2 8\n",
      full,
  };
}

struct PlannerRun {
  std::string out;
  std::string err;
  int status = 0;
  std::string timetable;

  bool operator==(const PlannerRun& other) const {
    return out == other.out && err == other.err && status == other.status &&
           timetable == other.timetable;
  }
};

void PrintTo(const PlannerRun& run, std::ostream* os) {
  *os << "status " << run.status << "\nout:\n" << run.out << "\nerr:\n" << run.err;
}

// `catalogue` through runPlanner in this process, in `dir`.
PlannerRun inProcess(const TempDir& dir, const std::string& catalogue) {
  writeFile(dir.file("input.txt"), catalogue);
  const std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  std::istringstream in("0\n0\n");
  StringOutput out;
  std::ostringstream err;
  PlannerRun run;
  run.status = runPlanner(in, out.buffer(), err);
  std::filesystem::current_path(home);
  run.out = out.str();
  run.err = err.str();
  run.timetable = readFile(dir.file("output.txt"));
  return run;
}

// The same through a fresh termplan.
PlannerRun freshProcess(const TempDir& dir, const std::string& catalogue) {
  writeFile(dir.file("input.txt"), catalogue);
  RunOptions options;
  options.input = "0\n0\n";
  options.workingDirectory = dir.path();
  // On Windows too, termplan's bytes are the planner's exactly.
  expectTheSameBytesFromWindowsPrograms();
  ProgramRun ran = runProgram(TERMPLAN_PATH, options);
  return PlannerRun{ran.out, ran.err, ran.exitCode, readFile(dir.file("output.txt"))};
}

TEST(PlansInOneProcess, EachCatalogueGivesWhatAFreshRunGivesInEitherOrder) {
  TempDir dir;
  const std::vector<std::string> all = catalogues();
  std::vector<PlannerRun> fresh;
  fresh.reserve(all.size());
  for (const std::string& catalogue : all) {
    fresh.push_back(freshProcess(dir, catalogue));
  }
  for (bool backwards : {false, true}) {
    SCOPED_TRACE(backwards ? "last to first" : "first to last");
    for (std::size_t k = 0; k < all.size(); ++k) {
      std::size_t i = backwards ? all.size() - 1 - k : k;
      SCOPED_TRACE(all[i]);
      EXPECT_EQ(inProcess(dir, all[i]), fresh[i]);
    }
  }
}

}  // namespace

}  // namespace termplan
