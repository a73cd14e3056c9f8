#include "engine/routine/RoutineFramePool.hpp"

#include <array>
#include <new>

namespace Engine::RoutineFramePool {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32; // frames up to 2 KiB are pooled, larger ones go to the heap

struct FreeFrame {
    FreeFrame* next;
};

// Main-thread only, like everything that runs routines. The lists live for the process.
std::array<FreeFrame*, kClasses> freeLists{};

std::size_t ClassOf(std::size_t size) {
    return (size + kGranule - 1) / kGranule - 1;
}

// The sanitizer build gives every frame its own allocation, so that a use after free is caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif

} // namespace

void* Allocate(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (!kPooling || sizeClass >= kClasses) {
        return ::operator new(size);
    }
    if (FreeFrame* frame = freeLists[sizeClass]) {
        freeLists[sizeClass] = frame->next;
        return frame;
    }
    return ::operator new((sizeClass + 1) * kGranule);
}

void Deallocate(void* frame, std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (!kPooling || sizeClass >= kClasses) {
        ::operator delete(frame);
        return;
    }
    auto* node = static_cast<FreeFrame*>(frame);
    node->next = freeLists[sizeClass];
    freeLists[sizeClass] = node;
}

} // namespace Engine::RoutineFramePool
