// Gee Bee video.
#include "boardvideo/geebee.h"

#include <cstdlib>
#include <cstring>

#include "core/inptport.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Draws one-bit characters tinted by a per-pixel overlay map, then plots a 4 x 4 ball straight
// onto the same bitmap. Characters are drawn again only when their cell is dirty, so the ball
// marks the cells beneath it each frame and the next refresh wipes it out. The start functions
// allocate the generic video buffers and the map, and the stop function frees both.
int32_t geebee_bgw = 0, geebee_ball_on = 0, geebee_inv = 0;
int32_t geebee_ball_h = 0, geebee_ball_v = 0;
uint8_t* geebee_overlay = nullptr;

namespace {

constexpr int OVERLAY_W = 272, OVERLAY_H = 256;

// Five groups of three, one group per overlay value: a dark background, the bright colour and the
// same colour at about half strength.
constexpr uint8_t COLOURS[15][3] = {{0, 0, 0},     {255, 255, 255}, {127, 127, 127}, {16, 0, 24},  {160, 0, 224},
                                    {80, 0, 112},  {20, 0, 24},     {224, 0, 240},   {112, 0, 120}, {20, 16, 0},
                                    {255, 208, 0}, {128, 104, 0},   {0, 0, 32},      {0, 0, 255},  {0, 0, 128}};

// Each group fills eight entries, which make four two-pen colour codes. Group 2 with k = 3 puts
// colour 3 * 2 + 2 = 8 in entry 19.
void palette_common(uint8_t* palette, uint16_t* colortable, const int (&pattern)[8]) {
    std::memcpy(palette, COLOURS, sizeof COLOURS);
    for (int group = 0; group < 5; group++)
        for (int k = 0; k < 8; k++)
            colortable[8 * group + k] = static_cast<uint16_t>(3 * group + pattern[k]);
}

// The clear every start does: a fresh 272 x 256 map of zeros.
int32_t start_common() {
    if (generic_vh_start() != 0) return 1;
    std::free(geebee_overlay);
    geebee_overlay = nullptr;
    // The pointer must be null here: that makes the fill allocate the map and read its limits as
    // sizes.
    geebee_overlay_fill(0, OVERLAY_W, 0, OVERLAY_H, 0);
    // The fill reports nothing, so a map that is still null is the sign of a failed allocation.
    if (!geebee_overlay) {
        generic_vh_shutdown();
        return 1;
    }
    return 0;
}

int overlay_at(int x, int y) {
    if (!geebee_overlay || x < 0 || y < 0 || x >= OVERLAY_W || y >= OVERLAY_H) return 0;
    return geebee_overlay[y * OVERLAY_W + x];
}

}  // namespace

void geebee_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    // Pens go in pairs of background and foreground. Code bit 7 switches the foreground from
    // bright to half strength, and geebee_bgw changes nothing because both halves of the pattern
    // are equal.
    palette_common(palette, colortable, {0, 1, 0, 2, 0, 1, 0, 2});
}

void navalone_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    // The second half swaps each pair, so geebee_bgw shows characters in reverse video.
    palette_common(palette, colortable, {0, 1, 0, 2, 1, 0, 2, 0});
}

void geebee_overlay_fill(int x1, int x2, int y1, int y2, int value) {
    // With no map yet, x2 and y2 are its width and height and are then lowered to the last pixel.
    // On later calls they are inclusive limits.
    if (!geebee_overlay) {
        if (x2 <= 0 || y2 <= 0) return;
        geebee_overlay = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(x2) * static_cast<size_t>(y2), 1));
        if (!geebee_overlay) return;
        x2--;
        y2--;
    }
    // The map is always 272 x 256 here; keep inside it.
    if (x1 < 0) x1 = 0;
    if (y1 < 0) y1 = 0;
    if (x2 >= OVERLAY_W) x2 = OVERLAY_W - 1;
    if (y2 >= OVERLAY_H) y2 = OVERLAY_H - 1;
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++) geebee_overlay[y * OVERLAY_W + x] = static_cast<uint8_t>(value);
}

