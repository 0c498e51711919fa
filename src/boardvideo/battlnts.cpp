// Battlantis video (see battlnts.h). Tile attribute bits 0-3 give code bits
// 9-12 and bit 6 code bit 8; every tile uses colour code 0. Sprite colour
// bytes give code bits 8-9 (bits 6-7) and the cell within a 16 x 16 group
// (bits 4-5); the sprite bank adds code bit 10.
#include "boardvideo/battlnts.h"

#include "boardvideo/k007342.h"
#include "boardvideo/k007420.h"
#include "video/palette.h"
#include "video/tilemap.h"

int battlnts_spritebank = 0;
int battlnts_layer_colorbase[2] = {0, 0};

void battlnts_tile_callback(int layer, int, int* code, int* color) {
    *code |= ((*color & 0x0F) << 9) | ((*color & 0x40) << 2);
    *color = battlnts_layer_colorbase[layer & 1];
}

void battlnts_sprite_callback(int* code, int* color) {
    *code = ((*code | ((*color & 0xC0) << 2) | battlnts_spritebank) << 2) | ((*color >> 4) & 3);
    *color = 0;
}

void battlnts_spritebank_w(uint32_t, uint32_t data) { battlnts_spritebank = static_cast<int>(data & 1) * 1024; }

int32_t battlnts_video_start() {
    battlnts_layer_colorbase[0] = battlnts_layer_colorbase[1] = 0;
    if (K007342_vh_start(0, battlnts_tile_callback)) return 1;
    if (K007420_vh_start(1, battlnts_sprite_callback)) {
        K007342_vh_stop();
        return 1;
    }
    return 0;
}

void battlnts_video_stop() {
    K007342_vh_stop();
    K007420_vh_stop();
}

void battlnts_video_update(Bitmap* bitmap, int32_t) {
    K007342_update_layers();
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    K007342_draw_layer(bitmap, 0, TILEMAP_IGNORE_TRANSPARENCY | 0);
    K007420_draw_sprites(bitmap);
    K007342_draw_layer(bitmap, 0, TILEMAP_IGNORE_TRANSPARENCY | 1);
}

void battlnts_reset_for_tests() { battlnts_spritebank = 0; }
