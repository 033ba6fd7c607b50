#include "termplan-view/display_width.h"

#include <utf8proc.h>

#include <algorithm>

#include "console_io/shown_text.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char kReplacementBytes[] = "\xEF\xBF\xBD";

// Calls `visit` with each character of `text` as a terminal should show it
// (what must not be shown as it is, as U+FFFD) and the bytes it was read
// from, until `visit` returns false.
template <typename Visit>
void forEachCharacter(std::string_view text, Visit visit) {
  for (std::size_t at = 0; at < text.size();) {
    console_io::TextCharacter c = console_io::characterAt(text, at);
    char32_t shown = console_io::unsafeToShow(c.codePoint) ? kReplacement : c.codePoint;
    if (!visit(shown, text.substr(at, c.length))) {
      return;
    }
    at += c.length;
  }
}

int columnsOf(char32_t codePoint) {
  return codePoint < 0x7F ? 1 : utf8proc_charwidth(static_cast<utf8proc_int32_t>(codePoint));
}

// Whether `text` is printable ASCII throughout, which shows as it is.
bool plainAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// A character shown as it is keeps its own bytes; only a replaced one is written anew.
void append(std::string& out, char32_t shown, std::string_view bytes) {
  if (shown == kReplacement) {
    out += kReplacementBytes;
  } else {
    out.append(bytes.data(), bytes.size());
  }
}

}  // namespace

std::string printable(std::string_view text) {
  return console_io::replacedUnsafe(text);
}

int displayWidth(std::string_view text) {
  if (plainAscii(text)) {
    return static_cast<int>(text.size());
  }
  int columns = 0;
  forEachCharacter(text, [&columns](char32_t shown, std::string_view) {
    columns += columnsOf(shown);
    return true;
  });
  return columns;
}

int displayWidthUpTo(std::string_view text, int limit) {
  int columns = 0;
  forEachCharacter(text, [&columns, limit](char32_t shown, std::string_view) {
    columns += columnsOf(shown);
    return columns < limit;
  });
  return std::min(columns, limit);
}

std::string fitted(std::string_view text, int columns) {
  std::string out;
  if (columns < 1) {
    return out;
  }
  // Walks no further than the columns allow: the text may be far longer.
  int used = 0;
  std::size_t keptBytes = 0;  // of `out`, before the last column needed for "…"
  bool cut = false;
  forEachCharacter(text, [&](char32_t shown, std::string_view bytes) {
    int width = columnsOf(shown);
    if (used + width > columns) {
      cut = true;
      return false;
    }
    append(out, shown, bytes);
    used += width;
    if (used <= columns - 1) {
      keptBytes = out.size();
    }
    return true;
  });
  if (!cut) {
    return out;
  }
  out.resize(keptBytes);
  return out + "…";
}

std::vector<std::string> wrapped(std::string_view text, int first, int rest) {
  std::vector<std::string> lines(1);
  lines.back().reserve(text.size());
  int used = 0;
  forEachCharacter(text, [&](char32_t shown, std::string_view bytes) {
    int width = columnsOf(shown);
    int room = lines.size() == 1 ? first : rest;
    if (used > 0 && used + width > room) {
      lines.emplace_back();
      used = 0;
    }
    append(lines.back(), shown, bytes);
    used += width;
    return true;
  });
  return lines;
}

std::string padded(const std::string& text, int columns) {
  int width = displayWidth(text);
  return width >= columns ? text
                          : text + std::string(static_cast<std::size_t>(columns - width), ' ');
}
