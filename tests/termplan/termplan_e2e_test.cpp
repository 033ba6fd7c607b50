// Runs the built termplan in a temporary working directory, as a user would:
// the prompts and paths, files that do not open or cannot be written, input
// that ends early, lost output and the exit status. Scheduling and loading are
// held in-process in planner_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogue_texts.h"
#include "expected_timetable.h"
#include "run_program.h"

namespace {

class Termplan : public ::testing::Test {
 protected:
  // Runs with `catalogue` as input.txt, answering "0" at both prompts.
  ProgramRun runDefault(const std::string& catalogue) {
    writeFile(dir.file("input.txt"), catalogue);
    return run("0\n0\n");
  }
  ProgramRun run(const std::string& input, OutputSink output = OutputSink::kCaptured) {
    RunOptions options;
    options.input = input;
    options.output = output;
    options.workingDirectory = dir.path();
    ProgramRun result = runProgram(PROGRAM_PATH, options);
    EXPECT_FALSE(result.timedOut);
    return result;
  }
  std::string timetable(const std::string& name = "output.txt") { return readFile(dir.file(name)); }

  TempDir dir;
};

TEST_F(Termplan, WorkedExampleWithDefaultsMatchesTheGoldenFile) {
  ProgramRun result = runDefault(readFile(FIXTURES_DIR "/worked_example.txt"));
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, defaultRun(done("C1", "数学") + done("C2", "物理")));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(timetable(), readFile(FIXTURES_DIR "/worked_example_timetable.txt"));
}

TEST_F(Termplan, NamedPathsAreUsedAsTyped) {
  writeFile(dir.file("plan.txt"), readFile(FIXTURES_DIR "/worked_example.txt"));
  ProgramRun result = run("\n\nplan.txt\nterm.txt\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, kInputPrompt + done("C1", "数学") + done("C2", "物理") + kOutputPrompt +
                            savedTo("term.txt") + kExit);
  EXPECT_EQ(timetable("term.txt"), readFile(FIXTURES_DIR "/worked_example_timetable.txt"));
  EXPECT_FALSE(fileExists(dir.file("output.txt")));
}

TEST_F(Termplan, MissingCataloguesAreReportedUntilOneOpens) {
  writeFile(dir.file("real.txt"), "1\nA 语文 1 0\n");
  ProgramRun result = run("0\nnope.txt\nreal.txt\n0\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, kInputPrompt + kDefaultNotice + missing("input.txt") + missing("nope.txt") +
                            done("A", "语文") + kOutputPrompt + savedTo("output.txt") + kExit);
  EXPECT_EQ(timetable(), ExpectedTimetable().set(0, 0, 0, "语文A").bytes());
}

TEST_F(Termplan, InputEndingBeforeACatalogueOpensFailsWithoutLooping) {
  for (const std::string input : {"", "0\n", "nope.txt\n"}) {
    SCOPED_TRACE("input: " + input);
    ProgramRun result = run(input);
    EXPECT_EQ(result.exitCode, 1);
    std::string firstAttempt =
        input == "nope.txt\n" ? missing("nope.txt") : kDefaultNotice + missing("input.txt");
    EXPECT_EQ(result.out, kInputPrompt + firstAttempt);
    EXPECT_EQ(result.err, "输入已结束，未能打开课程文件\n");
    EXPECT_FALSE(fileExists(dir.file("output.txt")));
  }
}

TEST_F(Termplan, UnwritableOutputIsReportedAndAnotherPathAsked) {
  writeFile(dir.file("input.txt"), "1\nA 甲 1 0\n");
  std::vector<std::string> badPaths = {"no/such/dir/out.txt", dir.path()};
  if (fileExists("/dev/full")) {
    badPaths.push_back("/dev/full");  // opens, but every write fails
  }
  for (const std::string& bad : badPaths) {
    SCOPED_TRACE(bad);
    ProgramRun result = run("0\n" + bad + "\n0\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, kInputPrompt + kDefaultNotice + done("A", "甲") + kOutputPrompt + "\n" +
                              bad + "无法写入！\n" + kOutputPrompt + savedTo("output.txt") + kExit);
    EXPECT_EQ(timetable(), ExpectedTimetable().set(0, 0, 0, "甲A").bytes());
  }
}

