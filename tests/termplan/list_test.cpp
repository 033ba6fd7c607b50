/*
 * Checks the queue's first-in-first-out order and the list's links, reading raw nodes through the
 * iterators. The list keeps a header node ahead of its data: the first element's prev is that
 * header, and begin().node() is null when nothing is held. Several tests empty a container and
 * then push again, because a tail still pointing at a removed node would show only on that next
 * push.
 */
#include "termplan/containers/list.h"

#include <gtest/gtest.h>

namespace termplan {

namespace {

TEST(Queue, PushFrontPopAndReuseAfterEmptying) {
  Queue<int> queue;
  EXPECT_TRUE(queue.empty());
  queue.push(3);
  EXPECT_FALSE(queue.empty());
  EXPECT_EQ(queue.front(), 3);
  queue.pop();
  EXPECT_TRUE(queue.empty());
  queue.push(4);
  queue.push(5);
  EXPECT_EQ(queue.front(), 4);
  queue.pop();
  EXPECT_EQ(queue.front(), 5);
}

TEST(Queue, KeepsFirstInFirstOutOrder) {
  Queue<int> queue;
  for (int i = 0; i < 100; ++i) {
    queue.push(i);
  }
  for (int i = 0; i < 100; ++i) {
    ASSERT_FALSE(queue.empty());
    EXPECT_EQ(queue.front(), i);
    queue.pop();
  }
  EXPECT_TRUE(queue.empty());
}

TEST(Queue, PopOnEmptyDoesNothing) {
  Queue<int> queue;
  // Popping while empty must leave the links usable, which the later push of 8 proves by becoming
  // the front.
  queue.pop();
  queue.pop();
  EXPECT_TRUE(queue.empty());
  queue.push(8);
  EXPECT_EQ(queue.front(), 8);
}

TEST(List, EraseFirstRelinksTheNewFirstToTheHeader) {
  List<int> list;
  list.push_back(1);
  list.push_back(2);
  list.push_back(3);
  list.erase_first();
  list.erase_first();
  ASSERT_EQ(list.size(), 1);
  ListNode<int>* first = list.begin().node();
  EXPECT_EQ(first->data, 3);
  // The header, not null, precedes the new first element, although two nodes that stood between
  // them are gone.
  EXPECT_EQ(first->prev, list.TEST_header());
  EXPECT_EQ(first->next, nullptr);
}

TEST(List, ErasingTheLastElementResetsTheTail) {
  List<int> list;
  list.push_back(1);
  list.erase_first();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.size(), 0);
  EXPECT_EQ(list.begin().node(), nullptr);
  list.push_back(2);
  EXPECT_EQ(list.begin().node()->data, 2);
  EXPECT_EQ(list.begin().node()->prev, list.TEST_header());
}

TEST(List, ClearLeavesAFreshChain) {
  List<int> list;
  for (int i = 1; i <= 3; ++i) {
    list.push_back(i);
  }
  list.clear();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.size(), 0);
  list.push_back(9);
  EXPECT_EQ(list.size(), 1);
  EXPECT_EQ(list.begin().node()->data, 9);
  EXPECT_EQ(list.begin().node()->prev, list.TEST_header());
}

TEST(List, IteratorWalksForwardAndStopsAtTheEnd) {
  List<int> list;
  list.push_back(1);
  list.push_back(2);
  List<int>::iterator it = list.begin();
  List<int>::iterator before = it++;
  EXPECT_EQ(before.node()->data, 1);
  EXPECT_EQ(it.node()->data, 2);
  ++it;
  EXPECT_EQ(it.node(), nullptr);
  // Advancing from the end stays at the end instead of following a null node.
  ++it;
  EXPECT_EQ(it.node(), nullptr);
}

}  // namespace

}  // namespace termplan
