// Vapor Trail video.
#include "boardvideo/vaportra.h"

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

// Writes to playfield RAM store a word and invalidate the matching tile, while the control and
// priority registers are only stored and take effect at the next draw. vaportra_draw_screen turns
// them into flip, scroll and layer order, refetches changed tiles, settles the palette, paints and
// then copies the layers with two sprite passes between them. Sprites come from a private copy
// that vaportra_buffer_sprites refreshes, not from live sprite RAM. In the tilemap array, index n
// belongs to playfield n + 1.
uint8_t* vaportra_pf1_data = nullptr;
uint8_t* vaportra_pf2_data = nullptr;
uint8_t* vaportra_pf3_data = nullptr;
uint8_t* vaportra_pf4_data = nullptr;
int32_t vaportra_pf1_data_size = 0, vaportra_pf2_data_size = 0, vaportra_pf3_data_size = 0,
        vaportra_pf4_data_size = 0;
uint16_t vaportra_control_0[8];
uint16_t vaportra_control_1[8];
uint16_t vaportra_priority[2];
uint8_t* vaportra_sprite_buffer = nullptr;
// The layer order of the last frame, kept so that a change can be noticed.
int vaportra_last_priority = 0;
Tilemap* vaportra_pf_tilemap[4] = {};

namespace {

constexpr size_t SPRITE_BYTES = 2048;

// The graphics set and RAM the shared 16 x 16 callback reads.
int current_set = 1;
// The tile callback receives only a column and row, so fetch leaves the RAM and graphics set here
// before each map is updated.
const uint8_t* current_ram = nullptr;
int32_t current_size = 0;

// Playfields 2-4: two 32-column halves of 32 rows, 64 bytes a row.
void invalidate_16x16(int map, uint32_t offset) {
    if (!vaportra_pf_tilemap[map]) return;
    offset &= 0x1FFE;
    const int col = (offset >= 2048 ? 32 : 0) + static_cast<int>((offset % 64) / 2);
    tilemap_invalidate_tile(vaportra_pf_tilemap[map], col, static_cast<int>((offset % 2048) / 64));
}

// Used when start fails part way; a normal stop leaves the maps to the core.
void free_all() {
    for (auto& t : vaportra_pf_tilemap) {
        tilemap_free(t);
        t = nullptr;
    }
    std::free(vaportra_sprite_buffer);
    vaportra_sprite_buffer = nullptr;
}

// Maps 1 to 3 must each be fetched through here, since updating them together would read every
// layer from the same RAM.
void fetch(int map, int set, const uint8_t* ram, int32_t size) {
    current_set = set;
    current_ram = ram;
    current_size = size;
    tilemap_fetch_tiles(vaportra_pf_tilemap[map]);
}

// Draws one of two passes, with the second priority register as the colour at which the sprites
// are split.
void draw_sprites(Bitmap* bitmap, DecoSpriteSelect select, bool flip) {
    deco_draw_sprites(bitmap, Machine->gfx[4], deco_sprites_vaportra, vaportra_sprite_buffer, SPRITE_BYTES,
                      DecoSpritePass{select, vaportra_priority[1], 0}, flip);
}

}  // namespace

uint32_t vaportra_pf1_data_r(uint32_t offset) { return deco_ram_word(vaportra_pf1_data, vaportra_pf1_data_size, offset); }
uint32_t vaportra_pf2_data_r(uint32_t offset) { return deco_ram_word(vaportra_pf2_data, vaportra_pf2_data_size, offset); }
uint32_t vaportra_pf3_data_r(uint32_t offset) { return deco_ram_word(vaportra_pf3_data, vaportra_pf3_data_size, offset); }
uint32_t vaportra_pf4_data_r(uint32_t offset) { return deco_ram_word(vaportra_pf4_data, vaportra_pf4_data_size, offset); }

