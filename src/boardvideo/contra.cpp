// Contra video (see contra.h). The background and foreground are 32 x 32
// maps of 8 x 8 tiles scrolled by their controller's registers 0 and 2; the
// leftmost 40 columns show the fixed text strip of controller 0. Each
// controller's sprites come from a private copy of its list, taken when the
// game writes the controller's register 3.
#include "boardvideo/contra.h"

#include <cstring>

#include "boardvideo/k007121.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/palette.h"
#include "video/tilemap.h"

// Shows two scrolling layers and their sprites to the right of a fixed text strip. Writes to tile
// RAM mark single cells for a new fetch, while register writes can copy a sprite list, mark or
// flip a whole layer, and then pass on to the controller. The update reads the scrolls from the
// registers, brings the maps up to date and draws background, foreground, both sprite lists and
// text in that order. It does nothing unless start has created all three maps.
uint8_t *contra_fg_cram = nullptr, *contra_fg_vram = nullptr, *contra_text_cram = nullptr,
        *contra_text_vram = nullptr, *contra_bg_cram = nullptr, *contra_bg_vram = nullptr;
Tilemap *contra_fg_tilemap = nullptr, *contra_bg_tilemap = nullptr, *contra_text_tilemap = nullptr;
uint8_t contra_sprite_buffer_0[2048], contra_sprite_buffer_1[2048];

namespace {

constexpr int LIST_BYTES = 2048;
// The clips, the layer scrolls and the sprite offset all use this width and must agree, or layers
// and sprites would shift against each other.
constexpr int TEXT_WIDTH = 40;

void set_tile(int set, const uint8_t* cram, const uint8_t* vram, int col, int row, int bank_options,
              const uint8_t* regs, int force_r4, int colour_chip) {
    const int i = row * 32 + col;
    const int a = cram ? cram[i] : 0;
    const int v = vram ? vram[i] : 0;
    const int bank = K007121_tile_bank(a, regs, bank_options, force_r4);
    // Bits 4 and 5 of register 6 pick one of four colour groups 32 apart, and tiles use the upper
    // 16 of each: 0x20 with attribute 5 gives 64 + 16 + 5 = 85. The sprites get the same base
    // without the 16.
    const int colour = (K007121_registers[colour_chip][6] & 0x30) * 2 + 16 + (a & 7);
    tile_info.flags = 0;
    tile_info_set(Machine->gfx[set], static_cast<uint32_t>(v + 256 * bank), static_cast<uint32_t>(colour));
}

void contra_fg_tile_info(int col, int row) {
    set_tile(0, contra_fg_cram, contra_fg_vram, col, row, K007121_BANK_R3 | K007121_BANK_FORCE,
             K007121_registers[0], -1, 0);
}
// The background banks by controller 1's registers but is also handed register 4 of controller 0,
// where the other two maps pass -1.
void contra_bg_tile_info(int col, int row) {
    set_tile(1, contra_bg_cram, contra_bg_vram, col, row, K007121_BANK_R3 | K007121_BANK_FORCE,
             K007121_registers[1], K007121_registers[0][4], 1);
}
void contra_text_tile_info(int col, int row) {
    set_tile(0, contra_text_cram, contra_text_vram, col, row, 0, K007121_registers[0], -1, 0);
}

// Offsets wrap at 1,024 cells, so 0x443 is cell 67, column 3 of row 2. An unchanged byte returns
// early and spares the cell a new fetch. Attribute and code RAM use the same cell order, so one
// routine serves both.
void tile_write(uint8_t* ram, Tilemap* map, uint32_t offset, uint32_t data) {
    offset &= 0x3FF;
    if (!ram || ram[offset] == static_cast<uint8_t>(data)) return;
    ram[offset] = static_cast<uint8_t>(data);
    tilemap_invalidate_tile(map, static_cast<int>(offset % 32), static_cast<int>(offset / 32));
}

// A controller's register write: the list copy, the layer's re-fetch and
// flip, then the controller itself.
void register_w(int chip, uint32_t offset, uint32_t data) {
    offset &= 7;
    data &= 0xFF;
    Tilemap* layer = chip ? contra_bg_tilemap : contra_fg_tilemap;
    if (offset == 3) {
        const uint8_t* m = memory_region_base(MEMREGION_CPU1);
        // Bit 3 of the value selects the list: set takes 0x3000 (0x5000 for controller 1), clear
        // the one 0x800 higher. Every write to register 3 copies, even if the value is the same,
        // so the sprites drawn are those present at the last write.
        const uint32_t from = (chip ? 0x5000u : 0x3000u) + ((data & 8) ? 0u : 0x800u);
        if (m && memory_region_size(MEMREGION_CPU1) >= static_cast<int32_t>(from + LIST_BYTES))
            std::memcpy(chip ? contra_sprite_buffer_1 : contra_sprite_buffer_0, m + from, LIST_BYTES);
    }
    // The comparison needs the old value, so it must come before the controller receives the new
    // one below. The colour group is part of each fetched tile, which is why the whole layer has
    // to be fetched again.
    if (offset == 6 && data != K007121_registers[chip][6] && layer) tilemap_invalidate_all_tiles(layer);
    if (offset == 7 && layer) tilemap_change_flip(layer, (data & 8) ? (TILEMAP_FLIPX | TILEMAP_FLIPY) : 0);
    K007121_register_w(chip, static_cast<int>(offset), static_cast<int>(data));
}

}  // namespace

