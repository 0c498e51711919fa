/*
 * Builds the picture from video, sprite and text RAM in a fixed back-to-front order, with the
 * sprites split by priority around the front layer. Writes to video RAM store the byte and
 * invalidate one tile, and scroll writes move a layer; the drawing itself waits for the frame
 * update. The update fetches tiles, settles the palette, and only then paints and copies the
 * layers. Both game entry points share this path and differ in the back layer and in whether used
 * colours are marked. The video start must have succeeded before an update, which uses both
 * tilemaps unchecked.
 */
#include "boardvideo/baraduke.h"

#include "boardvideo/namco_cells.h"
#include "boardvideo/skykid.h"
#include "core/machine.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/tilemap.h"

uint8_t* baraduke_videoram = nullptr;
uint8_t* baraduke_textram = nullptr;
uint8_t* baraduke_spriteram = nullptr;

namespace {

constexpr int X_OFFSET[2] = {26, 24};

Tilemap* layer_map[2] = {};
int xscroll[2] = {}, yscroll[2] = {};

// Entry of layer L at L x 0x1000 + row x 128 + column x 2: code bits 7-0;
// attribute bit 0 code bit 8, bit 1 the layer's second tile set, the whole
// byte the colour code.
template <int L>
void tile_info_cb(int col, int row) {
    const uint8_t* e = baraduke_videoram + L * 0x1000 + row * 128 + col * 2;
    const uint8_t attr = e[1];
    // Layer 0 picks from sets 1 and 2, layer 1 from sets 3 and 4. On layer 1, attribute 0x03 with
    // code byte 0x20 gives set 4 and code 0x120, reduced modulo the set's size to stay inside it.
    const GraphicsSet* g = Machine->gfx[1 + 2 * L + ((attr >> 1) & 1)];
    const uint32_t code = static_cast<uint32_t>((attr & 1) << 8 | e[0]) % static_cast<uint32_t>(g->total_elements);
    tile_info.pen_data = g->gfxdata + code * static_cast<uint32_t>(g->char_modulo);
    tile_info.pal_data = g->colortable + attr * g->color_granularity;
    tile_info.pen_usage = g->pen_usage ? g->pen_usage[code] : 0;
}

void scroll_w(int layer, uint32_t offset, uint32_t data) {
    // The latch call stands first in the condition, so it sees the write even when the layer has
    // no tilemap yet.
    if (!namco_scroll_latch(xscroll[layer], yscroll[layer], offset, data) || !layer_map[layer]) return;
    tilemap_change_scrollx(layer_map[layer], 0, X_OFFSET[layer] + xscroll[layer]);
    tilemap_change_scrolly(layer_map[layer], 0, yscroll[layer] + 25);
}

// Records of 16 bytes from 0x1800 (bytes 4-9); control bytes at 0x1FF4-0x1FF7.
void draw_sprites(Bitmap* bitmap, int priority) {
    const uint8_t* s = baraduke_spriteram;
    const GraphicsSet* g = Machine->gfx[5];
    if (!g) return;
    const ClipRect& clip = Machine->drv->visible_area;
    const int ctl4 = s[0x7F4] & 1, ctl5 = s[0x7F5], ctl6 = s[0x7F6] & 1, ctl7 = s[0x7F7];
    // Stops before the last 16 bytes, because bytes 4-7 of that record are the control bytes read
    // above.
    for (int r = 0; r < 0x7F0; r += 16) {
        const uint8_t* b = s + r;
        if ((b[4] & 1) != priority) continue;
        const auto [wide, tall, fx, fy, code, sx] = namco_sprite_record(b);
        int sy = -b[9];
        if (!tall) {
            sy += 16;
            if ((b[8] & 0x10) && fy) sy -= 16;
        }
        for (int i = 0; i <= tall; i++)
            for (int j = 0; j <= wide; j++) {
                // A flip swaps the tiles' places as well as mirroring each one: with fx, column 0
                // lands 16 pixels to the right of column 1.
                const int x = sx + ctl5 + 16 * (fx ? 1 - j : j) - 256 * ctl4 - 71;
                const int y = sy + 256 * ctl6 + 16 * (fy ? 1 - i : i) - ctl7 + 209;
                drawgfx(bitmap, g, static_cast<uint32_t>(code + 2 * i + j), b[6] >> 1, fx, fy, x, y, &clip,
                        TRANSPARENCY_ONE_PEN, 15);
            }
    }
}

void draw_text(Bitmap* bitmap) {
    const GraphicsSet* g = Machine->gfx[0];
    const ClipRect& clip = Machine->drv->visible_area;
    for (int i = 1023; i > 0; i--) {
        int x, y;
        if (skykid_text_position(i, &x, &y))
            drawgfx(bitmap, g, baraduke_textram[i], (baraduke_textram[0x400 + i] * 4u) & 0x1FF, 0, 0, x, y, &clip,
                    TRANSPARENCY_ONE_PEN, 3);
    }
}

// The colours the text and the sprites draw with, for the dynamic palette.
void mark_colours() {
    if (!colors_in_use) return;
    for (int i = 0; i < 0x400; i++) {
        // Matches the text drawing, which passes attribute x 4 as a colour of four pens: attribute
        // 5 is colour 20, whose pens start at 80, or 5 x 16.
        const int base = (baraduke_textram[0x400 + i] & 0x7F) * 16;
        for (int p = 0; p < 4; p++) colors_in_use[base + p] |= COLOR_USE_VISIBLE;
    }
    for (int r = 0; r < 0x7F0; r += 16) {
        // Records of both priorities are marked. The colour is at most 127, so the last entry
        // touched is 2047.
        const int base = (baraduke_spriteram[r + 6] >> 1) * 16;
        for (int p = 0; p < 16; p++) colors_in_use[base + p] |= COLOR_USE_VISIBLE;
    }
}

// The layer `back` at the back, the priority 0 sprites, the other layer, the
// priority 1 sprites, the text; with `dynamic_palette` the colours in use
// are marked first.
void draw_screen(Bitmap* bitmap, int back, bool dynamic_palette) {
    tilemap_fetch_tiles(layer_map[0]);
    tilemap_fetch_tiles(layer_map[1]);
    if (dynamic_palette) {
        // The reset has to come before the marking, as it would wipe the marks.
        palette_reset_used_colors();
        mark_colours();
    }
    // Painted tiles hold pens, so a remapped palette makes them stale; this must happen before the
    // painting below.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(layer_map[0]);
    tilemap_paint_tiles(layer_map[1]);
    tilemap_copy_to_bitmap(bitmap, layer_map[back], TILEMAP_IGNORE_TRANSPARENCY);
    draw_sprites(bitmap, 0);
    tilemap_copy_to_bitmap(bitmap, layer_map[1 - back], 0);
    draw_sprites(bitmap, 1);
    draw_text(bitmap);
}

}  // namespace

