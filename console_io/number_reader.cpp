#include "number_reader.h"

namespace console_io {

NumberReader::NumberReader(ByteSource& source, OutputBuffer* tied)
    : block_(new char[kBlockSize]),
      source_(source),
      tied_(tied),
      next_(block_.get()),
      end_(block_.get()) {}

bool NumberReader::refill() {
  if (exhausted_) {
    return false;
  }
  if (tied_ != nullptr) {
    tied_->flush();
  }
  SourceRead got = source_.read(block_.get(), kBlockSize);
  if (got.bytes == 0) {
    exhausted_ = true;
    error_ = got.error;
    return false;
  }
  next_ = block_.get();
  end_ = next_ + got.bytes;
  return true;
}

NumberRead NumberReader::readAcrossBlocks(int& value) {
  for (;;) {
    while (next_ != end_ && isSpace(*next_)) {
      ++next_;
    }
    if (next_ != end_) {
      break;
    }
    if (!refill()) {
      return error_ != 0 ? NumberRead::kReadError : NumberRead::kEnded;
    }
  }
  bool negative = *next_ == '-';
  if (negative || *next_ == '+') {
    ++next_;
  }
  // Leading zeros are not significant. Past ten significant digits the number
  // is beyond the 32-bit range whatever follows, so the count stops at eleven
  // and cannot wrap on any token.
  std::uint64_t magnitude = 0;
  bool anyDigit = false;
  int significant = 0;
  for (;;) {
    while (next_ != end_ && isDigit(*next_)) {
      anyDigit = true;
      if ((magnitude != 0 || *next_ != '0') && significant <= 10) {
        magnitude = magnitude * 10 + digitValue(*next_);
        ++significant;
      }
      ++next_;
    }
    // A number may go on in the next block; the end of the input ends it.
    if (next_ != end_ || !refill()) {
      break;
    }
  }
  if (error_ != 0) {
    return NumberRead::kReadError;
  }
  if (!anyDigit) {
    value = 0;
    return NumberRead::kNotANumber;
  }
  return counted(finishNumber(negative, magnitude, significant <= 10, value));
}

}  // namespace console_io
