// Crude Buster video.
#include "boardvideo/cbuster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "boardvideo/deco68k.h"
#include "boardvideo/decospr.h"
#include "core/machine.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

// Keeps four playfields in tilemaps and mixes them with buffered sprites. Data writes store a word
// and invalidate its cell if the word changed; scroll, flip and row settings are just stored and
// are turned into tilemap settings at the start of each draw. The draw then fetches tiles, settles
// the palette, paints the maps and copies the layers from back to front. Three playfields share
// one tile callback, which finds its RAM and graphics set in variables that must be set before
// each fetch. Sprites come from a copy that is refreshed by a separate call.
uint8_t* cbuster_pf1_data = nullptr;
uint8_t* cbuster_pf2_data = nullptr;
uint8_t* cbuster_pf3_data = nullptr;
uint8_t* cbuster_pf4_data = nullptr;
int32_t cbuster_pf1_data_size = 0, cbuster_pf2_data_size = 0, cbuster_pf3_data_size = 0, cbuster_pf4_data_size = 0;
uint8_t* cbuster_pf1_rowscroll = nullptr;
uint8_t* cbuster_pf2_rowscroll = nullptr;
uint8_t* cbuster_pf3_rowscroll = nullptr;
uint8_t* cbuster_pf4_rowscroll = nullptr;
int32_t cbuster_pf1_rowscroll_size = 0, cbuster_pf2_rowscroll_size = 0, cbuster_pf3_rowscroll_size = 0,
        cbuster_pf4_rowscroll_size = 0;
// Set 0 controls playfields 1 and 2 and the screen flip; set 1 controls playfields 3 and 4.
uint16_t cbuster_control_0[8];
uint16_t cbuster_control_1[8];
// 0 puts playfield 2 in front of playfield 3; 1 puts playfield 3 in front.
int cbuster_layer_priority = 0;
uint8_t* cbuster_sprite_buffer = nullptr;
Tilemap* cbuster_pf_tilemap[4] = {};

namespace {

constexpr size_t SPRITE_BYTES = 2048;

// The source for the shared tile callback, which receives no more than a column and row. Valid
// during a fetch; each fetch overwrites it.
int current_set = 1;
const uint8_t* current_ram = nullptr;
int32_t current_size = 0;
// The flip last handed to the tilemaps. It has to match their real state, since the draw passes on
// changes alone.
int last_flip = 0;

// A write that changes the word invalidates its cell.
bool changed_store(uint8_t* ram, int32_t size, uint32_t offset, uint32_t data) {
    // Compares the stored word before and after instead of looking at data, so a write that leaves
    // the word as it was causes no redraw.
    const uint16_t old = deco_ram_word(ram, size, offset);
    if (!deco_ram_store(ram, size, offset, data)) return false;
    return deco_ram_word(ram, size, offset) != old;
}

// The 64 x 32 map is stored as two 32 x 32 halves of 2048 bytes, left half first. Offset 2114 is
// in the right half, 66 bytes in: column 33, row 1. This must stay the inverse of the offset
// formula in cbuster_get_tile_info.
void invalidate_16x16(int map, uint32_t offset) {
    if (!cbuster_pf_tilemap[map]) return;
    offset &= 0xFFE;
    const int col = (offset >= 2048 ? 32 : 0) + static_cast<int>((offset % 64) / 2);
    tilemap_invalidate_tile(cbuster_pf_tilemap[map], col, static_cast<int>((offset % 2048) / 64));
}

// Cleans up after a failed start and frees the maps itself, whereas cbuster_video_stop leaves them
// to the core.
void free_all() {
    for (auto& t : cbuster_pf_tilemap) {
        tilemap_free(t);
        t = nullptr;
    }
    std::free(cbuster_sprite_buffer);
    cbuster_sprite_buffer = nullptr;
}

void fetch(int map, int set, const uint8_t* ram, int32_t size) {
    current_set = set;
    current_ram = ram;
    current_size = size;
    tilemap_fetch_tiles(cbuster_pf_tilemap[map]);
}

// Whole-layer or per-row scroll of a map.
void set_row_scroll(Tilemap* t, bool rows_on, int rows, uint16_t sx, uint16_t sy, const uint8_t* rs, int32_t rs_size) {
    // The row count is set before the offsets, as each loop pass addresses one of those rows. Each
    // row's x is the layer scroll plus its table word, cut to 16 bits, so 0xFFFF works as -1.
    if (rows_on) {
        tilemap_change_scroll_rows(t, rows);
        tilemap_change_scroll_cols(t, 1);
        tilemap_change_scrolly(t, 0, sy);
        for (int i = 0; i < rows; i++)
            tilemap_change_scrollx(t, i, static_cast<uint16_t>(sx + deco_ram_word(rs, rs_size, 2u * i)));
    } else {
        tilemap_change_scroll_rows(t, 1);
        tilemap_change_scroll_cols(t, 1);
        tilemap_change_scrollx(t, 0, sx);
        tilemap_change_scrolly(t, 0, sy);
    }
}

// The code halves the row count at each step: for a map 512 lines tall, code 0 scrolls each line,
// code 3 gives 64 bands of 8 lines, and code 7 still leaves 4. Callers shift the wanted field down
// first.
int rows_of(int code, int tall) { return tall >> (code & 7); }

void draw_sprites(Bitmap* bitmap, DecoSpriteSelect select, bool flip) {
    deco_draw_sprites(bitmap, Machine->gfx[4], deco_sprites_cbuster, cbuster_sprite_buffer, SPRITE_BYTES,
                      DecoSpritePass{select, 0, 0}, flip);
}

}  // namespace

