// Street Fighter board video.
#include "boardvideo/sf1.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/machine.h"
#include "core/romload.h"
#include "core/video_services.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/tilemap.h"
#include "video/word_ram.h"

// Builds a frame from two wide ROM tile maps, a RAM text layer and a sprite list. The ROM maps
// change only by scrolling, so tile invalidation on writes concerns the text alone. sf1_gfxctrl
// ties the parts together: bits 0x20, 0x40 and 0x08 enable the background, foreground and text
// tilemaps when it is written, and bit 0x80 is tested for sprites at draw time. sf1_draw_screen
// settles the palette before it paints and layers the result.
uint8_t* sf1_sprite_list = nullptr;
Tilemap* sf1_bg_tilemap = nullptr;
Tilemap* sf1_fg_tilemap = nullptr;
Tilemap* sf1_tx_tilemap = nullptr;
uint32_t sf1_gfxctrl = 0;

namespace {
// Text RAM is 32 rows of 64 words. Of the sprite list, the 128 records fill just the first 0x400
// bytes.
constexpr uint32_t TEXT_SIZE = 0x1000;
constexpr uint32_t SPRITE_LIST_SIZE = 0x2000;
constexpr int SPRITES = 128;

// A size of zero or less gives 0, which makes sf1_videoram_w refuse the write.
uint32_t text_size() { return videoram_size > 0 ? std::min<uint32_t>(uint32_t(videoram_size), TEXT_SIZE) : 0; }

// A byte of the tile maps' ROM (0 past its end).
uint8_t map_byte(uint32_t index) {
    const uint8_t* map = memory_region_base(MEMREGION_GFX5);
    return map && int64_t(index) < int64_t(memory_region_size(MEMREGION_GFX5)) ? map[index] : 0;
}
// The map is stored by column, 32 bytes for 16 rows. The 128 added skips four columns, the same 64
// pixels that sprites subtract from x and the text layer drops on its left; the mask wraps columns
// 2044-2047 to the start of the map.
uint32_t map_index(int col, int row) { return (uint32_t(col) * 32 + uint32_t(row) * 2 + 128) & 0xFFFF; }

// One map of the ROM: the colour at `base`, the element's low byte at
// base + 1, its high byte at base + 0x10001 and the flips at base + 0x10000.
void rom_tile(const GraphicsSet* gfx, uint32_t base, int col, int row) {
    const uint32_t m = base + map_index(col, row);
    // Bytes 0x02 at m + 0x10001 and 0x34 at m + 1 make element 0x234.
    tile_info_set(gfx, uint32_t(map_byte(m + 0x10001)) << 8 | map_byte(m + 1), map_byte(m));
    const uint8_t flips = map_byte(m + 0x10000) & 3;
    tile_info.flags = static_cast<uint8_t>(((flips & 1) ? TILE_FLIPX : 0) | ((flips & 2) ? TILE_FLIPY : 0));
    tile_info.priority = 0;
}
void bg_tile_info(int col, int row) { rom_tile(Machine->gfx[0], 0, col, row); }
// Each map spans 0x20000 bytes, two planes of 64K, so the foreground starts right after the
// background.
void fg_tile_info(int col, int row) { rom_tile(Machine->gfx[1], 0x20000, col, row); }

// Text RAM columns 8-55 of each 64-word row are the 48 columns shown.
void tx_tile_info(int col, int row) {
    // Bits 0-9 are the character, 10 and 11 the flips and 12-15 the colour: 0x5441 is character
    // 0x41 in colour 5, flipped horizontally.
    const uint16_t w = word_ram_get(videoram, text_size(), 2u * (uint32_t(col) + 8 + 64u * uint32_t(row)));
    tile_info_set(Machine->gfx[3], w & 0x3FF, w >> 12);
    tile_info.flags = static_cast<uint8_t>(((w & 0x400) ? TILE_FLIPX : 0) | ((w & 0x800) ? TILE_FLIPY : 0));
    tile_info.priority = 0;
}

void apply_enables() {
    tilemap_change_enable(sf1_bg_tilemap, (sf1_gfxctrl & 0x20) ? 1 : 0);
    tilemap_change_enable(sf1_fg_tilemap, (sf1_gfxctrl & 0x40) ? 1 : 0);
    tilemap_change_enable(sf1_tx_tilemap, (sf1_gfxctrl & 0x08) ? 1 : 0);
}

// The words of a record are code, attributes, y and x, in that order.
uint16_t sprite_word(int record, int word) {
    return word_ram_get(sf1_sprite_list, SPRITE_LIST_SIZE, 8u * uint32_t(record) + 2u * uint32_t(word));
}
// Shared by the colour marking and the drawing, so both agree on which sprites count. A cleared
// record has x and y of 0 and is hidden.
bool sprite_shown(int record) {
    const uint16_t x = sprite_word(record, 3), y = sprite_word(record, 2);
    return x > 32 && x < 415 && y > 0 && y < 256;
}
// Swaps codes 8-15 with 16-23 in each block of 32 and leaves the rest: 0x0A becomes 0x12, and 0x12
// becomes 0x0A.
uint32_t sprite_code(uint32_t k) {
    static constexpr uint32_t t[4] = {0x00, 0x18, 0x18, 0x00};
    return k ^ t[(k >> 3) & 3];
}
}  // namespace

