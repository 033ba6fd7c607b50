// Runs termplan's whole dialogue in-process, in a temporary working directory,
// and compares its console text, its report and the timetable it writes: how
// catalogues are loaded and how courses are ordered and placed.
#include "termplan/planner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "termplan/tables/tables.h"
#include "tests/console_io/string_output.h"
#include "tests/support/run_program.h"
#include "tests/termplan/dialogue_texts.h"
#include "tests/termplan/expected_timetable.h"
#include "tests/termplan/report_words.h"

namespace termplan {

namespace {

using expected::countLine;
using expected::cycle;
using expected::kNoSuchPrerequisite;
using expected::kOnACycle;
using expected::longCycle;
using expected::morePeriodsThanTheGrid;
using expected::notPlaced;
using expected::partlyPlaced;
using expected::pastLastAfter;
using expected::periodsIn;
using expected::placedLater;
using expected::placedNoLaterThan;
using expected::raisedBy;
using expected::repeatedId;
using expected::semesterFull;
using expected::semesterPastLast;
using expected::Status;
using expected::unknownId;

class Planner : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
  }
  void TearDown() override { std::filesystem::current_path(home_); }

  // Runs with `catalogue` as input.txt, answering "0" at both prompts.
  ProgramRun runDefault(const std::string& catalogue) {
    writeFile(dir.file("input.txt"), catalogue);
    std::istringstream in("0\n0\n");
    StringOutput out;
    std::ostringstream err;
    ProgramRun result;
    result.exitCode = runPlanner(in, out.buffer(), err);
    result.out = out.str();
    result.err = err.str();
    return result;
  }
  std::string timetable(const std::string& name = "output.txt") { return readFile(dir.file(name)); }

  TempDir dir;

 private:
  std::filesystem::path home_;
};

TEST_F(Planner, CrlfLinesAndTrailingSpacesReadLikePlainLines) {
  ProgramRun result = runDefault("2\r\nC1 数学 5 0  \r\nC2 物理 4 0 C1 \t\r\n");
  EXPECT_EQ(result.out, defaultRun(done("C1", "数学") + done("C2", "物理")));
  EXPECT_EQ(timetable(), readFile(FIXTURES_DIR "/worked_example_timetable.txt"));
}

TEST_F(Planner, EmptyCatalogueWritesEveryCellFree) {
  const std::string allFree = ExpectedTimetable().bytes();
  ASSERT_EQ(std::count(allFree.begin(), allFree.end(), '\n'), 96);
  ProgramRun result = runDefault("0\n");
  EXPECT_EQ(result.out, defaultRun(""));
  EXPECT_EQ(timetable(), allFree);
}

TEST_F(Planner, ThreePeriodBlocksFillASemesterThenSpillIntoTheNext) {
  // Ten three-period courses fill periods 2-4 and 7-9 of every day (days in the
  // order 0, 2, 4, 1, 3), five two-period courses periods 0-1 and ten single
  // periods 5-6; then the semester is full and the last course moves on.
  std::string catalogue = "26\n";
  std::string progress;
  for (int i = 0; i < 10; ++i) {
    catalogue += "t" + std::to_string(i) + " T 3 0\n";
    progress += done("t" + std::to_string(i), "T");
  }
  for (int i = 0; i < 5; ++i) {
    catalogue += "w" + std::to_string(i) + " W 2 0\n";
    progress += done("w" + std::to_string(i), "W");
  }
  for (int i = 0; i < 10; ++i) {
    catalogue += "o" + std::to_string(i) + " O 1 0\n";
    progress += done("o" + std::to_string(i), "O");
  }
  catalogue += "x X 1 0\n";
  progress += done("x", "X");

  const char* rows[10][5] = {
      {"Ww0", "Ww3", "Ww1", "Ww4", "Ww2"}, {"Ww0", "Ww3", "Ww1", "Ww4", "Ww2"},
      {"Tt0", "Tt6", "Tt2", "Tt8", "Tt4"}, {"Tt0", "Tt6", "Tt2", "Tt8", "Tt4"},
      {"Tt0", "Tt6", "Tt2", "Tt8", "Tt4"}, {"Oo0", "Oo6", "Oo2", "Oo8", "Oo4"},
      {"Oo1", "Oo7", "Oo3", "Oo9", "Oo5"}, {"Tt1", "Tt7", "Tt3", "Tt9", "Tt5"},
      {"Tt1", "Tt7", "Tt3", "Tt9", "Tt5"}, {"Tt1", "Tt7", "Tt3", "Tt9", "Tt5"},
  };
  ExpectedTimetable expected;
  for (int period = 0; period < 10; ++period) {
    for (int day = 0; day < 5; ++day) {
      expected.set(0, day, period, rows[period][day]);
    }
  }
  expected.set(1, 0, 0, "Xx");

  ProgramRun result = runDefault(catalogue);
  EXPECT_EQ(result.out, defaultRun(progress));
  EXPECT_EQ(timetable(), expected.bytes());
}

