// M72 video: tile layers through the video core's tilemaps, drawn in bands
// of lines that share one scroll value, and the buffered sprite list.
#include "boardvideo/m72.h"

#include <cstring>
#include <new>

#include "core/machine.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/tilemap.h"

// Turns the CPU's writes to video, palette, scroll and sprite memory into a finished frame. Video
// RAM writes mark the changed tile, and the next frame update fetches it again through the layer's
// tile callback; scroll writes fill per-line arrays, and a sprite DMA write takes a snapshot of
// the sprite list. One of the start functions has to create the tilemaps and the sprite buffer
// first, because the updates return at once without the tilemaps. An update then runs prepare to
// settle tiles and palette, and paints from back to front.
uint8_t* m72_videoram1 = nullptr;
uint8_t* m72_videoram2 = nullptr;
uint8_t* m72_paletteram = nullptr;
uint8_t* m72_paletteram_2 = nullptr;
uint8_t* majtitle_rowscrollram = nullptr;
uint8_t* m72_spriteram_2 = nullptr;

uint16_t m72_scrollx1[256];
uint16_t m72_scrolly1[256];
uint16_t m72_scrollx2[256];
uint16_t m72_scrolly2[256];
int32_t m72_scroll_line = 0;
uint16_t m72_raster_irq_position = 0;

