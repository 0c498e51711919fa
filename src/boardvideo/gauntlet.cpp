// Gauntlet board video (Gauntlet, Gauntlet II, Vindicators Part II).
//
// Covers: the cached playfield with band-wise scroll and bank, motion objects
// captured every 8 lines from the link table, the pen-1 shadow, the alpha
// layer and the per-frame colour usage. Leaves out: nothing the board is
// known to do.
#include "boardvideo/gauntlet.h"

#include <cstring>

#include "boardlogic/atari_support.h"
#include "boardvideo/atari_playfield.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

int32_t gauntlet_vindctr2_mode = 0;
uint8_t* gauntlet_pf_ram = nullptr;
uint8_t* gauntlet_mo_ram = nullptr;
uint8_t* gauntlet_alpha_ram = nullptr;
uint8_t* gauntlet_xscroll_ram = nullptr;
uint8_t* gauntlet_yscroll_ram = nullptr;

namespace {

constexpr int32_t WIDTH = 336, LINES = 240;

// The scroll and bank for the coming lines; the two scroll writers change it and hand it to
// atari_pf_update, which takes effect from a scanline.
AtariPlayfieldState pf_state{};
int32_t pf_color_base = 24;
bool video_running = false;
// The alphanumerics: 10-bit codes of set 1, the colour in bits 10-13 and 14.
constexpr AtariAlphaLayout ALPHA{0x3FF, 0, 0, 10, true, 1};

// Words are in host order and copied bytewise, so alignment does not matter; a RAM pointer still
// null reads as 0.
uint16_t load(const uint8_t* ram, uint32_t offset) {
    uint16_t v = 0;
    if (ram) std::memcpy(&v, ram + offset, 2);
    return v;
}

// The upper half of the data masks the bits to keep: 0xFF001234 over 0xABCD stores 0xAB34. The
// merged word is returned for the caller to decode.
uint16_t store(uint8_t* ram, uint32_t offset, uint32_t data) {
    const uint16_t keep = uint16_t(data >> 16);
    const uint16_t v = uint16_t((load(ram, offset) & keep) | (data & ~keep & 0xFFFFu));
    if (ram) std::memcpy(ram + offset, &v, 2);
    return v;
}

// The map runs down the columns: column 2, row 3 is word 131.
uint16_t pf_word(int32_t column, int32_t row) { return load(gauntlet_pf_ram, uint32_t((column * 64 + row) * 2)); }
// Bit 11 is inverted before the bank is added: word 0 in bank 1 is tile 0x1800.
uint32_t tile_code(uint16_t word, int32_t bank) { return uint32_t(bank * 0x1000) + ((word & 0xFFFu) ^ 0x800u); }
int32_t hscroll_now() { return load(gauntlet_xscroll_ram, 0) & 0x1FF; }
int32_t vscroll_now() { return (load(gauntlet_yscroll_ram, 0) >> 7) & 0x1FF; }

// Walks the tiles of a band's rectangle (columns and rows modulo 64).
template <typename Visit>
void each_tile(const ClipRect* tiles, Visit visit) {
    // The end is exclusive and tested with != so that a range can wrap: 60 to 4 visits 60-63 and
    // then 0-3. Equal ends visit nothing.
    for (int32_t row = tiles->min_y; row != tiles->max_y; row = (row + 1) & 63) {
        for (int32_t col = tiles->min_x; col != tiles->max_x; col = (col + 1) & 63) visit(col, row);
    }
}

void pf_color_scan(const ClipRect*, const ClipRect* tiles, const AtariPlayfieldState* state, void* param) {
    uint16_t* usage = static_cast<uint16_t*>(param);
    each_tile(tiles, [&](int32_t col, int32_t row) {
        const uint16_t word = pf_word(col, row);
        const int32_t colour = pf_color_base + ((word >> 12) & 7);
        const uint16_t mask = uint16_t(gfx_pen_usage(Machine->gfx[0], tile_code(word, state->param0)));
        usage[colour & 31] |= mask;
        // The shadow redraws tiles with bit 3 of the colour flipped, so tile colour 26 also needs
        // the pens of 18.
        usage[(colour ^ 8) & 31] |= mask;
        const int32_t offs = col * 64 + row;
        // The visit flags still describe the previous update here. A cell that was off screen then
        // is forced to redraw, as its pens were not being tracked.
        if (!atari_pf_visit[offs]) atari_pf_dirty[offs] = 0xFF;
    });
}

void pf_band_draw(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState* state, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    each_tile(tiles, [&](int32_t col, int32_t row) {
        const int32_t offs = col * 64 + row;
        // The dirty byte holds the bank the cell was last drawn with, so a bank change redraws it
        // too; 0xFF matches none of the banks 0-3.
        if (atari_pf_dirty[offs] != state->param0) {
            const uint16_t word = pf_word(col, row);
            drawgfx(atari_pf_bitmap, Machine->gfx[0], tile_code(word, state->param0),
                    uint32_t(pf_color_base + ((word >> 12) & 7)), word >> 15, 0, col * 8, row * 8, nullptr,
                    TRANSPARENCY_OPAQUE, 0);
            atari_pf_dirty[offs] = uint8_t(state->param0);
        }
        atari_pf_visit[offs] = 1;
    });
    // The cached bitmap is shifted against the scroll, and the clip limits the copy to this band's
    // lines.
    const int x = -state->hscroll, y = -state->vscroll;
    bitmap_blit_scrolled(dest, atari_pf_bitmap, 1, &x, 1, &y, clip, TRANSPARENCY_OPAQUE, 0);
}

struct Shadow {
    Bitmap* dest;
    uint32_t xor_value;
};

// Redraws playfield tiles in the altered colour through the screen pixels that hold the
// transparent pen, which are those left by pen 1 of the motion object just drawn.
void pf_shadow_draw(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState* state, void* param) {
    const Shadow* s = static_cast<const Shadow*>(param);
    each_tile(tiles, [&](int32_t col, int32_t row) {
        const uint16_t word = pf_word(col, row);
        // Positions wrap at 512, and those past the right edge become negative so that partly
        // visible tiles survive: column 0 with scroll 4 gives 508, then -4.
        int32_t x = (col * 8 - state->hscroll) & 0x1FF;
        if (x >= WIDTH) x -= 512;
        int32_t y = (row * 8 - state->vscroll) & 0x1FF;
        if (y >= LINES) y -= 512;
        drawgfx(s->dest, Machine->gfx[0], tile_code(word, state->param0),
                uint32_t(pf_color_base + ((word >> 12) & 7)) ^ s->xor_value, word >> 15, 0, x, y, clip,
                TRANSPARENCY_THROUGH, transparent_platform_pen);
    });
}

void mo_color_scan(const uint16_t* words, const ClipRect*, void* param) {
    uint16_t* usage = static_cast<uint16_t*>(param);
    const uint32_t first = (words[0] & 0x7FFFu) ^ 0x800u;
    // The tile count is width times height, and the codes are consecutive: a size field of 0x0A is
    // 2 wide and 3 high, so 6 tiles.
    const uint32_t n = uint32_t(((words[2] >> 3) & 7) + 1) * uint32_t((words[2] & 7) + 1);
    uint32_t mask = 0;
    for (uint32_t i = 0; i < n; i++) mask |= gfx_pen_usage(Machine->gfx[0], first + i);
    usage[words[1] & 15] |= uint16_t(mask);
}

void mo_draw(const uint16_t* words, const ClipRect* clip, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    const uint32_t colour = words[1] & 15;
    int32_t x = 0, y = 0, column_x = 0;
    gauntlet_mo_position(words, &x, &y, &column_x);
    const int32_t h = (words[2] & 7) + 1, w = ((words[2] >> 3) & 7) + 1;
    const int flip = (words[2] >> 6) & 1;
    ClipRect rect{x, x + 8 * w - 1, y, y + 8 * h - 1};
    if (rect.min_x < clip->min_x) rect.min_x = clip->min_x;
    if (rect.max_x > clip->max_x) rect.max_x = clip->max_x;
    if (rect.min_y < clip->min_y) rect.min_y = clip->min_y;
    if (rect.max_y > clip->max_y) rect.max_y = clip->max_y;
    uint32_t code = (words[0] & 0x7FFFu) ^ 0x800u;
    uint32_t mask = 0;
    // A flipped object starts at its rightmost column and works left, while the codes still count
    // up.
    const int32_t step = flip ? -8 : 8;
    for (int32_t r = 0; r < h; r++, code += uint32_t(w)) {
        const int32_t ty = y + 8 * r;
        // A row wholly above the clip is skipped, yet the loop still advances the code by a full
        // row, which keeps later rows on the right tiles.
        if (ty <= clip->min_y - 8) continue;
        if (ty > clip->max_y) break;
        for (int32_t c = 0; c < w; c++) {
            const int32_t tx = column_x + step * c;
            if (tx < -7 || tx > WIDTH - 1) continue;
            drawgfx(dest, Machine->gfx[0], code + uint32_t(c), colour, flip, 0, tx, ty, clip, TRANSPARENCY_ONE_PEN,
                    0);
            mask |= gfx_pen_usage(Machine->gfx[0], code + uint32_t(c));
        }
    }
    // Bit 1 of the mask is pen 1, gathered only from tiles actually drawn; without it there is
    // nothing to shade.
    if (!(mask & 2) || rect.min_x > rect.max_x || rect.min_y > rect.max_y) return;
    // A value of 0 redraws the playfield in its own colour, so pen 1 becomes a hole instead of a
    // shadow.
    Shadow s{dest, (gauntlet_vindctr2_mode && colour == 0) ? 0u : 8u};
    atari_pf_process(pf_shadow_draw, &s, &rect);
}

// The old usage must be reset before the scans, and the result is true when the palette had to
// reassign pens.
bool mark_colors() {
    uint16_t mo_usage[16] = {}, pf_usage[32] = {};
    palette_reset_used_colors();
    const ClipRect& visible = Machine->drv->visible_area;
    atari_pf_process(pf_color_scan, pf_usage, &visible);
    atari_mo_process(mo_color_scan, mo_usage);
    return gauntlet_mark_layer_colors(pf_usage, mo_usage, gauntlet_alpha_ram);
}

}  // namespace