// The high half of data masks the bits to keep and the low half holds the new ones: 0xFF000056
// over 0x1234 leaves 0x1256. An odd offset is rounded down to its word.
void sf1_videoram_w(uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!videoram || offset + 2 > text_size()) return;
    uint16_t old;
    std::memcpy(&old, videoram + offset, 2);
    const uint16_t now = static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF));
    if (now == old) return;
    std::memcpy(videoram + offset, &now, 2);
    const uint32_t col = (offset / 2) & 63;
    // Words in the outer columns are stored but have no tile in the 48-column map, so there is
    // nothing to invalidate.
    if (col >= 8 && col <= 55 && sf1_tx_tilemap)
        tilemap_invalidate_tile(sf1_tx_tilemap, static_cast<int>(col - 8), static_cast<int>((offset / 2) / 64));
}

// A low byte of 0 is ignored, so one write cannot switch every layer off.
void sf1_gfxctrl_port_w(uint32_t, uint32_t data) {
    if (data & 0xFF) sf1_gfxctrl_w(data);
}

// Unlike the port handler, this takes any value, 0 included.
void sf1_gfxctrl_w(uint32_t data) {
    sf1_gfxctrl = data;
    apply_enables();
}

void sf1_fg_scrollx_w(uint32_t, uint32_t data) { tilemap_change_scrollx(sf1_fg_tilemap, 0, static_cast<int>(data & 0xFFFF)); }
void sf1_bg_scrollx_w(uint32_t, uint32_t data) { tilemap_change_scrollx(sf1_bg_tilemap, 0, static_cast<int>(data & 0xFFFF)); }

// The control latch is not cleared here; its present value is applied to the new tilemaps.
int32_t sf1_video_start() {
    sf1_bg_tilemap = tilemap_new(bg_tile_info, TILEMAP_OPAQUE, 16, 16, 2048, 16);
    sf1_fg_tilemap = tilemap_new(fg_tile_info, TILEMAP_TRANSPARENT, 16, 16, 2048, 16);
    sf1_tx_tilemap = tilemap_new(tx_tile_info, TILEMAP_TRANSPARENT, 8, 8, 48, 32);
    if (!sf1_bg_tilemap || !sf1_fg_tilemap || !sf1_tx_tilemap) return 1;
    sf1_fg_tilemap->transparent_pen = 15;
    sf1_tx_tilemap->transparent_pen = 3;
    // Colours 832-1023 are marked unused so that they claim no pens.
    if (colors_in_use)
        for (int c = 832; c < 1024 && c < Machine->drv->total_colors; c++) colors_in_use[c] = 0;
    apply_enables();
    return 0;
}

