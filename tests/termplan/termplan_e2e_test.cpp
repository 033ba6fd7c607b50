// Runs the built termplan in a temporary working directory, as a user would:
// the prompts and paths, files that do not open or cannot be written, input
// that ends early, lost output and the exit status. Scheduling and loading are
// held in-process in planner_test.cpp.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/run_cases.h"
#include "tests/support/same_bytes.h"
#include "tests/support/terminal_session.h"
#include "tests/termplan/dialogue_texts.h"
#include "tests/termplan/expected_timetable.h"
#include "tests/termplan/report_words.h"

namespace termplan {

namespace {

using expected::blockPlacesFull;
using expected::commaIn;
using expected::countDiffers;
using expected::countLine;
using expected::countLineIsAHeaderRow;
using expected::countLineLooksPasted;
using expected::countMissingBeforeFirstLine;
using expected::countNegative;
using expected::countNotAnInteger;
using expected::countOutOfRange;
using expected::countReadInPart;
using expected::countUnusable;
using expected::cycle;
using expected::decimalRead;
using expected::emptyTabCell;
using expected::Field;
using expected::fieldMissing;
using expected::fieldNotAnInteger;
using expected::fieldNotRead;
using expected::fieldOutOfRange;
using expected::fullWidthCommaInId;
using expected::fullWidthDigits;
using expected::fullWidthSpaceIn;
using expected::headerRow;
using expected::isItId;
using expected::isItIdForName;
using expected::kNoSuchPrerequisite;
using expected::kNotPlacedAfterAll;
using expected::kOnACycle;
using expected::loneCarriageReturn;
using expected::morePeriodsThanTheGrid;
using expected::noCount;
using expected::noPeriods;
using expected::notPlaced;
using expected::notUtf8;
using expected::partlyPlaced;
using expected::periodsIn;
using expected::placedAs;
using expected::placedLater;
using expected::placedNoLaterThan;
using expected::placedOver;
using expected::raisedBy;
using expected::readsAsGbk;
using expected::repeatedId;
using expected::repeatedLine;
using expected::seasonName;
using expected::semesterBelowFirst;
using expected::semesterFull;
using expected::semesterName;
using expected::semesterPastLast;
using expected::semestersFromOne;
using expected::spaceInName;
using expected::split;
using expected::Status;
using expected::takenAsPrerequisite;
using expected::takenThoughUnmet;
using expected::unitAfterNumber;
using expected::unknownId;
using expected::unreadAfter;
using expected::waitingFor;
using expected::waitingForCycleOf;
using expected::wordsAroundNumber;

// The value of the extended attribute `name` of the file at `path`, up to 64
// bytes; "" where it has none.
std::string attributeOf(const std::string& path, const char* name) {
  std::string value(64, '\0');
  ssize_t got = getxattr(path.c_str(), name, value.data(), value.size());
  value.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
  return value;
}

class Termplan : public ::testing::Test {
 protected:
  // On Windows too, termplan writes the bytes it writes on Linux.
  Termplan() { expectTheSameBytesFromWindowsPrograms(); }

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
    return runChecked(PROGRAM_PATH, options);
  }
  // Runs each case in this test's folder, as expectEach does.
  void expectEachHere(std::vector<RunCase> cases) {
    for (RunCase& c : cases) {
      c.workingDirectory = dir.path();
    }
    expectEach(PROGRAM_PATH, cases);
  }
  std::string timetable(const std::string& name = "output.txt") { return readFile(dir.file(name)); }
  // Writes `name` as `before`, `holeBytes` of a sparse file's hole (which
  // reads as NUL bytes, no whitespace) and `after`; returns the name.
  std::string withHole(const std::string& name, const std::string& before, std::uintmax_t holeBytes,
                       const std::string& after) {
    writeFile(dir.file(name), before);
    std::filesystem::resize_file(dir.file(name), before.size() + holeBytes);
    std::ofstream(dir.file(name), std::ios::app | std::ios::binary) << after;
    return name;
  }

  TempDir dir;
};

TEST_F(Termplan, WorkedExampleWithDefaultsMatchesTheGoldenFile) {
  ProgramRun result = runDefault(readFile(FIXTURES_DIR "/worked_example.txt"));
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, defaultRun(done("C1", "数学") + done("C2", "物理")));
  EXPECT_EQ(result.err, placedLater(3, "C2", "物理", 2, 1, raisedBy("C1", 1)) +
                            countLine(2, 1, {{Status::kLaterByPrerequisites, 1}}));
  EXPECT_EQ(timetable(), readFile(FIXTURES_DIR "/worked_example_timetable.txt"));
}

// A catalogue from someone else: nothing in its ids and names acts on the
// terminal that shows the warnings. Standard output through a pipe and the
// timetable keep the catalogue's bytes, as the dialogue has always given them
// to the tools that read it.
TEST_F(Termplan, TheWarningsNeverPassCatalogueControlsToTheTerminal) {
  const std::string catalogue =
      "2\nA1\x1B[2J 名\xE2\x80\xAE字\xEF\xBF\xBF\xF0\x9F\xBF\xBE 3 0 NOPE\nB\xFF "
      "乙\xC2\x85\x1B]8;;http://x.example/\x07 3 9\n";
  ProgramRun result = runDefault(catalogue);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err,
            notUtf8() + unknownId(2, "NOPE") +
                notPlaced(2, "A1\\x1B[2J", "名\\u202E字\\uFFFF\\U0001FFFE", kNoSuchPrerequisite) +
                semesterPastLast(3, "B\\xFF", "乙\\u0085\\x1B]8;;http://x.example/\\x07", 9) +
                countLine(2, 0, {{Status::kNotPlaced, 2}}));
  EXPECT_NE(result.out.find("B\xFF 乙\xC2\x85\x1B]8;;http://x.example/\x07"), std::string::npos);
}

// On a terminal the progress lines show the ids and names as the warnings
// do, escaped: the screen gets none of the catalogue's controls.
TEST_F(Termplan, OnATerminalTheProgressLinesShowCatalogueTextEscaped) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs a POSIX terminal: a Windows program under wine gets no console on a "
                    "pseudo-terminal";
  }
  writeFile(
      dir.file("catalogue.txt"),
      "2\nA1\x1B[2J 名\xE2\x80\xAE字 3 0\nB\xFF 乙\xC2\x85\x1B]8;;http://x.example/\x07 3 9\n");
  TerminalOptions options;
  options.language = "C.UTF-8";
  options.errorPath = dir.file("errors.txt");
  TerminalSession session(PROGRAM_PATH, options);
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(session.type(dir.file("catalogue.txt") + "\n"));
  ASSERT_TRUE(session.waitFor(kOutputPrompt)) << session.screen();
  ASSERT_TRUE(session.type(dir.file("plan.txt") + "\n"));
  ASSERT_TRUE(session.waitFor("Enter to Exit")) << session.screen();
  session.type("\n");
  EXPECT_EQ(session.exitCodeWithin(5000), 0);
  const std::string& screen = session.screen();
  EXPECT_NE(screen.find("A1\\x1B[2J 名\\u202E字\t√"), std::string::npos) << screen;
  EXPECT_NE(screen.find("B\\xFF 乙\\u0085\\x1B]8;;http://x.example/\\x07\t√"), std::string::npos)
      << screen;
  for (const char* raw : {"\x1B[2J", "\x1B]8", "\x07", "\xC2\x85", "\xE2\x80\xAE", "\xFF "}) {
    EXPECT_EQ(screen.find(raw), std::string::npos)
        << testing::PrintToString(raw) << " in " << screen;
  }
}

// The console's echo of each path a run names, a file's name holding a
// terminal's controls: on a terminal escaped, as the progress lines show
// catalogue text; through a pipe as typed, as tools have always compared it.
TEST_F(Termplan, OnATerminalThePathsEchoedShowEscaped) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs a POSIX terminal: a Windows program under wine gets no console on a "
                    "pseudo-terminal";
  }
  writeFile(dir.file("catalogue.txt"), "1\nA 甲 1 0\n");
  const std::string controls = "\x1B[2J\x1B]52;c;aGk=\x07";
  const std::string escaped = "\\x1B[2J\\x1B]52;c;aGk=\\x07";
  auto named = [this](const std::string& marks) {
    return std::vector<std::string>{dir.file("gone" + marks + ".txt"),
                                    dir.file("no" + marks + "/plan.txt"),
                                    dir.file("plan" + marks + ".txt")};
  };
  // Missing as a catalogue, unwritable, and saved.
  const std::vector<std::string> paths = named(controls);
  const std::vector<std::string> shown = named(escaped);
  const std::string answers =
      joined({paths[0], "\n", dir.file("catalogue.txt"), "\n", paths[1], "\n", paths[2], "\n"});
  auto console = [](const std::vector<std::string>& echoed) {
    return joined({missing(echoed[0]), done("A", "甲"), kOutputPrompt, "\n", echoed[1],
                   "无法写入！\n", kOutputPrompt, savedTo(echoed[2]), kExit});
  };
  const std::string told = "termplan: cannot write " + shown[1] + ": No such file or directory\n";

  TerminalOptions options;
  options.language = "C.UTF-8";
  options.errorPath = dir.file("errors.txt");
  TerminalSession session(PROGRAM_PATH, options);
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(session.type(answers));
  ASSERT_TRUE(session.waitFor("Enter to Exit")) << session.screen();
  session.type("\n");
  EXPECT_EQ(session.exitCodeWithin(5000), 0);
  const std::string& screen = session.screen();
  EXPECT_NE(screen.find(onTerminal(console(shown))), std::string::npos) << screen;
  for (char raw : {'\x1B', '\x07'}) {
    EXPECT_EQ(screen.find(raw), std::string::npos) << screen;
  }
  EXPECT_EQ(readFile(dir.file("errors.txt")), told);

  ProgramRun piped = run(answers);
  EXPECT_EQ(piped.exitCode, 0);
  EXPECT_TRUE(sameBytes(piped.out, joined({kInputPrompt, console(paths)})));
  EXPECT_EQ(piped.err, told);
  EXPECT_EQ(timetable("plan" + controls + ".txt"), ExpectedTimetable().set(0, 0, 0, "甲A").bytes());
}

