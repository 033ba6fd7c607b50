// Running out of memory told in one line, wherever it happens.
#ifndef CONSOLE_IO_OUT_OF_MEMORY_H_
#define CONSOLE_IO_OUT_OF_MEMORY_H_

#include <string_view>

namespace console_io {

// From now on, running out of memory that nothing catches ends the program
// with "<program>: out of memory" on standard error and status 1, never an
// abort: memory that runs out before main (a program-wide table), in a
// handler that itself needs memory, or where the C++ runtime has no room left
// even to throw. Every other std::terminate still aborts, as a real fault
// should. Call it before anything that may allocate, first of all before the
// program-wide tables are built.
void endOutOfMemoryInOneLine(std::string_view program);

// Calls endOutOfMemoryInOneLine when built: for a program whose program-wide
// objects are built before main, and may already find no memory, one of
// these is built before them.
class OutOfMemoryToldFromStartUp {
 public:
  explicit OutOfMemoryToldFromStartUp(std::string_view program) {
    endOutOfMemoryInOneLine(program);
  }
};

}  // namespace console_io

#endif  // CONSOLE_IO_OUT_OF_MEMORY_H_
