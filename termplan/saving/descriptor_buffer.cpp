/*
 * Collects stream output in a fixed array and writes it to a descriptor when the array fills or
 * the stream is flushed; the first error is kept and stops later writes.
 */
#include "termplan/saving/descriptor_buffer.h"

#include <cerrno>
#include <ostream>

#include "console_io/status.h"
#include "console_io/write_all.h"

namespace termplan {

DescriptorBuffer::DescriptorBuffer(int descriptor) : descriptor_(descriptor) {
  setp(buffer_, buffer_ + kBufferBytes);
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
  if (!drain()) {
    return traits_type::eof();
  }
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int DescriptorBuffer::sync() {
  return drain() ? 0 : -1;
}

bool DescriptorBuffer::drain() {
  if (!error_) {
    error_ = console_io::writeAll(descriptor_, pbase(), static_cast<std::size_t>(pptr() - pbase()));
  }
  // Emptied after a failure too: those bytes are dropped, not retried.
  setp(buffer_, buffer_ + kBufferBytes);
  return !error_;
}

std::error_code writeThrough(int descriptor, const StreamWriter& write) {
  DescriptorBuffer buffer(descriptor);
  std::ostream stream(&buffer);
  write(stream);
  stream.flush();
  if (buffer.error()) {
    return buffer.error();
  }
  // The stream can be in a failed state without a write error, as when `write` sets it; EIO then
  // stands for the unknown reason.
  return stream ? std::error_code() : console_io::errnoCode(EIO);
}

}  // namespace termplan