// A terminal pastes a dropped file's path in quotes; the file is the one inside them.
TEST_F(Termplan, APathAnswerInQuotesNamesTheFileInside) {
  writeFile(dir.file("input.txt"), "1\nA 甲 1 0\n");
  // One answer is in single quotes and one in double quotes. The saved line is expected to show
  // plan.txt without them, so the quotes are gone before the path is shown as well as before it is
  // opened.
  ProgramRun result = run("'input.txt'\n\"plan.txt\"\n\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out,
            joined({kInputPrompt, done("A", "甲"), kOutputPrompt, savedTo("plan.txt"), kExit}));
  // One period starting in semester 0 takes the first free cell, Monday's first, so all three
  // indexes are 0. The cell holds the name followed by the id.
  EXPECT_EQ(timetable("plan.txt"), ExpectedTimetable().set(0, 0, 0, "甲A").bytes());
}

// Blank lines before the first answer are skipped, not taken as the default: plan.txt is opened
// although two empty lines come first, and the default notice does not appear.
TEST_F(Termplan, NamedPathsAreUsedAsTyped) {
  writeFile(dir.file("plan.txt"), readFile(FIXTURES_DIR "/worked_example.txt"));
  ProgramRun result = run("\n\nplan.txt\nterm.txt\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, joined({kInputPrompt, done("C1", "数学"), done("C2", "物理"), kOutputPrompt,
                                savedTo("term.txt"), kExit}));
  EXPECT_EQ(timetable("term.txt"), readFile(FIXTURES_DIR "/worked_example_timetable.txt"));
  EXPECT_FALSE(fileExists(dir.file("output.txt")));
}

// Names in any language, the old timetable's among them, reach the file
// system as typed (on Windows, in UTF-16).
TEST_F(Termplan, PathsInAnyLanguageAreUsedAsTyped) {
  const std::string folder = "学期Ω";
  std::filesystem::create_directory(std::filesystem::u8path(dir.file(folder)));
  const std::string catalogue = folder + "/课程目录.txt";
  const std::string saved = folder + "/课表😀.txt";
  writeFile(dir.file(catalogue), readFile(FIXTURES_DIR "/worked_example.txt"));
  writeFile(dir.file(saved), "last term's timetable\n");
  ProgramRun result = run(catalogue + "\n" + saved + "\n\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, joined({kInputPrompt, done("C1", "数学"), done("C2", "物理"), kOutputPrompt,
                                savedTo(saved), kExit}));

  EXPECT_EQ(timetable(saved), readFile(FIXTURES_DIR "/worked_example_timetable.txt"));
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.file(folder))) {
    left.push_back(entry.path().filename().string());
  }
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"课程目录.txt", "课表😀.txt"}));
}

// The answers are used up in order: "0" tries input.txt, which does not exist, nope.txt fails too,
// real.txt opens, and the last "0" is left for the output prompt. A failed open is not an error of
// the run, so the status is still 0.
TEST_F(Termplan, MissingCataloguesAreReportedUntilOneOpens) {
  writeFile(dir.file("real.txt"), "1\nA 语文 1 0\n");
  ProgramRun result = run("0\nnope.txt\nreal.txt\n0\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out,
            joined({kInputPrompt, kDefaultNotice, missing("input.txt"), missing("nope.txt"),
                    done("A", "语文"), kOutputPrompt, savedTo("output.txt"), kExit}));
  EXPECT_EQ(timetable(), ExpectedTimetable().set(0, 0, 0, "语文A").bytes());
}

// A catalogue answer holding a space is read a word at a time, as the
// dialogue always read it; standard error says why the first word was not
// the file. A word alone on its line, or with blanks after it, is no case.
TEST_F(Termplan, ACatalogueAnswerHoldingASpaceIsToldOnStandardError) {
  writeFile(dir.file("我的 课程.txt"), "1\nA 甲 1 0\n");
  writeFile(dir.file("input.txt"), "1\nB 乙 1 0\n");
  const std::string spaced = "termplan: cannot open 我的: a path cannot hold a space\n";
  const std::string saved = joined({kOutputPrompt, savedTo("output.txt"), kExit});
  expectEachHere({
      {"我的 课程.txt\n0\n0\n",
       joined({kInputPrompt, missing("我的"), missing("课程.txt"), kDefaultNotice, done("B", "乙"),
               saved}),
       spaced},
      {"我的\t课程.txt\n", joined({kInputPrompt, missing("我的"), missing("课程.txt")}),
       spaced + "termplan: 输入已结束，未能打开课程文件\n", 1},
      {"我的 \t\r\n0\n0\n",
       joined({kInputPrompt, missing("我的"), kDefaultNotice, done("B", "乙"), saved})},
  });
}

TEST_F(Termplan, InputEndingBeforeACatalogueOpensFailsWithoutLooping) {
  const std::string told = "termplan: 输入已结束，未能打开课程文件\n";
  const std::string byDefault = joined({kInputPrompt, kDefaultNotice, missing("input.txt")});
  // Empty input counts as choosing the default, so the first two cases print the same text:
  // input.txt is tried once, then the end of input is noticed. The third names its file and so
  // gets no default notice. Each ends with status 1 instead of asking again forever.
  expectEachHere({
      {"", byDefault, told, 1},
      {"0\n", byDefault, told, 1},
      {"nope.txt\n", joined({kInputPrompt, missing("nope.txt")}), told, 1},
  });
  EXPECT_FALSE(fileExists(dir.file("output.txt")));
}

TEST_F(Termplan, UnwritableOutputIsReportedAndAnotherPathAsked) {
  writeFile(dir.file("input.txt"), "1\nA 甲 1 0\n");
  // The paths fail at different moments: a missing parent folder and a folder in place of a file
  // are refused on opening, while the device added below fails only once bytes are written. The
  // dialogue must answer all of them alike.
  std::vector<std::string> badPaths = {"no/such/dir/out.txt", dir.path()};
  if (fileExists("/dev/full")) {
    badPaths.push_back("/dev/full");  // opens, but every write fails
  }
  for (const std::string& bad : badPaths) {
    SCOPED_TRACE(bad);
    // The refused path costs one answer, and the final "0" then saves to output.txt. Because a
    // later save succeeds, the run as a whole ends with status 0.
    ProgramRun result = run("0\n" + bad + "\n0\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out,
              joined({kInputPrompt, kDefaultNotice, done("A", "甲"), kOutputPrompt, "\n", bad,
                      "无法写入！\n", kOutputPrompt, savedTo("output.txt"), kExit}));
    EXPECT_EQ(timetable(), ExpectedTimetable().set(0, 0, 0, "甲A").bytes());
  }
}

TEST_F(Termplan, TheCatalogueIsNeverWrittenOver) {
  const std::string catalogue = "1\nA 甲 1 0\n";
  writeFile(dir.file("c.txt"), catalogue);
  std::filesystem::create_symlink("c.txt", dir.file("link.txt"));
  std::filesystem::create_hard_link(dir.file("c.txt"), dir.file("hard.txt"));
  const std::string spellings[] = {"c.txt", "./c.txt", "link.txt", "hard.txt", dir.file("c.txt")};
  for (const std::string& spelling : spellings) {
    SCOPED_TRACE(spelling);
    ProgramRun result = run("c.txt\n" + spelling + "\n0\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, joined({kInputPrompt, done("A", "甲"), kOutputPrompt, "\n", spelling,
                                  "无法写入！\n", kOutputPrompt, savedTo("output.txt"), kExit}));
    EXPECT_EQ(result.err,
              "termplan: cannot write " + spelling + ": it is the catalogue being read\n");
    EXPECT_EQ(readFile(dir.file("c.txt")), catalogue);
    EXPECT_EQ(timetable(), ExpectedTimetable().set(0, 0, 0, "甲A").bytes());
  }
  // A device the catalogue is read from too loses nothing by a save to it.
  expectEachHere(
      {{"/dev/null\n/dev/null\n",
        joined({kInputPrompt, kCountWarning, kOutputPrompt, savedTo("/dev/null"), kExit}),
        noCount() + countLine(0, 0)}});
}

// Both kinds of save: a lone file is replaced by renaming, one with a second
// name is written where it stands. A timetable is about 10 KiB, so the
// file-size limit stops it as a full disk would; the program must not die of
// the limit's signal.
TEST_F(Termplan, AFailedSaveLeavesTheOldFileAsItWas) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP()
        << "needs a file-size limit, which Windows has not (under wine its signal ends the run)";
  }
  writeFile(dir.file("input.txt"), "1\nA 甲 1 0\n");
  for (bool secondName : {false, true}) {
    SCOPED_TRACE(secondName ? "written in place" : "renamed into place");
    writeFile(dir.file("out.txt"), "last term's timetable\n");
    std::vector<std::string> before = {"input.txt", "out.txt"};
    if (secondName) {
      std::filesystem::create_hard_link(dir.file("out.txt"), dir.file("other-name.txt"));
      before.insert(before.begin() + 1, "other-name.txt");
    }
    RunOptions options;
    options.input = "0\nout.txt\n";
    options.workingDirectory = dir.path();
    options.fileSizeLimitBytes = 4096;
    ProgramRun result = runChecked(PROGRAM_PATH, options);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, joined({kInputPrompt, kDefaultNotice, done("A", "甲"), kOutputPrompt,
                                  "\nout.txt无法写入！\n", kOutputPrompt}));
    EXPECT_EQ(result.err,
              "termplan: cannot write out.txt: File too large\ntermplan: 输入已结束，课表未保存\n");
    EXPECT_EQ(readFile(dir.file("out.txt")), "last term's timetable\n");
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, before);
  }
}

