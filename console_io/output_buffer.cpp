/*
 * Copies output into a fixed block that goes to the sink when a put finds no room or a flush is
 * asked for. The first write error stays in the object until finish reports it. The destructor
 * flushes but tells nobody of a failure, so call finish first.
 */
#include "console_io/output_buffer.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "console_io/lost_output.h"

namespace console_io {

const char OutputBuffer::kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

OutputBuffer::OutputBuffer(ByteSink& sink, std::size_t capacity)
    : sink_(sink), form_(sink.textForm()), capacity_(capacity), buffer_(new char[capacity]) {
  assert(capacity >= kSmallestCapacity && "OutputBuffer: capacity below the smallest");
}

OutputBuffer::~OutputBuffer() {
  flush();
}

void OutputBuffer::put(std::string_view text) {
  while (!text.empty()) {
    if (used_ == capacity_) {
      flush();
    }
    // Fills what room is left: with capacity 16 and 10 used, a 20-byte text goes in as 6, a flush,
    // then 14.
    std::size_t taken = std::min(text.size(), capacity_ - used_);
    std::memcpy(buffer_.get() + used_, text.data(), taken);
    used_ += taken;
    text.remove_prefix(taken);
  }
}

void OutputBuffer::flush() {
  if (used_ == 0) {
    return;
  }
  // Recorded even when the block is dropped, and before used_ is reset, since atLineStart relies
  // on it once the buffer is empty.
  lastFlushed_ = buffer_[used_ - 1];
  if (!error_) {
    error_ = sink_.write(buffer_.get(), used_);
  }
  used_ = 0;
}

bool OutputBuffer::finish(std::string_view program, std::ostream& diagnostics) {
  flush();
  return !tellIfLost(program, error_, diagnostics);
}

}  // namespace console_io
