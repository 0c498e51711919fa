/*
 * Holds the board's port values in one shared state and draws the screen from it. The port
 * handlers store what the game writes and pass the sound and interrupt bits on;
 * crbaloon_draw_screen places the balloon from the stored registers and tests it against the
 * characters. The result stays in the state until the next draw, and the game reads it back
 * through crbaloon_IN_r.
 */
#include "boardvideo/crbaloon.h"

#include <algorithm>

#include "core/cpuint.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "soundchips/sn76477.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

CrbaloonState crbaloon;

void crbaloon_reset_for_test() { crbaloon = CrbaloonState{}; }

uint32_t crbaloon_IN_r(uint32_t offset) {
    switch (offset & 3) {
        case 0:
            return read_input_port(0);
        case 1:
            return read_input_port(1);
        case 2:
            // The port's own low nibble is dropped and replaced by 8 after a collision or 7
            // without one.
            return (read_input_port(2) & 0xF0) + (crbaloon.collision ? 8 : 7);
        default:
            // The high nibble of port 3 reads as 0 until bit 1 of port 08 is set.
            return (crbaloon.port08 & 0x02) ? read_input_port(3) : read_input_port(3) & 0x0F;
    }
}

void crbaloon_spritectrl_w(uint32_t offset, uint32_t data) {
    if (offset < 3) crbaloon.spritectrl[offset] = static_cast<uint8_t>(data);
}

void crbaloon_06_w(uint32_t, uint32_t data) {
    crbaloon.port06 = static_cast<uint8_t>(data);
    irq_enable_latch_w(0, data & 1);
    // With bit 1 clear the sound chip keeps its settings. Data 0x22 sets the enable line to 0, the
    // resistor to 20000 and mixer A to 1.
    if (data & 0x02) {
        SN76477_enable_line_w(0, (data >> 3) & 1);
        SN76477_set_slf_resistor(0, (data & 0x10) ? 10000.0 : 20000.0);
        SN76477_mixer_a_line_w(0, (data & 0x20) ? 1 : 0);
        SN76477_envelope_mode_w(0, 1);
    }
}

void crbaloon_08_w(uint32_t, uint32_t data) {
    crbaloon.port08 = static_cast<uint8_t>(data);
    const int32_t flip = static_cast<int32_t>(data & 1);
    if (flip != crbaloon.flip) {
        crbaloon.flip = flip;
        // The temporary bitmap still holds characters drawn the old way round.
        generic_mark_all_dirty();
    }
}

void crbaloon_0a_w(uint32_t, uint32_t data) { crbaloon.port0a = static_cast<uint8_t>(data); }

void crbaloon_machine_init() {
    SN76477_mixer_b_line_w(0, 0);
    SN76477_mixer_c_line_w(0, 1);
    SN76477_envelope_mode_w(0, 1);
    SN76477_enable_line_w(0, 1);
    SN76477_enable_line_w(0, 0);
}

void crbaloon_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    for (int i = 0; i < 16; i++) {
        // Set bits turn guns off, so colour 0 is white and colours 7 and 15 are both black; bit 3
        // dims the rest.
        const uint8_t intensity = (i & 8) ? 0x55 : 0xFF;
        *palette++ = (i & 1) ? 0 : intensity;
        *palette++ = (i & 2) ? 0 : intensity;
        *palette++ = (i & 4) ? 0 : intensity;
    }
    for (int k = 0; k < 16; k++) colortable[2 * k] = 15, colortable[2 * k + 1] = static_cast<uint16_t>(k);
}

void crbaloon_draw_screen(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    const int flip = crbaloon.flip;
    if (videoram && colorram && video_dirty_cells && video_temp_bitmap) {
        for (int i = videoram_size - 1; i >= 0; i--) {
            if (!video_dirty_cells[i]) continue;
            video_dirty_cells[i] = 0;
            const int col = i & 31, row = i >> 5;
            // The unflipped screen is the one drawn reversed: column 0 lands at x 248 and row 4 at
            // y 248.
            const int x = flip ? 8 * col : 8 * (31 - col), y = flip ? 8 * row : 8 * (35 - row);
            drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[i], colorram[i] & 0x0Fu, flip, flip, x, y, &visible,
                    TRANSPARENCY_OPAQUE, 0);
        }
        bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    const uint32_t code = crbaloon.spritectrl[0] & 0x0Fu;
    const int bx = crbaloon.spritectrl[1], by = crbaloon.spritectrl[2];
    // This first draw is a probe in colour 15. A pixel that then differs from the temporary bitmap
    // marks an overlap with something not already that colour.
    drawgfx(bitmap, Machine->gfx[1], code, 15, 0, 0, bx, by, &visible, TRANSPARENCY_ONE_PEN, 0);
    crbaloon.collision = 0;
    if (video_temp_bitmap) {
        // Clamping keeps the reads inside the visible area; a balloon wholly outside leaves an
        // empty range and no collision.
        const int x0 = std::max(bx, visible.min_x), x1 = std::min(bx + 31, visible.max_x);
        const int y0 = std::max(by, visible.min_y), y1 = std::min(by + 31, visible.max_y);
        for (int x = x0; x <= x1 && !crbaloon.collision; x++)
            for (int y = y0; y <= y1; y++)
                if (pixel_read_current(bitmap, x, y) != pixel_read_current(video_temp_bitmap, x, y)) {
                    crbaloon.collision = -1;
                    break;
                }
    }
    // The real colour must go on after the test, since it would change pixels over empty
    // background too.
    drawgfx(bitmap, Machine->gfx[1], code, crbaloon.spritectrl[0] >> 4u, 0, 0, bx, by, &visible,
            TRANSPARENCY_ONE_PEN, 0);
}
