// Relief Pitcher video (see the header).
//
// Objects are drawn under the second playfield: the object's shape is first
// cut into the screen as the transparent pen, the object and the second
// playfield's tiles over it are drawn into the overrender bitmap, and that
// is copied back only where the shape was cut. An object with word 2 bit 3
// set is not covered by tiles of colour 0.
#include "boardvideo/relief.h"

#include "boardlogic/atari_support.h"
#include "boardvideo/atari_playfield.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/drawgfx.h"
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

bool video_running = false;

// The first playfield takes colours 32-47, the second 0-15.
AtariTileLayer first_layer() { return atari_dual_pf_layer(0, relief_pf_ram, relief_colorram, 32); }
AtariTileLayer second_layer() { return atari_dual_pf_layer(1, relief_pf2_ram, relief_colorram, 0); }

void mo_draw(const uint16_t* words, const ClipRect* clip, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    const AtariVideoControlState& vc = atari_video_control_state;
    GraphicsSet* gfx = Machine->gfx[1];
    const uint32_t m = words[2] & 15u;
    AtariMoShape shape = atari_mo_shape(words, vc.mo_xscroll, vc.mo_yscroll, WIDTH, LINES);
    shape.code = words[1] & 0x7FFFu;
    shape.flip = words[1] >> 15;
    const ClipRect rect = atari_mo_shape_rect(shape, clip);
    atari_mo_shape_cut(dest, gfx, shape, clip);
    atari_mo_shape_draw(atari_pf_overrender_bitmap, gfx, shape, m, clip, TRANSPARENCY_OPAQUE);
    if (atari_rect_empty(rect)) return;
    // Second-playfield tiles of a colour at or above the object's flag.
    AtariTileCover cover;
    cover.keys = 0xFFFFu << ((words[2] >> 3) & 1);
    cover.key_shift = 8;
    cover.transparency = TRANSPARENCY_ONE_PEN;
    cover.width = WIDTH;
    cover.height = LINES;
    atari_layer_cover(second_layer(), cover, &rect);
    atari_mo_overrender_copy(dest, &rect);
}

bool mark_colors() {
    uint32_t pf_usage[48] = {}, mo_usage[16] = {};
    palette_reset_used_colors();
    atari_layer_scan_colors(first_layer(), pf_usage + 32, 1);
    atari_layer_scan_colors(second_layer(), pf_usage, 1);
    AtariMoUsage mo{mo_usage, 1};
    atari_mo_process(atari_mo_scan_colors, &mo);
    if (!colors_in_use) return false;
    atari_mark_colors(0, pf_usage, 16, 16, ATARI_COLOR_TRANSPARENT);
    atari_mark_colors(256, pf_usage + 16, 32, 16, ATARI_COLOR_USED);
    atari_mark_colors(256, mo_usage, 16, 16, ATARI_COLOR_TRANSPARENT);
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
    if (!atari_dual_pf_frame_top(relief_alpha_ram, relief_alpha_ram_size, scanline)) return;
    atari_dual_pf_mo_band(relief_mo_ram, relief_alpha_ram, scanline);
}

int32_t relief_video_start() {
    video_running = false;
    static const AtariMotionObjectDesc mo_desc = {256, 8, 2, 0, 0, 0, 255, 0, 0};
    if (atari_dual_pf_start(&mo_desc)) return 1;
    video_running = true;
    return 0;
}

void relief_video_stop() {
    video_running = false;
    atari_dual_pf_stop();
}

void relief_video_update(Bitmap* bitmap, int32_t) {
    if (!video_running || !atari_pf_dirty || !atari_pf2_dirty || !relief_pf_ram || !relief_pf2_ram ||
        !relief_colorram || !Machine->gfx[0] || !Machine->gfx[1])
        return;
    atari_dual_pf_render(bitmap, first_layer(), second_layer(), mark_colors());
    atari_mo_process(mo_draw, bitmap);
    atari_update_warnings(bitmap);
}
