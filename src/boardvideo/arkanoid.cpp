// Video of the Arkanoid boards: see the header.
#include "boardvideo/arkanoid.h"

#include "boardlogic/arkanoid.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Draws a cached character layer and then the sprites directly over it. One control register
// supplies the flips and the graphics and palette banks, which both passes read. These four values
// are baked into the cached cells, so a change to one of them flags the whole layer for redrawing,
// while sprites are drawn anew in every frame.
uint8_t arkanoid_flipscreen_x = 0;
uint8_t arkanoid_flipscreen_y = 0;
uint8_t arkanoid_gfxbank = 0;
uint8_t arkanoid_palettebank = 0;

void arkanoid_video_reset_state() {
    arkanoid_flipscreen_x = arkanoid_flipscreen_y = arkanoid_gfxbank = arkanoid_palettebank = 0;
}

void arkanoid_palette_from_prom(uint8_t* palette, uint16_t*, const uint8_t* color_prom) {
    // The four weights add up to 255, so 15 gives full brightness; 5 gives 14 + 67 = 81.
    auto gun = [](uint8_t v) {
        return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1));
    };
    for (int i = 0; i < 512; i++) {
        palette[3 * i + 0] = gun(color_prom[i]);
        palette[3 * i + 1] = gun(color_prom[0x200 + i]);
        palette[3 * i + 2] = gun(color_prom[0x400 + i]);
    }
}

void arkanoid_d008_w(uint32_t, uint32_t data) {
    bool dirty = false;
    auto set = [&](uint8_t& field, uint8_t value) {
        if (field != value) field = value, dirty = true;
    };
    set(arkanoid_flipscreen_x, data & 1);
    set(arkanoid_flipscreen_y, (data >> 1) & 1);
    arkanoid_paddle_select = (data >> 2) & 1;
    // A clear bit 3 sends 1 to both coin locks, a set one 0.
    coin_slot_lock_w(0, !(data & 8));
    coin_slot_lock_w(1, !(data & 8));
    set(arkanoid_gfxbank, (data >> 5) & 1);
    set(arkanoid_palettebank, (data >> 6) & 1);
    if (dirty) generic_mark_all_dirty();
}

void arkanoid_draw_screen(Bitmap* bitmap, int32_t) {
    if (!video_temp_bitmap || !video_dirty_cells || !videoram || !spriteram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    const bool fx = arkanoid_flipscreen_x, fy = arkanoid_flipscreen_y;
    for (int32_t offs = videoram_size - 2; offs >= 0; offs -= 2) {
        // A cell is two bytes, and a change to either redraws it.
        if (!video_dirty_cells[offs] && !video_dirty_cells[offs + 1]) continue;
        video_dirty_cells[offs] = video_dirty_cells[offs + 1] = 0;
        const int n = offs / 2, col = n & 31, row = n >> 5;
        const uint8_t a = videoram[offs], c = videoram[offs + 1];
        // Bytes 0x0A and 0x34 in bank 1 give character 0x200 | 0x34 | 0x800 = 0xA34; the upper
        // five bits of 0x0A give colour 1.
        const uint32_t code = ((a & 7u) << 8) | c | (uint32_t(arkanoid_gfxbank) << 11);
        const uint32_t colour = (uint32_t(arkanoid_palettebank) << 5) | (a >> 3);
        drawgfx(video_temp_bitmap, Machine->gfx[0], code, colour, fx, fy, 8 * (fx ? 31 - col : col),
                8 * (fy ? 31 - row : row), &visible, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);

    // Later entries are drawn over earlier ones.
    for (int32_t offs = 0; offs + 3 < spriteram_size; offs += 4) {
        const uint8_t* s = spriteram + offs;
        const int x = fx ? 248 - s[0] : s[0];
        const int y = fy ? s[1] : 248 - s[1];
        const uint32_t code = 2u * (((s[2] & 3u) << 8) | s[3] | (uint32_t(arkanoid_gfxbank) << 10));
        const uint32_t colour = (uint32_t(arkanoid_palettebank) << 5) | (s[2] >> 3);
        // A sprite is two characters stacked, the even one on top. With s[1] = 100 they lie at y
        // 140 and 148; flipped, the even one goes below, at 108 and 100.
        drawgfx(bitmap, Machine->gfx[0], code, colour, fx, fy, x, fy ? y + 8 : y - 8, &visible, TRANSPARENCY_ONE_PEN, 0);
        drawgfx(bitmap, Machine->gfx[0], code + 1, colour, fx, fy, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}
