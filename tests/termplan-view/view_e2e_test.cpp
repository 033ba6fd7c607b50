// termplan-view as a user runs it: each format shows what it must, the
// warnings are termplan's, and a bad command line or catalogue is told.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/joined.h"
#include "tests/support/terminal_session.h"
#include "tests/termplan-view/attention_words.h"
#include "tests/termplan-view/background_view.h"
#include "tests/termplan-view/signal_at_create.h"
#include "tests/termplan-view/view_support.h"
#include "tests/termplan-view/workbook_members.h"

namespace termplan::view {

namespace {

using expected::askedFor;
using expected::attentionDetail;
using expected::attentionEntry;
using expected::blockPlacesFull;
using expected::countWas;
using expected::daysWithoutCourses;
using expected::Field;
using expected::fieldMissing;
using expected::fieldNotAnInteger;
using expected::fieldStatus;
using expected::fullWidthCommaInId;
using expected::isItId;
using expected::kAllAsAsked;
using expected::kCsvHeader;
using expected::kNoPeriodsToPlace;
using expected::kNoSuchPrerequisite;
using expected::kNotPlacedAfterAll;
using expected::kReportCopy;
using expected::morePeriodsThanTheGrid;
using expected::needsAttention;
using expected::outputExtensionNotTheFormat;
using expected::outputExtensionNotWritten;
using expected::periodsIn;
using expected::placedAs;
using expected::prerequisiteSitsIn;
using expected::raisedBy;
using expected::semestersFromOne;
using expected::semesterWithoutCourses;
using expected::spaceInName;
using expected::Status;
using expected::statusWords;
using expected::takenAsPrerequisite;
using expected::textSummary;
using expected::textSummaryOfNotices;
using expected::unitAfterNumber;
using expected::unknownId;
using expected::unknownIdWords;
using expected::unreadAfter;
using expected::withoutLineEnd;

// What standard error tells of an empty catalogue, such as /dev/null.
const std::string kEmptyCatalogueWarnings = expected::noCount() + expected::countLine(0, 0);

// GoogleTest builds a new fixture object for each test, so no test sees files another one wrote.
// The cases inside one test do share the directory: a file an earlier case left is still there for
// the next.
class TermplanView : public ::testing::Test {
 protected:
  // Puts `catalogue` in the test's directory and runs the view there, so a relative name given to
  // --output lands in `dir` too. The catalogue's name goes last, after `arguments`, so an option
  // that takes a value must bring it along: {"--width", "40"} becomes `--width 40 catalogue.txt`.
  // A later call writes over the catalogue of the one before.
  ProgramRun view(const std::string& catalogue, const std::vector<std::string>& arguments) {
    writeFile(dir.file("catalogue.txt"), catalogue);
    std::vector<std::string> withCatalogue = arguments;
    withCatalogue.push_back("catalogue.txt");
    return runView(withCatalogue, dir.path());
  }

