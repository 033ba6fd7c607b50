#include "termplan-view/shown_character.h"

#include <utf8proc.h>

namespace termplan::view {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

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

}  // namespace

const CharacterTraits& CharacterTraits::table() {
  static const CharacterTraits kTable;
  return kTable;
}

CharacterTraits::CharacterTraits() : bmp_() {
  for (char32_t c = 0; c < 0x10000; ++c) {
    bmp_[c] = static_cast<unsigned char>(computed(c));
  }
}

unsigned CharacterTraits::computed(char32_t codePoint) {
  // What is not shown as it stands is U+FFFD, which neither joins nor closes.
  if (console_io::unsafeToShow(codePoint)) {
    return static_cast<unsigned>(utf8proc_charwidth(kReplacement)) | kReplaced;
  }
  return static_cast<unsigned>(utf8proc_charwidth(static_cast<utf8proc_int32_t>(codePoint))) |
         (joins(codePoint) ? kJoins : 0u) | (closes(codePoint) ? kCloses : 0u);
}

}  // namespace termplan::view
