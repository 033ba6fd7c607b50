// What every stream program promises alike, as its user meets it: the prompt
// before any input, the texts' encoding on a pipe and on a terminal, a number
// cut by the reader's blocks, input that cannot be read, output that is lost,
// memory that runs out and the closing key wait. One row per program; a new
// stream program gets the whole contract by adding its row.
#include <gtest/gtest.h>
#include <signal.h>
#include <termios.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/support/console_texts.h"
#include "tests/support/run_cases.h"
#include "tests/support/terminal_session.h"

namespace {

struct StreamProgram {
  std::string name;
  std::string path;
  // The prompt through a pipe (GBK) and on a UTF-8 terminal; empty where there is none.
  std::string_view prompt;
  std::string_view utf8Prompt;
  // A sound input, and what a terminal shows from the end of its echo up to the key wait.
  std::string input;
  std::string shownAtWait;
  // A sound input whose result has the program's texts, and that result
  // through a pipe (GBK) and on a UTF-8 terminal.
  std::string textInput;
  std::string_view textResult;
  std::string_view utf8TextResult;
  // Runs from a file whose first 64 KiB block ends inside a number.
  std::vector<RunCase> acrossBlocks;
  // With a folder as standard input: standard output and the one line told.
  std::string outputWhenUnreadable;
  std::string unreadable;
  // An input too big for a small address space, made only where it is used.
  std::string (*tooBig)();
  // After "3 5 ", digits without end: standard output after the prompt, and
  // the line told.
  std::string_view outAfterEndlessDigits;
  std::string toldOfEndlessDigits;
};

std::ostream& operator<<(std::ostream& out, const StreamProgram& program) {
  return out << program.name;
}

// `head`, spaces up to the end of the first 64 KiB less `before`, then `token`,
// so the reader's first block ends after `before` bytes of it.
std::string cutAfter(std::size_t before, const std::string& head, const std::string& token) {
  return head + std::string((std::size_t{1} << 16) - head.size() - before, ' ') + token;
}

// `item` a few million times, after `head` and before `tail`.
std::string manyTimes(const std::string& head, const char* item, const std::string& tail = "") {
  std::string text = head;
  for (int i = 0; i < 3000000; ++i) {
    text += item;
  }
  return text + tail;
}

std::vector<StreamProgram> streamPrograms() {
  // The endless token as the line that tells it quotes it.
  const std::string kEndlessOnes = "\"" + std::string(32, '1') + "...\"";
  const std::string twinserve(kTwinservePrompt);
  const std::string listmeet(kListmeetPrompt);
  return {
      {"twinserve",
       TWINSERVE_PATH,
       kTwinservePrompt,
       "请输入总人数，以及人数编号，用空格隔开\r\n",
       "1 7",
       "\n7\r\n",  // the order has no line end, so the wait starts a line of its own
       "0",
       kNobodyQueueing,
       "无人在排队\n",
       {
           fromFile(cutAfter(3, "2 7", "1234567"), twinserve + "7 1234567"),
           fromFile(cutAfter(1, "2 7", "-1234567"), twinserve + "7 -1234567"),
           fromFile(cutAfter(1, "2 7", "+99"), twinserve + "7 99"),
           fromFile(cutAfter(9, "2 7", "2147483647"), twinserve + "7 2147483647"),
       },
       joined({kTwinservePrompt, kNobodyQueueing}),
       "twinserve: cannot read the count: Is a directory\n",
       [] { return manyTimes("3000000", " 1"); },
       "5",
       "twinserve: number 2 of 3 is not a 32-bit integer: " + kEndlessOnes +
           "; serving the 1 read\n"},
      {"listmeet",
       LISTMEET_PATH,
       kListmeetPrompt,
       "请输入两个正整数链表序列，非降序排列，以-1表示序列结束\r\n",
       "1 -1 1 -1",
       "\n1 \r\n",
       "-1 -1",
       "NULL\n",
       "NULL\n",
       {fromFile(cutAfter(1, "5 123456", "-1 123456 -1"), listmeet + "123456 ")},
       listmeet + "NULL\n",
       "listmeet: cannot read value 1 of sequence 1: Is a directory\n",
       [] { return manyTimes("", "1 ", "-1 1 -1"); },
       "NULL\n",
       "listmeet: value 3 of sequence 1 is not a 32-bit integer: " + kEndlessOnes + "\n"},
      {"heapmerge",
       HEAPMERGE_PATH,
       "",
       "",
       "2 5 7",
       "\n12\r\n",  // the total ends its line, so no empty line comes before the wait
       "2 5 7",
       "12\n",
       "12\n",
       {fromFile(std::string("2 5") + std::string((std::size_t{1} << 16) - 5, '\n') + "1000",
                 "1005\n")},
       "",
       "heapmerge: cannot read the count: Is a directory\n",
       [] { return manyTimes("3000000", " 1"); },
       "",
       "heapmerge: value 2 of 3 is not a 32-bit integer: " + kEndlessOnes + "\n"},
  };
}

// `text` as one word for a shell, whatever spaces or quotes it holds.
std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

class StreamContract : public ::testing::TestWithParam<StreamProgram> {
 protected:
  static const StreamProgram& program() { return GetParam(); }
};

#define SKIP_UNLESS_POSIX_TERMINAL()          \
  if (runsWindowsPrograms()) {                \
    GTEST_SKIP() << "needs a POSIX terminal"; \
  }                                           \
  static_cast<void>(0)

TEST_P(StreamContract, OnATerminalThePromptShowsBeforeInputIsRead) {
  SKIP_UNLESS_POSIX_TERMINAL();
  if (program().prompt.empty()) {
    GTEST_SKIP() << program().name << " has no prompt";
  }
  // The output is buffered; it must be written out before the program waits.
  EXPECT_TRUE(showsBeforeAnyInput(program().path, onTerminal(program().prompt)));
}

TEST_P(StreamContract, ThroughAPipeTheTextsAreGbkUnderAnyLocale) {
  for (const char* language : {"C.UTF-8", "C"}) {
    SCOPED_TRACE(language);
    RunOptions options;
    options.input = program().textInput;
    options.language = language;
    ProgramRun result = runChecked(program().path, options);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, joined({program().prompt, program().textResult}));
  }
}

