// Vindicators video.
//
// Covers: the alpha-margin scroll and bank commands, the cached playfield in
// colour pairs, motion objects captured band by band from the link table,
// the colour-pair shadow, the alpha layer and the per-frame colour usage.
// Leaves out: nothing the board is known to do.
#include "boardvideo/vindictr.h"

#include <cstring>

#include "boardlogic/atari_support.h"
#include "boardvideo/gauntlet.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// Draws a playfield, motion objects and an alpha layer whose scroll and tile bank can change from
// band to band down the screen. vindictr_scanline_tick reads commands from the unseen right part
// of the alpha RAM into pf_state and passes the state and the motion objects on to the shared
// Atari helpers. vindictr_video_update later plays these back: one pass collects the colours in
// use, the next ones draw. The playfield is cached in a bitmap with one dirty byte per tile, which
// pf_ram writes invalidate. The helpers call back into the scan and draw functions here with the
// clip, tile range and state for each band.
uint8_t* vindictr_pf_ram = nullptr;
uint8_t* vindictr_mo_ram = nullptr;
uint8_t* vindictr_alpha_ram = nullptr;

namespace {

constexpr int32_t WIDTH = 336, LINES = 240;

// The current scroll and tile bank (param0). The tick changes it, and mo_draw places objects by
// it.
AtariPlayfieldState pf_state{};
bool video_running = false;

uint16_t load(const uint8_t* ram, uint32_t offset) {
    uint16_t v = 0;
    if (ram) std::memcpy(&v, ram + offset, 2);
    return v;
}

// The playfield is stored column by column: column 2, row 5 is word 133, at byte 266.
uint16_t pf_word(int32_t column, int32_t row) { return load(vindictr_pf_ram, uint32_t((column * 64 + row) * 2)); }
uint32_t tile_code(uint16_t word, int32_t bank) { return uint32_t(bank * 0x1000) + (word & 0xFFFu); }
// Colours are even numbers from 16 to 30, each the first of a pair; a word of 0x3000 gives 22 and
// its partner is 23.
uint32_t pair_colour(uint16_t word) { return 16u + 2u * ((word >> 12) & 7u); }

// Walks a tile range that may wrap round the 64 x 64 map: from 60 to 3 it visits 60-63 and 0-2.
// The upper end is excluded and must lie within 0-63, since the walk ends only on meeting it
// exactly.
template <typename Visit>
void each_tile(const ClipRect* tiles, Visit visit) {
    for (int32_t row = tiles->min_y; row != tiles->max_y; row = (row + 1) & 63)
        for (int32_t col = tiles->min_x; col != tiles->max_x; col = (col + 1) & 63) visit(col, row);
}

void pf_color_scan(const ClipRect*, const ClipRect* tiles, const AtariPlayfieldState* state, void* param) {
    uint16_t* usage = static_cast<uint16_t*>(param);
    each_tile(tiles, [&](int32_t col, int32_t row) {
        const uint16_t word = pf_word(col, row);
        const uint32_t colour = pair_colour(word);
        const uint16_t mask = uint16_t(gfx_pen_usage(Machine->gfx[0], tile_code(word, state->param0)));
        // Both colours of the pair count as used, because the shadow may draw the same tile in the
        // partner colour.
        usage[colour & 31] |= mask;
        usage[(colour + 1) & 31] |= mask;
        const int32_t offs = col * 64 + row;
        // The visit marks are still those of the last frame here. A tile not shown then is drawn
        // afresh instead of being taken from the cache.
        if (!atari_pf_visit[offs]) atari_pf_dirty[offs] = 0xFF;
    });
}

void pf_band_draw(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState* state, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    each_tile(tiles, [&](int32_t col, int32_t row) {
        const int32_t offs = col * 64 + row;
        // The dirty byte holds the bank the tile was last drawn with, so a bank change redraws it
        // without any flagging. 0xFF matches no bank, as banks are 0-7.
        if (atari_pf_dirty[offs] != state->param0) {
            const uint16_t word = pf_word(col, row);
            drawgfx(atari_pf_bitmap, Machine->gfx[0], tile_code(word, state->param0), pair_colour(word), word >> 15,
                    0, col * 8, row * 8, nullptr, TRANSPARENCY_OPAQUE, 0);
            atari_pf_dirty[offs] = uint8_t(state->param0);
        }
        atari_pf_visit[offs] = 1;
    });
    const int x = -state->hscroll, y = -state->vscroll;
    bitmap_blit_scrolled(dest, atari_pf_bitmap, 1, &x, 1, &y, clip, TRANSPARENCY_OPAQUE, 0);
}

// Arguments for pf_shadow_draw; the bitmap is only borrowed.
struct Shadow {
    Bitmap* dest;
    uint32_t xor_value;
};

void pf_shadow_draw(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState* state, void* param) {
    const Shadow* s = static_cast<const Shadow*>(param);
    each_tile(tiles, [&](int32_t col, int32_t row) {
        const uint16_t word = pf_word(col, row);
        int32_t x = (col * 8 - state->hscroll) & 0x1FF;
        // Positions past the right edge move 512 back, so a tile partly off the left side is still
        // drawn: -3 wraps to 509 and returns to -3.
        if (x >= WIDTH) x -= 512;
        int32_t y = (row * 8 - state->vscroll) & 0x1FF;
        if (y >= LINES) y -= 512;
        // An exclusive-or with 1 turns the even colour into its partner; with 0 the colour stays
        // the same.
        drawgfx(s->dest, Machine->gfx[0], tile_code(word, state->param0), pair_colour(word) ^ s->xor_value,
                word >> 15, 0, x, y, clip, TRANSPARENCY_THROUGH, transparent_platform_pen);
    });
}

void mo_color_scan(const uint16_t* words, const ClipRect*, void* param) {
    uint16_t* usage = static_cast<uint16_t*>(param);
    const uint32_t first = words[0] & 0x7FFFu;
    // Width times height in tiles, with consecutive codes: a low byte of 0x11 means 3 x 2 = 6
    // tiles.
    const uint32_t n = uint32_t(((words[2] >> 3) & 7) + 1) * uint32_t((words[2] & 7) + 1);
    uint32_t mask = 0;
    for (uint32_t i = 0; i < n; i++) mask |= gfx_pen_usage(Machine->gfx[0], first + i);
    usage[words[1] & 15] |= uint16_t(mask);
}

void mo_draw(const uint16_t* words, const ClipRect* clip, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    const uint32_t colour = words[1] & 15;
    const int32_t h = (words[2] & 7) + 1, w = ((words[2] >> 3) & 7) + 1;
    const int flip = (words[2] >> 6) & 1;
    int32_t x = ((words[1] >> 7) - pf_state.hscroll) & 0x1FF;
    if (x >= WIDTH) x -= 512;
    int32_t y = (-pf_state.vscroll - (words[2] >> 7) - 8 * h) & 0x1FF;
    if (y >= LINES) y -= 512;
    ClipRect rect{x, x + 8 * w - 1, y, y + 8 * h - 1};
    if (rect.min_x < clip->min_x) rect.min_x = clip->min_x;
    if (rect.max_x > clip->max_x) rect.max_x = clip->max_x;
    if (rect.min_y < clip->min_y) rect.min_y = clip->min_y;
    if (rect.max_y > clip->max_y) rect.max_y = clip->max_y;
    uint32_t code = words[0] & 0x7FFFu;
    uint32_t mask = 0;
    const int32_t step = flip ? -8 : 8;
    // A flipped object starts with its rightmost column and steps left: three tiles wide at x =
    // 100, the columns go to 116, 108 and 100.
    const int32_t column_x = flip ? x + 8 * w - 8 : x;
    for (int32_t r = 0; r < h; r++, code += uint32_t(w)) {
        const int32_t ty = y + 8 * r;
        // Rows above the clip are skipped, but the loop step still moves the code on to the next
        // row.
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
    // Bit 1 stands for pen 1. Only an object with that pen among its drawn tiles, and with some
    // area left inside the clip, needs the playfield pass.
    if (!(mask & 2) || rect.min_x > rect.max_x || rect.min_y > rect.max_y) return;
    // Objects of colour 0 bring back the tiles in their own colour; the others use the partner
    // colour.
    Shadow s{dest, colour ? 1u : 0u};
    atari_pf_process(pf_shadow_draw, &s, &rect);
}

// The scans fill the usage tables that the marking step reads, so they must run first. A true
// result makes the update redraw the whole playfield cache.
bool mark_colors() {
    uint16_t mo_usage[16] = {}, pf_usage[32] = {};
    palette_reset_used_colors();
    atari_pf_process(pf_color_scan, pf_usage, &Machine->drv->visible_area);
    atari_mo_process(mo_color_scan, mo_usage);
    return gauntlet_mark_layer_colors(pf_usage, mo_usage, vindictr_alpha_ram);
}

}  // namespace

const AtariPlayfieldState& vindictr_pf_state() { return pf_state; }

int32_t vindictr_video_start() {
    // Stays false until the helpers are set up, so a failed start leaves the update and the motion
    // object capture switched off.
    video_running = false;
    pf_state = {};
    static const AtariPlayfieldDesc pf_desc = {8, 8, 64, 64, 0};
    static const AtariMotionObjectDesc mo_desc = {1024, 8, 2, 0, 3, 0, 1023, 0, 0};
    if (atari_pf_mo_init(&pf_desc, &mo_desc)) return 1;
    video_running = true;
    return 0;
}

void vindictr_video_stop() {
    video_running = false;
    atari_pf_mo_free();
}

void vindictr_video_update(Bitmap* bitmap, int32_t) {
    if (!video_running || !atari_pf_dirty || !vindictr_pf_ram) return;
    if (mark_colors()) std::memset(atari_pf_dirty, 0xFF, 0x1000);
    // Cleared only now, because mark_colors still needed the previous frame's marks; pf_band_draw
    // sets them again.
    std::memset(atari_pf_visit, 0, 0x1000);
    atari_pf_process(pf_band_draw, bitmap, &Machine->drv->visible_area);
    atari_mo_process(mo_draw, bitmap);
    gauntlet_alpha_draw(bitmap, vindictr_alpha_ram);  // the same alphanumerics layer
    atari_update_warnings(bitmap);
}

void vindictr_pf_ram_w(uint32_t offset, uint32_t data) {
    if (!vindictr_pf_ram || offset >= 0x2000) return;
    const uint32_t at = offset & 0x1FFE;
    const uint16_t old = load(vindictr_pf_ram, at);
    const uint16_t keep = uint16_t(data >> 16);
    // The upper half of data masks the bits to keep. With an old word of 0x1234, data 0x00FF5600
    // gives 0x5634.
    const uint16_t now = uint16_t((old & keep) | (data & ~keep & 0xFFFFu));
    if (now == old) return;
    std::memcpy(vindictr_pf_ram + at, &now, 2);
    if (atari_pf_dirty) atari_pf_dirty[at / 2] = 0xFF;
}

void vindictr_scanline_tick(int32_t s) {
    // The state is handed over before this line's commands are read, so they first count at the
    // next call.
    atari_pf_update(&pf_state, s);
    if (vindictr_mo_ram && vindictr_alpha_ram && video_running) {
        uint16_t links[64];
        std::memcpy(links, vindictr_alpha_ram + 0xF80, sizeof links);
        atari_mo_update_by_band(vindictr_mo_ram, pf_state.vscroll, s, links);
    }
    if (!vindictr_alpha_ram || s < 0 || s / 8 >= 31) return;
    const int32_t row = s / 8;
    // Column 42 starts at pixel 336, just past the visible width, so these cells can carry
    // commands. If a command repeats within a row, the last one wins.
    for (int32_t col = 42; col < 64; col++) {
        const uint16_t d = load(vindictr_alpha_ram, uint32_t((row * 64 + col) * 2));
        switch (d & 0x7E00) {
            case 0x7400: pf_state.param0 = d & 7; break;
            case 0x7600: pf_state.hscroll = d & 0x1FF; break;
            case 0x7E00: {
                int32_t v = s + 8;
                if (v >= 240) v -= 240;
                pf_state.vscroll = (d - v) & 0x1FF;
                break;
            }
            default: break;
        }
    }
}
