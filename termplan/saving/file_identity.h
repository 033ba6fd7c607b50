// Telling whether two names reach the same file, through any link or spelling.
#ifndef TERMPLAN_SAVING_FILE_IDENTITY_H_
#define TERMPLAN_SAVING_FILE_IDENTITY_H_

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cstdint>
#include <string>

namespace termplan {

struct FileIdentity {
  bool known = false;  // false when the file could not be looked at
  // The device and inode numbers; on Windows the volume's serial number and
  // the file's index on it.
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  // A regular file holds bytes a write replaces; a device or a FIFO that two
  // names reach holds none.
  bool regular = false;

  // False when either is unknown.
  bool sameAs(const FileIdentity& other) const {
    return known && other.known && device == other.device && inode == other.inode;
  }
};

#ifndef _WIN32
FileIdentity identityOf(const struct stat& status);
#endif
// Follows symbolic links.
FileIdentity identityOfPath(const std::string& path);
FileIdentity identityOfDescriptor(int descriptor);
#ifdef _WIN32
// The file a Windows handle is open on, by its volume and index; unknown for
// what has none (a console, a pipe).
FileIdentity identityOfHandle(void* handle);
#endif

}  // namespace termplan

#endif  // TERMPLAN_SAVING_FILE_IDENTITY_H_
