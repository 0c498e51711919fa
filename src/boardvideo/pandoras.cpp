// Pandora's Palace video.
//
// Tile attributes: bits 0-3 colour, bit 4 code bit 8, bit 5 category, bit 6
// flip x, bit 7 flip y. The update draws the category-1 tiles, then the
// sprites, then the category-0 tiles over them, so sprites show only where
// category-1 tiles lie. Sprite records (4 bytes from shared RAM 0x800): y
// (drawn at y - 1), x (drawn at 240 - x), code, attributes; record 0 first.
#include "boardvideo/pandoras.h"

#include "core/driver.h"
#include "core/machine.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/tilemap.h"

Tilemap* pandoras_layer = nullptr;
uint8_t* pandoras_sharedram = nullptr;

namespace {
constexpr uint32_t CELLS = 0x400;
constexpr uint32_t SPRITE_LIST = 0x800;
}  // namespace

uint32_t pandoras_videoram_r(uint32_t offset) { return videoram && offset < CELLS ? videoram[offset] : 0xFF; }
uint32_t pandoras_colorram_r(uint32_t offset) { return colorram && offset < CELLS ? colorram[offset] : 0xFF; }

void pandoras_videoram_w(uint32_t offset, uint32_t data) {
    if (!videoram || offset >= CELLS || videoram[offset] == static_cast<uint8_t>(data)) return;
    tilemap_invalidate_tile(pandoras_layer, static_cast<int>(offset % 32), static_cast<int>(offset / 32));
    videoram[offset] = static_cast<uint8_t>(data);
}

void pandoras_colorram_w(uint32_t offset, uint32_t data) {
    if (!colorram || offset >= CELLS || colorram[offset] == static_cast<uint8_t>(data)) return;
    tilemap_invalidate_tile(pandoras_layer, static_cast<int>(offset % 32), static_cast<int>(offset / 32));
    colorram[offset] = static_cast<uint8_t>(data);
}

void pandoras_scrolly_w(uint32_t, uint32_t data) { tilemap_change_scrolly(pandoras_layer, 0, static_cast<int>(data)); }

void pandoras_tile_info(int col, int row) {
    const int i = row * 32 + col;
    const uint8_t a = colorram[i];
    const GraphicsSet* gfx = Machine->gfx[0];
    const uint32_t total = gfx && gfx->total_elements > 0 ? static_cast<uint32_t>(gfx->total_elements) : 512u;
    tile_info_set(gfx, (videoram[i] + ((a & 0x10u) << 4)) % total, a & 0x0Fu);
    tile_info.flags = static_cast<uint8_t>((a & 0xC0) >> 6);
    tile_info.priority = static_cast<uint8_t>((a & 0x20) >> 5);
}

int32_t pandoras_video_start() {
    pandoras_layer = tilemap_new(pandoras_tile_info, TILEMAP_OPAQUE, 8, 8, 32, 32);
    return pandoras_layer ? 0 : 1;
}

void pandoras_video_update(Bitmap* bitmap, int32_t) {
    tilemap_fetch_tiles(nullptr);
    tilemap_paint_tiles(nullptr);
    tilemap_copy_to_bitmap(bitmap, pandoras_layer, 1);
    if (pandoras_sharedram) {
        const ClipRect& clip = Machine->drv->visible_area;
        for (uint32_t offs = 0; offs < 0x100; offs += 4) {
            const uint8_t* s = pandoras_sharedram + SPRITE_LIST + offs;
            drawgfx(bitmap, Machine->gfx[1], s[2], s[3] & 0x0Fu, (s[3] >> 6) & 1, (s[3] >> 7) & 1, 240 - s[1],
                    s[0] - 1, &clip, TRANSPARENCY_ONE_COLOR, 0);
        }
    }
    tilemap_copy_to_bitmap(bitmap, pandoras_layer, 0);
}
