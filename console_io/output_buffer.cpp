/*
 * Takes the slower paths of the buffer: pieces that do not fit, wide integers, text built in place
 * and the flush. Bytes leave in the order they were put, the block before text_. All of them reach
 * the sink through write(), which stops calling it after the first error.
 */
#include "console_io/output_buffer.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace console_io {

// Pair n starts at index 2n: 42 is at 84 and 85.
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

void OutputBuffer::putAcrossBlocks(std::string_view text) {
  spill();
  copyIn(text);
}

void OutputBuffer::copyIn(std::string_view text) {
  while (!text.empty()) {
    if (used_ == capacity_) {
      writeBlock();
    }
    std::size_t taken = std::min(text.size(), capacity_ - used_);
    std::memcpy(buffer_.get() + used_, text.data(), taken);
    used_ += taken;
    text.remove_prefix(taken);
  }
}

namespace {

template <typename Integer>
void putDecimal(OutputBuffer& out, Integer value) {
  // The longest 64-bit value takes 20 characters, so to_chars cannot run out of room.
  char digits[24];
  std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
  out.put(std::string_view(digits, static_cast<std::size_t>(end.ptr - digits)));
}

}  // namespace

void OutputBuffer::putWide(long long value) {
  putDecimal(*this, value);
}

void OutputBuffer::putWide(unsigned long long value) {
  putDecimal(*this, value);
}

void OutputBuffer::moveText() {
  // A piece longer than a block goes out as it stands, not a block at a time.
  if (text_.size() > capacity_) {
    // The block was put before text_, so it has to go first.
    writeBlock();
    write(text_.data(), text_.size());
  } else {
    copyIn(text_);
  }
  text_.clear();
}

bool OutputBuffer::atLineStart() const {
  // Newest bytes first: text_, then the block, then what was already flushed.
  char last = !text_.empty() ? text_.back() : used_ > 0 ? buffer_[used_ - 1] : lastFlushed_;
  return last == '\n';
}

void OutputBuffer::write(const char* bytes, std::size_t count) {
  if (count == 0) {
    return;
  }
  // Noted even after an error, when the bytes are dropped, so atLineStart() still follows what was
  // put.
  lastFlushed_ = bytes[count - 1];
  if (!error_) {
    error_ = sink_.write(bytes, count);
  }
}

void OutputBuffer::flush() {
  spill();
  writeBlock();
}

bool OutputBuffer::finish(std::string_view program, std::ostream& diagnostics,
                          ReaderGone readerGone) {
  flush();
  return !tellIfLost(program, error_, diagnostics, readerGone);
}

}  // namespace console_io
