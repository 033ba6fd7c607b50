// Runs the built twinserve with bytes on standard input and compares its
// standard output byte for byte.
#include <gtest/gtest.h>
#include <signal.h>
#include <termios.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>

#include "console_texts.h"
#include "program_under_test.h"
#include "same_bytes.h"
#include "terminal_session.h"

namespace {

// The whole output of a run that prints `order`.
std::string shown(std::string_view order) {
  return joined({kTwinservePrompt, order});
}
const std::string kNobody = joined({kTwinservePrompt, kNobodyQueueing});

TEST(Twinserve, PrintsTheLeavingOrder) {
  expectEach({
      {"8 2 1 3 9 4 11 13 15", shown("1 3 2 9 11 4 13 15")},
      {"3 2 4 6", shown("2 4 6")},
      {"3 1 2 4", shown("1 2 4")},
      {"4 1 3 5 2", shown("1 3 2 5")},
      {"7 1 3 5 2 4 6 8", shown("1 3 2 5 4 6 8")},
      {"3 -3 -2 5", shown("-3 5 -2")},
      {"2 1 3", shown("1 3")},
      {"1 7", shown("7")},
      {"1 0", shown("0")},
      {"3\n-2147483648 2147483647 -1\n", shown("2147483647 -1 -2147483648")},
  });
}

TEST(Twinserve, NobodyQueueing) {
  expectEach({{"0", kNobody}, {"0 5 6", kNobody}, {"-3 1 2", kNobody}, {"-2147483648", kNobody}});
}

TEST(Twinserve, BadInputIsToldOnStandardErrorAndServesWhatWasRead) {
  expectEach({
      {"", kNobody, "twinserve: input ended before the count\n", 1},
      {" \n\t", kNobody, "twinserve: input ended before the count\n", 1},
      {"none", kNobody, "twinserve: the count is not a 32-bit integer\n", 1},
      {"abc 1 2", kNobody, "twinserve: the count is not a 32-bit integer\n", 1},
      {"99999999999 1 2", kNobody, "twinserve: the count is not a 32-bit integer\n", 1},
      {"5 1 2", shown("1 2"),
       "twinserve: expected 5 numbers but input ended after 2; serving the 2 read\n", 1},
      {"2000000000 1 3 2", shown("1 3 2"),
       "twinserve: expected 2000000000 numbers but input ended after 3; serving the 3 read\n", 1},
      {"4 1 3 x 2", shown("1 3"),
       "twinserve: number 3 of 4 is not a 32-bit integer; serving the 2 read\n", 1},
      {"3 2 4.5 6", shown("2 4"),
       "twinserve: number 3 of 3 is not a 32-bit integer; serving the 2 read\n", 1},
      {"2 1 99999999999", shown("1"),
       "twinserve: number 2 of 2 is not a 32-bit integer; serving the 1 read\n", 1},
      {"3 abc", kNobody, "twinserve: number 1 of 3 is not a 32-bit integer; serving the 0 read\n",
       1},
      {"2 1 -", shown("1"),
       "twinserve: number 2 of 2 is not a 32-bit integer; serving the 1 read\n", 1},
  });
}

TEST(Twinserve, InputThatCannotBeReadOrOutputThatIsLostFails) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs POSIX descriptors";
  }
  expectEach(outputLost("twinserve", "4 1 3 5 2"));
  TempDir directory;
  expectEach({
      {"", kNobody, "twinserve: cannot read the count: Is a directory\n", 1, OutputSink::kCaptured,
       directory.path()},
  });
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
  EXPECT_TRUE(sameBytes(result.out, shown(order)));
}

TEST(Twinserve, NumbersReadAcrossTheReadersBlocksReadWhole) {
  // Standard input is read 64 KiB at a time; from a file the blocks end at
  // fixed offsets, so each token below is cut by the first block's end after
  // `before` of its bytes.
  auto cutAfter = [](std::size_t before, const std::string& token) {
    const std::string head = "2 7";
    return head + std::string((std::size_t{1} << 16) - head.size() - before, ' ') + token;
  };
  expectEach({
      fromFile(cutAfter(3, "1234567"), shown("7 1234567")),
      fromFile(cutAfter(1, "-1234567"), shown("7 -1234567")),
      fromFile(cutAfter(1, "+99"), shown("7 99")),
      fromFile(cutAfter(9, "2147483647"), shown("7 2147483647")),
  });
}

TEST(Twinserve, OnATerminalThePromptShowsBeforeInputIsRead) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs a POSIX terminal";
  }
  // The output is buffered; it must be written out before the program waits.
  EXPECT_TRUE(showsBeforeAnyInput(PROGRAM_PATH, onTerminal(kTwinservePrompt)));
}

TEST(Twinserve, ThroughAPipeTheTextsAreGbkUnderAnyLocale) {
  for (const char* language : {"C.UTF-8", "C"}) {
    SCOPED_TRACE(language);
    RunOptions options;
    options.input = "0";
    options.language = language;
    EXPECT_EQ(run(options).out, kNobody);
  }
}

