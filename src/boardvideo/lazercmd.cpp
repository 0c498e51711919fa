// Lazer Command video: dirty cells are drawn into the temporary bitmap with
// the colour code of their top-left pixel, the marker on top, then the whole
// bitmap copied to the screen. Flipping the overlay or invert switch redraws
// every cell.
#include "boardvideo/lazercmd.h"

#include <initializer_list>

#include "core/inptport.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Keeps a bitmap that lives on between frames, so a cell is drawn again only when something has
// marked it dirty. The marker is stamped into that same bitmap, so the cells under its old
// position must be marked before it moves, or its old pixels stay behind. Cells and marker take
// their colours from the same position rule.
uint8_t lazercmd_marker_x = 0, lazercmd_marker_y = 0;

namespace {

constexpr int CELLS = 736;  // 32 x 23
int32_t overlay_on = 0, invert_on = 0;

}  // namespace

void lazercmd_video_reset_for_test() {
    lazercmd_marker_x = lazercmd_marker_y = 0;
    overlay_on = invert_on = 0;
}

int32_t lazercmd_overlay_on() { return overlay_on; }
int32_t lazercmd_invert_on() { return invert_on; }

void lazercmd_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    static const uint32_t rgb[12] = {0x000000, 0xB0B0B0, 0x20B020, 0x020B02, 0xB08020, 0x0B0802,
                                     0x33FF33, 0xFFCC33, 0xFFFFFF, 0x33FF33, 0xFFCC33, 0xFFFFFF};
    for (int i = 0; i < 12; i++) {
        palette[3 * i] = uint8_t(rgb[i] >> 16);
        palette[3 * i + 1] = uint8_t(rgb[i] >> 8);
        palette[3 * i + 2] = uint8_t(rgb[i]);
    }
    // The last six entries are the first six with each pair swapped, which is how invert exchanges
    // the two colours of a cell.
    static const uint16_t table[12] = {2, 3, 4, 5, 1, 0, 3, 2, 5, 4, 0, 1};
    for (int i = 0; i < 12; i++) colortable[i] = table[i];
}

// The halves swap roles in the top and bottom ten lines: with the overlay on, (0, 0) gives 1 and
// (0, 100) gives 0. Invert adds 3, so codes run from 0 to 5.
int32_t lazercmd_colour_code(int32_t x, int32_t y, int32_t overlay, int32_t invert) {
    int32_t code = 2;
    if (overlay) {
        if (y < 10 || y > 219) code = x < 128 ? 1 : 0;
        else code = x > 127 ? 1 : 0;
    }
    return code + (invert ? 3 : 0);
}

// The low three bits count steps of two lines and the rest count rows of ten: 27 gives 6 + 30 =
// 36.
int32_t lazercmd_marker_screen_y() { return (lazercmd_marker_y & 7) * 2 + (lazercmd_marker_y / 8) * 10; }

void lazercmd_mark_marker_area() {
    const int32_t x = int32_t(lazercmd_marker_x) - 1, y = lazercmd_marker_screen_y() - 10;
    if (x < 0 || x > 255 || y < 0 || y > 239 || !video_dirty_cells) return;
    // Testing both ends of a 4 x 4 area catches a marker that straddles cells: x = 6 marks columns
    // 0 and 1.
    for (int32_t row : {y / 10, (y + 3) / 10})
        for (int32_t col : {x / 8, (x + 3) / 8}) {
            const int32_t i = row * 32 + col;
            if (i < CELLS && i < videoram_size) video_dirty_cells[i] = 1;
        }
}

void lazercmd_vh_update(Bitmap* bitmap, int32_t) {
    if (!video_dirty_cells || !videoram || !video_temp_bitmap || !Machine->gfx[0] || !Machine->pens) return;
    const uint32_t sw = read_input_port(2);
    const int32_t overlay = (sw >> 7) & 1, invert = (sw >> 5) & 1;
    if (overlay != overlay_on || invert != invert_on) {
        overlay_on = overlay;
        invert_on = invert;
        generic_mark_all_dirty();
    }
    const ClipRect& visible = Machine->drv->visible_area;
    for (int i = 0; i < CELLS && i < videoram_size; i++) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const int x = 8 * (i & 31), y = 10 * (i / 32);
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[i], uint32_t(lazercmd_colour_code(x, y, overlay_on, invert_on)),
                0, 0, x, y, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    // Switch bit 6 doubles the width; the height is two lines either way.
    const int width = (sw & 0x40) ? 4 : 2;
    const int x0 = int(lazercmd_marker_x) - 1, y0 = lazercmd_marker_screen_y() - 10;
    for (int y = y0; y < y0 + 2; y++)
        for (int x = x0; x < x0 + width; x++) {
            if (x < 0 || x > 255 || y < 0 || y > 239) continue;
            // Marker pens are 6-11, one for each colour code, so the marker changes colour as it
            // crosses a zone.
            pixel_plot_current(video_temp_bitmap, x, y,
                               Machine->pens[lazercmd_colour_code(x, y, overlay_on, invert_on) + 6]);
        }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
}
