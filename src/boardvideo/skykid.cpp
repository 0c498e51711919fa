/*
 * Draws the video of two games from the same RAM and graphics, with a flag set at video start
 * choosing between their formulas. Writes to the background RAM mark single tiles stale, and each
 * update has the tilemap fetch these through a callback, repaint them and copy the result to the
 * screen. Sprites and text are then drawn afresh, in an order that differs by game. Video start
 * must run before an update; scroll writes before it are dropped, while RAM writes are still
 * stored.
 */
#include "boardvideo/skykid.h"

#include "boardvideo/namco_cells.h"
#include "core/machine.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/tilemap.h"

uint8_t* skykid_videoram = nullptr;
uint8_t* skykid_textram = nullptr;
uint8_t* skykid_spriteram = nullptr;

namespace {

Tilemap* background = nullptr;
bool dragon_buster = false;

// The three sprite tables of 64 two-byte entries, as offsets into the RAM
// at 0x4800: code and colour; y and x; attributes and x bit 8.
constexpr int TABLE1 = 0x4F80 - 0x4800, TABLE2 = 0x5780 - 0x4800, TABLE3 = 0x5F80 - 0x4800;

// Attribute bit 0 serves twice, as bit 8 of the tile number and as bit 6 of the colour. Attribute
// 0x83 with code 0x10 gives tile 0x110 before the modulo, and colour 0x41.
void background_info(int col, int row) {
    const int i = row * 64 + col;
    const uint8_t code = skykid_videoram[i], attr = skykid_videoram[0x800 + i];
    const GraphicsSet* g = Machine->gfx[1];
    const uint32_t n = static_cast<uint32_t>((attr & 1) << 8 | code) % static_cast<uint32_t>(g->total_elements);
    const int colour = ((attr >> 1) & 0x3F) | ((attr & 1) << 6);
    tile_info.pen_data = g->gfxdata + n * static_cast<uint32_t>(g->char_modulo);
    tile_info.pal_data = g->colortable + colour * g->color_granularity;
    tile_info.pen_usage = g->pen_usage ? g->pen_usage[n] : 0;
}

int32_t start(bool dbuster) {
    dragon_buster = dbuster;
    background = tilemap_new(background_info, TILEMAP_OPAQUE, 8, 8, 64, 32);
    return background ? 0 : 1;
}

// Entries 1023 down to 1 of the 32 x 32 text RAM; entry 0 and the corner
// cells outside rows 0-27 of the screen are never drawn.
void draw_text(Bitmap* bitmap) {
    const GraphicsSet* g = Machine->gfx[0];
    const ClipRect& clip = Machine->drv->visible_area;
    for (int i = 1023; i > 0; i--) {
        int x, y;
        if (skykid_text_position(i, &x, &y))
            drawgfx(bitmap, g, skykid_textram[i], skykid_textram[0x400 + i] & 0x3F, 0, 0, x, y, &clip,
                    TRANSPARENCY_ONE_PEN, 0);
    }
}

void draw_sprites(Bitmap* bitmap) {
    const uint8_t* t1 = skykid_spriteram + TABLE1;
    const uint8_t* t2 = skykid_spriteram + TABLE2;
    const uint8_t* t3 = skykid_spriteram + TABLE3;
    const ClipRect& clip = Machine->drv->visible_area;
    for (int s = 0; s < 64; s++) {
        const int a = t3[2 * s];
        // Attribute bit 7 becomes code bit 8. The codes run through three graphics sets of 128
        // pictures each, so 384 and above have no set to come from.
        const int code = t1[2 * s] | (a & 0x80) << 1;
        if (code >= 384) continue;
        const int colour = t1[2 * s + 1] & 0x3F;
        const int fx = a & 1, fy = (a >> 1) & 1;
        const int wide = (a >> 2) & 1, tall = (a >> 3) & 1;
        const GraphicsSet* g = Machine->gfx[2 + code / 128];
        if (!g) continue;
        int base = code % 128;
        // A cell to the right is picture + 1 and a cell below is picture + 2, so the bits that the
        // cell offsets will supply are cleared first.
        if (wide) base &= ~1;
        if (tall) base &= ~2;
        for (int j = 0; j <= tall; j++)
            for (int k = 0; k <= wide; k++) {
                // Flipping a large sprite must swap its cells as well as mirror each one: with fx
                // set, the left cell (k = 0) takes picture + 1.
                const int dx = wide ? (fx ? 1 - k : k) : 0;
                const int dy = tall ? 2 * (fy ? 1 - j : j) : 0;
                int x, y;
                if (dragon_buster) {
                    x = t2[2 * s + 1] + (t3[2 * s + 1] & 1) * 256 + 16 * k - 74;
                    // A single-height sprite sits where the lower half of a tall one would: a y
                    // byte of 100 gives 102 and 118 for a tall sprite, 118 for a short one.
                    y = 202 - t2[2 * s] + 16 * j + (tall ? 0 : 16);
                } else {
                    const int sx = -t2[2 * s + 1] - (t3[2 * s + 1] & 1) * 256;
                    // A narrow sprite takes the place of a wide one's right half: position 200
                    // gives 128 and 144 when wide, 144 when narrow.
                    x = wide ? sx + 328 + 16 * k : sx + 344;
                    y = t2[2 * s] + 16 * j - 7;
                }
                drawgfx(bitmap, g, static_cast<uint32_t>(base + dx + dy), static_cast<uint32_t>(colour), fx, fy, x, y,
                        &clip, TRANSPARENCY_ONE_COLOR, 255);
            }
    }
}

void draw_background(Bitmap* bitmap) {
    tilemap_fetch_tiles(background);
    // Pixels already painted hold the old colours, so a palette change must invalidate them before
    // the paint step.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(background);
    tilemap_paint_tiles(background);
    tilemap_copy_to_bitmap(bitmap, background, 0);
}

}  // namespace

