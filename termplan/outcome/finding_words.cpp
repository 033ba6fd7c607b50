/*
 * Turns the findings and placements of a Plan into the Chinese words of its report and of the
 * detail told for a single course. The functions at the end wrap the caller's string in a Words,
 * set up a PlanWords over the plan and let it append; the plan itself is only read. reportLine
 * chooses the wording by the alternative a Finding holds and returns false when another line tells
 * the same fact, in which case nothing stays in the string. Report lines and course details share
 * helpers such as fieldNotRead, movedFor and whereItWent, so both explain a course in the same
 * words.
 */
#include "termplan/outcome/finding_words.h"

#include <charconv>
#include <string_view>
#include <type_traits>

#include "console_io/quoted.h"
#include "console_io/shown_text.h"
#include "termplan/outcome/plan.h"
#include "termplan/scheduling/block_rule.h"
#include "termplan/tables/tables.h"

namespace termplan {

namespace {

// How the catalogue counts semesters, for every line that has to remind of it.
constexpr char kSemestersFromZero[] = "学期从0数起：0为第1学期，7为第8学期";

// Catalogue text as a message shows it, so that none of it acts on the terminal.
struct Shown {
  // A view, not a copy: the string behind it must live until the << that writes it is done.
  std::string_view text;
};
// Catalogue text quoted for a message, cut when long.
struct Quoted {
  std::string_view text;
};

// A line of words appended to a string.
class Words {
 public:
  // Keeps a reference, so text already in `out` stays and each << adds at its end. The string must
  // outlive this object.
  explicit Words(std::string& out) : out_(out) {}

  Words& operator<<(std::string_view text) {
    out_ += text;
    return *this;
  }
  Words& operator<<(const char* text) { return *this << std::string_view(text); }
  // char and bool are shut out, so one passed by mistake fails to compile instead of being written
  // as a number.
  template <typename Integer, typename = std::enable_if_t<std::is_integral_v<Integer> &&
                                                          !std::is_same_v<Integer, char> &&
                                                          !std::is_same_v<Integer, bool>>>
  Words& operator<<(Integer number) {
    // The longest 64-bit number takes 20 characters, sign included, so to_chars has room enough.
    // It writes no terminator; end.ptr gives the length.
    char digits[24];
    std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, number);
    out_.append(digits, static_cast<std::size_t>(end.ptr - digits));
    return *this;
  }
  Words& operator<<(Shown shown) {
    console_io::appendEscapedUnsafe(out_, shown.text);
    return *this;
  }
  Words& operator<<(Quoted quoted) { return *this << console_io::quoted(quoted.text); }

 private:
  std::string& out_;
};

Shown shown(std::string_view text) {
  return Shown{text};
}

// `term` counts from 0 and the words count from 1, so 2 is written 第3学期. A term below 0 or from
// kSemesters on is still written, with a note that it lies outside the timetable.
void appendSemester(Words& words, int term) {
  // Widened before the 1 is added, so that the largest int a catalogue may ask for does not
  // overflow.
  words << "第" << static_cast<long long>(term) + 1
        << (term >= 0 && term < kSemesters ? "学期" : "学期（超出课表）");
}

// Where blocks of `length` periods go, as the timetable counts periods.
void appendBlockPlaces(Words& words, int length) {
  // Both choices count periods from 0 while the words count from 1: a first choice of 0 with a
  // length of 2 reads 第1–2节.
  const BlockRule& rule = blockRule(length);
  words << "第" << rule.firstChoice + 1 << "–" << rule.firstChoice + rule.length << "节或第"
        << rule.secondChoice + 1 << "–" << rule.secondChoice + rule.length << "节";
}

// The words of one plan, the lines of its report and what its views say.
class PlanWords {
 public:
  // Refers to the plan without owning it, so the plan must outlive this object. The functions at
  // the end make one for a single call.
  explicit PlanWords(const Plan& plan) : plan_(plan) {}

  // False means that another line tells the finding, and the caller must then show no line for it.
  bool reportLine(Words& line, const Finding& finding) const;
  void countLine(Words& line) const;
  void attentionDetail(std::string& out, int i) const;

 private:
  // A course as the messages name it: its id and its name.
  struct Named {
    // Refers into the plan's catalogue, so it is cheap to pass by value but is valid only as long
    // as the plan.
    const Course& course;
  };
  friend Words& operator<<(Words& words, Named named) {
    return words << shown(named.course.id) << " " << shown(named.course.name);
  }

  const Course& course(int i) const { return plan_.catalogue.courses[i]; }
  Named named(int i) const { return Named{course(i)}; }
  // Messages point at lines of the course file, so a course index is turned into its line here and
  // is not itself shown.
  long long lineOf(int i) const { return plan_.catalogue.courseSource[i].line; }
  static Words& aboutLine(Words& line, long long number) {
    return line << "第" << number << "行：";
  }

