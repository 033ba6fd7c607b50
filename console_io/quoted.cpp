#include "console_io/quoted.h"

namespace console_io {

namespace {

// How one kind of message quotes.
struct QuoteMarks {
  const char* open;
  const char* close;
  const char* cut;
  std::size_t shown;     // characters, or bytes where !utf8
  std::size_t maxBytes;  // shown at most, whatever the characters
  bool utf8;             // bytes past ASCII pass as they are, counted as characters
};

bool continuesCharacter(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

void appendHex(std::string& out, unsigned char byte) {
  static const char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

std::string quotedWith(std::string_view text, const QuoteMarks& marks) {
  std::string out = marks.open;
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    // Stray continuation bytes are no characters, so bytes are counted too.
    bool startsUnit = !marks.utf8 || !continuesCharacter(byte);
    if ((startsUnit && units++ == marks.shown) || i == marks.maxBytes) {
      out += marks.cut;
      break;
    }
    if (marks.utf8) {
      if (byte == '\t') {
        out += "\\t";
      } else if (byte == '\r') {
        out += "\\r";
      } else if (byte < 0x20 || byte == 0x7F) {
        appendHex(out, byte);
      } else {
        out += text[i];
      }
    } else if (byte == '"' || byte == '\\') {
      out += '\\';
      out += text[i];
    } else if (byte >= 0x20 && byte < 0x7F) {
      out += text[i];
    } else {
      appendHex(out, byte);
    }
  }
  return out + marks.close;
}

}  // namespace

std::string quoted(std::string_view text) {
  constexpr std::size_t kShown = kQuotedCharacters;
  return quotedWith(text, QuoteMarks{"“", "”", "…", kShown, 4 * kShown, true});
}

std::string quotedAscii(std::string_view text, std::size_t shown) {
  return quotedWith(text, QuoteMarks{"\"", "\"", "...", shown, shown, false});
}

}  // namespace console_io
