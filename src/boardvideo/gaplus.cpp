/*
 * Builds each frame from back to front: the cached characters, then stars in the pixels the
 * characters leave open, then sprites. Starting the video points the three sprite tables into
 * shared RAM, builds the stars and allocates the second character layer, all of which the update
 * relies on. Video RAM changes reach the screen through the dirty flags, which a flip write or a
 * full refresh sets for every cell. Star movement is a separate step from drawing, and both obey
 * bit 0 of the first starfield control byte.
 */
#include "boardvideo/gaplus.h"

#include <algorithm>
#include <cstring>

#include "boardlogic/gaplus.h"
#include "boardvideo/namco_cells.h"
#include "boardvideo/superpac.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

GaplusStar gaplus_stars[GAPLUS_MAX_STARS];
int gaplus_star_count = 0;
uint8_t gaplus_starfield_control[4] = {};
int32_t gaplus_flip = 0;

namespace {
uint8_t* sprite2 = nullptr;
uint8_t* sprite3 = nullptr;
constexpr float FIELD_W = 576.0f, FIELD_H = 224.0f;

// The character layer is kept between frames: video_temp_bitmap holds it over
// pen 0's colour, chars_over_other the same cells over another value, so a
// pixel that differs between the two is one the layer leaves transparent
// (where a star shows). Only the cells whose RAM changed are drawn again.
Bitmap* chars_over_other = nullptr;
bool chars_painted = false;  // both layers painted with their backgrounds

// Flipping one bit gives a value that differs from pen 0's whatever that pen is, which the
// comparison of the two layers depends on.
uint32_t other_background() { return Machine->pens[0] ^ 1u; }

void chars_update(bool flip) {
    const ClipRect& visible = Machine->drv->visible_area;
    if (!chars_painted) {
        bitmap_paint_rect(video_temp_bitmap, Machine->pens[0], &visible);
        bitmap_paint_rect(chars_over_other, other_background(), &visible);
        generic_mark_all_dirty();
        chars_painted = true;
    }
    for (int32_t offs = videoram_size - 1; offs >= 0; offs--) {
        if (!video_dirty_cells[offs]) continue;
        // The flag is cleared before the clip test, so a cell outside the visible area is not
        // looked at again until it next changes.
        video_dirty_cells[offs] = 0;
        const NamcoCell c = namco_36x28_cell(offs, flip);
        const ClipRect cell{std::max(8 * c.col, visible.min_x), std::min(8 * c.col + 7, visible.max_x),
                            std::max(8 * c.row, visible.min_y), std::min(8 * c.row + 7, visible.max_y)};
        if (cell.min_x > cell.max_x || cell.min_y > cell.max_y) continue;
        const int a = colorram[offs];
        for (Bitmap* layer : {video_temp_bitmap, chars_over_other}) {
            // The background goes down first because pen 0 is not drawn; otherwise the previous
            // character would show through the gaps of the new one.
            bitmap_paint_rect(layer, layer == chars_over_other ? other_background() : Machine->pens[0], &cell);
            drawgfx(layer, Machine->gfx[(a & 0x80) ? 1 : 0], videoram[offs], a & 0x3F, flip, flip, 8 * c.col,
                    8 * c.row, &cell, TRANSPARENCY_ONE_PEN, 0);
        }
    }
}

// The code picks the graphics set but is passed on whole: 130 goes to set 3 as 130. Colour 0xFF is
// left out, which is what gaplus_palette_init builds when both PROM nibbles are 0x0F.
void sprite_draw(Bitmap* b, int code, int colour, int fx, int fy, int x, int y) {
    const int set = code < 128 ? 2 : code < 256 ? 3 : 4;
    drawgfx(b, Machine->gfx[set], static_cast<uint32_t>(code), static_cast<uint32_t>(colour), fx, fy, x, y,
            &Machine->drv->visible_area, TRANSPARENCY_ONE_COLOR, 0xFF);
}
}  // namespace

// The generator steps once for every position, star or not, from x 575 down to 0 on each line, so
// the scan order decides where stars fall. Sets are dealt out 0, 1, 2, 0 and so on, and stars past
// the table's limit are dropped.
void gaplus_starfield_setup(const uint16_t* pen_of) {
    uint32_t g = 0;
    int set = 0;
    gaplus_star_count = 0;
    for (int y = 0; y < 224; y++) {
        for (int x = 575; x >= 0; x--) {
            g = namco_star_step(g);
            const int k = namco_star_colour(g);
            if (k == 0 || gaplus_star_count >= GAPLUS_MAX_STARS) continue;
            gaplus_stars[gaplus_star_count++] = {static_cast<float>(x), static_cast<float>(y),
                                                 pen_of ? static_cast<int>(pen_of[k]) : k, set};
            set = (set + 1) % 3;
        }
    }
}

// Control values not listed leave the star where it is.
void gaplus_star_move(GaplusStar& s, uint8_t control) {
    switch (control) {
        case 0x06: s.x += 2.0f; break;
        case 0x80: s.x -= 0.5f; break;
        case 0x81: s.x -= 2.0f; break;
        case 0x82: s.x -= 1.0f; break;
        case 0x85: s.x += 1.0f; break;
        case 0x86: s.x += 0.5f; break;
        case 0x9F: s.y += 1.0f; break;
        case 0xAF: s.y += 0.5f; break;
        default: break;
    }
    // One correction is enough because no step exceeds 2: x 0 under control 0x81 becomes -2, then
    // 574.
    if (s.x < 0) s.x += FIELD_W;
    if (s.x >= FIELD_W) s.x -= FIELD_W;
    if (s.y < 0) s.y += FIELD_H;
    if (s.y >= FIELD_H) s.y -= FIELD_H;
}

