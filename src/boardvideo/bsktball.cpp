// Basketball video: changed cells drawn into the generic temporary bitmap and
// copied to the screen, the 16 objects over them with pen 0 transparent.
#include "boardvideo/bsktball.h"

#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Builds the fixed colours and draws the frame. Playfield cells are repainted in the temporary
// bitmap only when flagged, while objects go straight to the screen each frame, so they never need
// erasing from the bitmap.
uint8_t* bsktball_object_ram = nullptr;

void bsktball_build_palette(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    static constexpr uint8_t colours[4][3] = {{0, 0, 0}, {0x80, 0x80, 0x80}, {0x50, 0x50, 0x50}, {0xFF, 0xFF, 0xFF}};
    for (const auto& c : colours)
        for (uint8_t v : c) *palette++ = v;
    static constexpr uint16_t playfield[8] = {1, 0, 0, 0, 1, 3, 3, 3};
    for (uint16_t v : playfield) *colortable++ = v;
    // Each k gives one four-pen object palette from its three 2-bit fields: k = 27 yields 1, 2, 3,
    // 1. The first pen is the one drawn as transparent.
    for (uint16_t k = 0; k < 64; k++) {
        *colortable++ = 1;
        *colortable++ = (k >> 2) & 3;
        *colortable++ = k & 3;
        *colortable++ = (k >> 4) & 3;
    }
}

void bsktball_video_refresh(Bitmap* bitmap, int32_t) {
    if (!videoram || !video_dirty_cells || !video_temp_bitmap || !bsktball_object_ram || !Machine->gfx[1]) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t n = videoram_size - 1; n >= 0; n--) {
        if (!video_dirty_cells[n]) continue;
        video_dirty_cells[n] = 0;
        const uint8_t b = videoram[n];
        // The low four bits are the upper part of the code and bits 4-5 the lower: 0x95 gives
        // character 21, colour 0, flipped in x.
        drawgfx(video_temp_bitmap, Machine->gfx[0], ((b & 0x0F) << 2) | ((b & 0x30) >> 4), (b & 0x40) >> 6, b >> 7, 0,
                (n % 32) * 8, (n / 32) * 8, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    for (int n = 0; n < 16; n++) {
        const uint8_t* o = bsktball_object_ram + 4 * n;
        drawgfx(bitmap, Machine->gfx[1], o[0] & 0x3F, o[3] & 0x3F, o[0] >> 7, 0, o[2], 224 - o[1], &visible,
                TRANSPARENCY_ONE_PEN, 0);
    }
}
