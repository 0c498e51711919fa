// Blades of Steel video (see bladestl.h). Tile attribute bits 0-3 give code
// bits 8-11 and bit 6 code bit 12; layer n uses colour code n. Sprite colour
// bytes give code bits 8-9 (bits 6-7), the cell within a 16 x 16 group (bits
// 4-5) and the colour code (bits 0-3); the bank adds code bit 10.
#include "boardvideo/bladestl.h"

#include "boardvideo/k007342.h"
#include "boardvideo/k007420.h"
#include "core/romload.h"
#include "video/palette.h"
#include "video/tilemap.h"

int bladestl_spritebank = 0;
int bladestl_layer_colorbase[2] = {0, 1};

void bladestl_palette_setup(uint8_t*, uint16_t* colortable, const uint8_t* color_prom) {
    const bool prom = color_prom && memory_region_size(MEMREGION_PROMS) >= 0x100;
    for (int i = 0; i < 32; i++) colortable[i] = static_cast<uint16_t>(i);
    for (int i = 0; i < 256; i++) colortable[32 + i] = static_cast<uint16_t>(((prom ? color_prom[i] : 0) & 0x0F) | 0x20);
}

void bladestl_tile_callback(int layer, int, int* code, int* color) {
    *code |= ((*color & 0x0F) << 8) | ((*color & 0x40) << 6);
    *color = bladestl_layer_colorbase[layer & 1];
}

void bladestl_sprite_callback(int* code, int* color) {
    *code = ((*code | (bladestl_spritebank + ((*color & 0xC0) << 2))) << 2) | ((*color >> 4) & 3);
    *color &= 0x0F;
}

int32_t bladestl_video_start() {
    bladestl_layer_colorbase[0] = 0;
    bladestl_layer_colorbase[1] = 1;
    if (K007342_vh_start(0, bladestl_tile_callback)) return 1;
    if (K007420_vh_start(1, bladestl_sprite_callback)) {
        K007342_vh_stop();
        return 1;
    }
    return 0;
}

void bladestl_video_stop() {
    K007342_vh_stop();
    K007420_vh_stop();
}

void bladestl_video_update(Bitmap* bitmap, int32_t) {
    K007342_update_layers();
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    K007342_draw_layer(bitmap, 1, TILEMAP_IGNORE_TRANSPARENCY | 0);
    K007420_draw_sprites(bitmap);
    K007342_draw_layer(bitmap, 1, TILEMAP_IGNORE_TRANSPARENCY | 1);
    K007342_draw_layer(bitmap, 0, 0);
    K007342_draw_layer(bitmap, 0, 1);
}

void bladestl_video_reset_for_tests() { bladestl_spritebank = 0; }
