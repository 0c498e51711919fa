// Bad Lands board video.
//
// Covers: the screen-sized playfield redrawn where a tile's bank changed (or
// the pens were remapped), the bank recorded from the line it is written
// on, the frame's objects captured at line 0, priority-0 objects shown under
// the playfield's pens 8-15 through the silhouette and overrender pass.
// Leaves out: nothing the board is known to do.
#include "boardvideo/badlands.h"

#include <cstring>

#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

uint8_t* badlands_pf_ram = nullptr;
uint8_t* badlands_mo_ram = nullptr;

namespace {

constexpr int32_t WIDTH = 336, LINES = 240, TILES = 2048;

bool video_running = false;
AtariPlayfieldState pf_state{};
// Stands in for an object's colour table, so that drawing an object with it leaves a hole in the
// object's shape, filled with the transparent pen.
uint16_t silhouette_colors[16] = {};

uint16_t load(const uint8_t* ram, uint32_t offset) {
    uint16_t v = 0;
    if (ram) std::memcpy(&v, ram + offset, 2);
    return v;
}

// Codes below 0x1000 ignore the bank; the others move up by a whole bank. Word 0x3234 has code
// 0x1234, which becomes 0x2234 in bank 1.
uint32_t tile_code(uint16_t word, int32_t bank) {
    uint32_t code = word & 0x1FFF;
    if (code & 0x1000) code += uint32_t(bank) * 0x1000;
    return code;
}

// Walks the tiles of a band's rectangle (columns and rows modulo 64); the
// RAM holds 32 rows, the rows past them repeat it.
template <typename Visit>
void each_tile(const ClipRect* tiles, Visit visit) {
    // The upper limits are exclusive and tested with != because a range may wrap: from 62 to 2 it
    // visits 62, 63, 0 and 1.
    for (int32_t row = tiles->min_y; row != tiles->max_y; row = (row + 1) & 63) {
        for (int32_t col = tiles->min_x; col != tiles->max_x; col = (col + 1) & 63)
            visit((row * 64 + col) & (TILES - 1), col, row);
    }
}

void render_playfield(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState* state, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    each_tile(tiles, [&](int32_t index, int32_t col, int32_t row) {
        // The dirty entry holds the bank the cached tile was drawn with, so a bank change redraws
        // just the tiles a band touches. 0xFF equals neither bank and forces a redraw.
        if (atari_pf_dirty[index] == state->param0) return;
        const uint16_t word = load(badlands_pf_ram, uint32_t(index) * 2);
        drawgfx(atari_pf_bitmap, Machine->gfx[0], tile_code(word, state->param0), word >> 13, 0, 0, col * 8, row * 8,
                nullptr, TRANSPARENCY_OPAQUE, 0);
        atari_pf_dirty[index] = uint8_t(state->param0);
    });
    bitmap_blit(dest, atari_pf_bitmap, 0, 0, 0, 0, clip, TRANSPARENCY_OPAQUE, 0);
}

// Lays the covering part of the playfield over an object already in the overrender bitmap. Mask
// 0x00FF leaves pens 0-7 undrawn, so only pens 8-15 hide the object.
void render_playfield_over(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState* state, void*) {
    each_tile(tiles, [&](int32_t index, int32_t col, int32_t row) {
        const uint16_t word = load(badlands_pf_ram, uint32_t(index) * 2);
        drawgfx(atari_pf_overrender_bitmap, Machine->gfx[0], tile_code(word, state->param0), word >> 13, 0, 0,
                col * 8, row * 8, clip, TRANSPARENCY_PEN_MASK, 0x00FF);
    });
}

void mo_tiles(Bitmap* dest, const GraphicsSet* gfx, uint32_t code, int32_t h, uint32_t colour, int32_t x, int32_t y,
              const ClipRect* clip, int transparency) {
    for (int32_t i = 0; i < h; i++) {
        const int32_t ty = y + 8 * i;
        // A tile is 8 lines high: with min_y 0, one at -8 ends on line -1 and is skipped.
        if (ty <= clip->min_y - 8) continue;
        if (ty > clip->max_y) break;
        drawgfx(dest, gfx, code + uint32_t(i), colour, 0, 0, x, ty, clip, transparency, 0);
    }
}

void render_mo(const uint16_t* words, const ClipRect* clip, void* param) {
    Bitmap* dest = static_cast<Bitmap*>(param);
    int32_t x = 0, y = 0;
    badlands_mo_position(words, &x, &y);
    if (x < -15 || x > WIDTH - 1) return;
    const uint32_t code = words[0] & 0xFFF;
    const int32_t h = (words[1] & 15) + 1;
    const uint32_t colour = words[3] & 7;
    ClipRect rect{x, x + 15, y, y + 8 * h - 1};
    if (rect.min_x < clip->min_x) rect.min_x = clip->min_x;
    if (rect.max_x > clip->max_x) rect.max_x = clip->max_x;
    if (rect.min_y < clip->min_y) rect.min_y = clip->min_y;
    if (rect.max_y > clip->max_y) rect.max_y = clip->max_y;
    if (x <= clip->min_x - 16 || x > clip->max_x) return;
    if (words[3] & 8) {
        mo_tiles(dest, Machine->gfx[1], code, h, colour, x, y, clip, TRANSPARENCY_ONE_PEN);
        return;
    }
    // A copy, so that swapping the colour table does not touch the set the other objects draw
    // with.
    GraphicsSet holes = *Machine->gfx[1];
    holes.colortable = silhouette_colors;
    holes.total_colors = 1;
    mo_tiles(dest, &holes, code, h, 0, x, y, clip, TRANSPARENCY_ONE_PEN);
    if (!atari_pf_overrender_bitmap || rect.min_x > rect.max_x || rect.min_y > rect.max_y) return;
    // Drawn opaque so that the object's whole clipped area is overwritten and nothing left by an
    // earlier object can reach the holes.
    mo_tiles(atari_pf_overrender_bitmap, Machine->gfx[1], code, h, colour, x, y, clip, TRANSPARENCY_OPAQUE);
    // Goes through the recorded bands again, so that the covering tiles use the bank in force on
    // their lines.
    atari_pf_process(render_playfield_over, nullptr, &rect);
    bitmap_blit(dest, atari_pf_overrender_bitmap, 0, 0, 0, 0, &rect, TRANSPARENCY_THROUGH, transparent_platform_pen);
}

}  // namespace

