// The on-screen user interface in its least form: the UI font, the UI area,
// the start-up screens that wait for their keys, the per-frame pass that ends
// the game on UI Cancel, and the message line. Menus, sliders and text
// drawing come with the full interface.
#include <cstdarg>
#include <cstdio>
#include <utility>
#include <vector>

#include "core/driver.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/input.h"
#include "core/machine.h"
#include "core/ui_services.h"
#include "video/gfxdecode.h"
#include "video/snapshot.h"

namespace {

// Pens of the UI font: background black, foreground white.
uint16_t ui_font_colortable[4] = {0, 1, 1, 0};

char message_text[256];
int32_t message_frames = 0;

// Shows frames until O then K (or UI Left then UI Right) are typed; 1 when
// UI Cancel is pressed instead. Keys are tested for new presses, so keys held
// from an earlier screen do not count.
int32_t wait_for_acknowledgement() {
    int stage = 0;
    for (;;) {
        if (ui_control_pressed(IPT_UI_CANCEL)) return 1;
        bool first = input_code_pressed_once(KEYCODE_O) | ui_control_pressed(IPT_UI_LEFT);
        bool second = input_code_pressed_once(KEYCODE_K) | ui_control_pressed(IPT_UI_RIGHT);
        if (stage == 0 && first)
            stage = 1;
        else if (stage == 1 && second)
            return 0;
        host_frame_update();
    }
}

// Shows frames until none of the acknowledgement keys is held.
void wait_for_release() {
    for (;;) {
        bool held = input_code_state(KEYCODE_O) || input_code_state(KEYCODE_K) ||
                    input_seq_is_pressed(input_type_default_seq(IPT_UI_LEFT)) ||
                    input_seq_is_pressed(input_type_default_seq(IPT_UI_RIGHT));
        if (!held) return;
        host_frame_update();
    }
}

}  // namespace

void ui_startup() {
    snapshot_counter = 0;
    message_text[0] = '\0';
    message_frames = 0;
}

void ui_text_at(const char* text, int32_t x, int32_t y) {
    (void)text;
    (void)x;
    (void)y;
}

int32_t ui_frame_update() {
    if (message_frames > 0) message_frames--;
    if (ui_control_pressed(IPT_UI_SNAPSHOT)) host_snapshot_save(Machine->scrbitmap);
    return ui_control_pressed(IPT_UI_CANCEL) ? 1 : 0;
}

void ui_message_printf(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(message_text, sizeof message_text, format, ap);
    va_end(ap);
    float fps = Machine->drv ? Machine->drv->frames_per_second : 60.0f;
    message_frames = static_cast<int32_t>(fps * 2.0f);
}

int32_t ui_disclaimer_screen() { return wait_for_acknowledgement(); }

int32_t ui_game_warnings_screen() {
    if (!Machine->gamedrv || !(Machine->gamedrv->flags & GAME_WARNING_MASK)) return 0;
    if (wait_for_acknowledgement()) return 1;
    if (Machine->scrbitmap) host_bitmap_clear(Machine->scrbitmap);
    wait_for_release();
    return 0;
}

GraphicsSet* ui_font_create() {
    int32_t w = 12, h = 16;
    if (Machine->drv && (Machine->drv->video_attributes & VIDEO_WIDE_UI_FONT)) {
        w = 12;
        h = 8;
    } else if (Machine->uiwidth < 420 || Machine->uiheight < 420) {
        w = 6;
        h = 8;
    }
    // The glyphs arrive with the full interface; until then the font is a set
    // of blank cells of the right size.
    GraphicsLayout layout;
    layout.width = static_cast<uint16_t>(w);
    layout.height = static_cast<uint16_t>(h);
    layout.total = 128;
    layout.planes = 1;
    for (int i = 0; i < w; i++) layout.xoffset[i] = static_cast<uint32_t>(i);
    for (int j = 0; j < h; j++) layout.yoffset[j] = static_cast<uint32_t>(j * w);
    layout.charincrement = static_cast<uint32_t>(w * h);
    std::vector<uint8_t> blank(static_cast<size_t>(layout.total * layout.charincrement / 8 + 1), 0);
    GraphicsSet* font = gfx_set_decode(blank.data(), &layout, static_cast<uint32_t>(blank.size()));
    if (!font) return nullptr;
    font->colortable = ui_font_colortable;
    font->total_colors = 2;
    Machine->uifontwidth = w;
    Machine->uifontheight = h;
    return font;
}

void ui_set_visible_area(int32_t min_x, int32_t min_y, int32_t max_x, int32_t max_y) {
    int32_t x = min_x, y = min_y, w = max_x - min_x + 1, h = max_y - min_y + 1;
    if (Machine->ui_orientation & ORIENTATION_SWAP_XY) {
        std::swap(x, y);
        std::swap(w, h);
    }
    Machine->uixmin = x;
    Machine->uiymin = y;
    Machine->uiwidth = w;
    Machine->uiheight = h;
}
