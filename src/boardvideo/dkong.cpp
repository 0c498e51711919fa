// Donkey Kong board video: see the header.
#include "boardvideo/dkong.h"

#include "core/driver.h"
#include "core/machine.h"
#include "core/random.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"

namespace {

// Turns register writes, PROMs and video RAM into the board's picture. Handlers for the banks and
// the flip change shared state and mark the character cells dirty. The update functions redraw
// dirty cells into a cached bitmap, copy it to the screen and draw sprites on top, with the radar
// in between on Radar Scope. A palette decoder must run first, since it also sets colour_codes,
// without which no character is redrawn.
int32_t char_bank = 0;
int32_t palette_bank = 0;
int32_t flip_screen = 0;   // outlives games
int32_t radar_enable = 0;  // outlives games
const uint8_t* colour_codes = nullptr;

int bit(uint8_t v, int n) { return (v >> n) & 1; }

// Marks the cells only on a real change, so repeating a value costs no full redraw. Without the
// marking, the cached bitmap would keep the old look.
void set_drawing_value(int32_t& value, int32_t v) {
    if (value == v) return;
    value = v;
    generic_mark_all_dirty();
}

}  // namespace

// Each colour is spread over two 256-byte halves and inverted. The weights of a channel add up to
// 255, so a = 0x00, b = 0x0E gives red 0, green 255, blue 255.
void dkong_palette_from_proms(uint8_t* palette, uint16_t*, const uint8_t* color_prom) {
    for (int i = 0; i < 256; i++) {
        const uint8_t a = color_prom[i], b = color_prom[0x100 + i];
        *palette++ = static_cast<uint8_t>(255 - (0x21 * bit(b, 1) + 0x47 * bit(b, 2) + 0x97 * bit(b, 3)));
        *palette++ = static_cast<uint8_t>(255 - (0x21 * bit(a, 2) + 0x47 * bit(a, 3) + 0x97 * bit(b, 0)));
        *palette++ = static_cast<uint8_t>(255 - (0x55 * bit(a, 0) + 0xAA * bit(a, 1)));
    }
    // Keeps a pointer, not a copy: the PROM data must stay valid while characters are drawn.
    colour_codes = color_prom + 0x200;
}

void dkong3_palette_from_proms(uint8_t* palette, uint16_t*, const uint8_t* color_prom) {
    auto nibble = [](uint8_t v) {
        return 255 - (0x0E * bit(v, 0) + 0x1F * bit(v, 1) + 0x43 * bit(v, 2) + 0x8F * bit(v, 3));
    };
    for (int i = 0; i < 256; i++) {
        const uint8_t a = color_prom[i], b = color_prom[0x100 + i];
        *palette++ = static_cast<uint8_t>(nibble(static_cast<uint8_t>(a >> 4)));
        *palette++ = static_cast<uint8_t>(nibble(a & 0x0F));
        *palette++ = static_cast<uint8_t>(nibble(b & 0x0F));
    }
    colour_codes = color_prom + 0x200;
}

int32_t dkong_video_start() {
    char_bank = 0;
    palette_bank = 0;
    return generic_vh_start();
}

void dkong_char_bank_w(uint32_t, uint32_t data) { set_drawing_value(char_bank, static_cast<int32_t>(data & 1)); }
void dkong3_char_bank_w(uint32_t, uint32_t data) { set_drawing_value(char_bank, static_cast<int32_t>(~data & 1)); }
// Inverted: a written 0 turns the flip on.
void dkong_flip_w(uint32_t, uint32_t data) { set_drawing_value(flip_screen, static_cast<int32_t>(~data & 1)); }

// The offset picks one of two bank bits and bit 0 of the data sets or clears it: with bank 1,
// writing 1 at offset 1 gives 3.
void dkong_palette_select_w(uint32_t offset, uint32_t data) {
    const int32_t mask = 1 << (offset & 1);
    set_drawing_value(palette_bank, (data & 1) ? (palette_bank | mask) : (palette_bank & ~mask));
}

void radarscp_radar_enable_w(uint32_t, uint32_t data) { radar_enable = static_cast<int32_t>(data & 1); }
void radarscp_radar_pen_w(uint32_t, uint32_t) { palette_change_color(257, 0, 0, 255); }

