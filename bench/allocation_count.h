#pragma once

// Counts each thread's allocations. Outside the sanitizers it replaces the global allocator, so only one file of a
// program may include this; and then, while AllocationStacks records, it keeps the stack of each allocation.

#include <cstdint>

#include "bench/allocation_stacks.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VOVEZUR_SANITIZED_ALLOCATOR 1
#endif
#endif

#ifdef VOVEZUR_SANITIZED_ALLOCATOR
// A sanitizer owns operator new and delete, and a replacement would be mixed with its own. It can report instead,
// and then it counts every allocation, malloc's too.
#include <sanitizer/allocator_interface.h>

namespace Brantel::Testing {

/// How often this thread has allocated.
inline thread_local std::int64_t allocationCount = 0;

namespace Detail {

inline void CountAllocation(const volatile void* /*memory*/, std::size_t /*size*/) {
    ++allocationCount;
}

inline void IgnoreRelease(const volatile void* /*memory*/) {}

/// Both hooks are required.
[[maybe_unused]] inline const int kAllocationHooks =
    __sanitizer_install_malloc_and_free_hooks(&CountAllocation, &IgnoreRelease);

}  // namespace Detail
}  // namespace Brantel::Testing
#else
#include <cstdlib>
#include <new>

namespace Brantel::Testing {

/// How often this thread has called `operator new`.
inline thread_local std::int64_t allocationCount = 0;

}  // namespace Brantel::Testing

void* operator new(std::size_t size) {
    ++Brantel::Testing::allocationCount;
    Brantel::Testing::AllocationStacks::Record(size);
    void* memory = std::malloc(size > 0 ? size : 1);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
#endif
