// Ghosts'n Goblins board: bank, tile RAMs, scroll, flip and the screen.
#include "boardvideo/gng.h"

#include <cstring>

#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/tilemap.h"

// Maps the main CPU's ROM bank, turns tile RAM, scroll and flip writes into tilemap changes, and
// draws the frame in four steps from back to front. A tile write that changes nothing is dropped;
// any other invalidates a single tile. Scroll bytes are also recorded in gng_scroll, because the
// record must be applied again after a flip and when new tilemaps are made.
uint8_t* gng_fgvideoram = nullptr;
uint8_t* gng_fgcolorram = nullptr;
uint8_t* gng_bgvideoram = nullptr;
uint8_t* gng_bgcolorram = nullptr;
uint8_t gng_scroll[4] = {0, 0, 0, 0};
uint8_t gng_flipscreen = 0;
Tilemap* gng_fg_tilemap = nullptr;
Tilemap* gng_bg_tilemap = nullptr;

namespace {

constexpr uint32_t TILE_RAM_SIZE = 0x400;
constexpr uint32_t BANK_SIZE = 0x2000;

// Region offsets of bank values 0-5; 5 starts at the region's end.
constexpr uint32_t bank_offsets[6] = {0x10000, 0x12000, 0x14000, 0x16000, 0x4000, 0x18000};

// The caller passes column and row because the two layers lay out their RAM differently.
void store(uint8_t* ram, uint32_t offset, uint32_t data, Tilemap* map, int col, int row) {
    if (!ram || offset >= TILE_RAM_SIZE || ram[offset] == (data & 0xFF)) return;
    ram[offset] = static_cast<uint8_t>(data);
    if (map) tilemap_invalidate_tile(map, col, row);
}

void fg_tile_info(int col, int row) {
    // Characters are stored row by row: offset 0x22 is column 2, row 1. The write handlers must
    // use the same order.
    const uint32_t i = static_cast<uint32_t>(col + 32 * row);
    const uint8_t a = gng_fgcolorram ? gng_fgcolorram[i] : 0;
    const uint8_t v = gng_fgvideoram ? gng_fgvideoram[i] : 0;
    // Attribute bits 6-7 are code bits 8-9: code 0x05 with attribute 0x93 gives tile 0x205, colour
    // 3, flipped in x.
    tile_info_set(Machine->gfx[0], v + 256u * (a >> 6), a & 0x0Fu);
    tile_info.flags = static_cast<uint8_t>(((a & 0x10) ? TILE_FLIPX : 0) | ((a & 0x20) ? TILE_FLIPY : 0));
}

void bg_tile_info(int col, int row) {
    // The background is stored column by column, so offset 0x22 is column 1, row 2 here.
    const uint32_t i = static_cast<uint32_t>(32 * col + row);
    const uint8_t a = gng_bgcolorram ? gng_bgcolorram[i] : 0;
    const uint8_t v = gng_bgvideoram ? gng_bgvideoram[i] : 0;
    tile_info_set(Machine->gfx[1], v + 256u * (a >> 6), a & 0x07u);
    // Bit 3 picks the split group, which leaves three bits for the colour.
    tile_info.flags = static_cast<uint8_t>(((a & 0x10) ? TILE_FLIPX : 0) | ((a & 0x20) ? TILE_FLIPY : 0) |
                                           tile_split((a >> 3) & 1));
}

void draw_sprites(Bitmap* bitmap) {
    if (!spriteram || spriteram_size <= 0) return;
    const GraphicsSet* g = Machine->gfx[2];
    const ClipRect& visible = Machine->drv->visible_area;
    // Runs from the last whole entry to the first, so entry 0 ends on top. The mask drops a
    // partial entry: a size of 0x182 starts at 0x17C.
    for (int offs = (spriteram_size & ~3) - 4; offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        const uint8_t a = s[1];
        // Attribute bit 0 moves the sprite 256 to the left for entry at the left edge: 0xF8
        // becomes -8.
        int x = s[3] - 256 * (a & 1);
        int y = s[2];
        int fx = (a >> 2) & 1, fy = (a >> 3) & 1;
        if (gng_flipscreen) {
            // 240 is 256 less the sprite's 16 pixels, which keeps x and y the top left corner
            // after the mirror.
            x = 240 - x;
            y = 240 - y;
            fx = !fx;
            fy = !fy;
        }
        drawgfx(bitmap, g, s[0] + 256u * (a >> 6), (a >> 4) & 3u, fx, fy, x, y, &visible, TRANSPARENCY_ONE_PEN, 15);
    }
}

}  // namespace

