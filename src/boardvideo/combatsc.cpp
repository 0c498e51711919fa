// Combat School video (see combatsc.h). Both boards keep their tiles in the
// two 8 KB pages of the controllers: the layer of controller n in page n,
// the text in page 0. The Konami board takes scrolls, flips and sprite
// lists from its controllers and shows each text row only while its enable
// byte is set; the bootleg takes scrolls from its I/O RAM and draws its own
// 16 x 16 sprites straight from the pages.
#include "boardvideo/combatsc.h"

#include <algorithm>
#include <cstring>

#include "boardvideo/k007121.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "drivers/combatsc.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/tilemap.h"

// Turns the video pages, controller registers and I/O RAM into a picture each frame. A start
// routine creates three 32 x 32 maps with its board's callbacks, which turn a cell's bytes into
// tile number, colour and priority. An update sets the layer scrolls, lets refresh_tiles bring the
// maps up to date, and then copies maps and sprites from back to front, with combasc_priority
// choosing the rear layer. Stop nulls the maps and page pointers, and the updates return early
// while the maps are missing.
Tilemap *combasc_layer0_tilemap = nullptr, *combasc_layer1_tilemap = nullptr, *combasc_text_tilemap = nullptr;
uint8_t combasc_sprite_buffer_0[2048], combasc_sprite_buffer_1[2048];

