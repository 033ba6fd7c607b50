#include "link_queue.h"

#include <iostream>
#include <string_view>

namespace {

// "队列中无元素，不可读取队列首元" in GBK.
constexpr std::string_view kNoFrontMessage =
    "\xB6\xD3\xC1\xD0\xD6\xD0\xCE\xDE\xD4\xAA\xCB\xD8\xA3\xAC\xB2\xBB\xBF\xC9\xB6\xC1\xC8\xA1\xB6"
    "\xD3\xC1\xD0\xCA\xD7\xD4\xAA";

}  // namespace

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
    std::cout << kNoFrontMessage << '\n';
    return 0;
  }
  return head->data;
}
