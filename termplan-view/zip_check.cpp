/*
 * Reads a zip archive back through minizip and returns the first problem found as words for a
 * message, or an empty string. The walk goes member by member: each is inflated to its end, which
 * has minizip compare the checksum, and XML parts must also end with their root element's closing
 * tag. Only one member is open at a time, and it is closed before the walk moves on.
 */
#include "termplan-view/zip_check.h"

#include <unzip.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <vector>

namespace termplan::view {

namespace {

// The name of the first element of XML text that starts with `head`.
std::string rootElementOf(const std::string& head) {
  std::size_t at = 0;
  while ((at = head.find('<', at)) != std::string::npos) {
    ++at;
    if (at < head.size() && (head[at] == '?' || head[at] == '!')) {
      continue;  // the declaration, a comment
    }
    std::size_t end = at;
    while (end < head.size() && head[end] != '>' && head[end] != '/' &&
           std::isspace(static_cast<unsigned char>(head[end])) == 0) {
      ++end;
    }
    // For <?xml version="1.0"?><sheet a="1"> the '<' at 0 is passed over, the one at 21 starts the
    // name, and the space ends it: "sheet".
    return head.substr(at, end - at);
  }
  return "";
}

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool endsWithClosing(std::string tail, const std::string& element) {
  while (!tail.empty() && std::isspace(static_cast<unsigned char>(tail.back())) != 0) {
    tail.pop_back();
  }
  // An empty element name means no start tag was found, so an empty XML member counts as cut
  // short.
  return !element.empty() && endsWith(tail, "</" + element + ">");
}

// An open archive, closed when it goes.
class OpenZip {
 public:
  explicit OpenZip(const std::string& path) : zip_(unzOpen64(path.c_str())) {}
  ~OpenZip() {
    if (zip_ != nullptr) {
      unzClose(zip_);
    }
  }
  OpenZip(const OpenZip&) = delete;
  OpenZip& operator=(const OpenZip&) = delete;
  unzFile get() const { return zip_; }

 private:
  unzFile zip_;
};

// "" when the archive's current member reads back whole, else what is wrong.
std::string memberProblem(unzFile zip, const std::string& name) {
  if (unzOpenCurrentFile(zip) != UNZ_OK) {
    return name + " cannot be opened";
  }
  constexpr std::size_t kKept = 256;  // of the start, and of the end
  std::vector<char> block(1 << 16);
  std::string head;
  std::string tail;
  int got;
  while ((got = unzReadCurrentFile(zip, block.data(), static_cast<unsigned>(block.size()))) > 0) {
    auto size = static_cast<std::size_t>(got);
    if (head.size() < kKept) {
      head.append(block.data(), std::min(size, kKept - head.size()));
    }
    tail.append(block.data(), size);
    // After a full block on a full tail, 65792 bytes are held and the first 65536 go, so memory
    // stays bounded whatever the member's size.
    if (tail.size() > kKept) {
      tail.erase(0, tail.size() - kKept);
    }
  }
  // Closing reports a checksum mismatch only once every byte is read, so its result counts as much
  // as the last read's.
  int closed = unzCloseCurrentFile(zip);
  if (got < 0 || closed != UNZ_OK) {
    return name + " does not read back as it was written";
  }
  if ((endsWith(name, ".xml") || endsWith(name, ".rels")) &&
      !endsWithClosing(tail, rootElementOf(head))) {
    return name + " is cut short";
  }
  return "";
}

}  // namespace

std::string zipProblem(const std::string& path) {
  OpenZip zip(path);
  if (zip.get() == nullptr) {
    return "it is not a whole zip archive";
  }
  int at = unzGoToFirstFile(zip.get());
  for (; at == UNZ_OK; at = unzGoToNextFile(zip.get())) {
    char name[512];
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(zip.get(), &info, name, sizeof name, nullptr, 0, nullptr, 0) !=
        UNZ_OK) {
      return "its list of members does not read";
    }
    std::string problem = memberProblem(zip.get(), name);
    if (!problem.empty()) {
      return problem;
    }
  }
  // The loop also stops on an error code; only the end-of-list code means every member was
  // checked.
  return at == UNZ_END_OF_LIST_OF_FILE ? "" : "its list of members does not read";
}

}  // namespace termplan::view
