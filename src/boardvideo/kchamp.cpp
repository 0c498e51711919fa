// Video of the Karate Champ board: see the header. Sprites are 64 records
// of 4 bytes (y, code, attributes, x) drawn from record 0 up; attribute bits
// 5-6 pick the sprite set (1 + value); the upright and VS boards place them
// differently.
#include "boardvideo/kchamp.h"

#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

namespace {

void kchamp_draw_sprites_at(Bitmap* bitmap, int dx, int y_base) {
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t offs = 0; offs + 3 < spriteram_size && offs < 0x100; offs += 4) {
        const uint8_t* s = spriteram + offs;
        const int set = 1 + ((s[2] >> 5) & 3);
        if (set > 3) continue;  // a fourth set does not exist
        const uint32_t code = s[1] + 256u * ((s[2] >> 4) & 1);
        drawgfx(bitmap, Machine->gfx[set], code, s[2] & 0x0Fu, 0, (s[2] >> 7) & 1, s[3] + dx, y_base - s[0],
                &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

void kchamp_draw_sprites(Bitmap* bitmap) { kchamp_draw_sprites_at(bitmap, -8, 247); }
void kchampvs_draw_sprites(Bitmap* bitmap) { kchamp_draw_sprites_at(bitmap, 0, 240); }

void (*kchamp_sprite_routine)(Bitmap*) = kchamp_draw_sprites;

}  // namespace

void kchamp_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    for (int i = 0; i < 256; i++) {
        palette[3 * i + 0] = static_cast<uint8_t>(color_prom[i] * 17);
        palette[3 * i + 1] = static_cast<uint8_t>(color_prom[256 + i] * 17);
        palette[3 * i + 2] = static_cast<uint8_t>(color_prom[512 + i] * 17);
        colortable[i] = static_cast<uint16_t>(i);
    }
}

int32_t kchamp_video_start() {
    kchamp_sprite_routine = kchamp_draw_sprites;
    return generic_vh_start();
}

int32_t kchampvs_video_start() {
    kchamp_sprite_routine = kchampvs_draw_sprites;
    return generic_vh_start();
}

void kchamp_draw_screen(Bitmap* bitmap, int32_t) {
    if (!videoram || !colorram || !spriteram || !video_dirty_cells || !video_temp_bitmap) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const uint32_t code = ((colorram[i] & 7u) << 8) | videoram[i];
        drawgfx(video_temp_bitmap, Machine->gfx[0], code, colorram[i] >> 3, 0, 0, 8 * (i & 31), 8 * (i >> 5), &visible,
                TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    kchamp_sprite_routine(bitmap);
}
