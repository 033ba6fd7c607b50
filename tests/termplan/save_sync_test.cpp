// A file replaced by a rename is on the disk under its name: the folder is
// flushed once the new file has the name. This test program's own fsync
// stands in for the system's, which it calls, to see what the save flushes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "termplan/saving/file_identity.h"
#include "termplan/saving/save_file.h"
#include "tests/support/run_program.h"

namespace termplan {

namespace {

// The folder whose flushing is looked for, the file saved in it, and what
// that file held when the folder was flushed.
ino_t watchedFolder = 0;
std::string watchedFile;
std::string heldWhenFlushed;
bool folderFlushed = false;

}  // namespace

// Named as the system's header names it, which clang-tidy holds a definition to.
extern "C" int fsync(int __fd) {  // NOLINT(bugprone-reserved-identifier)
  struct stat status {};
  if (watchedFolder != 0 && fstat(__fd, &status) == 0 && S_ISDIR(status.st_mode) &&
      status.st_ino == watchedFolder) {
    folderFlushed = true;
    heldWhenFlushed = readFile(watchedFile);
  }
  return static_cast<int>(syscall(SYS_fsync, __fd));
}

namespace {

TEST(SaveFile, TheFolderIsFlushedOnceTheNewFileHasItsName) {
  for (bool oldFile : {true, false}) {
    SCOPED_TRACE(oldFile ? "over an old file" : "a new file");
    TempDir dir;
    watchedFile = dir.file("out.txt");
    if (oldFile) {
      writeFile(watchedFile, "last term's timetable\n");
    }
    struct stat folder {};
    ASSERT_EQ(stat(dir.path().c_str(), &folder), 0);
    watchedFolder = folder.st_ino;
    folderFlushed = false;
    heldWhenFlushed.clear();
    console_io::Status save =
        saveFile(watchedFile, FileIdentity(),
                 [](console_io::OutputBuffer& file) { file << "this term's\n"; });
    watchedFolder = 0;
    EXPECT_TRUE(save.ok()) << save.message();
    EXPECT_TRUE(folderFlushed);
    EXPECT_EQ(heldWhenFlushed, "this term's\n");
  }
}

}  // namespace

}  // namespace termplan
