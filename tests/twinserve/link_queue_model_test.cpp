// Link_Queue held against std::queue over long seeded runs of its operations.
#include "tests/containers/link_queue_model.h"

#include <gtest/gtest.h>

#include "tests/containers/seeded_runs.h"

namespace twinserve {

namespace {

TEST(LinkQueueModel, AgreesWithStdQueue) {
  EXPECT_TRUE(agreesOverSeededRuns(link_queue_model::check, 40, 4000));
}

}  // namespace

}  // namespace twinserve
