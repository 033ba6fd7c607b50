// heapmerge: prints the least total cost of combining integers two at a time.
#include <iostream>

#include "console_pause.h"
#include "merge.h"
#include "output_check.h"

int main() {
  std::ios::sync_with_stdio(false);
  int status = runMerge(std::cin, std::cout, std::cerr);
  bool written = outputWritten(std::cout, "heapmerge", std::cerr);
  // Every line heapmerge writes ends with a line end.
  pauseConsole(true);
  return written ? status : 1;
}