TEST_F(Planner, BlocksFollowTheirPatterns) {
  // 7 periods: threes on days 0 and 2, then a single on day 4; a second
  // three-period course finds day 0's periods 2-4 taken and uses 7-9; a course
  // with no periods prints its line and takes no cell. In semester 1 two-period
  // courses take periods 0-1 of day 0, then 7-8, then moves to day 2.
  ProgramRun result = runDefault("6\nA 甲 7 0\nB 乙 3 0\nZ 零 0 0\nU 丁 2 1\nV 戊 2 1\nY 己 2 1\n");
  EXPECT_EQ(result.out, defaultRun(done("A", "甲") + done("B", "乙") + done("Z", "零") +
                                   done("U", "丁") + done("V", "戊") + done("Y", "己")));
  ExpectedTimetable expected;
  for (int p = 2; p <= 4; ++p) {
    expected.set(0, 0, p, "甲A").set(0, 2, p, "甲A");
  }
  expected.set(0, 4, 0, "甲A");
  for (int p = 7; p <= 9; ++p) {
    expected.set(0, 0, p, "乙B");
  }
  expected.set(1, 0, 0, "丁U").set(1, 0, 1, "丁U");
  expected.set(1, 0, 7, "戊V").set(1, 0, 8, "戊V");
  expected.set(1, 2, 0, "己Y").set(1, 2, 1, "己Y");
  EXPECT_EQ(timetable(), expected.bytes());
}

TEST_F(Planner, CellsArePaddedByBytesAndLongTextIsWrittenWhole) {
  runDefault("3\nMA101 高等数学 1 0\nCS2 计算机组成原理 1 0\nE1 English 1 0\n");
  std::string file = timetable();
  // 高等数学MA101 is 17 bytes, so 3 spaces; 计算机组成原理CS2 is 24 bytes, so none.
  const std::string free = "--------------      \t";
  const std::string rows = "高等数学MA101   \t" + free + free + free + free + "\n" +
                           "计算机组成原理CS2\t" + free + free + free + free + "\n" +
                           "EnglishE1           \t" + free + free + free + free + "\n";
  EXPECT_EQ(file.substr(file.find('\n') + 1, rows.size()), rows);
  EXPECT_EQ(file, ExpectedTimetable()
                      .set(0, 0, 0, "高等数学MA101")
                      .set(0, 0, 1, "计算机组成原理CS2")
                      .set(0, 0, 2, "EnglishE1")
                      .bytes());
}

