// Holds termplan's Vector against std::vector and its growth rule, the input
// bytes choosing the operations.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_check.h"
#include "tests/containers/vector_model.h"

namespace termplan {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzCheck(data, size, vector_model::check);
  return 0;
}

}  // namespace termplan
