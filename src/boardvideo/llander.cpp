// Lunar Lander's panel. The palette set-up loads the unlit panel picture and,
// when it loads, the lit one, both scaled to the screen's width and 0.16 of
// it in height; without both there is no panel and the vectors use the whole
// screen. With a panel the vectors are drawn above it, the unlit picture is
// copied below on every full refresh, and each lamp whose state changed (or
// every lamp on a full refresh) is copied from the lit or unlit picture
// inside its rectangle.
#include "boardvideo/llander.h"

#include "boardvideo/avgdvg.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/artwork.h"
#include "video/bitmap.h"
#include "video/vector.h"

namespace {

Artwork* unlit = nullptr;
Artwork* lit = nullptr;
int lamp_on[5] = {};
bool lamp_marked[5] = {};

// Lamp rectangles (x1, x2, y1, y2) in 800-unit panel coordinates.
constexpr int LAMP_RECT[5][4] = {
    {0, 205, 0, 127}, {206, 343, 0, 127}, {344, 481, 0, 127}, {482, 616, 0, 127}, {617, 799, 0, 127}};

bool have_panel() { return unlit && lit && unlit->display && lit->display; }

void copy_palette(uint8_t* palette, const Artwork* a) {
    const int total = Machine->drv ? Machine->drv->total_colors : 256;
    for (int i = 0; i < a->num_colors && a->first_pen + i < total; i++)
        for (int c = 0; c < 3; c++) palette[3 * (a->first_pen + i) + c] = a->palette[3 * i + c];
}

void release() {
    if (unlit) artwork_release(unlit);
    if (lit) artwork_release(lit);
    unlit = lit = nullptr;
}

}  // namespace

void llander_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    avgdvg_white_palette_setup(palette, colortable, prom);
    release();
    const Bitmap* screen = Machine->scrbitmap;
    if (!screen || !core_options.artwork_enabled) return;
    const int w = screen->width, h = static_cast<int>(w * 0.16);
    unlit = artwork_read_png_scaled("llander.png", 24, 230, w, h);
    if (!unlit) return;
    const int used = unlit->num_colors;
    if (used < 230) lit = artwork_read_png_scaled("llander1.png", 24 + used, 230 - used, w, h);
    if (!lit) {
        release();
        return;
    }
    for (int k = 0; k < 16; k++)
        palette[3 * (8 + k)] = palette[3 * (8 + k) + 1] = palette[3 * (8 + k) + 2] = static_cast<uint8_t>(17 * k);
    copy_palette(palette, unlit);
    copy_palette(palette, lit);
}

int32_t llander_video_start() {
    if (avgdvg_video_start_dvg()) return 1;
    if (have_panel()) {
        for (int i = 0; i < 5; i++) {
            lamp_on[i] = 0;
            lamp_marked[i] = true;
        }
        artwork_translate_pens(unlit);
        artwork_translate_pens(lit);
    }
    return 0;
}

void llander_video_stop() {
    avgdvg_video_stop_dvg();
    release();
}

void llander_video_update(Bitmap* bitmap, int32_t full_refresh) {
    if (!have_panel()) {
        avgdvg_draw_screen_dvg(bitmap, full_refresh);
        return;
    }
    const int ph = unlit->display->height, pw = unlit->display->width;
    const int top = bitmap->height - ph;
    Bitmap view = bitmap_top_rows(Machine->orientation, bitmap, top);
    avgdvg_draw_screen_dvg(&view, full_refresh);
    if (full_refresh) {
        const ClipRect all{0, bitmap->width - 1, top, bitmap->height - 1};
        bitmap_blit(bitmap, unlit->display, 0, 0, 0, top, &all, TRANSPARENCY_OPAQUE, 0);
        host_dirty_mark(all.min_x, all.min_y, all.max_x, all.max_y, 0);
    }
    const float f = static_cast<float>(pw) / 800.0f;
    for (int i = 0; i < 5; i++) {
        if (!lamp_marked[i] && !full_refresh) continue;
        const int* r = LAMP_RECT[i];
        const ClipRect clip{static_cast<int>(f * r[0]), static_cast<int>(f * r[1]),
                            static_cast<int>(top + f * r[2]), static_cast<int>(top + f * r[3])};
        bitmap_blit(bitmap, lamp_on[i] ? lit->display : unlit->display, 0, 0, 0, top, &clip, TRANSPARENCY_OPAQUE,
                    0);
        host_dirty_mark(clip.min_x, clip.min_y, clip.max_x, clip.max_y, 0);
        lamp_marked[i] = false;
    }
}

void llander_lamps_w(uint32_t, uint32_t data) {
    for (int i = 0; i < 5; i++) {
        const int on = (data >> (4 - i)) & 1;
        if (on != lamp_on[i]) {
            lamp_on[i] = on;
            lamp_marked[i] = true;
        }
    }
}

bool llander_panel_loaded() { return have_panel(); }
int llander_lamp(int i) { return lamp_on[i % 5]; }

void llander_panel_reset_for_tests() {
    for (int i = 0; i < 5; i++) {
        lamp_on[i] = 0;
        lamp_marked[i] = false;
    }
}
