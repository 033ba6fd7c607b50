#include "termplan/scheduling/prerequisite_index.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

#include "termplan/tables/tables.h"

namespace termplan {

namespace {

// A course's id and, first, its first eight bytes as a number that orders as
// the bytes do (big-endian, a shorter id padded with zero bytes): most ids
// differ there, so sorting and searching compare numbers, not strings.
struct IdKey {
  std::uint64_t prefix;
  int course;
};

std::uint64_t prefixOf(const std::string& id) {
  std::uint64_t prefix = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    prefix = prefix << 8 | (i < id.size() ? static_cast<unsigned char>(id[i]) : 0u);
  }
  return prefix;
}

// The first slot of `v`, for the standard algorithms; null when it is empty.
IdKey* slots(Vector<IdKey>& v) {
  return v.size() == 0 ? nullptr : &v[0];
}

// By id, as std::string orders them, then equal ids by course index, so the
// first of a run of equal ids is the first course with that id.
bool comesBefore(const Vector<Course>& courses, const IdKey& a, const IdKey& b) {
  if (a.prefix != b.prefix) {
    return a.prefix < b.prefix;
  }
  int order = courses[a.course].id.compare(courses[b.course].id);
  return order != 0 ? order < 0 : a.course < b.course;
}

// Whether `key`'s id sorts before `id`, whose prefix is `prefix`.
bool idBelow(const Vector<Course>& courses, const IdKey& key, std::uint64_t prefix,
             const std::string& id) {
  return key.prefix != prefix ? key.prefix < prefix : courses[key.course].id < id;
}

}  // namespace

PrerequisiteIndex::PrerequisiteIndex(const Catalogue& catalogue)
    : firstWithId_(catalogue.courseNum), listStart_(catalogue.courseNum + 1) {
  const int courseNum = catalogue.courseNum;
  const Vector<Course>& courses = catalogue.courses;
  const Vector<Vector<std::string>>& preCourse = catalogue.preCourse;
  long long total = 0;
  for (int j = 0; j < courseNum; ++j) {
    listStart_[j] = static_cast<int>(total);
    total += preCourse[j].size();
    if (total > INT_MAX / 2) {
      throw std::bad_alloc();
    }
  }
  listStart_[courseNum] = static_cast<int>(total);

  Vector<IdKey> byId(courseNum);
  for (int c = 0; c < courseNum; ++c) {
    byId[c] = IdKey{prefixOf(courses[c].id), c};
  }
  IdKey* const first = slots(byId);
  IdKey* const last = first + courseNum;
  std::sort(first, last,
            [&courses](const IdKey& a, const IdKey& b) { return comesBefore(courses, a, b); });
  for (int i = 0; i < courseNum; ++i) {
    int course = byId[i].course;
    bool repeats = i > 0 && byId[i - 1].prefix == byId[i].prefix &&
                   courses[byId[i - 1].course].id == courses[course].id;
    firstWithId_[course] = repeats ? firstWithId_[byId[i - 1].course] : course;
  }

  // Each entry's course, found among the sorted ids, then the entries grouped
  // by it in one counting pass, which keeps catalogue order within a group.
  Vector<int> named(listStart_[courseNum]);
  Vector<int> groupStart(courseNum + 1, 0);
  for (int j = 0; j < courseNum; ++j) {
    for (int k = 0; k < preCourse[j].size(); ++k) {
      const std::string& id = preCourse[j][k];
      const std::uint64_t prefix = prefixOf(id);
      const IdKey* found = std::lower_bound(
          first, last, id, [&courses, prefix](const IdKey& key, const std::string& sought) {
            return idBelow(courses, key, prefix, sought);
          });
      int course = found != last && found->prefix == prefix && courses[found->course].id == id
                       ? found->course
                       : -1;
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
  assert(0 <= course && course < indexedCourses() &&
         "PrerequisiteIndex::entriesNaming: no such course");
  int first = firstWithId_[course];
  return EntryRange{groupStart_[first], groupStart_[first + 1]};
}

int PrerequisiteIndex::dependentAt(int position) const {
  assert(0 <= position && position < namingEntries() &&
         "PrerequisiteIndex::dependentAt: no such entry");
  return dependents_[position];
}

int PrerequisiteIndex::firstWithId(int course) const {
  assert(0 <= course && course < indexedCourses() &&
         "PrerequisiteIndex::firstWithId: no such course");
  return firstWithId_[course];
}

int PrerequisiteIndex::courseNamed(int dependent, int k) const {
  assert(0 <= dependent && dependent < indexedCourses() && 0 <= k &&
         k < listStart_[dependent + 1] - listStart_[dependent] &&
         "PrerequisiteIndex::courseNamed: no such entry");
  return named_[listStart_[dependent] + k];
}

}  // namespace termplan
