// Fixed-size slots for list nodes, carved from large blocks, so that a node
// costs neither a call to the general allocator nor its per-chunk overhead.
#ifndef NODE_POOL_NODE_POOL_H_
#define NODE_POOL_NODE_POOL_H_

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define NODE_POOL_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NODE_POOL_POISONS 1
#endif
#endif

#ifdef NODE_POOL_POISONS
#include <sanitizer/asan_interface.h>
#define NODE_POOL_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define NODE_POOL_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define NODE_POOL_POISON(address, size) static_cast<void>(0)
#define NODE_POOL_UNPOISON(address, size) static_cast<void>(0)
#endif

namespace node_pool {

// Slots of `SlotSize` bytes, aligned for any node type of that size. A released
// slot is the next one handed out. Blocks are released only with the pool.
// Under AddressSanitizer a released or never-used slot is poisoned, so a node
// used after its release is still caught.
template <std::size_t SlotSize>
class NodePool {
 public:
  constexpr NodePool() = default;
  ~NodePool();
  NodePool(const NodePool&) = delete;
  NodePool& operator=(const NodePool&) = delete;

  // Raises std::bad_alloc when no block can be had.
  void* allocate();
  // REQUIRES: `released` came from allocate() of this pool and is not yet released.
  void release(void* released) noexcept;

  // Slots handed out and not yet released.
  std::size_t inUse() const { return inUse_; }

 private:
  union Slot;
  // Held in the first slot of each block.
  struct BlockHeader {
    Slot* previous;
    std::size_t slots;
  };
  union Slot {
    Slot* nextFree;
    BlockHeader header;
    alignas(std::max_align_t) unsigned char bytes[SlotSize];
  };
  static constexpr std::size_t kFirstBlockSlots = 256;
  static constexpr std::size_t kLargestBlockSlots = std::size_t{1} << 18;

  void addBlock();

  // Invariants: freeList_ links the released slots through nextFree; the
  // newest block's slots [unused_, unusedEnd_) were never handed out; each
  // block's first slot links the block before it (null for the first).
  Slot* freeList_ = nullptr;
  Slot* unused_ = nullptr;
  Slot* unusedEnd_ = nullptr;
  Slot* newestBlock_ = nullptr;
  std::size_t nextBlockSlots_ = kFirstBlockSlots;
  std::size_t inUse_ = 0;
};

template <std::size_t SlotSize>
NodePool<SlotSize>::~NodePool() {
  while (newestBlock_ != nullptr) {
    Slot* block = newestBlock_;
    NODE_POOL_UNPOISON(block, block->header.slots * sizeof(Slot));
    newestBlock_ = block->header.previous;
    ::operator delete(block);
  }
}

template <std::size_t SlotSize>
void* NodePool<SlotSize>::allocate() {
  Slot* slot = freeList_;
  if (slot != nullptr) {
    NODE_POOL_UNPOISON(slot, sizeof(Slot));
    freeList_ = slot->nextFree;
  } else {
    if (unused_ == unusedEnd_) {
      addBlock();
    }
    slot = unused_++;
    NODE_POOL_UNPOISON(slot, sizeof(Slot));
  }
  ++inUse_;
  return slot;
}

template <std::size_t SlotSize>
void NodePool<SlotSize>::release(void* released) noexcept {
  assert(released != nullptr && inUse_ > 0 && "NodePool::release: no slot is in use");
  Slot* slot = static_cast<Slot*>(released);
  slot->nextFree = freeList_;
  freeList_ = slot;
  NODE_POOL_POISON(slot, sizeof(Slot));
  --inUse_;
}

template <std::size_t SlotSize>
void NodePool<SlotSize>::addBlock() {
  std::size_t slots = nextBlockSlots_;
  Slot* block = static_cast<Slot*>(::operator new(slots * sizeof(Slot)));
  block->header = BlockHeader{newestBlock_, slots};
  newestBlock_ = block;
  unused_ = block + 1;
  unusedEnd_ = block + slots;
  NODE_POOL_POISON(unused_, (slots - 1) * sizeof(Slot));
  nextBlockSlots_ = std::min(slots * 2, kLargestBlockSlots);
}

// The pool the class-specific operator new and delete of `Node` draw on, one
// for the whole program. Constant-initialised, so it exists before the first
// node is made and outlives the last.
template <typename Node>
inline NodePool<sizeof(Node)> poolOf;

}  // namespace node_pool

#endif  // NODE_POOL_NODE_POOL_H_
