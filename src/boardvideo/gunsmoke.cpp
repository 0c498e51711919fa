// Video of the Gun.Smoke board: see the header.
//
// The map ROM holds two bytes per tile (code, then attribute), 16 bytes per
// column of eight rows. The cache bitmap is 9 x 9 slots of 32 pixels; a slot
// is redrawn only when the pair of bytes it last drew differs, so a scroll by
// one tile redraws one row or column of nine slots.
#include "boardvideo/gunsmoke.h"

#include <cstring>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

uint8_t* gunsmoke_scroll_x = nullptr;
uint8_t* gunsmoke_scroll_y = nullptr;
// The code and attribute last drawn in each slot, indexed by column and then row.
uint8_t gunsmoke_tile_cache[9][9][2];
int32_t gunsmoke_tiles_drawn = 0;

namespace {

constexpr int32_t MAP_SIZE = 0x8000;

Bitmap* cache = nullptr;
uint8_t chon = 0, bgon = 0, objon = 0, flipscreen = 0, sprite_bank = 0;

}  // namespace

void gunsmoke_reset_state() { chon = bgon = objon = flipscreen = sprite_bank = 0; }

void gunsmoke_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    prom_rgb4_colours(palette, color_prom, 256);
    // The first 128 entries are shifted to start at colour 64. The next 256 add a bank of 0 to 3,
    // the last 256 a bank of 0 to 7 plus 128: value 5 in bank 2 becomes 37 in the former and 165
    // in the latter.
    for (int i = 0; i < 128; i++) colortable[i] = static_cast<uint16_t>(color_prom[0x300 + i] + 64);
    for (int i = 0; i < 256; i++) {
        colortable[128 + i] = static_cast<uint16_t>(color_prom[0x400 + i] + 16 * (color_prom[0x500 + i] & 3));
        colortable[384 + i] = static_cast<uint16_t>(color_prom[0x600 + i] + 16 * (color_prom[0x700 + i] & 7) + 128);
    }
}

int32_t gunsmoke_video_start() {
    // The cache takes the depth of the screen bitmap if there is one, and the machine's colour
    // depth otherwise.
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    cache = host_bitmap_alloc(9 * 32, 9 * 32, depth);
    if (!cache) return 1;
    // A failure here frees the cache again, so a failed start keeps no bitmap.
    if (generic_vh_start() != 0) {
        host_bitmap_free(cache);
        cache = nullptr;
        return 1;
    }
    std::memset(gunsmoke_tile_cache, 0xFF, sizeof gunsmoke_tile_cache);
    gunsmoke_tiles_drawn = 0;
    return 0;
}

void gunsmoke_video_stop() {
    host_bitmap_free(cache);
    cache = nullptr;
    generic_vh_shutdown();
}

uint32_t gunsmoke_fixed_r(uint32_t offset) {
    static const uint8_t fixed[3] = {0xFF, 0x00, 0x00};
    return offset < 3 ? fixed[offset] : 0;
}

void gunsmoke_c804_w(uint32_t, uint32_t data) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    // Bits 2 and 3 choose the page: 0x88 maps offset 0x18000 and also turns the characters on. If
    // the ROM is too short for the page, the old bank stays mapped.
    const int32_t at = 0x10000 + static_cast<int32_t>((data >> 2) & 3) * 0x4000;
    if (rom && at + 0x4000 <= memory_region_size(MEMREGION_CPU1)) set_memory_bank(1, rom + at);
    flipscreen = (data >> 6) & 1;
    chon = (data >> 7) & 1;
}

void gunsmoke_d806_w(uint32_t, uint32_t data) {
    sprite_bank = data & 7;
    bgon = (data >> 4) & 1;
    objon = (data >> 5) & 1;
}

