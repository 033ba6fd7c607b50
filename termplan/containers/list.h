// List<T>: a doubly linked list with a header node; Queue<T>: a FIFO queue over it.
#ifndef TERMPLAN_CONTAINERS_LIST_H_
#define TERMPLAN_CONTAINERS_LIST_H_

#include <cassert>
#include <utility>

namespace termplan {

template <typename T>
struct ListNode {
  ListNode() : data(), next(nullptr), prev(nullptr) {}
  ListNode(T value, ListNode* following, ListNode* preceding)
      : data(std::move(value)), next(following), prev(preceding) {}

  T data;  // meaningless in the header node
  ListNode* next;
  ListNode* prev;
};

template <typename T>
class List {
 public:
  // A position in the list, over a node pointer.
  template <typename Node>
  class Position {
   public:
    explicit Position(Node* node) : node_(node) {}
    Position& operator++() {
      if (node_ != nullptr) {
        node_ = node_->next;
      }
      return *this;
    }
    Position operator++(int) {
      Position before = *this;
      ++*this;
      return before;
    }
    Node* node() const { return node_; }

   private:
    Node* node_;
  };
  using iterator = Position<ListNode<T>>;
  using const_iterator = Position<const ListNode<T>>;

  List();
  ~List();
  List(const List&) = delete;
  List& operator=(const List&) = delete;

  // Releases every element node (linear time); the header stays.
  void clear();
  void push_back(T value);
  bool empty() const { return tail == head; }
  // Does nothing on an empty list.
  void erase_first();
  iterator begin() { return iterator(head->next); }
  const_iterator begin() const { return const_iterator(head->next); }
  // For tests, which follow the links from the header node.
  const ListNode<T>* TEST_header() const { return head; }
  int size() const { return count; }

 private:
  // Invariants: head is always present and holds no element; the list is empty
  // exactly when tail == head; following next from head visits each element once
  // and ends at null; every element's prev is its predecessor (head for the first).
  ListNode<T>* head;
  ListNode<T>* tail;
  int count;
};

template <typename T>
class Queue {
 public:
  void push(const T& value) { list.push_back(value); }
  void push(T&& value) { list.push_back(std::move(value)); }
  // Does nothing on an empty queue.
  void pop() { list.erase_first(); }
  // REQUIRES: !empty().
  T& front() {
    assert(!empty() && "Queue::front: the queue is empty");
    return list.begin().node()->data;
  }
  bool empty() const { return list.empty(); }

 private:
  List<T> list;  // front of the queue at the list's first element
};

template <typename T>
List<T>::List() : head(new ListNode<T>()), tail(head), count(0) {}

template <typename T>
List<T>::~List() {
  clear();
  delete head;
}

template <typename T>
void List<T>::clear() {
  count = 0;
  ListNode<T>* node = head->next;
  while (node != nullptr) {
    ListNode<T>* following = node->next;
    delete node;
    node = following;
  }
  tail = head;
  head->next = nullptr;
}

template <typename T>
void List<T>::push_back(T value) {
  ListNode<T>* node = new ListNode<T>(std::move(value), nullptr, tail);
  tail->next = node;
  tail = node;
  ++count;
}

template <typename T>
void List<T>::erase_first() {
  if (empty()) {
    return;
  }
  ListNode<T>* first = head->next;
  if (first == tail) {
    tail = head;
    head->next = nullptr;
  } else {
    head->next = first->next;
    first->next->prev = head;
  }
  delete first;
  --count;
}

}  // namespace termplan

#endif  // TERMPLAN_CONTAINERS_LIST_H_
