// Which prerequisite entries name which course, found once, so that placing a
// course reaches the courses waiting for it without a scan of every entry, and
// so that unknown and repeated ids can be told.
#ifndef TERMPLAN_SCHEDULING_PREREQUISITE_INDEX_H_
#define TERMPLAN_SCHEDULING_PREREQUISITE_INDEX_H_

#include "termplan/containers/vector.h"
#include "termplan/tables/catalogue.h"

namespace termplan {

// Positions [begin, end) among the entries that name a course.
struct EntryRange {
  int begin;
  int end;
};

class PrerequisiteIndex {
 public:
  // Indexes the catalogue's courses and prerequisite lists, in (courses +
  // entries) times log(courses) id comparisons. Throws std::bad_alloc when the
  // entries are more than an int can count. Keeps no reference to it.
  explicit PrerequisiteIndex(const Catalogue& catalogue);
  // An index of no courses.
  PrerequisiteIndex() = default;

  // Exchanges the two indices in constant time.
  void swap(PrerequisiteIndex& other) {
    dependents_.swap(other.dependents_);
    groupStart_.swap(other.groupStart_);
    firstWithId_.swap(other.firstWithId_);
    listStart_.swap(other.listStart_);
    named_.swap(other.named_);
  }

  // REQUIRES: 0 <= course < indexedCourses().
  // The entries naming courses[course].id, in catalogue order: by course, then
  // by place in its list, so a course listing the id twice stands there twice.
  // Courses sharing an id share the range.
  EntryRange entriesNaming(int course) const;
  // The course whose list holds the entry at `position`.
  // REQUIRES: 0 <= position < namingEntries().
  int dependentAt(int position) const;
  // The number of entries that name a course.
  int namingEntries() const { return dependents_.size(); }
  // The number of courses indexed, the catalogue's courseNum.
  int indexedCourses() const { return firstWithId_.size(); }

  // The first course with courses[course].id: itself unless the id is repeated.
  // REQUIRES: 0 <= course < indexedCourses().
  int firstWithId(int course) const;
  // The first course whose id is preCourse[dependent][k], or -1 when none has it.
  // REQUIRES: 0 <= dependent < indexedCourses(), 0 <= k < preCourse[dependent].size().
  int courseNamed(int dependent, int k) const;

 private:
  // Invariants: dependents_ holds the course of every entry that names a
  // course, grouped by the first course with that id, in catalogue order
  // within a group; the group of first course f is [groupStart_[f],
  // groupStart_[f + 1]), empty unless f is first with its id.
  // listStart_[j] + k is the catalogue-order number of entry k of course j,
  // and named_ is indexed by it.
  Vector<int> dependents_;
  Vector<int> groupStart_;
  Vector<int> firstWithId_;
  Vector<int> listStart_;
  Vector<int> named_;
};

}  // namespace termplan

#endif  // TERMPLAN_SCHEDULING_PREREQUISITE_INDEX_H_
