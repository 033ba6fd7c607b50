// Runs the list intersection on arbitrary input, cut into blocks and failing
// where the bytes choose, and holds its output and outcome against the reference.
#include <cstddef>
#include <cstdint>

#include "fuzz/abort_on.h"
#include "listmeet/listmeet.h"
#include "tests/console_io/in_process_run.h"
#include "tests/listmeet/common_values_reference.h"

namespace listmeet {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedRun fuzzed = takeApart(data, size);
  InProcessRun run = runInProcess(meetLists, fuzzed.input, fuzzed.output);
  resetLists();
  abortOn(differences(run, commonValuesReference(fuzzed.input.bytes(), fuzzed.input.failure())));
  // Only the three fresh header nodes remain.
  abortOn(nodesInUse() != 3 ? "nodes were not given back" : "");
  return 0;
}

}  // namespace listmeet
