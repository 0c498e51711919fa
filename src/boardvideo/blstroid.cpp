// Blasteroids board video.
//
// Covers: the cached screen-sized playfield redrawn only where tiles changed
// (or the pens were remapped), the whole frame's objects captured at line 0,
// playfield colours of empty priority mask drawn back over every object, the
// per-frame colour usage. Leaves out: nothing the board is known to do.
#include "boardvideo/blstroid.h"

#include <cstring>

#include "boardlogic/atari_support.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

uint8_t* blstroid_pf_ram = nullptr;
uint8_t* blstroid_mo_ram = nullptr;
uint32_t blstroid_priority_masks[8] = {};

namespace {

constexpr int32_t WIDTH = 640, LINES = 240, TILES = 2048;

bool video_running = false;

uint16_t load(const uint8_t* ram, uint32_t offset) {
    uint16_t v = 0;
    if (ram) std::memcpy(&v, ram + offset, 2);
    return v;
}

uint16_t pf_word(int32_t index) { return load(blstroid_pf_ram, uint32_t(index) * 2); }

// Walks the tiles of a band's rectangle (columns and rows modulo 64).
template <typename Visit>
void each_tile(const ClipRect* tiles, Visit visit) {
    for (int32_t row = tiles->min_y; row != tiles->max_y; row = (row + 1) & 63) {
        for (int32_t col = tiles->min_x; col != tiles->max_x; col = (col + 1) & 63) visit(row * 64 + col, col, row);
    }
}

void pf_color_scan(const ClipRect*, const ClipRect* tiles, const AtariPlayfieldState*, void* param) {
    uint16_t* usage = static_cast<uint16_t*>(param);
    each_tile(tiles, [&](int32_t index, int32_t, int32_t) {
        const uint16_t word = pf_word(index);
        usage[word >> 13] |= uint16_t(gfx_pen_usage(Machine->gfx[0], word & 0x1FFF));
    });
}

void pf_band_draw(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState*, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    each_tile(tiles, [&](int32_t index, int32_t col, int32_t row) {
        if (!atari_pf_dirty[index]) return;
        const uint16_t word = pf_word(index);
        drawgfx(atari_pf_bitmap, Machine->gfx[0], word & 0x1FFF, word >> 13, 0, 0, col * 16, row * 8, nullptr,
                TRANSPARENCY_OPAQUE, 0);
        atari_pf_dirty[index] = 0;
    });
    const int zero = 0;
    bitmap_blit_scrolled(dest, atari_pf_bitmap, 1, &zero, 1, &zero, clip, TRANSPARENCY_OPAQUE, 0);
}

void pf_priority_draw(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState*, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    each_tile(tiles, [&](int32_t index, int32_t col, int32_t row) {
        const uint16_t word = pf_word(index);
        if (blstroid_priority_masks[word >> 13]) return;
        drawgfx(dest, Machine->gfx[0], word & 0x1FFF, word >> 13, 0, 0, col * 16, row * 8, clip,
                TRANSPARENCY_OPAQUE, 0);
    });
}

void mo_color_scan(const uint16_t* words, const ClipRect*, void* param) {
    uint16_t* usage = static_cast<uint16_t*>(param);
    const uint32_t first = words[1] & 0x3FFF;
    const uint32_t h = uint32_t(words[0] & 0xF) + 1;
    uint32_t mask = 0;
    for (uint32_t i = 0; i < h; i++) mask |= gfx_pen_usage(Machine->gfx[1], first + i);
    usage[words[3] & 15] |= uint16_t(mask);
}

void mo_draw(const uint16_t* words, const ClipRect* clip, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    int32_t x = 0, y = 0;
    blstroid_mo_position(words, &x, &y);
    if (x < -15 || x > WIDTH - 1) return;
    const int32_t h = (words[0] & 0xF) + 1;
    const int hflip = words[1] >> 15, vflip = (words[1] >> 14) & 1;
    const uint32_t code = words[1] & 0x3FFF, colour = words[3] & 15;
    ClipRect rect{x, x + 15, y, y + 8 * h - 1};
    if (rect.min_x < clip->min_x) rect.min_x = clip->min_x;
    if (rect.max_x > clip->max_x) rect.max_x = clip->max_x;
    if (rect.min_y < clip->min_y) rect.min_y = clip->min_y;
    if (rect.max_y > clip->max_y) rect.max_y = clip->max_y;
    if (x > clip->min_x - 16 && x <= clip->max_x) {
        for (int32_t i = 0; i < h; i++) {
            const int32_t ty = vflip ? y + 8 * (h - 1) - 8 * i : y + 8 * i;
            if (ty <= clip->min_y - 8) continue;
            if (ty > clip->max_y) {
                if (vflip) continue;  // flipped tiles climb: later ones may still be in the band
                break;
            }
            drawgfx(dest, Machine->gfx[1], code + uint32_t(i), colour, hflip, vflip, x, ty, clip,
                    TRANSPARENCY_ONE_PEN, 0);
        }
    }
    if (rect.min_x > rect.max_x || rect.min_y > rect.max_y) return;
    atari_pf_process(pf_priority_draw, dest, &rect);
}

bool mark_colors() {
    uint16_t pf_usage[8] = {}, mo_usage[16] = {};
    palette_reset_used_colors();
    atari_pf_process(pf_color_scan, pf_usage, &Machine->drv->visible_area);
    atari_mo_process(mo_color_scan, mo_usage);
    if (!colors_in_use) return false;
    constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    for (int32_t c = 0; c < 8; c++)
        for (int32_t p = 0; p < 16; p++)
            if (pf_usage[c] & (1u << p)) colors_in_use[0x100 + 16 * c + p] = USED;
    for (int32_t c = 0; c < 16; c++) {
        if (!mo_usage[c]) continue;
        colors_in_use[16 * c] = USED | COLOR_USE_TRANSPARENT;
        for (int32_t p = 1; p < 16; p++)
            if (mo_usage[c] & (1u << p)) colors_in_use[16 * c + p] = USED;
    }
    return palette_apply_changes() != nullptr;
}

}  // namespace

