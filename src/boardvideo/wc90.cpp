// World Cup 90 board video: see the header.
//
// Pen 0 of every colour in use is the shared see-through pen: the fore and
// text bitmaps are copied with it left out.
#include "boardvideo/wc90.h"

#include <cstdlib>
#include <cstring>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// Layer writes store a byte, flag its cell and raise the layer's highest dirty offset, which
// limits how far the next redraw has to search. Each frame first reports the colours in use, lets
// the palette settle, and then works from back to front: back layer, sprites of class 2, fore
// layer, sprites of class 1, text, sprites of class 0. The layer sizes must be set before the
// start routine, which fails without them, and stay fixed until the stop, because the flag arrays
// are allocated from them.
uint8_t* wc90_fore_attrs = nullptr;
uint8_t* wc90_fore_codes = nullptr;
int32_t wc90_fore_size = 0;
uint8_t* wc90_back_attrs = nullptr;
uint8_t* wc90_back_codes = nullptr;
int32_t wc90_back_size = 0;
uint8_t* wc90_scroll[12] = {};
// -1 means that no cell waits for a redraw.
int32_t wc90_fore_dirty_top = -1;
int32_t wc90_back_dirty_top = -1;
int32_t wc90_cells_drawn = 0;

namespace {

uint8_t* fore_dirty = nullptr;
uint8_t* back_dirty = nullptr;
Bitmap* fore_bitmap = nullptr;
Bitmap* back_bitmap = nullptr;

// The members are references, so pointers and sizes set after these objects are built are seen
// without any further step.
struct Layer {
    uint8_t*& attrs;
    uint8_t*& codes;
    int32_t& size;
    uint8_t*& dirty;
    int32_t& top;
};

Layer fore{wc90_fore_attrs, wc90_fore_codes, wc90_fore_size, fore_dirty, wc90_fore_dirty_top};
Layer back{wc90_back_attrs, wc90_back_codes, wc90_back_size, back_dirty, wc90_back_dirty_top};

// An unchanged byte returns early and causes no redraw. Without a flag array, before the start or
// after the stop, the byte is stored and nothing else happens.
void store(Layer& l, uint8_t* ram, uint32_t offset, uint32_t data) {
    if (!ram || offset >= static_cast<uint32_t>(l.size) || ram[offset] == uint8_t(data)) return;
    ram[offset] = static_cast<uint8_t>(data);
    if (!l.dirty) return;
    l.dirty[offset] = 1;
    if (static_cast<int32_t>(offset) > l.top) l.top = static_cast<int32_t>(offset);
}

// A missing RAM or an offset past the layer's size reads as 0.
uint32_t fetch(const Layer& l, const uint8_t* ram, uint32_t offset) {
    return ram && offset < static_cast<uint32_t>(l.size) ? ram[offset] : 0;
}

// Attribute bits 0, 1 and 3 form the tile bank and bit 2 is ignored: attribute 0x0A gives bank 6,
// which adds 1536 to the code.
uint32_t layer_code(uint8_t attr, uint8_t code) { return code + 256u * ((attr & 3) | ((attr >> 1) & 4)); }

// A set without a pen table counts as using all 16 pens. The code wraps at the number of tiles,
// which keeps the lookup inside the table.
uint32_t usage(const GraphicsSet* g, uint32_t code) {
    if (!g || g->total_elements <= 0) return 0;
    return g->pen_usage ? g->pen_usage[code % static_cast<uint32_t>(g->total_elements)] : 0xFFFFu;
}

// The top has to move along with the flags, since the redraw starts there and would miss flagged
// cells above it.
void mark_dirty(Layer& l) {
    if (!l.dirty) return;
    std::memset(l.dirty, 1, static_cast<size_t>(l.size));
    l.top = l.size - 1;
}

// Groups of 16 colours are shared out as sprites 0-15, text 16-31, fore 32-47 and back 48-63. Each
// group collects a bit mask of the pens its tiles use. This scans the whole RAMs, not just dirty
// cells, because the result describes everything in use now.
void mark_colours() {
    if (!colors_in_use) return;
    uint32_t groups[64] = {};
    for (int32_t j = 0; j < wc90_back_size; j++)
        groups[48 + (wc90_back_attrs[j] >> 4)] |= usage(Machine->gfx[2], layer_code(wc90_back_attrs[j], wc90_back_codes[j]));
    for (int32_t j = 0; j < wc90_fore_size; j++)
        groups[32 + (wc90_fore_attrs[j] >> 4)] |= usage(Machine->gfx[1], layer_code(wc90_fore_attrs[j], wc90_fore_codes[j]));
    // Colour bits 0-2 extend the character code and bits 4-7 choose the group: colour byte 0x35
    // adds 0x500 to the code and marks group 19.
    for (int32_t j = 0; j < videoram_size; j++)
        groups[16 + (colorram[j] >> 4)] |= usage(Machine->gfx[0], ((colorram[j] << 8) & 0x7FFu) | videoram[j]);
    // Enabled sprites claim pens 1-15 without a look at their tiles; pen 0 is the one they leave
    // undrawn.
    if (spriteram)
        for (int32_t o = 0; o + 15 < spriteram_size; o += 16)
            if (spriteram[o] & 4) groups[spriteram[o + 4] >> 4] |= 0xFFFE;
    const int total = Machine->drv->total_colors;
    // A group that does not fit whole into the machine's colours is left out.
    for (int g = 0; g < 64 && 16 * g + 15 < total; g++)
        for (int p = 0; p < 16; p++) {
            uint8_t m = 0;
            if (groups[g]) {
                if (p == 0)
                    m = COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT;
                else if (groups[g] >> p & 1)
                    m = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
            }
            colors_in_use[16 * g + p] = m;
        }
}

// Cells are 64 to a row: cell 200 is column 8, row 3, drawn at x 128, y 48. The start is held
// below the size, so a top beyond the layer cannot index past the flags.
void redraw(Layer& l, Bitmap* bitmap, const GraphicsSet* set) {
    for (int32_t j = l.top < l.size ? l.top : l.size - 1; j >= 0; j--) {
        if (!l.dirty[j]) continue;
        l.dirty[j] = 0;
        wc90_cells_drawn++;
        drawgfx(bitmap, set, layer_code(l.attrs[j], l.codes[j]), l.attrs[j] >> 4u, 0, 0, 16 * (j & 63), 16 * (j >> 6),
                nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    l.top = -1;
}

// The mask keeps the valid bits of the high byte: 3 gives a range of 0-1023 and 1 gives 0-511. A
// scroll byte with no pointer counts as 0.
int scroll(int lo, int hi, int mask) {
    const uint8_t* a = wc90_scroll[lo];
    const uint8_t* b = wc90_scroll[hi];
    return (a ? *a : 0) + 256 * ((b ? *b : 0) & mask);
}

void draw_sprites(Bitmap* bitmap, int priority) {
    if (!spriteram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t o = 0; o + 15 < spriteram_size; o += 16) {
        const uint8_t* s = spriteram + o;
        // The high nibble of byte 0 must equal the class and bit 2 must be set; nibbles above 2
        // match none of the three passes.
        if ((s[0] >> 4) != priority || !(s[0] & 4)) continue;
        // The largest size is 4 x 4 tiles, so 16 entries are enough.
        Wc90SpriteTile tiles[16];
        const int n = wc90_sprite_tiles(s[4] & 15, (s[2] >> 2) | (s[3] << 6), tiles);
        if (n == 0) {
            logerror("8 pixel sprite size not supported\n");
            continue;
        }
        const int fx = s[0] & 1, fy = (s[0] >> 1) & 1;
        // These shifts rely on the test above: a size field of 0 would shift by -1.
        const int across = 1 << (((s[4] & 3) - 1)), down = 1 << ((((s[4] >> 2) & 3) - 1));
        const int x = s[8] + 256 * (s[9] & 1), y = s[6] + 256 * (s[7] & 1);
        for (int i = 0; i < n; i++) {
            // A flip has to mirror the tile's place in the sprite as well as its pixels: in a
            // sprite four tiles wide, column 0 moves to column 3.
            const int c = fx ? across - 1 - tiles[i].column : tiles[i].column;
            const int r = fy ? down - 1 - tiles[i].row : tiles[i].row;
            drawgfx(bitmap, Machine->gfx[3], static_cast<uint32_t>(tiles[i].code), s[4] >> 4u, fx, fy, x + 16 * c,
                    y + 16 * r, &visible, TRANSPARENCY_ONE_PEN, 0);
        }
    }
}

}  // namespace

// Each two-bit size field gives 1, 2 or 4 tiles for 1, 2 or 3. The result is the number of tiles
// written, at most 16, and 0 when either field is 0; the caller provides the room.
int wc90_sprite_tiles(int size, int32_t a, Wc90SpriteTile* tiles) {
    const int w = size & 3, h = (size >> 2) & 3;
    if (w == 0 || h == 0) return 0;
    const int across = 1 << (w - 1), down = 1 << (h - 1);
    int n = 0;
    for (int r = 0; r < down; r++)
        for (int c = 0; c < across; c++) {
            int32_t code;
            // A single row or column takes consecutive codes. Larger sprites count through 2 x 2
            // blocks: in a 4 x 4 sprite, column 2, row 1 is in the second block and gets a + 6.
            if (across == 1 || down == 1)
                code = a + c + r;
            else  // 32 x 32 groups of four, across then down
                code = a + 4 * ((c >> 1) + (across >> 1) * (r >> 1)) + (c & 1) + 2 * (r & 1);
            tiles[n++] = {code, c, r};
        }
    return n;
}

uint32_t wc90_fore_attr_r(uint32_t offset) { return fetch(fore, wc90_fore_attrs, offset); }
uint32_t wc90_fore_code_r(uint32_t offset) { return fetch(fore, wc90_fore_codes, offset); }
uint32_t wc90_back_attr_r(uint32_t offset) { return fetch(back, wc90_back_attrs, offset); }
uint32_t wc90_back_code_r(uint32_t offset) { return fetch(back, wc90_back_codes, offset); }
void wc90_fore_attr_w(uint32_t offset, uint32_t data) { store(fore, wc90_fore_attrs, offset, data); }
void wc90_fore_code_w(uint32_t offset, uint32_t data) { store(fore, wc90_fore_codes, offset, data); }
void wc90_back_attr_w(uint32_t offset, uint32_t data) { store(back, wc90_back_attrs, offset, data); }
void wc90_back_code_w(uint32_t offset, uint32_t data) { store(back, wc90_back_codes, offset, data); }

int32_t wc90_video_start() {
    if (generic_vh_start() != 0) return 1;
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    const int w = Machine->drv->screen_width, h = Machine->drv->screen_height;
    if (wc90_fore_size > 0) fore_dirty = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(wc90_fore_size)));
    if (wc90_back_size > 0) back_dirty = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(wc90_back_size)));
    fore_bitmap = fore_dirty ? host_bitmap_alloc(4 * w, 2 * h, depth) : nullptr;
    back_bitmap = back_dirty ? host_bitmap_alloc(4 * w, 2 * h, depth) : nullptr;
    // The text map has 64 columns of 8 pixels, so the shared temporary bitmap is replaced by one
    // two screens wide.
    host_bitmap_free(video_temp_bitmap);
    video_temp_bitmap = host_bitmap_alloc(2 * w, h, depth);
    // A layer of size 0 also ends here, since it gets no flags and therefore no bitmap. The stop
    // routine releases whatever was obtained.
    if (!fore_bitmap || !back_bitmap || !video_temp_bitmap) {
        wc90_video_stop();
        return 1;
    }
    mark_dirty(fore);
    mark_dirty(back);
    return 0;
}

