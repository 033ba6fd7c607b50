#include "console_io/number_reader.h"

#include "console_io/console_text.h"
#include "console_io/quoted.h"

namespace console_io {

NumberReader::NumberReader(ByteSource& source, OutputBuffer* tied)
    : block_(new char[kBlockSize]),
      source_(source),
      tied_(tied),
      next_(block_.get()),
      end_(block_.get()) {}

void NumberReader::skipByteOrderMark() {
  const std::string_view kMark = kUtf8ByteOrderMark;
  started_ = true;
  std::size_t matched = 0;
  for (;;) {
    while (matched < 3 && next_ + matched != end_ && next_[matched] == kMark[matched]) {
      ++matched;
    }
    if (matched == 3) {
      next_ += 3;
      return;
    }
    // Only a part of a mark read so far: read on after it, in the same block.
    if (next_ + matched != end_ || exhausted_) {
      return;
    }
    if (tied_ != nullptr) {
      tied_->flush();
    }
    char* room = block_.get() + (end_ - block_.get());
    SourceRead got = source_.read(room, kBlockSize - static_cast<std::size_t>(end_ - block_.get()));
    if (got.bytes == 0) {
      exhausted_ = true;
      error_ = got.error;
      return;
    }
    end_ += got.bytes;
  }
}

void NumberReader::keepFailedToken(const char* from) {
  const char* stop = from;
  while (stop != end_ && !isSpace(*stop) &&
         failedToken_.size() + static_cast<std::size_t>(stop - from) <= kTokenShown) {
    ++stop;
  }
  failedToken_.append(from, static_cast<std::size_t>(stop - from));
}

NumberRead NumberReader::failedAt(const char* from) {
  keepFailedToken(from);
  for (;;) {
    while (next_ != end_ && !isSpace(*next_)) {
      ++next_;
    }
    // The input is read on only for the bytes a message quotes: an endless
    // token must not keep the reader from ever telling it.
    if (next_ != end_ || failedToken_.size() > kTokenShown || !refill()) {
      return NumberRead::kNotANumber;
    }
    keepFailedToken(next_);
  }
}

std::string NumberReader::quotedFailedToken() const {
  return quotedAscii(failedToken_, kTokenShown);
}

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
    if (!started_ && refill()) {
      skipByteOrderMark();
    }
    while (next_ != end_ && isSpace(*next_)) {
      ++next_;
    }
    if (next_ != end_) {
      break;
    }
    if (!refill()) {
      return error_ ? NumberRead::kReadError : NumberRead::kEnded;
    }
  }
  failedToken_.clear();
  const char* token = next_;
  bool negative = false;
  next_ = takeSign(next_, end_, negative);
  IntegerDigits digits;
  // A number may go on in the next block; the end of the input ends it, and
  // so do more digits than any 32-bit integer has. What of the token a block
  // held is kept before the next block is read over it.
  for (;;) {
    next_ = digits.take(next_, end_);
    if (next_ != end_ || digits.beyondAnyInt()) {
      break;
    }
    keepFailedToken(token);
    if (!refill()) {
      token = end_;
      break;
    }
    token = next_;
  }
  // A number the failure cut off; a failure met only while looking for a mark
  // at the start leaves the token before it as it is.
  if (error_ && next_ == end_) {
    return NumberRead::kReadError;
  }
  NumberRead read = counted(digits.store(negative, value));
  return read == NumberRead::kNotANumber ? failedAt(token) : read;
}

void tellUnreadable(const NumberReader& in, NumberRead failure, std::string_view item,
                    std::ostream& diagnostics) {
  if (failure == NumberRead::kNotANumber) {
    diagnostics << item << " is not a 32-bit integer: " << in.quotedFailedToken();
  } else {
    diagnostics << "cannot read " << item << ": " << in.error().message();
  }
}

}  // namespace console_io
