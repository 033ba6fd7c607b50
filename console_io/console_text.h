// A text a program shows, kept in the two forms it can go out in.
#ifndef CONSOLE_IO_CONSOLE_TEXT_H_
#define CONSOLE_IO_CONSOLE_TEXT_H_

#include <string_view>

namespace console_io {

// The form a ByteSink takes the programs' texts in. GBK (code page 936) is
// what the programs write into pipes and files, where other tools compare
// the bytes; UTF-8 is for a screen that reads it.
enum class TextForm { kGbk, kUtf8 };

// What many editors write at the start of a UTF-8 file, and a spreadsheet
// program needs at the start of a UTF-8 CSV file.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The UTF-8 form is the text as written; the GBK form stands beside it, and a
// test holds each against the other, so the two cannot drift.
struct ConsoleText {
  std::string_view utf8;
  std::string_view gbk;

  constexpr std::string_view in(TextForm form) const {
    return form == TextForm::kUtf8 ? utf8 : gbk;
  }
};

}  // namespace console_io

#endif  // CONSOLE_IO_CONSOLE_TEXT_H_
