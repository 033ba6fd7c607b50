// Telling the user when the program's output could not be written.
#ifndef TWINSERVE_OUTPUT_CHECK_H_
#define TWINSERVE_OUTPUT_CHECK_H_

#include <ostream>

// Flushes `out`; when any of its output was lost, says why on `diagnostics` in
// one line naming `program` and returns false.
bool outputWritten(std::ostream& out, const char* program, std::ostream& diagnostics);

#endif  // TWINSERVE_OUTPUT_CHECK_H_
