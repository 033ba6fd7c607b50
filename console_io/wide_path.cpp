#include "console_io/wide_path.h"

#include <cstddef>
#include <string_view>

#include "console_io/utf16.h"

namespace console_io {

bool toWidePath(const std::string& utf8, std::wstring& wide) {
  std::u16string units;
  Utf8ToUtf16 converter;
  converter.convert(utf8, units);
  // A cut-off last character is finished by the next call: one that never
  // comes must still count as ill-formed.
  converter.convert(std::string_view("\0", 1), units);
  units.pop_back();
  // The converter writes U+FFFD for each ill-formed sequence: more of them
  // than the bytes spell out mean some were.
  std::size_t spelled = 0;
  for (std::size_t at = utf8.find("\xEF\xBF\xBD"); at != std::string::npos;
       at = utf8.find("\xEF\xBF\xBD", at + 3)) {
    ++spelled;
  }
  std::size_t replaced = 0;
  for (char16_t unit : units) {
    replaced += unit == u'\xFFFD' ? 1 : 0;
  }
  if (replaced != spelled) {
    return false;
  }
  wide.assign(units.begin(), units.end());
  return true;
}

}  // namespace console_io
