/*
 * Pins down how Priority_Queue arranges its slots as well as the order in which it pops. A queue
 * gets its values through fill, which hands over slots that are not yet a heap, so buildHeap has
 * to run before the first push or pop. layout then reads the slots back for comparison with
 * arrangements worked out by hand, or with a second queue driven through the same steps.
 */
#include "heapmerge/priority_queue.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace heapmerge {

namespace {

// A queue built over `values` in slots 1 ... n, with room for `spare` pushes.
void fill(Priority_Queue<int>& queue, std::initializer_list<int> values, int spare = 0) {
  int n = static_cast<int>(values.size());
  // The capacity is fixed here: pushes beyond `spare` fit only after pops have freed slots.
  HeapSlots<int> slots(n + spare);
  int i = 1;
  for (int v : values) {
    slots[i++] = v;
  }
  queue.adopt(std::move(slots), n);
}

std::vector<int> layout(const Priority_Queue<int>& queue) {
  std::vector<int> slots;
  for (int i = 1; i <= queue.size(); ++i) {
    slots.push_back(queue.TEST_slot(i));
  }
  return slots;
}

TEST(PriorityQueue, BuildHeapSiftsDownFromTheLastParent) {
  Priority_Queue<int> queue;
  // The last parent is slot 2: its 3 trades places with 1, giving 5 1 4 3 2. Then 5 sinks from
  // slot 1 past 1 and 2, giving 1 2 4 3 5.
  fill(queue, {5, 3, 4, 1, 2});
  queue.buildHeap();
  EXPECT_EQ(layout(queue), (std::vector<int>{1, 2, 4, 3, 5}));
}

TEST(PriorityQueue, EqualChildrenMoveTheLeftOneUp) {
  Priority_Queue<int> queue;
  fill(queue, {9, 1, 1});
  queue.buildHeap();
  EXPECT_EQ(layout(queue), (std::vector<int>{1, 9, 1}));
}

TEST(PriorityQueue, PopsInOrderThenRaisesOutOfRangeLeavingItUnchanged) {
  Priority_Queue<int> queue;
  fill(queue, {5, 3, 4, 1, 2});
  queue.buildHeap();
  for (int expected = 1; expected <= 5; ++expected) {
    EXPECT_EQ(queue.size(), 6 - expected);
    EXPECT_EQ(queue.pop(), expected);
  }
  EXPECT_TRUE(queue.empty());
  try {
    queue.pop();
    FAIL() << "pop() on an empty queue returned";
  } catch (const outOfRange& error) {
    EXPECT_EQ(std::string(error.what()), "ERROR!OUT OF RANGE.\n");
  }
  EXPECT_TRUE(queue.empty());
  EXPECT_EQ(queue.size(), 0);
}

TEST(PriorityQueue, PushedValueRisesAboveLargerAncestors) {
  Priority_Queue<int> queue;
  fill(queue, {1, 2, 10, 10, 10, 10});
  queue.buildHeap();
  EXPECT_EQ(queue.pop(), 1);
  EXPECT_EQ(queue.pop(), 2);
  // Four tens remain, so 3 enters at slot 5 and passes the tens in slots 2 and 1. No spare was
  // asked for; the two pops made the room.
  queue.push(3);
  EXPECT_EQ(queue.TEST_slot(1), 3);
  EXPECT_EQ(queue.pop(), 3);
  EXPECT_EQ(queue.pop(), 10);
}

TEST(PriorityQueue, AnEqualParentStopsTheRise) {
  Priority_Queue<int> queue;
  fill(queue, {4, 7}, 1);
  queue.buildHeap();
  queue.push(4);
  EXPECT_EQ(layout(queue), (std::vector<int>{4, 7, 4}));
}

TEST(PriorityQueue, EqualValuesComeOutOneAtATime) {
  Priority_Queue<int> queue;
  fill(queue, {6, 6, 6, 6});
  queue.buildHeap();
  for (int left = 3; left >= 0; --left) {
    EXPECT_EQ(queue.pop(), 6);
    EXPECT_EQ(queue.size(), left);
  }
}

TEST(PriorityQueue, SortsAnyOrderThroughTheInterface) {
  Priority_Queue<int> heap;
  fill(heap, {42, -7, 0, 13, 13, -7, 99, 5, 1, 2147483647, -2147483647 - 1}, 4);
  heap.buildHeap();
  Queue<int>& queue = heap;
  queue.push(8);
  queue.push(-100);
  std::vector<int> popped;
  while (!queue.empty()) {
    popped.push_back(queue.pop());
  }
  EXPECT_EQ(popped, (std::vector<int>{-2147483647 - 1, -100, -7, -7, 0, 1, 5, 8, 13, 13, 42, 99,
                                      2147483647}));
}

// Deep heaps, past the model's: the two smallest taken at once leave every
// slot as two pops do, as the merge runs them down, ties included.
TEST(PriorityQueue, PopTwoLeavesEverySlotAsTwoPopsDo) {
  std::mt19937 random(20261221);
  // The sizes lie around powers of two, where the bottom level is full (7, 31) or has just begun
  // (8, 32).
  for (int n : {4, 5, 7, 8, 9, 31, 32, 33, 1000, 4097}) {
    SCOPED_TRACE(n);
    HeapSlots<int> one(n);
    HeapSlots<int> other(n);
    for (int i = 1; i <= n; ++i) {
      one[i] = other[i] = static_cast<int>(random() % 50);
    }
    Priority_Queue<int> paired;
    Priority_Queue<int> single;
    paired.adopt(std::move(one), n);
    single.adopt(std::move(other), n);
    paired.buildHeap();
    single.buildHeap();
    // Each round takes two values and pushes one, so the size falls by one and the push has room.
    // The assertions stop at the first difference, before it can spread into later rounds.
    while (paired.size() > 2) {
      std::pair<int, int> taken = paired.popTwo();
      int smallest = single.pop();
      int next = single.pop();
      ASSERT_EQ(taken, std::make_pair(smallest, next));
      ASSERT_EQ(layout(paired), layout(single));
      paired.push(smallest + next);
      single.push(smallest + next);
    }
  }
}

}  // namespace

#ifndef NDEBUG
namespace {

TEST(PriorityQueueDeathTest, PushingPastTheCapacityBreaksItsContract) {
  Priority_Queue<int> queue;
  fill(queue, {1, 2});
  // With no spare, the two values fill the slots, so the third has nowhere to go. The check is
  // expected only in builds without NDEBUG, hence the guard around this test.
  EXPECT_DEATH(queue.push(3), "the slots are full");
}

}  // namespace
#endif

}  // namespace heapmerge
