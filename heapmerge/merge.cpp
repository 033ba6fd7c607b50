#include "merge.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "number_reader.h"

namespace {

using Slots = std::unique_ptr<std::int64_t[]>;

// Reads `count` values into slots 1 ... count of a buffer that grows as values
// arrive, so a count the input cannot back never allocates its full size.
// Returns null after reporting on `diagnostics` when a value cannot be read.
Slots readValues(std::istream& in, int count, std::ostream& diagnostics) {
  const std::size_t wanted = static_cast<std::size_t>(count) + 1;
  std::size_t allocated = std::min<std::size_t>(wanted, 4096);
  Slots slots(new std::int64_t[allocated]);
  slots[0] = 0;
  for (int read = 0; read < count; ++read) {
    int value;
    NumberRead result = readNumber(in, value);
    if (result == NumberRead::kEnded) {
      diagnostics << "heapmerge: expected " << count << " values but input ended after " << read
                  << '\n';
      return nullptr;
    }
    if (result == NumberRead::kNotANumber) {
      diagnostics << "heapmerge: value " << read + 1 << " of " << count
                  << " is not a 32-bit integer\n";
      return nullptr;
    }
    if (result == NumberRead::kReadError) {
      diagnostics << "heapmerge: cannot read value " << read + 1 << " of " << count << ": "
                  << std::strerror(errno) << '\n';
      return nullptr;
    }
    std::size_t slot = static_cast<std::size_t>(read) + 1;
    if (slot == allocated) {
      std::size_t grown = std::min(wanted, allocated * 2);
      Slots larger(new std::int64_t[grown]);
      std::copy(slots.get(), slots.get() + allocated, larger.get());
      slots = std::move(larger);
      allocated = grown;
    }
    slots[slot] = value;
  }
  return slots;
}

}  // namespace

ExactTotal mergeCost(Priority_Queue<std::int64_t>& queue) {
  ExactTotal total;
  while (queue.size() > 2) {
    std::int64_t a = queue.pop();
    std::int64_t b = queue.pop();
    total.add(a + b);
    queue.push(a + b);
  }
  std::int64_t a = queue.pop();
  std::int64_t b = queue.pop();
  total.add(a + b);
  return total;
}

int runMerge(std::istream& in, std::ostream& out, std::ostream& diagnostics) {
  int count;
  NumberRead countRead = readNumber(in, count);
  if (countRead == NumberRead::kReadError) {
    diagnostics << "heapmerge: cannot read the count: " << std::strerror(errno) << '\n';
    return 1;
  }
  if (countRead != NumberRead::kValue) {
    diagnostics << "heapmerge: the count is missing or not a 32-bit integer\n";
    return 1;
  }
  if (count < 0) {
    diagnostics << "heapmerge: the count " << count << " is negative\n";
    return 1;
  }
  Slots values = readValues(in, count, diagnostics);
  if (values == nullptr) {
    return 1;
  }
  Priority_Queue<std::int64_t> queue;
  queue.adopt(values.release(), count, count);
  queue.buildHeap();
  try {
    out << mergeCost(queue).toDecimal() << '\n';
  } catch (const outOfRange& error) {
    out << error.what();
    return 1;
  }
  return 0;
}
