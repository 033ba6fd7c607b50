// Runs the merge on arbitrary input, cut into blocks and failing where the
// bytes choose, and holds its output and outcome against the reference.
#include <cstddef>
#include <cstdint>

#include "fuzz/abort_on.h"
#include "heapmerge/merge.h"
#include "tests/console_io/in_process_run.h"
#include "tests/heapmerge/merge_reference.h"

namespace heapmerge {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedRun fuzzed = takeApart(data, size);
  InProcessRun run = runInProcess(runMerge, fuzzed.input, fuzzed.output);
  abortOn(differences(run, mergeReference(fuzzed.input.bytes(), fuzzed.input.failure())));
  return 0;
}

}  // namespace heapmerge
