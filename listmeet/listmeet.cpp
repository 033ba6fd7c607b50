/*
 * Reads two integer sequences into linked lists with header nodes and walks both at once to print
 * the values they share. meetLists drives the run: readList fills list1 and then list2,
 * collectCommon appends the matches to common, and the output is printed from there. The three
 * lists are globals that keep their values between calls, so a second run in the same process
 * needs resetLists first.
 */
#include "listmeet/listmeet.h"

#include <cassert>
#include <string>

#include "console_io/out_of_memory.h"
#include "listmeet/listmeet_texts.h"
#include "node_pool/node_pool.h"

namespace listmeet {

using console_io::NumberRead;
using console_io::NumberReader;
using console_io::OutputBuffer;
using listmeet_texts::kPrompt;

namespace {

LinkList emptyList() {
  return LinkList{0, new LNode{0, nullptr}};
}

// The successor is read before the delete, because the node's memory then goes back to the pool.
// list.head is left pointing at a released node, so the caller must assign the list anew, as
// resetLists does.
void release(LinkList& list) {
  LNode* node = list.head;
  while (node != nullptr) {
    LNode* following = node->next;
    delete node;
    node = following;
  }
}

// `tail` must be the list's last node, since its link is overwritten. Returning the new last node
// lets the caller append again without walking the list.
LNode* append(LinkList& list, LNode* tail, int value) {
  tail->next = new LNode{value, nullptr};
  ++list.length;
  return tail->next;
}

// Says on `diagnostics` why the read after `values` values of sequence `sequence` failed.
void reportFailedRead(const NumberReader& in, NumberRead failure, int sequence, int values,
                      std::ostream& diagnostics) {
  diagnostics << "listmeet: ";
  if (failure == NumberRead::kEnded) {
    diagnostics << "input ended before the terminator of sequence " << sequence << ", after "
                << values << (values == 1 ? " value" : " values");
  } else {
    tellUnreadable(
        in, failure,
        "value " + std::to_string(values + 1) + " of sequence " + std::to_string(sequence),
        diagnostics);
  }
  diagnostics << '\n';
}

// Before the lists below, whose header nodes may already find no memory.
const bool kOutOfMemoryToldInOneLine = (console_io::endOutOfMemoryInOneLine("listmeet"), true);

}  // namespace

LinkList list1 = emptyList();
LinkList list2 = emptyList();
LinkList common = emptyList();

void resetLists() {
  for (LinkList* list : {&list1, &list2, &common}) {
    release(*list);
    *list = emptyList();
  }
}

void* LNode::operator new(std::size_t size) {
  assert(size == sizeof(LNode) && "LNode::operator new: not an LNode's size");
  static_cast<void>(size);
  return node_pool::poolOf<LNode>.allocate();
}

void LNode::operator delete(void* node) noexcept {
  node_pool::poolOf<LNode>.release(node);
}

std::size_t nodesInUse() {
  return node_pool::poolOf<LNode>.inUse();
}

bool readList(LinkList& list, NumberReader& in, NumberRead& failure) {
  // A list that already holds values is continued after its last one; a fresh list stops at its
  // header.
  LNode* tail = list.head;
  while (tail->next != nullptr) {
    tail = tail->next;
  }
  for (;;) {
    int value;
    NumberRead result = in.read(value);
    if (result != NumberRead::kValue) {
      failure = result;
      return false;
    }
    if (value <= 0) {
      return true;
    }
    tail = append(list, tail, value);
  }
}

void collectCommon() {
  assert(list1.length > 0 && list2.length > 0 && "collectCommon: a list is empty");
  LNode* p = list1.head->next;
  LNode* q = list2.head->next;
  int a = list1.length;
  int b = list2.length;
  LNode* tail = common.head;
  // Only q moves on a match, so list2's repetitions repeat in the result. The
  // counts alone end the walk.
  while (a != 0 && b != 0) {
    // With list1 = 2 3 and list2 = 2 2 3, p stays on 2 while q passes both 2s, then moves to 3 for
    // the last match, giving 2 2 3.
    if (p->data == q->data) {
      tail = append(common, tail, q->data);
      q = q->next;
      --b;
    } else if (p->data > q->data) {
      q = q->next;
      --b;
    } else {
      p = p->next;
      --a;
    }
  }
}

bool meetLists(NumberReader& in, OutputBuffer& out, std::ostream& diagnostics) {
  out.put(kPrompt);
  out.put('\n');
  bool inputSound = true;
  int sequence = 1;
  for (LinkList* list : {&list1, &list2}) {
    NumberRead failure = NumberRead::kValue;
    if (!readList(*list, in, failure)) {
      reportFailedRead(in, failure, sequence, list->length, diagnostics);
      inputSound = false;
      break;
    }
    ++sequence;
  }
  // Reached after a failed read too: values stored before the failure still count, and only the
  // result tells the caller.
  if (list1.length == 0 || list2.length == 0) {
    out.put("NULL\n");
    return inputSound;
  }
  collectCommon();
  if (common.length == 0) {
    out.put("NULL");
    return inputSound;
  }
  for (LNode* node = common.head->next; node != nullptr; node = node->next) {
    out.putNumber(node->data);
    out.put(' ');
  }
  return inputSound;
}

}  // namespace listmeet
