// Holds heapmerge's Priority_Queue against std::priority_queue over a run of
// chosen operations, and its every slot against the heap operations written
// out plainly: exchanges, the smaller child taken, the left one on a tie.
#ifndef TESTS_CONTAINERS_PRIORITY_QUEUE_MODEL_H_
#define TESTS_CONTAINERS_PRIORITY_QUEUE_MODEL_H_

#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "heapmerge/priority_queue.h"
#include "tests/containers/choices.h"

namespace heapmerge {

namespace priority_queue_model {

using Value = std::int64_t;

// The heap as its rules are written, one exchange at a time; slot 0 unused.
struct PlainHeap {
  std::vector<Value> slots{0};

  std::size_t count() const { return slots.size() - 1; }
  void siftDown(std::size_t i) {
    for (std::size_t child = 2 * i; child <= count(); child *= 2) {
      if (child != count() && slots[child + 1] < slots[child]) {
        ++child;
      }
      if (slots[child] >= slots[i]) {
        break;
      }
      std::swap(slots[i], slots[child]);
      i = child;
    }
  }
  void build() {
    for (std::size_t i = count() / 2; i >= 1; --i) {
      siftDown(i);
    }
  }
  void push(Value x) {
    slots.push_back(x);
    for (std::size_t c = count(); c > 1 && slots[c] < slots[c / 2]; c /= 2) {
      std::swap(slots[c], slots[c / 2]);
    }
  }
  Value pop() {
    Value smallest = slots[1];
    slots[1] = slots.back();
    slots.pop_back();
    if (count() > 0) {
      siftDown(1);
    }
    return smallest;
  }
};

// "" when every slot in use agrees with the plain heap's.
inline std::string differences(const Priority_Queue<Value>& queue, const PlainHeap& plain) {
  const int count = static_cast<int>(plain.count());
  if (queue.size() != count || queue.empty() != (count == 0)) {
    return "size " + std::to_string(queue.size()) + ", expected " + std::to_string(count);
  }
  for (int i = 1; i <= count; ++i) {
    const Value expected = plain.slots[static_cast<std::size_t>(i)];
    if (queue.TEST_slot(i) != expected) {
      return "slot " + std::to_string(i) + " holds " + std::to_string(queue.TEST_slot(i)) +
             ", expected " + std::to_string(expected);
    }
  }
  return "";
}

// Builds a heap of chosen values, then runs chosen pops, pairs of pops and
// pushes (never past the capacity) on it, on std::priority_queue and on the plain heap; "" when
// every popped value, size and slot agreed.
inline std::string check(Choices& choices) {
  // Few distinct values, so that ties are common.
  auto chooseValue = [&choices] { return static_cast<Value>(choices.next(24)) - 4; };
  int capacity = static_cast<int>(choices.next(300)) + 1;
  int initial = static_cast<int>(choices.next(static_cast<unsigned>(capacity) + 1));
  HeapSlots<Value> slots(capacity);
  PlainHeap plain;
  std::priority_queue<Value, std::vector<Value>, std::greater<Value>> standard;
  for (int i = 1; i <= initial; ++i) {
    slots[i] = chooseValue();
    plain.slots.push_back(slots[i]);
    standard.push(slots[i]);
  }
  Priority_Queue<Value> queue;
  queue.adopt(std::move(slots), initial);
  queue.buildHeap();
  plain.build();
  std::string failure = differences(queue, plain);
  for (int step = 1; failure.empty() && choices.more(); ++step) {
    unsigned operation = choices.next(3);
    if (operation == 2 && standard.size() >= 2) {
      // The two smallest at once, as the merge takes them.
      auto [smallest, next] = queue.popTwo();
      plain.pop();
      plain.pop();
      Value expected = standard.top();
      standard.pop();
      Value expectedNext = standard.top();
      standard.pop();
      if (smallest != expected || next != expectedNext) {
        failure = "popTwo() " + std::to_string(smallest) + " " + std::to_string(next) +
                  ", expected " + std::to_string(expected) + " " + std::to_string(expectedNext);
      }
    } else if (operation == 0 && queue.size() < capacity) {
      Value value = chooseValue();
      queue.push(value);
      plain.push(value);
      standard.push(value);
    } else if (standard.empty()) {
      try {
        queue.pop();
        failure = "pop() of an empty queue returned";
      } catch (const outOfRange& error) {
        if (std::string(error.what()) != "ERROR!OUT OF RANGE.\n") {
          failure = "outOfRange says " + std::string(error.what());
        }
      }
    } else {
      Value popped = queue.pop();
      plain.pop();
      if (popped != standard.top()) {
        failure =
            "pop() " + std::to_string(popped) + ", expected " + std::to_string(standard.top());
      }
      standard.pop();
    }
    if (failure.empty()) {
      failure = differences(queue, plain);
    }
    if (!failure.empty()) {
      failure.insert(0, "step " + std::to_string(step) + ": ");
    }
  }
  return failure;
}

}  // namespace priority_queue_model

}  // namespace heapmerge

#endif  // TESTS_CONTAINERS_PRIORITY_QUEUE_MODEL_H_
