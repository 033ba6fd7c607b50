// Runs the service desk on arbitrary input, cut into blocks and failing where
// the bytes choose, and holds its output and outcome against the reference.
#include <cstddef>
#include <cstdint>

#include "fuzz/abort_on.h"
#include "tests/console_io/in_process_run.h"
#include "tests/twinserve/service_reference.h"
#include "twinserve/link_queue.h"
#include "twinserve/service.h"

namespace twinserve {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedRun fuzzed = takeApart(data, size);
  InProcessRun run = runInProcess(runService, fuzzed.input, fuzzed.output);
  abortOn(differences(run, serviceReference(fuzzed.input.bytes(), fuzzed.input.failure())));
  // Every node a person took is given back once the desk is gone.
  abortOn(nodesInUse() != 0 ? "nodes were not given back" : "");
  return 0;
}

}  // namespace twinserve