  void fileLine(Words& line, const Finding& finding) const;
  void repeatedId(Words& line, const RepeatedId& repeated) const;
  void unknownId(Words& line, const UnknownId& found) const;
  void unknownIdWords(Words& line, const UnknownPrerequisite& unknown) const;
  void unknownIdsOf(Words& line, int i) const;
  void cycle(Words& line, const PrerequisiteCycle& found) const;
  void cycleMember(Words& line, int member) const;
  bool notPlacedAsAsked(Words& line, int i) const;
  bool notPlaced(Words& line, int i) const;
  void askedAndRaised(Words& line, int i) const;
  void movedFor(Words& line, int i) const;
  void fieldNotRead(Words& line, int i) const;
  void whatReadingDid(Words& line, int i) const;
  bool sameLineAs(int i, int other) const;
  int headerRows() const;
  std::string whereItWent(const CoursePlacement& course) const;
  void semestersNote(Words& line) const;

  const Plan& plan_;
};

// kNone shares the words of kTerm, as it does in whatReadingDid and statusWordsOf; a change to one
// of the three should be carried to the others.
const char* fieldName(CourseField field) {
  switch (field) {
    case CourseField::kName:
      return "课程名";
    case CourseField::kHours:
      return "周学时";
    case CourseField::kTerm:
    case CourseField::kNone:
      break;
  }
  return "开课学期";
}

void describeCause(Words& line, const ReadFault& fault) {
  switch (fault.cause) {
    case LikelyCause::kNone:
      return;
    case LikelyCause::kCommaSeparated:
      line << "（" << Quoted{fault.evidence} << "中有逗号：各项之间应以空格分开）";
      return;
    case LikelyCause::kFullWidthComma:
      line << "（" << Quoted{fault.evidence} << "中有全角逗号：各项之间应以半角空格分开）";
      return;
    case LikelyCause::kFullWidthSpace:
      line << "（" << Quoted{fault.evidence} << "中有全角空格：各项之间应以半角空格分开）";
      return;
    case LikelyCause::kEnumerationComma:
      line << "（" << Quoted{fault.evidence} << "中有顿号：各项之间应以空格分开）";
      return;
    case LikelyCause::kSemicolon:
      line << "（" << Quoted{fault.evidence} << "中有分号：各项之间应以空格分开）";
      return;
    case LikelyCause::kEmptyTabCell:
      line << "（以制表符分开的各项中有一项是空的）";
      return;
    case LikelyCause::kSpaceInName:
      line << "（课程名" << Quoted{fault.evidence} << "中有空格，课程名内不能有空格）";
      return;
    case LikelyCause::kFullWidthDigits:
      line << "（全角数字，应写半角数字）";
      return;
    case LikelyCause::kUnitAfterNumber:
      line << "（数字后多了" << Quoted{fault.evidence} << "，只写数字）";
      return;
    case LikelyCause::kDecimal:
      line << "（小数只读入了整数部分）";
      return;
    case LikelyCause::kSemesterName:
      line << "（开课学期只写数字，从0数起：" << Quoted{fault.rejected} << "应写" << fault.evidence
           << "）";
      return;
    case LikelyCause::kSeasonName:
      // Counting from 0 makes autumn the even numbers, since 0 is 第1学期. Whatever other season the
      // evidence names gets the odd ones.
      line << "（开课学期只写数字，从0数起：" << fault.evidence
           << (fault.evidence == "秋季" ? "学期写0、2、4或6" : "学期写1、3、5或7") << "）";
      return;
    case LikelyCause::kWordsAroundNumber:
      line << "（只写数字" << fault.evidence << "）";
      return;
    case LikelyCause::kHeaderRow:
      return;  // told with the count it leaves, which only the plan knows
  }
}

// Which field of a course line could not be read and why (缺少课程名,
// 周学时“3.5”不是整数), then its likely cause in brackets.
void describeFault(Words& line, const ReadFault& fault) {
  // A missing field has no text to quote. Of the other readings only kOutOfRange has its own
  // words, so a number read in part is also told as not being an integer.
  if (fault.read == FieldNumber::kMissing) {
    line << "缺少" << fieldName(fault.field);
  } else {
    line << fieldName(fault.field) << Quoted{fault.rejected}
         << (fault.read == FieldNumber::kOutOfRange ? "超出范围" : "不是整数");
  }
  describeCause(line, fault);
}

// What to do about a separator found in a prerequisite id, in brackets.
const char* separatorAdvice(LikelyCause separator) {
  switch (separator) {
    case LikelyCause::kCommaSeparated:
      return "（其中有逗号：先修课程之间应以空格分开）";
    case LikelyCause::kFullWidthComma:
      return "（其中有全角逗号：先修课程之间应以半角空格分开）";
    case LikelyCause::kEnumerationComma:
      return "（其中有顿号：先修课程之间应以空格分开）";
    case LikelyCause::kSemicolon:
      return "（其中有分号：先修课程之间应以空格分开）";
    case LikelyCause::kFullWidthSpace:
    // Whatever is not listed above ends with the words for a full-width space, so this must be
    // called with a separator only; unknownIdWords does not call it for kNone.
    default:
      break;
  }
  return "（其中有全角空格：先修课程之间应以半角空格分开）";
}

// That the count could not be used: the field quoted, its likely cause as a
// field's, or that the line is a header row or a course, with the count to
// write: the lines after it, or those and it.
void describeCountFault(Words& line, const CatalogueNotes& notes) {
  const CountFault& count = notes.countFault;
  line << "课程总数" << Quoted{count.fault.rejected}
       << (count.fault.read == FieldNumber::kOutOfRange ? "超出范围" : "不是整数");
  // The order of the tests matters. A header row is told as such even if other flags are set, and
  // a first line that is a course gets the advice to add a count only when it was not pasted from
  // a table.
  if (count.headerRow) {
    line << "（这一行像是表头：把它换成课程总数" << notes.courseLines << "）";
  } else if (count.aCourse && !count.pasted) {
    // courseLines leaves out this first line, which is a course too: with 5 course lines after it,
    // both numbers read 6.
    line << "（课程文件像是缺少课程总数：请在第一行前加一行，写" << notes.courseLines + 1
         << "，这个文件有" << notes.courseLines + 1 << "行课程）";
  } else if (count.pasted) {
    line << "（这一行像是表头或从表格粘贴的内容：第一行应只写课程总数）";
  } else if (count.fault.cause != LikelyCause::kSpaceInName) {
    // The words for a space in a name speak of a course name and would make no sense for a count,
    // so that cause is kept out.
    describeCause(line, count.fault);
  }
}

const char* encodingNote(const CatalogueNotes& notes) {
  if (notes.readsAsGbk) {
    return "课程文件不是UTF-8编码，像是GBK编码（课程名会显示成乱码）：请先转换，如 iconv -f GBK -t "
           "UTF-8 旧文件 > 新文件";
  }
  return "课程文件中有不是UTF-8编码的字节：请以UTF-8编码保存课程文件";
}

// kNothing and kForCourse get the words of a missing prerequisite. Callers word kForCourse
// themselves, because it has to name the course waited for; notPlaced does rely on the words for
// kNothing.
const char* waitingWords(Waiting waiting) {
  switch (waiting) {
    case Waiting::kOnCycle:
      return "先修课程成环";
    case Waiting::kNoPeriods:
      return "没有学时";
    case Waiting::kPastLastSemester:
      return "超出第8学期";
    case Waiting::kNothing:
    case Waiting::kMissingPrerequisite:
    case Waiting::kForCourse:
      break;
  }
  return "先修课程不存在";
}

// Takes the findings about the file as a whole, whose facts are in the catalogue's notes.
// reportLine sends here each alternative it has no branch for and then returns true, so a new kind
// of Finding needs a branch in one of the two or it yields an empty line.
void PlanWords::fileLine(Words& line, const Finding& finding) const {
  const CatalogueNotes& notes = plan_.catalogue.notes;
  if (std::holds_alternative<NotUtf8>(finding)) {
    line << encodingNote(notes);
  } else if (std::holds_alternative<LoneCarriageReturn>(finding)) {
    aboutLine(line, notes.loneCarriageReturn)
        << "行中有单独的回车符（CR），课程文件像是只以CR分行：各行应以换行符（LF）或CRLF结尾";
  } else if (std::holds_alternative<NoCount>(finding)) {
    line << "课程文件中没有课程总数";
  } else if (std::holds_alternative<CountUnusable>(finding)) {
    aboutLine(line, notes.countLine);
    // An unusable count that was neither unreadable nor out of range is told as negative. The
    // words that no course was read follow in either case.
    if (notes.countRead == FieldNumber::kNotANumber ||
        notes.countRead == FieldNumber::kOutOfRange) {
      describeCountFault(line, notes);
    } else {
      line << "课程总数为负数";
    }
    line << "，未读入任何课程";
  } else if (std::holds_alternative<CountReadInPart>(finding)) {
    aboutLine(line, notes.countLine) << "课程总数不是整数，按" << notes.declared << "读取";
  } else if (std::holds_alternative<CountDiffers>(finding)) {
    aboutLine(line, notes.countLine)
        << "课程总数为" << notes.declared << "，但有" << notes.courseLines << "行课程";
  }
}

// Tells a later copy of an id against the first course that has it. The line grows step by step:
// that the id is repeated, that both were placed, and which courses the copy counted for as a
// prerequisite.
void PlanWords::repeatedId(Words& line, const RepeatedId& repeated) const {
  int i = repeated.course;
  int first = plan_.index.firstWithId(i);
  // For one line written twice the advice is to delete either, so what the copy did to the
  // timetable is not told.
  if (sameLineAs(i, first)) {
    aboutLine(line, lineOf(i)) << "与第" << lineOf(first) << "行完全相同：删去其中一行";
    return;
  }
  aboutLine(line, lineOf(i)) << "课程号" << shown(course(i).id) << "与第" << lineOf(first)
                             << "行重复";
  // A copy that was never taken counted for no course, so there is nothing to add.
  if (plan_.record.courses[i].takenAt < 0) {
    return;
  }
  if (plan_.record.courses[first].takenAt >= 0) {
    line << "，两门都排入课表";
  }
  const CourseOutcome& copy = plan_.schedule.courses[i];
  int listed = 0;
  // firstCounted is filled from the front and ends at the first negative entry or at kNamed. The
  // first name opens the phrase and each later one is joined with a "、".
  for (; listed < CourseOutcome::kNamed && copy.firstCounted[listed] >= 0; ++listed) {
    line << (listed == 0 ? "，这一门也算作" : "、") << named(copy.firstCounted[listed]) << "（第"
         << lineOf(copy.firstCounted[listed]) << "行）";
  }
  // The number is the total, not the rest: with 5 courses counted and 3 listed, the line goes on
  // with 等5门课程.
  if (copy.countedFor > listed) {
    line << "等" << copy.countedFor << "门课程";
  }
  // Closes the phrase that the loop above opened, so it has to depend on the same fact: at least
  // one course counted for.
  if (copy.countedFor > 0) {
    line << "的先修课程" << shown(course(i).id);
  }
}

void PlanWords::unknownId(Words& line, const UnknownId& found) const {
  // found.unknown is a place in the record's list of unknown prerequisites, not a course index;
  // the course is in the entry.
  const UnknownPrerequisite& unknown = plan_.record.unknown[found.unknown];
  aboutLine(line, lineOf(unknown.course));
  unknownIdWords(line, unknown);
}

// A prerequisite that names no course, quoted, and what it most likely is.
void PlanWords::unknownIdWords(Words& line, const UnknownPrerequisite& unknown) const {
  const std::string& id = plan_.catalogue.preCourse[unknown.course][unknown.entry];
  line << "先修课程" << Quoted{id} << "不存在";
  // A separator in the id already explains why it matches nothing, so a nearest id is offered only
  // when there is none. With byName the catalogue holds the course's name where its id belongs,
  // and the hint says so.
  if (unknown.separator != LikelyCause::kNone) {
    line << separatorAdvice(unknown.separator);
  } else if (unknown.nearest >= 0 && unknown.byName) {
    line << "，是否为" << shown(unknown.nearestId) << "？（" << Quoted{id}
         << "是它的课程名，先修课程应写课程号）";
  } else if (unknown.nearest >= 0) {
    line << "，是否为" << shown(unknown.nearestId) << "？";
  }
}

// Each prerequisite of course `i` that names no course, with its hint, as
// the report tells them, each after a "；". The record lists them in
// catalogue order, so course `i`'s are found by halving.
void PlanWords::unknownIdsOf(Words& line, int i) const {
  const Vector<UnknownPrerequisite>& unknown = plan_.record.unknown;
  // A lower bound: entries before `first` belong to courses below `i`, and those from first +
  // count on to courses not below it. For courses 2, 5, 5, 9 and `i` 5, count goes 4, 2, 1, then
  // entry 0 is below 5 and `first` ends at 1.
  int first = 0;
  for (int count = unknown.size(); count > 0;) {
    const int half = count / 2;
    if (unknown[first + half].course < i) {
      first += half + 1;
      count -= half + 1;
    } else {
      count = half;
    }
  }
  // The size is tested before the entry is read, since `first` is past the end when no course from
  // `i` on has an unknown prerequisite. Nothing is added for a course without one.
  for (int k = first; k < unknown.size() && unknown[k].course == i; ++k) {
    line << "；";
    unknownIdWords(line, unknown[k]);
  }
}

// A cycle of up to kCycleToldWhole courses is told whole; a longer one by its
// first kCycleNamedFirst courses, its last and its count, so that a cycle
// of a million courses is still one short line.
constexpr int kCycleToldWhole = 8;
// Small enough that the first courses and the last never overlap: the shortest cycle told in part
// has 9 courses, of which 3 and the last are named and 5 stand behind the "…".
constexpr int kCycleNamedFirst = 3;

void PlanWords::cycleMember(Words& line, int member) const {
  // Ends in an arrow, so the caller must put something after it.
  line << shown(course(member).id) << "（第" << lineOf(member) << "行）→ ";
}

// The cycle's courses are the half-open range of cycleCourses from begin to end. The first id is
// written again at the end to close the ring, as in A → B → A.
void PlanWords::cycle(Words& line, const PrerequisiteCycle& found) const {
  const PlacementRecord& record = plan_.record;
  CycleRange range = record.cycles[found.cycle];
  int members = range.end - range.begin;
  if (members <= kCycleToldWhole) {
    line << "先修课程成环：";
    for (int p = range.begin; p < range.end; ++p) {
      cycleMember(line, record.cycleCourses[p]);
    }
  } else {
    line << "先修课程成环（共" << members << "门课程）：";
    for (int p = range.begin; p < range.begin + kCycleNamedFirst; ++p) {
      cycleMember(line, record.cycleCourses[p]);
    }
    line << "… → ";
    cycleMember(line, record.cycleCourses[range.end - 1]);
  }
  line << shown(course(record.cycleCourses[range.begin]).id);
}

bool PlanWords::notPlaced(Words& line, int i) const {
  const PlacementRecord& record = plan_.record;
  const CoursePlacement& placement = record.courses[i];
  // Only these two kinds of waiting are kept silent for an asked semester past the last, which has
  // its own line as a SemesterPastLast. A course that waits for anything else is told here,
  // whatever semester it asked for.
  bool taken =
      placement.waiting == Waiting::kPastLastSemester || placement.waiting == Waiting::kNoPeriods;
  if (taken && placement.termAsked >= kSemesters) {
    return false;  // told with its semester
  }
  aboutLine(line, lineOf(i));
  if (placement.waiting == Waiting::kNoPeriods) {
    line << named(i) << " 的周学时为" << placement.hoursAsked
         << (placement.hoursAsked < 0 ? "（负数）" : "") << "，没有学时可排";
    return true;
  }
  line << named(i) << " 未能排课（";
  switch (placement.waiting) {
    case Waiting::kPastLastSemester:
      // releasedBy is negative for a course that no prerequisite released; it then ran past the
      // last semester without one to name.
      if (placement.releasedBy >= 0) {
        line << "须排在先修课程" << named(placement.releasedBy) << "之后，";
      }
      line << "已超出第8学期";
      break;
    case Waiting::kMissingPrerequisite:
    case Waiting::kNothing:
    case Waiting::kOnCycle:
    case Waiting::kNoPeriods:
      line << waitingWords(placement.waiting);
      break;
    case Waiting::kForCourse:
      // The cycle takes precedence over waitsFor. Naming its first course, the one its own report
      // line starts with, leads the reader to the line that has to be mended.
      if (placement.cycle >= 0) {
        int head = record.cycleCourses[record.cycles[placement.cycle].begin];
        line << "等待" << shown(course(head).id) << "（第" << lineOf(head)
             << "行）所在的先修课程环";
      } else {
        line << "先修课程" << named(placement.waitsFor) << "未能排课";
      }
      break;
  }
  line << "）";
  return true;
}

bool PlanWords::notPlacedAsAsked(Words& line, int i) const {
  const CoursePlacement& placement = plan_.record.courses[i];
  switch (placement.status) {
    case PlacementStatus::kNotPlaced:
      return notPlaced(line, i);
    case PlacementStatus::kPartlyPlaced:
      // The same rule as in notPlaced: the line about the semester asked for already covers this
      // course.
      if (placement.termAsked >= kSemesters) {
        return false;  // told with its semester
      }
      aboutLine(line, lineOf(i)) << named(i) << " 只排入" << placement.periodsPlaced << "/"
                                 << placement.hoursAsked << "学时（" << whereItWent(placement)
                                 << "），其余超出第8学期";
      return true;
    case PlacementStatus::kSplit:
      aboutLine(line, lineOf(i)) << named(i) << " 拆开排入：" << whereItWent(placement);
      return true;
    case PlacementStatus::kLaterByPrerequisites:
    case PlacementStatus::kLaterForRoom:
    case PlacementStatus::kLaterForRun:
      aboutLine(line, lineOf(i)) << named(i) << " 推迟到";
      // Reads the course's first cell without looking at cellsEnd, so the three statuses above
      // must only be given to a course with at least one cell. That cell is taken to be in the
      // semester the course moved to.
      appendSemester(line, plan_.record.cells[placement.cellsBegin].semester);
      line << "：";
      askedAndRaised(line, i);
      movedFor(line, i);
      return true;
    default:
      return false;  // told by its fault, or by the prerequisite it is no later than
  }
}

// The semester course `i` asked for, and the prerequisite that raised it
// past that, with the prerequisite's own semester.
void PlanWords::askedAndRaised(Words& line, int i) const {
  const CoursePlacement& placement = plan_.record.courses[i];
  // A negative semester is told as the first one, in keeping with the report line that says it is
  // read as 0.
  const int asked = placement.termAsked < 0 ? 0 : placement.termAsked;
  line << "要求";
  appendSemester(line, asked);
  // The prerequisite is named only if it truly moved the course. Asked for 0 and raised to 2 by a
  // prerequisite in term 1, the course is said to ask for 第1学期 and to have to follow 第2学期.
  if (placement.termRaised > asked && placement.releasedBy >= 0) {
    line << "，须排在先修课程" << shown(course(placement.releasedBy).id) << "（";
    appendSemester(line, plan_.schedule.term[placement.releasedBy]);
    line << "）之后";
  }
}

// Why course `i` went past the semester it was taken for: that one was full,
// or its free periods were none where a block of its length may go.
void PlanWords::movedFor(Words& line, int i) const {
  // Adds nothing for other statuses, so attentionDetail can call it for any course read whole. The
  // semester told is termRaised, the one that could not take the course, not the one where it
  // landed.
  const CoursePlacement& placement = plan_.record.courses[i];
  if (placement.status == PlacementStatus::kLaterForRoom) {
    line << "，";
    appendSemester(line, placement.termRaised);
    line << "的课时已排满";
  } else if (placement.status == PlacementStatus::kLaterForRun) {
    line << "，";
    appendSemester(line, placement.termRaised);
    line << "还有" << placement.freePeriods << "节空着，但" << placement.blockLength
         << "节连堂只排在每天的";
    appendBlockPlaces(line, placement.blockLength);
    line << "，这些节次都已排满";
  }
}

// A line read in part: which field stopped it and why, then what reading
// did with the line.
void PlanWords::fieldNotRead(Words& line, int i) const {
  const ReadFault& fault = plan_.catalogue.courseSource[i].fault;
  describeFault(line, fault);
  if (fault.cause == LikelyCause::kHeaderRow) {
    const CatalogueNotes& notes = plan_.catalogue.notes;
    // Header rows are among the course lines, so they come off before the comparison: 41 lines
    // with 1 header row leave 40, and a declared 41 is advised to become 40 while a declared 40 is
    // left alone.
    const long long courses = notes.courseLines - headerRows();
    line << "（这一行像是表头：删去这一行";
    if (notes.countUsable && courses != notes.declared) {
      line << "，并把课程总数改为" << courses;
    }
    line << "）";
    // The advice is to delete the row, so where its periods went is not told.
    return;
  }
  line << "；";
  whatReadingDid(line, i);
}

// The fields a line read in part left unread or misread, and where its
// periods went: 开课学期和先修课程未读入，按第1学期排入4学时.
void PlanWords::whatReadingDid(Words& line, int i) const {
  const ReadFault& fault = plan_.catalogue.courseSource[i].fault;
  const CoursePlacement& placement = plan_.record.courses[i];
  switch (fault.field) {
    case CourseField::kName:
      line << "周学时、开课学期和先修课程未读入";
      break;
    case CourseField::kHours:
      line << "开课学期和先修课程未读入";
      break;
    case CourseField::kTerm:
    case CourseField::kNone:
      // What followed the number of a semester read in part is read as the
      // line's first prerequisite.
      if (fault.read == FieldNumber::kPartial && plan_.catalogue.preCourse[i].size() > 0) {
        line << Quoted{plan_.catalogue.preCourse[i][0]} << "被当作先修课程";
      } else {
        line << "先修课程未读入";
      }
      break;
  }
  std::string where = whereItWent(placement);
  if (where.empty()) {
    line << "，未能排课";
    return;
  }
  // Comparing the first and last cell is enough only as long as a course's cells run in semester
  // order.
  const bool oneSemester = placement.cellsEnd > placement.cellsBegin &&
                           plan_.record.cells[placement.cellsBegin].semester ==
                               plan_.record.cells[placement.cellsEnd - 1].semester;
  if (oneSemester) {
    line << "，按";
    appendSemester(line, plan_.record.cells[placement.cellsBegin].semester);
    line << "排入" << placement.periodsPlaced << "学时";
  } else {
    line << "，排入" << where;
  }
}

// Whether courses `i` and `other` were written alike, every field and
// prerequisite, and both read whole: one line repeated.
bool PlanWords::sameLineAs(int i, int other) const {
  // Tells a pasted duplicate from two courses that merely share an id; repeatedId gives different
  // advice for each.
  const Catalogue& catalogue = plan_.catalogue;
  const Course& a = catalogue.courses[i];
  const Course& b = catalogue.courses[other];
  // Lines read in part are never taken as alike, since the fields left unread could differ without
  // showing here. The semester compared is askedTerm, kept with the line's source.
  if (catalogue.courseSource[i].fault.field != CourseField::kNone ||
      catalogue.courseSource[other].fault.field != CourseField::kNone || a.id != b.id ||
      a.name != b.name || a.hours != b.hours ||
      catalogue.courseSource[i].askedTerm != catalogue.courseSource[other].askedTerm ||
      catalogue.preCourse[i].size() != catalogue.preCourse[other].size()) {
    return false;
  }
  // Compared place by place, so the same prerequisites in another order make a different line.
  for (int k = 0; k < catalogue.preCourse[i].size(); ++k) {
    if (catalogue.preCourse[i][k] != catalogue.preCourse[other][k]) {
      return false;
    }
  }
  return true;
}

// The course lines that are header rows, which the count should not count.
int PlanWords::headerRows() const {
  int rows = 0;
  for (int i = 0; i < plan_.catalogue.courseNum; ++i) {
    rows += plan_.catalogue.courseSource[i].fault.cause == LikelyCause::kHeaderRow ? 1 : 0;
  }
  return rows;
}

// Where `course`'s periods went, semester by semester (第1学期3学时，第2学期2学时),
// or "" when none was placed.
std::string PlanWords::whereItWent(const CoursePlacement& course) const {
  // Each cell is one period, so counting cells per semester gives the periods. The semester is
  // used as an index and must lie from 0 to kSemesters - 1.
  int periods[kSemesters] = {};
  for (int c = course.cellsBegin; c < course.cellsEnd; ++c) {
    ++periods[plan_.record.cells[c].semester];
  }
  std::string where;
  // Writes into `where` itself, which is why where.empty() in the loop tells whether a semester
  // came before and a comma is needed.
  Words words(where);
  for (int s = 0; s < kSemesters; ++s) {
    if (periods[s] > 0) {
      words << (where.empty() ? "第" : "，第") << s + 1 << "学期" << periods[s] << "学时";
    }
  }
  return where;
}

// That the catalogue looks counted from 1, with the fix.
void PlanWords::semestersNote(Words& line) const {
  const char* const kFix = "若课程文件从1数起，请把每门课程的开课学期减1";
  // An 8 cannot be a semester counted from 0, so it is the stronger sign and is told with its
  // number of courses. Without one, all there is to say is that no course asks for 0.
  if (plan_.record.coursesAtEight > 0) {
    line << "课程文件的学期像是从1数起：没有课程的开课学期为0，有" << plan_.record.coursesAtEight
         << "门为8；" << kSemestersFromZero << "；" << kFix;
  } else {
    line << "没有课程的开课学期为0（第1学期）：" << kFix;
  }
}

// A Finding holds one alternative at a time, so the order of the branches does not matter. Those
// that may be told elsewhere return directly; the others fall through to true.
bool PlanWords::reportLine(Words& line, const Finding& finding) const {
  if (const auto* fault = std::get_if<FieldNotRead>(&finding)) {
    aboutLine(line, lineOf(fault->course));
    fieldNotRead(line, fault->course);
  } else if (const auto* below = std::get_if<SemesterBelowFirst>(&finding)) {
    aboutLine(line, lineOf(below->course)) << "开课学期为负数，按0读取";
  } else if (const auto* past = std::get_if<SemesterPastLast>(&finding)) {
    aboutLine(line, lineOf(past->course))
        << named(past->course) << " 的开课学期为" << plan_.record.courses[past->course].termAsked
        << "，没有这个学期（" << kSemestersFromZero << "）";
  } else if (const auto* repeated = std::get_if<RepeatedId>(&finding)) {
    repeatedId(line, *repeated);
  } else if (const auto* unknown = std::get_if<UnknownId>(&finding)) {
    unknownId(line, *unknown);
  } else if (const auto* found = std::get_if<PrerequisiteCycle>(&finding)) {
    cycle(line, *found);
  } else if (const auto* placed = std::get_if<NotPlacedAsAsked>(&finding)) {
    return notPlacedAsAsked(line, placed->course);
  } else if (const auto* unmet = std::get_if<TakenThoughUnmet>(&finding)) {
    // Each taken copy of an id counts toward the course, so one that lists A and B can be taken
    // after two courses with id A while B is still open.
    aboutLine(line, lineOf(unmet->course))
        << named(unmet->course) << " 有先修课程未能满足，仍排入课表：重复的课程号"
        << shown(course(unmet->repeated).id) << "为它计了不止一次";
  } else if (const auto* early = std::get_if<PlacedNoLaterThan>(&finding)) {
    // One number serves twice: a prerequisite in term 2 is in 第3学期 counted from 1, and 3 is also
    // the first term after it counted from 0, which is what the catalogue should say.
    int before = plan_.schedule.term[early->prerequisite] + 1;
    aboutLine(line, lineOf(early->course))
        << named(early->course) << " 排在第" << early->landed + 1 << "学期，不晚于先修课程 "
        << named(early->prerequisite) << "（第" << before << "学期）："
        << shown(course(early->course).id) << "的开课学期应写" << before << "或更大";
  } else if (std::holds_alternative<MorePeriodsThanTheGrid>(finding)) {
    // The total follows the constants, but the words say 8 semesters outright, as do
    // kSemestersFromZero and waitingWords. A change to kSemesters has to reach these texts too.
    line << "各门课程共要求每周" << plan_.record.periodsAsked << "学时，课表8个学期最多排"
         << kSemesters * kDays * kPeriods << "学时";
  } else if (std::holds_alternative<SemestersFromOne>(finding)) {
    semestersNote(line);
  } else if (std::holds_alternative<LeftOutLine>(finding)) {
    return false;  // counted on the last line
  } else {
    fileLine(line, finding);
  }
  return true;
}

void PlanWords::countLine(Words& line) const {
  const PlacementRecord& record = plan_.record;
  const int courseNum = plan_.catalogue.courseNum;
  // Indexed by the status's value, so kPlacementStatuses must exceed the highest one.
  int counted[kPlacementStatuses] = {};
  for (int i = 0; i < courseNum; ++i) {
    ++counted[static_cast<int>(record.courses[i].status)];
  }
  auto count = [&counted](PlacementStatus status) { return counted[static_cast<int>(status)]; };
  const int later = count(PlacementStatus::kLaterByPrerequisites) +
                    count(PlacementStatus::kLaterForRoom) + count(PlacementStatus::kLaterForRun);
  line << "共" << courseNum << "门课程：" << count(PlacementStatus::kPlacedAsAsked)
       << "门按要求排入课表";
  if (later > 0) {
    line << "，" << later << "门推迟";
  }
  // With those placed as asked and the three kinds of later, this list covers each status that
  // statusWords knows, so the numbers add up to courseNum. A new status has to join one of the
  // groups. Those with no courses are left out.
  for (PlacementStatus other : {PlacementStatus::kBeforePrerequisite, PlacementStatus::kSplit,
                                PlacementStatus::kPartlyPlaced, PlacementStatus::kNotPlaced,
                                PlacementStatus::kNotReadWhole}) {
    if (count(other) > 0) {
      line << "，" << count(other) << "门" << statusWords(other);
    }
  }
  // A count that could not be used has already said that nothing was read.
  const CatalogueNotes& notes = plan_.catalogue.notes;
  if (notes.countUsable && notes.leftOut.size() > 0) {
    line << "；另有" << notes.leftOut.size() << "行课程未读入";
  }
}

// Builds the detail as parts joined by "；": what was asked, why the course moved, where its
// periods went, and what it still waits for. askedAndRaised always writes something, so the later
// parts can each begin with the separator.
void PlanWords::attentionDetail(std::string& out, int i) const {
  const PlacementRecord& record = plan_.record;
  const CoursePlacement& placement = record.courses[i];
  Words words(out);
  // A line read in part says what stopped it and what reading did with it,
  // where its periods went among that.
  if (placement.status == PlacementStatus::kNotReadWhole) {
    fieldNotRead(words, i);
    return;
  }
  askedAndRaised(words, i);
  // Why the course moved or what to change, for the statuses that need it.
  movedFor(words, i);
  if (placement.status == PlacementStatus::kBeforePrerequisite) {
    // Still counted from 0 here, unlike in reportLine: appendSemester adds the 1 for the words,
    // and the advice adds it again for the term to write.
    int before = plan_.schedule.term[placement.notAfter];
    words << "；先修课程" << shown(course(placement.notAfter).id) << "排在";
    appendSemester(words, before);
    words << "：开课学期应写" << static_cast<long long>(before) + 1 << "或更大";
  }
  std::string where = whereItWent(placement);
  // Empty for a course with no cell, where a bare "；" would be left behind.
  if (!where.empty()) {
    words << "；" << where;
  }
  if (placement.status == PlacementStatus::kPartlyPlaced) {
    words << "；排入" << placement.periodsPlaced << "/" << placement.hoursAsked << "学时";
  }
  // What a course never placed waits on, if anything.
  switch (placement.waiting) {
    case Waiting::kNothing:
      break;
    case Waiting::kMissingPrerequisite:
      // Lists the ids one by one with their hints instead of the general words from waitingWords,
      // since each may need its own correction.
      unknownIdsOf(words, i);
      break;
    case Waiting::kOnCycle:
    case Waiting::kNoPeriods:
    case Waiting::kPastLastSemester:
      words << "；" << waitingWords(placement.waiting);
      break;
    case Waiting::kForCourse:
      words << "；等待未能排课的先修课程" << shown(course(placement.waitsFor).id);
      break;
  }
}

}  // namespace