  TempDir dir;
};

// Catalogues × formats, and what each page must hold and must not.
TEST_F(TermplanView, EachFormatShowsWhatBecameOfTheCourses) {
  std::string tenTriples;
  for (int i = 0; i < 10; ++i) {
    tenTriples += "T" + std::to_string(i) + " 三 3 0\n";
  }
  const struct {
    const char* what;
    std::string catalogue;
    std::vector<std::string> arguments;
    std::vector<std::string> holds;
    std::string lacks;
  } cases[] = {
      {"text: a block's name in its first period, its id in the second, \"|\" below",
       "1\nC1 数学 3 0\n",
       {},
       {"第3节   数学  ", "第4节   C1    ", "第5节   |     ", "第6节   -"},
       "第4节   数学"},
      {"text: a long name cut from the middle, its id whole on its own line",
       "1\nC1 一门名字非常非常长的课程 3 0\n",
       {"--width", "40"},
       {"第3节   一门~程", "第4节   C1"},
       "…"},
      {"text: a block of one period shows its name and its id, a space between",
       "1\nC1 数学分析 1 0\n",
       {"--width", "80"},
       {"第1节   数学分析 C1"},
       "│"},
      {"text: a course not placed, in the needs-attention list",
       "1\nA 甲 1 0 Z\n",
       {},
       {needsAttention(1) + attentionEntry(2, "A", "甲", Status::kNotPlaced,
                                           attentionDetail({askedFor(1), unknownIdWords("Z")}))},
       ""},
      {"text: each prerequisite that names no course, with its hint",
       "3\nSE2001 甲 1 0\nB 乙 1 1 SE2O01 Q\nC 丙 1 1 SE2001，B\n",
       {"--width", "200"},
       {attentionEntry(3, "B", "乙", Status::kNotPlaced,
                       attentionDetail({askedFor(2), unknownIdWords("SE2O01", isItId("SE2001")),
                                        unknownIdWords("Q")})),
        attentionEntry(
            4, "C", "丙", Status::kNotPlaced,
            attentionDetail({askedFor(2), unknownIdWords("SE2001，B", fullWidthCommaInId())}))},
       ""},
      {"text: a day no wider than its widest course on a wide terminal",
       "1\nC1 数学 3 0\n",
       {"--width", "200"},
       {"第3节   数学  -     -     -     -\n"},
       "数学C1"},
      {"text: a needs-attention entry wrapped to the width",
       "1\nA 甲 1 0 Z\n",
       {"--width", "40"},
       {"第2行  A 甲  未能排课：要求第1学期；先修\n        课程“Z”不存在\n"},
       ""},
      {"text: lines the count left out need attention",
       "1\nA 甲 1 0\nB 乙 1 0\n",
       {},
       {needsAttention(1) + attentionEntry(3, "B", "乙", Status::kLeftOut, countWas(1))},
       kAllAsAsked},
      {"text: semesters counted from 1 are not all as asked",
       "1\nA 甲 1 1\n",
       {},
       {needsAttention(0) + semestersFromOne(0)},
       kAllAsAsked},
      {"text: a notice of the whole catalogue is shown once, not again with the warnings",
       "1\nA 甲 1 1\n",
       {},
       {joined({"\n", kReportCopy, "\n共1门课程："})},
       joined({kReportCopy, "\n没有课程的开课学期为0"})},
      {"text: moved on for want of a run of free periods, not for a full semester",
       "11\n" + tenTriples + "A 乙 3 0\n",
       {"--width", "200"},
       {attentionEntry(
           12, "A", "乙", Status::kLaterForRun,
           attentionDetail({askedFor(1) + blockPlacesFull(1, 20, 3), periodsIn({{2, 3}})}))},
       statusWords(Status::kLaterForRoom)},
      {"text: placed no later than a prerequisite, with what to write",
       "3\nP1 基础甲 3 3\nP2 基础乙 3 0\nQ1 进阶 3 0 P1 P2\n",
       {"--width", "200"},
       {attentionEntry(4, "Q1", "进阶", Status::kBeforePrerequisite,
                       attentionDetail({askedFor(1) + raisedBy("P2", 1),
                                        prerequisiteSitsIn("P1", 4), periodsIn({{2, 3}})}))},
       statusWords(Status::kLaterByPrerequisites)},
      {"text: no periods shown, never left out",
       "2\nZ 零 0 0\nA 甲 1 0\n",
       {},
       {attentionEntry(2, "Z", "零", Status::kNotPlaced,
                       attentionDetail({askedFor(1), kNoPeriodsToPlace}))},
       ""},
      {"text: a line read in part, with the field that stopped it and what reading did",
       "1\nA Web 应用开发 3 5\n",
       {"--width", "200"},
       {attentionEntry(2, "A", "Web", fieldStatus(Field::kHours, false),
                       attentionDetail({fieldNotAnInteger(Field::kHours, "应用开发",
                                                          spaceInName("Web 应用开发")),
                                        unreadAfter(Field::kHours) + kNotPlacedAfterAll}))},
       askedFor(1)},
      {"text: periods read in part, placed, the rest of the line dropped",
       "1\nSE3012 软件工程综合实践 4学时 6 SE3003\n",
       {"--width", "200"},
       {attentionEntry(
           2, "SE3012", "软件工程综合实践", fieldStatus(Field::kHours, true),
           attentionDetail({fieldNotAnInteger(Field::kHours, "4学时", unitAfterNumber("学时")),
                            unreadAfter(Field::kHours) + placedAs(1, 4)}))},
       ""},
      {"text: a name missing",
       "1\nCS1\n",
       {"--width", "200"},
       {attentionEntry(2, "CS1", "", fieldStatus(Field::kName, false),
                       attentionDetail({fieldMissing(Field::kName),
                                        unreadAfter(Field::kName) + kNotPlacedAfterAll}))},
       ""},
      {"text: a semester read in part, what follows it taken for a prerequisite",
       "1\nA 甲 4 1学期\n",
       {"--width", "200"},
       {attentionEntry(
           2, "A", "甲", fieldStatus(Field::kTerm, true),
           attentionDetail({fieldNotAnInteger(Field::kTerm, "1学期", unitAfterNumber("学期")),
                            takenAsPrerequisite("学期") + kNotPlacedAfterAll}))},
       ""},
      {"text: the top says how many courses need attention",
       "2\nA 甲 1 0 Z\nB 乙 1 0 Y\n",
       {},
       {textSummary(2) + "第1学期  "},
       ""},
      {"text: the top says every course was placed as asked",
       "1\nA 甲 1 0\n",
       {},
       {textSummary(0) + "第1学期  "},
       "见文末"},
      {"text: the top of a catalogue with notices only",
       "1\nA 甲 1 1\n",
       {},
       {textSummaryOfNotices() + "第1学期  "},
       kAllAsAsked},
      {"text: courses placed later than asked",
       "2\nA 甲 1 3\nB 乙 1 0 A\n",
       {"--width", "200"},
       {textSummary(1),
        attentionEntry(3, "B", "乙", Status::kLaterByPrerequisites,
                       attentionDetail({askedFor(1) + raisedBy("A", 4), periodsIn({{5, 1}})}))},
       ""},
      {"text: more periods asked than the grid holds",
       "2\nA 甲 300 0\nB 乙 101 0\n",
       {"--width", "200"},
       {withoutLineEnd(morePeriodsThanTheGrid(401))},
       kAllAsAsked},
      {"text: each semester with its totals",
       "2\nC1 数学 3 0\nC2 物理 2 0\n",
       {},
       {"第1学期  2门课程，5/50学时\n", "第2学期  0门课程，0/50学时\n"},
       ""},
      {"text: one semester alone",
       "2\nC1 数学 3 0\nC2 物理 2 1\n",
       {"--semester", "2"},
       {"第2学期  1门课程，2/50学时\n"},
       "第1学期"},
      {"html: titled by the catalogue's name, what needs attention said at the top",
       "1\nA 甲 1 0 Z\n",
       {"--format", "html"},
       {"<title>课表：catalogue.txt</title>",
        "<p class=\"summary\">1门课程需要注意，<a href=\"#attention\">见文末</a>。</p>",
        "<section class=\"attention\" id=\"attention\">"},
       ""},
      {"html: every course as asked said at the top",
       "1\nA 甲 1 0\n",
       {"--format", "html"},
       {joined({"<p class=\"summary\">", kAllAsAsked, "。</p>"})},
       "见文末"},
      {"html: a semester's totals in its caption",
       "1\nC1 数学 3 0\n",
       {"--format", "html"},
       {"<caption>第1学期 <span class=\"totals\">1门课程，3/50学时</span></caption>"},
       ""},
      {"html: the days of a semester with no course named once, before the others",
       "1\nC1 数学 3 0\n",
       {"--format", "html"},
       {"<h2 class=\"semester\">第1学期 <span class=\"totals\">1门课程，3/50学时</span></h2>\n"
        "<p class=\"free\">" +
        daysWithoutCourses({"周二", "周三", "周四", "周五"}) +
        "</p>\n<div class=\"day\"><h3>周一</h3><ul><li><span class=\"periods\">第3–5节</span> "
        "<span class=\"course\"><bdi>数学</bdi> <span class=\"id\"><bdi>C1</bdi></span></span>"
        "</li></ul></div>\n</div>\n"},
       "<h3>周二</h3>"},
      {"html: a semester with no course says so once",
       "2\nC1 数学 3 0\nC2 物理 2 2\n",
       {"--format", "html"},
       {"<h2 class=\"semester\">第2学期 <span class=\"totals\">0门课程，0/50学时</span></h2>\n"
        "</div>\n<p class=\"courses\">" +
        semesterWithoutCourses(2) + "</p>\n</section>\n"},
       daysWithoutCourses({"周一", "周二", "周三", "周四", "周五"})},
      {"html: a link to each semester in the header, the semesters in the main part",
       "1\nC1 数学 3 0\n",
       {"--format", "html"},
       {"<nav aria-label=\"学期\"><ul><li><a href=\"#semester-1\">第1学期</a></li><li><a "
        "href=\"#semester-2\">第2学期</a></li>",
        "<li><a href=\"#semester-8\">第8学期</a></li></ul></nav>\n</header>\n<main>\n"
        "<section class=\"semester\" id=\"semester-1\">\n",
        "</main>\n</body>\n</html>\n"},
       ""},
      {"html: one semester alone, with no links to others",
       "2\nC1 数学 3 0\nC2 物理 2 1\n",
       {"--format", "html", "--semester", "2"},
       {"</p>\n</header>\n<main>\n<section class=\"semester\" id=\"semester-2\">\n"},
       "<nav"},
      {"csv: one semester alone, its rows the courses' only",
       "2\nC1 数学 3 0\nC2 物理 2 1\n",
       {"--format", "csv", "--semester", "2"},
       {joined(
           {kCsvHeader, "2,周一,1,2,C2,物理,", statusWords(Status::kPlacedAsAsked), ",1,2,\r\n"})},
       "C1"},
      {"csv: no totals among the courses",
       "2\nC1 数学 3 0\nC2 物理 2 1\n",
       {"--format", "csv"},
       {joined({",1,2,\r\n"})},
       "门课程"},
      {"csv: a line the count left out has its row",
       "1\nA 甲 1 0\nB 乙 1 0\n",
       {"--format", "csv"},
       {joined({",,,,B,乙,", statusWords(Status::kLeftOut), ",,,", countWas(1), "\r\n"})},
       ""},
      {"html: a block one cell spanning its periods",
       "1\nC1 数学 3 0\n",
       {"--format", "html"},
       {"<tr><th scope=\"row\">第3节</th><td class=\"block\" rowspan=\"3\"",
        "<tr><th scope=\"row\">第4节</th><td class=\"free\"></td>"},
       "rowspan=\"4\""},
      {"html: a name that is markup is escaped",
       "1\nC1 <script>alert(1)</script> 1 0\n",
       {"--format", "html"},
       {"&lt;script&gt;alert(1)&lt;/script&gt;"},
       "<script"},
      {"html: the needs-attention row and the warning",
       "1\nA 甲 1 0 Z\n",
       {"--format", "html"},
       {joined({"<td><bdi>A</bdi></td><td><bdi>甲</bdi></td><td>", statusWords(Status::kNotPlaced),
                "</td>"}),
        "<li><bdi>" + withoutLineEnd(unknownId(2, "Z")) + "</bdi></li>"},
       ""},
      {"csv: a field with a comma and quotes is quoted",
       "1\nC1 数据,\"结构\" 2 0\n",
       {"--format", "csv"},
       {joined({"1,周一,1,2,C1,\"数据,\"\"结构\"\"\",", statusWords(Status::kPlacedAsAsked),
                ",1,2,\r\n"})},
       ""},
      {"csv: a course not placed has a row of its own",
       "1\nA 甲 1 0 Z\n",
       {"--format", "csv"},
       {joined({kCsvHeader, ",,,,A,甲,", statusWords(Status::kNotPlaced), ",,,",
                attentionDetail({askedFor(1), unknownIdWords("Z")}), "\r\n"})},
       ""},
      {"csv: a course not read whole, though placed",
       "1\nA 甲 4学时 0\n",
       {"--format", "csv"},
       {joined({"1,周一,3,5,A,甲,", fieldStatus(Field::kHours, true), ",1,3,",
                attentionDetail({fieldNotAnInteger(Field::kHours, "4学时", unitAfterNumber("学时")),
                                 unreadAfter(Field::kHours) + placedAs(1, 4)}),
                "\r\n"})},
       ""},
      {"csv: a course whose semester was not read",
       "1\nA 甲 1 秋季\n",
       {"--format", "csv"},
       {joined({"1,周一,1,1,A,甲,", fieldStatus(Field::kTerm, false), ",1,1,"})},
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun run = view(c.catalogue, c.arguments);
    EXPECT_EQ(run.exitCode, 0);
    for (const std::string& part : c.holds) {
      EXPECT_TRUE(holds(run.out, part));
    }
    if (!c.lacks.empty()) {
      EXPECT_FALSE(holds(run.out, c.lacks));
    }
  }
}

// A catalogue of `count` courses of `periods` periods each, all asked for the
// first semester: the ith (from 1) named by `name(i)`, with the id `id(i)`.
template <typename Name, typename Id>
std::string series(int count, int periods, Name name, Id id) {
  std::string catalogue = std::to_string(count) + "\n";
  for (int i = 1; i <= count; ++i) {
    catalogue += id(i) + " " + name(i) + " " + std::to_string(periods) + " 0\n";
  }
  return catalogue;
}

// `i` in two digits, or three.
std::string twoDigits(int i) {
  return (i < 10 ? "0" : "") + std::to_string(i);
}
std::string threeDigits(int i) {
  return (i < 100 ? "0" : "") + twoDigits(i);
}

// The blocks of the first semester's grid in `text`, read from the grid as a
// person reads it, each block of `periods` periods as it shows its course:
// its one line, or its first two lines ("|" below them). A cell ends at two
// spaces, as no course text here holds two.
std::vector<std::string> firstSemesterBlocks(const std::string& text, int periods) {
  std::vector<std::vector<std::string>> cells;  // [period][day]
  std::istringstream lines(text.substr(text.find("第1学期")));
  std::string line;
  std::getline(lines, line);  // the heading
  std::getline(lines, line);  // the days
  for (int p = 0; p < 10 && std::getline(lines, line); ++p) {
    std::vector<std::string> row;
    for (std::size_t at = 0; at < line.size();) {
      std::size_t end = line.find("  ", at);
      end = end == std::string::npos ? line.size() : end;
      row.push_back(line.substr(at, end - at));
      at = line.find_first_not_of(' ', end);
    }
    row.erase(row.begin());  // the period
    cells.push_back(row);
  }
  std::vector<std::string> blocks;
  for (std::size_t d = 0; d < 5; ++d) {
    for (std::size_t p = 0; p < cells.size();) {
      if (d >= cells[p].size() || cells[p][d] == "-") {
        ++p;
        continue;
      }
      blocks.push_back(periods == 1 ? cells[p][d] : cells[p][d] + "\n" + cells[p + 1][d]);
      p += static_cast<std::size_t>(periods);
    }
  }
  return blocks;
}

// Courses whose names or ids share a long start and end, where a cell has
// no room for the whole of either: every block of a semester still shows
// its course otherwise than every other course's block, at 80 columns and
// at the narrowest width; judged from the grid alone.
TEST_F(TermplanView, NoTwoCoursesOfASemesterLookAlike) {
  const auto gradeId = [](int i) { return "GE" + std::to_string(1000 + i); };
  const auto longId = [](int i) { return "GE-SOC-2024-" + threeDigits(i) + "-A"; };
  const auto middle = [](int i) { return "通识选修课程" + twoDigits(i) + "·社会与文化"; };
  const auto start = [](int i) { return twoDigits(i) + "通识选修课程·社会与文化"; };
  const auto end = [](int i) { return "通识选修课程·社会与文化" + twoDigits(i); };
  const auto same = [](int) { return std::string("通识选修课程·社会与文化"); };
  // Two of them named as the first is, each its own id.
  std::string twoNamedAlike =
      series(46, 1, middle, gradeId) + "X1 " + middle(1) + " 1 0\n" + "X2 " + middle(1) + " 1 0\n";
  twoNamedAlike.replace(0, 2, "48");
  const struct {
    const char* what;
    std::string catalogue;
    int periods;
    std::size_t blocks;
  } cases[] = {
      {"names that differ only in the middle", series(48, 1, middle, gradeId), 1, 48},
      {"names that differ only at the start", series(48, 1, start, gradeId), 1, 48},
      {"names that differ only at the end", series(48, 1, end, gradeId), 1, 48},
      {"one name, each course its own id", series(48, 1, same, gradeId), 1, 48},
      {"one name, ids that differ only in the middle", series(48, 1, same, longId), 1, 48},
      {"two of the very same name among names that differ in the middle", twoNamedAlike, 1, 48},
      {"blocks of three, names that differ only in the middle", series(10, 3, middle, longId), 3,
       10},
      {"blocks of three, one name, ids that differ only in the middle", series(10, 3, same, longId),
       3, 10},
      {"blocks of two, one name, ids that differ only in the middle", series(10, 2, same, longId),
       2, 10},
  };
  for (const auto& c : cases) {
    for (const char* width : {"80", "36"}) {
      SCOPED_TRACE(std::string(c.what) + " at " + width + " columns");
      ProgramRun run = view(c.catalogue, {"--width", width});
      ASSERT_EQ(run.exitCode, 0);
      const std::vector<std::string> blocks = firstSemesterBlocks(run.out, c.periods);
      EXPECT_EQ(blocks.size(), c.blocks) << run.out;
      std::map<std::string, int> shown;
      for (const std::string& block : blocks) {
        ++shown[block];
      }
      for (const auto& [text, times] : shown) {
        EXPECT_EQ(times, 1) << "\"" << text << "\" shows " << times << " courses in\n" << run.out;
      }
    }
  }
}

// The expected warnings come from running termplan itself, not from text kept here, so a change of
// wording made in both programs needs no change to this test. The catalogue gives several things
// to warn about: a count of periods with letters after it, semester 8 where counting from 0 ends
// at 7, and a prerequisite CS1O04 spelt with the letter O where the course has a zero.
TEST_F(TermplanView, TheWarningsAreTermplansOwn) {
  const std::string catalogue = "3\nA 甲 4学时 0\nB 乙 1 8 CS1O04\nCS1004 丙 1 0\n";
  writeFile(dir.file("catalogue.txt"), catalogue);
  ProgramRun planned = runTermplan("catalogue.txt", dir.path());
  ASSERT_EQ(planned.exitCode, 0);
  for (const char* format : {"text", "html", "csv"}) {
    SCOPED_TRACE(format);
    // This writes the same text to the same file name again, so both programs read identical input
    // and their standard error can be compared byte for byte.
    ProgramRun viewed = view(catalogue, {"--format", format});
    EXPECT_EQ(viewed.exitCode, 0);
    EXPECT_EQ(viewed.err, planned.err);
  }
}

TEST_F(TermplanView, TheFormatFollowsTheOutputFileAndTheSaveIsSafe) {
  const std::string catalogue = "1\nC1 数学 3 0\n";
  for (const char* name : {"page.html", "page.HTM", "sheet.csv", "grid.txt"}) {
    SCOPED_TRACE(name);
    ProgramRun run = view(catalogue, {"--output", name});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    std::string file = readFile(dir.file(name));
    std::string extension = std::string(name).substr(std::string(name).find('.'));
    std::string start = extension == ".csv"   ? "\xEF\xBB\xBF学期"
                        : extension == ".txt" ? expected::textSummary(0) + "第1学期  "
                                              : "<!DOCTYPE html>";
    EXPECT_EQ(file.compare(0, start.size(), start), 0);
  }
  // The catalogue itself is never written over; a device it is read from too
  // loses nothing.
  ProgramRun over = view(catalogue, {"--output", "catalogue.txt"});
  EXPECT_EQ(over.exitCode, 1);
  EXPECT_TRUE(holds(over.err, "termplan-view: cannot write catalogue.txt: "));
  EXPECT_EQ(readFile(dir.file("catalogue.txt")), catalogue);
  // Windows' null device is NUL.
  const std::string null = runsWindowsPrograms() ? "NUL" : "/dev/null";
  ProgramRun device = runView({"--output", null, null}, dir.path());
  EXPECT_EQ(device.exitCode, 0);
  EXPECT_EQ(device.err, kEmptyCatalogueWarnings);
}

// The file --output names gets the format its extension names, in any case,
// or, where its name has none (a dot in a folder's name is none), the one
// --format names, else text. An extension the viewer does not write, with
// --format or without, and one naming another format than --format's, are
// refused before anything is written.
TEST_F(TermplanView, AnOutputFileGetsTheFormatItsNameNamesOrIsRefused) {
  enum class Holds { kText, kHtml, kCsv, kXlsx, kNothing };
  const struct {
    std::string output;
    std::string format;  // "" for none given
    Holds holds;
    std::string refusal;  // the first line of standard error, where refused
  } cases[] = {
      {"plan.txt", "", Holds::kText, ""},
      {"plan.TXT", "", Holds::kText, ""},
      {"page.html", "", Holds::kHtml, ""},
      {"page.HTM", "", Holds::kHtml, ""},
      {"page.Html", "html", Holds::kHtml, ""},
      {"sheet.CSV", "", Holds::kCsv, ""},
      {"book.xlsx", "", Holds::kXlsx, ""},
      {"book.XLSX", "xlsx", Holds::kXlsx, ""},
      {".csv", "", Holds::kCsv, ""},
      {"plan", "", Holds::kText, ""},
      {"plan", "html", Holds::kHtml, ""},
      {"plan", "xlsx", Holds::kXlsx, ""},
      {"v1.2/plan", "", Holds::kText, ""},
      {"v1.2/plan", "csv", Holds::kCsv, ""},
      {"plan.tsv", "", Holds::kNothing, outputExtensionNotWritten(".tsv")},
      {"plan.pdf", "", Holds::kNothing, outputExtensionNotWritten(".pdf")},
      {"plan.PDF", "", Holds::kNothing, outputExtensionNotWritten(".PDF")},
      {"plan.xls", "", Holds::kNothing, outputExtensionNotWritten(".xls")},
      {"plan.ods", "", Holds::kNothing, outputExtensionNotWritten(".ods")},
      {"plan.md", "", Holds::kNothing, outputExtensionNotWritten(".md")},
      {"plan.", "", Holds::kNothing, outputExtensionNotWritten(".")},
      {"plan.csv.gz", "", Holds::kNothing, outputExtensionNotWritten(".gz")},
      {"v1.2/plan.tsv", "", Holds::kNothing, outputExtensionNotWritten(".tsv")},
      {"plan.tsv", "text", Holds::kNothing, outputExtensionNotWritten(".tsv")},
      {"plan.pdf", "html", Holds::kNothing, outputExtensionNotWritten(".pdf")},
      {"page.html", "csv", Holds::kNothing,
       outputExtensionNotTheFormat(".html", "html", "csv", ".csv")},
      {"plan.TXT", "html", Holds::kNothing,
       outputExtensionNotTheFormat(".TXT", "text", "html", ".html or .htm")},
      {"sheet.csv", "xlsx", Holds::kNothing,
       outputExtensionNotTheFormat(".csv", "csv", "xlsx", ".xlsx")},
      {"book.xlsx", "text", Holds::kNothing,
       outputExtensionNotTheFormat(".xlsx", "xlsx", "text", ".txt")},
  };
  const std::string catalogue = "1\nC1 数学 3 0\n";
  std::filesystem::create_directory(dir.file("v1.2"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output + (c.format.empty() ? "" : " --format " + c.format));
    std::vector<std::string> arguments = {"--output", c.output};
    if (!c.format.empty()) {
      arguments.insert(arguments.end(), {"--format", c.format});
    }
    ProgramRun run = view(catalogue, arguments);
    EXPECT_EQ(run.out, "");
    if (c.holds == Holds::kNothing) {
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_EQ(run.err, c.refusal + expected::viewUsage());
      EXPECT_FALSE(std::filesystem::exists(dir.file(c.output)));
      continue;
    }
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    const std::string start = c.holds == Holds::kText   ? textSummary(0) + "第1学期  "
                              : c.holds == Holds::kHtml ? "<!DOCTYPE html>"
                              : c.holds == Holds::kCsv  ? "\xEF\xBB\xBF学期"
                                                        : "PK\x03\x04";
    const std::string file = readFile(dir.file(c.output));
    EXPECT_EQ(file.compare(0, start.size(), start), 0)
        << testing::PrintToString(file.substr(0, 40));
    std::filesystem::remove(dir.file(c.output));
  }
}

// A page of 10^5 courses, some 25 MB, written over a file with a second name
// and so in place, gets a signal as soon as the file starts to grow: the file
// is then the old bytes or the new whole, never a mix of the two. A signal
// termplan-view ignores lets the save go on.
TEST_F(TermplanView, ASignalWhileAFileIsWrittenInPlaceLeavesItOldOrNewNeverAMix) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs POSIX signals sent to the program, which a Windows program under wine "
                    "is not sent";
  }
  std::string catalogue = "100000\n";
  for (int i = 0; i < 100000; ++i) {
    catalogue += "C" + std::to_string(i) + " 课程" + std::to_string(i) + " " +
                 std::to_string(1 + i % 3) + " " + std::to_string(i % 8) + "\n";
  }
  writeFile(dir.file("catalogue.txt"), catalogue);
  ProgramRun fresh = runView({"--output", "fresh.html", "catalogue.txt"}, dir.path());
  ASSERT_EQ(fresh.exitCode, 0);
  const std::string page = readFile(dir.file("fresh.html"));
  const std::string old = "last term's page\n";
  const struct {
    int signal;
    bool ignored = false;
  } cases[] = {{SIGXCPU}, {SIGPIPE}, {SIGUSR1}, {SIGALRM}, {SIGTERM}, {SIGRTMIN}, {SIGXFSZ, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(strsignal(c.signal));
    writeFile(dir.file("plan.html"), old);
    std::filesystem::remove(dir.file("other-name.html"));
    std::filesystem::create_hard_link(dir.file("plan.html"), dir.file("other-name.html"));
    RunOptions options;
    options.workingDirectory = dir.path();
    bool sent = false;
    const std::string target = dir.file("plan.html");
    options.whileRunning = [&](pid_t program) {
      struct stat status {};
      if (!sent && stat(target.c_str(), &status) == 0 &&
          static_cast<std::size_t>(status.st_size) > old.size()) {
        sent = kill(program, c.signal) == 0;
      }
    };
    ProgramRun run =
        runCommand(launched({VIEW_PATH, "--output", "plan.html", "catalogue.txt"}), options);
    EXPECT_TRUE(sent);
    EXPECT_EQ(run.exitCode, c.ignored ? 0 : 128 + c.signal);
    const std::string written = readFile(target);
    EXPECT_TRUE(written == (c.ignored ? page : old))
        << written.size() << " bytes, of which the first are "
        << testing::PrintToString(written.substr(0, 40));
    EXPECT_EQ(readFile(dir.file("other-name.html")), written);
  }
}

TEST_F(TermplanView, ABadCommandLineOrCatalogueIsTold) {
  const std::string usage = expected::viewUsage();
  std::filesystem::create_directory(dir.file("folder"));
  writeFile(dir.file("c.txt"), "1\nA 甲 1 0\n");
  // A terminal's controls and a line end, in a file name as in `for f in inbox/*`:
  // escaped in every message that quotes an argument, CLI11's too.
  const std::string hostile = "\x1B[2J\x1B]52;c;aGk=\x07\n";
  const std::string shown = "\\x1B[2J\\x1B]52;c;aGk=\\x07\\x0A";
  const struct {
    const char* what;
    std::vector<std::string> arguments;
    int exitCode;
    std::string out;  // what standard output starts with
    std::string err;
  } cases[] = {
      {"help", {"--help"}, 0, "Shows a course catalogue's timetable", ""},
      {"version", {"--version"}, 0, std::string("termplan-view ") + VIEW_VERSION + "\n", ""},
      {"an unknown option",
       {"--bogus", "x.txt"},
       2,
       "",
       "termplan-view: The following argument was not expected: --bogus\n" + usage},
      {"an unknown option holding controls",
       {"--bogus" + hostile, "x.txt"},
       2,
       "",
       "termplan-view: The following argument was not expected: --bogus" + shown + "\n" + usage},
      {"a second catalogue holding controls",
       {"x.txt", hostile + "y.txt"},
       2,
       "",
       "termplan-view: The following argument was not expected: " + shown + "y.txt\n" + usage},
      {"no catalogue", {}, 2, "", "termplan-view: CATALOGUE is required\n" + usage},
      {"an unknown format",
       {"--format", "pdf", "x.txt"},
       2,
       "",
       "termplan-view: --format: pdf not in {text,html,csv,xlsx}\n" + usage},
      {"a format holding controls",
       {"--format", "pdf" + hostile, "x.txt"},
       2,
       "",
       "termplan-view: --format: pdf" + shown + " not in {text,html,csv,xlsx}\n" + usage},
      {"a width too small",
       {"--width", "35", "x.txt"},
       2,
       "",
       "termplan-view: --width: Value 35 not in range 36 to 10000\n" + usage},
      {"a width in hexadecimal",
       {"--width", "0x40", "x.txt"},
       2,
       "",
       "termplan-view: --width: 0x40 is not a whole number of columns\n" + usage},
      {"a width with a space",
       {"--width", " 40", "x.txt"},
       2,
       "",
       "termplan-view: --width:  40 is not a whole number of columns\n" + usage},
      {"a width with letters after it",
       {"--width", "40abc", "x.txt"},
       2,
       "",
       "termplan-view: --width: 40abc is not a whole number of columns\n" + usage},
      {"a width holding controls",
       {"--width", "40" + hostile, "x.txt"},
       2,
       "",
       "termplan-view: --width: 40" + shown + " is not a whole number of columns\n" + usage},
      {"a semester past the eighth",
       {"--semester", "9", "x.txt"},
       2,
       "",
       "termplan-view: --semester: 9 is not a semester from 1 to 8\n" + usage},
      {"an empty output name",
       {"--output", "", "x.txt"},
       2,
       "",
       "termplan-view: --output: the file name is empty\n" + usage},
      {"an output named for a format not written",
       {"--output", "plan.pdf", "x.txt"},
       2,
       "",
       outputExtensionNotWritten(".pdf") + usage},
      {"a catalogue that is not there",
       {"missing.txt"},
       1,
       "",
       "termplan-view: cannot open missing.txt: No such file or directory\n"},
      {"a folder for a catalogue",
       {"folder"},
       1,
       "",
       "termplan-view: cannot open folder: Is a directory\n"},
      {"a catalogue holding controls that is not there",
       {hostile + ".txt"},
       1,
       "",
       "termplan-view: cannot open " + shown + ".txt: No such file or directory\n"},
      {"an output holding controls that cannot be written",
       {"--output", "no/such/" + hostile + "/plan.txt", "c.txt"},
       1,
       "",
       "termplan-view: cannot write no/such/" + shown + "/plan.txt: No such file or directory\n"},
      {"a spreadsheet output holding controls that cannot be written",
       {"--output", "no/such/" + hostile + "/plan.xlsx", "c.txt"},
       1,
       "",
       "termplan-view: cannot write no/such/" + shown + "/plan.xlsx: No such file or directory\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun run = runView(c.arguments, dir.path());
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out.compare(0, c.out.size(), c.out), 0) << run.out;
    if (c.out.empty()) {
      EXPECT_EQ(run.out, "");
    }
    // Windows takes no control character in a file's name: where Linux
    // finds no such file, it says the name is not one.
    std::string err = c.err;
    const std::string missing = "No such file or directory\n";
    if (runsWindowsPrograms() && err.find("\\x1B") != std::string::npos &&
        err.size() >= missing.size() &&
        err.compare(err.size() - missing.size(), missing.size(), missing) == 0) {
      err.replace(err.size() - missing.size(), missing.size(), "Invalid argument\n");
    }
    EXPECT_EQ(run.err, err);
  }
}

// An endless catalogue line is a read error at its line, found in bounded
// memory (the limit is far below what the line would take), as termplan tells it.
TEST_F(TermplanView, AnEndlessLineIsAReadErrorAtItsLine) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP()
        << "needs /dev/zero and an address-space limit, which wine itself cannot start under";
  }
  if (!addressSpaceCanBeLimited()) {
    GTEST_SKIP() << "the sanitizers reserve more address space than the limit leaves";
  }
  RunOptions options;
  options.workingDirectory = dir.path();
  options.addressSpaceLimitBytes = std::size_t{128} << 20;
  ProgramRun run = runCommand(launched({VIEW_PATH, "/dev/zero"}), options);
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "termplan-view: cannot read /dev/zero at line 1: the line is longer than 16 MiB\n");
}