TEST_F(Termplan, AReplacedFileKeepsItsPermissionsAttributesAndLinks) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs POSIX permission and set-ID bits, extended attributes and symbolic "
                    "links, which a Windows program does not keep";
  }
  namespace fs = std::filesystem;
  writeFile(dir.file("input.txt"), "1\nA 甲 1 0\n");
  // An extended attribute of the user's, which a file made to stand in for
  // this one must carry too.
  writeFile(dir.file("tagged.txt"), "old\n");
  const std::string tag = "from the registrar";
  const bool tagged =
      setxattr(dir.file("tagged.txt").c_str(), "user.origin", tag.data(), tag.size(), 0) == 0;
  struct stat taggedBefore;
  ASSERT_EQ(stat(dir.file("tagged.txt").c_str(), &taggedBefore), 0);
  writeFile(dir.file("shared.txt"), "old\n");
  fs::permissions(dir.file("shared.txt"),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The set-ID bits go, as the kernel clears them when a file is written.
  writeFile(dir.file("set-id.txt"), "old\n");
  const fs::perms rwxr_xr_x = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(dir.file("set-id.txt"), rwxr_xr_x | fs::perms::set_uid | fs::perms::set_gid);
  writeFile(dir.file("target.txt"), "old\n");
  fs::create_symlink("target.txt", dir.file("link.txt"));
  fs::create_symlink("made-by-link.txt", dir.file("dangling.txt"));
  const std::string expected = ExpectedTimetable().set(0, 0, 0, "甲A").bytes();
  for (const char* path :
       {"shared.txt", "set-id.txt", "link.txt", "dangling.txt", "new.txt", "tagged.txt"}) {
    ProgramRun result = run(std::string("0\n") + path + "\n");
    EXPECT_EQ(result.exitCode, 0) << path;
  }
  EXPECT_EQ(fs::status(dir.file("shared.txt")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(timetable("shared.txt"), expected);
  EXPECT_EQ(fs::status(dir.file("set-id.txt")).permissions(), rwxr_xr_x);
  EXPECT_TRUE(fs::is_symlink(dir.file("link.txt")));
  EXPECT_EQ(timetable("target.txt"), expected);
  EXPECT_TRUE(fs::is_symlink(dir.file("dangling.txt")));
  EXPECT_EQ(timetable("made-by-link.txt"), expected);
  // A plain create: 0666 less the umask, which the program inherits from here.
  mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(fs::status(dir.file("new.txt")).permissions(), static_cast<fs::perms>(0666 & ~mask));
  EXPECT_EQ(timetable("new.txt"), expected);
  // Where the file system keeps attributes of the user's.
  if (tagged) {
    EXPECT_EQ(attributeOf(dir.file("tagged.txt"), "user.origin"), tag);
    EXPECT_EQ(timetable("tagged.txt"), expected);
    struct stat taggedAfter;
    ASSERT_EQ(stat(dir.file("tagged.txt").c_str(), &taggedAfter), 0);
    EXPECT_NE(taggedAfter.st_ino, taggedBefore.st_ino) << "replaced, not written in place";
  }
}

// The program at one of the usual places, or "" where it is at none.
std::string systemProgram(const std::string& name) {
  for (const char* folder : {"/usr/bin/", "/bin/"}) {
    if (access((folder + name).c_str(), X_OK) == 0) {
      return folder + name;
    }
  }
  return "";
}

// An access control list stays exactly as it was. With one, the group's
// permission bits show its mask: keeping the bits alone let the group read
// what the list denied it, and the reader it named read nothing. A folder's
// default list goes to a new file, as to any file a plain create makes, but
// not to a file that had none.
TEST_F(Termplan, AReplacedFileKeepsItsAccessControlList) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs POSIX access control lists; a Windows one is kept by ReplaceFileW, "
                    "which wine does not show as one";
  }
  const std::string setfacl = systemProgram("setfacl");
  const std::string getfacl = systemProgram("getfacl");
  if (setfacl.empty() || getfacl.empty()) {
    GTEST_SKIP() << "needs setfacl and getfacl (Debian's acl)";
  }
  auto tool = [this](const std::vector<std::string>& command) {
    RunOptions options;
    options.workingDirectory = dir.path();
    return runCommand(command, options);
  };
  auto listOf = [&](const std::string& path) { return tool({getfacl, "-c", "-n", path}).out; };
  writeFile(dir.file("input.txt"), "1\nA 甲 1 0\n");
  writeFile(dir.file("listed.txt"), "old\n");
  ASSERT_EQ(tool({setfacl, "-m", "g::-,u:nobody:r", "listed.txt"}).exitCode, 0);
  std::filesystem::create_directory(dir.file("shared"));
  writeFile(dir.file("shared/unlisted.txt"), "old\n");
  ASSERT_EQ(tool({setfacl, "-d", "-m", "u:nobody:rwx", "shared"}).exitCode, 0);
  writeFile(dir.file("shared/made-plainly.txt"), "");
  const struct {
    const char* path;
    std::string list;  // what getfacl must say after the save
  } cases[] = {
      {"listed.txt", listOf("listed.txt")},
      {"shared/unlisted.txt", listOf("shared/unlisted.txt")},
      {"shared/new.txt", listOf("shared/made-plainly.txt")},
  };
  ASSERT_NE(cases[0].list.find("user:65534:r--"), std::string::npos) << cases[0].list;
  ASSERT_EQ(cases[1].list.find("user:65534"), std::string::npos) << cases[1].list;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    ProgramRun result = run(std::string("0\n") + c.path + "\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(listOf(c.path), c.list);
    EXPECT_EQ(timetable(c.path), ExpectedTimetable().set(0, 0, 0, "甲A").bytes());
  }
}

// Permissions bind the program as they bind its user; when the tests run as
// root, the program runs as nobody, in a folder where anyone may make files.
TEST_F(Termplan, AFileTheUserMayNotWriteIsNeverReplaced) {
  namespace fs = std::filesystem;
  fs::permissions(dir.path(), fs::perms::all);
  writeFile(dir.file("input.txt"), "1\nA 甲 1 0\n");
  writeFile(dir.file("kept.txt"), "last term's timetable\n");
  fs::permissions(dir.file("kept.txt"),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  RunOptions options;
  options.input = "0\nkept.txt\n0\n";
  options.workingDirectory = dir.path();
  // wine runs only as its prefix's owner, and shows it a file without its
  // write bits as read-only, which Windows refuses to write whoever asks.
  options.unprivileged = !runsWindowsPrograms();
  ProgramRun result = runProgram(PROGRAM_PATH, options);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out,
            joined({kInputPrompt, kDefaultNotice, done("A", "甲"), kOutputPrompt,
                    "\nkept.txt无法写入！\n", kOutputPrompt, savedTo("output.txt"), kExit}));
  EXPECT_EQ(result.err, "termplan: cannot write kept.txt: Permission denied\n");
  EXPECT_EQ(readFile(dir.file("kept.txt")), "last term's timetable\n");
}

