// The Atari 68000 boards' shared tile passes (see the header).
#include "boardvideo/atari_playfield.h"

#include <algorithm>
#include <cstring>

#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

namespace {

// Runs the tile passes several boards share by handing a band callback to the playfield core,
// which supplies each band's clip, tile rectangle and scroll state. A public function packs the
// layer and its own data into a Pass; the callback unpacks it and walks the tiles to scan colours,
// redraw and copy, or cover objects. The passes share the core's dirty maps, visit maps and cached
// bitmaps. The scan reads the visit marks of the last render, so it must run before the next
// render clears them. The remaining code handles object shapes, colour marking, alphanumerics and
// the two-playfield frame.
uint16_t load(const uint8_t* ram, uint32_t offset) {
    uint16_t v = 0;
    if (ram) std::memcpy(&v, ram + offset, 2);
    return v;
}

uint16_t code_word(const AtariTileLayer& l, int32_t index) { return load(l.codes, uint32_t(index) * 2); }
// The walks read a copy of the layer whose colour pointer already points at
// the colour words (walk_layer): the compiler then keeps its fields in
// registers across the tile stores.
AtariTileLayer walk_layer(const AtariTileLayer& layer) {
    AtariTileLayer l = layer;
    // A null colour pointer must stay null, because load then returns 0 instead of reading through
    // a bare offset. Zeroing the offset afterwards keeps it from being added twice.
    if (l.colours) l.colours += l.colour_offset;
    l.colour_offset = 0;
    return l;
}
uint16_t colour_word(const AtariTileLayer& l, int32_t index) { return load(l.colours, uint32_t(index) * 2); }
// With shift 8 and mask 15, colour word 0x0B00 gives raw colour 11.
uint32_t raw_colour(const AtariTileLayer& l, int32_t index) {
    return (colour_word(l, index) >> l.colour_shift) & l.colour_mask;
}
int flip_of(const AtariTileLayer& l, uint16_t word) { return l.flips ? word >> 15 : 0; }

// gfx_pen_usage with the set's table held in locals, for the walks whose
// stores could otherwise make the compiler read it again for every tile.
struct PenUsage {
    const uint32_t* pens = nullptr;
    uint32_t total = 0;
    explicit PenUsage(const GraphicsSet* gfx) {
        // An empty set leaves pens null, so the call operator returns 0 (no pens) and never takes
        // a remainder by zero. Otherwise codes past the end wrap round the set.
        if (gfx && gfx->pen_usage && gfx->total_elements > 0) {
            pens = gfx->pen_usage;
            total = uint32_t(gfx->total_elements);
        }
    }
    uint32_t operator()(uint32_t code) const { return pens ? pens[code % total] : 0; }
};

// Walks the tiles of a band's rectangle (columns and rows wrapped by the
// layer's masks).
template <typename Visit>
void each_tile(const AtariTileLayer& l, const ClipRect* tiles, Visit visit) {
    // The maximum is exclusive and compared with != so that a range can wrap: with mask 63, min 60
    // and max 4 visit 60-63 and then 0-3. Equal bounds visit nothing, and a maximum beyond the
    // mask would never be reached.
    for (int32_t row = tiles->min_y; row != tiles->max_y; row = (row + 1) & l.row_mask)
        for (int32_t col = tiles->min_x; col != tiles->max_x; col = (col + 1) & l.column_mask)
            visit(col, row, col * l.column_stride + row * l.row_stride);
}

uint8_t* dirty_of(const AtariTileLayer& l) { return l.which ? atari_pf2_dirty : atari_pf_dirty; }
uint8_t* visit_of(const AtariTileLayer& l) { return l.which ? atari_pf2_visit : atari_pf_visit; }
Bitmap* bitmap_of(const AtariTileLayer& l) { return l.which ? atari_pf2_bitmap : atari_pf_bitmap; }
// The masks are sizes less one, so 63 and 63 give 64 x 64 = 4096 tiles.
size_t tiles_of(const AtariTileLayer& l) { return size_t(l.column_mask + 1) * size_t(l.row_mask + 1); }

void process(const AtariTileLayer& l, AtariPlayfieldCallback callback, void* param, const ClipRect* clip) {
    if (l.which) atari_pf2_process(callback, param, clip);
    else atari_pf_process(callback, param, clip);
}

// A pass's callback parameter: the layer and the pass's own data.
template <typename Data>
struct Pass {
    const AtariTileLayer* layer;
    Data* data;
};

struct Scan {
    uint32_t* usage;
    uint8_t stale;
};

// Choosing Stale at compile time keeps the test and the dirty store out of the tile loop when no
// marking is wanted.
template <bool Stale>
void scan_band(const ClipRect*, const ClipRect* tiles, const AtariPlayfieldState*, void* param) {
    const Pass<Scan>* p = static_cast<const Pass<Scan>*>(param);
    const AtariTileLayer l = walk_layer(*p->layer);
    const PenUsage pens(Machine->gfx[l.gfx]);
    uint32_t* usage = p->data->usage;
    const uint8_t stale = p->data->stale;
    uint8_t* dirty = dirty_of(l);
    const uint8_t* visit = visit_of(l);
    each_tile(l, tiles, [&](int32_t, int32_t, int32_t index) {
        // Pens are OR-ed in, so the caller clears usage beforehand and gives it an entry for every
        // raw colour up to colour_mask.
        usage[raw_colour(l, index)] |= pens(code_word(l, index) & l.code_mask);
        // An unvisited tile was left out of the last render, so its cached pixels may be old. For
        // a colour-mode render, stale must be a value no raw colour takes, such as 0xFF with mask
        // 15.
        if constexpr (Stale)
            if (!visit[index]) dirty[index] = stale;
    });
}

struct Render {
    Bitmap* dest;
    bool transparent;
    AtariBandDone band_done;
};

template <AtariRedraw Redraw, bool Visits>
void render_band(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState* state, void* param) {
    const Pass<Render>* p = static_cast<const Pass<Render>*>(param);
    const AtariTileLayer l = walk_layer(*p->layer);
    const Render& r = *p->data;
    const GraphicsSet* gfx = Machine->gfx[l.gfx];
    Bitmap* cache = bitmap_of(l);
    uint8_t* dirty = dirty_of(l);
    uint8_t* visit = visit_of(l);
    each_tile(l, tiles, [&](int32_t col, int32_t row, int32_t index) {
        if constexpr (Redraw == AtariRedraw::colour) {
            const uint32_t colour = raw_colour(l, index);
            // In this mode the dirty byte holds the colour the tile was last drawn in, not a flag.
            // It is 8 bits wide, so a raw colour above 255 would never match and would be redrawn
            // each time.
            if (dirty[index] != colour) {
                const uint16_t word = code_word(l, index);
                drawgfx(cache, gfx, word & l.code_mask, l.colour_base + colour, flip_of(l, word), 0,
                        col * l.tile_width, row * l.tile_height, nullptr, TRANSPARENCY_OPAQUE, 0);
                dirty[index] = uint8_t(colour);
            }
        } else if (dirty[index]) {
            const uint16_t word = code_word(l, index);
            drawgfx(cache, gfx, word & l.code_mask, l.colour_base + raw_colour(l, index), flip_of(l, word), 0,
                    col * l.tile_width, row * l.tile_height, nullptr, TRANSPARENCY_OPAQUE, 0);
            // Clearing the mark here means a tile shared by several bands is drawn only once.
            dirty[index] = 0;
        }
        if constexpr (Visits) visit[index] = 1;
    });
    // The cache is placed at minus the scroll: hscroll 10 puts it at x = -10, so its column 10
    // appears at the screen's left edge. This copy must follow the tile walk, which brings the
    // cache up to date for the band.
    const int x = l.scrolled ? -state->hscroll : 0, y = l.scrolled ? -state->vscroll : 0;
    bitmap_blit_scrolled(r.dest, cache, 1, &x, 1, &y, clip, r.transparent ? TRANSPARENCY_ONE_PEN : TRANSPARENCY_OPAQUE,
                         transparent_platform_pen);
    if (r.band_done) r.band_done(clip, state);
}

// Calls draw(col, row, index, key, x, y) for each chosen tile of a band, at
// its place on the screen.
template <typename Draw>
void each_cover_tile(const AtariTileLayer& l, const AtariTileCover& c, const ClipRect* tiles,
                     const AtariPlayfieldState* state, Draw draw) {
    const int32_t wrap_x = (l.column_mask + 1) * l.tile_width, wrap_y = (l.row_mask + 1) * l.tile_height;
    each_tile(l, tiles, [&](int32_t col, int32_t row, int32_t index) {
        // keys has 32 bits, so key_mask must not let a key exceed 31. For example, keys = 0x8001
        // chooses tiles with key 0 or 15.
        const uint32_t key = (colour_word(l, index) >> c.key_shift) & c.key_mask;
        if (!((c.keys >> key) & 1)) return;
        int32_t x = col * l.tile_width, y = row * l.tile_height;
        if (l.scrolled) {
            // The mask wraps only if the playfield size is a power of two. With a 512-pixel
            // playfield and a 336-pixel screen, column 0 at hscroll 8 gives 504, which becomes -8:
            // a tile just off the left edge rather than far to the right.
            x = (x - state->hscroll) & (wrap_x - 1);
            if (x >= c.width) x -= wrap_x;
            y = (y - state->vscroll) & (wrap_y - 1);
            if (y >= c.height) y -= wrap_y;
        }
        draw(index, key, x, y);
    });
}

void cover_band(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState* state, void* param) {
    const Pass<const AtariTileCover>* p = static_cast<const Pass<const AtariTileCover>*>(param);
    const AtariTileLayer l = walk_layer(*p->layer);
    const AtariTileCover c = *p->data;
    const GraphicsSet* gfx = Machine->gfx[l.gfx];
    Bitmap* dest = c.dest ? c.dest : atari_pf_overrender_bitmap;
    each_cover_tile(l, c, tiles, state, [&](int32_t index, uint32_t key, int32_t x, int32_t y) {
        const uint16_t word = code_word(l, index);
        drawgfx(dest, gfx, word & l.code_mask, l.colour_base + raw_colour(l, index), flip_of(l, word), 0, x, y,
                c.clipped ? clip : nullptr, c.transparency, c.value_by_key ? c.value_by_key[key] : c.value);
    });
}

struct CoverTest {
    const AtariTileCover* cover;
    uint32_t pens;
    bool covered;
};

void cover_test_band(const ClipRect*, const ClipRect* tiles, const AtariPlayfieldState* state, void* param) {
    const Pass<CoverTest>* p = static_cast<const Pass<CoverTest>*>(param);
    const AtariTileLayer l = walk_layer(*p->layer);
    CoverTest& t = *p->data;
    const GraphicsSet* gfx = Machine->gfx[l.gfx];
    each_cover_tile(l, *t.cover, tiles, state, [&](int32_t index, uint32_t, int32_t, int32_t) {
        // The flag is only ever set, so one matching tile in any band decides the answer for the
        // whole rectangle.
        if (gfx_pen_usage(gfx, code_word(l, index) & l.code_mask) & t.pens) t.covered = true;
    });
}

}  // namespace

