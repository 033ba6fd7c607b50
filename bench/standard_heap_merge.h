// heapmerge's merge on std::priority_queue, the heap the program's own is held against.
#ifndef BENCH_STANDARD_HEAP_MERGE_H_
#define BENCH_STANDARD_HEAP_MERGE_H_

#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

#include "exact_total.h"

// The least total cost of combining `values` two at a time.
// REQUIRES: values.size() >= 2.
inline ExactTotal mergeOnStandardHeap(std::vector<std::int64_t> values) {
  std::priority_queue<std::int64_t, std::vector<std::int64_t>, std::greater<std::int64_t>> queue(
      std::greater<std::int64_t>(), std::move(values));
  ExactTotal total;
  while (queue.size() > 2) {
    std::int64_t a = queue.top();
    queue.pop();
    std::int64_t b = queue.top();
    queue.pop();
    total.add(a + b);
    queue.push(a + b);
  }
  std::int64_t a = queue.top();
  queue.pop();
  total.add(a + queue.top());
  return total;
}

#endif  // BENCH_STANDARD_HEAP_MERGE_H_
