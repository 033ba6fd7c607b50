// Telling the user when a stream's output could not be written, and why.
#ifndef CONSOLE_IO_OUTPUT_WATCH_H_
#define CONSOLE_IO_OUTPUT_WATCH_H_

#include <ostream>
#include <streambuf>
#include <string_view>
#include <system_error>

#include "console_io/lost_output.h"

namespace console_io {

// Stands between a stream and its buffer for as long as it lives, keeping the
// system's reason for the first write that failed. The reason has to be taken
// when the write fails: later calls (a path that does not open) overwrite errno.
class OutputWatch : private std::streambuf {
 public:
  explicit OutputWatch(std::ostream& watched);
  ~OutputWatch() override;
  OutputWatch(const OutputWatch&) = delete;
  OutputWatch& operator=(const OutputWatch&) = delete;

  // Flushes the watched stream; when any of its output was lost, says why on
  // `diagnostics` in one line naming `program`, as tellIfLost does, and
  // returns false.
  bool written(std::string_view program, std::ostream& diagnostics,
               ReaderGone readerGone = ReaderGone::kTold);

 private:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int sync() override;
  void noteFailure();

  std::ostream& watched_;
  std::streambuf* target_;
  std::error_code firstError_;  // why the first failed write failed; none while none did
};

}  // namespace console_io

#endif  // CONSOLE_IO_OUTPUT_WATCH_H_
