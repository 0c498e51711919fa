// Skull & Crossbones board video.
//
// Covers: the cached 1,024 x 512 playfield redrawn where a tile's colour
// changed, the scroll each screen line was drawn with, the objects of the
// selected bank captured band by band, the cover test (a colour of the
// priority's mask whose tile uses pens 8-15) and the silhouette / overrender
// pass, the alpha layer and its margin commands, the per-frame colour usage.
// Leaves out: nothing the board is known to do.
#include "boardvideo/skullxbo.h"

#include <cstring>
#include <vector>

#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

uint8_t* skullxbo_pf_ram = nullptr;
uint8_t* skullxbo_alpha_ram = nullptr;
uint8_t* skullxbo_mo_ram = nullptr;

namespace {

constexpr int32_t WIDTH = 672, LINES = 240, TILES = 4096;
constexpr uint16_t COVER_MASKS[4] = {0xF000, 0xFF00, 0x0FF0, 0x00F0};

bool video_running = false;
AtariPlayfieldState pf_state{};
uint32_t color_latch = 0;
int32_t mo_bank_offset = 0;
int32_t last_yscroll_line = -1;
std::vector<uint16_t> line_scrolls;  // 240 x {h, v}
uint16_t silhouette_colors[32] = {};

uint16_t load(const uint8_t* ram, uint32_t offset) {
    uint16_t v = 0;
    if (ram) std::memcpy(&v, ram + offset, 2);
    return v;
}

uint16_t store(uint8_t* ram, uint32_t offset, uint32_t data) {
    const uint16_t keep = uint16_t(data >> 16);
    const uint16_t v = uint16_t((load(ram, offset) & keep) | (data & ~keep & 0xFFFFu));
    if (ram) std::memcpy(ram + offset, &v, 2);
    return v;
}

uint16_t code_word(int32_t index) { return load(skullxbo_pf_ram, uint32_t(index) * 2); }
int32_t tile_colour(int32_t index) { return load(skullxbo_pf_ram, 0x2000 + uint32_t(index) * 2) & 15; }
uint16_t alpha_word(int32_t row, int32_t col) { return load(skullxbo_alpha_ram, uint32_t(row * 64 + col) * 2); }

template <typename Visit>
void each_tile(const ClipRect* tiles, Visit visit) {
    for (int32_t row = tiles->min_y; row != tiles->max_y; row = (row + 1) & 63) {
        for (int32_t col = tiles->min_x; col != tiles->max_x; col = (col + 1) & 63) visit(col * 64 + row, col, row);
    }
}

void pf_color_scan(const ClipRect*, const ClipRect* tiles, const AtariPlayfieldState*, void* param) {
    uint16_t* usage = static_cast<uint16_t*>(param);
    each_tile(tiles, [&](int32_t index, int32_t, int32_t) {
        usage[tile_colour(index)] |= uint16_t(gfx_pen_usage(Machine->gfx[1], code_word(index) & 0x7FFF));
        if (!atari_pf_visit[index]) atari_pf_dirty[index] = 0xFF;
    });
}

void pf_band_draw(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState* state, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    each_tile(tiles, [&](int32_t index, int32_t col, int32_t row) {
        const int32_t colour = tile_colour(index);
        if (atari_pf_dirty[index] != colour) {
            const uint16_t word = code_word(index);
            drawgfx(atari_pf_bitmap, Machine->gfx[1], word & 0x7FFF, uint32_t(colour), word >> 15, 0, col * 16,
                    row * 8, nullptr, TRANSPARENCY_OPAQUE, 0);
            atari_pf_dirty[index] = uint8_t(colour);
        }
        atari_pf_visit[index] = 1;
    });
    const int x = -state->hscroll, y = -state->vscroll;
    bitmap_blit_scrolled(dest, atari_pf_bitmap, 1, &x, 1, &y, clip, TRANSPARENCY_OPAQUE, 0);
    for (int32_t line = clip->min_y < 0 ? 0 : clip->min_y; line <= clip->max_y && line < LINES; line++) {
        line_scrolls[size_t(line) * 2] = uint16_t(state->hscroll);
        line_scrolls[size_t(line) * 2 + 1] = uint16_t(state->vscroll);
    }
}

struct Cover {
    int32_t priority;
    bool covered;
};

void pf_cover_test(const ClipRect*, const ClipRect* tiles, const AtariPlayfieldState*, void* param) {
    Cover* c = static_cast<Cover*>(param);
    each_tile(tiles, [&](int32_t index, int32_t, int32_t) {
        if ((COVER_MASKS[c->priority] >> tile_colour(index)) & 1)
            if (gfx_pen_usage(Machine->gfx[1], code_word(index) & 0x7FFF) & 0xFF00) c->covered = true;
    });
}

void pf_cover_draw(const ClipRect*, const ClipRect* tiles, const AtariPlayfieldState* state, void* param) {
    const Cover* c = static_cast<const Cover*>(param);
    each_tile(tiles, [&](int32_t index, int32_t col, int32_t row) {
        const int32_t colour = tile_colour(index);
        if (!((COVER_MASKS[c->priority] >> colour) & 1)) return;
        const uint16_t word = code_word(index);
        int32_t x = (col * 16 - state->hscroll) & 0x3FF;
        if (x >= WIDTH) x -= 1024;
        int32_t y = (row * 8 - state->vscroll) & 0x1FF;
        if (y >= LINES) y -= 512;
        drawgfx(atari_pf_overrender_bitmap, Machine->gfx[1], word & 0x7FFF, uint32_t(colour), word >> 15, 0, x, y,
                nullptr, TRANSPARENCY_PEN_MASK, 0x00FF);
    });
}

void mo_color_scan(const uint16_t* words, const ClipRect*, void* param) {
    uint32_t* usage = static_cast<uint32_t*>(param);
    const uint32_t first = words[1] & 0x7FFF;
    const uint32_t n = uint32_t(((words[3] >> 4) & 7) + 1) * uint32_t((words[3] & 15) + 1);
    uint32_t mask = 0;
    for (uint32_t i = 0; i < n; i++) mask |= gfx_pen_usage(Machine->gfx[0], first + i);
    usage[words[2] & 15] |= mask;
}

struct Placement {
    int32_t x, y, w, h;
    int flip;
};

void mo_tiles(Bitmap* dest, const GraphicsSet* gfx, const uint16_t* words, const Placement& p, uint32_t colour,
              const ClipRect* clip, int transparency) {
    uint32_t code = words[1] & 0x7FFF;
    const int32_t first_x = p.flip ? p.x + 16 * p.w - 16 : p.x;
    const int32_t step = p.flip ? -16 : 16;
    for (int32_t r = 0; r < p.h; r++, code += uint32_t(p.w)) {
        const int32_t ty = p.y + 8 * r;
        if (ty <= clip->min_y - 8) continue;
        if (ty > clip->max_y) break;
        for (int32_t c = 0; c < p.w; c++) {
            const int32_t tx = first_x + step * c;
            if (tx <= clip->min_x - 16 || tx > clip->max_x) continue;
            drawgfx(dest, gfx, code + uint32_t(c), colour, p.flip, 0, tx, ty, clip, transparency, 0);
        }
    }
}

void mo_draw(const uint16_t* words, const ClipRect* clip, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    int32_t line = clip->min_y;
    if (line < 0) line = 0;
    if (line > LINES - 1) line = LINES - 1;
    const int32_t hx = line_scrolls[size_t(line) * 2], hy = line_scrolls[size_t(line) * 2 + 1];
    const uint32_t colour = words[2] & 15;
    const int32_t priority = (words[2] >> 4) & 3;
    Placement p{};
    p.h = (words[3] & 15) + 1;
    p.w = ((words[3] >> 4) & 7) + 1;
    p.flip = words[1] >> 15;
    p.y = (-(words[3] >> 7) - hy - 8 * p.h) & 0x1FF;
    if (p.y >= LINES) p.y -= 512;
    p.x = (2 * (words[2] >> 7) - hx) & 0x3FF;
    if (p.x >= WIDTH) p.x -= 1024;
    ClipRect rect{p.x, p.x + 16 * p.w - 1, p.y, p.y + 8 * p.h - 1};
    if (rect.min_x < clip->min_x) rect.min_x = clip->min_x;
    if (rect.max_x > clip->max_x) rect.max_x = clip->max_x;
    if (rect.min_y < clip->min_y) rect.min_y = clip->min_y;
    if (rect.max_y > clip->max_y) rect.max_y = clip->max_y;
    Cover cover{priority, false};
    const bool has_area = rect.min_x <= rect.max_x && rect.min_y <= rect.max_y;
    if (has_area) atari_pf_process(pf_cover_test, &cover, &rect);
    if (!cover.covered) {
        mo_tiles(dest, Machine->gfx[0], words, p, colour, clip, TRANSPARENCY_ONE_PEN);
        return;
    }
    GraphicsSet holes = *Machine->gfx[0];
    holes.colortable = silhouette_colors;
    holes.total_colors = 1;
    mo_tiles(dest, &holes, words, p, 0, clip, TRANSPARENCY_ONE_PEN);
    if (!atari_pf_overrender_bitmap) return;
    mo_tiles(atari_pf_overrender_bitmap, Machine->gfx[0], words, p, colour, clip, TRANSPARENCY_OPAQUE);
    atari_pf_process(pf_cover_draw, &cover, &rect);
    bitmap_blit(dest, atari_pf_overrender_bitmap, 0, 0, 0, 0, &rect, TRANSPARENCY_THROUGH, transparent_platform_pen);
}

bool mark_colors() {
    uint32_t mo_usage[16] = {};
    uint16_t pf_usage[16] = {}, alpha_usage[16] = {};
    palette_reset_used_colors();
    atari_pf_process(pf_color_scan, pf_usage, &Machine->drv->visible_area);
    atari_mo_process(mo_color_scan, mo_usage);
    for (int32_t row = 0; row < 30; row++)
        for (int32_t col = 0; col < 42; col++) {
            const uint16_t data = alpha_word(row, col);
            alpha_usage[(data >> 11) & 15] |= uint16_t(gfx_pen_usage(Machine->gfx[2], (data & 0x7FF) ^ 0x400));
        }
    if (!colors_in_use) return false;
    constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    for (int32_t c = 0; c < 16; c++) {
        for (int32_t p = 0; p < 16; p++)
            if (pf_usage[c] & (1u << p)) colors_in_use[0x200 + 16 * c + p] = USED;
        for (int32_t p = 0; p < 4; p++)
            if (alpha_usage[c] & (1u << p)) colors_in_use[0x300 + 4 * c + p] = USED;
        if (!mo_usage[c]) continue;
        colors_in_use[32 * c] = USED | COLOR_USE_TRANSPARENT;
        for (int32_t p = 1; p < 32; p++)
            if (mo_usage[c] & (1u << p)) colors_in_use[32 * c + p] = USED;
    }
    return palette_apply_changes() != nullptr;
}

}  // namespace

