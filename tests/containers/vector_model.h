// Holds termplan's Vector against std::vector over a run of chosen operations,
// with its capacity held against the growth rule and its elements counted.
#ifndef TESTS_CONTAINERS_VECTOR_MODEL_H_
#define TESTS_CONTAINERS_VECTOR_MODEL_H_

#include <algorithm>
#include <string>
#include <vector>

#include "termplan/containers/vector.h"
#include "tests/containers/choices.h"
#include "tests/containers/counted.h"

namespace termplan {

namespace vector_model {

// Every slot of the buffer as the rules say it must be: the first `count` are
// the elements; the rest keep what they last held, or 0 in a fresh buffer.
struct Model {
  std::vector<int> slots = std::vector<int>(5);
  int count = 0;

  // A full buffer grows by five slots; only the elements are copied over.
  void expand() {
    slots.resize(static_cast<std::size_t>(count));
    slots.resize(static_cast<std::size_t>(count) + 5);
  }
  void pushBack(int value) {
    if (count == static_cast<int>(slots.size())) {
      expand();
    }
    slots[static_cast<std::size_t>(count++)] = value;
  }
  void resize(int n) {
    while (count < n) {
      if (count == static_cast<int>(slots.size())) {
        expand();
      }
      ++count;
    }
    count = n;
  }
  void clear() {
    slots.assign(5, 0);
    count = 0;
  }
  // A copy keeps the capacity; its spare slots start fresh.
  Model copy() const {
    Model copied;
    copied.slots.assign(slots.size(), 0);
    std::copy(slots.begin(), slots.begin() + count, copied.slots.begin());
    copied.count = count;
    return copied;
  }
  // Assignment rebuilds from a fresh buffer by pushing each element.
  void assign(const Model& other) {
    clear();
    for (int i = 0; i < other.count; ++i) {
      pushBack(other.slots[static_cast<std::size_t>(i)]);
    }
  }
};

// "" when `vector` shows exactly what `model` says, else what differs.
inline std::string differences(const Vector<Counted>& vector, const Model& model) {
  if (vector.size() != model.count) {
    return "size " + std::to_string(vector.size()) + ", expected " + std::to_string(model.count);
  }
  if (vector.allocated() != static_cast<int>(model.slots.size())) {
    return "capacity " + std::to_string(vector.allocated()) + ", expected " +
           std::to_string(model.slots.size());
  }
  int i = 0;
  for (Vector<Counted>::const_iterator it = vector.begin(); it != vector.end(); ++it, ++i) {
    if ((*it).value != model.slots[static_cast<std::size_t>(i)] || vector[i].value != (*it).value) {
      return "element " + std::to_string(i) + " is " + std::to_string((*it).value) + ", expected " +
             std::to_string(model.slots[static_cast<std::size_t>(i)]);
    }
  }
  return i == model.count ? "" : "iteration visited " + std::to_string(i) + " elements";
}

// Runs the chosen operations on a Vector<Counted> and on the model, comparing
// every result and size after each; "" when they agreed throughout.
inline std::string check(Choices& choices) {
  const long liveBefore = Counted::live;
  std::string failure;
  {
    Vector<Counted> vector;
    Model model;
    int step = 0;
    while (failure.empty() && choices.more()) {
      ++step;
      int value = static_cast<int>(choices.next(1000)) - 500;
      switch (choices.next(8)) {
        case 0:
        case 1:
          vector.push_back(value);
          model.pushBack(value);
          break;
        case 2: {
          int n = static_cast<int>(choices.next(static_cast<unsigned>(model.count) + 13));
          vector.resize(n);
          model.resize(n);
          break;
        }
        case 3:
          if (model.count > 0) {
            int i = static_cast<int>(choices.next(static_cast<unsigned>(model.count)));
            vector[i] = value;
            model.slots[static_cast<std::size_t>(i)] = value;
          }
          break;
        case 4:
          vector.clear();
          model.clear();
          break;
        case 5: {
          // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is tested
          Vector<Counted> copied(vector);
          failure = differences(copied, model.copy());
          break;
        }
        case 6: {
          Vector<Counted> other(vector);
          other.push_back(value);
          Model otherModel = model.copy();
          otherModel.pushBack(value);
          vector = other;
          model.assign(otherModel);
          const Vector<Counted>& same = vector;
          vector = same;  // assigning itself changes nothing
          break;
        }
        case 7: {
          int n = static_cast<int>(choices.next(23));
          Vector<Counted> sized(n, value);
          Model sizedModel;
          sizedModel.slots.assign(static_cast<std::size_t>(n / 5) * 5 + 5, 0);
          std::fill(sizedModel.slots.begin(), sizedModel.slots.begin() + n, value);
          sizedModel.count = n;
          failure = differences(sized, sizedModel);
          break;
        }
      }
      if (failure.empty()) {
        failure = differences(vector, model);
      }
      // Every slot of the buffer is a constructed element, and nothing else is alive.
      if (failure.empty() && Counted::live != liveBefore + vector.allocated()) {
        failure = std::to_string(Counted::live - liveBefore) + " elements alive for " +
                  std::to_string(vector.allocated()) + " slots";
      }
      if (!failure.empty()) {
        failure.insert(0, "step " + std::to_string(step) + ": ");
      }
    }
  }
  if (failure.empty() && Counted::live != liveBefore) {
    failure = std::to_string(Counted::live - liveBefore) + " elements outlived their vector";
  }
  return failure;
}

}  // namespace vector_model

}  // namespace termplan

#endif  // TESTS_CONTAINERS_VECTOR_MODEL_H_
