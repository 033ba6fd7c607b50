// listmeet: prints the values two sorted sequences of positive integers share.
#include <iostream>

#include "console_pause.h"
#include "listmeet.h"

int main() {
  OutputBuffer out = OutputBuffer::toStandardOutput();
  NumberReader in = NumberReader::fromStandardInput(&out);
  bool inputSound = meetLists(in, out, std::cerr);
  bool written = out.finish("listmeet", std::cerr);
  pauseConsole(out.atLineStart());
  return inputSound && written ? 0 : 1;
}
