// What a course line that does not read whole is told as: the field, and the
// likely cause where the line makes it plain, one row a cause and its near misses.
#include "termplan/reading/fault_cause.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "termplan/reading/course_line.h"

namespace termplan {

namespace {

// The first field of `line` that did not read, as a warning tells it.
std::string faultOf(const std::string& line) {
  Course course;
  Vector<std::string> prerequisites;
  CourseSource source;
  readCourseLine(line, course, prerequisites, source);
  std::ostringstream told;
  if (source.fault.field != CourseField::kNone) {
    describeFault(source.fault, told);
  }
  return told.str();
}

TEST(FaultCause, EachCauseIsToldWhereTheLineMakesItPlain) {
  const struct {
    const char* line;
    const char* told;
  } cases[] = {
      {"CS1,数学,4,0", "缺少课程名（“CS1,数学,4,0”中有逗号：各项之间应以空格分开）"},
      {"CS1 数学，4 0", "缺少开课学期（“数学，4”中有全角逗号：各项之间应以半角空格分开）"},
      {"CS1 数学　4 0", "缺少开课学期（“数学　4”中有全角空格：各项之间应以半角空格分开）"},
      {"A\t\t4\t0", "缺少开课学期（以制表符分开的各项中有一项是空的）"},
      {"CS1 Web 应用开发 4 2",
       "周学时“应用开发”不是整数（课程名“Web 应用开发”中有空格，课程名内不能有空格）"},
      {"A 甲 ４ 0", "周学时“４”不是整数（全角数字，应写半角数字）"},
      {"A 甲 4 ５", "开课学期“５”不是整数（全角数字，应写半角数字）"},
      {"A 甲 4学时 0", "周学时“4学时”不是整数（数字后多了“学时”，只写数字）"},
      {"A 甲 4 0学期", "开课学期“0学期”不是整数（数字后多了“学期”，只写数字）"},
      {"A 甲 3.5 1", "周学时“3.5”不是整数（小数只读入了整数部分）"},
      {"CS1、数学 4 0", "缺少开课学期（“CS1、数学”中有顿号：各项之间应以空格分开）"},
      {"CS1;数学 4 0", "缺少开课学期（“CS1;数学”中有分号：各项之间应以空格分开）"},
      {"A 甲 4 第1学期", "开课学期“第1学期”不是整数（开课学期只写数字，从0数起：“第1学期”应写0）"},
      {"A 甲 4 第八学期",
       "开课学期“第八学期”不是整数（开课学期只写数字，从0数起：“第八学期”应写7）"},
      {"A 甲 约4 0", "周学时“约4”不是整数（只写数字4）"},
      // Near misses: full-width letters share the digits' lead bytes; a unit
      // of one character, a sign, and a second point are still what they look like.
      {"A 甲 ｐ 0", "周学时“ｐ”不是整数"},
      {"A 甲 ｙ 0", "周学时“ｙ”不是整数"},
      {"A 甲 ＡＢ 0", "周学时“ＡＢ”不是整数"},
      {"A 甲 4学 0", "周学时“4学”不是整数（数字后多了“学”，只写数字）"},
      {"A 甲 -3x 0", "周学时“-3x”不是整数（数字后多了“x”，只写数字）"},
      {"A 甲 3.5.1 0", "周学时“3.5.1”不是整数（小数只读入了整数部分）"},
      {"A 甲 4 第学期", "开课学期“第学期”不是整数"},
      {"A 甲 4 约1到2", "开课学期“约1到2”不是整数"},
      {"A 甲 \x1B[2J 0", "周学时“\\x1B[2J”不是整数"},
      // No cause to tell.
      {"A 甲 99999999999 0", "周学时“99999999999”超出范围"},
      {"A", "缺少课程名"},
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
    FieldNumber read;
    const char* told;
  } cases[] = {
      {"共3门", FieldNumber::kNotANumber, "课程总数“共3门”不是整数（只写数字3）"},
      {"３", FieldNumber::kNotANumber, "课程总数“３”不是整数（全角数字，应写半角数字）"},
      {"课程号\t课程名\t周学时\t开课学期", FieldNumber::kNotANumber,
       "课程总数“课程号”不是整数（这一行像是表头或从表格粘贴的内容：第一行应只写课程总数）"},
      {"CS1 数学 4 0", FieldNumber::kNotANumber,
       "课程总数“CS1”不是整数（这一行像是一门课程：第一行应只写课程总数）"},
      {"99999999999", FieldNumber::kOutOfRange, "课程总数“99999999999”超出范围"},
      {"two", FieldNumber::kNotANumber, "课程总数“two”不是整数"},
  };
  for (const auto& c : cases) {
    std::ostringstream told;
    describeCountFault(c.line, c.read, told);
    EXPECT_EQ(told.str(), c.told) << c.line;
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
