#include "listmeet.h"

namespace {

// "请输入两个正整数链表序列，非降序排列，以-1表示序列结束" in GBK.
const char kPrompt[] =
    "\xC7\xEB\xCA\xE4\xC8\xEB\xC1\xBD\xB8\xF6\xD5\xFD\xD5\xFB\xCA\xFD\xC1\xB4\xB1\xED\xD0\xF2\xC1"
    "\xD0\xA3\xAC\xB7\xC7\xBD\xB5\xD0\xF2\xC5\xC5\xC1\xD0\xA3\xAC\xD2\xD4"
    "-1"
    "\xB1\xED\xCA\xBE\xD0\xF2\xC1\xD0\xBD\xE1\xCA\xF8";

LinkList emptyList() {
  return LinkList{0, new LNode{0, nullptr}};
}

void release(LinkList& list) {
  LNode* node = list.head;
  while (node != nullptr) {
    LNode* following = node->next;
    delete node;
    node = following;
  }
}

LNode* append(LinkList& list, LNode* tail, int value) {
  tail->next = new LNode{value, nullptr};
  ++list.length;
  return tail->next;
}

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

bool readList(LinkList& list, std::istream& in) {
  LNode* tail = list.head;
  while (tail->next != nullptr) {
    tail = tail->next;
  }
  for (;;) {
    int value;
    if (!(in >> value)) {
      return false;
    }
    if (value <= 0) {
      return true;
    }
    tail = append(list, tail, value);
  }
}

void collectCommon() {
  LNode* p = list1.head->next;
  LNode* q = list2.head->next;
  int a = list1.length;
  int b = list2.length;
  LNode* tail = common.head;
  // Only q moves on a match, so list2's repetitions repeat in the result. The
  // counts alone end the walk.
  while (a != 0 && b != 0) {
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

void meetLists(std::istream& in, std::ostream& out, std::ostream& diagnostics) {
  out << kPrompt << '\n';
  // A failed read ends all reading: the second sequence then stays empty.
  if (!(readList(list1, in) && readList(list2, in))) {
    diagnostics << "listmeet: input ended before a sequence's terminator\n";
  }
  if (list1.length == 0 || list2.length == 0) {
    out << "NULL" << '\n';
    return;
  }
  collectCommon();
  if (common.length == 0) {
    out << "NULL";
    return;
  }
  for (LNode* node = common.head->next; node != nullptr; node = node->next) {
    out << node->data << ' ';
  }
}
