// Vector, List and Queue held against std::vector, std::list and std::queue
// over long seeded runs of their operations.
#include <gtest/gtest.h>

#include "tests/containers/list_model.h"
#include "tests/containers/seeded_runs.h"
#include "tests/containers/vector_model.h"

namespace termplan {

namespace {

TEST(VectorModel, AgreesWithStdVectorAndTheGrowthRule) {
  EXPECT_TRUE(agreesOverSeededRuns(vector_model::check, 40, 4000));
}

TEST(ListModel, AgreesWithStdList) {
  EXPECT_TRUE(agreesOverSeededRuns(list_model::checkList, 40, 4000));
}

TEST(QueueModel, AgreesWithStdQueue) {
  EXPECT_TRUE(agreesOverSeededRuns(list_model::checkQueue, 40, 4000));
}

}  // namespace

}  // namespace termplan