const AtariPlayfieldState& skullxbo_pf_state() { return pf_state; }
int32_t skullxbo_mo_bank_offset() { return mo_bank_offset; }
int32_t skullxbo_last_yscroll_line() { return last_yscroll_line; }

int32_t skullxbo_video_start() {
    video_running = false;
    pf_state = {};
    color_latch = 0;
    mo_bank_offset = 0;
    last_yscroll_line = -1;
    line_scrolls.assign(size_t(LINES) * 2, 0);
    static const AtariPlayfieldDesc pf_desc = {16, 8, 64, 64, 0};
    static const AtariMotionObjectDesc mo_desc = {256, 8, 2, 0, 0, 0, 255, 0, 0};
    if (atari_pf_mo_init(&pf_desc, &mo_desc)) return 1;
    std::memset(atari_pf_dirty, 0xFF, TILES);
    video_running = true;
    return 0;
}

void skullxbo_video_stop() {
    video_running = false;
    line_scrolls.clear();
    atari_pf_mo_free();
}

void skullxbo_video_update(Bitmap* bitmap, int32_t) {
    if (!video_running || !atari_pf_dirty || !skullxbo_pf_ram) return;
    if (mark_colors()) std::memset(atari_pf_dirty, 0xFF, TILES);
    for (uint16_t& c : silhouette_colors) c = transparent_platform_pen;
    std::memset(atari_pf_visit, 0, TILES);
    atari_pf_process(pf_band_draw, bitmap, &Machine->drv->visible_area);
    atari_mo_process(mo_draw, bitmap);
    for (int32_t row = 0; row < 30; row++)
        for (int32_t col = 0; col < 42; col++) {
            const uint16_t data = alpha_word(row, col);
            drawgfx(bitmap, Machine->gfx[2], (data & 0x7FF) ^ 0x400, uint32_t((data >> 11) & 15), 0, 0, col * 16,
                    row * 8, nullptr, (data & 0x8000) ? TRANSPARENCY_OPAQUE : TRANSPARENCY_ONE_PEN, 0);
        }
    atari_update_warnings(bitmap);
}

