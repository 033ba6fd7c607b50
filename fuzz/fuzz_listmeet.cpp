// Feeds arbitrary bytes to the list intersection as its standard input.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "listmeet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  std::ostringstream diagnostics;
  meetLists(in, out, diagnostics);
  resetLists();
  return 0;
}