namespace {

const GraphicsSet* gfx(int set) { return Machine->gfx[set]; }

const uint8_t* page(int chip) { return chip ? combasc_page_1 : combasc_page_0; }

// Attributes and codes lie 0x400 bytes apart: for the text at offset 0x800, column 3 of row 2 is
// index 67, so its attribute is at 0x843 and its code at 0xC43. A page that is not set reads as
// zeros.
void cell(int chip, int offset, int col, int row, int& a, int& v) {
    const uint8_t* p = page(chip);
    const int i = row * 32 + col;
    a = p ? p[offset + i] : 0;
    v = p ? p[offset + 0x400 + i] : 0;
}

void combasc_layer_tile_info(int chip, int col, int row) {
    int a, v;
    cell(chip, 0, col, row, a, v);
    const int bank = combasc_tile_bank(chip, a);
    // Bit 4 of register 6 adds 32, so controller 0 uses colours from 16 or 48 and controller 1
    // from 80 or 112. The sprites start 16 lower in each case, which keeps the two sets of colours
    // apart.
    const int colour = (K007121_registers[chip][6] & 0x10) * 2 + (chip ? 80 : 16) + (a & 0x0F);
    tile_info.flags = 0;
    // Attribute bit 6 puts the cell in group 0 or 1; the update copies the groups separately so
    // that sprites can go between them.
    tile_info.priority = static_cast<uint8_t>((a >> 6) & 1);
    tile_info_set(gfx(chip), static_cast<uint32_t>(v + 256 * bank), static_cast<uint32_t>(colour));
}
void combasc_layer0_tile_info(int col, int row) { combasc_layer_tile_info(0, col, row); }
void combasc_layer1_tile_info(int col, int row) { combasc_layer_tile_info(1, col, row); }

void combasc_text_tile_info(int col, int row) {
    int a, v;
    cell(0, 0x800, col, row, a, v);
    const int c = a & 0x0F;
    // Text colours 1 and 14 are drawn solid, pen 0 included; the others let the picture show
    // through pen 0.
    tile_info.flags = (c == 1 || c == 14) ? TILE_IGNORE_TRANSPARENCY : 0;
    tile_info.priority = 0;
    tile_info_set(gfx(0), static_cast<uint32_t>(v), static_cast<uint32_t>(16 + c));
}

void combascb_layer_tile_info(int chip, int col, int row) {
    int a, v;
    cell(chip, 0, col, row, a, v);
    const int bank = combasc_tile_bank(chip, a);
    const int base = chip ? 5 : 1;
    // Bank 0, banks above 27 and cells with attribute bit 6 take the base palette, the rest the
    // one two higher. Controller 1 with bank 5 and bit 6 clear gives 5 + 2 = 7, hence colour 112.
    const int p = (bank == 0 || bank > 27 || (a & 0x40)) ? base : base + 2;
    tile_info.flags = 0;
    tile_info.priority = 0;
    tile_info_set(gfx(chip), static_cast<uint32_t>(v + 256 * bank), static_cast<uint32_t>(16 * p));
}
void combascb_layer0_tile_info(int col, int row) { combascb_layer_tile_info(0, col, row); }
void combascb_layer1_tile_info(int col, int row) { combascb_layer_tile_info(1, col, row); }

void combascb_text_tile_info(int col, int row) {
    const uint8_t* p = combasc_page_0;
    tile_info.flags = 0;
    tile_info.priority = 0;
    tile_info_set(gfx(1), p ? p[0xC00 + row * 32 + col] : 0u, 16);
}

int start(TileInfoCallback l0, TileInfoCallback l1, TileInfoCallback text, bool bootleg) {
    // A negative value means no bank register value yet; combasc_tile_bank then assumes 15 for
    // layer 0 and 0 for layer 1.
    combasc_vreg = -1;
    combasc_layer0_tilemap = tilemap_new(l0, TILEMAP_TRANSPARENT, 8, 8, 32, 32);
    combasc_layer1_tilemap = tilemap_new(l1, TILEMAP_TRANSPARENT, 8, 8, 32, 32);
    combasc_text_tilemap = tilemap_new(text, TILEMAP_TRANSPARENT, 8, 8, 32, 32);
    std::memset(combasc_sprite_buffer_0, 0, sizeof combasc_sprite_buffer_0);
    std::memset(combasc_sprite_buffer_1, 0, sizeof combasc_sprite_buffer_1);
    if (!combasc_layer0_tilemap || !combasc_layer1_tilemap || !combasc_text_tilemap) return 1;
    for (Tilemap* t : {combasc_layer0_tilemap, combasc_layer1_tilemap, combasc_text_tilemap}) t->transparent_pen = 0;
    // The bootleg's layers scroll by row in every frame, so their row count is fixed here. On the
    // Konami board set_layer_scroll picks the count each frame, and only the text needs its 32
    // rows now, for the enable bytes.
    if (bootleg) {
        tilemap_change_scroll_rows(combasc_layer0_tilemap, 32);
        tilemap_change_scroll_rows(combasc_layer1_tilemap, 32);
    } else {
        tilemap_change_scroll_rows(combasc_text_tilemap, 32);
    }
    return 0;
}

// Bit 1 of register 1 selects one scroll byte per row; otherwise the whole layer uses register 0
// with bit 0 of register 1 as the ninth bit, so 0x10 and 1 give 272. The row count is set first
// because the scroll values are stored by row index.
void set_layer_scroll(Tilemap* layer, int chip, const uint8_t* scroll_ram) {
    const uint8_t* r = K007121_registers[chip];
    if (r[1] & 2) {
        tilemap_change_scroll_rows(layer, 32);
        for (int i = 0; i < 32; i++) tilemap_change_scrollx(layer, i, scroll_ram[i]);
    } else {
        tilemap_change_scroll_rows(layer, 1);
        tilemap_change_scrollx(layer, 0, r[0] + 256 * (r[1] & 1));
    }
    tilemap_change_scrolly(layer, 0, r[2]);
}

// The order matters: fetching settles which tiles and colours are in use, the palette step may
// then change pens, and in that case all pixels must be marked stale before painting, or tiles
// would keep their old pens.
void refresh_tiles() {
    tilemap_fetch_tiles(nullptr);
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
}

void combasc_draw_sprites(Bitmap* bitmap, const uint8_t* buffer, int chip) {
    K007121_draw_sprites(chip, bitmap, buffer, chip * 64 + (K007121_registers[chip][6] & 0x10) * 2, 0, 0);
}

void combascb_draw_sprites(Bitmap* bitmap, const uint8_t* p, int chip) {
    const uint8_t* m = memory_region_base(MEMREGION_CPU1);
    if (!p || !m || !Machine->gfx[2 + chip]) return;
    // A big-endian address at 0xC0 (0xC2 for controller 1) sets how far the list is walked. With
    // 0x33E0, n is 4 and end is 0x13E0, so the entries at 0x13F8, 0x13F0 and 0x13E8 are drawn; the
    // one at end is not.
    const int limit = m[0xC0 + 2 * chip] * 256 + m[0xC1 + 2 * chip];
    const int n = (0x3400 - limit) / 8;
    // A limit below 0x3000 would walk below the list: the walk stops at its start.
    const int end = n < 0 ? 0x1000 : std::max(0x1400 - 8 * n, 0x1000);
    const ClipRect* clip = &Machine->drv->visible_area;
    for (int at = 0x13F8; at > end; at -= 8) {
        const uint8_t* e = p + at;
        const int b0 = e[0];
        // Bits 1 and 2 of the code byte trade places. Byte 0x05 becomes 3; with e[4] = 1 and e[3]
        // = 0x40 the bank is 1 | 4 = 5, so the tile number is 3 + 1280 = 1283.
        const int code = (b0 & ~6) | ((b0 & 2) << 1) | ((b0 & 4) >> 1);
        const int number = code + 256 * ((e[4] & 3) | ((e[3] & 0x40) >> 4));
        const int x = e[2] + 256 * (e[3] & 1) - 71;
        const int y = 242 - e[1];
        drawgfx(bitmap, Machine->gfx[2 + chip], static_cast<uint32_t>(number), static_cast<uint32_t>(chip * 64 + (e[4] >> 4)),
                (e[3] >> 4) & 1, 0, x, y, clip, TRANSPARENCY_ONE_PEN, 15);
    }
}

}  // namespace

