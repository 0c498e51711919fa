// Video and control latch of the Cheeky Mouse board.
//
// The character layer is kept in the background bitmap and redrawn where a
// cell is dirty; a change of the man-area scroll alone redraws only the cells
// of that area (columns 8-12, rows 6-26, one row higher when flipped), moved
// up by the scroll. The sprites are drawn first and the layer is copied over
// them, its pen 0 letting them through.
#include "boardvideo/cheekyms.h"

#include <cstring>
#include <initializer_list>

#include "core/cpuint.h"
#include "core/dac.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Port writes are decoded into the state below, and cheekyms_video_update turns that state into a
// frame. Palette and flip changes mark each cell dirty, while a scroll change only raises
// cheekyms_man_changed. Sprites are not cached: they are redrawn from their registers on each
// update.
int32_t cheekyms_sprite_regs[32] = {};
int32_t cheekyms_scroll = 0;
int32_t cheekyms_char_palette = 0;
int32_t cheekyms_flipscreen = 0;
int32_t cheekyms_man_changed = 0;
int32_t cheekyms_last_dac = 0;

void cheekyms_reset_for_test() {
    std::memset(cheekyms_sprite_regs, 0, sizeof cheekyms_sprite_regs);
    cheekyms_scroll = cheekyms_char_palette = cheekyms_flipscreen = cheekyms_man_changed = cheekyms_last_dac = 0;
}

void cheekyms_palette_init(uint8_t* palette, uint16_t*, const uint8_t* color_prom) {
    if (!color_prom) return;
    // Each 32-byte PROM gives 32 pens from its low nibbles and then 32 from its high ones, 192 in
    // all. Entry 5 in the high nibbles of PROM 1 is pen 64 + 32 + 5 = 101.
    for (int prom = 0; prom < 3; prom++)
        for (int shift : {0, 4})
            for (int i = 0; i < 32; i++) {
                const int b = color_prom[32 * prom + i] >> shift;
                *palette++ = (b & 1) ? 255 : 0;
                *palette++ = (b & 2) ? 255 : 0;
                *palette++ = (b & 4) ? 255 : 0;
            }
}

void cheekyms_sprite_w(uint32_t offset, uint32_t data) {
    if (offset < 32) cheekyms_sprite_regs[offset] = static_cast<int32_t>(data & 0xFF);
}

void cheekyms_dac_w(uint32_t, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 0x80);
    // Only bit 7 drives the DAC, so writes that leave it unchanged are dropped.
    if (v == cheekyms_last_dac) return;
    cheekyms_last_dac = v;
    DAC_write_8bit_unipolar(0, v);
}

void cheekyms_control_w(uint32_t, uint32_t data) {
    irq_enable_latch_w(0, data & 4);
    const int32_t scroll = static_cast<int32_t>((data >> 3) & 7);
    if (scroll != cheekyms_scroll) {
        cheekyms_scroll = scroll;
        cheekyms_man_changed = 1;
    }
    const int32_t palette = (data & 0x40) ? 16 : 0;
    const int32_t flip = (data >> 7) & 1;
    if (palette != cheekyms_char_palette || flip != cheekyms_flipscreen) {
        cheekyms_char_palette = palette;
        cheekyms_flipscreen = flip;
        generic_mark_all_dirty();
    }
}

void cheekyms_video_update(Bitmap* bitmap, int32_t) {
    const ClipRect& clip = Machine->drv->visible_area;
    const int flip = cheekyms_flipscreen;
    bitmap_paint_rect(bitmap, Machine->pens[0], &clip);

    const GraphicsSet* sprites = Machine->gfx[1];
    for (int s = 0; s < 8; s++) {
        const int32_t* r = cheekyms_sprite_regs + 4 * s;
        const int k = r[0], y = r[1], x = r[2], a = r[3];
        if (!(a & 0x08)) continue;
        // The low four bits of the code are inverted and doubled: 0x83 gives 12 * 2 = 24.
        const uint32_t base = static_cast<uint32_t>((~k << 1) & 0x1F);
        const uint32_t colour = static_cast<uint32_t>(a & 7);
        // With bit 7 set, the sprite is one picture, and the flip picks the even or the odd one of
        // a pair. Otherwise it is two pictures, side by side if bit 1 is set and stacked if not.
        if (k & 0x80) {
            drawgfx(bitmap, sprites, base + 1 - flip, colour, 0, 0, 256 - x, y, &clip, TRANSPARENCY_ONE_PEN, 0);
        } else {
            drawgfx(bitmap, sprites, base + 32, colour, 0, 0, 256 - x, y, &clip, TRANSPARENCY_ONE_PEN, 0);
            if (k & 0x02)
                drawgfx(bitmap, sprites, base + 33, colour, 0, 0, 256 - x + 16, y, &clip, TRANSPARENCY_ONE_PEN, 0);
            else
                drawgfx(bitmap, sprites, base + 33, colour, 0, 0, 256 - x, y + 16, &clip, TRANSPARENCY_ONE_PEN, 0);
        }
    }

    for (int n = videoram_size - 1; n >= 0; n--) {
        const int sx = n & 31, sy = n >> 5;
        const bool man = sx >= 8 && sx <= 12 && sy >= 6 - flip && sy <= 26 - flip;
        if (!video_dirty_cells[n] && !(cheekyms_man_changed && man)) continue;
        video_dirty_cells[n] = 0;
        const int x = 8 * (flip ? 31 - sx : sx);
        // Only man-area cells move: row 10 with a scroll of 3 is drawn at y 77 instead of 80.
        const int y = 8 * (flip ? 31 - sy : sy) - (man ? cheekyms_scroll : 0);
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[n], static_cast<uint32_t>(cheekyms_char_palette), flip,
                flip, x, y, &clip, TRANSPARENCY_OPAQUE, 0);
    }
    // Cleared after the loop, since each man-area cell tests it.
    cheekyms_man_changed = 0;
    // The cached bitmap holds final pens, so the see-through one is looked up the same way: table
    // entry 0, or 64 for the second palette.
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &clip, TRANSPARENCY_ONE_PEN,
                Machine->pens[4 * cheekyms_char_palette]);
}