// The one way of writing in place that Windows shares: a file with a second
// name keeps its identity, and both names show the new bytes.
TEST_F(Termplan, AFileWithASecondNameIsWrittenWhereItStands) {
  writeFile(dir.file("input.txt"), "1\nA 甲 1 0\n");
  writeFile(dir.file("named.txt"), "last term's timetable, longer than nothing\n");
  std::filesystem::create_hard_link(dir.file("named.txt"), dir.file("other-name.txt"));
  struct stat before;
  ASSERT_EQ(stat(dir.file("named.txt").c_str(), &before), 0);
  ProgramRun result = run("0\nnamed.txt\n\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  struct stat after;
  ASSERT_EQ(stat(dir.file("named.txt").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  const std::string expected = ExpectedTimetable().set(0, 0, 0, "甲A").bytes();
  EXPECT_EQ(timetable("named.txt"), expected);
  EXPECT_EQ(timetable("other-name.txt"), expected);
}

TEST_F(Termplan, AFileNoOtherFileCanStandInForIsWrittenInPlace) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs running as another user, whom POSIX permissions, owners and "
                    "attributes bind; wine runs only as its prefix's owner";
  }
  namespace fs = std::filesystem;
  const fs::perms anyoneMayWrite = fs::perms::owner_read | fs::perms::owner_write |
                                   fs::perms::group_read | fs::perms::group_write |
                                   fs::perms::others_read | fs::perms::others_write;
  fs::permissions(dir.path(), fs::perms::all);
  writeFile(dir.file("input.txt"), "1\nA 甲 1 0\n");
  // Two names for one file.
  writeFile(dir.file("named.txt"), "old\n");
  fs::permissions(dir.file("named.txt"), anyoneMayWrite);
  fs::create_hard_link(dir.file("named.txt"), dir.file("other-name.txt"));
  // A folder that takes no new file, holding a file anyone may write.
  fs::create_directory(dir.file("closed"));
  writeFile(dir.file("closed/out.txt"), "old\n");
  fs::permissions(dir.file("closed/out.txt"), anyoneMayWrite);
  fs::permissions(dir.file("closed"), fs::perms::owner_read | fs::perms::owner_exec |
                                          fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec);
  // Another user's file that anyone may write; only the root can make one here.
  const bool root = geteuid() == 0;
  std::vector<std::string> paths = {"named.txt", "closed/out.txt"};
  if (root) {
    writeFile(dir.file("theirs.txt"), "old\n");
    fs::permissions(dir.file("theirs.txt"), anyoneMayWrite);
    paths.push_back("theirs.txt");
  }
  // The user's own file with an attribute that only the root may give a
  // file, and so no file the user makes could carry.
  const std::string label = "kept by the registrar";
  bool labelled = false;
  if (root) {
    writeFile(dir.file("labelled.txt"), "old\n");
    labelled = setxattr(dir.file("labelled.txt").c_str(), "security.termplan-test", label.data(),
                        label.size(), 0) == 0 &&
               chown(dir.file("labelled.txt").c_str(), 65534, 65534) == 0;
  }
  if (labelled) {
    paths.push_back("labelled.txt");
  }
  // The user's own file that they may write and not read, with a second
  // name: it is locked and written all the same, with no old bytes to keep.
  if (root) {
    writeFile(dir.file("write-only.txt"), "old\n");
    fs::create_hard_link(dir.file("write-only.txt"), dir.file("write-only-too.txt"));
    fs::permissions(dir.file("write-only.txt"), fs::perms::owner_write);
    ASSERT_EQ(chown(dir.file("write-only.txt").c_str(), 65534, 65534), 0);
    paths.push_back("write-only.txt");
  }
  struct stat before;
  ASSERT_EQ(stat(dir.file("named.txt").c_str(), &before), 0);
  struct stat labelledBefore {};
  stat(dir.file("labelled.txt").c_str(), &labelledBefore);
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    RunOptions options;
    options.input = "0\n" + path + "\n";
    options.workingDirectory = dir.path();
    options.unprivileged = true;
    ProgramRun result = runProgram(PROGRAM_PATH, options);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
  }
  const std::string expected = ExpectedTimetable().set(0, 0, 0, "甲A").bytes();
  struct stat after;
  ASSERT_EQ(stat(dir.file("named.txt").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(timetable("other-name.txt"), expected);
  EXPECT_EQ(timetable("closed/out.txt"), expected);
  if (root) {
    EXPECT_EQ(timetable("theirs.txt"), expected);
    struct stat theirs;
    ASSERT_EQ(stat(dir.file("theirs.txt").c_str(), &theirs), 0);
    EXPECT_EQ(theirs.st_uid, 0u);
  }
  if (root) {
    EXPECT_EQ(timetable("write-only-too.txt"), expected);
    EXPECT_EQ(fs::status(dir.file("write-only.txt")).permissions(), fs::perms::owner_write);
  }
  if (labelled) {
    EXPECT_EQ(timetable("labelled.txt"), expected);
    struct stat labelledAfter;
    ASSERT_EQ(stat(dir.file("labelled.txt").c_str(), &labelledAfter), 0);
    EXPECT_EQ(labelledAfter.st_ino, labelledBefore.st_ino);
    EXPECT_EQ(attributeOf(dir.file("labelled.txt"), "security.termplan-test"), label);
  }
  fs::permissions(dir.file("closed"), fs::perms::all);
}

// Windows' device names are no files: a save to one writes it in place, and
// nothing is made in the folder.
TEST_F(Termplan, ATimetableSavedToWindowsNullDeviceIsWrittenThere) {
  if (!runsWindowsPrograms()) {
    GTEST_SKIP() << "NUL names the null device on Windows alone";
  }
  writeFile(dir.file("input.txt"), "1\nA 甲 1 0\n");
  for (const std::string device : {"NUL", "nul"}) {
    SCOPED_TRACE(device);
    ProgramRun result = run("0\n" + device + "\n\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, joined({kInputPrompt, kDefaultNotice, done("A", "甲"), kOutputPrompt,
                                  savedTo(device), kExit}));
    EXPECT_EQ(result.err, "");
    EXPECT_FALSE(fileExists(dir.file(device)));
  }
}

TEST_F(Termplan, ATimetableSentToTheConsoleComesWholeAndInOrder) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs /dev/stdout: Windows has no name for the program's own standard output "
                    "when it is a pipe";
  }
  writeFile(dir.file("input.txt"), "1\nA 甲 1 0\n");
  ProgramRun result = run("0\n/dev/stdout\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(sameBytes(
      result.out,
      joined({kInputPrompt, kDefaultNotice, done("A", "甲"), kOutputPrompt,
              ExpectedTimetable().set(0, 0, 0, "甲A").bytes(), savedTo("/dev/stdout"), kExit})));
  EXPECT_EQ(result.err, "");
}

TEST_F(Termplan, WhyAnOutputPathCannotBeWrittenIsToldOnStandardError) {
  writeFile(dir.file("input.txt"), "1\nA 甲 1 0\n");
  std::filesystem::create_directory(dir.file("folder"));
  // The path as the dialogue shows it through a pipe, as standard error
  // tells it, and why it could not be written.
  auto refusedAs = [](const std::string& path, const std::string& echoed, const std::string& told,
                      const char* reason) {
    return RunCase{"0\n" + path + "\n0\n",
                   joined({kInputPrompt, kDefaultNotice, done("A", "甲"), kOutputPrompt, "\n",
                           echoed, "无法写入！\n", kOutputPrompt, savedTo("output.txt"), kExit}),
                   "termplan: cannot write " + told + ": " + reason + "\n"};
  };
  auto refused = [&refusedAs](const std::string& path, const std::string& shown,
                              const char* reason) { return refusedAs(path, shown, shown, reason); };
  const std::string withNul("out.txt\0junk", 12);
  const std::string tooLong(70000, 'x');
  // A terminal's controls, a C1 CSI and a byte that is not UTF-8: escaped on
  // standard error, kept as typed on the console's pipe.
  const std::string hostile =
      "no/such/\x1B[2J\x1B]52;c;aGk=\x07\xC2\x9B"
      "31m\xFF/out.txt";
  expectEachHere({
      refused("no/such/dir/out.txt", "no/such/dir/out.txt", "No such file or directory"),
      refused("input.txt/out.txt", "input.txt/out.txt", "Not a directory"),
      refused("folder", "folder", "Is a directory"),
      refused("/dev/full", "/dev/full", "No space left on device"),
      refusedAs(withNul, withNul, "out.txt\\x00junk", "the path holds a NUL byte"),
      refused(tooLong, tooLong.substr(0, 65536), "File name too long"),
      refusedAs(hostile, hostile, "no/such/\\x1B[2J\\x1B]52;c;aGk=\\x07\\u009B31m\\xFF/out.txt",
                "No such file or directory"),
  });
}

// An output answer is one path: with more after it on its line (`my plan.txt`,
// a file name with a space) it is refused whole, before `my`, a file the user
// keeps, is touched, and the next answer comes from the next line. Blanks
// before the line end are no more, and the catalogue's answer may share its
// line with the output's.
TEST_F(Termplan, AnOutputAnswerWithMoreOnItsLineIsRefused) {
  writeFile(dir.file("input.txt"), "1\nA 甲 1 0\n");
  writeFile(dir.file("my"), "a file of the user's\n");
  const std::string asked = joined({kInputPrompt, kDefaultNotice, done("A", "甲"), kOutputPrompt});
  // The token echoed, the whole answer told, and the save that follows.
  auto refused = [&asked](const std::string& answers, const std::string& echoed,
                          const std::string& told) {
    return RunCase{
        answers,
        joined({asked, "\n", echoed, "无法写入！\n", kOutputPrompt, savedTo("output.txt"), kExit}),
        "termplan: cannot write " + told + ": a path cannot hold a space\n"};
  };
  auto saved = [&asked](const std::string& answers, const std::string& path) {
    return RunCase{answers, joined({asked, savedTo(path), kExit})};
  };
  expectEachHere({
      refused("0\nmy plan.txt\n0\n", "my", "my plan.txt"),
      refused("0\nmy plan.txt and more \t\r\n0\n", "my", "my plan.txt and more"),
      refused("0\nmy\tplan.txt\n0\n", "my", "my\\tplan.txt"),
      refused("0\nmy\vplan.txt\x1B[2J\n0\n", "my", "my\\x0Bplan.txt\\x1B[2J"),
      refused("0\n0 trailing words\n0\n", "0", "0 trailing words"),
      refused("0\n'my plan.txt'\n0\n", "'my", "'my plan.txt'"),
      {"input.txt my plan.txt\n0\n",
       joined({kInputPrompt, done("A", "甲"), kOutputPrompt, "\nmy无法写入！\n", kOutputPrompt,
               savedTo("output.txt"), kExit}),
       "termplan: cannot write my plan.txt: a path cannot hold a space\n"},
      {"0\nmy plan.txt", joined({asked, "\nmy无法写入！\n", kOutputPrompt}),
       "termplan: cannot write my plan.txt: a path cannot hold a space\n"
       "termplan: 输入已结束，课表未保存\n",
       1},
      saved("0\nout.txt \t\r\n", "out.txt"),
      saved("0\nout.txt\r\n", "out.txt"),
      {"input.txt out.txt\n",
       joined({kInputPrompt, done("A", "甲"), kOutputPrompt, savedTo("out.txt"), kExit})},
  });
  EXPECT_EQ(readFile(dir.file("my")), "a file of the user's\n");
  EXPECT_FALSE(fileExists(dir.file("plan.txt")));
  EXPECT_EQ(timetable("out.txt"), ExpectedTimetable().set(0, 0, 0, "甲A").bytes());
}

