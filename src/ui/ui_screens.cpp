// The screens before a game runs: the legal acknowledgement (only while the
// game has no settings file), the warnings about the game's known problems,
// and the game information, which is also a page of the setup menu. Each
// waits for the user inside its own loop, showing frames meanwhile; a
// refusal (UI Cancel) returns to the game list without running the game.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "core/cpuintrf.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/input.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "ui/ui.h"
#include "video/png.h"

namespace {

// Appends formatted text to a string that grows as needed.
void append(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void append(std::string& out, const char* format, ...) {
    va_list ap, again;
    va_start(ap, format);
    va_copy(again, ap);
    const int n = std::vsnprintf(nullptr, 0, format, ap);
    va_end(ap);
    if (n > 0) {
        const size_t at = out.size();
        out.resize(at + static_cast<size_t>(n) + 1);
        std::vsnprintf(out.data() + at, static_cast<size_t>(n) + 1, format, again);
        out.resize(at + static_cast<size_t>(n));
    }
    va_end(again);
}

// A frequency after the prefix, as MHz with six decimals from 1,000,000 Hz
// up, else as kHz with three.
void append_clock(std::string& out, const char* prefix, int32_t clock) {
    if (clock >= 1000000)
        append(out, "%s%d.%06d MHz", prefix, clock / 1000000, clock % 1000000);
    else
        append(out, "%s%d.%03d kHz", prefix, clock / 1000, clock % 1000);
}

void clear_screen() {
    if (Machine->scrbitmap) host_bitmap_clear(Machine->scrbitmap);
}

// Waits for O then K (or UI Left then UI Right), showing frames; 1 when
// UI Cancel comes first. Both keys are tested every pass, so O and K going
// down together count; other keys in between change nothing.
int32_t acknowledgement() {
    int stage = 0;
    do {
        host_frame_update();
        host_joystick_poll();
        if (ui_control_pressed(static_cast<int32_t>(IPT_UI_CANCEL))) return 1;
        const bool first = input_code_pressed_once(KEYCODE_O) != 0;
        const bool left = ui_control_pressed(static_cast<int32_t>(IPT_UI_LEFT)) != 0;
        if (first || left) stage = 1;
        const bool second = input_code_pressed_once(KEYCODE_K) != 0;
        const bool right = ui_control_pressed(static_cast<int32_t>(IPT_UI_RIGHT)) != 0;
        if (stage == 1 && (second || right)) stage = 2;
    } while (stage != 2);
    return 0;
}

const char* text_or_empty(const char* s) { return s ? s : ""; }

// The known problems of a game with warning flags, and for a game that does
// not work its working relatives.
std::string warnings_text(const GameEntry* game) {
    std::string text = "There are known problems with this game:\n\n";
    const uint32_t flags = game->flags;
    if (flags & GAME_COLOURS_INEXACT) text += "The colors aren't 100% accurate.\n";
    if (flags & GAME_COLOURS_WRONG) text += "The colors are completely wrong.\n";
    if (flags & GAME_SOUND_INEXACT) text += "The sound emulation isn't 100% accurate.\n";
    if (flags & GAME_SILENT) text += "The game lacks sound.\n";
    if (flags & GAME_NO_COCKTAIL_FLIP) text += "Screen flipping in cocktail mode is not supported.\n";
    if (flags & GAME_BROKEN) {
        text = "THIS GAME DOESN'T WORK PROPERLY";
        const GameEntry* main = game;
        if (game->clone_of && !(game->clone_of->flags & GAME_NOT_A_GAME)) main = game->clone_of;
        bool first = true;
        for (int i = 0; game_list && game_list[i]; i++) {
            const GameEntry* g = game_list[i];
            if ((g == main || g->clone_of == main) && !(g->flags & GAME_BROKEN)) {
                if (first) text += "\n\nThere are working clones of this game. They are:\n\n";
                first = false;
                append(text, "%s\n", text_or_empty(g->name));
            }
        }
    }
    text += "\n\nType OK to continue";
    return text;
}

}  // namespace

int32_t ui_disclaimer_screen() {
    std::string text =
        "Usage of emulators in conjunction with ROMs you don't own is forbidden by copyright law.\n\n"
        "IF YOU ARE NOT LEGALLY ENTITLED TO PLAY \"";
    text += text_or_empty(Machine->gamedrv ? Machine->gamedrv->description : nullptr);
    text += "\" ON THIS EMULATOR, PRESS ESC.\n\nOtherwise, type OK to continue";
    ui_show_text_box(text.c_str());
    if (acknowledgement()) return 1;
    clear_screen();
    host_frame_update();
    return 0;
}

int32_t ui_game_warnings_screen() {
    const GameEntry* game = Machine->gamedrv;
    if (game && (game->flags & GAME_WARNING_MASK)) {
        ui_show_text_box(warnings_text(game).c_str());
        if (acknowledgement()) return 1;
    }

    // Keys still going down from the acknowledgement do not end the game
    // information: only a key pressed afterwards does.
    clear_screen();
    while (input_code_scan_new_press() != KEY_SEQ_END) {
    }

    while (ui_page_game_info(0) == 1) {
        host_frame_update();
        host_joystick_poll();
    }

    clear_screen();
    for (int i = 0; i < 4; i++) host_frame_update();
    return 0;
}

int32_t ui_page_game_info(int32_t state) {
    const GameEntry* game = Machine->gamedrv;
    const MachineDescription* drv = Machine->drv;
    if (!game || !drv) return state == 0 ? 0 : state;

    std::string text;
    append(text, "%s\n%s %s\n\nCPU:\n", text_or_empty(game->description), text_or_empty(game->year),
           text_or_empty(game->manufacturer));
    for (int i = 0; i < MAX_CPU && drv->cpu[i].cpu_type != 0; i++) {
        const CpuSlot& cpu = drv->cpu[i];
        append(text, "%s ", name_of_cpu_type(cpu.cpu_type));
        append_clock(text, "", cpu.clock);
        if (cpu.cpu_type & CPU_AUDIO_FLAG) text += " (sound)";
        text += "\n";
    }
    text += "\nSound";
    if (drv->sound_attributes & SOUND_STEREO) text += " (stereo)";
    text += ":\n";
    for (int i = 0; i < MAX_SOUND && drv->sound[i].sound_type != 0; i++) {
        const SoundSlot* slot = &drv->sound[i];
        const int32_t count = sound_slot_chip_count(slot);
        if (count) append(text, "%dx", count);
        text += text_or_empty(sound_slot_name(slot));
        const int32_t clock = sound_slot_clock(slot);
        if (clock) append_clock(text, " ", clock);
        text += "\n";
    }
    if (drv->video_attributes & VIDEO_VECTOR_DISPLAY) {
        text += "\nVector Game\n";
    } else {
        const ClipRect& v = drv->visible_area;
        append(text, "\nScreen resolution:\n%d x %d (%s) %f Hz\n", v.max_x - v.min_x + 1, v.max_y - v.min_y + 1,
               (game->flags & ORIENTATION_SWAP_XY) ? "V" : "H", static_cast<double>(drv->frames_per_second));
    }

    if (state == 0) {
        append(text, "\n\tVORN %s\n\tPress any key", png_version_text);
        ui_draw_box(0, 0, Machine->uiwidth, Machine->uiheight);
        ui_show_text_box(text.c_str());
        // UI Cancel held ends it too: a closed window holds Escape, which
        // the drain above may already have taken as seen.
        if (input_code_scan_new_press() != KEY_SEQ_END || input_seq_is_pressed(input_type_default_seq(IPT_UI_CANCEL))) {
            screen_clear_pending = 1;
            return 0;
        }
        return 1;
    }

    append(text, "\n\t%c Return to Main Menu %c", UI_GLYPH_ARROW_RIGHT, UI_GLYPH_ARROW_LEFT);
    ui_show_text_box(text.c_str());
    if (ui_control_pressed(static_cast<int32_t>(IPT_UI_SELECT)) || ui_control_pressed(static_cast<int32_t>(IPT_UI_CANCEL))) {
        screen_clear_pending = 1;
        return 0;
    }
    if (ui_control_pressed(static_cast<int32_t>(IPT_UI_CONFIGURE))) {
        screen_clear_pending = 1;
        return -1;
    }
    return state;
}
