// The placement record: one status per course, and a record that accounts
// for the grid cell by cell.
#include "termplan/outcome/placement_record.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "termplan/outcome/plan.h"
#include "termplan/scheduling/prerequisite_index.h"
#include "termplan/scheduling/schedule.h"
#include "termplan/tables/tables.h"
#include "tests/termplan/loaded_catalogue.h"

namespace termplan {

namespace {

// Plans small catalogues given as text and checks the placement record against the grid and the
// schedule. The record is compared with what the helpers and tests work out for themselves, so a
// wrong index or status cannot confirm itself.
class PlacementRecordTest : public ::testing::Test {
 protected:
  // The load result is dropped, so a catalogue whose count differs from its lines is still
  // scheduled. Problems in the file are not gathered here, unlike in plannedCatalogue; only the
  // schedule and its record matter to these tests.
  static Plan planOf(const std::string& catalogue) {
    Plan plan;
    std::istringstream file(catalogue);
    loadedCatalogue(file, plan.catalogue);
    schedulePlan(plan, nullptr);
    return plan;
  }

  // Each later copy of a repeated id counted for the courses listing the id
  // that were still waiting when it was taken: found by walking every entry.
  static void expectCountedForAsEveryEntrySays(const Plan& plan) {
    const PlacementRecord& record = plan.record;
    const PrerequisiteIndex& index = plan.index;
    for (int copy = 0; copy < plan.catalogue.courseNum; ++copy) {
      // The first course with an id is not a later copy, and a copy never taken was counted for
      // nobody, so both are skipped.
      if (index.firstWithId(copy) == copy || record.courses[copy].takenAt < 0) {
        continue;
      }
      std::vector<int> waiting;
      for (int j = 0; j < plan.catalogue.courseNum; ++j) {
        bool lists = false;
        for (int k = 0; k < plan.catalogue.preCourse[j].size(); ++k) {
          lists = lists || plan.catalogue.preCourse[j][k] == plan.catalogue.courses[copy].id;
        }
        int releasedBy = record.courses[j].releasedBy;
        // Course j was still waiting if nothing ever released it, or if its releaser was taken no
        // earlier than this copy. The equal case matters: it is the copy itself doing the
        // releasing.
        if (lists && (releasedBy < 0 ||
                      record.courses[releasedBy].takenAt >= record.courses[copy].takenAt)) {
          waiting.push_back(j);
        }
      }
      const CourseOutcome& taken = plan.schedule.courses[copy];
      // The full count is compared before the resize below changes the vector's length. A failure
      // here returns from this helper only, so the calling test goes on with its other checks.
      ASSERT_EQ(taken.countedFor, static_cast<int>(waiting.size()));
      // Cuts the list to the first kNamed courses, or pads it with -1, to match the fixed array
      // firstCounted.
      waiting.resize(CourseOutcome::kNamed, -1);
      EXPECT_EQ(std::vector<int>(taken.firstCounted, taken.firstCounted + CourseOutcome::kNamed),
                waiting);
    }
  }
};

// One catalogue per status; the last course is the one each is about.
TEST_F(PlacementRecordTest, EachCourseGetsTheStatusOfWhatBecameOfIt) {
  // These three fillers load semester 0 in different ways. Fifty singles fill its 5 x 10 = 50
  // cells, so the last course moves for lack of room. Ten triples take only 30, so the last course
  // moves for lack of a free run of three. Ten pairs take 20, and the five-period course after
  // them is split across semesters.
  std::string tenPairs;
  for (int i = 0; i < 10; ++i) {
    tenPairs += "T" + std::to_string(i) + " 二 2 0\n";
  }
  std::string tenTriples;
  for (int i = 0; i < 10; ++i) {
    tenTriples += "T" + std::to_string(i) + " 三 3 0\n";
  }
  std::string fiftySingles;
  for (int i = 0; i < 50; ++i) {
    fiftySingles += "S" + std::to_string(i) + " 一 1 0\n";
  }
  // Semesters count from 0 to 7, so a request for 8 places nothing, while 400 periods from
  // semester 7 are placed only in part. In the last row, 2.5 is read as a stream would read it: 2
  // becomes the semester and ".5" is left over as a prerequisite id that no course has, hence the
  // missing prerequisite.
  const struct {
    const char* what;
    std::string catalogue;
    PlacementStatus status;
    Waiting waiting;
  } cases[] = {
      {"as asked", "1\nA 甲 3 2\n", PlacementStatus::kPlacedAsAsked, Waiting::kNothing},
      {"no periods to place", "1\nA 甲 0 2\n", PlacementStatus::kNotPlaced, Waiting::kNoPeriods},
      {"fewer than no periods", "1\nA 甲 -3 2\n", PlacementStatus::kNotPlaced, Waiting::kNoPeriods},
      {"raised by its prerequisite", "2\nP 甲 1 3\nA 乙 1 0 P\n",
       PlacementStatus::kLaterByPrerequisites, Waiting::kNothing},
      {"later, its semester full", "51\n" + fiftySingles + "A 乙 1 0\n",
       PlacementStatus::kLaterForRoom, Waiting::kNothing},
      {"later, no run of three free", "11\n" + tenTriples + "A 乙 3 0\n",
       PlacementStatus::kLaterForRun, Waiting::kNothing},
      {"no later than a prerequisite", "3\nP1 基础甲 3 3\nP2 基础乙 3 0\nQ1 进阶 3 0 P1 P2\n",
       PlacementStatus::kBeforePrerequisite, Waiting::kNothing},
      {"split", "11\n" + tenPairs + "A 五 5 0\n", PlacementStatus::kSplit, Waiting::kNothing},
      {"past the last semester", "1\nA 甲 400 7\n", PlacementStatus::kPartlyPlaced,
       Waiting::kNothing},
      {"asked past the last semester", "1\nA 甲 2 8\n", PlacementStatus::kNotPlaced,
       Waiting::kPastLastSemester},
      {"a missing prerequisite", "1\nA 甲 1 0 Z\n", PlacementStatus::kNotPlaced,
       Waiting::kMissingPrerequisite},
      {"waiting for a course not placed", "2\nP 甲 1 0 Z\nA 乙 1 0 P\n",
       PlacementStatus::kNotPlaced, Waiting::kForCourse},
      {"on a cycle", "2\nP 甲 1 0 A\nA 乙 1 0 P\n", PlacementStatus::kNotPlaced, Waiting::kOnCycle},
      {"not read whole, though placed", "1\nA 甲 4学时 0\n", PlacementStatus::kNotReadWhole,
       Waiting::kNothing},
      {"not read whole, and not placed", "1\nA 甲 1 2.5\n", PlacementStatus::kNotReadWhole,
       Waiting::kMissingPrerequisite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Plan plan = planOf(c.catalogue);
    const PlacementRecord& record = plan.record;
    // Each catalogue puts the course under test last, after its fillers and prerequisites, so the
    // declared count less one is its index.
    const CoursePlacement& course = record.courses[plan.catalogue.courseNum - 1];
    EXPECT_EQ(course.status, c.status);
    EXPECT_EQ(course.waiting, c.waiting);
  }
}

TEST_F(PlacementRecordTest, TheRecordKeepsWhereACourseWasAskedRaisedAndLanded) {
  // B asks for semester 0; A releases it into semester 2, where C's three
  // periods leave room, so it lands there: periods 7-9 of day 0.
  Plan plan = planOf("3\nA 甲 1 1\nC 丙 3 2\nB 乙 3 0 A\n");
  const PlacementRecord& record = plan.record;
  const CoursePlacement& b = record.courses[2];
  EXPECT_EQ(b.termAsked, 0);
  // The raise is kept apart from the request: A sits in semester 1, so B may start at 1 + 1 = 2,
  // while termAsked stays 0.
  EXPECT_EQ(b.termRaised, 2);
  EXPECT_EQ(b.releasedBy, 0);
  EXPECT_EQ(b.periodsPlaced, 3);
  // cellsBegin and cellsEnd bound a half-open range in the cell list that the courses share, so
  // their difference must equal the periods placed.
  ASSERT_EQ(b.cellsEnd - b.cellsBegin, 3);
  for (int c = b.cellsBegin; c < b.cellsEnd; ++c) {
    EXPECT_EQ(record.cells[c].semester, 2);
    EXPECT_EQ(record.cells[c].day, 0);
    EXPECT_EQ(record.cells[c].period, 7 + c - b.cellsBegin);
  }
}

TEST_F(PlacementRecordTest, ACycleIsListedOnceFromItsFirstCourse) {
  Plan plan = planOf("4\nX1 甲 1 0 X3\nX2 乙 1 0 X1\nX3 丙 1 0 X2\nY 丁 1 0 X2\n");
  const PlacementRecord& record = plan.record;
  ASSERT_EQ(record.cycles.size(), 1);
  std::vector<int> members(&record.cycleCourses[0], &record.cycleCourses[0] + 3);
  // Members follow what each one waits for, not catalogue order: X1 (0) waits for X3 (2), which
  // waits for X2 (1), which waits for X1 again.
  EXPECT_EQ(members, (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(record.courses[3].waiting, Waiting::kForCourse);
  // Y is not a member, yet it carries the index of the cycle that its wait for X2 leads to.
  EXPECT_EQ(record.courses[3].cycle, 0);
}

// Seeded catalogues with shared, unknown and cyclic ids, semesters past the
// last and below the first, big courses and lines that do not read whole.
std::string randomCatalogue(std::mt19937& random) {
  // Taking the remainder of the raw engine output, rather than using a library distribution, gives
  // the same catalogues for a seed on any standard library.
  auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  int count = 1 + below(40);
  // The pool holds 1 to count + 3 ids. A small pool makes courses share ids; a large one leaves
  // some ids with no course, so prerequisites drawn from it can be unknown.
  int pool = 1 + below(count + 3);
  std::string text = std::to_string(count) + "\n";
  for (int i = 0; i < count; ++i) {
    text += "c" + std::to_string(below(pool)) + " N" + std::to_string(i) + " ";
    text += below(10) == 0 ? "4h" : std::to_string(below(4) == 0 ? below(40) : below(7));
    // Gives -1 to 9, which reaches one semester below the first and two past the last.
    text += " " + std::to_string(below(11) - 1);
    for (int k = below(4); k > 0; --k) {
      text += " c" + std::to_string(below(pool));
    }
    text += "\n";
  }
  return text;
}

// A cell's place among all the grid's cells.
std::size_t cellNumber(int semester, int day, int period) {
  // Numbers are unique while day and period stay in range: semester 2, day 0, period 7 gives (2 *
  // 5 + 0) * 10 + 7 = 107. Passing kSemesters with day and period 0 gives one past the last cell,
  // 400, which is the size the caller needs.
  int number = (semester * kDays + day) * kPeriods + period;
  return static_cast<std::size_t>(number);
}

TEST_F(PlacementRecordTest, EveryFilledCellBelongsToExactlyOneCourseRecord) {
  std::mt19937 random(20261220);
  for (int round = 0; round < 500; ++round) {
    std::string catalogue = randomCatalogue(random);
    SCOPED_TRACE(catalogue);
    Plan plan = planOf(catalogue);
    const PlacementRecord& record = plan.record;
    ASSERT_EQ(record.courses.size(), plan.catalogue.courseNum);

    // Each record's cells are the course's own, and no two records share one.
    std::vector<int> claimed(cellNumber(kSemesters, 0, 0), 0);
    int cells = 0;
    for (int i = 0; i < plan.catalogue.courseNum; ++i) {
      const CoursePlacement& course = record.courses[i];
      ASSERT_LE(course.cellsBegin, course.cellsEnd);
      EXPECT_EQ(course.cellsEnd - course.cellsBegin, course.periodsPlaced);
      for (int c = course.cellsBegin; c < course.cellsEnd; ++c) {
        const PlacedCell& cell = record.cells[c];
        // The grid names one course per cell, so this catches a record claiming another course's
        // cell. The tally below also catches a record that lists its own cell twice.
        ASSERT_EQ(plan.schedule.courseTable[cell.semester][cell.day][cell.period], i);
        ++claimed[cellNumber(cell.semester, cell.day, cell.period)];
        ++cells;
      }
    }
    // Every filled cell of the grid is in a record, once.
    int filled = 0;
    for (int s = 0; s < kSemesters; ++s) {
      for (int d = 0; d < kDays; ++d) {
        for (int p = 0; p < kPeriods; ++p) {
          int held = claimed[cellNumber(s, d, p)];
          EXPECT_EQ(held, plan.schedule.courseTable[s][d][p] == kFreeCell ? 0 : 1);
          filled += plan.schedule.courseTable[s][d][p] == kFreeCell ? 0 : 1;
        }
      }
    }
    EXPECT_EQ(cells, filled);
    EXPECT_EQ(record.cells.size(), filled);
    expectCountedForAsEveryEntrySays(plan);

    // Each status says what the cells and the schedule show.
    for (int i = 0; i < plan.catalogue.courseNum; ++i) {
      const CoursePlacement& course = record.courses[i];
      bool taken = course.takenAt >= 0;
      // Hours of zero or less count as in full with nothing placed, so this flag alone does not
      // show that a course has cells.
      bool inFull = course.periodsPlaced >= course.hoursAsked;
      int first =
          course.cellsBegin < course.cellsEnd ? record.cells[course.cellsBegin].semester : -1;
      int last =
          course.cellsBegin < course.cellsEnd ? record.cells[course.cellsEnd - 1].semester : -1;
      bool waitsForAPrerequisite = course.waiting == Waiting::kMissingPrerequisite ||
                                   course.waiting == Waiting::kOnCycle ||
                                   course.waiting == Waiting::kForCourse;
      // These three reasons belong only to courses never taken. The other two, no periods and past
      // the last semester, describe courses that were taken but got no cell, as the kNotPlaced
      // case checks.
      EXPECT_EQ(waitsForAPrerequisite, !taken);
      switch (course.status) {
        case PlacementStatus::kPlacedAsAsked:
          EXPECT_TRUE(taken && inFull);
          // A request for semester -1 counts as met by semester 0, hence the max.
          EXPECT_TRUE(first < 0 || (first == last && first == std::max(course.termAsked, 0)));
          break;
        case PlacementStatus::kLaterByPrerequisites:
          EXPECT_TRUE(taken && inFull && first == last && first == course.termRaised);
          EXPECT_GT(first, course.termAsked);
          break;
        case PlacementStatus::kLaterForRoom:
        case PlacementStatus::kLaterForRun:
          // Later than the raised semester, not merely the asked one; a course landing exactly on
          // termRaised belongs to the case above.
          EXPECT_TRUE(taken && inFull && first == last && first > course.termRaised);
          EXPECT_GE(course.blockLength, 1);
          break;
        case PlacementStatus::kBeforePrerequisite:
          EXPECT_TRUE(taken && inFull && first == last && course.notAfter >= 0);
          // notAfter is the index of a prerequisite whose semester this course failed to pass;
          // landing in the same semester counts too.
          EXPECT_LE(first, plan.schedule.term[course.notAfter]);
          break;
        case PlacementStatus::kSplit:
          EXPECT_TRUE(taken && inFull && first < last);
          break;
        case PlacementStatus::kPartlyPlaced:
          EXPECT_TRUE(taken && !inFull && course.periodsPlaced > 0);
          break;
        case PlacementStatus::kNotPlaced:
          EXPECT_EQ(course.periodsPlaced, 0);
          EXPECT_EQ(taken, course.waiting == Waiting::kNoPeriods ||
                               course.waiting == Waiting::kPastLastSemester);
          break;
        case PlacementStatus::kNotReadWhole:
          // A reading fault outranks the outcome of scheduling, so this status says nothing about
          // cells: the course may be placed or not.
          EXPECT_NE(plan.catalogue.courseSource[i].fault.field, CourseField::kNone);
          break;
      }
      if (!taken) {
        // What it waits for was never taken either; a cycle leads back to itself.
        if (course.waitsFor >= 0) {
          EXPECT_LT(record.courses[course.waitsFor].takenAt, 0);
        }
        if (course.waiting == Waiting::kOnCycle) {
          int at = course.waitsFor;
          // Follows waitsFor until it returns to course i, as 0, 2, 1, 0 does for X1 above. The
          // step limit ends the walk if the chain enters a loop that leaves i out, and the check
          // after it then fails instead of the test hanging.
          for (int steps = 0; at != i && steps < plan.catalogue.courseNum; ++steps) {
            at = record.courses[at].waitsFor;
          }
          EXPECT_EQ(at, i);
        }
      }
    }
  }
}

}  // namespace

}  // namespace termplan
