// listmeet: prints the values two sorted sequences of positive integers share.
#include <iostream>

#include "console_pause.h"
#include "listmeet.h"
#include "output_check.h"

int main() {
  std::ios::sync_with_stdio(false);
  MeetOutcome outcome = meetLists(std::cin, std::cout, std::cerr);
  bool written = outputWritten(std::cout, "listmeet", std::cerr);
  pauseConsole(outcome.endsLine);
  return outcome.inputSound && written ? 0 : 1;
}
