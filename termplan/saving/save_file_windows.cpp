// saveFile on Windows: the same ways, chosen by the same rule (save_way.h),
// each taken through Windows' own calls.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <optional>
#include <string>

#include "console_io/ending_signals.h"
#include "console_io/status.h"
#include "console_io/wide_path.h"
#include "termplan/saving/save_file.h"
#include "termplan/saving/save_way.h"
#include "termplan/saving/stream_writer.h"

namespace termplan {

namespace {

using console_io::errnoCode;

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Windows' reason as the POSIX one that tells it in the same words as on Linux.
std::error_code windowsError(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return errnoCode(ENOENT);
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
      return errnoCode(EACCES);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_BUSY:
      return errnoCode(EBUSY);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return errnoCode(ENOSPC);
    case ERROR_FILENAME_EXCED_RANGE:
      return errnoCode(ENAMETOOLONG);
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
      return errnoCode(EINVAL);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return errnoCode(EEXIST);
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return errnoCode(ENOMEM);
    default:
      return errnoCode(EIO);
  }
}

std::error_code lastWindowsError() {
  return windowsError(GetLastError());
}

// A handle that is closed when it goes.
struct OpenHandle {
  explicit OpenHandle(HANDLE opened = INVALID_HANDLE_VALUE) : handle(opened) {}
  ~OpenHandle() { close(); }
  OpenHandle(const OpenHandle&) = delete;
  OpenHandle& operator=(const OpenHandle&) = delete;
  bool open() const { return handle != INVALID_HANDLE_VALUE; }
  void close() {
    if (open()) {
      CloseHandle(handle);
    }
    handle = INVALID_HANDLE_VALUE;
  }
  HANDLE handle;
};

// Runs `write` into the open `handle`, which it closes, through a descriptor
// of the C library's in binary mode: a console among them is written in
// UTF-16 (console_io::DescriptorSink).
std::error_code writeAndClose(OpenHandle& file, const StreamWriter& write, bool flush) {
  const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file.handle), _O_BINARY);
  if (descriptor < 0) {
    return errnoCode(EIO);
  }
  HANDLE handle = file.handle;
  file.handle = INVALID_HANDLE_VALUE;  // the descriptor owns it now
  std::error_code error;
  try {
    error = writeThrough(descriptor, write);
  } catch (...) {
    // Closed, so that the file can be deleted: the temporary file is opened
    // to be shared with nobody.
    _close(descriptor);
    throw;
  }
  if (!error && flush && FlushFileBuffers(handle) == 0) {
    error = lastWindowsError();
  }
  if (_close(descriptor) != 0 && !error) {
    error = errnoCode(EIO);
  }
  return error;
}

// What a path names, as the save sees it.
struct Target {
  TargetFacts facts;
  std::wstring finalPath;  // a regular file's, links followed; empty otherwise
  FileIdentity identity;   // a regular file's
  DWORD attributes = 0;    // a regular file's
  bool folder = false;
};

// The file a handle is open on, links followed, as a path Windows takes.
std::wstring finalPathOf(HANDLE handle) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()),
                                             FILE_NAME_NORMALIZED);
    if (length == 0) {
      return {};
    }
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(length + 1);
  }
}

// Why a path whose folder is not there cannot be looked at, as Linux tells it
// by the first part that is missing (none: the save finds nothing there) or
// is no folder (ENOTDIR).
std::error_code missingFolder(const std::wstring& path) {
  for (std::size_t end = path.find_first_of(L"\\/"); end != std::wstring::npos;
       end = path.find_first_of(L"\\/", end + 1)) {
    if (end == 0 || path[end - 1] == L':' || path[end - 1] == L'\\' || path[end - 1] == L'/') {
      continue;  // a root, or a doubled separator
    }
    const DWORD attributes = GetFileAttributesW(path.substr(0, end).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
      return {};
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      return errnoCode(ENOTDIR);
    }
  }
  return {};
}

// Why a path that is no UTF-8 cannot be written: as on Linux, the folders
// before the part that is none must be there first.
std::error_code notUtf8(const std::string& path) {
  std::wstring folder;
  for (std::size_t end = path.find_first_of("\\/"); end != std::string::npos;
       end = path.find_first_of("\\/", end + 1)) {
    std::wstring wide;
    if (!console_io::toWidePath(path.substr(0, end), wide)) {
      break;
    }
    folder = wide;
  }
  if (!folder.empty()) {
    std::error_code missing = missingFolder(folder + L"/");
    if (missing) {
      return missing;
    }
    if (GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES) {
      return errnoCode(ENOENT);
    }
  }
  // No name on Windows is spelled by bytes that are no UTF-8.
  return errnoCode(EILSEQ);
}

