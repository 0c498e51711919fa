// Flak Attack video (see flkatck.h). Layer A scrolls by the controller's
// registers 0 and 2 and takes its tile bank from the attribute byte by the
// controller's rule; layer B is clipped to the strip x 0-39 and only its
// first five columns are ever re-fetched. Tiles use colour codes 16-31, the
// sprites codes 0-15.
#include "boardvideo/flkatck.h"

#include "boardvideo/k007121.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/tilemap.h"

uint8_t* flkatck_k007121_ram = nullptr;
Tilemap *flkatck_layer_a = nullptr, *flkatck_layer_b = nullptr;
int flkatck_irq_enabled = 0;

namespace {

constexpr int STRIP_WIDTH = 40;

void set_tile(uint32_t code, int attribute, uint8_t flags) {
    const GraphicsSet* gfx = Machine->gfx[0];
    // At least 1, so the modulo below is defined even when the graphics set is missing or empty.
    const uint32_t count = gfx && gfx->total_elements > 0 ? static_cast<uint32_t>(gfx->total_elements) : 1;
    tile_info.flags = flags;
    tile_info_set(gfx, code % count, static_cast<uint32_t>(16 + (attribute & 0x0F)));
}

void flkatck_tile_info_a(int col, int row) {
    const int i = row * 32 + col;
    const uint8_t* ram = flkatck_k007121_ram;
    const int a = ram ? ram[i] : 0, v = ram ? ram[0x400 + i] : 0;
    const uint8_t* r = K007121_registers[0];
    // The bank supplies the code bits above the RAM byte: bank 3 with byte 0x12 is tile 0x312.
    int bank = K007121_tile_bank(a, r, K007121_BANK_R3 | K007121_BANK_FORCE);
    // This attribute keeps bank 0 while the layer is not scrolled.
    if (a == 0x0D && r[0] == 0 && r[2] == 0) bank = 0;
    set_tile(static_cast<uint32_t>(v + 256 * bank), a, (a & 0x20) ? TILE_FLIPY : 0);
}

void flkatck_tile_info_b(int col, int row) {
    const int i = row * 32 + col;
    const uint8_t* ram = flkatck_k007121_ram;
    // Layer B has its attributes at 0x800 and codes at 0xC00. It uses no bank and no flip, so it
    // reaches only tiles 0-255.
    const int a = ram ? ram[0x800 + i] : 0, v = ram ? ram[0xC00 + i] : 0;
    set_tile(static_cast<uint32_t>(v), a, 0);
}

}  // namespace

void flkatck_video_control_w(uint32_t offset, uint32_t data) {
    offset &= 7;
    data &= 0xFF;
    // The comparison needs the old register value, so it has to come before the write at the end
    // of the function.
    if (offset == 4 && data != K007121_registers[0][4]) tilemap_invalidate_all_tiles(nullptr);
    if (offset == 7) {
        // Bit 3 flips both axes together, for all tilemaps.
        tilemap_change_flip(nullptr, (data & 8) ? (TILEMAP_FLIPX | TILEMAP_FLIPY) : 0);
        // Holds 0 or 2, not 0 or 1, so test it for non-zero.
        flkatck_irq_enabled = static_cast<int>(data & 2);
    }
    K007121_register_0_w(offset, data);
}

void flkatck_k007121_ram_w(uint32_t offset, uint32_t data) {
    offset &= 0x1FFF;
    if (!flkatck_k007121_ram) return;
    const uint8_t v = static_cast<uint8_t>(data);
    // The upper half holds the sprite list, which is read afresh at each update, so a write here
    // invalidates no tile.
    if (offset >= 0x1000) {
        flkatck_k007121_ram[offset] = v;
        return;
    }
    if (flkatck_k007121_ram[offset] == v) return;
    flkatck_k007121_ram[offset] = v;
    // Attribute and code bytes of a cell share the low ten address bits: 0x843 and 0xC43 both give
    // column 3, row 2 of layer B.
    const int col = static_cast<int>(offset & 31), row = static_cast<int>((offset >> 5) & 31);
    if (!(offset & 0x800)) {
        if (flkatck_layer_a) tilemap_invalidate_tile(flkatck_layer_a, col, row);
    } else if (col < 5 && flkatck_layer_b) {
        // Five columns of 8 pixels fill the 40-pixel strip; changes further right would never be
        // seen.
        tilemap_invalidate_tile(flkatck_layer_b, col, row);
    }
}

int32_t flkatck_video_start() {
    flkatck_layer_a = tilemap_new(flkatck_tile_info_a, TILEMAP_OPAQUE, 8, 8, 32, 32);
    flkatck_layer_b = tilemap_new(flkatck_tile_info_b, TILEMAP_OPAQUE, 8, 8, 32, 32);
    if (!flkatck_layer_a || !flkatck_layer_b) return 1;
    ClipRect clip = Machine->drv->visible_area;
    // Layer A starts where the strip ends, and layer B is then limited to x 0-39.
    clip.min_x += STRIP_WIDTH;
    tilemap_change_clip(flkatck_layer_a, &clip);
    clip.min_x = 0;
    clip.max_x = STRIP_WIDTH - 1;
    tilemap_change_clip(flkatck_layer_b, &clip);
    return 0;
}

// With the pointers cleared, updates return early and RAM writes no longer invalidate tiles.
void flkatck_video_stop() { flkatck_layer_a = flkatck_layer_b = nullptr; }

void flkatck_video_update(Bitmap* bitmap, int32_t) {
    if (!flkatck_layer_a || !flkatck_layer_b || !flkatck_k007121_ram) return;
    const uint8_t* r = K007121_registers[0];
    tilemap_fetch_tiles(nullptr);
    // The marks are cleared before the sprites set theirs, and both steps come before the palette
    // is applied; in another order the sprite colours would not be counted.
    palette_reset_used_colors();
    K007121_mark_sprite_colors(0, flkatck_k007121_ram + 0x1000, 0);
    // A palette change makes painted pixels stale, so they are invalidated before the paint step.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    // Set after the fetch: the fetch worked with the previous frame's scroll.
    tilemap_change_scrollx(flkatck_layer_a, 0, r[0] - STRIP_WIDTH);
    tilemap_change_scrolly(flkatck_layer_a, 0, r[2]);
    tilemap_copy_to_bitmap(bitmap, flkatck_layer_a, 0);
    // The sprites are shifted by the strip width like layer A. Layer B is copied after them and so
    // hides whatever reaches into the strip.
    K007121_draw_sprites(0, bitmap, flkatck_k007121_ram + 0x1000, 0, STRIP_WIDTH, 0);
    tilemap_copy_to_bitmap(bitmap, flkatck_layer_b, 0);
}

void flkatck_reset_for_tests() { flkatck_irq_enabled = 0; }
