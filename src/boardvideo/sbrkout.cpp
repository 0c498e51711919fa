// Super Breakout, Dominos and Canyon Bomber video. The playfield cells are
// drawn into the generic temporary bitmap as they change and copied to the
// screen; Super Breakout draws its three balls and then colours every lit
// pixel through its overlay of coloured columns, Canyon Bomber draws two
// 32 x 16 objects and two 2 x 2 dots, Dominos has no objects.
#include "boardvideo/sbrkout.h"

#include <cstring>

#include "core/machine.h"
#include "video/artwork.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"

uint8_t* sbrkout_ball_x_ram = nullptr;
uint8_t* sbrkout_ball_y_ram = nullptr;

namespace {

// Owned here: built by sbrkout_video_open, released by sbrkout_video_close and null in between.
Artwork* sbrkout_overlay = nullptr;

// The first entry is white over the whole area and the coloured columns come after it. No count is
// passed with the list, so the entry starting with -1 has to stay last.
const OverlayElement sbrkout_overlay_elements[] = {
    {0, 256, 0, 256, 255, 255, 255, OVERLAY_OPAQUE}, {208, 248, 8, 218, 0, 0, 255, OVERLAY_OPAQUE},
    {176, 208, 8, 218, 255, 128, 0, OVERLAY_OPAQUE}, {144, 176, 8, 218, 0, 255, 0, OVERLAY_OPAQUE},
    {96, 144, 8, 218, 255, 255, 0, OVERLAY_OPAQUE},  {16, 24, 8, 218, 0, 0, 255, OVERLAY_OPAQUE},
    {-1, 0, 0, 0, 0, 0, 0, 0},
};

void set_palette(uint8_t* palette, const uint8_t (*colours)[3], int count) {
    for (int i = 0; i < count; i++)
        for (int k = 0; k < 3; k++) *palette++ = colours[i][k];
}

// Entries a and b are the background and lit pens of colour 0, c and d those of colour 1.
void set_table(uint16_t* colortable, uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    colortable[0] = a, colortable[1] = b, colortable[2] = c, colortable[3] = d;
}

// Steps 2 and 3 of every update: changed cells into the temporary bitmap,
// then the whole playfield onto the screen.
bool paint_playfield(Bitmap* bitmap, bool all) {
    // A false result means nothing was painted, and callers then skip their objects too.
    if (!videoram || !video_dirty_cells || !video_temp_bitmap || !Machine->gfx[0]) return false;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t n = videoram_size - 1; n >= 0; n--) {
        if (!video_dirty_cells[n] && !all) continue;
        video_dirty_cells[n] = 0;
        // A byte of 0xC5 is character 5 in colour 1; bit 6 is ignored. Cells run along the rows,
        // so cell 33 is drawn at (8, 8).
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[n] & 0x3F, videoram[n] >> 7, 0, 0, (n % 32) * 8,
                (n / 32) * 8, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    // The full copy on every frame also wipes out the objects drawn on the last one, which never
    // enter the temporary bitmap.
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    return true;
}

}  // namespace

void sbrkout_build_palette(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    static constexpr uint8_t colours[2][3] = {{0, 0, 0}, {0xFF, 0xFF, 0xFF}};
    set_palette(palette, colours, 2);
    // Both pens of colour 0 are black, so a cell with bit 7 clear shows nothing whatever its
    // character.
    set_table(colortable, 0, 0, 0, 1);
}

void dominos_build_palette(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    static constexpr uint8_t colours[4][3] = {{0x80, 0x80, 0x80}, {0, 0, 0}, {0xFF, 0xFF, 0xFF}, {0x55, 0x55, 0x55}};
    set_palette(palette, colours, 4);
    // Both colours share the grey background; bit 7 of the cell chooses black or white for the lit
    // pixels.
    set_table(colortable, 0, 1, 0, 2);
}

void canyon_build_palette(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    static constexpr uint8_t colours[3][3] = {{0, 0, 0}, {0x80, 0x80, 0x80}, {0xFF, 0xFF, 0xFF}};
    set_palette(palette, colours, 3);
    set_table(colortable, 1, 0, 1, 2);
}

int32_t sbrkout_video_open() {
    if (generic_vh_start()) return 1;
    const int32_t colours = Machine->drv ? Machine->drv->total_colors : 0;
    // The overlay's pens start at 2, after the black and white set by sbrkout_build_palette, and
    // may use the rest of the palette.
    sbrkout_overlay = overlay_build_from_elements(sbrkout_overlay_elements, 2, colours - 2);
    if (!sbrkout_overlay) {
        // A failed start must undo the generic one, so that nothing stays allocated.
        generic_vh_shutdown();
        return 1;
    }
    return 0;
}

void sbrkout_video_close() {
    if (sbrkout_overlay) artwork_release(sbrkout_overlay);
    // Clearing the pointer keeps a second close from releasing the overlay twice.
    sbrkout_overlay = nullptr;
    generic_vh_shutdown();
}

void sbrkout_video_refresh(Bitmap* bitmap, int32_t) {
    if (palette_apply_changes()) {
        // Cached cells hold pens from before the palette change, so all are redrawn, and the
        // overlay's pens are worked out again for the same reason.
        if (video_dirty_cells) std::memset(video_dirty_cells, 1, size_t(videoram_size));
        if (sbrkout_overlay) overlay_recompute_pens(sbrkout_overlay);
    }
    if (!paint_playfield(bitmap, false) || !sbrkout_ball_x_ram || !sbrkout_ball_y_ram || !Machine->gfx[1]) return;
    // Counting down draws ball 0 last, on top of the others where they overlap.
    for (int n = 2; n >= 0; n--) {
        drawgfx(bitmap, Machine->gfx[1], sbrkout_ball_y_ram[2 * n + 1] >> 7, 1, 0, 0, 248 - sbrkout_ball_x_ram[2 * n],
                240 - sbrkout_ball_y_ram[2 * n], &Machine->drv->visible_area, TRANSPARENCY_ONE_PEN, 0);
    }
    // This has to follow the balls so that they take the colour of the column they are in.
    if (sbrkout_overlay) overlay_paint_lit_pixels(bitmap, sbrkout_overlay);
}

void dominos_video_refresh(Bitmap* bitmap, int32_t) { paint_playfield(bitmap, false); }

void canyon_video_refresh(Bitmap* bitmap, int32_t full_refresh) {
    if (!paint_playfield(bitmap, full_refresh != 0) || !spriteram || !Machine->gfx[1] || !Machine->gfx[2]) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int i = 0; i < 2; i++) {
        // Object i has x at byte 2i + 1, y at 2i + 8 and its picture at 2i + 9. Bits 3 and 4
        // choose the picture, and bit 7 clear mirrors it.
        const uint8_t picture = spriteram[2 * i + 9];
        drawgfx(bitmap, Machine->gfx[1], (picture >> 3) & 3, uint32_t(i), (picture & 0x80) ? 0 : 1, 0,
                216 - spriteram[2 * i + 1], 240 - spriteram[2 * i + 8], &visible, TRANSPARENCY_ONE_PEN, 0);
    }
    // The dots carry on the same layout as entries 2 and 3, with x at bytes 5 and 7 and y at 12
    // and 14; j % 2 gives them colours 0 and 1.
    for (int j = 2; j < 4; j++) {
        drawgfx(bitmap, Machine->gfx[2], 0, uint32_t(j % 2), 0, 0, 248 - spriteram[2 * j + 1], 248 - spriteram[2 * j + 8],
                &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}
