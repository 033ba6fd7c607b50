#include "merge.h"

#include <cstring>

#include "read_values.h"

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

int runMerge(NumberReader& in, OutputBuffer& out, std::ostream& diagnostics) {
  int count;
  NumberRead countRead = in.read(count);
  if (countRead == NumberRead::kReadError) {
    diagnostics << "heapmerge: cannot read the count: " << std::strerror(in.errorNumber()) << '\n';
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
  std::int64_t* values = readValues(in, count, diagnostics);
  if (values == nullptr) {
    return 1;
  }
  Priority_Queue<std::int64_t> queue;
  queue.adopt(values, count, count);
  queue.buildHeap();
  try {
    out.put(mergeCost(queue).toDecimal().c_str());
    out.put('\n');
  } catch (const outOfRange& error) {
    out.put(error.what());
    return 1;
  }
  return 0;
}
