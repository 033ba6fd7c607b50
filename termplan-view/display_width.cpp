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
  if (console_io::plainAscii(text)) {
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

namespace {

// Letters, digits and what joins them into one word or number (3/50, 8–10,
// CS101), which a line is not broken inside.
bool joins(char32_t c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '/' ||
         c == '.' || c == '-' || c == '_' || c == 0x2013;
}

// Punctuation that closes what comes before it, which a line does not start with.
bool closes(char32_t c) {
  return c == 0xFF1B || c == 0xFF0C || c == 0x3002 || c == 0xFF1A || c == 0xFF09 || c == 0x3001 ||
         c == 0xFF01 || c == 0xFF1F || c == ')' || c == ',' || c == ';';
}

// A character of the line being filled: where its bytes start in the text
// being wrapped, its columns, and whether a line may start with it.
struct WrapCharacter {
  std::size_t at;
  int width;
  bool breakBefore;
};

}  // namespace

std::string fittedMiddle(std::string_view text, int columns) {
  if (columns < 1) {
    return "";
  }
  if (displayWidthUpTo(text, columns + 1) <= columns) {
    return printable(text);
  }
  int tailColumns = (columns - 1) / 2;
  int headColumns = columns - 1 - tailColumns;
  // The head, from the start.
  std::string head;
  int used = 0;
  forEachCharacter(text, [&](char32_t shown, std::string_view bytes) {
    int width = columnsOf(shown);
    if (used + width > headColumns) {
      return false;
    }
    append(head, shown, bytes);
    used += width;
    return true;
  });
  // Where the tail starts, found from the end a character at a time: back
  // over continuation bytes to the byte that starts one.
  std::size_t tailStart = text.size();
  used = 0;
  for (std::size_t end = text.size(); end > 0;) {
    std::size_t start = end - 1;
    while (start > 0 && end - start < 4 &&
           (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
      --start;
    }
    console_io::TextCharacter c = console_io::characterAt(text, start);
    if (start + c.length != end) {
      start = end - 1;  // not the end of a character: a byte of its own
      c = console_io::characterAt(text, start);
    }
    char32_t shown = console_io::unsafeToShow(c.codePoint) ? kReplacement : c.codePoint;
    int width = columnsOf(shown);
    if (used + width > tailColumns) {
      break;
    }
    used += width;
    tailStart = end = start;
  }
  // Read forward from there, the tail falls into the same characters.
  return head + "~" + printable(text.substr(tailStart));
}

std::vector<std::string> wrapped(std::string_view text, int first, int rest) {
  // Lines are cut from the text as shown, so that each is copied once, whole.
  const std::string shown = printable(text);
  std::vector<std::string> lines;
  std::size_t lineStart = 0;          // where the line being filled starts in `shown`
  std::vector<WrapCharacter> placed;  // its characters, by where they are in `shown`
  int used = 0;
  char32_t previous = 0;
  forEachCharacter(shown, [&](char32_t character, std::string_view bytes) {
    const auto at = static_cast<std::size_t>(bytes.data() - shown.data());
    WrapCharacter c{at, columnsOf(character),
                    !(joins(previous) && joins(character)) && !closes(character)};
    previous = character;
    int room = lines.empty() ? first : rest;
    if (!placed.empty() && used + c.width > room) {
      // Back to the last place a line may break, unless that leaves nothing
      // before it or carries more than the next line holds.
      std::size_t cut = placed.size();
      if (!c.breakBefore) {
        int carried = c.width;
        for (std::size_t k = placed.size(); k > 1; --k) {
          carried += placed[k - 1].width;
          if (carried > rest) {
            break;
          }
          if (placed[k - 1].breakBefore) {
            cut = k - 1;
            break;
          }
        }
      }
      std::size_t cutAt = cut < placed.size() ? placed[cut].at : at;
      lines.push_back(shown.substr(lineStart, cutAt - lineStart));
      lineStart = cutAt;
      placed.erase(placed.begin(), placed.begin() + static_cast<std::ptrdiff_t>(cut));
      used = 0;
      for (const WrapCharacter& kept : placed) {
        used += kept.width;
      }
    }
    used += c.width;
    placed.push_back(c);
    return true;
  });
  lines.push_back(shown.substr(lineStart));
  return lines;
}

std::string padded(const std::string& text, int columns) {
  int width = displayWidth(text);
  return width >= columns ? text
                          : text + std::string(static_cast<std::size_t>(columns - width), ' ');
}
