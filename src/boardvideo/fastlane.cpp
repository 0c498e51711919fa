// Fast Lane video (see fastlane.h). Both layers take their tile bank from
// the attribute byte by the controller's rule; the attribute's colour bits
// are not used. Each of layer 0's 32 rows scrolls by register 0 plus its
// own row byte.
#include "boardvideo/fastlane.h"

#include "boardvideo/k007121.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/memory.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/generic.h"
#include "video/tilemap.h"

uint8_t* fastlane_k007121_regs = nullptr;
uint8_t *fastlane_videoram1 = nullptr, *fastlane_videoram2 = nullptr;
Tilemap *fastlane_layer0 = nullptr, *fastlane_layer1 = nullptr;

namespace {

// Width in pixels of the fixed strip. The clips, the scroll of layer 0 and the sprite offset all
// use it and have to agree.
constexpr int STRIP_WIDTH = 40;

void set_tile(const uint8_t* ram, int col, int row, uint32_t colour) {
    const int i = row * 32 + col;
    // Attributes fill the first 0x400 bytes and codes the next 0x400. Without RAM both read as 0.
    const int a = ram ? ram[i] : 0, v = ram ? ram[0x400 + i] : 0;
    const int bank = K007121_tile_bank(a, K007121_registers[0], K007121_BANK_R3 | K007121_BANK_FORCE);
    const GraphicsSet* gfx = Machine->gfx[0];
    // Never below 1, so the modulo cannot divide by zero; a code past the last tile wraps round to
    // the start of the set.
    const uint32_t count = gfx && gfx->total_elements > 0 ? static_cast<uint32_t>(gfx->total_elements) : 1;
    tile_info.flags = 0;
    tile_info_set(gfx, static_cast<uint32_t>(v + 256 * bank) % count, colour);
}

void fastlane_tile_info_0(int col, int row) { set_tile(fastlane_videoram1, col, row, 1); }
void fastlane_tile_info_1(int col, int row) { set_tile(fastlane_videoram2, col, row, 0); }

void vram_w(uint8_t* ram, Tilemap* map, uint32_t offset, uint32_t data) {
    offset &= 0x7FF;
    // A byte that does not change leaves its tile valid, which saves a fetch and a repaint.
    if (!ram || ram[offset] == static_cast<uint8_t>(data)) return;
    ram[offset] = static_cast<uint8_t>(data);
    // The row mask drops bit 10, so a tile's attribute and code bytes invalidate the same cell:
    // 0x045 and 0x445 both give column 5, row 2.
    if (map) tilemap_invalidate_tile(map, static_cast<int>(offset & 31), static_cast<int>((offset >> 5) & 31));
}

}  // namespace

void fastlane_k007121_regs_w(uint32_t offset, uint32_t data) {
    // The first eight offsets go to the controller and are not stored in the window; the rest, row
    // scroll bytes included, are stored here and read at the next update.
    if (offset < 8) {
        K007121_register_0_w(offset, data);
    } else if (offset < 0x60 && fastlane_k007121_regs) {
        fastlane_k007121_regs[offset] = static_cast<uint8_t>(data);
    }
}

void fastlane_vram1_w(uint32_t offset, uint32_t data) { vram_w(fastlane_videoram1, fastlane_layer0, offset, data); }
void fastlane_vram2_w(uint32_t offset, uint32_t data) { vram_w(fastlane_videoram2, fastlane_layer1, offset, data); }

int32_t fastlane_video_start() {
    fastlane_layer0 = tilemap_new(fastlane_tile_info_0, TILEMAP_OPAQUE, 8, 8, 32, 32);
    fastlane_layer1 = tilemap_new(fastlane_tile_info_1, TILEMAP_OPAQUE, 8, 8, 32, 32);
    if (!fastlane_layer0 || !fastlane_layer1) return 1;
    tilemap_change_scroll_rows(fastlane_layer0, 32);
    ClipRect clip = Machine->drv->visible_area;
    // Layer 0 gives up the left 40 pixels and layer 1 gets exactly those, x 0-39, so the two never
    // overlap.
    clip.min_x += STRIP_WIDTH;
    tilemap_change_clip(fastlane_layer0, &clip);
    clip.min_x = 0;
    clip.max_x = STRIP_WIDTH - 1;
    tilemap_change_clip(fastlane_layer1, &clip);
    return 0;
}

void fastlane_video_update(Bitmap* bitmap, int32_t) {
    if (!fastlane_layer0 || !fastlane_layer1 || !fastlane_k007121_regs) return;
    const uint8_t* r = K007121_registers[0];
    // Rows share register 0 and add their own byte. Taking off the strip width lines the layer up
    // with its clip: with both values 0 the scroll is -40.
    for (int i = 0; i < 32; i++)
        tilemap_change_scrollx(fastlane_layer0, i, r[0] + fastlane_k007121_regs[0x20 + i] - STRIP_WIDTH);
    tilemap_change_scrolly(fastlane_layer0, 0, r[2]);
    tilemap_fetch_tiles(nullptr);
    // Sits between fetch and paint so that pixels invalidated by a palette change are painted
    // again in this frame.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    tilemap_copy_to_bitmap(bitmap, fastlane_layer0, 0);
    // Sprites go between the two copies: they cover layer 0, and the strip drawn last covers them.
    if (spriteram) K007121_draw_sprites(0, bitmap, spriteram, 0, STRIP_WIDTH, 0);
    tilemap_copy_to_bitmap(bitmap, fastlane_layer1, 0);
}
