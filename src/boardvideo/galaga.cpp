/*
 * Builds the palette and star table of a 36 x 28 character screen with sprites and a starfield,
 * then composes each frame. The start fills the star table once with ready pens, so the palette
 * must be set up before it. An update redraws dirty cells into the generic temporary bitmap,
 * copies that to the screen, and lets sprites and then stars fill in where the background pen
 * still shows. Between updates galaga_stars_scroll moves the star counter, and a flip change marks
 * all cells dirty because the cached characters depend on it.
 */
#include "boardvideo/galaga.h"

#include "boardlogic/galaga.h"
#include "boardvideo/namco_cells.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

uint8_t* galaga_spriteram2 = nullptr;
uint8_t* galaga_spriteram3 = nullptr;
int32_t galaga_flip_screen = 0;
int32_t galaga_star_counter = 0;

namespace {
NamcoStar stars[NAMCO_MAX_STARS];
int star_count = 0;
}  // namespace

void galaga_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    if (!prom) return;
    namco_reversed_prom_colours(palette, prom, 32);
    // Character entries use colours 0-15 and sprite entries 16-31, both counted down from the PROM
    // nibble: a nibble of 3 gives 12 here and 28 for a sprite.
    for (int j = 0; j < 128; j++) colortable[j] = static_cast<uint16_t>(15 - (prom[0x20 + j] & 0x0F));
    // Pen 0 of each sprite colour maps to colour 0, the background, so drawing it over the
    // background changes nothing.
    for (int k = 0; k < 128; k++)
        colortable[128 + k] = static_cast<uint16_t>(k % 4 == 0 ? 0 : 31 - (prom[0x120 + k] & 0x0F));
    namco_star_colours(palette + 3 * 32);
}

int32_t galaga_video_start() {
    namco_io_new_run(galaga_chip);
    if (generic_vh_start() != 0) return 1;
    uint32_t g = 0;
    star_count = 0;
    for (int y = 0; y <= 255; y++)
        for (int x = 511; x >= 0; x--) {
            // The register steps once for each pixel of the field, star or not; skipping a step
            // would shift all later stars.
            g = namco_star_step(g);
            const int k = namco_star_colour(g);
            if (k && star_count < NAMCO_MAX_STARS) {
                // Stars are dealt to the four blink sets in turn, so star 5 is in set 1. Their
                // pens follow the 32 PROM colours.
                stars[star_count] = {static_cast<uint32_t>(x), static_cast<uint32_t>(y), Machine->pens[32 + k],
                                     star_count % 4};
                star_count++;
            }
        }
    return 0;
}

void galaga_flip_w(uint32_t, uint32_t data) {
    const int32_t v = data & 1;
    if (v == galaga_flip_screen) return;
    galaga_flip_screen = v;
    generic_mark_all_dirty();
}

void galaga_stars_scroll() {
    // Steps are in half pixels, since drawing halves the position. Low bits 1, 0, 0 give index 1
    // and move the counter by -3; indices 3 and 7 stand still.
    static constexpr int S[8] = {2, 3, 4, 0, -4, -3, -2, 0};
    if (!galaga_starcontrol) return;
    const int index = (galaga_starcontrol[0] & 1) + 2 * (galaga_starcontrol[1] & 1) + 4 * (galaga_starcontrol[2] & 1);
    galaga_star_counter -= S[index];
}

void galaga_video_update(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    const bool flip = galaga_flip_screen != 0;
    for (int32_t offs = videoram_size - 1; offs >= 0; offs--) {
        if (!video_dirty_cells[offs]) continue;
        video_dirty_cells[offs] = 0;
        const NamcoCell c = namco_36x28_cell(offs, flip);
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[offs], colorram[offs], flip, flip, 8 * c.col, 8 * c.row,
                &visible, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);

    const uint32_t background = Machine->pens[0];
    // One sprite is a byte pair at the same offset in three RAMs: code and colour, then y and x,
    // then flips and size with x bit 8 and the hide bit. Earlier sprites win, because later ones
    // only fill pixels that still show the background.
    for (int offs = 0; offs < spriteram_size && offs < 128; offs += 2) {
        if (galaga_spriteram3[offs + 1] & 2) continue;
        const int code = spriteram[offs], colour = spriteram[offs + 1];
        const uint8_t F = galaga_spriteram3[offs];
        int fx = F & 1, fy = (F >> 1) & 1;
        // An x byte of 60 with bit 8 set gives 60 + 256 - 40 = 276.
        const int sx = galaga_spriteram2[offs + 1] + 256 * (galaga_spriteram3[offs + 1] & 1) - 40;
        const int sy = 224 - galaga_spriteram2[offs];
        if (sy < -15) continue;
        // a and b are the offsets of the two halves of a doubled sprite. Under flip they swap
        // along with the flip bits, so the sprite turns as a whole within the same area.
        int a = 0, b = 16;
        if (flip) {
            fx = !fx;
            fy = !fy;
            a = 16;
            b = 0;
        }
        auto piece = [&](int c, int x, int y) {
            drawgfx(bitmap, Machine->gfx[1], static_cast<uint32_t>(c), static_cast<uint32_t>(colour), fx, fy, x, y,
                    &visible, TRANSPARENCY_THROUGH, background);
        };
        // Bit 3 doubles the height, bit 2 the width. Unflipped, the 2 x 2 form has code and code +
        // 1 on top, code + 2 and code + 3 below.
        switch (F & 0x0C) {
            case 0x0C:
                piece(code + 2, sx + a, sy - a);
                piece(code, sx + a, sy - b);
                piece(code + 3, sx + b, sy - a);
                piece(code + 1, sx + b, sy - b);
                break;
            case 0x08:
                piece(code + 2, sx, sy - a);
                piece(code, sx, sy - b);
                break;
            case 0x04:
                piece(code, sx + a, sy);
                piece(code + 1, sx + b, sy);
                break;
            default: piece(code, sx, sy); break;
        }
    }

    if (galaga_starcontrol && (galaga_starcontrol[5] & 1)) {
        const int k = (galaga_starcontrol[3] | (galaga_starcontrol[4] << 1)) & 3;
        for (int i = 0; i < star_count; i++) {
            const NamcoStar& s = stars[i];
            if (s.set != NAMCO_BLINK_PAIR[k][0] && s.set != NAMCO_BLINK_PAIR[k][1]) continue;
            // A star leaving the 512-wide line carries into the next row: s.a 511 with counter 1
            // gives v 512, so x restarts at its left edge and y grows by one. Unsigned arithmetic
            // makes a negative counter wrap correctly.
            const uint32_t v = s.a + static_cast<uint32_t>(galaga_star_counter);
            const int y = static_cast<int>((s.b + (v >> 9)) & 0xFF);
            if (y < visible.min_y || y > visible.max_y) continue;
            const int x = static_cast<int>((v & 0x1FF) >> 1) + 16;
            if (pixel_read_current(bitmap, x, y) == background) pixel_plot_current(bitmap, x, y, s.pen);
        }
    }
}
