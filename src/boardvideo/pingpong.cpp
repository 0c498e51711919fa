// Ping Pong video.
#include "boardvideo/pingpong.h"

#include "boardvideo/konami_palette.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Changed characters are repainted in the temporary bitmap, which is copied to the screen before
// the sprites are drawn straight onto it. The sprites have their own clip rectangle, so they stay
// off lines that the characters may use. Palette setup builds on the common Konami routine and
// then corrects the sprite half of the table.
const ClipRect pingpong_sprite_clip{0, 255, 32, 231};

// Bit 0 trades places with bit 3 and bit 1 with bit 2: 3 becomes 12, and a second pass restores
// it.
uint16_t reversed4(uint16_t v) {
    return static_cast<uint16_t>(((v & 1) << 3) | ((v & 2) << 1) | ((v & 4) >> 1) | ((v & 8) >> 3));
}

}  // namespace

// The Konami PROM palette; the sprite lookup's four bits are wired in
// reverse order.
void pingpong_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    // This has to run first, because the loop below rewrites entries it has filled in.
    konami_prom_palette_setup(palette, colortable, color_prom);
    if (!color_prom || !Machine || !Machine->drv) return;
    // The table length bounds the loop, so a shorter table is not overrun.
    for (int j = 0; j < 256 && 256 + j < Machine->drv->color_table_len; j++)
        colortable[256 + j] = reversed4(colortable[256 + j] & 0x0F);
}

void pingpong_video_update(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    if (!videoram || !colorram || !video_dirty_cells || !video_temp_bitmap) return;
    for (int32_t n = videoram_size - 1; n >= 0; n--) {
        if (!video_dirty_cells[n]) continue;
        video_dirty_cells[n] = 0;
        const uint8_t a = colorram[n];
        // Attribute 0x65 means colour 5, code plus 256 and a horizontal flip.
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[n] + 256u * ((a >> 5) & 1), a & 0x1Fu, (a >> 6) & 1,
                (a >> 7) & 1, 8 * (n % 32), 8 * (n / 32), &visible, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    if (!spriteram) return;
    // Going from last to first leaves sprite 0 on top.
    for (int s = spriteram_size / 4 - 1; s >= 0; s--) {
        const uint8_t* b = spriteram + 4 * s;
        drawgfx(bitmap, Machine->gfx[1], b[2] & 0x7Fu, b[0] & 0x1Fu, (b[0] >> 6) & 1, (b[0] >> 7) & 1, b[3],
                241 - b[1], &pingpong_sprite_clip, TRANSPARENCY_ONE_COLOR, 0);
    }
}
