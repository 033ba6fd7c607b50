// listmeet: prints the values two sorted sequences of positive integers share.
#include <iostream>

#include "console_pause.h"
#include "listmeet.h"

int main() {
  std::ios::sync_with_stdio(false);
  meetLists(std::cin, std::cout, std::cerr);
  pauseConsole();
  return 0;
}
