// Feeds arbitrary bytes to the list intersection as its standard input.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "listmeet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  NumberReader in =
      NumberReader::fromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  std::string printed;
  std::ostringstream diagnostics;
  {
    OutputBuffer out = OutputBuffer::toString(printed);
    meetLists(in, out, diagnostics);
  }
  resetLists();
  // Only the three fresh header nodes remain.
  if (nodesInUse() != 3) {
    __builtin_trap();
  }
  return 0;
}
