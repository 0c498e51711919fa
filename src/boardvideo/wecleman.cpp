// WEC Le Mans 24 and Hot Chase video.
#include "boardvideo/wecleman.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "boardlogic/wecleman.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/sprite.h"
#include "video/tilemap.h"
#include "video/word_ram.h"

// Turns palette, tile, sprite and road RAM into the picture of two games. The RAM write handlers
// merge a word and invalidate just the tiles that show it. The update function of each game sets
// the scrolls, calls prepare_frame to refresh tiles, sprites and colours, and then draws the
// layers from back to front. Both games share the layer pointers, the sprite list and the bank
// table, so the start function of the game must run before its update, and the update draws
// nothing while a layer it needs is null.
uint8_t* wecleman_page_ram = nullptr;
uint8_t* wecleman_txt_ram = nullptr;
int32_t wecleman_palette_size = 0;
uint8_t *hotchase_bg_ram = nullptr, *hotchase_fg_ram = nullptr;
uint8_t *hotchase_bg_regs = nullptr, *hotchase_fg_regs = nullptr;
// Page shown in each quarter of a layer: top left, top right, bottom left, bottom right. Several
// quarters may show the same page.
int wecleman_bg_pages[4] = {}, wecleman_fg_pages[4] = {};
Tilemap *wecleman_bg_layer = nullptr, *wecleman_fg_layer = nullptr, *wecleman_txt_layer = nullptr;
SpriteList* wecleman_sprites = nullptr;
Bitmap *hotchase_road_bitmap = nullptr, *hotchase_fg_bitmap = nullptr;

namespace {

// The page RAM holds four pages of 64 x 32 words: 4 x 2048 x 2 bytes is 0x4000.
constexpr uint32_t PAGE_BYTES = 0x4000, TXT_BYTES = 0x1000, HOTCHASE_RAM_BYTES = 0x1000, REG_BYTES = 0x20;
constexpr uint32_t SPRITE_BYTES = 0x1000, ROAD_BYTES = 0x1000;
constexpr int SPRITES = 256;
// First pen of the road: colour 0x70 times 16 pens. hotchase_draw_road sets the same 0x70 in its
// colour, so the two must change together.
constexpr int HOTCHASE_ROAD_COLOURS = 1792;

uint8_t wecleman_bank_table[64], hotchase_bank_table[64];
// Points at the table of the game that started last. A six-bit bank from a sprite entry selects
// the bits above the low 15 of its ROM address.
const uint8_t* bank_table = wecleman_bank_table;

// Merges with the keep-mask; true when the word changed.
bool put_word(uint8_t* base, uint32_t size, uint32_t offset, uint32_t data) {
    // The upper half of data is the mask of bits to keep, the lower half the new bits. With 0x3456
    // stored, data 0xFF000012 keeps 0x3400 and stores 0x3412. Odd offsets fall back to the word
    // they lie in.
    offset &= ~1u;
    // A missing buffer or an offset past the end counts as unchanged, so callers that test the
    // result invalidate nothing.
    if (!base || offset + 2 > size) return false;
    uint16_t old;
    std::memcpy(&old, base + offset, 2);
    const uint16_t now = static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF));
    std::memcpy(base + offset, &now, 2);
    return now != old;
}

// Here and in sprite_word, n counts words; the byte offset is twice that.
uint16_t road_word(uint32_t n) { return word_ram_get(wecleman_road_ram, ROAD_BYTES, 2 * n); }
uint16_t sprite_word(uint32_t n) { return word_ram_get(spriteram, SPRITE_BYTES, 2 * n); }

// Scales 0-31 to 0-255, rounding down: 31 gives 255 and 15 gives 123.
uint8_t gun(uint32_t v) { return static_cast<uint8_t>(v * 255 / 31); }

// Two bits a page, with the nibbles of each byte swapped against the order of the quarters: 0x3210
// gives pages 1, 0, 3, 2.
void set_pages(int (&pages)[4], uint16_t w) {
    pages[0] = (w >> 4) & 3;
    pages[1] = w & 3;
    pages[2] = (w >> 12) & 3;
    pages[3] = (w >> 8) & 3;
}

