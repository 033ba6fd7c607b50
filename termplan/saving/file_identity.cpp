/*
 * Turns a stat result into the device and inode pair that two names of one file share; a failed
 * stat or fstat gives an identity with known false, which matches nothing.
 */
#include "termplan/saving/file_identity.h"

namespace termplan {

FileIdentity identityOf(const struct stat& status) {
  FileIdentity identity;
  identity.known = true;
  identity.device = status.st_dev;
  identity.inode = status.st_ino;
  identity.regular = S_ISREG(status.st_mode);
  return identity;
}

FileIdentity identityOfPath(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 ? identityOf(status) : FileIdentity();
}

FileIdentity identityOfDescriptor(int descriptor) {
  struct stat status;
  return fstat(descriptor, &status) == 0 ? identityOf(status) : FileIdentity();
}

}  // namespace termplan
