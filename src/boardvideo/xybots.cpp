// Xybots board video.
//
// Covers: the cached screen-sized playfield, the objects captured band by
// band in index order, the cover test against the tiles under an object and
// the silhouette / overrender pass that shows those tiles through it, the
// alpha layer, the per-frame colour usage. Leaves out: nothing the board is
// known to do.
#include "boardvideo/xybots.h"

#include <cstring>

#include "boardlogic/atari_support.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

uint8_t* xybots_pf_ram = nullptr;
uint8_t* xybots_mo_ram = nullptr;
uint8_t* xybots_alpha_ram = nullptr;

namespace {

// TILES is 32 rows of 64 words. It must stay a power of two, because indexes are wrapped by
// masking with TILES - 1.
constexpr int32_t WIDTH = 336, LINES = 240, TILES = 2048;

// True between a successful start and the stop; the update and the scanline tick do nothing
// otherwise.
bool video_running = false;
uint16_t silhouette_colors[16] = {};

uint16_t load(const uint8_t* ram, uint32_t offset) {
    // Words are copied in the host's byte order, and a RAM that is not attached reads as zeros.
    uint16_t v = 0;
    if (ram) std::memcpy(&v, ram + offset, 2);
    return v;
}

uint16_t pf_word(int32_t index) { return load(xybots_pf_ram, uint32_t(index & (TILES - 1)) * 2); }
// The colour doubles as the tile's priority in the cover tests. Bits 11 and 12 also belong to the
// 13-bit tile number: word 0x9805 is tile 0x1805 in colour 3, flipped.
int32_t pf_colour(uint16_t word) { return (word >> 11) & 15; }

// Walks the tiles of a band's rectangle (columns and rows modulo 64); the
// RAM holds 32 rows, the rows past them repeat it.
template <typename Visit>
void each_tile(const ClipRect* tiles, Visit visit) {
    // The maxima are exclusive and the walk may wrap: columns 62 to 2 visit 62, 63, 0 and 1, while
    // equal limits visit nothing. Row 40 shares its index with row 8, but the visitor still
    // receives 40.
    for (int32_t row = tiles->min_y; row != tiles->max_y; row = (row + 1) & 63) {
        for (int32_t col = tiles->min_x; col != tiles->max_x; col = (col + 1) & 63)
            visit((row * 64 + col) & (TILES - 1), col, row);
    }
}

void pf_color_scan(const ClipRect*, const ClipRect* tiles, const AtariPlayfieldState*, void* param) {
    uint16_t* usage = static_cast<uint16_t*>(param);
    each_tile(tiles, [&](int32_t index, int32_t, int32_t) {
        const uint16_t word = pf_word(index);
        usage[pf_colour(word)] |= uint16_t(gfx_pen_usage(Machine->gfx[0], word & 0x1FFF));
    });
}

void pf_band_draw(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState*, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    each_tile(tiles, [&](int32_t index, int32_t col, int32_t row) {
        // The cache bitmap is repaired just where tiles are dirty, then the band is copied from
        // it. Tiles are drawn without a clip, since a tile cut off at the band's edge would be
        // marked as done while incomplete.
        if (!atari_pf_dirty[index]) return;
        const uint16_t word = pf_word(index);
        drawgfx(atari_pf_bitmap, Machine->gfx[0], word & 0x1FFF, uint32_t(pf_colour(word)), word >> 15, 0, col * 8,
                row * 8, nullptr, TRANSPARENCY_OPAQUE, 0);
        atari_pf_dirty[index] = 0;
    });
    const int zero = 0;
    bitmap_blit_scrolled(dest, atari_pf_bitmap, 1, &zero, 1, &zero, clip, TRANSPARENCY_OPAQUE, 0);
}

// Carries the object's priority into the tile callbacks and the test's result back out.
struct Cover {
    int32_t priority;
    bool covered;
};

void pf_cover_test(const ClipRect*, const ClipRect* tiles, const AtariPlayfieldState*, void* param) {
    Cover* c = static_cast<Cover*>(param);
    each_tile(tiles, [&](int32_t index, int32_t, int32_t) {
        // A tile covers when its colour number is below the object's priority; its pixels are not
        // examined.
        if (pf_colour(pf_word(index)) < c->priority) c->covered = true;
    });
}

void pf_cover_draw(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState*, void* param) {
    const Cover* c = static_cast<const Cover*>(param);
    each_tile(tiles, [&](int32_t index, int32_t col, int32_t row) {
        const uint16_t word = pf_word(index);
        // This must stay the same condition as in pf_cover_test, so that the tiles drawn back over
        // the object are those that made it count as covered.
        if (pf_colour(word) >= c->priority) return;
        drawgfx(atari_pf_overrender_bitmap, Machine->gfx[0], word & 0x1FFF, uint32_t(pf_colour(word)), word >> 15, 0,
                col * 8, row * 8, clip, TRANSPARENCY_OPAQUE, 0);
    });
}

void mo_color_scan(const uint16_t* words, const ClipRect*, void* param) {
    uint16_t* usage = static_cast<uint16_t*>(param);
    const uint32_t first = words[0] & 0x3FFF;
    // An object is one tile wide and 1 to 8 tiles high with consecutive codes, so the pens of all
    // its tiles are merged under its one colour.
    const uint32_t h = uint32_t(words[2] & 7) + 1;
    uint32_t mask = 0;
    for (uint32_t i = 0; i < h; i++) mask |= gfx_pen_usage(Machine->gfx[1], first + i);
    usage[xybots_mo_colour(words[3])] |= uint16_t(mask);
}

// Draws the object's column of tiles with `gfx` in `colour`.
void mo_column(Bitmap* dest, const GraphicsSet* gfx, const uint16_t* words, uint32_t colour, int32_t x, int32_t y,
               const ClipRect* clip, int transparency) {
    const int32_t h = (words[2] & 7) + 1;
    const uint32_t code = words[0] & 0x3FFF;
    for (int32_t i = 0; i < h; i++) {
        const int32_t ty = y + 8 * i;
        // Tiles run downward, so those above the clip are skipped and the first one below it ends
        // the loop. With min_y at 64, a tile at 56 is skipped and one at 57 still shows its last
        // line.
        if (ty <= clip->min_y - 8) continue;
        if (ty > clip->max_y) break;
        drawgfx(dest, gfx, code + uint32_t(i), colour, words[0] >> 15, 0, x, ty, clip, transparency, 0);
    }
}

void mo_draw(const uint16_t* words, const ClipRect* clip, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    int32_t x = 0, y = 0;
    xybots_mo_position(words, &x, &y);
    if (x < -7 || x > WIDTH - 1) return;
    const int32_t h = (words[2] & 7) + 1;
    ClipRect rect{x, x + 7, y, y + 8 * h - 1};
    if (rect.min_x < clip->min_x) rect.min_x = clip->min_x;
    if (rect.max_x > clip->max_x) rect.max_x = clip->max_x;
    if (rect.min_y < clip->min_y) rect.min_y = clip->min_y;
    if (rect.max_y > clip->max_y) rect.max_y = clip->max_y;
    // The priority is stored inverted: a low nibble of 12 gives 3, so tiles of colours 0 to 2
    // cover the object. A nibble of 15 gives 0, which no tile can undercut.
    Cover cover{~words[1] & 15, false};
    if (rect.min_x <= rect.max_x && rect.min_y <= rect.max_y) atari_pf_process(pf_cover_test, &cover, &rect);
    if (!(x > clip->min_x - 8 && x <= clip->max_x)) return;
    const uint32_t colour = uint32_t(xybots_mo_colour(words[3]));
    if (!cover.covered) {
        mo_column(dest, Machine->gfx[1], words, colour, x, y, clip, TRANSPARENCY_ONE_PEN);
        return;
    }
    // The object's shape becomes the transparent pen on the frame; the
    // object drawn opaque with the covering tiles over it fills the shape.
    GraphicsSet holes = *Machine->gfx[1];
    // The copy keeps the tile data and swaps the colour table alone, so visible pens all come out
    // as the transparent pen. It has a single colour, hence colour 0 in the call below.
    holes.colortable = silhouette_colors;
    holes.total_colors = 1;
    mo_column(dest, &holes, words, 0, x, y, clip, TRANSPARENCY_ONE_PEN);
    if (!atari_pf_overrender_bitmap) return;
    // Opaque drawing also overwrites what an earlier object left in this bitmap. The covering
    // tiles must follow it, and the last blit then fills the frame just where the silhouette left
    // its pen.
    mo_column(atari_pf_overrender_bitmap, Machine->gfx[1], words, colour, x, y, clip, TRANSPARENCY_OPAQUE);
    atari_pf_process(pf_cover_draw, &cover, &rect);
    bitmap_blit(dest, atari_pf_overrender_bitmap, 0, 0, 0, 0, &rect, TRANSPARENCY_THROUGH, transparent_platform_pen);
}

uint16_t alpha_word(int32_t row, int32_t col) { return load(xybots_alpha_ram, uint32_t(row * 64 + col) * 2); }

// Collects the pens in use by playfield, objects and alpha tiles, marks them and applies the
// palette. True tells the caller that the cached playfield was drawn with outdated pens.
bool mark_colors() {
    uint16_t pf_usage[16] = {}, mo_usage[48] = {}, alpha_usage[8] = {};
    palette_reset_used_colors();
    atari_pf_process(pf_color_scan, pf_usage, &Machine->drv->visible_area);
    atari_mo_process(mo_color_scan, mo_usage);
    for (int32_t row = 0; row < 30; row++)
        for (int32_t col = 0; col < 42; col++) {
            const uint16_t data = alpha_word(row, col);
            alpha_usage[(data >> 12) & 7] |= uint16_t(gfx_pen_usage(Machine->gfx[2], data & 0x3FF));
        }
    if (!colors_in_use) return false;
    constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    // Alpha colours start at 0 with four pens each, objects at 0x100 and the playfield at 0x200
    // with sixteen. Playfield colour 3, pen 5 is entry 0x235.
    for (int32_t c = 0; c < 16; c++)
        for (int32_t p = 0; p < 16; p++)
            if (pf_usage[c] & (1u << p)) colors_in_use[0x200 + 16 * c + p] = USED;
    for (int32_t c = 0; c < 48; c++) {
        if (!mo_usage[c]) continue;
        // Pen 0 of an object colour in use is marked transparent whether or not it was seen, which
        // is why the loop below starts at 1.
        colors_in_use[0x100 + 16 * c] = USED | COLOR_USE_TRANSPARENT;
        for (int32_t p = 1; p < 16; p++)
            if (mo_usage[c] & (1u << p)) colors_in_use[0x100 + 16 * c + p] = USED;
    }
    for (int32_t c = 0; c < 8; c++)
        for (int32_t p = 0; p < 4; p++)
            if (alpha_usage[c] & (1u << p)) colors_in_use[4 * c + p] = USED;
    return palette_apply_changes() != nullptr;
}

}  // namespace

