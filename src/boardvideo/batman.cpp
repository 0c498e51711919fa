// Batman video (see the header).
//
// Objects below priority 3 are drawn through the playfields: the object's
// shape is first cut into the screen as the transparent pen, the object and
// every playfield tile of a higher priority (with that priority's pen mask)
// are drawn into the overrender bitmap, and that is copied back only where
// the shape was cut.
#include "boardvideo/batman.h"

#include <cstring>

#include "boardlogic/atari_support.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

uint8_t* batman_pf_ram = nullptr;
int32_t batman_pf_ram_size = 0;
uint8_t* batman_pf2_ram = nullptr;
int32_t batman_pf2_ram_size = 0;
uint8_t* batman_colorram = nullptr;
uint8_t* batman_mo_ram = nullptr;
int32_t batman_mo_ram_size = 0;
uint8_t* batman_alpha_ram = nullptr;
int32_t batman_alpha_ram_size = 0;

namespace {

constexpr int32_t WIDTH = 336, LINES = 240;
constexpr uint16_t PEN_MASK_BY_PRIORITY[4] = {0xFFFF, 0xFF01, 0xFF01, 0x0001};

AtariPlayfieldState pf_state{}, pf2_state{};
int32_t alpha_bank = 0;
bool video_running = false;
uint16_t silhouette[16] = {};

uint16_t load(const uint8_t* ram, uint32_t offset) {
    uint16_t v = 0;
    if (ram) std::memcpy(&v, ram + offset, 2);
    return v;
}

template <typename Visit>
void each_tile(const ClipRect* tiles, Visit visit) {
    for (int32_t row = tiles->min_y; row != tiles->max_y; row = (row + 1) & 63)
        for (int32_t col = tiles->min_x; col != tiles->max_x; col = (col + 1) & 63) visit(col, row, col * 64 + row);
}

// Which playfield a callback works on: its RAM, colour and priority bits.
struct Layer {
    const uint8_t* const* ram;
    int colour_shift;    // 0: first playfield (colours 16-31), 8: second
    int colour_base;
    int priority_shift;  // 4 or 12
};
const Layer FIRST{&batman_pf_ram, 0, 16, 4};
const Layer SECOND{&batman_pf2_ram, 8, 0, 12};

uint16_t tile_word(const Layer& l, int32_t offs) { return load(*l.ram, uint32_t(offs) * 2); }
uint16_t colour_word(int32_t offs) { return load(batman_colorram, uint32_t(offs) * 2); }
uint32_t tile_colour(const Layer& l, int32_t offs) {
    return uint32_t(l.colour_base) + ((colour_word(offs) >> l.colour_shift) & 15u);
}

struct UsageScan {
    const Layer* layer;
    uint8_t* dirty;
    uint8_t* visit;
    uint16_t* usage;  // 32 playfield colours
};

void pf_color_scan(const ClipRect*, const ClipRect* tiles, const AtariPlayfieldState*, void* param) {
    const UsageScan* u = static_cast<const UsageScan*>(param);
    each_tile(tiles, [&](int32_t, int32_t, int32_t offs) {
        u->usage[tile_colour(*u->layer, offs) & 31] |=
            uint16_t(gfx_pen_usage(Machine->gfx[0], tile_word(*u->layer, offs) & 0x7FFFu));
        if (!u->visit[offs]) u->dirty[offs] = 1;
    });
}

struct Render {
    const Layer* layer;
    Bitmap* pf_bitmap;
    uint8_t* dirty;
    uint8_t* visit;
    Bitmap* dest;
    bool transparent;  // skip the transparent pen when copying
};

void pf_render(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState* state, void* param) {
    const Render* r = static_cast<const Render*>(param);
    each_tile(tiles, [&](int32_t col, int32_t row, int32_t offs) {
        if (r->dirty[offs]) {
            const uint16_t word = tile_word(*r->layer, offs);
            drawgfx(r->pf_bitmap, Machine->gfx[0], word & 0x7FFFu, tile_colour(*r->layer, offs), word >> 15, 0,
                    col * 8, row * 8, nullptr, TRANSPARENCY_OPAQUE, 0);
            r->dirty[offs] = 0;
        }
        r->visit[offs] = 1;
    });
    const int x = -state->hscroll, y = -state->vscroll;
    bitmap_blit_scrolled(r->dest, r->pf_bitmap, 1, &x, 1, &y, clip,
                         r->transparent ? TRANSPARENCY_ONE_PEN : TRANSPARENCY_OPAQUE, transparent_platform_pen);
}

struct Over {
    const Layer* layer;
    int32_t priority;
};

void pf_over(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState* state, void* param) {
    const Over* o = static_cast<const Over*>(param);
    each_tile(tiles, [&](int32_t col, int32_t row, int32_t offs) {
        const int32_t p = (colour_word(offs) >> o->layer->priority_shift) & 3;
        if (p <= o->priority) return;
        const uint16_t word = tile_word(*o->layer, offs);
        int32_t x = (col * 8 - state->hscroll) & 0x1FF;
        if (x >= WIDTH) x -= 512;
        int32_t y = (row * 8 - state->vscroll) & 0x1FF;
        if (y >= LINES) y -= 512;
        drawgfx(atari_pf_overrender_bitmap, Machine->gfx[0], word & 0x7FFFu, tile_colour(*o->layer, offs), word >> 15,
                0, x, y, clip, TRANSPARENCY_PEN_MASK, PEN_MASK_BY_PRIORITY[p]);
    });
}

void mo_color_scan(const uint16_t* words, const ClipRect*, void* param) {
    uint16_t* usage = static_cast<uint16_t*>(param);
    const uint32_t first = words[1] & 0x7FFFu;
    const uint32_t n = uint32_t(((words[3] >> 4) & 7) + 1) * uint32_t((words[3] & 7) + 1);
    uint32_t mask = 0;
    for (uint32_t i = 0; i < n; i++) mask |= gfx_pen_usage(Machine->gfx[1], first + i);
    usage[words[2] & 15] |= uint16_t(mask);
}

// Draws the object's tiles in their order, clipped to the band.
template <typename Draw>
void each_object_tile(const uint16_t* words, const ClipRect* clip, int32_t x, int32_t y, Draw draw) {
    const int32_t w = ((words[3] >> 4) & 7) + 1, h = (words[3] & 7) + 1;
    const int flip = words[1] >> 15;
    uint32_t code = words[1] & 0x7FFFu;
    const int32_t step = flip ? -8 : 8;
    const int32_t first_x = flip ? x + 8 * w - 8 : x;
    for (int32_t r = 0; r < h; r++, code += uint32_t(w)) {
        const int32_t ty = y + 8 * r;
        if (ty <= clip->min_y - 8) continue;
        if (ty > clip->max_y) break;
        for (int32_t c = 0; c < w; c++) {
            const int32_t tx = first_x + step * c;
            if (tx <= clip->min_x - 8 || tx > clip->max_x) continue;
            draw(code + uint32_t(c), flip, tx, ty);
        }
    }
}

void mo_draw(const uint16_t* words, const ClipRect* clip, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    const AtariVideoControlState& vc = atari_video_control_state;
    GraphicsSet* gfx = Machine->gfx[1];
    const uint32_t m = words[2] & 15;
    const int32_t p = (words[2] >> 4) & 7;
    const int32_t w = ((words[3] >> 4) & 7) + 1, h = (words[3] & 7) + 1;
    int32_t x = ((words[2] >> 7) - vc.mo_xscroll) & 0x1FF;
    if (x >= WIDTH) x -= 512;
    int32_t y = (-(words[3] >> 7) - vc.mo_yscroll - 8 * h) & 0x1FF;
    if (y >= LINES) y -= 512;
    if (p >= 3) {
        each_object_tile(words, clip, x, y, [&](uint32_t code, int flip, int32_t tx, int32_t ty) {
            drawgfx(dest, gfx, code, m, flip, 0, tx, ty, clip, TRANSPARENCY_ONE_PEN, 0);
        });
        return;
    }
    ClipRect rect{x, x + 8 * w - 1, y, y + 8 * h - 1};
    if (rect.min_x < clip->min_x) rect.min_x = clip->min_x;
    if (rect.max_x > clip->max_x) rect.max_x = clip->max_x;
    if (rect.min_y < clip->min_y) rect.min_y = clip->min_y;
    if (rect.max_y > clip->max_y) rect.max_y = clip->max_y;
    uint16_t* table = gfx->colortable;
    gfx->colortable = silhouette;
    each_object_tile(words, clip, x, y, [&](uint32_t code, int flip, int32_t tx, int32_t ty) {
        drawgfx(dest, gfx, code, 0, flip, 0, tx, ty, clip, TRANSPARENCY_ONE_PEN, 0);
    });
    gfx->colortable = table;
    each_object_tile(words, clip, x, y, [&](uint32_t code, int flip, int32_t tx, int32_t ty) {
        drawgfx(atari_pf_overrender_bitmap, gfx, code, m, flip, 0, tx, ty, clip, TRANSPARENCY_ONE_PEN, 0);
    });
    if (rect.min_x > rect.max_x || rect.min_y > rect.max_y) return;
    Over first{&FIRST, p}, second{&SECOND, p};
    atari_pf_process(pf_over, &first, &rect);
    atari_pf2_process(pf_over, &second, &rect);
    bitmap_blit(dest, atari_pf_overrender_bitmap, 0, 0, 0, 0, &rect, TRANSPARENCY_THROUGH, transparent_platform_pen);
}

bool mark_colors() {
    uint16_t pf_usage[32] = {}, mo_usage[16] = {}, alpha_usage[64] = {};
    palette_reset_used_colors();
    UsageScan first{&FIRST, atari_pf_dirty, atari_pf_visit, pf_usage};
    UsageScan second{&SECOND, atari_pf2_dirty, atari_pf2_visit, pf_usage};
    atari_pf_process(pf_color_scan, &first, &Machine->drv->visible_area);
    atari_pf2_process(pf_color_scan, &second, &Machine->drv->visible_area);
    atari_mo_process(mo_color_scan, mo_usage);
    for (int32_t row = 0; row < 30; row++)
        for (int32_t col = 0; col < 42; col++) {
            const uint16_t data = load(batman_alpha_ram, uint32_t((row * 64 + col) * 2));
            uint32_t code = data & 0x3FFu;
            if (data & 0x400) code += uint32_t(alpha_bank);
            alpha_usage[(data >> 11) & 15] |= uint16_t(gfx_pen_usage(Machine->gfx[2], code));
        }
    if (!colors_in_use) return false;
    constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    for (int k = 0; k < 32; k++) {
        if (!pf_usage[k]) continue;
        colors_in_use[512 + 16 * k] = k < 16 ? USED | COLOR_USE_TRANSPARENT : USED;
        for (int p = 1; p < 16; p++)
            if (pf_usage[k] & (1u << p)) colors_in_use[512 + 16 * k + p] = USED;
    }
    for (int k = 0; k < 16; k++) {
        if (!mo_usage[k]) continue;
        colors_in_use[256 + 16 * k] = USED | COLOR_USE_TRANSPARENT;
        for (int p = 1; p < 16; p++)
            if (mo_usage[k] & (1u << p)) colors_in_use[256 + 16 * k + p] = USED;
    }
    for (int k = 0; k < 64; k++)
        for (int p = 0; p < 4; p++)
            if (alpha_usage[k] & (1u << p)) colors_in_use[4 * k + p] = USED;
    return palette_apply_changes() != nullptr;
}

void update_pf_states(int32_t scanline) {
    const AtariVideoControlState& vc = atari_video_control_state;
    pf_state.hscroll = vc.pf_xscroll + (vc.pf2_xscroll & 7);
    pf_state.vscroll = vc.pf_yscroll;
    pf2_state.hscroll = vc.pf2_xscroll + 4;
    pf2_state.vscroll = vc.pf2_yscroll;
    atari_pf_update(&pf_state, scanline);
    atari_pf2_update(&pf2_state, scanline);
}

}  // namespace

