/*
 * Draws a 36 x 28 cell picture, made of a character layer over an optional background map, and
 * puts sprites on top. The latch and flip writers only change shared state; the update function
 * reads it, repaints the dirty cells into video_temp_bitmap, copies that to the screen bitmap and
 * then draws the sprites. A change of map, colour bank or flip makes every cell dirty, because the
 * cached picture depends on all three. Video start must run before the first update, as it sets up
 * the generic video state the cache relies on.
 */
#include "boardvideo/digdug.h"

#include "boardlogic/digdug.h"
#include "boardvideo/namco_cells.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

uint8_t* digdug_spriteram2 = nullptr;
uint8_t* digdug_spriteram3 = nullptr;
int32_t digdug_flip_screen = 0;
int32_t digdug_map_select = 0, digdug_colour_bank = 0, digdug_background_off = 0, digdug_spare_latch = 0;

namespace {
// The map and bank the cached cells were painted with; -1 stands for no background.
int32_t last_map = -1, last_bank = -1;

void set_bit(int32_t& v, int n, uint32_t b) { v = (v & ~(1 << n)) | static_cast<int32_t>((b & 1) << n); }
}  // namespace

// Reads 544 PROM bytes: 32 for the colours, then two 256-byte lookup tables.
void digdug_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    if (!prom) return;
    namco_reversed_prom_colours(palette, prom, 32);
    for (int c = 0; c < 8; c++) {
        colortable[2 * c] = 0;
        // Eight two-pen codes, with pen 0 on colour 0 and pen 1 on the odd colours counting down
        // from 31; code 3 gets colour 25.
        colortable[2 * c + 1] = static_cast<uint16_t>(31 - 2 * c);
    }
    // The low nibble is inverted, so this table reaches colours 0-15 and the next one 16-31: a
    // nibble of 4 gives 11 here and 27 there.
    for (int j = 0; j < 256; j++) colortable[16 + j] = static_cast<uint16_t>(15 - (prom[0x20 + j] & 0x0F));
    for (int j = 0; j < 256; j++) colortable[272 + j] = static_cast<uint16_t>(31 - (prom[0x120 + j] & 0x0F));
}

int32_t digdug_video_start() {
    namco_io_new_run(digdug_chip);
    if (generic_vh_start() != 0) return 1;
    last_map = last_bank = -1;
    return 0;
}

void digdug_video_stop() { generic_vh_shutdown(); }

// Each address sets one latch bit from data bit 0. Writing 0 to offset 0 and 1 to offset 1 selects
// map 2. No cells are marked here, since the update compares the map and bank itself.
void digdug_video_latch_w(uint32_t offset, uint32_t data) {
    const uint32_t b = data & 1;
    switch (offset & 0x0F) {
        case 0: set_bit(digdug_map_select, 0, b); break;
        case 1: set_bit(digdug_map_select, 1, b); break;
        case 2: digdug_spare_latch = static_cast<int32_t>(b); break;
        case 3: digdug_background_off = static_cast<int32_t>(b); break;
        case 4: set_bit(digdug_colour_bank, 0, b); break;
        case 5: set_bit(digdug_colour_bank, 1, b); break;
        default: break;
    }
}

void digdug_flip_w(uint32_t, uint32_t data) {
    const int32_t v = data & 1;
    if (v == digdug_flip_screen) return;
    digdug_flip_screen = v;
    generic_mark_all_dirty();
}

void digdug_video_reset_kept_state() {
    digdug_flip_screen = 0;
    digdug_map_select = digdug_colour_bank = digdug_background_off = digdug_spare_latch = 0;
}

void digdug_sprite_draw(Bitmap* bitmap, int code, int colour, int flipx, int flipy, int x, int y) {
    drawgfx(bitmap, Machine->gfx[1], static_cast<uint32_t>(code), static_cast<uint32_t>(colour), flipx, flipy, x, y,
            &Machine->drv->visible_area, TRANSPARENCY_ONE_PEN, 0);
}

