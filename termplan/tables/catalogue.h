// A catalogue as read: the planner's course tables, with each course's line
// and what the file held beside them.
#ifndef TERMPLAN_TABLES_CATALOGUE_H_
#define TERMPLAN_TABLES_CATALOGUE_H_

#include <string>
#include <utility>

#include "termplan/containers/vector.h"
#include "termplan/tables/catalogue_notes.h"
#include "termplan/tables/course.h"
#include "termplan/tables/course_source.h"

namespace termplan {

// Invariants: courses, preCourse and courseSource each hold courseNum
// entries, indexed by course index, the course's place in the catalogue.
struct Catalogue {
  int courseNum = 0;                      // the number of courses loaded
  Vector<Course> courses;                 // the course records, their semesters as read
  Vector<Vector<std::string>> preCourse;  // each course's prerequisite ids, in catalogue order
  Vector<CourseSource> courseSource;      // each course's catalogue line and how it read
  CatalogueNotes notes;

  // A Vector copies by growing a few slots at a time, so a catalogue is handed
  // on by swapping, in constant time.
  void swap(Catalogue& other) {
    std::swap(courseNum, other.courseNum);
    courses.swap(other.courses);
    preCourse.swap(other.preCourse);
    courseSource.swap(other.courseSource);
    notes.swap(other.notes);
  }
};

}  // namespace termplan

#endif  // TERMPLAN_TABLES_CATALOGUE_H_
