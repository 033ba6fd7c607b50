#include "display_width.h"

#include <utf8proc.h>

#include <vector>

namespace {

constexpr utf8proc_int32_t kReplacement = 0xFFFD;

struct Character {
  utf8proc_int32_t codePoint;
  int columns;
};

// The characters of `text` as a terminal should show them.
std::vector<Character> charactersOf(std::string_view text) {
  std::vector<Character> characters;
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  auto left = static_cast<utf8proc_ssize_t>(text.size());
  while (left > 0) {
    utf8proc_int32_t codePoint = 0;
    utf8proc_ssize_t length = utf8proc_iterate(bytes, left, &codePoint);
    if (length <= 0) {
      codePoint = kReplacement;
      length = 1;
    }
    utf8proc_category_t category = utf8proc_category(codePoint);
    if (category == UTF8PROC_CATEGORY_CC) {
      codePoint = kReplacement;
    }
    characters.push_back(Character{codePoint, utf8proc_charwidth(codePoint)});
    bytes += length;
    left -= length;
  }
  return characters;
}

void append(std::string& out, utf8proc_int32_t codePoint) {
  utf8proc_uint8_t encoded[4];
  utf8proc_ssize_t length = utf8proc_encode_char(codePoint, encoded);
  out.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(length));
}

}  // namespace

std::string printable(std::string_view text) {
  std::string out;
  for (const Character& character : charactersOf(text)) {
    append(out, character.codePoint);
  }
  return out;
}

int displayWidth(std::string_view text) {
  int columns = 0;
  for (const Character& character : charactersOf(text)) {
    columns += character.columns;
  }
  return columns;
}

std::string fitted(std::string_view text, int columns) {
  std::vector<Character> characters = charactersOf(text);
  int whole = 0;
  for (const Character& character : characters) {
    whole += character.columns;
  }
  std::string out;
  if (whole <= columns) {
    for (const Character& character : characters) {
      append(out, character.codePoint);
    }
    return out;
  }
  if (columns < 1) {
    return out;
  }
  // Room for the ellipsis, one column, at the end.
  int used = 0;
  for (const Character& character : characters) {
    if (used + character.columns > columns - 1) {
      break;
    }
    append(out, character.codePoint);
    used += character.columns;
  }
  return out + "…";
}

std::string padded(const std::string& text, int columns) {
  int width = displayWidth(text);
  return width >= columns ? text
                          : text + std::string(static_cast<std::size_t>(columns - width), ' ');
}
