// Holds termplan's Queue against std::queue, the input bytes choosing the
// operations.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_check.h"
#include "tests/containers/list_model.h"

namespace termplan {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzCheck(data, size, list_model::checkQueue);
  return 0;
}

}  // namespace termplan
