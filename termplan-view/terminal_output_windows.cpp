#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "console_io/wide_path.h"
#include "termplan-view/terminal_output.h"

namespace termplan::view {

namespace {

HANDLE handleOf(int descriptor) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
}

bool isConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

// The width of the console window `handle` shows, or 0.
int consoleColumns(HANDLE handle) {
  CONSOLE_SCREEN_BUFFER_INFO information;
  if (handle == INVALID_HANDLE_VALUE || GetConsoleScreenBufferInfo(handle, &information) == 0) {
    return 0;
  }
  return std::max(0, information.srWindow.Right - information.srWindow.Left + 1);
}

// Opens the console the process has, or INVALID_HANDLE_VALUE. Read access
// too, without which GetConsoleMode and GetConsoleScreenBufferInfo fail.
HANDLE openConsole(const wchar_t* name) {
  return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     nullptr, OPEN_EXISTING, 0, nullptr);
}

// Whether `path` names a pipe, whose open would take one of its server's
// instances from whoever waits for it.
bool namesAPipe(const std::string& path) {
  std::string start = path.substr(0, 9);
  std::transform(start.begin(), start.end(), start.begin(), [](unsigned char c) {
    return static_cast<char>(c == '/' ? '\\' : std::tolower(c));
  });
  return start == "\\\\.\\pipe\\" || start == "\\\\?\\pipe\\";
}

}  // namespace

bool reachesTerminal(const std::string& output) {
  if (output.empty()) {
    return isConsole(handleOf(1));
  }
  std::wstring wide;
  if (namesAPipe(output) || !console_io::toWidePath(output, wide)) {
    return false;
  }
  HANDLE device = openConsole(wide.c_str());
  if (device == INVALID_HANDLE_VALUE) {
    return false;  // not to be written at all, which the save then tells
  }
  bool console = GetFileType(device) == FILE_TYPE_CHAR && isConsole(device);
  CloseHandle(device);
  return console;
}

bool outputAndErrorShareATerminal() {
  return isConsole(handleOf(1)) && isConsole(handleOf(2));
}

int standardOutputColumns() {
  HANDLE output = handleOf(1);
  if (isConsole(output)) {
    return consoleColumns(output);
  }
  if (output == INVALID_HANDLE_VALUE || GetFileType(output) != FILE_TYPE_PIPE) {
    return 0;
  }
  HANDLE console = openConsole(L"CONOUT$");
  if (console == INVALID_HANDLE_VALUE) {
    return 0;
  }
  int columns = consoleColumns(console);
  CloseHandle(console);
  return columns;
}

}  // namespace termplan::view
