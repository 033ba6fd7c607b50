#include "termplan/saving/extended_attributes.h"

#include <sys/types.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

#include "console_io/status.h"

namespace termplan {

namespace {

using console_io::lastSystemError;

// Set by the kernel alone, and cleared by it when the file is written.
constexpr char kCapabilities[] = "security.capability";

// Whether the system said the file, or its file system, keeps no such thing.
bool noneKept() {
  return errno == ENODATA || errno == ENOTSUP;
}

// The names of the attributes of the file open at `descriptor`, each ended
// by a NUL byte.
std::error_code listNames(int descriptor, std::string& names) {
  for (;;) {
    ssize_t size = flistxattr(descriptor, nullptr, 0);
    if (size <= 0) {
      names.clear();
      return size == 0 || noneKept() ? std::error_code() : lastSystemError();
    }
    names.resize(static_cast<std::size_t>(size));
    ssize_t got = flistxattr(descriptor, names.data(), names.size());
    if (got >= 0) {
      names.resize(static_cast<std::size_t>(got));
      return {};
    }
    // ERANGE: more names came meanwhile.
    if (errno != ERANGE) {
      return lastSystemError();
    }
  }
}

// The value of the attribute `name` of the file open at `descriptor`, and
// whether the file has it.
std::error_code readValue(int descriptor, const char* name, std::string& value, bool& held) {
  for (;;) {
    ssize_t size = fgetxattr(descriptor, name, nullptr, 0);
    held = size >= 0;
    if (size <= 0) {
      value.clear();
      return size >= 0 || noneKept() ? std::error_code() : lastSystemError();
    }
    value.resize(static_cast<std::size_t>(size));
    ssize_t got = fgetxattr(descriptor, name, value.data(), value.size());
    if (got >= 0) {
      value.resize(static_cast<std::size_t>(got));
      return {};
    }
    if (errno != ERANGE) {
      return lastSystemError();
    }
  }
}

// Where the name after the one at `at` in `names` starts.
std::size_t nextName(const std::string& names, std::size_t at) {
  return at + std::strlen(names.c_str() + at) + 1;
}

// Whether `names`, as listNames gives them, holds `name`.
bool listed(const std::string& names, const char* name) {
  for (std::size_t at = 0; at < names.size(); at = nextName(names, at)) {
    if (std::strcmp(names.c_str() + at, name) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::error_code copyAttributes(int from, int to) {
  std::string wanted;
  std::string had;
  std::error_code error = listNames(from, wanted);
  if (!error) {
    error = listNames(to, had);
  }
  for (std::size_t at = 0; !error && at < had.size(); at = nextName(had, at)) {
    const char* name = had.c_str() + at;
    if (!listed(wanted, name) && fremovexattr(to, name) != 0 && errno != ENODATA) {
      error = lastSystemError();
    }
  }
  std::string value;
  std::string current;
  for (std::size_t at = 0; !error && at < wanted.size(); at = nextName(wanted, at)) {
    const char* name = wanted.c_str() + at;
    if (std::strcmp(name, kCapabilities) == 0) {
      continue;
    }
    bool fromHasIt = false;
    bool toHasIt = false;
    error = readValue(from, name, value, fromHasIt);
    if (!error && fromHasIt) {
      error = readValue(to, name, current, toHasIt);
    }
    if (!error && fromHasIt && !(toHasIt && current == value) &&
        fsetxattr(to, name, value.data(), value.size(), 0) != 0) {
      error = lastSystemError();
    }
  }
  return error;
}

bool holdsDefaultAcl(const std::string& path) {
  return getxattr(path.c_str(), kDefaultAcl, nullptr, 0) > 0;
}

}  // namespace termplan
