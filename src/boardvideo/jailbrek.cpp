// Jail Break video.
#include "boardvideo/jailbrek.h"

#include "core/machine.h"
#include "core/romload.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// Converts the colour PROMs to a palette and lookups, then draws each frame from video, scroll and
// sprite RAM. Only dirty characters are redrawn into the wide temporary bitmap, so scrolling costs
// just the copy to the screen; sprites are drawn on the screen afterwards and never enter that
// bitmap.
uint8_t* jailbrek_scroll_ram = nullptr;

namespace {

// The four bit weights add up to 255, so the result fits a byte; v = 5 gives 14 + 67 = 81.
uint8_t gun4(int v) {
    return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1));
}

}  // namespace

// Red and green from the first PROM's nibbles, blue from the second's low
// nibble; the lookups give the characters colours 16-31 and the sprites
// 0-15. PROM bytes past the region read 0xFF.
void jailbrek_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    if (!color_prom) return;
    const int32_t length = memory_region_size(MEMREGION_PROMS);
    auto prom = [&](int32_t i) -> uint8_t { return i >= 0 && i < length ? color_prom[i] : 0xFF; };
    for (int i = 0; i < 32; i++) {
        *palette++ = gun4(prom(i) & 0x0F);
        *palette++ = gun4(prom(i) >> 4);
        *palette++ = gun4(prom(i + 32) & 0x0F);
    }
    for (int k = 0; k < 256; k++) {
        colortable[k] = static_cast<uint16_t>((prom(0x40 + k) & 0x0F) + 16);
        colortable[256 + k] = static_cast<uint16_t>(prom(0x140 + k) & 0x0F);
    }
}

int32_t jailbrek_video_start() { return generic_vh_start_sized(2 * Machine->drv->screen_width, Machine->drv->screen_height); }

void jailbrek_video_update(Bitmap* bitmap, int32_t full_refresh) {
    const ClipRect& visible = Machine->drv->visible_area;
    if (!videoram || !colorram || !video_dirty_cells || !video_temp_bitmap) return;
    if (full_refresh) generic_mark_all_dirty();
    // Clips to the full 512 x 256 layer, not the visible area, because scrolling can bring any
    // column into view.
    const ClipRect whole{0, 511, 0, 255};
    for (int32_t n = 0; n < videoram_size; n++) {
        if (!video_dirty_cells[n]) continue;
        video_dirty_cells[n] = 0;
        const uint8_t a = colorram[n];
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[n] + 256u * (a >> 6), a & 0x0Fu, 0, 0, 8 * (n % 64),
                8 * (n / 64), &whole, TRANSPARENCY_OPAQUE, 0);
    }
    int scroll[32];
    // A row with low byte 0x10 and high byte 1 gets -272. Without scroll RAM the rows stay at 0.
    for (int r = 0; r < 32; r++)
        scroll[r] = jailbrek_scroll_ram ? -(jailbrek_scroll_ram[r] + 256 * jailbrek_scroll_ram[r + 32]) : 0;
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 32, scroll, 0, nullptr, &visible, TRANSPARENCY_OPAQUE, 0);
    if (!spriteram) return;
    for (int s = 0; s < spriteram_size / 4; s++) {
        // Bit 7 of byte 1 subtracts 256 from x, so x byte 250 becomes -6 and the sprite can slide
        // in from the left.
        const uint8_t* b = spriteram + 4 * s;
        drawgfx(bitmap, Machine->gfx[1], b[0] + 256u * ((b[1] >> 6) & 1), b[1] & 0x0Fu, (b[1] >> 4) & 1,
                (b[1] >> 5) & 1, b[2] - 2 * (b[1] & 0x80), b[3], &visible, TRANSPARENCY_ONE_COLOR, 0);
    }
}
