// Super Locomotive video.
//
// The game's tile ROMs have three planes; at start they are turned into four
// through a lookup PROM (eight colours of each group of 64 bytes). Each row
// of the tilemap scrolls on its own; tiles with the priority bit are drawn
// again over the sprites. A sprite record gives a top and bottom line, an x,
// a colour, a stride and a source address in the sprite ROM; each line adds
// the stride and reads nibbles forwards (source bit 15 clear) or backwards
// until a nibble of 15. Sprite pens index the colour table modulo its 512
// entries.
#include "boardvideo/suprloco.h"

#include <cstring>

#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/prom_colours.h"
#include "video/tilemap.h"

uint8_t* suprloco_videoram = nullptr;
Tilemap* suprloco_tilemap = nullptr;

namespace {

uint8_t scrollram[32];
uint8_t control = 0;

void get_tile_info(int col, int row) {
    const uint8_t* v = suprloco_videoram;
    const uint32_t at = static_cast<uint32_t>(row * 64 + col * 2);
    const uint8_t lo = v ? v[at] : 0, hi = v ? v[at + 1] : 0;
    const GraphicsSet* set = Machine->gfx[0];
    const uint32_t count = set && set->total_elements > 0 ? static_cast<uint32_t>(set->total_elements) : 1;
    tile_info_set(set, (lo | (hi & 3u) << 8) % count, (hi & 0x1Cu) >> 2);
    tile_info.flags = 0;
    tile_info.priority = static_cast<uint8_t>((hi & 0x20) >> 5);
}

void draw_sprite(Bitmap* bitmap, const uint8_t* rec, const uint8_t* rom, uint32_t rom_size) {
    const bool flip = (control & 0x80) != 0;
    const ClipRect& visible = Machine->drv->visible_area;
    const int top = rec[0], bottom = rec[1], x = rec[2], colour = rec[3];
    const uint16_t stride = static_cast<uint16_t>(rec[4] | rec[5] << 8);
    uint16_t src = static_cast<uint16_t>(rec[6] | rec[7] << 8);
    const uint16_t* colortable = Machine->remapped_colortable;
    const int w = Machine->drv->screen_width, h = Machine->drv->screen_height;
    int m = flip ? bottom + 31 : top + 1;
    for (int line = 0; line < bottom - top; line++, m += flip ? -1 : 1) {
        src = static_cast<uint16_t>(src + stride);
        const bool backwards = (src & 0x8000) != 0;
        uint32_t at = src;
        auto plot = [&](int px, int pixel) {
            if (pixel == 0) return;
            int sx = px, sy = m;
            if (flip) sx = w - px - 1, sy = h - m - 1;
            if (sx < visible.min_x || sx > visible.max_x || sy < visible.min_y || sy > visible.max_y) return;
            pixel_plot_current(bitmap, sx, sy, colortable[(colour * 16 + pixel) & 0x1FF]);
        };
        // 128 bytes at most: a line without its end nibble stops past the screen.
        for (int j = 0; j < 128; j++) {
            const uint8_t b = rom[(at & 0x7FFF) % rom_size];
            at = backwards ? at - 1 : at + 1;
            const int first = backwards ? b & 0x0F : b >> 4, second = backwards ? b >> 4 : b & 0x0F;
            if (first == 15) break;
            plot(x + 2 * j, first);
            if (second == 15) break;
            plot(x + 2 * j + 1, second);
        }
    }
}

}  // namespace

void suprloco_game_init() {
    uint8_t* r = memory_region_base(MEMREGION_GFX1);
    const uint8_t* prom = memory_region_base(MEMREGION_PROMS);
    if (!r || !prom || memory_region_size(MEMREGION_GFX1) < 0xE000 || memory_region_size(MEMREGION_PROMS) < 0x600)
        return;
    for (int n = 0; n < 0x2000; n++) {
        uint8_t out[4] = {0, 0, 0, 0};
        for (int k = 0; k < 8; k++) {
            const int v = ((r[n] >> k) & 1) << 2 | ((r[0x2000 + n] >> k) & 1) << 1 | ((r[0x4000 + n] >> k) & 1);
            const uint8_t a = prom[0x200 + (n / 64) * 8 + v];
            for (int p = 0; p < 4; p++)
                if (a & (8 >> p)) out[p] |= static_cast<uint8_t>(1 << k);
        }
        for (int p = 0; p < 4; p++) r[0x6000 + 0x2000 * p + n] = out[p];
    }
}

void suprloco_palette_from_prom(uint8_t* palette, uint16_t*, const uint8_t* prom) {
    prom_colours_332(palette, prom, 512);
}

int32_t suprloco_video_start() {
    suprloco_tilemap = tilemap_new(get_tile_info, TILEMAP_OPAQUE, 8, 8, 32, 32);
    if (!suprloco_tilemap) return 1;
    tilemap_change_scroll_rows(suprloco_tilemap, 32);
    std::memset(scrollram, 0, sizeof scrollram);
    control = 0;
    return 0;
}

void suprloco_videoram_w(uint32_t offset, uint32_t data) {
    if (!suprloco_videoram || offset >= 0x700 || suprloco_videoram[offset] == (data & 0xFF)) return;
    suprloco_videoram[offset] = static_cast<uint8_t>(data);
    if (suprloco_tilemap)
        tilemap_invalidate_tile(suprloco_tilemap, static_cast<int>((offset / 2) % 32), static_cast<int>((offset / 2) / 32));
}

void suprloco_scrollram_w(uint32_t offset, uint32_t data) {
    offset &= 31;
    scrollram[offset] = static_cast<uint8_t>(data);
    if (suprloco_tilemap)
        tilemap_change_scrollx(suprloco_tilemap, static_cast<int>(offset),
                               static_cast<int>(data & 0xFF) + ((control & 0x80) ? 8 : -8));
}

uint32_t suprloco_scrollram_r(uint32_t offset) { return scrollram[offset & 31]; }

void suprloco_control_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 0x01);
    coin_meter_w(1, data & 0x02);
    const bool flip = (data & 0x80) != 0;
    tilemap_change_flip(nullptr, flip ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
    if (suprloco_tilemap) tilemap_change_scrolly(suprloco_tilemap, 0, flip ? -32 : 0);
    control = static_cast<uint8_t>(data);
}

uint32_t suprloco_control_r(uint32_t) { return control; }

void suprloco_draw_screen(Bitmap* bitmap, int32_t) {
    if (!suprloco_tilemap) return;
    tilemap_fetch_tiles(nullptr);
    tilemap_paint_tiles(nullptr);
    tilemap_copy_to_bitmap(bitmap, suprloco_tilemap, 0);
    const uint8_t* rom = memory_region_base(MEMREGION_GFX2);
    const int32_t rom_size = memory_region_size(MEMREGION_GFX2);
    if (spriteram && rom && rom_size > 0)
        for (int32_t n = 0; n + 16 <= spriteram_size; n += 16)
            if (spriteram[n + 2] != 255) draw_sprite(bitmap, spriteram + n, rom, static_cast<uint32_t>(rom_size));
    tilemap_copy_to_bitmap(bitmap, suprloco_tilemap, 1);
}