const AtariPlayfieldState& badlands_pf_state() { return pf_state; }

// The position is 9 bits wide and y is measured to the bottom edge, hence the height in the sum.
// With words[1] = 0xC801 the height is 2 tiles and the field 400, so -400 - 16 wraps to 96. Values
// past the screen become negative: x 500 turns into -12, an object partly off the left edge.
void badlands_mo_position(const uint16_t* words, int32_t* x, int32_t* y) {
    const int32_t h = (words[1] & 15) + 1;
    int32_t py = (-(words[1] >> 7) - 8 * h) & 0x1FF;
    if (py >= LINES) py -= 512;
    int32_t px = (words[3] >> 7) & 0x1FF;
    if (px >= WIDTH) px -= 512;
    *x = px;
    *y = py;
}

int32_t badlands_video_start() {
    video_running = false;
    pf_state = {};
    static const AtariPlayfieldDesc pf_desc = {8, 8, 64, 64, 1};
    static const AtariMotionObjectDesc mo_desc = {32, 4, 128, 0, -1, 0, 63, 0, 0};
    if (atari_pf_mo_init(&pf_desc, &mo_desc)) return 1;
    std::memset(atari_pf_dirty, 0xFF, TILES);
    if (colors_in_use) {
        constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
        std::memset(colors_in_use, USED, 256);
        for (int32_t c = 128; c < 256; c += 16) colors_in_use[c] = USED | COLOR_USE_TRANSPARENT;
    }
    video_running = true;
    return 0;
}

void badlands_video_stop() {
    video_running = false;
    atari_pf_mo_free();
}

void badlands_video_update(Bitmap* bitmap, int32_t) {
    if (!video_running || !atari_pf_dirty || !badlands_pf_ram) return;
    // The cached tiles hold pens, which go stale when the palette is remapped.
    if (palette_apply_changes()) std::memset(atari_pf_dirty, 0xFF, TILES);
    // Refilled after the palette step and before the objects, which cut their holes with it.
    for (uint16_t& c : silhouette_colors) c = transparent_platform_pen;
    atari_pf_process(render_playfield, bitmap, &Machine->drv->visible_area);
    atari_mo_process(render_mo, bitmap);
    atari_update_warnings(bitmap);
}

// The upper half of data marks the bits to keep: old 0x3456 with data 0x00FF1200 becomes 0x1256.
// Storing the value already there leaves the tile clean.
void badlands_pfram_w(uint32_t offset, uint32_t data) {
    if (!badlands_pf_ram || offset >= 0x1000) return;
    const uint32_t at = offset & 0xFFE;
    const uint16_t old = load(badlands_pf_ram, at);
    const uint16_t keep = uint16_t(data >> 16);
    const uint16_t now = uint16_t((old & keep) | (data & ~keep & 0xFFFFu));
    if (now == old) return;
    std::memcpy(badlands_pf_ram + at, &now, 2);
    if (atari_pf_dirty) atari_pf_dirty[at / 2] = 0xFF;
}

// Marks no tile dirty, since drawing compares banks itself. Recording the current line lets the
// lines above keep the old bank.
void badlands_tile_bank_w(uint32_t, uint32_t data) {
    const int32_t bank = int32_t(data & 1);
    if (bank == pf_state.param0) return;
    pf_state.param0 = bank;
    atari_pf_update(&pf_state, current_scanline());
}

// Object RAM written after this capture shows in the next one at the earliest.
void badlands_mo_scanline_update(int32_t scanline) {
    if (scanline == 0 && badlands_mo_ram && video_running) atari_mo_update(badlands_mo_ram, 0, 0);
}
