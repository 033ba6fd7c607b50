/*
 * Writes the report to a stream by giving the header's line-walking templates a visitor that
 * prints each line and ignores its finding.
 */
#include "termplan/outcome/report.h"

namespace termplan {

namespace {

// Unformatted output, so a width or fill set on the stream cannot alter the line.
void tellLine(std::ostream& err, std::string_view line) {
  err.write(line.data(), static_cast<std::streamsize>(line.size()));
  err.put('\n');
}

}  // namespace

long long tellFindings(const Vector<Finding>& part, const Plan& plan, std::ostream& err) {
  return forEachReportLine(part, plan,
                           [&err](std::string_view line, const Finding*) { tellLine(err, line); });
}

void tellCount(const Plan& plan, std::ostream& err) {
  std::string count;
  appendCountLine(count, plan);
  tellLine(err, count);
}

void tellReport(const Plan& plan, std::ostream& err) {
  forEachLineOfTheReport(plan,
                         [&err](std::string_view line, const Finding*) { tellLine(err, line); });
}

}  // namespace termplan
