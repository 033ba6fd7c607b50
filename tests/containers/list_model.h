// Holds termplan's List against std::list and its Queue against std::queue over
// runs of chosen operations, with their elements counted.
#ifndef TESTS_CONTAINERS_LIST_MODEL_H_
#define TESTS_CONTAINERS_LIST_MODEL_H_

#include <list>
#include <queue>
#include <string>

#include "termplan/containers/list.h"
#include "tests/containers/choices.h"
#include "tests/containers/counted.h"

namespace termplan {

namespace list_model {

// "" when `list` holds exactly `model`, linked both ways, else what differs.
inline std::string differences(const List<Counted>& list, const std::list<int>& model) {
  if (list.size() != static_cast<int>(model.size()) || list.empty() != model.empty()) {
    return "size " + std::to_string(list.size()) + ", expected " + std::to_string(model.size());
  }
  const ListNode<Counted>* previous = list.TEST_header();
  List<Counted>::const_iterator it = list.begin();
  int i = 0;
  for (int expected : model) {
    const ListNode<Counted>* node = it.node();
    if (node == nullptr) {
      return "the chain ends after " + std::to_string(i) + " elements";
    }
    if (node->data.value != expected) {
      return "element " + std::to_string(i) + " is " + std::to_string(node->data.value) +
             ", expected " + std::to_string(expected);
    }
    if (node->prev != previous) {
      return "element " + std::to_string(i) + " does not link back to its predecessor";
    }
    previous = node;
    ++it;
    ++i;
  }
  return it.node() == nullptr ? "" : "the chain goes on past the last element";
}

// Runs chosen operations on a List<Counted> and a std::list<int>; "" when they
// agreed after every one.
inline std::string checkList(Choices& choices) {
  const long liveBefore = Counted::live;
  std::string failure;
  {
    List<Counted> list;
    std::list<int> model;
    int step = 0;
    while (failure.empty() && choices.more()) {
      ++step;
      switch (choices.next(6)) {
        case 0:
        case 1:
        case 2: {
          int value = static_cast<int>(choices.next(1000));
          list.push_back(value);
          model.push_back(value);
          break;
        }
        case 3:
        case 4:
          list.erase_first();  // does nothing on an empty list
          if (!model.empty()) {
            model.pop_front();
          }
          break;
        case 5:
          if (choices.next(4) == 0) {
            list.clear();
            model.clear();
          }
          break;
      }
      failure = differences(list, model);
      // The header node holds an element too.
      if (failure.empty() && Counted::live != liveBefore + list.size() + 1) {
        failure = std::to_string(Counted::live - liveBefore) + " elements alive for " +
                  std::to_string(list.size()) + " and the header";
      }
      if (!failure.empty()) {
        failure.insert(0, "step " + std::to_string(step) + ": ");
      }
    }
  }
  if (failure.empty() && Counted::live != liveBefore) {
    failure = std::to_string(Counted::live - liveBefore) + " elements outlived their list";
  }
  return failure;
}

// Runs chosen operations on a Queue<Counted> and a std::queue<int>; "" when
// every front and emptiness agreed.
inline std::string checkQueue(Choices& choices) {
  const long liveBefore = Counted::live;
  std::string failure;
  {
    Queue<Counted> queue;
    std::queue<int> model;
    int step = 0;
    while (failure.empty() && choices.more()) {
      ++step;
      if (choices.next(2) == 0) {
        int value = static_cast<int>(choices.next(1000));
        queue.push(value);
        model.push(value);
      } else {
        queue.pop();  // does nothing on an empty queue
        if (!model.empty()) {
          model.pop();
        }
      }
      if (queue.empty() != model.empty()) {
        failure = "empty() is " + std::string(queue.empty() ? "true" : "false");
      } else if (!model.empty() && queue.front().value != model.front()) {
        failure = "front " + std::to_string(queue.front().value) + ", expected " +
                  std::to_string(model.front());
      } else if (Counted::live != liveBefore + static_cast<long>(model.size()) + 1) {
        failure = std::to_string(Counted::live - liveBefore) + " elements alive for " +
                  std::to_string(model.size()) + " and the header";
      }
      if (!failure.empty()) {
        failure.insert(0, "step " + std::to_string(step) + ": ");
      }
    }
  }
  if (failure.empty() && Counted::live != liveBefore) {
    failure = std::to_string(Counted::live - liveBefore) + " elements outlived their queue";
  }
  return failure;
}

}  // namespace list_model

}  // namespace termplan

#endif  // TESTS_CONTAINERS_LIST_MODEL_H_
