// Holds termplan's List against std::list, the input bytes choosing the
// operations.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_check.h"
#include "tests/containers/list_model.h"

namespace termplan {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzCheck(data, size, list_model::checkList);
  return 0;
}

}  // namespace termplan
