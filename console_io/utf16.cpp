/*
 * Decodes UTF-8 a byte at a time, keeping a half-read character in the object between calls, so
 * the input may be split anywhere. A lead byte sets how many continuation bytes follow and the
 * range of the first. The last of them sends the code point out as one or two units.
 */
#include "console_io/utf16.h"

namespace console_io {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

void append(std::uint32_t codePoint, std::u16string& units) {
  if (codePoint < 0x10000) {
    units.push_back(static_cast<char16_t>(codePoint));
  } else {
    // U+1F600 leaves 0xF600: its high bits, 0x3D, give 0xD83D and its low ten, 0x200, give 0xDE00.
    codePoint -= 0x10000;
    units.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
    units.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
  }
}

}  // namespace

void Utf8ToUtf16::convert(std::string_view bytes, std::u16string& units) {
  for (char byte : bytes) {
    take(static_cast<unsigned char>(byte), units);
  }
}

void Utf8ToUtf16::take(unsigned char byte, std::u16string& units) {
  if (needed_ > 0) {
    if (byte >= low_ && byte <= high_) {
      codePoint_ = (codePoint_ << 6) | (byte & 0x3Fu);
      // Only the first continuation byte can have a narrower range; later ones take 0x80 to 0xBF.
      low_ = 0x80;
      high_ = 0xBF;
      if (--needed_ == 0) {
        append(codePoint_, units);
      }
      return;
    }
    // The character broke off; the byte starts afresh.
    units.push_back(kReplacement);
    needed_ = 0;
    low_ = 0x80;
    high_ = 0xBF;
  }
  // The bounds on a lead byte's first continuation rule out overlong forms,
  // surrogates and code points past U+10FFFF.
  if (byte < 0x80) {
    units.push_back(static_cast<char16_t>(byte));
  } else if (byte >= 0xC2 && byte <= 0xDF) {
    codePoint_ = byte & 0x1Fu;
    needed_ = 1;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    codePoint_ = byte & 0x0Fu;
    needed_ = 2;
    low_ = byte == 0xE0 ? 0xA0 : 0x80;
    high_ = byte == 0xED ? 0x9F : 0xBF;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    codePoint_ = byte & 0x07u;
    needed_ = 3;
    low_ = byte == 0xF0 ? 0x90 : 0x80;
    high_ = byte == 0xF4 ? 0x8F : 0xBF;
  } else {
    units.push_back(kReplacement);
  }
}

}  // namespace console_io
