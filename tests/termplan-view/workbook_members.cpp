/*
 * Walks a zip archive entry by entry with minizip, inflating each into memory, and drops
 * everything gathered if any step fails.
 */
#include "tests/termplan-view/workbook_members.h"

#include <unzip.h>

#include <vector>

namespace termplan::view {

std::map<std::string, std::string> workbookMembers(const std::string& path) {
  std::map<std::string, std::string> members;
  unzFile zip = unzOpen64(path.c_str());
  if (zip == nullptr) {
    return members;
  }
  bool whole = true;
  int at = unzGoToFirstFile(zip);
  for (; at == UNZ_OK && whole; at = unzGoToNextFile(zip)) {
    char name[512];
    whole = unzGetCurrentFileInfo64(zip, nullptr, name, sizeof name, nullptr, 0, nullptr, 0) ==
                UNZ_OK &&
            unzOpenCurrentFile(zip) == UNZ_OK;
    if (!whole) {
      break;
    }
    std::string bytes;
    std::vector<char> block(1 << 16);
    int got;
    while ((got = unzReadCurrentFile(zip, block.data(), static_cast<unsigned>(block.size()))) > 0) {
      bytes.append(block.data(), static_cast<std::size_t>(got));
    }
    // The read loop ends on 0 at the entry's end but on a negative code for an error; closing a
    // fully read entry also reports a CRC mismatch.
    whole = unzCloseCurrentFile(zip) == UNZ_OK && got == 0;
    // Left out only after being read, so damage in it still empties the result.
    if (std::string(name) != "docProps/core.xml") {
      members[name] = bytes;
    }
  }
  unzClose(zip);
  if (!whole || at != UNZ_END_OF_LIST_OF_FILE) {
    members.clear();
  }
  return members;
}

}  // namespace termplan::view
