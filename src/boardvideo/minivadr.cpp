// Video of the Minivader board: see the header.
#include "boardvideo/minivadr.h"

#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/generic.h"

namespace {

// The low five bits of offset pick a group of eight pixels and the rest pick the line: offset
// 0x0823 gives x = 24, y = 65. The range test looks at the leftmost pixel only, and a byte that
// fails it stays in videoram undrawn.
void plot_byte(Bitmap* bitmap, uint32_t offset, uint8_t data) {
    const int x = 8 * static_cast<int>(offset & 31), y = static_cast<int>(offset >> 5);
    const ClipRect& v = Machine->drv->visible_area;
    if (!bitmap || x < v.min_x || x > v.max_x || y < v.min_y || y > v.max_y) return;
    // Bit 7 lands leftmost, bit 0 rightmost.
    for (int i = 0; i < 8; i++) pixel_plot_current(bitmap, x + 7 - i, y, Machine->pens[(data >> i) & 1]);
}

}  // namespace

void minivadr_palette_init(uint8_t* palette, uint16_t*, const uint8_t*) {
    palette[0] = palette[1] = palette[2] = 0;
    palette[3] = palette[4] = palette[5] = 255;
}

void minivadr_videoram_w(uint32_t offset, uint32_t data) {
    if (!videoram || offset >= static_cast<uint32_t>(videoram_size)) return;
    videoram[offset] = static_cast<uint8_t>(data);
    plot_byte(Machine->scrbitmap, offset, videoram[offset]);
}

void minivadr_draw_screen(Bitmap* bitmap, int32_t full_refresh) {
    // Writes plot themselves, so only a full refresh needs the whole buffer.
    if (!full_refresh || !videoram) return;
    for (int32_t offs = 0; offs < videoram_size; offs++) plot_byte(bitmap, static_cast<uint32_t>(offs), videoram[offs]);
}