uint32_t cbuster_pf1_data_r(uint32_t o) { return deco_ram_word(cbuster_pf1_data, cbuster_pf1_data_size, o); }
uint32_t cbuster_pf2_data_r(uint32_t o) { return deco_ram_word(cbuster_pf2_data, cbuster_pf2_data_size, o); }
uint32_t cbuster_pf3_data_r(uint32_t o) { return deco_ram_word(cbuster_pf3_data, cbuster_pf3_data_size, o); }
uint32_t cbuster_pf4_data_r(uint32_t o) { return deco_ram_word(cbuster_pf4_data, cbuster_pf4_data_size, o); }
uint32_t cbuster_pf1_rowscroll_r(uint32_t o) { return deco_ram_word(cbuster_pf1_rowscroll, cbuster_pf1_rowscroll_size, o); }
uint32_t cbuster_pf2_rowscroll_r(uint32_t o) { return deco_ram_word(cbuster_pf2_rowscroll, cbuster_pf2_rowscroll_size, o); }
uint32_t cbuster_pf3_rowscroll_r(uint32_t o) { return deco_ram_word(cbuster_pf3_rowscroll, cbuster_pf3_rowscroll_size, o); }
uint32_t cbuster_pf4_rowscroll_r(uint32_t o) { return deco_ram_word(cbuster_pf4_rowscroll, cbuster_pf4_rowscroll_size, o); }
void cbuster_pf1_rowscroll_w(uint32_t o, uint32_t d) { deco_ram_store(cbuster_pf1_rowscroll, cbuster_pf1_rowscroll_size, o, d); }
void cbuster_pf2_rowscroll_w(uint32_t o, uint32_t d) { deco_ram_store(cbuster_pf2_rowscroll, cbuster_pf2_rowscroll_size, o, d); }
void cbuster_pf3_rowscroll_w(uint32_t o, uint32_t d) { deco_ram_store(cbuster_pf3_rowscroll, cbuster_pf3_rowscroll_size, o, d); }
void cbuster_pf4_rowscroll_w(uint32_t o, uint32_t d) { deco_ram_store(cbuster_pf4_rowscroll, cbuster_pf4_rowscroll_size, o, d); }

// Rows 32-63 (offsets 0x1000-0x1FFF) lie outside the 32-row map: stored
// and read back, with no cell to invalidate.
void cbuster_pf1_data_w(uint32_t offset, uint32_t data) {
    if (!changed_store(cbuster_pf1_data, cbuster_pf1_data_size, offset, data)) return;
    // Two bytes a cell and 64 cells a row make 128 bytes a row, so offset 0x0FFE is column 63, row
    // 31, the last cell of the map.
    if (cbuster_pf_tilemap[0] && (offset & 0x1FFF) < 0x1000)
        tilemap_invalidate_tile(cbuster_pf_tilemap[0], static_cast<int>((offset % 128) / 2),
                                static_cast<int>((offset & 0xFFF) / 128));
}
void cbuster_pf2_data_w(uint32_t offset, uint32_t data) {
    if (changed_store(cbuster_pf2_data, cbuster_pf2_data_size, offset, data)) invalidate_16x16(1, offset);
}
void cbuster_pf3_data_w(uint32_t offset, uint32_t data) {
    if (changed_store(cbuster_pf3_data, cbuster_pf3_data_size, offset, data)) invalidate_16x16(2, offset);
}
void cbuster_pf4_data_w(uint32_t offset, uint32_t data) {
    if (changed_store(cbuster_pf4_data, cbuster_pf4_data_size, offset, data)) invalidate_16x16(3, offset);
}

