// Video and control of the Yie Ar Kung-Fu board.
//
// A cell is redrawn when either of its two bytes changed. The sprites of
// the first 19 slots sit one line lower than the others.
#include "boardvideo/yiear.h"

#include "core/cpuint.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/random.h"
#include "core/romload.h"
#include "core/video_services.h"
#include "soundchips/vlm5030.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Keeps a character layer in the generic off-screen bitmap and redraws just its changed cells,
// then copies it to the screen and draws the sprites on top. The control latch ties in here: a new
// flip value marks the layer dirty, and its NMI bit is what the timed interrupt tests. Speech
// reads and writes go through two small handlers that share no state with the video.
int32_t yiear_flip = 0;
int32_t yiear_nmi_enable = 0;

void yiear_palette_setup(uint8_t* palette, uint16_t*, const uint8_t* color_prom) {
    if (!color_prom) return;
    // One PROM byte makes one colour: bits 0-2 red, 3-5 green, 6-7 blue. Byte 0x0F gives red 255,
    // green 33, blue 0.
    for (int i = 0; i < Machine->drv->total_colors; i++) {
        const int b = color_prom[i];
        const auto bit = [b](int n) { return (b >> n) & 1; };
        *palette++ = static_cast<uint8_t>(33 * bit(0) + 71 * bit(1) + 151 * bit(2));
        *palette++ = static_cast<uint8_t>(33 * bit(3) + 71 * bit(4) + 151 * bit(5));
        *palette++ = static_cast<uint8_t>(71 * bit(6) + 151 * bit(7));
    }
}

void yiear_video_control_w(uint32_t, uint32_t data) {
    const int32_t flip = static_cast<int32_t>(data & 1);
    if (flip != yiear_flip) {
        yiear_flip = flip;
        // Cached cells were drawn at their old positions and orientation, so all must be redrawn.
        generic_mark_all_dirty();
    }
    yiear_nmi_enable = static_cast<int32_t>(data & 2);
    irq_enable_latch_w(0, data & 4);
    coin_meter_w(0, data & 0x08);
    coin_meter_w(1, data & 0x10);
}

int32_t yiear_timed_interrupt() { return yiear_nmi_enable ? 4 : 0; }

uint32_t yiear_speech_status_r(uint32_t) { return static_cast<uint32_t>(vorn_rand()) & 0xFF; }

void yiear_speech_start_w(uint32_t, uint32_t) {
    VLM5030_start_line_w(1);
    // Leaves the line low, so the next write can raise it again.
    VLM5030_start_line_w(0);
}

void yiear_video_update(Bitmap* bitmap, int32_t) {
    for (int n = videoram_size / 2 - 1; n >= 0; n--) {
        const int i = 2 * n;
        if (!video_dirty_cells[i] && !video_dirty_cells[i + 1]) continue;
        video_dirty_cells[i] = video_dirty_cells[i + 1] = 0;
        const int a = videoram[i];
        // Bit 4 of the first byte is the ninth code bit: 0x10 then 0x05 selects tile 261.
        const uint32_t code = static_cast<uint32_t>(videoram[i + 1] + 256 * ((a >> 4) & 1));
        int flipx = (a >> 7) & 1, flipy = (a >> 6) & 1, sx = n % 32, sy = n / 32;
        if (yiear_flip) sx = 31 - sx, sy = 31 - sy, flipx ^= 1, flipy ^= 1;
        drawgfx(video_temp_bitmap, Machine->gfx[0], code, 0, flipx, flipy, 8 * sx, 8 * sy, nullptr,
                TRANSPARENCY_OPAQUE, 0);
    }
    const ClipRect& visible = Machine->drv->visible_area;
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);

    // Runs from the last slot down, so slot 0 is drawn last and covers the others.
    for (int s = spriteram_size / 2 - 1; s >= 0; s--) {
        const int i = 2 * s;
        const int a = spriteram[i];
        // Each slot takes attributes and y from the first RAM, x and code from the second, at the
        // same offset.
        const uint32_t code = static_cast<uint32_t>(spriteram2[i + 1] + 256 * (a & 1));
        // The two flip bits have opposite senses: a clear bit 6 mirrors x, a set bit 7 mirrors y.
        int flipx = (a & 0x40) ? 0 : 1, flipy = (a >> 7) & 1;
        const int x = spriteram2[i];
        int y = 240 - spriteram[i + 1];
        if (yiear_flip) y = 240 - y, flipy ^= 1;
        // Follows the screen flip, so the extra line is downward on screen either way. The index
        // counts bytes, two a slot, so 0x26 is the start of slot 19.
        if (i < 0x26) y++;
        drawgfx(bitmap, Machine->gfx[1], code, 0, flipx, flipy, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

void yiear_reset_state() {
    yiear_flip = 0;
    yiear_nmi_enable = 0;
}
