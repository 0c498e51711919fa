// Klax board video.
//
// Covers: the cached screen-sized playfield redrawn only where tiles changed
// (or the pens were remapped), the motion objects captured band by band from
// the link table, colour-15 tiles drawn back over every object, the per-frame
// colour usage. Leaves out: nothing the board is known to do.
#include "boardvideo/klax.h"

#include <cstring>

#include "boardlogic/atari_support.h"
#include "boardvideo/atari_playfield.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/drawgfx.h"
#include "video/palette.h"

uint8_t* klax_pf_ram = nullptr;
uint8_t* klax_mo_ram = nullptr;

namespace {

constexpr int32_t WIDTH = 336, LINES = 240, TILES = 2048;
constexpr uint32_t LINK_TABLE = 0xF80;  // playfield word 1,984

bool video_running = false;

// The playfield's colour words lie 4 KB above its code words, the colour in
// bits 8-11; the 64 x 32 tiles fill the screen where they lie.
AtariTileLayer pf_layer() {
    AtariTileLayer l;
    l.codes = l.colours = klax_pf_ram;
    l.colour_offset = TILES * 2;
    l.colour_shift = 8;
    l.code_mask = 0x1FFF;
    l.column_stride = 32;
    l.row_mask = 31;
    l.scrolled = false;
    l.visits = false;
    return l;
}

void mo_draw(const uint16_t* words, const ClipRect* clip, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    AtariMoShape shape = atari_mo_shape(words, 0, 0, WIDTH, LINES);
    shape.code = words[1] & 0xFFF;
    shape.flip = (words[3] >> 3) & 1;
    const ClipRect rect = atari_mo_shape_rect(shape, clip);
    atari_mo_shape_draw(dest, Machine->gfx[1], shape, words[2] & 15, clip, TRANSPARENCY_ONE_PEN);
    if (atari_rect_empty(rect)) return;
    // Colour-15 tiles over the object.
    AtariTileCover cover;
    cover.keys = 1u << 15;
    cover.key_shift = 8;
    cover.dest = dest;
    cover.transparency = TRANSPARENCY_OPAQUE;
    atari_layer_cover(pf_layer(), cover, &rect);
}

bool mark_colors() {
    uint32_t pf_usage[16] = {}, mo_usage[16] = {};
    palette_reset_used_colors();
    atari_layer_scan_colors(pf_layer(), pf_usage, 0);
    AtariMoUsage mo{mo_usage, 1, 0xFFF};
    atari_mo_process(atari_mo_scan_colors, &mo);
    if (!colors_in_use) return false;
    atari_mark_colors(0x100, pf_usage, 16, 16, 0);
    atari_mark_colors(0, mo_usage, 16, 16, ATARI_COLOR_TRANSPARENT);
    return palette_apply_changes() != nullptr;
}

}  // namespace

void klax_mo_position(const uint16_t* words, int32_t* x, int32_t* y) {
    const AtariMoShape shape = atari_mo_shape(words, 0, 0, WIDTH, LINES);
    *x = shape.x;
    *y = shape.y;
}

bool klax_tile_dirty(int32_t index) {
    return atari_pf_dirty && index >= 0 && index < TILES && atari_pf_dirty[index] != 0;
}

int32_t klax_video_start() {
    video_running = false;
    static const AtariPlayfieldDesc pf_desc = {8, 8, 64, 32, 1};
    static const AtariMotionObjectDesc mo_desc = {256, 8, 2, 0, 0, 0, 255, 0, 0};
    if (atari_layer_start(&pf_desc, &mo_desc, 1)) return 1;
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
    atari_layer_render(pf_layer(), bitmap, AtariRedraw::dirty, false);
    atari_mo_process(mo_draw, bitmap);
    atari_update_warnings(bitmap);
}

// Code and colour words both mark their tile.
void klax_pf_ram_w(uint32_t offset, uint32_t data) { atari_pf_word_store(klax_pf_ram, 0x2000, offset, data, TILES - 1); }

void klax_mo_capture(int32_t scanline) {
    if (!klax_mo_ram || !klax_pf_ram || !video_running) return;
    uint16_t links[64];
    std::memcpy(links, klax_pf_ram + LINK_TABLE, sizeof links);
    atari_mo_update_by_band(klax_mo_ram, 0, scanline, links);
}