// Courses of one period each, so every course's cell shows where and when it was placed.
TEST_F(Planner, PrerequisitesDecideTheOrderAndTheSemester) {
  struct Cell {
    int semester, day, period;
    const char* text;
  };
  const struct {
    const char* what;
    std::string catalogue;
    std::string progress;
    std::vector<Cell> cells;
    std::string err;
  } cases[] = {
      {"A (semester 3) and B (semester 0) are placed in that order; C is released by B, so it "
       "moves to semester 1, not past A's semester",
       "3\nA 甲 1 3\nB 乙 1 0\nC 丙 1 0 A B\n",
       done("A", "甲") + done("B", "乙") + done("C", "丙"),
       {{3, 0, 0, "甲A"}, {0, 0, 0, "乙B"}, {1, 0, 0, "丙C"}},
       placedNoLaterThan(4, "C", "丙", 2, "A", "甲", 4) +
           countLine(3, 2, {{Status::kBeforePrerequisite, 1}})},
      {"D waits for B, which waits for A; C is ready from the start, so it is taken before B",
       "4\nD 丁 1 0 B\nA 甲 1 0\nB 乙 1 0 A\nC 丙 1 0\n",
       done("A", "甲") + done("C", "丙") + done("B", "乙") + done("D", "丁"),
       {{0, 0, 0, "甲A"}, {0, 0, 1, "丙C"}, {1, 0, 0, "乙B"}, {2, 0, 0, "丁D"}},
       placedLater(2, "D", "丁", 3, 1, raisedBy("B", 2)) +
           placedLater(4, "B", "乙", 2, 1, raisedBy("A", 1)) +
           countLine(4, 2, {{Status::kLaterByPrerequisites, 2}})},
      {"B lists A twice: A's one placement satisfies both entries; the second course with id A "
       "drives B's counter below zero and releases nothing more",
       "3\nA 甲 1 0\nB 乙 1 0 A A\nA 戊 1 0\n",
       done("A", "甲") + done("A", "戊") + done("B", "乙"),
       {{0, 0, 0, "甲A"}, {0, 0, 1, "戊A"}, {1, 0, 0, "乙B"}},
       placedLater(3, "B", "乙", 2, 1, raisedBy("A", 1)) + repeatedId(4, "A", 2, true) +
           countLine(3, 2, {{Status::kLaterByPrerequisites, 1}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun result = runDefault(c.catalogue);
    EXPECT_EQ(result.out, defaultRun(c.progress));
    EXPECT_EQ(result.err, c.err);
    ExpectedTimetable expected;
    for (const Cell& cell : c.cells) {
      expected.set(cell.semester, cell.day, cell.period, cell.text);
    }
    EXPECT_EQ(timetable(), expected.bytes());
  }
}

TEST_F(Planner, ACourseIsJudgedAgainstItsPrerequisitesByWhereItLanded) {
  // D is released into semester 1, which Q and 49 one-period courses fill, so
  // it lands in semester 2, after Q, told as moved on from a full semester.
  // One more course in P's place would have let it land beside Q, which is
  // told as no later than Q.
  std::string fillers;
  for (int i = 0; i < 49; ++i) {
    fillers += "F" + std::to_string(i) + " 满 1 1\n";
  }
  for (bool full : {true, false}) {
    SCOPED_TRACE(full ? "semester 1 full" : "semester 1 with room");
    std::string catalogue = full ? "52\nQ 乙 1 1\nP 甲 1 0\n" + fillers + "D 丁 1 0 Q P\n"
                                 : "3\nQ 乙 1 1\nP 甲 1 0\nD 丁 1 0 Q P\n";
    ProgramRun result = runDefault(catalogue);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err,
              full ? placedLater(53, "D", "丁", 3, 1, raisedBy("P", 1) + semesterFull(2)) +
                         countLine(52, 51, {{Status::kLaterForRoom, 1}})
                   : placedNoLaterThan(4, "D", "丁", 2, "Q", "乙", 2) +
                         countLine(3, 2, {{Status::kBeforePrerequisite, 1}}));
  }
}

TEST_F(Planner, UnschedulableCoursesAreListedOnStandardError) {
  // N names no course, P and Q wait for each other, L starts past the last
  // semester, and F fills more than the eighth semester can hold.
  std::string catalogue =
      "6\nN 无 1 0 ZZ\nP 甲 1 0 Q\nQ 乙 1 0 P\nL 迟 2 8\nF 满 400 7\nK 空 0 9\n";
  ProgramRun result = runDefault(catalogue);
  EXPECT_EQ(result.out, defaultRun(done("L", "迟") + done("F", "满") + done("K", "空")));
  EXPECT_EQ(result.err, unknownId(2, "ZZ") + notPlaced(2, "N", "无", kNoSuchPrerequisite) +
                            cycle({{"P", 3}, {"Q", 4}}) + notPlaced(3, "P", "甲", kOnACycle) +
                            notPlaced(4, "Q", "乙", kOnACycle) + semesterPastLast(5, "L", "迟", 8) +
                            partlyPlaced(6, "F", "满", 30, 400, periodsIn({{8, 30}})) +
                            semesterPastLast(7, "K", "空", 9) + morePeriodsThanTheGrid(405) +
                            countLine(6, 0, {{Status::kPartlyPlaced, 1}, {Status::kNotPlaced, 5}}));
  // F's three-period blocks take periods 2-4 and 7-9 of every day; its next
  // block finds no room, so it moves past the last semester.
  ExpectedTimetable expected;
  for (int day = 0; day < 5; ++day) {
    for (int period : {2, 3, 4, 7, 8, 9}) {
      expected.set(7, day, period, "满F");
    }
  }
  EXPECT_EQ(timetable(), expected.bytes());
}

// Courses K0 to K<n-1>, each waiting for the one before it and K0 for the
// last: one cycle, told from K0 on through the course each waits for.
TEST_F(Planner, ALongCycleIsToldByAFewOfItsCoursesAndItsCount) {
  const struct {
    int courses;
    std::string told;
  } cases[] = {
      {8, cycle({{"K0", 2},
                 {"K7", 9},
                 {"K6", 8},
                 {"K5", 7},
                 {"K4", 6},
                 {"K3", 5},
                 {"K2", 4},
                 {"K1", 3}})},
      {9, longCycle(9, {{"K0", 2}, {"K8", 10}, {"K7", 9}}, {"K1", 3})},
      {1000, longCycle(1000, {{"K0", 2}, {"K999", 1001}, {"K998", 1000}}, {"K1", 3})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.courses);
    std::string catalogue =
        std::to_string(c.courses) + "\nK0 环 1 0 K" + std::to_string(c.courses - 1) + "\n";
    std::string onTheCycle = notPlaced(2, "K0", "环", kOnACycle);
    for (int i = 1; i < c.courses; ++i) {
      catalogue += "K" + std::to_string(i) + " 环 1 0 K" + std::to_string(i - 1) + "\n";
      onTheCycle += notPlaced(i + 2, "K" + std::to_string(i), "环", kOnACycle);
    }
    ProgramRun result = runDefault(catalogue);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, defaultRun(""));
    std::size_t firstLineEnd = result.err.find('\n') + 1;
    EXPECT_EQ(result.err.substr(0, firstLineEnd), c.told);
    // The rest, a line per course, compared without a diff of a thousand lines.
    // A thousand periods, one a course, are more than the grid holds.
    const std::string grid = c.courses > 400 ? morePeriodsThanTheGrid(c.courses) : "";
    EXPECT_TRUE(result.err.substr(firstLineEnd) ==
                onTheCycle + grid + countLine(c.courses, 0, {{Status::kNotPlaced, c.courses}}));
  }
}

// Each catalogue's count disagrees with its course lines (or is unusable): the
// warning comes once, before scheduling, and only the courses read are scheduled.
TEST_F(Planner, CountMismatchesWarnAndScheduleOnlyTheCoursesRead) {
  const struct {
    const char* what;
    std::string catalogue;
    std::string progress;
  } cases[] = {
      {"file ends early", "3\nA 甲 1 0\n\nB 乙 1 0\n", done("A", "甲") + done("B", "乙")},
      {"lines beyond the count", "1\nA 甲 1 0\nB 乙 1 0\n", done("A", "甲")},
      {"count missing", "", ""},
      {"count only blank", " \r\n\n", ""},
      {"count not a number", "two\nA 甲 1 0\n", ""},
      {"count negative", "-2\nA 甲 1 0\n", ""},
      {"count beyond 32 bits", "99999999999\nA 甲 1 0\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun result = runDefault(c.catalogue);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, defaultRun(joined({kCountWarning, c.progress})));
  }
}

TEST_F(Planner, CountLineRemainderAndBlankLinesAreSkipped) {
  ProgramRun result = runDefault("2 courses\n\n \r\nA 甲 1 0\r\n\t\nB 乙 1 0\n\n\r\n");
  EXPECT_EQ(result.out, defaultRun(done("A", "甲") + done("B", "乙")));
  EXPECT_EQ(timetable(), ExpectedTimetable().set(0, 0, 0, "甲A").set(0, 0, 1, "乙B").bytes());
}

TEST_F(Planner, MalformedNumbersReadAsTheStreamReadsThem) {
  const struct {
    const char* what;
    std::string line;
    int semester;  // where the one period lands, or -1 for nowhere
    bool printed;
  } cases[] = {
      {"hours 1.5 read as 1, semester then 0", "A 甲 1.5 4 ZZ", 0, true},
      {"semester 2.5 read as 2, '.5' becomes an unknown prerequisite", "A 甲 1 2.5", -1, false},
      {"negative semester taken as the first", "A 甲 1 -3", 0, true},
      {"hours not a number reads 0", "A 甲 x 3", -1, true},
      {"fields missing read 0", "A 甲", -1, true},
      {"semester at the 32-bit limit", "A 甲 1 99999999999", -1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun result = runDefault("1\n" + c.line + "\n");
    EXPECT_EQ(result.out, defaultRun(c.printed ? done("A", "甲") : ""));
    ExpectedTimetable expected;
    if (c.semester >= 0) {
      expected.set(c.semester, 0, 0, "甲A");
    }
    EXPECT_EQ(timetable(), expected.bytes());
  }
}

TEST_F(Planner, SuccessorOfACourseAtTheSemesterLimitStaysUnplaced) {
  ProgramRun result = runDefault("2\nA 甲 1 2147483647\nB 乙 1 0 A\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, defaultRun(done("A", "甲") + done("B", "乙")));
  EXPECT_EQ(result.err, semesterPastLast(2, "A", "甲", 2147483647) +
                            notPlaced(3, "B", "乙", pastLastAfter("A", "甲")) +
                            countLine(2, 0, {{Status::kNotPlaced, 2}}));
  EXPECT_EQ(timetable(), ExpectedTimetable().bytes());
}

TEST_F(Planner, AByteOrderMarkBeforeTheCountIsSkipped) {
  ProgramRun result = runDefault(
      "\xEF\xBB\xBF"
      "2\r\nC1 数学 5 0\r\nC2 物理 4 0 C1\r\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, defaultRun(done("C1", "数学") + done("C2", "物理")));
  EXPECT_EQ(timetable(), readFile(FIXTURES_DIR "/worked_example_timetable.txt"));
}

}  // namespace

}  // namespace termplan