bool skykid_text_position(int entry, int* x, int* y) {
    if (entry <= 0 || entry > 1023) return false;
    const NamcoCell c = namco_36x28_cell(entry, false);
    if (c.row < 0 || c.row > 27) return false;
    *x = c.col * 8;
    *y = c.row * 8;
    return true;
}

// Four 4-bit PROM fields weighted 14, 31, 67, 143.
void skykid_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    if (!prom) return;
    prom_rgb4_colours(palette, prom, 256);
    for (int k = 0; k < 256; k++) colortable[k] = static_cast<uint16_t>(k);
    for (int k = 0; k < 512; k++) colortable[256 + k] = prom[0x300 + k];
    for (int k = 0; k < 512; k++) colortable[768 + k] = prom[0x500 + k];
}

int32_t skykid_video_start() { return start(false); }
int32_t drgnbstr_video_start() { return start(true); }

uint32_t skykid_videoram_r(uint32_t offset) { return offset < 0x1000 ? skykid_videoram[offset] : 0; }
void skykid_videoram_w(uint32_t offset, uint32_t data) {
    if (offset >= 0x1000 || skykid_videoram[offset] == static_cast<uint8_t>(data)) return;
    skykid_videoram[offset] = static_cast<uint8_t>(data);
    // Codes and attributes lie 0x800 apart and that bit is masked off, so offsets 0x045 and 0x845
    // both refresh column 5, row 1.
    if (background) tilemap_invalidate_tile(background, static_cast<int>(offset & 0x3F), static_cast<int>((offset >> 6) & 0x1F));
}

void skykid_scroll_x_w(uint32_t offset, uint32_t) {
    if (!background) return;
    const int o = static_cast<int>(offset);
    // The mask wraps to the 512-pixel map width: offset 0 gives 37 for Dragon Buster and 188 for
    // Sky Kid.
    const int x = dragon_buster ? ((o ^ 1) + 36) & 0x1FF : (189 - (o ^ 1)) & 0x1FF;
    tilemap_change_scrollx(background, 0, x);
}
void skykid_scroll_y_w(uint32_t offset, uint32_t) {
    if (!background) return;
    const int o = static_cast<int>(offset);
    const int y = dragon_buster ? (o + 25) & 0xFF : (5 - o) & 0xFF;
    tilemap_change_scrolly(background, 0, y);
}

void skykid_video_update(Bitmap* bitmap, int32_t) {
    draw_background(bitmap);
    draw_sprites(bitmap);
    draw_text(bitmap);
}

void drgnbstr_video_update(Bitmap* bitmap, int32_t) {
    draw_background(bitmap);
    draw_text(bitmap);
    draw_sprites(bitmap);
}
