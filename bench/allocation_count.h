#pragma once

// Replaces the global allocator with one that counts, so only one file of a program may include this.

#include <cstdint>
#include <cstdlib>
#include <new>

namespace Brantel::Testing {

/// How often this thread has called `operator new`.
inline thread_local std::int64_t allocationCount = 0;

}  // namespace Brantel::Testing

void* operator new(std::size_t size) {
    ++Brantel::Testing::allocationCount;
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
