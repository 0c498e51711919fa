#include "startup_keys.h"

#include "core/driver.h"
#include "device/device_headless.h"

namespace vt {

namespace {

// O down, up, K down, up on four frames from `first`; the screen takes K
// after frame first + 2.
void acknowledge(int64_t first) {
    headless_script_key(first, 'O', true);
    headless_script_key(first + 1, 'O', false);
    headless_script_key(first + 2, 'K', true);
    headless_script_key(first + 3, 'K', false);
}

}  // namespace

int64_t script_startup_keys(int64_t now, bool disclaimer, bool warnings) {
    int64_t f = now;
    if (disclaimer) {
        acknowledge(f + 1);
        f += 4;  // three frames to the acknowledgement, then one cleared frame
    }
    if (warnings) {
        acknowledge(f + 1);
        f += 3;
    }
    // The game information shows a frame before it sees the key, then four
    // cleared frames follow.
    headless_script_key(f + 1, STARTUP_INFO_KEY, true);
    headless_script_key(f + 2, STARTUP_INFO_KEY, false);
    return startup_frame_count(disclaimer, warnings);
}

int64_t startup_frame_count(bool disclaimer, bool warnings) {
    return (disclaimer ? 4 : 0) + (warnings ? 3 : 0) + 5;
}

int64_t script_startup_keys(int64_t now, const GameEntry* game) {
    return script_startup_keys(now, true, game && (game->flags & GAME_WARNING_MASK));
}

}  // namespace vt
