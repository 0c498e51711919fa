// ThunderJaws video (see the header).
//
// Objects below priority 3 are drawn through the playfields: the object's
// shape is first cut into the screen as the transparent pen, the object and
// every playfield tile of a higher priority (pens 8-15 only) are drawn into
// the overrender bitmap, and that is copied back only where the shape was
// cut. A strip object is a pair of objects on one line, one giving the left
// edge (code 2) and one the right edge (code 4); tile 2 is repeated between
// them.
#include "boardvideo/thunderj.h"

#include <algorithm>
#include <cstring>

#include "boardlogic/atari_support.h"
#include "boardvideo/atari_playfield.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/drawgfx.h"
#include "video/palette.h"

uint8_t* thunderj_pf_ram = nullptr;
int32_t thunderj_pf_ram_size = 0;
uint8_t* thunderj_pf2_ram = nullptr;
int32_t thunderj_pf2_ram_size = 0;
uint8_t* thunderj_colorram = nullptr;
uint8_t* thunderj_mo_ram = nullptr;
int32_t thunderj_mo_ram_size = 0;
uint8_t* thunderj_alpha_ram = nullptr;
int32_t thunderj_alpha_ram_size = 0;

namespace {

constexpr int32_t WIDTH = 336, LINES = 240;
constexpr uint16_t UNSET = 0xFFFF;

int32_t alpha_bank = 0;
int32_t pf2_bank = 0;
bool video_running = false;
uint16_t strip_edges[512][2];  // per line: left, right (raw x), UNSET when not given

// The first playfield takes colours 16-31, the second 0-15 plus the bank;
// each tile's priority over the objects is in bits 4-5 (first) or 12-13
// (second) of its colour word.
AtariTileLayer first_layer() { return atari_dual_pf_layer(0, thunderj_pf_ram, thunderj_colorram, 16); }
AtariTileLayer second_layer() {
    return atari_dual_pf_layer(1, thunderj_pf2_ram, thunderj_colorram, uint32_t(pf2_bank / 16));
}
AtariAlphaLayout alpha_layout() { return {0x1FF, 0x200, alpha_bank, 10, true, 2}; }

// Tiles over an object: those of a priority above `priority` (pens 8-15),
// or, with priority -1, every tile where the overrender bitmap holds the
// transparent pen.
void cover(int32_t priority, const ClipRect* rect, bool second_first) {
    AtariTileCover c;
    c.key_mask = 3;
    c.width = WIDTH;
    c.height = LINES;
    if (priority < 0) {
        c.keys = 0xF;
        c.transparency = TRANSPARENCY_THROUGH;
        c.value = transparent_platform_pen;
    } else {
        c.keys = 0xFu & ~((2u << priority) - 1);
        c.transparency = TRANSPARENCY_PEN_MASK;
        c.value = 0x00FF;
    }
    AtariTileCover c2 = c;
    c.key_shift = 4;
    c2.key_shift = 12;
    if (second_first) {
        atari_layer_cover(second_layer(), c2, rect);
        atari_layer_cover(first_layer(), c, rect);
    } else {
        atari_layer_cover(first_layer(), c, rect);
        atari_layer_cover(second_layer(), c2, rect);
    }
}

void draw_strip(Bitmap* dest, const uint16_t* words, const ClipRect* clip, int32_t raw_x, int32_t y, uint32_t m) {
    const uint32_t code = words[1] & 0x7FFFu;
    const int flip = words[1] >> 15;
    uint16_t* e = strip_edges[y & 0x1FF];
    if (code == 2) e[0] = uint16_t(raw_x);
    else if (code == 4) e[1] = uint16_t(raw_x);
    if (e[0] == UNSET || e[1] == UNSET) return;
    int32_t left = e[0], right = e[1];
    if (left >= WIDTH) left -= 512;
    if (right < left) right += 512;
    ClipRect narrow = *clip;
    narrow.min_x = std::max(narrow.min_x, left);
    narrow.max_x = std::min(narrow.max_x, right);
    if (y > clip->min_y - 8 && y <= clip->max_y)
        for (int32_t x = left; x < right; x += 8)
            if (x > narrow.min_x - 8 && x <= narrow.max_x)
                drawgfx(dest, Machine->gfx[1], 2, m, flip, 0, x, y, &narrow, TRANSPARENCY_ONE_PEN, 0);
    e[0] = e[1] = UNSET;
}

void mo_draw(const uint16_t* words, const ClipRect* clip, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    const AtariVideoControlState& vc = atari_video_control_state;
    GraphicsSet* gfx = Machine->gfx[1];
    const uint32_t m = (words[2] & 15u) + uint32_t(pf2_bank / 16);
    const int32_t p = (words[2] >> 4) & 3;
    AtariMoShape shape = atari_mo_shape(words, vc.mo_xscroll, vc.mo_yscroll, WIDTH, LINES);
    shape.code = words[1] & 0x7FFFu;
    shape.flip = words[1] >> 15;
    if (words[2] & 0x40) {
        draw_strip(dest, words, clip, ((words[2] >> 7) - vc.mo_xscroll) & 0x1FF, shape.y, m);
        return;
    }
    if (p == 3) {
        atari_mo_shape_draw(dest, gfx, shape, m, clip, TRANSPARENCY_ONE_PEN);
        return;
    }
    const ClipRect rect = atari_mo_shape_rect(shape, clip);
    atari_mo_shape_cut(dest, gfx, shape, clip);
    atari_mo_shape_draw(atari_pf_overrender_bitmap, gfx, shape, m, clip, TRANSPARENCY_OPAQUE);
    if (atari_rect_empty(rect)) return;
    cover(p, &rect, false);
    if (p == 0 && (words[2] & 15) == 0) {
        // The object's pen-1 pixels show the playfields.
        atari_mo_shape_cut(atari_pf_overrender_bitmap, gfx, shape, clip, TRANSPARENCY_PEN_MASK, 0xFFFD);
        cover(-1, &rect, true);
    }
    atari_mo_overrender_copy(dest, &rect);
}

bool mark_colors() {
    uint32_t pf_usage[16] = {}, pf2_usage[16] = {}, mo_usage[16] = {}, alpha_usage[64] = {};
    palette_reset_used_colors();
    atari_layer_scan_colors(first_layer(), pf_usage, 1);
    atari_layer_scan_colors(second_layer(), pf2_usage, 1);
    AtariMoUsage mo{mo_usage, 1};
    atari_mo_process(atari_mo_scan_colors, &mo);
    atari_alpha_scan_colors(thunderj_alpha_ram, alpha_layout(), alpha_usage);
    if (!colors_in_use) return false;
    const int b = pf2_bank;
    // With the bank at 0, and for colour 0 always, pen 0 of the second
    // playfield is the transparent pen; the objects' pen 0 always is.
    atari_mark_colors(512 + b, pf2_usage, 16, 16, 0);
    for (int k = 0; k < 16; k++) {
        if (b == 0 || k == 0) colors_in_use[512 + b + 16 * k] = ATARI_COLOR_TRANSPARENT;
        colors_in_use[256 + b + 16 * k] = ATARI_COLOR_TRANSPARENT;
    }
    atari_mark_colors(768, pf_usage, 16, 16, 0);
    atari_mark_colors(256 + b, mo_usage, 16, 16, ATARI_COLOR_TRANSPARENT);
    atari_mark_colors(0, alpha_usage, 64, 4, 0);
    return palette_apply_changes() != nullptr;
}

}  // namespace

