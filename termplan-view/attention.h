// What a person should look at in a plan: the courses not placed as asked,
// the lines the count left out and what the catalogue as a whole needs a word
// on, taken from the plan's findings and worded alike in every format.
#ifndef TERMPLAN_VIEW_ATTENTION_H_
#define TERMPLAN_VIEW_ATTENTION_H_

#include <string>
#include <string_view>
#include <variant>

#include "termplan/outcome/finding_words.h"
#include "termplan/outcome/plan.h"

namespace termplan::view {

// 周一 to 周五, by day of the grid.
extern const char* const kDayNames[5];

// What every view says when every course was placed as asked, the heading of
// its list of what needs attention, and the heading of its copy of the
// report, each worded here once.
extern const char kEveryCourseAsAsked[];
extern const char kAttentionHeading[];
extern const char kReportHeading[];

// What the top of a view says, without its full stop: 每门课程都按要求排入课表,
// or, pointing to the list at its end, N门课程需要注意 or 课程文件需要注意.
void appendSummary(std::string& out, const Plan& plan);

// One entry of the list of what needs attention. Its text is the catalogue's
// as it stands, for each format to show by its own rule.
struct AttentionEntry {
  long long line;             // the catalogue line it is about
  std::string_view id;        // the course's id, or the left-out line's first field
  std::string_view name;      // its name, or the left-out line's second field
  const char* status;         // in the timetable's words
  const std::string& detail;  // what became of it and why
  bool leftOut;               // a line the count left out, whose detail holds no catalogue text
};

// Calls `visit` with each entry: the courses not placed as asked, in
// catalogue order, then the lines the count left out.
template <typename Visit>
void forEachAttentionEntry(const Plan& plan, Visit visit) {
  std::string detail;  // each entry's in turn, in the one allocation
  const Vector<Finding>& ofTheCourses = plan.findings.ofTheCourses;
  for (int i = 0; i < ofTheCourses.size(); ++i) {
    if (const auto* found = std::get_if<NotPlacedAsAsked>(&ofTheCourses[i])) {
      const int course = found->course;
      detail.clear();
      appendAttentionDetail(detail, plan, course);
      const Course& named = plan.catalogue.courses[course];
      visit(AttentionEntry{plan.catalogue.courseSource[course].line, named.id, named.name,
                           statusWordsOf(plan, course), detail, false});
    }
  }
  const CatalogueNotes& notes = plan.catalogue.notes;
  const Vector<Finding>& ofTheFile = plan.findings.ofTheFile;
  for (int i = 0; i < ofTheFile.size(); ++i) {
    if (const auto* left = std::get_if<LeftOutLine>(&ofTheFile[i])) {
      detail.clear();
      appendLeftOutDetail(detail, notes);
      const termplan::LineLeftOut& line = notes.leftOut[left->left];
      visit(AttentionEntry{line.line, line.id, line.name, kLeftOutStatus, detail, true});
    }
  }
}

// Calls `visit` with the words of each notice of the catalogue as a whole:
// its encoding, semesters that look counted from 1.
template <typename Visit>
void forEachNotice(const Plan& plan, Visit visit) {
  std::string notice;
  plan.findings.forEach([&](const Finding& finding) {
    notice.clear();
    if (isCatalogueNotice(finding) && appendReportLine(notice, finding, plan)) {
      visit(std::string_view(notice));
    }
  });
}

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_ATTENTION_H_
