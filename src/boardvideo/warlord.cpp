// Warlords video. The colour code of a character or object names its
// quadrant (+2 lower half, +1 right half) and, in the upright cabinet, the
// monochrome half of the palette (+4); the upright layout also mirrors the
// columns and the characters' flip. Characters take a new layout only as
// they are repainted; objects at once.
#include "boardvideo/warlord.h"

#include <cstring>

#include "core/inptport.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"

void warlord_build_palette(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    for (int i = 0; i < 128; i++) {
        const uint8_t p = prom ? prom[i] : 0;
        if (i < 64) {
            *palette++ = (p & 4) ? 255 : 0;
            *palette++ = (p & 2) ? 255 : 0;
            *palette++ = (p & 1) ? 255 : 0;
        } else {
            const uint8_t grey = uint8_t(((p & 4) ? 77 : 0) + ((p & 2) ? 150 : 0) + ((p & 1) ? 28 : 0));
            *palette++ = grey, *palette++ = grey, *palette++ = grey;
        }
    }
    for (uint16_t q = 0; q < 8; q++) {
        for (uint16_t k = 0; k < 4; k++) {
            colortable[4 * q + k] = uint16_t(16 * q + k);
            colortable[32 + 4 * q + k] = uint16_t(16 * q + 4 * k);
        }
    }
}

void warlord_video_refresh(Bitmap* bitmap, int32_t) {
    if (!videoram || !video_dirty_cells || !video_temp_bitmap || !spriteram || spriteram_size < 48 || !Machine->gfx[1])
        return;
    if (palette_apply_changes()) std::memset(video_dirty_cells, 1, size_t(videoram_size));
    const bool upright = (read_input_port(0) & 0x80) != 0;
    const uint32_t mono = upright ? 4 : 0;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t n = videoram_size - 1; n >= 0; n--) {
        if (!video_dirty_cells[n]) continue;
        video_dirty_cells[n] = 0;
        const uint8_t b = videoram[n];
        const int32_t r = n / 32, m = upright ? 31 - n % 32 : n % 32;
        const uint32_t colour = uint32_t(((r & 0x10) >> 3) | ((m >> 4) & 1)) | mono;
        const int flipx = upright ? (b >> 6) & 1 : !((b >> 6) & 1);
        drawgfx(video_temp_bitmap, Machine->gfx[0], b & 0x3F, colour, flipx, b >> 7, m * 8, r * 8, &visible,
                TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    for (int j = 0; j < 16; j++) {
        const uint8_t p = spriteram[j];
        const int32_t y = 248 - spriteram[16 + j];
        const int32_t x = upright ? 248 - spriteram[32 + j] : spriteram[32 + j];
        const uint32_t colour = uint32_t(((y & 0x80) >> 6) | ((x >> 7) & 1)) | mono;
        const int flipx = upright ? (p >> 6) & 1 : !((p >> 6) & 1);
        drawgfx(bitmap, Machine->gfx[1], p & 0x3F, colour, flipx, p >> 7, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}
