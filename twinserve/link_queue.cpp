#include "link_queue.h"

#include <cassert>
#include <iostream>
#include <string_view>

#include "node_pool.h"

namespace {

// Constant-initialised, so it exists before any queue and outlives them all.
console_io::NodePool<sizeof(Node)> nodePool;

// "队列中无元素，不可读取队列首元" in GBK.
constexpr std::string_view kNoFrontMessage =
    "\xB6\xD3\xC1\xD0\xD6\xD0\xCE\xDE\xD4\xAA\xCB\xD8\xA3\xAC\xB2\xBB\xBF\xC9\xB6\xC1\xC8\xA1\xB6"
    "\xD3\xC1\xD0\xCA\xD7\xD4\xAA";

}  // namespace

void* Node::operator new(std::size_t size) {
  assert(size == sizeof(Node) && "Node::operator new: not a Node's size");
  static_cast<void>(size);
  return nodePool.allocate();
}

void Node::operator delete(void* node) noexcept {
  nodePool.release(node);
}

std::size_t nodesInUse() {
  return nodePool.inUse();
}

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

void Link_Queue<int>::push(const int& x) {
  Node* node = new Node{x, nullptr};
  if (rear == nullptr) {
    head = node;
  } else {
    rear->next = node;
  }
  rear = node;
}

int Link_Queue<int>::pop() {
  if (empty()) {
    return 0;
  }
  Node* first = head;
  int value = first->data;
  head = first->next;
  if (head == nullptr) {
    rear = nullptr;
  }
  delete first;
  return value;
}

int Link_Queue<int>::front() const {
  if (empty()) {
    std::cout << kNoFrontMessage << '\n';
    return 0;
  }
  return head->data;
}