namespace {

constexpr uint32_t VIDEORAM_SIZE = 0x4000;
constexpr uint32_t MAJTITLE_VIDEORAM2_SIZE = 0x10000;
constexpr uint32_t SPRITE_LIST_SIZE = 0x400;

Tilemap* layer1 = nullptr;
Tilemap* layer2 = nullptr;
uint8_t* sprite_buffer = nullptr;
uint32_t sprite_buffer_size = 0;
int32_t xadjust = 0;
bool majtitle_layout = false;

// The four bytes of a tile; a null RAM reads as zeroes.
struct TileBytes {
    uint8_t b[4];
};
TileBytes tile_bytes(const uint8_t* ram, uint32_t index) {
    TileBytes t{};
    if (ram) std::memcpy(t.b, ram + 4 * index, 4);
    return t;
}

void set_tile(int set, uint32_t code, uint32_t colour, uint8_t flags, uint8_t priority) {
    const GraphicsSet* g = Machine->gfx[set];
    if (!g) return;
    tile_info_set(g, code, colour);
    tile_info.flags = flags;
    tile_info.priority = priority;
}

// Code in byte 0 and the low 6 bits of byte 1, flips in byte 1's top bits.
void m72_format(const uint8_t* ram, int col, int row, int set, bool priority_bit) {
    const TileBytes t = tile_bytes(ram, 64u * static_cast<uint32_t>(row) + static_cast<uint32_t>(col));
    const uint8_t flags = static_cast<uint8_t>(((t.b[1] & 0x40) ? TILE_FLIPX : 0) | ((t.b[1] & 0x80) ? TILE_FLIPY : 0));
    // Bytes 0x34 and 0x52 give code 0x34 + 256 * 0x12 = 0x1234 with a horizontal flip. Without
    // priority_bit the tile gets priority 0 whatever bit 7 of byte 2 says.
    set_tile(set, t.b[0] + 256u * (t.b[1] & 0x3Fu), t.b[2] & 0x0Fu, flags,
             priority_bit ? static_cast<uint8_t>(t.b[2] >> 7) : 0);
}
// Code in bytes 0-1, flips in byte 2 bits 5 and 6.
void rtype2_format(const uint8_t* ram, uint32_t index, uint8_t priority) {
    const TileBytes t = tile_bytes(ram, index);
    const uint8_t flags = static_cast<uint8_t>(((t.b[2] & 0x20) ? TILE_FLIPX : 0) | ((t.b[2] & 0x40) ? TILE_FLIPY : 0));
    set_tile(1, t.b[0] + 256u * t.b[1], t.b[2] & 0x0Fu, flags, priority);
}

void m72_layer2_tile_info(int col, int row) { m72_format(m72_videoram2, col, row, 2, false); }
void m72_layer1_tile_info(int col, int row) { m72_format(m72_videoram1, col, row, 1, true); }
void dbreed_layer2_tile_info(int col, int row) { m72_format(m72_videoram2, col, row, 2, true); }
void hharry_layer1_tile_info(int col, int row) { m72_format(m72_videoram1, col, row, 1, false); }
void hharry_layer2_tile_info(int col, int row) { m72_format(m72_videoram2, col, row, 1, false); }
void rtype2_layer1_tile_info(int col, int row) {
    const uint32_t index = 64u * static_cast<uint32_t>(row) + static_cast<uint32_t>(col);
    const TileBytes t = tile_bytes(m72_videoram1, index);
    rtype2_format(m72_videoram1, index, static_cast<uint8_t>((t.b[3] & 1) | (t.b[2] >> 7)));
}
void rtype2_layer2_tile_info(int col, int row) {
    rtype2_format(m72_videoram2, 64u * static_cast<uint32_t>(row) + static_cast<uint32_t>(col), 0);
}
// Rows lie 256 tiles apart in memory though the tilemap has 128 columns, so row 1 starts at byte
// 0x400. The 64 rows together span the 0x10000 bytes of MAJTITLE_VIDEORAM2_SIZE.
void majtitle_layer2_tile_info(int col, int row) {
    rtype2_format(m72_videoram2, 256u * static_cast<uint32_t>(row) + static_cast<uint32_t>(col), 0);
}

int32_t start(TileInfoCallback layer2_info, TileInfoCallback layer1_info, int32_t adjust, int layer2_columns) {
    layer2 = tilemap_new(layer2_info, TILEMAP_OPAQUE, 8, 8, layer2_columns, 64);
    layer1 = tilemap_new(layer1_info, TILEMAP_TRANSPARENT, 8, 8, 64, 64);
    // With no recorded sprite RAM size the buffer still holds 128 entries. The empty parentheses
    // below zero it, so frames before the first DMA read zeroes.
    sprite_buffer_size = spriteram_size > 0 ? static_cast<uint32_t>(spriteram_size) : SPRITE_LIST_SIZE;
    sprite_buffer = new (std::nothrow) uint8_t[sprite_buffer_size]();
    if (!layer1 || !layer2 || !sprite_buffer) {
        m72_vh_stop();
        return 1;
    }
    layer1->transparent_pen = 0;
    xadjust = adjust;
    majtitle_layout = layer2_columns == 128;
    return 0;
}

// Spreads a 5-bit gun over 8 bits by repeating its top bits at the bottom: 31 gives 248 | 7 = 255
// and 16 gives 128 | 4 = 132.
uint8_t palette_gun(uint8_t v) { return static_cast<uint8_t>((v << 3) | (v >> 2)); }

// The block is three planes of 0x400 bytes, and a colour takes the even byte at the same place in
// each. A write to one plane rebuilds the whole colour: offset 0x402 gives o = 2 and entry 1, read
// from bytes 2, 0x402 and 0x802. Odd bytes are stored but change no colour.
void palette_write(uint8_t* block, int first_colour, uint32_t offset, uint32_t data) {
    if (!block || offset >= 0xC00) return;
    block[offset] = static_cast<uint8_t>(data);
    if (offset & 1) return;
    const uint32_t o = offset & 0x3FF;
    palette_change_color(first_colour + static_cast<int>((offset / 2) & 0x1FF), palette_gun(block[o]),
                         palette_gun(block[o + 0x400]), palette_gun(block[o + 0x800]));
}

void videoram_write(uint8_t* ram, Tilemap* layer, uint32_t offset, uint32_t data, uint32_t size, int columns_log2) {
    if (!ram || offset >= size || ram[offset] == static_cast<uint8_t>(data)) return;
    ram[offset] = static_cast<uint8_t>(data);
    const uint32_t tile = offset / 4;
    const int col = static_cast<int>(tile & ((1u << columns_log2) - 1)), row = static_cast<int>(tile >> columns_log2);
    // The stored map may be wider than the tilemap. With columns_log2 at 8, offset 0x604 is tile
    // 385, so column 129 of row 1: the byte is kept, but a 128-column layer has no such tile to
    // invalidate.
    if (layer && col < layer->num_cols && row < layer->num_rows) tilemap_invalidate_tile(layer, col, row);
}

// One byte of array[k], then array[k] into every later entry.
void scroll_write(uint16_t* array, uint32_t offset, uint32_t data) {
    const int k = m72_scroll_line >= 0 && m72_scroll_line < 256 ? m72_scroll_line : 0;
    uint16_t v = array[k];
    v = offset == 0 ? static_cast<uint16_t>((v & 0xFF00) | (data & 0xFF))
                    : static_cast<uint16_t>((v & 0x00FF) | ((data & 0xFF) << 8));
    // Entries before k keep the value that earlier lines use, which is what splits the screen.
    // With m72_scroll_line at 100, entries 0 to 99 stay and 100 to 255 change. An index out of
    // range counts as 0 and so replaces the whole array.
    for (int i = k; i < 256; i++) array[i] = v;
}

void sprite_dma(bool clear) {
    if (!spriteram || !sprite_buffer) return;
    const uint32_t n = spriteram_size > 0 ? static_cast<uint32_t>(spriteram_size) : 0;
    // The copy has to come before the clear, which wipes its source. Taking the smaller size keeps
    // the copy inside both blocks.
    std::memcpy(sprite_buffer, spriteram, n < sprite_buffer_size ? n : sprite_buffer_size);
    if (clear) std::memset(spriteram, 0, n);
}

// The layer in bands of lines with equal scroll, tiles of priority p only.
void draw_layer_split(Bitmap* bitmap, Tilemap* layer, const uint16_t* xs, const uint16_t* ys, int priority) {
    const ClipRect& visible = Machine->drv->visible_area;
    int i = visible.min_y - 128;
    if (i < 0) i = 0;
    const int last = 255;
    while (i <= last) {
        int j = i;
        while (j < last && xs[j + 1] == xs[i] && ys[j + 1] == ys[i]) j++;
        const ClipRect band{visible.min_x, visible.max_x, i + 128, j + 128};
        tilemap_change_clip(layer, &band);
        tilemap_change_scrollx(layer, 0, xs[i] + xadjust);
        tilemap_change_scrolly(layer, 0, ys[i]);
        tilemap_copy_to_bitmap(bitmap, layer, priority);
        i = j + 1;
    }
}

// Reads at most 128 entries of 8 bytes and ignores a shorter tail. Later entries are painted over
// earlier ones. single_column overrides the width in byte 5.
void draw_sprite_list(Bitmap* bitmap, const uint8_t* list, uint32_t size, int set, bool single_column) {
    const GraphicsSet* g = Machine->gfx[set];
    if (!list || !g) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (uint32_t offs = 0; offs + 8 <= size && offs < SPRITE_LIST_SIZE; offs += 8) {
        const uint8_t* s = list + offs;
        const int code = s[2] | s[3] << 8;
        const int colour = s[4] & 15;
        const int flipx = s[5] & 0x08, flipy = s[5] & 0x04;
        const int w = single_column ? 1 : 1 << ((s[5] >> 6) & 3), h = 1 << ((s[5] >> 4) & 3);
        const int sx = (s[6] | (s[7] & 3) << 8) - 256;
        // Y counts upwards from the bottom edge, so the height is taken off to reach the top: y
        // 256 with two rows gives 512 - 256 - 32 = 224.
        const int sy = 512 - (s[0] | (s[1] & 1) << 8) - 16 * h;
        for (int a = 0; a < w; a++) {
            for (int b = 0; b < h; b++) {
                // Codes run down a column, and the next column starts 8 codes on. A 2x2 sprite
                // with code 0x40 uses 0x40 and 0x41, then 0x48 and 0x49. With flipx the column of
                // 0x48 comes first, as drawgfx mirrors just the single element.
                const int c = code + (flipx ? 8 * (w - 1 - a) : 8 * a) + (flipy ? h - 1 - b : b);
                drawgfx(bitmap, g, static_cast<uint32_t>(c), static_cast<uint32_t>(colour), flipx, flipy, sx + 16 * a,
                        sy + 16 * b, &visible, TRANSPARENCY_ONE_PEN, 0);
            }
        }
    }
}

void mark_sprite_colors(const uint8_t* list, uint32_t size, int set) {
    const GraphicsDecodeEntry* decode = Machine->drv->gfxdecodeinfo;
    if (!list || !colors_in_use || !decode) return;
    const int first = decode[set].color_codes_start;
    const int total = Machine->drv->total_colors;
    for (uint32_t offs = 0; offs + 8 <= size && offs < SPRITE_LIST_SIZE; offs += 8) {
        const int c = list[offs + 4] & 15;
        for (int pen = 1; pen < 16; pen++) {
            const int colour = first + 16 * c + pen;
            if (colour < total) colors_in_use[colour] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
        }
    }
}

// Fetch, colour marking and painting shared by the frame updates.
void prepare(bool with_second_list) {
    // The bands of the last frame left a narrow clip behind, which has to go before tiles are
    // fetched and painted. majtitle_vh_update has already reset layer 2's clip itself.
    tilemap_change_clip(layer1, nullptr);
    if (!majtitle_layout) tilemap_change_clip(layer2, nullptr);
    tilemap_fetch_tiles(layer2);
    tilemap_fetch_tiles(layer1);
    // Sprite colours are marked after this reset, which would wipe them, and before
    // palette_apply_changes, which needs to know the colours in use. If pens moved, cached tile
    // pixels are stale and have to be dropped before the paint step.
    palette_reset_used_colors();
    mark_sprite_colors(sprite_buffer, sprite_buffer_size, 0);
    if (with_second_list) mark_sprite_colors(m72_spriteram_2, SPRITE_LIST_SIZE, 2);
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
}

}  // namespace