// Piped, the text fits COLUMNS when the shell gives it, else 100 columns; 0
// and a negative number are no width, as an empty COLUMNS is none.
TEST_F(TermplanView, PipedTextFitsColumnsWhenGiven) {
  writeFile(dir.file("catalogue.txt"), "1\nC1 一门名字非常非常长的课程 3 0\n");
  for (const char* columns : {"", "40", "abc", "0", "-1"}) {
    SCOPED_TRACE(columns);
    RunOptions options;
    options.workingDirectory = dir.path();
    std::vector<std::string> command = launched({VIEW_PATH, "catalogue.txt"});
    command.insert(command.begin(), {"/usr/bin/env", "COLUMNS=" + std::string(columns)});
    ProgramRun run = runCommand(command, options);
    const std::string cell =
        std::string(columns) == "40" ? "第3节   一门~程" : "第3节   一门名字非常非常长的课程";
    EXPECT_TRUE(holds(run.out, cell));
  }
}

// The view never goes into the catalogue it reads, as `>> catalogue` would put
// it; a device it reads from too loses nothing by it.
TEST_F(TermplanView, StandardOutputThatIsTheCatalogueIsRefused) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs a POSIX shell redirecting into the program, and FIFOs and /dev/stdout, "
                    "which Windows has not";
  }
  const std::string catalogue = "1\nA 甲 1 0\n";
  writeFile(dir.file("catalogue.txt"), catalogue);
  const struct {
    const char* arguments;
    int exitCode;
    std::string err;
  } cases[] = {
      {"catalogue.txt >> catalogue.txt", 1,
       "termplan-view: cannot write the output: it is the catalogue being read\n"},
      {"/dev/null > /dev/null", 0, kEmptyCatalogueWarnings},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    RunOptions options;
    options.workingDirectory = dir.path();
    ProgramRun run =
        runCommand({"/bin/sh", "-c", std::string(VIEW_PATH) + " " + c.arguments}, options);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(readFile(dir.file("catalogue.txt")), catalogue);
  }
}

