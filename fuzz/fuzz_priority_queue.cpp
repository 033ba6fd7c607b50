// Holds heapmerge's Priority_Queue against std::priority_queue and the
// plainly written heap, the input bytes choosing the operations.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_check.h"
#include "tests/containers/priority_queue_model.h"

namespace heapmerge {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzCheck(data, size, priority_queue_model::check);
  return 0;
}

}  // namespace heapmerge