// The stored height counts up from the bottom edge, hence the subtraction of 8 * h: one tile high
// with everything else 0 gives 504, then -8. A flipped object 3 tiles wide at x 100 starts its
// first column at 116.
void gauntlet_mo_position(const uint16_t* words, int32_t* x, int32_t* y, int32_t* first_column_x) {
    const int32_t h = (words[2] & 7) + 1, w = ((words[2] >> 3) & 7) + 1;
    int32_t px = ((words[1] >> 7) - hscroll_now()) & 0x1FF;
    if (px >= WIDTH) px -= 512;
    int32_t py = (-vscroll_now() - (words[2] >> 7) - 8 * h) & 0x1FF;
    if (py >= LINES) py -= 512;
    *x = px;
    *y = py;
    *first_column_x = ((words[2] >> 6) & 1) ? px + 8 * w - 8 : px;
}

int32_t gauntlet_video_start() {
    video_running = false;
    pf_state = {};
    // The mode must be set before starting, as the base colour is chosen only here.
    pf_color_base = gauntlet_vindctr2_mode ? 16 : 24;
    static const AtariPlayfieldDesc pf_desc = {8, 8, 64, 64, 0};
    static const AtariMotionObjectDesc mo_desc = {1024, 2, 0x800, 3, 3, 0, 1023, 0, 0};
    if (atari_pf_mo_init(&pf_desc, &mo_desc)) return 1;
    video_running = true;
    return 0;
}