TEST_P(StreamContract, OnATerminalTheTextsAreInTheTerminalsEncoding) {
  SKIP_UNLESS_POSIX_TERMINAL();
  const struct {
    const char* language;
    std::string prompt;
    std::string result;
  } cases[] = {
      {"C.UTF-8", std::string(program().utf8Prompt), onTerminal(program().utf8TextResult)},
      {"C", onTerminal(program().prompt), onTerminal(program().textResult)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    TerminalOptions options;
    options.language = c.language;
    if (!c.prompt.empty()) {
      EXPECT_TRUE(showsBeforeAnyInput(program().path, c.prompt, options));
    }
    EXPECT_TRUE(waitsForOneKey(program().path, program().textInput + "\n",
                               joined({c.result, kPausePrompt}), options));
  }
}

// Editors on Windows start a file with a UTF-8 byte-order mark; the programs
// read past it, from a file as from a pipe, and show what they would without.
TEST_P(StreamContract, AByteOrderMarkAtTheStartIsSkipped) {
  const std::string marked = "\xEF\xBB\xBF" + program().textInput;
  RunCase fromPipe{marked, joined({program().prompt, program().textResult})};
  RunCase fromAFile = fromPipe;
  fromAFile.inputFromFile = true;
  expectEach(program().path, {fromPipe, fromAFile});
}

TEST_P(StreamContract, NumbersReadAcrossTheReadersBlocksReadWhole) {
  expectEach(program().path, program().acrossBlocks);
}

TEST_P(StreamContract, InputThatCannotBeReadOrOutputThatIsLostFails) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs POSIX descriptors";
  }
  expectEach(program().path, outputLost(program().name, program().input));
  // A file-size limit is one more failed write, not a signal that ends the program.
  expectEach(program().path,
             {{program().input, "", program().name + ": cannot write the output: File too large\n",
               1, OutputSink::kFileAtItsSizeLimit}});
  TempDir directory;
  expectEach(program().path, {{"", program().outputWhenUnreadable, program().unreadable, 1,
                               OutputSink::kCaptured, directory.path()}});
}

