// Frame pacing: which of the machine's frames are shown (a skip level 0-11
// over cycles of 12 frames), holding the emulation to real time on the
// device's counter before each shown frame, the speed measured over each
// cycle, the automatic skip level, the three frame-rate keys, and the speed
// text drawn into the picture.
#pragma once
#include <cstdint>

struct PortOptions;

struct FramePacing {
    int32_t show_frame_rate = 0;
    int32_t speed_countdown = 0;  // shown frames the speed text is still drawn for
    int32_t throttle = 0;
    int32_t auto_frameskip = 0;
    int32_t frameskip_level = 0;  // 0-11
    int32_t frame_index = 0;      // 0-11
    int32_t fast_cycles = 0;      // cycles in a row at 100 % or more
    int32_t speed_percent = 0;
    // Counter times, relative to the counter's value at start.
    int64_t frame_history[12] = {};
    int64_t last_frame_time = 0;
};

// 1 where the frame at (level, position) is not shown.
extern const uint8_t frameskip_table[12][12];
// Frame periods from the previous shown frame to the one at (level, position).
extern const uint8_t frame_wait_table[12][12];

// Start of a run: flags and level from the options, times from the counter now.
void pacing_start(const PortOptions* options);
const FramePacing& pacing_state();

// Non-zero when the frame about to be drawn will not be shown.
int32_t pacing_frame_skipped();

// Once per emulated frame, after the core drew it or not: for a shown frame
// wait, measure, draw the speed text, show the frame and adjust the automatic
// level; then the frame-rate keys; then the next position of the cycle.
void pacing_frame_step();

// What the frame-rate keys do ("Frameskip Inc", "Frameskip Dec", "Throttle").
void pacing_frameskip_inc();
void pacing_frameskip_dec();
void pacing_throttle_toggle();

// The speed text last drawn (empty when none was).
const char* pacing_speed_text();