TEST(Twinserve, OnATerminalTheTextsAreInTheTerminalsEncoding) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs a POSIX terminal";
  }
  const struct {
    const char* language;
    std::string prompt;
    std::string nobody;
  } cases[] = {
      {"C.UTF-8", "请输入总人数，以及人数编号，用空格隔开\r\n", "无人在排队\r\n"},
      {"C", onTerminal(kTwinservePrompt), onTerminal(kNobodyQueueing)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    TerminalOptions options;
    options.language = c.language;
    EXPECT_TRUE(showsBeforeAnyInput(PROGRAM_PATH, c.prompt, options));
    EXPECT_TRUE(waitsForOneKey(PROGRAM_PATH, "0\n", joined({c.nobody, kPausePrompt}), options));
  }
}

TEST(Twinserve, AWaitEndedByASignalLeavesTheTerminalAsItWas) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs a POSIX terminal";
  }
  const struct {
    const char* what;
    const char* keys;  // typed, or nothing to send `signal` instead
    int signal;
  } cases[] = {
      {"Ctrl-C", "\x03", SIGINT},
      {"Ctrl-\\", "\x1c", SIGQUIT},
      {"SIGTERM", "", SIGTERM},
      {"SIGHUP", "", SIGHUP},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TerminalSession session(PROGRAM_PATH);
    ASSERT_TRUE(session.type("0\n"));
    ASSERT_TRUE(session.waitFor(kPausePrompt));
    if (*c.keys != '\0') {
      session.type(c.keys);
    } else {
      session.sendSignal(c.signal);
    }
    EXPECT_EQ(session.exitCodeWithin(5000), 128 + c.signal);
    termios after = session.settings();
    EXPECT_NE(after.c_lflag & ECHO, 0u);
    EXPECT_NE(after.c_lflag & ICANON, 0u);
  }
}

TEST(Twinserve, ASignalTheProgramWasStartedToIgnoreStaysIgnoredAtTheWait) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs a POSIX terminal";
  }
  TerminalOptions options;
  options.ignoredSignals = {SIGINT, SIGHUP};  // as nohup and a shell's background jobs start
  TerminalSession session(PROGRAM_PATH, options);
  ASSERT_TRUE(session.type("0\n"));
  ASSERT_TRUE(session.waitFor(kPausePrompt));
  session.type("\x03");
  session.sendSignal(SIGHUP);
  EXPECT_EQ(session.exitCodeWithin(300), -1);
  session.type("x");
  EXPECT_EQ(session.exitCodeWithin(5000), 0);
}

TEST(Twinserve, AWaitStoppedByCtrlZGivesTheTerminalBackUntilItGoesOn) {
  if (runsWindowsPrograms() || !fileExists("/bin/dash")) {
    GTEST_SKIP() << "needs a POSIX terminal and a shell with job control";
  }
  // A shell of its own, so that the program is a job that can be stopped.
  TerminalOptions options;
  options.arguments = {"-i"};
  TerminalSession shell("/bin/dash", options);
  ASSERT_TRUE(shell.type(std::string(PROGRAM_PATH) + "\n0\n"));
  ASSERT_TRUE(shell.waitFor(kPausePrompt));
  auto keyWaitSettings = [&shell] { return (shell.settings().c_lflag & (ECHO | ICANON)) == 0; };
  auto settingsBecome = [&](bool keyWait) {
    for (int waited = 0; waited < 5000 && keyWaitSettings() != keyWait; waited += 10) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return keyWaitSettings() == keyWait;
  };
  shell.type("\x1a");
  ASSERT_TRUE(shell.waitFor("Stopped"));
  EXPECT_FALSE(keyWaitSettings());
  shell.type("fg\n");
  EXPECT_TRUE(settingsBecome(true));
  shell.type("x");
  EXPECT_TRUE(settingsBecome(false));
  shell.type("echo status $?\n");
  EXPECT_TRUE(shell.waitFor("status 0"));
  shell.type("exit\n");
}

TEST(Twinserve, AKeyOfSeveralBytesEndsTheWaitAndLeavesNothingToRead) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs a POSIX terminal";
  }
  TerminalSession session(PROGRAM_PATH);
  ASSERT_TRUE(session.type("0\n"));
  ASSERT_TRUE(session.waitFor(kPausePrompt));
  session.type("\x1b[A");  // the up arrow
  EXPECT_EQ(session.exitCodeWithin(5000), 0);
  EXPECT_EQ(session.unreadInput(), 0);
}

TEST(Twinserve, TheWaitShowsOnTheTerminalWhenStandardErrorIsRedirected) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs a POSIX terminal";
  }
  TempDir dir;
  TerminalOptions options;
  options.errorPath = dir.file("err.log");
  EXPECT_TRUE(waitsForOneKey(PROGRAM_PATH, "1 7\n", joined({"7\r\n", kPausePrompt}), options));
  EXPECT_EQ(readFile(options.errorPath), "");
}

TEST(Twinserve, RunningOutOfMemoryIsToldInOneLine) {
  if (runsWindowsPrograms() || !addressSpaceCanBeLimited()) {
    GTEST_SKIP() << "needs an address-space limit the sanitizers do not reserve past";
  }
  std::string people = "3000000";
  for (int i = 0; i < 3000000; ++i) {
    people += " 1";
  }
  expectOutOfMemoryTold("twinserve", people, kTwinservePrompt);
}

TEST(Twinserve, OnATerminalWaitsForOneKeyBeforeExiting) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "on Windows the shell's pause waits";
  }
  // The order has no line end, so the prompt starts a line of its own.
  EXPECT_TRUE(waitsForOneKey(PROGRAM_PATH, "1 7\n", joined({"7\r\n", kPausePrompt})));
}

}  // namespace
