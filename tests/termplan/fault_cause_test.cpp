// What a course line that does not read whole is told as: the field, and the
// likely cause where the line makes it plain, one row a cause and its near misses.
#include "termplan/reading/fault_cause.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "termplan/outcome/finding_words.h"
#include "tests/termplan/loaded_catalogue.h"

namespace termplan {

namespace {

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

// The first field of `line` that did not read, as the report tells it.
std::string faultOf(const std::string& line) {
  return toldOf<FieldNotRead>("1\n" + line + "\n");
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
    const char* told;
  } cases[] = {
      {"共3门", "课程总数“共3门”不是整数（只写数字3）"},
      {"３", "课程总数“３”不是整数（全角数字，应写半角数字）"},
      {"课程号\t课程名\t周学时\t开课学期",
       "课程总数“课程号”不是整数（这一行像是表头或从表格粘贴的内容：第一行应只写课程总数）"},
      {"CS1 数学 4 0", "课程总数“CS1”不是整数（这一行像是一门课程：第一行应只写课程总数）"},
      {"99999999999", "课程总数“99999999999”超出范围"},
      {"two", "课程总数“two”不是整数"},
      {"-3", "课程总数为负数"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(toldOf<CountUnusable>(std::string(c.line) + "\nA 甲 1 0\n"),
              std::string(c.told) + "，未读入任何课程")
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