int32_t geebee_video_start() {
    if (start_common() != 0) return 1;
    if (read_input_port(2) & 1) return 0;  // cocktail: no overlay
    // Each row is x1, x2, y1, y2, value. Pixels no rectangle covers keep the 0 of the fresh map
    // and so show plain white characters.
    static constexpr int rects[][5] = {
        {8, 31, 0, 255, 2},     {32, 39, 0, 47, 1},     {32, 39, 208, 255, 1},  {32, 39, 48, 207, 3},
        {40, 223, 0, 23, 1},    {40, 223, 232, 255, 1}, {40, 223, 24, 47, 4},   {40, 223, 208, 231, 4},
        {96, 103, 120, 135, 4}, {168, 183, 96, 111, 4}, {168, 183, 144, 159, 4}, {224, 231, 0, 255, 2},
        {232, 255, 0, 255, 1}};
    for (const auto& r : rects) geebee_overlay_fill(r[0], r[1], r[2], r[3], r[4]);
    return 0;
}

int32_t navalone_video_start() { return start_common(); }
int32_t kaitei_video_start() { return start_common(); }
int32_t sos_video_start() { return start_common(); }

void geebee_video_stop() {
    std::free(geebee_overlay);
    geebee_overlay = nullptr;
    generic_vh_shutdown();
}

void geebee_mark_dirty(int x, int y) {
    if (!video_dirty_cells || videoram_size <= 0) return;
    // Wrapping with a mask needs a videoram_size that is a power of two.
    const int mask = videoram_size - 1;
    const int cx = x / 8, cy = y / 8;
    int cells[4];
    if (!geebee_inv) {
        // A 4 x 4 ball can touch two columns and two rows. RAM columns start 8 pixels in, hence
        // the l - 1: a ball at 20, 16 has l = 66 and marks 65, 66, 97 and 98, and cell 65 is drawn
        // at x 16, y 16.
        const int l = cx + 32 * cy;
        cells[0] = (l - 1) & mask, cells[1] = l & mask, cells[2] = (l + 31) & mask, cells[3] = (l + 32) & mask;
    } else {
        const int l = -cx - 32 * cy;
        cells[0] = (l + 1024) & mask, cells[1] = (l + 1023) & mask, cells[2] = (l + 992) & mask,
        cells[3] = (l + 991) & mask;
    }
    for (int c : cells) video_dirty_cells[c] = 1;
}

void geebee_screen_refresh(Bitmap* bitmap, int32_t full_refresh) {
    if (!video_dirty_cells || !videoram) return;
    if (full_refresh) generic_mark_all_dirty();
    const ClipRect& visible = Machine->drv->visible_area;
    for (int i = 0; i < videoram_size; i++) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        int x, y;
        // The first 64 cells are the two edge columns, one character per row; geebee_inv exchanges
        // their sides. The rest fill the 32 columns between them, from cell 64 at x 8, y 16.
        if (i < 64) {
            y = 8 * (i & 31);
            x = ((i < 32) != (geebee_inv != 0)) ? 264 : 0;
        } else {
            x = 8 * (i & 31) + 8;
            y = 8 * (i >> 5);
        }
        const uint8_t code = videoram[i];
        // The overlay is sampled at the character's top left pixel, so one character has one tint.
        const uint32_t colour = static_cast<uint32_t>(overlay_at(x, y) * 4 + geebee_bgw * 2 + (code >> 7));
        drawgfx(bitmap, Machine->gfx[0], code, colour, geebee_inv, geebee_inv, x, y, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    if (geebee_ball_on) {
        const int bx = geebee_inv ? geebee_ball_h - 9 : geebee_ball_h + 5;
        const int by = geebee_ball_v - 2;
        // Marked after the cell loop has cleared its flags; marked earlier, the cells would be
        // used up in this frame and the ball would leave a trail.
        geebee_mark_dirty(bx, by);
        for (int i = 0; i < 4; i++)
            for (int j = 0; j < 4; j++) {
                const int px = bx + j, py = by + i;
                if (px < visible.min_x || px > visible.max_x || py < visible.min_y || py > visible.max_y) continue;
                // The bright colour of the group under this very pixel, so a ball across an
                // overlay border shows two tints.
                pixel_plot_current(bitmap, px, py, Machine->pens[3 * overlay_at(px, py) + 1]);
            }
    }
}
