// Champion Baseball video.
//
// Characters are cached in the temporary bitmap and redrawn only where the
// video or colour RAM changed, or everywhere after a graphics bank change.
// Sprites take the same bank, with colour-table entry 0 transparent. The
// bank latch starts at 0 with every machine.
#include "boardvideo/champbas.h"

#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

uint8_t* champbas_spriteram2 = nullptr;

namespace {

int bank = 0;
int cells_drawn = 0;

}  // namespace

void champbas_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    prom_colours_332(palette, prom, 32);
    for (int i = 0; i < 256; i++) colortable[i] = static_cast<uint16_t>(prom[32 + i] & 0x0F);
}

void champbas_gfxbank_w(uint32_t, uint32_t data) {
    const int b = static_cast<int>(data & 1);
    if (b != bank) {
        bank = b;
        generic_mark_all_dirty();
    }
}

int champbas_cells_drawn() { return cells_drawn; }

int32_t champbas_video_start() {
    bank = 0;
    return generic_vh_start();
}

void champbas_draw_screen(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    cells_drawn = 0;
    if (videoram && colorram && video_dirty_cells && video_temp_bitmap) {
        const GraphicsSet* chars = Machine->gfx[bank];
        for (int32_t i = videoram_size - 1; i >= 0; i--) {
            if (!video_dirty_cells[i]) continue;
            video_dirty_cells[i] = 0;
            cells_drawn++;
            drawgfx(video_temp_bitmap, chars, videoram[i], (colorram[i] & 0x1Fu) | 0x20u, 0, 0, (i % 32) * 8,
                    (i / 32) * 8, &visible, TRANSPARENCY_OPAQUE, 0);
        }
        bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    if (!spriteram || !champbas_spriteram2 || spriteram_size < 16) return;
    const GraphicsSet* sprites = Machine->gfx[2 + bank];
    for (int n = 7; n >= 0; n--) {
        const uint8_t b = spriteram[2 * n];
        const int x = ((16 - champbas_spriteram2[2 * n + 1]) & 0xFF) - 16;
        const int y = champbas_spriteram2[2 * n] - 16;
        drawgfx(bitmap, sprites, b >> 2, spriteram[2 * n + 1], b & 1, (b >> 1) & 1, x, y, &visible,
                TRANSPARENCY_ONE_COLOR, 0);
    }
}
