// The workbook as a person prints it: every page headed with the catalogue
// and the sheet, numbered, and its header row repeated. Read back from the
// workbook's XML.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/termplan-view/attention_words.h"
#include "tests/termplan-view/view_support.h"
#include "tests/termplan-view/workbook_members.h"
#include "tests/termplan-view/workbook_sheets.h"

namespace termplan::view {

namespace {

// The UTF-16 units of UTF-8 text, as a header's length is counted.
std::size_t utf16Units(const std::string& text) {
  std::size_t units = 0;
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    units += (byte & 0xC0) == 0x80 ? 0 : byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) {
    out += text;
  }
  return out;
}

// The workbook termplan-view makes of `catalogue`, saved in `dir` as `name`.
std::vector<LaidOutSheet> workbookOf(const TempDir& dir, const std::string& catalogue,
                                     const std::string& name = "catalogue.txt",
                                     std::string* err = nullptr) {
  writeFile(dir.file(name), catalogue);
  ProgramRun run = runView({"--output", "plan.xlsx", name}, dir.path());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  if (err != nullptr) {
    *err = run.err;
  }
  std::vector<LaidOutSheet> sheets = laidOutSheets(workbookMembers(dir.file("plan.xlsx")));
  EXPECT_FALSE(sheets.empty());
  return sheets;
}

// Every printed page of every sheet is headed with the catalogue's name and
// the sheet's, numbered at its foot, and repeats the sheet's header row; the
// catalogue's name shown by the one rule, its '&' not read as a code, and
// cut with "…" where the header would be longer than a spreadsheet takes.
TEST(TermplanViewWorkbook, EachPrintedPageNamesTheCatalogueAndTheSheet) {
  struct Case {
    const char* what;
    std::string file;
    std::string shown;  // in the header; "" where it is cut
  };
  const Case kCases[] = {
      {"a plain name", "catalogue.txt", "catalogue.txt"},
      {"an ampersand, written twice", "R&D&&P课表.txt", "R&&D&&&&P课表.txt"},
      {"a header's codes", "&P&N&L&&.txt", "&&P&&N&&L&&&&.txt"},
      {"a control character and a bidirectional one",
       "a\x1B[2J\xE2\x80\xAE"
       "b.txt",
       "a\xEF\xBF\xBD[2J\xEF\xBF\xBD"
       "b.txt"},
      {"a name as long as a file's may be", repeated("a", 250) + ".txt", ""},
      {"ampersands that fill the header twice over", repeated("&", 125) + ".txt", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::vector<LaidOutSheet> sheets = workbookOf(dir, "1\nA1 名称 2 0\n", c.file);
    ASSERT_EQ(sheets.size(), 10u);
    for (const LaidOutSheet& sheet : sheets) {
      SCOPED_TRACE(sheet.name);
      const std::string opening = "&L课表：";
      const std::string closing = "&R" + sheet.name;
      EXPECT_EQ(sheet.footer, "&C第&P页，共&N页");
      EXPECT_EQ(sheet.repeatedRows, "$1:$1");
      if (!c.shown.empty()) {
        std::string whole = opening;
        whole += c.shown;
        whole += closing;
        EXPECT_EQ(sheet.header, whole);
        continue;
      }
      ASSERT_GE(sheet.header.size(), opening.size() + closing.size());
      ASSERT_EQ(sheet.header.rfind(opening, 0), 0u) << sheet.header;
      const std::string cut = "…" + closing;
      ASSERT_EQ(sheet.header.compare(sheet.header.size() - cut.size(), cut.size(), cut), 0)
          << sheet.header;
      const std::string name =
          sheet.header.substr(opening.size(), sheet.header.size() - opening.size() - cut.size());
      std::string doubled;
      for (char ch : c.file) {
        doubled += ch == '&' ? std::string("&&") : std::string(1, ch);
      }
      EXPECT_EQ(doubled.rfind(name, 0), 0u) << "not the name's start: " << name;
      // As much as the header holds, and no half of a doubled '&'.
      EXPECT_LE(utf16Units(sheet.header), 255u);
      EXPECT_GE(utf16Units(sheet.header), 254u);
      EXPECT_EQ(std::count(name.begin(), name.end(), '&') % 2, 0);
    }
  }
}

}  // namespace

}  // namespace termplan::view
