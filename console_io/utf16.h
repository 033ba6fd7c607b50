// UTF-8 into UTF-16 a piece at a time, for writing to a Windows console,
// which takes UTF-16 whatever its code page.
#ifndef CONSOLE_IO_UTF16_H_
#define CONSOLE_IO_UTF16_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace console_io {

class Utf8ToUtf16 {
 public:
  // Appends the UTF-16 of `bytes` to `units`. A character that the end of
  // `bytes` cuts off is finished by the next call; bytes that cannot be UTF-8
  // become U+FFFD, one for each ill-formed sequence.
  void convert(std::string_view bytes, std::u16string& units);

 private:
  void take(unsigned char byte, std::u16string& units);

  // Invariants: while a character is under way, `needed` continuation bytes
  // are still to come, the next within [low, high]; `codePoint` holds the
  // bits so far.
  std::uint32_t codePoint_ = 0;
  int needed_ = 0;
  unsigned char low_ = 0x80;
  unsigned char high_ = 0xBF;
};

}  // namespace console_io

#endif  // CONSOLE_IO_UTF16_H_
