// Hydra and Pit Fighter video.
//
// Covers: the fifth playfield plane merged at video start, per-scanline
// scroll and tile bank, the cached playfield redrawn by bank, run-length
// objects by priority (the lowest number on top among equals), the
// alphanumerics, the per-frame colour usage and the checksum request.
#include "boardvideo/hydra.h"

#include <cstring>

#include "boardlogic/atari_support.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// Draws a scrolled playfield, scaled run-length objects and an alphanumerics layer, in that order.
// During the frame hydra_scanline_update reads scroll and bank words from alphanumerics columns 48
// to 63 and passes each line's state to atari_pf_update. At the update atari_pf_process runs twice
// over that state, first to count colours and then to draw, with the cached tiles invalidated in
// between if the pens changed. atari_pf_dirty holds the bank each cached tile was drawn with, or
// 0xFF for a tile to redraw, and atari_pf_visit the tiles seen in the last update.
uint8_t* hydra_mo_ram = nullptr;
uint8_t* hydra_pf_ram = nullptr;
uint8_t* hydra_alpha_ram = nullptr;
HydraMoParams hydra_mo_params = {{0, 255, 0, 239}, 10, 0};
int32_t hydra_mocont = 0;
const uint16_t hydra_checksum_words[16] = {};

namespace {

constexpr uint32_t FIFTH_PLANE = 0x80000;
AtariPlayfieldState pf_state{};
bool video_running = false;

uint16_t load(const uint8_t* ram, uint32_t offset) {
    uint16_t v = 0;
    // Copying the bytes avoids an unaligned or aliased access; memory not yet handed over reads as
    // 0.
    if (ram) std::memcpy(&v, ram + offset, 2);
    return v;
}

uint16_t pf_word(int32_t i) { return load(hydra_pf_ram, uint32_t(2 * i)); }
uint16_t alpha_word(int32_t row, int32_t col) { return load(hydra_alpha_ram, uint32_t(2 * (row * 64 + col))); }
uint16_t mo_word(int32_t n, int32_t w) { return load(hydra_mo_ram, uint32_t(16 * n + 2 * w)); }
// The bank supplies code bits 12 to 14: word 0x5123 in bank 3 is tile 0x3123, the 5 being its
// colour.
uint32_t tile_code(uint16_t word, int32_t bank) { return (uint32_t(bank & 7) << 12) | (word & 0xFFFu); }

template <typename Visit>
void each_tile(const ClipRect* tiles, Visit visit) {
    // The maximum is exclusive and the walk wraps at 64, hence != and not <: 60 to 4 visits 60 to
    // 63, then 0 to 3. Equal bounds visit nothing.
    for (int32_t row = tiles->min_y; row != tiles->max_y; row = (row + 1) & 63)
        for (int32_t col = tiles->min_x; col != tiles->max_x; col = (col + 1) & 63) visit(col, row);
}

// Bit 4 of every playfield pixel from the fifth-plane bytes (one a tile row,
// the leftmost pixel in bit 7); the pen usage follows.
void merge_fifth_plane() {
    GraphicsSet* gfx = Machine->gfx[0];
    const uint8_t* plane = memory_region_base(MEMREGION_GFX1);
    const int64_t size = plane ? memory_region_size(MEMREGION_GFX1) : 0;
    if (!gfx || !gfx->gfxdata) return;
    for (int32_t t = 0; t < gfx->total_elements; t++) {
        uint32_t usage = 0;
        for (int32_t row = 0; row < 8; row++) {
            const int64_t at = FIFTH_PLANE + 8 * int64_t(t) + row;
            // Tiles beyond the end of the region get a clear fifth bit and stay within pens 0 to
            // 15.
            const uint8_t bits = at < size ? plane[at] : 0;
            uint8_t* line = gfx->gfxdata + size_t(t) * size_t(gfx->char_modulo) + size_t(row * gfx->line_modulo);
            for (int32_t x = 0; x < 8; x++) {
                // Bit 4 is replaced, not toggled, so a second merge gives the same pixels. With
                // bits = 0x80 a leftmost pixel of 3 becomes 0x13.
                line[x] = uint8_t((line[x] & 0x0F) | (((bits >> (7 - x)) & 1) << 4));
                usage |= 1u << line[x];
            }
        }
        if (gfx->pen_usage) gfx->pen_usage[t] = usage;
    }
}

void pf_color_usage(const ClipRect*, const ClipRect* tiles, const AtariPlayfieldState* s, void* param) {
    uint32_t* usage = static_cast<uint32_t*>(param);
    each_tile(tiles, [&](int32_t col, int32_t row) {
        const int32_t i = row * 64 + col;
        const uint16_t word = pf_word(i);
        usage[(word >> 12) & 7] |= gfx_pen_usage(Machine->gfx[0], tile_code(word, s->param0));
        // The visit map still describes the previous update here. A tile that was off screen then
        // did not have its colours counted, so its cached pixels may use stale pens and it is
        // redrawn.
        if (!atari_pf_visit[i]) atari_pf_dirty[i] = 0xFF;
    });
}

void render_playfield(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState* s, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    each_tile(tiles, [&](int32_t col, int32_t row) {
        const int32_t i = row * 64 + col;
        // Banks run from 0 to 7, so 0xFF never matches. If the same tile shows in two bands with
        // different banks, it is redrawn for each one; this works because the band is copied out
        // below before the next is rendered.
        if (atari_pf_dirty[i] != s->param0) {
            const uint16_t word = pf_word(i);
            drawgfx(atari_pf_bitmap, Machine->gfx[0], tile_code(word, s->param0), (word >> 12) & 7u, word >> 15, 0,
                    col * 8, row * 8, nullptr, TRANSPARENCY_OPAQUE, 0);
            atari_pf_dirty[i] = uint8_t(s->param0);
        }
        atari_pf_visit[i] = 1;
    });
    const int x = -s->hscroll, y = -s->vscroll;
    bitmap_blit_scrolled(dest, atari_pf_bitmap, 1, &x, 1, &y, clip, TRANSPARENCY_OPAQUE, 0);
}

bool object_shown(int32_t n) {
    // Three things hide an object: priority 0, scale 0, or a code past the end of atari_rle_info.
    // The last test also guards the table lookups made by the callers.
    const uint16_t priority = load(hydra_mo_ram, uint32_t(16 * n + hydra_mo_params.priority_offset)) & 0xFF;
    return priority && mo_word(n, 4) && int32_t(mo_word(n, 0) & 0x7FFF) < atari_rle_count;
}

bool update_palette() {
    uint32_t pf_usage[8] = {};
    uint16_t alpha_usage[16] = {};
    uint8_t mo_usage[320] = {};
    palette_reset_used_colors();
    atari_pf_process(pf_color_usage, pf_usage, &Machine->drv->visible_area);
    for (int32_t n = 0; hydra_mo_ram && n < 256; n++) {
        if (!object_shown(n)) continue;
        const AtariRleInfo& info = atari_rle_info[mo_word(n, 0) & 0x7FFF];
        const int32_t colour = mo_word(n, 1) & 0xFF;
        // An object's base colour is any of 0 to 255 and it has up to 64 pens, so the highest
        // index is 255 + 63 = 318, which fits the 320 entries.
        const int32_t pens = info.bpp >= 6 ? 64 : info.bpp >= 5 ? 32 : 16;
        for (int32_t p = 0; p < pens && colour + p < 320; p++)
            if (info.pen_usage[p / 32] & (1u << (p % 32))) mo_usage[colour + p] = 1;
    }
    for (int32_t row = 0; row < 30; row++)
        for (int32_t col = 0; col < 42; col++) {
            const uint16_t w = alpha_word(row, col);
            alpha_usage[w >> 12] |= uint16_t(gfx_pen_usage(Machine->gfx[1], w & 0xFFFu));
        }
    if (!colors_in_use) return false;
    constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    // Palette layout: alphanumerics from 256, objects from 512, playfield from 768 with 32 pens a
    // colour.
    for (int32_t k = 0; k < 8; k++)
        for (int32_t p = 0; p < 32; p++)
            if (pf_usage[k] & (1u << p)) colors_in_use[768 + 32 * k + p] = USED;
    for (int32_t b = 0; b < 256; b++)
        if (mo_usage[b]) colors_in_use[512 + b] = USED;
    for (int32_t k = 0; k < 16; k++) {
        if (!alpha_usage[k]) continue;
        // Pen 0 of colours 0 to 7 is see-through. Colours 8 to 15 have bit 15 of the word set,
        // which hydra_video_update draws opaque, so there pen 0 is a real colour and counts only
        // if used.
        if (k < 8) colors_in_use[256 + 16 * k] = USED | COLOR_USE_TRANSPARENT;
        else if (alpha_usage[k] & 1) colors_in_use[256 + 16 * k] = USED;
        for (int32_t p = 1; p < 16; p++)
            if (alpha_usage[k] & (1u << p)) colors_in_use[256 + 16 * k + p] = USED;
    }
    // A non-null result means pens moved, and the caller must then discard the cached playfield.
    return palette_apply_changes() != nullptr;
}

void draw_objects(Bitmap* bitmap) {
    // One linked list per priority value, -1 ending each. Objects are pushed at the head in rising
    // order, so each list runs from the highest number to the lowest and the lowest is drawn last,
    // on top.
    int16_t head[256], next[256];
    for (int16_t& h : head) h = -1;
    for (int32_t n = 0; n < 256; n++) {
        const int32_t priority = load(hydra_mo_ram, uint32_t(16 * n + hydra_mo_params.priority_offset)) & 0xFF;
        next[n] = head[priority];
        head[priority] = int16_t(n);
    }
    // Higher priorities are drawn later and cover lower ones; list 0 is skipped because priority 0
    // means hidden.
    for (int32_t priority = 1; priority < 256; priority++)
        for (int32_t n = head[priority]; n >= 0; n = next[n]) {
            if (!object_shown(n)) continue;
            const uint16_t w0 = mo_word(n, 0);
            // Positions are signed with six fraction bits: 0x0280 is 10 and 0xFFC0 is -1. X counts
            // from the left edge of the clip.
            const int32_t x = hydra_mo_params.clip.min_x + (int16_t(mo_word(n, 2)) >> 6);
            const int32_t y = int16_t(mo_word(n, 3)) >> 6;
            const int32_t scale = mo_word(n, 4);
            atari_rle_render(bitmap, &atari_rle_info[w0 & 0x7FFF], mo_word(n, 1) & 0xFF, w0 >> 15, x, y, scale, scale,
                             &hydra_mo_params.clip);
        }
}

}  // namespace

