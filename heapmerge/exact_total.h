// A running total of 64-bit sums that stays exact where int64 would overflow.
#ifndef HEAPMERGE_EXACT_TOTAL_H_
#define HEAPMERGE_EXACT_TOTAL_H_

#include <cstdint>
#include <string>

namespace heapmerge {

// Each merge sum of 32-bit values fits in 64 bits (within ±2^62), but a long
// chain of large negative sums does not: the total can reach about ±2^93. The
// total is kept as a 128-bit two's complement number in two halves, since
// standard C++ has no 128-bit integer.
class ExactTotal {
 public:
  void add(std::int64_t value);
  std::string toDecimal() const;

  friend bool operator==(const ExactTotal& a, const ExactTotal& b) {
    return a.high_ == b.high_ && a.low_ == b.low_;
  }
  friend bool operator!=(const ExactTotal& a, const ExactTotal& b) { return !(a == b); }

 private:
  std::uint64_t high_ = 0;
  std::uint64_t low_ = 0;
};

}  // namespace heapmerge

#endif  // HEAPMERGE_EXACT_TOTAL_H_
