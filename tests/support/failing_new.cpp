// Preloaded into a program under test (LD_PRELOAD) to make memory run out:
// from call number FAIL_ALLOCATION of operator new on, every allocation fails
// as the library's own would, by the new handler or std::bad_alloc.
#include <cstdlib>

#include "tests/support/replaced_new.h"

namespace {

long callsMade = 0;

long firstFailingCall() {
  static const long first = [] {
    const char* number = std::getenv("FAIL_ALLOCATION");
    return number != nullptr ? std::atol(number) : 0;
  }();
  return first;
}

}  // namespace

bool allocationFails() {
  ++callsMade;
  return firstFailingCall() > 0 && callsMade >= firstFailingCall();
}
