// The service desk: odd numbers queue in line A, even numbers in line B, and A
// releases two people for every one B releases.
#ifndef TWINSERVE_SERVICE_H_
#define TWINSERVE_SERVICE_H_

#include <iostream>

#include "link_queue.h"

class Service_Desk {
 public:
  // Reads a count and that many numbers from `in`, then writes the leaving order
  // to `out`: numbers separated by single spaces, nothing after the last. When the
  // numbers run out early (or one is not a 32-bit integer), serves those read and
  // says so on `diagnostics`. Linear time in the number of people.
  void serve(std::istream& in = std::cin, std::ostream& out = std::cout,
             std::ostream& diagnostics = std::cerr);

 private:
  Link_Queue<int> oddQueue;   // line A, in arrival order
  Link_Queue<int> evenQueue;  // line B, in arrival order
  Link_Queue<int> outQueue;   // the leaving order
};

#endif  // TWINSERVE_SERVICE_H_
