/*
 * Turns colour PROMs into a palette and colour table, then draws a cached character layer with
 * sprites on top. An update redraws just the cells flagged dirty into the temporary bitmap, copies
 * that to the screen, and then reads three parallel sprite RAMs by the same offset. Each shown
 * sprite is split into 16 x 16 pieces by namco_doubled_sprite before it is drawn. Without all
 * three sprite RAMs the update stops after the characters.
 */
#include "boardvideo/superpac.h"

#include "boardvideo/namco_cells.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

uint8_t* superpac_spriteram2 = nullptr;
uint8_t* superpac_spriteram3 = nullptr;

void superpac_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    if (!prom) return;
    namco_reversed_prom_colours(palette, prom, 32);
    for (int j = 0; j < 256; j++) colortable[j] = static_cast<uint16_t>(prom[0x20 + j] & 0x0F);
    // The second half counts down from 31, so a PROM nibble of 15 gives colour 16, the one
    // superpac_sprite_draw leaves transparent.
    for (int j = 0; j < 256; j++) colortable[256 + j] = static_cast<uint16_t>(31 - (prom[0x120 + j] & 0x0F));
}

void superpac_sprite_draw(Bitmap* bitmap, int code, int colour, int flipx, int flipy, int x, int y) {
    drawgfx(bitmap, Machine->gfx[1], static_cast<uint32_t>(code), static_cast<uint32_t>(colour), flipx, flipy, x, y,
            &Machine->drv->visible_area, TRANSPARENCY_ONE_COLOR, 16);
}

NamcoSpritePieces namco_doubled_sprite(int code, int size, bool flipx, bool flipy) {
    NamcoSpritePieces p{};
    switch (size & 0x0C) {
        case 0:
            p.count = 1;
            p.code[0] = code;
            break;
        case 4: {
            // Clearing bit 0 finds the left tile of the pair: code 7 gives 6 then 7, or 7 then 6
            // when flipped.
            const int b = code & ~1;
            p.count = 2;
            p.code[0] = flipx ? b + 1 : b;
            p.code[1] = flipx ? b : b + 1;
            p.dx[1] = 16;
            break;
        }
        case 8: {
            // The pair differs in bit 1, and the second piece sits 16 lines higher: code 5
            // unflipped puts 7 at y and 5 above it.
            const int b = code & ~2;
            p.count = 2;
            p.code[0] = flipy ? b : b + 2;
            p.code[1] = flipy ? b + 2 : b;
            p.dy[1] = -16;
            break;
        }
        default: {
            const NamcoPieces q = namco_32x32_pieces(code & ~3, flipx, flipy);
            p.count = 4;
            for (int i = 0; i < 4; i++) {
                p.code[i] = q.code[i];
                p.dx[i] = NAMCO_PIECE_DX[i];
                p.dy[i] = NAMCO_PIECE_DY[i];
            }
            break;
        }
    }
    return p;
}

void superpac_video_update(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t offs = videoram_size - 1; offs >= 0; offs--) {
        if (!video_dirty_cells[offs]) continue;
        video_dirty_cells[offs] = 0;
        const NamcoCell c = namco_36x28_cell(offs, false);
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[offs], colorram[offs], 0, 0, 8 * c.col, 8 * c.row,
                &visible, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);

    if (!spriteram || !superpac_spriteram2 || !superpac_spriteram3) return;
    for (int offs = 0; offs < spriteram_size && offs < 128; offs += 2) {
        if (superpac_spriteram3[offs + 1] & 2) continue;
        const int code = spriteram[offs], colour = spriteram[offs + 1];
        const int f = superpac_spriteram3[offs];
        const int fx = f & 1, fy = (f >> 1) & 1;
        // Nine-bit position less 40: a low byte of 16 with the high bit set gives 232.
        const int x = superpac_spriteram2[offs + 1] + 256 * (superpac_spriteram3[offs + 1] & 1) - 40;
        const int y = 225 - superpac_spriteram2[offs];
        const NamcoSpritePieces p = namco_doubled_sprite(code, f & 0x0C, fx != 0, fy != 0);
        for (int i = 0; i < p.count; i++)
            superpac_sprite_draw(bitmap, p.code[i], colour, fx, fy, x + p.dx[i], y + p.dy[i]);
    }
}
