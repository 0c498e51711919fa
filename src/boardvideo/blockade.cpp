// Blockade boards' screen refresh and palettes.
#include "boardvideo/blockade.h"

#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

namespace {
// Builds a two-pen palette, black and one given colour, and redraws the screen from the dirty
// flags. Changed cells go into the temporary bitmap, which so keeps the whole picture; a full
// refresh copies that bitmap to the screen, while otherwise the same cells are drawn straight to
// the screen as well.
void two_colours(uint8_t* palette, uint16_t* colortable, uint8_t r, uint8_t g, uint8_t b) {
    palette[0] = palette[1] = palette[2] = 0;
    palette[3] = r, palette[4] = g, palette[5] = b;
    if (colortable) colortable[0] = 0, colortable[1] = 1;
}
}  // namespace

void blockade_palette_green(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    two_colours(palette, colortable, 0, 255, 0);
}
void blockade_palette_white(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    two_colours(palette, colortable, 255, 255, 255);
}

void blockade_draw_screen(Bitmap* bitmap, int32_t full_refresh) {
    if (!videoram || !video_dirty_cells || !video_temp_bitmap || !Machine->gfx[0]) return;
    const ClipRect& clip = Machine->drv->visible_area;
    for (int i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        // Cleared as the cell is drawn, so an unchanged cell costs nothing next frame. Cell 70
        // lies at x 48, y 16.
        video_dirty_cells[i] = 0;
        const int x = (i % 32) * 8, y = (i / 32) * 8;
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[i], 0, 0, 0, x, y, &clip, TRANSPARENCY_OPAQUE, 0);
        if (!full_refresh)
            drawgfx(bitmap, Machine->gfx[0], videoram[i], 0, 0, 0, x, y, &clip, TRANSPARENCY_OPAQUE, 0);
    }
    if (full_refresh) bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &clip, TRANSPARENCY_OPAQUE, 0);
}
