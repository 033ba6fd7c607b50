/*
 * Sends bytes to a Windows descriptor by one of two paths, chosen once at construction: a
 * descriptor whose handle has a console mode gets UTF-16 through WriteConsoleW, any other gets its
 * bytes unchanged.
 */
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <string_view>

#include "console_io/descriptor_sink.h"
#include "console_io/status.h"

namespace console_io {

DescriptorSink::DescriptorSink(int descriptor) : descriptor_(descriptor), console_(nullptr) {
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  DWORD mode = 0;
  if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0) {
    console_ = handle;
  }
}

std::error_code DescriptorSink::write(const char* bytes, std::size_t count) {
  if (console_ == nullptr) {
    return writeAll(descriptor_, bytes, count);
  }
  units_.clear();
  converter_.convert(std::string_view(bytes, count), units_);
  const char16_t* next = units_.data();
  std::size_t left = units_.size();
  while (left > 0) {
    // One call is asked for at most 32768 units, so 40000 go as 32768 and then 7232 when each call
    // writes all it was asked.
    DWORD asked = left < 0x8000 ? static_cast<DWORD>(left) : 0x8000;
    DWORD written = 0;
    if (!WriteConsoleW(console_, reinterpret_cast<const wchar_t*>(next), asked, &written,
                       nullptr) ||
        written == 0) {
      return errnoCode(EIO);
    }
    next += written;
    left -= written;
  }
  return {};
}

}  // namespace console_io