int32_t atari_layer_start(const AtariPlayfieldDesc* pf, const AtariMotionObjectDesc* mo, uint8_t dirty) {
    if (atari_pf_mo_init(pf, mo)) return 1;
    // The dirty map can be filled only after the init call has succeeded. In colour mode, a value
    // outside the raw colours makes the first render draw every tile it meets.
    std::memset(atari_pf_dirty, dirty, size_t(pf->columns) * size_t(pf->rows));
    return 0;
}

void atari_pf_word_store(uint8_t* ram, uint32_t bytes, uint32_t offset, uint32_t data, uint32_t tile_mask) {
    if (!ram || offset >= bytes) return;
    // The offset is already inside the RAM, so for a power-of-two size this only clears bit 0 to
    // reach the word's start.
    const uint32_t at = offset & (bytes - 2);
    const uint16_t old = load(ram, at);
    // The upper half of data marks the bits to keep: data 0xFF0000AB over old word 0x1234 keeps
    // 0x12 and stores 0x12AB.
    const uint16_t keep = uint16_t(data >> 16);
    const uint16_t now = uint16_t((old & keep) | (data & ~keep & 0xFFFFu));
    // Rewriting the same value leaves the tile unmarked and saves a redraw.
    if (now == old) return;
    std::memcpy(ram + at, &now, 2);
    // tile_mask folds several word planes onto one tile map: with 0xFFF, byte offset 0x2002 is
    // word 0x1001 and marks tile 1.
    if (atari_pf_dirty) atari_pf_dirty[(at / 2) & tile_mask] = 1;
}