// --help and --version whose output is lost fail, as any other output would.
TEST_F(TermplanView, LostHelpOrVersionFails) {
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    RunOptions options;
    options.output = OutputSink::kFullDevice;
    ProgramRun run = runCommand(launched({VIEW_PATH, option}), options);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "termplan-view: cannot write the output: No space left on device\n");
  }
}

// Lost output is told with its reason, as by the other programs, except a
// reader that has gone (`| head`), on which a filter ends without a word.
TEST_F(TermplanView, LostOutputIsToldAndAGoneReaderEndsItQuietly) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs a closed POSIX descriptor, a full device (/dev/full) and SIGPIPE, which "
                    "Windows has not";
  }
  writeFile(dir.file("catalogue.txt"), "1\nA 甲 1 0\n");
  const std::string told = "termplan-view: cannot write the output: ";
  const struct {
    OutputSink output;
    int exitCode;
    std::string err;
  } cases[] = {
      {OutputSink::kFullDevice, 1, told + "No space left on device\n"},
      {OutputSink::kClosed, 1, told + "Bad file descriptor\n"},
      {OutputSink::kFileAtItsSizeLimit, 1, told + "File too large\n"},
      {OutputSink::kReaderGone, 1, ""},
      {OutputSink::kReaderGoneWithSigpipe, 128 + SIGPIPE, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.output));
    RunOptions options;
    options.workingDirectory = dir.path();
    options.output = c.output;
    ProgramRun run = runCommand(launched({VIEW_PATH, "catalogue.txt"}), options);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.err, c.err);
  }
}

