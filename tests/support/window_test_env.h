// What the tests that open a real window share: whether a display is there
// (the test command runs them on a virtual one and asks for them, so there a
// missing display is a failure, not a skip), and leak checking paused while
// a window is open: the window system's libraries keep allocations until the
// process ends; they are not this program's leaks (memory errors are still
// caught).
#pragma once
#include <cstdlib>
#include <string>

// gcc says it builds with AddressSanitizer one way, clang another.
#if defined(__SANITIZE_ADDRESS__)
#define VORN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORN_ASAN 1
#endif
#endif

#if defined(VORN_ASAN)
#include <sanitizer/lsan_interface.h>
#endif

namespace vt {

inline bool window_display_present() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

inline bool window_tests_required() {
    const char* wanted = std::getenv("VORN_WINDOW_TESTS");
    return wanted && std::string(wanted) == "required";
}

inline void window_leak_check_pause(bool pause) {
#if defined(VORN_ASAN)
    if (pause)
        __lsan_disable();
    else
        __lsan_enable();
#else
    (void)pause;
#endif
}

}  // namespace vt

// In a window test's SetUp: fails (when the window tests are required) or
// skips the test where there is no display; else pauses leak checking and
// keeps SDL's audio silent.
#define VORN_WINDOW_TEST_SETUP()                                                                           \
    do {                                                                                                   \
        if (!vt::window_display_present()) {                                                               \
            if (vt::window_tests_required()) FAIL() << "no X display, and the window tests are required"; \
            GTEST_SKIP() << "no X display";                                                                \
        }                                                                                                  \
        setenv("SDL_AUDIODRIVER", "dummy", 1);                                                             \
        vt::window_leak_check_pause(true);                                                                 \
    } while (0)
