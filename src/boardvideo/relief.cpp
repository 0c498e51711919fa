// Relief Pitcher video (see the header).
//
// Objects are drawn under the second playfield: the object's shape is first
// cut into the screen as the transparent pen, the object and the second
// playfield's tiles over it are drawn into the overrender bitmap, and that
// is copied back only where the shape was cut. An object with word 2 bit 3
// set is not covered by tiles of colour 0.
#include "boardvideo/relief.h"

#include <algorithm>
#include <cstring>

#include "boardlogic/atari_support.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

uint8_t* relief_pf_ram = nullptr;
int32_t relief_pf_ram_size = 0;
uint8_t* relief_pf2_ram = nullptr;
int32_t relief_pf2_ram_size = 0;
uint8_t* relief_colorram = nullptr;
uint8_t* relief_mo_ram = nullptr;
int32_t relief_mo_ram_size = 0;
uint8_t* relief_alpha_ram = nullptr;
int32_t relief_alpha_ram_size = 0;

namespace {

constexpr int32_t WIDTH = 336, LINES = 240;

AtariPlayfieldState pf_state{}, pf2_state{};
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

struct Layer {
    const uint8_t* const* ram;
    int colour_shift;  // 0: first playfield (colours 32-47), 8: second (0-15)
    int colour_base;
};
const Layer FIRST{&relief_pf_ram, 0, 32};
const Layer SECOND{&relief_pf2_ram, 8, 0};

uint16_t tile_word(const Layer& l, int32_t offs) { return load(*l.ram, uint32_t(offs) * 2); }
uint32_t raw_colour(const Layer& l, int32_t offs) {
    return (load(relief_colorram, uint32_t(offs) * 2) >> l.colour_shift) & 15u;
}
uint32_t tile_colour(const Layer& l, int32_t offs) { return uint32_t(l.colour_base) + raw_colour(l, offs); }

struct UsageScan {
    const Layer* layer;
    uint8_t* dirty;
    uint8_t* visit;
    uint16_t* usage;  // 48 playfield colours
};

void pf_color_scan(const ClipRect*, const ClipRect* tiles, const AtariPlayfieldState*, void* param) {
    const UsageScan* u = static_cast<const UsageScan*>(param);
    each_tile(tiles, [&](int32_t, int32_t, int32_t offs) {
        u->usage[tile_colour(*u->layer, offs)] |=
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
    bool transparent;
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

// Second-playfield tiles of a colour at or above `flag` over an object.
void pf2_over(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState* state, void* param) {
    const uint32_t flag = *static_cast<const uint32_t*>(param);
    each_tile(tiles, [&](int32_t col, int32_t row, int32_t offs) {
        const uint32_t c = raw_colour(SECOND, offs);
        if (c < flag) return;
        const uint16_t word = tile_word(SECOND, offs);
        int32_t x = (col * 8 - state->hscroll) & 0x1FF;
        if (x >= WIDTH) x -= 512;
        int32_t y = (row * 8 - state->vscroll) & 0x1FF;
        if (y >= LINES) y -= 512;
        drawgfx(atari_pf_overrender_bitmap, Machine->gfx[0], word & 0x7FFFu, c, word >> 15, 0, x, y, clip,
                TRANSPARENCY_ONE_PEN, 0);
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
    const uint32_t m = words[2] & 15u;
    uint32_t flag = (words[2] >> 3) & 1u;
    const int32_t w = ((words[3] >> 4) & 7) + 1, h = (words[3] & 7) + 1;
    int32_t x = ((words[2] >> 7) - vc.mo_xscroll) & 0x1FF;
    if (x >= WIDTH) x -= 512;
    int32_t y = (-(words[3] >> 7) - vc.mo_yscroll - 8 * h) & 0x1FF;
    if (y >= LINES) y -= 512;
    ClipRect rect{x, x + 8 * w - 1, y, y + 8 * h - 1};
    rect.min_x = std::max(rect.min_x, clip->min_x);
    rect.max_x = std::min(rect.max_x, clip->max_x);
    rect.min_y = std::max(rect.min_y, clip->min_y);
    rect.max_y = std::min(rect.max_y, clip->max_y);
    uint16_t* table = gfx->colortable;
    gfx->colortable = silhouette;
    each_object_tile(words, clip, x, y, [&](uint32_t code, int flip, int32_t tx, int32_t ty) {
        drawgfx(dest, gfx, code, 0, flip, 0, tx, ty, clip, TRANSPARENCY_ONE_PEN, 0);
    });
    gfx->colortable = table;
    each_object_tile(words, clip, x, y, [&](uint32_t code, int flip, int32_t tx, int32_t ty) {
        drawgfx(atari_pf_overrender_bitmap, gfx, code, m, flip, 0, tx, ty, clip, TRANSPARENCY_OPAQUE, 0);
    });
    if (rect.min_x > rect.max_x || rect.min_y > rect.max_y) return;
    atari_pf2_process(pf2_over, &flag, &rect);
    bitmap_blit(dest, atari_pf_overrender_bitmap, 0, 0, 0, 0, &rect, TRANSPARENCY_THROUGH, transparent_platform_pen);
}

bool mark_colors() {
    uint16_t pf_usage[48] = {}, mo_usage[16] = {};
    palette_reset_used_colors();
    UsageScan first{&FIRST, atari_pf_dirty, atari_pf_visit, pf_usage};
    UsageScan second{&SECOND, atari_pf2_dirty, atari_pf2_visit, pf_usage};
    atari_pf_process(pf_color_scan, &first, &Machine->drv->visible_area);
    atari_pf2_process(pf_color_scan, &second, &Machine->drv->visible_area);
    atari_mo_process(mo_color_scan, mo_usage);
    if (!colors_in_use) return false;
    constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    for (int k = 0; k < 48; k++) {
        if (!pf_usage[k]) continue;
        colors_in_use[16 * k] = k < 16 ? USED | COLOR_USE_TRANSPARENT : USED;
        for (int p = 1; p < 16; p++)
            if (pf_usage[k] & (1u << p)) colors_in_use[16 * k + p] = USED;
    }
    for (int k = 0; k < 16; k++) {
        if (!mo_usage[k]) continue;
        colors_in_use[256 + 16 * k] = USED | COLOR_USE_TRANSPARENT;
        for (int p = 1; p < 16; p++)
            if (mo_usage[k] & (1u << p)) colors_in_use[256 + 16 * k + p] = USED;
    }
    return palette_apply_changes() != nullptr;
}

}  // namespace

void relief_pf_colorram_w(uint32_t offset, uint32_t data) { atari_pf_colorram_store(relief_colorram, offset, data); }

void relief_pfram_w(uint32_t offset, uint32_t data) {
    atari_latched_pf_store(0, relief_pf_ram, relief_colorram, offset, data);
}

void relief_pf2ram_w(uint32_t offset, uint32_t data) {
    atari_latched_pf_store(1, relief_pf2_ram, relief_colorram, offset, data);
}

void relief_scanline_update(int32_t scanline) {
    if (!relief_alpha_ram || relief_alpha_ram_size < 0x1000) return;
    if (scanline == 0) {
        uint16_t words[28];
        std::memcpy(words, relief_alpha_ram + 0xF00, sizeof words);
        atari_video_control_update(words);
        const AtariVideoControlState& vc = atari_video_control_state;
        pf_state.hscroll = vc.pf_xscroll + (vc.pf2_xscroll & 7);
        pf_state.vscroll = vc.pf_yscroll;
        pf2_state.hscroll = vc.pf2_xscroll + 4;
        pf2_state.vscroll = vc.pf2_yscroll;
        atari_pf_update(&pf_state, 0);
        atari_pf2_update(&pf2_state, 0);
    }
    uint16_t links[64];
    std::memcpy(links, relief_alpha_ram + 0xF80, sizeof links);
    atari_mo_update_by_band(relief_mo_ram, atari_video_control_state.mo_yscroll, scanline, links);
}

int32_t relief_video_start() {
    video_running = false;
    pf_state = pf2_state = {};
    static const AtariPlayfieldDesc pf_desc = {8, 8, 64, 64, 0};
    static const AtariMotionObjectDesc mo_desc = {256, 8, 2, 0, 0, 0, 255, 0, 0};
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

void relief_video_stop() {
    video_running = false;
    atari_pf2_free();
    atari_pf_mo_free();
}

void relief_video_update(Bitmap* bitmap, int32_t) {
    if (!video_running || !atari_pf_dirty || !atari_pf2_dirty || !relief_pf_ram || !relief_pf2_ram ||
        !relief_colorram || !Machine->gfx[0] || !Machine->gfx[1])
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
    atari_update_warnings(bitmap);
}
