#include "fault_cause.h"

#include <cstddef>

#include "fields.h"
#include "integer_scan.h"

namespace {

const char kFullWidthComma[] = "\xEF\xBC\x8C";  // U+FF0C
const char kFullWidthSpace[] = "\xE3\x80\x80";  // U+3000

// Where the sign and the digits that start `text` end, as a number field reads
// them; `digits` says whether there were any.
std::size_t numberEnd(const std::string& text, bool& digits) {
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
  return numberEnd(token, digits) == token.size() && digits;
}

// Full-width digits are U+FF10 to U+FF19: EF BC 90 to EF BC 99.
bool startsWithFullWidthDigit(const std::string& text) {
  return text.size() >= 3 && text.compare(0, 2, "\xEF\xBC") == 0 &&
         static_cast<unsigned char>(text[2]) >= 0x90 && static_cast<unsigned char>(text[2]) <= 0x99;
}

// A tab, then only spaces, then another tab.
bool hasEmptyTabCell(const std::string& line) {
  std::size_t tab = line.find('\t');
  while (tab != std::string::npos) {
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
  for (std::string after; fields.token(after); word.swap(next), next.swap(after)) {
    name += ' ';
    name += word;
    if (isWholeNumber(next) && isWholeNumber(after)) {
      return name;
    }
  }
  return "";
}

// The part of a partly read number after its digits.
std::string afterDigits(const std::string& rejected) {
  bool digits = false;
  return rejected.substr(numberEnd(rejected, digits));
}

}  // namespace

LikelyCause separatorIn(const std::string& token) {
  if (token.find(',') != std::string::npos) {
    return LikelyCause::kCommaSeparated;
  }
  if (token.find(kFullWidthComma) != std::string::npos) {
    return LikelyCause::kFullWidthComma;
  }
  if (token.find(kFullWidthSpace) != std::string::npos) {
    return LikelyCause::kFullWidthSpace;
  }
  return LikelyCause::kNone;
}

void findLikelyCause(const std::string& line, std::size_t faultAt, ReadFault& fault) {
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
  if (fault.read == FieldNumber::kPartial) {
    std::string rest = afterDigits(fault.rejected);
    bool fraction = rest.size() >= 2 && rest[0] == '.' && console_io::isDigit(rest[1]);
    fault.cause = fraction ? LikelyCause::kDecimal : LikelyCause::kUnitAfterNumber;
    fault.evidence = fraction ? "" : rest;
  }
}
