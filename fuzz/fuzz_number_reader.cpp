// Holds a program's number reader against a stream's formatted int read on
// arbitrary bytes: the same values, the same failing read and the same value
// stored by it. Built once against each program's own copy of the reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "number_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  NumberReader reader = NumberReader::fromBytes(bytes);
  std::istringstream stream(bytes);
  for (;;) {
    int value = -77;
    NumberRead result = reader.read(value);
    // Skipping whitespace first tells the end of the input from a bad token.
    if ((stream >> std::ws).eof()) {
      if (result != NumberRead::kEnded) {
        std::abort();
      }
      return 0;
    }
    int expected = -77;
    bool read = static_cast<bool>(stream >> expected);
    if (result != (read ? NumberRead::kValue : NumberRead::kNotANumber) || value != expected) {
      std::abort();
    }
    if (!read) {
      return 0;
    }
  }
}
