// Feeds arbitrary bytes to the merge-cost driver as its standard input.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "merge.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  std::ostringstream diagnostics;
  runMerge(in, out, diagnostics);
  return 0;
}
