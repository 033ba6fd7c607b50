// Vector<T>: the planner's growable array, growing by a fixed five slots at a time.
#ifndef TERMPLAN_CONTAINERS_VECTOR_H_
#define TERMPLAN_CONTAINERS_VECTOR_H_

#include <cassert>
#include <cstddef>
#include <utility>

namespace termplan {

template <typename T>
class Vector {
 public:
  // A thin wrapper over an element pointer; a default one is null.
  template <typename Element>
  class Position {
   public:
    Position() = default;
    explicit Position(Element* position) : position_(position) {}
    bool operator!=(const Position& other) const { return position_ != other.position_; }
    Position& operator++() {
      ++position_;
      return *this;
    }
    Element& operator*() const { return *position_; }

   private:
    Element* position_ = nullptr;
  };
  using iterator = Position<T>;
  using const_iterator = Position<const T>;

  Vector();
  // A negative size is taken as 0.
  explicit Vector(int n);
  Vector(int n, T value);
  Vector(const Vector& other);
  ~Vector();

  // Rebuilds this vector from a fresh five-slot buffer by push_back, so the
  // capacity afterwards follows from the source's size, not its capacity.
  // Assigning a vector to itself, which has the same buffer, changes nothing;
  // two vectors never share a buffer, so that test is the self-assignment test.
  Vector& operator=(const Vector& other);  // NOLINT(bugprone-unhandled-self-assignment)

  // Returns a new buffer of `slots` slots (end - start when 0) whose first
  // end - start slots are assigned source[start], ..., source[end - 1]. The caller owns it.
  T* copyFrom(T* source, int start, int end, int slots);
  // Grows the buffer by one step, copying every element (linear time).
  void expand();
  // Grows one element at a time, so growing from empty to n costs about n * n / 10
  // element copies. Shrinking keeps the dropped slots' values. A negative n is taken as 0.
  void resize(int n);
  void push_back(T value);
  // Exchanges the two vectors' buffers, so a long vector is put in place in
  // constant time where assignment would rebuild it slot by slot.
  void swap(Vector& other);

  // REQUIRES: 0 <= i < size().
  T& operator[](int i) {
    assert(0 <= i && i < count && "Vector::operator[]: index out of range");
    return items[i];
  }
  const T& operator[](int i) const {
    assert(0 <= i && i < count && "Vector::operator[]: index out of range");
    return items[i];
  }

  int size() const { return count; }
  // Number of slots in the buffer.
  int allocated() const { return capacity; }
  // Returns to a fresh buffer of five slots.
  void clear();

  // Null for an empty vector, so that a loop from begin() to end() does nothing.
  iterator begin();
  iterator end();
  const_iterator begin() const;
  const_iterator end() const;

 private:
  static constexpr int kGrowthStep = 5;

  // Slots a sized vector of n elements starts with: the next multiple of 5 above n.
  static int sizedCapacity(int n) { return n / kGrowthStep * kGrowthStep + kGrowthStep; }

  // Invariants: 0 <= count <= capacity; items holds `capacity` constructed slots,
  // those at and beyond `count` keeping whatever they last held.
  int count;
  int capacity;
  T* items;
};

template <typename T>
Vector<T>::Vector() : count(0), capacity(kGrowthStep), items(new T[kGrowthStep]()) {}

template <typename T>
Vector<T>::Vector(int n)
    : count(n < 0 ? 0 : n),
      capacity(sizedCapacity(count)),
      items(new T[static_cast<std::size_t>(capacity)]()) {}

template <typename T>
Vector<T>::Vector(int n, T value) : Vector(n) {
  for (int i = 0; i < count; ++i) {
    items[i] = value;
  }
}

template <typename T>
Vector<T>::Vector(const Vector& other)
    : count(other.count),
      capacity(other.capacity),
      items(copyFrom(other.items, 0, other.count, other.capacity)) {}

template <typename T>
Vector<T>::~Vector() {
  delete[] items;
}

template <typename T>
// NOLINTNEXTLINE(bugprone-unhandled-self-assignment): see the declaration
Vector<T>& Vector<T>::operator=(const Vector& other) {
  if (other.items == items) {
    return *this;
  }
  clear();
  for (const_iterator it = other.begin(); it != other.end(); ++it) {
    push_back(*it);
  }
  return *this;
}

template <typename T>
T* Vector<T>::copyFrom(T* source, int start, int end, int slots) {
  int length = end - start;
  if (length < 0) {
    length = 0;
  }
  if (slots == 0) {
    slots = length;
  }
  if (slots < 0) {
    slots = 0;
  }
  if (length > slots) {
    length = slots;
  }
  T* buffer = new T[static_cast<std::size_t>(slots)]();
  for (int i = 0; i < length; ++i) {
    buffer[i] = source[start + i];
  }
  return buffer;
}

template <typename T>
void Vector<T>::expand() {
  capacity += kGrowthStep;
  T* grown = copyFrom(items, 0, count, capacity);
  delete[] items;
  items = grown;
}

template <typename T>
void Vector<T>::resize(int n) {
  if (n < 0) {
    n = 0;
  }
  while (count < n) {
    if (count == capacity) {
      expand();
    }
    ++count;
  }
  while (n < count) {
    --count;
  }
}

template <typename T>
void Vector<T>::push_back(T value) {
  if (count == capacity) {
    expand();
  }
  items[count++] = value;
}

template <typename T>
void Vector<T>::swap(Vector& other) {
  std::swap(count, other.count);
  std::swap(capacity, other.capacity);
  std::swap(items, other.items);
}

template <typename T>
void Vector<T>::clear() {
  delete[] items;
  // Null first, so a failed allocation below leaves nothing to release twice.
  items = nullptr;
  capacity = kGrowthStep;
  count = 0;
  items = new T[kGrowthStep]();
}

template <typename T>
typename Vector<T>::iterator Vector<T>::begin() {
  return count <= 0 ? iterator() : iterator(items);
}

template <typename T>
typename Vector<T>::iterator Vector<T>::end() {
  if (count < 1) {
    return iterator();
  }
  iterator last(items + count - 1);
  return ++last;
}

template <typename T>
typename Vector<T>::const_iterator Vector<T>::begin() const {
  return count <= 0 ? const_iterator() : const_iterator(items);
}

template <typename T>
typename Vector<T>::const_iterator Vector<T>::end() const {
  if (count < 1) {
    return const_iterator();
  }
  const_iterator last(items + count - 1);
  return ++last;
}

}  // namespace termplan

#endif  // TERMPLAN_CONTAINERS_VECTOR_H_
