// Kicker video.
#include "boardvideo/shaolins.h"

#include "core/machine.h"
#include "core/romload.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

uint8_t* shaolins_nmi_enable = nullptr;
uint8_t* shaolins_scroll = nullptr;
uint8_t shaolins_palette_bank = 0;

namespace {

uint8_t gun4(uint8_t v) {
    return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1));
}

}  // namespace

// Guns from three PROMs of four bits; each lookup repeated for the eight
// palette banks of 32 colours. A sprite lookup of 0 stays colour 0 (the
// see-through colour) in every bank. PROM bytes past the region read 0xFF.
void shaolins_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    if (!color_prom) return;
    const int32_t length = memory_region_size(MEMREGION_PROMS);
    auto prom = [&](int32_t i) -> uint8_t { return i >= 0 && i < length ? color_prom[i] : 0xFF; };
    for (int i = 0; i < 256; i++) {
        *palette++ = gun4(prom(i) & 0x0F);
        *palette++ = gun4(prom(0x100 + i) & 0x0F);
        *palette++ = gun4(prom(0x200 + i) & 0x0F);
    }
    for (int k = 0; k < 256; k++) {
        const int c = prom(0x300 + k) & 0x0F, v = prom(0x400 + k) & 0x0F;
        for (int j = 0; j < 8; j++) {
            colortable[k + 256 * j] = static_cast<uint16_t>(c + 32 * j + 16);
            colortable[2048 + k + 256 * j] = static_cast<uint16_t>(v ? v + 32 * j : 0);
        }
    }
}

void shaolins_palette_bank_w(uint32_t, uint32_t data) {
    const uint8_t bank = static_cast<uint8_t>(data & 7);
    if (bank == shaolins_palette_bank) return;
    shaolins_palette_bank = bank;
    if (video_dirty_cells && videoram_size > 0)
        for (int32_t n = 0; n < videoram_size; n++) video_dirty_cells[n] = 1;
}

void shaolins_video_update(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    if (!videoram || !colorram || !video_dirty_cells || !video_temp_bitmap) return;
    const ClipRect whole{0, Machine->drv->screen_width - 1, 0, Machine->drv->screen_height - 1};
    for (int32_t n = 0; n < videoram_size; n++) {
        if (!video_dirty_cells[n]) continue;
        video_dirty_cells[n] = 0;
        const uint8_t a = colorram[n];
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[n] + 256u * ((a >> 6) & 1),
                (a & 0x0Fu) + 16u * shaolins_palette_bank, 0, (a >> 5) & 1, 8 * (n % 32), 8 * (n / 32), &whole,
                TRANSPARENCY_OPAQUE, 0);
    }
    int scroll[32];
    const int moved = -1 - (shaolins_scroll ? shaolins_scroll[0] : 0);
    for (int c = 0; c < 32; c++) scroll[c] = c < 4 ? 0 : moved;
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 32, scroll, &visible, TRANSPARENCY_OPAQUE, 0);
    if (!spriteram) return;
    for (int slot = spriteram_size / 32 - 1; slot >= 0; slot--) {
        const uint8_t* s = spriteram + 32 * slot;
        if (!s[0] || !s[6]) continue;
        drawgfx(bitmap, Machine->gfx[1], s[8], (s[9] & 0x0Fu) + 16u * shaolins_palette_bank, !(s[9] & 0x40),
                (s[9] >> 7) & 1, 240 - s[6], 248 - s[4], &visible, TRANSPARENCY_ONE_COLOR, 0);
    }
}

void shaolins_reset_state() { shaolins_palette_bank = 0; }