Target lookAt(const std::wstring& path, const FileIdentity& catalogue) {
  Target target;
  TargetFacts& facts = target.facts;
  // No access asked: a file the user may not write can still be looked at.
  OpenHandle file(CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.open()) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
      facts.lookFailed = missingFolder(path);
      return target;
    }
    // A device (CON, say) opens only for the way it is to be used.
    file.handle =
        CreateFileW(path.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    if (!file.open()) {
      facts.lookFailed = windowsError(error);
      return target;
    }
  }
  BY_HANDLE_FILE_INFORMATION information;
  if (GetFileType(file.handle) != FILE_TYPE_DISK ||
      GetFileInformationByHandle(file.handle, &information) == 0) {
    facts.kind = TargetKind::kOther;
    return target;
  }
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    facts.kind = TargetKind::kOther;
    target.folder = true;
    return target;
  }
  facts.kind = TargetKind::kRegular;
  target.attributes = information.dwFileAttributes;
  const FileIdentity identity = identityOfHandle(file.handle);
  target.identity = identity;
  facts.isCatalogue = identity.sameAs(catalogue);
  for (int console : {1, 2}) {
    if (facts.consoleStream < 0 && identity.sameAs(identityOfDescriptor(console))) {
      facts.consoleStream = console;
    }
  }
  facts.hasOtherNames = information.nNumberOfLinks > 1;
  target.finalPath = finalPathOf(file.handle);
  if (target.finalPath.empty()) {
    target.finalPath = path;
  }
  file.close();
  // Windows' counterpart of a file without its write bit; the access control
  // list may deny writing too, and another program may hold the file.
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
    facts.unwritable = errnoCode(EACCES);
  } else {
    OpenHandle writable(CreateFileW(target.finalPath.c_str(), GENERIC_WRITE, kShareAll, nullptr,
                                    OPEN_EXISTING, 0, nullptr));
    if (!writable.open()) {
      facts.unwritable = lastWindowsError();
    }
  }
  return target;
}

// For what is no regular file (a device, the console, a pipe): there are no
// old bytes to keep.
std::error_code writeDirectly(const std::wstring& path, const StreamWriter& write) {
  // A console tells that it is one (GetConsoleMode) only through a handle
  // that may read it too: it is then written in UTF-16.
  OpenHandle file(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                              nullptr));
  if (!file.open()) {
    file.handle = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
  }
  if (!file.open()) {
    return lastWindowsError();
  }
  return writeAndClose(file, write, false);
}

// The folder `path` is in, with its separator, or nothing for the current one.
std::wstring folderOf(const std::wstring& path) {
  const std::size_t last = path.find_last_of(L"\\/:");
  return last == std::wstring::npos ? std::wstring() : path.substr(0, last + 1);
}

// Makes a new file beside `target` that no other save of it shares, with
// those of `attributes` a file is made with.
OpenHandle makeTemporary(const std::wstring& target, DWORD attributes, std::wstring& temporary,
                         std::error_code& error) {
  attributes &= FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  const std::wstring folder = folderOf(target);
  const std::wstring name = target.substr(folder.size());
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    temporary = folder + L"." + name + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(GetTickCount() + attempt) + L".tmp";
    HANDLE made = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL, nullptr);
    if (made != INVALID_HANDLE_VALUE) {
      return OpenHandle(made);
    }
    if (GetLastError() != ERROR_FILE_EXISTS) {
      error = lastWindowsError();
      return OpenHandle();
    }
  }
  error = errnoCode(EEXIST);
  return OpenHandle();
}

// What became of a replacement.
enum class Replaced { kDone, kFailed, kWriteInPlace };

