// Hints to the memory system, each compiling to nothing where the compiler or
// the system has no such hint, so the program stays portable.
#ifndef HEAPMERGE_MEMORY_HINTS_H_
#define HEAPMERGE_MEMORY_HINTS_H_

#include <cstddef>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace heapmerge {

// Asks for the cache line at `address` ahead of its use; never faults.
inline void prefetch(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(address);
#else
  static_cast<void>(address);
#endif
}

// Asks for the whole 2 MiB pages inside [address, address + size) to be backed
// by huge pages, which spares the page-table walks of a large array read at
// random. Large arrays read at random (a heap's lower levels) gain the most.
inline void adviseHugePages(void* address, std::size_t size) {
#if defined(MADV_HUGEPAGE)
  const std::uintptr_t kHugePage = std::uintptr_t{1} << 21;
  std::uintptr_t first =
      (reinterpret_cast<std::uintptr_t>(address) + kHugePage - 1) & ~(kHugePage - 1);
  std::uintptr_t last = (reinterpret_cast<std::uintptr_t>(address) + size) & ~(kHugePage - 1);
  if (first < last) {
    // The advice takes page-aligned addresses, so the address is rounded as a number.
    madvise(reinterpret_cast<void*>(first),  // NOLINT(performance-no-int-to-ptr)
            last - first, MADV_HUGEPAGE);
  }
#else
  static_cast<void>(address);
  static_cast<void>(size);
#endif
}

}  // namespace heapmerge

#endif  // HEAPMERGE_MEMORY_HINTS_H_
