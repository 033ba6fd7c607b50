#include "twinserve/link_queue.h"

#include <iostream>

#include "twinserve/twinserve_texts.h"

namespace twinserve {

Link_Queue<int>::~Link_Queue() {
  clear();
}

void Link_Queue<int>::clear() {
  while (head != nullptr) {
    Node* following = head->next;
    delete head;
    head = following;
  }
  rear = nullptr;
}

int Link_Queue<int>::size() const {
  int count = 0;
  for (const Node* node = head; node != nullptr; node = node->next) {
    ++count;
  }
  return count;
}

int Link_Queue<int>::front() const {
  if (empty()) {
    // Through the C++ stream, as GBK: the desk never asks an empty queue.
    std::cout << twinserve_texts::kNoFrontMessage.gbk << '\n';
    return 0;
  }
  return head->data;
}

}  // namespace twinserve