void set_tile(int set, uint32_t code, uint32_t colour) {
    // Without a decoded graphics set the tile is left blank, so the tile callbacks also work when
    // the graphics are absent.
    const GraphicsSet* g = Machine->gfx[set];
    if (!g || g->total_elements <= 0) {
        tile_info = TileInfo{};
        return;
    }
    tile_info_set(g, code, colour);
}

// Bits 9-11 serve twice, as part of the 12-bit code and as the upper three colour bits. Word
// 0x2A05 is code 0xA05 in colour 0x52: 2 from the top nibble, 0x50 from bits 9-11.
void tile_from_word(uint16_t w) { set_tile(0, w & 0xFFFu, (w >> 12) + ((w >> 5) & 0x70u)); }

void page_tile(const int (&pages)[4], int col, int row) {
    // The 128 x 64 layer is split into quarters of 64 x 32 tiles. Column 70, row 40 falls in
    // quarter 3 and reads word 8 x 64 + 6 of the page chosen for it.
    const int page = pages[(col / 64) + 2 * (row / 32)];
    tile_from_word(word_ram_get(wecleman_page_ram, PAGE_BYTES,
                            2u * static_cast<uint32_t>(page * 2048 + (row & 31) * 64 + (col & 63))));
}

void hotchase_tile(const uint8_t* ram, int set, int col, int row, uint32_t codes, int colour_shift) {
    const uint32_t n = static_cast<uint32_t>(row * 32 + col);
    // A tile is two bytes kept in separate words: the low byte at word n, the high byte 0x400
    // words later. Only the low half of each word counts.
    const uint32_t b = (word_ram_get(ram, HOTCHASE_RAM_BYTES, 2 * (0x400 + n)) & 0xFF) << 8 |
                       (word_ram_get(ram, HOTCHASE_RAM_BYTES, 2 * n) & 0xFF);
    // Code and colour may overlap, depending on the shift. For the foreground (512 codes, shift 7)
    // the value 0x0285 gives code 0x85 and colour 5.
    set_tile(set, (b & 0x3FF) % codes, b >> colour_shift);
}

void mark(int index, uint8_t use) {
    // The table of used colours may be absent, and an index beyond the colours of the driver is
    // dropped rather than written past the table.
    if (colors_in_use && index >= 0 && index < Machine->drv->total_colors) colors_in_use[index] = use;
}
constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
constexpr uint8_t USED_TRANSPARENT = USED | COLOR_USE_TRANSPARENT;

void mark_sprite_colors() {
    if (!spriteram) return;
    for (uint32_t k = 0; k < SPRITES; k++) {
        const uint16_t w0 = sprite_word(8 * k);
        // The end marker and the height test follow wecleman_build_sprite_list, so entries that
        // will not be drawn claim no colours.
        if (w0 == 0xFFFF) break;
        if ((w0 & 0xFF) >= (w0 >> 8)) continue;
        const int n = (sprite_word(8 * k + 2) >> 8) & 0x7F;
        // Pens 1-14 of the 16 are solid; 0 and 15 are marked as transparent.
        for (int p = 1; p <= 14; p++) mark(16 * n + p, USED);
        mark(16 * n, USED_TRANSPARENT);
        mark(16 * n + 15, USED_TRANSPARENT);
    }
}

void mark_wecleman_road_colors() {
    const ClipRect& v = Machine->drv->visible_area;
    for (int y = v.min_y; y <= v.max_y; y++) {
        // Word 512 + y holds the colour of line y, as wecleman_draw_road reads it. A colour here
        // spans 8 pens, so colour 5 marks pens 40-47.
        const int c = road_word(512 + static_cast<uint32_t>(y)) & 0xFF;
        for (int p = 0; p < 8; p++) mark(c * 8 + p, USED);
    }
}

void mark_hotchase_road_colors() {
    const ClipRect& v = Machine->drv->visible_area;
    for (int y = v.min_y; y <= v.max_y; y++) {
        // Bits 4-7 of the first of the two words of a line pick one of 16 road colours. Pen 0 is
        // marked transparent because the road is drawn without it.
        const int n = (road_word(2 * static_cast<uint32_t>(y)) >> 4) & 0xF;
        const int base = HOTCHASE_ROAD_COLOURS + 16 * n;
        mark(base, USED_TRANSPARENT);
        for (int p = 1; p < 16; p++) mark(base + p, USED);
    }
}