void atari_layer_scan_colors(const AtariTileLayer& layer, uint32_t* usage, uint8_t stale) {
    Scan scan{usage, stale};
    Pass<Scan> pass{&layer, &scan};
    process(layer, stale ? scan_band<true> : scan_band<false>, &pass, &Machine->drv->visible_area);
}

void atari_layer_render(const AtariTileLayer& layer, Bitmap* dest, AtariRedraw redraw, bool transparent,
                        AtariBandDone band_done) {
    // Marks are cleared once before all bands, not per band, because together they record what the
    // whole frame showed.
    if (layer.visits) {
        // Every board here that keeps visit marks has 64 x 64 tiles: the
        // fixed size lets the compiler clear them in line.
        if (tiles_of(layer) == 4096) std::memset(visit_of(layer), 0, 4096);
        else std::memset(visit_of(layer), 0, tiles_of(layer));
    }
    Render render{dest, transparent, band_done};
    Pass<Render> pass{&layer, &render};
    AtariPlayfieldCallback band = layer.visits ? render_band<AtariRedraw::dirty, true>
                                               : render_band<AtariRedraw::dirty, false>;
    if (redraw == AtariRedraw::colour)
        band = layer.visits ? render_band<AtariRedraw::colour, true> : render_band<AtariRedraw::colour, false>;
    process(layer, band, &pass, &Machine->drv->visible_area);
}

