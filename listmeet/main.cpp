// listmeet: prints the values two sorted sequences of positive integers share.
#include <iostream>

#include "console_pause.h"
#include "listmeet.h"

int main() {
  OutputBuffer out = OutputBuffer::toStandardOutput();
  NumberReader in = NumberReader::fromStandardInput(&out);
  MeetOutcome outcome = meetLists(in, out, std::cerr);
  bool written = out.finish("listmeet", std::cerr);
  pauseConsole(outcome.endsLine);
  return outcome.inputSound && written ? 0 : 1;
}
