// Video of the Mr. Do! board.
//
// Both layers are split tilemaps: split 0 tiles let the layer below show
// through pen 0, split 1 tiles (attribute bit 6) are opaque. The update fills
// the screen with colour 0, draws the background and the foreground front
// halves, then the sprites from the last entry down, so lower entries end up
// on top. The flip turns both tilemaps; the sprites keep their places.
#include "boardvideo/mrdo.h"

#include <initializer_list>

#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/tilemap.h"

uint8_t* mrdo_bgvideoram = nullptr;
uint8_t* mrdo_fgvideoram = nullptr;
Tilemap* mrdo_bg_tilemap = nullptr;
Tilemap* mrdo_fg_tilemap = nullptr;

void mrdo_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    if (!color_prom) return;
    for (int i = 0; i < 256; i++) {
        const int q = color_prom[i & 0x1F];
        const int p = color_prom[0x20 + (((i >> 3) & 0x1C) + (i & 3))];
        for (int gun = 0; gun < 3; gun++) {
            const int s = 2 * gun;
            *palette++ = static_cast<uint8_t>(0x37 * ((p >> s) & 1) + 0x2C * ((p >> (s + 1)) & 1) +
                                              0x59 * ((q >> s) & 1) + 0x43 * ((q >> (s + 1)) & 1));
        }
    }
    // Sprites: 16 codes of 4 pens from the nibbles of the third PROM.
    for (int j = 0; j < 64; j++) {
        const uint8_t b = color_prom[0x40 + (j & 0x1F)];
        const int a = j < 32 ? (b & 0x0F) : (b >> 4);
        colortable[256 + j] = static_cast<uint16_t>(a + 8 * (a & 0x0C));
    }
}

namespace {

void tile_from(const uint8_t* ram, const GraphicsSet* gfx, int col, int row) {
    const int cell = col + 32 * row;
    const uint8_t a = ram[cell];
    tile_info_set(gfx, ram[0x400 + cell] + 2u * (a & 0x80), a & 0x3Fu);
    tile_info.flags = tile_split((a & 0x40) ? 1 : 0);
    tile_info.priority = 0;
}

void ram_w(uint8_t* ram, Tilemap* map, uint32_t offset, uint32_t data) {
    if (offset >= 0x800 || ram[offset] == static_cast<uint8_t>(data)) return;
    ram[offset] = static_cast<uint8_t>(data);
    tilemap_invalidate_tile(map, static_cast<int>(offset & 31), static_cast<int>((offset >> 5) & 31));
}

}  // namespace

void mrdo_bg_tile_info(int col, int row) { tile_from(mrdo_bgvideoram, Machine->gfx[1], col, row); }
void mrdo_fg_tile_info(int col, int row) { tile_from(mrdo_fgvideoram, Machine->gfx[0], col, row); }

int32_t mrdo_video_start() {
    mrdo_bg_tilemap = tilemap_new(mrdo_bg_tile_info, TILEMAP_SPLIT, 8, 8, 32, 32);
    mrdo_fg_tilemap = tilemap_new(mrdo_fg_tile_info, TILEMAP_SPLIT, 8, 8, 32, 32);
    if (!mrdo_bg_tilemap || !mrdo_fg_tilemap) return 1;
    for (Tilemap* t : {mrdo_bg_tilemap, mrdo_fg_tilemap}) {
        t->transmask[0] = 0x01;
        t->transmask[1] = 0x00;
    }
    return 0;
}

void mrdo_bg_ram_w(uint32_t offset, uint32_t data) { ram_w(mrdo_bgvideoram, mrdo_bg_tilemap, offset, data); }
void mrdo_fg_ram_w(uint32_t offset, uint32_t data) { ram_w(mrdo_fgvideoram, mrdo_fg_tilemap, offset, data); }

void mrdo_scrollx_w(uint32_t, uint32_t data) { tilemap_change_scrollx(mrdo_bg_tilemap, 0, static_cast<int>(data & 0xFF)); }
void mrdo_scrolly_w(uint32_t, uint32_t data) { tilemap_change_scrolly(mrdo_bg_tilemap, 0, static_cast<int>(data & 0xFF)); }

void mrdo_flip_w(uint32_t, uint32_t data) {
    tilemap_change_flip(nullptr, (data & 1) ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
}

void mrdo_video_update(Bitmap* bitmap, int32_t) {
    const ClipRect& clip = Machine->drv->visible_area;
    tilemap_fetch_tiles(nullptr);
    tilemap_paint_tiles(nullptr);
    bitmap_paint_rect(bitmap, Machine->pens[0], &clip);
    tilemap_copy_to_bitmap(bitmap, mrdo_bg_tilemap, 0);
    tilemap_copy_to_bitmap(bitmap, mrdo_fg_tilemap, 0);
    const GraphicsSet* gfx = Machine->gfx[2];
    for (int32_t offs = spriteram_size - 4; offs >= 0; offs -= 4) {
        if (spriteram[offs + 1] == 0) continue;
        const uint8_t a = spriteram[offs + 2];
        drawgfx(bitmap, gfx, spriteram[offs], a & 0x0Fu, a & 0x10, a & 0x20, spriteram[offs + 3],
                256 - spriteram[offs + 1], &clip, TRANSPARENCY_ONE_PEN, 0);
    }
}