uint32_t m72_palette1_r(uint32_t offset) { return m72_paletteram && offset < 0xC00 ? m72_paletteram[offset] : 0xFF; }
uint32_t m72_palette2_r(uint32_t offset) {
    return m72_paletteram_2 && offset < 0xC00 ? m72_paletteram_2[offset] : 0xFF;
}
void m72_palette1_w(uint32_t offset, uint32_t data) { palette_write(m72_paletteram, 0, offset, data); }
void m72_palette2_w(uint32_t offset, uint32_t data) { palette_write(m72_paletteram_2, 512, offset, data); }

uint32_t m72_videoram1_r(uint32_t offset) {
    return m72_videoram1 && offset < VIDEORAM_SIZE ? m72_videoram1[offset] : 0xFF;
}
uint32_t m72_videoram2_r(uint32_t offset) {
    const uint32_t size = majtitle_layout ? MAJTITLE_VIDEORAM2_SIZE : VIDEORAM_SIZE;
    return m72_videoram2 && offset < size ? m72_videoram2[offset] : 0xFF;
}
void m72_videoram1_w(uint32_t offset, uint32_t data) { videoram_write(m72_videoram1, layer1, offset, data, VIDEORAM_SIZE, 6); }
void m72_videoram2_w(uint32_t offset, uint32_t data) { videoram_write(m72_videoram2, layer2, offset, data, VIDEORAM_SIZE, 6); }
// 256-tile rows of which only columns 0-127 are shown.
void majtitle_videoram2_w(uint32_t offset, uint32_t data) {
    videoram_write(m72_videoram2, layer2, offset, data, MAJTITLE_VIDEORAM2_SIZE, 8);
}

