// Feeds arbitrary bytes to the service desk as its standard input.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "service.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  NumberReader in =
      NumberReader::fromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  std::string printed;
  std::ostringstream diagnostics;
  {
    OutputBuffer out = OutputBuffer::toString(printed);
    Service_Desk desk;
    desk.serve(in, out, diagnostics);
  }
  // Every node a person took is given back once the desk is gone.
  if (nodesInUse() != 0) {
    __builtin_trap();
  }
  return 0;
}
