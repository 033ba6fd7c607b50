#include "termplan-view/render_csv.h"

#include <string_view>

#include "console_io/console_text.h"
#include "termplan-view/attention.h"
#include "termplan-view/display_width.h"
#include "termplan-view/grid_blocks.h"
#include "termplan/tables/tables.h"

namespace termplan::view {

namespace {

const char kRowEnd[] = "\r\n";
// The last column: what became of a course not placed as asked, and why.
const char kWhyColumn[] = "说明";

void row(console_io::OutputBuffer& out, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (std::string_view field : fields) {
    if (!first) {
      out.text() += ',';
    }
    first = false;
    appendCsvField(out.text(), field);
  }
  out << kRowEnd;
}

}  // namespace

void appendCsvField(std::string& out, std::string_view field) {
  const std::size_t start = out.size();
  appendPrintable(out, field);
  // A spreadsheet program takes a cell that starts so for a formula.
  if (out.size() > start &&
      std::string_view("=+-@\t\r").find(out[start]) != std::string_view::npos) {
    out.insert(start, 1, '\'');
  }
  if (out.find_first_of(",\"\r\n", start) == std::string::npos) {
    return;
  }
  // Quoted, its quotes doubled: copied out, then back a run at a time.
  const std::string shown = out.substr(start);
  out.resize(start);
  out += '"';
  std::size_t runStart = 0;
  for (std::size_t quote = shown.find('"'); quote != std::string::npos;
       quote = shown.find('"', quote + 1)) {
    out.append(shown, runStart, quote + 1 - runStart);
    out += '"';
    runStart = quote + 1;
  }
  out.append(shown, runStart, shown.size() - runStart);
  out += '"';
}

std::string csvField(const std::string& field) {
  std::string out;
  appendCsvField(out, field);
  return out;
}

void renderCsv(const ViewedPlan& plan, console_io::OutputBuffer& out) {
  // Spreadsheet programs take a file with this mark for UTF-8.
  out << console_io::kUtf8ByteOrderMark;
  for (const char* column : kBlockColumns) {
    out << column << ",";
  }
  out << kWhyColumn << kRowEnd;
  const Vector<Course>& courses = plan.catalogue.courses;
  std::string why;  // each row's in turn, in the one allocation
  auto whyOf = [&plan, &why](int course) -> const std::string& {
    why.clear();
    if (plan.record.courses[course].status != PlacementStatus::kPlacedAsAsked) {
      appendAttentionDetail(why, plan, course);
    }
    return why;
  };
  for (const GridBlock& block : gridBlocks(plan.schedule.courseTable)) {
    if (!shows(plan, block.semester)) {
      continue;
    }
    row(out, {std::to_string(block.semester + 1), kDayNames[block.day],
              std::to_string(block.firstPeriod + 1), std::to_string(block.lastPeriod + 1),
              courses[block.course].id, courses[block.course].name,
              statusWordsOf(plan, block.course), std::to_string(block.day + 1),
              std::to_string(block.lastPeriod - block.firstPeriod + 1), whyOf(block.course)});
  }
  // The courses with no block, and the lines the count left out, are in no
  // semester: only a view of every one has them.
  for (int i = 0; i < plan.catalogue.courseNum && plan.onlySemester < 0; ++i) {
    const CoursePlacement& course = plan.record.courses[i];
    if (course.cellsBegin == course.cellsEnd) {
      row(out, {"", "", "", "", courses[i].id, courses[i].name, statusWordsOf(plan, i), "", "",
                whyOf(i)});
    }
  }
  const CatalogueNotes& notes = plan.catalogue.notes;
  for (int i = 0; i < notes.leftOut.size() && plan.onlySemester < 0; ++i) {
    const LineLeftOut& left = notes.leftOut[i];
    why.clear();
    appendLeftOutDetail(why, notes);
    row(out, {"", "", "", "", left.id, left.name, kLeftOutStatus, "", "", why});
  }
}

}  // namespace termplan::view
