#include "console_io/output_watch.h"

#include <cerrno>

#include "console_io/lost_output.h"

OutputWatch::OutputWatch(std::ostream& watched) : watched_(watched), target_(watched.rdbuf()) {
  watched_.rdbuf(this);
}

OutputWatch::~OutputWatch() {
  watched_.rdbuf(target_);
}

bool OutputWatch::written(const char* program, std::ostream& diagnostics) {
  watched_.flush();
  if (!failed_ && watched_.good()) {
    return true;
  }
  console_io::tellLostOutput(program, firstError_, diagnostics);
  return false;
}

OutputWatch::int_type OutputWatch::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) {
    return traits_type::not_eof(c);
  }
  if (traits_type::eq_int_type(target_->sputc(traits_type::to_char_type(c)), traits_type::eof())) {
    noteFailure();
    return traits_type::eof();
  }
  return c;
}

std::streamsize OutputWatch::xsputn(const char* bytes, std::streamsize count) {
  std::streamsize written = target_->sputn(bytes, count);
  if (written != count) {
    noteFailure();
  }
  return written;
}

int OutputWatch::sync() {
  if (target_->pubsync() != 0) {
    noteFailure();
    return -1;
  }
  return 0;
}

void OutputWatch::noteFailure() {
  if (!failed_) {
    failed_ = true;
    firstError_ = errno;
  }
}