void gng_bankswitch_w(uint32_t, uint32_t data) {
    const uint32_t v = data & 0xFF;
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const int64_t size = memory_region_size(MEMREGION_CPU1);
    // The whole 0x2000 window must fit, not just its start: value 5 needs a region of at least
    // 0x1A000 bytes.
    if (v < 6 && rom && bank_offsets[v] + BANK_SIZE <= size) {
        set_memory_bank(1, rom + bank_offsets[v]);
        return;
    }
    // No ROM behind the value: the 0xFF page (the window is ROM in the write
    // map, so writes never reach it).
    logerror("%04x: bank %02x past the program ROM\n", active_cpu_pc(), v);
    set_memory_bank(1, memory_ff_page(BANK_SIZE));
}

void gng_fgvideoram_w(uint32_t offset, uint32_t data) {
    store(gng_fgvideoram, offset, data, gng_fg_tilemap, static_cast<int>(offset % 32), static_cast<int>(offset / 32));
}
void gng_fgcolorram_w(uint32_t offset, uint32_t data) {
    store(gng_fgcolorram, offset, data, gng_fg_tilemap, static_cast<int>(offset % 32), static_cast<int>(offset / 32));
}
void gng_bgvideoram_w(uint32_t offset, uint32_t data) {
    store(gng_bgvideoram, offset, data, gng_bg_tilemap, static_cast<int>(offset / 32), static_cast<int>(offset % 32));
}
void gng_bgcolorram_w(uint32_t offset, uint32_t data) {
    store(gng_bgcolorram, offset, data, gng_bg_tilemap, static_cast<int>(offset / 32), static_cast<int>(offset % 32));
}

void gng_bgscrollx_w(uint32_t offset, uint32_t data) {
    // Odd offsets are the high byte. Each write applies both stored halves at once, so 0x20
    // followed by 0x01 scrolls to 0x20 joined with the old high byte, then to 0x120.
    gng_scroll[2 + (offset & 1)] = static_cast<uint8_t>(data);
    if (gng_bg_tilemap) tilemap_change_scrollx(gng_bg_tilemap, 0, gng_scroll[2] | gng_scroll[3] << 8);
}

void gng_bgscrolly_w(uint32_t offset, uint32_t data) {
    // The y bytes take the first two places of the record, the x bytes the last two.
    gng_scroll[offset & 1] = static_cast<uint8_t>(data);
    if (gng_bg_tilemap) tilemap_change_scrolly(gng_bg_tilemap, 0, gng_scroll[0] | gng_scroll[1] << 8);
}

namespace {
// The maps keep their scroll in screen terms, so a flip takes the scroll
// record again.
void apply_flip() {
    tilemap_change_flip(nullptr, gng_flipscreen ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
    // The character layer is never scrolled here, so only the background needs its scroll again.
    if (!gng_bg_tilemap) return;
    tilemap_change_scrollx(gng_bg_tilemap, 0, gng_scroll[2] | gng_scroll[3] << 8);
    tilemap_change_scrolly(gng_bg_tilemap, 0, gng_scroll[0] | gng_scroll[1] << 8);
}
}  // namespace

void gng_flipscreen_w(uint32_t, uint32_t data) {
    // The bit is active low: writing 0 turns the flip on.
    gng_flipscreen = (data & 1) ? 0 : 1;
    apply_flip();
}

int32_t gng_video_start() {
    gng_fg_tilemap = tilemap_new(fg_tile_info, TILEMAP_TRANSPARENT, 8, 8, 32, 32);
    gng_bg_tilemap = tilemap_new(bg_tile_info, TILEMAP_SPLIT, 16, 16, 32, 32);
    if (!gng_fg_tilemap || !gng_bg_tilemap) return 1;
    gng_fg_tilemap->transparent_pen = 3;
    gng_bg_tilemap->transmask[0] = 0xFF;  // group 0: the whole tile behind the sprites
    gng_bg_tilemap->transmask[1] = 0x01;  // group 1: pens 1-7 in front of them
    apply_flip();  // the flip and scroll the board holds now (they live across runs)
    return 0;
}

void gng_draw_screen(Bitmap* bitmap, int32_t) {
    tilemap_fetch_tiles(nullptr);
    // Painted tiles hold pens, so a palette change makes them all stale; this has to come before
    // the paint step.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    tilemap_copy_to_bitmap(bitmap, gng_bg_tilemap, TILEMAP_BACK);
    draw_sprites(bitmap);
    // Group 1 tiles now cover the sprites with pens 1-7, and group 0 tiles add nothing.
    tilemap_copy_to_bitmap(bitmap, gng_bg_tilemap, 0);
    tilemap_copy_to_bitmap(bitmap, gng_fg_tilemap, 0);
}

// Clears the records alone; existing tilemaps keep their scroll and flip until the next start or
// flip write.
void gng_reset_state() {
    std::memset(gng_scroll, 0, sizeof gng_scroll);
    gng_flipscreen = 0;
}
