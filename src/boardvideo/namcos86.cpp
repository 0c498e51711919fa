/*
 * Builds each frame from two tile RAMs, sprite RAM and the latched scroll registers. Memory writes
 * go through the handlers, which store the byte and, for tile RAM, invalidate just the affected
 * cell. The update takes the flip bit from sprite RAM, loads each layer's context before fetching
 * its tiles through the one shared callback, then merges layers and sprites by priority. The
 * tilemaps must have been started and the RAM pointers set before an update.
 */
#include "boardvideo/namcos86.h"

#include "boardvideo/namco_cells.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/tilemap.h"

uint8_t* namcos86_videoram1 = nullptr;
uint8_t* namcos86_videoram2 = nullptr;
uint8_t* namcos86_spriteram = nullptr;

namespace {

constexpr int X_OFFSET[4] = {36, 34, 37, 35};

Tilemap* layer_map[4] = {};
int xscroll[4] = {}, yscroll[4] = {};
int tile_bank = 0;
int back_colour = 0;
int flipped = 0;

// Context of the layer being fetched.
const uint8_t* ctx_ram = nullptr;
const GraphicsSet* ctx_gfx = nullptr;
int ctx_offset[4] = {};

// A map row is 64 two-byte cells, hence 128 bytes. The second byte serves twice: its low two bits
// pick one of the four code offsets, and the whole byte picks a group of 8 colour-table entries.
// The modulo keeps a large offset inside the graphics set.
void tile_info_cb(int col, int row) {
    const uint8_t* e = ctx_ram + row * 128 + col * 2;
    const uint8_t attr = e[1];
    const GraphicsSet* g = ctx_gfx;
    const uint32_t code = static_cast<uint32_t>(ctx_offset[attr & 3] + e[0]) % static_cast<uint32_t>(g->total_elements);
    tile_info.pen_data = g->gfxdata + code * static_cast<uint32_t>(g->char_modulo);
    tile_info.pal_data = g->colortable + attr * 8;
    tile_info.pen_usage = g->pen_usage ? g->pen_usage[code] : 0;
}

void set_context(int layer) {
    const uint8_t* proms = memory_region_base(MEMREGION_PROMS);
    const uint8_t* d = proms && memory_region_size(MEMREGION_PROMS) >= 0x1420 ? proms + 0x1400 : nullptr;
    for (int k = 0; k < 4; k++) {
        // With layer 0, bank 1 and a PROM byte of 0x06 the offset is 3 * 256 + 2048 = 2816. Layers
        // 2 and 3 take the top three bits and ignore the bank, so 0xA0 gives 5 * 256 = 1280.
        // Without the 32 PROM bytes at 0x1400 only the bank counts.
        int v = 0;
        if (d) {
            if (layer == 0) v = ((d[4 * k] >> 1) & 7) * 256 + tile_bank * 2048;
            if (layer == 1) v = ((d[16 + 4 * k] >> 1) & 7) * 256 + tile_bank * 2048;
            if (layer == 2) v = (d[k] >> 5) * 256;
            if (layer == 3) v = (d[16 + k] >> 5) * 256;
        } else if (layer < 2) {
            v = tile_bank * 2048;
        }
        ctx_offset[k] = v;
    }
    ctx_ram = (layer < 2 ? namcos86_videoram1 : namcos86_videoram2) + (layer & 1) * 0x1000;
    ctx_gfx = Machine->gfx[layer < 2 ? 0 : 1];
}

void scroll_w(int layer, uint32_t offset, uint32_t data) {
    if (!namco_scroll_latch(xscroll[layer], yscroll[layer], offset, data) || !layer_map[layer]) return;
    const int x = flipped ? 256 - X_OFFSET[layer] - xscroll[layer] : X_OFFSET[layer] + xscroll[layer];
    const int y = flipped ? -yscroll[layer] - 9 : yscroll[layer] + 9;
    tilemap_change_scrollx(layer_map[layer], 0, x - 16);
    tilemap_change_scrolly(layer_map[layer], 0, y + 16);
}

void video_w(uint8_t* ram, int half, uint32_t offset, uint32_t data) {
    if (!ram || offset >= 0x2000 || ram[offset] == static_cast<uint8_t>(data)) return;
    ram[offset] = static_cast<uint8_t>(data);
    Tilemap* map = layer_map[(offset >> 12) + half];
    // For offset 0x1083 of the first RAM, layer 1 is invalidated at column 2113 % 64 = 1 and row
    // 65 / 64 = 1. Either byte of a cell leads to the same tile.
    if (map) tilemap_invalidate_tile(map, static_cast<int>((offset / 2) % 64), static_cast<int>(((offset & 0xFFF) / 2) / 64));
}

void draw_sprites(Bitmap* bitmap, int priority) {
    const uint8_t* s = namcos86_spriteram;
    const ClipRect& clip = Machine->drv->visible_area;
    const int ctl4 = s[0x1BF4] & 1, ctl5 = s[0x1BF5], ctl6 = s[0x1BF6] & 1, ctl7 = s[0x1BF7];
    for (int r = 0x1400; r < 0x1BF0; r += 16) {
        const uint8_t* b = s + r;
        if ((b[8] >> 5) != priority) continue;
        const auto [wide, tall, fx, fy, code, sx] = namco_sprite_record(b);
        int sy = -b[9];
        // Values over 241 wrap. With the controls at 0, a single-height unflipped sprite at 241
        // gets y = -241 + 16 + 209 = -16, just above the top, while 242 gives 239.
        if (b[9] > 241) sy += 256;
        if (!tall) sy += 16;
        const GraphicsSet* g = Machine->gfx[2 + (b[4] & 7)];
        if (!g) continue;
        for (int i = 0; i <= tall; i++)
            for (int j = 0; j <= wide; j++) {
                const int t = ctl5 + sx - ctl4 * 256;
                const int u = 16 * (fx ? 1 - j : j);
                const int v = sy + ctl6 * 256 - ctl7;
                const int w = 16 * (fy ? 1 - i : i);
                int x = t + u - 67, y = v + w + 209;
                if (flipped) {
                    // Mirrors the position: flipped and unflipped x add up to 362, y to 466.
                    x = 429 - t - u;
                    y = 257 - v - w;
                }
                drawgfx(bitmap, g, static_cast<uint32_t>(code + 2 * i + j), b[6] >> 1, fx ^ flipped, fy ^ flipped, x,
                        y, &clip, TRANSPARENCY_ONE_PEN, 15);
            }
    }
}

}  // namespace

