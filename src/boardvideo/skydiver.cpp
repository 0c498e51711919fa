// Sky Diver video: changed cells drawn into the generic temporary bitmap and
// copied to the screen; the lamp letters over the bottom row, dim or lit;
// the four objects last, object 0 on top, pictures 16-31 drawn twice as wide.
#include "boardvideo/skydiver.h"

#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

int32_t skydiver_lamps[8] = {};

void skydiver_build_palette(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    static constexpr uint8_t colours[3][3] = {{0, 0, 0}, {0xBF, 0xBF, 0xFF}, {0x7F, 0x7F, 0xFF}};
    for (const auto& c : colours)
        for (uint8_t v : c) *palette++ = v;
    static constexpr uint16_t table[12] = {2, 1, 2, 0, 1, 2, 0, 2, 0, 0, 0, 1};
    for (uint16_t v : table) *colortable++ = v;
}

void skydiver_video_refresh(Bitmap* bitmap, int32_t) {
    if (!videoram || !video_dirty_cells || !video_temp_bitmap || !spriteram || spriteram_size < 16 || !Machine->gfx[2])
        return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t n = (videoram_size < 896 ? videoram_size : 896) - 1; n >= 0; n--) {
        if (!video_dirty_cells[n]) continue;
        video_dirty_cells[n] = 0;
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[n] & 0x3F, videoram[n] >> 6, 0, 0, (n % 32) * 8,
                (n / 32) * 8, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    static constexpr char name[] = "SKYDIVER";
    for (int k = 0; k < 8; k++)
        drawgfx(bitmap, Machine->gfx[0], uint32_t(name[k]) % 64, uint32_t(4 + (skydiver_lamps[k] ? 1 : 0)), 0, 0,
                8 * k, 224, &visible, TRANSPARENCY_OPAQUE, 0);
    for (int n = 3; n >= 0; n--) {
        const uint8_t a = spriteram[2 * n + 9];
        const uint32_t code = (a & 7) | ((a & 0x60) >> 2);
        drawgfx(bitmap, Machine->gfx[code < 16 ? 1 : 2], code, uint32_t(n & 1), (a >> 4) & 1, (a >> 3) & 1,
                232 - spriteram[n], 240 - spriteram[2 * n + 8], &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}
