#include "console_io/out_of_memory.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace console_io {

namespace {

// The name, kept where telling it needs no memory.
char programName[64] = "";
// Set by the first failed allocation, for a terminate that has no exception
// to show for it: the runtime could not even make the std::bad_alloc.
bool memoryRanOut = false;

[[noreturn]] void noteAndThrow() {
  memoryRanOut = true;
  throw std::bad_alloc();
}

bool terminatedForWantOfMemory() {
  std::exception_ptr current = std::current_exception();
  if (current == nullptr) {
    return memoryRanOut;
  }
  try {
    std::rethrow_exception(current);
  } catch (const std::bad_alloc&) {
    return true;
  } catch (...) {
    return false;
  }
}

[[noreturn]] void endOnTerminate() {
  if (terminatedForWantOfMemory()) {
    // No allocation from here on: the stream's own buffer, if any, is there.
    std::fputs(programName, stderr);
    std::fputs(": out of memory\n", stderr);
    std::fflush(stderr);
    std::_Exit(1);
  }
  std::abort();
}

}  // namespace

void endOutOfMemoryInOneLine(std::string_view program) {
  std::size_t length = std::min(program.size(), sizeof programName - 1);
  program.copy(programName, length);
  programName[length] = '\0';
  std::set_new_handler(noteAndThrow);
  std::set_terminate(endOnTerminate);
}

void OutOfMemory::tell(std::string_view program, std::ostream& diagnostics) const {
  diagnostics << program << ": out of memory" << doing_;
  if (line_ > 0) {
    diagnostics << " at line " << line_;
  }
  diagnostics << '\n';
}

}  // namespace console_io
