// The desk held against a plainly written reference on seeded random input:
// the same bytes on standard output, the same outcome, one line on standard
// error exactly when it fails, and every node given back.
#include "tests/twinserve/service_reference.h"

#include <gtest/gtest.h>

#include "tests/console_io/agrees_with_reference.h"
#include "twinserve/link_queue.h"
#include "twinserve/service.h"

namespace twinserve {

namespace {

std::string randomPeople(SeededInput& random) {
  int people =
      static_cast<int>(random.oneIn(20) ? random.between(0, 30000) : random.between(0, 40));
  std::string text =
      random.oneIn(20) ? random.token(-3, 50) : std::to_string(people + random.between(-2, 2));
  for (int i = 0; i < people; ++i) {
    text += random.separator() + random.token(-1000, 1000);
  }
  return text;
}

std::string nodesGivenBack() {
  return nodesInUse() == 0 ? "" : "nodes were not given back; ";
}

TEST(ServiceReference, AgreesOnSeededInput) {
  EXPECT_TRUE(agreesWithReference(runService, serviceReference, randomPeople, nodesGivenBack));
}

}  // namespace

}  // namespace twinserve
