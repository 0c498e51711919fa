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
#include "boardvideo/atari_playfield.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/drawgfx.h"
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
// Pens that stay undrawn when a tile of each priority covers an object. Priority 0 covers with
// nothing, 1 and 2 cover with pens 1-7, and 3 covers with all pens but pen 0.
constexpr uint16_t PEN_MASK_BY_PRIORITY[4] = {0xFFFF, 0xFF01, 0xFF01, 0x0001};

int32_t alpha_bank = 0;
bool video_running = false;

// The first playfield takes colours 16-31, the second 0-15; each tile's
// priority over the objects is in bits 4-5 (first) or 12-13 (second) of
// its colour word.
AtariTileLayer first_layer() { return atari_dual_pf_layer(0, batman_pf_ram, batman_colorram, 16); }
AtariTileLayer second_layer() { return atari_dual_pf_layer(1, batman_pf2_ram, batman_colorram, 0); }
// Built at each call, so the colour scan and the drawing both pick up the bank last set.
AtariAlphaLayout alpha_layout() { return {0x3FF, 0x400, alpha_bank, 11, false, 2}; }

void mo_draw(const uint16_t* words, const ClipRect* clip, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    const AtariVideoControlState& vc = atari_video_control_state;
    GraphicsSet* gfx = Machine->gfx[1];
    const uint32_t m = words[2] & 15;
    const int32_t p = (words[2] >> 4) & 7;
    AtariMoShape shape = atari_mo_shape(words, vc.mo_xscroll, vc.mo_yscroll, WIDTH, LINES);
    shape.code = words[1] & 0x7FFFu;
    shape.flip = words[1] >> 15;
    // Tile priorities end at 3, so no tile can lie over these objects and they skip the overrender
    // pass.
    if (p >= 3) {
        atari_mo_shape_draw(dest, gfx, shape, m, clip, TRANSPARENCY_ONE_PEN);
        return;
    }
    const ClipRect rect = atari_mo_shape_rect(shape, clip);
    atari_mo_shape_cut(dest, gfx, shape, clip);
    // Uses the same shape and clip as the cut. Pixels around the object may still hold an earlier
    // object's remains, but the copy reads only where the shape was cut, so the two calls must
    // stay matched.
    atari_mo_shape_draw(atari_pf_overrender_bitmap, gfx, shape, m, clip, TRANSPARENCY_ONE_PEN);
    if (atari_rect_empty(rect)) return;
    AtariTileCover cover;
    // One bit for each tile priority above the object's: p = 0 gives 0xE (priorities 1-3), p = 1
    // gives 0xC and p = 2 gives 0x8.
    cover.keys = 0xFu & ~((2u << p) - 1);
    cover.key_mask = 3;
    cover.transparency = TRANSPARENCY_PEN_MASK;
    cover.value_by_key = PEN_MASK_BY_PRIORITY;
    cover.width = WIDTH;
    cover.height = LINES;
    cover.key_shift = 4;
    atari_layer_cover(first_layer(), cover, &rect);
    cover.key_shift = 12;
    atari_layer_cover(second_layer(), cover, &rect);
    atari_mo_overrender_copy(dest, &rect);
}

bool mark_colors() {
    // One usage mask per colour. The first playfield fills the upper half of pf_usage, in line
    // with its colours 16-31, and is marked at 768; the second is marked at 512. With objects at
    // 256 and alphanumerics at 0, the four ranges fill entries 0-1023 without overlap.
    uint32_t pf_usage[32] = {}, mo_usage[16] = {}, alpha_usage[64] = {};
    palette_reset_used_colors();
    atari_layer_scan_colors(first_layer(), pf_usage + 16, 1);
    atari_layer_scan_colors(second_layer(), pf_usage, 1);
    AtariMoUsage mo{mo_usage, 1};
    atari_mo_process(atari_mo_scan_colors, &mo);
    atari_alpha_scan_colors(batman_alpha_ram, alpha_layout(), alpha_usage);
    if (!colors_in_use) return false;
    atari_mark_colors(512, pf_usage, 16, 16, ATARI_COLOR_TRANSPARENT);
    atari_mark_colors(768, pf_usage + 16, 16, 16, ATARI_COLOR_USED);
    atari_mark_colors(256, mo_usage, 16, 16, ATARI_COLOR_TRANSPARENT);
    atari_mark_colors(0, alpha_usage, 64, 4, 0);
    return palette_apply_changes() != nullptr;
}

}  // namespace

void batman_pf_colorram_w(uint32_t offset, uint32_t data) { atari_pf_colorram_store(batman_colorram, offset, data); }

void batman_pfram_w(uint32_t offset, uint32_t data) {
    atari_latched_pf_store(0, batman_pf_ram, batman_colorram, offset, data);
}

void batman_pf2ram_w(uint32_t offset, uint32_t data) {
    atari_latched_pf_store(1, batman_pf2_ram, batman_colorram, offset, data);
}

// One call prepares the eight lines after scanline. The object band at the end is handled even
// when row scrolling is off or the line is below the screen.
void batman_scanline_update(int32_t scanline) {
    if (!atari_dual_pf_frame_top(batman_alpha_ram, batman_alpha_ram_size, scanline)) return;
    if (scanline < LINES && atari_video_control_state.rowscroll_enable == 1) {
        const uint32_t row = uint32_t(scanline / 8) * 128;
        for (int32_t i = 0; i < 8; i++) {
            uint16_t words[2];
            std::memcpy(words, batman_alpha_ram + row + uint32_t(48 + 2 * i) * 2, sizeof words);
            // Both words must reach the control register before the scroll is recorded, since
            // either may change it.
            video_control_w(32, words[0]);
            video_control_w(32, words[1]);
            atari_dual_pf_scroll(scanline + i + 1);
        }
    }
    atari_dual_pf_mo_band(batman_mo_ram, batman_alpha_ram, scanline);
}

int32_t batman_video_start() {
    // Cleared first, so that a failed start leaves drawing off.
    video_running = false;
    static const AtariMotionObjectDesc mo_desc = {1024, 8, 2, 0, 0, 0, 0x3FF, 1, 0};
    if (atari_dual_pf_start(&mo_desc)) return 1;
    video_running = true;
    return 0;
}

void batman_video_stop() {
    video_running = false;
    atari_dual_pf_stop();
}

// Stored already multiplied: bank 3 becomes 3072, and bank 9 wraps to bank 1, or 1024.
void batman_set_alpha_bank(int32_t bank) { alpha_bank = (bank & 7) * 1024; }
int32_t batman_alpha_bank() { return alpha_bank; }
void batman_video_reset_for_tests() { alpha_bank = 0; }

void batman_video_update(Bitmap* bitmap, int32_t) {
    if (!video_running || !atari_pf_dirty || !atari_pf2_dirty || !batman_pf_ram || !batman_pf2_ram ||
        !batman_colorram || !Machine->gfx[0] || !Machine->gfx[1] || !Machine->gfx[2])
        return;
    // The colours are marked as an argument, hence before any tile is drawn. Objects must follow
    // the playfields because they cut holes into them, and the alphanumerics go on top of both.
    atari_dual_pf_render(bitmap, first_layer(), second_layer(), mark_colors());
    atari_mo_process(mo_draw, bitmap);
    atari_alpha_draw(bitmap, batman_alpha_ram, alpha_layout());
    atari_update_warnings(bitmap);
}
