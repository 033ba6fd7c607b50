// What a save writes: a function that streams the file's bytes.
#ifndef TERMPLAN_SAVING_STREAM_WRITER_H_
#define TERMPLAN_SAVING_STREAM_WRITER_H_

#include <functional>
#include <ostream>

namespace termplan {

// Writes a file's bytes; it may be called more than once, and must write the
// same bytes each time.
using StreamWriter = std::function<void(std::ostream&)>;

}  // namespace termplan

#endif  // TERMPLAN_SAVING_STREAM_WRITER_H_
