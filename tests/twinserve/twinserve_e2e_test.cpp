// Runs the built twinserve with bytes on standard input and compares its
// standard output byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "console_texts.h"
#include "program_under_test.h"
#include "same_bytes.h"
#include "terminal_session.h"

namespace {

TEST(Twinserve, PrintsTheLeavingOrder) {
  const struct {
    const char* input;
    const char* order;
  } cases[] = {
      {"8 2 1 3 9 4 11 13 15", "1 3 2 9 11 4 13 15"},
      {"3 2 4 6", "2 4 6"},
      {"3 1 2 4", "1 2 4"},
      {"4 1 3 5 2", "1 3 2 5"},
      {"7 1 3 5 2 4 6 8", "1 3 2 5 4 6 8"},
      {"3 -3 -2 5", "-3 5 -2"},
      {"2 1 3", "1 3"},
      {"1 7", "7"},
      {"1 0", "0"},
      {"3\n-2147483648 2147483647 -1\n", "2147483647 -1 -2147483648"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    ProgramRun result = run(c.input);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, kTwinservePrompt + c.order);
    EXPECT_EQ(result.err, "");
  }
}

TEST(Twinserve, NobodyQueueing) {
  for (const char* input : {"0", "0 5 6", "-3 1 2", "-2147483648"}) {
    SCOPED_TRACE(input);
    ProgramRun result = run(input);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, kTwinservePrompt + kNobodyQueueing);
    EXPECT_EQ(result.err, "");
  }
}

TEST(Twinserve, BadInputIsToldOnStandardErrorAndServesWhatWasRead) {
  const struct {
    const char* input;
    std::string out;
    const char* err;
  } cases[] = {
      {"", kTwinservePrompt + kNobodyQueueing, "twinserve: input ended before the count\n"},
      {" \n\t", kTwinservePrompt + kNobodyQueueing, "twinserve: input ended before the count\n"},
      {"none", kTwinservePrompt + kNobodyQueueing,
       "twinserve: the count is not a 32-bit integer\n"},
      {"abc 1 2", kTwinservePrompt + kNobodyQueueing,
       "twinserve: the count is not a 32-bit integer\n"},
      {"99999999999 1 2", kTwinservePrompt + kNobodyQueueing,
       "twinserve: the count is not a 32-bit integer\n"},
      {"5 1 2", kTwinservePrompt + "1 2",
       "twinserve: expected 5 numbers but input ended after 2; serving the 2 read\n"},
      {"2000000000 1 3 2", kTwinservePrompt + "1 3 2",
       "twinserve: expected 2000000000 numbers but input ended after 3; serving the 3 read\n"},
      {"4 1 3 x 2", kTwinservePrompt + "1 3",
       "twinserve: number 3 of 4 is not a 32-bit integer; serving the 2 read\n"},
      {"3 2 4.5 6", kTwinservePrompt + "2 4",
       "twinserve: number 3 of 3 is not a 32-bit integer; serving the 2 read\n"},
      {"2 1 99999999999", kTwinservePrompt + "1",
       "twinserve: number 2 of 2 is not a 32-bit integer; serving the 1 read\n"},
      {"3 abc", kTwinservePrompt + kNobodyQueueing,
       "twinserve: number 1 of 3 is not a 32-bit integer; serving the 0 read\n"},
      {"2 1 -", kTwinservePrompt + "1",
       "twinserve: number 2 of 2 is not a 32-bit integer; serving the 1 read\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    ProgramRun result = run(c.input);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
  }
}

TEST(Twinserve, InputThatCannotBeReadOrOutputThatIsLostFails) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs POSIX descriptors";
  }
  TempDir directory;
  expectEachFails(
      {
          {"directory as input", "", directory.path(), OutputSink::kCaptured,
           "twinserve: cannot read the count: Is a directory\n"},
          {"full device", "4 1 3 5 2", "", OutputSink::kFullDevice,
           "twinserve: cannot write the output: No space left on device\n"},
          {"closed output", "4 1 3 5 2", "", OutputSink::kClosed,
           "twinserve: cannot write the output: Bad file descriptor\n"},
          {"reader gone", "4 1 3 5 2", "", OutputSink::kReaderGone,
           "twinserve: cannot write the output: Broken pipe\n"},
      },
      kTwinservePrompt + kNobodyQueueing);
}

TEST(Twinserve, ServesManyPeopleInLinearTime) {
  // People 1 ... n: A releases all n/2 odd numbers with one even number after
  // every two, then the rest of B follows. Walking line A once per cycle would
  // take minutes at this size.
  const int n = 400000;
  std::string input = std::to_string(n);
  for (int i = 1; i <= n; ++i) {
    input += ' ' + std::to_string(i);
  }
  std::string order;
  int nextEven = 2;
  for (int odd = 1; odd < n; odd += 4) {
    order +=
        std::to_string(odd) + ' ' + std::to_string(odd + 2) + ' ' + std::to_string(nextEven) + ' ';
    nextEven += 2;
  }
  for (; nextEven <= n; nextEven += 2) {
    order += std::to_string(nextEven) + ' ';
  }
  order.pop_back();
  ProgramRun result = run(input, 20);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(sameBytes(result.out, kTwinservePrompt + order));
}

TEST(Twinserve, NumbersReadAcrossTheReadersBlocksReadWhole) {
  // Standard input is read 64 KiB at a time; from a file the blocks end at
  // fixed offsets, so each token below is cut by the first block's end.
  const std::size_t kBlock = 1 << 16;
  TempDir dir;
  const struct {
    const char* token;
    std::size_t before;  // bytes of the token inside the first block
    const char* order;
  } cases[] = {
      {"1234567", 3, "7 1234567"},
      {"-1234567", 1, "7 -1234567"},
      {"+99", 1, "7 99"},
      {"2147483647", 9, "7 2147483647"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    std::string head = "2 7";
    std::string input = head + std::string(kBlock - head.size() - c.before, ' ') + c.token;
    writeFile(dir.file("people.txt"), input);
    RunOptions options;
    options.inputPath = dir.file("people.txt");
    ProgramRun result = run(options);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, kTwinservePrompt + c.order);
    EXPECT_EQ(result.err, "");
  }
}

TEST(Twinserve, OnATerminalThePromptShowsBeforeInputIsRead) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs a POSIX terminal";
  }
  // The output is buffered; it must be written out before the program waits.
  std::string prompt = kTwinservePrompt;
  prompt.replace(prompt.size() - 1, 1, "\r\n");
  EXPECT_TRUE(showsBeforeAnyInput(PROGRAM_PATH, prompt));
}

TEST(Twinserve, OnATerminalWaitsForOneKeyBeforeExiting) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "on Windows the shell's pause waits";
  }
  // The order has no line end, so the prompt starts a line of its own.
  EXPECT_TRUE(waitsForOneKey(PROGRAM_PATH, "1 7\n", "7\r\n" + kPausePrompt));
}

}  // namespace