void m72_scroll_y1_w(uint32_t offset, uint32_t data) { scroll_write(m72_scrolly1, offset, data); }
void m72_scroll_x1_w(uint32_t offset, uint32_t data) { scroll_write(m72_scrollx1, offset, data); }
void m72_scroll_y2_w(uint32_t offset, uint32_t data) { scroll_write(m72_scrolly2, offset, data); }
void m72_scroll_x2_w(uint32_t offset, uint32_t data) { scroll_write(m72_scrollx2, offset, data); }

void m72_raster_line_w(uint32_t offset, uint32_t data) {
    m72_raster_irq_position = offset == 0
                                  ? static_cast<uint16_t>((m72_raster_irq_position & 0xFF00) | (data & 0xFF))
                                  : static_cast<uint16_t>((m72_raster_irq_position & 0x00FF) | ((data & 0xFF) << 8));
}

// The write to offset 1 triggers the copy, and bit 6 decides whether sprite RAM is cleared too.
// m72_sprite_dma_hi_w tests bit 7 instead, and m72_sprite_dma_clear_w ignores the data.
void m72_sprite_dma_w(uint32_t offset, uint32_t data) {
    if (offset == 1) sprite_dma((data & 0x40) != 0);
}
void m72_sprite_dma_hi_w(uint32_t offset, uint32_t data) {
    if (offset == 1) sprite_dma((data & 0x80) != 0);
}
void m72_sprite_dma_clear_w(uint32_t offset, uint32_t) {
    if (offset == 0) sprite_dma(true);
}

