// Text from a file or a user, quoted for a message so that none of its bytes
// acts on the terminal that shows it.
#ifndef CONSOLE_IO_QUOTED_H_
#define CONSOLE_IO_QUOTED_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace console_io {

constexpr int kQuotedCharacters = 32;

// `text` between “ and ”, cut after kQuotedCharacters UTF-8 characters (or
// four times as many bytes) with …, what must not be shown as it is written
// out as escapedUnsafe does, and a byte-order mark (U+FEFF), which shows as
// nothing, as \uFEFF; for a UTF-8 message.
std::string quoted(std::string_view text);

// `text` in printable ASCII alone, for a message in any code page: between
// double quotes, cut after `shown` bytes with "...", `"` and `\` escaped with
// a backslash and every other byte outside printable ASCII written as \xHH.
std::string quotedAscii(std::string_view text, std::size_t shown);

}  // namespace console_io

#endif  // CONSOLE_IO_QUOTED_H_
