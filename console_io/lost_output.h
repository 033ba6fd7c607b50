// The one line every program here gives when its standard output was lost.
#ifndef CONSOLE_IO_LOST_OUTPUT_H_
#define CONSOLE_IO_LOST_OUTPUT_H_

#include <ostream>
#include <string_view>
#include <system_error>

namespace console_io {

// What a program says when its reader has gone (a closed pipe, as after
// `| head`): a dialogue tells it like any lost output; a filter ends
// quietly, as Unix filters do, since its reader asked for no more.
enum class ReaderGone { kTold, kQuiet };

// Whether output was lost: `error` is why the first write failed, none when
// all was written. When it was lost, says so on `diagnostics` in one line
// naming `program` and the reason, unless ReaderGone::kQuiet says otherwise.
bool tellIfLost(std::string_view program, const std::error_code& error, std::ostream& diagnostics,
                ReaderGone readerGone = ReaderGone::kTold);

}  // namespace console_io

#endif  // CONSOLE_IO_LOST_OUTPUT_H_