void batman_pf_colorram_w(uint32_t offset, uint32_t data) { atari_pf_colorram_store(batman_colorram, offset, data); }

void batman_pfram_w(uint32_t offset, uint32_t data) {
    atari_latched_pf_store(0, batman_pf_ram, batman_colorram, offset, data);
}

void batman_pf2ram_w(uint32_t offset, uint32_t data) {
    atari_latched_pf_store(1, batman_pf2_ram, batman_colorram, offset, data);
}

void batman_scanline_update(int32_t scanline) {
    if (!batman_alpha_ram || batman_alpha_ram_size < 0x1000) return;
    if (scanline == 0) {
        uint16_t words[28];
        std::memcpy(words, batman_alpha_ram + 0xF00, sizeof words);
        atari_video_control_update(words);
        update_pf_states(0);
    }
    if (scanline < LINES && atari_video_control_state.rowscroll_enable == 1) {
        const uint32_t row = uint32_t(scanline / 8) * 128;
        for (int32_t i = 0; i < 8; i++) {
            video_control_w(32, load(batman_alpha_ram, row + uint32_t(48 + 2 * i) * 2));
            video_control_w(32, load(batman_alpha_ram, row + uint32_t(49 + 2 * i) * 2));
            update_pf_states(scanline + i + 1);
        }
    }
    uint16_t links[64];
    std::memcpy(links, batman_alpha_ram + 0xF80, sizeof links);
    atari_mo_update_by_band(batman_mo_ram, atari_video_control_state.mo_yscroll, scanline, links);
}

