// Holds the number reader against a stream's formatted int read on arbitrary
// bytes, cut into blocks and failing at their end as the bytes choose: the
// same values, the same failing read, the same value stored by it.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "console_io/number_reader.h"
#include "fuzz/abort_on.h"
#include "tests/console_io/memory_streams.h"
#include "tests/console_io/stream_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedRun fuzzed = takeApart(data, size);
  StreamReader expected(fuzzed.input.bytes(), fuzzed.input.failure());
  console_io::NumberReader reader(fuzzed.input);
  std::vector<Read> reads = readAll(reader);
  std::vector<Read> expectedReads = readAll(expected);
  if (reads != expectedReads) {
    std::ostringstream failure;
    failure << "read " << reads.size() << " times, expected " << expectedReads.size()
            << "; the last read " << reads.back() << ", expected " << expectedReads.back();
    abortOn(failure.str());
  }
  return 0;
}
