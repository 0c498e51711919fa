// Klax board video.
//
// Covers: the cached screen-sized playfield redrawn only where tiles changed
// (or the pens were remapped), the motion objects captured band by band from
// the link table, colour-15 tiles drawn back over every object, the per-frame
// colour usage. Leaves out: nothing the board is known to do.
#include "boardvideo/klax.h"

#include <cstring>

#include "boardlogic/atari_support.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

uint8_t* klax_pf_ram = nullptr;
uint8_t* klax_mo_ram = nullptr;

namespace {

constexpr int32_t WIDTH = 336, LINES = 240, TILES = 2048;
constexpr uint32_t LINK_TABLE = 0xF80;  // playfield word 1,984

bool video_running = false;

uint16_t load(const uint8_t* ram, uint32_t offset) {
    uint16_t v = 0;
    if (ram) std::memcpy(&v, ram + offset, 2);
    return v;
}

uint16_t code_word(int32_t index) { return load(klax_pf_ram, uint32_t(index) * 2); }
uint16_t colour_word(int32_t index) { return load(klax_pf_ram, uint32_t(index + TILES) * 2); }
int32_t tile_colour(int32_t index) { return (colour_word(index) >> 8) & 0xF; }

// Walks the tiles of a band's rectangle (columns modulo 64, rows modulo 32).
template <typename Visit>
void each_tile(const ClipRect* tiles, Visit visit) {
    for (int32_t row = tiles->min_y; row != tiles->max_y; row = (row + 1) & 31) {
        for (int32_t col = tiles->min_x; col != tiles->max_x; col = (col + 1) & 63) visit(col * 32 + row, col, row);
    }
}

void pf_color_scan(const ClipRect*, const ClipRect* tiles, const AtariPlayfieldState*, void* param) {
    uint16_t* usage = static_cast<uint16_t*>(param);
    each_tile(tiles, [&](int32_t index, int32_t, int32_t) {
        usage[tile_colour(index)] |= uint16_t(gfx_pen_usage(Machine->gfx[0], code_word(index) & 0x1FFF));
    });
}

void pf_band_draw(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState*, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    each_tile(tiles, [&](int32_t index, int32_t col, int32_t row) {
        if (!atari_pf_dirty[index]) return;
        const uint16_t word = code_word(index);
        drawgfx(atari_pf_bitmap, Machine->gfx[0], word & 0x1FFF, uint32_t(tile_colour(index)), word >> 15, 0,
                col * 8, row * 8, nullptr, TRANSPARENCY_OPAQUE, 0);
        atari_pf_dirty[index] = 0;
    });
    const int zero = 0;
    bitmap_blit_scrolled(dest, atari_pf_bitmap, 1, &zero, 1, &zero, clip, TRANSPARENCY_OPAQUE, 0);
}

// Colour-15 tiles over an object's rectangle.
void pf_priority_draw(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState*, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    each_tile(tiles, [&](int32_t index, int32_t col, int32_t row) {
        if (tile_colour(index) != 15) return;
        const uint16_t word = code_word(index);
        drawgfx(dest, Machine->gfx[0], word & 0x1FFF, 15, word >> 15, 0, col * 8, row * 8, clip,
                TRANSPARENCY_OPAQUE, 0);
    });
}

void mo_color_scan(const uint16_t* words, const ClipRect*, void* param) {
    uint16_t* usage = static_cast<uint16_t*>(param);
    const uint32_t first = words[1] & 0xFFF;
    const uint32_t n = uint32_t(((words[3] >> 4) & 7) + 1) * uint32_t((words[3] & 7) + 1);
    uint32_t mask = 0;
    for (uint32_t i = 0; i < n; i++) mask |= gfx_pen_usage(Machine->gfx[1], first + i);
    usage[words[2] & 15] |= uint16_t(mask);
}

void mo_draw(const uint16_t* words, const ClipRect* clip, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    int32_t x = 0, y = 0;
    klax_mo_position(words, &x, &y);
    const int32_t h = (words[3] & 7) + 1, w = ((words[3] >> 4) & 7) + 1;
    const int flip = (words[3] >> 3) & 1;
    const uint32_t colour = words[2] & 15;
    ClipRect rect{x, x + 8 * w - 1, y, y + 8 * h - 1};
    if (rect.min_x < clip->min_x) rect.min_x = clip->min_x;
    if (rect.max_x > clip->max_x) rect.max_x = clip->max_x;
    if (rect.min_y < clip->min_y) rect.min_y = clip->min_y;
    if (rect.max_y > clip->max_y) rect.max_y = clip->max_y;
    uint32_t code = words[1] & 0xFFF;
    const int32_t first_x = flip ? x + 8 * w - 8 : x;
    const int32_t step = flip ? -8 : 8;
    for (int32_t r = 0; r < h; r++, code += uint32_t(w)) {
        const int32_t ty = y + 8 * r;
        if (ty <= clip->min_y - 8) continue;
        if (ty > clip->max_y) break;
        for (int32_t c = 0; c < w; c++) {
            const int32_t tx = first_x + step * c;
            if (tx <= clip->min_x - 8 || tx > clip->max_x) continue;
            drawgfx(dest, Machine->gfx[1], code + uint32_t(c), colour, flip, 0, tx, ty, clip, TRANSPARENCY_ONE_PEN, 0);
        }
    }
    if (rect.min_x > rect.max_x || rect.min_y > rect.max_y) return;
    atari_pf_process(pf_priority_draw, dest, &rect);
}

bool mark_colors() {
    uint16_t pf_usage[16] = {}, mo_usage[16] = {};
    palette_reset_used_colors();
    atari_pf_process(pf_color_scan, pf_usage, &Machine->drv->visible_area);
    atari_mo_process(mo_color_scan, mo_usage);
    if (!colors_in_use) return false;
    constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    for (int32_t c = 0; c < 16; c++) {
        for (int32_t p = 0; p < 16; p++)
            if (pf_usage[c] & (1u << p)) colors_in_use[0x100 + 16 * c + p] = USED;
        if (!mo_usage[c]) continue;
        colors_in_use[16 * c] = USED | COLOR_USE_TRANSPARENT;
        for (int32_t p = 1; p < 16; p++)
            if (mo_usage[c] & (1u << p)) colors_in_use[16 * c + p] = USED;
    }
    return palette_apply_changes() != nullptr;
}

}  // namespace

