// The slider panel: one slider at a time at the bottom of the screen (master
// volume, each mixer channel, each CPU's clock factor while cheats are
// enabled, brightness, gamma, and a vector game's beam intensity). Changes go
// straight to the owners of the values.
#include <cstdio>

#include "core/cpuintrf.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/input.h"
#include "core/machine.h"
#include "core/mixer.h"
#include "core/timer.h"
#include "ui/ui.h"
#include "ui/ui_pages.h"
#include "video/vector.h"

namespace {

// Builds a list of routine and argument pairs, then runs one of them on each update.
// ui_sliders_build must have filled the list before ui_sliders_update can show anything; the
// update turns its state into a list index, reads the keys and calls the chosen routine with a
// step of -1, 0 or 1. That routine reads the value from its owner, stores a changed one when the
// step is not zero, and draws the bar. The position and the base levels for relative volume
// changes outlive a single update in one shared object, and ui_sliders_reset clears them.
constexpr int32_t MAX_SLIDERS = 30;
constexpr int32_t CHANNELS = 16;

struct SliderEntry {
    // A delta of 0 means draw only; the routines store nothing in that case.
    void (*routine)(int32_t delta, int32_t arg);
    int32_t arg;
};

struct Sliders {
    SliderEntry list[MAX_SLIDERS] = {};
    int32_t count = 0;
    // A zero-based list index, while the states of ui_sliders_update are one-based.
    int32_t remembered = 0;  // lives for the run of the program
    // Levels a relative change scales from, and the machine they belong to.
    int32_t base_levels[CHANNELS] = {};
    // Null makes the next relative change capture the levels afresh.
    const MachineDescription* base_for = nullptr;
};

Sliders sliders;

// Entries beyond the limit are dropped silently. With 16 named channels and a vector game, 20
// entries are not CPU sliders, so ten CPUs still fit.
void add_slider(void (*routine)(int32_t, int32_t), int32_t arg) {
    if (sliders.count < MAX_SLIDERS) sliders.list[sliders.count++] = {routine, arg};
}

bool shift_held() { return input_code_is_pressed(KEYCODE_LSHIFT) || input_code_is_pressed(KEYCODE_RSHIFT); }
bool ctrl_held() { return input_code_is_pressed(KEYCODE_LCONTROL) || input_code_is_pressed(KEYCODE_RCONTROL); }
bool alt_held() { return input_code_is_pressed(KEYCODE_LALT) || input_code_is_pressed(KEYCODE_RALT); }

template <typename T>
T clamp(T v, T lo, T hi) {
    return v < lo ? lo : v > hi ? hi : v;
}

}  // namespace

void slider_master_volume(int32_t delta, int32_t) {
    int32_t att = host_attenuation_get();
    if (delta) {
        att = clamp(att + delta, -32, 0);
        host_attenuation_set(att);
    }
    char caption[32];
    std::snprintf(caption, sizeof caption, "Volume %3ddB", static_cast<int>(att));
    // Maps -32..0 dB onto 0..100: -8 dB gives (-800 + 3200) / 32 = 75.
    ui_show_slider(caption, (100 * att + 3200) / 32, 100);
}

// Steps by 5, or by 1 with Ctrl. Alt scales the channels in proportion and takes precedence over
// Shift, which sets them to one level.
void slider_channel_volume(int32_t delta, int32_t channel) {
    const int32_t step = (ctrl_held() ? 1 : 5) * delta;
    const bool all = shift_held();
    const bool relative = alt_held();
    if (delta) {
        if (relative) {
            // The base is captured once per series of relative changes. Scaling the current levels
            // instead would add up the truncation of each step and slowly spoil the balance.
            if (sliders.base_for != Machine->drv) {
                sliders.base_for = Machine->drv;
                for (int32_t c = 0; c < CHANNELS; c++) sliders.base_levels[c] = mixer_channel_level_get(c);
            }
            float factor = 1.0f;
            // With a base and level of 50, a step of 5 gives 55 / 50 = 1.1, so a channel with base
            // 80 goes to 88. A base of 0 offers no ratio, and the factor stays 1.
            if (sliders.base_levels[channel] != 0)
                factor = static_cast<float>(mixer_channel_level_get(channel) + step) /
                         static_cast<float>(sliders.base_levels[channel]);
            // All or nothing: if one named channel would leave 0..100, no level changes, because
            // clamping it alone would alter the balance.
            bool fits = true;
            for (int32_t c = 0; c < CHANNELS; c++) {
                if (!mixer_channel_name_get(c)) continue;
                const auto level = static_cast<int32_t>(static_cast<float>(sliders.base_levels[c]) * factor);
                if (level < 0 || level > 100) fits = false;
            }
            if (fits)
                for (int32_t c = 0; c < CHANNELS; c++)
                    mixer_channel_level_set(c, static_cast<int32_t>(static_cast<float>(sliders.base_levels[c]) * factor));
        } else {
            // An absolute change makes the captured levels stale.
            sliders.base_for = nullptr;
            const int32_t level = clamp(mixer_channel_level_get(channel) + step, 0, 100);
            if (all)
                for (int32_t c = 0; c < CHANNELS; c++) mixer_channel_level_set(c, level);
            else
                mixer_channel_level_set(channel, level);
        }
    }
    // Read back from the mixer, so a refused relative step shows the level still in force.
    const int32_t level = mixer_channel_level_get(channel);
    char caption[80];
    if (relative)
        std::snprintf(caption, sizeof caption, "ALL CHANNELS Relative %3d%%", static_cast<int>(level));
    else if (all)
        std::snprintf(caption, sizeof caption, "ALL CHANNELS Volume %3d%%", static_cast<int>(level));
    else {
        const char* name = mixer_channel_name_get(channel);
        std::snprintf(caption, sizeof caption, "%s Volume %3d%%", name ? name : "", static_cast<int>(level));
    }
    ui_show_slider(caption, level, mixer_channel_default_level_get(channel));
}