// A token that can no longer be a 32-bit integer is told as soon as it has
// more digits than any 32-bit integer, endless as it may be; `timeout` ends
// only a program that reads on for ever, so that none is left running.
TEST_P(StreamContract, AnEndlessNumberIsToldWithoutReadingItToItsEnd) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs a POSIX shell pipeline";
  }
  RunOptions options;
  options.timeoutSeconds = 120;
  ProgramRun result = runCommand(
      {"/bin/sh", "-c",
       "{ printf '3 5 '; yes 1 | tr -d '\\n'; } | timeout 60 " + shellQuoted(program().path)},
      options);
  EXPECT_FALSE(result.timedOut);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, joined({program().prompt, program().outAfterEndlessDigits}));
  EXPECT_EQ(result.err, program().toldOfEndlessDigits);
}

// Given too little memory, a program says so in one line, after how many
// numbers it read, and exits with status 1, having written what it had
// written out before (its prompt) and nothing more.
TEST_P(StreamContract, RunningOutOfMemoryIsToldInOneLine) {
  if (runsWindowsPrograms() || !addressSpaceCanBeLimited()) {
    GTEST_SKIP() << "needs an address-space limit the sanitizers do not reserve past";
  }
  RunOptions options;
  options.input = program().tooBig();
  options.addressSpaceLimitBytes = std::size_t{32} << 20;
  ProgramRun result = runChecked(program().path, options);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, program().prompt);
  const std::string told = program().name + ": out of memory after reading ";
  EXPECT_EQ(result.err.compare(0, told.size(), told), 0) << result.err;
  EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  EXPECT_NE(result.err.find(" numbers\n"), std::string::npos) << result.err;
}

// Memory that runs out at any allocation (before main, in the frame, while
// reading, while telling it) ends the run with one line and status 1, never
// an abort, having written part of the sound output at most.
TEST_P(StreamContract, RunningOutOfMemoryAtAnyAllocationIsToldInOneLine) {
  if (!allocationsCanBeFailed()) {
    GTEST_SKIP() << "needs a preloaded allocator, which the sanitizers do not allow";
  }
  const std::string sound = joined({program().prompt, program().textResult});
  for (long first = 1;; ++first) {
    SCOPED_TRACE("allocations fail from call " + std::to_string(first));
    RunOptions options;
    options.input = program().textInput;
    options.failAllocationsFrom = first;
    ProgramRun result = runChecked(program().path, options);
    if (result.exitCode == 0) {
      EXPECT_EQ(result.out, sound);
      break;
    }
    ASSERT_EQ(result.exitCode, 1) << result.err;
    const std::string told = program().name + ": out of memory";
    EXPECT_EQ(result.err.compare(0, told.size(), told), 0) << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    EXPECT_EQ(sound.compare(0, result.out.size(), result.out), 0) << result.out;
    ASSERT_LT(first, 10000) << "the run never needed fewer allocations";
  }
}

TEST_P(StreamContract, OnATerminalWaitsForOneKeyBeforeExiting) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "on Windows the shell's pause waits";
  }
  EXPECT_TRUE(waitsForOneKey(program().path, program().input + "\n",
                             joined({program().shownAtWait, kPausePrompt})));
}

TEST_P(StreamContract, TheWaitShowsOnTheTerminalWhenStandardErrorIsRedirected) {
  SKIP_UNLESS_POSIX_TERMINAL();
  TempDir dir;
  TerminalOptions options;
  options.errorPath = dir.file("err.log");
  EXPECT_TRUE(waitsForOneKey(program().path, program().input + "\n",
                             joined({program().shownAtWait, kPausePrompt}), options));
  EXPECT_EQ(readFile(options.errorPath), "");
}

