/*
 * Pins the size, capacity and ownership rules of Vector, mostly through size(), allocated() and
 * indexing. Capacity moves in steps of five, but how a vector got its elements decides the figure:
 * ten of them take 10 slots when pushed or assigned and 15 when the constructor is given the size.
 * Copy construction and swap carry the capacity along, while clear goes back to five. The Counted
 * case ties these figures to object lifetimes.
 */
#include "termplan/containers/vector.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/containers/counted.h"

namespace termplan {

namespace {

Vector<int> iota(int n) {
  Vector<int> v;
  for (int i = 0; i < n; ++i) {
    v.push_back(i);
  }
  return v;
}

TEST(Vector, DefaultIsEmptyWithFiveSlots) {
  Vector<int> v;
  EXPECT_EQ(v.size(), 0);
  EXPECT_EQ(v.allocated(), 5);
}

TEST(Vector, PushBackGrowsByFiveWhenFull) {
  Vector<int> v;
  const int expectedCapacity[] = {5, 5, 5, 5, 5, 10, 10, 10, 10, 10, 15};
  for (int i = 0; i < 11; ++i) {
    v.push_back(i * 7);
    EXPECT_EQ(v.allocated(), expectedCapacity[i]) << "after push " << i + 1;
  }
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(v[i], i * 7);
  }
}

// The cases fit (n / 5 + 1) * 5, so an exact multiple still gets a further step: 4 gives 5, but 5
// gives 10.
TEST(Vector, SizedCapacityIsNextMultipleOfFiveAbove) {
  const struct {
    int n;
    int capacity;
  } cases[] = {{0, 5}, {4, 5}, {5, 10}, {7, 10}, {10, 15}, {23, 25}};
  for (const auto& c : cases) {
    Vector<int> v(c.n);
    EXPECT_EQ(v.size(), c.n);
    EXPECT_EQ(v.allocated(), c.capacity) << "n = " << c.n;
  }
}

TEST(Vector, FillingConstructorHoldsCopies) {
  Vector<int> v(10, -1);
  ASSERT_EQ(v.size(), 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(v[i], -1);
  }
}

TEST(Vector, NegativeSizesAreTakenAsZero) {
  Vector<int> sized(-3);
  EXPECT_EQ(sized.size(), 0);
  EXPECT_EQ(sized.allocated(), 5);
  Vector<int> filled(-20, 4);
  EXPECT_EQ(filled.size(), 0);
  Vector<int> v = iota(3);
  v.resize(-1);
  EXPECT_EQ(v.size(), 0);
  v.push_back(9);
  EXPECT_EQ(v[0], 9);
}

TEST(Vector, ResizeGrowsStepwiseAndShrinkKeepsOldValues) {
  Vector<int> v;
  v.resize(12);
  EXPECT_EQ(v.size(), 12);
  EXPECT_EQ(v.allocated(), 15);
  for (int i = 0; i < 12; ++i) {
    v[i] = 100 + i;
  }
  v.resize(3);
  EXPECT_EQ(v.size(), 3);
  EXPECT_EQ(v.allocated(), 15);
  // The shrink only hid slots 3 to 11, so growing again within the 15 slots brings 103 to 111
  // back.
  v.resize(12);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(v[i], 100 + i) << "slot " << i;
  }
}

TEST(Vector, SelfAssignmentChangesNothing) {
  Vector<int> v;
  v.resize(12);
  for (int i = 0; i < 12; ++i) {
    v[i] = i;
  }
  Vector<int>& same = v;
  // Both names refer to one object, so an assignment that released the target's buffer before
  // reading the source would lose the elements.
  v = same;
  EXPECT_EQ(v.size(), 12);
  EXPECT_EQ(v.allocated(), 15);
  EXPECT_EQ(v[11], 11);
}

TEST(Vector, AssignmentRebuildsFromFiveSlots) {
  Vector<int> source(10, 3);  // capacity 15
  Vector<int> target = iota(2);
  // The target grows from 5 to 10 while taking the ten elements and does not inherit the source's
  // 15.
  target = source;
  EXPECT_EQ(target.size(), 10);
  EXPECT_EQ(target.allocated(), 10);
  EXPECT_EQ(target[9], 3);
  source[0] = 8;
  EXPECT_EQ(target[0], 3) << "the copy must own its buffer";
}

TEST(Vector, CopyConstructorKeepsCapacity) {
  Vector<int> source(10, 6);
  Vector<int> copy(source);
  EXPECT_EQ(copy.size(), 10);
  EXPECT_EQ(copy.allocated(), 15);
  copy[0] = 1;
  EXPECT_EQ(source[0], 6);
}