void atari_layer_cover(const AtariTileLayer& layer, const AtariTileCover& cover, const ClipRect* rect) {
    Pass<const AtariTileCover> pass{&layer, &cover};
    process(layer, cover_band, &pass, rect);
}

bool atari_layer_covers(const AtariTileLayer& layer, const AtariTileCover& cover, const ClipRect* rect,
                        uint32_t pens) {
    CoverTest test{&cover, pens, false};
    Pass<CoverTest> pass{&layer, &test};
    process(layer, cover_test_band, &pass, rect);
    return test.covered;
}

// ---------------------------------------------------------------------------
// Motion objects.

AtariMoShape atari_mo_shape(const uint16_t* words, int32_t xscroll, int32_t yscroll, int32_t width, int32_t lines) {
    AtariMoShape s;
    s.w = ((words[3] >> 4) & 7) + 1;
    s.h = (words[3] & 7) + 1;
    s.x = ((words[2] >> 7) - xscroll) & 0x1FF;
    if (s.x >= width) s.x -= 512;
    // The y field counts upwards from the shape's bottom, hence the negation and the height. Word
    // 3 = 0xA021 gives w = 3, h = 2 and field 320; with yscroll 0, y = (-320 - 16) & 0x1FF = 176.
    s.y = (-(words[3] >> 7) - yscroll - 8 * s.h) & 0x1FF;
    // Positions past the last line become negative so that a shape can enter from the top: 508
    // becomes -4. The x wrap above works the same way.
    if (s.y >= lines) s.y -= 512;
    return s;
}

