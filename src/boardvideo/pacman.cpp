// Video of the Pac-Man and Pengo boards.
//
// The character layer is a 32 x 32 video RAM shown as 36 columns by 28 rows:
// the 28 x 32 block from offset 0x40 is the playfield (columns 2-33), and the
// rows at 0x000-0x03F and 0x3C0-0x3FF become the two status columns at each
// side (34-35 and 0-1). Cells are redrawn into the temporary bitmap only when
// their dirty flag is set; the bitmap is copied to the screen every frame and
// the sprites are drawn over it, highest entry first so entry 0 is in front.
#include "boardvideo/pacman.h"

#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

int32_t pacman_gfx_bank = 0;
int32_t pacman_flip_screen = 0;
int32_t pacman_sprite_y_adjust = 0;

namespace {

// Sprites never reach the outer 16 pixels at either side of the screen.
constexpr ClipRect sprite_clip = {16, 271, 0, 223};

}  // namespace

void pacman_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    if (!color_prom) return;
    prom_colours_332(palette, color_prom, 16);
    // The lookup PROM follows the 32-byte colour PROM; characters and sprites
    // share its first 128 entries (32 colour codes of 4 pens).
    const uint8_t* lookup = color_prom + 0x20;
    for (int i = 0; i < 32 * 4; i++) colortable[i] = static_cast<uint16_t>(lookup[i] & 0x0F);
}

void pengo_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    if (!color_prom) return;
    prom_colours_332(palette, color_prom, 32);
    const uint8_t* lookup = color_prom + 0x20;
    for (int i = 0; i < 32 * 4; i++) colortable[i] = static_cast<uint16_t>(lookup[i] & 0x0F);
    // Bank 1 uses colours 16-31, except that 0 stays the transparent black.
    for (int i = 0; i < 32 * 4; i++) {
        const uint8_t v = lookup[0x100 + i];
        colortable[128 + i] = static_cast<uint16_t>(v ? ((v & 0x0F) | 0x10) : 0);
    }
}

int32_t pacman_video_start() {
    pacman_gfx_bank = 0;
    pacman_sprite_y_adjust = 1;
    return generic_vh_start();
}

int32_t pengo_video_start() {
    pacman_gfx_bank = 0;
    pacman_sprite_y_adjust = 0;
    return generic_vh_start();
}

void pacman_flip_screen_w(uint32_t, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 1);
    if (pacman_flip_screen == v) return;
    pacman_flip_screen = v;
    generic_mark_all_dirty();
}

void pengo_gfx_bank_w(uint32_t, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 1);
    if (pacman_gfx_bank == v) return;
    pacman_gfx_bank = v;
    generic_mark_all_dirty();
}

void pacman_draw_screen(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    const GraphicsSet* chars = Machine->gfx[2 * pacman_gfx_bank];
    const GraphicsSet* sprites = Machine->gfx[2 * pacman_gfx_bank + 1];

    // Offset 0 lies in a column that is never shown.
    for (int32_t offs = videoram_size - 1; offs > 0; offs--) {
        if (!video_dirty_cells[offs]) continue;
        video_dirty_cells[offs] = 0;
        const int mx = offs % 32;
        const int my = offs / 32;
        int sx, sy;
        if (my < 2) {
            if (mx < 2 || mx >= 30) continue;
            sx = my + 34;
            sy = mx - 2;
        } else if (my >= 30) {
            if (mx < 2 || mx >= 30) continue;
            sx = my - 30;
            sy = mx - 2;
        } else {
            sx = mx + 2;
            sy = my - 2;
        }
        if (pacman_flip_screen) {
            sx = 35 - sx;
            sy = 27 - sy;
        }
        drawgfx(video_temp_bitmap, chars, videoram[offs], colorram[offs] & 0x1F, pacman_flip_screen,
                pacman_flip_screen, sx * 8, sy * 8, &visible, TRANSPARENCY_OPAQUE, 0);
    }

    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);

    // Each sprite is drawn twice, 256 pixels apart, so one that leaves at the
    // right edge comes back at the left.
    for (int32_t offs = spriteram_size - 2; offs >= 0; offs -= 2) {
        const int attr = spriteram[offs];
        const int code = attr >> 2;
        const int colour = spriteram[offs + 1] & 0x1F;
        const int fx = attr & 1;
        const int fy = (attr >> 1) & 1;
        const int x = 272 - spriteram2[offs + 1];
        int y = spriteram2[offs] - 31;
        if (offs < 6) y += pacman_sprite_y_adjust;
        drawgfx(bitmap, sprites, code, colour, fx, fy, x, y, &sprite_clip, TRANSPARENCY_ONE_COLOR, 0);
        drawgfx(bitmap, sprites, code, colour, fx, fy, x - 256, y, &sprite_clip, TRANSPARENCY_ONE_COLOR, 0);
    }
}