int32_t hydra_video_start() {
    // Stays false until both helpers are ready, so scanline and screen updates do nothing after a
    // failed start.
    video_running = false;
    pf_state = {};
    hydra_mocont = 0;
    merge_fifth_plane();
    if (atari_rle_init(int32_t(MEMREGION_GFX3), 512)) return 1;
    static const AtariPlayfieldDesc pf_desc = {8, 8, 64, 64, 0};
    if (atari_pf_init(&pf_desc)) {
        // The run-length tables were already set up, so a failure here has to release them before
        // reporting it.
        atari_rle_free();
        return 1;
    }
    video_running = true;
    return 0;
}

void hydra_video_stop() {
    video_running = false;
    atari_rle_free();
    atari_pf_free();
}

void hydra_video_update(Bitmap* bitmap, int32_t) {
    if (!video_running || !atari_pf_dirty || !hydra_pf_ram || !hydra_mo_ram) return;
    // A first object of 15 followed by four zero words is a request and not a picture. The sixteen
    // words written back cover objects 0 and 1, at 16 bytes each.
    if (mo_word(0, 0) == 15 && !mo_word(0, 1) && !mo_word(0, 2) && !mo_word(0, 3) && !mo_word(0, 4)) {
        std::memcpy(hydra_mo_ram, hydra_checksum_words, sizeof hydra_checksum_words);
        logerror("Wrote checksums\n");
    }
    // Must come before the visit map is cleared, since pf_color_usage compares against the
    // previous update's visits.
    if (update_palette()) std::memset(atari_pf_dirty, 0xFF, 64 * 64);
    std::memset(atari_pf_visit, 0, 64 * 64);
    atari_pf_process(render_playfield, bitmap, &Machine->drv->visible_area);
    draw_objects(bitmap);
    for (int32_t row = 0; row < 30; row++)
        for (int32_t col = 0; col < 42; col++) {
            const uint16_t w = alpha_word(row, col);
            const bool opaque = (w & 0x8000) != 0;
            drawgfx(bitmap, Machine->gfx[1], w & 0xFFFu, w >> 12, 0, 0, col * 8, row * 8, nullptr,
                    opaque ? TRANSPARENCY_OPAQUE : TRANSPARENCY_ONE_PEN, 0);
        }
    atari_update_warnings(bitmap);
}

