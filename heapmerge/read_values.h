// Reading the values to merge into a heap array that is allocated only once
// the input has backed every one of them.
#ifndef HEAPMERGE_READ_VALUES_H_
#define HEAPMERGE_READ_VALUES_H_

#include <cstdint>
#include <optional>
#include <ostream>

#include "console_io/number_reader.h"
#include "heapmerge/heap_slots.h"

namespace heapmerge {

// Reads `count` values from `in` into slots 1 ... count of slots made for
// `count` values. Returns nothing after reporting on `diagnostics` when a
// value is missing, bad or cannot be read, so a count that the input does not
// back never allocates its full size.
// REQUIRES: count >= 0.
std::optional<HeapSlots<std::int64_t>> readValues(console_io::NumberReader& in, int count,
                                                  std::ostream& diagnostics);

}  // namespace heapmerge

#endif  // HEAPMERGE_READ_VALUES_H_
