// heapmerge's run put as plainly as it can be: the values read by a stream,
// merged on std::priority_queue, the total summed in 128 bits.
#ifndef TESTS_HEAPMERGE_MERGE_REFERENCE_H_
#define TESTS_HEAPMERGE_MERGE_REFERENCE_H_

#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "tests/console_io/in_process_run.h"
#include "tests/console_io/stream_reader.h"
#include "tests/heapmerge/exact_sum.h"

namespace heapmerge {

// The least total cost of combining `values` two at a time.
// REQUIRES: values.size() >= 2.
inline ExactSum standardHeapMerge(const std::vector<std::int64_t>& values) {
  std::priority_queue<std::int64_t, std::vector<std::int64_t>, std::greater<std::int64_t>> heap(
      values.begin(), values.end());
  ExactSum total = 0;
  while (heap.size() > 1) {
    std::int64_t a = heap.top();
    heap.pop();
    std::int64_t b = heap.top();
    heap.pop();
    total += a + b;
    heap.push(a + b);
  }
  return total;
}

// What runMerge must give for `bytes`, when the input fails at their end with
// errno `failure` (0: it simply ends).
inline ExpectedRun mergeReference(const std::string& bytes, int failure) {
  using console_io::NumberRead;
  StreamReader in(bytes, failure);
  int count = 0;
  if (in.read(count) != NumberRead::kValue || count < 0) {
    return ExpectedRun{"", false, in.toldToken()};
  }
  std::vector<std::int64_t> values;
  for (int i = 0; i < count; ++i) {
    int value;
    if (in.read(value) != NumberRead::kValue) {
      return ExpectedRun{"", false, in.toldToken()};
    }
    values.push_back(value);
  }
  if (values.size() < 2) {
    return ExpectedRun{"ERROR!OUT OF RANGE.\n", false};
  }
  return ExpectedRun{decimal(standardHeapMerge(values)) + "\n", true};
}

}  // namespace heapmerge

#endif  // TESTS_HEAPMERGE_MERGE_REFERENCE_H_