// countLine puts these words straight after a number and 门, as in 2门拆到多个学期, so they have to read
// well there as well as alone.
const char* statusWords(PlacementStatus status) {
  switch (status) {
    case PlacementStatus::kPlacedAsAsked:
      return "按要求排入";
    case PlacementStatus::kLaterByPrerequisites:
      return "因先修课程推迟";
    case PlacementStatus::kLaterForRoom:
      return "因课时已满推迟";
    case PlacementStatus::kLaterForRun:
      return "因连堂节次已满推迟";
    case PlacementStatus::kBeforePrerequisite:
      return "不晚于先修课程";
    case PlacementStatus::kSplit:
      return "拆到多个学期";
    case PlacementStatus::kPartlyPlaced:
      return "未排完（超出第8学期）";
    case PlacementStatus::kNotPlaced:
      return "未能排课";
    case PlacementStatus::kNotReadWhole:
      break;
  }
  return "未能读全";
}

// Differs from statusWords only for a line read in part, where it names the field that stopped the
// reading. A number of which some was read is 未读全, otherwise 未读入; a name has no such middle case.
const char* statusWordsOf(const Plan& plan, int course) {
  const PlacementStatus status = plan.record.courses[course].status;
  if (status != PlacementStatus::kNotReadWhole) {
    return statusWords(status);
  }
  const ReadFault& fault = plan.catalogue.courseSource[course].fault;
  const bool inPart = fault.read == FieldNumber::kPartial;
  switch (fault.field) {
    case CourseField::kName:
      return "课程名未读入";
    case CourseField::kHours:
      return inPart ? "周学时未读全" : "周学时未读入";
    case CourseField::kTerm:
    case CourseField::kNone:
      break;
  }
  return inPart ? "开课学期未读全" : "开课学期未读入";
}

bool appendReportLine(std::string& out, const Finding& finding, const Plan& plan) {
  const std::size_t before = out.size();
  Words line(out);
  if (!PlanWords(plan).reportLine(line, finding)) {
    // Keeps the promise that false leaves `out` as it was, whatever reportLine may have appended
    // first. Text from before the call is kept.
    out.resize(before);
    return false;
  }
  return true;
}

void appendCountLine(std::string& out, const Plan& plan) {
  Words line(out);
  PlanWords(plan).countLine(line);
}

void appendAttentionDetail(std::string& out, const Plan& plan, int course) {
  PlanWords(plan).attentionDetail(out, course);
}

// A line left out became no course and so has no PlacementStatus; its status is a text of its own.
const char* const kLeftOutStatus = "未读入";

void appendLeftOutDetail(std::string& out, const CatalogueNotes& notes) {
  Words words(out);
  // `declared` is told only when the count was usable.
  if (notes.countUsable) {
    words << "课程总数为" << notes.declared;
  } else {
    words << "课程总数不可用";
  }
}

}  // namespace termplan
