// A binary min-heap priority queue in a 1-based array, behind the program's queue interface.
#ifndef HEAPMERGE_PRIORITY_QUEUE_H_
#define HEAPMERGE_PRIORITY_QUEUE_H_

#include <cassert>
#include <cstddef>
#include <exception>
#include <utility>

#include "heapmerge/heap_slots.h"
#include "heapmerge/memory_hints.h"

namespace heapmerge {

template <typename T>
class Queue {
 public:
  virtual ~Queue() = default;
  virtual int size() const = 0;
  virtual void push(const T& x) = 0;
  virtual T pop() = 0;
  virtual bool empty() const = 0;
};

// Raised by taking from an empty queue.
class outOfRange : public std::exception {
 public:
  const char* what() const noexcept override { return "ERROR!OUT OF RANGE.\n"; }
};

template <typename T>
class Priority_Queue final : public Queue<T> {
 public:
  Priority_Queue() = default;
  Priority_Queue(const Priority_Queue&) = delete;
  Priority_Queue& operator=(const Priority_Queue&) = delete;

  // Takes `slots`, whose slots 1 ... values hold the values, leaving them in
  // place until buildHeap().
  // REQUIRES: the queue holds no slots yet; 0 <= values <= slots.capacity().
  void adopt(HeapSlots<T> slots, int values);

  int size() const override { return count; }
  // The value rises past every larger parent; an equal parent stops it.
  // REQUIRES: size() < the adopted slots' capacity.
  void push(const T& x) override;
  // Takes the smallest value; raises outOfRange, changing nothing, when empty.
  T pop() override;
  bool empty() const override { return count == 0; }

  // Takes the two smallest values, the smallest first, leaving every slot as
  // pop() then pop() would. The second takes its way down two levels behind
  // the first, so that the two waits for memory overlap: its hole goes down
  // the smaller children to the bottom (their slots are settled once the
  // first has gone below them), and its value, the last slot's once the first
  // is done, rises back as far as an equal or larger parent allows, which is
  // where a sift-down would have stopped.
  // REQUIRES: size() >= 2.
  std::pair<T, T> popTwo();

  // Moves the value at slot i down below its smaller children (the left one on a tie).
  void siftDown(int i);
  // Turns slots 1 ... size() into a heap in place, bottom up (linear time).
  void buildHeap();

  // For tests, which hold the slots to a model's. REQUIRES: 1 <= i <= size().
  const T& TEST_slot(int i) const {
    assert(1 <= i && i <= count && "Priority_Queue::TEST_slot: slot not in use");
    return heap[i];
  }

 private:
  // Slot i's descendants this many levels down are 2^kPrefetchLevels slots
  // from slot i * 2^kPrefetchLevels on; fetching them while moving down hides
  // most of the wait for memory once the heap outgrows the caches.
  static constexpr int kPrefetchLevels = 5;
  static constexpr std::size_t kSlotsPerLine =
      sizeof(T) < HeapSlots<T>::kSlotAlignment ? HeapSlots<T>::kSlotAlignment / sizeof(T) : 1;
  static constexpr std::size_t kPrefetchLines =
      ((std::size_t{1} << kPrefetchLevels) + kSlotsPerLine - 1) / kSlotsPerLine;

  // The smaller child of slot i among slots 1 ... `used` (the left one on a
  // tie), the next step of a way down; slot i's descendants kPrefetchLevels
  // further down, where the slots in use reach them, are fetched meanwhile.
  // REQUIRES: 2i <= used.
  int stepDown(int i, int used) const;