void gauntlet_video_stop() {
    video_running = false;
    atari_pf_mo_free();
}

void gauntlet_video_update(Bitmap* bitmap, int32_t) {
    if (!video_running || !atari_pf_dirty || !gauntlet_pf_ram) return;
    // Cached cells contain pen values, so reassigned pens make the whole cache stale.
    if (mark_colors()) std::memset(atari_pf_dirty, 0xFF, 0x1000);
    // The flags may be cleared only after mark_colors, which reads the previous frame's.
    std::memset(atari_pf_visit, 0, 0x1000);
    atari_pf_process(pf_band_draw, bitmap, &Machine->drv->visible_area);
    atari_mo_process(mo_draw, bitmap);
    gauntlet_alpha_draw(bitmap, gauntlet_alpha_ram);
    atari_update_warnings(bitmap);
}

bool gauntlet_mark_layer_colors(const uint16_t* pf_usage, const uint16_t* mo_usage, const uint8_t* alpha_ram) {
    uint32_t alpha_usage[64] = {};
    atari_alpha_scan_colors(alpha_ram, ALPHA, alpha_usage);
    if (!colors_in_use) return false;
    constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    // Both base colours, with or without the shadow's flip of bit 3, fall within 16-31, so lower
    // groups need no check.
    for (int32_t c = 16; c < 32; c++)
        for (int32_t p = 0; p < 16; p++)
            if (pf_usage[c] & (1u << p)) colors_in_use[0x100 + 16 * c + p] = USED;
    for (int32_t c = 0; c < 16; c++) {
        if (!mo_usage[c]) continue;
        // Pens 0 and 1 both get the transparent pen; for pen 1 that is the mark the shadow pass
        // later draws through.
        colors_in_use[0x100 + 16 * c] = colors_in_use[0x101 + 16 * c] = USED | COLOR_USE_TRANSPARENT;
        for (int32_t p = 2; p < 16; p++)
            if (mo_usage[c] & (1u << p)) colors_in_use[0x100 + 16 * c + p] = USED;
    }
    atari_mark_colors(0, alpha_usage, 64, 4, 0);
    return palette_apply_changes() != nullptr;
}

