// Video of the Astro Fighter board: see the header. Video RAM byte `offset`
// covers 8 pixels of column group offset >> 8 on row 255 - (offset & 0xFF);
// bit k is pixel k. A set bit shows colour (colour | 1), a clear one the
// (even) colour itself.
#include "boardvideo/astrof.h"

#include <cstring>
#include <new>

#include "core/driver.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/generic.h"
#include "video/palette.h"

// Draws a one-bit-per-pixel screen as it is written: a store into video RAM also records the
// latched colour in a parallel colour RAM and plots the eight pixels at once. Control writes draw
// nothing; they record the new flip, bank or red state and raise a flag. The frame function then
// rebuilds the palette if flagged and replots the screen from the two RAMs when pens moved, flip
// changed or a full refresh is asked for. Video start must come first, since stores are dropped
// without colour RAM.
uint8_t* astrof_colour_latch = nullptr;
int astrof_flip_screen = 0;
int astrof_palette_bank = -1;
int astrof_red_on = -1;

namespace {

uint8_t* astrof_colour_ram = nullptr;
const uint8_t* astrof_colour_prom = nullptr;
int astrof_force_redraw = 0;
int astrof_palette_dirty = 0;

// Both bytes are stored before the bitmap is checked, so a write that cannot be plotted yet still
// shows up at the next full redraw.
void astrof_plot_byte(uint32_t offset, uint32_t data, uint8_t colour) {
    if (!videoram || !astrof_colour_ram || static_cast<int32_t>(offset) >= videoram_size) return;
    videoram[offset] = static_cast<uint8_t>(data);
    astrof_colour_ram[offset] = colour;
    Bitmap* bitmap = Machine->scrbitmap;
    if (!bitmap || !Machine->pens || !pixel_plot_current) return;
    const int total = Machine->drv->total_colors;
    const uint32_t back = Machine->pens[colour % total], fore = Machine->pens[(colour | 1) % total];
    // Offset 0x0123 gives x = 8 and y = 35: pixel k lands at (8 + k, 220), or at (247 - k, 35)
    // when flipped.
    const int x = 8 * static_cast<int>(offset >> 8), y = static_cast<int>(offset & 0xFF);
    for (int k = 0; k < 8; k++) {
        const uint32_t pen = (data >> k) & 1 ? fore : back;
        if (astrof_flip_screen)
            pixel_plot_current(bitmap, 255 - x - k, y, pen);
        else
            pixel_plot_current(bitmap, x + k, 255 - y, pen);
    }
}

void astrof_update_palette() {
    if (!astrof_colour_prom) return;
    const int override = astrof_red_on == 8 ? 1 : 0;
    for (int i = 0; i < Machine->drv->total_colors; i++) {
        // A non-zero bank selects PROM entries 16-31, and the mask wraps larger pen numbers within
        // the 32 entries.
        const uint8_t p = astrof_colour_prom[(i + (astrof_palette_bank ? 16 : 0)) & 0x1F];
        // Two bits per gun weigh 192 and 63, 255 together: p = 0x0D gives red 192, green 255, blue
        // 0, and the override lifts red to 255.
        const int red = ((p & 1) | override) * 192 + (((p >> 1) & 1) | override) * 63;
        const int green = ((p >> 2) & 1) * 192 + ((p >> 3) & 1) * 63;
        const int blue = ((p >> 4) & 1) * 192 + ((p >> 5) & 1) * 63;
        palette_change_color(i, static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue));
    }
}

uint8_t latch() { return astrof_colour_latch ? *astrof_colour_latch : 0; }

}  // namespace

void astrof_reset_state() {
    astrof_flip_screen = astrof_force_redraw = astrof_palette_dirty = 0;
    // No control write can produce -1, so the first one counts as a change and loads the palette.
    astrof_palette_bank = astrof_red_on = -1;
}

// The colours come from the PROM only once the game first writes its colour
// control; until then every pen is black rather than the core's start-up
// colours.
void astrof_palette_init(uint8_t* palette, uint16_t*, const uint8_t* color_prom) {
    // Only the pointer is kept, so the PROM must outlive every later palette update.
    astrof_colour_prom = color_prom;
    if (palette && Machine->drv) std::memset(palette, 0, 3 * static_cast<size_t>(Machine->drv->total_colors));
}

int32_t astrof_video_start() {
    astrof_colour_ram = new (std::nothrow) uint8_t[videoram_size > 0 ? videoram_size : 1]();
    if (!astrof_colour_ram) return 1;
    astrof_palette_bank = astrof_red_on = -1;
    return 0;
}

void astrof_video_stop() {
    delete[] astrof_colour_ram;
    astrof_colour_ram = nullptr;
}

void astrof_videoram_w(uint32_t offset, uint32_t data) { astrof_plot_byte(offset, data, latch() & 0x0E); }

void tomahawk_videoram_w(uint32_t offset, uint32_t data) {
    // Latch bit 0 moves to bit 4, keeping the colour even: latch 0x07 gives 0x16, with 0x17 for
    // set bits.
    astrof_plot_byte(offset, data, static_cast<uint8_t>((latch() & 0x0E) | ((latch() & 1) << 4)));
}

void astrof_video_control1_w(uint32_t, uint32_t data) {
    // Bit 1 of input port 2 enables flipping; while it is clear the current orientation stays.
    if ((read_input_port(2) & 2) && static_cast<int>(data & 1) != astrof_flip_screen) {
        astrof_flip_screen = data & 1;
        astrof_force_redraw = 1;
    }
}

void astrof_video_control2_w(uint32_t, uint32_t data) {
    const int bank = data & 4, red = data & 8;
    if (bank != astrof_palette_bank) astrof_palette_bank = bank, astrof_palette_dirty = 1;
    if (red != astrof_red_on) astrof_red_on = red, astrof_palette_dirty = 1;
}

void tomahawk_video_control2_w(uint32_t, uint32_t data) {
    // This variant has no bank bit, so the first write settles on the lower PROM half.
    if (astrof_palette_bank == -1) astrof_palette_bank = 0, astrof_palette_dirty = 1;
    const int red = data & 8;
    if (red != astrof_red_on) astrof_red_on = red, astrof_palette_dirty = 1;
}

void astrof_draw_screen(Bitmap*, int32_t full_refresh) {
    if (astrof_palette_dirty) {
        astrof_update_palette();
        astrof_palette_dirty = 0;
    }
    // Every colour of the small palette counts as used.
    if (colors_in_use) std::memset(colors_in_use, COLOR_USE_VISIBLE | COLOR_USE_CACHED, size_t(Machine->drv->total_colors));
    // palette_apply_changes stands first so that short-circuiting can never skip it.
    if (palette_apply_changes() || full_refresh || astrof_force_redraw) {
        for (int32_t i = 0; i < videoram_size && videoram && astrof_colour_ram; i++)
            astrof_plot_byte(static_cast<uint32_t>(i), videoram[i], astrof_colour_ram[i]);
    }
    astrof_force_redraw = 0;
}
