// The workbook's scratch file in-process: made in the first folder that takes
// one, reached by its path, and with no name in any folder while it lives.
#include "termplan-view/scratch_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/console_io/string_output.h"
#include "tests/support/run_program.h"

namespace termplan::view {

namespace {

bool isEmptyFolder(const std::string& folder) {
  return std::filesystem::is_empty(folder);
}

bool interruptsHeld() {
  sigset_t blocked;
  sigprocmask(SIG_BLOCK, nullptr, &blocked);
  return sigismember(&blocked, SIGINT) == 1;
}

TEST(ScratchFile, IsMadeInTheFirstFolderThatTakesOneAndHasNoNameThere) {
  for (auto making : {ScratchFile::Making::kNamelessWherePossible, ScratchFile::Making::kNamed}) {
    SCOPED_TRACE(static_cast<int>(making));
    TempDir dir;
    {
      ScratchFile scratch({dir.file("missing"), dir.path(), "/tmp"}, making);
      ASSERT_TRUE(scratch.made());
      EXPECT_EQ(scratch.folder(), dir.path());
      EXPECT_EQ(scratch.path().rfind("/proc/self/fd/", 0), 0u) << scratch.path();
      EXPECT_TRUE(isEmptyFolder(dir.path()));
      EXPECT_FALSE(interruptsHeld());
      struct stat made {};
      ASSERT_EQ(stat(scratch.path().c_str(), &made), 0);
      EXPECT_EQ(made.st_mode & 0777, 0600u);
      // Written by its path, as libxlsxwriter writes it, and copied from its start each time.
      const std::string bytes = "PK\x03\x04" + std::string(100000, 'x');
      writeFile(scratch.path(), bytes);
      for (int copy = 0; copy < 2; ++copy) {
        StringOutput out;
        EXPECT_TRUE(scratch.copyTo(out.buffer()));
        EXPECT_EQ(out.str(), bytes);
      }
    }
    EXPECT_TRUE(isEmptyFolder(dir.path()));
  }
}

TEST(ScratchFile, WhereNoFolderTakesOneTheFirstFoldersReasonIsKept) {
  TempDir dir;
  writeFile(dir.file("file"), "");
  ScratchFile scratch({dir.file("missing"), dir.file("file")});
  EXPECT_FALSE(scratch.made());
  EXPECT_EQ(scratch.error(), std::errc::no_such_file_or_directory);
  EXPECT_FALSE(interruptsHeld());
}

}  // namespace

}  // namespace termplan::view
