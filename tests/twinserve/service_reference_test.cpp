// The desk held against a plainly written reference on seeded random input:
// the same bytes on standard output, the same outcome, one line on standard
// error exactly when it fails, and every node given back.
#include <gtest/gtest.h>

#include "in_process_run.h"
#include "link_queue.h"
#include "seeded_input.h"
#include "service.h"
#include "service_reference.h"

namespace {

std::string randomPeople(SeededInput& random) {
  int people = static_cast<int>(random.oneIn(20) ? random.between(0, 30000) : random.between(0, 40));
  std::string text = random.oneIn(20) ? random.token(-3, 50)
                                      : std::to_string(people + random.between(-2, 2));
  for (int i = 0; i < people; ++i) {
    text += random.separator() + random.token(-1000, 1000);
  }
  return text;
}

TEST(ServiceReference, AgreesOnSeededInput) {
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    SeededInput random(seed);
    ScriptedInput input = random.scripted(randomPeople(random));
    InProcessRun run = runInProcess(runService, input, random.outputCapacity());
    ASSERT_EQ(differences(run, serviceReference(input.bytes(), input.failure())), "")
        << "seed " << seed << ", input " << testing::PrintToString(input.bytes());
    ASSERT_EQ(nodesInUse(), 0u) << "seed " << seed;
  }
}

}  // namespace
