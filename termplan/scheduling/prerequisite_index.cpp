#include "termplan/scheduling/prerequisite_index.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <new>
#include <string>

#include "termplan/tables/tables.h"

namespace {

// The first slot of `v`, for the standard algorithms; null when it is empty.
int* slots(Vector<int>& v) {
  return v.size() == 0 ? nullptr : &v[0];
}

// Course indices by id, equal ids by index, so the first of a run of equal
// ids is the first course with that id.
bool comesBefore(int a, int b) {
  int order = courses[a].id.compare(courses[b].id);
  return order != 0 ? order < 0 : a < b;
}

bool idBelow(int course, const std::string& id) {
  return courses[course].id < id;
}

}  // namespace

PrerequisiteIndex::PrerequisiteIndex() : firstWithId_(courseNum), listStart_(courseNum + 1) {
  long long total = 0;
  for (int j = 0; j < courseNum; ++j) {
    listStart_[j] = static_cast<int>(total);
    total += preCourse[j].size();
    if (total > INT_MAX / 2) {
      throw std::bad_alloc();
    }
  }
  listStart_[courseNum] = static_cast<int>(total);

  Vector<int> byId(courseNum);
  for (int c = 0; c < courseNum; ++c) {
    byId[c] = c;
  }
  std::sort(slots(byId), slots(byId) + courseNum, comesBefore);
  for (int i = 0; i < courseNum; ++i) {
    bool repeats = i > 0 && courses[byId[i - 1]].id == courses[byId[i]].id;
    firstWithId_[byId[i]] = repeats ? firstWithId_[byId[i - 1]] : byId[i];
  }

  // Each entry's course, found among the sorted ids, then the entries grouped
  // by it in one counting pass, which keeps catalogue order within a group.
  Vector<int> named(listStart_[courseNum]);
  Vector<int> groupStart(courseNum + 1, 0);
  const int* first = slots(byId);
  const int* last = first + courseNum;
  for (int j = 0; j < courseNum; ++j) {
    for (int k = 0; k < preCourse[j].size(); ++k) {
      const std::string& id = preCourse[j][k];
      const int* found = std::lower_bound(first, last, id, idBelow);
      int course = found != last && courses[*found].id == id ? *found : -1;
      named[listStart_[j] + k] = course;
      if (course >= 0) {
        ++groupStart[course + 1];
      }
    }
  }
  for (int c = 0; c < courseNum; ++c) {
    groupStart[c + 1] += groupStart[c];
  }
  Vector<int> filled(courseNum);
  for (int c = 0; c < courseNum; ++c) {
    filled[c] = groupStart[c];
  }
  Vector<int> dependents(groupStart[courseNum]);
  for (int j = 0; j < courseNum; ++j) {
    for (int k = 0; k < preCourse[j].size(); ++k) {
      int course = named[listStart_[j] + k];
      if (course >= 0) {
        dependents[filled[course]++] = j;
      }
    }
  }
  groupStart_.swap(groupStart);
  named_.swap(named);
  dependents_.swap(dependents);
}

EntryRange PrerequisiteIndex::entriesNaming(int course) const {
  assert(0 <= course && course < courseNum && "PrerequisiteIndex::entriesNaming: no such course");
  int first = firstWithId_[course];
  return EntryRange{groupStart_[first], groupStart_[first + 1]};
}

int PrerequisiteIndex::dependentAt(int position) const {
  assert(0 <= position && position < namingEntries() &&
         "PrerequisiteIndex::dependentAt: no such entry");
  return dependents_[position];
}

int PrerequisiteIndex::firstWithId(int course) const {
  assert(0 <= course && course < courseNum && "PrerequisiteIndex::firstWithId: no such course");
  return firstWithId_[course];
}

int PrerequisiteIndex::courseNamed(int dependent, int k) const {
  assert(0 <= dependent && dependent < courseNum && 0 <= k && k < preCourse[dependent].size() &&
         "PrerequisiteIndex::courseNamed: no such entry");
  return named_[listStart_[dependent] + k];
}
