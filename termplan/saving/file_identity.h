// Telling whether two names reach the same file, through any link or spelling.
#ifndef TERMPLAN_SAVING_FILE_IDENTITY_H_
#define TERMPLAN_SAVING_FILE_IDENTITY_H_

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace termplan {

struct FileIdentity {
  bool known = false;  // false when the file could not be looked at
  dev_t device = 0;
  ino_t inode = 0;
  // A regular file holds bytes a write replaces; a device or a FIFO that two
  // names reach holds none.
  bool regular = false;

  // False when either is unknown.
  bool sameAs(const FileIdentity& other) const {
    return known && other.known && device == other.device && inode == other.inode;
  }
};

FileIdentity identityOf(const struct stat& status);
// Follows symbolic links.
FileIdentity identityOfPath(const std::string& path);
FileIdentity identityOfDescriptor(int descriptor);

}  // namespace termplan

#endif  // TERMPLAN_SAVING_FILE_IDENTITY_H_
