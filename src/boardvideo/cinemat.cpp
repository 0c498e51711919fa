// Cinematronics vector video.
//
// The processor hands every line to cinemat_vector_draw, which turns it into
// vector-engine points in 16.16 fixed point with y counted down from the top
// of the screen: a move point only where a line does not start at the last
// end point, then the draw point. Monochrome boards give 16 intensity
// levels on white; the colour boards a 3-bit colour with a bright level.
#include "boardvideo/cinemat.h"

#include <cstdio>
#include <cstring>

#include "core/driver.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/vector.h"

namespace {

// Palette setup runs first: it picks the colour mode, fills the pens and loads any artwork. Video
// start then prepares the artwork's pens and sets the screen height that cinemat_vector_draw needs
// to turn y over. Lines collect in the vector engine's list until an update renders them and
// starts a new list. The Space Wars functions follow the same path, with a control panel in place
// of the overlay and backdrop.
int32_t colour_palette = 0, want_overlay = 0, want_backdrop = 0;
// Borrowed, not copied: the table passed in has to outlive palette setup.
const OverlayElement* overlay_elements = nullptr;
int32_t colour_mode = 0;
int32_t screen_h = 0;
// End of the last line, with y already counted from the top.
int32_t last_x = 0, last_y = 0;
Artwork* backdrop = nullptr;
Artwork* overlay = nullptr;
Artwork* panel1 = nullptr;  // Space Wars' control panel, buttons up
Artwork* panel2 = nullptr;  // and pressed
uint32_t last_buttons = 0;

void set_pen(uint8_t* palette, int pen, int r, int g, int b) {
    palette[3 * pen] = uint8_t(r);
    palette[3 * pen + 1] = uint8_t(g);
    palette[3 * pen + 2] = uint8_t(b);
}

// Mask bits 4, 2 and 1 switch on red, green and blue. A single-pen ramp takes the low value, which
// avoids a division by zero. From 0 to 255 over pens 8 to 23, each step is 17.
void ramp(uint8_t* palette, int mask, int first, int last, int low, int high) {
    for (int i = first; i <= last; ++i) {
        const int v = first == last ? low : low + (high - low) * (i - first) / (last - first);
        set_pen(palette, i, (mask & 4) ? v : 0, (mask & 2) ? v : 0, (mask & 1) ? v : 0);
    }
}

void primaries(uint8_t* palette, uint16_t* colortable) {
    for (int i = 0; i < 8; ++i) set_pen(palette, i, (i & 4) ? 0xFF : 0, (i & 2) ? 0xFF : 0, (i & 1) ? 0xFF : 0);
    for (int i = 0; i < Machine->drv->color_table_len && i < 256; ++i) colortable[i] = uint16_t(i);
}

// Copies nothing if the picture's pens would run past pen 255.
void copy_artwork_colours(uint8_t* palette, const Artwork* a) {
    if (a && a->palette && a->num_colors > 0 && a->first_pen + a->num_colors <= 256)
        std::memcpy(palette + 3 * a->first_pen, a->palette, size_t(a->num_colors) * 3);
}

}  // namespace

// A left of -1 ends each of these lists; cinemat_palette_setup counts elements up to it.
const OverlayElement starcas_overlay[] = {
    {0, 399, 0, 299, 0, 6, 25, 64},  {200, 49, 150, -1, 33, 0, 16, 64}, {200, 38, 150, -1, 32, 15, 0, 64},
    {200, 29, 150, -1, 30, 33, 0, 64}, {-1, 0, 0, 0, 0, 0, 0, 0},
};
const OverlayElement tailg_overlay[] = {{0, 399, 0, 299, 0, 64, 64, 32}, {-1, 0, 0, 0, 0, 0, 0, 0}};
const OverlayElement sundance_overlay[] = {{0, 399, 0, 299, 32, 32, 0, 32}, {-1, 0, 0, 0, 0, 0, 0, 0}};
const OverlayElement solarq_overlay[] = {
    {0, 399, 0, 299, 0, 6, 25, 64}, {0, 399, 0, 19, 31, 0, 12, 64}, {200, 12, 150, -1, 31, 31, 0, 64},
    {-1, 0, 0, 0, 0, 0, 0, 0},
};

void cinemat_vector_draw(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour) {
    const int32_t sy0 = screen_h - y0, sy1 = screen_h - y1;
    if (x0 != last_x || sy0 != last_y) vector_list_append_point(x0 << 16, sy0 << 16, 0, 0);
    // Colour boards use bits 0-2 as the colour and bit 3 for an intensity of 128 instead of 64.
    // Otherwise the line is white and the low four bits are multiplied by 12, so 15 gives 180.
    if (colour_mode) vector_list_append_point(x1 << 16, sy1 << 16, colour & 7, (colour & 8) ? 128 : 64);
    else vector_list_append_point(x1 << 16, sy1 << 16, 7, (colour & 15) * 12);
    last_x = x1;
    last_y = sy1;
}

