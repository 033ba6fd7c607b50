// Vector, List and Queue held against std::vector, std::list and std::queue
// over long seeded runs of their operations.
#include <gtest/gtest.h>

#include "choices.h"
#include "list_model.h"
#include "vector_model.h"

namespace {

TEST(VectorModel, AgreesWithStdVectorAndTheGrowthRule) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SeededChoices choices(seed, 4000);
    EXPECT_EQ(vector_model::check(choices), "") << "seed " << seed;
  }
}

TEST(ListModel, AgreesWithStdList) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SeededChoices choices(seed, 4000);
    EXPECT_EQ(list_model::checkList(choices), "") << "seed " << seed;
  }
}

TEST(QueueModel, AgreesWithStdQueue) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SeededChoices choices(seed, 4000);
    EXPECT_EQ(list_model::checkQueue(choices), "") << "seed " << seed;
  }
}

}  // namespace
