// Rygar, Silkworm and Gemini Wing board video: see the header.
//
// Pen 0 of the layer and sprite colours is the shared see-through pen, which
// shows palette colour 256: the fore layer is copied over the back one with
// it left out, and class-3 sprites are drawn only where the back layer shows
// it.
#include "boardvideo/tecmo.h"

#include <cstdlib>
#include <cstring>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// Keeps the two scrolling layers in bitmaps of their own and rebuilds the screen from them each
// frame. Writes to the fore layer pass through fore_store, which flags the cell, while the back
// layer relies on the generic dirty cells. tecmo_draw_screen first reports the colours in use,
// then applies the palette, redraws flagged cells, and stacks the layers with the four sprite
// classes between them. The board type set at start decides how tile and sprite bytes are split.
int32_t tecmo_video_type = 0;
uint8_t* tecmo_text_codes = nullptr;
uint8_t* tecmo_text_attrs = nullptr;
int32_t tecmo_text_size = 0;
uint8_t* tecmo_fore_codes = nullptr;
uint8_t* tecmo_fore_attrs = nullptr;
uint8_t* tecmo_scroll = nullptr;
int32_t tecmo_layer_cells_drawn = 0;

namespace {

uint8_t* fore_dirty = nullptr;
Bitmap* back_bitmap = nullptr;
Bitmap* fore_bitmap = nullptr;

// Codes and attributes share one flag per cell, as a change in either means the same redraw.
// Offsets past the layer and unchanged values are ignored.
void fore_store(uint8_t* ram, uint32_t offset, uint32_t data) {
    if (!ram || offset >= static_cast<uint32_t>(videoram_size) || ram[offset] == uint8_t(data)) return;
    ram[offset] = static_cast<uint8_t>(data);
    if (fore_dirty) fore_dirty[offset] = 1;
}

// A bit mask of the pens an element uses. Without usage data all 16 count as used, which may mark
// too many colours but never too few.
uint32_t usage(const GraphicsSet* g, uint32_t code) {
    if (!g || g->total_elements <= 0) return 0;
    return g->pen_usage ? g->pen_usage[code % static_cast<uint32_t>(g->total_elements)] : 0xFFFFu;
}

struct Tile {
    uint32_t code, colour;
};

// With code 0x10 and attribute 0x35, type 2 gives tile 0x310 in colour 5, while the other types
// give tile 0x510 in colour 3.
Tile layer_tile(uint8_t code, uint8_t attr) {
    if (tecmo_video_type == 2) return {code + 256u * ((attr >> 4) & 7), attr & 15u};
    return {((attr << 8) & 0x7FFu) | code, static_cast<uint32_t>(attr >> 4)};
}

// A sprite's set (1-3) and code in that set's units; set 0 when not drawn.
struct Sprite {
    int set;
    uint32_t code;
};

Sprite sprite_of(const uint8_t* s) {
    const int size = s[2] & 3;
    if (!(s[0] & 4) || size == 3) return {0, 0};
    const uint32_t high = tecmo_video_type == 0 ? s[0] >> 4 : s[0] >> 3;
    // RAM counts codes in units of the smallest size, so larger sprites divide by 4 or 16. On type
    // 0, bytes 0x14 and 0x08 with size 1 give 0x108, then element 0x42 of set 2.
    const uint32_t code = (s[1] + 256u * high) & 0xFFFFu;
    return {1 + size, code >> (size == 1 ? 2 : size == 2 ? 4 : 0)};
}

// Pen 0 is marked as transparent instead of merely used. With pen0 false it is left unmarked,
// which suits the text, as its pen 0 is never drawn.
void mark(int base, const uint32_t* masks, bool pen0) {
    constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    const int total = Machine->drv->total_colors;
    for (int n = 0; n < 16; n++)
        for (int p = pen0 ? 0 : 1; p < 16; p++) {
            const int c = base + 16 * n + p;
            if ((masks[n] >> p & 1) && c < total) colors_in_use[c] = p == 0 ? USED | COLOR_USE_TRANSPARENT : USED;
        }
}

// Must run before palette_apply_changes, so that the palette knows which colours this frame needs.
// Whole layers are scanned, including cells scrolled out of view, because their bitmaps hold those
// pens too.
void mark_colours() {
    palette_reset_used_colors();
    if (!colors_in_use) return;
    uint32_t back[16] = {}, fore[16] = {}, sprites[16] = {}, text[16] = {};
    for (int32_t p = 0; p < videoram_size; p++) {
        const Tile b = layer_tile(videoram[p], colorram[p]), f = layer_tile(tecmo_fore_codes[p], tecmo_fore_attrs[p]);
        back[b.colour & 15] |= usage(Machine->gfx[5], b.code);
        fore[f.colour & 15] |= usage(Machine->gfx[4], f.code);
    }
    if (spriteram)
        for (int32_t o = 0; o + 7 < spriteram_size; o += 8) {
            const Sprite sp = sprite_of(spriteram + o);
            if (sp.set) sprites[spriteram[o + 3] & 15] |= usage(Machine->gfx[sp.set], sp.code);
        }
    for (int32_t j = 0; j < tecmo_text_size; j++)
        text[tecmo_text_attrs[j] >> 4] |= usage(Machine->gfx[0], ((tecmo_text_attrs[j] << 8) & 0x3FFu) | tecmo_text_codes[j]);
    mark(768, back, true);
    mark(512, fore, true);
    mark(0, sprites, true);
    mark(256, text, false);
}

void draw_sprites(Bitmap* bitmap, int cls) {
    if (!spriteram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    // Runs upwards, so later entries cover earlier ones of the same class.
    for (int32_t o = 0; o + 7 < spriteram_size; o += 8) {
        const uint8_t* s = spriteram + o;
        if ((s[3] >> 6) != cls) continue;
        const Sprite sp = sprite_of(s);
        if (!sp.set) continue;
        // Bits 4 and 5 take 256 off, letting a sprite slide in from the left or top: an X byte of
        // 0xF8 with bit 4 set gives -8.
        const int x = s[5] - 256 * ((s[3] >> 4) & 1), y = s[4] - 256 * ((s[3] >> 5) & 1);
        if (cls == 3)
            drawgfx(bitmap, Machine->gfx[sp.set], sp.code, s[3] & 15u, s[0] & 1, (s[0] >> 1) & 1, x, y, &visible,
                    TRANSPARENCY_THROUGH, transparent_platform_pen);
        else
            drawgfx(bitmap, Machine->gfx[sp.set], sp.code, s[3] & 15u, s[0] & 1, (s[0] >> 1) & 1, x, y, &visible,
                    TRANSPARENCY_ONE_PEN, 0);
    }
}

int32_t video_start_common(int32_t type) {
    tecmo_video_type = type;
    if (generic_vh_start() != 0) return 1;
    if (videoram_size > 0) fore_dirty = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(videoram_size)));
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    // A layer row is 32 cells of 16 pixels, 512 in all, hence twice the screen width.
    const int w = 2 * Machine->drv->screen_width, h = Machine->drv->screen_height;
    // Each allocation is tried only if the one before it succeeded, so the single check of
    // fore_bitmap covers all three.
    back_bitmap = fore_dirty ? host_bitmap_alloc(w, h, depth) : nullptr;
    fore_bitmap = back_bitmap ? host_bitmap_alloc(w, h, depth) : nullptr;
    if (!fore_bitmap) {
        tecmo_video_stop();
        return 1;
    }
    std::memset(fore_dirty, 1, static_cast<size_t>(videoram_size));
    // Makes palette colour 256 the see-through one that the layer copy and class 3 depend on.
    transparent_color_index = 256;
    return 0;
}

}  // namespace