// The number of times `part` occurs in `text`.
std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The text view and the page close with the report: where standard error is
// the terminal they are shown on, the report is not told there again. Where
// standard error goes elsewhere, or the view does, it is told there as always.
TEST_F(TermplanView, OnOneTerminalEachWarningShowsOnce) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs a POSIX terminal: a Windows program under wine gets no console on a "
                    "pseudo-terminal";
  }
  writeFile(dir.file("catalogue.txt"), "1\nA 甲 1 0 Z\n");
  const std::string warning = withoutLineEnd(unknownId(2, "Z"));
  const std::string count = withoutLineEnd(expected::countLine(1, 0, {{Status::kNotPlaced, 1}}));
  const std::string view = "'" + std::string(VIEW_PATH) + "' ";
  const struct {
    const char* what;
    std::string command;  // run by sh in the test's folder, on the terminal
    bool errorToFile;     // standard error to a file instead of the terminal
  } cases[] = {
      {"the text view", view + "catalogue.txt", false},
      {"the page", view + "--format html catalogue.txt", false},
      {"the text view, standard error in a file", view + "catalogue.txt", true},
      {"the CSV, which holds no report", view + "--format csv catalogue.txt", false},
      {"the text view to a file", view + "--output grid.txt catalogue.txt", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TerminalOptions options;
    options.language = "C.UTF-8";
    options.arguments = {"-c", "cd '" + dir.path() + "' && " + c.command + "; echo done $?"};
    options.errorPath = c.errorToFile ? dir.file("errors.txt") : "";
    TerminalSession session("/bin/sh", options);
    ASSERT_TRUE(session.started());
    EXPECT_TRUE(session.waitFor("done 0"));
    EXPECT_EQ(occurrences(session.screen(), warning), 1u)
        << testing::PrintToString(session.screen());
    EXPECT_EQ(occurrences(session.screen(), count), 1u);
    if (c.errorToFile) {
      EXPECT_EQ(readFile(dir.file("errors.txt")),
                unknownId(2, "Z") + expected::notPlaced(2, "A", "甲", kNoSuchPrerequisite) +
                    expected::countLine(1, 0, {{Status::kNotPlaced, 1}}));
    }
  }
  EXPECT_TRUE(holds(readFile(dir.file("grid.txt")), unknownId(2, "Z")));
}