// Every write invalidates its cell, whether the word changed or not.
void vaportra_pf1_data_w(uint32_t offset, uint32_t data) {
    if (!deco_ram_store(vaportra_pf1_data, vaportra_pf1_data_size, offset, data)) return;
    if (vaportra_pf_tilemap[0])
        tilemap_invalidate_tile(vaportra_pf_tilemap[0], static_cast<int>((offset % 128) / 2),
                                static_cast<int>((offset & 0x1FFF) / 128));
}
void vaportra_pf2_data_w(uint32_t offset, uint32_t data) {
    if (deco_ram_store(vaportra_pf2_data, vaportra_pf2_data_size, offset, data)) invalidate_16x16(1, offset);
}
void vaportra_pf3_data_w(uint32_t offset, uint32_t data) {
    if (deco_ram_store(vaportra_pf3_data, vaportra_pf3_data_size, offset, data)) invalidate_16x16(2, offset);
}
void vaportra_pf4_data_w(uint32_t offset, uint32_t data) {
    if (deco_ram_store(vaportra_pf4_data, vaportra_pf4_data_size, offset, data)) invalidate_16x16(3, offset);
}

// The registers repeat every 16 bytes, as only three bits of the word index are used.
void vaportra_control_0_w(uint32_t offset, uint32_t data) { deco_keep_store(vaportra_control_0[(offset / 2) & 7], data); }
void vaportra_control_1_w(uint32_t offset, uint32_t data) { deco_keep_store(vaportra_control_1[(offset / 2) & 7], data); }
void vaportra_priority_w(uint32_t offset, uint32_t data) { deco_keep_store(vaportra_priority[(offset / 2) & 1], data); }

void vaportra_buffer_sprites(uint32_t, uint32_t) {
    if (!vaportra_sprite_buffer || !spriteram) return;
    // Copies at most the buffer's 2048 bytes. If the sprite RAM is shorter, the rest of the buffer
    // keeps its contents.
    const size_t n = spriteram_size > 0 ? std::min(SPRITE_BYTES, static_cast<size_t>(spriteram_size)) : 0;
    std::memcpy(vaportra_sprite_buffer, spriteram, n);
}

uint32_t vaportra_palette_rg_r(uint32_t offset) { return deco_palette_word(palette_ram, offset); }
uint32_t vaportra_palette_b_r(uint32_t offset) { return deco_palette_word(palette_ram_upper, offset); }

void vaportra_pf1_get_tile_info(int col, int row) {
    const uint16_t w = deco_ram_word(vaportra_pf1_data, vaportra_pf1_data_size, 2u * (col + 64u * row));
    tile_info_set(Machine->gfx[0], w & 0x0FFFu, w >> 12);
}

void vaportra_get_tile_info(int col, int row) {
    const uint32_t c = static_cast<uint32_t>(col), r = static_cast<uint32_t>(row);
    // The map is two 32-column halves stored one after the other, so columns from 32 up start 2048
    // bytes in.
    const uint32_t offset = c < 32 ? c * 2 + r * 64 : (c - 32) * 2 + r * 64 + 2048;
    const uint16_t w = deco_ram_word(current_ram, current_size, offset);
    // The low 12 bits are the tile code and the top four the colour.
    tile_info_set(Machine->gfx[current_set], w & 0x0FFFu, w >> 12);
}

int32_t vaportra_video_start() {
    for (int i = 1; i < 4; i++)
        vaportra_pf_tilemap[i] = tilemap_new(vaportra_get_tile_info, TILEMAP_TRANSPARENT, 16, 16, 64, 32);
    vaportra_pf_tilemap[0] = tilemap_new(vaportra_pf1_get_tile_info, TILEMAP_TRANSPARENT, 8, 8, 64, 64);
    vaportra_sprite_buffer = static_cast<uint8_t*>(std::calloc(SPRITE_BYTES, 1));
    bool ok = vaportra_sprite_buffer != nullptr;
    for (Tilemap* t : vaportra_pf_tilemap) ok = ok && t;
    if (!ok) {
        free_all();
        return 1;
    }
    // Done only after all four maps are known to exist.
    for (Tilemap* t : vaportra_pf_tilemap) t->transparent_pen = 0;
    return 0;
}

void vaportra_video_stop() {
    std::free(vaportra_sprite_buffer);
    vaportra_sprite_buffer = nullptr;
    // Cleared so that later playfield writes do not touch maps the core has freed.
    for (auto& t : vaportra_pf_tilemap) t = nullptr;  // the core frees the maps
}

