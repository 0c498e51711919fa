// Blasteroids board video.
//
// Covers: the cached screen-sized playfield redrawn only where tiles changed
// (or the pens were remapped), the whole frame's objects captured at line 0,
// playfield colours of empty priority mask drawn back over every object, the
// per-frame colour usage. Leaves out: nothing the board is known to do.
#include "boardvideo/blstroid.h"

#include <cstring>

#include "boardlogic/atari_support.h"
#include "boardvideo/atari_playfield.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

uint8_t* blstroid_pf_ram = nullptr;
uint8_t* blstroid_mo_ram = nullptr;
uint32_t blstroid_priority_masks[8] = {};

namespace {

constexpr int32_t WIDTH = 640, LINES = 240, TILES = 2048;

bool video_running = false;

// The playfield's row-major 64 x 64 words of 16 x 8 tiles fill the screen
// where they lie: the code in bits 0-12, the colour in bits 13-15.
AtariTileLayer pf_layer() {
    AtariTileLayer l;
    l.codes = l.colours = blstroid_pf_ram;
    l.colour_shift = 13;
    l.colour_mask = 7;
    l.code_mask = 0x1FFF;
    l.flips = false;
    l.tile_width = 16;
    l.column_stride = 1;
    l.row_stride = 64;
    l.scrolled = false;
    l.visits = false;
    return l;
}

void mo_color_scan(const uint16_t* words, const ClipRect*, void* param) {
    uint32_t* usage = static_cast<uint32_t*>(param);
    const uint32_t first = words[1] & 0x3FFF;
    const uint32_t h = uint32_t(words[0] & 0xF) + 1;
    uint32_t mask = 0;
    for (uint32_t i = 0; i < h; i++) mask |= gfx_pen_usage(Machine->gfx[1], first + i);
    usage[words[3] & 15] |= mask;
}

void mo_draw(const uint16_t* words, const ClipRect* clip, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    int32_t x = 0, y = 0;
    blstroid_mo_position(words, &x, &y);
    if (x < -15 || x > WIDTH - 1) return;
    const int32_t h = (words[0] & 0xF) + 1;
    const int hflip = words[1] >> 15, vflip = (words[1] >> 14) & 1;
    const uint32_t code = words[1] & 0x3FFF, colour = words[3] & 15;
    const ClipRect rect = atari_mo_shape_rect(AtariMoShape{x, y, 1, h, 16, code, hflip}, clip);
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
    if (atari_rect_empty(rect)) return;
    // Playfield colours whose priority mask is empty are drawn back over it.
    AtariTileCover cover;
    for (uint32_t c = 0; c < 8; c++)
        if (!blstroid_priority_masks[c]) cover.keys |= 1u << c;
    cover.key_shift = 13;
    cover.key_mask = 7;
    cover.dest = dest;
    cover.transparency = TRANSPARENCY_OPAQUE;
    atari_layer_cover(pf_layer(), cover, &rect);
}

bool mark_colors() {
    uint32_t pf_usage[8] = {}, mo_usage[16] = {};
    palette_reset_used_colors();
    atari_layer_scan_colors(pf_layer(), pf_usage, 0);
    atari_mo_process(mo_color_scan, mo_usage);
    if (!colors_in_use) return false;
    atari_mark_colors(0x100, pf_usage, 8, 16, 0);
    atari_mark_colors(0, mo_usage, 16, 16, ATARI_COLOR_TRANSPARENT);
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
    if (atari_layer_start(&pf_desc, &mo_desc, 1)) return 1;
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
    atari_layer_render(pf_layer(), bitmap, AtariRedraw::dirty, false);
    atari_mo_process(mo_draw, bitmap);
    atari_update_warnings(bitmap);
}

void blstroid_pf_ram_w(uint32_t offset, uint32_t data) {
    atari_pf_word_store(blstroid_pf_ram, 0x1000, offset, data, TILES - 1);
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