void xybots_mo_position(const uint16_t* words, int32_t* x, int32_t* y) {
    const int32_t h = (words[2] & 7) + 1;
    // The vertical field counts upward to the object's bottom edge, so the height is subtracted to
    // reach its top. Field 400 with two tiles gives -416 & 0x1FF = 96; field 10 with one tile
    // gives 494, which becomes -18 and leaves the object above the screen.
    int32_t py = (-(words[2] >> 7) - 8 * h) & 0x1FF;
    if (py >= LINES) py -= 512;
    int32_t px = words[3] >> 7;
    if (px >= WIDTH) px -= 512;
    *x = px;
    *y = py;
}

// With bit 3 set, the colours come from 32 to 39 in reverse order: a low nibble of 10 gives 32 +
// (7 - 2) = 37.
int32_t xybots_mo_colour(uint16_t word3) { return (word3 & 8) ? 32 + (7 - (word3 & 7)) : (word3 & 7); }

int32_t xybots_video_start() {
    video_running = false;
    static const AtariPlayfieldDesc pf_desc = {8, 8, 64, 64, 1};
    static const AtariMotionObjectDesc mo_desc = {64, 8, 2, 0, -1, 0, 63, 0, 0};
    if (atari_pf_mo_init(&pf_desc, &mo_desc)) return 1;
    // The cache bitmap holds no tiles yet, so every tile is marked for drawing. This needs the
    // dirty array that the init call above sets up.
    std::memset(atari_pf_dirty, 1, TILES);
    video_running = true;
    return 0;
}

