// heapmerge: prints the least total cost of combining integers two at a time.
#include <iostream>

#include "console_pause.h"
#include "merge.h"

int main() {
  OutputBuffer out = OutputBuffer::toStandardOutput();
  NumberReader in = NumberReader::fromStandardInput(&out);
  int status = runMerge(in, out, std::cerr);
  bool written = out.finish("heapmerge", std::cerr);
  pauseConsole(out.atLineStart());
  return written ? status : 1;
}
