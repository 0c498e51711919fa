// Video start when its memory cannot be had: this program's operator new
// can be told to refuse one request of a given size, and the video RAM's
// 32 KB request is refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "boardvideo/namcos1.h"

namespace {
std::size_t refused_size = 0;  // 0: every request is served
}  // namespace

// Every plain and nothrow form goes through malloc and free, so that the
// sanitizer's allocator sees one matching pair whichever form a caller uses.
// gcc cannot see that the replaced operator new is malloc underneath, and
// warns about the frees below where it inlines them.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    if (refused_size != 0 && size == refused_size) {
        refused_size = 0;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

TEST(Namcos1VideoStart, VideoRamAllocationFailureReturnsOne) {
    refused_size = 0x8000;
    int32_t result = -1;
    EXPECT_NO_THROW(result = namcos1_video_start());
    refused_size = 0;
    EXPECT_EQ(result, 1);
    EXPECT_EQ(namcos1_videoram_r(0), 0u) << "no video RAM is kept";
    namcos1_video_stop();
}

}  // namespace
