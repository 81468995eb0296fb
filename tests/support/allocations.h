#pragma once

#include <QtGlobal>

namespace oblanto {

/// While one lives, every `operator new` on this thread throws std::bad_alloc, as where memory has run out.
/// Other threads, and what is allocated with malloc, are served as usual.
class FailingAllocations {
public:
    FailingAllocations();
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;
};

/// The bytes that the heap has handed out and not had back, by AddressSanitizer's count where it serves.
[[nodiscard]] qint64 heapInUse();

}  // namespace oblanto
