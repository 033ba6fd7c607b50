/*
 * Points descriptor 2 at the null device on construction and restores it from a saved duplicate on
 * destruction.
 */
#include "termplan-view/quiet_standard_error.h"

#include <fcntl.h>
#include <unistd.h>

namespace termplan::view {

QuietStandardError::QuietStandardError() : saved_(dup(STDERR_FILENO)) {
  int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (saved_ >= 0 && null >= 0) {
    dup2(null, STDERR_FILENO);
  }
  // Descriptor 2 keeps its own duplicate.
  if (null >= 0) {
    close(null);
  }
}

QuietStandardError::~QuietStandardError() {
  if (saved_ >= 0) {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
}

}  // namespace termplan::view
