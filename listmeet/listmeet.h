// Sorted list intersection: two non-descending sequences of positive integers in
// singly linked lists with header nodes, and the values they share.
#ifndef LISTMEET_LISTMEET_H_
#define LISTMEET_LISTMEET_H_

#include <cstddef>
#include <ostream>

#include "console_io/number_reader.h"
#include "console_io/output_buffer.h"

namespace listmeet {

// Nodes come from large blocks: the lists only grow, and live to the end.
struct LNode final {
  int data;     // 0 in a header node
  LNode* next;  // null at the end

  // REQUIRES: size == sizeof(LNode).
  static void* operator new(std::size_t size);
  static void operator delete(void* node) noexcept;
};

// Nodes handed out and not yet released.
std::size_t nodesInUse();

struct LinkList {
  int length;   // number of value nodes after the header
  LNode* head;  // header node; the values follow it
};

// The two input lists and their common values. Their nodes are never released.
extern LinkList list1;
extern LinkList list2;
extern LinkList common;

// Releases every node of the three lists and gives each a fresh header, for a
// process that runs the intersection more than once.
void resetLists();

// Appends values read from `in` to `list` until a value <= 0 ends the sequence;
// false when a read fails first (end of input, not a 32-bit integer, a read
// error), which also ends the sequence, and then `failure` says which.
bool readList(LinkList& list, console_io::NumberReader& in, console_io::NumberRead& failure);

// Appends to `common` each value of list2 that occurs in list1, in list2's order
// and with list2's repetitions, in one walk over both lists (linear time).
// REQUIRES: list1 and list2 are non-empty.
void collectCommon();

// The whole run but the closing pause: prompts on `out`, reads both sequences
// from `in`, prints the common values (or "NULL") on `out`. When a read fails
// before a terminator, all reading ends there (the second sequence then stays
// empty if it had not begun), one line on `diagnostics` says why and where, and
// the result is false.
bool meetLists(console_io::NumberReader& in, console_io::OutputBuffer& out,
               std::ostream& diagnostics);

}  // namespace listmeet

#endif  // LISTMEET_LISTMEET_H_