void gaplus_starfield_advance() {
    if (!(gaplus_starfield_control[0] & 1)) return;
    // Byte 0 is the enable, so sets 0-2 take their movement from bytes 1-3.
    for (int i = 0; i < gaplus_star_count; i++)
        gaplus_star_move(gaplus_stars[i], gaplus_starfield_control[gaplus_stars[i].set + 1]);
}

void gaplus_flip_w(uint32_t data) {
    gaplus_flip = static_cast<int32_t>(data & 0xFF);
    // A flip moves and mirrors the characters without touching their RAM, so each cell has to be
    // marked by hand.
    generic_mark_all_dirty();
}

void gaplus_starfield_control_w(uint32_t offset, uint32_t data) {
    gaplus_starfield_control[offset & 3] = static_cast<uint8_t>(data);
}

// Reads the PROM up to offset 0x7FF; without a PROM both tables are left as they were.
void gaplus_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    if (!prom) return;
    prom_rgb4_colours(palette, prom, 256);
    // Characters use the last 16 colours: a PROM nibble of 5 becomes 0xF5.
    for (int i = 0; i < 256; i++) colortable[i] = static_cast<uint16_t>((prom[0x300 + i] & 0x0F) | 0xF0);
    // Sprite entries join two nibbles: 3 from 0x600 and 0x0A from 0x400 make 0x3A.
    for (int j = 0; j < 512; j++)
        colortable[256 + j] = static_cast<uint16_t>(((prom[0x600 + j] & 0x0F) << 4) | (prom[0x400 + j] & 0x0F));
}

int32_t gaplus_video_start() {
    spriteram_size = 128;
    spriteram = gaplus_sharedram1 ? gaplus_sharedram1 + 0x780 : nullptr;
    sprite2 = gaplus_sharedram1 ? gaplus_sharedram1 + 0xF80 : nullptr;
    sprite3 = gaplus_sharedram1 ? gaplus_sharedram1 + 0x1780 : nullptr;
    // The stars store pen values as they stand now, so the pens must be set up before this call.
    gaplus_starfield_setup(Machine->pens);
    chars_painted = false;
    // This has to come before the second allocation, which copies the depth of video_temp_bitmap;
    // if that allocation fails, the generic part is undone again.
    if (generic_vh_start() != 0) return 1;
    chars_over_other =
        host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height, video_temp_bitmap->depth);
    if (chars_over_other) return 0;
    generic_vh_shutdown();
    return 1;
}

void gaplus_video_stop() {
    host_bitmap_free(chars_over_other);
    chars_over_other = nullptr;
    generic_vh_shutdown();
}

void gaplus_video_reset_kept_state() {
    gaplus_flip = 0;
    std::memset(gaplus_starfield_control, 0, sizeof gaplus_starfield_control);
}

void gaplus_video_update(Bitmap* bitmap, int32_t full_refresh) {
    const ClipRect& visible = Machine->drv->visible_area;
    const bool flip = gaplus_flip != 0;
    if (full_refresh) generic_mark_all_dirty();
    chars_update(flip);
    // The screen is painted whole first, as the layers' copy does not report
    // its rows to the dirty-line bookkeeping.
    bitmap_paint_rect(bitmap, Machine->pens[0], &visible);
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    if (gaplus_starfield_control[0] & 1) {
        for (int i = 0; i < gaplus_star_count; i++) {
            const int x = static_cast<int>(gaplus_stars[i].x), y = static_cast<int>(gaplus_stars[i].y);
            // Only the left 288 columns of the 576-wide field are shown; stars beyond them keep
            // moving unseen.
            if (x >= 0 && x <= 287 && y >= 0 && y <= 223 &&
                pixel_read_current(video_temp_bitmap, x, y) != pixel_read_current(chars_over_other, x, y))
                pixel_plot_current(bitmap, x, y, static_cast<uint32_t>(gaplus_stars[i].pen));
        }
    }
    if (!spriteram || !sprite2 || !sprite3) return;
    // Each sprite takes two bytes in each of the three tables, giving 64 sprites, with later ones
    // drawn over earlier ones.
    for (int offs = 0; offs < 128; offs += 2) {
        if (sprite3[offs + 1] & 2) continue;
        const int f = sprite3[offs];
        // Bit 6 supplies the ninth code bit: 0x10 with it set is 272, which sprite_draw takes from
        // set 4.
        const int code = spriteram[offs] + 256 * ((f >> 6) & 1);
        const int colour = spriteram[offs + 1] & 0x3F;
        int fx = f & 1, fy = (f >> 1) & 1;
        if (flip) fx = !fx, fy = !fy;
        // A position byte of 71 with the high bit clear lands on x 0. Vertical positions count
        // upwards: byte 100 gives y 116.
        const int x = sprite2[offs + 1] + 256 * (sprite3[offs + 1] & 1) - 71;
        const int y = 224 - sprite2[offs] - 8;
        // With bit 7 clear, bits 3 and 5 choose the doubling. 0xA0 stacks the same code twice, the
        // second 16 pixels higher, and the remaining combinations draw nothing.
        switch (f & 0xA8) {
            case 0x00:
            case 0x08:
            case 0x20:
            case 0x28: {
                const int size = ((f & 0x08) ? 4 : 0) | ((f & 0x20) ? 8 : 0);
                const NamcoSpritePieces p = namco_doubled_sprite(code, size, fx != 0, fy != 0);
                for (int i = 0; i < p.count; i++)
                    sprite_draw(bitmap, p.code[i], colour, fx, fy, x + p.dx[i], y + p.dy[i]);
                break;
            }
            case 0xA0:
                sprite_draw(bitmap, code, colour, fx, fy, x, y);
                sprite_draw(bitmap, code, colour, fx, fy, x, y - 16);
                break;
            default: break;
        }
    }
}
