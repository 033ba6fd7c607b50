// A binary min-heap priority queue in a 1-based array, behind the program's queue interface.
#ifndef HEAPMERGE_PRIORITY_QUEUE_H_
#define HEAPMERGE_PRIORITY_QUEUE_H_

#include <cassert>
#include <cstddef>
#include <exception>
#include <new>

#include "memory_hints.h"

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
  ~Priority_Queue() override { releaseSlots(heap, capacity); }
  Priority_Queue(const Priority_Queue&) = delete;
  Priority_Queue& operator=(const Priority_Queue&) = delete;

  // An uninitialised array of capacity + 1 slots for adopt(), aligned so that
  // the descendants of a slot a few levels down share whole cache lines, and
  // backed by huge pages where the system offers them. Raises std::bad_alloc.
  static T* allocateSlots(int capacity);

  // Takes ownership of `slots`, an array of capacity + 1 whose slots 1 ... count
  // hold the values (slot 0 is unused), leaving them in place until buildHeap().
  // REQUIRES: `slots` came from allocateSlots(capacity); the queue holds no
  // array yet; 0 <= count <= capacity.
  void adopt(T* slots, int capacity, int count);

  int size() const override { return count; }
  // The value rises past every larger parent; an equal parent stops it.
  // REQUIRES: size() < the adopted capacity.
  void push(const T& x) override;
  // Takes the smallest value; raises outOfRange, changing nothing, when empty.
  T pop() override;
  bool empty() const override { return count == 0; }

  // Moves the value at slot i down below its smaller children (the left one on a tie).
  void siftDown(int i);
  // Turns slots 1 ... size() into a heap in place, bottom up (linear time).
  void buildHeap();

  // REQUIRES: 1 <= i <= size().
  const T& slot(int i) const {
    assert(1 <= i && i <= count && "Priority_Queue::slot: slot not in use");
    return heap[i];
  }

 private:
  static constexpr std::size_t kSlotAlignment = 64;
  static constexpr std::size_t kHugePage = std::size_t{1} << 21;
  // Slot i's descendants this many levels down are 2^kPrefetchLevels slots
  // from slot i * 2^kPrefetchLevels on; fetching them while moving down hides
  // most of the wait for memory once the heap outgrows the caches.
  static constexpr int kPrefetchLevels = 5;
  static constexpr std::size_t kSlotsPerLine =
      sizeof(T) < kSlotAlignment ? kSlotAlignment / sizeof(T) : 1;
  static constexpr std::size_t kPrefetchLines =
      ((std::size_t{1} << kPrefetchLevels) + kSlotsPerLine - 1) / kSlotsPerLine;

  static std::size_t alignmentFor(std::size_t bytes) {
    return bytes >= kHugePage ? kHugePage : kSlotAlignment;
  }
  static std::size_t bytesFor(int capacity) {
    return (static_cast<std::size_t>(capacity) + 1) * sizeof(T);
  }
  static void releaseSlots(T* slots, int capacity) noexcept;

  // Invariants: heap has capacity + 1 slots from allocateSlots(capacity), so
  // capacity also says how to release it; the values are in 1 ... count; once
  // built, heap[i] <= heap[2i] and heap[i] <= heap[2i + 1] wherever those
  // slots are in use.
  int count = 0;
  T* heap = nullptr;
  int capacity = 0;
};

template <typename T>
T* Priority_Queue<T>::allocateSlots(int capacity) {
  std::size_t bytes = bytesFor(capacity);
  std::size_t alignment = alignmentFor(bytes);
  T* slots = static_cast<T*>(::operator new[](bytes, std::align_val_t(alignment)));
  if (alignment == kHugePage) {
    adviseHugePages(slots, bytes);
  }
  return slots;
}

template <typename T>
void Priority_Queue<T>::releaseSlots(T* slots, int capacity) noexcept {
  if (slots != nullptr) {
    ::operator delete[](slots, std::align_val_t(alignmentFor(bytesFor(capacity))));
  }
}

template <typename T>
void Priority_Queue<T>::adopt(T* slots, int slotCapacity, int values) {
  assert(heap == nullptr && "Priority_Queue::adopt: the queue holds an array already");
  assert(0 <= values && values <= slotCapacity &&
         "Priority_Queue::adopt: count outside 0 ... capacity");
  heap = slots;
  capacity = slotCapacity;
  count = values;
}

template <typename T>
void Priority_Queue<T>::push(const T& x) {
  assert(count < capacity && "Priority_Queue::push: the array is full");
  // The value's way up is kept open as a hole, so each step moves one parent.
  int c = ++count;
  while (c > 1 && x < heap[c / 2]) {
    heap[c] = heap[c / 2];
    c /= 2;
  }
  heap[c] = x;
}

template <typename T>
T Priority_Queue<T>::pop() {
  if (empty()) {
    throw outOfRange();
  }
  T smallest = heap[1];
  heap[1] = heap[count];
  --count;
  siftDown(1);
  return smallest;
}

template <typename T>
void Priority_Queue<T>::siftDown(int i) {
  T moving = heap[i];
  // i <= count / 2 says slot 2i is in use without computing 2i past the int range.
  while (i <= count / 2) {
    if (i <= count >> kPrefetchLevels) {
      const T* descendants = &heap[static_cast<std::size_t>(i) << kPrefetchLevels];
      for (std::size_t line = 0; line < kPrefetchLines; ++line) {
        prefetch(descendants + line * kSlotsPerLine);
      }
    }
    int child = 2 * i;
    // Only the last parent can lack a right child, so this test is predictable;
    // the choice between the children is made without a branch.
    if (child != count) {
      child += heap[child + 1] < heap[child] ? 1 : 0;
    }
    if (heap[child] >= moving) {
      break;
    }
    heap[i] = heap[child];
    i = child;
  }
  heap[i] = moving;
}

template <typename T>
void Priority_Queue<T>::buildHeap() {
  for (int i = count / 2; i >= 1; --i) {
    siftDown(i);
  }
}

#endif  // HEAPMERGE_PRIORITY_QUEUE_H_
