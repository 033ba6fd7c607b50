// The workbook as a person opens and prints it: no name or id hidden by a
// row or column too small for it, every page headed with the catalogue and
// the sheet, and the sheet of what needs attention holding the whole report.
// Read back from the workbook's XML, against what the text needs as worked
// out here.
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

using expected::commaIn;
using expected::Field;
using expected::fieldMissing;
using expected::fieldNotRead;
using expected::isItId;
using expected::kAllAsAsked;
using expected::kNotPlacedAfterAll;
using expected::kReportCopy;
using expected::semestersFromOne;
using expected::unknownId;
using expected::unreadAfter;
using expected::withoutLineEnd;

// What a printed cell shows, as these tests take it: a line of the default
// 11-point font, drawn in the CJK fonts Chinese is printed in, takes 16
// points, and a cell 2 more for its margins; a column holds on a line as many
// display columns as its width in '0's, less the 5 pixels (0.71 of a '0') it
// keeps clear, a CJK character taking two and every character these tests'
// Latin text uses (capitals, digits, punctuation) at least one.
constexpr double kLinePoints = 16;
constexpr double kCellMarginPoints = 2;
constexpr double kColumnMargin = 0.71;

double pointsFor(int lines) {
  return lines * kLinePoints + kCellMarginPoints;
}

