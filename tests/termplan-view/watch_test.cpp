// termplan-view --watch as a person at an editor uses it: the catalogue saved
// in place, saved by a rename over it, caught half written, and Ctrl-C at the
// end; the file it keeps, and the terminal it draws on.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/run_program.h"
#include "tests/support/terminal_session.h"
#include "tests/termplan-view/attention_words.h"
#include "tests/termplan-view/background_view.h"
#include "tests/termplan-view/view_support.h"

namespace termplan::view {

namespace {

// Waits for the file at `path` to be `expected`, `tries` tenths of a second
// at most (half a minute by default); what it last held.
std::string waitForFile(const std::string& path, const std::string& expected, int tries = 300) {
  std::string held;
  for (; tries > 0; --tries) {
    held = fileExists(path) ? readFile(path) : "";
    if (held == expected) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return held;
}

// The inode of the file at `path`, 0 when there is none.
ino_t inodeOf(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

class TermplanViewWatch : public ::testing::Test {
 protected:
  // The text view termplan-view writes of `catalogue` in one run.
  std::string textOf(const std::string& catalogue) {
    writeFile(dir.file("once.txt"), catalogue);
    ProgramRun once =
        runView({"--width", "100", "--output", "once-grid.txt", "once.txt"}, dir.path());
    EXPECT_EQ(once.exitCode, 0);
    std::string text = readFile(dir.file("once-grid.txt"));
    // Titled by nothing but the catalogue's text: the views differ only in
    // the file name a page would show, which the text view does not.
    return text;
  }

  TempDir dir;
};

// Each save of the catalogue gives the file written whole again, as one run
// writes it; a catalogue caught half written shows its warnings until the
// next save; an ending signal leaves the last file whole and ends it with 0.
TEST_F(TermplanViewWatch, EachSaveWritesTheFileAgainWhole) {
  const std::string first = "1\nA 甲 1 0\n";
  const std::string inPlace = "2\nA 甲 1 0\nB 乙 1 0\n";
  const std::string halfSaved = "3\nA 甲 1 0\nB 乙";
  const std::string renamed = "2\nA 甲 1 0\nC 丙 1 0 Z\n";
  writeFile(dir.file("catalogue.txt"), first);
  const std::string grid = dir.file("grid.txt");
  BackgroundView watch({"--watch", "--width", "100", "--output", "grid.txt", "catalogue.txt"},
                       dir.path(), dir.path(), dir.file("out.txt"));
  EXPECT_EQ(waitForFile(grid, textOf(first)), textOf(first));
  // Saved in place, as most editors do.
  writeFile(dir.file("catalogue.txt"), inPlace);
  EXPECT_EQ(waitForFile(grid, textOf(inPlace)), textOf(inPlace));
  // Caught half written: its warnings are shown, the next save mends it.
  writeFile(dir.file("catalogue.txt"), halfSaved);
  EXPECT_EQ(waitForFile(grid, textOf(halfSaved)), textOf(halfSaved));
  EXPECT_TRUE(holds(textOf(halfSaved), expected::kReportCopy));
  // Saved as a new file renamed over the old, as others do.
  writeFile(dir.file("new.tmp"), renamed);
  ASSERT_EQ(std::rename(dir.file("new.tmp").c_str(), dir.file("catalogue.txt").c_str()), 0);
  EXPECT_EQ(waitForFile(grid, textOf(renamed)), textOf(renamed));
  // A file beside it that is not the catalogue plans nothing again: the file
  // is not saved anew (each save renames a new file into place).
  EXPECT_NE(inodeOf(grid), 0u);
  const ino_t before = inodeOf(grid);
  writeFile(dir.file("other.txt"), first);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(inodeOf(grid), before);
  EXPECT_EQ(readFile(grid), textOf(renamed));
  ASSERT_TRUE(watch.interrupt(SIGINT));
  EXPECT_EQ(watch.exitCode(), 0);
  EXPECT_EQ(readFile(grid), textOf(renamed));
  EXPECT_EQ(readFile(dir.file("out.txt")), "");
}

// A catalogue that is a symbolic link is followed where it points: a save of
// the file it names, in another folder, plans it again. A folder removed
// leaves nothing to follow: the watch ends with status 1.
TEST_F(TermplanViewWatch, ALinkIsFollowedAndAFolderRemovedEndsTheWatch) {
  const std::string first = "1\nA 甲 1 0\n";
  const std::string edited = "1\nB 乙 1 0\n";
  std::filesystem::create_directory(dir.file("real"));
  writeFile(dir.file("real/catalogue.txt"), first);
  std::filesystem::create_symlink("real/catalogue.txt", dir.file("link.txt"));
  BackgroundView linked({"--watch", "--width", "100", "--output", "grid.txt", "link.txt"},
                        dir.path(), dir.path(), dir.file("out.txt"));
  EXPECT_EQ(waitForFile(dir.file("grid.txt"), textOf(first)), textOf(first));
  writeFile(dir.file("real/catalogue.txt"), edited);
  EXPECT_EQ(waitForFile(dir.file("grid.txt"), textOf(edited)), textOf(edited));
  ASSERT_TRUE(linked.interrupt(SIGTERM));
  EXPECT_EQ(linked.exitCode(), 0);

  std::filesystem::create_directory(dir.file("gone"));
  writeFile(dir.file("gone/catalogue.txt"), first);
  BackgroundView watch({"--watch", "--output", "gone.txt", "gone/catalogue.txt"}, dir.path(),
                       dir.path(), dir.file("out.txt"));
  waitForFile(dir.file("gone.txt"), textOf(first));
  std::filesystem::remove_all(dir.file("gone"));
  EXPECT_EQ(watch.exitCode(), 1);
}

// A file written again and again beside the catalogue, as a log is, holds
// no save of the catalogue back; a catalogue that never opens ends the
// watch with status 1, nothing written.
TEST_F(TermplanViewWatch, ABusyNeighbourHoldsNothingBackAndNothingWrittenIsNoSuccess) {
  const std::string first = "1\nA 甲 1 0\n";
  const std::string edited = "1\nB 乙 1 0\n";
  writeFile(dir.file("catalogue.txt"), first);
  BackgroundView watch({"--watch", "--width", "100", "--output", "grid.txt", "catalogue.txt"},
                       dir.path(), dir.path(), dir.file("out.txt"));
  EXPECT_EQ(waitForFile(dir.file("grid.txt"), textOf(first)), textOf(first));
  std::atomic<bool> busy{true};
  std::thread log([&] {
    for (int i = 0; busy && i < 400; ++i) {
      std::ofstream(dir.file("busy.log"), std::ios::app) << i << '\n';
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  writeFile(dir.file("catalogue.txt"), edited);
  // Well within the ten seconds the log goes on for.
  EXPECT_EQ(waitForFile(dir.file("grid.txt"), textOf(edited), 60), textOf(edited));
  busy = false;
  log.join();
  ASSERT_TRUE(watch.interrupt(SIGTERM));
  EXPECT_EQ(watch.exitCode(), 0);

  BackgroundView missing({"--watch", "--output", "none.txt", "missing.txt"}, dir.path(), dir.path(),
                         dir.file("out.txt"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(missing.interrupt(SIGTERM));
  EXPECT_EQ(missing.exitCode(), 1);
  EXPECT_FALSE(fileExists(dir.file("none.txt")));
}

// A page it keeps reloads itself, so that a browser beside the editor
// follows the edits; a page of one run does not.
TEST_F(TermplanViewWatch, AWatchedPageReloadsItself) {
  writeFile(dir.file("catalogue.txt"), "1\nA 甲 1 0\n");
  BackgroundView watch({"--watch", "--output", "page.html", "catalogue.txt"}, dir.path(),
                       dir.path(), dir.file("out.txt"));
  const std::string reload = "<meta http-equiv=\"refresh\" content=\"2\">\n<title>";
  std::string page;
  for (int tries = 0; tries < 300 && page.find("</html>\n") == std::string::npos; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    page = fileExists(dir.file("page.html")) ? readFile(dir.file("page.html")) : "";
  }
  EXPECT_TRUE(holds(page, reload));
  ASSERT_TRUE(watch.interrupt(SIGTERM));
  EXPECT_EQ(watch.exitCode(), 0);
  ProgramRun once = runView({"--output", "once.html", "catalogue.txt"}, dir.path());
  EXPECT_EQ(once.exitCode, 0);
  EXPECT_EQ(readFile(dir.file("once.html")).find("http-equiv"), std::string::npos);
}

// On a terminal it draws on the alternate screen, again after each save, and
// Ctrl-C gives the terminal back as it was, with status 0. Without a terminal
// or --output there is nowhere to draw: refused, status 2.
TEST_F(TermplanViewWatch, OnATerminalItDrawsInPlaceAndCtrlCGivesTheScreenBack) {
  writeFile(dir.file("catalogue.txt"), "1\nA 甲 1 0\n");
  TerminalOptions options;
  options.language = "C.UTF-8";
  options.arguments = {"--watch", "--semester", "1", dir.file("catalogue.txt")};
  TerminalSession session(VIEW_PATH, options);
  ASSERT_TRUE(session.started());
  EXPECT_TRUE(session.waitFor("\x1b[?1049h\x1b[H\x1b[2J"));
  EXPECT_TRUE(session.waitFor("甲 A"));
  const std::size_t drawn = session.screen().size();
  writeFile(dir.file("catalogue.txt"), "2\nA 甲 1 0\nB 乙 1 0\n");
  EXPECT_TRUE(session.waitFor("\x1b[H\x1b[2J", 10, drawn));
  EXPECT_TRUE(session.waitFor("乙 B", 10, drawn)) << testing::PrintToString(session.screen());
  const std::size_t redrawn = session.screen().size();
  ASSERT_TRUE(session.type("\x03"));
  EXPECT_TRUE(session.waitFor("\x1b[?1049l", 10, redrawn));
  EXPECT_EQ(session.exitCodeWithin(10000), 0);
  // Nothing is drawn after the screen is given back.
  EXPECT_EQ(session.screen().find("\x1b[H\x1b[2J", redrawn), std::string::npos);

  ProgramRun piped = runView({"--watch", "catalogue.txt"}, dir.path());
  EXPECT_EQ(piped.exitCode, 2);
  EXPECT_EQ(piped.err, expected::watchNeedsATerminal());
  EXPECT_EQ(piped.out, "");
}

}  // namespace

}  // namespace termplan::view