// Writes a new file beside `target`, flushed, and puts it in the old one's
// place (ReplaceFileW keeps the old one's access control list; the new file
// is made with its attributes, `attributes`, hidden and system among them,
// which wine's ReplaceFileW does not carry over), or where there was none. A
// failure, or an ending event waiting before the new file is in place,
// leaves no temporary file.
Replaced replace(const std::wstring& target, DWORD attributes, bool exists,
                 const StreamWriter& write, std::error_code& error) {
  std::wstring temporary;
  OpenHandle file = makeTemporary(target, attributes, temporary, error);
  if (!file.open()) {
    // A folder that takes no new file may still let the old one be written.
    return exists && error == errnoCode(EACCES) ? Replaced::kWriteInPlace : Replaced::kFailed;
  }
  try {
    error = writeAndClose(file, write, true);
  } catch (...) {
    DeleteFileW(temporary.c_str());
    throw;
  }
  // An ending event cancels the save as long as the old file stands.
  if (!error && console_io::EndingSignalsHeld::endingSignalWaits()) {
    error = errnoCode(EINTR);
  }
  if (!error) {
    const BOOL moved =
        exists ? ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, 0, nullptr, nullptr)
               : MoveFileExW(temporary.c_str(), target.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (moved != 0) {
      return Replaced::kDone;
    }
    const DWORD reason = GetLastError();
    error = windowsError(reason);
    DeleteFileW(temporary.c_str());
    if (exists && (reason == ERROR_UNABLE_TO_REMOVE_REPLACED || reason == ERROR_ACCESS_DENIED)) {
      return Replaced::kWriteInPlace;
    }
    return Replaced::kFailed;
  }
  DeleteFileW(temporary.c_str());
  return Replaced::kFailed;
}

// The bytes `write` makes, in memory.
class MemorySink final : public console_io::ByteSink {
 public:
  std::error_code write(const char* bytes, std::size_t count) override {
    bytes_.append(bytes, count);
    return {};
  }
  console_io::TextForm textForm() const override { return console_io::TextForm::kUtf8; }
  std::string bytes_;
};

std::error_code writeFromStart(HANDLE file, const std::string& bytes) {
  LARGE_INTEGER start{};
  if (SetFilePointerEx(file, start, nullptr, FILE_BEGIN) == 0) {
    return lastWindowsError();
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const std::size_t left = bytes.size() - done;
    DWORD asked = left < 0x40000000 ? static_cast<DWORD>(left) : 0x40000000;
    DWORD written = 0;
    if (WriteFile(file, bytes.data() + done, asked, &written, nullptr) == 0 || written == 0) {
      return lastWindowsError();
    }
    done += written;
  }
  return SetEndOfFile(file) != 0 ? std::error_code() : lastWindowsError();
}

// Writes the file where it stands, for one whose other names must go on
// showing its bytes: room for the new bytes is reserved first and the old
// ones kept to put back on any failure.
std::error_code overwrite(const std::wstring& target, const StreamWriter& write) {
  OpenHandle file(CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                              nullptr));
  if (!file.open()) {
    return lastWindowsError();
  }
  MemorySink rendered;
  {
    console_io::OutputBuffer out(rendered);
    write(out);
    out.flush();
    // A writer that could not make its bytes: the old ones are not touched yet.
    if (out.error()) {
      return out.error();
    }
  }
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file.handle, &size) == 0) {
    return lastWindowsError();
  }
  std::string old(static_cast<std::size_t>(size.QuadPart), '\0');
  DWORD got = 0;
  std::size_t done = 0;
  while (done < old.size()) {
    const std::size_t left = old.size() - done;
    DWORD asked = left < 0x40000000 ? static_cast<DWORD>(left) : 0x40000000;
    if (ReadFile(file.handle, old.data() + done, asked, &got, nullptr) == 0 || got == 0) {
      return got == 0 ? errnoCode(EIO) : lastWindowsError();
    }
    done += got;
  }
  if (rendered.bytes_.size() > old.size()) {
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(rendered.bytes_.size());
    if (SetFilePointerEx(file.handle, end, nullptr, FILE_BEGIN) == 0 ||
        SetEndOfFile(file.handle) == 0) {
      std::error_code error = lastWindowsError();
      static_cast<void>(writeFromStart(file.handle, old));
      return error;
    }
  }
  std::error_code error = writeFromStart(file.handle, rendered.bytes_);
  if (!error && FlushFileBuffers(file.handle) == 0) {
    error = lastWindowsError();
  }
  if (!error && console_io::EndingSignalsHeld::endingSignalWaits()) {
    error = errnoCode(EINTR);
  }
  if (error) {
    static_cast<void>(writeFromStart(file.handle, old));
  }
  return error;
}

// An exclusive LockFileEx lock, held while it lives, on one byte far past the
// end of the regular file a save writes, so that a second save of it, from
// this run or another, waits until the first is done; the file's own bytes
// stay free to read and write, and the handle lets the file be replaced.
class TargetLock {
 public:
  enum class Outcome {
    kLocked,  // the path names the locked file
    kMoved,   // the path names another file now, or none: it is to be looked at again
    kFailed,  // the error says why; nothing is held
  };

