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
#include <utility>
#include <vector>

#include "byte_streams.h"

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
      return console_io::SourceRead{0, failure_};
    }
    std::size_t length = bytes_.size() - served_;
    if (!blocks_.empty()) {
      std::size_t block = blocks_[nextBlock_++ % blocks_.size()];
      length = std::min(length, block == 0 ? 1 : block);
    }
    length = std::min(length, capacity);
    bytes_.copy(into, length, served_);
    served_ += length;
    return console_io::SourceRead{length, 0};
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

// Keeps every byte written, or fails with ENOSPC once `room` bytes are kept.
class CapturedOutput final : public console_io::ByteSink {
 public:
  explicit CapturedOutput(std::size_t room = SIZE_MAX) : room_(room) {}

  int write(const char* bytes, std::size_t count) override {
    ++writes_;
    std::size_t kept = std::min(count, room_ - bytes_.size());
    bytes_.append(bytes, kept);
    return kept == count ? 0 : ENOSPC;
  }

  const std::string& bytes() const { return bytes_; }
  // How often write() was called.
  int writes() const { return writes_; }

 private:
  std::size_t room_;
  std::string bytes_;
  int writes_ = 0;
};

// A fuzz input taken apart: the first byte says whether the input fails at
// its end (bit 7) and how many block lengths follow (bits 0-3), each one byte
// (a length of one to 256); the next byte chooses the output buffer's capacity
// (16 to 271 bytes, so that short outputs fill it too); the rest is the input.
struct FuzzedRun {
  ScriptedInput input;
  std::size_t outputCapacity;
};

inline FuzzedRun takeApart(const std::uint8_t* data, std::size_t size) {
  std::size_t at = 0;
  auto next = [&]() -> std::uint8_t { return at < size ? data[at++] : 0; };
  std::uint8_t control = next();
  std::vector<std::size_t> blocks;
  for (int i = control & 0x0F; i > 0; --i) {
    blocks.push_back(std::size_t{next()} + 1);
  }
  std::size_t outputCapacity = 16 + std::size_t{next()};
  std::string bytes(reinterpret_cast<const char*>(data) + at, size - std::min(at, size));
  return FuzzedRun{
      ScriptedInput(std::move(bytes), std::move(blocks), (control & 0x80) != 0 ? EIO : 0),
      outputCapacity};
}

#endif  // TESTS_CONSOLE_IO_MEMORY_STREAMS_H_
