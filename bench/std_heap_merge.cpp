// heapmerge's job done on std::priority_queue, fed by heapmerge's own reader and
// writer: the speed the program's heap is held against.
#include <cstdint>
#include <iostream>
#include <utility>
#include <vector>

#include "exact_total.h"
#include "number_reader.h"
#include "output_buffer.h"
#include "standard_heap_merge.h"

int main() {
  OutputBuffer out = OutputBuffer::toStandardOutput();
  NumberReader in = NumberReader::fromStandardInput(&out);
  int count = 0;
  if (in.read(count) != NumberRead::kValue || count < 2) {
    return 1;
  }
  std::vector<std::int64_t> values;
  values.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    int value;
    if (in.read(value) != NumberRead::kValue) {
      return 1;
    }
    values.push_back(value);
  }
  ExactTotal total = mergeOnStandardHeap(std::move(values));
  out.put(total.toDecimal().c_str());
  out.put('\n');
  return out.finish("std_heap_merge", std::cerr) ? 0 : 1;
}