TEST_P(StreamContract, TheWaitsMessageHasALineOfItsOwnWhateverStandardOutputIs) {
  SKIP_UNLESS_POSIX_TERMINAL();
  // As under `program | cat`: the output reaches the screen before or after
  // the message, so the message has line ends on both sides.
  TempDir dir;
  TerminalOptions options;
  options.outputPath = dir.file("out");
  EXPECT_TRUE(waitsForOneKey(program().path, program().input + "\n",
                             joined({program().input, "\r\n\r\n", kPausePrompt, "\r\n"}), options));
}

TEST_P(StreamContract, AKeyOfSeveralBytesEndsTheWaitAndLeavesNothingToRead) {
  SKIP_UNLESS_POSIX_TERMINAL();
  // The up arrow, all at once and, as over a slow line, in two reads.
  for (bool apart : {false, true}) {
    SCOPED_TRACE(apart ? "apart" : "at once");
    TerminalSession session(program().path);
    ASSERT_TRUE(session.type(program().input + "\n"));
    ASSERT_TRUE(session.waitFor(kPausePrompt));
    if (apart) {
      session.type("\x1b");
      std::this_thread::sleep_for(std::chrono::milliseconds(15));
      session.type("[A");
    } else {
      session.type("\x1b[A");
    }
    EXPECT_EQ(session.exitCodeWithin(5000), 0);
    EXPECT_EQ(session.unreadInput(), 0);
  }
}

TEST_P(StreamContract, AWaitEndedByASignalLeavesTheTerminalAsItWas) {
  SKIP_UNLESS_POSIX_TERMINAL();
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
    TerminalSession session(program().path);
    ASSERT_TRUE(session.type(program().input + "\n"));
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

TEST_P(StreamContract, ASignalTheProgramWasStartedToIgnoreStaysIgnoredAtTheWait) {
  SKIP_UNLESS_POSIX_TERMINAL();
  TerminalOptions options;
  options.ignoredSignals = {SIGINT, SIGHUP};  // as nohup and a shell's background jobs start
  TerminalSession session(program().path, options);
  ASSERT_TRUE(session.type(program().input + "\n"));
  ASSERT_TRUE(session.waitFor(kPausePrompt));
  session.type("\x03");
  session.sendSignal(SIGHUP);
  EXPECT_EQ(session.exitCodeWithin(300), -1);
  session.type("x");
  EXPECT_EQ(session.exitCodeWithin(5000), 0);
}

TEST_P(StreamContract, AWaitStoppedByCtrlZGivesTheTerminalBackUntilItGoesOn) {
  if (runsWindowsPrograms() || !fileExists("/bin/dash")) {
    GTEST_SKIP() << "needs a POSIX terminal and a shell with job control";
  }
  // A shell of its own, so that the program is a job that can be stopped.
  TerminalOptions options;
  options.arguments = {"-i"};
  TerminalSession shell("/bin/dash", options);
  ASSERT_TRUE(shell.type(shellQuoted(program().path) + "\n" + program().input + "\n"));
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
  const std::size_t beforeGoingOn = shell.screen().size();
  shell.type("fg\n");
  EXPECT_TRUE(settingsBecome(true));
  // The shell has had the screen meanwhile: the message is shown again.
  EXPECT_TRUE(shell.waitFor(kPausePrompt, 10, beforeGoingOn));
  shell.type("x");
  EXPECT_TRUE(settingsBecome(false));
  shell.type("echo status $?\n");
  EXPECT_TRUE(shell.waitFor("status 0"));
  shell.type("exit\n");
}

INSTANTIATE_TEST_SUITE_P(StreamPrograms, StreamContract, ::testing::ValuesIn(streamPrograms()),
                         [](const ::testing::TestParamInfo<StreamProgram>& row) {
                           return row.param.name;
                         });

}  // namespace