int32_t batman_video_start() {
    video_running = false;
    pf_state = pf2_state = {};
    static const AtariPlayfieldDesc pf_desc = {8, 8, 64, 64, 0};
    static const AtariMotionObjectDesc mo_desc = {1024, 8, 2, 0, 0, 0, 0x3FF, 1, 0};
    if (atari_pf_init(&pf_desc)) return 1;
    if (atari_pf2_init(&pf_desc)) {
        atari_pf_free();
        return 1;
    }
    if (atari_mo_init(&mo_desc)) {
        atari_pf2_free();
        atari_pf_free();
        return 1;
    }
    video_running = true;
    return 0;
}

void batman_video_stop() {
    video_running = false;
    atari_pf2_free();
    atari_pf_mo_free();
}

void batman_set_alpha_bank(int32_t bank) { alpha_bank = (bank & 7) * 1024; }
int32_t batman_alpha_bank() { return alpha_bank; }
void batman_video_reset_for_tests() { alpha_bank = 0; }

void batman_video_update(Bitmap* bitmap, int32_t) {
    if (!video_running || !atari_pf_dirty || !atari_pf2_dirty || !batman_pf_ram || !batman_pf2_ram ||
        !batman_colorram || !Machine->gfx[0] || !Machine->gfx[1] || !Machine->gfx[2])
        return;
    if (mark_colors()) {
        std::memset(atari_pf_dirty, 1, 0x1000);
        std::memset(atari_pf2_dirty, 1, 0x1000);
    }
    for (uint16_t& c : silhouette) c = transparent_platform_pen;
    std::memset(atari_pf_visit, 0, 0x1000);
    Render first{&FIRST, atari_pf_bitmap, atari_pf_dirty, atari_pf_visit, bitmap, false};
    atari_pf_process(pf_render, &first, &Machine->drv->visible_area);
    std::memset(atari_pf2_visit, 0, 0x1000);
    Render second{&SECOND, atari_pf2_bitmap, atari_pf2_dirty, atari_pf2_visit, bitmap, true};
    atari_pf2_process(pf_render, &second, &Machine->drv->visible_area);
    atari_mo_process(mo_draw, bitmap);
    for (int32_t row = 0; row < 30; row++)
        for (int32_t col = 0; col < 42; col++) {
            const uint16_t data = load(batman_alpha_ram, uint32_t((row * 64 + col) * 2));
            const bool opaque = (data & 0x8000) != 0;
            uint32_t code = data & 0x3FFu;
            if (!code && !opaque) continue;
            if (data & 0x400) code += uint32_t(alpha_bank);
            drawgfx(bitmap, Machine->gfx[2], code, (data >> 11) & 15u, 0, 0, col * 8, row * 8, nullptr,
                    opaque ? TRANSPARENCY_OPAQUE : TRANSPARENCY_ONE_PEN, 0);
        }
    atari_update_warnings(bitmap);
}
