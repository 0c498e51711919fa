// Video of the Orca Funky Bee board.
//
// Row r holds cells 256 r to 256 r + 31; the other bytes of a row are never
// drawn as characters. Sprite i (0-15): attribute video[0x1E00 + i] (bits
// 2-7 code bits 0-5, bit 1 code bit 6, bit 0 flip y), colour
// colour[0x1E10 + i], x video[0x1E10 + i], y 224 - colour[0x1E00 + i]. The
// two vertical columns take their codes from video 0x1C00 and 0x1D00, their
// x and colour from bytes 0x1F10 and 0x1F11.
#include "boardvideo/funkybee.h"

#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

int32_t funkybee_gfx_bank = 0;
uint8_t* funkybee_scroll = nullptr;

namespace {

constexpr ClipRect whole_screen{0, 255, 0, 255};

}  // namespace

void funkybee_palette_init(uint8_t* palette, uint16_t*, const uint8_t* color_prom) {
    for (int i = 0; i < 32; i++) {
        const uint32_t v = color_prom ? color_prom[i] : 0;
        auto bit = [v](int n) { return (v >> n) & 1; };
        palette[3 * i] = static_cast<uint8_t>(33 * bit(0) + 71 * bit(1) + 151 * bit(2));
        palette[3 * i + 1] = static_cast<uint8_t>(33 * bit(3) + 71 * bit(4) + 151 * bit(5));
        palette[3 * i + 2] = static_cast<uint8_t>(71 * bit(6) + 151 * bit(7));
    }
}

void funkybee_gfx_bank_w(uint32_t, uint32_t data) {
    if (data == static_cast<uint32_t>(funkybee_gfx_bank)) return;
    funkybee_gfx_bank = static_cast<int32_t>(data & 1);
    generic_mark_all_dirty();
}

uint32_t funkybee_input_port_0_r(uint32_t offset) {
    watchdog_kick_r(offset);
    return read_input_port_0_r(offset);
}

void funkybee_reset_state() { funkybee_gfx_bank = 0; }

void funkybee_video_update(Bitmap* bitmap, int32_t) {
    if (!videoram || !colorram || !video_dirty_cells || !video_temp_bitmap || !funkybee_scroll || videoram_size < 0x2000)
        return;
    const GraphicsSet* chars = Machine->gfx[funkybee_gfx_bank];
    for (int r = 31; r >= 0; r--)
        for (int k = 31; k >= 0; k--) {
            const int i = 256 * r + k;
            if (!video_dirty_cells[i]) continue;
            video_dirty_cells[i] = 0;
            drawgfx(video_temp_bitmap, chars, videoram[i], colorram[i] & 3u, 0, 0, 8 * k, 8 * r, &whole_screen,
                    TRANSPARENCY_OPAQUE, 0);
        }
    int scroll[32];
    for (int r = 0; r < 32; r++) scroll[r] = r < 28 ? -*funkybee_scroll : 0;
    const ClipRect& visible = Machine->drv->visible_area;
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 32, scroll, 0, nullptr, &visible, TRANSPARENCY_OPAQUE, 0);
    for (int i = 15; i >= 0; i--) {
        const uint32_t attr = videoram[0x1E00 + i];
        drawgfx(bitmap, Machine->gfx[funkybee_gfx_bank + 2], (attr >> 2) | ((attr & 2) << 5), colorram[0x1E10 + i],
                0, attr & 1, videoram[0x1E10 + i], 224 - colorram[0x1E00 + i], &visible, TRANSPARENCY_ONE_PEN, 0);
    }
    for (int i = 31; i >= 0; i--) {
        drawgfx(bitmap, chars, videoram[0x1C00 + i], colorram[0x1F10] & 3u, 0, 0, videoram[0x1F10], 8 * i,
                &whole_screen, TRANSPARENCY_ONE_PEN, 0);
        drawgfx(bitmap, chars, videoram[0x1D00 + i], colorram[0x1F11] & 3u, 0, 0, videoram[0x1F11], 8 * i,
                &whole_screen, TRANSPARENCY_ONE_PEN, 0);
    }
}