// The flag pointers are cleared as well as freed, because layer writes may still arrive and test
// them.
void wc90_video_stop() {
    host_bitmap_free(fore_bitmap);
    fore_bitmap = nullptr;
    host_bitmap_free(back_bitmap);
    back_bitmap = nullptr;
    std::free(fore_dirty);
    fore_dirty = nullptr;
    std::free(back_dirty);
    back_dirty = nullptr;
    generic_vh_shutdown();
}

void wc90_draw_screen(Bitmap* bitmap, int32_t) {
    if (!fore_bitmap || !back_bitmap || !video_temp_bitmap || !video_dirty_cells || !videoram || !colorram ||
        !wc90_fore_attrs || !wc90_fore_codes || !wc90_back_attrs || !wc90_back_codes)
        return;
    // The usage marks must be in place before the palette call below, which works from them.
    mark_colours();
    // The cached bitmaps hold pens from the time they were painted, so after a palette change each
    // of them has to be painted again.
    if (palette_apply_changes()) {
        generic_mark_all_dirty();
        mark_dirty(fore);
        mark_dirty(back);
    }
    const ClipRect& visible = Machine->drv->visible_area;
    redraw(back, back_bitmap, Machine->gfx[2]);
    int sx = -scroll(10, 11, 3), sy = -scroll(8, 9, 1);
    bitmap_blit_scrolled(bitmap, back_bitmap, 1, &sx, 1, &sy, &visible, TRANSPARENCY_OPAQUE, 0);
    draw_sprites(bitmap, 2);
    redraw(fore, fore_bitmap, Machine->gfx[1]);
    sx = -scroll(6, 7, 3), sy = -scroll(4, 5, 1);
    // The see-through pen is compared as it stands in the cached bitmap, after colour lookup, so
    // one value serves all colour codes.
    bitmap_blit_scrolled(bitmap, fore_bitmap, 1, &sx, 1, &sy, &visible, TRANSPARENCY_ONE_PEN, transparent_platform_pen);
    draw_sprites(bitmap, 1);
    for (int32_t j = videoram_size - 1; j >= 0; j--) {
        if (!video_dirty_cells[j]) continue;
        video_dirty_cells[j] = 0;
        wc90_cells_drawn++;
        drawgfx(video_temp_bitmap, Machine->gfx[0], ((colorram[j] << 8) & 0x7FFu) | videoram[j], colorram[j] >> 4u, 0, 0,
                8 * (j & 63), 8 * (j >> 6), nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    sx = -scroll(2, 3, 1), sy = -scroll(0, 1, 1);
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &sx, 1, &sy, &visible, TRANSPARENCY_ONE_PEN,
                         transparent_platform_pen);
    draw_sprites(bitmap, 0);
}

void wc90_video_reset_state() {
    wc90_fore_dirty_top = wc90_back_dirty_top = -1;
    wc90_cells_drawn = 0;
}