// A file that opens and then cannot be read ends the run, naming the file,
// the line and the system's reason; nothing is saved.
TEST_F(Termplan, ACatalogueThatCannotBeReadIsAReadError) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs /proc/self/mem, which a Windows program does not read as Linux gives it";
  }
  if (!fileExists("/proc/self/mem")) {
    GTEST_SKIP() << "needs /proc/self/mem, whose first bytes cannot be read";
  }
  // A name holding a terminal's controls is told escaped.
  const std::string hostile = "mem\x1B[2J\x1B]52;c;aGk=\x07";
  std::filesystem::create_symlink("/proc/self/mem", dir.file(hostile));
  expectEachHere({
      {"/proc/self/mem\n0\n", std::string(kInputPrompt),
       "termplan: cannot read /proc/self/mem at line 1: Input/output error\n", 1},
      {hostile + "\n0\n", std::string(kInputPrompt),
       "termplan: cannot read mem\\x1B[2J\\x1B]52;c;aGk=\\x07 at line 1: Input/output error\n", 1},
  });
  EXPECT_FALSE(fileExists(dir.file("output.txt")));
}

TEST_F(Termplan, PathsThatCannotBeReadAreReportedAsMissing) {
  writeFile(dir.file("real.txt"), "1\nA 语文 1 0\n");
  std::filesystem::create_directory(dir.file("folder"));
  // 8 characters, the NUL and 4 more make 13. The part before the NUL names a file that exists, so
  // a path cut there would open; the test demands that the whole answer be reported as missing
  // instead.
  const std::string withNul("real.txt\0junk", 13);
  for (const std::string& bad : {std::string("folder"), withNul}) {
    SCOPED_TRACE(bad);
    ProgramRun result = run(bad + "\nreal.txt\n0\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, joined({kInputPrompt, missing(bad), done("A", "语文"), kOutputPrompt,
                                  savedTo("output.txt"), kExit}));
    // A catalogue path that does not open is told in the dialogue alone. Output paths differ:
    // their refusal also puts a reason on standard error.
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(timetable(), ExpectedTimetable().set(0, 0, 0, "语文A").bytes());
  }
}

TEST_F(Termplan, APathLongerThanAnyPathCanBeIsKeptOnlyInPart) {
  // 64 KiB of a path are kept; the rest of the token is read and dropped.
  writeFile(dir.file("real.txt"), "1\nA 语文 1 0\n");
  // Different letters for the two paths keep them apart in the expected output, so a piece of the
  // first answer turning up in the second would be noticed.
  const std::string kept(65536, 'a');
  const std::string keptOutput(65536, 'b');
  // Both answers run past the limit, by 4 bytes and by 40000. The surplus must be consumed along
  // with its token: if it stayed in the input, "tail" would be taken as the next answer and
  // another missing file would be reported before real.txt.
  ProgramRun result =
      run(kept + "tail\nreal.txt\n" + keptOutput + std::string(40000, 'b') + "\n0\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(sameBytes(result.out, joined({kInputPrompt, missing(kept), done("A", "语文"),
                                            kOutputPrompt, "\n", keptOutput, "无法写入！\n",
                                            kOutputPrompt, savedTo("output.txt"), kExit})));
  EXPECT_EQ(timetable(), ExpectedTimetable().set(0, 0, 0, "语文A").bytes());
}

TEST_F(Termplan, AnOutputPathWithANulByteIsNotWritten) {
  writeFile(dir.file("input.txt"), "1\nA 甲 1 0\n");
  const std::string withNul("out.txt\0junk", 12);
  ProgramRun result = run("0\n" + withNul + "\n0\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out,
            joined({kInputPrompt, kDefaultNotice, done("A", "甲"), kOutputPrompt, "\n", withNul,
                    "无法写入！\n", kOutputPrompt, savedTo("output.txt"), kExit}));
  // out.txt is what the path would name if it were cut at the NUL, so its absence shows that no
  // shortened path was opened.
  EXPECT_FALSE(fileExists(dir.file("out.txt")));
}

TEST_F(Termplan, LostConsoleOutputFailsButTheTimetableIsStillSaved) {
  writeFile(dir.file("input.txt"), "1\nA 甲 1 0\n");
  // The path that does not open comes after the first failed write, so its
  // reason must not be the one reported.
  for (const RunCase& c : outputLost("termplan", "nope.txt\n0\n0\n")) {
    // Removed before each case, so a timetable saved by the previous case cannot pass for one
    // saved by this case. For the same reason the cases are run singly here, with the file checked
    // after each.
    std::filesystem::remove(dir.file("output.txt"));
    expectEachHere({c});
    EXPECT_EQ(timetable(), ExpectedTimetable().set(0, 0, 0, "甲A").bytes());
  }
}

TEST_F(Termplan, AConsoleReaderThatHasGoneDoesNotStopTheSave) {
  // As under `termplan | head -n 3` once head has exited: SIGPIPE at its default.
  writeFile(dir.file("input.txt"), "1\nA 甲 1 0\n");
  // Left at its default, SIGPIPE kills a process on its first write to a pipe without a reader.
  // The program has to outlive that signal, still write the timetable to its own file, and only
  // then report the lost output with status 1.
  ProgramRun result = run("0\n0\n", OutputSink::kReaderGoneWithSigpipe);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "termplan: cannot write the output: Broken pipe\n");
  EXPECT_EQ(timetable(), ExpectedTimetable().set(0, 0, 0, "甲A").bytes());
}

TEST_F(Termplan, InputEndingBeforeTheTimetableIsSavedFails) {
  writeFile(dir.file("input.txt"), "1\nA 甲 1 0\n");
  // What the console shows up to the output prompt, common to both cases: input that ends right
  // there, and input that ends after one refused path. The second prints the prompt again and
  // gives the reason for the refusal before the closing message.
  const std::string asked = joined({kInputPrompt, kDefaultNotice, done("A", "甲"), kOutputPrompt});
  const std::string told = "termplan: 输入已结束，课表未保存\n";
  expectEachHere({
      {"0\n", asked, told, 1},
      {"0\nno/such/dir/out.txt\n",
       joined({asked, "\nno/such/dir/out.txt无法写入！\n", kOutputPrompt}),
       "termplan: cannot write no/such/dir/out.txt: No such file or directory\n" + told, 1},
  });
}

// Generated catalogues for the table below: `count` courses "<prefix><i> <name>
// <hours> 0", numbered from 0, and the progress lines they print.
std::string sameCourses(int count, const std::string& prefix, const std::string& name, int hours) {
  std::string lines;
  for (int i = 0; i < count; ++i) {
    // For example, count 2, prefix "T", name "二" and 2 hours give "T0 二 2 0" and "T1 二 2 0", each
    // on its own line.
    lines += joined({prefix, std::to_string(i), " ", name, " ", std::to_string(hours), " 0\n"});
  }
  return lines;
}
std::string sameProgress(int count, const std::string& prefix, const std::string& name) {
  std::string lines;
  // Catalogue order is the right order here because these courses have no prerequisites: all are
  // ready at the start and are taken first in, first out.
  for (int i = 0; i < count; ++i) {
    lines += done(prefix + std::to_string(i), name);
  }
  return lines;
}