void blstroid_mo_position(const uint16_t* words, int32_t* x, int32_t* y) {
    int32_t px = 2 * (words[3] >> 7);
    if (words[3] >= 0xA000) px -= 1024;
    const int32_t h = (words[0] & 0xF) + 1;
    int32_t py = (-(words[0] >> 7) - 8 * h) & 0x1FF;
    if (py >= LINES) py -= 512;
    *x = px;
    *y = py;
}

int32_t blstroid_video_start() {
    video_running = false;
    std::memset(blstroid_priority_masks, 0, sizeof blstroid_priority_masks);
    static const AtariPlayfieldDesc pf_desc = {16, 8, 64, 64, 1};
    static const AtariMotionObjectDesc mo_desc = {512, 8, 2, 0, 2, 3, 511, 0, 0};
    if (atari_pf_mo_init(&pf_desc, &mo_desc)) return 1;
    std::memset(atari_pf_dirty, 1, TILES);
    video_running = true;
    return 0;
}

void blstroid_video_stop() {
    video_running = false;
    atari_pf_mo_free();
}

void blstroid_video_update(Bitmap* bitmap, int32_t) {
    if (!video_running || !atari_pf_dirty || !blstroid_pf_ram) return;
    if (mark_colors()) std::memset(atari_pf_dirty, 1, TILES);
    atari_pf_process(pf_band_draw, bitmap, &Machine->drv->visible_area);
    atari_mo_process(mo_draw, bitmap);
    atari_update_warnings(bitmap);
}

void blstroid_pf_ram_w(uint32_t offset, uint32_t data) {
    if (!blstroid_pf_ram || offset >= 0x1000) return;
    const uint32_t at = offset & 0xFFE;
    const uint16_t old = load(blstroid_pf_ram, at);
    const uint16_t keep = uint16_t(data >> 16);
    const uint16_t now = uint16_t((old & keep) | (data & ~keep & 0xFFFFu));
    if (now == old) return;
    std::memcpy(blstroid_pf_ram + at, &now, 2);
    if (atari_pf_dirty) atari_pf_dirty[at / 2] = 1;
}

// The priority RAM is write-only and one bit wide: each word sets one bit of
// one colour's mask (the keep-mask plays no part).
void blstroid_priority_w(uint32_t offset, uint32_t data) {
    const uint32_t o = offset & 0x1FE;
    const uint32_t which = (o >> 5) & 7;
    const uint32_t bit = (o >> 8) * 16 + ((o >> 1) & 15);
    if (data & 1) blstroid_priority_masks[which] |= 1u << bit;
    else blstroid_priority_masks[which] &= ~(1u << bit);
}

void blstroid_mo_capture(int32_t scanline) {
    if (scanline == 0 && blstroid_mo_ram && video_running) atari_mo_update(blstroid_mo_ram, 0, 0);
}