  // Invariants: the values are in heap[1 ... count], count <= heap.capacity();
  // once built, heap[i] <= heap[2i] and heap[i] <= heap[2i + 1] wherever those
  // slots are in use. The capacity lives with the slots it describes.
  int count = 0;
  HeapSlots<T> heap;
};

template <typename T>
void Priority_Queue<T>::adopt(HeapSlots<T> slots, int values) {
  assert(heap.data() == nullptr && "Priority_Queue::adopt: the queue holds slots already");
  assert(0 <= values && values <= slots.capacity() &&
         "Priority_Queue::adopt: count outside 0 ... capacity");
  heap = std::move(slots);
  count = values;
}

template <typename T>
void Priority_Queue<T>::push(const T& x) {
  assert(count < heap.capacity() && "Priority_Queue::push: the slots are full");
  T* slots = heap.data();
  // The value's way up is kept open as a hole, so each step moves one parent.
  int c = ++count;
  while (c > 1 && x < slots[c / 2]) {
    slots[c] = slots[c / 2];
    c /= 2;
  }
  slots[c] = x;
}

template <typename T>
T Priority_Queue<T>::pop() {
  if (empty()) {
    throw outOfRange();
  }
  T* slots = heap.data();
  T smallest = slots[1];
  slots[1] = slots[count];
  --count;
  siftDown(1);
  return smallest;
}

template <typename T>
inline int Priority_Queue<T>::stepDown(int i, int used) const {
  const T* slots = heap.data();
  if (i <= used >> kPrefetchLevels) {
    const T* descendants = slots + (static_cast<std::size_t>(i) << kPrefetchLevels);
    for (std::size_t line = 0; line < kPrefetchLines; ++line) {
      prefetch(descendants + line * kSlotsPerLine);
    }
  }
  int child = 2 * i;
  // Only the last parent can lack a right child, so this test is predictable;
  // the choice between the children is made without a branch.
  if (child != used) {
    child += slots[child + 1] < slots[child] ? 1 : 0;
  }
  return child;
}

template <typename T>
void Priority_Queue<T>::siftDown(int i) {
  T* slots = heap.data();
  T moving = slots[i];
  // i <= count / 2 says slot 2i is in use without computing 2i past the int range.
  while (i <= count / 2) {
    int child = stepDown(i, count);
    if (slots[child] >= moving) {
      break;
    }
    slots[i] = slots[child];
    i = child;
  }
  slots[i] = moving;
}

template <typename T>
std::pair<T, T> Priority_Queue<T>::popTwo() {
  assert(count >= 2 && "Priority_Queue::popTwo: fewer than two values");
  if (count < 4) {
    T smallest = pop();
    return {smallest, pop()};
  }
  T* slots = heap.data();
  // The first pop: the last value sifts down from the root over the slots
  // that stay, 1 ... firstUsed. The second's hole, at `second`, follows over
  // 1 ... secondUsed once the first has gone two levels down, and moves a
  // level each time the first does: the children it compares are then on
  // levels the first has left for good.
  const T smallest = slots[1];
  const int firstUsed = count - 1;
  const int secondUsed = count - 2;
  const T moving = slots[count];
  int first = 1;
  int second = 1;
  int firstMoves = 0;
  T nextSmallest{};
  // The second's hole one level down, without a compare (its value is
  // placed once the first is done): where the hole is then.
  auto holeDown = [slots, secondUsed, this](int hole) {
    int below = stepDown(hole, secondUsed);
    slots[hole] = slots[below];
    return below;
  };
  while (first <= firstUsed / 2) {
    int child = stepDown(first, firstUsed);
    if (slots[child] >= moving) {
      break;
    }
    slots[first] = slots[child];
    first = child;
    if (++firstMoves < 2) {
      continue;
    }
    if (firstMoves == 2) {
      nextSmallest = slots[1];
    }
    if (second <= secondUsed / 2) {
      second = holeDown(second);
    }
  }
  slots[first] = moving;
  if (firstMoves < 2) {
    nextSmallest = slots[1];
  }
  // The rest of the second's way down, now that nothing else moves.
  while (second <= secondUsed / 2) {
    second = holeDown(second);
  }
  // Its value rises back to where a sift-down from the root would have
  // stopped: below every smaller value on the way, above every larger or equal one.
  const T rising = slots[count - 1];
  while (second > 1 && slots[second / 2] >= rising) {
    slots[second] = slots[second / 2];
    second /= 2;
  }
  slots[second] = rising;
  count -= 2;
  return {smallest, nextSmallest};
}

template <typename T>
void Priority_Queue<T>::buildHeap() {
  for (int i = count / 2; i >= 1; --i) {
    siftDown(i);
  }
}

}  // namespace heapmerge

#endif  // HEAPMERGE_PRIORITY_QUEUE_H_