void gauntlet_alpha_draw(Bitmap* bitmap, const uint8_t* alpha_ram) { atari_alpha_draw(bitmap, alpha_ram, ALPHA); }

void gauntlet_xscroll_w(uint32_t offset, uint32_t data) {
    if (!gauntlet_xscroll_ram) return;
    // The mask with 0 sends every offset to the first word.
    const uint16_t word = store(gauntlet_xscroll_ram, offset & 0, data);
    pf_state.hscroll = word & 0x1FF;
    atari_pf_update(&pf_state, current_scanline());
}

// One word carries both values: 0x0482 is scroll 9 and bank 2. Passing the current scanline lets
// lines already shown keep their old settings.
void gauntlet_yscroll_bank_w(uint32_t offset, uint32_t data) {
    if (!gauntlet_yscroll_ram) return;
    const uint16_t word = store(gauntlet_yscroll_ram, offset & 0, data);
    pf_state.vscroll = (word >> 7) & 0x1FF;
    pf_state.param0 = word & 3;
    atari_pf_update(&pf_state, current_scanline());
}

void gauntlet_pf_ram_w(uint32_t offset, uint32_t data) {
    if (!gauntlet_pf_ram || offset >= 0x2000) return;
    const uint32_t at = offset & 0x1FFE;
    const uint16_t old = load(gauntlet_pf_ram, at);
    const uint16_t keep = uint16_t(data >> 16);
    const uint16_t now = uint16_t((old & keep) | (data & ~keep & 0xFFFFu));
    // An unchanged word returns early, which spares the cell a needless redraw.
    if (now == old) return;
    std::memcpy(gauntlet_pf_ram + at, &now, 2);
    if (atari_pf_dirty) atari_pf_dirty[at / 2] = 0xFF;
}

// The 64 link words fill the end of alpha RAM from 0xF80 to 0xFFF, so that RAM must span 0x1000
// bytes. The vertical scroll is the one in force at the time of the call.
void gauntlet_mo_band_capture(int32_t scanline) {
    if (!gauntlet_mo_ram || !gauntlet_alpha_ram || !video_running) return;
    uint16_t links[64];
    std::memcpy(links, gauntlet_alpha_ram + 0xF80, sizeof links);
    atari_mo_update_by_band(gauntlet_mo_ram, vscroll_now(), scanline, links);
}