void digdug_video_update(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    const bool flip = digdug_flip_screen != 0;

    const uint8_t* map = nullptr;
    int32_t map_now = -1, bank_now = -1;
    if (!digdug_background_off) {
        const uint8_t* maps = memory_region_base(MEMREGION_GFX4);
        // The whole 1024-byte map must lie inside the region, so map 2 needs 3072 bytes. Otherwise
        // the cells are drawn as if the background were off.
        if (maps && memory_region_size(MEMREGION_GFX4) >= 1024 * (digdug_map_select + 1)) {
            map = maps + 1024 * digdug_map_select;
            map_now = digdug_map_select;
            bank_now = digdug_colour_bank;
        }
    }
    if (map_now != last_map || bank_now != last_bank) generic_mark_all_dirty();
    last_map = map_now;
    last_bank = bank_now;

    for (int32_t offs = videoram_size - 1; offs >= 0; offs--) {
        if (!video_dirty_cells[offs]) continue;
        video_dirty_cells[offs] = 0;
        const NamcoCell c = namco_36x28_cell(offs, flip);
        const int k = videoram[offs];
        // The top three bits of the character code with bit 4 ORed into the lowest: 0x50 gives 2 |
        // 1 = 3.
        const int colour = (k >> 5) | ((k >> 4) & 1);
        if (!map) {
            drawgfx(video_temp_bitmap, Machine->gfx[0], static_cast<uint32_t>(k), static_cast<uint32_t>(colour), flip,
                    flip, 8 * c.col, 8 * c.row, &visible, TRANSPARENCY_OPAQUE, 0);
            continue;
        }
        const int code = map[offs];
        // The bank picks a group of 16 colour codes and the tile's high nibble one within it: bank
        // 2 with tile 0x37 uses 35.
        drawgfx(video_temp_bitmap, Machine->gfx[2], static_cast<uint32_t>(code),
                static_cast<uint32_t>((bank_now << 4) + (code >> 4)), flip, flip, 8 * c.col, 8 * c.row, &visible,
                TRANSPARENCY_OPAQUE, 0);
        // The opaque map tile has already replaced the old cell, so characters 0x7F and 0xFF can
        // be skipped and leave the map showing.
        if ((k & 0x7F) != 0x7F)
            drawgfx(video_temp_bitmap, Machine->gfx[0], static_cast<uint32_t>(k), static_cast<uint32_t>(colour), flip,
                    flip, 8 * c.col, 8 * c.row, &visible, TRANSPARENCY_ONE_PEN, 0);
    }
    // Sprites go on after this copy, so they never enter the cached cells and need no erasing.
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);

    // Each sprite takes two bytes at the same offset in all three RAMs, at most 64 sprites; later
    // ones cover earlier ones.
    for (int offs = 0; offs < spriteram_size && offs < 128; offs += 2) {
        if (digdug_spriteram3[offs + 1] & 2) continue;
        const int code = spriteram[offs], colour = spriteram[offs + 1];
        int fx = digdug_spriteram3[offs] & 1, fy = (digdug_spriteram3[offs] >> 1) & 1;
        if (flip) {
            fx = !fx;
            fy = !fy;
        }
        int x = digdug_spriteram2[offs + 1] - 40;
        // Keeps x within 8 to 263: a byte of 50 gives 10, while 40 gives 0 and wraps to 256.
        if (x < 8) x += 256;
        const int y = 224 - digdug_spriteram2[offs];
        if (code < 0x80) {
            digdug_sprite_draw(bitmap, code, colour, fx, fy, x, y);
            continue;
        }
        // Codes from 0x80 up are drawn as four pieces. The low six bits are multiplied by four and
        // the top two ORed in, so 0x85 gives base 0x94.
        const int base = (code & 0xC0) | ((code & 0x3F) << 2);
        const NamcoPieces p = namco_32x32_pieces(base, fx != 0, fy != 0);
        for (int i = 0; i < 4; i++)
            digdug_sprite_draw(bitmap, p.code[i], colour, fx, fy, x + NAMCO_PIECE_DX[i], y + NAMCO_PIECE_DY[i]);
    }
}
