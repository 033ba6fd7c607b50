#include "service.h"

namespace {

// "无人在排队" in GBK.
const char kNobodyQueueing[] = "\xCE\xDE\xC8\xCB\xD4\xDA\xC5\xC5\xB6\xD3";

void moveFront(Link_Queue<int>& from, Link_Queue<int>& to) {
  to.push(from.pop());
}

}  // namespace

void Service_Desk::serve(std::istream& in, std::ostream& out, std::ostream& diagnostics) {
  int count = 0;
  if (!(in >> count)) {
    count = 0;
  }
  // The lines keep no count and size() walks them, so the desk counts line A itself.
  int waitingInA = 0;
  int read = 0;
  for (; read < count; ++read) {
    int number;
    if (!(in >> number)) {
      break;
    }
    if (number % 2 != 0) {
      oddQueue.push(number);
      ++waitingInA;
    } else {
      evenQueue.push(number);
    }
  }
  if (read < count) {
    diagnostics << "twinserve: expected " << count << " numbers but read " << read
                << "; serving those\n";
  }

  while (waitingInA >= 2 && !evenQueue.empty()) {
    moveFront(oddQueue, outQueue);
    moveFront(oddQueue, outQueue);
    moveFront(evenQueue, outQueue);
    waitingInA -= 2;
  }
  // One line has run short: whoever is left in A leaves first, then the rest of B.
  while (!oddQueue.empty()) {
    moveFront(oddQueue, outQueue);
  }
  while (!evenQueue.empty()) {
    moveFront(evenQueue, outQueue);
  }

  if (outQueue.empty()) {
    out << kNobodyQueueing << '\n';
    return;
  }
  int leaving = outQueue.size();
  for (int i = 0; i < leaving; ++i) {
    if (i > 0) {
      out << ' ';
    }
    out << outQueue.pop();
  }
}
