// Video of the Track & Field board.
//
// The whole 512-pixel-wide character layer lives in the temporary bitmap;
// each character row is copied with its own scroll, so a row whose scroll
// has bit 8 set shows the layer's right half. Sprites are drawn twice, the
// second time 256 pixels to the left, so that one crossing the left edge
// comes back in from the right.
#include "boardvideo/trackfld.h"

#include <cstring>

#include "core/driver.h"
#include "core/machine.h"
#include "core/video_services.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

uint8_t* trackfld_scroll = nullptr;
uint8_t* trackfld_scroll2 = nullptr;
int32_t trackfld_flip = 0;

int32_t trackfld_video_start() {
    return generic_vh_start_sized(2 * Machine->drv->screen_width, Machine->drv->screen_height);
}

void trackfld_video_stop() { generic_vh_shutdown(); }

void trackfld_flipscreen_w(uint32_t, uint32_t data) {
    const int32_t flip = static_cast<int32_t>(data & 1);
    if (flip == trackfld_flip) return;
    trackfld_flip = flip;
    generic_mark_all_dirty();
}

void trackfld_video_update(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    for (int i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const int a = colorram[i];
        int col = i % 64, row = i / 64;
        int flipx = (a >> 4) & 1, flipy = (a >> 5) & 1;
        if (trackfld_flip) col = 63 - col, row = 31 - row, flipx ^= 1, flipy ^= 1;
        drawgfx(video_temp_bitmap, Machine->gfx[0], static_cast<uint32_t>(videoram[i] + 256 * (a >> 6)),
                static_cast<uint32_t>(a & 0x0F), flipx, flipy, 8 * col, 8 * row, nullptr, TRANSPARENCY_OPAQUE, 0);
    }

    int scroll[32];
    for (int i = 0; i < 32; i++) {
        const int s = trackfld_scroll[i] + 256 * (trackfld_scroll2[i] & 1);
        if (trackfld_flip)
            scroll[31 - i] = 256 - s;
        else
            scroll[i] = -s;
    }
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 32, scroll, 0, nullptr, &visible, TRANSPARENCY_OPAQUE, 0);

    for (int offs = spriteram_size - 2; offs >= 0; offs -= 2) {
        const int a = spriteram2[offs];
        const int sx = spriteram[offs] - 1;
        const int sy = trackfld_flip ? spriteram2[offs + 1] + 1 : 241 - spriteram2[offs + 1];
        const int flipx = (a & 0x40) ? 0 : 1;
        const int flipy = ((a >> 7) & 1) ^ (trackfld_flip ? 1 : 0);
        const uint32_t code = spriteram[offs + 1], colour = static_cast<uint32_t>(a & 0x0F);
        drawgfx(bitmap, Machine->gfx[1], code, colour, flipx, flipy, sx, sy, &visible, TRANSPARENCY_ONE_COLOR, 0);
        drawgfx(bitmap, Machine->gfx[1], code, colour, flipx, flipy, sx - 256, sy, &visible, TRANSPARENCY_ONE_COLOR,
                0);
    }
}

void trackfld_video_reset_state() { trackfld_flip = 0; }