// The index wraps after eight words, so no offset can reach outside the register array.
void cbuster_control_0_w(uint32_t offset, uint32_t data) { deco_keep_store(cbuster_control_0[(offset / 2) & 7], data); }
void cbuster_control_1_w(uint32_t offset, uint32_t data) { deco_keep_store(cbuster_control_1[(offset / 2) & 7], data); }

uint32_t cbuster_palette_rg_r(uint32_t offset) { return deco_palette_word(palette_ram, offset); }
uint32_t cbuster_palette_b_r(uint32_t offset) { return deco_palette_word(palette_ram_upper, offset); }

// Copies at most 2048 bytes. Drawing and colour marking both read this copy, so later sprite RAM
// writes do not show until the next call. With a shorter sprite RAM the tail of the buffer keeps
// its previous contents.
void cbuster_buffer_sprites() {
    if (!cbuster_sprite_buffer || !spriteram) return;
    const size_t n = spriteram_size > 0 ? std::min(SPRITE_BYTES, static_cast<size_t>(spriteram_size)) : 0;
    std::memcpy(cbuster_sprite_buffer, spriteram, n);
}

// Maps the listed values to a layer order; other values leave the current order in place.
void cbuster_priority_set(uint16_t value) {
    switch (value) {
        case 0x0000: case 0x000E: case 0x00C0: cbuster_layer_priority = 0; break;
        case 0x00F1: case 0x0080: case 0x0040: case 0x00FF: cbuster_layer_priority = 1; break;
        default: break;
    }
}

void cbuster_pf1_get_tile_info(int col, int row) {
    const uint16_t w = deco_ram_word(cbuster_pf1_data, cbuster_pf1_data_size, 2u * (col + 64u * row));
    tile_info_set(Machine->gfx[0], w & 0x0FFFu, w >> 12);
}

void cbuster_get_tile_info(int col, int row) {
    const uint32_t c = static_cast<uint32_t>(col), r = static_cast<uint32_t>(row);
    // Columns 32-63 come from the second 2048 bytes: column 33, row 1 reads offset 2 + 64 + 2048 =
    // 2114.
    const uint32_t offset = c < 32 ? c * 2 + r * 64 : (c - 32) * 2 + r * 64 + 2048;
    const uint16_t w = deco_ram_word(current_ram, current_size, offset);
    tile_info_set(Machine->gfx[current_set], w & 0x0FFFu, w >> 12);
}

int32_t cbuster_video_start() {
    // Playfield 4 is opaque because it is copied first and has to cover the whole background; the
    // other three let the layers behind them show.
    cbuster_pf_tilemap[3] = tilemap_new(cbuster_get_tile_info, TILEMAP_OPAQUE, 16, 16, 64, 32);
    cbuster_pf_tilemap[2] = tilemap_new(cbuster_get_tile_info, TILEMAP_TRANSPARENT, 16, 16, 64, 32);
    cbuster_pf_tilemap[1] = tilemap_new(cbuster_get_tile_info, TILEMAP_TRANSPARENT, 16, 16, 64, 32);
    cbuster_pf_tilemap[0] = tilemap_new(cbuster_pf1_get_tile_info, TILEMAP_TRANSPARENT, 8, 8, 64, 32);
    cbuster_sprite_buffer = static_cast<uint8_t*>(std::calloc(SPRITE_BYTES, 1));
    bool ok = cbuster_sprite_buffer != nullptr;
    for (Tilemap* t : cbuster_pf_tilemap) ok = ok && t;
    if (!ok) {
        free_all();
        return 1;
    }
    // Stops before map 3, the opaque one.
    for (int i = 0; i < 3; i++) cbuster_pf_tilemap[i]->transparent_pen = 0;
    // The new maps are unflipped, whatever the game before left.
    last_flip = 0;
    return 0;
}

void cbuster_video_stop() {
    // The pointers are cleared so that writes and draws after a stop find no map and skip it.
    std::free(cbuster_sprite_buffer);
    cbuster_sprite_buffer = nullptr;
    for (auto& t : cbuster_pf_tilemap) t = nullptr;  // the core frees the maps
}

