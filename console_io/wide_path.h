// A path the programs hold in UTF-8 as Windows' file calls take it, in UTF-16.
#ifndef CONSOLE_IO_WIDE_PATH_H_
#define CONSOLE_IO_WIDE_PATH_H_

#include <string>

namespace console_io {

// Puts the UTF-16 of `utf8` in `wide`; false, `wide` left unknown, when the
// bytes are no UTF-8, which no file's name on Windows could be.
bool toWidePath(const std::string& utf8, std::wstring& wide);

}  // namespace console_io

#endif  // CONSOLE_IO_WIDE_PATH_H_