void cinemat_set_video_options(int32_t colour, int32_t ov, int32_t bd, const OverlayElement* elements) {
    colour_palette = colour;
    want_overlay = ov;
    want_backdrop = bd;
    overlay_elements = elements;
}

void cinemat_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    primaries(palette, colortable);
    ramp(palette, 7, 8, 23, 0, 255);
    const int total = Machine->drv->total_colors;
    const char* name = Machine->gamedrv ? Machine->gamedrv->name : "";
    if (!colour_palette) {
        colour_mode = 0;
        int next = 24;
        char file[64];
        if (want_backdrop) {
            std::snprintf(file, sizeof file, "%sb.png", name);
            backdrop = artwork_read_png_fullscreen(file, 24, total - 24);
            if (backdrop) {
                copy_artwork_colours(palette, backdrop);
                // The overlay's pens start after the backdrop's: with 40 backdrop colours they
                // begin at 64.
                next = 24 + backdrop->num_colors;
            }
        }
        if (want_overlay) {
            std::snprintf(file, sizeof file, "%so.png", name);
            overlay = artwork_read_png_fullscreen(file, next, total - next);
            // The built-in element list is used only when no overlay picture could be read.
            if (!overlay && overlay_elements) {
                int n = 0;
                while (overlay_elements[n].left >= 0) ++n;
                OverlayElement scaled[8];
                // The copy includes the end marker, so at most seven elements fit in the eight
                // places. Scaling works on the copy because the tables are const.
                if (n < 8) {
                    std::memcpy(scaled, overlay_elements, sizeof(OverlayElement) * size_t(n + 1));
                    const Bitmap* screen = Machine->scrbitmap;
                    overlay_scale_elements(scaled, screen ? screen->width : Machine->drv->screen_width,
                                           screen ? screen->height : Machine->drv->screen_height);
                    overlay = overlay_build_from_elements(scaled, next, total - next);
                }
            }
            if (overlay) overlay_build_vector_palette(overlay, palette, total - next);
        }
        return;
    }
    // The colour boards load no artwork and use the pens above the primaries for ramps, which
    // replace the white one at 8 to 23.
    colour_mode = 1;
    ramp(palette, 4, 8, 47, 10, 250);
    ramp(palette, 1, 48, 87, 10, 250);
    ramp(palette, 5, 88, 127, 10, 250);
    ramp(palette, 2, 128, 147, 10, 250);
    ramp(palette, 6, 148, 167, 10, 250);
    ramp(palette, 3, 168, 181, 10, 250);
    ramp(palette, 7, 182, 194, 10, 250);
    // Six runs of ten: (full, half, zero) components by index r 0, g 1, b 2.
    static const int runs[6][3] = {{0, 1, 2}, {0, 2, 1}, {2, 0, 1}, {2, 1, 0}, {1, 0, 2}, {1, 2, 0}};
    for (int r = 0; r < 6; ++r)
        for (int j = 0; j < 10; ++j) {
            // In each run the full component goes from 111 to 255 and the half one from 55 to 127.
            // Run 2 has blue full and red half; the last run ends at pen 254.
            int c[3];
            c[runs[r][0]] = 111 + 16 * j;
            c[runs[r][1]] = 55 + 8 * j;
            c[runs[r][2]] = 0;
            set_pen(palette, 195 + 10 * r + j, c[0], c[1], c[2]);
        }
}

void spacewar_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    colour_mode = 0;
    primaries(palette, colortable);
    for (int k = 0; k < 16; ++k) set_pen(palette, 8 + k, 17 * k, 17 * k, 17 * k);
    const Bitmap* screen = Machine->scrbitmap;
    if (!screen || !core_options.artwork_enabled) return;
    // The panel is as wide as the screen and 16 percent of that in height: 640 wide gives 102
    // lines.
    const int width = screen->width, height = int(screen->width * 0.16);
    panel1 = artwork_read_png_scaled("spacewr1.png", 24, 230, width, height);
    if (!panel1) return;
    const int used = panel1->num_colors;
    // The second picture takes the pens left over by the first, out of 230.
    if (used < 230) panel2 = artwork_read_png_scaled("spacewr2.png", 24 + used, 230 - used, width, height);
    // The update needs both pictures, so the first is given up if the second is not there.
    if (!panel2) {
        artwork_release(panel1);
        panel1 = nullptr;
        return;
    }
    copy_artwork_colours(palette, panel1);
    copy_artwork_colours(palette, panel2);
}

