/*
 * Gathers output in a fixed-size buffer and passes it on in bulk, to a string when sink_ is set
 * and otherwise to standard output. The first write error stays in error_; from then on flush
 * discards what it is given. finish does the last flush and reports that error.
 */
#include "output_buffer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

// Writes all of `bytes` to standard output; returns 0, or errno of the failure.
int writeStandardOutput(const char* bytes, std::size_t count) {
#ifdef _WIN32
  // The C library's stream keeps Windows' text mode, which turns "\n" into "\r\n".
  if (std::fwrite(bytes, 1, count, stdout) != count || std::fflush(stdout) != 0) {
    // EIO stands in when errno is 0, because returning 0 would mean success.
    return errno != 0 ? errno : EIO;
  }
#else
  while (count > 0) {
    ssize_t written = ::write(STDOUT_FILENO, bytes, count);
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    // One write may take only part: of 100 bytes with 60 written, the loop goes on with the last
    // 40.
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
#endif
  return 0;
}

}  // namespace

const char OutputBuffer::kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

OutputBuffer::OutputBuffer(std::string* sink) : buffer_(new char[kCapacity]), sink_(sink) {}

OutputBuffer OutputBuffer::toStandardOutput() {
  return OutputBuffer(nullptr);
}

OutputBuffer OutputBuffer::toString(std::string& sink) {
  return OutputBuffer(&sink);
}

// A failure here goes unreported, so call finish first to learn of it.
OutputBuffer::~OutputBuffer() {
  flush();
}

void OutputBuffer::put(const char* text) {
  for (; *text != '\0'; ++text) {
    put(*text);
  }
}

void OutputBuffer::flush() {
  if (used_ == 0) {
    return;
  }
  lastFlushed_ = buffer_[used_ - 1];
  if (error_ == 0) {
    if (sink_ != nullptr) {
      sink_->append(buffer_.get(), used_);
    } else {
      error_ = writeStandardOutput(buffer_.get(), used_);
    }
  }
  used_ = 0;
}

bool OutputBuffer::finish(const char* program, std::ostream& diagnostics) {
  flush();
  if (error_ == 0) {
    return true;
  }
  diagnostics << program << ": cannot write the output: " << std::strerror(error_) << '\n';
  return false;
}