// What became of each course that did not simply fit is told once on standard
// error, at its catalogue line where it has one, pointing at the fix, and a
// count by status closes the list; standard output and the timetable are what
// they always were.
TEST_F(Termplan, WhatWasSkippedOrSurprisingIsToldOnStandardError) {
  std::string longName;
  for (int i = 0; i < 40; ++i) {
    longName += "长";
  }
  const struct {
    const char* what;
    std::string catalogue;
    std::string progress;
    std::string err;
  } cases[] = {
      // The count.
      {"count missing", "", std::string(kCountWarning), noCount() + countLine(0, 0)},
      {"count not a number", "two\nA 甲 1 0\n", std::string(kCountWarning),
       countUnusable(1, countNotAnInteger("two")) + countLine(0, 0)},
      {"count negative, after a blank line", "\n-2\nA 甲 1 0\n", std::string(kCountWarning),
       countUnusable(2, countNegative()) + countLine(0, 0)},
      {"count beyond 32 bits", "99999999999\n", std::string(kCountWarning),
       countUnusable(1, countOutOfRange("99999999999")) + countLine(0, 0)},
      {"count not a whole number", "1.5\nA 甲 1 0\n", done("A", "甲"),
       countReadInPart(1, 1) + countLine(1, 1)},
      {"count different from the lines", "3\nA 甲 1 0\n\nB 乙 1 0\n",
       joined({kCountWarning, done("A", "甲"), done("B", "乙")}),
       countDiffers(1, 3, 2) + countLine(2, 2)},
      // Fields that could not be read: the course is not read whole, wherever it went.
      {"fields missing", "3\nA\nB 乙\nC 丙 1\n", done("A", "") + done("B", "乙") + done("C", "丙"),
       fieldNotRead(2, fieldMissing(Field::kName), unreadAfter(Field::kName) + kNotPlacedAfterAll) +
           fieldNotRead(3, fieldMissing(Field::kHours),
                        unreadAfter(Field::kHours) + kNotPlacedAfterAll) +
           fieldNotRead(4, fieldMissing(Field::kTerm), unreadAfter(Field::kTerm) + placedAs(1, 1)) +
           countLine(3, 0, {{Status::kNotReadWhole, 3}})},
      {"numbers that are not", "3\nA 甲 x 0\nB 乙 1 2.5\nC 丙 1 99999999999\n",
       done("A", "甲") + done("C", "丙"),
       fieldNotRead(2, fieldNotAnInteger(Field::kHours, "x"),
                    unreadAfter(Field::kHours) + kNotPlacedAfterAll) +
           fieldNotRead(3, fieldNotAnInteger(Field::kTerm, "2.5", decimalRead()),
                        takenAsPrerequisite(".5") + kNotPlacedAfterAll) +
           fieldNotRead(4, fieldOutOfRange(Field::kTerm, "99999999999"),
                        unreadAfter(Field::kTerm) + kNotPlacedAfterAll) +
           countLine(3, 0, {{Status::kNotReadWhole, 3}})},
      {"a comma-separated export", "2\nCS1,数学,4,0\nCS2,物理,4,1,CS1\n",
       done("CS1,数学,4,0", "") + done("CS2,物理,4,1,CS1", ""),
       fieldNotRead(2, fieldMissing(Field::kName, commaIn("CS1,数学,4,0")),
                    unreadAfter(Field::kName) + kNotPlacedAfterAll) +
           fieldNotRead(3, fieldMissing(Field::kName, commaIn("CS2,物理,4,1,CS1")),
                        unreadAfter(Field::kName) + kNotPlacedAfterAll) +
           countLine(2, 0, {{Status::kNotReadWhole, 2}})},
      {"a tab-separated export with an empty cell", "1\nA\t\t4\t0\n", done("A", "4"),
       fieldNotRead(2, fieldMissing(Field::kTerm, emptyTabCell()),
                    unreadAfter(Field::kTerm) + kNotPlacedAfterAll) +
           countLine(1, 0, {{Status::kNotReadWhole, 1}})},
      {"a full-width space", "1\nCS1 数学\u30004 0\n", done("CS1", "数学\u30004"),
       fieldNotRead(2, fieldMissing(Field::kTerm, fullWidthSpaceIn("数学\u30004")),
                    unreadAfter(Field::kTerm) + kNotPlacedAfterAll) +
           countLine(1, 0, {{Status::kNotReadWhole, 1}})},
      {"a space in a name", "1\nCS1 Web 应用开发 4 2\n", done("CS1", "Web"),
       fieldNotRead(2, fieldNotAnInteger(Field::kHours, "应用开发", spaceInName("Web 应用开发")),
                    unreadAfter(Field::kHours) + kNotPlacedAfterAll) +
           countLine(1, 0, {{Status::kNotReadWhole, 1}})},
      {"units after the numbers", "2\nA 甲 4学时 0\nB 乙 2 0学期\n", done("A", "甲"),
       fieldNotRead(2, fieldNotAnInteger(Field::kHours, "4学时", unitAfterNumber("学时")),
                    unreadAfter(Field::kHours) + placedAs(1, 4)) +
           fieldNotRead(3, fieldNotAnInteger(Field::kTerm, "0学期", unitAfterNumber("学期")),
                        takenAsPrerequisite("学期") + kNotPlacedAfterAll) +
           countLine(2, 0, {{Status::kNotReadWhole, 2}})},
      {"full-width digits", "1\nA 甲 ４ 0\n", done("A", "甲"),
       fieldNotRead(2, fieldNotAnInteger(Field::kHours, "４", fullWidthDigits()),
                    unreadAfter(Field::kHours) + kNotPlacedAfterAll) +
           countLine(1, 0, {{Status::kNotReadWhole, 1}})},
      {"control bytes, and a field too long to quote whole",
       "2\nA 甲 \x1b[2J 0\nB 乙 " + longName + " 0\n", done("A", "甲") + done("B", "乙"),
       fieldNotRead(2, fieldNotAnInteger(Field::kHours, "\\x1B[2J"),
                    unreadAfter(Field::kHours) + kNotPlacedAfterAll) +
           fieldNotRead(
               3, fieldNotAnInteger(Field::kHours, longName.substr(0, std::size_t{32} * 3) + "…"),
               unreadAfter(Field::kHours) + kNotPlacedAfterAll) +
           countLine(2, 0, {{Status::kNotReadWhole, 2}})},
      // Semesters.
      {"two byte-order marks, as a tool that adds one to a marked file leaves",
       "\xEF\xBB\xBF\xEF\xBB\xBF"
       "1\nA 甲 1 0\n",
       done("A", "甲"), ""},
      {"a byte-order mark after a blank line, shown in the quoted count",
       "\n\xEF\xBB\xBF"
       "1\nA 甲 1 0\n",
       std::string(kCountWarning),
       countUnusable(2, countNotAnInteger("\\uFEFF1", wordsAroundNumber("1"))) + countLine(0, 0)},
      {"a prerequisite pasted with a byte-order mark",
       "2\nCS101 甲 1 0\nCS102 乙 1 0 \xEF\xBB\xBF"
       "CS101\n",
       done("CS101", "甲"),
       unknownId(3, "\\uFEFFCS101", isItId("CS101")) +
           notPlaced(3, "CS102", "乙", kNoSuchPrerequisite) +
           countLine(2, 1, {{Status::kNotPlaced, 1}})},
      {"negative semester, after a byte-order mark and blank lines",
       "\xEF\xBB\xBF\n1\n\nA 甲 1 -2\n", done("A", "甲"), semesterBelowFirst(4) + countLine(1, 1)},
      {"past the eighth semester", "1\nL 迟 2 9\n", done("L", "迟"),
       semesterPastLast(2, "L", "迟", 9) + countLine(1, 0, {{Status::kNotPlaced, 1}})},
      {"semesters counted from 1", "2\nA 甲 2 1\nB 乙 2 8 A\n", done("A", "甲") + done("B", "乙"),
       semesterPastLast(3, "B", "乙", 8) + semestersFromOne(1) +
           countLine(2, 1, {{Status::kNotPlaced, 1}})},
      // Ids.
      {"an id twice", "2\nA 甲 1 0\nA 乙 1 0\n", done("A", "甲") + done("A", "乙"),
       repeatedId(3, "A", 2, true) + countLine(2, 2)},
      {"a repeated id counting for a course with a missing prerequisite",
       "4\nA 甲 1 0\nA 乙 1 0\nC 丙 1 1 A ZZ\nD 丁 1 1 A\n",
       done("A", "甲") + done("A", "乙") + done("D", "丁") + done("C", "丙"),
       repeatedId(3, "A", 2, true, {{"C", "丙", 4}}) + unknownId(4, "ZZ") +
           takenThoughUnmet(4, "C", "丙", "A") + countLine(4, 4)},
      {"a prerequisite that names no course", "1\nA 甲 1 0 Z\n", "",
       unknownId(2, "Z") + notPlaced(2, "A", "甲", kNoSuchPrerequisite) +
           countLine(1, 0, {{Status::kNotPlaced, 1}})},
      {"prerequisite ids near an id, and one near several",
       "3\nCS1004 甲 1 0\nCS1005 乙 1 1 CS1O04 CS10004\nCS1006 丙 1 1 cs1004 CS100\n",
       done("CS1004", "甲"),
       unknownId(3, "CS1O04", isItId("CS1004")) + unknownId(3, "CS10004", isItId("CS1004")) +
           notPlaced(3, "CS1005", "乙", kNoSuchPrerequisite) +
           unknownId(4, "cs1004", isItId("CS1004")) + unknownId(4, "CS100") +
           notPlaced(4, "CS1006", "丙", kNoSuchPrerequisite) +
           countLine(3, 1, {{Status::kNotPlaced, 2}})},
      {"two characters of a prerequisite id swapped", "2\nCS2031 甲 1 0\nCS2032 乙 1 1 CS2013\n",
       done("CS2031", "甲"),
       unknownId(3, "CS2013", isItId("CS2031")) +
           notPlaced(3, "CS2032", "乙", kNoSuchPrerequisite) +
           countLine(2, 1, {{Status::kNotPlaced, 1}})},
      {"prerequisites joined by a full-width comma",
       "3\nCS1001 甲 1 0\nCS1002 乙 1 0\nCS1003 丙 1 1 CS1001，CS1002\n",
       done("CS1001", "甲") + done("CS1002", "乙"),
       unknownId(4, "CS1001，CS1002", fullWidthCommaInId()) +
           notPlaced(4, "CS1003", "丙", kNoSuchPrerequisite) +
           countLine(3, 2, {{Status::kNotPlaced, 1}})},
      {"a cycle, and a course waiting on it",
       "4\nX1 甲 1 0 X3\nX2 乙 1 0 X1\nX3 丙 1 0 X2\nY 丁 1 0 X2\n", "",
       cycle({{"X1", 2}, {"X3", 4}, {"X2", 3}}) + notPlaced(2, "X1", "甲", kOnACycle) +
           notPlaced(3, "X2", "乙", kOnACycle) + notPlaced(4, "X3", "丙", kOnACycle) +
           notPlaced(5, "Y", "丁", waitingForCycleOf("X1", 2)) +
           countLine(4, 0, {{Status::kNotPlaced, 4}})},
      {"a course waiting on one that waits", "2\nA 甲 1 0 Z\nB 乙 1 0 A\n", "",
       unknownId(2, "Z") + notPlaced(2, "A", "甲", kNoSuchPrerequisite) +
           notPlaced(3, "B", "乙", waitingFor("A", "甲")) +
           countLine(2, 0, {{Status::kNotPlaced, 2}})},
      // Placement.
      {"placed before a prerequisite", "3\nP1 先一 1 6\nP2 先二 1 0\nC 后 1 0 P1 P2\n",
       done("P1", "先一") + done("P2", "先二") + done("C", "后"),
       placedNoLaterThan(4, "C", "后", 2, "P1", "先一", 7) +
           countLine(3, 2, {{Status::kBeforePrerequisite, 1}})},
      {"split across semesters", "11\n" + sameCourses(10, "T", "二", 2) + "F 五 5 0\n",
       sameProgress(10, "T", "二") + done("F", "五"),
       split(12, "F", "五", periodsIn({{1, 3}, {2, 2}})) +
           countLine(11, 10, {{Status::kSplit, 1}})},
      {"moved later where its block has no room, though the semester has",
       "14\n" + sameCourses(14, "T", "三", 3), sameProgress(14, "T", "三"),
       placedLater(12, "T10", "三", 2, 1, blockPlacesFull(1, 20, 3)) +
           placedLater(13, "T11", "三", 2, 1, blockPlacesFull(1, 20, 3)) +
           placedLater(14, "T12", "三", 2, 1, blockPlacesFull(1, 20, 3)) +
           placedLater(15, "T13", "三", 2, 1, blockPlacesFull(1, 20, 3)) +
           countLine(14, 10, {{Status::kLaterForRun, 4}})},
      {"moved later where two periods have no room", "11\n" + sameCourses(11, "T", "二", 2),
       sameProgress(11, "T", "二"),
       placedLater(12, "T10", "二", 2, 1, blockPlacesFull(1, 30, 2)) +
           countLine(11, 10, {{Status::kLaterForRun, 1}})},
      {"moved later out of a full semester", "51\n" + sameCourses(51, "T", "一", 1),
       sameProgress(51, "T", "一"),
       placedLater(52, "T50", "一", 2, 1, semesterFull(1)) +
           countLine(51, 50, {{Status::kLaterForRoom, 1}})},
      {"moved later by a prerequisite in a later semester", "2\nA 甲 1 3\nB 乙 1 0 A\n",
       done("A", "甲") + done("B", "乙"),
       placedLater(3, "B", "乙", 5, 1, raisedBy("A", 4)) +
           countLine(2, 1, {{Status::kLaterByPrerequisites, 1}})},
      {"ran out of room in the eighth semester", "1\nF 满 400 7\n", done("F", "满"),
       partlyPlaced(2, "F", "满", 30, 400, periodsIn({{8, 30}})) +
           countLine(1, 0, {{Status::kPartlyPlaced, 1}})},
      {"more periods asked than eight semesters hold", "1\nF 满 401 7\n", done("F", "满"),
       partlyPlaced(2, "F", "满", 30, 401, periodsIn({{8, 30}})) + morePeriodsThanTheGrid(401) +
           countLine(1, 0, {{Status::kPartlyPlaced, 1}})},
      // What a person most often gets wrong, each with its fix.
      {"lines past the count", "1\nA 甲 1 0\nB 乙 1 0\nC 丙 1 0\n",
       joined({kCountWarning, done("A", "甲")}), countDiffers(1, 1, 3) + countLine(1, 1, {}, 2)},
      {"a header row first", "课程号\t课程名\t周学时\t开课学期\nA\t甲\t1\t0\n",
       std::string(kCountWarning),
       countUnusable(1, countNotAnInteger("课程号", countLineIsAHeaderRow(1))) + countLine(0, 0)},
      {"a header row after the count", "2\n课程号 课程名 学时 学期\nA 甲 1 0\n",
       done("课程号", "课程名") + done("A", "甲"),
       headerRow(2, fieldNotAnInteger(Field::kHours, "学时"), 1) +
           countLine(2, 1, {{Status::kNotReadWhole, 1}})},
      {"a header row pasted again further down, not counted",
       "2\nA 甲 1 0\n课程编号\t名称\t周学时\t开课学期\nB 乙 1 0\n",
       joined({kCountWarning, done("A", "甲"), done("课程编号", "名称")}),
       countDiffers(1, 2, 3) + headerRow(3, fieldNotAnInteger(Field::kHours, "周学时")) +
           countLine(2, 1, {{Status::kNotReadWhole, 1}}, 1)},
      {"a tab-separated header row", "课程号\t课程名\t周学时\t开课学期\nA\t甲\t1\t0\n",
       std::string(kCountWarning),
       countUnusable(1, countNotAnInteger("课程号", countLineIsAHeaderRow(1))) + countLine(0, 0)},
      {"no count line", "A 甲 1 0\nB 乙 1 0\n", std::string(kCountWarning),
       countUnusable(1, countNotAnInteger("A", countMissingBeforeFirstLine(2))) + countLine(0, 0)},
      {"a line repeated exactly", "2\nA 甲 1 0 \nA  甲 1 0\n", done("A", "甲") + done("A", "甲"),
       repeatedLine(3, 2) + countLine(2, 2)},
      {"the count in words", "共1门\nA 甲 1 0\n", std::string(kCountWarning),
       countUnusable(1, countNotAnInteger("共1门", wordsAroundNumber("1"))) + countLine(0, 0)},
      {"a semester written as its name", "1\nA 甲 1 第1学期\n", done("A", "甲"),
       fieldNotRead(2, fieldNotAnInteger(Field::kTerm, "第1学期", semesterName("第1学期", 0)),
                    unreadAfter(Field::kTerm) + placedAs(1, 1)) +
           countLine(1, 0, {{Status::kNotReadWhole, 1}})},
      {"semesters written as a year's half or a season", "2\nA 甲 1 大二下\nB 乙 4 秋季\n",
       done("A", "甲") + done("B", "乙"),
       fieldNotRead(2, fieldNotAnInteger(Field::kTerm, "大二下", semesterName("大二下", 3)),
                    unreadAfter(Field::kTerm) + placedAs(1, 1)) +
           fieldNotRead(3, fieldNotAnInteger(Field::kTerm, "秋季", seasonName("秋季")),
                        unreadAfter(Field::kTerm) + placedAs(1, 4)) +
           countLine(2, 0, {{Status::kNotReadWhole, 2}})},
      {"a word after the semester, read as a prerequisite", "1\nA 甲 4 1学期\n", "",
       fieldNotRead(2, fieldNotAnInteger(Field::kTerm, "1学期", unitAfterNumber("学期")),
                    takenAsPrerequisite("学期") + kNotPlacedAfterAll) +
           countLine(1, 0, {{Status::kNotReadWhole, 1}})},
      {"periods read in part, placed with the rest of the line dropped",
       "1\nSE3012 软件工程综合实践 4学时 6 SE3003\n", done("SE3012", "软件工程综合实践"),
       fieldNotRead(2, fieldNotAnInteger(Field::kHours, "4学时", unitAfterNumber("学时")),
                    unreadAfter(Field::kHours) + placedAs(1, 4)) +
           countLine(1, 0, {{Status::kNotReadWhole, 1}})},
      {"a line read in part whose periods fill more than a semester", "1\nA 甲 55学时 0\n",
       done("A", "甲"),
       fieldNotRead(2, fieldNotAnInteger(Field::kHours, "55学时", unitAfterNumber("学时")),
                    unreadAfter(Field::kHours) + placedOver(periodsIn({{1, 30}, {2, 25}}))) +
           countLine(1, 0, {{Status::kNotReadWhole, 1}})},
      {"semesters all counted from 1", "2\nA 甲 1 1\nB 乙 1 3 A\n",
       done("A", "甲") + done("B", "乙"), semestersFromOne(0) + countLine(2, 2)},
      {"electives of later years, from semester 2 to 7", "2\nA 甲 1 2\nB 乙 1 7\n",
       done("A", "甲") + done("B", "乙"), ""},
      {"semesters from 2 with one at 8", "2\nA 甲 1 2\nB 乙 1 8\n",
       done("A", "甲") + done("B", "乙"),
       semesterPastLast(3, "B", "乙", 8) + semestersFromOne(1) +
           countLine(2, 1, {{Status::kNotPlaced, 1}})},
      {"a course at 0 and one at 8", "2\nA 甲 1 0\nB 乙 1 8\n", done("A", "甲") + done("B", "乙"),
       semesterPastLast(3, "B", "乙", 8) + countLine(2, 1, {{Status::kNotPlaced, 1}})},
      {"no periods, or fewer", "3\nZ 零 0 0\nN 负 -3 0\nA 甲 1 0\n",
       done("Z", "零") + done("N", "负") + done("A", "甲"),
       noPeriods(2, "Z", "零", 0) + noPeriods(3, "N", "负", -3) +
           countLine(3, 1, {{Status::kNotPlaced, 2}})},
      {"prerequisites joined by 、 or a name for an id",
       "3\nCS101 程序设计 1 0\nCS102 数据结构 1 1 CS101\nCS201 算法 1 2 数据结构 CS102、CS101\n",
       done("CS101", "程序设计") + done("CS102", "数据结构"),
       unknownId(4, "数据结构", isItIdForName("CS102", "数据结构")) +
           unknownId(4, "CS102、CS101", "（其中有顿号：先修课程之间应以空格分开）") +
           notPlaced(4, "CS201", "算法", kNoSuchPrerequisite) +
           countLine(3, 2, {{Status::kNotPlaced, 1}})},
      {"lines separated by CR alone, as old Mac editors saved them", "2\rA1 甲 1 0\rA2 乙 1 0 A1\r",
       std::string(kCountWarning), loneCarriageReturn(1) + countDiffers(1, 2, 0) + countLine(0, 0)},
      {"course lines separated by CR alone, which read as one course waiting on itself",
       "2\nA1 甲 1 0\rA2 乙 1 0 A1\r", std::string(kCountWarning),
       loneCarriageReturn(2) + countDiffers(1, 2, 1) + unknownId(2, "A2") + unknownId(2, "乙") +
           unknownId(2, "1") + unknownId(2, "0") + cycle({{"A1", 2}}) +
           notPlaced(2, "A1", "甲", kOnACycle) + countLine(1, 0, {{Status::kNotPlaced, 1}})},
      {"a CR with only whitespace after it, as Windows line ends have", "1\r\nA 甲 1 0\r \t\r\n",
       done("A", "甲"), ""},
      {"saved as GBK", "1\nCS1 \xCB\xE3\xB7\xA8 1 0\n", done("CS1", "\xCB\xE3\xB7\xA8"),
       readsAsGbk() + countLine(1, 1)},
      {"saved as GBK in characters at the ends of its lead and trail bytes",
       "1\nCS1 \x81\x40\x81\x7E\x81\x80\xFE\xFE 1 0\n",
       done("CS1", "\x81\x40\x81\x7E\x81\x80\xFE\xFE"), readsAsGbk() + countLine(1, 1)},
      {"a GBK lead byte before a byte just below its trail bytes", "1\nCS1 \x81\x3F 1 0\n",
       done("CS1", "\x81\x3F"), notUtf8() + countLine(1, 1)},
  };
  std::vector<RunCase> runs;
  for (const auto& c : cases) {
    // Named for the case, so that a failure says which; an answer is one word.
    std::string name = std::string(c.what) + ".txt";
    std::replace_if(
        name.begin(), name.end(), [](char b) { return b == ' ' || b == ','; }, '_');
    writeFile(dir.file(name), c.catalogue);
    runs.push_back({name + "\n0\n",
                    joined({kInputPrompt, c.progress, kOutputPrompt, savedTo("output.txt"), kExit}),
                    c.err});
  }
  expectEachHere(runs);
}

