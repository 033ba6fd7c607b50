// Running out of memory told in one line, wherever it happens.
#ifndef CONSOLE_IO_OUT_OF_MEMORY_H_
#define CONSOLE_IO_OUT_OF_MEMORY_H_

#include <new>
#include <ostream>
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

// Memory that ran out in one step of a run, carrying where, for the one line
// that tells it. Thrown in place of the std::bad_alloc it stands for.
class OutOfMemory : public std::bad_alloc {
 public:
  // `doing` completes "out of memory…", as in " while scheduling"; `line`,
  // when above 0, is the input line being read.
  explicit OutOfMemory(const char* doing, long long line = 0) : doing_(doing), line_(line) {}
  const char* doing() const { return doing_; }
  long long line() const { return line_; }
  const char* what() const noexcept override { return "out of memory"; }

  // Says on `diagnostics`, in one line naming `program`, where memory ran out.
  void tell(std::string_view program, std::ostream& diagnostics) const;

 private:
  const char* doing_;
  long long line_;
};

// Runs `step`; memory that runs out in it comes out as an OutOfMemory naming
// `doing`, unless it already says where.
template <typename Step>
auto inStep(const char* doing, Step step) -> decltype(step()) {
  try {
    return step();
  } catch (const OutOfMemory&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw OutOfMemory(doing);
  }
}

}  // namespace console_io

#endif  // CONSOLE_IO_OUT_OF_MEMORY_H_