ClipRect atari_mo_shape_rect(const AtariMoShape& s, const ClipRect* clip) {
    // Edges are inclusive: three 8-pixel tiles from x = 10 cover 10 to 33.
    ClipRect rect{s.x, s.x + s.tile_width * s.w - 1, s.y, s.y + 8 * s.h - 1};
    rect.min_x = std::max(rect.min_x, clip->min_x);
    rect.max_x = std::min(rect.max_x, clip->max_x);
    rect.min_y = std::max(rect.min_y, clip->min_y);
    rect.max_y = std::min(rect.max_y, clip->max_y);
    return rect;
}

bool atari_rect_empty(const ClipRect& rect) { return rect.min_x > rect.max_x || rect.min_y > rect.max_y; }

namespace {
void shape_tiles(Bitmap* dest, const GraphicsSet* gfx, const AtariMoShape& s, uint32_t colour, const ClipRect* clip,
                 int transparency, uint32_t value) {
    const int32_t tw = s.tile_width;
    const int32_t step = s.flip ? -tw : tw;
    // A flipped shape starts at its rightmost column and steps left while codes still count up: x
    // = 100, w = 3 and 8-pixel tiles give 116, 108, 100.
    const int32_t first_x = s.flip ? s.x + tw * s.w - tw : s.x;
    uint32_t code = s.code;
    // The code advances in the loop header so that rows skipped by continue still use up their
    // codes.
    for (int32_t r = 0; r < s.h; r++, code += uint32_t(s.w)) {
        const int32_t ty = s.y + 8 * r;
        if (ty <= clip->min_y - 8) continue;
        // Rows run downwards, so the first one below the clip ends the loop. Columns can run
        // either way and are therefore skipped one by one.
        if (ty > clip->max_y) break;
        for (int32_t c = 0; c < s.w; c++) {
            const int32_t tx = first_x + step * c;
            if (tx <= clip->min_x - tw || tx > clip->max_x) continue;
            drawgfx(dest, gfx, code + uint32_t(c), colour, s.flip, 0, tx, ty, clip, transparency, value);
        }
    }
}
}  // namespace

void atari_mo_shape_draw(Bitmap* dest, const GraphicsSet* gfx, const AtariMoShape& s, uint32_t colour,
                         const ClipRect* clip, int transparency) {
    shape_tiles(dest, gfx, s, colour, clip, transparency, 0);
}

void atari_mo_shape_cut(Bitmap* dest, const GraphicsSet* gfx, const AtariMoShape& s, const ClipRect* clip,
                        int transparency, uint32_t value) {
    // Mapping all pens to the transparent pen turns the drawn pixels into holes. The table serves
    // pens 0-31 and lives on the stack, so the altered set must not be kept beyond this call; the
    // caller's set keeps its own colours.
    uint16_t silhouette[32];
    for (uint16_t& c : silhouette) c = transparent_platform_pen;
    GraphicsSet holes = *gfx;
    holes.colortable = silhouette;
    holes.total_colors = 1;
    shape_tiles(dest, &holes, s, 0, clip, transparency, value);
}

void atari_mo_overrender_copy(Bitmap* dest, const ClipRect* rect) {
    // Fills the holes that atari_mo_shape_cut leaves in dest; other pixels stay as they are.
    bitmap_blit(dest, atari_pf_overrender_bitmap, 0, 0, 0, 0, rect, TRANSPARENCY_THROUGH, transparent_platform_pen);
}

