// Video of the Berzerk and Frenzy boards: see the header.
#include "boardvideo/berzerk.h"

#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/generic.h"

namespace {

// Video byte `offset` (line offset >> 5, byte column offset & 0x1F) with the
// colour byte of its block.
void berzerk_plot_byte(uint32_t offset, uint8_t data) {
    const int y = static_cast<int>(offset >> 5);
    if (y < 32 || y > 255) return;
    Bitmap* bitmap = Machine->scrbitmap;
    if (!bitmap || !Machine->pens || !pixel_plot_current || !colorram) return;
    const uint8_t colour = colorram[((offset & 0xFF80) >> 2) | (offset & 0x1F)];
    const uint32_t left = Machine->pens[colour >> 4], right = Machine->pens[colour & 0x0F], back = Machine->pens[0];
    const int x = 8 * static_cast<int>(offset & 0x1F);
    for (int k = 0; k < 8; k++) {
        const bool set = (data >> (7 - k)) & 1;
        pixel_plot_current(bitmap, x + k, y, set ? (k < 4 ? left : right) : back);
    }
}

}  // namespace

void berzerk_palette_init(uint8_t* palette, uint16_t*, const uint8_t*) {
    if (!palette) return;
    for (int i = 0; i < 16; i++) {
        const uint8_t low = (i & 8) && i != 15 ? 64 : 0;
        palette[3 * i + 0] = i & 1 ? 255 : low;
        palette[3 * i + 1] = i & 2 ? 255 : low;
        palette[3 * i + 2] = i & 4 ? 255 : low;
    }
}

void berzerk_videoram_w(uint32_t offset, uint32_t data) {
    if (!videoram || static_cast<int32_t>(offset) >= videoram_size) return;
    videoram[offset] = static_cast<uint8_t>(data);
    berzerk_plot_byte(offset, static_cast<uint8_t>(data));
}

// Redraws the four video bytes of the block; zero bytes are all pen 0
// whatever their colours.
void berzerk_colorram_w(uint32_t offset, uint32_t data) {
    if (!colorram || offset >= 0x800) return;
    colorram[offset] = static_cast<uint8_t>(data);
    if (!videoram || videoram_size < 0x2000) return;
    const uint32_t first_line = 4 * (offset >> 5), column = offset & 0x1F;
    for (uint32_t line = first_line; line < first_line + 4; line++) {
        const uint32_t v = line * 32 + column;
        if (line > 31 && videoram[v]) berzerk_plot_byte(v, videoram[v]);
    }
}

void berzerk_video_update(Bitmap*, int32_t full_refresh) {
    if (!full_refresh || !videoram) return;
    for (int32_t i = 0; i < videoram_size; i++) berzerk_videoram_w(static_cast<uint32_t>(i), videoram[i]);
}
