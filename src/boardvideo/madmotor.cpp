// Mad Motor video.
#include "boardvideo/madmotor.h"

#include <cstring>
#include <initializer_list>

#include "boardvideo/decospr.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/tilemap.h"
#include "video/word_ram.h"

// Keeps the three layers' RAM and control registers and builds each frame from them. A CPU write
// lands in word RAM and marks the matching tile map cell stale; the tile callbacks later turn a
// cell back into a RAM offset, so a write handler and its callback must agree on the layout. A
// frame sets flip and scrolls, fetches tiles, marks sprite colours, paints, then composes from
// back to front. Nothing is drawn until madmotor_video_start has succeeded, and the write handlers
// test for missing maps.
uint8_t *madmotor_pf1_data = nullptr, *madmotor_pf2_data = nullptr, *madmotor_pf3_data = nullptr,
        *madmotor_pf1_rowscroll = nullptr;
uint16_t madmotor_pf1_control[16], madmotor_pf2_control[16], madmotor_pf3_control[16];
int32_t madmotor_flip = 0;
Tilemap *madmotor_pf1_tilemap = nullptr, *madmotor_pf2_tilemap = nullptr, *madmotor_pf3_tilemap = nullptr,
        *madmotor_pf3w_tilemap = nullptr;

namespace {

constexpr uint32_t PF1_BYTES = 0x2000, PF2_BYTES = 0x800, PF3_BYTES = 0x1000, ROWSCROLL_BYTES = 0x800;
constexpr uint32_t SPRITE_BYTES = 0x800;
constexpr int SPRITE_COLOURS = 256;

// A map of two halves side by side: word w of the first half at column
// w % per_row, row w / per_row; the second half `half` words on, per_row
// columns to the right.
void half_cell(uint32_t w, uint32_t half, uint32_t per_row, int& col, int& row) {
    // Word 2081 with a half of 2048 and 32 per row lies in the second half: 33 is left, giving
    // column 33, row 1.
    const uint32_t right = w >= half ? 1 : 0;
    w -= right * half;
    col = static_cast<int>(right * per_row + w % per_row);
    row = static_cast<int>(w / per_row);
}

void set_tile(int set, uint16_t w) {
    const GraphicsSet* g = Machine->gfx[set];
    if (!g || g->total_elements <= 0) {
        // tile_info is shared by all callbacks, so without graphics it is cleared rather than left
        // holding the previous cell's tile.
        tile_info = TileInfo{};
        return;
    }
    // The low 12 bits pick the tile and the top four its colour: 0x3005 is tile 5 in colour 3.
    tile_info_set(g, w & 0x0FFFu, static_cast<uint32_t>(w >> 12));
}

// The inverse of half_cell, but in bytes: column 33, row 1 with 32 per row and halves of 4096
// bytes gives 2 + 64 + 4096 = 4162, which is word 2081. The two must change together, or writes
// refresh the wrong cells.
uint32_t half_offset(int col, int row, int per_row, uint32_t half_bytes) {
    const uint32_t c = static_cast<uint32_t>(col), r = static_cast<uint32_t>(row), n = static_cast<uint32_t>(per_row);
    return c < n ? c * 2 + r * 2 * n : (c - n) * 2 + r * 2 * n + half_bytes;
}

// All or nothing: missing or short sprite RAM counts as 0 bytes, so colour marking and drawing
// agree on whether there are sprites.
size_t sprite_bytes() { return spriteram && spriteram_size >= static_cast<int32_t>(SPRITE_BYTES) ? SPRITE_BYTES : 0; }

void mark_colours() {
    palette_reset_used_colors();
    const GraphicsSet* g = Machine->gfx[3];
    if (colors_in_use && g && g->total_elements > 0 && sprite_bytes()) {
        uint32_t masks[16] = {};
        for (int i = 0; i < DECO_SPRITE_RECORDS; i++) {
            const DecoSpriteEntry s = deco_sprite_entry(deco_sprites_madmotor, spriteram, SPRITE_BYTES, i);
            if (!s.present || s.x < -16) continue;
            // A sprite with height code h covers 1 << h tiles from a multiple of that number: code
            // 0x105 with h = 2 marks tiles 0x104 to 0x107.
            const uint32_t n = (1u << s.height_code) - 1;
            for (uint32_t k = 0; k <= n; k++) {
                const uint32_t code = ((s.code & ~n) + k) % static_cast<uint32_t>(g->total_elements);
                // Without pen usage data every pen counts as used, which may claim too many
                // colours but misses none.
                masks[s.colour & 15] |= g->pen_usage ? g->pen_usage[code] : ~0u;
            }
        }
        // Sprite colours start at 256 and pen 0 is left out: colour 2, pen 5 is entry 256 + 32 + 5
        // = 293. Entries beyond the palette are dropped.
        const int total = Machine->drv->total_colors;
        for (int c = 0; c < 16; c++)
            for (int p = 1; p < 16; p++)
                if ((masks[c] & (1u << p)) && SPRITE_COLOURS + 16 * c + p < total)
                    colors_in_use[SPRITE_COLOURS + 16 * c + p] |= COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    }
    // When colours move to other pens, pixels painted earlier are stale in every map, so this has
    // to come before tilemap_paint_tiles.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
}

}  // namespace

