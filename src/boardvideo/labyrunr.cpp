// Labyrinth Runner video (see labyrunr.h). Both layers take their tile bank
// from the attribute byte by the controller's rule and their colour from
// attribute bits 0-2 in the odd palette bank register 6 picks.
#include "boardvideo/labyrunr.h"

#include "boardvideo/k007121.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/tilemap.h"

uint8_t *labyrunr_videoram1 = nullptr, *labyrunr_videoram2 = nullptr;
Tilemap *labyrunr_layer0 = nullptr, *labyrunr_layer1 = nullptr;

namespace {

// Five tile columns of 8 pixels; clips, scroll and sprite offset all have to agree on it.
constexpr int STRIP_WIDTH = 40;

void set_tile(const uint8_t* ram, int col, int row) {
    // The first 0x400 bytes hold attributes and the next 0x400 the codes. With no RAM attached
    // both read as 0.
    const int i = row * 32 + col;
    const int a = ram ? ram[i] : 0, v = ram ? ram[0x400 + i] : 0;
    const uint8_t* r = K007121_registers[0];
    const int bank = K007121_tile_bank(a, r, K007121_BANK_R3 | K007121_BANK_FORCE);
    const GraphicsSet* gfx = Machine->gfx[0];
    // At least 1, so that the modulo below neither divides by zero nor yields an element past the
    // end of the set.
    const uint32_t count = gfx && gfx->total_elements > 0 ? static_cast<uint32_t>(gfx->total_elements) : 1;
    tile_info.flags = 0;
    // Doubling bits 4-5 of register 6 gives 0, 32, 64 or 96, and the 16 moves that to the odd
    // bank: 0x10 with attribute 5 gives colour 53.
    tile_info_set(gfx, static_cast<uint32_t>(v + 256 * bank) % count, static_cast<uint32_t>((r[6] & 0x30) * 2 + 16 + (a & 7)));
}

void labyrunr_tile_info_0(int col, int row) { set_tile(labyrunr_videoram1, col, row); }
void labyrunr_tile_info_1(int col, int row) { set_tile(labyrunr_videoram2, col, row); }

}  // namespace

void labyrunr_palette_setup(uint8_t*, uint16_t* colortable, const uint8_t* color_prom) {
    // A PROM region shorter than 256 bytes counts as absent, and the even banks then map wholly to
    // colour 0.
    const bool prom = color_prom && memory_region_size(MEMREGION_PROMS) >= 0x100;
    for (int p = 0; p < 8; p++)
        for (int j = 0; j < 256; j++) {
            const int v = prom ? color_prom[j] & 0x0F : 0;
            uint16_t e;
            // Odd banks ignore the PROM: bank 3, entry 0x25 gives 53. In even banks a PROM value
            // of 7 in bank 2 gives 39, but 0 gives colour 0 whatever the bank.
            if (p & 1)
                e = static_cast<uint16_t>(16 * p + (j & 0x0F));
            else
                e = static_cast<uint16_t>(v ? 16 * p + v : 0);
            colortable[p * 256 + j] = e;
        }
}

void labyrunr_vram1_w(uint32_t offset, uint32_t data) {
    offset &= 0x7FF;
    if (!labyrunr_videoram1 || labyrunr_videoram1[offset] == static_cast<uint8_t>(data)) return;
    labyrunr_videoram1[offset] = static_cast<uint8_t>(data);
    // Attribute and code bytes of a cell mark the same tile, as the row mask drops bit 10: offsets
    // 0x025 and 0x425 both mean column 5, row 1.
    if (labyrunr_layer0) tilemap_invalidate_tile(labyrunr_layer0, static_cast<int>(offset & 31), static_cast<int>((offset >> 5) & 31));
}

void labyrunr_vram2_w(uint32_t offset, uint32_t data) {
    offset &= 0x7FF;
    if (!labyrunr_videoram2 || labyrunr_videoram2[offset] == static_cast<uint8_t>(data)) return;
    labyrunr_videoram2[offset] = static_cast<uint8_t>(data);
    // Only the strip's five columns exist as tiles.
    if ((offset & 31) < 5 && labyrunr_layer1)
        tilemap_invalidate_tile(labyrunr_layer1, static_cast<int>(offset & 31), static_cast<int>((offset >> 5) & 31));
}

int32_t labyrunr_video_start() {
    labyrunr_layer0 = tilemap_new(labyrunr_tile_info_0, TILEMAP_OPAQUE, 8, 8, 32, 32);
    labyrunr_layer1 = tilemap_new(labyrunr_tile_info_1, TILEMAP_OPAQUE, 8, 8, 5, 32);
    if (!labyrunr_layer0 || !labyrunr_layer1) return 1;
    ClipRect clip = Machine->drv->visible_area;
    // The two clips split the screen at x 40, so the scrolling layer cannot draw into the strip.
    clip.min_x += STRIP_WIDTH;
    tilemap_change_clip(labyrunr_layer0, &clip);
    clip.min_x = 0;
    clip.max_x = STRIP_WIDTH - 1;
    tilemap_change_clip(labyrunr_layer1, &clip);
    return 0;
}

void labyrunr_video_update(Bitmap* bitmap, int32_t) {
    if (!labyrunr_layer0 || !labyrunr_layer1) return;
    const uint8_t* r = K007121_registers[0];
    // The strip's width is taken off the scroll, so register 0 at 0 gives -40.
    tilemap_change_scrollx(labyrunr_layer0, 0, r[0] - STRIP_WIDTH);
    tilemap_change_scrolly(labyrunr_layer0, 0, r[2]);
    tilemap_fetch_tiles(nullptr);
    // Fetching comes first so that the palette sees the colours now in use. If pens were remapped,
    // cached pixels are stale and must be invalidated before painting.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    tilemap_copy_to_bitmap(bitmap, labyrunr_layer0, 0);
    // The same register bits without the extra 16 pick the even bank: 0x20 gives 64 here and 80
    // for tiles.
    if (spriteram) K007121_draw_sprites(0, bitmap, spriteram, (r[6] & 0x30) * 2, STRIP_WIDTH, 0);
    // Copied last, so the opaque strip covers sprites that reach into it.
    tilemap_copy_to_bitmap(bitmap, labyrunr_layer1, 0);
}