void contra_fg_cram_w(uint32_t offset, uint32_t data) { tile_write(contra_fg_cram, contra_fg_tilemap, offset, data); }
void contra_fg_vram_w(uint32_t offset, uint32_t data) { tile_write(contra_fg_vram, contra_fg_tilemap, offset, data); }
void contra_text_cram_w(uint32_t offset, uint32_t data) {
    tile_write(contra_text_cram, contra_text_tilemap, offset, data);
}
void contra_text_vram_w(uint32_t offset, uint32_t data) {
    tile_write(contra_text_vram, contra_text_tilemap, offset, data);
}
void contra_bg_cram_w(uint32_t offset, uint32_t data) { tile_write(contra_bg_cram, contra_bg_tilemap, offset, data); }
void contra_bg_vram_w(uint32_t offset, uint32_t data) { tile_write(contra_bg_vram, contra_bg_tilemap, offset, data); }

void contra_K007121_register_0_w(uint32_t offset, uint32_t data) { register_w(0, offset, data); }
void contra_K007121_register_1_w(uint32_t offset, uint32_t data) { register_w(1, offset, data); }

// Each controller has 2,048 entries and two PROM tables, the second for its odd palettes. For
// controller 1, palette 2, a value of 7 gives 39 and a 0 gives entry 0; in palette 3 a 0 still
// gives 48. Without the PROMs every value counts as 0.
void contra_palette_setup(uint8_t*, uint16_t* colortable, const uint8_t* color_prom) {
    const bool proms = color_prom && memory_region_size(MEMREGION_PROMS) >= 0x400;
    for (int k = 0; k < 2; k++)
        for (int p = 0; p < 8; p++)
            for (int j = 0; j < 256; j++) {
                const int table = (p & 1) ? 2 * k + 1 : 2 * k;
                const int v = proms ? color_prom[table * 256 + j] : 0;
                colortable[k * 2048 + p * 256 + j] = static_cast<uint16_t>(((p & 1) || v) ? 16 * p + v : 0);
            }
}

int32_t contra_video_start() {
    // The background is opaque and so fills its whole clip; only the foreground needs a
    // transparent pen.
    contra_bg_tilemap = tilemap_new(contra_bg_tile_info, TILEMAP_OPAQUE, 8, 8, 32, 32);
    contra_fg_tilemap = tilemap_new(contra_fg_tile_info, TILEMAP_TRANSPARENT, 8, 8, 32, 32);
    contra_text_tilemap = tilemap_new(contra_text_tile_info, TILEMAP_OPAQUE, 8, 8, 32, 32);
    std::memset(contra_sprite_buffer_0, 0, sizeof contra_sprite_buffer_0);
    std::memset(contra_sprite_buffer_1, 0, sizeof contra_sprite_buffer_1);
    if (!contra_bg_tilemap || !contra_fg_tilemap || !contra_text_tilemap) return 1;
    // One rectangle serves in turn: the layers lose the 40 leftmost columns of the visible area,
    // then the text gets columns 0-39. The vertical range stays the same for all three.
    ClipRect clip = Machine->drv->visible_area;
    clip.min_x += TEXT_WIDTH;
    tilemap_change_clip(contra_bg_tilemap, &clip);
    tilemap_change_clip(contra_fg_tilemap, &clip);
    clip.max_x = TEXT_WIDTH - 1;
    clip.min_x = 0;
    tilemap_change_clip(contra_text_tilemap, &clip);
    contra_fg_tilemap->transparent_pen = 0;
    return 0;
}

void contra_video_stop() {
    contra_fg_tilemap = contra_bg_tilemap = contra_text_tilemap = nullptr;
}

void contra_video_update(Bitmap* bitmap, int32_t) {
    if (!contra_fg_tilemap || !contra_bg_tilemap || !contra_text_tilemap) return;
    const uint8_t* r0 = K007121_registers[0];
    const uint8_t* r1 = K007121_registers[1];
    // Taking 40 off makes a scroll of 0 put the map's first column at x = 40, just right of the
    // strip.
    tilemap_change_scrollx(contra_fg_tilemap, 0, r0[0] - TEXT_WIDTH);
    tilemap_change_scrolly(contra_fg_tilemap, 0, r0[2]);
    tilemap_change_scrollx(contra_bg_tilemap, 0, r1[0] - TEXT_WIDTH);
    tilemap_change_scrolly(contra_bg_tilemap, 0, r1[2]);
    tilemap_fetch_tiles(nullptr);
    // If the palette step changed pens, the cached pixels are stale and must be marked before the
    // paint, which would otherwise leave them as they are.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    tilemap_copy_to_bitmap(bitmap, contra_bg_tilemap, 0);
    tilemap_copy_to_bitmap(bitmap, contra_fg_tilemap, 0);
    // Sprites are moved right by the strip's width to line up with the layers. The text is copied
    // after them, so a sprite reaching into the strip is hidden behind it.
    K007121_draw_sprites(0, bitmap, contra_sprite_buffer_0, (r0[6] & 0x30) * 2, TEXT_WIDTH, 0);
    K007121_draw_sprites(1, bitmap, contra_sprite_buffer_1, (r1[6] & 0x30) * 2, TEXT_WIDTH, 0);
    tilemap_copy_to_bitmap(bitmap, contra_text_tilemap, 0);
}
