// Warp Warp video.
#include "boardvideo/warpwarp.h"

#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Changed characters are repainted into the shared temporary bitmap, which is copied to the screen
// before the ball is plotted there, so the ball never marks the cached picture.
uint8_t* warpwarp_ball = nullptr;

void warpwarp_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    for (int i = 0; i < 256; i++) {
        auto b = [i](int n) { return (i >> n) & 1; };
        // The three weights add up to 255, while blue has two bits and reaches 224. Index 0x07
        // gives full red.
        palette[3 * i + 0] = static_cast<uint8_t>(31 * b(0) + 60 * b(1) + 164 * b(2));
        palette[3 * i + 1] = static_cast<uint8_t>(31 * b(3) + 60 * b(4) + 164 * b(5));
        palette[3 * i + 2] = static_cast<uint8_t>(60 * b(6) + 164 * b(7));
        // Each colour code is a pair: pen 0 is colour 0, which is black, and pen 1 is the colour
        // with the code's own number.
        colortable[2 * i] = 0;
        colortable[2 * i + 1] = static_cast<uint16_t>(i);
    }
}

void warpwarp_screen_refresh(Bitmap* bitmap, int32_t) {
    if (!video_dirty_cells || !videoram || !colorram || !video_temp_bitmap) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const int row = i >> 5, col = i & 31;
        int x, y;
        // The first two rows of the RAM are the screen's outer columns, row 0 at x 264 and row 1
        // at x 0. The rest shift right by one cell: offset 65 is row 2, column 1, drawn at x 16, y
        // 16.
        if (row == 0) {
            x = 8 * 33, y = 8 * col;
        } else if (row == 1) {
            x = 0, y = 8 * col;
        } else {
            x = 8 * (col + 1), y = 8 * row;
        }
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[i], colorram[i], 0, 0, x, y, &visible,
                TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    if (!warpwarp_ball) return;
    const int bx = warpwarp_ball[0], by = warpwarp_ball[1];
    if (bx < 2) return;
    const int x0 = 260 - bx, y0 = 252 - by;
    // The ball is drawn whole or not at all, as the loop below does no clipping.
    if (x0 < visible.min_x || x0 + 3 > visible.max_x || y0 < visible.min_y || y0 + 3 > visible.max_y) return;
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) pixel_plot_current(bitmap, x0 + j, y0 + i, Machine->pens[246]);
}