void atari_mo_scan_colors(const uint16_t* words, const ClipRect*, void* param) {
    const AtariMoUsage* u = static_cast<const AtariMoUsage*>(param);
    const GraphicsSet* gfx = Machine->gfx[u->gfx];
    const uint32_t first = words[1] & u->code_mask;
    // Codes are consecutive, so a 3 x 2 object uses six from first. A wider height_mask admits
    // taller objects: 15 allows 16 rows.
    const uint32_t n = uint32_t(((words[3] >> 4) & 7) + 1) * uint32_t((words[3] & u->height_mask) + 1);
    uint32_t mask = 0;
    for (uint32_t i = 0; i < n; i++) mask |= gfx_pen_usage(gfx, first + i);
    // The colour is four bits, so usage needs at least 16 entries.
    u->usage[words[2] & 15] |= mask;
}

// ---------------------------------------------------------------------------
// Colour use.

void atari_mark_colors(int32_t base, const uint32_t* usage, int32_t count, int32_t pens, uint8_t first) {
    if (!colors_in_use) return;
    for (int32_t c = 0; c < count; c++) {
        const uint32_t u = usage[c];
        // A colour with no pens in use is left alone entirely, including its pen 0.
        if (!u) continue;
        uint8_t* at = colors_in_use + base + pens * c;
        int32_t p = 0;
        // Taking pen 0 here starts the loop at pen 1, so the special mark is not overwritten. Each
        // usage word has 32 bits, which limits pens to 32.
        if (first) at[p++] = first;
        for (; p < pens; p++)
            if (u & (1u << p)) at[p] = ATARI_COLOR_USED;
    }
}

// ---------------------------------------------------------------------------
// Alphanumerics.

namespace {
struct AlphaCell {
    uint32_t code;
    uint32_t colour;
};
AlphaCell alpha_cell(uint16_t data, const AtariAlphaLayout& a) {
    AlphaCell c;
    c.code = (data & a.code_mask) + ((data & a.bank_bit) ? uint32_t(a.bank) : 0);
    c.colour = (data >> a.colour_shift) & 15u;
    // Shifting by 9 brings bit 14 down to bit 5, so 0x4000 adds 32 and colours reach 63; usage
    // arrays must be sized for that.
    if (a.colour_high) c.colour |= (data >> 9) & 32u;
    return c;
}
}  // namespace

void atari_alpha_scan_colors(const uint8_t* ram, const AtariAlphaLayout& alpha, uint32_t* usage) {
    const AtariAlphaLayout layout = alpha;  // a local copy: the stores below cannot reach it
    const PenUsage pens(Machine->gfx[layout.gfx]);
    for (int32_t row = 0; row < 30; row++)
        for (int32_t col = 0; col < 42; col++) {
            // Rows lie 64 words apart although only 42 are shown: row 2, column 5 is word 133,
            // byte 266.
            const AlphaCell c = alpha_cell(load(ram, uint32_t((row * 64 + col) * 2)), layout);
            usage[c.colour] |= pens(c.code);
        }
}

void atari_alpha_draw(Bitmap* bitmap, const uint8_t* ram, const AtariAlphaLayout& alpha) {
    const AtariAlphaLayout layout = alpha;
    const GraphicsSet* gfx = Machine->gfx[layout.gfx];
    for (int32_t row = 0; row < 30; row++)
        for (int32_t col = 0; col < 42; col++) {
            const uint16_t data = load(ram, uint32_t((row * 64 + col) * 2));
            const bool opaque = (data & 0x8000) != 0;
            // A blank word is skipped, but an opaque one with code 0 is still drawn because it
            // hides what lies beneath.
            if (!(data & layout.code_mask) && !opaque) continue;
            const AlphaCell c = alpha_cell(data, layout);
            drawgfx(bitmap, gfx, c.code, c.colour, 0, 0, col * 8, row * 8, nullptr,
                    opaque ? TRANSPARENCY_OPAQUE : TRANSPARENCY_ONE_PEN, 0);
        }
}

