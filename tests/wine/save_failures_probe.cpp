// A Windows program that saves through termplan's saveFile, as termplan.exe
// does, in situations a run of termplan cannot reach: writers that fail or
// run out of memory part way, a read-only file, the catalogue under another
// spelling, a file with a second name (written in place), and a console event
// arriving in the middle of a save. It prints what it finds after each, for
// save_failures_test.cpp.
//   save_failures_probe FOLDER                 the table of situations
//   save_failures_probe FOLDER EVENT WAY       EVENT ("ctrl-c", "ctrl-break",
//     "close") given in the middle of a save (WAY: "replace", "in-place")
//     while the probe holds the ending events too; the run should end when it
//     lets go.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "console_io/ending_signals.h"
#include "console_io/output_buffer.h"
#include "console_io/status.h"
#include "termplan/saving/file_identity.h"
#include "termplan/saving/save_file.h"
#include "termplan/saving/stream_writer.h"

namespace {

const char kOldBytes[] = "last term's timetable\n";
const char kNewBytes[] = "this term's timetable\n";

// More than the save's buffer holds, so that some of the new bytes have
// reached the file when the writer fails.
std::string firstPart() {
  std::string part;
  while (part.size() < 3 * console_io::OutputBuffer::kDefaultCapacity) {
    part += "a line of the new timetable\n";
  }
  return part;
}

std::wstring wide(const std::string& text) {
  return std::wstring(text.begin(), text.end());  // the probe's names are ASCII
}

void writeBytes(const std::string& path, const std::string& bytes) {
  HANDLE file = CreateFileW(wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

// The file's bytes, or "(none)" where it cannot be read.
std::string readBytes(const std::string& path) {
  HANDLE file = CreateFileW(wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return "(none)";
  }
  std::string bytes;
  char block[4096];
  DWORD got = 0;
  while (ReadFile(file, block, sizeof block, &got, nullptr) != 0 && got > 0) {
    bytes.append(block, got);
  }
  CloseHandle(file);
  return bytes;
}

// The bytes as the report shows them: the old, the new, part of the new, or
// how many other bytes.
std::string described(const std::string& bytes) {
  if (bytes == kOldBytes || bytes == kNewBytes || bytes == "(none)") {
    return bytes == "(none)" ? bytes : "\"" + bytes.substr(0, bytes.size() - 1) + "\\n\"";
  }
  if (bytes.compare(0, firstPart().size(), firstPart()) == 0 ||
      firstPart().compare(0, bytes.size(), bytes) == 0) {
    return std::to_string(bytes.size()) + " bytes of the new timetable";
  }
  return std::to_string(bytes.size()) + " other bytes";
}

// The names in the current folder, sorted.
std::string folderNames() {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA("*", &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = found.cFileName;
      if (name != "." && name != "..") {
        names.push_back(name);
      }
    } while (FindNextFileA(search, &found) != 0);
    FindClose(search);
  }
  std::sort(names.begin(), names.end());
  std::string joined;
  for (const std::string& name : names) {
    joined += (joined.empty() ? "" : " ") + name;
  }
  return joined.empty() ? "(empty)" : joined;
}

// The attributes a save is to keep, by name.
std::string attributesOf(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(wide(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    return "(none)";
  }
  std::string named;
  const struct {
    DWORD bit;
    const char* name;
  } kinds[] = {{FILE_ATTRIBUTE_READONLY, "read-only"},
               {FILE_ATTRIBUTE_HIDDEN, "hidden"},
               {FILE_ATTRIBUTE_SYSTEM, "system"}};
  for (const auto& kind : kinds) {
    if ((attributes & kind.bit) != 0) {
      named += (named.empty() ? "" : " ") + std::string(kind.name);
    }
  }
  return named.empty() ? "plain" : named;
}

// How a situation's writer behaves.
enum class Writer {
  kWhole,         // writes the new bytes
  kFailsPartWay,  // writes some, then its output fails for want of room
  kThrowsPartWay  // writes some, then memory runs out
};

termplan::StreamWriter writerOf(Writer kind) {
  return [kind](console_io::OutputBuffer& file) {
    if (kind == Writer::kWhole) {
      file << kNewBytes;
      return;
    }
    file << firstPart();
    file.flush();
    if (kind == Writer::kFailsPartWay) {
      file.fail(console_io::errnoCode(ENOSPC));
      file << "the rest, never written\n";
      return;
    }
    throw std::bad_alloc();
  };
}

// What saveFile gave: "saved", the Status's words, or the exception.
std::string saved(const std::string& path, const termplan::FileIdentity& catalogue,
                  const termplan::StreamWriter& write) {
  try {
    const console_io::Status status = termplan::saveFile(path, catalogue, write);
    return status.ok() ? "saved" : status.message();
  } catch (const std::bad_alloc&) {
    return "std::bad_alloc";
  }
}

// A situation: what is in its folder first, and how it is saved.
struct Situation {
  const char* name;  // its folder's too
  bool oldFile;      // out.txt holds kOldBytes first
  DWORD attributes;  // given to out.txt first
  bool secondName;   // out.txt has another name, other.txt: it is written in place
  bool catalogue;    // out.txt is the catalogue, saved to by another spelling or name
  Writer writer;
};

// out.txt by a spelling of its own: another case, a folder in and out, and
// the other separator.
const char kCatalogueSpelling[] = "sub\\..\\.\\OUT.TXT";

void report(const Situation& situation) {
  CreateDirectoryA(situation.name, nullptr);
  SetCurrentDirectoryA(situation.name);
  if (situation.oldFile) {
    writeBytes("out.txt", kOldBytes);
  }
  if (situation.secondName) {
    CreateHardLinkA("other.txt", "out.txt", nullptr);
  }
  termplan::FileIdentity catalogue;
  std::string path = "out.txt";
  if (situation.catalogue) {
    CreateDirectoryA("sub", nullptr);
    catalogue = termplan::identityOfPath("out.txt");
    path = situation.secondName ? "other.txt" : kCatalogueSpelling;
  }
  if (situation.attributes != 0) {
    SetFileAttributesA("out.txt", situation.attributes);
  }
  const std::string before = attributesOf("out.txt");
  const std::string outcome = saved(path, catalogue, writerOf(situation.writer));
  std::printf("%s:\n  save: %s\n  out.txt: %s\n  attributes: %s, before: %s\n", situation.name,
              outcome.c_str(), described(readBytes("out.txt")).c_str(),
              attributesOf("out.txt").c_str(), before.c_str());
  if (situation.secondName) {
    std::printf("  other.txt: %s\n", described(readBytes("other.txt")).c_str());
  }
  std::printf("  folder: %s\n", folderNames().c_str());
  SetFileAttributesA("out.txt", FILE_ATTRIBUTE_NORMAL);
  SetCurrentDirectoryA("..");
}

void reportTable() {
  const Situation situations[] = {
      {"replace-fails", true, 0, false, false, Writer::kFailsPartWay},
      {"replace-throws", true, 0, false, false, Writer::kThrowsPartWay},
      {"create-fails", false, 0, false, false, Writer::kFailsPartWay},
      {"create-throws", false, 0, false, false, Writer::kThrowsPartWay},
      {"read-only", true, FILE_ATTRIBUTE_READONLY, false, false, Writer::kWhole},
      {"read-only-hidden", true, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN, false, false,
       Writer::kWhole},
      {"catalogue", true, 0, false, true, Writer::kWhole},
      {"catalogue-second-name", true, 0, true, true, Writer::kWhole},
      {"replace", true, 0, false, false, Writer::kWhole},
      {"replace-hidden", true, FILE_ATTRIBUTE_HIDDEN, false, false, Writer::kWhole},
      {"replace-system", true, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, false, false,
       Writer::kWhole},
      {"create", false, 0, false, false, Writer::kWhole},
      {"in-place-fails", true, 0, true, false, Writer::kFailsPartWay},
      {"in-place-throws", true, 0, true, false, Writer::kThrowsPartWay},
      {"in-place", true, 0, true, false, Writer::kWhole},
  };
  for (const Situation& situation : situations) {
    report(situation);
  }
}

// The event given in the middle of a save's write, as the system would give
// it on the handler's thread, while the probe holds the ending events too:
// the save is cancelled and the old file stands, and the run goes on until
// the probe lets go. A close event's handler returns only then (the system
// ends the run as it returns): it is given on a thread of its own.
int reportEvent(const std::string& eventName, const std::string& way) {
  const DWORD event = eventName == "ctrl-break" ? CTRL_BREAK_EVENT
                      : eventName == "close"    ? CTRL_CLOSE_EVENT
                                                : CTRL_C_EVENT;
  CreateDirectoryA("event", nullptr);
  SetCurrentDirectoryA("event");
  writeBytes("out.txt", kOldBytes);
  if (way == "in-place") {
    CreateHardLinkA("other.txt", "out.txt", nullptr);
  }
  std::printf("outside any save, the event %s\n",
              console_io::handleConsoleEvent(event) ? "is held back" : "ends the run");
  std::optional<console_io::EndingSignalsHeld> held(std::in_place);
  bool heldBack = false;
  std::atomic<bool> handlerReturned{false};
  std::thread handler;
  const std::string outcome =
      saved("out.txt", termplan::FileIdentity(), [&](console_io::OutputBuffer& file) {
        file << firstPart();
        file.flush();
        if (event == CTRL_CLOSE_EVENT) {
          handler = std::thread([&] {
            console_io::handleConsoleEvent(event);
            handlerReturned = true;
          });
          while (!console_io::EndingSignalsHeld::endingSignalWaits()) {
            Sleep(1);
          }
          heldBack = !handlerReturned;
        } else {
          heldBack = console_io::handleConsoleEvent(event);
        }
        file << kNewBytes;
      });
  std::printf("in the save, the event %s\n", heldBack ? "is held back" : "ends the run");
  std::printf("save: %s\nout.txt: %s\n", outcome.c_str(), described(readBytes("out.txt")).c_str());
  if (way == "in-place") {
    std::printf("other.txt: %s\n", described(readBytes("other.txt")).c_str());
  }
  std::printf("folder: %s\n", folderNames().c_str());
  if (handler.joinable()) {
    std::printf("its handler returned: %s\n", handlerReturned ? "yes" : "no");
  }
  std::printf("an event waits: %s\nthe last holder goes\n",
              console_io::EndingSignalsHeld::endingSignalWaits() ? "yes" : "no");
  std::fflush(stdout);
  held.reset();
  std::printf("the run goes on\n");
  if (handler.joinable()) {
    handler.join();
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The report's bytes as they are, with no line end turned into "\r\n".
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc < 2 || SetCurrentDirectoryA(argv[1]) == 0) {
    std::fprintf(stderr,
                 "usage: save_failures_probe FOLDER [ctrl-c|ctrl-break replace|in-place]\n");
    return 2;
  }
  if (argc == 4) {
    return reportEvent(argv[2], argv[3]);
  }
  reportTable();
  return 0;
}
