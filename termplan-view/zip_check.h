// Reading a zip archive back to see that it was written whole.
#ifndef TERMPLAN_VIEW_ZIP_CHECK_H_
#define TERMPLAN_VIEW_ZIP_CHECK_H_

#include <string>

namespace termplan::view {

// "" when the zip archive at `path` reads back whole: every member inflates
// to its checksum, and each XML member ends with the closing tag of the
// element it begins with. Else what is wrong, in words for a message. Costs
// one inflating pass over the archive.
std::string zipProblem(const std::string& path);

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_ZIP_CHECK_H_
