// Night Driver video. The characters come from the generic video RAM (128
// bytes: 4 rows of 32) through the temporary bitmap; the road is boxes of
// pen 1 plotted over them, from a 48-byte table: box i's left edge, top and
// size (high nibble the width, low nibble how much shorter than 16 it is).
#include "boardvideo/nitedrvr.h"

#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

int32_t nitedrvr_shift_pos = 1;
int32_t nitedrvr_course = 0;
uint8_t* nitedrvr_box_ram = nullptr;

namespace {

constexpr uint8_t PALETTE[4][3] = {{0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF}, {0x55, 0x55, 0x55}, {0x80, 0x80, 0x80}};

void fill_box(Bitmap* bitmap, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    const uint32_t pen = Machine->pens[1];
    for (int32_t y = y0; y < y1 && y < 256; y++)
        for (int32_t x = x0; x < x1 && x < 256; x++) pixel_plot_current(bitmap, x, y, pen);
}

void draw_text(Bitmap* bitmap, const uint32_t (&codes)[6], int32_t x0) {
    for (int32_t k = 0; k < 6; k++)
        drawgfx(bitmap, Machine->gfx[0], codes[k], 0, 0, 0, x0 + 8 * k, 248, &Machine->drv->visible_area,
                TRANSPARENCY_OPAQUE, 0);
}

}  // namespace

void nitedrvr_build_palette(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    for (const auto& c : PALETTE)
        for (uint8_t v : c) *palette++ = v;
    colortable[0] = 0, colortable[1] = 1, colortable[2] = 1, colortable[3] = 0;
}

void nitedrvr_video_refresh(Bitmap* bitmap, int32_t) {
    if (!videoram || !video_dirty_cells || !video_temp_bitmap || !nitedrvr_box_ram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t n = videoram_size - 1; n >= 0; n--) {
        if (!video_dirty_cells[n]) continue;
        video_dirty_cells[n] = 0;
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[n] & 0x3F, 0, 0, 0, (n % 32) * 8, (n / 32) * 16,
                &visible, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    for (int32_t i = 0; i < 16; i++) {
        const int32_t x0 = nitedrvr_box_ram[i], y0 = nitedrvr_box_ram[16 + i], s = nitedrvr_box_ram[32 + i];
        fill_box(bitmap, x0, y0, x0 + (s >> 4), y0 + 16 - (s & 0x0F));
    }
    fill_box(bitmap, 64, 232, 192, 256);
    const uint32_t gear[6] = {7, 5, 1, 18, 0, uint32_t(48 + nitedrvr_shift_pos)};
    draw_text(bitmap, gear, 0);
    static constexpr uint32_t tracks[3][6] = {{14, 15, 22, 9, 3, 5}, {5, 24, 16, 5, 18, 20}, {0, 0, 0, 16, 18, 15}};
    draw_text(bitmap, tracks[nitedrvr_course >= 0 && nitedrvr_course < 3 ? nitedrvr_course : 0], 208);
}
