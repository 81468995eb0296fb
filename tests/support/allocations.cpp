#include "support/allocations.h"

#include <cerrno>
#include <cstddef>
#include <limits>
#include <new>

#include <dlfcn.h>
#include <malloc.h>

/// Null without AddressSanitizer, whose allocator the C library knows nothing of.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();
/// AddressSanitizer's malloc; null without it.
extern "C" [[gnu::weak]] void* __interceptor_malloc(std::size_t size) noexcept;
extern "C" void* __libc_malloc(std::size_t size) noexcept;

namespace {

constexpr std::size_t kNoBlockRefused = std::numeric_limits<std::size_t>::max();

thread_local bool failing = false;
thread_local std::size_t smallestRefusedBlock = kNoBlockRefused;
thread_local int refusedBlocks = 0;
thread_local bool counting = false;
thread_local int countedBlocks = 0;
/// Inside `operator new`, whose allocator may ask malloc in turn for the same block.
thread_local bool newing = false;

}  // namespace

// In front of the allocator that would serve otherwise, AddressSanitizer's or the C++ library's, which still
// serves everything else, so that it also frees what it handed out.
void* operator new(std::size_t size) {
    if (failing) {
        throw std::bad_alloc();
    }
    countedBlocks += counting ? 1 : 0;
    static const auto next = reinterpret_cast<void* (*)(std::size_t)>(dlsym(RTLD_NEXT, "_Znwm"));
    newing = true;
    void* const block = next(size);
    newing = false;
    return block;
}

// The same for malloc, which the C library's own calls reach through here as well, the first while
// AddressSanitizer is still setting itself up, before its checks of memory can work. The allocator behind
// it is named outright, since looking it up would itself allocate. It is jumped to, so that it sees the
// caller as its own: the leak checker takes what the dynamic linker allocated as reachable.
extern "C" [[gnu::no_sanitize_address, gnu::optimize("O2")]] void* malloc(std::size_t size) noexcept {
    if (size >= smallestRefusedBlock) {
        ++refusedBlocks;
        errno = ENOMEM;
        return nullptr;
    }
    countedBlocks += counting && !newing ? 1 : 0;
    return __interceptor_malloc ? __interceptor_malloc(size) : __libc_malloc(size);
}

namespace oblanto {

FailingAllocations::FailingAllocations() {
    failing = true;
}

FailingAllocations::~FailingAllocations() {
    failing = false;
}

FailingLargeBlocks::FailingLargeBlocks(std::size_t bytes) {
    smallestRefusedBlock = bytes;
    refusedBlocks = 0;
}

FailingLargeBlocks::~FailingLargeBlocks() {
    smallestRefusedBlock = kNoBlockRefused;
}

int FailingLargeBlocks::refused() const {
    return refusedBlocks;
}

CountedAllocations::CountedAllocations() {
    counting = true;
    countedBlocks = 0;
}

CountedAllocations::~CountedAllocations() {
    counting = false;
}

int CountedAllocations::count() const {
    return countedBlocks;
}

qint64 heapInUse() {
    return static_cast<qint64>(__sanitizer_get_current_allocated_bytes
                                   ? __sanitizer_get_current_allocated_bytes()
                                   : mallinfo2().uordblks + mallinfo2().hblkhd);
}

}  // namespace oblanto