// The display columns of a line of UTF-8 text: two for each character of
// the East Asian wide and full-width blocks, one for any other.
int columnsOf(const std::string& text) {
  int columns = 0;
  for (std::size_t at = 0; at < text.size();) {
    auto byte = static_cast<unsigned char>(text[at]);
    std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    unsigned code = length == 1 ? byte : byte & (0x7Fu >> length);
    for (std::size_t i = 1; i < length && at + i < text.size(); ++i) {
      code = code << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3Fu);
    }
    const bool wide = (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
                      (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
                      (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
                      (code >= 0xFFE0 && code <= 0xFFE6);
    columns += wide ? 2 : 1;
    at += length;
  }
  return columns;
}

// The fewest lines `text` takes in a wrapping column `width` wide: each of
// its lines broken wherever the column is full.
int linesIn(const std::string& text, double width) {
  const double room = width - kColumnMargin;
  int lines = 0;
  std::istringstream parts(text);
  for (std::string part; std::getline(parts, part);) {
    lines += std::max(1, static_cast<int>(std::ceil(columnsOf(part) / room)));
  }
  return std::max(lines, 1);
}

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

// A catalogue of `lines`, its count first.
std::string catalogueOf(const std::vector<std::string>& lines) {
  std::string catalogue = std::to_string(lines.size()) + "\n";
  for (const std::string& line : lines) {
    catalogue += line + "\n";
  }
  return catalogue;
}

// 48 courses of one series, a name of 14 characters each, six to a
// semester, and courses of 15-character names beside them.
std::string longNames() {
  std::vector<std::string> lines;
  for (int i = 1; i <= 48; ++i) {
    std::string number = (i < 10 ? "0" : "") + std::to_string(i);
    std::string line = "GE0" + number;
    line += " 通识选修课程·社会与文化" + number;
    line += " 2 " + std::to_string((i - 1) % 8);
    lines.push_back(line);
  }
  const char* const kNames[] = {"计算机科学与技术专业导论研讨课", "高级程序设计语言与软件工程实践",
                                "人工智能基础理论与机器学习方法", "数据结构与算法分析综合课程设计"};
  for (int i = 0; i < 4; ++i) {
    lines.push_back("CS30" + std::to_string(i + 1) + " " + kNames[i] + " " +
                    std::to_string(3 + i % 2) + " " + std::to_string(i));
  }
  return catalogueOf(lines);
}

// Names and an id far longer than a column holds, in blocks of one, two and
// three periods; the two periods' name of 89 characters, whose lines with
// its id's do not halve evenly.
std::string overlongNames() {
  const std::string thirteen = "面向对象程序设计与软件工程";
  const std::string forty = repeated(thirteen, 3) + "实践";
  return catalogueOf({"LONG01 " + forty + " 1 0",
                      "LONG02 " + repeated(thirteen, 6) + "数据结构与算法分析综合" + " 2 0",
                      "LONG03 " + forty + forty + forty + " 3 0",
                      "ID-" + repeated("ABCDEFGHIJ0123456789", 3) + " 短名 1 0",
                      "SHORT1 线性代数 1 1"});
}

// A catalogue with something to attend to in each kind: prerequisites that
// name no course, one of them near a real id; a line written with commas;
// semesters counted from 1.
const char kProblems[] =
    "8\n"
    "SE2001 软件工程导论 3 1\n"
    "SE2002 软件需求分析 3 2 SE2010\n"
    "SE2003 软件测试 2 3 SE2001 SE2100\n"
    "SE2004,软件项目管理,2,4\n"
    "SE2005 软件体系结构 3 8 SE2002\n"
    "SE2006 人机交互 2 5\n"
    "SE2007 编译原理 4 6 SE2003\n"
    "SE2008 形式化方法 2 7 SE2007\n";

bool isSemesterSheet(const LaidOutSheet& sheet) {
  return sheet.name.rfind("第", 0) == 0 && sheet.name.size() > 6 &&
         sheet.name.compare(sheet.name.size() - 6, 6, "学期") == 0;
}

// Every text cell of `sheet` below its header row shows all its text: on
// the one line it fits, or wrapping in a row as high as its lines need.
void expectEveryTextShown(const LaidOutSheet& sheet) {
  std::map<int, int> rowLines;
  for (const auto& [place, cell] : sheet.cells) {
    if (!cell.isText || place.first == 1) {
      continue;
    }
    const double width = sheet.widthOf(place.second);
    const int lines = linesIn(cell.text, width);
    if (!cell.wraps) {
      EXPECT_EQ(lines, 1) << sheet.name << " row " << place.first << " column " << place.second
                          << " does not wrap, and is cut: " << cell.text;
    }
    rowLines[place.first] = std::max(rowLines[place.first], lines);
  }
  for (const auto& [row, lines] : rowLines) {
    if (lines > 1) {
      EXPECT_GE(sheet.heightOf(row), pointsFor(lines))
          << sheet.name << " row " << row << " hides some of its " << lines << " lines";
    }
  }
}

// Each semester sheet of `sheets` shows each block's name and id whole,
// its columns as wide as its widest on a line, up to 15 CJK characters.
void expectEveryBlockShown(const std::vector<LaidOutSheet>& sheets) {
  for (const LaidOutSheet& sheet : sheets) {
    if (!isSemesterSheet(sheet)) {
      continue;
    }
    SCOPED_TRACE(sheet.name);
    const double width = sheet.widthOf(2);
    double grid = sheet.widthOf(1);
    for (int day = 2; day <= 6; ++day) {
      EXPECT_EQ(sheet.widthOf(day), width) << "the days differ in width";
      grid += sheet.widthOf(day);
    }
    // Printed on a landscape page, the grid keeps its text at least at half size.
    EXPECT_LE(grid, 200);
    int widest = 0;
    for (const auto& [place, cell] : sheet.cells) {
      if (!cell.isText || place.first < 2 || place.first > 11 || place.second < 2) {
        continue;
      }
      EXPECT_TRUE(cell.wraps) << cell.text;
      std::istringstream parts(cell.text);
      for (std::string part; std::getline(parts, part);) {
        widest = std::max(widest, columnsOf(part));
      }
      const auto [first, last] = sheet.rangeAt(place);
      double points = 0;
      for (int row = first.first; row <= last.first; ++row) {
        points += sheet.heightOf(row);
      }
      const int lines = linesIn(cell.text, width);
      EXPECT_GE(points, pointsFor(lines))
          << "rows " << first.first << "–" << last.first << " hide some of the " << lines
          << " lines of " << cell.text;
    }
    EXPECT_GE(width - kColumnMargin, std::min(widest, 30)) << "the widest text is " << widest;
  }
}

// A grid's every block shows its name and id whole, however long: in a
// column as wide as the semester's widest, up to a limit, and past that in
// rows as high as their wrapped lines (a block of several periods spreading
// them over its rows).
TEST(TermplanViewWorkbook, EveryBlockShowsItsNameAndIdWhole) {
  struct Case {
    const char* what;
    std::string catalogue;
  };
  const Case kCases[] = {
      {"the sample", readFile(SAMPLE_CATALOGUE)},
      {"names of 14 and 15 characters", longNames()},
      {"names and an id longer than a column", overlongNames()},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::vector<LaidOutSheet> sheets = workbookOf(dir, c.catalogue);
    expectEveryBlockShown(sheets);
    expectEveryTextShown(sheetNamed(sheets, "课程块"));
    expectEveryTextShown(sheetNamed(sheets, "需要注意"));
  }
}

// Each semester is as wide as its own names need: short names keep the grid
// narrow, and a semester of long ones does not widen the others.
TEST(TermplanViewWorkbook, EachSemesterIsAsWideAsItsOwnNames) {
  TempDir sample;
  for (const LaidOutSheet& sheet : workbookOf(sample, readFile(SAMPLE_CATALOGUE))) {
    if (isSemesterSheet(sheet)) {
      EXPECT_LE(sheet.widthOf(2), 24) << sheet.name;
    }
  }
  TempDir overlong;
  const std::vector<LaidOutSheet> sheets = workbookOf(overlong, overlongNames());
  EXPECT_LT(sheetNamed(sheets, "第2学期").widthOf(2), sheetNamed(sheets, "第1学期").widthOf(2));
}

// 课程块's columns hold its widest id and name on a line, up to a limit
// past which they wrap.
TEST(TermplanViewWorkbook, TheSheetOfBlocksIsAsWideAsItsNames) {
  TempDir dir;
  const LaidOutSheet blocks = sheetNamed(workbookOf(dir, longNames()), "课程块");
  ASSERT_EQ(blocks.cells.at({1, 5}).text, "课程号");
  ASSERT_EQ(blocks.cells.at({1, 6}).text, "课程名");
  int widestId = 0;
  int widestName = 0;
  for (const auto& [place, cell] : blocks.cells) {
    if (place.first > 1 && place.second == 5) {
      widestId = std::max(widestId, columnsOf(cell.text));
    }
    if (place.first > 1 && place.second == 6) {
      widestName = std::max(widestName, columnsOf(cell.text));
    }
  }
  EXPECT_EQ(widestName, 30);
  EXPECT_GE(blocks.widthOf(5) - kColumnMargin, widestId);
  EXPECT_GE(blocks.widthOf(6) - kColumnMargin, widestName);
  expectEveryTextShown(blocks);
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

// The texts of column 说明 of 需要注意, by row.
std::vector<std::string> explanations(const LaidOutSheet& sheet) {
  std::vector<std::string> texts;
  for (const auto& [place, cell] : sheet.cells) {
    if (place.second == 5 && place.first > 1) {
      texts.push_back(cell.text);
    }
  }
  return texts;
}

// Every text cell of 需要注意 wraps (a cell takes no format from its
// column), in a row as high as its lines need: a long detail, notice or
// report line shows whole.
TEST(TermplanViewWorkbook, TheSheetOfWhatNeedsAttentionWrapsEveryText) {
  TempDir dir;
  const LaidOutSheet sheet = sheetNamed(workbookOf(dir, kProblems), "需要注意");
  const std::vector<std::string> texts = explanations(sheet);
  const std::string notice = withoutLineEnd(semestersFromOne(1));
  ASSERT_NE(std::find(texts.begin(), texts.end(), notice), texts.end());
  for (const auto& [place, cell] : sheet.cells) {
    if (cell.isText && place.first > 1) {
      EXPECT_TRUE(cell.wraps) << "row " << place.first << ": " << cell.text;
    }
  }
  expectEveryTextShown(sheet);
}

// 需要注意 holds the entries, the notices, then the report's every line as
// standard error told it (but the notices, just shown), so that a missing
// id's suggestion, the separator found and the field it was found in are
// on it.
TEST(TermplanViewWorkbook, TheSheetOfWhatNeedsAttentionHoldsTheWholeReport) {
  TempDir dir;
  std::string err;
  const LaidOutSheet sheet =
      sheetNamed(workbookOf(dir, kProblems, "catalogue.txt", &err), "需要注意");
  const std::vector<std::string> texts = explanations(sheet);
  const std::string notice = withoutLineEnd(semestersFromOne(1));
  auto heading = std::find(texts.begin(), texts.end(), kReportCopy);
  ASSERT_NE(heading, texts.end());
  EXPECT_EQ(std::count(texts.begin(), heading, notice), 1);
  std::vector<std::string> told;
  std::istringstream lines(err);
  for (std::string line; std::getline(lines, line);) {
    if (line != notice) {
      told.push_back(line);
    }
  }
  EXPECT_EQ(std::vector<std::string>(heading + 1, texts.end()), told);
  for (const std::string& line :
       {unknownId(3, "SE2010", isItId("SE2001")),
        fieldNotRead(5, fieldMissing(Field::kName, commaIn("SE2004,软件项目管理,2,4")),
                     unreadAfter(Field::kName) + kNotPlacedAfterAll)}) {
    EXPECT_NE(std::find(heading + 1, texts.end(), withoutLineEnd(line)), texts.end()) << line;
  }
}

// A catalogue with nothing to attend to says so on 需要注意, and nothing else.
TEST(TermplanViewWorkbook, TheSheetOfWhatNeedsAttentionSaysWhenThereIsNothing) {
  TempDir dir;
  std::string err;
  const LaidOutSheet sheet =
      sheetNamed(workbookOf(dir, readFile(SAMPLE_CATALOGUE), "catalogue.txt", &err), "需要注意");
  EXPECT_EQ(err, "");
  EXPECT_EQ(explanations(sheet), std::vector<std::string>{kAllAsAsked});
  EXPECT_TRUE(sheet.cells.at({2, 5}).wraps);
}

}  // namespace

}  // namespace termplan::view