void dkong_render_chars(Bitmap* bitmap) {
    const ClipRect& visible = Machine->drv->visible_area;
    if (video_temp_bitmap && videoram && video_dirty_cells && colour_codes) {
        for (int cell = videoram_size - 1; cell >= 0; cell--) {
            if (!video_dirty_cells[cell]) continue;
            video_dirty_cells[cell] = 0;
            const int sx = cell & 31, sy = (cell >> 5) & 31;
            const uint32_t code = static_cast<uint32_t>(char_bank * 256 + videoram[cell]);
            // One PROM byte serves four rows: column 5, row 13 reads entry 5 + 32 * 3 = 101. A low
            // nibble of 10 in palette bank 2 gives colour 42.
            const uint32_t colour = static_cast<uint32_t>((colour_codes[sx + 32 * (sy >> 2)] & 0x0F) + palette_bank * 16);
            const int x = flip_screen ? (31 - sx) * 8 : sx * 8, y = flip_screen ? (31 - sy) * 8 : sy * 8;
            drawgfx(video_temp_bitmap, Machine->gfx[0], code, colour, flip_screen, flip_screen, x, y, &visible,
                    TRANSPARENCY_OPAQUE, 0);
        }
    }
    // Copied even when no cell was dirty, because this also wipes the previous frame's sprites.
    if (video_temp_bitmap) bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
}

void dkong_render_sprites(Bitmap* bitmap) {
    if (!spriteram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int offs = 0; offs + 3 < spriteram_size; offs += 4) {
        const uint8_t* s = spriteram + offs;
        if (s[0] == 0) continue;
        // Bit 6 of byte 2 becomes code bit 7, since bit 7 of byte 1 is the vertical flip: 0x05
        // with 0x40 gives 0x85.
        const uint32_t code = static_cast<uint32_t>((s[1] & 0x7F) + 2 * (s[2] & 0x40));
        const uint32_t colour = static_cast<uint32_t>((s[2] & 0x0F) + palette_bank * 16);
        // The normal and flipped positions add up to 240 on both axes, which mirrors a 16-pixel
        // sprite within 256 pixels: s[0] = 87 gives y = 160, or 80 flipped.
        if (!flip_screen)
            drawgfx(bitmap, Machine->gfx[1], code, colour, bit(s[2], 7), bit(s[1], 7), s[3] - 8, 247 - s[0], &visible,
                    TRANSPARENCY_ONE_PEN, 0);
        else
            drawgfx(bitmap, Machine->gfx[1], code, colour, !bit(s[2], 7), !bit(s[1], 7), 248 - s[3], s[0] - 7,
                    &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

// The table's bytes give x / 4 in bits 0-6 and mark a star with bit 7; a row
// ends where x stops rising. The walk ends at the region's end.
void radarscp_render_radar(Bitmap* bitmap) {
    const uint8_t* table = memory_region_base(MEMREGION_GFX3);
    const int32_t size = memory_region_size(MEMREGION_GFX3);
    if (!table || size <= 0) return;
    const ClipRect& visible = Machine->drv->visible_area;
    int32_t at = flip_screen ? 0 : 0x400;
    if (at >= size) return;
    const uint32_t star_pen = Machine->pens[256], radar_pen = Machine->pens[257];
    int y = visible.min_y;
    int x = 4 * (table[at] & 0x7F);
    while (y <= visible.max_y) {
        if (x >= visible.min_x && x <= visible.max_x) {
            if (table[at] & 0x80) {
                if (vorn_rand() & 1) pixel_plot_current(bitmap, x, y, star_pen);
            } else if (radar_enable) {
                pixel_plot_current(bitmap, x, y, radar_pen);
            }
        }
        if (++at >= size) break;
        const int next = 4 * (table[at] & 0x7F);
        // An equal x also starts a new row, so two bytes 0x10 in succession plot x = 64 on two
        // rows.
        if (next <= x) y++;
        x = next;
    }
}

void dkong_video_update(Bitmap* bitmap, int32_t) {
    dkong_render_chars(bitmap);
    dkong_render_sprites(bitmap);
}

void radarscp_video_update(Bitmap* bitmap, int32_t) {
    palette_change_color(256, 255, 0, 0);
    // Must come before the characters: when pens change, the cached bitmap still holds the old
    // ones and every cell has to be redrawn.
    if (palette_apply_changes()) generic_mark_all_dirty();
    dkong_render_chars(bitmap);
    radarscp_render_radar(bitmap);
    dkong_render_sprites(bitmap);
}

DkongVideoState dkong_video_state() { return {char_bank, palette_bank, flip_screen, radar_enable}; }

void dkong_video_reset_for_test() {
    flip_screen = 0;
    radar_enable = 0;
}