// Attribute bits 7, 4 and 5 give the low three bits of the bank, and the layer's nibble k adds 4 *
// (k - 1). With register 0x53 and attribute 0x90, layer 0 gets 8 + 3 = 11 and layer 1 gets 16 + 3
// = 19. If those three bits are clear the bank is 0, whatever the register holds.
int combasc_tile_bank(int layer, int attribute) {
    int k;
    if (combasc_vreg < 0)
        k = layer ? 0 : 15;
    else
        k = layer ? (combasc_vreg > 15 ? combasc_vreg >> 4 : 0) : combasc_vreg & 0x0F;
    const int base = (k && (attribute & 0xB0)) ? 4 * (k - 1) : 0;
    return base + ((attribute >> 7) & 1) + 2 * ((attribute >> 4) & 1) + 4 * ((attribute >> 5) & 1);
}

Tilemap* combasc_layer_tilemap(int chip) { return chip ? combasc_layer1_tilemap : combasc_layer0_tilemap; }

// Odd palettes keep every PROM value, while in even ones a value of 0 maps to entry 0: in palette
// 6 a value of 5 gives 101 and 0 gives 0, but in palette 5 a 0 gives 80. Palettes 0-3 share table
// 1. Missing PROMs read as 0.
void combasc_palette_setup(uint8_t*, uint16_t* colortable, const uint8_t* color_prom) {
    const bool proms = color_prom && memory_region_size(MEMREGION_PROMS) >= 0x400;
    for (int p = 0; p < 8; p++) {
        const int t = p < 4 ? 1 : ((p & 1) ? 3 : 2);
        for (int j = 0; j < 256; j++) {
            const int v = proms ? color_prom[t * 256 + j] : 0;
            colortable[p * 256 + j] = static_cast<uint16_t>(((p & 1) || v) ? 16 * p + v : 0);
        }
    }
}

// Odd palettes map straight through by the low four bits; even ones invert the PROM nibble, so in
// palette 2 a value of 3 becomes 12 and the entry 44.
void combascb_palette_setup(uint8_t*, uint16_t* colortable, const uint8_t* color_prom) {
    const bool proms = color_prom && memory_region_size(MEMREGION_PROMS) >= 0x100;
    for (int p = 0; p < 8; p++)
        for (int j = 0; j < 256; j++)
            colortable[p * 256 + j] = static_cast<uint16_t>(
                16 * p + ((p & 1) ? (j & 0x0F) : ((proms ? color_prom[j] : 0) ^ 0x0F) & 0x0F));
}

int32_t combasc_video_start() {
    return start(combasc_layer0_tile_info, combasc_layer1_tile_info, combasc_text_tile_info, false);
}

int32_t combascb_video_start() {
    return start(combascb_layer0_tile_info, combascb_layer1_tile_info, combascb_text_tile_info, true);
}

void combasc_video_stop() {
    combasc_layer0_tilemap = combasc_layer1_tilemap = combasc_text_tilemap = nullptr;
    // The pages lie in the main CPU's region, which goes with the machine.
    videoram = nullptr;
    combasc_page_0 = combasc_page_1 = combasc_io_ram = nullptr;
}

