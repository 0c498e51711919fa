// Video of the Mikie board.
//
// Characters: attribute bits 0-3 colour (the bank supplies bits 4-6), bit 5
// code bit 8, bit 6 flip x, bit 7 flip y. Sprites of 4 bytes: b0 colour in
// bits 0-3, bit 4 clear flips x, bit 5 flips y, bit 6 code bit 7; b1 y (drawn
// at 244 - b1); b2 code bits 0-5, bit 6 the second graphics set, bit 7 code
// bit 6; b3 x.
#include "boardvideo/mikie.h"

#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/drawgfx.h"
#include "video/generic.h"

int32_t mikie_palette_bank = 0;
int32_t mikie_flip = 0;

void mikie_palette_bank_w(uint32_t, uint32_t data) {
    const int32_t bank = static_cast<int32_t>(data & 7);
    // The cells in the temporary bitmap were drawn with the old bank, so a real change must
    // repaint them all; rewriting the same value costs nothing.
    if (bank == mikie_palette_bank) return;
    mikie_palette_bank = bank;
    generic_mark_all_dirty();
}

void mikie_flip_w(uint32_t, uint32_t data) {
    const int32_t flip = static_cast<int32_t>(data & 1);
    if (flip == mikie_flip) return;
    mikie_flip = flip;
    generic_mark_all_dirty();
}

void mikie_video_reset_state() { mikie_palette_bank = 0, mikie_flip = 0; }

void mikie_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    if (!color_prom || !Machine || !Machine->drv) return;
    const int32_t length = memory_region_size(MEMREGION_PROMS);
    // Reads past the end of the PROM region give 0xFF, which is full intensity for a gun and 15
    // for a lookup nibble.
    auto prom = [&](int32_t i) -> uint8_t { return i >= 0 && i < length ? color_prom[i] : 0xFF; };
    auto gun = [](uint8_t b) {
        return static_cast<uint8_t>(14 * (b & 1) + 31 * ((b >> 1) & 1) + 67 * ((b >> 2) & 1) + 143 * ((b >> 3) & 1));
    };
    for (int32_t i = 0; i < 256; i++) {
        *palette++ = gun(prom(i));
        *palette++ = gun(prom(0x100 + i));
        *palette++ = gun(prom(0x200 + i));
    }
    const int32_t table = Machine->drv->color_table_len;
    // Entries beyond the driver's colour table are dropped, so a shorter table is not overrun.
    auto store = [&](int32_t entry, int32_t value) {
        if (entry >= 0 && entry < table) colortable[entry] = static_cast<uint16_t>(value);
    };
    for (int32_t j = 0; j < 8; j++)
        for (int32_t k = 0; k < 256; k++) {
            // Each of the 8 banks owns 32 colours: the first 2048 entries use the upper 16, the
            // next 2048 the lower 16. With j = 2, k = 5 and a nibble of 9 in both PROMs, entry 517
            // gets 9 + 64 + 16 = 89 and entry 2565 gets 73.
            store(k + 256 * j, (prom(0x300 + k) & 0x0F) + 32 * j + 16);
            store(2048 + k + 256 * j, (prom(0x400 + k) & 0x0F) + 32 * j);
        }
}

void mikie_video_update(Bitmap* bitmap, int32_t) {
    if (!videoram || !colorram || !spriteram || !video_dirty_cells || !video_temp_bitmap) return;
    const ClipRect& visible = Machine->drv->visible_area;
    // A bank step is 16 colour codes, so bank 3 turns attribute colour 5 into 53.
    const uint32_t bank = static_cast<uint32_t>(mikie_palette_bank) * 16;
    for (int32_t n = videoram_size - 1; n >= 0; n--) {
        if (!video_dirty_cells[n]) continue;
        video_dirty_cells[n] = 0;
        const uint8_t a = colorram[n];
        int sx = n % 32, sy = n / 32;
        int flipx = (a >> 6) & 1, flipy = (a >> 7) & 1;
        // A flipped screen mirrors both the cell's place and its pixels: cell 0 lands at column
        // 31, row 31.
        if (mikie_flip) sx = 31 - sx, sy = 31 - sy, flipx ^= 1, flipy ^= 1;
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[n] + 256u * ((a >> 5) & 1), (a & 0x0Fu) + bank, flipx,
                flipy, 8 * sx, 8 * sy, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    // The copy is opaque and covers the visible area, which also wipes the last frame's sprites.
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    for (int32_t s = 0; s < spriteram_size / 4; s++) {
        const uint8_t* b = spriteram + 4 * s;
        const GraphicsSet* set = Machine->gfx[(b[2] & 0x40) ? 2 : 1];
        // The code is gathered from two bytes: b2 = 0x85 and b0 = 0x40 give 5 + 64 + 128 = 197.
        const uint32_t code = (b[2] & 0x3Fu) + ((b[2] & 0x80u) >> 1) + ((b[0] & 0x40u) << 1);
        int flipy = (b[0] >> 5) & 1;
        int y = 244 - b[1];
        // The flip latch changes only the vertical placement here: b1 = 100 is drawn at 144
        // normally and at 98 when flipped, while x and the x flip stay as they are.
        if (mikie_flip) y = b[1] - 2, flipy ^= 1;
        drawgfx(bitmap, set, code, (b[0] & 0x0Fu) + bank, !(b[0] & 0x10), flipy, b[3], y, &visible,
                TRANSPARENCY_ONE_PEN, 0);
    }
}