namespace {

void draw_background(Bitmap* bitmap, const ClipRect& visible) {
    const uint8_t* map = memory_region_base(MEMREGION_GFX4);
    if (!cache || !map || memory_region_size(MEMREGION_GFX4) < MAP_SIZE) return;
    const int sx = gunsmoke_scroll_x[0] | gunsmoke_scroll_x[1] << 8;
    const int sy = gunsmoke_scroll_y[0];
    // Slot columns run backwards as the scroll grows, so a map column keeps its slot while it is
    // in view. At scroll 70, map column 10 uses slot 6; at 102 the start slot is 5, and column 10,
    // now second, is still in slot 6.
    const int g = 8 - (sx >> 5) % 9;
    const int r = sy >> 5;
    // The walk begins eight map columns, 128 bytes, ahead of the left edge. Rows past the eighth
    // run on into the next column's 16 bytes, and from y scroll 128 the start moves back one
    // column.
    uint16_t a = static_cast<uint16_t>((sx >> 5) * 16 + (sy >> 5) * 2 + 128 - (sy >= 128 ? 16 : 0));
    for (int i = 0; i < 9; i++) {
        const int p = a & 0x7FFF;
        for (int j = 0; j < 9; j++) {
            // Reads past the map's end wrap to its start.
            const uint8_t code = map[(p + 2 * j) & 0x7FFF], attr = map[(p + 2 * j + 1) & 0x7FFF];
            const int col = (g + i) % 9, row = (r + j) % 9;
            uint8_t* slot = gunsmoke_tile_cache[col][row];
            if (slot[0] == code && slot[1] == attr) continue;
            slot[0] = code, slot[1] = attr;
            // Attribute 0x45 adds 256 to the code, selects colour 1 and flips horizontally. Slot
            // columns are laid out from right to left, so slot 6 is at x 64.
            drawgfx(cache, Machine->gfx[1], code + 256u * (attr & 1), (attr >> 2) & 0x0Fu, (attr >> 6) & 1, attr >> 7,
                    (8 - col) * 32, row * 32, nullptr, TRANSPARENCY_OPAQUE, 0);
            gunsmoke_tiles_drawn++;
        }
        a = static_cast<uint16_t>((a & 0x7FFF) - 16);
    }
    // At scroll 70 the offset is 6 * 32 - 6 = 186. Map column 10, cached at x 64, then appears at
    // 250, which is 320 - 70.
    const int xoffset = g * 32 - (sx & 31), yoffset = -sy;
    bitmap_blit_scrolled(bitmap, cache, 1, &xoffset, 1, &yoffset, &visible, TRANSPARENCY_OPAQUE, 0);
}

}  // namespace

void gunsmoke_draw_screen(Bitmap* bitmap, int32_t) {
    if (!videoram || !colorram || !spriteram || !gunsmoke_scroll_x || !gunsmoke_scroll_y) return;
    const ClipRect& visible = Machine->drv->visible_area;

    // With the background off, the area is filled with pen 0 so that the previous frame does not
    // show through.
    if (bgon)
        draw_background(bitmap, visible);
    else if (Machine->pens)
        bitmap_paint_rect(bitmap, Machine->pens[0], &visible);

    if (objon) {
        // Entries are drawn from last to first, so a lower offset ends up on top.
        for (int32_t offs = spriteram_size - 32; offs >= 0; offs -= 32) {
            const uint8_t* s = spriteram + offs;
            const uint8_t b = s[1];
            uint32_t bank = b >> 6;
            // Banks 0 to 2 are fixed and only 3 is moved by the register: with sprite_bank 2 it
            // becomes 5, and code 16 is element 1296.
            if (bank == 3) bank += sprite_bank;
            // Bit 5 shifts the sprite left by 256, letting it enter from the left edge: x byte 250
            // becomes -6.
            int x = s[3] - 256 * ((b >> 5) & 1), y = s[2];
            int flipx = 0, flipy = (b >> 4) & 1;
            if (flipscreen) {
                flipx = 1, flipy = !flipy;
                x = 240 - x, y = 240 - y;
            }
            drawgfx(bitmap, Machine->gfx[2], s[0] + 256 * bank, b & 0x0Fu, flipx, flipy, x, y, &visible,
                    TRANSPARENCY_ONE_PEN, 0);
        }
    }

    if (chon) {
        // No dirty flags are used here: the characters lie over moving sprites on the screen
        // bitmap itself, so each frame draws them all again.
        for (int32_t i = videoram_size - 1; i >= 0; i--) {
            const uint8_t b = colorram[i];
            // Characters are drawn with both flips on in the normal position and with none when
            // the screen is flipped. Cell 33 goes to (8, 8), or to (240, 240) when flipped.
            int column = i % 32, row = i / 32, flip = 1;
            if (flipscreen) column = 31 - column, row = 31 - row, flip = 0;
            // Colour 79 is PROM value 15 plus the 64 that the palette setup adds to the first 128
            // entries.
            drawgfx(bitmap, Machine->gfx[0], videoram[i] + 256u * (b >> 6), b & 0x1Fu, flip, flip, 8 * column,
                    8 * row, &visible, TRANSPARENCY_ONE_COLOR, 79);
        }
    }
}