// Red from the second PROM's low nibble, green and blue from the first's.
void baraduke_palette_setup(uint8_t* palette, uint16_t*, const uint8_t* prom) {
    if (!prom) return;
    for (int i = 0; i < 2048; i++) {
        // With 0x2F in the first PROM and 0x04 in the second, the levels are red 4, green 15 and
        // blue 2.
        palette[3 * i] = prom_level4(prom[0x800 + i] & 0x0F);
        palette[3 * i + 1] = prom_level4(prom[i] & 0x0F);
        palette[3 * i + 2] = prom_level4(prom[i] >> 4);
    }
}

int32_t baraduke_video_start() {
    for (int l = 0; l < 2; l++) xscroll[l] = yscroll[l] = 0;
    layer_map[0] = tilemap_new(tile_info_cb<0>, TILEMAP_TRANSPARENT, 8, 8, 64, 32);
    layer_map[1] = tilemap_new(tile_info_cb<1>, TILEMAP_TRANSPARENT, 8, 8, 64, 32);
    if (!layer_map[0] || !layer_map[1]) return 1;
    for (Tilemap* m : layer_map) m->transparent_pen = 7;
    return 0;
}

uint32_t baraduke_videoram_r(uint32_t offset) { return offset < 0x2000 ? baraduke_videoram[offset] : 0; }
void baraduke_videoram_w(uint32_t offset, uint32_t data) {
    if (offset >= 0x2000 || baraduke_videoram[offset] == static_cast<uint8_t>(data)) return;
    baraduke_videoram[offset] = static_cast<uint8_t>(data);
    Tilemap* map = layer_map[offset >> 12];
    // Both bytes of an entry lead to the same tile: offset 0x1086 is layer 1, column 3, row 1.
    if (map) tilemap_invalidate_tile(map, static_cast<int>((offset / 2) & 0x3F), static_cast<int>(((offset & 0xFFF) / 2) / 64));
}
void baraduke_scroll0_w(uint32_t offset, uint32_t data) { scroll_w(0, offset, data); }
void baraduke_scroll1_w(uint32_t offset, uint32_t data) { scroll_w(1, offset, data); }

// Layer 1 at the back.
void baraduke_video_update(Bitmap* bitmap, int32_t) { draw_screen(bitmap, 1, true); }

// Layer 0 at the back; the palette is static.
void metrocrs_video_update(Bitmap* bitmap, int32_t) { draw_screen(bitmap, 0, false); }