void tecmo_fore_code_w(uint32_t offset, uint32_t data) { fore_store(tecmo_fore_codes, offset, data); }
void tecmo_fore_attr_w(uint32_t offset, uint32_t data) { fore_store(tecmo_fore_attrs, offset, data); }

int32_t rygar_video_start() { return video_start_common(0); }
int32_t silkworm_video_start() { return video_start_common(1); }
int32_t gemini_video_start() { return video_start_common(2); }

// The pointers are nulled as well as freed, so a later draw returns early. It also serves as the
// cleanup of a failed start.
void tecmo_video_stop() {
    host_bitmap_free(fore_bitmap);
    fore_bitmap = nullptr;
    host_bitmap_free(back_bitmap);
    back_bitmap = nullptr;
    std::free(fore_dirty);
    fore_dirty = nullptr;
    generic_vh_shutdown();
}

void tecmo_draw_screen(Bitmap* bitmap, int32_t) {
    if (!back_bitmap || !fore_bitmap || !fore_dirty || !videoram || !colorram || !video_dirty_cells ||
        !tecmo_fore_codes || !tecmo_fore_attrs || !tecmo_text_codes || !tecmo_text_attrs || !tecmo_scroll)
        return;
    mark_colours();
    // Cells already drawn hold the old pens, so a change means redrawing both layers completely.
    if (palette_apply_changes()) {
        generic_mark_all_dirty();
        std::memset(fore_dirty, 1, static_cast<size_t>(videoram_size));
    }
    for (int32_t p = videoram_size - 1; p >= 0; p--) {
        const int x = 16 * (p & 31), y = 16 * (p >> 5);
        if (video_dirty_cells[p]) {
            video_dirty_cells[p] = 0;
            tecmo_layer_cells_drawn++;
            const Tile t = layer_tile(videoram[p], colorram[p]);
            drawgfx(back_bitmap, Machine->gfx[5], t.code, t.colour, 0, 0, x, y, nullptr, TRANSPARENCY_OPAQUE, 0);
        }
        if (fore_dirty[p]) {
            fore_dirty[p] = 0;
            tecmo_layer_cells_drawn++;
            const Tile t = layer_tile(tecmo_fore_codes[p], tecmo_fore_attrs[p]);
            drawgfx(fore_bitmap, Machine->gfx[4], t.code, t.colour, 0, 0, x, y, nullptr, TRANSPARENCY_OPAQUE, 0);
        }
    }
    const ClipRect& visible = Machine->drv->visible_area;
    const uint8_t* s = tecmo_scroll;
    // The back layer uses scroll bytes 3 to 5 and the fore layer 0 to 2. Horizontal scroll has
    // nine bits: a low byte of 0x10 with the high bit set gives -272 - 48 = -320.
    int bx = -(s[3] + 256 * (s[4] & 1)) - 48, by = -s[5];
    bitmap_blit_scrolled(bitmap, back_bitmap, 1, &bx, 1, &by, &visible, TRANSPARENCY_OPAQUE, 0);
    // Class 3 has to follow the back layer directly: it tests the pixels already on the screen,
    // and anything drawn in between would block it.
    draw_sprites(bitmap, 3);
    draw_sprites(bitmap, 2);
    int fx = -(s[0] + 256 * (s[1] & 1)) - 48, fy = -s[2];
    // The pen left out here is the actual see-through pen value in the bitmap, not pen number 0 of
    // a tile.
    bitmap_blit_scrolled(bitmap, fore_bitmap, 1, &fx, 1, &fy, &visible, TRANSPARENCY_ONE_PEN, transparent_platform_pen);
    draw_sprites(bitmap, 1);
    for (int32_t j = tecmo_text_size - 1; j >= 0; j--) {
        const uint8_t a = tecmo_text_attrs[j];
        drawgfx(bitmap, Machine->gfx[0], ((a << 8) & 0x3FFu) | tecmo_text_codes[j], a >> 4u, 0, 0, 8 * (j & 31),
                8 * (j >> 5), &visible, TRANSPARENCY_ONE_PEN, 0);
    }
    // Class 0 comes last and therefore covers even the text.
    draw_sprites(bitmap, 0);
}

void tecmo_video_reset_state() {
    tecmo_video_type = 0;
    tecmo_layer_cells_drawn = 0;
}
