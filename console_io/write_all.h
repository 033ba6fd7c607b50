// Writing a whole buffer to a POSIX file descriptor (on Windows, the C
// library's, in whatever mode it is open).
#ifndef CONSOLE_IO_WRITE_ALL_H_
#define CONSOLE_IO_WRITE_ALL_H_

#ifdef _WIN32
#include <io.h>
#else
#include <sys/types.h>
#include <unistd.h>
#endif

#include <cstddef>
#include <system_error>

namespace console_io {

// The system's write, or a stand-in for it in tests. Windows' takes and
// returns fewer bytes at a time.
#ifdef _WIN32
using DescriptorWrite = int (*)(int descriptor, const void* bytes, unsigned int count);
inline constexpr DescriptorWrite kSystemWrite = ::_write;
#else
using DescriptorWrite = ssize_t (*)(int descriptor, const void* bytes, std::size_t count);
inline constexpr DescriptorWrite kSystemWrite = ::write;
#endif

// Writes all `count` bytes at `bytes` to `descriptor` by `write`, going on
// after a signal interrupts it. Returns no error, or why the write failed; a
// write that takes no byte and gives no reason fails as EIO, since trying
// again could go on for ever.
std::error_code writeAll(int descriptor, const char* bytes, std::size_t count,
                         DescriptorWrite write = kSystemWrite);

}  // namespace console_io

#endif  // CONSOLE_IO_WRITE_ALL_H_
