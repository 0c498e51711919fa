/*
 * The frame is built in three passes: changed characters go through a cached bitmap to the screen,
 * sprites are drawn over it, and cells with colour bit 6 set are drawn again on top. Sprite data
 * comes from three blocks of the shared RAM, which the start call locates, so that RAM must be set
 * up before it. The palette setup turns the PROMs into 256 colours and two lookup tables.
 */
#include "boardvideo/phozon.h"

#include "boardlogic/phozon.h"
#include "boardvideo/namco_cells.h"
#include "core/machine.h"
#include "core/random.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

namespace {
// These point into the shared RAM and are not owned here.
uint8_t* sprite2 = nullptr;
uint8_t* sprite3 = nullptr;

void sprite16(Bitmap* b, int code, int colour, int fx, int fy, int x, int y) {
    drawgfx(b, Machine->gfx[2], static_cast<uint32_t>(code), static_cast<uint32_t>(colour), fx, fy, x, y,
            &Machine->drv->visible_area, TRANSPARENCY_ONE_PEN, 0);
}
void sprite8(Bitmap* b, int code, int colour, int fx, int fy, int x, int y) {
    drawgfx(b, Machine->gfx[3], static_cast<uint32_t>(code), static_cast<uint32_t>(colour), fx, fy, x, y,
            &Machine->drv->visible_area, TRANSPARENCY_ONE_PEN, 0);
}
}  // namespace


void phozon_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    if (!prom) return;
    prom_rgb4_colours(palette, prom, 256);
    // The first table reaches colours 0-15; the second sets bit 4 and so reaches 16-31.
    for (int j = 0; j < 256; j++) colortable[j] = static_cast<uint16_t>(prom[0x300 + j] & 0x0F);
    for (int j = 0; j < 256; j++) colortable[256 + j] = static_cast<uint16_t>((prom[0x400 + j] & 0x0F) | 0x10);
}

int32_t phozon_video_start() {
    spriteram_size = 128;
    // The three 128-byte blocks lie 0x800 apart, and one offset addresses the same sprite in each.
    // Without shared RAM all three are null and the update skips the sprites.
    spriteram = phozon_sharedram1 ? phozon_sharedram1 + 0x780 : nullptr;
    sprite2 = phozon_sharedram1 ? phozon_sharedram1 + 0xF80 : nullptr;
    sprite3 = phozon_sharedram1 ? phozon_sharedram1 + 0x1780 : nullptr;
    return generic_vh_start();
}

void phozon_video_update(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t offs = videoram_size - 1; offs >= 0; offs--) {
        if (!video_dirty_cells[offs]) continue;
        video_dirty_cells[offs] = 0;
        const NamcoCell c = namco_36x28_cell(offs, false);
        const int a = colorram[offs];
        drawgfx(video_temp_bitmap, Machine->gfx[(a & 0x80) ? 1 : 0], videoram[offs], a & 0x3F, 0, 0, 8 * c.col,
                8 * c.row, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);

    if (spriteram && sprite2 && sprite3) {
        for (int offs = 0; offs < 128; offs += 2) {
            // Bit 1 of this byte hides the sprite; bit 0 is the ninth bit of x.
            if (sprite3[offs + 1] & 2) continue;
            const int f = sprite3[offs];
            const int size = f & 0x3C;
            const int colour = spriteram[offs + 1];
            const int fx = f & 1, fy = (f >> 1) & 1;
            // A low byte of 80 with the ninth bit set gives 80 + 256 - 69 = 267.
            const int x = sprite2[offs + 1] + 256 * (sprite3[offs + 1] & 1) - 69;
            const int d = 224 - sprite2[offs];
            // Each 16 x 16 code spans four 8 x 8 codes, and the top two bits of f pick one. Code
            // 0x12 with f 0x84 gives 0x48 | 2 = 0x4A.
            const int g = (spriteram[offs] << 2) | (f >> 6);
            switch (size) {
                case 0x00: sprite16(bitmap, spriteram[offs], colour, fx, fy, x, d - 8); break;
                case 0x04:
                    // Two pieces form a column with g above g + 2. A vertical flip must swap their
                    // places as well as flip each piece.
                    sprite8(bitmap, g + 2, colour, fx, fy, x, fy ? d - 8 : d);
                    sprite8(bitmap, g, colour, fx, fy, x, fy ? d : d - 8);
                    break;
                case 0x14: sprite8(bitmap, g, colour, fx, fy, x, d); break;
                case 0x24: {
                    // Listed from the bottom up: unflipped, g + 10 lands at d and g at d - 24.
                    // With a vertical flip the same list is placed from the top down.
                    const int codes[4] = {g + 10, g + 8, g + 2, g};
                    for (int i = 0; i < 4; i++)
                        sprite8(bitmap, codes[i], colour, fx, fy, x, fy ? d - 24 + 8 * i : d - 8 * i);
                    break;
                }
                default: sprite16(bitmap, vorn_rand(), colour, fx, fy, x, d - 8); break;
            }
        }
    }

    for (int32_t offs = videoram_size - 1; offs >= 0; offs--) {
        const int a = colorram[offs];
        // This pass ignores the dirty flags, because the sprites have just been drawn over these
        // cells.
        if (!(a & 0x40)) continue;
        const NamcoCell c = namco_36x28_cell(offs, false);
        drawgfx(bitmap, Machine->gfx[(a & 0x80) ? 1 : 0], videoram[offs], a & 0x3F, 0, 0, 8 * c.col, 8 * c.row,
                &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}