void madmotor_pf1_control_w(uint32_t offset, uint32_t data) {
    // Offsets count bytes and wrap after 16 words: 0x12 and 0x32 both reach register 9.
    word_keep_mask(madmotor_pf1_control[(offset / 2) & 15], data);
}
void madmotor_pf2_control_w(uint32_t offset, uint32_t data) {
    word_keep_mask(madmotor_pf2_control[(offset / 2) & 15], data);
}
void madmotor_pf3_control_w(uint32_t offset, uint32_t data) {
    word_keep_mask(madmotor_pf3_control[(offset / 2) & 15], data);
}
void madmotor_pf1_rowscroll_w(uint32_t offset, uint32_t data) {
    word_ram_put(madmotor_pf1_rowscroll, ROWSCROLL_BYTES, offset, data);
}
uint32_t madmotor_pf1_rowscroll_r(uint32_t offset) {
    return word_ram_get(madmotor_pf1_rowscroll, ROWSCROLL_BYTES, offset);
}

// Every write invalidates its cell, changed or not.
void madmotor_pf1_data_w(uint32_t offset, uint32_t data) {
    word_ram_put(madmotor_pf1_data, PF1_BYTES, offset, data);
    int col, row;
    // 4096 words fill the 64 x 64 map. The mask keeps the cell inside it for offsets beyond the
    // RAM.
    half_cell((offset & (PF1_BYTES - 1)) / 2, 2048, 32, col, row);
    if (madmotor_pf1_tilemap) tilemap_invalidate_tile(madmotor_pf1_tilemap, col, row);
}

void madmotor_pf2_data_w(uint32_t offset, uint32_t data) {
    word_ram_put(madmotor_pf2_data, PF2_BYTES, offset, data);
    int col, row;
    half_cell((offset & (PF2_BYTES - 1)) / 2, 512, 16, col, row);
    if (madmotor_pf2_tilemap) tilemap_invalidate_tile(madmotor_pf2_tilemap, col, row);
}

void madmotor_pf3_data_w(uint32_t offset, uint32_t data) {
    word_ram_put(madmotor_pf3_data, PF3_BYTES, offset, data);
    // One word appears in both back maps, so both are refreshed whichever is on show: word 289 is
    // column 1, row 18 in the tall map and column 17, row 2 in the wide one.
    const uint32_t w = (offset & (PF3_BYTES - 1)) / 2;
    int col, row;
    half_cell(w, 1024, 16, col, row);
    if (madmotor_pf3_tilemap) tilemap_invalidate_tile(madmotor_pf3_tilemap, col, row);
    // The wide map: eight pages of 16 x 16 side by side.
    const uint32_t page = w / 256, cell = w % 256;
    if (madmotor_pf3w_tilemap)
        tilemap_invalidate_tile(madmotor_pf3w_tilemap, static_cast<int>(page * 16 + cell % 16), static_cast<int>(cell / 16));
}

uint32_t madmotor_pf1_data_r(uint32_t offset) { return word_ram_get(madmotor_pf1_data, PF1_BYTES, offset); }
uint32_t madmotor_pf2_data_r(uint32_t offset) { return word_ram_get(madmotor_pf2_data, PF2_BYTES, offset); }
uint32_t madmotor_pf3_data_r(uint32_t offset) { return word_ram_get(madmotor_pf3_data, PF3_BYTES, offset); }

void madmotor_pf1_get_tile_info(int col, int row) {
    // The half is given in bytes here, 4096, and in words, 2048, in the write handler.
    set_tile(0, word_ram_get(madmotor_pf1_data, PF1_BYTES, half_offset(col, row, 32, 4096)));
}
void madmotor_pf2_get_tile_info(int col, int row) {
    set_tile(1, word_ram_get(madmotor_pf2_data, PF2_BYTES, half_offset(col, row, 16, 1024)));
}
void madmotor_pf3_get_tile_info(int col, int row) {
    set_tile(2, word_ram_get(madmotor_pf3_data, PF3_BYTES, half_offset(col, row, 16, 2048)));
}
void madmotor_pf3_wide_get_tile_info(int col, int row) {
    const uint32_t c = static_cast<uint32_t>(col), r = static_cast<uint32_t>(row);
    // Each 16-column page takes 512 bytes: column 17, row 2 gives 2 + 64 + 512 = 578, which is
    // word 289.
    set_tile(2, word_ram_get(madmotor_pf3_data, PF3_BYTES, (c % 16) * 2 + r * 32 + (c / 16) * 512));
}

