// Priority_Queue held against std::priority_queue, and slot by slot against the
// plainly written heap operations, over long seeded runs.
#include "priority_queue_model.h"

#include <gtest/gtest.h>

#include "choices.h"

namespace {

TEST(PriorityQueueModel, AgreesWithStdPriorityQueueAndThePlainHeap) {
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    SeededChoices choices(seed, 2000);
    EXPECT_EQ(priority_queue_model::check(choices), "") << "seed " << seed;
  }
}

}  // namespace
