// Byte sources and sinks in memory, for driving the console library and the
// programs in-process: input cut into chosen blocks that ends or fails where
// the test says, and output kept in a string.
#ifndef TESTS_CONSOLE_IO_MEMORY_STREAMS_H_
#define TESTS_CONSOLE_IO_MEMORY_STREAMS_H_

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "console_io/byte_streams.h"

// Serves `bytes` in blocks of the given lengths, taken in turn and then again
// from the first (no lengths: as much as is asked for), and then ends, or
// fails with errno `failure` when that is not 0.
class ScriptedInput final : public console_io::ByteSource {
 public:
  explicit ScriptedInput(std::string bytes, std::vector<std::size_t> blocks = {}, int failure = 0)
      : bytes_(std::move(bytes)), blocks_(std::move(blocks)), failure_(failure) {}

  console_io::SourceRead read(char* into, std::size_t capacity) override {
    ++reads_;
    if (served_ == bytes_.size()) {
      return console_io::SourceRead{0, std::error_code(failure_, std::system_category())};
    }
    std::size_t length = bytes_.size() - served_;
    if (!blocks_.empty()) {
      std::size_t block = blocks_[nextBlock_++ % blocks_.size()];
      length = std::min(length, block == 0 ? 1 : block);
    }
    length = std::min(length, capacity);
    bytes_.copy(into, length, served_);
    served_ += length;
    return console_io::SourceRead{length, {}};
  }

  const std::string& bytes() const { return bytes_; }
  int failure() const { return failure_; }
  // How often read() was called.
  int reads() const { return reads_; }

 private:
  std::string bytes_;
  std::vector<std::size_t> blocks_;
  int failure_;
  std::size_t served_ = 0;
  std::size_t nextBlock_ = 0;
  int reads_ = 0;
};

// Keeps every byte written, or fails with ENOSPC once `room` bytes are kept;
// takes the programs' texts in `form`.
class CapturedOutput final : public console_io::ByteSink {
 public:
  explicit CapturedOutput(std::size_t room = SIZE_MAX,
                          console_io::TextForm form = console_io::TextForm::kGbk)
      : room_(room), form_(form) {}

  std::error_code write(const char* bytes, std::size_t count) override {
    ++writes_;
    std::size_t kept = std::min(count, room_ - bytes_.size());
    bytes_.append(bytes, kept);
    return kept == count ? std::error_code() : std::make_error_code(std::errc::no_space_on_device);
  }

  console_io::TextForm textForm() const override { return form_; }

  const std::string& bytes() const { return bytes_; }
  // How often write() was called.
  int writes() const { return writes_; }

 private:
  std::size_t room_;
  console_io::TextForm form_;
  std::string bytes_;
  int writes_ = 0;
};

// Where a run's output goes: the output buffer's capacity, the room past
// which every write fails for want of space, and the form the texts take.
struct OutputChoice {
  std::size_t capacity = std::size_t{1} << 16;
  std::size_t room = SIZE_MAX;
  console_io::TextForm form = console_io::TextForm::kGbk;
};

// A fuzz input taken apart: the first byte says whether the input fails at
// its end (bit 7), whether the texts go out in UTF-8 (bit 6), whether the
// output has a room (bits 4-5, the room's scale) and how many block lengths
// follow (bits 0-3), each one byte (a length of one to 256); the next byte
// chooses the output buffer's capacity (16 to 271 bytes, so that short outputs
// fill it too), the one after it the room when there is one; the rest is the input.
struct FuzzedRun {
  ScriptedInput input;
  OutputChoice output;
};

inline FuzzedRun takeApart(const std::uint8_t* data, std::size_t size) {
  std::size_t at = 0;
  auto next = [&]() -> std::uint8_t { return at < size ? data[at++] : 0; };
  std::uint8_t control = next();
  std::vector<std::size_t> blocks;
  for (int i = control & 0x0F; i > 0; --i) {
    blocks.push_back(std::size_t{next()} + 1);
  }
  OutputChoice output;
  output.capacity = 16 + std::size_t{next()};
  const unsigned roomScale = (control >> 4) & 3;
  if (roomScale != 0) {
    output.room = std::size_t{next()} << (3 * roomScale);
  }
  output.form = (control & 0x40) != 0 ? console_io::TextForm::kUtf8 : console_io::TextForm::kGbk;
  std::string bytes(reinterpret_cast<const char*>(data) + at, size - std::min(at, size));
  return FuzzedRun{
      ScriptedInput(std::move(bytes), std::move(blocks), (control & 0x80) != 0 ? EIO : 0), output};
}

#endif  // TESTS_CONSOLE_IO_MEMORY_STREAMS_H_
