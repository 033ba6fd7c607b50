// Back ends an OutputBuffer writes to besides standard output: a string that
// keeps the bytes, a count that keeps only how many there were.
#ifndef CONSOLE_IO_SINKS_H_
#define CONSOLE_IO_SINKS_H_

#include <cstddef>
#include <new>
#include <string>
#include <system_error>

#include "console_io/byte_streams.h"

namespace console_io {

// Appends every byte to a string, which must outlive it. A write the string
// finds no memory for fails, as a string stream's does, and keeps none of it.
class StringSink final : public ByteSink {
 public:
  explicit StringSink(std::string& bytes) : bytes_(bytes) {}
  std::error_code write(const char* bytes, std::size_t count) override {
    try {
      bytes_.append(bytes, count);
    } catch (const std::bad_alloc&) {
      return std::make_error_code(std::errc::not_enough_memory);
    }
    return {};
  }
  TextForm textForm() const override { return TextForm::kUtf8; }

 private:
  std::string& bytes_;
};

// Counts the bytes and keeps none: the size of what a writer writes, found
// without holding it.
class CountingSink final : public ByteSink {
 public:
  std::error_code write(const char* /*bytes*/, std::size_t count) override {
    count_ += count;
    return {};
  }
  TextForm textForm() const override { return TextForm::kUtf8; }
  std::size_t count() const { return count_; }

 private:
  std::size_t count_ = 0;
};

}  // namespace console_io

#endif  // CONSOLE_IO_SINKS_H_
