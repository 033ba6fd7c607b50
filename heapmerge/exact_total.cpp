#include "heapmerge/exact_total.h"

#include <algorithm>

namespace heapmerge {

void ExactTotal::add(std::int64_t value) {
  // Conversion to unsigned is modulo 2^64, so this is two's complement addition.
  std::uint64_t addend = static_cast<std::uint64_t>(value);
  std::uint64_t signExtension = value < 0 ? ~std::uint64_t{0} : 0;
  std::uint64_t low = low_ + addend;
  std::uint64_t carry = low < low_ ? 1 : 0;
  high_ += signExtension + carry;
  low_ = low;
}

std::string ExactTotal::toDecimal() const {
  bool negative = (high_ >> 63) != 0;
  std::uint64_t high = high_;
  std::uint64_t low = low_;
  if (negative) {
    low = ~low + 1;
    high = ~high + (low == 0 ? 1 : 0);
  }
  // The magnitude in 32-bit limbs, most significant first, divided by 10^9 in
  // turn; a remainder below 10^9 times 2^32 plus a limb fits in 64 bits.
  std::uint64_t limbs[4] = {high >> 32, high & 0xFFFFFFFFu, low >> 32, low & 0xFFFFFFFFu};
  const std::uint64_t kChunk = 1000000000;
  std::string reversed;
  bool more = true;
  while (more) {
    std::uint64_t remainder = 0;
    more = false;
    for (std::uint64_t& limb : limbs) {
      std::uint64_t current = (remainder << 32) | limb;
      limb = current / kChunk;
      remainder = current % kChunk;
      more = more || limb != 0;
    }
    for (int digit = 0; digit < 9 && (more || remainder != 0 || digit == 0); ++digit) {
      reversed.push_back(static_cast<char>('0' + remainder % 10));
      remainder /= 10;
    }
  }
  if (negative) {
    reversed.push_back('-');
  }
  return std::string(reversed.rbegin(), reversed.rend());
}

}  // namespace heapmerge
