// The viewer's text helpers in-process: display widths, fitting, wrapping and
// padding to columns, and the CSV and HTML escapes.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "termplan-view/cell_texts.h"
#include "termplan-view/display_width.h"
#include "termplan-view/line_breaker.h"
#include "termplan-view/render_csv.h"
#include "termplan-view/render_html.h"
#include "termplan-view/render_text.h"
#include "termplan-view/viewed_plan.h"
#include "termplan-view/xlsx_sheet.h"
#include "termplan/outcome/report.h"
#include "termplan/tables/tables.h"
#include "tests/console_io/string_output.h"
#include "tests/support/run_program.h"

namespace termplan::view {

namespace {

TEST(ViewText, ControlBytesAndBrokenUtf8ShowAsReplacements) {
  EXPECT_EQ(printable("a\x1b[2Jb\xff"), "a\xEF\xBF\xBD[2Jb\xEF\xBF\xBD");
  // Noncharacters (U+FFFE, U+FDD0, U+10FFFF), which XML does not allow; U+FFFD stays.
  EXPECT_EQ(printable("\xEF\xBF\xBE\xEF\xB7\x90\xF4\x8F\xBF\xBF\xEF\xBF\xBD"),
            "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(printable("\xEF\xB7\xB0"), "\xEF\xB7\xB0");  // U+FDF0, a character
  EXPECT_EQ(displayWidth("数学C1"), 6);
  EXPECT_EQ(displayWidth("a\x1b"), 2);
}

TEST(ViewText, FittedCutsToTheColumnsWithAnEllipsis) {
  const struct {
    const char* text;
    int columns;
    const char* fitted;
  } cases[] = {
      {"数学分析", 9, "数学分析"},
      {"数学分析", 8, "数学分析"},
      {"数学分析", 5, "数学…"},
      {"数学分析", 4, "数…"},
      {"abcdef", 4, "abc…"},
      {"数学", 1, "…"},
      {"数学", 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fitted(c.text, c.columns), c.fitted) << c.text << " in " << c.columns;
    EXPECT_LE(displayWidth(fitted(c.text, c.columns)), c.columns < 0 ? 0 : c.columns);
  }
}

std::string repeated(const std::string& text, std::size_t times) {
  std::string all;
  for (std::size_t i = 0; i < times; ++i) {
    all += text;
  }
  return all;
}

// A spreadsheet cell holds 32,767 UTF-16 units; longer text is cut, not dropped.
TEST(ViewText, FittedToCellCutsAtTheCellsLimitBetweenCharacters) {
  const std::size_t limit = kCellCharacters;
  const std::string wide = "数";   // three bytes, one unit
  const std::string astral = "😀";  // four bytes, two units
  const struct {
    std::string text;
    std::string fitted;
  } cases[] = {
      {"C1 数学", "C1 数学"},
      {repeated("a", limit), repeated("a", limit)},
      {repeated("a", limit + 1), repeated("a", limit - 1) + "…"},
      {repeated(wide, limit), repeated(wide, limit)},
      {repeated(wide, limit + 1), repeated(wide, limit - 1) + "…"},
      // 16,383 two-unit characters leave the one unit the ellipsis takes.
      {repeated(astral, limit / 2 + 1), repeated(astral, limit / 2) + "…"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fittedToCell(c.text), c.fitted) << c.text.size() << " bytes";
  }
}

// Cut from the middle, what tells names and ids apart at their end stays.
TEST(ViewText, FittedMiddleKeepsTheStartAndTheEnd) {
  const struct {
    const char* text;
    int columns;
    const char* fitted;
  } cases[] = {
      {"通识选修课程甲", 9, "通识~程甲"},
      {"通识选修课程乙", 9, "通识~程乙"},
      {"GE1001", 4, "GE~1"},
      {"GE1012", 5, "GE~12"},
      {"abc", 3, "abc"},
      {"数学", 3, "~"},
      {"x", 0, ""},
      {"a\x1B"
       "b",
       3,
       "a\xEF\xBF\xBD"
       "b"},
      {"\xFF\xFE长名字", 4, "\xEF\xBF\xBD\xEF\xBF\xBD~"},
      {"\xFF\xFE长名字", 5, "\xEF\xBF\xBD\xEF\xBF\xBD~字"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fittedMiddle(c.text, c.columns), c.fitted) << c.text << " in " << c.columns;
    EXPECT_LE(displayWidth(fittedMiddle(c.text, c.columns)), c.columns);
  }
}

// What tells a text apart from others that share its start before `from` and
// its end after `to` stays in it: in its start or its end grown to hold it,
// else between two "~", cut at its end where the columns cannot hold it.
TEST(ViewText, FittedAroundKeepsWhatTellsTheTextApart) {
  const std::string series = "通识选修课程01·社会与文化";  // "01" at bytes 18 to 20
  const struct {
    std::string text;
    std::size_t from;
    std::size_t to;
    int columns;
    const char* fitted;
  } cases[] = {
      {series, 18, 20, 12, "通识~01~文化"},
      {series, 18, 20, 4, "~01~"},
      {series, 18, 20, 3, "~0~"},
      {series, 19, 20, 12, "通识~01~文化"},  // the number the part starts inside, whole
      {series, 19, 20, 4, "~01~"},
      {"01通识选修课程·社会与文化", 0, 2, 12, "01通识~文化"},    // in the start, as fittedMiddle
      {"通识选修课程·社会与文化01", 35, 37, 12, "通识选~化01"},  // in the end, as fittedMiddle
      {"abcdefghij", 4, 5, 8, "abcde~ij"},                       // the start grown
      {"abcdefghij", 5, 6, 8, "ab~fghij"},                       // the end grown
      {"abcdefghijklmnop", 7, 9, 8, "ab~hi~op"},
      {"abcdefghijklmnop", 4, 12, 6, "~efgh~"},  // too long: cut at its end
      {"abcdefghijklmnop", 0, 12, 6, "abcde~"},
      {"abcdefghijklmnop", 9, 4, 7, "ab~j~op"},  // its end before its start: one character
      {"数学分析", 4, 5, 5, "数学~"},            // from inside a character: all of it
      {"abcdefgh", 8, 8, 5, "ab~gh"},            // nothing past what it shares
      {"abcdefgh", 0, 8, 5, "ab~gh"},            // nothing shared
      {"abc", 1, 2, 3, "abc"},
      {"abc", 1, 2, 0, ""},
      {"abcdefghij\x1B"
       "klmnopq",
       10, 11, 8, "abc~\xEF\xBF\xBD~pq"},
  };
  for (const auto& c : cases) {
    const std::string fitted = fittedAround(c.text, c.from, c.to, c.columns);
    EXPECT_EQ(fitted, c.fitted) << c.text << " " << c.from << " to " << c.to << " in " << c.columns;
    EXPECT_LE(displayWidth(fitted), c.columns);
  }
}

// A semester's courses that one form shows alike each go on to the next form
// until they differ; the others keep the first.
TEST(ViewText, CellTextsTellTheCoursesShownAlikeApart) {
  const std::string first = "通识选修课程01·社会与文化";
  const std::string second = "通识选修课程02·社会与文化";
  const struct {
    const char* what;
    std::vector<CellCourse> courses;
    int columns;
    std::vector<CellText> texts;
  } cases[] = {
      {"names alike cut: the part that differs, the rest as it was",
       {{first, "GE1001", true, false},
        {second, "GE1002", true, false},
        {"数学分析", "C1", true, false}},
       12,
       {{"通识~01~文化", "", ""}, {"通识~02~文化", "", ""}, {"数学分析 C1", "", ""}}},
      {"the very same name: the id whole beside it",
       {{"同名课程", "X1", true, false}, {"同名课程", "X2", true, false}},
       10,
       {{"同~程 X1", "", ""}, {"同~程 X2", "", ""}}},
      {"the very same name, no room for the id beside it: the id",
       {{"同名课程", "GE1001", true, false}, {"同名课程", "GE1002", true, false}},
       4,
       {{"GE~1", "", ""}, {"GE~2", "", ""}}},
      {"the very same name and id: alike, as nothing tells them apart",
       {{"同名课程", "X1", true, false}, {"同名课程", "X1", true, false}},
       4,
       {{"X1", "", ""}, {"X1", "", ""}}},
      {"longer blocks: the part of the id that differs",
       {{"通识选修课程·社会与文化", "GE-SOC-2024-001-A", false, true},
        {"通识选修课程·社会与文化", "GE-SOC-2024-002-A", false, true}},
       6,
       {{"", "通~化", "GE~1-A"}, {"", "通~化", "GE~2-A"}}},
      {"longer blocks of the very same id: the part of the name that differs too",
       {{first, "GE-SOC-2024-001-A", false, true}, {second, "GE-SOC-2024-001-A", false, true}},
       6,
       {{"", "~01~化", "GE-~-A"}, {"", "~02~化", "GE-~-A"}}},
      {"blocks of each kind, each told apart from its own kind",
       {{first, "GE1001", true, true},
        {second, "GE1002", true, false},
        {first, "GE1003", false, true}},
       12,
       {{"通识~01~文化", "通识选~文化", "GE1001"},
        {"通识~02~文化", "", ""},
        {"", "通识选~文化", "GE1003"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<CellText> texts = cellTexts(c.courses, c.columns);
    ASSERT_EQ(texts.size(), c.texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].line, c.texts[i].line) << i;
      EXPECT_EQ(texts[i].name, c.texts[i].name) << i;
      EXPECT_EQ(texts[i].id, c.texts[i].id) << i;
    }
  }
}

TEST(ViewText, WrappedBreaksBetweenCharactersWithinEachLinesColumns) {
  EXPECT_EQ(wrapped("要求第1学期；先修课程不存在", 10, 6),
            (std::vector<std::string>{"要求第1学", "期；先", "修课程", "不存在"}));
  // Not inside a number or an id, nor before closing punctuation.
  EXPECT_EQ(wrapped("ab 第8–10节", 6, 6), (std::vector<std::string>{"ab 第", "8–10节"}));
  EXPECT_EQ(wrapped("排入0/10学时", 6, 6), (std::vector<std::string>{"排入", "0/10学", "时"}));
  EXPECT_EQ(wrapped("要求第1学期；先", 12, 12), (std::vector<std::string>{"要求第1学", "期；先"}));
  // A word longer than a line is broken where it must be.
  EXPECT_EQ(wrapped("CS1234567", 4, 4), (std::vector<std::string>{"CS12", "3456", "7"}));
  // A character wider than a line has one to itself.
  EXPECT_EQ(wrapped("ab数c", 1, 1), (std::vector<std::string>{"a", "b", "数", "c"}));
}

// The one-pass path of a line that fits: what it appends is printable(text),
// whole, exactly when displayWidth says the text fits; else nothing.
TEST(ViewText, AppendIfFitsAppendsThePrintableTextWhenItFitsAndNothingElse) {
  const struct {
    const char* text;
    int columns;
  } cases[] = {
      {"CS101", 5},
      {"CS101", 4},
      {"数学（上）：第1学期", 19},
      {"数学（上）：第1学期", 18},
      {"a\x1b[2Jb\xff", 9},
      {"a\x1b[2Jb\xff", 8},
      {"\xE2\x80\xAE\xE6\x95", 3},      // a bidirectional override, a cut character
      {"\xEF\xBF\xBE\xEF\xBC\x88", 3},  // U+FFFE, then a full-width bracket
      {"e\xCC\x81\xCC\x81", 1},         // combining accents take no column
      {"\xF0\x9F\x98\x80x", 2},         // an emoji, two columns
      // Measured, being longer in bytes than the columns: a surrogate, an
      // overlong '/' and a cut character are bytes that are not UTF-8.
      {"数\xED\xA0\x80", 5},
      {"数\xE0\x80\xAF", 5},
      {"数\xE6\x95x", 5},
      {"", 0},
  };
  for (const auto& c : cases) {
    std::string out = "kept ";
    bool fits = appendIfFits(out, c.text, c.columns);
    EXPECT_EQ(fits, displayWidth(c.text) <= c.columns) << c.text << " in " << c.columns;
    EXPECT_EQ(out, fits ? "kept " + printable(c.text) : "kept ") << c.text << " in " << c.columns;
  }
}

std::string utf8(char32_t c) {
  std::string bytes;
  if (c < 0x80) {
    bytes += static_cast<char>(c);
  } else if (c < 0x800) {
    bytes += static_cast<char>(0xC0 | c >> 6);
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    bytes += static_cast<char>(0xE0 | c >> 12);
    bytes += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    bytes += static_cast<char>(0xF0 | c >> 18);
    bytes += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    bytes += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  }
  return bytes;
}

// Fitting takes text no longer in bytes than the columns as fitting whole,
// without measuring it: true only while no character, shown, is wider than
// its bytes. Every code point, and every byte that is not UTF-8.
TEST(ViewText, NoCharacterTakesMoreColumnsThanItHasBytes) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) {
      continue;
    }
    std::string bytes = utf8(c);
    ASSERT_LE(displayWidth(bytes), static_cast<int>(bytes.size())) << std::hex << c;
    // Nor, past one byte, more than its bytes less half its continuation
    // bytes, which lets shown text be measured by its bytes alone.
    const auto size = static_cast<int>(bytes.size());
    ASSERT_LE(2 * displayWidth(bytes), 2 * size - (size - 1)) << std::hex << c;
  }
  for (int byte = 0x80; byte < 0x100; ++byte) {
    ASSERT_EQ(displayWidth(std::string(1, static_cast<char>(byte))), 1) << std::hex << byte;
  }
}

TEST(ViewText, PaddedFillsToTheColumnsAndNeverCuts) {
  EXPECT_EQ(padded("数学", 6), "数学  ");
  EXPECT_EQ(padded("abcdef", 3), "abcdef");
}

// Quoted only where RFC 4180 asks it, UTF-8 throughout, and never a formula.
TEST(ViewText, CsvFieldsAreQuotedSafeAndNoFormula) {
  const struct {
    const char* field;
    const char* written;
  } cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "two\xEF\xBF\xBDlines"},
      {"cr\r", "cr\xEF\xBF\xBD"},
      {"\xFF\x1B[31mX", "\xEF\xBF\xBD\xEF\xBF\xBD[31mX"},
      {"=1+1", "'=1+1"},
      {"+名", "'+名"},
      {"-3", "'-3"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"=HYPERLINK(\"http://x.example/\",\"点我\")",
       "\"'=HYPERLINK(\"\"http://x.example/\"\",\"\"点我\"\")\""},
      {"a=b", "a=b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(csvField(c.field), c.written) << c.field;
  }
}