void prepare_frame(void (*mark_road)()) {
    // The order matters. The sprite list must be built before it is prepared, and the road and
    // sprite colours must be marked after the reset, which would wipe them, and before the palette
    // is applied, which reads them.
    tilemap_fetch_tiles(nullptr);
    wecleman_build_sprite_list();
    palette_reset_used_colors();
    mark_road();
    mark_sprite_colors();
    sprite_lists_prepare();
    // A true result means that pens may have changed, so pixels already cached in the tilemaps are
    // out of date and must be painted again.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
}

void fill_bitmap(Bitmap* b, uint32_t value) {
    if (!b) return;
    for (int y = 0; y < b->height; y++) {
        // A 16-bit bitmap needs whole pixels written; memset would put the same byte in both
        // halves of each pixel.
        if (b->depth == 16)
            std::fill_n(reinterpret_cast<uint16_t*>(b->line[y]), b->width, static_cast<uint16_t>(value));
        else
            std::memset(b->line[y], static_cast<int>(value & 0xFF), static_cast<size_t>(b->width));
    }
}

SpriteList* new_sprite_list() {
    // Room for all 256 hardware entries, so that entry k of sprite RAM maps directly to sprite k
    // of the list. Null is passed on, and the start functions treat it as failure.
    SpriteList* list = sprite_list_new(SPRITES, 2);
    if (!list) return nullptr;
    list->sprite_type = SPRITE_TYPE_ZOOM;
    list->max_priority = 0;
    return list;
}

}  // namespace

uint32_t wecleman_palette_rgb(uint16_t w) {
    uint32_t r, g, b;
    // Bit 15 picks the half-intensity form: the 4-bit guns are used as they are, 0-15 out of 31,
    // and bits 12-14 are ignored. 0x8FFF gives 0x7B7B7B.
    if (w & 0x8000) {
        r = w & 0xF, g = (w >> 4) & 0xF, b = (w >> 8) & 0xF;
    } else {
        // Otherwise each 4-bit gun is doubled and takes its lowest bit from bits 12, 13 and 14 for
        // red, green and blue. 0x7FFF gives 31 for each, hence 0xFFFFFF.
        r = ((w << 1) & 0x1E) | ((w >> 12) & 1);
        g = ((w >> 3) & 0x1E) | ((w >> 13) & 1);
        b = ((w >> 7) & 0x1E) | ((w >> 14) & 1);
    }
    return static_cast<uint32_t>(gun(r)) << 16 | static_cast<uint32_t>(gun(g)) << 8 | gun(b);
}

void wecleman_palette_ram_w(uint32_t offset, uint32_t data) {
    const uint32_t size = wecleman_palette_size > 0 ? static_cast<uint32_t>(wecleman_palette_size) : 0;
    put_word(palette_ram, size, offset, data);
    const uint32_t index = (offset & ~1u) / 2;
    // The word is stored in any case, but only the first 2048 words have a colour to change.
    if (offset + 2 > size || index >= 2048) return;
    const uint32_t c = wecleman_palette_rgb(word_ram_get(palette_ram, size, offset));
    palette_change_color(static_cast<int>(index), static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                         static_cast<uint8_t>(c));
}

uint32_t wecleman_page_ram_r(uint32_t offset) { return word_ram_get(wecleman_page_ram, PAGE_BYTES, offset); }
uint32_t wecleman_txt_ram_r(uint32_t offset) { return word_ram_get(wecleman_txt_ram, TXT_BYTES, offset); }