// ---------------------------------------------------------------------------
// The two latched playfields.

namespace {
AtariPlayfieldState dual_pf_state{}, dual_pf2_state{};
}  // namespace

int32_t atari_dual_pf_start(const AtariMotionObjectDesc* mo) {
    dual_pf_state = dual_pf2_state = {};
    static const AtariPlayfieldDesc pf_desc = {8, 8, 64, 64, 0};
    // Each later failure frees what was already started, newest first, so a non-zero return leaves
    // nothing for the caller to stop.
    if (atari_pf_init(&pf_desc)) return 1;
    if (atari_pf2_init(&pf_desc)) {
        atari_pf_free();
        return 1;
    }
    if (atari_mo_init(mo)) {
        atari_pf2_free();
        atari_pf_free();
        return 1;
    }
    return 0;
}

void atari_dual_pf_stop() {
    atari_pf2_free();
    atari_pf_mo_free();
}

void atari_dual_pf_scroll(int32_t scanline) {
    const AtariVideoControlState& vc = atari_video_control_state;
    // The first playfield takes the low three bits of the second's scroll as fine scroll:
    // pf_xscroll 100 and pf2_xscroll 13 give 105 for the first and 17 for the second.
    dual_pf_state.hscroll = vc.pf_xscroll + (vc.pf2_xscroll & 7);
    dual_pf_state.vscroll = vc.pf_yscroll;
    dual_pf2_state.hscroll = vc.pf2_xscroll + 4;
    dual_pf2_state.vscroll = vc.pf2_yscroll;
    atari_pf_update(&dual_pf_state, scanline);
    atari_pf2_update(&dual_pf2_state, scanline);
}

bool atari_dual_pf_frame_top(const uint8_t* alpha_ram, int32_t alpha_ram_size, int32_t scanline) {
    // 0x1000 bytes is exactly enough for the 64 link words at 0xF80, which end at 0xF80 + 128.
    if (!alpha_ram || alpha_ram_size < 0x1000) return false;
    if (scanline == 0) {
        uint16_t words[28];
        std::memcpy(words, alpha_ram + 0xF00, sizeof words);
        // The control block must be updated before the scrolls are recorded, since
        // atari_dual_pf_scroll reads them from it.
        atari_video_control_update(words);
        atari_dual_pf_scroll(0);
    }
    return true;
}

void atari_dual_pf_mo_band(const uint8_t* mo_ram, const uint8_t* alpha_ram, int32_t scanline) {
    uint16_t links[64];
    // The size is not checked here, so call this only after atari_dual_pf_frame_top has returned
    // true for the same RAM.
    std::memcpy(links, alpha_ram + 0xF80, sizeof links);
    atari_mo_update_by_band(mo_ram, atari_video_control_state.mo_yscroll, scanline, links);
}

AtariTileLayer atari_dual_pf_layer(int which, const uint8_t* ram, const uint8_t* colorram, uint32_t colour_base) {
    AtariTileLayer l;
    l.which = which;
    l.codes = ram;
    l.colours = colorram;
    // Both playfields share one colour word: 0x0503 gives raw colour 3 to the first and 5 to the
    // second.
    l.colour_shift = which ? 8 : 0;
    l.colour_base = colour_base;
    return l;
}

void atari_dual_pf_render(Bitmap* bitmap, const AtariTileLayer& first, const AtariTileLayer& second, bool remapped) {
    if (remapped) {
        // Cached pixels were drawn with the old pens, so a remap marks all 0x1000 (64 x 64) tiles
        // of both caches.
        std::memset(atari_pf_dirty, 1, 0x1000);
        std::memset(atari_pf2_dirty, 1, 0x1000);
    }
    // The opaque layer must go first; drawn second, it would cover the other completely.
    atari_layer_render(first, bitmap, AtariRedraw::dirty, false);
    atari_layer_render(second, bitmap, AtariRedraw::dirty, true);
}
