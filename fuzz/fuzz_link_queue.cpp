// Holds twinserve's Link_Queue against std::queue, the input bytes choosing
// the operations.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_check.h"
#include "tests/containers/link_queue_model.h"

namespace twinserve {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzCheck(data, size, link_queue_model::check);
  return 0;
}

}  // namespace twinserve
