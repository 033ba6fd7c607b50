// listmeet's run put as plainly as it can be: the sequences in std::vector,
// read by a stream. Sorted sequences meet by what the intersection means, each
// value of the second that the first holds too, with no walk at all; others
// (which the program walks as they stand) by the same walk over them by index.
#ifndef TESTS_LISTMEET_COMMON_VALUES_REFERENCE_H_
#define TESTS_LISTMEET_COMMON_VALUES_REFERENCE_H_

#include <algorithm>
#include <string>
#include <vector>

#include "tests/console_io/in_process_run.h"
#include "tests/console_io/stream_reader.h"
#include "tests/support/console_texts.h"

namespace listmeet {

// What meetLists must give for `bytes`, when the input fails at their end
// with errno `failure` (0: it simply ends).
inline ExpectedRun commonValuesReference(const std::string& bytes, int failure) {
  using console_io::NumberRead;
  StreamReader in(bytes, failure);
  std::vector<int> lists[2];
  bool done = true;
  // A failed read ends all reading; a value of 0 or below ends a sequence.
  for (std::vector<int>& list : lists) {
    while (done) {
      int value = 0;
      done = in.read(value) == NumberRead::kValue;
      if (!done || value <= 0) {
        break;
      }
      list.push_back(value);
    }
  }
  const std::vector<int>& first = lists[0];
  const std::vector<int>& second = lists[1];
  std::string out(kListmeetPrompt);
  if (first.empty() || second.empty()) {
    return ExpectedRun{out + "NULL\n", done, in.toldToken()};
  }
  std::string shared;
  if (std::is_sorted(first.begin(), first.end()) && std::is_sorted(second.begin(), second.end())) {
    for (int value : second) {
      if (std::binary_search(first.begin(), first.end(), value)) {
        shared += std::to_string(value) + " ";
      }
    }
    return ExpectedRun{out + (shared.empty() ? "NULL" : shared), done, in.toldToken()};
  }
  // Only the second list's index moves on a match, so its repetitions repeat.
  for (std::size_t i = 0, j = 0; i < first.size() && j < second.size();) {
    if (first[i] == second[j]) {
      shared += std::to_string(second[j++]) + " ";
    } else if (first[i] > second[j]) {
      ++j;
    } else {
      ++i;
    }
  }
  return ExpectedRun{out + (shared.empty() ? "NULL" : shared), done, in.toldToken()};
}

}  // namespace listmeet

#endif  // TESTS_LISTMEET_COMMON_VALUES_REFERENCE_H_