void wecleman_page_ram_w(uint32_t offset, uint32_t data) {
    // Rewriting the same value, which leaves the picture as it is, costs no redraw.
    if (!put_word(wecleman_page_ram, PAGE_BYTES, offset, data)) return;
    const int a = static_cast<int>((offset & (PAGE_BYTES - 1)) / 2);
    // The word index splits into page (bits 11-12), row (bits 6-10) and column (bits 0-5). Offset
    // 0x1082 is word 0x841: page 1, row 1, column 1.
    const int page = a >> 11, col = a & 63, row = (a >> 6) & 31;
    for (Tilemap* layer : {wecleman_bg_layer, wecleman_fg_layer}) {
        const int* pages = layer == wecleman_bg_layer ? wecleman_bg_pages : wecleman_fg_pages;
        if (!layer) continue;
        // The same page can be on view in several quarters and in both layers, so each place that
        // shows it is invalidated.
        for (int q = 0; q < 4; q++)
            if (pages[q] == page) tilemap_invalidate_tile(layer, col + 64 * (q & 1), row + 32 * (q >> 1));
    }
}

void wecleman_txt_ram_w(uint32_t offset, uint32_t data) {
    if (!put_word(wecleman_txt_ram, TXT_BYTES, offset, data)) return;
    const uint32_t o = offset & (TXT_BYTES - 2);
    const uint16_t w = word_ram_get(wecleman_txt_ram, TXT_BYTES, o);
    // The first 0xE00 bytes are 28 rows of 64 text tiles. Above them lie control words: the two
    // page selects are acted on here, while the scroll words are read afresh by
    // wecleman_video_update each frame.
    if (o < 0xE00) {
        if (wecleman_txt_layer) tilemap_invalidate_tile(wecleman_txt_layer, static_cast<int>((o / 2) & 63), static_cast<int>((o / 2) >> 6));
    } else if (o == 0xEFE) {
        // New page numbers change what whole quarters show, so the complete layer is invalidated
        // instead of single tiles.
        set_pages(wecleman_bg_pages, w);
        if (wecleman_bg_layer) tilemap_invalidate_all_tiles(wecleman_bg_layer);
    } else if (o == 0xEFC) {
        set_pages(wecleman_fg_pages, w);
        if (wecleman_fg_layer) tilemap_invalidate_all_tiles(wecleman_fg_layer);
    }
}

void hotchase_bg_ram_w(uint32_t offset, uint32_t data) {
    if (!put_word(hotchase_bg_ram, HOTCHASE_RAM_BYTES, offset, data) || !wecleman_bg_layer) return;
    // The mask folds the low-byte half and the high-byte half of the RAM together, since a write
    // to either one changes the same tile.
    const int n = static_cast<int>((offset & 0x7FF) / 2);
    tilemap_invalidate_tile(wecleman_bg_layer, n & 31, n / 32);
}

void hotchase_fg_ram_w(uint32_t offset, uint32_t data) {
    if (!put_word(hotchase_fg_ram, HOTCHASE_RAM_BYTES, offset, data) || !wecleman_fg_layer) return;
    const int n = static_cast<int>((offset & 0x7FF) / 2);
    tilemap_invalidate_tile(wecleman_fg_layer, n & 31, n / 32);
}

void hotchase_bg_zoom_w(uint32_t offset, uint32_t data) {
    put_word(hotchase_bg_regs, REG_BYTES, offset, data);
    if (!wecleman_bg_layer) return;
    // Register k is 16 bits wide, spread over the low bytes of two successive words, high byte
    // first.
    auto v = [](uint32_t k) {
        return static_cast<int>((word_ram_get(hotchase_bg_regs, REG_BYTES, 4 * k) & 0xFF) << 8 |
                                (word_ram_get(hotchase_bg_regs, REG_BYTES, 4 * k + 2) & 0xFF));
    };
    // Scroll values count eighths of a pixel: bytes 0x01 and 0x20 make 0x120, a scroll of 36
    // pixels. Register 0 is x, register 3 is y.
    tilemap_change_scrollx(wecleman_bg_layer, 0, v(0) >> 3);
    tilemap_change_scrolly(wecleman_bg_layer, 0, v(3) >> 3);
}

void hotchase_fg_zoom_w(uint32_t offset, uint32_t data) { put_word(hotchase_fg_regs, REG_BYTES, offset, data); }

