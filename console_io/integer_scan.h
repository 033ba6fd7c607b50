// The one rule by which every program here reads an integer token, as a
// stream's formatted int read does in the classic locale: an optional sign,
// then decimal digits up to the first byte that is not one; beyond the 32-bit
// range the nearest limit, and no digits at all 0.
#ifndef CONSOLE_IO_INTEGER_SCAN_H_
#define CONSOLE_IO_INTEGER_SCAN_H_

#include <cstdint>
#include <limits>

namespace console_io {

// The bytes a formatted read skips as whitespace: space, \t, \n, \v, \f, \r.
constexpr bool isSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// How an integer token came out of IntegerDigits::store.
enum class ScannedInteger {
  kInRange,     // the value stored
  kOutOfRange,  // beyond 32 bits: the nearest limit stored
  kNoDigits,    // not an integer at all: 0 stored
};

// Takes a sign at `cursor`, if there is one, and returns the byte after it.
inline const char* takeSign(const char* cursor, const char* end, bool& negative) {
  negative = cursor != end && *cursor == '-';
  return cursor != end && (negative || *cursor == '+') ? cursor + 1 : cursor;
}

// The digits of one integer token, taken in one piece or in several where the
// token runs across the blocks of its input.
class IntegerDigits {
 public:
  // Takes the digits at the start of [cursor, end) and returns the first byte
  // that is not one.
  const char* take(const char* cursor, const char* end) {
    const char* start = cursor;
    for (; cursor != end && isDigit(*cursor); ++cursor) {
      if (magnitude_ < kElevenDigits) {
        magnitude_ = magnitude_ * 10 + static_cast<unsigned>(*cursor - '0');
      }
    }
    any_ = any_ || cursor != start;
    return cursor;
  }

  // Whether the digits taken hold more significant digits (those after the
  // leading zeros) than any 32-bit integer has, ten: whatever digits follow,
  // the token is beyond the range.
  bool beyondAnyInt() const { return magnitude_ >= kElevenDigits; }

  // Stores in `value` the integer the digits taken make with their sign.
  ScannedInteger store(bool negative, int& value) const {
    if (!any_) {
      value = 0;
      return ScannedInteger::kNoDigits;
    }
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    if (magnitude_ > limit) {
      value = negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
      return ScannedInteger::kOutOfRange;
    }
    value = static_cast<int>(negative ? -static_cast<std::int64_t>(magnitude_)
                                      : static_cast<std::int64_t>(magnitude_));
    return ScannedInteger::kInRange;
  }

 private:
  // The least number of eleven digits: from it on the value is beyond the
  // 32-bit range whatever digits follow, and ten times it still fits 64 bits.
  static constexpr std::uint64_t kElevenDigits = 10'000'000'000;

  // Invariants: magnitude_ is the value of the digits taken or, once that has
  // reached kElevenDigits, some number at or above it; any_ is true once a
  // digit (a zero included) was taken.
  std::uint64_t magnitude_ = 0;
  bool any_ = false;
};

}  // namespace console_io

#endif  // CONSOLE_IO_INTEGER_SCAN_H_
