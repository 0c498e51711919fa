// Video of the Wiz and Stinger boards.
//
// Column attributes (both layers): 32 pairs, the even byte the column's
// scroll, the odd byte its colour (low 3 bits). Background cells take their
// colour from their column; foreground cells from their column (Stinger,
// Scion) or from the foreground colour RAM (Wiz). Sprites: byte 0 y, byte 1
// code, byte 2 colour, byte 3 x; one with a zero x or y byte is not drawn.
// The palette bank adds 8 to every colour code per step.
#include "boardvideo/wiz.h"

#include "boardvideo/galaxian.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Composes each frame from a background kept in a cached bitmap, a foreground drawn cell by cell
// straight onto the output, and two sprite lists on top. The write handlers keep banks and flips
// in shared variables; cached cells are painted with them, so a change marks the cells dirty and
// the next update repaints them. Both update functions use the same drawing helpers and differ in
// the graphics sets, clip and foreground colours they pass. The RAM pointers must be filled first,
// or the updates draw nothing.
uint8_t* wiz_videoram2 = nullptr;
uint8_t* wiz_colorram2 = nullptr;
uint8_t* wiz_attributesram = nullptr;
uint8_t* wiz_attributesram2 = nullptr;
uint8_t* wiz_sprite_bank = nullptr;
uint8_t* wiz_spriteram2 = nullptr;

int32_t wiz_palette_bank_bits[2] = {0, 0}, wiz_palette_bank = 0;
int32_t wiz_char_bank[2] = {0, 0};
int32_t wiz_flip_x = 0, wiz_flip_y = 0;

namespace {

constexpr ClipRect sprite_clip{16, 255, 16, 239};
// The plain clip mirrored in a 256-pixel line: 255 - 255 = 0 and 255 - 16 = 239. The line range 16
// to 239 mirrors onto itself.
constexpr ClipRect sprite_clip_flipped{0, 239, 16, 239};
// The cache is painted in full because a column scroll can bring any of its lines into view.
constexpr ClipRect whole_screen{0, 255, 0, 255};
int last_bad_sprite_bank = -1;

void set_flag(int32_t& flag, int32_t value) {
    if (flag == value) return;
    flag = value;
    generic_mark_all_dirty();
}

void draw_background(Bitmap* bitmap, int set) {
    const GraphicsSet* gfx = Machine->gfx[set];
    const uint8_t* attr = wiz_attributesram;
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const int c = i & 31, r = i >> 5;
        drawgfx(video_temp_bitmap, gfx, videoram[i], static_cast<uint32_t>(wiz_palette_bank * 8 + (attr[2 * c + 1] & 7)),
                wiz_flip_x, wiz_flip_y, wiz_flip_x ? 8 * (31 - c) : 8 * c, wiz_flip_y ? 8 * (31 - r) : 8 * r,
                &whole_screen, TRANSPARENCY_OPAQUE, 0);
    }
    int scroll[32];
    for (int c = 0; c < 32; c++) {
        const int s = attr[2 * c];
        // As in the foreground, a larger scroll moves a column up, or down when the screen is
        // flipped vertically. With horizontal flip, column c sits at 31 - c and its scroll must
        // move with it.
        scroll[wiz_flip_x ? 31 - c : c] = wiz_flip_y ? s : -s;
    }
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 32, scroll, &Machine->drv->visible_area,
                         TRANSPARENCY_OPAQUE, 0);
}

void draw_foreground(Bitmap* bitmap, bool colour_from_attributes) {
    const GraphicsSet* gfx = Machine->gfx[wiz_char_bank[1]];
    const uint8_t* attr = wiz_attributesram2;
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        const int a = i & 31;
        const int low = colour_from_attributes ? attr[2 * a + 1] : wiz_colorram2[i];
        // Wraps within 256 lines: row 2 with scroll 20 gives 16 - 20 = -4, which becomes 252.
        int y = (8 * (i >> 5) - attr[2 * a]) & 0xFF;
        if (wiz_flip_y) y = 248 - y;
        drawgfx(bitmap, gfx, wiz_videoram2[i], static_cast<uint32_t>(wiz_palette_bank * 8 + (low & 7)), wiz_flip_x,
                wiz_flip_y, wiz_flip_x ? 8 * (31 - a) : 8 * a, y, &Machine->drv->visible_area, TRANSPARENCY_ONE_PEN,
                0);
    }
}

void draw_sprites(Bitmap* bitmap, const uint8_t* ram, int set, const ClipRect* clip) {
    const GraphicsSet* gfx = Machine->gfx[set];
    // Runs from the eighth entry down to the first, so an earlier entry covers a later one where
    // they overlap.
    for (int offs = 0x20 - 4; offs >= 0; offs -= 4) {
        const uint8_t* s = ram + offs;
        if (!s[3] || !s[0]) continue;
        const int x = wiz_flip_x ? 240 - s[3] : s[3];
        const int y = wiz_flip_y ? s[0] : 240 - s[0];
        drawgfx(bitmap, gfx, s[1], static_cast<uint32_t>(wiz_palette_bank * 8 + (s[2] & 7)), wiz_flip_x, wiz_flip_y,
                x, y, clip, TRANSPARENCY_ONE_PEN, 0);
    }
}