void wecleman_bg_tile_info(int col, int row) { page_tile(wecleman_bg_pages, col, row); }
void wecleman_fg_tile_info(int col, int row) { page_tile(wecleman_fg_pages, col, row); }
void wecleman_txt_tile_info(int col, int row) {
    tile_from_word(word_ram_get(wecleman_txt_ram, TXT_BYTES, 2u * static_cast<uint32_t>(row * 64 + col)));
}
// The background has 1024 codes and takes its colour from the six bits above them, so here code
// and colour do not overlap.
void hotchase_bg_tile_info(int col, int row) { hotchase_tile(hotchase_bg_ram, 0, col, row, 1024, 10); }
void hotchase_fg_tile_info(int col, int row) { hotchase_tile(hotchase_fg_ram, 1, col, row, 512, 7); }

void wecleman_build_sprite_list() {
    if (!wecleman_sprites) return;
    const uint8_t* rom = memory_region_base(MEMREGION_GFX1);
    const int64_t rom_length = rom ? memory_region_size(MEMREGION_GFX1) : 0;
    const GraphicsSet* set0 = Machine->gfx[0];
    int visible = SPRITE_VISIBLE;
    // The loop runs over all entries even after the end marker, because the list persists between
    // frames and older sprites further on must be hidden.
    for (uint32_t k = 0; k < SPRITES; k++) {
        SpriteEntry& e = wecleman_sprites->sprite[k];
        e.priority = 0;
        const uint16_t w0 = sprite_word(8 * k), w1 = sprite_word(8 * k + 1), w2 = sprite_word(8 * k + 2);
        const uint16_t w3 = sprite_word(8 * k + 3), w4 = sprite_word(8 * k + 4);
        if (w0 == 0xFFFF) visible = 0;
        e.flags = visible;
        if (!visible) continue;
        // The high byte of the first word is the line just below the sprite and the low byte its
        // top line: 0x5030 covers 32 lines from 0x30.
        const int height = (w0 >> 8) - (w0 & 0xFF);
        const int64_t w8 = w2 & 0xFF;
        // Addresses and widths count units of 8 pixels until the multiplication below. The six top
        // bits of the second word go through the bank table of the running game.
        int64_t address = static_cast<int64_t>(bank_table[w1 >> 10]) << 15 | (w3 & 0x7FFF);
        if (height <= 0 || w8 == 0 || !rom || !set0 || !set0->colortable) {
            e.flags = 0;
            continue;
        }
        if (w3 & 0x8000) {
            e.flags |= SPRITE_FLIPX;
            // A flipped sprite gives the address of the last unit of its row, so this steps back
            // to the first: 8 units ending at 100 start at 93.
            address = address - w8 + 1;
        }
        if (w1 & 0x0200) e.flags |= SPRITE_FLIPY;
        address *= 8;
        const int tile_width = static_cast<int>(w8 * 8);
        const int zy = (w4 >> 8) & 0x3F, zx = w4 & 0x3F;
        // The height on screen is given, so the zoom yields the number of source rows: 32 lines at
        // zoom 63 take 64 rows. Horizontally it is the reverse: the source width is given and zoom
        // 63 halves it on screen.
        const int tile_height = static_cast<int>(height * (1.0 / (1.0 - (zy / 63.0) * 0.5)));
        // A flipped sprite starting below the ROM, or one ending past it, is not drawn.
        if (address < 0 || rom_length < address + static_cast<int64_t>(tile_width) * tile_height) {
            e.flags = 0;
            continue;
        }
        // The pixels are read in place from the ROM region, not copied, with rows following one
        // another at a distance of the source width.
        e.pen_data = rom + address;
        e.pal_data = set0->colortable + ((w2 >> 8) & 0x7F) * 16;
        e.tile_width = tile_width;
        e.tile_height = tile_height;
        e.total_width = static_cast<int>(tile_width * (1.0 - (zx / 63.0) * 0.5));
        e.total_height = height;
        e.line_offset = tile_width;
        // The 9-bit x is 192 at the left edge of the bitmap; smaller values start left of it.
        e.x = (w1 & 0x1FF) - 192;
        e.y = w0 & 0xFF;
    }
}

