// The least total cost of combining values two at a time, each combination
// costing the sum of the two (always combining the two smallest).
#ifndef HEAPMERGE_MERGE_H_
#define HEAPMERGE_MERGE_H_

#include <cstdint>
#include <ostream>

#include "console_io/number_reader.h"
#include "console_io/output_buffer.h"
#include "heapmerge/exact_total.h"
#include "heapmerge/priority_queue.h"

namespace heapmerge {

// Combines the queue's values down to one and returns the total cost; raises
// outOfRange when fewer than two values are queued. O(n log n).
ExactTotal mergeCost(Priority_Queue<std::int64_t>& queue);

// The whole run but the closing pause: reads a count and that many 32-bit
// integers from `in` and prints the total cost on `out`. Returns false after
// reporting bad input on `diagnostics` (nothing on `out`) or fewer than two
// values (outOfRange's text on `out`, and a line on `diagnostics`).
bool runMerge(console_io::NumberReader& in, console_io::OutputBuffer& out,
              std::ostream& diagnostics);

}  // namespace heapmerge

#endif  // HEAPMERGE_MERGE_H_
