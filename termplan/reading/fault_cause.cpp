#include "termplan/reading/fault_cause.h"

#include <algorithm>
#include <cstddef>

#include "console_io/integer_scan.h"
#include "console_io/quoted.h"
#include "termplan/reading/fields.h"

namespace termplan {

namespace {

const char kFullWidthComma[] = "\xEF\xBC\x8C";      // U+FF0C
const char kFullWidthSpace[] = "\xE3\x80\x80";      // U+3000
const char kEnumerationComma[] = "\xE3\x80\x81";    // U+3001
const char kFullWidthSemicolon[] = "\xEF\xBC\x9B";  // U+FF1B

// Where the sign and the digits that start `text` end, as a number field reads
// them; `digits` says whether there were any.
std::size_t numberEnd(const std::string& text, bool& digits) {
  // For "-12a" the result is 3 with digits true. The result alone does not show whether a number
  // was found, so callers that care must look at digits as well.
  const char* end = text.data() + text.size();
  bool negative = false;
  const char* start = console_io::takeSign(text.data(), end, negative);
  const char* after = start;
  while (after != end && console_io::isDigit(*after)) {
    ++after;
  }
  digits = after != start;
  return static_cast<std::size_t>(after - text.data());
}

bool isWholeNumber(const std::string& token) {
  bool digits = false;
  // The call must stay on the left, since it sets digits. Testing digits rejects the empty token,
  // whose end equals its size.
  return numberEnd(token, digits) == token.size() && digits;
}

// Full-width digits are U+FF10 to U+FF19: EF BC 90 to EF BC 99.
bool startsWithFullWidthDigit(const std::string& text) {
  // The casts matter where char is signed: bytes from 0x80 up would compare as negative. The range
  // leaves out the full-width comma, whose last byte is 0x8C.
  return text.size() >= 3 && text.compare(0, 2, "\xEF\xBC") == 0 &&
         static_cast<unsigned char>(text[2]) >= 0x90 && static_cast<unsigned char>(text[2]) <= 0x99;
}

// A tab, then only spaces, then another tab.
bool hasEmptyTabCell(const std::string& line) {
  std::size_t tab = line.find('\t');
  while (tab != std::string::npos) {
    // Carriage returns are skipped like spaces. Any other character means that the cell is filled,
    // and the search moves on to the next tab.
    std::size_t next = line.find_first_not_of(" \r", tab + 1);
    if (next != std::string::npos && line[next] == '\t') {
      return true;
    }
    tab = line.find('\t', tab + 1);
  }
  return false;
}

// A name written with spaces pushes its later words into the periods field;
// the periods and the semester then stand as two numbers further on. The name
// with its spaces, or "" when the line does not read so.
std::string nameWithSpaces(const std::string& line) {
  Fields fields(line);
  std::string id;
  std::string name;
  std::string word;
  if (!fields.token(id) || !fields.token(name) || !fields.token(word)) {
    return "";
  }
  std::string next;
  if (!fields.token(next)) {
    return "";
  }
  // Slides a window of three fields along the line, adding the oldest to the name until the other
  // two are whole numbers. In "C1 Intro To Data 4 2" the name grows to "Intro To", then to "Intro
  // To Data", where 4 and 2 end the search.
  for (std::string after; fields.token(after); word.swap(next), next.swap(after)) {
    name += ' ';
    name += word;
    if (isWholeNumber(next) && isWholeNumber(after)) {
      return name;
    }
  }
  return "";
}

// The semester a year and half of it name, 大一上 to 大四下 (1 for the first),
// 学期 after them or not; 0 when `text` names none.
int semesterOfYear(const std::string& text) {
  static const char* const kYears[] = {"大一", "大二", "大三", "大四"};
  static const char* const kHalves[] = {"上", "下"};
  for (int year = 0; year < 4; ++year) {
    for (int half = 0; half < 2; ++half) {
      const std::string named = std::string(kYears[year]) + kHalves[half];
      if (text == named || text == named + "学期") {
        return 2 * year + half + 1;
      }
    }
  }
  return 0;
}

// The season `text` names a semester by, "秋季" or "春季", 学期 after it or
// not; "" when it names none.
std::string seasonNamed(const std::string& text) {
  for (const char* season : {"秋季", "春季"}) {
    if (text == season || text == std::string(season) + "学期") {
      return season;
    }
  }
  return "";
}

// The names a header row gives its columns: a line with two of them among its
// fields is one.
bool looksLikeHeaderRow(const std::string& line) {
  static const char* const kColumnNames[] = {
      "课程号", "课程编号", "编号", "课程代码", "代码",     "课程名",   "课程名称", "名称",
      "学时",   "周学时",   "课时", "学期",     "开课学期", "先修课程", "先修",     "先修课"};
  Fields fields(line);
  int named = 0;
  for (std::string token; fields.token(token);) {
    named += std::any_of(std::begin(kColumnNames), std::end(kColumnNames),
                         [&token](const char* name) { return token == name; })
                 ? 1
                 : 0;
  }
  return named >= 2;
}

// The semester that `text` names as a person writes it, 第1学期 or 第一学期
// (1 for the first), or 0 when it names none.
int semesterNamed(const std::string& text) {
  const std::string kBefore = "第";
  const std::string kAfter = "学期";
  // Demanding more than the two affixes keeps the number between them non-empty, so the lengths
  // below cannot wrap and std::stoi has a digit to read.
  if (text.size() <= kBefore.size() + kAfter.size() ||
      text.compare(0, kBefore.size(), kBefore) != 0 ||
      text.compare(text.size() - kAfter.size(), kAfter.size(), kAfter) != 0) {
    return 0;
  }
  std::string number = text.substr(kBefore.size(), text.size() - kBefore.size() - kAfter.size());
  static const char* const kNumerals[] = {"一", "二", "三", "四", "五",
                                          "六", "七", "八", "九", "十"};
  for (int n = 0; n < 10; ++n) {
    if (number == kNumerals[n]) {
      return n + 1;
    }
  }
  // Two digits at most keep std::stoi in range. 第0学期 gives 0 and so counts as naming no semester.
  bool digits =
      number.size() <= 2 && std::all_of(number.begin(), number.end(), console_io::isDigit);
  return digits ? std::stoi(number) : 0;
}

// The one run of digits in a field of words that is not a number, as 3 in
// 共3门; "" when it holds none, several, or control bytes (the field is then
// no words a person wrote).
std::string digitsAmongWords(const std::string& rejected) {
  // Without the cast, the bytes of Chinese characters would be negative where char is signed and
  // would pass for control bytes.
  bool control = std::any_of(rejected.begin(), rejected.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
  std::size_t first = rejected.find_first_of("0123456789");
  if (control || first == std::string::npos) {
    return "";
  }
  std::size_t end = rejected.find_first_not_of("0123456789", first);
  // A second run makes the intended number unclear: 约3到4 gives "", while 共3门 gives "3".
  if (end != std::string::npos && rejected.find_first_of("0123456789", end) != std::string::npos) {
    return "";
  }
  return rejected.substr(first, end == std::string::npos ? std::string::npos : end - first);
}

// The part of a partly read number after its digits.
std::string afterDigits(const std::string& rejected) {
  bool digits = false;
  return rejected.substr(numberEnd(rejected, digits));
}

}  // namespace

LikelyCause separatorIn(const std::string& token) {
  // A token with several kinds of separator gets the first one tested here, so an ASCII comma
  // outranks the rest.
  if (token.find(',') != std::string::npos) {
    return LikelyCause::kCommaSeparated;
  }
  if (token.find(kFullWidthComma) != std::string::npos) {
    return LikelyCause::kFullWidthComma;
  }
  if (token.find(kFullWidthSpace) != std::string::npos) {
    return LikelyCause::kFullWidthSpace;
  }
  if (token.find(kEnumerationComma) != std::string::npos) {
    return LikelyCause::kEnumerationComma;
  }
  if (token.find(';') != std::string::npos ||
      token.find(kFullWidthSemicolon) != std::string::npos) {
    return LikelyCause::kSemicolon;
  }
  return LikelyCause::kNone;
}

void findLikelyCause(const std::string& line, std::size_t faultAt, ReadFault& fault) {
  if (fault.field != CourseField::kNone && looksLikeHeaderRow(line)) {
    fault.cause = LikelyCause::kHeaderRow;
    return;
  }
  Fields fields(line);
  for (std::string token; fields.token(token) && fields.fieldStart() <= faultAt;) {
    LikelyCause separator = separatorIn(token);
    if (separator != LikelyCause::kNone) {
      fault.cause = separator;
      fault.evidence = token;
      return;
    }
  }
  if (fault.read == FieldNumber::kMissing) {
    if (hasEmptyTabCell(line)) {
      fault.cause = LikelyCause::kEmptyTabCell;
    }
    return;
  }
  if (fault.read != FieldNumber::kNotANumber && fault.read != FieldNumber::kPartial) {
    return;
  }
  if (startsWithFullWidthDigit(fault.rejected)) {
    fault.cause = LikelyCause::kFullWidthDigits;
    return;
  }
  if (fault.field == CourseField::kHours) {
    std::string name = nameWithSpaces(line);
    if (!name.empty()) {
      fault.cause = LikelyCause::kSpaceInName;
      fault.evidence = name;
      return;
    }
  }
  if (fault.field == CourseField::kTerm) {
    int semester = std::max(semesterNamed(fault.rejected), semesterOfYear(fault.rejected));
    if (semester > 0) {
      fault.cause = LikelyCause::kSemesterName;
      fault.evidence = std::to_string(semester - 1);
      return;
    }
    std::string season = seasonNamed(fault.rejected);
    if (!season.empty()) {
      fault.cause = LikelyCause::kSeasonName;
      fault.evidence = season;
      return;
    }
  }
  if (fault.read == FieldNumber::kPartial) {
    std::string rest = afterDigits(fault.rejected);
    bool fraction = rest.size() >= 2 && rest[0] == '.' && console_io::isDigit(rest[1]);
    fault.cause = fraction ? LikelyCause::kDecimal : LikelyCause::kUnitAfterNumber;
    fault.evidence = fraction ? "" : rest;
    return;
  }
  std::string digits = digitsAmongWords(fault.rejected);
  if (!digits.empty()) {
    fault.cause = LikelyCause::kWordsAroundNumber;
    fault.evidence = digits;
  }
}

CountFault countFaultOf(const std::string& line, FieldNumber read) {
  Fields fields(line);
  CountFault count;
  count.fault.field = CourseField::kNone;
  count.fault.read = read;
  fields.token(count.fault.rejected);
  findLikelyCause(count.fault.rejected, 0, count.fault);
  count.headerRow = looksLikeHeaderRow(line);
  count.pasted = line.find('\t') != std::string::npos || line.find("课程") != std::string::npos;
  count.aCourse = Fields(line).tokensLeft() >= 3;
  return count;
}

}  // namespace termplan