int32_t cinemat_video_start() {
    vector_set_fraction_bits(16);
    if (backdrop) {
        artwork_translate_pens(backdrop);
        artwork_build_blend_tables(backdrop);
    }
    if (overlay) overlay_recompute_pens(overlay);
    const ClipRect v = Machine->drv->visible_area;
    screen_h = v.max_y - v.min_y;
    return vector_engine_start();
}

void cinemat_video_stop() {
    artwork_release(backdrop);
    artwork_release(overlay);
    // Cleared because a later start tests them, and palette setup does not reset them itself.
    backdrop = overlay = nullptr;
    vector_engine_stop();
}

void cinemat_video_update(Bitmap* bitmap, int32_t full_refresh) {
    if (backdrop && overlay) vector_render_over_overlay_and_backdrop(bitmap, overlay, backdrop, full_refresh);
    else if (overlay) vector_render_through_overlay(bitmap, overlay, full_refresh);
    else if (backdrop) vector_render_over_backdrop(bitmap, backdrop, full_refresh);
    else vector_render_list(bitmap);
    // Comes after rendering, so that lines sent from now on belong to the next frame.
    vector_start_new_list();
}

int32_t spacewar_video_start() {
    vector_set_fraction_bits(16);
    if (panel1) artwork_translate_pens(panel1);
    if (panel2) artwork_translate_pens(panel2);
    last_buttons = 0;
    const ClipRect v = Machine->drv->visible_area;
    screen_h = v.max_y - v.min_y;
    return vector_engine_start();
}

void spacewar_video_stop() {
    artwork_release(panel1);
    artwork_release(panel2);
    panel1 = panel2 = nullptr;
    vector_engine_stop();
}

// The vectors above the panel; the panel's ten option buttons drawn lit
// (picture 2) while held.
void spacewar_video_update(Bitmap* bitmap, int32_t full_refresh) {
    if (!panel1 || !panel2 || !panel1->display || !panel2->display) {
        vector_render_list(bitmap);
        vector_start_new_list();
        return;
    }
    const int h = panel1->display->height, w = panel1->display->width;
    const int top = bitmap->height - h;
    // The view ends where the panel begins, which keeps the vectors off it.
    Bitmap view = bitmap_top_rows(Machine->orientation, bitmap, top);
    vector_render_list(&view);
    vector_start_new_list();
    // The whole panel is drawn only on a full refresh; at other times just the changed buttons
    // are.
    if (full_refresh) bitmap_blit(bitmap, panel1->display, 0, 0, 0, top, nullptr, TRANSPARENCY_OPAQUE, 0);
    const float u = float(w) / 1024.0f;
    // Port 2 gives buttons 0-7, and bits 2-3 of port 1 become bits 8-9: a port 1 value of 4 gives
    // 0x100.
    const uint32_t s = (read_input_port(2) & 0xFF) | ((read_input_port(1) << 6) & 0x300);
    const uint32_t changed = full_refresh ? 0x3FF : (s ^ last_buttons);
    static const int position[10] = {3, 8, 4, 9, 1, 6, 2, 7, 5, 0};
    for (int i = 0; i < 10; ++i) {
        if (!(changed & (1u << i))) continue;
        // Maps a button to its place on a panel of two rows of five: button 1 has place 8, which
        // is column 3 of row 1.
        const int f = position[i];
        // The offsets are for a panel 1024 pixels wide and are scaled to its real width. At 512,
        // column 3 starts at (60 + 465) / 2 = 262.
        const ClipRect r{int(u * float(20 * (f % 5) + 465)), int(u * float(20 * (f % 5) + 483)),
                         int(u * float(20 * (f / 5) + 39) + float(top)), int(u * float(20 * (f / 5) + 57) + float(top))};
        // A clear bit means pressed and shows the second picture. The full panel is blitted, but
        // the clip limits it to this button.
        bitmap_blit(bitmap, ((s >> i) & 1) ? panel1->display : panel2->display, 0, 0, 0, top, &r,
                    TRANSPARENCY_OPAQUE, 0);
        host_dirty_mark(r.min_x, r.min_y, r.max_x, r.max_y, 0);
    }
    // Saved after the loop, so the next update compares against what is now on screen.
    last_buttons = s;
}

// Resets only the drawing position and the mode; loaded artwork stays until a video stop.
void cinemat_video_reset_state() {
    last_x = last_y = 0;
    colour_mode = 0;
}
int32_t cinemat_colour_mode() { return colour_mode; }
const Artwork* cinemat_overlay() { return overlay; }
const Artwork* cinemat_backdrop() { return backdrop; }
bool spacewar_panel_loaded() { return panel1 && panel2; }
