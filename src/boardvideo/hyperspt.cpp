// Video of the Hyper Sports and Road Fighter board.
//
// Road Fighter's characters take two more code bits from the attribute byte
// in place of the y flip; with the flip the whole layer is turned, so its
// characters then flip in y as well.
#include "boardvideo/hyperspt.h"

#include "core/driver.h"
#include "core/machine.h"
#include "core/video_services.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Draws a 64 x 32 character layer with a scroll per row and puts sprites over it. draw_layer first
// brings the dirty cells of the double-width temporary bitmap up to date, then draw_rest copies it
// out scrolled and adds the sprites. Both boards share this path and differ only in how the
// attribute byte is decoded. The flip is part of the cached cells, so changing it marks them
// dirty.
uint8_t* hyperspt_scroll = nullptr;
int32_t hyperspt_flip = 0;

namespace {

void draw_layer(bool roadf) {
    for (int i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const int a = colorram[i];
        int col = i % 64, row = i / 64;
        int code, flipx = (a >> 4) & 1, flipy;
        if (roadf) {
            // Bit 7 becomes code bit 8 and bits 5 and 6 become bits 9 and 10: a = 0xA0 with
            // character 0x12 gives 0x312.
            code = videoram[i] + ((a & 0x80) << 1) + ((a & 0x60) << 4);
            flipy = 0;
        } else {
            // Bit 6 becomes code bit 9 here, which leaves bit 5 for the y flip.
            code = videoram[i] + ((a & 0x80) << 1) + ((a & 0x40) << 3);
            flipy = (a >> 5) & 1;
        }
        if (hyperspt_flip) col = 63 - col, row = 31 - row, flipx ^= 1, flipy ^= 1;
        drawgfx(video_temp_bitmap, Machine->gfx[0], static_cast<uint32_t>(code), static_cast<uint32_t>(a & 0x0F), flipx,
                flipy, 8 * col, 8 * row, nullptr, TRANSPARENCY_OPAQUE, 0);
    }
}

void draw_rest(Bitmap* bitmap) {
    const ClipRect& visible = Machine->drv->visible_area;
    int scroll[32];
    for (int r = 0; r < 32; r++) {
        const int s = hyperspt_scroll[2 * r] + 256 * (hyperspt_scroll[2 * r + 1] & 1);
        // With the flip draw_layer has put row r at 31 - r, so its scroll goes to that entry.
        if (hyperspt_flip)
            scroll[31 - r] = 256 - s;
        else
            scroll[r] = -s;
    }
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 32, scroll, 0, nullptr, &visible, TRANSPARENCY_OPAQUE, 0);

    for (int offs = spriteram_size - 4; offs >= 0; offs -= 4) {
        const int b = spriteram[offs];
        const uint32_t code = static_cast<uint32_t>(spriteram[offs + 2] + ((b & 0x20) << 3));
        const int sy = hyperspt_flip ? spriteram[offs + 1] + 1 : 241 - spriteram[offs + 1];
        const int sx = spriteram[offs + 3];
        // The sense is inverted: a clear bit 6 mirrors the sprite.
        const int flipx = (b & 0x40) ? 0 : 1;
        const int flipy = ((b >> 7) & 1) ^ (hyperspt_flip ? 1 : 0);
        const uint32_t colour = static_cast<uint32_t>(b & 0x0F);
        drawgfx(bitmap, Machine->gfx[1], code, colour, flipx, flipy, sx, sy, &visible, TRANSPARENCY_ONE_COLOR, 0);
        // The second copy handles the wrap: a sprite at 250 is also drawn at -6, and the clip
        // drops whatever lies outside.
        drawgfx(bitmap, Machine->gfx[1], code, colour, flipx, flipy, sx - 256, sy, &visible, TRANSPARENCY_ONE_COLOR, 0);
    }
}

}  // namespace

int32_t hyperspt_video_start() {
    // Sixty-four columns of 8 pixels need 512, twice a 256-pixel screen.
    return generic_vh_start_sized(2 * Machine->drv->screen_width, Machine->drv->screen_height);
}

void hyperspt_video_stop() { generic_vh_shutdown(); }

void hyperspt_flipscreen_w(uint32_t, uint32_t data) {
    const int32_t flip = static_cast<int32_t>(data & 1);
    if (flip == hyperspt_flip) return;
    hyperspt_flip = flip;
    generic_mark_all_dirty();
}

void hyperspt_video_update(Bitmap* bitmap, int32_t) {
    draw_layer(false);
    draw_rest(bitmap);
}

void roadf_video_update(Bitmap* bitmap, int32_t) {
    draw_layer(true);
    draw_rest(bitmap);
}

void hyperspt_video_reset_state() { hyperspt_flip = 0; }
