#pragma once

#include <QtGlobal>
#include <cstddef>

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

/// While one lives, `malloc` on this thread returns null for a block of `bytes` or more, as where no block
/// that large is left, such as for the pixels of an image: Qt then makes a null image. Smaller blocks, other
/// threads and `operator new` are served as usual.
class FailingLargeBlocks {
public:
    explicit FailingLargeBlocks(std::size_t bytes);
    ~FailingLargeBlocks();
    FailingLargeBlocks(const FailingLargeBlocks&) = delete;
    FailingLargeBlocks& operator=(const FailingLargeBlocks&) = delete;

    /// How many blocks it refused, so that a test can tell that what it means to fail asked for one.
    [[nodiscard]] int refused() const;
};

/// Counts the blocks that this thread asks the heap for while it lives, by `operator new` or by `malloc`, as
/// a measure of work that shows no other trace.
class CountedAllocations {
public:
    CountedAllocations();
    ~CountedAllocations();
    CountedAllocations(const CountedAllocations&) = delete;
    CountedAllocations& operator=(const CountedAllocations&) = delete;

    [[nodiscard]] int count() const;
};

/// The bytes that the heap has handed out and not had back, by AddressSanitizer's count where it serves.
[[nodiscard]] qint64 heapInUse();

}  // namespace oblanto
