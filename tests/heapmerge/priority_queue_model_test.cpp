// Priority_Queue held against std::priority_queue, and slot by slot against the
// plainly written heap operations, over long seeded runs.
#include "tests/containers/priority_queue_model.h"

#include <gtest/gtest.h>

#include "tests/containers/seeded_runs.h"

namespace heapmerge {

namespace {

TEST(PriorityQueueModel, AgreesWithStdPriorityQueueAndThePlainHeap) {
  EXPECT_TRUE(agreesOverSeededRuns(priority_queue_model::check, 200, 2000));
}

}  // namespace

}  // namespace heapmerge