TEST_F(Termplan, ASoundCatalogueThatFitsLeavesStandardErrorEmpty) {
  ProgramRun result = runDefault(readFile(FIXTURES_DIR "/../../../samples/catalogue.txt"));
  EXPECT_EQ(result.exitCode, 0);
  // Even the closing count is absent: it is printed only when there is something to tell about the
  // catalogue or the schedule.
  EXPECT_EQ(result.err, "");
}

// A name, an id or a prerequisite too long for memory, though within the
// longest line, ends the run with one line, and no course is taken with a
// field read short. The limit leaves less room than one longest line needs.
TEST_F(Termplan, RunningOutOfMemoryWhileReadingTheCatalogueIsTold) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs an address-space limit, which wine itself cannot start under";
  }
  if (!addressSpaceCanBeLimited()) {
    GTEST_SKIP() << "the sanitizers reserve more address space than the limit leaves";
  }
  const std::uintmax_t kHoleBytes = 12 << 20;
  const struct {
    std::string path;
    const char* err;
  } cases[] = {
      {"/dev/zero", "termplan: out of memory reading the catalogue at line 1\n"},
      {withHole("name.txt", "1\nA ", kHoleBytes, " 1 0\n"),
       "termplan: out of memory reading the catalogue at line 2\n"},
      {withHole("prerequisite.txt", "2\nA 甲 1 0\nB 乙 1 0 ", kHoleBytes, "\n"),
       "termplan: out of memory reading the catalogue at line 3\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    RunOptions options;
    options.input = c.path + "\n0\n";
    options.workingDirectory = dir.path();
    options.addressSpaceLimitBytes = 16 << 20;
    ProgramRun result = runProgram(PROGRAM_PATH, options);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, kInputPrompt);
    EXPECT_EQ(result.err, c.err);
    EXPECT_FALSE(fileExists(dir.file("output.txt")));
  }
}

