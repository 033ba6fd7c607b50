/*
 * Identifies a file on Windows by volume serial number and file index, which hard links to one
 * file share. A path is opened briefly and a descriptor mapped to its handle, then both go through
 * identityOfHandle(), where a failed query leaves the identity unknown.
 */
#include <io.h>
#include <windows.h>

#include "console_io/wide_path.h"
#include "termplan/saving/file_identity.h"

namespace termplan {

FileIdentity identityOfHandle(void* handle) {
  FileIdentity identity;
  BY_HANDLE_FILE_INFORMATION information;
  if (handle == INVALID_HANDLE_VALUE || GetFileInformationByHandle(handle, &information) == 0) {
    return identity;
  }
  identity.known = true;
  identity.device = information.dwVolumeSerialNumber;
  // Widened before the shift, which would not fit in 32 bits: high 1 and low 5 give 4294967301.
  identity.inode =
      (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32U) | information.nFileIndexLow;
  // A folder's handle is of the disk type too, so the attribute has to rule it out.
  identity.regular = GetFileType(handle) == FILE_TYPE_DISK &&
                     (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  return identity;
}

FileIdentity identityOfPath(const std::string& path) {
  std::wstring wide;
  if (!console_io::toWidePath(path, wide)) {
    return {};
  }
  // Asking for no access opens whatever the user may look at, folders too.
  HANDLE handle =
      CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  FileIdentity identity = identityOfHandle(handle);
  if (handle != INVALID_HANDLE_VALUE) {
    CloseHandle(handle);
  }
  return identity;
}

FileIdentity identityOfDescriptor(int descriptor) {
  // The handle still belongs to the descriptor, so it is not closed here.
  return identityOfHandle(reinterpret_cast<HANDLE>(_get_osfhandle(descriptor)));
}

}  // namespace termplan