int32_t madmotor_video_start() {
    madmotor_pf1_tilemap = tilemap_new(madmotor_pf1_get_tile_info, TILEMAP_TRANSPARENT, 8, 8, 64, 64);
    madmotor_pf2_tilemap = tilemap_new(madmotor_pf2_get_tile_info, TILEMAP_TRANSPARENT, 16, 16, 32, 32);
    madmotor_pf3_tilemap = tilemap_new(madmotor_pf3_get_tile_info, TILEMAP_OPAQUE, 16, 16, 32, 64);
    madmotor_pf3w_tilemap = tilemap_new(madmotor_pf3_wide_get_tile_info, TILEMAP_OPAQUE, 16, 16, 128, 16);
    Tilemap* maps[4] = {madmotor_pf1_tilemap, madmotor_pf2_tilemap, madmotor_pf3_tilemap, madmotor_pf3w_tilemap};
    // Either all four maps exist or none does; madmotor_draw_screen relies on this and tests only
    // the first.
    if (!maps[0] || !maps[1] || !maps[2] || !maps[3]) {
        for (Tilemap* m : maps)
            if (m) tilemap_free(m);
        madmotor_pf1_tilemap = madmotor_pf2_tilemap = madmotor_pf3_tilemap = madmotor_pf3w_tilemap = nullptr;
        return 1;
    }
    madmotor_pf1_tilemap->transparent_pen = 0;
    madmotor_pf2_tilemap->transparent_pen = 0;
    // 64 rows of 8 pixels make 512 pixel rows, each with its own horizontal scroll.
    tilemap_change_scroll_rows(madmotor_pf1_tilemap, 512);
    tilemap_change_scroll_cols(madmotor_pf1_tilemap, 1);
    for (Tilemap* m : {madmotor_pf2_tilemap, madmotor_pf3_tilemap, madmotor_pf3w_tilemap}) {
        tilemap_change_scroll_rows(m, 1);
        tilemap_change_scroll_cols(m, 1);
    }
    return 0;
}

void madmotor_draw_screen(Bitmap* bitmap, int32_t) {
    if (!madmotor_pf1_tilemap) return;
    madmotor_flip = madmotor_pf1_control[0] & 0x80;
    tilemap_change_flip(nullptr, madmotor_flip ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
    // The row scrolls are read from the upper half of their RAM, from word 512 on: pixel row 10
    // uses byte offset 2 x 522 = 1044. Each is added to the common scroll in register 8.
    for (int i = 0; i < 512; i++)
        tilemap_change_scrollx(
            madmotor_pf1_tilemap, i,
            madmotor_pf1_control[8] + word_ram_get(madmotor_pf1_rowscroll, ROWSCROLL_BYTES, 2u * (512 + i)));
    tilemap_change_scrolly(madmotor_pf1_tilemap, 0, madmotor_pf1_control[9]);
    tilemap_change_scrollx(madmotor_pf2_tilemap, 0, madmotor_pf2_control[8]);
    tilemap_change_scrolly(madmotor_pf2_tilemap, 0, madmotor_pf2_control[9]);
    // Both back maps follow the same registers, so a switch between them needs no further setup.
    for (Tilemap* m : {madmotor_pf3_tilemap, madmotor_pf3w_tilemap}) {
        tilemap_change_scrollx(m, 0, madmotor_pf3_control[8]);
        tilemap_change_scrolly(m, 0, madmotor_pf3_control[9]);
    }
    // The order matters: fetching settles which tiles are shown, mark_colours then settles the
    // pens, and painting uses both.
    tilemap_fetch_tiles(nullptr);
    mark_colours();
    tilemap_paint_tiles(nullptr);
    // The back layer is opaque and covers the old picture; register 3 equal to 2 picks the tall
    // map, other values the wide one. Sprites go over the second playfield and under the first.
    tilemap_copy_to_bitmap(bitmap, madmotor_pf3_control[3] == 2 ? madmotor_pf3_tilemap : madmotor_pf3w_tilemap, 0);
    tilemap_copy_to_bitmap(bitmap, madmotor_pf2_tilemap, 0);
    deco_draw_sprites(bitmap, Machine->gfx[3], deco_sprites_madmotor, spriteram, sprite_bytes(), DecoSpritePass{},
                      madmotor_flip != 0);
    tilemap_copy_to_bitmap(bitmap, madmotor_pf1_tilemap, 0);
}

// The RAM pointers stay as they are. With the map pointers null, drawing returns at once until
// madmotor_video_start runs again.
void madmotor_video_reset_state() {
    std::memset(madmotor_pf1_control, 0, sizeof madmotor_pf1_control);
    std::memset(madmotor_pf2_control, 0, sizeof madmotor_pf2_control);
    std::memset(madmotor_pf3_control, 0, sizeof madmotor_pf3_control);
    madmotor_flip = 0;
    madmotor_pf1_tilemap = madmotor_pf2_tilemap = madmotor_pf3_tilemap = madmotor_pf3w_tilemap = nullptr;
}
