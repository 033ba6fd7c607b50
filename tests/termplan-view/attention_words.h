// The words of termplan-view's list of what needs attention as the tests
// expect them, beside termplan's report words: the list's heading, an entry
// of the text view, the parts of an entry's detail, and the heading of the
// report's copy. Written out here once and plainly, sharing nothing with the
// views' own wording.
//
// As in report_words.h, a function named for a line returns it with its
// "\n"; a part of a line ends in none. Catalogue text is passed as the view
// shows it, and semesters from 1.
#ifndef TESTS_TERMPLAN_VIEW_ATTENTION_WORDS_H_
#define TESTS_TERMPLAN_VIEW_ATTENTION_WORDS_H_

#include <initializer_list>
#include <string>

#include "tests/termplan/report_words.h"

namespace termplan::expected {

// What a view says when every course was placed as asked.
inline constexpr char kAllAsAsked[] = "每门课程都按要求排入课表";

// The heading of the text view's list of what needs attention, with the
// number of its entries when it has any.
inline std::string needsAttention(int entries) {
  if (entries > 0) {
    return "需要注意（" + std::to_string(entries) + "门课程）\n";
  }
  return "需要注意\n";
}

// The heading the text view puts before its copy of the report.
inline constexpr char kReportCopy[] = "课程文件的提示";

// An entry of the text view's list, unwrapped: the line, the course, its
// status and `detail`, as attentionDetail makes it.
inline std::string attentionEntry(long long line, const std::string& id, const std::string& name,
                                  Status status, const std::string& detail) {
  return "第" + std::to_string(line) + "行  " + named(id, name) + "  " + statusWords(status) +
         "：" + detail + "\n";
}

// An entry's detail: its parts in turn, each after the first set off by "；".
inline std::string attentionDetail(std::initializer_list<std::string> parts) {
  std::string detail;
  for (const std::string& part : parts) {
    detail += (detail.empty() ? "" : "；") + part;
  }
  return detail;
}

// The semester the catalogue asked for, the first part of a detail.
inline std::string askedFor(int semester) {
  return "要求第" + std::to_string(semester) + "学期";
}

// How far the prerequisites pushed a course, after askedFor.
inline std::string raisedTo(int semester) {
  return "，先修课程推到第" + std::to_string(semester) + "学期";
}

}  // namespace termplan::expected

#endif  // TESTS_TERMPLAN_VIEW_ATTENTION_WORDS_H_
