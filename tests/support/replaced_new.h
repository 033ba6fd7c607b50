// The global operator new and delete, every form, replaced by an allocator
// whose failures a test chooses: the one file of a program that includes this
// defines allocationFails(), which is asked once for every allocation.
#ifndef TESTS_SUPPORT_REPLACED_NEW_H_
#define TESTS_SUPPORT_REPLACED_NEW_H_

#include <cstddef>
#include <cstdlib>
#include <new>

// True when the allocation now asked for must fail.
bool allocationFails();

namespace replaced_new {

// A failure goes as with the library's own: the new handler, or std::bad_alloc
// when there is none.
inline void* allocate(std::size_t size, std::size_t alignment) {
  const bool fails = allocationFails();
  for (;;) {
    void* memory = nullptr;
    if (!fails) {
      std::size_t bytes = size == 0 ? 1 : size;
      memory = alignment <= alignof(std::max_align_t)
                   ? std::malloc(bytes)
                   : std::aligned_alloc(alignment, (bytes + alignment - 1) / alignment * alignment);
    }
    if (memory != nullptr) {
      return memory;
    }
    std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) {
      throw std::bad_alloc();
    }
    handler();
  }
}

inline void* allocateOrNull(std::size_t size, std::size_t alignment) noexcept {
  try {
    return allocate(size, alignment);
  } catch (...) {
    return nullptr;
  }
}

}  // namespace replaced_new

void* operator new(std::size_t size) {
  return replaced_new::allocate(size, 0);
}
void* operator new[](std::size_t size) {
  return replaced_new::allocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return replaced_new::allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return replaced_new::allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return replaced_new::allocateOrNull(size, 0);
}
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return replaced_new::allocateOrNull(size, 0);
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete[](void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t /*size*/) noexcept {
  std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t& /*tag*/) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::align_val_t /*alignment*/) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::align_val_t /*alignment*/) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t /*size*/,
                       std::align_val_t /*alignment*/) noexcept {
  std::free(memory);
}

#endif  // TESTS_SUPPORT_REPLACED_NEW_H_
