// Shisensho board: I/O and video.
#include "boardvideo/shisen.h"

#include "boardvideo/vigilant.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"

uint8_t* shisen_paletteram = nullptr;
int32_t shisen_gfxbank = 0;

namespace {
uint8_t gun(uint8_t v) {
    v &= 0x1F;
    return static_cast<uint8_t>((v << 3) | (v >> 2));
}
}  // namespace

// Coin mode 1 (port 4 bit 2 set) puts port 5's low nibble into bits 4-7;
// mode 2 passes its high nibble.
uint32_t shisen_dsw1_r(uint32_t) {
    const uint32_t port5 = read_input_port(5);
    const uint32_t high = (read_input_port(4) & 0x04) ? (port5 << 4) & 0xF0 : port5 & 0xF0;
    return (read_input_port(3) | high) & 0xFF;
}

void shisen_coin_w(uint32_t, uint32_t data) {
    if ((data & 0xF9) != 1) logerror("coin ctrl = %02x\n", data);
    coin_meter_w(0, data & 2);
    coin_meter_w(1, data & 4);
}

void shisen_bankswitch_w(uint32_t, uint32_t data) {
    if (data & 0xC0) logerror("bank switch %02x\n", data);
    irem_z80_select_bank(data & 7);
    const int32_t bank = static_cast<int32_t>((data >> 3) & 7);
    if (bank != shisen_gfxbank) {
        shisen_gfxbank = bank;
        generic_mark_all_dirty();
    }
}

void shisen_palette_w(uint32_t offset, uint32_t data) {
    if (!shisen_paletteram || offset >= 0x300) return;
    shisen_paletteram[offset] = static_cast<uint8_t>(data);
    const uint32_t n = offset & 0xFF;
    palette_change_color(static_cast<int>(n), gun(shisen_paletteram[n]), gun(shisen_paletteram[n + 0x100]),
                         gun(shisen_paletteram[n + 0x200]));
}

void shisen_vh_update(Bitmap* bitmap, int32_t) {
    if (palette_apply_changes()) generic_mark_all_dirty();
    const GraphicsSet* g = Machine->gfx[0];
    const ClipRect& visible = Machine->drv->visible_area;
    if (g && videoram && video_dirty_cells && video_temp_bitmap) {
        for (int n = videoram_size / 2 - 1; n >= 0; n--) {
            if (!video_dirty_cells[2 * n] && !video_dirty_cells[2 * n + 1]) continue;
            video_dirty_cells[2 * n] = video_dirty_cells[2 * n + 1] = 0;
            const uint8_t b0 = videoram[2 * n], b1 = videoram[2 * n + 1];
            const uint32_t code = b0 + 256u * (b1 & 15u) + 4096u * static_cast<uint32_t>(shisen_gfxbank);
            drawgfx(video_temp_bitmap, g, code, b1 >> 4, 0, 0, 8 * (n & 63), 8 * (n >> 6), &visible,
                    TRANSPARENCY_OPAQUE, 0);
        }
    }
    if (video_temp_bitmap) {
        const int zero = 0;
        bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &zero, 0, nullptr, &visible, TRANSPARENCY_OPAQUE, 0);
    }
}
