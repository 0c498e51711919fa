// Centipede video: see the header.
#include "boardvideo/centiped.h"

#include <cstddef>
#include <cstring>

#include "core/driver.h"
#include "core/machine.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// Draws the playfield and the motion objects into the same bitmap, with no clean copy of the
// playfield kept. Each frame therefore marks the cells under its objects dirty, and the next frame
// repaints those before it draws the objects again. Register writes reach the palette either at
// once or through centiped_refill_pen_bank.
uint8_t* color_register_ram = nullptr;
int32_t centiped_flip = 0;

namespace {

constexpr int CELLS = 960;  // 32 columns x 30 rows
const ClipRect object_clip = {8, 247, 0, 239};

}  // namespace

void centiped_register_to_rgb(int pen, uint8_t data) {
    uint8_t r = (data & 1) ? 0 : 255;
    uint8_t g = (data & 2) ? 0 : 255;
    uint8_t b = (data & 4) ? 0 : 255;
    // With bit 3 low, one component is dimmed: blue if it is on, otherwise green. Data 0 gives
    // 255, 255, 192 and data 4 gives 255, 192, 0.
    if (!(data & 8)) {
        if (b)
            b = 192;
        else if (g)
            g = 192;
    }
    palette_change_color(pen, r, g, b);
}

void centiped_color_register_w(uint32_t offset, uint32_t data) {
    offset &= 0x0F;
    if (color_register_ram) color_register_ram[offset] = static_cast<uint8_t>(data);
    // Registers 12-15 set pens 0-3, the ones the motion objects use, at once. Registers 4-7 are
    // only stored until a bank is refilled.
    if (offset >= 12) centiped_register_to_rgb(static_cast<int>(offset - 12), static_cast<uint8_t>(data));
}

void centiped_flip_w(uint32_t, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 0x80);
    if (v == centiped_flip) return;
    centiped_flip = v;
    generic_mark_all_dirty();
}

void centiped_refill_pen_bank(int bank) {
    if (!color_register_ram) return;
    for (int r = 4; r < 8; r++) centiped_register_to_rgb(4 + 4 * (bank & 3) + (r - 4), color_register_ram[r]);
}

void centiped_video_refresh(Bitmap* bitmap, int32_t full_refresh) {
    const GraphicsSet* chars = Machine->gfx[0];
    GraphicsSet* objects = Machine->gfx[1];
    if (!bitmap || !chars || !objects || !videoram || !video_dirty_cells || !Machine->pens) return;
    palette_reset_used_colors();
    if (colors_in_use)
        std::memset(colors_in_use, COLOR_USE_VISIBLE | COLOR_USE_CACHED, size_t(Machine->drv->total_colors));
    if (palette_apply_changes() || full_refresh) generic_mark_all_dirty();

    const ClipRect& visible = Machine->drv->visible_area;
    const int flip = centiped_flip ? 1 : 0;
    for (int cell = (videoram_size < CELLS ? videoram_size : CELLS) - 1; cell >= 0; cell--) {
        if (!video_dirty_cells[cell]) continue;
        video_dirty_cells[cell] = 0;
        const int row = cell / 32, column = cell % 32;
        // The colour picks the pen bank: rows 0-6 use 0, rows 7-14 use 1, rows 15-22 use 2 and
        // rows 23-29 use 3.
        drawgfx(bitmap, chars, (videoram[cell] & 0x3Fu) | 0x40u, static_cast<uint32_t>((row + 1) / 8), flip, flip,
                column * 8, row * 8, &visible, TRANSPARENCY_OPAQUE, 0);
    }

    if (!spriteram || !objects->colortable) return;
    for (int j = 0; j < 16; j++) {
        const int a = spriteram[j];
        const int y = 240 - spriteram[16 + j];
        const int x = spriteram[32 + j];
        const int s = spriteram[48 + j];
        // The objects share this one colour entry, so it is rewritten just before each is drawn.
        objects->colortable[3] = Machine->pens[(s >> 4) & 3];
        objects->colortable[2] = Machine->pens[(s >> 2) & 3];
        objects->colortable[1] = Machine->pens[s & 3];
        drawgfx(bitmap, objects, static_cast<uint32_t>(((a & 1) << 6) | ((a >> 1) & 0x1F)), 0, flip,
                ((a & 0x80) ^ centiped_flip) ? 1 : 0, x, y, &object_clip, TRANSPARENCY_ONE_PEN, 0);
        // The cells beneath are repainted on the next frame.
        const int rows = (y & 0x0F) ? 3 : 2, columns = (x & 7) ? 2 : 1;
        for (int r = y >> 3; r < (y >> 3) + rows; r++) {
            if (r < 0 || r >= 30) continue;
            for (int c = x >> 3; c < (x >> 3) + columns; c++)
                if (c >= 0 && c < 32) video_dirty_cells[r * 32 + c] = 1;
        }
    }
}

void centiped_video_reset_for_tests() {
    color_register_ram = nullptr;
    centiped_flip = 0;
}