// Both boards need all of these pointers, so a Stinger map must also supply the foreground colour
// RAM and the sprite bank byte, which its own update does not read.
bool ready() {
    return videoram && video_dirty_cells && video_temp_bitmap && spriteram && wiz_videoram2 && wiz_colorram2 &&
           wiz_attributesram && wiz_attributesram2 && wiz_spriteram2 && wiz_sprite_bank;
}

}  // namespace

void wiz_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    auto gun = [](uint32_t v) {
        // The four weights add up to 255, so a nibble of 15 is full brightness and 5 gives 14 + 66
        // = 80.
        return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 66 * ((v >> 2) & 1) + 144 * ((v >> 3) & 1));
    };
    for (int i = 0; i < 256; i++) {
        palette[3 * i] = gun(color_prom ? color_prom[i] : 0);
        palette[3 * i + 1] = gun(color_prom ? color_prom[i + 256] : 0);
        palette[3 * i + 2] = gun(color_prom ? color_prom[i + 512] : 0);
    }
    for (int i = 0; i < Machine->drv->color_table_len; i++) colortable[i] = static_cast<uint16_t>(i);
}

void wiz_attributes_w(uint32_t offset, uint32_t data) { galaxian_column_attr_store(wiz_attributesram, offset, data); }

void wiz_palette_bank_w(uint32_t offset, uint32_t data) {
    int32_t& bit = wiz_palette_bank_bits[offset & 1];
    const int32_t v = static_cast<int32_t>(data & 1);
    if (bit == v) return;
    bit = v;
    // The two bits make bank 0 to 3, so colour codes run up to 3 * 8 + 7 = 31.
    wiz_palette_bank = wiz_palette_bank_bits[0] + 2 * wiz_palette_bank_bits[1];
    generic_mark_all_dirty();
}

void wiz_char_bank_w(uint32_t offset, uint32_t data) {
    set_flag(wiz_char_bank[offset & 1], static_cast<int32_t>(data & 1));
}

void wiz_flip_x_w(uint32_t, uint32_t data) { set_flag(wiz_flip_x, data ? 1 : 0); }
void wiz_flip_y_w(uint32_t, uint32_t data) { set_flag(wiz_flip_y, data ? 1 : 0); }

void wiz_sound_command_w(uint32_t offset, uint32_t data) {
    if (data != 0x90) write_sound_latch1_w(offset, data);
}

int32_t wiz_vh_start() {
    last_bad_sprite_bank = -1;
    return generic_vh_start();
}

void wiz_reset_state() {
    wiz_palette_bank_bits[0] = wiz_palette_bank_bits[1] = wiz_palette_bank = 0;
    wiz_char_bank[0] = wiz_char_bank[1] = 0;
    wiz_flip_x = wiz_flip_y = 0;
}

void wiz_video_update(Bitmap* bitmap, int32_t) {
    if (!ready()) return;
    draw_background(bitmap, 2 + wiz_char_bank[1] + 2 * wiz_char_bank[0]);
    draw_foreground(bitmap, false);
    const ClipRect* clip = wiz_flip_x ? &sprite_clip_flipped : &sprite_clip;
    draw_sprites(bitmap, wiz_spriteram2, 6, clip);
    const uint8_t* first = spriteram;
    // The first entry speaks for the whole list: if it is visible and its code has bit 7 clear,
    // the list uses set 8. If it is blank or has the bit set, the bank byte decides.
    if (!(first[1] & 0x80) && first[3] && first[0]) {
        draw_sprites(bitmap, spriteram, 8, clip);
        return;
    }
    // Only bank values 0 and 1 name a sprite set (7 and 8).
    const int bank = *wiz_sprite_bank;
    if (bank <= 1) {
        draw_sprites(bitmap, spriteram, 7 + bank, clip);
    } else if (bank != last_bad_sprite_bank) {
        // Remembering the value logs it once when it appears, not on each frame.
        last_bad_sprite_bank = bank;
        logerror("Wiz video: sprite bank %d names no sprite set; the first sprite list is not drawn\n", bank);
    }
}

void stinger_video_update(Bitmap* bitmap, int32_t) {
    if (!ready()) return;
    draw_background(bitmap, 2 + wiz_char_bank[0]);
    draw_foreground(bitmap, true);
    draw_sprites(bitmap, wiz_spriteram2, 4, &Machine->drv->visible_area);
    draw_sprites(bitmap, spriteram, 5, &Machine->drv->visible_area);
}