void slider_overclock(int32_t delta, int32_t cpu) {
    const bool all = shift_held();
    double factor = timer_clock_scale(cpu);
    if (delta) {
        // The lower limit of 0.01 keeps the clock factor above zero.
        factor = clamp(factor + (ctrl_held() ? 0.01 : 0.05) * delta, 0.01, 2.0);
        if (all)
            for (int32_t c = 0; c < total_cpu_count(); c++) timer_set_clock_scale(c, factor);
        else
            timer_set_clock_scale(cpu, factor);
    }
    // Adding 0.5 rounds to the nearest percent; plain truncation could show 114 for a factor of
    // 1.15.
    const auto percent = static_cast<int32_t>(100.0 * timer_clock_scale(cpu) + 0.5);
    char caption[40];
    if (all)
        std::snprintf(caption, sizeof caption, "ALL CPUS Overclock %3d%%", static_cast<int>(percent));
    else
        std::snprintf(caption, sizeof caption, "Overclock CPU#%d %3d%%", static_cast<int>(cpu), static_cast<int>(percent));
    // The range ends at 200%, so halving fits it to the bar and puts normal speed at 50.
    ui_show_slider(caption, percent / 2, 50);
}

void slider_brightness(int32_t delta, int32_t) {
    int32_t b = host_brightness_get();
    if (delta) {
        b = clamp(b + 5 * delta, 0, 100);
        host_brightness_set(b);
    }
    char caption[32];
    std::snprintf(caption, sizeof caption, "Brightness %3d%%", static_cast<int>(b));
    ui_show_slider(caption, b, 100);
}

void slider_gamma(int32_t delta, int32_t) {
    float g = host_gamma_get();
    if (delta) {
        g = static_cast<float>(clamp(static_cast<double>(g) + 0.05 * delta, 0.5, 2.0));
        host_gamma_set(g);
    }
    char caption[32];
    std::snprintf(caption, sizeof caption, "Gamma %1.2f", static_cast<double>(g));
    // Maps 0.5..2.0 onto 0..100; a gamma of 1.0 gives 33, the default mark.
    ui_show_slider(caption, static_cast<int32_t>(100.0 * (static_cast<double>(g) - 0.5) / 1.5), 33);
}

void slider_vector_intensity(int32_t delta, int32_t) {
    float v = vector_get_intensity_correction();
    if (delta) {
        v = static_cast<float>(clamp(static_cast<double>(v) + 0.05 * delta, 0.5, 3.0));
        vector_set_intensity_correction(v);
    }
    char caption[40];
    std::snprintf(caption, sizeof caption, "Vector intensity %1.2f", static_cast<double>(v));
    // Maps 0.5..3.0 onto 0..100; the default mark of 40 stands for 1.5.
    ui_show_slider(caption, static_cast<int32_t>(100.0 * (static_cast<double>(v) - 0.5) / 2.5), 40);
}

// Rebuilding leaves the remembered index alone, so it may point past a shorter list;
// ui_sliders_update checks for that.
void ui_sliders_build() {
    sliders.count = 0;
    add_slider(slider_master_volume, 0);
    for (int32_t c = 0; c < CHANNELS; c++)
        if (mixer_channel_name_get(c)) add_slider(slider_channel_volume, c);
    if (core_options.cheats_enabled)
        for (int32_t cpu = 0; cpu < total_cpu_count(); cpu++) add_slider(slider_overclock, cpu);
    add_slider(slider_brightness, 0);
    add_slider(slider_gamma, 0);
    if (Machine->drv && (Machine->drv->video_attributes & VIDEO_VECTOR_DISPLAY)) add_slider(slider_vector_intensity, 0);
}

int32_t ui_slider_count() { return sliders.count; }

void ui_sliders_reset() {
    sliders.remembered = 0;
    sliders.base_for = nullptr;
}

// Takes -1 to resume at the remembered slider, or the state returned last time. Returns the next
// state, or 0 when the panel closes or has no sliders.
int32_t ui_sliders_update(int32_t state) {
    if (sliders.count == 0) return 0;
    int32_t index = state == -1 ? sliders.remembered : state - 1;
    if (index < 0 || index >= sliders.count) index = 0;

    const bool left = ui_control_pressed_repeat(static_cast<int32_t>(IPT_UI_LEFT), 8) != 0;
    const bool right = ui_control_pressed_repeat(static_cast<int32_t>(IPT_UI_RIGHT), 8) != 0;
    // Right wins when both keys are down.
    const int32_t delta = right ? 1 : left ? -1 : 0;
    if (ui_control_pressed_repeat(static_cast<int32_t>(IPT_UI_DOWN), 8)) index = (index + 1) % sliders.count;
    // The count is added first so that the remainder stays non-negative: from index 0 of 5, (0 + 5
    // - 1) % 5 = 4.
    if (ui_control_pressed_repeat(static_cast<int32_t>(IPT_UI_UP), 8))
        index = (index + sliders.count - 1) % sliders.count;

    // Runs even without a step, because the routine also draws the panel. A step made together
    // with a move applies to the slider moved to.
    sliders.list[index].routine(delta, sliders.list[index].arg);
    sliders.remembered = index;
    if (ui_control_pressed(static_cast<int32_t>(IPT_UI_ON_SCREEN_DISPLAY))) {
        screen_clear_pending = 1;
        return 0;
    }
    return index + 1;
}