void vaportra_draw_screen(Bitmap* bitmap, int32_t) {
    Tilemap** pf = vaportra_pf_tilemap;
    if (!pf[0] || !pf[1] || !pf[2] || !pf[3]) return;
    // The flip bit is active low, so the screen is flipped while the register is still zero after
    // a reset.
    const bool flip = !(vaportra_control_1[0] & 0x80);
    tilemap_change_flip(nullptr, flip ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
    // The two register sets are crossed over the layers: set 1 scrolls playfields 1 and 3, set 0
    // scrolls playfields 2 and 4.
    tilemap_change_scrollx(pf[0], 0, vaportra_control_1[1]);
    tilemap_change_scrolly(pf[0], 0, vaportra_control_1[2]);
    tilemap_change_scrollx(pf[1], 0, vaportra_control_0[1]);
    tilemap_change_scrolly(pf[1], 0, vaportra_control_0[2]);
    tilemap_change_scrollx(pf[2], 0, vaportra_control_1[3]);
    tilemap_change_scrolly(pf[2], 0, vaportra_control_1[4]);
    tilemap_change_scrollx(pf[3], 0, vaportra_control_0[3]);
    tilemap_change_scrolly(pf[3], 0, vaportra_control_0[4]);

    const int mode = vaportra_priority[0] & 3;
    // The order also decides which layer is opaque, so pixels painted under the old mode cannot be
    // kept.
    if (mode != vaportra_last_priority) tilemap_invalidate_all_pixels(nullptr);
    vaportra_last_priority = mode;
    // The rearmost layer is drawn opaque to cover the whole screen: playfield 2 in modes 1 and 3,
    // playfield 4 in modes 0 and 2. This must agree with the first column of the order table
    // below.
    const bool pf2_back = mode == 1 || mode == 3;
    pf[1]->type = pf2_back ? TILEMAP_OPAQUE : TILEMAP_TRANSPARENT;
    pf[3]->type = pf2_back ? TILEMAP_TRANSPARENT : TILEMAP_OPAQUE;
    pf[2]->type = TILEMAP_TRANSPARENT;

    fetch(1, 1, vaportra_pf2_data, vaportra_pf2_data_size);
    fetch(2, 2, vaportra_pf3_data, vaportra_pf3_data_size);
    fetch(3, 3, vaportra_pf4_data, vaportra_pf4_data_size);
    tilemap_fetch_tiles(pf[0]);

    palette_reset_used_colors();
    deco_mark_sprite_colours(Machine->gfx[4], deco_sprites_vaportra, vaportra_sprite_buffer, SPRITE_BYTES, 256,
                             true, 0);
    // Painted tiles hold pens, so a palette remap makes them stale; the palette therefore has to
    // settle before painting.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);

    // Back, second, sprites at or above the split, third, the rest, text.
    static constexpr int order[4][3] = {{3, 1, 2}, {1, 3, 2}, {3, 2, 1}, {1, 2, 3}};
    // Mode 2, for example, gives playfield 4, playfield 3, the high-colour sprites, playfield 2,
    // the remaining sprites and then the text.
    tilemap_copy_to_bitmap(bitmap, pf[order[mode][0]], 0);
    tilemap_copy_to_bitmap(bitmap, pf[order[mode][1]], 0);
    draw_sprites(bitmap, DecoSpriteSelect::COLOUR_AT_LEAST, flip);
    tilemap_copy_to_bitmap(bitmap, pf[order[mode][2]], 0);
    draw_sprites(bitmap, DecoSpriteSelect::COLOUR_BELOW, flip);
    tilemap_copy_to_bitmap(bitmap, pf[0], 0);
}

// Clears the registers and the remembered mode only; RAM, sprite buffer and maps are left alone.
void vaportra_video_reset_state() {
    std::memset(vaportra_control_0, 0, sizeof vaportra_control_0);
    std::memset(vaportra_control_1, 0, sizeof vaportra_control_1);
    std::memset(vaportra_priority, 0, sizeof vaportra_priority);
    vaportra_last_priority = 0;
}
