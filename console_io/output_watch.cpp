/*
 * Puts itself in place of a stream's buffer and passes every character, block and flush on to the
 * real one. It sets up no put area, so single characters arrive through overflow and nothing is
 * held back here. The first failure is remembered until written reports it.
 */
#include "console_io/output_watch.h"

#include "console_io/status.h"

namespace console_io {

OutputWatch::OutputWatch(std::ostream& watched) : watched_(watched), target_(watched.rdbuf()) {
  watched_.rdbuf(this);
}

// The watched stream must still exist here; setting its buffer also clears its error state.
OutputWatch::~OutputWatch() {
  watched_.rdbuf(target_);
}

bool OutputWatch::written(std::string_view program, std::ostream& diagnostics,
                          ReaderGone readerGone) {
  // Flushing first lets a failure that shows only in sync be noted before firstError_ is examined.
  watched_.flush();
  if (!firstError_ && !watched_.good()) {
    // Failed before the watch began, or in a way that wrote nothing through it.
    firstError_ = errnoCode(0);
  }
  return !tellIfLost(program, firstError_, diagnostics, readerGone);
}

OutputWatch::int_type OutputWatch::overflow(int_type c) {
  // An eof argument carries no character to write, so the answer is any value that means success.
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

// Later failures leave the first reason in place.
void OutputWatch::noteFailure() {
  if (!firstError_) {
    firstError_ = lastSystemError();
  }
}

}  // namespace console_io
