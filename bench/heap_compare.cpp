// Times heapmerge's merge on its own heap against the same merge on
// std::priority_queue, over the same values, and prints both and their ratio.
//   heap_compare [count] [repetitions]
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "heapmerge/merge.h"
#include "tests/heapmerge/merge_reference.h"

namespace heapmerge {
namespace {

using Clock = std::chrono::steady_clock;

// Copies the values in from the second slot on, then orders them with one buildHeap call instead
// of pushing them singly. The slots are made anew on each call, so no repetition starts from a
// queue already merged.
std::string mergeOnOwnHeap(const std::vector<std::int64_t>& values) {
  int n = static_cast<int>(values.size());
  HeapSlots<std::int64_t> slots(n);
  std::copy(values.begin(), values.end(), slots.data() + 1);
  Priority_Queue<std::int64_t> queue;
  queue.adopt(std::move(slots), n);
  queue.buildHeap();
  return mergeCost(queue).toDecimal();
}

std::string mergeOnStandardHeap(const std::vector<std::int64_t>& values) {
  return decimal(standardHeapMerge(values));
}

// The clock covers the whole call, so building the heap and turning the total into decimal text
// count along with the merge; `total` keeps the last run's result.
template <typename Merge>
double medianSeconds(Merge merge, const std::vector<std::int64_t>& values, int repetitions,
                     std::string& total) {
  std::vector<double> seconds;
  for (int r = 0; r < repetitions; ++r) {
    auto start = Clock::now();
    total = merge(values);
    seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  // Once sorted, the middle time is at size / 2: index 3 of 7 runs, or the upper of the two middle
  // ones, index 2 of 4.
  std::sort(seconds.begin(), seconds.end());
  return seconds[seconds.size() / 2];
}

}  // namespace
}  // namespace heapmerge

int main(int argc, char** argv) {
  int count = argc > 1 ? std::atoi(argv[1]) : 1000000;
  int repetitions = argc > 2 ? std::atoi(argv[2]) : 7;
  // The seed is fixed, so runs built with the same standard library time the same values.
  std::mt19937 random(20261220);
  std::uniform_int_distribution<int> value(1, 1000000000);
  std::vector<std::int64_t> values(static_cast<std::size_t>(count));
  for (auto& v : values) {
    v = value(random);
  }
  std::string own;
  std::string standard;
  double ownSeconds = heapmerge::medianSeconds(heapmerge::mergeOnOwnHeap, values, repetitions, own);
  double standardSeconds =
      heapmerge::medianSeconds(heapmerge::mergeOnStandardHeap, values, repetitions, standard);
  if (own != standard) {
    std::fprintf(stderr, "the two heaps disagree on the total\n");
    return 1;
  }
  // A ratio above 1 means the program's own heap was slower: 0.05 s against 0.04 s gives 1.25.
  std::printf(
      "%d values, median of %d runs: Priority_Queue %.4f s, std::priority_queue %.4f s, "
      "ratio %.2f\n",
      count, repetitions, ownSeconds, standardSeconds, ownSeconds / standardSeconds);
  return 0;
}