TEST(ViewText, HtmlEscapesTextAndAttributeValues) {
  EXPECT_EQ(escapedHtml("<a href=\"x\">Tom & Jerry's</a>"),
            "&lt;a href=&quot;x&quot;&gt;Tom &amp; Jerry&#39;s&lt;/a&gt;");
  EXPECT_EQ(escapedHtml("数学 C1"), "数学 C1");
  // Long text is passed over eight bytes at a time: each escaped byte is
  // found wherever it falls in those eight, and the bytes beside it are not.
  const std::string plain = "数学C1=;%(+)?[]{}";  // beside each, but none escaped
  for (const char* escaped : {"&", "<", ">", "\"", "'"}) {
    for (std::size_t at = 0; at <= 24; ++at) {
      std::string text = plain + plain;
      text.insert(at, escaped);
      std::string expected = plain + plain;
      expected.insert(at, escapedHtml(escaped));
      ASSERT_EQ(escapedHtml(text), expected) << escaped << " at " << at;
    }
  }
}

// The text fits its width however long an id or a name is, and grows with
// the grid's cells and the courses, never with the length of what they hold.
TEST(ViewText, EveryLineFitsTheWidthWhateverTheCatalogueHolds) {
  const std::string longId(20000, 'X');
  std::string longName;
  for (int i = 0; i < 5000; ++i) {
    longName += "课";
  }
  // A semester of courses alike but for a number amid their long names and ids.
  std::string alike = "48\n";
  const std::string idEnd(2000, 'X');
  for (int i = 10; i < 58; ++i) {
    const std::string number = std::to_string(i);
    alike += idEnd;
    alike += number;
    alike += idEnd;
    alike += ' ';
    alike += longName;
    alike += number;
    alike += longName;
    alike += " 1 0\n";
  }
  const std::string catalogues[] = {
      "2\n" + longId + " 甲 3 0\nB " + longName + " 4 0 " + longId + "\n",
      "2\n" + longId + " " + longName + " 10 0 NOPE\nC1 数学 3 0\n",
      alike,
  };
  TempDir dir;
  for (const std::string& catalogue : catalogues) {
    for (int width : {kMinimumTextWidth, 50, 80, 100, 200}) {
      SCOPED_TRACE(width);
      writeFile(dir.file("c.txt"), catalogue);
      ViewedPlan plan;
      std::ostringstream warnings;
      ASSERT_TRUE(planCatalogue(dir.file("c.txt"), warnings, plan).ok());
      StringOutput out;
      renderText(plan, width, out.buffer());
      std::istringstream text(out.str());
      int lines = 0;
      for (std::string line; std::getline(text, line); ++lines) {
        EXPECT_LE(displayWidth(line), width) << line;
      }
      // Eight semesters of a heading, a day row and ten periods, a blank line
      // after each, the list's heading and a few lines per course; then a
      // blank line, the warnings' heading and a few lines per warning.
      int told = 0;
      forEachLineOfTheReport(plan, [&told](std::string_view, const Finding*) { ++told; });
      EXPECT_LE(lines, 8 * 13 + 1 + 4 * 2 + 2 + 4 * told);
      EXPECT_LE(out.str().size(), static_cast<std::size_t>(4 * width * lines));
    }
  }
}

}  // namespace

}  // namespace termplan::view