void klax_mo_position(const uint16_t* words, int32_t* x, int32_t* y) {
    const int32_t h = (words[3] & 7) + 1;
    int32_t py = (512 - (words[3] >> 7) - 8 * h) & 0x1FF;
    if (py >= LINES) py -= 512;
    int32_t px = words[2] >> 7;
    if (px >= WIDTH) px -= 512;
    *x = px;
    *y = py;
}

bool klax_tile_dirty(int32_t index) {
    return atari_pf_dirty && index >= 0 && index < TILES && atari_pf_dirty[index] != 0;
}

int32_t klax_video_start() {
    video_running = false;
    static const AtariPlayfieldDesc pf_desc = {8, 8, 64, 32, 1};
    static const AtariMotionObjectDesc mo_desc = {256, 8, 2, 0, 0, 0, 255, 0, 0};
    if (atari_pf_mo_init(&pf_desc, &mo_desc)) return 1;
    std::memset(atari_pf_dirty, 1, TILES);
    video_running = true;
    return 0;
}

void klax_video_stop() {
    video_running = false;
    atari_pf_mo_free();
}

void klax_video_update(Bitmap* bitmap, int32_t) {
    if (!video_running || !atari_pf_dirty || !klax_pf_ram) return;
    if (mark_colors()) std::memset(atari_pf_dirty, 1, TILES);
    atari_pf_process(pf_band_draw, bitmap, &Machine->drv->visible_area);
    atari_mo_process(mo_draw, bitmap);
    atari_update_warnings(bitmap);
}

void klax_pf_ram_w(uint32_t offset, uint32_t data) {
    if (!klax_pf_ram || offset >= 0x2000) return;
    const uint32_t at = offset & 0x1FFE;
    const uint16_t old = load(klax_pf_ram, at);
    const uint16_t keep = uint16_t(data >> 16);
    const uint16_t now = uint16_t((old & keep) | (data & ~keep & 0xFFFFu));
    if (now == old) return;
    std::memcpy(klax_pf_ram + at, &now, 2);
    if (atari_pf_dirty) atari_pf_dirty[(at >> 1) & 0x7FF] = 1;
}

void klax_mo_capture(int32_t scanline) {
    if (!klax_mo_ram || !klax_pf_ram || !video_running) return;
    uint16_t links[64];
    std::memcpy(links, klax_pf_ram + LINK_TABLE, sizeof links);
    atari_mo_update_by_band(klax_mo_ram, 0, scanline, links);
}
