/*
 * Replaces the global operator new and delete so that each allocation adds one to a counter of its
 * own thread; CountAllocations gives the difference across a call.
 */
#include "tests/support/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocationCount = 0;

} // namespace

size_t Testing::CountAllocations(const std::function<void()>& work) {
    const size_t before = allocationCount;
    work();
    return allocationCount - before;
}

#ifndef STAVORO_SANITIZED

void* operator new(size_t size) {
    ++allocationCount;
    // malloc may return null for zero bytes, which would pass for a failure.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

#endif
