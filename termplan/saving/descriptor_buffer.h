// A stream buffer over a file descriptor, for files that a file stream cannot
// reach: a temporary file made by mkstemp, or the program's own standard output.
#ifndef TERMPLAN_SAVING_DESCRIPTOR_BUFFER_H_
#define TERMPLAN_SAVING_DESCRIPTOR_BUFFER_H_

#include <cstddef>
#include <streambuf>
#include <system_error>

#include "termplan/saving/stream_writer.h"

namespace termplan {

// Does not own the descriptor, and writes out only on overflow and sync: the
// caller flushes before it checks error().
class DescriptorBuffer : public std::streambuf {
 public:
  explicit DescriptorBuffer(int descriptor);
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

  // Why the first failed write failed; none while none did.
  const std::error_code& error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  static constexpr std::size_t kBufferBytes = 1 << 14;

  // Writes out what is buffered; false once a write has failed.
  bool drain();

  int descriptor_;
  std::error_code error_;
  char buffer_[kBufferBytes];
};

// Runs `write` into `descriptor` through a DescriptorBuffer and flushes; no
// error, or why the first write failed.
std::error_code writeThrough(int descriptor, const StreamWriter& write);

}  // namespace termplan

#endif  // TERMPLAN_SAVING_DESCRIPTOR_BUFFER_H_
