#include "support/allocations.h"

#include <cstddef>
#include <new>

#include <dlfcn.h>
#include <malloc.h>

/// Null without AddressSanitizer, whose allocator the C library knows nothing of.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

thread_local bool failing = false;

}  // namespace

// In front of the allocator that would serve otherwise, AddressSanitizer's or the C++ library's, which still
// serves everything else, so that it also frees what it handed out.
void* operator new(std::size_t size) {
    if (failing) {
        throw std::bad_alloc();
    }
    static const auto next = reinterpret_cast<void* (*)(std::size_t)>(dlsym(RTLD_NEXT, "_Znwm"));
    return next(size);
}

namespace oblanto {

FailingAllocations::FailingAllocations() {
    failing = true;
}

FailingAllocations::~FailingAllocations() {
    failing = false;
}

qint64 heapInUse() {
    return static_cast<qint64>(__sanitizer_get_current_allocated_bytes
                                   ? __sanitizer_get_current_allocated_bytes()
                                   : mallinfo2().uordblks + mallinfo2().hblkhd);
}

}  // namespace oblanto
