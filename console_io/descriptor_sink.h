// A POSIX file descriptor as an OutputBuffer's back end: a file being saved,
// or a program's own standard output, its bytes as they are.
#ifndef CONSOLE_IO_DESCRIPTOR_SINK_H_
#define CONSOLE_IO_DESCRIPTOR_SINK_H_

#include <cstddef>
#include <system_error>

#include "console_io/byte_streams.h"
#include "console_io/write_all.h"

namespace console_io {

// Writes every byte to a descriptor it does not own, whole, going on after a
// signal interrupts it.
class DescriptorSink final : public ByteSink {
 public:
  explicit DescriptorSink(int descriptor) : descriptor_(descriptor) {}
  std::error_code write(const char* bytes, std::size_t count) override {
    return writeAll(descriptor_, bytes, count);
  }
  TextForm textForm() const override { return TextForm::kUtf8; }

 private:
  int descriptor_;
};

}  // namespace console_io

#endif  // CONSOLE_IO_DESCRIPTOR_SINK_H_