int32_t m72_vh_start() {
    if (start(m72_layer2_tile_info, m72_layer1_tile_info, 0, 64)) return 1;
    for (int c = 0; c < Machine->drv->total_colors; c++) palette_change_color(c, 0, 0, 0);
    return 0;
}
int32_t dbreed_vh_start() { return start(dbreed_layer2_tile_info, m72_layer1_tile_info, 0, 64); }
int32_t rtype2_vh_start() { return start(rtype2_layer2_tile_info, rtype2_layer1_tile_info, -4, 64); }
int32_t majtitle_vh_start() { return start(majtitle_layer2_tile_info, rtype2_layer1_tile_info, -4, 128); }
int32_t hharry_vh_start() { return start(hharry_layer2_tile_info, hharry_layer1_tile_info, -4, 64); }

// Also the failure path of start, so the buffer may be null, which delete[] accepts. Null layers
// make the updates return and stop videoram_write from invalidating tiles.
void m72_vh_stop() {
    delete[] sprite_buffer;
    sprite_buffer = nullptr;
    sprite_buffer_size = 0;
    layer1 = layer2 = nullptr;  // the video core frees the tilemaps
    majtitle_layout = false;
}

void m72_vh_update(Bitmap* bitmap, int32_t) {
    if (!layer1 || !layer2) return;
    prepare(false);
    // One pass is enough for layer 2 when its callback gives priority 0 throughout. Layer 1 is
    // split so that its priority 1 tiles cover the sprites.
    draw_layer_split(bitmap, layer2, m72_scrollx2, m72_scrolly2, 0);
    draw_layer_split(bitmap, layer1, m72_scrollx1, m72_scrolly1, 0);
    draw_sprite_list(bitmap, sprite_buffer, sprite_buffer_size, 0, false);
    draw_layer_split(bitmap, layer1, m72_scrollx1, m72_scrolly1, 1);
}

void dbreed_vh_update(Bitmap* bitmap, int32_t) {
    if (!layer1 || !layer2) return;
    prepare(false);
    draw_layer_split(bitmap, layer2, m72_scrollx2, m72_scrolly2, 0);
    draw_layer_split(bitmap, layer1, m72_scrollx1, m72_scrolly1, 0);
    draw_sprite_list(bitmap, sprite_buffer, sprite_buffer_size, 0, false);
    // Here layer 2's callback passes on the priority bit, so its raised tiles need a second pass
    // above the sprites.
    draw_layer_split(bitmap, layer2, m72_scrollx2, m72_scrolly2, 1);
    draw_layer_split(bitmap, layer1, m72_scrollx1, m72_scrolly1, 1);
}

void majtitle_vh_update(Bitmap* bitmap, int32_t) {
    if (!layer1 || !layer2) return;
    tilemap_change_scroll_rows(layer2, 512);
    for (int r = 0; r < 512; r++) {
        const int word = majtitle_rowscrollram ? majtitle_rowscrollram[2 * r] | majtitle_rowscrollram[2 * r + 1] << 8 : 0;
        // The table goes by screen row but the tilemap scrolls by its own rows, so the y scroll is
        // added and wrapped at 512: table row 0x1F8 with y scroll 0x10 sets tilemap row 8. Entry 0
        // of m72_scrolly2 serves the whole frame, so this layer has no bands.
        tilemap_change_scrollx(layer2, (r + m72_scrolly2[0]) & 0x1FF, word + xadjust + 256);
    }
    tilemap_change_scrolly(layer2, 0, m72_scrolly2[0]);
    tilemap_change_clip(layer2, nullptr);
    prepare(true);
    tilemap_copy_to_bitmap(bitmap, layer2, 0);
    draw_layer_split(bitmap, layer1, m72_scrollx1, m72_scrolly1, 0);
    draw_sprite_list(bitmap, m72_spriteram_2, SPRITE_LIST_SIZE, 2, true);
    draw_sprite_list(bitmap, sprite_buffer, sprite_buffer_size, 0, false);
    draw_layer_split(bitmap, layer1, m72_scrollx1, m72_scrolly1, 1);
}

// The start functions do not call this, so scroll values carry over a stop and start unless it is
// run.
void m72_video_reset_state() {
    std::memset(m72_scrollx1, 0, sizeof(m72_scrollx1));
    std::memset(m72_scrolly1, 0, sizeof(m72_scrolly1));
    std::memset(m72_scrollx2, 0, sizeof(m72_scrollx2));
    std::memset(m72_scrolly2, 0, sizeof(m72_scrolly2));
    m72_scroll_line = 0;
    m72_raster_irq_position = 0;
}
