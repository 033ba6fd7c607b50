// Holds heapmerge's Priority_Queue against std::priority_queue and the
// plainly written heap, the input bytes choosing the operations.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "choices.h"
#include "priority_queue_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ByteChoices choices(data, size);
  std::string failure = priority_queue_model::check(choices);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