void thunderj_pf_colorram_w(uint32_t offset, uint32_t data) { atari_pf_colorram_store(thunderj_colorram, offset, data); }

void thunderj_pfram_w(uint32_t offset, uint32_t data) {
    atari_latched_pf_store(0, thunderj_pf_ram, thunderj_colorram, offset, data);
}

void thunderj_pf2ram_w(uint32_t offset, uint32_t data) {
    atari_latched_pf_store(1, thunderj_pf2_ram, thunderj_colorram, offset, data);
}

void thunderj_scanline_update(int32_t scanline) {
    if (!atari_dual_pf_frame_top(thunderj_alpha_ram, thunderj_alpha_ram_size, scanline)) return;
    if (scanline == 0) {
        const int32_t bank = atari_video_control_state.tile_bank * 1024;
        if (bank != pf2_bank) {
            pf2_bank = bank;
            if (atari_pf2_dirty) std::memset(atari_pf2_dirty, 0xFF, 0x1000);
        }
    }
    atari_dual_pf_mo_band(thunderj_mo_ram, thunderj_alpha_ram, scanline);
}

int32_t thunderj_video_start() {
    video_running = false;
    static const AtariMotionObjectDesc mo_desc = {1024, 8, 2, 0, 0, 0, 0x3FF, 1, 0};
    if (atari_dual_pf_start(&mo_desc)) return 1;
    video_running = true;
    return 0;
}

void thunderj_video_stop() {
    video_running = false;
    atari_dual_pf_stop();
}

void thunderj_set_alpha_bank(int32_t bank) { alpha_bank = (bank & 7) * 512; }
int32_t thunderj_alpha_bank() { return alpha_bank; }
int32_t thunderj_pf2_bank() { return pf2_bank; }
void thunderj_video_reset_for_tests() { alpha_bank = pf2_bank = 0; }

void thunderj_video_update(Bitmap* bitmap, int32_t) {
    if (!video_running || !atari_pf_dirty || !atari_pf2_dirty || !thunderj_pf_ram || !thunderj_pf2_ram ||
        !thunderj_colorram || !Machine->gfx[0] || !Machine->gfx[1] || !Machine->gfx[2])
        return;
    atari_dual_pf_render(bitmap, first_layer(), second_layer(), mark_colors());
    std::memset(strip_edges, 0xFF, sizeof strip_edges);
    atari_mo_process(mo_draw, bitmap);
    atari_alpha_draw(bitmap, thunderj_alpha_ram, alpha_layout());
    atari_update_warnings(bitmap);
}
