// The words of termplan's report as the tests expect them: one function for
// each kind of line, written out here once and plainly, sharing nothing with
// the planner's own wording, so that a reworded line changes here alone.
//
// Every function named for a line returns the whole line with its "\n", as
// standard error has it, so that a report is its lines added up; the others
// make a part of a line (a field's fault, a likely cause, a hint) and end in
// no "\n". Catalogue text (an id, a name, a field) is passed as the report
// shows it, escaped where it must be, and is quoted here where the report
// quotes it. Semesters are passed by the number the words give them, from 1,
// except a catalogue's own semester field, which is as written, from 0.
#ifndef TESTS_TERMPLAN_REPORT_WORDS_H_
#define TESTS_TERMPLAN_REPORT_WORDS_H_

#include <initializer_list>
#include <stdexcept>
#include <string>

namespace termplan::expected {

// What became of a course, or of a line the count left out, in the words the
// count line and the views give it.
enum class Status {
  kPlacedAsAsked,
  kLaterByPrerequisites,
  kLaterForRoom,
  kLaterForRun,
  kBeforePrerequisite,
  kSplit,
  kPartlyPlaced,
  kNotPlaced,
  kNotReadWhole,
  kLeftOut,
};

inline const char* statusWords(Status status) {
  switch (status) {
    case Status::kPlacedAsAsked:
      return "按要求排入";
    case Status::kLaterByPrerequisites:
      return "因先修课程推迟";
    case Status::kLaterForRoom:
      return "因课时已满推迟";
    case Status::kLaterForRun:
      return "因连堂节次已满推迟";
    case Status::kBeforePrerequisite:
      return "不晚于先修课程";
    case Status::kSplit:
      return "拆到多个学期";
    case Status::kPartlyPlaced:
      return "未排完（超出第8学期）";
    case Status::kNotPlaced:
      return "未能排课";
    case Status::kNotReadWhole:
      return "未能读全";
    case Status::kLeftOut:
      break;
  }
  return "未读入";
}

// How many courses the count line gives a status.
struct Counted {
  Status status;
  int courses;
};

// The closing line: 共N门课程：M门按要求排入课表, then how many were placed
// later, for whichever reason, then each other status of `others` that
// counted a course, in the count's own order whatever the order given, then
// the lines the count left out, if any.
inline std::string countLine(int courses, int asAsked, std::initializer_list<Counted> others = {},
                             int linesLeftOut = 0) {
  const Status kOrder[] = {Status::kBeforePrerequisite, Status::kSplit, Status::kPartlyPlaced,
                           Status::kNotPlaced, Status::kNotReadWhole};
  auto isLater = [](Status status) {
    return status == Status::kLaterByPrerequisites || status == Status::kLaterForRoom ||
           status == Status::kLaterForRun;
  };
  int later = 0;
  for (const Counted& other : others) {
    bool told = isLater(other.status);
    for (Status status : kOrder) {
      told = told || other.status == status;
    }
    if (!told) {
      throw std::invalid_argument(std::string("the count line counts no courses ") +
                                  statusWords(other.status) + " apart");
    }
    later += isLater(other.status) ? other.courses : 0;
  }
  std::string line =
      "共" + std::to_string(courses) + "门课程：" + std::to_string(asAsked) + "门按要求排入课表";
  if (later > 0) {
    line += "，" + std::to_string(later) + "门推迟";
  }
  for (Status status : kOrder) {
    for (const Counted& other : others) {
      if (other.status == status && other.courses > 0) {
        line += "，" + std::to_string(other.courses) + "门" + statusWords(status);
      }
    }
  }
  if (linesLeftOut > 0) {
    line += "；另有" + std::to_string(linesLeftOut) + "行课程未读入";
  }
  return line + "\n";
}

// Catalogue text between the report's quotation marks.
inline std::string quoted(const std::string& shown) {
  return "“" + shown + "”";
}

// How a line about catalogue line `line` opens.
inline std::string atLine(long long line) {
  return "第" + std::to_string(line) + "行：";
}

// A line without its "\n", as a page lists it.
inline std::string withoutLineEnd(std::string line) {
  if (!line.empty() && line.back() == '\n') {
    line.pop_back();
  }
  return line;
}

// How a course is named: its id and its name.
inline std::string named(const std::string& id, const std::string& name) {
  return id + " " + name;
}

// --- Of the file as a whole.

inline std::string notUtf8() {
  return "课程文件中有不是UTF-8编码的字节：请以UTF-8编码保存课程文件\n";
}

inline std::string readsAsGbk() {
  return "课程文件不是UTF-8编码，像是GBK编码（课程名会显示成乱码）：请先转换，如 iconv -f GBK -t "
         "UTF-8 旧文件 > 新文件\n";
}

inline std::string loneCarriageReturn(long long line) {
  return atLine(line) +
         "行中有单独的回车符（CR），课程文件像是只以CR分行：各行应以换行符（LF）或CRLF结尾\n";
}

inline std::string noCount() {
  return "课程文件中没有课程总数\n";
}

// What closes the line of a count that could not be used.
inline constexpr char kNothingRead[] = "，未读入任何课程";

// Why a count could not be used, for countUnusable.
inline std::string countNotAnInteger(const std::string& shown, const std::string& cause = "") {
  return "课程总数" + quoted(shown) + "不是整数" + cause;
}
inline std::string countOutOfRange(const std::string& shown) {
  return "课程总数" + quoted(shown) + "超出范围";
}
inline std::string countNegative() {
  return "课程总数为负数";
}

// That the count on `line` could not be used, and `why`.
inline std::string countUnusable(long long line, const std::string& why) {
  return atLine(line) + why + kNothingRead + "\n";
}

inline std::string countReadInPart(long long line, int readAs) {
  return atLine(line) + "课程总数不是整数，按" + std::to_string(readAs) + "读取\n";
}

inline std::string countDiffers(long long line, int declared, long long courseLines) {
  return atLine(line) + "课程总数为" + std::to_string(declared) + "，但有" +
         std::to_string(courseLines) + "行课程\n";
}

// --- A field of a course line that could not be read: the fault, then its
// likely cause in brackets, or none.

enum class Field { kName, kHours, kTerm };

inline const char* fieldWords(Field field) {
  switch (field) {
    case Field::kName:
      return "课程名";
    case Field::kHours:
      return "周学时";
    case Field::kTerm:
      break;
  }
  return "开课学期";
}

inline std::string fieldMissing(Field field, const std::string& cause = "") {
  return "缺少" + std::string(fieldWords(field)) + cause;
}
inline std::string fieldNotAnInteger(Field field, const std::string& shown,
                                     const std::string& cause = "") {
  return fieldWords(field) + quoted(shown) + "不是整数" + cause;
}
inline std::string fieldOutOfRange(Field field, const std::string& shown) {
  return fieldWords(field) + quoted(shown) + "超出范围";
}

// The likely causes, each in its brackets; `shown` is the text the cause was
// seen in, as quoted.
inline std::string commaIn(const std::string& shown) {
  return "（" + quoted(shown) + "中有逗号：各项之间应以空格分开）";
}
inline std::string fullWidthCommaIn(const std::string& shown) {
  return "（" + quoted(shown) + "中有全角逗号：各项之间应以半角空格分开）";
}
inline std::string fullWidthSpaceIn(const std::string& shown) {
  return "（" + quoted(shown) + "中有全角空格：各项之间应以半角空格分开）";
}
inline std::string enumerationCommaIn(const std::string& shown) {
  return "（" + quoted(shown) + "中有顿号：各项之间应以空格分开）";
}
inline std::string semicolonIn(const std::string& shown) {
  return "（" + quoted(shown) + "中有分号：各项之间应以空格分开）";
}
inline std::string emptyTabCell() {
  return "（以制表符分开的各项中有一项是空的）";
}
inline std::string spaceInName(const std::string& shown) {
  return "（课程名" + quoted(shown) + "中有空格，课程名内不能有空格）";
}
inline std::string fullWidthDigits() {
  return "（全角数字，应写半角数字）";
}
inline std::string unitAfterNumber(const std::string& unit) {
  return "（数字后多了" + quoted(unit) + "，只写数字）";
}
inline std::string decimalRead() {
  return "（小数只读入了整数部分）";
}
// A semester written as its name, and the number from 0 to write instead.
inline std::string semesterName(const std::string& shown, int write) {
  return "（开课学期只写数字，从0数起：" + quoted(shown) + "应写" + std::to_string(write) + "）";
}
inline std::string wordsAroundNumber(const std::string& number) {
  return "（只写数字" + number + "）";
}
inline std::string countLineLooksPasted() {
  return "（这一行像是表头或从表格粘贴的内容：第一行应只写课程总数）";
}
// A first line that is a header row, and the count to put in its place.
inline std::string countLineIsAHeaderRow(long long write) {
  return "（这一行像是表头：把它换成课程总数" + std::to_string(write) + "）";
}
// A first line that is a course, and the count of the file's `courseLines`.
inline std::string countMissingBeforeFirstLine(long long courseLines) {
  const std::string lines = std::to_string(courseLines);
  return "（课程文件像是缺少课程总数：请在第一行前加一行，写" + lines + "，这个文件有" + lines +
         "行课程）";
}
// A semester written as a season, which names no year.
inline std::string seasonName(const std::string& season) {
  return "（开课学期只写数字，从0数起：" + season +
         (season == "秋季" ? "学期写0、2、4或6" : "学期写1、3、5或7") + "）";
}

// What reading did with a line it read in part, for fieldNotRead: the fields
// left unread after the one at fault, or the text taken as a prerequisite,
// then where the line's periods went.
inline std::string unreadAfter(Field field) {
  switch (field) {
    case Field::kName:
      return "周学时、开课学期和先修课程未读入";
    case Field::kHours:
      return "开课学期和先修课程未读入";
    case Field::kTerm:
      break;
  }
  return "先修课程未读入";
}
inline std::string takenAsPrerequisite(const std::string& shown) {
  return quoted(shown) + "被当作先修课程";
}
inline std::string placedAs(int semester, int periods) {
  return "，按第" + std::to_string(semester) + "学期排入" + std::to_string(periods) + "学时";
}
inline std::string placedOver(const std::string& where) {
  return "，排入" + where;
}
inline constexpr char kNotPlacedAfterAll[] = "，未能排课";

// That a field of `line` could not be read: `fault` as fieldMissing and the
// others make it, then what reading did, as unreadAfter and the others make
// it.
inline std::string fieldNotRead(long long line, const std::string& fault, const std::string& did) {
  return atLine(line) + fault + "；" + did + "\n";
}

// A course line that is a header row, with the count to write when the
// count counted it.
inline std::string headerRow(long long line, const std::string& fault, long long write = -1) {
  std::string told = atLine(line) + fault + "（这一行像是表头：删去这一行";
  if (write >= 0) {
    told += "，并把课程总数改为" + std::to_string(write);
  }
  return told + "）\n";
}

// --- Of one course.

// How the catalogue counts semesters, as the lines that remind of it say.
inline constexpr char kSemestersFromZero[] = "学期从0数起：0为第1学期，7为第8学期";

inline std::string semesterBelowFirst(long long line) {
  return atLine(line) + "开课学期为负数，按0读取\n";
}

// A course whose semester, as written, is past the last.
inline std::string semesterPastLast(long long line, const std::string& id, const std::string& name,
                                    long long written) {
  return atLine(line) + named(id, name) + " 的开课学期为" + std::to_string(written) +
         "，没有这个学期（" + kSemestersFromZero + "）\n";
}

// A course named with the catalogue line it is on.
struct CourseAt {
  std::string id;
  std::string name;
  long long line;
};

// A course on `line` with the id of the one on `firstLine`; `bothPlaced`
// when the two were; `alsoCountedFor`, the courses this one counted for as
// their prerequisite.
inline std::string repeatedId(long long line, const std::string& id, long long firstLine,
                              bool bothPlaced,
                              std::initializer_list<CourseAt> alsoCountedFor = {}) {
  std::string told = atLine(line) + "课程号" + id + "与第" + std::to_string(firstLine) + "行重复";
  if (bothPlaced) {
    told += "，两门都排入课表";
  }
  const char* before = "，这一门也算作";
  for (const CourseAt& course : alsoCountedFor) {
    told += before + named(course.id, course.name) + "（第" + std::to_string(course.line) + "行）";
    before = "、";
  }
  if (alsoCountedFor.size() > 0) {
    told += "的先修课程" + id;
  }
  return told + "\n";
}

// That prerequisite `id` of the course on `line` names no course, and
// `hint`, as isItId and isItIdForName make it, or a separator's advice; the
// words without the line, as a view's detail has them, by unknownIdWords.
inline std::string unknownIdWords(const std::string& id, const std::string& hint = "") {
  return "先修课程" + quoted(id) + "不存在" + hint;
}
inline std::string unknownId(long long line, const std::string& id, const std::string& hint = "") {
  return atLine(line) + unknownIdWords(id, hint) + "\n";
}
inline std::string isItId(const std::string& nearest) {
  return "，是否为" + nearest + "？";
}
// The hint of a prerequisite that holds a full-width comma, two ids written as one.
inline std::string fullWidthCommaInId() {
  return "（其中有全角逗号：先修课程之间应以半角空格分开）";
}
// The hint of a prerequisite that is the name of the course `nearest`.
inline std::string isItIdForName(const std::string& nearest, const std::string& name) {
  return isItId(nearest) + "（" + quoted(name) + "是它的课程名，先修课程应写课程号）";
}

// A course on a prerequisite cycle, by its id and its line.
struct OnCycle {
  std::string id;
  long long line;
};

// A cycle told whole, from the course it is found at.
inline std::string cycle(std::initializer_list<OnCycle> members) {
  std::string told = "先修课程成环：";
  for (const OnCycle& member : members) {
    told += member.id + "（第" + std::to_string(member.line) + "行）→ ";
  }
  return told + members.begin()->id + "\n";
}
// A cycle of `members` courses told by its first few and its last.
inline std::string longCycle(int members, std::initializer_list<OnCycle> first,
                             const OnCycle& last) {
  std::string told = "先修课程成环（共" + std::to_string(members) + "门课程）：";
  for (const OnCycle& member : first) {
    told += member.id + "（第" + std::to_string(member.line) + "行）→ ";
  }
  return told + "… → " + last.id + "（第" + std::to_string(last.line) + "行）→ " +
         first.begin()->id + "\n";
}

// Why a course was not placed, for notPlaced.
inline constexpr char kNoSuchPrerequisite[] = "先修课程不存在";
inline constexpr char kOnACycle[] = "先修课程成环";
inline std::string waitingForCycleOf(const std::string& id, long long line) {
  return "等待" + id + "（第" + std::to_string(line) + "行）所在的先修课程环";
}
inline std::string waitingFor(const std::string& id, const std::string& name) {
  return "先修课程" + named(id, name) + "未能排课";
}
inline std::string pastLastAfter(const std::string& id, const std::string& name) {
  return "须排在先修课程" + named(id, name) + "之后，已超出第8学期";
}

inline std::string notPlaced(long long line, const std::string& id, const std::string& name,
                             const std::string& why) {
  return atLine(line) + named(id, name) + " 未能排课（" + why + "）\n";
}

inline std::string noPeriods(long long line, const std::string& id, const std::string& name,
                             int hours) {
  return atLine(line) + named(id, name) + " 的周学时为" + std::to_string(hours) +
         (hours < 0 ? "（负数）" : "") + "，没有学时可排\n";
}

// The periods a course has in a semester.
struct PeriodsIn {
  int semester;
  int periods;
};

// Where a course's periods went, semester by semester: 第1学期3学时，第2学期2学时.
inline std::string periodsIn(std::initializer_list<PeriodsIn> semesters) {
  std::string where;
  for (const PeriodsIn& in : semesters) {
    where += (where.empty() ? "第" : "，第") + std::to_string(in.semester) + "学期" +
             std::to_string(in.periods) + "学时";
  }
  return where;
}

// A course placed in part, `where` as periodsIn makes it.
inline std::string partlyPlaced(long long line, const std::string& id, const std::string& name,
                                int placed, int asked, const std::string& where) {
  return atLine(line) + named(id, name) + " 只排入" + std::to_string(placed) + "/" +
         std::to_string(asked) + "学时（" + where + "），其余超出第8学期\n";
}

// A course split over semesters, `where` as periodsIn makes it.
inline std::string split(long long line, const std::string& id, const std::string& name,
                         const std::string& where) {
  return atLine(line) + named(id, name) + " 拆开排入：" + where + "\n";
}

inline std::string takenThoughUnmet(long long line, const std::string& id, const std::string& name,
                                    const std::string& repeated) {
  return atLine(line) + named(id, name) + " 有先修课程未能满足，仍排入课表：重复的课程号" +
         repeated + "为它计了不止一次\n";
}

// A course placed whole in semester `landed`, no later than the prerequisite
// placed in `before`.
inline std::string placedNoLaterThan(long long line, const std::string& id, const std::string& name,
                                     int landed, const std::string& prerequisiteId,
                                     const std::string& prerequisiteName, int before) {
  return atLine(line) + named(id, name) + " 排在第" + std::to_string(landed) +
         "学期，不晚于先修课程 " + named(prerequisiteId, prerequisiteName) + "（第" +
         std::to_string(before) + "学期）：" + id + "的开课学期应写" + std::to_string(before) +
         "或更大\n";
}

// A course placed whole in semester `landed`, later than the `asked` one,
// and `why`: as raisedBy, semesterFull and blockPlacesFull make it, in turn.
inline std::string placedLater(long long line, const std::string& id, const std::string& name,
                               int landed, int asked, const std::string& why = "") {
  return atLine(line) + named(id, name) + " 推迟到第" + std::to_string(landed) + "学期：要求第" +
         std::to_string(asked) + "学期" + why + "\n";
}
// That prerequisite `id`, placed in `semester`, raised the course past it.
inline std::string raisedBy(const std::string& id, int semester) {
  return "，须排在先修课程" + id + "（第" + std::to_string(semester) + "学期）之后";
}
// That `semester`, the one the course was taken for, had no period free.
inline std::string semesterFull(int semester) {
  return "，第" + std::to_string(semester) + "学期的课时已排满";
}
// That `semester` had `free` periods, none of them where a block of
// `length` goes.
inline std::string blockPlacesFull(int semester, int free, int length) {
  const char* places = length == 3 ? "第3–5节或第8–10节" : "第1–2节或第8–9节";
  return "，第" + std::to_string(semester) + "学期还有" + std::to_string(free) + "节空着，但" +
         std::to_string(length) + "节连堂只排在每天的" + places + "，这些节次都已排满";
}

// A line written again, exactly, after `firstLine`.
inline std::string repeatedLine(long long line, long long firstLine) {
  return atLine(line) + "与第" + std::to_string(firstLine) + "行完全相同：删去其中一行\n";
}

// --- Of the courses as a whole.

// That the semesters look counted from 1: no course at 0, and
// `coursesAtEight` at 8.
inline std::string semestersFromOne(int coursesAtEight) {
  const std::string fix = "若课程文件从1数起，请把每门课程的开课学期减1";
  if (coursesAtEight > 0) {
    return "课程文件的学期像是从1数起：没有课程的开课学期为0，有" + std::to_string(coursesAtEight) +
           "门为8；" + kSemestersFromZero + "；" + fix + "\n";
  }
  return "没有课程的开课学期为0（第1学期）：" + fix + "\n";
}

// That the courses ask for more periods a week than eight semesters hold.
inline std::string morePeriodsThanTheGrid(int asked) {
  return "各门课程共要求每周" + std::to_string(asked) + "学时，课表8个学期最多排400学时\n";
}

}  // namespace termplan::expected

#endif  // TESTS_TERMPLAN_REPORT_WORDS_H_