// A workbook is never shown on a terminal, by whichever name the terminal is
// reached; it is refused before the catalogue is read, so that none of the
// catalogue's warnings shows either. Standard output in a file takes it, by
// those names too.
TEST_F(TermplanView, AWorkbookNeverReachesATerminal) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs a POSIX terminal: a Windows program under wine gets no console on a "
                    "pseudo-terminal";
  }
  writeFile(dir.file("catalogue.txt"), "1\nA 甲 1 0\nB 乙 1 0\n");
  const std::string refusal =
      "termplan-view: a spreadsheet file is not for a terminal: give --output FILE.xlsx, or "
      "send it to a file\n";
  const std::string view = "exec '" + std::string(VIEW_PATH) + "' ";
  const struct {
    const char* what;
    std::string command;  // run by sh in the test's folder, on the terminal
    bool outputToFile;    // standard output to a file instead of the terminal
    bool refused;
  } cases[] = {
      {"standard output", view + "--format xlsx catalogue.txt", false, true},
      {"the controlling terminal", view + "--output /dev/tty --format xlsx catalogue.txt", false,
       true},
      {"the terminal's own device", view + "--output \"$(tty)\" --format xlsx catalogue.txt", false,
       true},
      {"a link to the terminal named for a workbook",
       "ln -s \"$(tty)\" screen.xlsx && " + view + "--output screen.xlsx catalogue.txt", false,
       true},
      {"/dev/stdout on the terminal", view + "--output /dev/stdout --format xlsx catalogue.txt",
       false, true},
      {"/proc/self/fd/1 on the terminal",
       view + "--output /proc/self/fd/1 --format xlsx catalogue.txt", false, true},
      {"/dev/stderr on the terminal, standard output in a file",
       view + "--output /dev/stderr --format xlsx catalogue.txt", true, true},
      {"standard output in a file", view + "--format xlsx catalogue.txt", true, false},
      {"/dev/stdout in a file", view + "--output /dev/stdout --format xlsx catalogue.txt", true,
       false},
      {"/proc/self/fd/1 in a file", view + "--output /proc/self/fd/1 --format xlsx catalogue.txt",
       true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TerminalOptions options;
    options.arguments = {"-c", "cd '" + dir.path() + "' && " + c.command};
    options.outputPath = c.outputToFile ? dir.file("out.xlsx") : "";
    options.errorPath = c.refused ? "" : dir.file("errors.txt");
    TerminalSession session("/bin/sh", options);
    ASSERT_TRUE(session.started());
    if (c.refused) {
      EXPECT_TRUE(session.waitFor(onTerminal(refusal))) << testing::PrintToString(session.screen());
      EXPECT_EQ(session.exitCodeWithin(10000), 2);
      EXPECT_EQ(session.screen(), onTerminal(refusal));
    } else {
      EXPECT_EQ(session.exitCodeWithin(30000), 0);
      EXPECT_EQ(readFile(dir.file("out.xlsx")).rfind("PK\x03\x04", 0), 0u);
      EXPECT_EQ(readFile(dir.file("errors.txt")),
                expected::countDiffers(1, 1, 2) + expected::countLine(1, 1, {}, 1));
    }
    std::filesystem::remove(dir.file("out.xlsx"));
    std::filesystem::remove(dir.file("screen.xlsx"));
  }
}