  // Locks the file `path` names, which `named` identifies, waiting while
  // another save holds it, then makes sure the path still names it (a save
  // before may have put a new file in its place). The wait gives up with
  // EINTR once an ending event waits, the caller holding them. A file that
  // opens for neither reading nor writing, or a file system that keeps no
  // locks, leaves it unlocked.
  Outcome lock(const std::wstring& path, const FileIdentity& named, std::error_code& error) {
    release();
    const DWORD kinds[] = {GENERIC_READ, GENERIC_WRITE};
    for (const DWORD access : kinds) {
      file_.handle =
          CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
      if (file_.open()) {
        break;
      }
    }
    if (!file_.open()) {
      return Outcome::kLocked;
    }
    for (;;) {
      OVERLAPPED at{};
      at.Offset = 0xFFFFFFFEU;
      at.OffsetHigh = 0x7FFFFFFFU;
      if (LockFileEx(file_.handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                     &at) != 0) {
        break;
      }
      if (GetLastError() != ERROR_LOCK_VIOLATION) {
        break;  // no locks here
      }
      if (console_io::EndingSignalsHeld::endingSignalWaits()) {
        release();
        error = errnoCode(EINTR);
        return Outcome::kFailed;
      }
      // Waiting in steps, so that an ending event is seen between them.
      Sleep(10);
    }
    if (!identityOfHandle(file_.handle).sameAs(named)) {
      release();
      return Outcome::kMoved;
    }
    return Outcome::kLocked;
  }

  const FileIdentity& identity() const { return identity_; }
  bool held() const { return held_; }
  void release() {
    file_.close();
    held_ = false;
  }
  void hold(const FileIdentity& identity) {
    identity_ = identity;
    held_ = true;
  }

 private:
  OpenHandle file_;
  FileIdentity identity_;
  bool held_ = false;
};

std::error_code save(const std::string& path, const FileIdentity& catalogue,
                     const StreamWriter& write) {
  if (path.find('\0') != std::string::npos) {
    return make_error_code(SaveRefusal::kPathHoldsNul);
  }
  std::wstring wide;
  if (!console_io::toWidePath(path, wide)) {
    return notUtf8(path);
  }
  // From before the target is looked at, so that an ending event meanwhile
  // cancels the save.
  std::optional<console_io::EndingSignalsHeld> held(std::in_place);
  TargetLock lock;
  Target target;
  SaveWay way;
  std::error_code error;
  // An existing file is locked before the way is chosen, and the way chosen
  // again from what the path names once it is: another save may have changed
  // it meanwhile.
  for (;;) {
    target = lookAt(wide, catalogue);
    way = chooseSaveWay(target.facts);
    if (way != SaveWay::kReplace && way != SaveWay::kOverwrite) {
      break;
    }
    if (lock.held() && lock.identity().sameAs(target.identity)) {
      break;
    }
    switch (lock.lock(target.finalPath, target.identity, error)) {
      case TargetLock::Outcome::kFailed:
        return error;
      case TargetLock::Outcome::kMoved:
        continue;
      case TargetLock::Outcome::kLocked:
        lock.hold(target.identity);
        continue;
    }
  }
  switch (way) {
    case SaveWay::kRefuseNul:
      return make_error_code(SaveRefusal::kPathHoldsNul);
    case SaveWay::kRefuseCatalogue:
      return make_error_code(SaveRefusal::kIsTheCatalogue);
    case SaveWay::kFailLooking:
      return target.facts.lookFailed;
    case SaveWay::kRefuseUnwritable:
      return target.facts.unwritable;
    case SaveWay::kConsoleStream:
      held.reset();
      return writeThrough(target.facts.consoleStream, write);
    case SaveWay::kWriteDirectly:
      held.reset();
      return target.folder ? errnoCode(EISDIR) : writeDirectly(wide, write);
    case SaveWay::kCreate:
      replace(wide, 0, false, write, error);
      return error;
    case SaveWay::kReplace:
      if (replace(target.finalPath, target.attributes, true, write, error) !=
          Replaced::kWriteInPlace) {
        return error;
      }
      break;
    case SaveWay::kOverwrite:
      break;
  }
  return overwrite(target.finalPath, write);
}

}  // namespace

console_io::Status saveFile(const std::string& path, const FileIdentity& catalogue,
                            const StreamWriter& write) {
  std::error_code error = save(path, catalogue, write);
  return error ? cannotWrite(path, error) : console_io::Status();
}

}  // namespace termplan