void combasc_video_update(Bitmap* bitmap, int32_t) {
    if (!combasc_layer0_tilemap || !combasc_layer1_tilemap || !combasc_text_tilemap) return;
    set_layer_scroll(combasc_layer0_tilemap, 0, combasc_scroll_ram_0);
    set_layer_scroll(combasc_layer1_tilemap, 1, combasc_scroll_ram_1);
    refresh_tiles();
    // Controller 0's sprites always go between the two groups of layer 0, and controller 1's just
    // before group 1 of layer 1. The flag moves group 0 of layer 1 from the very back to in front
    // of all of layer 0.
    if (combasc_priority) {
        tilemap_copy_to_bitmap(bitmap, combasc_layer0_tilemap, TILEMAP_IGNORE_TRANSPARENCY | 0);
        combasc_draw_sprites(bitmap, combasc_sprite_buffer_0, 0);
        tilemap_copy_to_bitmap(bitmap, combasc_layer0_tilemap, 1);
        tilemap_copy_to_bitmap(bitmap, combasc_layer1_tilemap, 0);
    } else {
        tilemap_copy_to_bitmap(bitmap, combasc_layer1_tilemap, TILEMAP_IGNORE_TRANSPARENCY | 0);
        tilemap_copy_to_bitmap(bitmap, combasc_layer0_tilemap, 0);
        combasc_draw_sprites(bitmap, combasc_sprite_buffer_0, 0);
        tilemap_copy_to_bitmap(bitmap, combasc_layer0_tilemap, 1);
    }
    combasc_draw_sprites(bitmap, combasc_sprite_buffer_1, 1);
    tilemap_copy_to_bitmap(bitmap, combasc_layer1_tilemap, 1);
    const uint8_t* r0 = K007121_registers[0];
    // Bit 3 of register 1 turns the text on. The enable bytes follow layer 0's 32 row scrolls in
    // the same RAM, and a nonzero byte shows its row.
    if (r0[1] & 8) {
        // Each pass sets one more row for this frame; rows not yet reached keep
        // the setting of the frame before.
        for (int i = 0; i < 32; i++) {
            tilemap_change_scrollx(combasc_text_tilemap, i, combasc_scroll_ram_0[0x20 + i] ? 0 : TILEMAP_SCROLL_DISABLED);
            tilemap_copy_to_bitmap(bitmap, combasc_text_tilemap, 0);
        }
    }
    // Bit 6 of register 3 blanks eight pixels at each side. This comes last so that it covers
    // sprites and text too.
    if (r0[3] & 0x40) {
        const ClipRect& v = Machine->drv->visible_area;
        const uint32_t pen = Machine->pens ? Machine->pens[0] : 0;
        ClipRect left{v.min_x, v.min_x + 7, v.min_y, v.max_y}, right{v.max_x - 7, v.max_x, v.min_y, v.max_y};
        bitmap_paint_rect(bitmap, pen, &left);
        bitmap_paint_rect(bitmap, pen, &right);
    }
}

void combascb_video_update(Bitmap* bitmap, int32_t) {
    if (!combasc_layer0_tilemap || !combasc_layer1_tilemap || !combasc_text_tilemap || !combasc_io_ram) return;
    for (int i = 0; i < 32; i++) {
        // The two layers have different fixed offsets: a byte of 0x10 scrolls layer 0 by 21 and
        // layer 1 by 19.
        tilemap_change_scrollx(combasc_layer0_tilemap, i, combasc_io_ram[0x40 + i] + 5);
        tilemap_change_scrollx(combasc_layer1_tilemap, i, combasc_io_ram[0x60 + i] + 3);
    }
    tilemap_change_scrolly(combasc_layer0_tilemap, 0, combasc_io_ram[0x00]);
    tilemap_change_scrolly(combasc_layer1_tilemap, 0, combasc_io_ram[0x20]);
    refresh_tiles();
    // Bootleg cells are all in group 0, so one copy draws a whole layer. Either way page 0's
    // sprites lie between the layers and page 1's above both; the text then goes over everything.
    if (combasc_priority) {
        tilemap_copy_to_bitmap(bitmap, combasc_layer0_tilemap, TILEMAP_IGNORE_TRANSPARENCY);
        combascb_draw_sprites(bitmap, combasc_page_0, 0);
        tilemap_copy_to_bitmap(bitmap, combasc_layer1_tilemap, 0);
        combascb_draw_sprites(bitmap, combasc_page_1, 1);
    } else {
        tilemap_copy_to_bitmap(bitmap, combasc_layer1_tilemap, TILEMAP_IGNORE_TRANSPARENCY);
        combascb_draw_sprites(bitmap, combasc_page_0, 0);
        tilemap_copy_to_bitmap(bitmap, combasc_layer0_tilemap, 0);
        combascb_draw_sprites(bitmap, combasc_page_1, 1);
    }
    tilemap_copy_to_bitmap(bitmap, combasc_text_tilemap, 0);
}
