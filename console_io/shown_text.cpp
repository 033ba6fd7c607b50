/*
 * Splits text into runs that can be shown as they stand and the characters between them that
 * cannot. shownAsItStands measures a run, and copyShown alternates between copying one and handing
 * the next unsafe character to a callback, which either spells it out or puts U+FFFD in its place.
 * Escaping and replacing thus share one scan and one decision on what is unsafe.
 */
#include "console_io/shown_text.h"

#include <algorithm>

namespace console_io {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

// Copies `text` to `out`, each safe run in one piece, each unsafe character
// as `unsafe` writes it and, given `escapes`, each ASCII byte it names as
// its text.
template <typename WriteUnsafe>
void copyShown(std::string_view text, std::string& out, WriteUnsafe unsafe,
               const AsciiEscapes* escapes = nullptr) {
  for (;;) {
    std::size_t safe = shownAsItStands(text, escapes);
    out.append(text.data(), safe);
    text.remove_prefix(safe);
    if (text.empty()) {
      return;
    }
    auto byte = static_cast<unsigned char>(text[0]);
    // Printable ASCII ends a run only where `escapes` names it.
    if (escapes != nullptr && byte >= 0x20 && byte < 0x7F) {
      out += (*escapes)[byte];
      text.remove_prefix(1);
      continue;
    }
    // A malformed byte has length 1, so decoding resumes at the very next byte: a lone E4 B8 takes
    // two passes and is written \xE4\xB8.
    TextCharacter c = characterAt(text, 0);
    unsafe(out, c, byte);
    text.remove_prefix(c.length);
  }
}

void appendHex(std::string& out, unsigned value, int digits) {
  static const char kHex[] = "0123456789ABCDEF";
  // Highest digit first: 0x2028 in four digits uses shifts 12, 8, 4 and 0.
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
    out += kHex[(value >> shift) & 0xF];
  }
}

// How a message writes an unsafe character.
void appendEscaped(std::string& to, TextCharacter c, unsigned char byte) {
  if (c.codePoint == '\t') {
    to += "\\t";
  } else if (c.codePoint == '\r') {
    to += "\\r";
  } else if (c.codePoint < 0x80 || c.codePoint == kNotUtf8) {
    // kNotUtf8 is 0xFFFFFFFF, so it is caught here before the range tests, which would write it as
    // \U; byte still holds what was read.
    to += "\\x";
    appendHex(to, byte, 2);
  } else if (c.codePoint <= 0xFFFF) {
    to += "\\u";
    appendHex(to, static_cast<unsigned>(c.codePoint), 4);
  } else {
    to += "\\U";
    appendHex(to, static_cast<unsigned>(c.codePoint), 8);
  }
}

}  // namespace

std::size_t shownAsItStands(std::string_view text, const AsciiEscapes* escapes) {
  std::size_t at = 0;
  while (at < text.size()) {
    auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x20 && byte < 0x7F) {
      if (escapes != nullptr && (*escapes)[byte] != nullptr) {
        return at;
      }
      ++at;
    } else if (safeThreeByteCharacter(text, at)) {
      at += 3;
    } else {
      // Left for the full decoder are controls, two- and four-byte characters, malformed bytes and
      // three-byte ones the quick test declines, such as U+0800.
      TextCharacter c = characterAt(text, at);
      if (unsafeToShow(c.codePoint)) {
        return at;
      }
      at += c.length;
    }
  }
  return at;
}

bool plainAscii(std::string_view text) {
  // Bytes from 0x80 up fail whether char is signed (negative, below 0x20) or unsigned (above
  // 0x7E); empty text passes.
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

std::string escapedUnsafe(std::string_view text) {
  if (plainAscii(text)) {
    return std::string(text);
  }
  std::string out;
  // Only a starting size: U+2028 grows from three bytes to six.
  out.reserve(text.size());
  copyShown(text, out, appendEscaped);
  return out;
}

void writeEscapedUnsafe(std::ostream& out, std::string_view text) {
  // Most text has nothing to escape, and goes out as it is.
  if (shownAsItStands(text) == text.size()) {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  } else {
    out << escapedUnsafe(text);
  }
}

void appendEscapedUnsafe(std::string& out, std::string_view text) {
  copyShown(text, out, appendEscaped);
}

std::string replacedUnsafe(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendReplacedUnsafe(out, text);
  return out;
}

void appendReplacedUnsafe(std::string& out, std::string_view text) {
  copyShown(text, out, [](std::string& to, TextCharacter, unsigned char) { to += kReplacement; });
}

void appendReplacedUnsafe(std::string& out, std::string_view text, const AsciiEscapes& escapes) {
  copyShown(
      text, out, [](std::string& to, TextCharacter, unsigned char) { to += kReplacement; },
      &escapes);
}

}  // namespace console_io
