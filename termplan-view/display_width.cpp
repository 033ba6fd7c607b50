#include "termplan-view/display_width.h"

#include <utf8proc.h>

#include <algorithm>

#include "console_io/shown_text.h"

namespace termplan::view {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char kReplacementBytes[] = "\xEF\xBF\xBD";

// Calls `visit` with each character of `text` as a terminal should show it
// (what must not be shown as it is, as U+FFFD) and the bytes it was read
// from, until `visit` returns false.
template <typename Visit>
void forEachCharacter(std::string_view text, Visit visit) {
  for (std::size_t at = 0; at < text.size();) {
    char32_t shown;
    std::size_t length;
    auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x20 && byte < 0x7F) {
      shown = byte;
      length = 1;
    } else if (console_io::safeThreeByteCharacter(text, at)) {
      shown = console_io::threeByteCodePoint(text, at);
      length = 3;
    } else {
      console_io::TextCharacter c = console_io::characterAt(text, at);
      shown = console_io::unsafeToShow(c.codePoint) ? kReplacement : c.codePoint;
      length = c.length;
    }
    if (!visit(shown, std::string_view(text.data() + at, length))) {
      return;
    }
    at += length;
  }
}

// utf8proc finds a width through two table lookups and a call; a grid of a
// big catalogue asks for the same few thousand characters millions of times.
// Kept here, a character of the Basic Multilingual Plane is looked up once.
int columnsOf(char32_t codePoint) {
  if (codePoint < 0x7F) {
    return 1;
  }
  if (codePoint >= 0x10000) {
    return utf8proc_charwidth(static_cast<utf8proc_int32_t>(codePoint));
  }
  // 0 for a character not yet looked up, else its columns plus one.
  static unsigned char known[0x10000];
  unsigned char& width = known[codePoint];
  if (width == 0) {
    width = static_cast<unsigned char>(
        utf8proc_charwidth(static_cast<utf8proc_int32_t>(codePoint)) + 1);
  }
  return width - 1;
}

// No character, shown, takes more columns than it has bytes (a test checks
// every one), so text takes at most as many columns as it has bytes.
bool surelyWithin(std::string_view text, int columns) {
  return columns >= 0 && text.size() <= static_cast<std::size_t>(columns);
}

// The bytes of `text`'s first characters that take at most `columns`
// columns, the characters of no width after them included: where text cut
// to those columns ends. Reads no further than that.
std::size_t bytesWithin(std::string_view text, int columns) {
  std::size_t bytes = 0;
  int used = 0;
  forEachCharacter(text, [&](char32_t shown, std::string_view character) {
    used += columnsOf(shown);
    if (used > columns) {
      return false;
    }
    bytes += character.size();
    return true;
  });
  return bytes;
}

}  // namespace

std::string printable(std::string_view text) {
  return console_io::replacedUnsafe(text);
}

void appendPrintable(std::string& out, std::string_view text) {
  console_io::appendReplacedUnsafe(out, text);
}

bool appendIfFits(std::string& out, std::string_view text, int columns) {
  if (surelyWithin(text, columns)) {
    appendPrintable(out, text);
    return true;
  }
  // Measured and copied in one pass, each run of characters shown as they
  // are in one piece: most of a big view's text goes through here. A U+FFFD
  // shown is written anew, which for one in the text is its own bytes.
  const std::size_t outStart = out.size();
  std::size_t runStart = 0;
  int used = 0;
  forEachCharacter(text, [&](char32_t shown, std::string_view bytes) {
    used += columnsOf(shown);
    if (used > columns) {
      return false;
    }
    if (shown == kReplacement) {
      const auto at = static_cast<std::size_t>(bytes.data() - text.data());
      out.append(text, runStart, at - runStart);
      out += kReplacementBytes;
      runStart = at + bytes.size();
    }
    return true;
  });
  if (used > columns) {
    out.resize(outStart);
    return false;
  }
  out.append(text, runStart, text.size() - runStart);
  return true;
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

void appendFitted(std::string& out, std::string_view text, int columns) {
  if (columns < 1 || appendIfFits(out, text, columns)) {
    return;
  }
  // Cut, leaving a column for "…"; the text may be far longer.
  appendPrintable(out, text.substr(0, bytesWithin(text, columns - 1)));
  out += "…";
}

std::string fitted(std::string_view text, int columns) {
  std::string out;
  appendFitted(out, text, columns);
  return out;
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
  std::string out;
  if (appendIfFits(out, text, columns)) {
    return out;
  }
  int tailColumns = (columns - 1) / 2;
  int headColumns = columns - 1 - tailColumns;
  appendPrintable(out, text.substr(0, bytesWithin(text, headColumns)));
  out += "~";
  // Where the tail starts, found from the end a character at a time: back
  // over continuation bytes to the byte that starts one.
  std::size_t tailStart = text.size();
  int used = 0;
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
  appendPrintable(out, text.substr(tailStart));
  return out;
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

}  // namespace termplan::view
