// The compiler's own 128-bit integer, as the tests' reference for exact totals
// on this platform (a test may use what the programs may not).
#ifndef TESTS_HEAPMERGE_EXACT_SUM_H_
#define TESTS_HEAPMERGE_EXACT_SUM_H_

#include <string>

namespace heapmerge {

__extension__ typedef __int128 ExactSum;

inline std::string decimal(ExactSum value) {
  bool negative = value < 0;
  std::string reversed;
  do {
    int digit = static_cast<int>(value % 10);
    reversed.push_back(static_cast<char>('0' + (negative ? -digit : digit)));
    value /= 10;
  } while (value != 0);
  if (negative) {
    reversed.push_back('-');
  }
  return std::string(reversed.rbegin(), reversed.rend());
}

}  // namespace heapmerge

#endif  // TESTS_HEAPMERGE_EXACT_SUM_H_
