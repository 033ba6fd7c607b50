/*
 * Exercises NodePool by itself, for reuse order and for slots that do not overlap, then through
 * two queues. The first two tests own their pool and can expect exact inUse() figures; the queues
 * draw on one shared pool, so the third compares against a starting count.
 */
#include "node_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "link_queue.h"

namespace {

TEST(NodePool, HandsOutTheLastReleasedSlotFirst) {
  NodePool<16> pool;
  void* a = pool.allocate();
  void* b = pool.allocate();
  EXPECT_NE(a, b);
  pool.release(a);
  pool.release(b);
  EXPECT_EQ(pool.allocate(), b);
  EXPECT_EQ(pool.allocate(), a);
  EXPECT_EQ(pool.inUse(), 2u);
}

TEST(NodePool, SlotsAcrossManyBlocksAreDistinctAlignedAndUsable) {
  NodePool<16> pool;
  std::vector<void*> slots;
  std::set<void*> distinct;
  for (int i = 0; i < 300000; ++i) {
    void* slot = pool.allocate();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(slot) % alignof(Node), 0u);
    static_cast<Node*>(slot)->data = i;
    slots.push_back(slot);
    distinct.insert(slot);
  }
  EXPECT_EQ(distinct.size(), slots.size());
  // Reading back only after all the writes would expose a later slot overlapping an earlier one.
  for (int i = 0; i < 300000; ++i) {
    ASSERT_EQ(static_cast<Node*>(slots[static_cast<std::size_t>(i)])->data, i);
  }
  for (void* slot : slots) {
    pool.release(slot);
  }
  EXPECT_EQ(pool.inUse(), 0u);
}

TEST(NodePool, QueuesGiveBackEveryNode) {
  std::size_t before = nodesInUse();
  {
    Link_Queue<int> a;
    Link_Queue<int> b;
    for (int i = 0; i < 1000; ++i) {
      a.push(i);
    }
    EXPECT_EQ(nodesInUse(), before + 1000);
    // A node moving between queues is the one just released.
    while (!a.empty()) {
      b.push(a.pop());
    }
    EXPECT_EQ(nodesInUse(), before + 1000);
    b.pop();
    EXPECT_EQ(nodesInUse(), before + 999);
  }
  // Leaving the scope ran both destructors, whose clear() deleted the 999 nodes still in b.
  EXPECT_EQ(nodesInUse(), before);
}

}  // namespace
