/*
 * Counts the bytes the test binary requests through global operator new and new[] by routing both
 * to a malloc wrapper that adds each request's size to one atomic total. Frees never subtract, so
 * AllocatedBytes only grows, and a test measures a call by the difference before and after it.
 */
#include "tests/engine/allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> allocated{0};

void* Allocate(std::size_t size) {
    allocated.fetch_add(size, std::memory_order_relaxed);
    // A zero-byte request still asks malloc for one byte, because operator new must return a
    // usable non-null pointer and a null from malloc(0) would be taken as failure and throw.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
}  // namespace

namespace vesmarot::test {
std::size_t AllocatedBytes() { return allocated.load(std::memory_order_relaxed); }
}  // namespace vesmarot::test

// The replaceable global forms; the rest (nothrow, sized delete) forward to these.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