// Collects the colours of the shown sprites as a 16-bit mask, then sets the 16 entries of each
// colour from 512 on: colour 3 covers 560-575. Unused colours are written as 0, which clears marks
// from earlier frames.
void sf1_mark_sprite_colors() {
    if (!colors_in_use) return;
    uint32_t used = 0;
    for (int i = 0; i < SPRITES; i++)
        if (sprite_shown(i)) used |= 1u << (sprite_word(i, 1) & 0x0F);
    for (int c = 0; c < 16; c++) {
        const int base = 512 + 16 * c;
        if (base + 16 > Machine->drv->total_colors) break;
        // Pen 15 is the transparent one in sprites, so it is marked as such.
        for (int p = 0; p < 16; p++)
            colors_in_use[base + p] = !((used >> c) & 1) ? 0 : p == 15 ? (COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT)
                                                                      : (COLOR_USE_VISIBLE | COLOR_USE_CACHED);
    }
}

void sf1_draw_sprites(Bitmap* bitmap) {
    const GraphicsSet* gfx = Machine->gfx[2];
    const ClipRect* clip = &Machine->drv->visible_area;
    // Drawn from the last record to the first, which leaves record 0 on top.
    for (int i = SPRITES - 1; i >= 0; i--) {
        if (!sprite_shown(i)) continue;
        const uint32_t n = sprite_word(i, 0);
        const uint16_t attr = sprite_word(i, 1);
        const int x = sprite_word(i, 3), y = sprite_word(i, 2);
        const uint32_t colour = attr & 0x0F;
        const int flipx = (attr >> 8) & 1, flipy = (attr >> 9) & 1;
        if (attr & 0x400) {
            // A large sprite is four 16 x 16 elements. A flip must swap the quarters as well as
            // mirror each one, or the picture would come apart. sprite_code is applied to each
            // quarter after the addition: code 7 gives 0x07, 0x10, 0x0F and 0x18.
            uint32_t c[4] = {n, n + 1, n + 16, n + 17};  // top left, top right, bottom left, bottom right
            if (flipx) std::swap(c[0], c[1]), std::swap(c[2], c[3]);
            if (flipy) std::swap(c[0], c[2]), std::swap(c[1], c[3]);
            drawgfx(bitmap, gfx, sprite_code(c[0]), colour, flipx, flipy, x - 64, y, clip, TRANSPARENCY_ONE_PEN, 15);
            drawgfx(bitmap, gfx, sprite_code(c[1]), colour, flipx, flipy, x - 48, y, clip, TRANSPARENCY_ONE_PEN, 15);
            drawgfx(bitmap, gfx, sprite_code(c[2]), colour, flipx, flipy, x - 64, y + 16, clip, TRANSPARENCY_ONE_PEN, 15);
            drawgfx(bitmap, gfx, sprite_code(c[3]), colour, flipx, flipy, x - 48, y + 16, clip, TRANSPARENCY_ONE_PEN, 15);
        } else {
            drawgfx(bitmap, gfx, sprite_code(n), colour, flipx, flipy, x - 64, y, clip, TRANSPARENCY_ONE_PEN, 15);
        }
    }
}

void sf1_draw_screen(Bitmap* bitmap, int32_t) {
    const bool sprites = (sf1_gfxctrl & 0x80) != 0;
    // Sprite colours are marked between the reset and palette_apply_changes; if pens move, the
    // cached tile pixels are stale and all are repainted.
    tilemap_fetch_tiles(nullptr);
    palette_reset_used_colors();
    if (sprites) sf1_mark_sprite_colors();
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    tilemap_copy_to_bitmap(bitmap, sf1_bg_tilemap, 0);
    // With the opaque background off, nothing else would cover the previous frame, so the visible
    // area is filled first.
    if (!(sf1_gfxctrl & 0x20)) bitmap_paint_rect(bitmap, transparent_platform_pen, &Machine->drv->visible_area);
    tilemap_copy_to_bitmap(bitmap, sf1_fg_tilemap, 0);
    if (sprites) sf1_draw_sprites(bitmap);
    tilemap_copy_to_bitmap(bitmap, sf1_tx_tilemap, 0);
}

// Only the latch is reset; the tilemap enables stay as they are until apply_enables next runs.
void sf1_video_reset_persistent_state() { sf1_gfxctrl = 0; }
