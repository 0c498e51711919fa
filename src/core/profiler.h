// The profiler: shares of recent frames spent in each part of the emulation,
// charged to the innermost open section.
#pragma once
#include <cstdint>

constexpr int32_t PROFILER_CPU1 = 0;   // 0-7: CPU 1 to CPU 8
constexpr int32_t PROFILER_VIDEO = 8;
constexpr int32_t PROFILER_BLIT = 9;
constexpr int32_t PROFILER_SOUND = 10;
constexpr int32_t PROFILER_MIXER = 11;
constexpr int32_t PROFILER_TIMER_CALLBACK = 12;
constexpr int32_t PROFILER_HISCORE = 13;
constexpr int32_t PROFILER_INPUT = 14;
constexpr int32_t PROFILER_EXTRA = 15;
constexpr int32_t PROFILER_USER1 = 16;
constexpr int32_t PROFILER_USER2 = 17;
constexpr int32_t PROFILER_USER3 = 18;
constexpr int32_t PROFILER_USER4 = 19;
constexpr int32_t PROFILER_PROFILER = 20;
constexpr int32_t PROFILER_IDLE = 21;
constexpr int32_t PROFILER_END = -1;

void profiler_enable();
void profiler_disable();
void profiler_section_mark(int32_t section);
// The mark with its check for a running profiler in line, for the places a
// mark is made thousands of times a frame (the run loop's slice). Skipping
// the call while the profiler is off loses nothing: enabling it starts afresh.
extern int32_t profiler_running;
inline void profiler_section_mark_fast(int32_t section) {
    if (profiler_running) profiler_section_mark(section);
}
void profiler_draw_report();
// Forgets the history of recent frames, the open sections and the last
// report: a new game's profile starts empty (called at game start).
void profiler_reset();

// The clock the profiler reads (the host's high-resolution counter unless a
// test installs another); returns the previous one. Null restores the host's.
using ProfilerClock = uint32_t (*)();
ProfilerClock profiler_clock_set(ProfilerClock clock);

// What the last report drew, one line per "\n" (for tests and the log).
const char* profiler_last_report();