void cbuster_draw_screen(Bitmap* bitmap, int32_t) {
    Tilemap** pf = cbuster_pf_tilemap;
    if (!pf[0] || !pf[1] || !pf[2] || !pf[3]) return;
    const uint16_t* c0 = cbuster_control_0;
    const uint16_t* c1 = cbuster_control_1;
    // The bit is active low: a cleared register, as after a reset, means a flipped screen.
    const int flip = (c0[0] & 0x80) ? 0 : 1;
    if (flip != last_flip) tilemap_change_flip(nullptr, flip ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
    last_flip = flip;

    // In words 5 and 6 the low byte serves one playfield and the high byte the other, hence the
    // shifts by 3 and 11 and the masks 0x0040 and 0x4000. Playfield 1 is 256 lines tall, the
    // others 512.
    set_row_scroll(pf[0], (c0[6] & 0x0040) != 0, rows_of(c0[5] >> 3, 256), c0[1], c0[2], cbuster_pf1_rowscroll,
                   cbuster_pf1_rowscroll_size);
    set_row_scroll(pf[1], (c0[6] & 0x4000) != 0, rows_of(c0[5] >> 11, 512), c0[3], c0[4], cbuster_pf2_rowscroll,
                   cbuster_pf2_rowscroll_size);
    set_row_scroll(pf[3], (c1[6] & 0x4000) != 0, rows_of(c1[5] >> 11, 512), c1[3], c1[4], cbuster_pf4_rowscroll,
                   cbuster_pf4_rowscroll_size);
    // Playfield 3 can scroll by column instead, but row scroll wins if both bits are set.
    if (!(c1[6] & 0x0040) && (c1[6] & 0x0020)) {
        const int code = c1[5] & 7;
        // Code 3 gives 8 columns. Code 7 would shift 64 down to 0, so it is treated as one column.
        const int cols = code == 7 ? 1 : 64 >> code;
        tilemap_change_scroll_rows(pf[2], 1);
        tilemap_change_scroll_cols(pf[2], cols);
        tilemap_change_scrollx(pf[2], 0, c1[1]);
        // The column offsets start at word 512 of the row scroll RAM, after the area that holds up
        // to 512 row offsets.
        for (int i = 0; i < cols; i++)
            tilemap_change_scrolly(pf[2], i, static_cast<uint16_t>(c1[2] + deco_ram_word(cbuster_pf3_rowscroll,
                                                                                       cbuster_pf3_rowscroll_size,
                                                                                       2u * (512 + i))));
    } else {
        set_row_scroll(pf[2], (c1[6] & 0x0040) != 0, rows_of(c1[5] >> 3, 512), c1[1], c1[2],
                       cbuster_pf3_rowscroll, cbuster_pf3_rowscroll_size);
    }

    // Fetched one map at a time, since a single fetch of all maps would read each of them through
    // the same RAM and graphics set.
    fetch(3, 1, cbuster_pf4_data, cbuster_pf4_data_size);
    fetch(2, 2, cbuster_pf3_data, cbuster_pf3_data_size);
    fetch(1, 3, cbuster_pf2_data, cbuster_pf2_data_size);
    tilemap_fetch_tiles(pf[0]);

    palette_reset_used_colors();
    // Marks colours from the same buffered sprites that are drawn below, before the palette is
    // settled, so their pens are ready in this frame.
    deco_mark_sprite_colours(Machine->gfx[4], deco_sprites_cbuster, cbuster_sprite_buffer, SPRITE_BYTES, 256, true,
                             0);
    // Painted tiles hold the old pens after a remap, so they must be dropped before the paint that
    // follows.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);

    tilemap_copy_to_bitmap(bitmap, pf[3], 0);
    // These sprites go directly over playfield 4, so playfields 2 and 3 can hide them. The second
    // pass comes after both and is covered by playfield 1 alone.
    draw_sprites(bitmap, DecoSpriteSelect::PRIORITY_SET, flip != 0);
    if (cbuster_layer_priority == 0) {
        tilemap_copy_to_bitmap(bitmap, pf[2], 0);
        tilemap_copy_to_bitmap(bitmap, pf[1], 0);
    } else {
        tilemap_copy_to_bitmap(bitmap, pf[1], 0);
        tilemap_copy_to_bitmap(bitmap, pf[2], 0);
    }
    draw_sprites(bitmap, DecoSpriteSelect::PRIORITY_CLEAR, flip != 0);
    tilemap_copy_to_bitmap(bitmap, pf[0], 0);
}

// Clears the registers, layer order and remembered flip, but leaves the RAM pointers, sprite
// buffer and tilemaps as they are.
void cbuster_video_reset_state() {
    std::memset(cbuster_control_0, 0, sizeof cbuster_control_0);
    std::memset(cbuster_control_1, 0, sizeof cbuster_control_1);
    cbuster_layer_priority = 0;
    last_flip = 0;
}
