// Gun Dealer video, bank and palette. Both layers are tile maps invalidated
// per changed byte; the foreground's pen 15 is transparent.
#include "boardvideo/gundealr.h"

#include "boardlogic/capbank.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

uint8_t* gundealr_bg_videoram = nullptr;
uint8_t* gundealr_fg_videoram = nullptr;
GundealrState gundealr;

namespace {

Tilemap* bg_tilemap = nullptr;
Tilemap* fg_tilemap = nullptr;

// The map is stored by columns, two bytes a cell: column 2, row 3 is at 128 + 6 = 134. The
// attribute's low three bits extend the code and its high nibble is the colour. The write handler
// reverses this address, so the two must change together.
void get_bg_tile_info(int col, int row) {
    const uint32_t at = 64u * col + 2u * row;
    const uint8_t a = gundealr_bg_videoram[at + 1];
    tile_info_set(Machine->gfx[0], gundealr_bg_videoram[at] + ((a & 7u) << 8), a >> 4);
}

// The 32 rows are split into two halves of 16, each stored by columns. Column 2, row 17 is cell 32
// + 1 + 1024 = 1057, at byte 2114.
void get_fg_tile_info(int col, int row) {
    const uint32_t at = 2u * (16u * col + (row & 15) + 1024u * (row >> 4));
    const uint8_t a = gundealr_fg_videoram[at + 1];
    tile_info_set(Machine->gfx[1], gundealr_fg_videoram[at] + ((a & 3u) << 8), a >> 4);
}

// The position is stored even when no tile map exists yet, so that gundealr_vh_start can apply it
// later.
void set_scroll(int x, int y) {
    gundealr.scroll_x = x;
    gundealr.scroll_y = y;
    if (fg_tilemap) {
        tilemap_change_scrollx(fg_tilemap, 0, x);
        tilemap_change_scrolly(fg_tilemap, 0, y);
    }
}

}  // namespace

void gundealr_reset_for_test() { gundealr = GundealrState{}; }

// The result depends on the interrupt's position within the frame. 0xCF and 0xD7 are the Z80
// opcodes RST 08h and RST 10h.
int32_t gundealr_interrupt() {
    switch (interrupt_loop_index()) {
        case 3:
        case 1: return 0xCF;
        case 0: return 0xD7;
        default: return interrupt_gen_none();
    }
}

void gundealr_bankswitch_w(uint32_t, uint32_t data) {
    // The low three bits choose a 16 KB page after the first 0x10000 bytes: 5 maps offset 0x24000.
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000 + 0x4000 * static_cast<int64_t>(data & 7), 0x4000);
}

void gundealr_palette_ram_w(uint32_t offset, uint32_t data) {
    if (!palette_ram || offset >= 0x400) return;
    palette_ram[offset] = static_cast<uint8_t>(data);
    // Both bytes of the pair are read again, whichever one was written. Multiplying by 17 spreads
    // a nibble over 0 to 255: the pair 0xF8, 0x40 gives 255, 136 and 68.
    const uint8_t hi = palette_ram[offset & ~1u], lo = palette_ram[offset | 1u];
    palette_change_color(static_cast<int>(offset / 2), static_cast<uint8_t>((hi >> 4) * 17),
                         static_cast<uint8_t>((hi & 15) * 17), static_cast<uint8_t>((lo >> 4) * 17));
}

void gundealr_bg_videoram_w(uint32_t offset, uint32_t data) {
    // An unchanged byte returns early, so it neither invalidates a tile nor counts in
    // tiles_invalidated.
    if (!gundealr_bg_videoram || offset >= 0x800 || gundealr_bg_videoram[offset] == data) return;
    gundealr_bg_videoram[offset] = static_cast<uint8_t>(data);
    gundealr.tiles_invalidated++;
    if (bg_tilemap) tilemap_invalidate_tile(bg_tilemap, static_cast<int>(offset / 64), static_cast<int>((offset / 2) & 31));
}

void gundealr_fg_videoram_w(uint32_t offset, uint32_t data) {
    if (!gundealr_fg_videoram || offset >= 0x1000 || gundealr_fg_videoram[offset] == data) return;
    gundealr_fg_videoram[offset] = static_cast<uint8_t>(data);
    gundealr.tiles_invalidated++;
    // This undoes the address formula of get_fg_tile_info: byte 2114 is cell 1057, which gives
    // column 2 and row 1 + 16 = 17.
    const uint32_t i = offset / 2;
    if (fg_tilemap)
        tilemap_invalidate_tile(fg_tilemap, static_cast<int>((i >> 4) & 63),
                                static_cast<int>((i & 15) | ((i & 0x400) >> 6)));
}

// High byte first, with two bits of it used: 1, 0x20, 0, 8 sets x to 288 and y to 8. Each write
// takes effect at once, so a half-written pair mixes new and old bytes.
void gundealr_fg_scroll_w(uint32_t offset, uint32_t data) {
    uint8_t* s = gundealr.fg_scroll_a;
    s[offset & 3] = static_cast<uint8_t>(data);
    set_scroll(((s[0] & 3) << 8) | s[1], ((s[2] & 3) << 8) | s[3]);
}

// The same registers with the low byte first, kept in an array of their own.
void yamyam_fg_scroll_w(uint32_t offset, uint32_t data) {
    uint8_t* s = gundealr.fg_scroll_b;
    s[offset & 3] = static_cast<uint8_t>(data);
    set_scroll(((s[1] & 3) << 8) | s[0], ((s[3] & 3) << 8) | s[2]);
}

void gundealr_flipscreen_w(uint32_t, uint32_t data) {
    gundealr.flipscreen = static_cast<uint8_t>(data);
    tilemap_change_flip(nullptr, data ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
}

int32_t gundealr_vh_start() {
    bg_tilemap = tilemap_new(get_bg_tile_info, TILEMAP_OPAQUE, 8, 8, 32, 32);
    fg_tilemap = tilemap_new(get_fg_tile_info, TILEMAP_TRANSPARENT, 16, 16, 64, 32);
    if (!bg_tilemap || !fg_tilemap) return 1;
    fg_tilemap->transparent_pen = 15;
    // The registers outlive the tile maps, so scroll and flip are applied again to the new ones.
    set_scroll(gundealr.scroll_x, gundealr.scroll_y);
    if (gundealr.flipscreen) tilemap_change_flip(nullptr, TILEMAP_FLIPX | TILEMAP_FLIPY);
    return 0;
}

void gundealr_video_update(Bitmap* bitmap, int32_t) {
    if (!bg_tilemap || !fg_tilemap || !gundealr_bg_videoram || !gundealr_fg_videoram) return;
    // Tile data are fetched before the palette is settled, and painting follows, because a palette
    // change makes the painted pixels stale. The opaque layer is then copied first and the
    // transparent one over it.
    tilemap_fetch_tiles(nullptr);
    palette_reset_used_colors();
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    tilemap_copy_to_bitmap(bitmap, bg_tilemap, 0);
    tilemap_copy_to_bitmap(bitmap, fg_tilemap, 0);
}
