// Link_Queue held against std::queue over long seeded runs of its operations.
#include "link_queue_model.h"

#include <gtest/gtest.h>

#include "choices.h"

namespace {

TEST(LinkQueueModel, AgreesWithStdQueue) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SeededChoices choices(seed, 4000);
    EXPECT_EQ(link_queue_model::check(choices), "") << "seed " << seed;
  }
}

}  // namespace
