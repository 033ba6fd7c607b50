#include "console_io/shown_text.h"

#include <algorithm>

namespace console_io {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

bool continues(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Whether printable ASCII alone, which every rule shows as it is.
bool plainAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// Copies `text` to `out`, each safe run in one piece, each unsafe character
// as `unsafe` writes it.
template <typename WriteUnsafe>
void copyShown(std::string_view text, std::string& out, WriteUnsafe unsafe) {
  std::size_t runStart = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x20 && byte < 0x7F) {
      ++at;
      continue;
    }
    TextCharacter c = characterAt(text, at);
    if (unsafeToShow(c.codePoint)) {
      out.append(text, runStart, at - runStart);
      unsafe(out, c, byte);
      runStart = at + c.length;
    }
    at += c.length;
  }
  out.append(text, runStart, text.size() - runStart);
}

void appendHex(std::string& out, unsigned value, int digits) {
  static const char kHex[] = "0123456789ABCDEF";
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
    out += kHex[(value >> shift) & 0xF];
  }
}

}  // namespace

TextCharacter characterAt(std::string_view text, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  if (lead < 0x80) {
    return {lead, 1};
  }
  std::size_t length = lead >= 0xC2 && lead < 0xE0   ? 2
                       : lead >= 0xE0 && lead < 0xF0 ? 3
                       : lead >= 0xF0 && lead < 0xF5 ? 4
                                                     : 0;
  if (length == 0 || at + length > text.size()) {
    return {kNotUtf8, 1};
  }
  char32_t codePoint = lead & (0xFFu >> (length + 1));
  for (std::size_t k = 1; k < length; ++k) {
    if (!continues(byte(at + k))) {
      return {kNotUtf8, 1};
    }
    codePoint = codePoint << 6 | (byte(at + k) & 0x3Fu);
  }
  bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
  bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (overlong || surrogate || codePoint > 0x10FFFF) {
    return {kNotUtf8, 1};
  }
  return {codePoint, length};
}

namespace {

// How a message writes an unsafe character.
void appendEscaped(std::string& to, TextCharacter c, unsigned char byte) {
  if (c.codePoint == '\t') {
    to += "\\t";
  } else if (c.codePoint == '\r') {
    to += "\\r";
  } else if (c.codePoint < 0x80 || c.codePoint == kNotUtf8) {
    to += "\\x";
    appendHex(to, byte, 2);
  } else {
    to += "\\u";
    appendHex(to, static_cast<unsigned>(c.codePoint), 4);
  }
}

}  // namespace

std::string escapedUnsafe(std::string_view text) {
  if (plainAscii(text)) {
    return std::string(text);
  }
  std::string out;
  out.reserve(text.size());
  copyShown(text, out, appendEscaped);
  return out;
}

void writeEscapedUnsafe(std::ostream& out, std::string_view text) {
  // Most text has nothing to escape, and goes out as it is.
  bool safe = true;
  for (std::size_t at = 0; at < text.size() && safe;) {
    auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x20 && byte < 0x7F) {
      ++at;
      continue;
    }
    TextCharacter c = characterAt(text, at);
    safe = !unsafeToShow(c.codePoint);
    at += c.length;
  }
  if (safe) {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  } else {
    out << escapedUnsafe(text);
  }
}

std::string replacedUnsafe(std::string_view text) {
  if (plainAscii(text)) {
    return std::string(text);
  }
  std::string out;
  out.reserve(text.size());
  copyShown(text, out, [](std::string& to, TextCharacter, unsigned char) { to += kReplacement; });
  return out;
}

}  // namespace console_io
