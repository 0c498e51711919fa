// Subs video. Bits 7 and 6 of a cell byte put its character on the left and
// right monitor (outside the score areas, where each monitor shows its own
// corner whole); objects 0 and 1 each hide from one monitor unless their
// visibility byte is set. Each monitor has its own two colours, which the
// polarity outputs swap.
#include "boardvideo/subs.h"

#include <cstring>

#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"

void subs_build_palette(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    static constexpr uint8_t colours[4][3] = {{0, 0, 0}, {0xFF, 0xFF, 0xFF}, {0, 0, 0}, {0xFF, 0xFF, 0xFF}};
    for (const auto& c : colours)
        for (uint8_t v : c) *palette++ = v;
    colortable[0] = 0, colortable[1] = 1, colortable[2] = 2, colortable[3] = 3;
}

namespace {

void polarity(int first, uint32_t offset) {
    const int white = first + int(offset & 1), black = first + int(~offset & 1);
    palette_change_color(white, 0xFF, 0xFF, 0xFF);
    palette_change_color(black, 0, 0, 0);
}

}  // namespace

void subs_right_polarity_w(uint32_t offset, uint32_t) { polarity(0, offset); }
void subs_left_polarity_w(uint32_t offset, uint32_t) { polarity(2, offset); }

void subs_video_refresh(Bitmap* bitmap, int32_t full_refresh) {
    if (!videoram || !video_dirty_cells || !video_temp_bitmap || !spriteram || spriteram_size < 16 || !Machine->gfx[1])
        return;
    if (palette_apply_changes()) std::memset(video_dirty_cells, 1, size_t(videoram_size));
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t n = videoram_size - 1; n >= 0; n--) {
        if (!full_refresh && !video_dirty_cells[n]) continue;
        video_dirty_cells[n] = 0;
        const uint8_t b = videoram[n];
        const int32_t x = (n % 32) * 8, y = (n / 32) * 8;
        const bool left_score = y >= 192 && x < 32, right_score = y >= 192 && x >= 224;
        const uint32_t left = left_score ? b : right_score ? 0 : (b & 0x80) ? (b & 0x3F) : 0;
        const uint32_t right = left_score ? 0 : right_score ? b : (b & 0x40) ? (b & 0x3F) : 0;
        drawgfx(video_temp_bitmap, Machine->gfx[0], left, 1, 0, 0, x, y, &visible, TRANSPARENCY_OPAQUE, 0);
        drawgfx(video_temp_bitmap, Machine->gfx[0], right, 0, 0, 0, x + 256, y, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    for (int k = 0; k < 4; k++) {
        const int32_t h = spriteram[2 * k], v = spriteram[2 * k + 8] - 16;
        const uint8_t p = spriteram[2 * k + 9];
        const uint32_t code = ((p & 1u) << 5) | (p >> 3);
        if (!(k == 0 && spriteram[1] == 0))
            drawgfx(bitmap, Machine->gfx[1], code, 0, 0, 0, h - 16, v, &visible, TRANSPARENCY_ONE_PEN, 0);
        if (!(k == 1 && spriteram[3] == 0))
            drawgfx(bitmap, Machine->gfx[1], code, 0, 0, 0, h + 240, v, &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}