void skullxbo_mo_bank_w(uint32_t offset, uint32_t) { mo_bank_offset = (offset & 0x400) ? 0x800 : 0; }
void skullxbo_pf_latch_w(uint32_t, uint32_t data) { color_latch = data & 0xFFFF; }

void skullxbo_xscroll_w(uint32_t, uint32_t data) {
    pf_state.hscroll = 2 * ((data & 0xFFFF) >> 7);
    atari_pf_update(&pf_state, current_scanline());
}

void skullxbo_yscroll_at(uint32_t data, int32_t scanline) {
    if (scanline >= LINES) scanline -= LINES;
    pf_state.vscroll = (int32_t((data & 0xFFFF) >> 7) - scanline) & 0x1FF;
    last_yscroll_line = scanline;
    atari_pf_update(&pf_state, scanline);
}

void skullxbo_yscroll_w(uint32_t, uint32_t data) { skullxbo_yscroll_at(data, current_scanline()); }

void skullxbo_mo_control_w(uint32_t offset, uint32_t data) {
    logerror("MOBWR[%02X] = %04X\n", unsigned((offset / 2) & 0xFF), unsigned(data & 0xFFFF));
}

void skullxbo_pf_ram_w(uint32_t offset, uint32_t data) {
    if (!skullxbo_pf_ram || offset >= 0x4000) return;
    const uint32_t at = offset & 0x3FFE;
    const uint16_t old = load(skullxbo_pf_ram, at);
    if (store(skullxbo_pf_ram, at, data) != old && atari_pf_dirty) atari_pf_dirty[(at & 0x1FFF) / 2] = 0xFF;
    if (at >= 0x2000) return;
    // A code word also takes the latch's low byte as its colour word.
    const uint32_t colour_data = (data & 0xFFFF0000u) | (color_latch & 0xFF);
    const uint16_t old_colour = load(skullxbo_pf_ram, at + 0x2000);
    if (store(skullxbo_pf_ram, at + 0x2000, colour_data) != old_colour && atari_pf_dirty)
        atari_pf_dirty[at / 2] = 0xFF;
}

void skullxbo_alpha_commands(int32_t scanline) {
    if (!skullxbo_alpha_ram || !video_running || scanline < 0) return;
    const int32_t row = scanline / 8;
    if (row >= 32) return;
    if (skullxbo_mo_ram) {
        uint16_t links[64];
        std::memcpy(links, skullxbo_alpha_ram + 0xF80, sizeof links);
        atari_mo_update_by_band(skullxbo_mo_ram + mo_bank_offset, pf_state.vscroll, scanline, links);
    }
    for (int32_t col = 42; col < 64; col++) {
        const uint16_t word = alpha_word(row, col);
        if ((word & 15) == 0xD) skullxbo_yscroll_at(word, scanline);
    }
}
