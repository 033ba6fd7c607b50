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
  bool negative = false;
  next_ = takeSign(next_, end_, negative);
  IntegerDigits digits;
  // A number may go on in the next block; the end of the input ends it.
  do {
    next_ = digits.take(next_, end_);
  } while (next_ == end_ && refill());
  if (error_ != 0) {
    return NumberRead::kReadError;
  }
  return counted(digits.store(negative, value));
}

}  // namespace console_io