void hydra_pfram_w(uint32_t offset, uint32_t data) {
    if (!hydra_pf_ram || offset >= 0x2000) return;
    const uint32_t at = offset & ~1u;
    const uint16_t old = load(hydra_pf_ram, at);
    const uint16_t keep = uint16_t(data >> 16);
    // The upper half of data marks the bits to keep: 0xFF000012 written over 0xABCD leaves 0xAB12.
    const uint16_t now = uint16_t((old & keep) | (data & ~keep & 0xFFFFu));
    if (now == old) return;
    std::memcpy(hydra_pf_ram + at, &now, 2);
    // The offset limit of 0x2000 bytes gives 4096 words, one for each cell of the 64 x 64 cache.
    if (atari_pf_dirty) atari_pf_dirty[(at / 2) & 0xFFF] = 0xFF;
}

void hydra_mocont_w(uint32_t, uint32_t data) {
    logerror("MOCONT = %d (scan = %d)\n", int(data & 0xFFFF), current_scanline());
    hydra_mocont = int32_t(data & 0xFFFF);
}

void hydra_scanline_update(int32_t s) {
    if (!hydra_alpha_ram || !video_running || s < 0 || s / 8 >= 32) return;
    const int32_t row = s / 8;
    // Each character row holds eight word pairs, one per scanline. A word without bit 15 changes
    // nothing, so the last scroll or bank carries on down the screen.
    for (int32_t k = 0; k < 8; k++) {
        const uint16_t w1 = alpha_word(row, 48 + 2 * k), w2 = alpha_word(row, 49 + 2 * k);
        if (w1 & 0x8000) pf_state.hscroll = (hydra_mo_params.xscroll_offset + (w1 >> 6)) & 0x1FF;
        if (w2 & 0x8000) {
            int32_t t = s + k;
            if (t >= 256) t -= 256;
            pf_state.vscroll = ((w2 >> 6) - t) & 0x1FF;
            pf_state.param0 = w2 & 7;
        }
        atari_pf_update(&pf_state, s + k);
    }
}
