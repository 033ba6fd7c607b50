// Random input for the stream programs' differential tests: integers mostly
// in a chosen range, now and then one past 32 bits or a token that is not a
// number, random whitespace, and random cuts into blocks and failures.
#ifndef TESTS_CONSOLE_IO_SEEDED_INPUT_H_
#define TESTS_CONSOLE_IO_SEEDED_INPUT_H_

#include <cerrno>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "console_io/output_buffer.h"
#include "tests/console_io/memory_streams.h"

class SeededInput {
 public:
  explicit SeededInput(std::uint32_t seed) : engine_(seed) {}

  // A number in [low, high].
  long long between(long long low, long long high) {
    return std::uniform_int_distribution<long long>(low, high)(engine_);
  }
  bool oneIn(int n) { return between(1, n) == 1; }

  // A token: mostly an integer in [low, high], rarely something else.
  std::string token(long long low, long long high) {
    switch (between(0, 199)) {
      case 0:
        return "x";
      case 1:
        return std::to_string(between(3000000000LL, 9999999999LL));
      case 2:
        return std::to_string(between(low, high)) + ".5";
      case 3:
        return "-";
      default:
        return std::to_string(between(low, high));
    }
  }
  std::string separator() {
    static const char* const kSeparators[] = {" ", " ", " ", "\n", "\t", "  ", "\r\n", " \v\f"};
    return kSeparators[between(0, 7)];
  }

  // `text` as scripted input, cut into random blocks, failing at its end now and then.
  ScriptedInput scripted(std::string text) {
    std::vector<std::size_t> blocks;
    for (long long i = between(0, 3); i > 0; --i) {
      blocks.push_back(static_cast<std::size_t>(between(1, 300)));
    }
    return ScriptedInput(std::move(text), std::move(blocks), oneIn(8) ? EIO : 0);
  }
  // Where the output goes: small buffers too, so that short outputs fill
  // them, now and then a room the output overruns, and either text form.
  OutputChoice output() {
    OutputChoice choice;
    if (oneIn(2)) {
      choice.capacity = static_cast<std::size_t>(between(16, 200));
    }
    if (oneIn(8)) {
      choice.room = static_cast<std::size_t>(between(0, 300));
    }
    if (oneIn(4)) {
      choice.form = console_io::TextForm::kUtf8;
    }
    return choice;
  }

 private:
  std::mt19937 engine_;
};

#endif  // TESTS_CONSOLE_IO_SEEDED_INPUT_H_
