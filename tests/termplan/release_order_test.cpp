// Scheduling held against plain rules: the releases through the prerequisite
// index against a scan of every entry of every course in catalogue order, and
// the whole schedule (the grid and every semester) against the rules written
// plainly. Seeded catalogues with repeated, shared, unknown and cyclic ids,
// and full semesters, must give the same progress lines, semesters and grid.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <sstream>
#include <string>

#include "termplan/containers/list.h"
#include "termplan/scheduling/schedule.h"
#include "termplan/tables/tables.h"
#include "termplan/timetable.h"
#include "tests/console_io/string_output.h"
#include "tests/termplan/loaded_catalogue.h"
#include "tests/termplan/schedule_reference.h"
#include "tests/termplan/seeded_catalogue.h"

namespace termplan {

namespace {

// What a scheduling run leaves behind, as text that can be compared.
struct Snapshot {
  std::string progress;
  std::string outcome;  // per course: its final semester and what scheduling did with it
  std::string timetable;
};

std::string timetableText(const Catalogue& catalogue, const Schedule& schedule) {
  StringOutput file;
  writeTimetable(catalogue, schedule, file.buffer());
  return file.str();
}

std::string describe(int term, const CourseOutcome& outcome) {
  std::string text = std::to_string(term);
  if (!outcome.taken) {
    return text + " waiting\n";
  }
  return text + " taken in " + std::to_string(outcome.termTaken) + " released by " +
         std::to_string(outcome.releasedBy) + " placed " + std::to_string(outcome.periodsPlaced) +
         "\n";
}

// The rule itself: every entry of every course compared with the placed id.
Snapshot scheduleByScan(const Catalogue& catalogue) {
  const int courseNum = catalogue.courseNum;
  const Vector<Course>& courses = catalogue.courses;
  const Vector<Vector<std::string>>& preCourse = catalogue.preCourse;
  StringOutput progress;
  Schedule schedule;
  Vector<int> terms(courseNum);
  for (int i = 0; i < courseNum; ++i) {
    terms[i] = courses[i].term;
  }
  schedule.term.swap(terms);
  Vector<int>& term = schedule.term;
  Queue<int> ready;
  Vector<int> inDegree(courseNum);
  Vector<CourseOutcome> outcomes(courseNum);
  for (int i = 0; i < courseNum; ++i) {
    inDegree[i] = preCourse[i].size();
    if (inDegree[i] == 0) {
      ready.push(i);
    }
  }
  while (!ready.empty()) {
    int v = ready.front();
    ready.pop();
    outcomes[v].taken = true;
    outcomes[v].termTaken = term[v];
    outcomes[v].periodsPlaced = arrangeCourse(catalogue, schedule, v, &progress.buffer());
    for (int j = 0; j < courseNum; ++j) {
      for (int k = 0; k < preCourse[j].size(); ++k) {
        if (preCourse[j][k] == courses[v].id && --inDegree[j] == 0) {
          if (term[v] >= term[j]) {
            term[j] = term[v] + 1;
          }
          outcomes[j].releasedBy = v;
          ready.push(j);
        }
      }
    }
  }
  Snapshot snapshot{progress.str(), "", timetableText(catalogue, schedule)};
  for (int i = 0; i < courseNum; ++i) {
    snapshot.outcome += describe(term[i], outcomes[i]);
  }
  return snapshot;
}

Snapshot scheduleByIndex(const Catalogue& catalogue) {
  StringOutput progress;
  Schedule outcome = topoSort(catalogue, &progress.buffer());
  Snapshot snapshot{progress.str(), "", timetableText(catalogue, outcome)};
  for (int i = 0; i < catalogue.courseNum; ++i) {
    snapshot.outcome += describe(outcome.term[i], outcome.courses[i]);
  }
  return snapshot;
}

Snapshot loadAndRun(const std::string& text, Snapshot (*schedule)(const Catalogue&)) {
  std::istringstream file(text);
  Catalogue catalogue;
  loadedCatalogue(file, catalogue);
  return schedule(catalogue);
}

TEST(ReleaseOrder, IndexedReleasesMatchAScanOverEveryEntry) {
  std::mt19937 random(20261220);
  for (int round = 0; round < 600; ++round) {
    std::string catalogue = randomCatalogue(random);
    SCOPED_TRACE(catalogue);
    Snapshot byScan = loadAndRun(catalogue, scheduleByScan);
    Snapshot byIndex = loadAndRun(catalogue, scheduleByIndex);
    ASSERT_EQ(byIndex.progress, byScan.progress);
    ASSERT_EQ(byIndex.outcome, byScan.outcome);
    ASSERT_EQ(byIndex.timetable, byScan.timetable);
  }
}

// Catalogues that fill semesters: many courses of up to nine periods, so that
// blocks find no room and courses move on, split or run past the eighth.
std::string crowdedCatalogue(std::mt19937& random) {
  auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  int count = 1 + below(90);
  std::string text = std::to_string(count) + "\n";
  for (int i = 0; i < count; ++i) {
    text += "c" + std::to_string(i) + " N " + std::to_string(below(10)) + " " +
            std::to_string(below(3) == 0 ? below(9) : below(2));
    for (int k = below(3); k > 0; --k) {
      text += " c" + std::to_string(below(count + 2));
    }
    text += "\n";
  }
  return text;
}

// Catalogues whose ids share their first eight bytes, or are one another's
// start, or hold bytes past ASCII: the index compares the first eight bytes as
// a number before it compares the ids.
std::string sharedStartCatalogue(std::mt19937& random) {
  static const char* const kIds[] = {
      "ABCDEFGH", "ABCDEFGHI",  "ABCDEFGHJ",  "ABCDEFG",      "ABCDEFGH1", "ABCDEFGH\xE4\xB8\x80",
      "数学分析", "数学分析一", "数学分析二", "\xC3\xA9tude", "z",         "ABCDEFGHIJKLMNOP"};
  auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const int ids = static_cast<int>(std::size(kIds));
  int count = 1 + below(20);
  std::string text = std::to_string(count) + "\n";
  for (int i = 0; i < count; ++i) {
    text += std::string(kIds[below(ids)]) + " N " + std::to_string(1 + below(3)) + " " +
            std::to_string(below(3));
    for (int k = below(3); k > 0; --k) {
      text += " " + std::string(kIds[below(ids)]);
    }
    text += "\n";
  }
  return text;
}

TEST(ReleaseOrder, IdsSharingTheirStartAreToldApart) {
  std::mt19937 random(20261222);
  for (int round = 0; round < 400; ++round) {
    std::string catalogue = sharedStartCatalogue(random);
    SCOPED_TRACE(catalogue);
    Snapshot byScan = loadAndRun(catalogue, scheduleByScan);
    Snapshot byIndex = loadAndRun(catalogue, scheduleByIndex);
    ASSERT_EQ(byIndex.progress, byScan.progress);
    ASSERT_EQ(byIndex.outcome, byScan.outcome);
    ASSERT_EQ(byIndex.timetable, byScan.timetable);
  }
}

TEST(ScheduleReference, TopoSortPlacesAsTheRulesWrittenPlainlySay) {
  std::mt19937 random(20261221);
  for (int round = 0; round < 600; ++round) {
    std::string catalogue = round % 2 == 0 ? randomCatalogue(random) : crowdedCatalogue(random);
    SCOPED_TRACE(catalogue);
    std::istringstream file(catalogue);
    Catalogue loaded;
    loadedCatalogue(file, loaded);
    ReferenceSchedule expected = referenceSchedule(loaded);
    ASSERT_EQ(differenceFromSchedule(topoSort(loaded), expected), "");
  }
}

}  // namespace

}  // namespace termplan
