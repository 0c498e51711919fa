// The interface's per-frame pass: the UI controls (setup menu, slider panel,
// reset, pause and single step, profiler, graphics viewer, snapshot), the
// timed message, and the start of each game's interface. It runs inside the
// emulated frame, after the game's video update and before the frame is
// shown; whatever it shows is painted over the game's picture each frame,
// and when an overlay goes away the screen is cleared at the next update so
// that games which redraw only what changed lose its remains.
#include <cstdarg>
#include <cstdio>

#include "core/cpuexec.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/input.h"
#include "core/machine.h"
#include "core/profiler.h"
#include "core/romload.h"
#include "ui/ui.h"

namespace {

// Lives for the whole run of the program: the message and the profiler
// switch carry over from one game to the next.
struct UiState {
    int32_t setup_menu = 0;   // 0 closed, -1 opening, n >= 1 open at position n - 1
    int32_t sliders = 0;      // 0 hidden, -1 opening, n >= 1 showing slider n - 1
    int32_t single_step = 0;  // paused and released for exactly one frame
    char message[80] = "";
    int32_t message_frames = 0;
    int32_t profiler_shown = 0;
};

UiState ui;

bool cancel_pressed_with_menu_closed() {
    return ui.setup_menu == 0 && ui_control_pressed(static_cast<int32_t>(IPT_UI_CANCEL));
}

// Opening the setup menu closes the slider panel, and the other way round.
void menu_and_sliders() {
    if (ui.setup_menu == 0 && ui_control_pressed(static_cast<int32_t>(IPT_UI_CONFIGURE))) {
        ui.setup_menu = -1;
        if (ui.sliders != 0) {
            ui.sliders = 0;
            screen_clear_pending = 1;
        }
    }
    if (ui.setup_menu != 0) ui.setup_menu = ui_setup_menu_update(ui.setup_menu);

    if (!core_options.osd_key_disabled && ui.sliders == 0 &&
        ui_control_pressed(static_cast<int32_t>(IPT_UI_ON_SCREEN_DISPLAY))) {
        ui.sliders = -1;
        if (ui.setup_menu != 0) {
            ui.setup_menu = 0;
            screen_clear_pending = 1;
        }
    }
    if (ui.sliders != 0) ui.sliders = ui_sliders_update(ui.sliders);
}

void snapshot_if_asked() {
    if (ui_control_pressed(static_cast<int32_t>(IPT_UI_SNAPSHOT))) host_snapshot_save(Machine->scrbitmap);
}

// The pause loop: the frozen frame is shown, redrawn only when a clear or
// a full refresh is pending, with the menu, the panel and the message over
// it. 1 when the game is ended from the pause.
int32_t pause_loop() {
    if (!ui.single_step) {
        host_audio_enable(0);
        host_pause_set(1);
    }
    while (!ui_control_pressed(static_cast<int32_t>(IPT_UI_PAUSE))) {
        profiler_section_mark(PROFILER_VIDEO);
        if (!host_frame_skip_check() && (screen_clear_pending || full_refresh_pending)) {
            host_bitmap_clear(Machine->scrbitmap);
            screen_clear_pending = 0;
            if (Machine->drv && Machine->drv->vh_update) Machine->drv->vh_update(Machine->scrbitmap, full_refresh_pending);
            full_refresh_pending = 0;
        }
        profiler_section_mark(PROFILER_END);

        snapshot_if_asked();
        if (cancel_pressed_with_menu_closed()) return 1;
        menu_and_sliders();
        // A message keeps its frames until the pause ends.
        if (ui.message_frames > 0) ui_show_message_box(ui.message);

        host_frame_update();
        host_joystick_poll();
    }
    if (input_code_is_pressed(KEYCODE_LSHIFT) || input_code_is_pressed(KEYCODE_RSHIFT)) {
        ui.single_step = 1;
    } else {
        ui.single_step = 0;
        host_pause_set(0);
        host_audio_enable(1);
    }
    return 0;
}

}  // namespace

void ui_startup() {
    snapshot_count = 0;
    ui_main_menu_build();
    ui.setup_menu = 0;
    ui_sliders_build();
    ui.sliders = 0;
    ui.single_step = 0;
}

int32_t ui_frame_update() {
    snapshot_if_asked();
    if (core_options.cheats_enabled) cheat_frame_update();
    if (cancel_pressed_with_menu_closed()) return 1;
    menu_and_sliders();

    if (ui_control_pressed(static_cast<int32_t>(IPT_UI_RESET_MACHINE))) request_machine_reset();

    if (ui.single_step || ui_control_pressed(static_cast<int32_t>(IPT_UI_PAUSE))) {
        if (pause_loop()) return 1;
    }

    if (ui.message_frames > 0) {
        ui_show_message_box(ui.message);
        if (--ui.message_frames == 0) screen_clear_pending = 1;
    }

    if (ui_control_pressed(static_cast<int32_t>(IPT_UI_SHOW_PROFILER))) {
        ui.profiler_shown = !ui.profiler_shown;
        if (ui.profiler_shown) {
            profiler_enable();
        } else {
            profiler_disable();
            screen_clear_pending = 1;
        }
    }
    if (ui.profiler_shown) profiler_draw_report();

    if (ui_control_pressed(static_cast<int32_t>(IPT_UI_SHOW_GFX))) {
        host_audio_enable(0);
        ui_gfx_viewer();
        host_audio_enable(1);
    }
    return 0;
}

void ui_message_printf(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(ui.message, sizeof ui.message, format, ap);
    va_end(ap);
    const float fps = Machine->drv ? Machine->drv->frames_per_second : 60.0f;
    ui.message_frames = static_cast<int32_t>(fps * 2.0f);
}

int32_t ui_is_setup_menu_shown() { return ui.setup_menu; }
int32_t ui_is_slider_shown() { return ui.sliders; }
int32_t ui_message_frames_left() { return ui.message_frames; }
const char* ui_message_text() { return ui.message; }

void ui_frame_state_reset() { ui = UiState{}; }
