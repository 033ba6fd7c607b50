/*
 * Moves one cursor, position_, forward through a borrowed line: token() and number() each skip
 * whitespace, note where the field starts and leave the cursor just past what they took, so calls
 * to them can be mixed. tokensLeft() counts from that cursor without moving it.
 */
#include "termplan/reading/fields.h"

#include "console_io/integer_scan.h"

namespace termplan {

using console_io::isSpace;

void Fields::skipSpace() {
  while (position_ < line_.size() && isSpace(line_[position_])) {
    ++position_;
  }
}

bool Fields::token(std::string& text) {
  skipSpace();
  fieldStart_ = position_;
  std::size_t start = position_;
  while (position_ < line_.size() && !isSpace(line_[position_])) {
    ++position_;
  }
  if (position_ == start) {
    return false;
  }
  text.assign(line_, start, position_ - start);
  return true;
}

FieldNumber Fields::number(int& value) {
  skipSpace();
  // Set before the check for a missing field, so that one is placed at the line's end.
  fieldStart_ = position_;
  if (position_ == line_.size()) {
    return FieldNumber::kMissing;
  }
  const char* end = line_.data() + line_.size();
  bool negative = false;
  const char* digits = console_io::takeSign(line_.data() + position_, end, negative);
  console_io::IntegerDigits integer;
  const char* after = integer.take(digits, end);
  position_ = static_cast<std::size_t>(after - line_.data());
  switch (integer.store(negative, value)) {
    case console_io::ScannedInteger::kNoDigits:
      return FieldNumber::kNotANumber;
    case console_io::ScannedInteger::kOutOfRange:
      return FieldNumber::kOutOfRange;
    case console_io::ScannedInteger::kInRange:
      break;
  }
  // For "12ab 7" the value is 12, the result kPartial, and the cursor rests on 'a': a token()
  // after it reads "ab", and tokensLeft() gives 2.
  return after == end || isSpace(*after) ? FieldNumber::kWhole : FieldNumber::kPartial;
}

long long Fields::tokensLeft() const {
  long long tokens = 0;
  bool inToken = false;
  for (std::size_t i = position_; i < line_.size(); ++i) {
    bool space = isSpace(line_[i]);
    if (!space && !inToken) {
      ++tokens;
    }
    inToken = !space;
  }
  return tokens;
}

}  // namespace termplan
