/*
 * Decides for each emulated frame whether it is shown, and holds the shown ones to the machine's
 * rate. The skip level and the position in a 12-frame cycle index two tables, one for skipping and
 * one for the periods to wait. A shown frame waits for its target time and records when it came;
 * at position 0 the length of the last cycle becomes a speed, which may then move the level.
 * pacing_start must run first, because the times are relative to the counter value it reads.
 */
#include "ceshell/pacing.h"

#include <cstdio>
#include <cstring>

#include "ceshell/display.h"
#include "ceshell/platform.h"
#include "core/inptport.h"
#include "core/input.h"
#include "core/machine.h"
#include "core/ui_services.h"
#include "device/device.h"

// Row n holds n ones, and column 0 is 0 in every row, so position 0 is shown at any level and the
// speed can be measured there.
const uint8_t frameskip_table[12][12] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1},
    {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1}, {0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 0, 1},
    {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}, {0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1},
    {0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1}, {0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1},
    {0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
};

// Each row adds up to 12 and holds 0 at skipped positions. A shown position holds 1 plus the
// number skipped just before it, wrapping round: in row 7, position 5 follows skipped 3 and 4 and
// holds 3. Change both tables together.
const uint8_t frame_wait_table[12][12] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
    {2, 1, 1, 1, 1, 0, 2, 1, 1, 1, 1, 0}, {2, 1, 1, 0, 2, 1, 1, 0, 2, 1, 1, 0},
    {2, 1, 0, 2, 1, 0, 2, 1, 0, 2, 1, 0}, {2, 0, 2, 1, 0, 2, 0, 2, 1, 0, 2, 0},
    {2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0}, {2, 0, 2, 0, 0, 3, 0, 2, 0, 0, 3, 0},
    {3, 0, 0, 3, 0, 0, 3, 0, 0, 3, 0, 0}, {4, 0, 0, 0, 4, 0, 0, 0, 4, 0, 0, 0},
    {6, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0}, {12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

namespace {

constexpr int32_t CYCLE = 12;
constexpr int32_t MAX_LEVEL = 11;
// The automatic adjustment never goes above this level.
constexpr int32_t AUTO_MAX_LEVEL = 8;

FramePacing pacing;
// The counter's value at start: every time kept is relative to it, so that
// the targets stay small numbers that a double holds exactly.
int64_t counter_base = 0;
int64_t counter_freq = 1;
char speed_text[64] = "";

double machine_fps() {
    const double fps = (Machine->drv && Machine->drv->frames_per_second > 0.0f) ? Machine->drv->frames_per_second : 0.0;
    return fps > 0.0 ? fps : 60.0;
}

int64_t counter_now() { return device_counter_read() - counter_base; }

// A time `periods` frame periods after `from`, in counter counts.
int64_t periods_after(int64_t from, int32_t periods, double fps) {
    return from + static_cast<int64_t>(static_cast<double>(periods) * static_cast<double>(counter_freq) / fps);
}

void pace_and_measure(double fps) {
    const int32_t level = pacing.frameskip_level, f = pacing.frame_index;
    const int32_t w = frame_wait_table[level][f];
    int64_t now;
    if (pacing.throttle) {
        // The wait ends at the earlier of two targets: w periods after the last shown frame, or a
        // whole cycle after this position's last time. When the last frame came late, the second
        // can be the earlier one, which makes up lost time.
        const int64_t target1 = periods_after(pacing.last_frame_time, w, fps);
        const int64_t target2 = periods_after(pacing.frame_history[f], CYCLE, fps);
        const int64_t target = target1 < target2 ? target1 : target2;
        now = counter_now();
        if (now < target) {
            device_wait_until(target + counter_base);
            now = counter_now();
        }
    } else {
        now = counter_now();
    }

    if (f == 0) {
        // Needs the old history entry, so it must come before the loop below. At 60 fps and 1000
        // counts a second, a cycle of 200 counts gives h = 10 and (5 + 1000) / 10 = 100 %; 400
        // counts give 50 %. If h is 0 the last speed stays.
        const int64_t d = now - pacing.frame_history[0];
        if (d != 0) {
            const int64_t h = static_cast<int64_t>(fps * static_cast<double>(d) / 1200.0);
            if (h > 0) pacing.speed_percent = static_cast<int32_t>((h / 2 + counter_freq) / h);
        }
    }

    pacing.last_frame_time = now;
    // The skipped positions just before this one get its time too, so they hold a recent entry if
    // a level change makes them shown. At level 1, position 0 has w = 2 and fills entries 0 and
    // 11.
    for (int32_t i = 0; i < w; i++) pacing.frame_history[(f - i + CYCLE) % CYCLE] = now;

    if (pacing.show_frame_rate || pacing.speed_countdown != 0) {
        const int32_t shown =
            static_cast<int32_t>((fps * (CYCLE - level) * pacing.speed_percent + 600.0) / 1200.0);
        std::snprintf(speed_text, sizeof speed_text, "%2d%3d%%(%2d/%.0f)    ", level, pacing.speed_percent, shown,
                      fps);
        const int32_t x =
            Machine->uiwidth - static_cast<int32_t>(std::strlen(speed_text)) * Machine->uifontwidth;
        if (Machine->scrbitmap) ui_text_at(speed_text, x, 0);
    }
}

// Level 7 at 55 % would go to 10 and is held at 8. One step down takes three cycles at 100 % or
// more; a cycle at exactly 99 % changes neither the level nor that count.
void auto_adjust() {
    const int32_t p = pacing.speed_percent;
    int32_t& level = pacing.frameskip_level;
    if (p < 60) {
        level = level + 3 > AUTO_MAX_LEVEL ? AUTO_MAX_LEVEL : level + 3;
        pacing.fast_cycles = 0;
    } else if (p < 80) {
        level = level + 2 > AUTO_MAX_LEVEL ? AUTO_MAX_LEVEL : level + 2;
        pacing.fast_cycles = 0;
    } else if (p < 99) {
        pacing.fast_cycles = 0;
        if (level < AUTO_MAX_LEVEL) level++;
    } else if (p >= 100) {
        if (++pacing.fast_cycles == 3) {
            pacing.fast_cycles = 0;
            if (level > 0) level--;
        }
    }
}

void show_speed_for_two_seconds() {
    if (!pacing.show_frame_rate) pacing.speed_countdown = static_cast<int32_t>(2.0 * machine_fps());
}

}  // namespace

void pacing_start(const PortOptions* options) {
    pacing = FramePacing{};
    if (options) {
        pacing.show_frame_rate = options->show_frame_rate;
        pacing.throttle = options->throttle;
        pacing.auto_frameskip = options->throttle;
        const int32_t level = options->frameskip < 0 ? 0 : options->frameskip > MAX_LEVEL ? MAX_LEVEL : options->frameskip;
        pacing.frameskip_level = pacing.auto_frameskip == 1 ? 0 : level;
    }
    counter_freq = device_counter_frequency();
    if (counter_freq <= 0) counter_freq = 1;
    counter_base = device_counter_read();
    speed_text[0] = '\0';
}

const FramePacing& pacing_state() { return pacing; }

int32_t pacing_frame_skipped() { return frameskip_table[pacing.frameskip_level][pacing.frame_index]; }

// Goes from automatic to 0, up to 11, then back to automatic.
void pacing_frameskip_inc() {
    if (pacing.auto_frameskip == 1) {
        pacing.auto_frameskip = 0;
        pacing.frameskip_level = 0;
    } else if (pacing.frameskip_level == MAX_LEVEL) {
        pacing.auto_frameskip = 1;
        pacing.frameskip_level = 0;
    } else {
        pacing.frameskip_level++;
    }
    show_speed_for_two_seconds();
}

// The same ring backwards: automatic, 11, down to 0, then automatic again, starting from level 0.
void pacing_frameskip_dec() {
    if (pacing.auto_frameskip == 1) {
        pacing.auto_frameskip = 0;
        pacing.frameskip_level = MAX_LEVEL;
    } else if (pacing.frameskip_level > 0) {
        pacing.frameskip_level--;
    } else {
        pacing.auto_frameskip = 1;
    }
    show_speed_for_two_seconds();
}

void pacing_throttle_toggle() { pacing.throttle = pacing.throttle ? 0 : 1; }

void pacing_frame_step() {
    const double fps = machine_fps();
    if (!pacing_frame_skipped()) {
        if (pacing.speed_countdown != 0) pacing.speed_countdown--;
        pace_and_measure(fps);
        display_draw();
        dirty_map_swap();
        if (pacing.throttle && pacing.auto_frameskip && pacing.frame_index == 0) auto_adjust();
    }
    // The keys work on skipped frames too, and a new level applies from the next position, even in
    // mid-cycle.
    if (ui_control_pressed(IPT_UI_FRAMESKIP_INC)) pacing_frameskip_inc();
    if (ui_control_pressed(IPT_UI_FRAMESKIP_DEC)) pacing_frameskip_dec();
    if (ui_control_pressed(IPT_UI_THROTTLE)) pacing_throttle_toggle();
    pacing.frame_index = (pacing.frame_index + 1) % CYCLE;
}

const char* pacing_speed_text() { return speed_text; }
