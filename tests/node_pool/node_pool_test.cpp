/*
 * Checks a pool of fixed-size slots from outside: the order of reuse, the count in use, and slots
 * that stay distinct and aligned in large numbers.
 */
#include "node_pool/node_pool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

namespace {

using node_pool::NodePool;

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
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(slot) % alignof(std::max_align_t), 0u);
    *static_cast<int*>(slot) = i;
    slots.push_back(slot);
    distinct.insert(slot);
  }
  EXPECT_EQ(distinct.size(), slots.size());
  // Read back only once every slot is written, so that a slot overlapping another would show up as
  // a changed number.
  for (int i = 0; i < 300000; ++i) {
    ASSERT_EQ(*static_cast<int*>(slots[static_cast<std::size_t>(i)]), i);
  }
  for (void* slot : slots) {
    pool.release(slot);
  }
  EXPECT_EQ(pool.inUse(), 0u);
}

}  // namespace
