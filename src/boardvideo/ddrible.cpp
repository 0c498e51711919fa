// Double Dribble video.
//
// Each layer's 4 KB of RAM holds two 32 x 32 pages: columns 0-31 from 0x000,
// columns 32-63 from 0x800; a cell's attribute byte is at its index and its
// code byte 0x400 above.
#include "boardvideo/ddrible.h"

#include "boardvideo/konami_sprite_shapes.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/tilemap.h"

// RAM, bank and scroll writes change the globals here and tell the tilemaps at once which tiles or
// positions are out of date. At each frame the update refetches those tiles through
// tile_info_from, applies the palette, paints, and stacks background, two sprite lists and
// foreground. The layers share their code and differ in the RAM, bank and graphics set passed in.
// ddrible_video_start has to succeed before a frame is drawn; until then writes still reach RAM
// and banks, but no tilemap.
uint8_t* ddrible_fg_ram = nullptr;
uint8_t* ddrible_bg_ram = nullptr;
uint8_t* ddrible_sprite_list_1 = nullptr;
uint8_t* ddrible_sprite_list_2 = nullptr;
Tilemap* ddrible_fg_tilemap = nullptr;
Tilemap* ddrible_bg_tilemap = nullptr;
uint8_t ddrible_fg_bank = 0, ddrible_bg_bank = 0;
uint16_t ddrible_fg_scroll = 0, ddrible_bg_scroll = 0;
uint32_t ddrible_tile_fetches = 0;

namespace {

constexpr uint32_t LAYER_BYTES = 0x1000;

// Turns a tilemap position into a RAM index, the inverse of the step in layer_ram_w. Column 33 of
// row 2 is 0x800 + 64 + 1 = 0x841.
uint32_t cell_index(int col, int row) {
    const uint32_t c = static_cast<uint32_t>(col), r = static_cast<uint32_t>(row);
    return c < 32 ? r * 32 + c : 0x800 + r * 32 + (c - 32);
}

// Builds one tile from its attribute and code bytes; a layer without RAM reads as zeros.
void tile_info_from(const uint8_t* ram, uint8_t bank, int set, int col, int row) {
    ddrible_tile_fetches++;
    const uint32_t i = cell_index(col, row);
    const uint8_t attr = ram ? ram[i] : 0;
    const uint8_t code = ram ? ram[i + 0x400] : 0;
    // The bank setters store even values, so attribute bit 5 fills the free low bit, and it flips
    // the tile vertically as well. Attribute 0xA0, code 5 and bank 2 give 5 + 2 * 256 + 3 * 1024 =
    // 3589.
    const uint32_t element = code + 256u * (attr >> 6) + 1024u * (((attr >> 5) & 1u) | bank);
    tile_info_set(Machine->gfx[set], element, 0);
    tile_info.flags = static_cast<uint8_t>(((attr & 0x10) ? TILE_FLIPX : 0) | ((attr & 0x20) ? TILE_FLIPY : 0));
}

void ddrible_fg_tile_info(int col, int row) { tile_info_from(ddrible_fg_ram, ddrible_fg_bank, 0, col, row); }
void ddrible_bg_tile_info(int col, int row) { tile_info_from(ddrible_bg_ram, ddrible_bg_bank, 1, col, row); }

void layer_ram_w(uint8_t* ram, Tilemap* map, uint32_t offset, uint32_t data) {
    // Offsets wrap within the 4 KB. Bit 0x400 only tells code from attribute and is left out of
    // the cell: 0xC41 and 0x841 both refresh column 33, row 2.
    offset &= LAYER_BYTES - 1;
    if (!ram || ram[offset] == (data & 0xFF)) return;
    ram[offset] = static_cast<uint8_t>(data);
    const int col = static_cast<int>((offset & 0x1F) + ((offset & 0x800) ? 32 : 0));
    if (map) tilemap_invalidate_tile(map, col, static_cast<int>((offset & 0x3FF) / 32));
}

// The bank enters every element number of the layer, so a change invalidates all its tiles;
// writing the same value again costs nothing.
void set_bank(uint8_t& bank, Tilemap* map, uint8_t value) {
    if (bank == value) return;
    bank = value;
    if (map) tilemap_invalidate_all_tiles(map);
}

// Even offsets set the low eight bits and odd ones bit 8, each keeping the other part. With the
// scroll at 0x034, an odd write of 1 gives 0x134 = 308.
void set_scroll_x(uint16_t& scroll, Tilemap* map, uint32_t offset, uint32_t data) {
    if (offset & 1)
        scroll = static_cast<uint16_t>((scroll & 0xFF) | ((data & 1) << 8));
    else
        scroll = static_cast<uint16_t>((scroll & 0x100) | (data & 0xFF));
    if (map) tilemap_change_scrollx(map, 0, scroll);
}

// 5-byte entries; later ones cover earlier ones.
void ddrible_draw_sprites(Bitmap* bitmap, const uint8_t* list, uint32_t length, int set) {
    if (!list) return;
    const GraphicsSet* gfx = Machine->gfx[set];
    // The bound admits whole entries only: lengths 125 and 320 give 25 and 64 sprites.
    for (uint32_t o = 0; o + 5 <= length; o += 5) {
        const uint8_t* e = list + o;
        // An entry is skipped when its y is below 16 or bit 0 of its last byte is set.
        if (e[2] < 16 || (e[4] & 1)) continue;
        const uint32_t code = e[0] + 256u * (e[1] & 7);
        const uint32_t color = e[1] >> 4;
        const int flipx = (e[4] >> 5) & 1;
        // Bit 4 of the last byte selects the 32 x 32 shape in place of a single tile.
        if (e[4] & 0x10)
            konami_sprite_square32(bitmap, gfx, code, color, flipx, 0, e[3], e[2], nullptr);
        else
            drawgfx(bitmap, gfx, code, color, flipx, 0, e[3], e[2], nullptr, TRANSPARENCY_ONE_PEN, 0);
    }
}

}  // namespace

