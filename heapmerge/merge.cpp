/*
 * Reads a count and that many integers, then repeatedly merges the two least and prints the summed
 * cost. Values pass from the reader into slots the queue adopts, so they are heaped in place.
 * Failures return false with a diagnostic.
 */
#include "heapmerge/merge.h"

#include <optional>
#include <utility>

#include "heapmerge/read_values.h"

namespace heapmerge {

using console_io::NumberRead;
using console_io::NumberReader;
using console_io::OutputBuffer;

// Empties the queue. For 1, 2, 3, 4 the sums are 3, 6 and 10, total 19.
ExactTotal mergeCost(Priority_Queue<std::int64_t>& queue) {
  ExactTotal total;
  while (queue.size() > 2) {
    auto [a, b] = queue.popTwo();
    total.add(a + b);
    queue.push(a + b);
  }
  // The last sum needs no push. With under two values the loop is skipped and a pop throws
  // outOfRange.
  std::int64_t a = queue.pop();
  std::int64_t b = queue.pop();
  total.add(a + b);
  return total;
}

bool runMerge(NumberReader& in, OutputBuffer& out, std::ostream& diagnostics) {
  int count;
  NumberRead countRead = in.read(count);
  if (countRead == NumberRead::kEnded) {
    diagnostics << "heapmerge: the count is missing\n";
    return false;
  }
  if (countRead != NumberRead::kValue) {
    diagnostics << "heapmerge: ";
    tellUnreadable(in, countRead, "the count", diagnostics);
    diagnostics << '\n';
    return false;
  }
  if (count < 0) {
    diagnostics << "heapmerge: the count " << count << " is negative\n";
    return false;
  }
  std::optional<HeapSlots<std::int64_t>> values = readValues(in, count, diagnostics);
  if (!values) {
    return false;
  }
  Priority_Queue<std::int64_t> queue;
  queue.adopt(std::move(*values), count);
  queue.buildHeap();
  try {
    // The total is complete before put runs, so a throw leaves no partial number in the output.
    out.put(mergeCost(queue).toDecimal());
    out.put('\n');
  } catch (const outOfRange& error) {
    out.put(error.what());
    diagnostics << "heapmerge: merging needs at least two values, and " << count
                << (count == 1 ? " was" : " were") << " given\n";
    return false;
  }
  return true;
}

}  // namespace heapmerge
