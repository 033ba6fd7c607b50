// What a save writes: a function that puts the file's bytes into a buffered
// output, and writing it whole to a descriptor.
#ifndef TERMPLAN_SAVING_STREAM_WRITER_H_
#define TERMPLAN_SAVING_STREAM_WRITER_H_

#include <functional>
#include <system_error>

#include "console_io/output_buffer.h"

namespace termplan {

// Writes a file's bytes; it may be called more than once, and must write the
// same bytes each time.
using StreamWriter = std::function<void(console_io::OutputBuffer&)>;

// Runs `write` into `descriptor` and flushes; no error, or why the first
// write failed.
std::error_code writeThrough(int descriptor, const StreamWriter& write);

}  // namespace termplan

#endif  // TERMPLAN_SAVING_STREAM_WRITER_H_
