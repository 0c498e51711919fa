// Rock 'n Rage video (see rockrage.h). Layer 0's category-1 tiles cover the
// sprites; layer 1 lies in front of both. The video register at 0x2F00
// gives layer 0 two tile-code bits and the sprites a bank.
#include "boardvideo/rockrage.h"

#include "boardvideo/k007342.h"
#include "boardvideo/k007420.h"
#include "core/romload.h"
#include "video/palette.h"
#include "video/tilemap.h"

int rockrage_vreg = 0;
int rockrage_layer_colorbase[2] = {0, 16};

// Writes 576 entries: 64 that map to themselves, then two PROM halves of 256. The second half uses
// colours 16-31, so a byte 0x37 there becomes 0x17. Without the PROMs the halves hold 0 and 16.
void rockrage_palette_setup(uint8_t*, uint16_t* colortable, const uint8_t* color_prom) {
    const bool proms = color_prom && memory_region_size(MEMREGION_PROMS) >= 0x200;
    constexpr int B = 64, HALF = 256;
    for (int i = 0; i < B; i++) colortable[i] = static_cast<uint16_t>(i);
    for (int i = 0; i < HALF; i++) {
        colortable[B + i] = static_cast<uint16_t>(proms ? color_prom[i] & 0x0F : 0);
        colortable[B + HALF + i] = static_cast<uint16_t>(proms ? (color_prom[0x100 + i] & 0x0F) | 0x10 : 0x10);
    }
}

// Code 0x20 with colour 0x45, bank 1 and register 4 on layer 0 becomes 0x720, colour 5. The colour
// is rewritten last because its bit 6 feeds the code.
void rockrage_tile_callback(int layer, int bank, int* code, int* color) {
    if (layer == 1) {
        *code |= ((*color & 0x40) << 2) | ((bank & 1) << 9);
    } else {
        *code |= ((*color & 0x40) << 2) | ((bank & 3) << 10) | ((rockrage_vreg & 4) << 7) | ((rockrage_vreg & 8) << 9);
    }
    *color = rockrage_layer_colorbase[layer & 1] + (*color & 0x0F);
}

// Colour bits 4-5 pick one of four tiles within the code: code 0x10 with colour 0x60 gives 0x110 *
// 4 + 2 = 0x442.
void rockrage_sprite_callback(int* code, int* color) {
    *code = (*code | ((*color & 0x40) << 2) | ((*color & 0x80) ? rockrage_vreg * 512 : 0)) * 4 + ((*color >> 4) & 3);
    *color = 0;
}

void rockrage_vreg_w(uint32_t, uint32_t data) {
    // Only bits 2 and 3 enter tile codes, so other changes keep the tiles. The test needs the old
    // value and must precede the store.
    if ((static_cast<int>(data) & 0x0C) != (rockrage_vreg & 0x0C)) tilemap_invalidate_all_tiles(nullptr);
    rockrage_vreg = static_cast<int>(data & 0xFF);
}

int32_t rockrage_video_start() {
    rockrage_layer_colorbase[0] = 0;
    rockrage_layer_colorbase[1] = 16;
    if (K007342_vh_start(0, rockrage_tile_callback)) return 1;
    if (K007420_vh_start(1, rockrage_sprite_callback)) {
        K007342_vh_stop();
        return 1;
    }
    return 0;
}

void rockrage_video_stop() {
    K007342_vh_stop();
    K007420_vh_stop();
}

void rockrage_video_update(Bitmap* bitmap, int32_t) {
    K007342_update_layers();
    // Must come before the tiles are painted, so that they are painted with the new pens.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    K007342_draw_layer(bitmap, 0, TILEMAP_IGNORE_TRANSPARENCY | 0);
    K007420_draw_sprites(bitmap);
    K007342_draw_layer(bitmap, 0, TILEMAP_IGNORE_TRANSPARENCY | 1);
    K007342_draw_layer(bitmap, 1, 0);
    K007342_draw_layer(bitmap, 1, 1);
}

void rockrage_reset_for_tests() { rockrage_vreg = 0; }
