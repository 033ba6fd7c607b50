// heapmerge: prints the least total cost of combining integers two at a time.
#include <iostream>

#include "console_pause.h"
#include "merge.h"

int main() {
  std::ios::sync_with_stdio(false);
  int status = runMerge(std::cin, std::cout, std::cerr);
  pauseConsole();
  return status;
}
