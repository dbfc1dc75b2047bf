// Memory for large buffers and tables (a run's copy of players.dat, a step's journal entries
// and old bytes, the tables kept by player id), in 2 MB pages where the system allows: fresh
// memory costs a page fault a page, and a fault costs tens of microseconds on a virtual
// machine, so a buffer of megabytes touched for the first time costs a handful of faults
// rather than thousands. Smaller blocks come from malloc as usual.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

template <typename T> struct CLargeBlockAllocator {
    using value_type = T;
    static constexpr std::size_t HUGE_PAGE = std::size_t{2} << 20;
    // Half a large page and more: rounded up to whole large pages.
    static constexpr std::size_t LARGE = HUGE_PAGE / 2;

    CLargeBlockAllocator() = default;
    template <typename U> CLargeBlockAllocator(const CLargeBlockAllocator<U>&) {}

    T* allocate(std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
        void* p = nullptr;
        if (bytes >= LARGE) {
            const std::size_t rounded = (bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
            p = std::aligned_alloc(HUGE_PAGE, rounded);
            if (p != nullptr)
                ::madvise(p, rounded, MADV_HUGEPAGE);
        } else {
            p = std::malloc(bytes);
        }
        if (p == nullptr)
            throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t) { std::free(p); }
    template <typename U> bool operator==(const CLargeBlockAllocator<U>&) const { return true; }
};

// Bytes kept in large blocks.
using CLargeBytes = std::basic_string<char, std::char_traits<char>, CLargeBlockAllocator<char>>;

// As CLargeBlockAllocator, but an element made without a value is left as the memory holds it:
// a buffer about to be read into is not zero-filled first (the system zeroes fresh pages anyway,
// and a second pass over 30 MB costs milliseconds). An explicit value is still written.
template <typename T> struct CUnfilledLargeBlockAllocator : CLargeBlockAllocator<T> {
    template <typename U> struct rebind { using other = CUnfilledLargeBlockAllocator<U>; };
    CUnfilledLargeBlockAllocator() = default;
    template <typename U> CUnfilledLargeBlockAllocator(const CUnfilledLargeBlockAllocator<U>&) {}

    template <typename U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <typename U, typename... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// Bytes kept in large blocks whose growth without a value leaves them unwritten (resize(n)):
// for a buffer filled by a read right after. resize(n, '\0') zero-fills as usual.
using CUnfilledLargeBytes = std::vector<char, CUnfilledLargeBlockAllocator<char>>;
