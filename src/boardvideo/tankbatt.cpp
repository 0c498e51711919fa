// Tank Battalion video.
#include "boardvideo/tankbatt.h"

#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Builds a two-pen colour table from the PROM and draws the screen in two steps. Changed character
// cells are redrawn into a kept bitmap, which is copied whole to the screen; the bullets then go
// straight onto the screen, so they leave no marks in the kept picture.
uint8_t* tankbatt_bulletsram = nullptr;
int32_t tankbatt_bulletsram_size = 0;

void tankbatt_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    palette[0] = palette[1] = palette[2] = 0;
    for (int k = 1; k <= 64; k++) {
        // Only the second byte of every four is used: 1, 5, 9 and so on. Bit 0 raises a lit
        // channel from 0xC0 to 0xFF, so a value of 7 gives full red and green.
        const uint8_t b = color_prom[4 * k - 3];
        const int i = b & 1;
        palette[3 * k + 0] = static_cast<uint8_t>((b & 2) ? 0xC0 + 0x3F * i : 0);
        palette[3 * k + 1] = static_cast<uint8_t>((b & 4) ? 0xC0 + 0x3F * i : 0);
        palette[3 * k + 2] = static_cast<uint8_t>((b & 8) ? 0xC0 + 0x3F * i : 0);
    }
    for (int n = 0; n < 64; n++) {
        colortable[2 * n] = 0;
        colortable[2 * n + 1] = static_cast<uint16_t>(n + 1);
    }
}

void tankbatt_screen_refresh(Bitmap* bitmap, int32_t) {
    if (!video_dirty_cells || !videoram || !video_temp_bitmap) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const uint8_t v = videoram[i];
        // Four neighbouring codes share a colour: code 0x14 uses colour 5, whose pen 1 is palette
        // colour 6.
        drawgfx(video_temp_bitmap, Machine->gfx[0], v, v >> 2, 0, 0, 8 * (i & 31), 8 * (i / 32), &visible,
                TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    if (!tankbatt_bulletsram) return;
    // Each bullet is a pair, Y byte first and counted upwards from the bottom.
    for (int n = 0; n < 8 && 2 * n + 1 < tankbatt_bulletsram_size; n++)
        drawgfx(bitmap, Machine->gfx[1], 0, 63, 0, 0, tankbatt_bulletsram[2 * n + 1], 253 - tankbatt_bulletsram[2 * n],
                &visible, TRANSPARENCY_OPAQUE, 0);
}
