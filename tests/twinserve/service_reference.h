// twinserve's run put as plainly as it can be: the two lines as std::deque,
// the numbers read by a stream.
#ifndef TESTS_TWINSERVE_SERVICE_REFERENCE_H_
#define TESTS_TWINSERVE_SERVICE_REFERENCE_H_

#include <deque>
#include <string>
#include <vector>

#include "tests/console_io/in_process_run.h"
#include "tests/console_io/stream_reader.h"
#include "tests/support/console_texts.h"

namespace twinserve {

// What runService must give for `bytes`, when the input fails at their end
// with errno `failure` (0: it simply ends).
inline ExpectedRun serviceReference(const std::string& bytes, int failure) {
  using console_io::NumberRead;
  StreamReader in(bytes, failure);
  int count = 0;
  bool done = in.read(count) == NumberRead::kValue;
  std::deque<int> lineA;
  std::deque<int> lineB;
  for (int i = 0; done && i < count; ++i) {
    int number;
    done = in.read(number) == NumberRead::kValue;
    if (done) {
      (number % 2 != 0 ? lineA : lineB).push_back(number);
    }
  }
  std::vector<int> order;
  auto leave = [&order](std::deque<int>& line) {
    order.push_back(line.front());
    line.pop_front();
  };
  while (lineA.size() >= 2 && !lineB.empty()) {
    leave(lineA);
    leave(lineA);
    leave(lineB);
  }
  while (!lineA.empty()) {
    leave(lineA);
  }
  while (!lineB.empty()) {
    leave(lineB);
  }
  std::string out(kTwinservePrompt);
  if (order.empty()) {
    out += kNobodyQueueing;
  }
  for (std::size_t i = 0; i < order.size(); ++i) {
    out += (i > 0 ? " " : "") + std::to_string(order[i]);
  }
  return ExpectedRun{out, done, in.toldToken()};
}

}  // namespace twinserve

#endif  // TESTS_TWINSERVE_SERVICE_REFERENCE_H_
