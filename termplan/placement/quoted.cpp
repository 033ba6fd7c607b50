/*
 * Builds the quoted text in one pass over the bytes, stopping at the character limit or the byte
 * limit, whichever comes first.
 */
#include "quoted.h"

#include <cstddef>

namespace {

bool isControl(unsigned char byte) {
  return byte < 0x20 || byte == 0x7F;
}

bool continuesCharacter(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

std::string quoted(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out = "“";
  int characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The 33rd character's first byte finds `characters` at 32 and ends the loop, so 32 whole
    // characters are kept and none is split.
    auto byte = static_cast<unsigned char>(text[i]);
    // Stray continuation bytes are no characters, so bytes are counted too.
    bool full = !continuesCharacter(byte) && characters++ == kQuotedCharacters;
    if (full || i == std::size_t{4} * kQuotedCharacters) {
      out += "…";
      break;
    }
    if (byte == '\t') {
      out += "\\t";
    } else if (byte == '\r') {
      out += "\\r";
    } else if (isControl(byte)) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += text[i];
    }
  }
  return out + "”";
}