// A catalogue line may hold 16 MiB before its line end; a longer one, an
// endless one included, is a read error at its line, found in bounded memory
// (the limit is far below what an endless line would take), and nothing is
// saved. One at the longest reads as any other.
TEST_F(Termplan, ALineLongerThan16MiBIsAReadErrorAtItsLine) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs an address-space limit, which wine itself cannot start under";
  }
  if (!addressSpaceCanBeLimited()) {
    GTEST_SKIP() << "the sanitizers reserve more address space than the limit leaves";
  }
  const std::size_t kLongest = std::size_t{16} << 20;
  const std::string course = "A 甲 1 0";
  writeFile(dir.file("longest.txt"),
            "1\n" + course + std::string(kLongest - course.size(), ' ') + "\n");
  writeFile(dir.file("a-byte-more.txt"),
            "1\n" + course + std::string(kLongest - course.size() + 1, ' ') + "\n");
  const std::string tooLong = ": the line is longer than 16 MiB\n";
  const std::string asked(kInputPrompt);
  const std::string saved =
      joined({kInputPrompt, done("A", "甲"), kOutputPrompt, savedTo("output.txt"), kExit});
  const struct {
    std::string path;
    std::string out;
    std::string err;
    int exitCode;
  } cases[] = {
      {"/dev/zero", asked, "termplan: cannot read /dev/zero at line 1" + tooLong, 1},
      {withHole("endless-name.txt", "1\nA ", std::uintmax_t{64} << 20, " 1 0\n"), asked,
       "termplan: cannot read endless-name.txt at line 2" + tooLong, 1},
      {"a-byte-more.txt", asked, "termplan: cannot read a-byte-more.txt at line 2" + tooLong, 1},
      {"longest.txt", saved, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::filesystem::remove(dir.file("output.txt"));
    RunOptions options;
    options.input = c.path + "\n0\n";
    options.workingDirectory = dir.path();
    options.addressSpaceLimitBytes = std::size_t{128} << 20;
    ProgramRun result = runChecked(PROGRAM_PATH, options);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(fileExists(dir.file("output.txt")), c.exitCode == 0);
  }
}

// Memory that runs out at any allocation, before main included, ends the run
// with one line and status 1, never an abort, and no timetable claimed.
TEST_F(Termplan, RunningOutOfMemoryAtAnyAllocationIsToldInOneLine) {
  if (!allocationsCanBeFailed()) {
    GTEST_SKIP() << "needs a preloaded allocator, which the sanitizers do not allow";
  }
  // The worked example with C2 asking for the semester it lands in, so that
  // the run has nothing else to tell.
  writeFile(dir.file("input.txt"), "2\nC1 数学 5 0\nC2 物理 4 1 C1\n");
  for (long first = 1;; ++first) {
    SCOPED_TRACE("allocations fail from call " + std::to_string(first));
    std::filesystem::remove(dir.file("output.txt"));
    RunOptions options;
    options.input = "0\n0\n";
    options.workingDirectory = dir.path();
    options.failAllocationsFrom = first;
    ProgramRun result = runChecked(PROGRAM_PATH, options);
    if (result.exitCode == 0) {
      EXPECT_EQ(result.out, defaultRun(done("C1", "数学") + done("C2", "物理")));
      break;
    }
    ASSERT_EQ(result.exitCode, 1) << result.err;
    EXPECT_EQ(result.err.rfind("termplan: out of memory", 0), 0u) << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    EXPECT_EQ(result.out.find(kSavedTo), std::string::npos);
    EXPECT_FALSE(fileExists(dir.file("output.txt")));
    ASSERT_LT(first, 10000) << "the run never needed fewer allocations";
  }
}

TEST_F(Termplan, ExitWaitsForOneMoreCharacterAfterTheOutputLine) {
  // The blanks after the output path are discarded with its line end; the run
  // then ends on the next character, which is no answer, or at end of input.
  writeFile(dir.file("input.txt"), "0\n");
  ProgramRun result = run("0\n0 \t\r\nx\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, defaultRun(""));
  EXPECT_FALSE(fileExists(dir.file("x")));
}

// On a terminal, where a line comes whole: both answers on one line, blanks
// after the second, leave the line end to the look past the answer, and the
// key wait still waits for a key of its own.
TEST_F(Termplan, OnATerminalAGoodOutputAnswerLeavesItsLineEndToTheKeyWait) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs a POSIX terminal: a Windows program under wine gets no console on a "
                    "pseudo-terminal";
  }
  writeFile(dir.file("catalogue.txt"), "1\nA 甲 1 0\n");
  TerminalSession session(PROGRAM_PATH);
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(session.type(dir.file("catalogue.txt") + " " + dir.file("plan.txt") + " \t\n"));
  ASSERT_TRUE(session.waitFor("Enter to Exit")) << session.screen();
  EXPECT_EQ(session.exitCodeWithin(300), -1) << session.screen();
  session.type("\n");
  EXPECT_EQ(session.exitCodeWithin(5000), 0);
  EXPECT_EQ(timetable("plan.txt"), ExpectedTimetable().set(0, 0, 0, "甲A").bytes());
}

// The look past an answer takes only what has come: an answer pushed without
// its line end (Ctrl-D on a terminal, or a pipe's writer in mid-line) is
// saved at once, without waiting for the rest of the line.
TEST_F(Termplan, AGoodOutputAnswerIsSavedWithoutWaitingForItsLineEnd) {
  if (runsWindowsPrograms()) {
    GTEST_SKIP() << "needs a POSIX terminal: a Windows program under wine gets no console on a "
                    "pseudo-terminal";
  }
  writeFile(dir.file("catalogue.txt"), "1\nA 甲 1 0\n");
  TerminalSession session(PROGRAM_PATH);
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(session.type(dir.file("catalogue.txt") + "\n"));
  ASSERT_TRUE(session.waitFor(kOutputPrompt)) << session.screen();
  ASSERT_TRUE(session.type(dir.file("plan.txt") + " \x04"));
  ASSERT_TRUE(session.waitFor(kSavedTo)) << session.screen();
  EXPECT_EQ(timetable("plan.txt"), ExpectedTimetable().set(0, 0, 0, "甲A").bytes());
  session.type("\n");
  ASSERT_TRUE(session.waitFor("Enter to Exit")) << session.screen();
  session.type("\n");
  EXPECT_EQ(session.exitCodeWithin(5000), 0);
}

}  // namespace

}  // namespace termplan
