// The service desk: odd numbers queue in line A, even numbers in line B, and A
// releases two people for every one B releases.
#ifndef TWINSERVE_SERVICE_H_
#define TWINSERVE_SERVICE_H_

#include <ostream>

#include "console_io/number_reader.h"
#include "console_io/output_buffer.h"
#include "twinserve/link_queue.h"

namespace twinserve {

class Service_Desk {
 public:
  // Reads a count and that many numbers from `in`, then writes the leaving order
  // to `out`: numbers separated by single spaces, nothing after the last. A count
  // of 0 or below serves nobody. When the count cannot be read, or the numbers
  // end early, fail to read or hold something that is not a 32-bit integer,
  // serves those read, says so in one line on `diagnostics` and returns false.
  // Linear time in the number of people.
  bool serve(console_io::NumberReader& in, console_io::OutputBuffer& out,
             std::ostream& diagnostics);

 private:
  Link_Queue<int> oddQueue;   // line A, in arrival order
  Link_Queue<int> evenQueue;  // line B, in arrival order
  Link_Queue<int> outQueue;   // the leaving order
};

// The whole run but the closing pause: the prompt, then a desk's serve().
bool runService(console_io::NumberReader& in, console_io::OutputBuffer& out,
                std::ostream& diagnostics);

}  // namespace twinserve

#endif  // TWINSERVE_SERVICE_H_
