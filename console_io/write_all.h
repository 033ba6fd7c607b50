// Writing a whole buffer to a POSIX file descriptor.
#ifndef CONSOLE_IO_WRITE_ALL_H_
#define CONSOLE_IO_WRITE_ALL_H_

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <system_error>

namespace console_io {

// The system's write, or a stand-in for it in tests.
using DescriptorWrite = ssize_t (*)(int descriptor, const void* bytes, std::size_t count);

// Writes all `count` bytes at `bytes` to `descriptor` by `write`, going on
// after a signal interrupts it. Returns no error, or why the write failed; a
// write that takes no byte and gives no reason fails as EIO, since trying
// again could go on for ever.
std::error_code writeAll(int descriptor, const char* bytes, std::size_t count,
                         DescriptorWrite write = ::write);

}  // namespace console_io

#endif  // CONSOLE_IO_WRITE_ALL_H_
