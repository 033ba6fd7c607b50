// Standard error sent to the null device for a while: libxlsxwriter prints
// its own words there, which the viewer tells in its own.
#ifndef TERMPLAN_VIEW_QUIET_STANDARD_ERROR_H_
#define TERMPLAN_VIEW_QUIET_STANDARD_ERROR_H_

namespace termplan::view {

// Descriptor 2 goes to /dev/null (on Windows NUL) while one lives, and back when it goes.
class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_QUIET_STANDARD_ERROR_H_
