// An element type that counts its live objects, so a container check sees
// every construction matched by one destruction: no leak, no double free.
#ifndef TESTS_CONTAINERS_COUNTED_H_
#define TESTS_CONTAINERS_COUNTED_H_

struct Counted {
  static inline long live = 0;

  Counted() { ++live; }
  Counted(int number) : value(number) { ++live; }  // NOLINT: converts like the int it stands for
  Counted(const Counted& other) : value(other.value) { ++live; }
  Counted& operator=(const Counted& other) = default;
  ~Counted() { --live; }

  int value = 0;
};

#endif  // TESTS_CONTAINERS_COUNTED_H_
