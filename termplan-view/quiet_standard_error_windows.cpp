/*
 * Swaps descriptor 2 for NUL in the constructor and puts the saved duplicate back in the
 * destructor.
 */
#include <fcntl.h>
#include <io.h>

#include "termplan-view/quiet_standard_error.h"

namespace termplan::view {

QuietStandardError::QuietStandardError() : saved_(_dup(2)) {
  int null = _open("NUL", _O_WRONLY | _O_BINARY | _O_NOINHERIT);
  if (saved_ >= 0 && null >= 0) {
    _dup2(null, 2);
  }
  if (null >= 0) {
    _close(null);
  }
}

QuietStandardError::~QuietStandardError() {
  // Negative when _dup failed, and then nothing was redirected.
  if (saved_ >= 0) {
    _dup2(saved_, 2);
    _close(saved_);
  }
}

}  // namespace termplan::view
