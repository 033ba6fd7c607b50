#include "number_reader.h"

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Reads up to `size` bytes of standard input; the count, 0 at its end, or -1.
std::ptrdiff_t readStandardInput(char* buffer, std::size_t size) {
#ifdef _WIN32
  // _read, unlike fread, returns after one line at a console, and keeps text mode.
  return _read(0, buffer, static_cast<unsigned>(size));
#else
  ssize_t got;
  do {
    got = ::read(STDIN_FILENO, buffer, size);
  } while (got < 0 && errno == EINTR);
  return got;
#endif
}

}  // namespace

NumberReader::NumberReader(std::unique_ptr<char[]> block, OutputBuffer* tied,
                           std::string_view bytes, bool exhausted)
    : block_(std::move(block)),
      tied_(tied),
      next_(bytes.data()),
      end_(bytes.data() + bytes.size()),
      exhausted_(exhausted) {}

NumberReader NumberReader::fromStandardInput(OutputBuffer* tied) {
  return NumberReader(std::unique_ptr<char[]>(new char[kBlockSize]), tied, std::string_view(),
                      false);
}

NumberReader NumberReader::fromBytes(std::string_view bytes) {
  return NumberReader(nullptr, nullptr, bytes, true);
}

bool NumberReader::refill() {
  if (exhausted_) {
    return false;
  }
  if (tied_ != nullptr) {
    tied_->flush();
  }
  std::ptrdiff_t got = readStandardInput(block_.get(), kBlockSize);
  if (got <= 0) {
    exhausted_ = true;
    if (got < 0) {
      error_ = errno;
    }
    return false;
  }
  next_ = block_.get();
  end_ = next_ + got;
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
  // Ten significant digits fit in 64 bits; any more pass the limit. Leading
  // zeros are not significant.
  std::uint64_t magnitude = 0;
  bool anyDigit = false;
  int significant = 0;
  for (;;) {
    while (next_ != end_ && isDigit(*next_)) {
      anyDigit = true;
      if (magnitude != 0 || *next_ != '0') {
        if (significant < 11) {
          magnitude = magnitude * 10 + static_cast<unsigned>(*next_ - '0');
        }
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
  return finishNumber(negative, magnitude, significant <= 10, value);
}
