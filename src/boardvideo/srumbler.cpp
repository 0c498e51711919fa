// Speed Rumbler board: banks, interrupts, tile RAMs, scroll, flip, screen.
#include "boardvideo/srumbler.h"

#include <cstring>

#include "core/cpuint.h"
#include "core/cpuexec.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/tilemap.h"

// Turns CPU writes into bank switches and tilemap changes, and composes each frame from the
// result. A write to either tile RAM stores the byte and invalidates one cell; the tile callbacks
// read that RAM back when the cell is next fetched. Scroll and flip are kept in globals, so they
// may be written before the maps exist, and srumbler_video_start applies them once the maps are
// made. A frame goes down back to front: background, sprites, the background's front part,
// characters.
uint8_t* srumbler_fgvideoram = nullptr;
uint8_t* srumbler_bgvideoram = nullptr;
uint8_t srumbler_scroll[4] = {0, 0, 0, 0};
uint8_t srumbler_flipscreen = 0;
Tilemap* srumbler_fg_tilemap = nullptr;
Tilemap* srumbler_bg_tilemap = nullptr;

namespace {

constexpr uint32_t FG_BYTES = 0x1000;
constexpr uint32_t BG_BYTES = 0x2000;
constexpr int32_t M6809_FIRQ_VALUE = 2;

void fg_tile_info(int col, int row) {
    // Cells run down each column, 32 to a column, two bytes each: attribute, then low code byte.
    // Attribute 0x46 with code 0x10 gives tile 0x210 in colour 1, and bit 6 makes it fully opaque.
    const uint32_t cell = static_cast<uint32_t>(col * 32 + row);
    const uint8_t a = srumbler_fgvideoram ? srumbler_fgvideoram[2 * cell] : 0;
    const uint8_t c = srumbler_fgvideoram ? srumbler_fgvideoram[2 * cell + 1] : 0;
    tile_info_set(Machine->gfx[0], c + 256u * (a & 3), (a >> 2) & 0x0Fu);
    tile_info.flags = (a & 0x40) ? TILE_IGNORE_TRANSPARENCY : 0;
}

void bg_tile_info(int col, int row) {
    const uint32_t cell = static_cast<uint32_t>(col * 64 + row);
    const uint8_t a = srumbler_bgvideoram ? srumbler_bgvideoram[2 * cell] : 0;
    const uint8_t c = srumbler_bgvideoram ? srumbler_bgvideoram[2 * cell + 1] : 0;
    // Attribute 0x5A adds 0x200 to the code, picks colour 2, flips the tile vertically and puts it
    // in split group 1, whose transmask decides which pens cover sprites.
    tile_info_set(Machine->gfx[1], c + 256u * (a & 7), a >> 5);
    tile_info.flags = static_cast<uint8_t>(((a & 0x08) ? TILE_FLIPY : 0) | tile_split((a >> 4) & 1));
}

// The maps keep their scroll in screen terms, so a flip takes the scroll
// record again.
void apply_scroll_and_flip() {
    tilemap_change_flip(nullptr, srumbler_flipscreen ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
    if (!srumbler_bg_tilemap) return;
    tilemap_change_scrollx(srumbler_bg_tilemap, 0, srumbler_scroll[0] | srumbler_scroll[1] << 8);
    tilemap_change_scrolly(srumbler_bg_tilemap, 0, srumbler_scroll[2] | srumbler_scroll[3] << 8);
}

void draw_sprites(Bitmap* bitmap) {
    if (!spriteram || spriteram_size <= 0) return;
    const ClipRect& visible = Machine->drv->visible_area;
    // Runs from the last whole record to the first, so lower records end up on top. The mask drops
    // a partial record at the end.
    for (int offs = (spriteram_size & ~3) - 4; offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        const uint8_t a = s[1];
        int x = s[3] + 256 * (a & 1), y = s[2];
        int fx = 0, fy = (a >> 1) & 1;
        // Records carry no horizontal flip bit, so fx is set only here. Positions mirror within
        // 512 x 256 less the 16-pixel sprite: x 272 becomes 224.
        if (srumbler_flipscreen) {
            fx = 1;
            fy = !fy;
            x = 496 - x;
            y = 240 - y;
        }
        drawgfx(bitmap, Machine->gfx[2], s[0] + 256u * (a >> 5), (a >> 2) & 7u, fx, fy, x, y, &visible,
                TRANSPARENCY_ONE_PEN, 15);
    }
}

}  // namespace

// Maps the pages for latch value 0, so the banks are set before the game's first write to the
// latch.
void srumbler_machine_init() { srumbler_bankswitch_w(0, 0); }

// The first interrupt of a frame (loop index 0) is the ordinary IRQ; the later ones are FIRQs.
int32_t srumbler_interrupt() { return interrupt_loop_index() != 0 ? M6809_FIRQ_VALUE : interrupt_gen_irq(); }

// Pages 5-15 of the 6809's space: the high two bits of the 64 KB page
// number from the first PROM (row = high nibble), the low four from the
// second (row = low nibble). The page number never passes USER1's 64 pages.
void srumbler_bankswitch_w(uint32_t, uint32_t data) {
    const uint8_t* prom = memory_region_base(MEMREGION_PROMS);
    uint8_t* user = memory_region_base(MEMREGION_USER1);
    const int32_t user_size = memory_region_size(MEMREGION_USER1);
    if (!prom || memory_region_size(MEMREGION_PROMS) < 0x200 || !user) return;
    for (uint32_t i = 5; i < 16; i++) {
        const uint32_t hi = prom[(data & 0xF0) + i] & 3;
        const uint32_t lo = prom[0x100 + (data & 0x0F) * 16 + i] & 0x0F;
        // With data 0x21, page 5 reads prom[0x25] and prom[0x115]; if they hold 1 and 3, the page
        // is 19 and the offset 0x13000.
        const int64_t at = static_cast<int64_t>(hi * 16 + lo) * 0x1000;
        // Page i goes to bank i + 1. A page that would run past the region keeps its earlier
        // mapping.
        if (at + 0x1000 <= user_size) set_memory_bank(static_cast<int32_t>(i + 1), user + at);
    }
}

void srumbler_4009_w(uint32_t, uint32_t data) {
    srumbler_flipscreen = data & 1;
    apply_scroll_and_flip();
    coin_meter_w(0, data & 0x40);
    coin_meter_w(1, data & 0x80);
}

void srumbler_scroll_w(uint32_t offset, uint32_t data) {
    // The byte is stored even without a map, so that srumbler_video_start can pick it up. Each
    // axis is then rebuilt from both of its bytes: 0x34 and 0x12 give 0x1234.
    srumbler_scroll[offset & 3] = static_cast<uint8_t>(data);
    if (!srumbler_bg_tilemap) return;
    tilemap_change_scrollx(srumbler_bg_tilemap, 0, srumbler_scroll[0] | srumbler_scroll[1] << 8);
    tilemap_change_scrolly(srumbler_bg_tilemap, 0, srumbler_scroll[2] | srumbler_scroll[3] << 8);
}

void srumbler_fgvideoram_w(uint32_t offset, uint32_t data) {
    if (!srumbler_fgvideoram || offset >= FG_BYTES || srumbler_fgvideoram[offset] == (data & 0xFF)) return;
    srumbler_fgvideoram[offset] = static_cast<uint8_t>(data);
    // Must undo the column-first layout of fg_tile_info: offset 0x83 is cell 65, so column 2, row
    // 1. Either byte of a pair invalidates the same cell.
    if (srumbler_fg_tilemap)
        tilemap_invalidate_tile(srumbler_fg_tilemap, static_cast<int>(offset / 2 / 32), static_cast<int>(offset / 2 % 32));
}

void srumbler_bgvideoram_w(uint32_t offset, uint32_t data) {
    if (!srumbler_bgvideoram || offset >= BG_BYTES || srumbler_bgvideoram[offset] == (data & 0xFF)) return;
    srumbler_bgvideoram[offset] = static_cast<uint8_t>(data);
    if (srumbler_bg_tilemap)
        tilemap_invalidate_tile(srumbler_bg_tilemap, static_cast<int>(offset / 2 / 64), static_cast<int>(offset / 2 % 64));
}

int32_t srumbler_video_start() {
    srumbler_fg_tilemap = tilemap_new(fg_tile_info, TILEMAP_TRANSPARENT, 8, 8, 64, 32);
    srumbler_bg_tilemap = tilemap_new(bg_tile_info, TILEMAP_SPLIT, 16, 16, 64, 64);
    if (!srumbler_fg_tilemap || !srumbler_bg_tilemap) return 1;
    srumbler_fg_tilemap->transparent_pen = 3;
    srumbler_bg_tilemap->transmask[0] = 0xFFFF;  // group 0: the whole tile behind the sprites
    srumbler_bg_tilemap->transmask[1] = 0x07FF;  // group 1: pens 11-15 in front of them
    apply_scroll_and_flip();
    return 0;
}

void srumbler_draw_screen(Bitmap* bitmap, int32_t) {
    tilemap_fetch_tiles(nullptr);
    // Painted tile pixels depend on the palette, so a change in it must invalidate them before the
    // paint step below.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    tilemap_copy_to_bitmap(bitmap, srumbler_bg_tilemap, TILEMAP_BACK);
    draw_sprites(bitmap);
    // The second pass puts the front part of the split tiles over the sprites; group 0, with all
    // its pens masked, adds nothing here.
    tilemap_copy_to_bitmap(bitmap, srumbler_bg_tilemap, 0);
    tilemap_copy_to_bitmap(bitmap, srumbler_fg_tilemap, 0);
}

void srumbler_reset_state() {
    // The maps are not told, so they hold their old scroll and flip until the next register write
    // or video start.
    std::memset(srumbler_scroll, 0, sizeof srumbler_scroll);
    srumbler_flipscreen = 0;
}
