/*
 * Turns the prerequisite lists into integer arrays that tell who names a course, which course an
 * entry names and which course first bears an id. The constructor does all the work: it lays the
 * lists end to end, sorts the entries by id and finds each course's run of entries by binary
 * search. The accessors only look results up, so they describe courses and preCourse as they stood
 * at construction; build a new index after changing either.
 */
#include "prerequisite_index.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <new>
#include <string>

#include "tables.h"

namespace {

// The first slot of `v`, for the standard algorithms; null when it is empty.
template <typename T>
T* slots(Vector<T>& v) {
  return v.size() == 0 ? nullptr : &v[0];
}

// Orders positions by the strings they stand for, equal strings by position.
class ByText {
 public:
  explicit ByText(const Vector<const std::string*>& text) : text_(text) {}
  bool operator()(int a, int b) const {
    int order = text_[a]->compare(*text_[b]);
    // The tie by position leaves no two entries equal, so std::sort, which is not stable, still
    // has one possible result.
    return order != 0 ? order < 0 : a < b;
  }
  bool operator()(int a, const std::string& b) const { return *text_[a] < b; }
  bool operator()(const std::string& a, int b) const { return a < *text_[b]; }

 private:
  const Vector<const std::string*>& text_;
};

// Positions 0 ... n - 1 sorted by their text.
Vector<int> sortedPositions(const Vector<const std::string*>& text) {
  Vector<int> order(text.size());
  for (int i = 0; i < order.size(); ++i) {
    order[i] = i;
  }
  std::sort(slots(order), slots(order) + order.size(), ByText(text));
  return order;
}

}  // namespace

PrerequisiteIndex::PrerequisiteIndex()
    : begin_(courseNum), end_(courseNum), firstWithId_(courseNum), listStart_(courseNum + 1) {
  long long total = 0;
  for (int j = 0; j < courseNum; ++j) {
    // Lists of 2, 0 and 1 entries start at 0, 2 and 2, and the closing element is 3. The cast fits
    // because the total was checked after the previous list was added.
    listStart_[j] = static_cast<int>(total);
    total += preCourse[j].size();
    if (total > INT_MAX / 2) {
      throw std::bad_alloc();
    }
  }
  const int entries = static_cast<int>(total);
  listStart_[courseNum] = entries;

  Vector<const std::string*> entryText(entries);
  Vector<int> owner(entries);
  for (int j = 0; j < courseNum; ++j) {
    for (int k = 0; k < preCourse[j].size(); ++k) {
      entryText[listStart_[j] + k] = &preCourse[j][k];
      owner[listStart_[j] + k] = j;
    }
  }
  Vector<int> byId = sortedPositions(entryText);
  Vector<int> sortedOwners(entries);
  for (int p = 0; p < entries; ++p) {
    // Position p now counts in id order, and entries with equal ids keep their owners in ascending
    // course order.
    sortedOwners[p] = owner[byId[p]];
  }
  dependents_.swap(sortedOwners);

  const int* first = slots(byId);
  const int* last = first + entries;
  for (int c = 0; c < courseNum; ++c) {
    // With the sorted ids A, B, B, C, course B gets the range 1 to 3, end excluded. An id that no
    // list names gets an empty range.
    begin_[c] = static_cast<int>(std::lower_bound(first, last, courses[c].id, ByText(entryText)) - first);
    end_[c] = static_cast<int>(std::upper_bound(first, last, courses[c].id, ByText(entryText)) - first);
  }

  Vector<const std::string*> courseText(courseNum);
  for (int c = 0; c < courseNum; ++c) {
    courseText[c] = &courses[c].id;
  }
  Vector<int> coursesById = sortedPositions(courseText);
  Vector<int> named(entries, -1);
  for (int i = 0; i < courseNum; ++i) {
    int c = coursesById[i];
    bool repeats = i > 0 && courses[coursesById[i - 1]].id == courses[c].id;
    // Equal ids are adjacent with the lowest course index first, so copying from the neighbour
    // carries that index through the whole run.
    firstWithId_[c] = repeats ? firstWithId_[coursesById[i - 1]] : c;
    if (!repeats) {
      for (int p = begin_[c]; p < end_[c]; ++p) {
        // byId leads back from id order to the order of the lists. Entries whose id no course
        // bears keep -1.
        named[byId[p]] = c;
      }
    }
  }
  named_.swap(named);
}

EntryRange PrerequisiteIndex::entriesNaming(int course) const {
  assert(0 <= course && course < courseNum && "PrerequisiteIndex::entriesNaming: no such course");
  return EntryRange{begin_[course], end_[course]};
}

int PrerequisiteIndex::dependentAt(int position) const {
  assert(0 <= position && position < entries() &&
         "PrerequisiteIndex::dependentAt: no such entry");
  return dependents_[position];
}

int PrerequisiteIndex::firstWithId(int course) const {
  assert(0 <= course && course < courseNum && "PrerequisiteIndex::firstWithId: no such course");
  return firstWithId_[course];
}

int PrerequisiteIndex::courseNamed(int dependent, int k) const {
  assert(0 <= dependent && dependent < courseNum && 0 <= k &&
         k < preCourse[dependent].size() && "PrerequisiteIndex::courseNamed: no such entry");
  return named_[listStart_[dependent] + k];
}
