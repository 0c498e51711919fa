// Green Beret video.
#include "boardvideo/gberet.h"

#include "core/machine.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/tilemap.h"

// Keeps a 64 x 32 tilemap in step with the code, attribute and scroll RAM, and draws each frame as
// back half, sprites, front half. Code and attribute writes store the byte and invalidate one
// tile, while scroll and flip writes go straight to the tilemap. The RAM pointers start null, so
// the handlers check them before use. gberet_bootleg chooses which sprite RAM, entry count and
// byte layout the update reads.
uint8_t* gberet_code_ram = nullptr;
uint8_t* gberet_attr_ram = nullptr;
uint8_t* gberet_scroll_ram = nullptr;
uint8_t* gberet_sprite_bank = nullptr;
Tilemap* gberet_bg_tilemap = nullptr;
uint8_t gberet_bootleg = 0;
uint8_t gberet_nmi_enable = 0;
uint8_t gberet_flip = 0;

namespace {

// Attribute bits 0-3 are the colour, 4 and 5 the flips, 6 adds 256 to the code and 7 picks the
// split group. Code 0x12 with attribute 0xD3 gives tile 0x112, colour 3, flipped in x, group 1.
void gberet_tile_info(int col, int row) {
    const uint32_t cell = static_cast<uint32_t>(row * 64 + col);
    const uint8_t a = gberet_attr_ram ? gberet_attr_ram[cell] : 0;
    const uint32_t code = (gberet_code_ram ? gberet_code_ram[cell] : 0) + 256u * ((a >> 6) & 1);
    tile_info_set(Machine->gfx[0], code, a & 0x0Fu);
    tile_info.flags = static_cast<uint8_t>(((a & 0x10) ? TILE_FLIPX : 0) | ((a & 0x20) ? TILE_FLIPY : 0) |
                                           tile_split((a >> 7) & 1));
    tile_info.priority = 0;
}

void set_row_scroll(int row) {
    if (!gberet_bg_tilemap || !gberet_scroll_ram) return;
    // Low bytes lie at 0-31 and high bytes at 32-63; row | 0x20 equals row + 32 because row stays
    // below 32.
    tilemap_change_scrollx(gberet_bg_tilemap, row, gberet_scroll_ram[row] + 256 * gberet_scroll_ram[row | 0x20]);
}

// Bootleg sprite bytes: code, y, x, attributes; Konami: code, attributes, x, y.
void draw_sprites(Bitmap* bitmap, const uint8_t* ram, int count, bool bootleg) {
    if (!ram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int n = 0; n < count; n++) {
        // The bootleg list is walked backwards, so its entry 0 is drawn last and lands on top; in
        // the Konami list later entries cover earlier ones.
        const uint8_t* s = ram + 4 * (bootleg ? count - 1 - n : n);
        const uint8_t attr = bootleg ? s[3] : s[1];
        const uint8_t ybyte = bootleg ? s[1] : s[3];
        if (ybyte == 0) continue;
        // Attribute bit 7 takes 256 off x, which lets a sprite hang over the left edge: x byte
        // 0xF8 becomes -8.
        int x = s[2] - 2 * (attr & 0x80);
        int y = bootleg ? 240 - ybyte : ybyte;
        int fx = (attr >> 4) & 1, fy = (attr >> 5) & 1;
        if (gberet_flip) {
            // 240 is 256 less the sprite's 16 pixels, so the mirrored corner is again the top left
            // one.
            x = 240 - x, y = 240 - y;
            fx = !fx, fy = !fy;
        }
        drawgfx(bitmap, Machine->gfx[1], s[0] + 256u * ((attr >> 6) & 1), attr & 0x0Fu, fx, fy, x, y, &visible,
                TRANSPARENCY_ONE_COLOR, 0);
    }
}

}  // namespace

int32_t gberet_video_start() {
    gberet_bg_tilemap = tilemap_new(gberet_tile_info, TILEMAP_SPLIT, 8, 8, 64, 32);
    if (!gberet_bg_tilemap) return 1;
    // A set bit makes that pen transparent in the front half: group 0 covers the sprites with
    // every pen but 0, group 1 stays wholly behind them.
    gberet_bg_tilemap->transmask[0] = 0x0001;
    gberet_bg_tilemap->transmask[1] = 0xFFFF;
    tilemap_change_scroll_rows(gberet_bg_tilemap, 32);
    return 0;
}

void gberet_code_ram_w(uint32_t offset, uint32_t data) {
    if (!gberet_code_ram || offset >= 0x800 || gberet_code_ram[offset] == (data & 0xFF)) return;
    gberet_code_ram[offset] = static_cast<uint8_t>(data);
    if (gberet_bg_tilemap)
        tilemap_invalidate_tile(gberet_bg_tilemap, static_cast<int>(offset % 64), static_cast<int>(offset / 64));
}

void gberet_attr_ram_w(uint32_t offset, uint32_t data) {
    if (!gberet_attr_ram || offset >= 0x800 || gberet_attr_ram[offset] == (data & 0xFF)) return;
    gberet_attr_ram[offset] = static_cast<uint8_t>(data);
    if (gberet_bg_tilemap)
        tilemap_invalidate_tile(gberet_bg_tilemap, static_cast<int>(offset % 64), static_cast<int>(offset / 64));
}

void gberet_row_scroll_w(uint32_t offset, uint32_t data) {
    if (!gberet_scroll_ram || offset >= 0x40) return;
    gberet_scroll_ram[offset] = static_cast<uint8_t>(data);
    // Both halves of a row's scroll reach the same row: a write to 0x05 or 0x25 updates row 5.
    set_row_scroll(static_cast<int>(offset & 0x1F));
}

void gberetb_row_scroll_w(uint32_t offset, uint32_t data) {
    if (!gberet_bg_tilemap) return;
    // Address bit 0 serves as the ninth scroll bit: 0x10 written to an odd offset gives 272, and
    // 328 after the fixed 56. Rows outside 6-28 keep their scroll.
    const int value = static_cast<int>(data & 0xFF) + ((offset & 1) ? 0x100 : 0);
    for (int row = 6; row <= 28; row++) tilemap_change_scrollx(gberet_bg_tilemap, row, value + 56);
}

void gberet_video_control_w(uint32_t, uint32_t data) {
    gberet_nmi_enable = static_cast<uint8_t>(data & 1);
    gberet_flip = static_cast<uint8_t>(data & 8);
    tilemap_change_flip(nullptr, gberet_flip ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
}

void gberet_video_update(Bitmap* bitmap, int32_t) {
    tilemap_fetch_tiles(nullptr);
    tilemap_paint_tiles(nullptr);
    tilemap_copy_to_bitmap(bitmap, gberet_bg_tilemap, TILEMAP_BACK);
    if (gberet_bootleg) {
        draw_sprites(bitmap, spriteram, 64, true);
    } else {
        const bool second = gberet_sprite_bank && (*gberet_sprite_bank & 0x08);
        draw_sprites(bitmap, second ? spriteram2 : spriteram, 48, false);
    }
    tilemap_copy_to_bitmap(bitmap, gberet_bg_tilemap, 0x40);
}

void gberet_reset_state() {
    gberet_bootleg = 0;
    gberet_nmi_enable = 0;
    gberet_flip = 0;
}
