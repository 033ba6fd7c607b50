// Feeds arbitrary bytes to the merge-cost driver as its standard input.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "merge.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  NumberReader in =
      NumberReader::fromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  std::string printed;
  std::ostringstream diagnostics;
  OutputBuffer out = OutputBuffer::toString(printed);
  runMerge(in, out, diagnostics);
  return 0;
}
