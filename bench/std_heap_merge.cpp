// heapmerge's job done on std::priority_queue, fed by heapmerge's own reader and
// writer: the speed the program's heap is held against.
#include <cstdint>
#include <iostream>
#include <vector>

#include "console_io/number_reader.h"
#include "console_io/output_buffer.h"
#include "console_io/standard_streams.h"
#include "tests/heapmerge/merge_reference.h"

int main() {
  console_io::StandardOutput standardOutput;
  console_io::OutputBuffer out(standardOutput);
  console_io::StandardInput standardInput;
  console_io::NumberReader in(standardInput, &out);
  int count = 0;
  if (in.read(count) != console_io::NumberRead::kValue || count < 2) {
    return 1;
  }
  std::vector<std::int64_t> values;
  values.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    int value;
    if (in.read(value) != console_io::NumberRead::kValue) {
      return 1;
    }
    values.push_back(value);
  }
  out.put(heapmerge::decimal(heapmerge::standardHeapMerge(values)));
  out.put('\n');
  return out.finish("std_heap_merge", std::cerr) ? 0 : 1;
}
