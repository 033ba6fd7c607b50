#include "termplan/outcome/counted_for.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "termplan/tables/tables.h"

namespace termplan {

namespace {

// The place in the taking order until which `dependent` waited: that of the
// course that released it, or past every place when none did.
int waitedUntil(const PlacementRecord& record, int dependent) {
  int releasedBy = record.courses[dependent].releasedBy;
  return releasedBy < 0 ? INT_MAX : record.courses[releasedBy].takenAt;
}

}  // namespace

CountedFor::CountedFor(const PlacementRecord& record, const PrerequisiteIndex& index)
    : record_(record), index_(index), start_(index.indexedCourses() + 1, 0) {
  const int courseNum = index.indexedCourses();
  Vector<bool> repeated(courseNum, false);
  for (int i = 0; i < courseNum; ++i) {
    if (index.firstWithId(i) != i) {
      repeated[index.firstWithId(i)] = true;
    }
  }
  // Distinct dependents: one list naming an id twice stands in the entries twice, side by side.
  auto eachDependent = [&index](int first, auto visit) {
    EntryRange entries = index.entriesNaming(first);
    int last = -1;
    for (int p = entries.begin; p < entries.end; ++p) {
      int dependent = index.dependentAt(p);
      if (dependent != last) {
        visit(dependent);
      }
      last = dependent;
    }
  };
  int total = 0;
  for (int f = 0; f < courseNum; ++f) {
    start_[f] = total;
    if (repeated[f]) {
      eachDependent(f, [&total](int) { ++total; });
    }
  }
  start_[courseNum] = total;

  // (waited until, course) per dependent, each group in falling order of the first.
  Vector<std::pair<int, int>> byWaiting(total);
  for (int f = 0; f < courseNum; ++f) {
    if (!repeated[f]) {
      continue;
    }
    int at = start_[f];
    eachDependent(f, [&](int dependent) {
      byWaiting[at++] = std::make_pair(waitedUntil(record, dependent), dependent);
    });
    if (at > start_[f]) {
      std::sort(&byWaiting[start_[f]], &byWaiting[start_[f]] + (at - start_[f]),
                [](const std::pair<int, int>& a, const std::pair<int, int>& b) {
                  return a.first > b.first;
                });
    }
  }
  Vector<int> waitingUntil(total);
  Vector<int> firstFew(kNamed * total, -1);
  for (int f = 0; f < courseNum; ++f) {
    int few[kNamed] = {-1, -1, -1};
    for (int p = start_[f]; p < start_[f + 1]; ++p) {
      waitingUntil[p] = byWaiting[p].first;
      // Keep the kNamed lowest indices seen so far, in order.
      int course = byWaiting[p].second;
      for (int k = 0; k < kNamed; ++k) {
        if (few[k] < 0 || course < few[k]) {
          std::swap(course, few[k]);
          if (course < 0) {
            break;
          }
        }
      }
      for (int k = 0; k < kNamed; ++k) {
        firstFew[kNamed * p + k] = few[k];
      }
    }
  }
  waitingUntil_.swap(waitingUntil);
  firstFew_.swap(firstFew);
}

int CountedFor::of(int copy, int (&first)[kNamed], int& named) const {
  int f = index_.firstWithId(copy);
  int takenAt = record_.courses[copy].takenAt;
  // Those still waiting when it was taken, which lead the falling order.
  int begin = start_[f];
  int end = start_[f + 1];
  int counted = 0;
  if (end > begin) {
    const int* from = &waitingUntil_[begin];
    counted =
        static_cast<int>(std::upper_bound(from, from + (end - begin), takenAt,
                                          [](int taken, int until) { return until < taken; }) -
                         from);
  }
  named = 0;
  if (counted > 0) {
    int prefixEnd = begin + counted - 1;
    for (int k = 0; k < kNamed && firstFew_[kNamed * prefixEnd + k] >= 0; ++k) {
      first[named++] = firstFew_[kNamed * prefixEnd + k];
    }
  }
  return counted;
}

}  // namespace termplan