TEST_F(Termplan, PathsThatCannotBeReadAreReportedAsMissing) {
  writeFile(dir.file("real.txt"), "1\nA 语文 1 0\n");
  std::filesystem::create_directory(dir.file("folder"));
  const std::string withNul("real.txt\0junk", 13);
  for (const std::string& bad : {std::string("folder"), withNul}) {
    SCOPED_TRACE(bad);
    ProgramRun result = run(bad + "\nreal.txt\n0\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, kInputPrompt + missing(bad) + done("A", "语文") + kOutputPrompt +
                              savedTo("output.txt") + kExit);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(timetable(), ExpectedTimetable().set(0, 0, 0, "语文A").bytes());
  }
}

TEST_F(Termplan, AnOutputPathWithANulByteIsNotWritten) {
  writeFile(dir.file("input.txt"), "1\nA 甲 1 0\n");
  const std::string withNul("out.txt\0junk", 12);
  ProgramRun result = run("0\n" + withNul + "\n0\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, kInputPrompt + kDefaultNotice + done("A", "甲") + kOutputPrompt + "\n" +
                            withNul + "无法写入！\n" + kOutputPrompt + savedTo("output.txt") +
                            kExit);
  EXPECT_FALSE(fileExists(dir.file("out.txt")));
}

TEST_F(Termplan, LostConsoleOutputFailsButTheTimetableIsStillSaved) {
  writeFile(dir.file("input.txt"), "1\nA 甲 1 0\n");
  const struct {
    OutputSink output;
    const char* err;
  } cases[] = {
      {OutputSink::kFullDevice, "termplan: cannot write the output: No space left on device\n"},
      {OutputSink::kClosed, "termplan: cannot write the output: Bad file descriptor\n"},
      {OutputSink::kReaderGone, "termplan: cannot write the output: Broken pipe\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    std::filesystem::remove(dir.file("output.txt"));
    // The path that does not open comes after the first failed write, so its
    // reason must not be the one reported.
    ProgramRun result = run("nope.txt\n0\n0\n", c.output);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(timetable(), ExpectedTimetable().set(0, 0, 0, "甲A").bytes());
  }
}

TEST_F(Termplan, AConsoleReaderThatHasGoneDoesNotStopTheSave) {
  // As under `termplan | head -n 3` once head has exited: SIGPIPE at its default.
  writeFile(dir.file("input.txt"), "1\nA 甲 1 0\n");
  ProgramRun result = run("0\n0\n", OutputSink::kReaderGoneWithSigpipe);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "termplan: cannot write the output: Broken pipe\n");
  EXPECT_EQ(timetable(), ExpectedTimetable().set(0, 0, 0, "甲A").bytes());
}

TEST_F(Termplan, InputEndingBeforeTheTimetableIsSavedFails) {
  writeFile(dir.file("input.txt"), "1\nA 甲 1 0\n");
  for (const std::string input : {"0\n", "0\nno/such/dir/out.txt\n"}) {
    SCOPED_TRACE(input);
    ProgramRun result = run(input);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out.find("已存储至"), std::string::npos);
    EXPECT_EQ(result.err, "\n输入已结束，课表未保存\n");
  }
}

TEST_F(Termplan, ExitWaitsForOneMoreCharacterAfterTheOutputLine) {
  // The rest of the output path's line is discarded; the run then ends on the
  // next character or at end of input.
  writeFile(dir.file("input.txt"), "0\n");
  ProgramRun result = run("0\n0 trailing words\nx\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, defaultRun(""));
}

}  // namespace
