// A POSIX file descriptor as an OutputBuffer's back end: a file being saved,
// or a program's own standard output, its bytes as they are.
#ifndef CONSOLE_IO_DESCRIPTOR_SINK_H_
#define CONSOLE_IO_DESCRIPTOR_SINK_H_

#include <cstddef>
#include <system_error>

#include "console_io/byte_streams.h"
#include "console_io/write_all.h"

#ifdef _WIN32
#include <string>

#include "console_io/utf16.h"
#endif

namespace console_io {

// Writes every byte to a descriptor it does not own, whole, going on after a
// signal interrupts it. On Windows a descriptor open on a console is written
// in UTF-16 from the UTF-8 bytes, so that they read right whatever its code
// page; any other gets the bytes as they are.
class DescriptorSink final : public ByteSink {
 public:
  explicit DescriptorSink(int descriptor);
  std::error_code write(const char* bytes, std::size_t count) override;
  TextForm textForm() const override { return TextForm::kUtf8; }

 private:
  int descriptor_;
#ifdef _WIN32
  void* console_;  // the console's handle, or null where the descriptor is on none
  Utf8ToUtf16 converter_;
  std::u16string units_;
#endif
};

#ifndef _WIN32
inline DescriptorSink::DescriptorSink(int descriptor) : descriptor_(descriptor) {}

inline std::error_code DescriptorSink::write(const char* bytes, std::size_t count) {
  return writeAll(descriptor_, bytes, count);
}
#endif

}  // namespace console_io

#endif  // CONSOLE_IO_DESCRIPTOR_SINK_H_
