/*
 * Checks Link_Queue's first-in, first-out order, its answers when empty, and its use of a node
 * pool shared between queues. An empty int queue yields 0 from pop and front, so a caller can tell
 * that from a stored 0 only by asking empty() first.
 */
#include "twinserve/link_queue.h"

#include <gtest/gtest.h>

namespace twinserve {

namespace {

TEST(LinkQueue, NewQueueIsEmptyAndPopYieldsZero) {
  Link_Queue<int> queue;
  EXPECT_TRUE(queue.empty());
  EXPECT_EQ(queue.size(), 0);
  EXPECT_EQ(queue.pop(), 0);
  EXPECT_TRUE(queue.empty());
}

TEST(LinkQueue, PopsInArrivalOrderAndResetsTheRearAfterTheLast) {
  Link_Queue<int> queue;
  queue.push(5);
  queue.push(7);
  EXPECT_EQ(queue.size(), 2);
  EXPECT_EQ(queue.pop(), 5);
  EXPECT_EQ(queue.pop(), 7);
  EXPECT_TRUE(queue.empty());
  // A rear still pointing at the released node would leave 9 unreachable from the front.
  queue.push(9);
  EXPECT_EQ(queue.size(), 1);
  EXPECT_EQ(queue.front(), 9);
  queue.push(11);
  EXPECT_EQ(queue.pop(), 9);
  EXPECT_EQ(queue.pop(), 11);
  EXPECT_EQ(queue.pop(), 0);
}

TEST(LinkQueue, ClearLeavesItEmptyAndUsable) {
  Link_Queue<int> queue;
  for (int i = 1; i <= 3; ++i) {
    queue.push(i);
  }
  queue.clear();
  EXPECT_TRUE(queue.empty());
  EXPECT_EQ(queue.size(), 0);
  queue.push(4);
  EXPECT_EQ(queue.front(), 4);
  EXPECT_EQ(queue.size(), 1);
}

TEST(LinkQueue, FrontOfAnEmptyQueueSaysSoInGbk) {
  Link_Queue<int> queue;
  testing::internal::CaptureStdout();
  int value = queue.front();
  std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(value, 0);
  // 队列中无元素，不可读取队列首元
  EXPECT_EQ(printed,
            "\xB6\xD3\xC1\xD0\xD6\xD0\xCE\xDE\xD4\xAA\xCB\xD8\xA3\xAC\xB2\xBB\xBF\xC9\xB6\xC1\xC8"
            "\xA1\xB6\xD3\xC1\xD0\xCA\xD7\xD4\xAA\n");
}

TEST(LinkQueue, KeepsNegativeAndExtremeValues) {
  Link_Queue<int> queue;
  // Written as a subtraction because 2147483648 does not fit a 32-bit int.
  queue.push(-2147483647 - 1);
  queue.push(2147483647);
  queue.push(-3);
  EXPECT_EQ(queue.pop(), -2147483647 - 1);
  EXPECT_EQ(queue.pop(), 2147483647);
  EXPECT_EQ(queue.pop(), -3);
}

TEST(LinkQueue, GivesBackEveryNodeToTheSharedPool) {
  // Taken before either queue exists, so the exact count of 1000 below also shows that an empty
  // queue holds no pool node.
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
  // The destructors return the 999 nodes still queued in b.
  EXPECT_EQ(nodesInUse(), before);
}

}  // namespace

}  // namespace twinserve
