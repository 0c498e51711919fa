// Hexa video and control latch. Each cell is two bytes of video RAM (the
// attribute, then the code's low byte); a cell is redrawn into the
// temporary bitmap when either byte changed or when the flips or the
// character bank change. The ROM bank bit redraws nothing.
#include "boardvideo/hexa.h"

#include <cstring>

#include "boardlogic/capbank.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

HexaState hexa;

namespace {

void all_dirty() {
    if (video_dirty_cells) std::memset(video_dirty_cells, 1, static_cast<size_t>(videoram_size));
}

}  // namespace

void hexa_reset_for_test() { hexa = HexaState{}; }

void hexa_d008_w(uint32_t, uint32_t data) {
    const uint8_t fx = data & 1, fy = (data >> 1) & 1, bank = (data >> 5) & 1;
    if (fx != hexa.flipx || fy != hexa.flipy || bank != hexa.charbank) all_dirty();
    hexa.flipx = fx;
    hexa.flipy = fy;
    hexa.charbank = bank;
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000 + ((data & 0x10) ? 0x4000 : 0), 0x4000);
}

void hexa_palette_init(uint8_t* palette, uint16_t*, const uint8_t* prom) {
    auto level = [](uint8_t v) {
        return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1));
    };
    for (int i = 0; i < 256; i++) {
        palette[3 * i + 0] = level(prom[i]);
        palette[3 * i + 1] = level(prom[i + 256]);
        palette[3 * i + 2] = level(prom[i + 512]);
    }
}

void hexa_video_update(Bitmap* bitmap, int32_t) {
    if (!videoram || !video_dirty_cells || !video_temp_bitmap || !Machine->gfx[0]) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int offs = (videoram_size & ~1) - 2; offs >= 0; offs -= 2) {
        if (!video_dirty_cells[offs] && !video_dirty_cells[offs + 1]) continue;
        video_dirty_cells[offs] = video_dirty_cells[offs + 1] = 0;
        const int n = offs / 2, col = n & 31, row = n >> 5;
        const uint8_t a = videoram[offs];
        const uint32_t code = (a & 7u) * 256 + videoram[offs + 1] + 2048u * hexa.charbank;
        drawgfx(video_temp_bitmap, Machine->gfx[0], code, a >> 3, hexa.flipx, hexa.flipy,
                8 * (hexa.flipx ? 31 - col : col), 8 * (hexa.flipy ? 31 - row : row), &visible, TRANSPARENCY_OPAQUE, 0);
        hexa.cells_drawn++;
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
}
