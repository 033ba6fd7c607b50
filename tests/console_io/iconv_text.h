// Converting text with the C library's iconv, as the tests' reference for
// the programs' own encodings (the programs themselves convert nothing).
#ifndef TESTS_CONSOLE_IO_ICONV_TEXT_H_
#define TESTS_CONSOLE_IO_ICONV_TEXT_H_

#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

// `text` from encoding `from` into `to` (iconv's names), or nothing when it
// cannot be converted whole.
inline std::optional<std::string> iconvText(std::string_view text, const char* from,
                                            const char* to) {
  iconv_t converter = iconv_open(to, from);
  // iconv_open says it failed with this value, which is no pointer.
  if (converter == reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
    return std::nullopt;
  }
  std::string input(text);
  std::string output(input.size() * 4 + 16, '\0');
  char* in = input.data();
  std::size_t inLeft = input.size();
  char* out = output.data();
  std::size_t outLeft = output.size();
  std::size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  if (converted == static_cast<std::size_t>(-1) || inLeft != 0) {
    return std::nullopt;
  }
  output.resize(output.size() - outLeft);
  return output;
}

#endif  // TESTS_CONSOLE_IO_ICONV_TEXT_H_