// TMPDIR as a test sets it for the programs it runs, put back as it was when
// it goes. The test's own folders are made before one is set.
class TemporaryFolderSet {
 public:
  explicit TemporaryFolderSet(const std::string& folder) {
    if (const char* was = std::getenv("TMPDIR")) {
      was_ = was;
    }
    setenv("TMPDIR", folder.c_str(), 1);
  }
  ~TemporaryFolderSet() {
    if (was_) {
      setenv("TMPDIR", was_->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }
  TemporaryFolderSet(const TemporaryFolderSet&) = delete;
  TemporaryFolderSet& operator=(const TemporaryFolderSet&) = delete;

 private:
  std::optional<std::string> was_;
};

// The names in `folder`, sorted.
std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A catalogue of `count` courses, most of which find no room: its workbook's
// attention sheet has a row for each, 2.8 MB zipped at 10^5 courses.
std::string largeCatalogue(int count) {
  std::string catalogue = std::to_string(count) + "\n";
  for (int i = 0; i < count; ++i) {
    catalogue += "C" + std::to_string(i) + " 课程" + std::to_string(i) + " " +
                 std::to_string(2 + i % 5) + " " + std::to_string(i % 8) + "\n";
  }
  return catalogue;
}

// A spreadsheet the disk or a file-size limit stops short, or that cannot be
// saved, is never saved: one line says so with the name the user gave, by the
// message rule (never the scratch file's name, nor the library's own line),
// the status is 1, and nothing is left in TMPDIR or beside the file. With
// the small catalogue the zip file goes past the limit; with the other only
// the attention sheet's XML does, which the library does not check as it
// writes it.
TEST_F(TermplanView, ASpreadsheetNotWrittenWholeIsToldInOneLineAndNotSaved) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP()
        << "needs a file-size limit (RLIMIT_FSIZE) and POSIX file modes, which Windows has not";
  }
  std::string unplaced = "600\n";
  for (int i = 0; i < 600; ++i) {
    unplaced += "C" + std::to_string(i) + " 课程" + std::to_string(i) + " 10 7\n";
  }
  const std::string small = "2\nA 甲 2 0\nB 乙 3 1 A\n";
  const std::string cutShort = "cut short, as on a full disk or past a file-size limit";
  const struct {
    std::string catalogue;
    std::string output;  // "" for standard output
    std::size_t limitBytes;
    std::string told;  // the last line of standard error
  } cases[] = {
      {small, "plan.xlsx", 8 << 10, "termplan-view: cannot write plan.xlsx: File too large\n"},
      {unplaced, "plan.xlsx", 64 << 10,
       "termplan-view: cannot write plan.xlsx: " + cutShort + "\n"},
      {small, "", 8 << 10, "termplan-view: cannot write the output: File too large\n"},
      {unplaced, "", 64 << 10, "termplan-view: cannot write the output: " + cutShort + "\n"},
      // A name that could act on the terminal or split the line is told escaped.
      {small, "a\x1B[2J\x07\n.xlsx", 8 << 10,
       "termplan-view: cannot write a\\x1B[2J\\x07\\x0A.xlsx: File too large\n"},
      {unplaced, "a\x1B[2J\x07\n.xlsx", 64 << 10,
       "termplan-view: cannot write a\\x1B[2J\\x07\\x0A.xlsx: " + cutShort + "\n"},
      {small, "missing\x1B]0;\x07/plan.xlsx", 0,
       "termplan-view: cannot write missing\\x1B]0;\\x07/plan.xlsx: No such file or directory\n"},
  };
  std::filesystem::create_directory(dir.file("tmp"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.told);
    writeFile(dir.file("catalogue.txt"), c.catalogue);
    RunOptions options;
    options.workingDirectory = dir.path();
    options.fileSizeLimitBytes = c.limitBytes;
    std::vector<std::string> command = {VIEW_PATH, "--format", "xlsx", "catalogue.txt"};
    if (!c.output.empty()) {
      command.insert(command.end() - 1, {"--output", c.output});
    }
    TemporaryFolderSet temporary(dir.file("tmp"));
    ProgramRun run = runCommand(launched(command), options);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    std::size_t last = run.err.rfind('\n', run.err.size() - 2) + 1;
    EXPECT_EQ(run.err.substr(last), c.told);
    EXPECT_EQ(run.err.find("[ERROR]"), std::string::npos) << run.err;
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"catalogue.txt", "tmp"}));
    EXPECT_TRUE(namesIn(dir.file("tmp")).empty());
  }
}