// Only the globals are cleared; existing tilemaps keep their scroll and tiles until the next write
// or invalidation.
void ddrible_video_reset_state() {
    ddrible_fg_bank = ddrible_bg_bank = 0;
    ddrible_fg_scroll = ddrible_bg_scroll = 0;
    ddrible_tile_fetches = 0;
}

void ddrible_palette_setup(uint8_t*, uint16_t* colortable, const uint8_t* color_prom) {
    // A missing or short PROM maps the last 256 entries to 0 instead of reading past its end.
    // Otherwise its low four bits choose among pens 0 to 15, while the first 64 entries map
    // straight through.
    const bool prom = color_prom && memory_region_size(MEMREGION_PROMS) >= 0x100;
    for (int k = 0; k < 64; k++) colortable[k] = static_cast<uint16_t>(k);
    for (int k = 0; k < 256; k++) colortable[64 + k] = static_cast<uint16_t>(prom ? color_prom[k] & 0x0F : 0);
}

// Returns 1 when either tilemap cannot be made. Pen 0 of the foreground lets the sprites and
// background show through.
int32_t ddrible_video_start() {
    ddrible_fg_tilemap = tilemap_new(ddrible_fg_tile_info, TILEMAP_TRANSPARENT, 8, 8, 64, 32);
    ddrible_bg_tilemap = tilemap_new(ddrible_bg_tile_info, TILEMAP_OPAQUE, 8, 8, 64, 32);
    if (!ddrible_fg_tilemap || !ddrible_bg_tilemap) return 1;
    ddrible_fg_tilemap->transparent_pen = 0;
    return 0;
}

void ddrible_fg_ram_w(uint32_t offset, uint32_t data) { layer_ram_w(ddrible_fg_ram, ddrible_fg_tilemap, offset, data); }
void ddrible_bg_ram_w(uint32_t offset, uint32_t data) { layer_ram_w(ddrible_bg_ram, ddrible_bg_tilemap, offset, data); }
// Bit 1 is used in place, giving bank 0 or 2, so the low bit stays free for the attribute.
void ddrible_fg_bank_w(uint32_t, uint32_t data) {
    set_bank(ddrible_fg_bank, ddrible_fg_tilemap, static_cast<uint8_t>(data & 2));
}
// Two bits are doubled to 0, 2, 4 or 6 to keep the low bit free. A write of 3 gives 6, so elements
// start at 6 * 1024 = 6144.
void ddrible_bg_bank_w(uint32_t, uint32_t data) {
    set_bank(ddrible_bg_bank, ddrible_bg_tilemap, static_cast<uint8_t>((data & 3) * 2));
}
void ddrible_fg_scroll_x_w(uint32_t offset, uint32_t data) {
    set_scroll_x(ddrible_fg_scroll, ddrible_fg_tilemap, offset, data);
}
void ddrible_bg_scroll_x_w(uint32_t offset, uint32_t data) {
    set_scroll_x(ddrible_bg_scroll, ddrible_bg_tilemap, offset, data);
}
// The vertical scroll is held by the tilemap alone, so a write before ddrible_video_start has no
// effect.
void ddrible_fg_scroll_y_w(uint32_t, uint32_t data) {
    if (ddrible_fg_tilemap) tilemap_change_scrolly(ddrible_fg_tilemap, 0, static_cast<int>(data & 0xFF));
}
void ddrible_bg_scroll_y_w(uint32_t, uint32_t data) {
    if (ddrible_bg_tilemap) tilemap_change_scrolly(ddrible_bg_tilemap, 0, static_cast<int>(data & 0xFF));
}

// Tiles are fetched before the palette is applied and painted after it, so that a palette change
// repaints them with the new pens. The second sprite list covers the first, and the foreground
// covers both.
void ddrible_video_update(Bitmap* bitmap, int32_t) {
    if (!ddrible_fg_tilemap || !ddrible_bg_tilemap) return;
    tilemap_fetch_tiles(nullptr);
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    tilemap_copy_to_bitmap(bitmap, ddrible_bg_tilemap, 0);
    ddrible_draw_sprites(bitmap, ddrible_sprite_list_1, 125, 2);
    ddrible_draw_sprites(bitmap, ddrible_sprite_list_2, 320, 3);
    tilemap_copy_to_bitmap(bitmap, ddrible_fg_tilemap, 0);
}
