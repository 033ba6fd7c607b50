// The one line every program here gives when its standard output was lost.
#ifndef CONSOLE_IO_LOST_OUTPUT_H_
#define CONSOLE_IO_LOST_OUTPUT_H_

#include <ostream>
#include <string_view>

namespace console_io {

// The system's message for errno `error`, or "unknown error" for 0, where the
// system gave no reason.
const char* systemReason(int error);

// Says on `diagnostics`, in one line naming `program`, that its output could
// not be written, and why: `error` is the errno of the write that failed, or 0
// where the system gave no reason.
void tellLostOutput(std::string_view program, int error, std::ostream& diagnostics);

}  // namespace console_io

#endif  // CONSOLE_IO_LOST_OUTPUT_H_
