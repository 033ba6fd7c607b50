// A workbook's members as its zip archive holds them, for tests that compare
// two workbooks.
#ifndef TESTS_TERMPLAN_VIEW_WORKBOOK_MEMBERS_H_
#define TESTS_TERMPLAN_VIEW_WORKBOOK_MEMBERS_H_

#include <map>
#include <string>

namespace termplan::view {

// Each member's name and bytes, but for docProps/core.xml, which holds the
// minute the workbook was made. Empty when `path` is no whole zip archive.
std::map<std::string, std::string> workbookMembers(const std::string& path);

}  // namespace termplan::view

#endif  // TESTS_TERMPLAN_VIEW_WORKBOOK_MEMBERS_H_
