// 1943 board video. Both backgrounds read their tile maps from the kept GFX5
// region (background 1 at 0, background 2 at 0x8000, 32 KB each); a map
// column is 16 bytes of (code, attribute) pairs and lands in the bitmap's
// slot column (k + 1) mod 9, so scrolling draws only the newly exposed
// column. Map reads wrap inside their own 32 KB.
#include "boardvideo/1943.h"

#include <cstring>

#include "boardlogic/capbank.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

// Turns the board's control writes into a ROM bank switch and layer flags, converts the PROMs into
// palette and colour table, and composes a frame from back to front. Each background bitmap is a
// ring of nine 32-pixel columns, and its cache remembers which byte pair every slot shows. Bitmap
// and cache have to stay in step, since a slot is redrawn only when its pair differs from the
// cached one.
uint8_t* c1943_scroll_x = nullptr;
uint8_t* c1943_scroll_y = nullptr;
uint8_t* c1943_bg2_scroll = nullptr;

namespace {

uint8_t flip = 0, chars_on = 0, bg1_on = 0, bg2_on = 0, sprites_on = 0;
Bitmap* bg1_bitmap = nullptr;  // 288 x 288
Bitmap* bg2_bitmap = nullptr;  // 288 x 256
// Indexed by slot column, slot row, then code (0) or attribute (1). Nine columns are needed
// because a 256-pixel view at an unaligned scroll touches nine 32-pixel tiles.
uint8_t bg1_cache[9][9][2];
uint8_t bg2_cache[9][8][2];
int drawn[2] = {0, 0};

constexpr uint32_t MAP_SIZE = 0x8000;

// Map byte at `at` of the map starting at `base` of GFX5, wrapped in 32 KB.
uint8_t map_byte(const uint8_t* gfx5, uint32_t base, uint32_t at) { return gfx5[base + (at & (MAP_SIZE - 1))]; }

// Runs twice a frame, once for each group, so a sprite is drawn in just one of the passes. Records
// are 32 bytes and are walked from the last to the first, which leaves the lower offsets on top.
void draw_sprites(Bitmap* bitmap, bool low_group) {
    if (!spriteram || !sprites_on) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int offs = spriteram_size - 32; offs >= 0; offs -= 32) {
        const uint8_t* s = spriteram + offs;
        const uint8_t a = s[1];
        const uint32_t colour = a & 0x0F;
        if ((colour == 10 || colour == 11) != low_group) continue;
        // Attribute bits 5-7 become code bits 8-10: s[0] = 0x12 with a = 0x60 gives 0x12 + 0x300 =
        // 0x312.
        const uint32_t code = s[0] + ((a & 0xE0u) << 3);
        // Attribute bit 4 moves the sprite 256 pixels left so that it can enter from beyond the
        // left edge: 0xF8 becomes -8.
        int x = s[3] - ((a & 0x10) ? 256 : 0), y = s[2];
        int f = 0;
        if (flip) {
            x = 240 - x;
            y = 240 - y;
            f = 1;
        }
        drawgfx(bitmap, Machine->gfx[3], code, colour, f, f, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

}  // namespace

void c1943_c804_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 1);
    coin_meter_w(1, data & 2);
    // Bits 2-4 pick one of eight 16 KB banks: data 0x0C selects bank 3, at 0x10000 + 0xC000 =
    // 0x1C000.
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000 + 0x4000 * static_cast<int64_t>((data >> 2) & 7), 0x4000);
    flip = (data >> 6) & 1;
    chars_on = (data >> 7) & 1;
}

void c1943_d806_w(uint32_t, uint32_t data) {
    bg1_on = (data >> 4) & 1;
    bg2_on = (data >> 5) & 1;
    sprites_on = (data >> 6) & 1;
}

void c1943_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    prom_rgb4_colours(palette, color_prom, 256);
    const uint8_t* p = color_prom;
    for (int i = 0; i < 128; i++) colortable[i] = static_cast<uint16_t>(p[0x300 + i] + 64);
    for (int j = 0; j < 256; j++) {
        // Entry 0 of each group of 16 is forced to colour 0, the colour background 1's blit leaves
        // see-through. The others join two PROMs: 7 and 2 give 7 + 16 * 2 = 39.
        colortable[128 + j] = static_cast<uint16_t>(j % 16 == 0 ? 0 : p[0x400 + j] + 16 * (p[0x500 + j] & 3));
        colortable[384 + j] = static_cast<uint16_t>(p[0x600 + j] + 16 * (p[0x700 + j] & 3));
        colortable[640 + j] = static_cast<uint16_t>(p[0x800 + j] + 16 * (p[0x900 + j] & 7) + 128);
    }
}

int32_t c1943_video_start() {
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    bg2_bitmap = host_bitmap_alloc(288, 256, depth);
    bg1_bitmap = host_bitmap_alloc(288, 288, depth);
    // generic_vh_start runs only when both bitmaps exist; any failure frees what was allocated and
    // leaves both pointers null.
    if (!bg1_bitmap || !bg2_bitmap || generic_vh_start()) {
        if (bg1_bitmap) host_bitmap_free(bg1_bitmap);
        if (bg2_bitmap) host_bitmap_free(bg2_bitmap);
        bg1_bitmap = bg2_bitmap = nullptr;
        return 1;
    }
    std::memset(bg1_cache, 0xFF, sizeof bg1_cache);
    std::memset(bg2_cache, 0xFF, sizeof bg2_cache);
    return 0;
}

void c1943_video_stop() {
    if (bg1_bitmap) host_bitmap_free(bg1_bitmap);
    if (bg2_bitmap) host_bitmap_free(bg2_bitmap);
    bg1_bitmap = bg2_bitmap = nullptr;
    generic_vh_shutdown();
}

