/*
 * Puts quotation marks around text for a message and bounds its length. One function keeps UTF-8
 * and leaves escaping to escapedUnsafe; the other goes byte by byte and yields ASCII alone. Both
 * add a cut mark only when input is left over.
 */
#include "console_io/quoted.h"

#include "console_io/console_text.h"
#include "console_io/shown_text.h"

namespace console_io {

namespace {

bool continuesCharacter(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

void appendHex(std::string& out, unsigned char byte) {
  static const char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

}  // namespace

std::string quoted(std::string_view text) {
  constexpr std::size_t kShown = kQuotedCharacters;
  // Stray continuation bytes are no characters, so bytes are counted too.
  std::size_t kept = 0;
  std::size_t characters = 0;
  while (kept < text.size() && kept < 4 * kShown) {
    // Stops at the first byte of the 33rd character, before it joins kept: 40 two-byte characters
    // give 64 bytes.
    if (!continuesCharacter(static_cast<unsigned char>(text[kept])) && characters++ == kShown) {
      break;
    }
    ++kept;
  }
  std::string_view shown = text.substr(0, kept);
  std::string out = "“";
  // A byte-order mark shows as nothing; written out, a stray one can be found.
  const std::string_view kMark = kUtf8ByteOrderMark;
  for (std::size_t mark = shown.find(kMark); mark != std::string_view::npos;
       mark = shown.find(kMark)) {
    // escapedUnsafe would pass U+FEFF through unchanged, so the text is split at each mark.
    out += escapedUnsafe(shown.substr(0, mark));
    out += "\\uFEFF";
    shown.remove_prefix(mark + kMark.size());
  }
  out += escapedUnsafe(shown);
  return out + (kept < text.size() ? "…" : "") + "”";
}

std::string quotedAscii(std::string_view text, std::size_t shown) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size() && i < shown; ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    // A literal \x41 in the text comes out as \\x41, so it can't be taken for an escaped byte.
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += text[i];
    } else if (byte >= 0x20 && byte < 0x7F) {
      out += text[i];
    } else {
      appendHex(out, byte);
    }
  }
  return out + (text.size() > shown ? "..." : "") + "\"";
}

}  // namespace console_io
