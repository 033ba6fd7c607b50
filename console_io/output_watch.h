// Telling the user when the console output could not be written.
#ifndef CONSOLE_IO_OUTPUT_WATCH_H_
#define CONSOLE_IO_OUTPUT_WATCH_H_

#include <ostream>
#include <streambuf>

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
  // `diagnostics` in one line naming `program` and returns false.
  bool written(const char* program, std::ostream& diagnostics);

 private:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int sync() override;
  void noteFailure();

  std::ostream& watched_;
  std::streambuf* target_;
  int firstError_ = 0;  // errno of the first failed write, 0 while none failed
  bool failed_ = false;
};

#endif  // CONSOLE_IO_OUTPUT_WATCH_H_