void wecleman_draw_road(Bitmap* bitmap, int priority) {
    const GraphicsSet* g = Machine->gfx[1];
    if (!g || !wecleman_road_ram) return;
    const ClipRect& v = Machine->drv->visible_area;
    for (int y = v.min_y; y <= v.max_y; y++) {
        // Road RAM holds three blocks of words by line: priority and piece group at y, horizontal
        // position at 256 + y, colour at 512 + y. Lines of another priority are left for another
        // call.
        const uint32_t e = road_word(static_cast<uint32_t>(y));
        if (static_cast<int>(e >> 8) != priority) continue;
        const uint32_t f = (road_word(256 + static_cast<uint32_t>(y)) + 24u) & 0x3FF;
        const uint32_t g8 = (e & 0xFF) * 8;
        // A road line is 1024 pixels, 16 pieces of 64. The left half uses pieces 0-7 and the right
        // half the eight of the group. Group 5 at position 640 gives 10 + 40 - 8 = 42, the third
        // piece of group 5.
        uint32_t code = (f >> 6) + (f < 512 ? 0 : g8 - 8);
        const uint32_t colour = road_word(512 + static_cast<uint32_t>(y)) & 0xFF;
        // Starting up to 63 pixels left of the screen puts the part of the first piece that is
        // scrolled off outside the clip.
        for (int x = -static_cast<int>(f & 63); x <= v.max_x; x += 64) {
            drawgfx(bitmap, g, code, colour, 0, 0, x, y, &v, TRANSPARENCY_OPAQUE, 0);
            // After the eighth piece of a half the line continues in the other half. The choice
            // rests on the half the line started in, so it suits lines that cross over once.
            code = ((code + 1) & 7) == 0 ? (f < 512 ? g8 : 0) : code + 1;
        }
    }
}

void hotchase_draw_road(Bitmap* bitmap, const ClipRect* clip) {
    const GraphicsSet* g = Machine->gfx[2];
    if (!g || !wecleman_road_ram || !clip) return;
    for (int y = clip->min_y; y <= clip->max_y; y++) {
        const uint32_t a = road_word(2 * static_cast<uint32_t>(y)), b = road_word(2 * static_cast<uint32_t>(y) + 1);
        const uint32_t e = (b & 0x1FF) * 8;
        // A 10-bit position made from the low four bits of the first word and the top six of the
        // second. With 5 and 0x2400 it is 5 x 64 + 9 = 329: piece 5, entered 9 pixels in.
        const uint32_t s = ((a & 0xF) << 6) | (b >> 10);
        const bool near = (a & 8) != 0;
        uint32_t code = (s >> 6) + (near ? 0 : e);
        for (int x = -static_cast<int>(s & 63); x <= clip->max_x; x += 64) {
            // Pen 0 is not drawn, so the fill that hotchase_video_update laid down stays visible
            // there and is skipped when the road is copied to the screen.
            drawgfx(bitmap, g, code, ((a >> 4) & 0xF) | 0x70, 0, 0, x, y, clip, TRANSPARENCY_ONE_PEN, 0);
            code = ((code + 1) & 7) == 0 ? (near ? e : 0) : code + 1;
        }
    }
}

int32_t wecleman_video_start() {
    // Bank numbers pair up and repeat after 32: 4, 5, 36 and 37 all give 2.
    for (int i = 0; i < 64; i++) wecleman_bank_table[i] = static_cast<uint8_t>((i & 31) >> 1);
    bank_table = wecleman_bank_table;
    wecleman_bg_layer = tilemap_new(wecleman_bg_tile_info, TILEMAP_TRANSPARENT, 8, 8, 128, 64);
    wecleman_fg_layer = tilemap_new(wecleman_fg_tile_info, TILEMAP_TRANSPARENT, 8, 8, 128, 64);
    wecleman_txt_layer = tilemap_new(wecleman_txt_tile_info, TILEMAP_TRANSPARENT, 8, 8, 64, 32);
    wecleman_sprites = new_sprite_list();
    if (!wecleman_bg_layer || !wecleman_fg_layer || !wecleman_txt_layer || !wecleman_sprites) return 1;
    for (Tilemap* m : {wecleman_bg_layer, wecleman_fg_layer}) {
        // One scroll value for each of the 512 pixel lines of the layer, which the per-band scroll
        // in the update relies on.
        tilemap_change_scroll_rows(m, 512);
        tilemap_change_scroll_cols(m, 1);
        m->transparent_pen = 0;
    }
    tilemap_change_scroll_rows(wecleman_txt_layer, 1);
    tilemap_change_scroll_cols(wecleman_txt_layer, 1);
    wecleman_txt_layer->transparent_pen = 0;
    // The text layer does not scroll. Its fixed 176 is the same offset that the update adds to the
    // scroll of the other two layers.
    tilemap_change_scrollx(wecleman_txt_layer, 0, 176);
    tilemap_change_scrolly(wecleman_txt_layer, 0, 0);
    return 0;
}

