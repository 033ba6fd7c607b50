// The one rule for text from a file that a person is shown: what must never
// reach a terminal, a page or a spreadsheet as it is.
#ifndef CONSOLE_IO_SHOWN_TEXT_H_
#define CONSOLE_IO_SHOWN_TEXT_H_

#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace console_io {

// One character of UTF-8 text, as read from its first byte.
struct TextCharacter {
  char32_t codePoint;  // kNotUtf8 for a byte that starts no well-formed character
  std::size_t length;  // its bytes: 1 to 4, and 1 for a byte that is not UTF-8
};
constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

// The character of `text` at byte `at`. Overlong forms, surrogates and code
// points past U+10FFFF are not UTF-8.
// REQUIRES: at < text.size(). Inline: every character of every text shown
// passes through it.
inline TextCharacter characterAt(std::string_view text, std::size_t at) {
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
    if ((byte(at + k) & 0xC0) != 0x80) {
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

// Whether the bytes at `at` are one well-formed three-byte character that is
// safe to show, from the ranges that hold Chinese text, its punctuation and
// the full-width forms: U+1000–U+1FFF, U+2080–U+CFFF, U+E000–U+FDBF and
// U+FE00–U+FFBF. No unsafe character is among them, and their lead bytes rule
// out every overlong form and surrogate, so that such a character needs no
// other check: the fast path of most of what a view shows.
inline bool safeThreeByteCharacter(std::string_view text, std::size_t at) {
  if (at + 2 >= text.size()) {
    return false;
  }
  auto lead = static_cast<unsigned char>(text[at]);
  auto second = static_cast<unsigned char>(text[at + 1]);
  auto third = static_cast<unsigned char>(text[at + 2]);
  if ((second & 0xC0) != 0x80 || (third & 0xC0) != 0x80) {
    return false;
  }
  // A bit for each lead byte from E0: E1, E3–EC and EE, tested as one mask
  // rather than a chain of comparisons a compiler may turn into a jump table.
  constexpr unsigned kAlwaysSafeLeads = 0x5FFA;
  unsigned leadIndex = lead - 0xE0u;
  if (leadIndex < 16 && (kAlwaysSafeLeads >> leadIndex & 1u) != 0) {
    return true;
  }
  if (lead == 0xE2) {
    return second >= 0x82;  // U+2000–U+207F hold the bidirectional controls and separators
  }
  if (lead == 0xEF) {
    return second != 0xB7 && second != 0xBF;  // U+FDC0–U+FDFF and U+FFC0–U+FFFF hold noncharacters
  }
  return false;  // E0 starts overlong forms, ED surrogates; the rest are not three bytes
}

// The code point of a character safeThreeByteCharacter accepts.
inline char32_t threeByteCodePoint(std::string_view text, std::size_t at) {
  return (static_cast<unsigned char>(text[at]) & 0x0Fu) << 12 |
         (static_cast<unsigned char>(text[at + 1]) & 0x3Fu) << 6 |
         (static_cast<unsigned char>(text[at + 2]) & 0x3Fu);
}

// Whether `c` must not be shown as it is: the C0 controls and DEL, the C1
// controls (U+0080–U+009F), the bidirectional controls (U+202A–U+202E and
// U+2066–U+2069), the line and paragraph separators (U+2028, U+2029), the
// noncharacters (U+FDD0–U+FDEF and the last two code points of every plane),
// and a byte that is not UTF-8. Any of them can move the cursor, change the
// terminal, or reorder the words around them; U+FFFE and U+FFFF make a
// spreadsheet's XML unreadable.
inline bool unsafeToShow(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069) || c == 0x2028 || c == 0x2029 ||
         (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE || c == kNotUtf8;
}

// `text` as a message shows it: each unsafe character written out, a tab as
// \t, a carriage return as \r, a C0 control, DEL or a byte that is not UTF-8
// as \xHH, any other as \uHHHH (\UHHHHHHHH past U+FFFF); everything else as
// it is.
std::string escapedUnsafe(std::string_view text);
// The same, written to `out` without a copy in between.
void writeEscapedUnsafe(std::ostream& out, std::string_view text);
// The same, appended to `out`, each safe run copied in one piece.
void appendEscapedUnsafe(std::string& out, std::string_view text);

// Whether `text` is printable ASCII throughout, which every rule shows as it
// is and every terminal one column a byte: the fast path of most text.
bool plainAscii(std::string_view text);

// `text` as a grid, a page or a spreadsheet shows it: each unsafe character
// replaced by U+FFFD; everything else keeps its own bytes.
std::string replacedUnsafe(std::string_view text);
// The same, appended to `out`, each safe run copied in one piece.
void appendReplacedUnsafe(std::string& out, std::string_view text);

// For each ASCII byte, the text a format writes it as, or nullptr for itself.
using AsciiEscapes = std::array<const char*, 128>;
// The bytes at the start of `text` that every rule shows as they stand: up
// to its first unsafe character or, given `escapes`, the first ASCII byte it
// names. Text that needs nothing changed, most of it, is copied as it is.
std::size_t shownAsItStands(std::string_view text, const AsciiEscapes* escapes = nullptr);

// appendReplacedUnsafe, with each printable ASCII byte `escapes` names
// written as its text: a page's markup escaped in the same pass.
void appendReplacedUnsafe(std::string& out, std::string_view text, const AsciiEscapes& escapes);

}  // namespace console_io

#endif  // CONSOLE_IO_SHOWN_TEXT_H_
