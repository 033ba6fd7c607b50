#include "fields.h"

#include <climits>

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

void Fields::skipSpace() {
  while (position_ < line_.size() && isFieldSpace(line_[position_])) {
    ++position_;
  }
}

bool Fields::token(std::string& text) {
  skipSpace();
  std::size_t start = position_;
  while (position_ < line_.size() && !isFieldSpace(line_[position_])) {
    ++position_;
  }
  if (position_ == start) {
    return false;
  }
  text.assign(line_, start, position_ - start);
  return true;
}

NumberRead Fields::number(int& value) {
  skipSpace();
  if (position_ == line_.size()) {
    return NumberRead::kMissing;
  }
  bool negative = line_[position_] == '-';
  if (negative || line_[position_] == '+') {
    ++position_;
  }
  // One past INT_MAX is the largest magnitude that can still be an int (INT_MIN).
  const long long kLargestMagnitude = static_cast<long long>(INT_MAX) + 1;
  long long magnitude = 0;
  bool digits = false;
  while (position_ < line_.size() && isDigit(line_[position_])) {
    digits = true;
    if (magnitude <= kLargestMagnitude) {
      magnitude = magnitude * 10 + (line_[position_] - '0');
    }
    ++position_;
  }
  if (!digits) {
    value = 0;
    return NumberRead::kNotANumber;
  }
  if (magnitude > (negative ? kLargestMagnitude : INT_MAX)) {
    value = negative ? INT_MIN : INT_MAX;
    return NumberRead::kOutOfRange;
  }
  value = static_cast<int>(negative ? -magnitude : magnitude);
  bool endsField = position_ == line_.size() || isFieldSpace(line_[position_]);
  return endsField ? NumberRead::kWhole : NumberRead::kPartial;
}

long long Fields::tokensLeft() const {
  long long tokens = 0;
  bool inToken = false;
  for (std::size_t i = position_; i < line_.size(); ++i) {
    bool space = isFieldSpace(line_[i]);
    if (!space && !inToken) {
      ++tokens;
    }
    inToken = !space;
  }
  return tokens;
}
