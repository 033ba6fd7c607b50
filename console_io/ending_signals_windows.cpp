#include <windows.h>

#include <atomic>
#include <mutex>

#include "console_io/ending_signals.h"

namespace console_io {

namespace {

// The holders and the event that waits on them, shared with the handler,
// which the system runs on a thread of its own.
std::mutex heldLock;
int holders = 0;
bool handlerInstalled = false;
std::atomic<bool> eventWaits{false};
// Set while nobody holds: a close event's handler waits on it.
HANDLE released = nullptr;

// What the system does to a program that does not handle the event: it
// ends with this status, as a console shows for Ctrl-C.
constexpr UINT kEndedByConsole = 0xC000013AU;  // STATUS_CONTROL_C_EXIT

BOOL WINAPI holdBack(DWORD event) {
  return handleConsoleEvent(event) ? TRUE : FALSE;
}

}  // namespace

bool handleConsoleEvent(unsigned long event) {
  {
    std::lock_guard<std::mutex> guard(heldLock);
    if (holders == 0) {
      return false;  // the default: the run ends now
    }
    eventWaits = true;
  }
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
    // The last holder ends the run as it goes.
    return true;
  }
  // A closing window, a logoff or a shutdown ends the process as soon as the
  // handler returns, whatever it returns: it returns once nobody holds.
  WaitForSingleObject(released, INFINITE);
  return false;
}

EndingSignalsHeld::EndingSignalsHeld() {
  std::lock_guard<std::mutex> guard(heldLock);
  if (!handlerInstalled) {
    released = CreateEventW(nullptr, TRUE, TRUE, nullptr);
    handlerInstalled = SetConsoleCtrlHandler(holdBack, TRUE) != 0;
  }
  if (holders++ == 0 && released != nullptr) {
    ResetEvent(released);
  }
}

EndingSignalsHeld::~EndingSignalsHeld() {
  bool ends = false;
  {
    std::lock_guard<std::mutex> guard(heldLock);
    if (--holders == 0) {
      ends = eventWaits;
      if (released != nullptr) {
        SetEvent(released);
      }
    }
  }
  if (ends) {
    ExitProcess(kEndedByConsole);
  }
}

bool EndingSignalsHeld::endingSignalWaits() {
  return eventWaits;
}

}  // namespace console_io