void c1943_draw_screen(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    const uint8_t* gfx5 = memory_region_base(MEMREGION_GFX5);
    // A region shorter than both maps disables both backgrounds, which is why map_byte needs no
    // bounds check.
    if (memory_region_size(MEMREGION_GFX5) < 2 * static_cast<int32_t>(MAP_SIZE)) gfx5 = nullptr;
    drawn[0] = drawn[1] = 0;

    // 1. Background 2, or pen 0.
    if (bg2_on && gfx5 && bg2_bitmap && c1943_bg2_scroll) {
        const int s = c1943_bg2_scroll[0] | c1943_bg2_scroll[1] << 8;
        const int col = s >> 5, g = 8 - col % 9;
        // Starts at the rightmost column, eight (128 bytes) past the left one, and steps back 16
        // bytes a pass. With s = 0x125, col is 9, g is 8 and a is 272, map column 17.
        uint32_t a = (col * 16u + 128) & 0x7FFF;
        for (int i = 0; i < 9; i++) {
            const int f = (g + i) % 9;
            for (int d = 0; d < 8; d++) {
                const uint8_t code = map_byte(gfx5, MAP_SIZE, a + 2 * d),
                              attr = map_byte(gfx5, MAP_SIZE, a + 2 * d + 1);
                if (bg2_cache[f][d][0] == code && bg2_cache[f][d][1] == attr) continue;
                bg2_cache[f][d][0] = code;
                bg2_cache[f][d][1] = attr;
                drawn[1]++;
                drawgfx(bg2_bitmap, Machine->gfx[2], code, (attr >> 2) & 0x0F, attr & 0x40, attr & 0x80,
                        256 - 32 * f, 32 * d, nullptr, TRANSPARENCY_OPAQUE, 0);
            }
            a = (a - 16) & 0x7FFF;
        }
        // For s = 0x125 this is 256 - 5 = 251. Map column 9 sits at bitmap x 32, so it lands at
        // 283, which wraps by 288 to -5, just cut by the left edge.
        const int sx = g * 32 - (s & 0x1F), sy = 0;
        bitmap_blit_scrolled(bitmap, bg2_bitmap, 1, &sx, 1, &sy, &visible, TRANSPARENCY_OPAQUE, 0);
    } else {
        bitmap_paint_rect(bitmap, Machine->pens[0], &visible);
    }

    // 2. Sprites of colours 10 and 11, under background 1.
    draw_sprites(bitmap, true);

    // 3. Background 1, colour 0 see-through.
    if (bg1_on && gfx5 && bg1_bitmap && c1943_scroll_x && c1943_scroll_y) {
        const int sx = c1943_scroll_x[0] | c1943_scroll_x[1] << 8, sy = c1943_scroll_y[0];
        const int col = sx >> 5, g = 8 - col % 9, r = (sy >> 5) % 9;
        uint32_t a = (col * 16u + (sy >> 5) * 2u + 128) & 0x7FFF;
        // A map column holds eight pairs, so nine rows run on into the next column. For sy = 160
        // the step back makes j = 0-2 read pairs 5-7 of the previous column and j = 3-8 pairs 0-5
        // of this one.
        if (sy >= 128) a = (a - 16) & 0x7FFF;
        for (int i = 0; i < 9; i++) {
            const int f = (g + i) % 9;
            for (int j = 0; j < 9; j++) {
                const int row = (r + j) % 9;
                const uint8_t code = map_byte(gfx5, 0, a + 2 * j), attr = map_byte(gfx5, 0, a + 2 * j + 1);
                if (bg1_cache[f][row][0] == code && bg1_cache[f][row][1] == attr) continue;
                bg1_cache[f][row][0] = code;
                bg1_cache[f][row][1] = attr;
                drawn[0]++;
                drawgfx(bg1_bitmap, Machine->gfx[1], code + 256u * (attr & 1), (attr >> 2) & 0x0F, attr & 0x40,
                        attr & 0x80, 256 - 32 * f, 32 * row, nullptr, TRANSPARENCY_OPAQUE, 0);
            }
            a = (a - 16) & 0x7FFF;
        }
        // The two parts of y add up to -sy: for sy = 101, r is 3 and y is -96 - 5.
        const int x = g * 32 - (sx & 0x1F), y = -(32 * r) - (sy & 0x1F);
        bitmap_blit_scrolled(bitmap, bg1_bitmap, 1, &x, 1, &y, &visible, TRANSPARENCY_ONE_COLOR, 0);
    }

    // 4. The other sprites.
    draw_sprites(bitmap, false);

    // 5. Characters.
    if (chars_on && videoram && colorram) {
        for (int i = videoram_size - 1; i >= 0; i--) {
            int col = i % 32, row = i / 32;
            if (flip) col = 31 - col, row = 31 - row;
            const uint8_t a = colorram[i];
            // Colour 79 is a character PROM byte of 15 plus the 64 added in
            // c1943_palette_from_prom, so those pixels stay see-through.
            drawgfx(bitmap, Machine->gfx[0], videoram[i] + ((a & 0xE0u) << 3), a & 0x1F, flip, flip, 8 * col,
                    8 * row, &visible, TRANSPARENCY_ONE_COLOR, 79);
        }
    }
}

void c1943_reset_state() { flip = chars_on = bg1_on = bg2_on = sprites_on = 0; }

// Layers are numbered from 1; other values return 0. The counts restart with each
// c1943_draw_screen.
int c1943_tiles_drawn(int layer) { return layer >= 1 && layer <= 2 ? drawn[layer - 1] : 0; }
