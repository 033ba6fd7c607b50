#include "twinserve/service.h"

#include <string>

#include "twinserve/twinserve_texts.h"

namespace twinserve {

using console_io::NumberRead;
using console_io::NumberReader;
using console_io::OutputBuffer;
using twinserve_texts::kNobodyQueueing;
using twinserve_texts::kPrompt;

namespace {

// Reads the count; false after saying on `diagnostics` why it could not be read.
bool readCount(NumberReader& in, int& count, std::ostream& diagnostics) {
  NumberRead read = in.read(count);
  switch (read) {
    case NumberRead::kValue:
      return true;
    case NumberRead::kEnded:
      diagnostics << "twinserve: input ended before the count\n";
      break;
    case NumberRead::kNotANumber:
    case NumberRead::kReadError:
      diagnostics << "twinserve: ";
      tellUnreadable(in, read, "the count", diagnostics);
      diagnostics << '\n';
      break;
  }
  return false;
}

// Says on `diagnostics` why number `read` + 1 of `count` could not be read.
void reportShortInput(const NumberReader& in, NumberRead failure, int read, int count,
                      std::ostream& diagnostics) {
  diagnostics << "twinserve: ";
  if (failure == NumberRead::kEnded) {
    diagnostics << "expected " << count << " numbers but input ended after " << read;
  } else {
    tellUnreadable(in, failure,
                   "number " + std::to_string(read + 1) + " of " + std::to_string(count),
                   diagnostics);
  }
  diagnostics << "; serving the " << read << " read\n";
}

}  // namespace

bool Service_Desk::serve(NumberReader& in, OutputBuffer& out, std::ostream& diagnostics) {
  int count = 0;
  bool inputSound = readCount(in, count, diagnostics);
  if (!inputSound) {
    count = 0;  // a count beyond 32 bits reads as the nearest limit
  }
  // The lines keep no count and size() walks them, so the desk counts line A
  // as people join and leave it.
  int waitingInA = 0;
  Link_Queue<int>* const lines[2] = {&evenQueue, &oddQueue};
  for (int read = 0; read < count; ++read) {
    int number;
    NumberRead result = in.read(number);
    if (result != NumberRead::kValue) {
      reportShortInput(in, result, read, count, diagnostics);
      inputSound = false;
      break;
    }
    // The line is picked by index rather than by a branch: odd and even
    // numbers come in no order a branch predictor can learn.
    const int odd = static_cast<int>(number % 2 != 0);
    lines[odd]->push(number);
    waitingInA += odd;
  }

  while (waitingInA >= 2 && !evenQueue.empty()) {
    oddQueue.moveFrontTo(outQueue);
    oddQueue.moveFrontTo(outQueue);
    evenQueue.moveFrontTo(outQueue);
    waitingInA -= 2;
  }
  // One line has run short: whoever is left in A leaves first, then the rest of B.
  while (!oddQueue.empty()) {
    oddQueue.moveFrontTo(outQueue);
  }
  while (!evenQueue.empty()) {
    evenQueue.moveFrontTo(outQueue);
  }

  if (outQueue.empty()) {
    out.put(kNobodyQueueing);
    out.put('\n');
    return inputSound;
  }
  out.putNumber(outQueue.pop());
  while (!outQueue.empty()) {
    out.put(' ');
    out.putNumber(outQueue.pop());
  }
  return inputSound;
}

bool runService(NumberReader& in, OutputBuffer& out, std::ostream& diagnostics) {
  Service_Desk desk;
  out.put(kPrompt);
  out.put('\n');
  return desk.serve(in, out, diagnostics);
}

}  // namespace twinserve