TEST(Vector, NestedVectorsStoredByAssignmentTakeTightCapacity) {
  // The filler itself has 15 slots; each inner vector ends with 10 because assignment rebuilds it.
  Vector<Vector<int>> days(5, Vector<int>(10, -1));
  ASSERT_EQ(days.size(), 5);
  for (int d = 0; d < 5; ++d) {
    EXPECT_EQ(days[d].size(), 10);
    EXPECT_EQ(days[d].allocated(), 10);
    EXPECT_EQ(days[d][9], -1);
  }
  days[1][4] = 7;
  EXPECT_EQ(days[0][4], -1) << "every inner vector owns its own buffer";
}

TEST(Vector, SwapExchangesElementsAndCapacities) {
  Vector<std::string> longer(12, "x");
  Vector<std::string> shorter;
  shorter.push_back("y");
  longer.swap(shorter);
  EXPECT_EQ(longer.size(), 1);
  EXPECT_EQ(longer.allocated(), 5);
  EXPECT_EQ(longer[0], "y");
  EXPECT_EQ(shorter.size(), 12);
  EXPECT_EQ(shorter.allocated(), 15);
  EXPECT_EQ(shorter[11], "x");
}

TEST(Vector, ClearReturnsToFiveSlots) {
  Vector<int> v(12);
  v.clear();
  EXPECT_EQ(v.size(), 0);
  EXPECT_EQ(v.allocated(), 5);
  v.push_back(4);
  EXPECT_EQ(v[0], 4);
}

TEST(Vector, IterationVisitsElementsInOrderAndNothingWhenEmpty) {
  Vector<int> empty;
  int visits = 0;
  for (Vector<int>::iterator it = empty.begin(); it != empty.end(); ++it) {
    ++visits;
  }
  EXPECT_EQ(visits, 0);

  Vector<int> v = iota(7);
  int expected = 0;
  for (Vector<int>::iterator it = v.begin(); it != v.end(); ++it) {
    EXPECT_EQ(*it, expected++);
  }
  EXPECT_EQ(expected, 7);
}

TEST(Vector, CopyFromCopiesTheRangeIntoTheFrontOfANewBuffer) {
  Vector<int> owner;
  int source[] = {1, 2, 3, 4, 5, 6};
  // The caller owns the returned array and must delete[] it. A last argument of 0 still leaves
  // room for all six elements.
  int* whole = owner.copyFrom(source, 0, 6, 0);
  EXPECT_EQ(whole[5], 6);
  delete[] whole;
  // The end index is exclusive: source[2] to source[5] land in tail[0] to tail[3].
  int* tail = owner.copyFrom(source, 2, 6, 10);
  EXPECT_EQ(tail[0], 3);
  EXPECT_EQ(tail[3], 6);
  delete[] tail;
}

TEST(Vector, EverySlotIsReleasedExactlyOnce) {
  const long liveBefore = Counted::live;
  {
    Vector<Counted> v;
    for (int i = 0; i < 23; ++i) {
      v.push_back(Counted(i));
    }
    Vector<Counted> copy(v);
    Vector<Counted> assigned;
    assigned = v;
    assigned.resize(2);
    assigned.clear();
    EXPECT_EQ(copy[22].value, 22);
    // Each allocated slot holds a live Counted, used or not: 25 for v after 23 pushes, 25 for its
    // copy and 5 for the cleared vector.
    EXPECT_EQ(Counted::live - liveBefore, 25 + 25 + 5);
  }
  EXPECT_EQ(Counted::live, liveBefore);
}

TEST(Vector, HoldsStrings) {
  Vector<std::string> names;
  for (int i = 0; i < 12; ++i) {
    names.push_back("课程" + std::to_string(i));
  }
  Vector<Vector<std::string>> lists;
  lists.push_back(names);
  lists.push_back(Vector<std::string>());
  EXPECT_EQ(lists[0][11], "课程11");
  EXPECT_EQ(lists[1].size(), 0);
}

}  // namespace

#ifndef NDEBUG
namespace {

// The builds that check contracts stop at the broken one, not far from it.
TEST(VectorDeathTest, AnIndexOutsideTheSizeBreaksItsContract) {
  // Three elements get five slots, so index 3 lies inside the buffer; the check must compare with
  // the size, not the capacity.
  Vector<int> numbers(3, 0);
  EXPECT_DEATH(numbers[3] = 1, "index out of range");
  EXPECT_DEATH(numbers[-1] = 1, "index out of range");
}

}  // namespace
#endif

}  // namespace termplan
