// HeapSlots<T>: the array a Priority_Queue keeps its values in, owned along
// with the number of slots it was made for.
#ifndef HEAPMERGE_HEAP_SLOTS_H_
#define HEAPMERGE_HEAP_SLOTS_H_

#include <cassert>
#include <cstddef>
#include <new>
#include <utility>

#include "heapmerge/memory_hints.h"

namespace heapmerge {

// capacity + 1 uninitialised slots (slot 0 unused by a 1-based heap), aligned
// so that the descendants of a slot a few levels down share whole cache
// lines, and backed by huge pages where the system offers them. Move-only.
template <typename T>
class HeapSlots {
 public:
  // Alignment of the first slot.
  static constexpr std::size_t kSlotAlignment = 64;

  // No slots at all.
  HeapSlots() = default;
  // Raises std::bad_alloc.
  // REQUIRES: capacity >= 0.
  explicit HeapSlots(int capacity);
  HeapSlots(HeapSlots&& other) noexcept { swap(other); }
  HeapSlots& operator=(HeapSlots&& other) noexcept {
    HeapSlots(std::move(other)).swap(*this);
    return *this;
  }
  ~HeapSlots();

  // The number of values the slots were made for (one less than the slots).
  int capacity() const { return capacity_; }
  // Slot 0, or null when there are no slots.
  T* data() const { return slots_; }
  // REQUIRES: 0 <= i <= capacity().
  T& operator[](int i) const {
    assert(slots_ != nullptr && 0 <= i && i <= capacity_ && "HeapSlots: slot out of range");
    return slots_[i];
  }

 private:
  static constexpr std::size_t kHugePage = std::size_t{1} << 21;

  static std::size_t bytesFor(int capacity) {
    return (static_cast<std::size_t>(capacity) + 1) * sizeof(T);
  }
  static std::size_t alignmentFor(std::size_t bytes) {
    return bytes >= kHugePage ? kHugePage : kSlotAlignment;
  }
  void swap(HeapSlots& other) noexcept {
    std::swap(slots_, other.slots_);
    std::swap(capacity_, other.capacity_);
  }

  // Invariants: slots_ is null (capacity_ 0), or capacity_ + 1 slots from
  // operator new[] with alignmentFor(bytesFor(capacity_)).
  T* slots_ = nullptr;
  int capacity_ = 0;
};

template <typename T>
HeapSlots<T>::HeapSlots(int capacity) : capacity_(capacity) {
  assert(capacity >= 0 && "HeapSlots: negative capacity");
  std::size_t bytes = bytesFor(capacity);
  std::size_t alignment = alignmentFor(bytes);
  slots_ = static_cast<T*>(::operator new[](bytes, std::align_val_t(alignment)));
  if (alignment == kHugePage) {
    adviseHugePages(slots_, bytes);
  }
}

template <typename T>
HeapSlots<T>::~HeapSlots() {
  if (slots_ != nullptr) {
    ::operator delete[](slots_, std::align_val_t(alignmentFor(bytesFor(capacity_))));
  }
}

}  // namespace heapmerge

#endif  // HEAPMERGE_HEAP_SLOTS_H_
