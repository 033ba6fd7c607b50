#include "termplan/reading/encoding_check.h"

#include "console_io/shown_text.h"

namespace termplan {

namespace {

// Whether `line` is GBK throughout: ASCII, or a lead byte 0x81-0xFE and a
// trail byte 0x40-0xFE other than 0x7F.
bool isGbk(std::string_view line) {
  for (std::size_t at = 0; at < line.size(); ++at) {
    auto lead = static_cast<unsigned char>(line[at]);
    if (lead < 0x80) {
      continue;
    }
    if (lead == 0x80 || lead == 0xFF || at + 1 == line.size()) {
      return false;
    }
    auto trail = static_cast<unsigned char>(line[++at]);
    if (trail < 0x40 || trail == 0x7F || trail == 0xFF) {
      return false;
    }
  }
  return true;
}

bool isUtf8(std::string_view line) {
  for (std::size_t at = 0; at < line.size();) {
    console_io::TextCharacter c = console_io::characterAt(line, at);
    if (c.codePoint == console_io::kNotUtf8) {
      return false;
    }
    at += c.length;
  }
  return true;
}

}  // namespace

void EncodingCheck::look(std::string_view line) {
  // Most lines are ASCII, which is UTF-8 and GBK alike.
  bool ascii = true;
  for (char c : line) {
    ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  }
  if (ascii) {
    return;
  }
  if (!isUtf8(line)) {
    notUtf8_ = true;
  }
  if (allGbk_ && !isGbk(line)) {
    allGbk_ = false;
  }
}

}  // namespace termplan