int32_t hotchase_video_start() {
    // 48 banks map to themselves and the last 16 numbers wrap to the start: 50 gives 2.
    for (int i = 0; i < 64; i++) hotchase_bank_table[i] = static_cast<uint8_t>(i < 48 ? i : i - 48);
    bank_table = hotchase_bank_table;
    // The off-screen bitmaps take the depth of the screen bitmap because they are copied onto it.
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : 8;
    hotchase_fg_bitmap = host_bitmap_alloc(512, 512, depth);
    hotchase_road_bitmap = host_bitmap_alloc(512, 256, depth);
    wecleman_bg_layer = tilemap_new(hotchase_bg_tile_info, TILEMAP_OPAQUE, 16, 16, 32, 32);
    wecleman_fg_layer = tilemap_new(hotchase_fg_tile_info, TILEMAP_TRANSPARENT, 16, 16, 32, 32);
    wecleman_sprites = new_sprite_list();
    if (!hotchase_fg_bitmap || !hotchase_road_bitmap || !wecleman_bg_layer || !wecleman_fg_layer ||
        !wecleman_sprites) {
        // No stop follows a failed start: what was made is freed here (the
        // sprite list goes with the sprite manager).
        hotchase_video_stop();
        for (Tilemap** m : {&wecleman_bg_layer, &wecleman_fg_layer}) {
            if (*m) tilemap_free(*m);
            *m = nullptr;
        }
        wecleman_sprites = nullptr;
        return 1;
    }
    for (Tilemap* m : {wecleman_bg_layer, wecleman_fg_layer}) {
        tilemap_change_scroll_rows(m, 1);
        tilemap_change_scroll_cols(m, 1);
    }
    wecleman_fg_layer->transparent_pen = 0;
    tilemap_change_target(wecleman_fg_layer, 512, 512);  // drawn into the foreground bitmap
    // The foreground is shrunk after drawing, so the whole 512 x 512 must be rendered; a clip the
    // size of the screen would leave the shrunk picture partly empty.
    const ClipRect all{0, 511, 0, 511};
    tilemap_change_clip(wecleman_fg_layer, &all);
    return 0;
}

void hotchase_video_stop() {
    // Clearing the pointers lets this run twice, and makes hotchase_video_update return early
    // afterwards.
    for (Bitmap** b : {&hotchase_fg_bitmap, &hotchase_road_bitmap}) {
        if (*b) host_bitmap_free(*b);
        *b = nullptr;
    }
}

