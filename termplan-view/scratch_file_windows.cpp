#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <utility>

#include "console_io/status.h"
#include "console_io/wide_path.h"
#include "termplan-view/scratch_file.h"

namespace termplan::view {

namespace {

// Windows' reason as the POSIX one that tells it in the same words as on Linux.
std::error_code windowsError(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
      return console_io::errnoCode(ENOENT);
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      return console_io::errnoCode(EACCES);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return console_io::errnoCode(ENOSPC);
    case ERROR_FILENAME_EXCED_RANGE:
      return console_io::errnoCode(ENAMETOOLONG);
    case ERROR_DIRECTORY:
      return console_io::errnoCode(ENOTDIR);
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
      return console_io::errnoCode(EINVAL);
    default:
      return console_io::errnoCode(EIO);
  }
}

bool endsInASeparator(const std::string& path) {
  return !path.empty() && (path.back() == '/' || path.back() == '\\' || path.back() == ':');
}

// `name` in `folder`; a folder "C:" is that drive's current folder.
std::string joined(const std::string& folder, const std::string& name) {
  return endsInASeparator(folder) ? folder + name : folder + "\\" + name;
}

// The folder a file named `path` is in.
std::string folderOf(const std::string& path) {
  std::size_t separator = path.find_last_of("/\\");
  if (separator == std::string::npos) {
    // "C:name" is in the drive's current folder, "name" in the process's.
    return path.size() >= 2 && path[1] == ':' ? path.substr(0, 2) : ".";
  }
  // "\\name" and "C:\\name" are in a root, kept with its separator.
  bool root = separator == 0 || (separator == 2 && path[1] == ':');
  return path.substr(0, root ? separator + 1 : separator);
}

std::string utf8Of(const std::wstring& wide) {
  int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                 nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  if (size > 0) {
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(), size,
                        nullptr, nullptr);
  }
  return bytes;
}

// The scratch file's name in its folder: ASCII alone, so that any code page
// spells it, and told apart from another run's by the process id and a count.
std::string scratchName(unsigned attempt) {
  return ".termplan-view-" + std::to_string(GetCurrentProcessId()) + "-" +
         std::to_string(GetTickCount() + attempt * 7919U) + ".xlsx";
}

HANDLE handleOf(int descriptor) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
}

// Marks the file `name` names to be deleted once its last handle closes,
// however the process ends; what was written stays readable through the
// handles open meanwhile. The mark is set through a handle of its own: one
// held open with the right to delete would keep libxlsxwriter's fopen, which
// shares no deleting, from opening the file at all.
bool markToGo(const std::string& name) {
  std::wstring wide;
  if (name.empty() || !console_io::toWidePath(name, wide)) {
    return false;
  }
  HANDLE deleting =
      CreateFileW(wide.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (deleting == INVALID_HANDLE_VALUE) {
    return false;
  }
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = TRUE;
  bool marked = SetFileInformationByHandle(deleting, FileDispositionInfo, &disposition,
                                           sizeof disposition) != 0;
  CloseHandle(deleting);
  return marked;
}

}  // namespace

std::vector<std::string> scratchFolders(const std::string& output) {
  std::vector<std::string> folders;
  std::wstring wide;
  if (!output.empty() && console_io::toWidePath(output, wide)) {
    DWORD attributes = GetFileAttributesW(wide.c_str());
    DWORD error = GetLastError();
    // Beside a regular file, or a name nothing has yet; never beside a
    // device (NUL, CON) or a folder.
    bool regular = attributes != INVALID_FILE_ATTRIBUTES &&
                   (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
    bool none = attributes == INVALID_FILE_ATTRIBUTES && error == ERROR_FILE_NOT_FOUND;
    if (regular || none) {
      folders.push_back(folderOf(output));
    }
  }
  wchar_t temporary[MAX_PATH + 1];
  DWORD length = GetTempPathW(MAX_PATH + 1, temporary);
  if (length > 0 && length <= MAX_PATH) {
    folders.push_back(utf8Of(std::wstring(temporary, length)));
  }
  return folders;
}

ScratchFile::ScratchFile(const std::vector<std::string>& folders, Making /*making*/) {
  for (const std::string& folder : folders) {
    if (makeNamed(folder)) {
      folder_ = folder;
      return;
    }
  }
}

ScratchFile::~ScratchFile() {
  if (descriptor_ >= 0) {
    _close(descriptor_);
  }
  std::wstring wide;
  if (!name_.empty() && console_io::toWidePath(name_, wide)) {
    DeleteFileW(wide.c_str());
  }
  // An ending signal that came meanwhile ends the run here, with nothing left.
  held_.reset();
}

bool ScratchFile::makeNameless(const std::string& /*folder*/) {
  return false;  // Windows makes no file without a name
}

bool ScratchFile::makeNamed(const std::string& folder) {
  held_.emplace();
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    std::string leaf = scratchName(attempt);
    std::string name = joined(folder, leaf);
    std::wstring wide;
    if (!console_io::toWidePath(name, wide)) {
      keep(console_io::errnoCode(EINVAL));
      break;
    }
    // Shared for writing, so that libxlsxwriter opens it by its name, and
    // for deleting, so that it can be marked to go while it is open.
    HANDLE made = CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (made == INVALID_HANDLE_VALUE) {
      DWORD error = GetLastError();
      if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) {
        continue;
      }
      keep(windowsError(error));
      break;
    }
    int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(made), _O_RDWR | _O_BINARY);
    if (descriptor < 0) {
      CloseHandle(made);
      DeleteFileW(wide.c_str());
      keep(console_io::errnoCode(EMFILE));
      break;
    }
    descriptor_ = descriptor;
    name_ = name;
    path_ = std::move(name);
    leaf_ = std::move(leaf);
    return true;
  }
  held_.reset();
  return false;
}

void ScratchFile::keep(std::error_code error) {
  console_io::keepFirst(error_, error);
}

bool ScratchFile::copyTo(console_io::OutputBuffer& out) const {
  HANDLE handle = handleOf(descriptor_);
  char block[1 << 16];
  for (std::uint64_t at = 0;;) {
    OVERLAPPED from{};
    from.Offset = static_cast<DWORD>(at);
    from.OffsetHigh = static_cast<DWORD>(at >> 32U);
    DWORD got = 0;
    if (ReadFile(handle, block, sizeof block, &got, &from) == 0) {
      return GetLastError() == ERROR_HANDLE_EOF;
    }
    if (got == 0) {
      return true;
    }
    out.put(std::string_view(block, got));
    at += got;
  }
}

ScratchFileNames::ScratchFileNames(ScratchFile& file) : file_(file) {
  DWORD length = GetCurrentDirectoryW(0, nullptr);
  std::wstring folder;
  if (length == 0 || !console_io::toWidePath(file.folder(), folder)) {
    error_ = console_io::errnoCode(EINVAL);
    return;
  }
  saved_.resize(length);
  length = GetCurrentDirectoryW(length, saved_.data());
  saved_.resize(length);
  if (SetCurrentDirectoryW(folder.c_str()) == 0) {
    error_ = windowsError(GetLastError());
    saved_.clear();
    return;
  }
  path_ = file.leaf_;
  folder_ = ".";
}

ScratchFileNames::~ScratchFileNames() {
  if (!saved_.empty()) {
    SetCurrentDirectoryW(saved_.c_str());
  }
  // libxlsxwriter and minizip have closed it: none opens it by its name again.
  // Nothing is left to clean up then, by the name or by an ending signal.
  if (markToGo(file_.name_)) {
    file_.name_.clear();
    file_.held_.reset();
  }
}

}  // namespace termplan::view
