#include "heapmerge/read_values.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace heapmerge {

using console_io::NumberRead;
using console_io::NumberReader;

namespace {

// Values wait in chunks of 32-bit ints, half the size of the heap's slots,
// each large enough that releasing it returns its memory to the system at
// once. Copying them into the heap array chunk by chunk keeps the peak near
// the array's own size.
constexpr std::size_t kChunkValues = std::size_t{1} << 16;

void reportFailedRead(const NumberReader& in, NumberRead failure, int read, int count,
                      std::ostream& diagnostics) {
  if (failure == NumberRead::kEnded) {
    diagnostics << "heapmerge: expected " << count << " values but input ended after " << read
                << '\n';
  } else {
    diagnostics << "heapmerge: ";
    tellUnreadable(in, failure,
                   "value " + std::to_string(read + 1) + " of " + std::to_string(count),
                   diagnostics);
    diagnostics << '\n';
  }
}

}  // namespace

std::optional<HeapSlots<std::int64_t>> readValues(NumberReader& in, int count,
                                                  std::ostream& diagnostics) {
  assert(count >= 0 && "readValues: the count must not be negative");
  std::vector<std::unique_ptr<int[]>> chunks;
  std::size_t total = static_cast<std::size_t>(count);
  for (std::size_t read = 0; read < total; ++read) {
    std::size_t place = read % kChunkValues;
    if (place == 0) {
      chunks.emplace_back(new int[std::min(kChunkValues, total - read)]);
    }
    int value;
    NumberRead result = in.read(value);
    if (result != NumberRead::kValue) {
      reportFailedRead(in, result, static_cast<int>(read), count, diagnostics);
      return std::nullopt;
    }
    chunks.back()[place] = value;
  }
  HeapSlots<std::int64_t> slots(count);
  std::int64_t* next = slots.data() + 1;
  for (std::size_t chunk = 0; chunk < chunks.size(); ++chunk) {
    std::size_t values = std::min(kChunkValues, total - chunk * kChunkValues);
    const int* staged = chunks[chunk].get();
    for (std::size_t i = 0; i < values; ++i) {
      *next++ = staged[i];
    }
    chunks[chunk].reset();
  }
  return slots;
}

}  // namespace heapmerge
