// Holds twinserve's Link_Queue against std::queue over a run of chosen
// operations, with its nodes counted in the shared pool.
#ifndef TESTS_CONTAINERS_LINK_QUEUE_MODEL_H_
#define TESTS_CONTAINERS_LINK_QUEUE_MODEL_H_

#include <queue>
#include <string>

#include "tests/containers/choices.h"
#include "twinserve/link_queue.h"

namespace twinserve {

namespace link_queue_model {

// Runs chosen operations on two Link_Queues and two std::queues, moving people
// between them as the desk does; "" when every result and size agreed.
inline std::string check(Choices& choices) {
  const std::size_t nodesBefore = nodesInUse();
  std::string failure;
  {
    Link_Queue<int> queues[2];
    std::queue<int> models[2];
    int step = 0;
    while (failure.empty() && choices.more()) {
      ++step;
      unsigned which = choices.next(2);
      Link_Queue<int>& queue = queues[which];
      std::queue<int>& model = models[which];
      switch (choices.next(7)) {
        case 0:
        case 1: {
          int value = static_cast<int>(choices.next(2001)) - 1000;
          queue.push(value);
          model.push(value);
          break;
        }
        case 2: {
          int expected = 0;  // what pop() yields on an empty queue
          if (!model.empty()) {
            expected = model.front();
            model.pop();
          }
          int popped = queue.pop();
          if (popped != expected) {
            failure = "pop() " + std::to_string(popped) + ", expected " + std::to_string(expected);
          }
          break;
        }
        case 3: {
          // A move to the other queue, as the desk makes: the node released is
          // the one taken. An empty queue's pop() yields 0, which moves too.
          int moved = 0;
          if (!model.empty()) {
            moved = model.front();
            model.pop();
          }
          models[1 - which].push(moved);
          queues[1 - which].push(queue.pop());
          break;
        }
        case 4:
          if (!model.empty() && queue.front() != model.front()) {
            failure = "front() " + std::to_string(queue.front()) + ", expected " +
                      std::to_string(model.front());
          }
          break;
        case 6:
          // The desk's own move, by relinking the node.
          if (!model.empty()) {
            models[1 - which].push(model.front());
            model.pop();
            queue.moveFrontTo(queues[1 - which]);
          }
          break;
        case 5:
          if (choices.next(8) == 0) {
            queue.clear();
            model = std::queue<int>();
          }
          break;
      }
      for (int q = 0; failure.empty() && q < 2; ++q) {
        if (queues[q].size() != static_cast<int>(models[q].size()) ||
            queues[q].empty() != models[q].empty()) {
          failure = "queue " + std::to_string(q) + " has size " + std::to_string(queues[q].size()) +
                    ", expected " + std::to_string(models[q].size());
        }
      }
      if (failure.empty() && nodesInUse() != nodesBefore + models[0].size() + models[1].size()) {
        failure = std::to_string(nodesInUse() - nodesBefore) + " nodes in use for " +
                  std::to_string(models[0].size() + models[1].size()) + " elements";
      }
      if (!failure.empty()) {
        failure.insert(0, "step " + std::to_string(step) + ": ");
      }
    }
  }
  if (failure.empty() && nodesInUse() != nodesBefore) {
    failure = std::to_string(nodesInUse() - nodesBefore) + " nodes outlived their queues";
  }
  return failure;
}

}  // namespace link_queue_model

}  // namespace twinserve

#endif  // TESTS_CONTAINERS_LINK_QUEUE_MODEL_H_
