// Video of the Bagman board.
//
// Colour RAM byte of a cell: bits 0-3 the colour, bit 4 the second
// character set (where there is one), bit 5 code bit 8. Sprites, in the
// first 32 bytes of colour RAM: byte 0 code bits 0-5 and flips (bit 6 x,
// bit 7 y), byte 1 colour (bits 0-4) and code bit 6 (bit 5), byte 2 y,
// byte 3 x; a sprite with a zero x or y byte is not drawn.
#include "boardvideo/bagman.h"

#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

int32_t bagman_flip_x = 0, bagman_flip_y = 0;
uint8_t* bagman_video_enable = nullptr;

void bagman_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    for (int i = 0; i < 64; i++) {
        const uint32_t v = color_prom ? color_prom[i] : 0;
        auto bit = [v](int n) { return (v >> n) & 1; };
        palette[3 * i] = static_cast<uint8_t>(33 * bit(0) + 71 * bit(1) + 151 * bit(2));
        palette[3 * i + 1] = static_cast<uint8_t>(33 * bit(3) + 71 * bit(4) + 151 * bit(5));
        palette[3 * i + 2] = static_cast<uint8_t>(71 * bit(6) + 151 * bit(7));
    }
    for (int i = 0; i < Machine->drv->color_table_len; i++) colortable[i] = static_cast<uint16_t>(i);
}

void bagman_flip_w(uint32_t offset, uint32_t data) {
    int32_t& flag = offset & 1 ? bagman_flip_y : bagman_flip_x;
    const int32_t v = static_cast<int32_t>(data & 1);
    if (flag == v) return;
    flag = v;
    generic_mark_all_dirty();
}

void bagman_reset_state() { bagman_flip_x = bagman_flip_y = 0; }

void bagman_video_update(Bitmap* bitmap, int32_t) {
    if (!videoram || !colorram || !video_dirty_cells || !video_temp_bitmap || !bagman_video_enable) return;
    const ClipRect& visible = Machine->drv->visible_area;
    if (*bagman_video_enable == 0) {
        bitmap_paint_rect(bitmap, Machine->pens[0], &visible);
        return;
    }
    const GraphicsSet* second = Machine->gfx[2];
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const uint32_t c = colorram[i];
        const int col = i & 31, row = i >> 5;
        const GraphicsSet* set = second && (c & 0x10) ? second : Machine->gfx[0];
        drawgfx(video_temp_bitmap, set, videoram[i] + ((c & 0x20u) << 3), c & 0x0Fu, bagman_flip_x, bagman_flip_y,
                bagman_flip_x ? 8 * (31 - col) : 8 * col, bagman_flip_y ? 8 * (31 - row) : 8 * row, &visible,
                TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    for (int offs = 32 - 4; offs >= 0; offs -= 4) {
        const uint8_t* s = colorram + offs;
        if (!s[2] || !s[3]) continue;
        int flipx = (s[0] >> 6) & 1, flipy = (s[0] >> 7) & 1;
        int x = s[3], y = 241 - s[2];
        if (bagman_flip_x) x = 241 - s[3], flipx ^= 1;
        if (bagman_flip_y) y = s[2] + 1, flipy ^= 1;
        drawgfx(bitmap, Machine->gfx[1], (s[0] & 0x3Fu) | ((s[1] & 0x20u) << 1), s[1] & 0x1Fu, flipx, flipy, x, y,
                &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}
