/*
 * Redraws changed characters into a cache bitmap, copies it to the screen and draws the sprites
 * over it. The sprite data are three parallel blocks inside shared RAM 1, which the video start
 * turns into pointers, so that RAM has to be in place before the start runs. Without it the update
 * stops after the characters.
 */
#include "boardvideo/grobda.h"

#include "boardlogic/grobda.h"
#include "boardvideo/namco_cells.h"
#include "boardvideo/superpac.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

namespace {
uint8_t* sprite2 = nullptr;
uint8_t* sprite3 = nullptr;
}  // namespace

void grobda_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    if (!prom) return;
    prom_colours_332(palette, prom, 32);
    // The first 256 entries count down from colour 31: nibble 0 gives 31 and nibble 15 gives 16.
    // The second 256 use colours 0 to 15 directly.
    for (int j = 0; j < 256; j++) colortable[j] = static_cast<uint16_t>(31 - (prom[0x20 + j] & 0x0F));
    for (int j = 0; j < 256; j++) colortable[256 + j] = static_cast<uint16_t>(prom[0x120 + j] & 0x0F);
}

int32_t grobda_video_start() {
    spriteram_size = 128;
    // The blocks lie 0x800 bytes apart, and a sprite uses the same two offsets in each: code and
    // colour, then y and x, then flips with size and the high x bit.
    spriteram = grobda_sharedram1 ? grobda_sharedram1 + 0x780 : nullptr;
    sprite2 = grobda_sharedram1 ? grobda_sharedram1 + 0xF80 : nullptr;
    sprite3 = grobda_sharedram1 ? grobda_sharedram1 + 0x1780 : nullptr;
    return generic_vh_start();
}

void grobda_sprite_draw(Bitmap* bitmap, int code, int colour, int flipx, int flipy, int x, int y) {
    drawgfx(bitmap, Machine->gfx[1], static_cast<uint32_t>(code), static_cast<uint32_t>(colour), flipx, flipy, x, y,
            &Machine->drv->visible_area, TRANSPARENCY_ONE_PEN, 0);
}

void grobda_video_update(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t offs = videoram_size - 1; offs >= 0; offs--) {
        if (!video_dirty_cells[offs]) continue;
        video_dirty_cells[offs] = 0;
        const NamcoCell c = namco_36x28_cell(offs, false);
        // The dirty flag is already cleared at this point, so a cell outside the 28 rows is not
        // examined again until its next write.
        if (c.row < 0 || c.row > 27) continue;
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[offs], colorram[offs] & 0x3F, 0, 0, 8 * c.col,
                8 * c.row, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);

    if (!spriteram || !sprite2 || !sprite3) return;
    for (int offs = 0; offs < 128; offs += 2) {
        // Bit 1 of this byte hides the sprite.
        if (sprite3[offs + 1] & 2) continue;
        const int code = spriteram[offs], colour = spriteram[offs + 1];
        const int f = sprite3[offs];
        const int fx = f & 1, fy = (f >> 1) & 1;
        // An x byte of 32 with the ninth bit set gives 32 + 256 - 40 = 248.
        const int x = sprite2[offs + 1] + 256 * (sprite3[offs + 1] & 1) - 40;
        const int y = 224 - sprite2[offs];
        // Bits 2 and 3 select the doubling. One entry becomes p.count pieces, each with its own
        // code and offset but sharing colour and flips.
        const NamcoSpritePieces p = namco_doubled_sprite(code, f & 0x0C, fx != 0, fy != 0);
        for (int i = 0; i < p.count; i++) grobda_sprite_draw(bitmap, p.code[i], colour, fx, fy, x + p.dx[i], y + p.dy[i]);
    }
}
