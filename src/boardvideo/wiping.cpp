// Wiping video: see the header.
#include "boardvideo/wiping.h"

#include "boardvideo/namco_cells.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

// Builds the screen in three layers: changed character cells go into a cached bitmap that is
// copied to the output, sprites are drawn over it, and cells whose colour byte has bit 7 set are
// then drawn again on top. The flip flag is shared by the cell and sprite code, and a change of it
// marks the whole cache for redrawing.
int32_t wiping_flip_screen = 0;

namespace {

void draw_cell(Bitmap* dest, int32_t offs) {
    // Cells outside the 36 x 28 screen are not drawn.
    const NamcoCell c = namco_36x28_cell(offs, wiping_flip_screen != 0);
    if (c.row < 0 || c.row >= 28) return;
    drawgfx(dest, Machine->gfx[0], videoram[offs], colorram[offs] & 0x3Fu, wiping_flip_screen, wiping_flip_screen,
            8 * c.col, 8 * c.row, &Machine->drv->visible_area, TRANSPARENCY_OPAQUE, 0);
}

}  // namespace

void wiping_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    prom_colours_332(palette, color_prom, 32);
    const uint8_t* lookup = color_prom + 0x20;
    // The index XOR 3 reverses each group of four, so lookup bytes 0, 1, 2, 3 land in entries 3,
    // 2, 1, 0.
    for (int i = 0; i < 256; i++) colortable[i ^ 3] = lookup[i] & 0x0F;
    // The second 256 entries take colours 16 to 31; a lookup value of 15 becomes 31, the colour
    // the sprite pass leaves transparent.
    for (int j = 0; j < 256; j++) colortable[256 + (j ^ 3)] = static_cast<uint16_t>((lookup[256 + j] & 0x0F) | 0x10);
}

void wiping_flip_screen_w(uint32_t, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 1);
    if (wiping_flip_screen == v) return;
    wiping_flip_screen = v;
    generic_mark_all_dirty();
}

void wiping_draw_screen(Bitmap* bitmap, int32_t) {
    if (!video_temp_bitmap || !videoram || !colorram || !video_dirty_cells) return;
    for (int32_t offs = videoram_size - 1; offs > 0; offs--) {
        if (!video_dirty_cells[offs]) continue;
        video_dirty_cells[offs] = 0;
        draw_cell(video_temp_bitmap, offs);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &Machine->drv->visible_area, TRANSPARENCY_OPAQUE, 0);

    // Sprite entry n: bytes 2n and 2n + 1, then 0x80 + 2n, 0x81 + 2n, then
    // 0x100 + 2n and 0x101 + 2n in the RAM that follows sprite RAM.
    if (spriteram) {
        for (int n = 0; n < 64; n++) {
            const uint8_t* s = spriteram + 2 * n;
            // Bit 0 of the byte at 0x80 becomes code bit 6: with 1 there and 0xC5 in the first
            // byte, the code is 0x45 and both flips are on.
            const uint32_t code = ((s[0x80] << 6) & 0x7Fu) | (s[0] & 0x3Fu);
            int flipx = (s[0] >> 7) & 1, flipy = (s[0] >> 6) & 1;
            const int x = s[0x101] + 256 * (s[0x81] & 1) - 40;
            int y = 224 - s[0x100];
            if (wiping_flip_screen) {
                flipx = !flipx;
                flipy = !flipy;
                y = s[0x100] - 16;
            }
            drawgfx(bitmap, Machine->gfx[1], code, s[1] & 0x3Fu, flipx, flipy, x, y, &Machine->drv->visible_area,
                    TRANSPARENCY_ONE_COLOR, 31);
        }
    }

    for (int32_t offs = videoram_size - 1; offs > 0; offs--)
        if (colorram[offs] & 0x80) draw_cell(bitmap, offs);
}
