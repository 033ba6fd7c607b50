#include "termplan-view/display_width.h"

#include <utf8proc.h>

#include <algorithm>

namespace {

constexpr utf8proc_int32_t kReplacement = 0xFFFD;

// Calls `visit` with each code point of `text` as a terminal should show it,
// and the bytes it was read from.
template <typename Visit>
void forEachCharacter(std::string_view text, Visit visit) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  auto left = static_cast<utf8proc_ssize_t>(text.size());
  while (left > 0) {
    utf8proc_int32_t codePoint = 0;
    utf8proc_ssize_t length = 1;
    if (*bytes >= 0x20 && *bytes < 0x7F) {
      codePoint = *bytes;  // printable ASCII, the most of any catalogue
    } else {
      length = utf8proc_iterate(bytes, left, &codePoint);
      if (length <= 0) {
        codePoint = kReplacement;
        length = 1;
      } else if (codePoint < 0xA0 && utf8proc_category(codePoint) == UTF8PROC_CATEGORY_CC) {
        codePoint = kReplacement;  // the C0 and C1 controls and DEL; none lies above
      }
    }
    visit(codePoint, bytes, length);
    bytes += length;
    left -= length;
  }
}

int columnsOf(utf8proc_int32_t codePoint) {
  return codePoint < 0x7F ? 1 : utf8proc_charwidth(codePoint);
}

// Whether `text` is printable ASCII throughout, which shows as it is.
bool plainAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

void append(std::string& out, utf8proc_int32_t codePoint) {
  utf8proc_uint8_t encoded[4];
  utf8proc_ssize_t length = utf8proc_encode_char(codePoint, encoded);
  out.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(length));
}

}  // namespace

std::string printable(std::string_view text) {
  if (plainAscii(text)) {
    return std::string(text);
  }
  // A character shown as it is keeps its own bytes; only a replaced one is encoded.
  std::string out;
  out.reserve(text.size());
  forEachCharacter(text, [&out](utf8proc_int32_t codePoint, const utf8proc_uint8_t* bytes,
                                utf8proc_ssize_t length) {
    if (codePoint == kReplacement) {
      append(out, codePoint);
    } else {
      out.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    }
  });
  return out;
}

int displayWidth(std::string_view text) {
  if (plainAscii(text)) {
    return static_cast<int>(text.size());
  }
  int columns = 0;
  forEachCharacter(text, [&columns](utf8proc_int32_t codePoint, const utf8proc_uint8_t*,
                                    utf8proc_ssize_t) { columns += columnsOf(codePoint); });
  return columns;
}

std::string fitted(std::string_view text, int columns) {
  if (displayWidth(text) <= columns) {
    return printable(text);
  }
  std::string out;
  if (columns < 1) {
    return out;
  }
  // Room for the ellipsis, one column, at the end.
  int used = 0;
  bool full = false;
  forEachCharacter(text,
                   [&](utf8proc_int32_t codePoint, const utf8proc_uint8_t*, utf8proc_ssize_t) {
                     int width = columnsOf(codePoint);
                     full = full || used + width > columns - 1;
                     if (!full) {
                       append(out, codePoint);
                       used += width;
                     }
                   });
  return out + "…";
}

std::vector<std::string> wrapped(std::string_view text, int first, int rest) {
  std::vector<std::string> lines(1);
  lines.back().reserve(text.size());
  int used = 0;
  forEachCharacter(text, [&](utf8proc_int32_t codePoint, const utf8proc_uint8_t* bytes,
                             utf8proc_ssize_t length) {
    int width = columnsOf(codePoint);
    int room = lines.size() == 1 ? first : rest;
    if (used > 0 && used + width > room) {
      lines.emplace_back();
      used = 0;
    }
    if (codePoint == kReplacement) {
      append(lines.back(), codePoint);
    } else {
      lines.back().append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    }
    used += width;
  });
  return lines;
}

std::string padded(const std::string& text, int columns) {
  int width = displayWidth(text);
  return width >= columns ? text
                          : text + std::string(static_cast<std::size_t>(columns - width), ' ');
}
