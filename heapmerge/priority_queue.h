// A binary min-heap priority queue in a 1-based array, behind the program's queue interface.
#ifndef HEAPMERGE_PRIORITY_QUEUE_H_
#define HEAPMERGE_PRIORITY_QUEUE_H_

#include <exception>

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
  ~Priority_Queue() override { delete[] heap; }
  Priority_Queue(const Priority_Queue&) = delete;
  Priority_Queue& operator=(const Priority_Queue&) = delete;

  // Takes ownership of `slots`, an array of capacity + 1 whose slots 1 ... count
  // hold the values (slot 0 is unused), leaving them in place until buildHeap().
  // REQUIRES: the queue holds no array yet; 0 <= count <= capacity.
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
  const T& slot(int i) const { return heap[i]; }

 private:
  // Invariants: heap has capacity + 1 slots, values in 1 ... count; once built,
  // heap[i] <= heap[2i] and heap[i] <= heap[2i + 1] wherever those slots are in use.
  int count = 0;
  T* heap = nullptr;
  int capacity = 0;
};

template <typename T>
void Priority_Queue<T>::adopt(T* slots, int capacity, int count) {
  heap = slots;
  this->capacity = capacity;
  this->count = count;
}

template <typename T>
void Priority_Queue<T>::push(const T& x) {
  int c = ++count;
  heap[c] = x;
  while (c > 1 && x < heap[c / 2]) {
    heap[c] = heap[c / 2];
    heap[c / 2] = x;
    c /= 2;
  }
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
    int child = 2 * i;
    if (child != count && heap[child + 1] < heap[child]) {
      ++child;
    }
    if (heap[child] >= moving) {
      break;
    }
    heap[i] = heap[child];
    heap[child] = moving;
    i = child;
  }
}

template <typename T>
void Priority_Queue<T>::buildHeap() {
  for (int i = count / 2; i >= 1; --i) {
    siftDown(i);
  }
}

#endif  // HEAPMERGE_PRIORITY_QUEUE_H_