// The workbook is made beside the file it becomes, else in TMPDIR, else in
// /tmp: a TMPDIR that is missing or that the user may not write stops none,
// and each is the workbook made as usual.
TEST_F(TermplanView, AWorkbookIsMadeWhereverItsScratchFileCanGo) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs TMPDIR, which is wine's own folder for its server: a Windows program "
                    "takes TMP or TEMP";
  }
  writeFile(dir.file("catalogue.txt"), "3\nA 甲 2 0\nB 乙 3 1 A\nC 丙 1 7\n");
  ASSERT_EQ(runView({"--output", "reference.xlsx", "catalogue.txt"}, dir.path()).exitCode, 0);
  const std::map<std::string, std::string> reference = workbookMembers(dir.file("reference.xlsx"));
  ASSERT_FALSE(reference.empty());
  // As root makes them: the test's folder and "locked" anyone may read but
  // only root write; "open" anyone may write.
  namespace fs = std::filesystem;
  fs::permissions(dir.path(), fs::perms(0755));
  fs::create_directory(dir.file("open"));
  fs::permissions(dir.file("open"), fs::perms(0777));
  fs::create_directory(dir.file("locked"));
  writeFile(dir.file("locked/plan.xlsx"), "old");
  fs::permissions(dir.file("locked/plan.xlsx"), fs::perms(0666));
  const struct {
    const char* what;
    std::string temporaryFolder;
    std::string output;  // "" for standard output
    bool unprivileged;
  } cases[] = {
      {"TMPDIR missing: made beside the file", "missing", "plan.xlsx", false},
      {"TMPDIR missing, to standard output: made in /tmp", "missing", "", false},
      {"TMPDIR not the user's to write: made beside the file", "locked", "open/plan.xlsx", true},
      {"TMPDIR not the user's to write, to standard output: made in /tmp", "locked", "", true},
      {"the file's folder not the user's to write: made in TMPDIR, the file written in place",
       "open", "locked/plan.xlsx", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RunOptions options;
    options.workingDirectory = dir.path();
    options.unprivileged = c.unprivileged;
    std::vector<std::string> command = {VIEW_PATH, "--format", "xlsx", "catalogue.txt"};
    if (!c.output.empty()) {
      command.insert(command.end() - 1, {"--output", c.output});
    }
    ProgramRun run;
    {
      TemporaryFolderSet temporary(dir.file(c.temporaryFolder));
      run = runCommand(launched(command), options);
    }
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    if (c.output.empty()) {
      writeFile(dir.file("out.xlsx"), run.out);
    } else {
      EXPECT_EQ(run.out, "");
    }
    const std::string written = dir.file(c.output.empty() ? "out.xlsx" : c.output);
    EXPECT_TRUE(workbookMembers(written) == reference);
    if (written != dir.file("locked/plan.xlsx")) {
      fs::remove(written);
    }
    // Nothing new in any folder.
    EXPECT_EQ(namesIn(dir.path()),
              (std::vector<std::string>{"catalogue.txt", "locked", "open", "reference.xlsx"}));
    EXPECT_TRUE(namesIn(dir.file("open")).empty());
    EXPECT_EQ(namesIn(dir.file("locked")), std::vector<std::string>{"plan.xlsx"});
  }
}

// However an ending signal interrupts a workbook being made, it leaves nothing
// in TMPDIR nor beside the file: each run is stopped at a point of its
// progress (its first write, a quarter, half and most of what a whole run
// writes), sent INT, TERM or HUP, and let go on.
TEST_F(TermplanView, AnInterruptedWorkbookLeavesNothingBehind) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs POSIX signals sent to the program, and /proc, which a Windows program "
                    "under wine is not sent or given";
  }
  writeFile(dir.file("catalogue.txt"), largeCatalogue(100000));
  std::filesystem::create_directory(dir.file("tmp"));
  TempDir elsewhere;  // standard output's file
  const std::string outputFile = elsewhere.file("out.xlsx");
  BackgroundView whole({"--output", "reference.xlsx", "catalogue.txt"}, dir.path(), dir.file("tmp"),
                       outputFile);
  const long long wholeRun = whole.runUntilWritten(std::numeric_limits<long long>::max());
  ASSERT_EQ(whole.exitCode(), 0);
  const std::map<std::string, std::string> reference = workbookMembers(dir.file("reference.xlsx"));
  ASSERT_FALSE(reference.empty());
  std::filesystem::remove(dir.file("reference.xlsx"));
  const int signals[] = {SIGINT, SIGTERM, SIGHUP};
  int interrupted = 0;
  int run = 0;
  for (const std::string output : {"plan.xlsx", ""}) {
    for (long long moment : {1LL, wholeRun / 4, wholeRun / 2, wholeRun * 17 / 20}) {
      const int signal = signals[run++ % 3];
      SCOPED_TRACE("to " + (output.empty() ? std::string("standard output") : output) + ", " +
                   std::to_string(moment) + " bytes in, signal " + std::to_string(signal));
      std::vector<std::string> arguments = {"--format", "xlsx", "catalogue.txt"};
      if (!output.empty()) {
        arguments.insert(arguments.end() - 1, {"--output", output});
      }
      BackgroundView view(arguments, dir.path(), dir.file("tmp"), outputFile);
      view.runUntilWritten(moment);
      bool stopped = view.interrupt(signal);
      interrupted += stopped ? 1 : 0;
      EXPECT_EQ(view.exitCode(), stopped ? 128 + signal : 0);
      EXPECT_TRUE(namesIn(dir.file("tmp")).empty()) << namesIn(dir.file("tmp"))[0];
      std::vector<std::string> left = namesIn(dir.path());
      // The workbook itself, whole, when the save was done before the signal came.
      if (std::find(left.begin(), left.end(), "plan.xlsx") != left.end()) {
        EXPECT_TRUE(workbookMembers(dir.file("plan.xlsx")) == reference);
        std::filesystem::remove(dir.file("plan.xlsx"));
        left = namesIn(dir.path());
      }
      EXPECT_EQ(left, (std::vector<std::string>{"catalogue.txt", "tmp"}));
    }
  }
  EXPECT_GT(interrupted, 0);
}

// libxlsxwriter gives each of its temporary files a name for an instant
// before it unlinks it, as each sheet is added and as the zip is put
// together: an ending signal in that instant must leave it behind no more
// than at any other. Each run is traced and signalled right as such a file
// has been made: the first sheet's, and the first and last of the zip's (a
// single semester's workbook has three sheets, and eight parts beside them).
TEST_F(TermplanView, ASignalWhileTheLibraryNamesATemporaryFileLeavesNothing) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs POSIX signals and traced system calls, which a Windows program under "
                    "wine is not sent or made";
  }
  if (!systemCallsCanBeTraced()) {
    GTEST_SKIP() << "system calls are traced on x86-64 Linux alone";
  }
  writeFile(dir.file("catalogue.txt"), "2\nA 甲 2 0\nB 乙 3 1 A\n");
  std::filesystem::create_directory(dir.file("tmp"));
  const struct {
    std::string output;  // "" for standard output
    int nth;
    int signal;
  } cases[] = {
      {"plan.xlsx", 1, SIGINT}, {"plan.xlsx", 4, SIGTERM}, {"plan.xlsx", 14, SIGHUP},
      {"", 1, SIGTERM},         {"", 4, SIGHUP},           {"", 14, SIGINT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.output.empty() ? std::string("standard output") : c.output) + ", file " +
                 std::to_string(c.nth));
    std::vector<std::string> arguments = {"--format", "xlsx", "--semester", "1", "catalogue.txt"};
    if (!c.output.empty()) {
      arguments.insert(arguments.end() - 1, {"--output", c.output});
    }
    EXPECT_EQ(
        exitWhenSignalledAtNamedCreate(arguments, dir.path(), dir.file("tmp"), c.nth, c.signal),
        128 + c.signal);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"catalogue.txt", "tmp"}));
    EXPECT_TRUE(namesIn(dir.file("tmp")).empty());
  }
}

}  // namespace

}  // namespace termplan::view
