// The queue interface of the service lines and its linked implementation.
#ifndef TWINSERVE_LINK_QUEUE_H_
#define TWINSERVE_LINK_QUEUE_H_

#include <cassert>
#include <cstddef>

#include "node_pool/node_pool.h"

namespace twinserve {

template <typename T>
class Queue {
 public:
  virtual void clear() = 0;
  virtual int size() const = 0;
  virtual void push(const T& x) = 0;
  virtual T pop() = 0;
  virtual T front() const = 0;
  virtual bool empty() const = 0;

 protected:
  // Queues are held by value and destroyed as their own type, never through this interface.
  ~Queue() = default;
};

// Nodes come from one pool that the whole program shares, so the node a person
// leaves in one line is the one taken for the next line they join.
struct Node final {
  int data;
  Node* next;  // null at the rear

  // REQUIRES: size == sizeof(Node).
  static void* operator new(std::size_t size);
  static void operator delete(void* node) noexcept;
};

inline void* Node::operator new(std::size_t size) {
  assert(size == sizeof(Node) && "Node::operator new: not a Node's size");
  static_cast<void>(size);
  return node_pool::poolOf<Node>.allocate();
}

inline void Node::operator delete(void* node) noexcept {
  node_pool::poolOf<Node>.release(node);
}

// Nodes handed out and not yet released, across every queue.
inline std::size_t nodesInUse() {
  return node_pool::poolOf<Node>.inUse();
}

// Declared for every element type but defined for int alone: the interface and
// Node hold ints, so Link_Queue<long> is a compile error rather than a queue
// that silently narrows its elements.
template <typename T>
class Link_Queue;

// A FIFO queue of ints on a singly linked chain with pointers to both ends.
template <>
class Link_Queue<int> final : public Queue<int> {
 public:
  Link_Queue() = default;
  ~Link_Queue();
  Link_Queue(const Link_Queue&) = delete;
  Link_Queue& operator=(const Link_Queue&) = delete;

  void clear() override;
  // Counts the nodes: linear time, since the queue keeps no count.
  int size() const override;
  void push(const int& x) override;
  // Returns 0 on an empty queue and leaves it unchanged.
  int pop() override;
  // On an empty queue says so on standard output and returns 0.
  int front() const override;
  // Moves the front element to the rear of `to`: the same as to.push(pop()),
  // its node relinked rather than released and taken again.
  // REQUIRES: !empty() and &to != this.
  void moveFrontTo(Link_Queue& to);
  bool empty() const override { return head == nullptr || rear == nullptr; }

 private:
  // Links `node`, whose next is null, in at the rear.
  void linkAtRear(Node* node);
  // Unlinks the front node and returns it, still holding its next.
  // REQUIRES: !empty().
  Node* unlinkFront();

  // Invariants: head and rear are both null or both non-null; following next
  // from head reaches rear, whose next is null. The queue owns its nodes.
  Node* rear = nullptr;
  Node* head = nullptr;
};

// push, pop, moveFrontTo and their two steps are defined here, with the pool, so that where
// they are called they compile to a few instructions each.

inline void Link_Queue<int>::linkAtRear(Node* node) {
  if (rear == nullptr) {
    head = node;
  } else {
    rear->next = node;
  }
  rear = node;
}

inline Node* Link_Queue<int>::unlinkFront() {
  Node* first = head;
  head = first->next;
  if (head == nullptr) {
    rear = nullptr;
  }
  return first;
}

inline void Link_Queue<int>::push(const int& x) {
  linkAtRear(new Node{x, nullptr});
}

inline int Link_Queue<int>::pop() {
  if (empty()) {
    return 0;
  }
  Node* first = unlinkFront();
  int value = first->data;
  delete first;
  return value;
}

inline void Link_Queue<int>::moveFrontTo(Link_Queue& to) {
  assert(!empty() && &to != this && "moveFrontTo: an empty queue, or to itself");
  Node* first = unlinkFront();
  first->next = nullptr;
  to.linkAtRear(first);
}

}  // namespace twinserve

#endif  // TWINSERVE_LINK_QUEUE_H_
