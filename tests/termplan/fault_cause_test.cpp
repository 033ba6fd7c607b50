// What a course line that does not read whole is told as: the field, and the
// likely cause where the line makes it plain, one row a cause and its near misses.
#include "termplan/reading/fault_cause.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "termplan/outcome/finding_words.h"
#include "tests/termplan/loaded_catalogue.h"
#include "tests/termplan/report_words.h"

namespace termplan {

namespace {

using expected::commaIn;
using expected::countLineIsAHeaderRow;
using expected::countLineLooksPasted;
using expected::countMissingBeforeFirstLine;
using expected::countNegative;
using expected::countNotAnInteger;
using expected::countOutOfRange;
using expected::decimalRead;
using expected::emptyTabCell;
using expected::enumerationCommaIn;
using expected::Field;
using expected::fieldMissing;
using expected::fieldNotAnInteger;
using expected::fieldOutOfRange;
using expected::fullWidthCommaIn;
using expected::fullWidthDigits;
using expected::fullWidthSpaceIn;
using expected::seasonName;
using expected::semesterName;
using expected::semicolonIn;
using expected::spaceInName;
using expected::unitAfterNumber;
using expected::wordsAroundNumber;

// The report's line of finding `Kind` of the plan of `catalogue`, without
// the line number before it; "" when there is none.
template <typename Kind>
std::string toldOf(const std::string& catalogue) {
  Plan plan = plannedCatalogue(catalogue);
  std::string told;
  plan.findings.forEach([&](const Finding& finding) {
    if (std::holds_alternative<Kind>(finding)) {
      appendReportLine(told, finding, plan);
    }
  });
  return told.empty() ? told : told.substr(told.find("：") + std::string("：").size());
}

// The first field of `line` that did not read, as the report tells it,
// without what reading then did with the line (after the last "；").
std::string faultOf(const std::string& line) {
  std::string told = toldOf<FieldNotRead>("1\n" + line + "\n");
  return told.substr(0, told.rfind("；"));
}

TEST(FaultCause, EachCauseIsToldWhereTheLineMakesItPlain) {
  const struct {
    const char* line;
    std::string told;
  } cases[] = {
      {"CS1,数学,4,0", fieldMissing(Field::kName, commaIn("CS1,数学,4,0"))},
      {"CS1 数学，4 0", fieldMissing(Field::kTerm, fullWidthCommaIn("数学，4"))},
      {"CS1 数学　4 0", fieldMissing(Field::kTerm, fullWidthSpaceIn("数学　4"))},
      {"A\t\t4\t0", fieldMissing(Field::kTerm, emptyTabCell())},
      {"CS1 Web 应用开发 4 2",
       fieldNotAnInteger(Field::kHours, "应用开发", spaceInName("Web 应用开发"))},
      {"A 甲 ４ 0", fieldNotAnInteger(Field::kHours, "４", fullWidthDigits())},
      {"A 甲 4 ５", fieldNotAnInteger(Field::kTerm, "５", fullWidthDigits())},
      {"A 甲 4学时 0", fieldNotAnInteger(Field::kHours, "4学时", unitAfterNumber("学时"))},
      {"A 甲 4 0学期", fieldNotAnInteger(Field::kTerm, "0学期", unitAfterNumber("学期"))},
      {"A 甲 3.5 1", fieldNotAnInteger(Field::kHours, "3.5", decimalRead())},
      {"CS1、数学 4 0", fieldMissing(Field::kTerm, enumerationCommaIn("CS1、数学"))},
      {"CS1;数学 4 0", fieldMissing(Field::kTerm, semicolonIn("CS1;数学"))},
      {"A 甲 4 第1学期", fieldNotAnInteger(Field::kTerm, "第1学期", semesterName("第1学期", 0))},
      {"A 甲 4 第八学期", fieldNotAnInteger(Field::kTerm, "第八学期", semesterName("第八学期", 7))},
      {"A 甲 4 大一上", fieldNotAnInteger(Field::kTerm, "大一上", semesterName("大一上", 0))},
      {"A 甲 4 大四下学期",
       fieldNotAnInteger(Field::kTerm, "大四下学期", semesterName("大四下学期", 7))},
      {"A 甲 4 秋季", fieldNotAnInteger(Field::kTerm, "秋季", seasonName("秋季"))},
      {"A 甲 4 春季学期", fieldNotAnInteger(Field::kTerm, "春季学期", seasonName("春季"))},
      {"A 甲 约4 0", fieldNotAnInteger(Field::kHours, "约4", wordsAroundNumber("4"))},
      // Near misses: full-width letters share the digits' lead bytes; a unit
      // of one character, a sign, and a second point are still what they look like.
      {"A 甲 ｐ 0", fieldNotAnInteger(Field::kHours, "ｐ")},
      {"A 甲 ｙ 0", fieldNotAnInteger(Field::kHours, "ｙ")},
      {"A 甲 ＡＢ 0", fieldNotAnInteger(Field::kHours, "ＡＢ")},
      {"A 甲 4学 0", fieldNotAnInteger(Field::kHours, "4学", unitAfterNumber("学"))},
      {"A 甲 -3x 0", fieldNotAnInteger(Field::kHours, "-3x", unitAfterNumber("x"))},
      {"A 甲 3.5.1 0", fieldNotAnInteger(Field::kHours, "3.5.1", decimalRead())},
      {"A 甲 4 第学期", fieldNotAnInteger(Field::kTerm, "第学期")},
      {"A 甲 4 约1到2", fieldNotAnInteger(Field::kTerm, "约1到2")},
      {"A 甲 4 大五上", fieldNotAnInteger(Field::kTerm, "大五上")},
      {"A 甲 4 秋", fieldNotAnInteger(Field::kTerm, "秋")},
      {"A 课程名 x 0", fieldNotAnInteger(Field::kHours, "x")},
      {"A 甲 \x1B[2J 0", fieldNotAnInteger(Field::kHours, "\\x1B[2J")},
      // No cause to tell.
      {"A 甲 99999999999 0", fieldOutOfRange(Field::kHours, "99999999999")},
      {"A", fieldMissing(Field::kName)},
      {"A 甲 4 0", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(faultOf(c.line), c.told) << c.line;
  }
}

// A first line that is no count: quoted, with what it most likely is.
TEST(FaultCause, ACountThatIsNoNumberIsToldWithWhatTheLineLooksLike) {
  const struct {
    const char* line;
    std::string told;
  } cases[] = {
      {"共3门", countNotAnInteger("共3门", wordsAroundNumber("3"))},
      {"３", countNotAnInteger("３", fullWidthDigits())},
      {"课程号\t课程名\t周学时\t开课学期", countNotAnInteger("课程号", countLineIsAHeaderRow(1))},
      {"课程号 名称 学时", countNotAnInteger("课程号", countLineIsAHeaderRow(1))},
      {"本学期课程", countNotAnInteger("本学期课程", countLineLooksPasted())},
      {"A\t甲\t1\t0", countNotAnInteger("A", countLineLooksPasted())},
      {"CS1 数学 4 0", countNotAnInteger("CS1", countMissingBeforeFirstLine(2))},
      {"99999999999", countOutOfRange("99999999999")},
      {"two", countNotAnInteger("two")},
      {"-3", countNegative()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(toldOf<CountUnusable>(std::string(c.line) + "\nA 甲 1 0\n"),
              c.told + expected::kNothingRead)
        << c.line;
  }
}

TEST(FaultCause, ASeparatorInAPrerequisiteIdIsNamed) {
  EXPECT_EQ(separatorIn("CS1,CS2"), LikelyCause::kCommaSeparated);
  EXPECT_EQ(separatorIn("CS1，CS2"), LikelyCause::kFullWidthComma);
  EXPECT_EQ(separatorIn("CS1　CS2"), LikelyCause::kFullWidthSpace);
  EXPECT_EQ(separatorIn("CS1、CS2"), LikelyCause::kEnumerationComma);
  EXPECT_EQ(separatorIn("CS1;CS2"), LikelyCause::kSemicolon);
  EXPECT_EQ(separatorIn("CS1；CS2"), LikelyCause::kSemicolon);
  EXPECT_EQ(separatorIn("CS1-CS2"), LikelyCause::kNone);
}

}  // namespace

}  // namespace termplan