// Red and green are the low and high nibbles of the first 0x200 bytes, blue the low nibble of the
// next 0x200. The two colour tables that follow end at 0x1400, where set_context finds its code
// offsets. The second table points at colours 256 to 511.
void namcos86_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    if (!prom) return;
    for (int i = 0; i < 512; i++) {
        palette[3 * i] = prom_level4(prom[i] & 0x0F);
        palette[3 * i + 1] = prom_level4(prom[i] >> 4);
        palette[3 * i + 2] = prom_level4(prom[0x200 + i] & 0x0F);
    }
    for (int k = 0; k < 2048; k++) colortable[k] = prom[0x400 + k];
    for (int k = 0; k < 2048; k++) colortable[2048 + k] = static_cast<uint16_t>(256 + prom[0xC00 + k]);
}

int32_t namcos86_video_start() {
    tile_bank = 0;
    back_colour = 0;
    flipped = 0;
    for (int l = 0; l < 4; l++) {
        xscroll[l] = yscroll[l] = 0;
        layer_map[l] = tilemap_new(tile_info_cb, TILEMAP_TRANSPARENT, 8, 8, 64, 32);
        if (!layer_map[l]) return 1;
        // Pen 7 lets what is beneath show through; the same pen of the chosen colour group fills
        // the background.
        layer_map[l]->transparent_pen = 7;
    }
    return 0;
}

uint32_t namcos86_videoram1_r(uint32_t offset) { return offset < 0x2000 ? namcos86_videoram1[offset] : 0; }
uint32_t namcos86_videoram2_r(uint32_t offset) { return offset < 0x2000 ? namcos86_videoram2[offset] : 0; }
void namcos86_videoram1_w(uint32_t offset, uint32_t data) { video_w(namcos86_videoram1, 0, offset, data); }
void namcos86_videoram2_w(uint32_t offset, uint32_t data) { video_w(namcos86_videoram2, 2, offset, data); }
uint32_t namcos86_spriteram_r(uint32_t offset) { return offset < 0x1C00 ? namcos86_spriteram[offset] : 0; }
void namcos86_spriteram_w(uint32_t offset, uint32_t data) {
    if (offset < 0x1C00) namcos86_spriteram[offset] = static_cast<uint8_t>(data);
}

namespace {
void set_tile_bank(int bank) {
    if (tile_bank == bank) return;
    tile_bank = bank;
    // Only layers 0 and 1 add the bank in set_context, so the other two keep their tiles.
    for (int l = 0; l < 2; l++)
        if (layer_map[l]) tilemap_invalidate_all_tiles(layer_map[l]);
}
}  // namespace

void namcos86_tilebank0_w(uint32_t, uint32_t) { set_tile_bank(0); }
void namcos86_tilebank1_w(uint32_t, uint32_t) { set_tile_bank(1); }
void namcos86_scroll0_w(uint32_t offset, uint32_t data) { scroll_w(0, offset, data); }
void namcos86_scroll1_w(uint32_t offset, uint32_t data) { scroll_w(1, offset, data); }
void namcos86_scroll2_w(uint32_t offset, uint32_t data) { scroll_w(2, offset, data); }
void namcos86_scroll3_w(uint32_t offset, uint32_t data) { scroll_w(3, offset, data); }
void namcos86_backcolor_w(uint32_t, uint32_t data) { back_colour = static_cast<int>(data & 0xFF); }

void namcos86_video_update(Bitmap* bitmap, int32_t) {
    flipped = namcos86_spriteram[0x1BF6] & 1;
    for (Tilemap* m : layer_map)
        if (m) tilemap_change_flip(m, flipped ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
    for (int l = 0; l < 4; l++) {
        set_context(l);
        if (layer_map[l]) tilemap_fetch_tiles(layer_map[l]);
    }
    tilemap_paint_tiles(nullptr);
    bitmap_paint_rect(bitmap, Machine->gfx[0]->colortable[back_colour * 8 + 7], &Machine->drv->visible_area);
    for (int p = 0; p < 8; p++) {
        // Within one priority layer 3 goes first and layer 0 last, then that priority's sprites go
        // over them. An xscroll of 0xA00 puts its layer at priority 5.
        for (int l = 3; l >= 0; l--)
            if (layer_map[l] && ((xscroll[l] >> 9) & 7) == p) tilemap_copy_to_bitmap(bitmap, layer_map[l], 0);
        draw_sprites(bitmap, p);
    }
}
