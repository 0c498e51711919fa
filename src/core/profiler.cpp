// The profiler: clock readings charged to the innermost open section, six
// frames of history, and a per-frame report drawn with the UI's text output.
#include "core/profiler.h"

#include <cstdio>
#include <string>

#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/ui_services.h"

namespace {

constexpr int SECTIONS = 22;
constexpr int FRAMES = 6;
constexpr int MAX_DEPTH = 10;

const char* const section_names[SECTIONS] = {
    "CPU 1", "CPU 2", "CPU 3", "CPU 4", "CPU 5", "CPU 6", "CPU 7", "CPU 8",
    "Video", "Blit ", "Sound", "Mixer", "Cllbk", "Hiscr", "Input", "Extra",
    "User1", "User2", "User3", "User4", "Prflr", "Idle ",
};

int32_t enabled = 0;
int32_t depth = 0;
int32_t stack_section[MAX_DEPTH];
// When each open section last became the innermost one, not when it was opened; its earlier time
// is already in counts.
uint32_t stack_start[MAX_DEPTH];
int32_t frame_slot = 0;
uint32_t counts[FRAMES][SECTIONS];
uint32_t switches[FRAMES];

// Cutting the counter to 32 bits is harmless while one stretch is shorter than a full wrap: from
// 0xFFFFFFF0 to 0x10 the unsigned difference is still 0x20.
uint32_t host_clock() { return static_cast<uint32_t>(host_counter_read()); }
ProfilerClock clock_source = host_clock;
std::string last_report;

void draw_line(const char* text, int line) {
    ui_text_at(text, 0, line * Machine->uifontheight);
    last_report += text;
    last_report += "\n";
}

}  // namespace

int32_t profiler_running = 0;

ProfilerClock profiler_clock_set(ProfilerClock clock) {
    ProfilerClock old = clock_source;
    clock_source = clock ? clock : host_clock;
    return old;
}

// History and frame slot are kept; only the open sections are dropped, since their start times
// would be stale.
void profiler_enable() {
    enabled = 1;
    profiler_running = 1;
    depth = 0;
}

void profiler_disable() {
    enabled = 0;
    profiler_running = 0;
}

void profiler_reset() {
    depth = 0;
    frame_slot = 0;
    for (auto& frame : counts)
        for (uint32_t& c : frame) c = 0;
    for (uint32_t& s : switches) s = 0;
    last_report.clear();
}

void profiler_section_mark(int32_t section) {
    if (!enabled) {
        depth = 0;
        return;
    }
    // PROFILER_END is -1, so falling back into an interrupted CPU section is not counted as a
    // switch.
    if (section >= 0 && section <= 7) switches[frame_slot]++;

    if (section != PROFILER_END) {
        if (section < 0 || section >= SECTIONS) return;
        if (depth >= MAX_DEPTH) {
            logerror("Profiler error: FILO buffer overflow\n");
            return;
        }
        uint32_t now = clock_source();
        // Pays the interrupted section up to now before the new one covers it. With A opened at
        // 100, B opened at 130 and closed at 150, and A closed at 160, A gets 30 + 10 and B gets
        // 20.
        if (depth > 0) counts[frame_slot][stack_section[depth - 1]] += now - stack_start[depth - 1];
        stack_section[depth] = section;
        stack_start[depth] = now;
        depth++;
    } else {
        if (depth == 0) {
            logerror("Profiler error: FILO buffer underflow\n");
            return;
        }
        uint32_t now = clock_source();
        depth--;
        counts[frame_slot][stack_section[depth]] += now - stack_start[depth];
        // The outer section resumes from now; with its old start it would be charged for the inner
        // section's time as well.
        if (depth > 0) stack_start[depth - 1] = now;
    }
}

void profiler_draw_report() {
    if (!enabled) return;
    // Also settles the time of the section around this call, so the sums below include it.
    profiler_section_mark(PROFILER_PROFILER);

    uint32_t sums[SECTIONS];
    uint32_t computed = 0;
    for (int j = 0; j < SECTIONS; j++) {
        sums[j] = 0;
        for (int f = 0; f < FRAMES; f++) sums[j] += counts[f][j];
        // Computed time leaves out the profiler itself and idling, and is the base of the second
        // percentage.
        if (j < PROFILER_PROFILER) computed += sums[j];
    }
    uint32_t total = computed + sums[PROFILER_PROFILER] + sums[PROFILER_IDLE];

    last_report.clear();
    if (total != 0 && computed != 0) {
        // A total below 100 clock units would make the hundredth 0.
        uint32_t total_unit = total / 100 ? total / 100 : 1;
        // Adding half a unit before dividing rounds to the nearest percent. With total 1000 and
        // computed 800, a section of 256 shows (256 + 5) / 10 = 26% and (256 + 4) / 8 = 32%.
        uint32_t computed_unit = computed / 100 ? computed / 100 : 1;
        int line = 0;
        char text[32];
        for (int j = 0; j < SECTIONS; j++) {
            uint32_t t = sums[j];
            if (t == 0) continue;
            if (j < PROFILER_PROFILER)
                std::snprintf(text, sizeof text, "%s%3d%%%3d%%", section_names[j],
                              static_cast<int>((t + total / 200) / total_unit),
                              static_cast<int>((t + computed / 200) / computed_unit));
            else
                std::snprintf(text, sizeof text, "%s%3d%%", section_names[j],
                              static_cast<int>((t + total / 200) / total_unit));
            draw_line(text, line);
            line++;
        }
        // The average always divides by six, so it reads low until every slot has been filled
        // after a reset.
        uint32_t sw = 0;
        for (int f = 0; f < FRAMES; f++) sw += switches[f];
        std::snprintf(text, sizeof text, "CPU switches%4d", static_cast<int>(sw / FRAMES));
        draw_line(text, line);

        // The next slot holds the oldest frame, so it is cleared before new time is added to it.
        frame_slot = (frame_slot + 1) % FRAMES;
        switches[frame_slot] = 0;
        for (int j = 0; j < SECTIONS; j++) counts[frame_slot][j] = 0;
    }

    // The slot has moved on by now, so the time spent drawing a report counts towards the next
    // frame.
    profiler_section_mark(PROFILER_END);
}

const char* profiler_last_report() { return last_report.c_str(); }
