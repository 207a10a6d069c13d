#include "tests/framework/core/Allocations.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define SANITIZER_OWNS_HEAP
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define SANITIZER_OWNS_HEAP
#endif
#endif

namespace {

thread_local long s_Count = 0;

}  // namespace

long Testing::AllocationCount() {
    return s_Count;
}

#ifdef SANITIZER_OWNS_HEAP

// Replacing operator new would switch some of the sanitizer's checks off, so its own hook does the counting.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++s_Count;
}

#else

void* operator new(std::size_t size) {
    ++s_Count;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
