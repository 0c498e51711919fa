// Video of the HigeMaru board: see the header.
#include "boardvideo/higemaru.h"

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Caches characters in video_temp_bitmap and redraws only the cells marked dirty, then copies that
// bitmap to the screen and draws the sprites straight over it. The C800 write latches the flip,
// which is drawn into the cached cells themselves, so a change of flip has to mark the whole cache
// dirty. Palette and colour table are built separately from the colour PROM.
uint8_t higemaru_flipscreen = 0;

void higemaru_reset_state() { higemaru_flipscreen = 0; }

void higemaru_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    for (int i = 0; i < 32; i++) {
        const uint8_t v = color_prom[i];
        // The three weights add up to 255, so v = 0x07 gives full red. Blue has only two bits and
        // peaks at 71 + 151 = 222.
        palette[3 * i + 0] = static_cast<uint8_t>(33 * (v & 1) + 71 * ((v >> 1) & 1) + 151 * ((v >> 2) & 1));
        palette[3 * i + 1] = static_cast<uint8_t>(33 * ((v >> 3) & 1) + 71 * ((v >> 4) & 1) + 151 * ((v >> 5) & 1));
        palette[3 * i + 2] = static_cast<uint8_t>(71 * ((v >> 6) & 1) + 151 * ((v >> 7) & 1));
    }
    for (int i = 0; i < 128; i++) colortable[i] = color_prom[0x20 + i] & 0x0F;
    // Sprite entries use colours 16 to 31, character entries 0 to 15.
    for (int i = 0; i < 256; i++) colortable[128 + i] = static_cast<uint16_t>((color_prom[0x120 + i] & 0x0F) | 0x10);
}

void higemaru_c800_w(uint32_t, uint32_t data) {
    if (data & 0x7C) logerror("c800 = %02x\n", data & 0xFF);
    coin_meter_w(0, data & 2);
    coin_meter_w(1, data & 1);
    const uint8_t flip = data & 0x80;
    // Coin writes come through here too; without this test each one would redraw the whole layer.
    if (flip == higemaru_flipscreen) return;
    higemaru_flipscreen = flip;
    generic_mark_all_dirty();
}

void higemaru_draw_screen(Bitmap* bitmap, int32_t) {
    if (!video_temp_bitmap || !video_dirty_cells || !videoram || !colorram || !spriteram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    const bool flip = higemaru_flipscreen != 0;

    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const uint8_t a = colorram[i];
        int column = i % 32, row = i / 32;
        if (flip) column = 31 - column, row = 31 - row;
        // Attribute bit 7 is code bit 8: a = 0x85 with character 0x10 draws code 0x110 in colour
        // 5.
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[i] + 256u * (a >> 7), a & 0x1Fu, flip, flip, 8 * column,
                8 * row, nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);

    // Running from the last entry down leaves the lowest offset on top.
    for (int32_t offs = spriteram_size - 16; offs >= 0; offs -= 16) {
        const uint8_t* s = spriteram + offs;
        const uint8_t a = s[4];
        int x = s[12], y = s[8];
        int flipx = (a >> 4) & 1, flipy = (a >> 5) & 1;
        if (flip) {
            x = 240 - x, y = 240 - y;
            flipx = !flipx, flipy = !flipy;
        }
        drawgfx(bitmap, Machine->gfx[1], s[0] & 0x7Fu, a & 0x0Fu, flipx, flipy, x, y, &visible, TRANSPARENCY_ONE_PEN, 15);
        // Sprites off the right edge come back on the left.
        drawgfx(bitmap, Machine->gfx[1], s[0] & 0x7Fu, a & 0x0Fu, flipx, flipy, x - 256, y, &visible,
                TRANSPARENCY_ONE_PEN, 15);
    }
}
