// The words of termplan-view's list of what needs attention as the tests
// expect them, beside termplan's report words: the list's heading, an entry
// of the text view, the parts of an entry's detail, and the heading of the
// report's copy; the viewer's refusals of an --output name; and what the
// page says of the days and the semesters with no course. Written out here
// once and plainly, sharing nothing with the views' own wording.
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

// The CSV's first row, after its byte-order mark.
inline constexpr char kCsvHeader[] =
    "\xEF\xBB\xBF学期,星期,起始节,结束节,课程号,课程名,状态,星期序号,学时,说明\r\n";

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

// What a view calls a line read in part, by the field that stopped it and
// whether it was read in part (4学时) or not at all.
inline std::string fieldStatus(Field field, bool readInPart) {
  switch (field) {
    case Field::kName:
      return "课程名未读入";
    case Field::kHours:
      return readInPart ? "周学时未读全" : "周学时未读入";
    case Field::kTerm:
      break;
  }
  return readInPart ? "开课学期未读全" : "开课学期未读入";
}

// An entry of the text view's list, unwrapped: the line, the course, its
// status and `detail`, as attentionDetail makes it.
inline std::string attentionEntry(long long line, const std::string& id, const std::string& name,
                                  const std::string& status, const std::string& detail) {
  return "第" + std::to_string(line) + "行  " + named(id, name) + "  " + status + "：" + detail +
         "\n";
}
inline std::string attentionEntry(long long line, const std::string& id, const std::string& name,
                                  Status status, const std::string& detail) {
  return attentionEntry(line, id, name, std::string(statusWords(status)), detail);
}

// An entry's detail: its parts in turn, each after the first set off by "；".
inline std::string attentionDetail(std::initializer_list<std::string> parts) {
  std::string detail;
  for (const std::string& part : parts) {
    detail += (detail.empty() ? "" : "；") + part;
  }
  return detail;
}

// The semester the catalogue asked for, the first part of a detail; the
// report words' raisedBy and the others follow it as they do in the report.
inline std::string askedFor(int semester) {
  return "要求第" + std::to_string(semester) + "学期";
}

// A detail's part for a course placed no later than the prerequisite `id`,
// which sits in `semester`: the semester to write.
inline std::string prerequisiteSitsIn(const std::string& id, int semester) {
  return "先修课程" + id + "排在第" + std::to_string(semester) + "学期：开课学期应写" +
         std::to_string(semester) + "或更大";
}

// A detail's part for a course with no periods to place.
inline constexpr char kNoPeriodsToPlace[] = "没有学时";

// The detail of a line the count left out: the count it passed.
inline std::string countWas(int declared) {
  return "课程总数为" + std::to_string(declared);
}

// What the top of the text view says, on a line of its own before an empty
// one: every course as asked, or how many entries the list at its end has.
inline std::string textSummary(int entries) {
  if (entries > 0) {
    return std::to_string(entries) + "门课程需要注意，见文末\n\n";
  }
  return std::string(kAllAsAsked) + "\n\n";
}
// The same where only notices of the whole catalogue need attention.
inline std::string textSummaryOfNotices() {
  return "课程文件需要注意，见文末\n\n";
}

// The lines after a bad command line's first: the usage, and where to look.
inline std::string viewUsage() {
  return "Usage: termplan-view [--format text|html|csv|xlsx] [--output FILE] [--width N] "
         "[--semester N] [--watch] CATALOGUE\n"
         "Try 'termplan-view --help'.\n";
}

// The first line of the refusal of an --output name ending in `extension`,
// which the viewer does not write, as written.
inline std::string outputExtensionNotWritten(const std::string& extension) {
  return "termplan-view: --output: termplan-view writes no file ending in " + extension +
         ": end the name in .txt, .html, .htm, .csv or .xlsx, or give it no extension\n";
}

// The same for one ending in `extension`, which names the format `named`,
// where --format asks for `asked`, whose extensions are `askedExtensions`
// (".html or .htm").
inline std::string outputExtensionNotTheFormat(const std::string& extension,
                                               const std::string& named, const std::string& asked,
                                               const std::string& askedExtensions) {
  return "termplan-view: --output: a file ending in " + extension + " holds " + named +
         ", not the " + asked + " that --format asks for: end the name in " + askedExtensions +
         ", or give it no extension\n";
}

// The refusal of --watch with neither --output nor a terminal.
inline std::string watchNeedsATerminal() {
  return "termplan-view: --watch draws on a terminal: run it on one, or give --output FILE\n";
}

// What the page's lists by day say once of the days of a semester that
// have no course, named in turn ("周二、周四没有课程").
inline std::string daysWithoutCourses(std::initializer_list<std::string> days) {
  std::string said;
  for (const std::string& day : days) {
    said += (said.empty() ? "" : "、") + day;
  }
  return said + "没有课程";
}

// What the page says once of a semester with no course at all.
inline std::string semesterWithoutCourses(int semester) {
  return "第" + std::to_string(semester) + "学期没有课程。";
}

}  // namespace termplan::expected

#endif  // TESTS_TERMPLAN_VIEW_ATTENTION_WORDS_H_
