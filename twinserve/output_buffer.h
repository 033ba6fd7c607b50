// The program's output, gathered in one buffer and written a block at a time.
#ifndef TWINSERVE_OUTPUT_BUFFER_H_
#define TWINSERVE_OUTPUT_BUFFER_H_

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>

class OutputBuffer {
 public:
  // Writes to standard output (in text mode on Windows, as the C library opens it).
  static OutputBuffer toStandardOutput();
  // Appends to `sink`, for running the program in-process.
  static OutputBuffer toString(std::string& sink);

  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;
  // Flushes what is left.
  ~OutputBuffer();

  void put(char c) {
    if (used_ == kCapacity) {
      flush();
    }
    buffer_[used_++] = c;
  }
  void put(const char* text);
  // In decimal, as a stream writes an int.
  void putNumber(int value) {
    if (kCapacity - used_ < 11) {
      flush();
    }
    // Stores through a local pointer: a char store may alias used_, which
    // would otherwise be reloaded after every digit.
    char* cursor = buffer_.get() + used_;
    // Working in unsigned keeps the magnitude of INT_MIN representable.
    unsigned magnitude = static_cast<unsigned>(value);
    if (value < 0) {
      *cursor++ = '-';
      magnitude = 0u - magnitude;
    }
    int length = decimalLength(magnitude);
    char* digit = cursor + length;
    // Two digits a time halves the divisions.
    while (magnitude >= 100) {
      unsigned pair = magnitude % 100;
      magnitude /= 100;
      *--digit = kDigitPairs[2 * pair + 1];
      *--digit = kDigitPairs[2 * pair];
    }
    if (magnitude >= 10) {
      *--digit = kDigitPairs[2 * magnitude + 1];
      *--digit = kDigitPairs[2 * magnitude];
    } else {
      *--digit = static_cast<char>('0' + magnitude);
    }
    used_ = static_cast<std::size_t>(cursor + length - buffer_.get());
  }

  // True before anything is put and after a line end, so that what follows
  // the output (the pause prompt) can start a line of its own.
  bool atLineStart() const { return (used_ > 0 ? buffer_[used_ - 1] : lastFlushed_) == '\n'; }

  // Writes out what is buffered; after a failed write the rest is dropped.
  void flush();

  // Flushes; when any output was lost, says why on `diagnostics` in one line
  // naming `program` and returns false.
  bool finish(const char* program, std::ostream& diagnostics);

 private:
  static constexpr std::size_t kCapacity = 1 << 16;

  static const char kDigitPairs[];

  static int decimalLength(unsigned value) {
    int length = 1;
    for (unsigned bound = 10; value >= bound && length < 10; bound *= 10) {
      ++length;
    }
    return length;
  }

  explicit OutputBuffer(std::string* sink);

  // Invariants: buffer_[0, used_) is written out by the next flush; once
  // error_ is set (errno of the first failed write) nothing more is written;
  // lastFlushed_ is the last byte flushed, '\n' while none was.
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  char lastFlushed_ = '\n';
  std::string* sink_;  // null for standard output
  int error_ = 0;
};

#endif  // TWINSERVE_OUTPUT_BUFFER_H_