void xybots_video_stop() {
    video_running = false;
    atari_pf_mo_free();
}

void xybots_video_update(Bitmap* bitmap, int32_t) {
    if (!video_running || !atari_pf_dirty || !xybots_pf_ram) return;
    // Colours are settled before anything is drawn, and a palette change forces the whole
    // playfield cache to be redrawn.
    if (mark_colors()) std::memset(atari_pf_dirty, 1, TILES);
    for (uint16_t& c : silhouette_colors) c = transparent_platform_pen;
    // The playfield must be in the frame before the objects, whose silhouettes are punched into
    // it; the alpha layer goes over both.
    atari_pf_process(pf_band_draw, bitmap, &Machine->drv->visible_area);
    atari_mo_process(mo_draw, bitmap);
    for (int32_t row = 0; row < 30; row++)
        for (int32_t col = 0; col < 42; col++) {
            const uint16_t data = alpha_word(row, col);
            const bool opaque = (data & 0x8000) != 0;
            // Tile 0 is treated as blank unless the opaque bit asks for its background.
            if (!(data & 0x3FF) && !opaque) continue;
            drawgfx(bitmap, Machine->gfx[2], data & 0x3FF, uint32_t((data >> 12) & 7), 0, 0, col * 8, row * 8,
                    nullptr, opaque ? TRANSPARENCY_OPAQUE : TRANSPARENCY_ONE_PEN, 0);
        }
    atari_update_warnings(bitmap);
}

void xybots_pf_ram_w(uint32_t offset, uint32_t data) {
    if (!xybots_pf_ram || offset >= 0x1000) return;
    const uint32_t at = offset & 0xFFE;
    const uint16_t old = load(xybots_pf_ram, at);
    // The upper half of data masks the bits to keep. Old word 0x1234 with data 0xFF0000AB becomes
    // 0x12AB.
    const uint16_t keep = uint16_t(data >> 16);
    const uint16_t now = uint16_t((old & keep) | (data & ~keep & 0xFFFFu));
    if (now == old) return;
    std::memcpy(xybots_pf_ram + at, &now, 2);
    if (atari_pf_dirty) atari_pf_dirty[at / 2] = 1;
}

void xybots_scanline_tick(int32_t scanline) {
    // Captures the objects for the band at this scanline, which mo_draw later replays; lines below
    // the picture are ignored.
    if (scanline < LINES && xybots_mo_ram && video_running) atari_mo_update(xybots_mo_ram, 0, scanline);
}