void wecleman_video_update(Bitmap* bitmap, int32_t) {
    host_led_set(0, (wecleman_input_select >> 2) & 1);
    const uint16_t v = wecleman_irq_control;
    if (!wecleman_bg_layer || !wecleman_fg_layer || !wecleman_txt_layer) return;
    const int bg_y = wecleman_txt_ram_r(0xF26) & 0x1FF, fg_y = wecleman_txt_ram_r(0xF24) & 0x1FF;
    tilemap_change_scrolly(wecleman_bg_layer, 0, bg_y);
    tilemap_change_scrolly(wecleman_fg_layer, 0, fg_y);
    for (int k = 0; k < 28; k++) {
        // Each of the 28 bands of 8 lines has a pair of words from 0xF80 on, foreground x first
        // and background x second.
        const int bx = static_cast<int>(wecleman_txt_ram_r(0xF82 + 4u * static_cast<uint32_t>(k))) + 176;
        const int fx = static_cast<int>(wecleman_txt_ram_r(0xF80 + 4u * static_cast<uint32_t>(k))) + 176;
        for (int j = 0; j < 8; j++) {
            // Scroll rows belong to lines of the layer, not of the screen, so the vertical scroll
            // is added and wrapped at 512. With a vertical scroll of 510 the first band sets rows
            // 510, 511 and 0-5.
            tilemap_change_scrollx(wecleman_bg_layer, (bg_y + 8 * k + j) & 0x1FF, bx);
            tilemap_change_scrollx(wecleman_fg_layer, (fg_y + 8 * k + j) & 0x1FF, fx);
        }
    }
    prepare_frame(mark_wecleman_road_colors);
    host_bitmap_clear(bitmap);
    // With bit 6 clear the screen stays blank, but the tiles, sprites and palette have already
    // been brought up to date above.
    if (!(v & 0x40)) return;
    tilemap_paint_tiles(nullptr);
    // Drawing order sets the priority: road lines of priority 2 lie behind both layers, those of
    // priority 4 in front of them but below the sprites and the text.
    wecleman_draw_road(bitmap, 2);
    tilemap_copy_to_bitmap(bitmap, wecleman_bg_layer, 0);
    tilemap_copy_to_bitmap(bitmap, wecleman_fg_layer, 0);
    wecleman_draw_road(bitmap, 4);
    sprite_list_render(wecleman_sprites, 0);
    tilemap_copy_to_bitmap(bitmap, wecleman_txt_layer, 0);
}

void hotchase_video_update(Bitmap* bitmap, int32_t) {
    host_led_set(0, (wecleman_input_select >> 2) & 1);
    const uint16_t v = wecleman_irq_control;
    if (!wecleman_bg_layer || !wecleman_fg_layer || !hotchase_road_bitmap || !hotchase_fg_bitmap) return;
    prepare_frame(mark_hotchase_road_colors);
    if (!(v & 0x40)) {
        host_bitmap_clear(bitmap);
        return;
    }
    const ClipRect& visible = Machine->drv->visible_area;
    tilemap_paint_tiles(wecleman_bg_layer);
    tilemap_copy_to_bitmap(bitmap, wecleman_bg_layer, 0);
    // Road pixels that stay undrawn must hold the pen that the zoomed copy skips, or they would
    // cover the background.
    fill_bitmap(hotchase_road_bitmap, transparent_platform_pen);
    const ClipRect road{0, 511, 0, 255};
    hotchase_draw_road(hotchase_road_bitmap, &road);
    // Scales are 16.16 fixed point: twice as wide, same height. At x = -352 the left screen edge
    // shows road column 176.
    copybitmapzoom(bitmap, hotchase_road_bitmap, 0, 0, -352, 0, &visible, TRANSPARENCY_ONE_PEN,
                   transparent_platform_pen, 0x20000, 0x10000);
    sprite_list_render(wecleman_sprites, 0);
    tilemap_paint_tiles(wecleman_fg_layer);
    // Pen 0 is both the fill and the pen skipped by the copy. The scales 0xA000 and 0x8888 shrink
    // 512 x 512 to about 320 x 273.
    fill_bitmap(hotchase_fg_bitmap, 0);
    tilemap_copy_to_bitmap(hotchase_fg_bitmap, wecleman_fg_layer, 0);
    copybitmapzoom(bitmap, hotchase_fg_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_ONE_PEN, 0, 0xA000, 0x8888);
}

void wecleman_video_reset_state() {
    for (int q = 0; q < 4; q++) wecleman_bg_pages[q] = wecleman_fg_pages[q] = 0;
    // Pointers are dropped without freeing what they point at, so anything still owned through
    // them has to be released first.
    wecleman_bg_layer = wecleman_fg_layer = wecleman_txt_layer = nullptr;
    wecleman_sprites = nullptr;
    hotchase_road_bitmap = hotchase_fg_bitmap = nullptr;
    bank_table = wecleman_bank_table;
}
