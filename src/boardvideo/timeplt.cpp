// Video of the Time Pilot board.
//
// The background is one opaque tilemap; each tile carries its attribute bit 4
// as its priority, so the update draws the category-0 tiles, then the
// sprites, then the category-1 tiles over them. The flip turns the tilemap
// only: the sprites keep their places and mirrors.
#include "boardvideo/timeplt.h"

#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/tilemap.h"

// Tile writes land in two RAM arrays and mark the touched tile stale; the frame update then has
// stale tiles looked up again through timeplt_tile_info before it copies the map. Sprites bypass
// this and are read from spriteram and spriteram2 at each update. The tilemap that the writes and
// the update work on exists once timeplt_video_start has returned 0. Palette setup stands apart
// and depends on the PROM alone.
uint8_t* timeplt_videoram = nullptr;
uint8_t* timeplt_colorram = nullptr;
Tilemap* timeplt_bg_tilemap = nullptr;
int32_t timeplt_sprite_repeat = 0;

namespace {

// Five resistor-weighted bits per gun: 25 + 36 + 53 + 64 + 77 = 255.
constexpr int GUN_WEIGHTS[5] = {25, 36, 53, 64, 77};

uint8_t gun(const int (&bits)[5]) {
    int v = 0;
    for (int i = 0; i < 5; i++) v += bits[i] * GUN_WEIGHTS[i];
    return static_cast<uint8_t>(v);
}

}  // namespace

void timeplt_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    // Without a PROM both tables stay untouched; with one, 0x1C0 bytes are read.
    if (!color_prom) return;
    const uint8_t* p1 = color_prom;
    const uint8_t* p2 = color_prom + 0x20;
    for (int i = 0; i < 32; i++) {
        const int a = p2[i], b = p1[i];
        // Taken as a 16-bit word with p2 as its low byte, red is bits 1-5, green 6-10 and blue
        // 11-15; bit 0 is unused. For a = 0x22, red has its first and last bits set: 25 + 77 =
        // 102.
        const int red[5] = {(a >> 1) & 1, (a >> 2) & 1, (a >> 3) & 1, (a >> 4) & 1, (a >> 5) & 1};
        const int green[5] = {(a >> 6) & 1, (a >> 7) & 1, b & 1, (b >> 1) & 1, (b >> 2) & 1};
        const int blue[5] = {(b >> 3) & 1, (b >> 4) & 1, (b >> 5) & 1, (b >> 6) & 1, (b >> 7) & 1};
        *palette++ = gun(red);
        *palette++ = gun(green);
        *palette++ = gun(blue);
    }
    // Sprites (set 1, from entry 128) use colours 0-15, tiles (set 0) 16-31.
    const uint8_t* sprite_lookup = color_prom + 0x40;
    const uint8_t* tile_lookup = color_prom + 0x140;
    // Colours have four pens each: 64 sprite colours fill entries 128-383, after the 32 tile
    // colours in 0-127.
    for (int j = 0; j < 64 * 4; j++) colortable[128 + j] = sprite_lookup[j] & 0x0F;
    for (int k = 0; k < 32 * 4; k++) colortable[k] = static_cast<uint16_t>((tile_lookup[k] & 0x0F) | 0x10);
}

void timeplt_tile_info(int col, int row) {
    const int i = row * 32 + col;
    const uint8_t a = timeplt_colorram[i];
    // Attribute bit 5 becomes code bit 8, and bit 4 serves both colour and priority. Code 0x12
    // with attribute 0x35 gives tile 0x112, colour 0x15, priority 1.
    tile_info_set(Machine->gfx[0], static_cast<uint32_t>(timeplt_videoram[i] + ((a & 0x20) << 3)), a & 0x1Fu);
    tile_info.flags = static_cast<uint8_t>((a & 0xC0) >> 6);
    tile_info.priority = static_cast<uint8_t>((a & 0x10) >> 4);
}

int32_t timeplt_video_start() {
    timeplt_bg_tilemap = tilemap_new(timeplt_tile_info, TILEMAP_OPAQUE, 8, 8, 32, 32);
    return timeplt_bg_tilemap ? 0 : 1;
}

void timeplt_videoram_w(uint32_t offset, uint32_t data) {
    // Rewriting the same byte is dropped here, which spares the tile a needless redraw.
    if (offset >= 0x400 || timeplt_videoram[offset] == static_cast<uint8_t>(data)) return;
    timeplt_videoram[offset] = static_cast<uint8_t>(data);
    tilemap_invalidate_tile(timeplt_bg_tilemap, static_cast<int>(offset % 32), static_cast<int>(offset / 32));
}

void timeplt_colorram_w(uint32_t offset, uint32_t data) {
    if (offset >= 0x400 || timeplt_colorram[offset] == static_cast<uint8_t>(data)) return;
    timeplt_colorram[offset] = static_cast<uint8_t>(data);
    // Colour, flip and priority are read when the tile is looked up, so an attribute change has to
    // mark it stale too.
    tilemap_invalidate_tile(timeplt_bg_tilemap, static_cast<int>(offset % 32), static_cast<int>(offset / 32));
}

void timeplt_flipscreen_w(uint32_t, uint32_t data) {
    tilemap_change_flip(nullptr, (data & 1) ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
}

uint32_t timeplt_scanline_r(uint32_t) { return static_cast<uint32_t>(scale_by_frame_progress(256)); }

void timeplt_draw_sprites(Bitmap* bitmap) {
    const ClipRect& clip = Machine->drv->visible_area;
    const GraphicsSet* gfx = Machine->gfx[1];
    // Each sprite takes two bytes in both RAMs. Going from the last record down leaves the first
    // sprite on top.
    for (int32_t offs = spriteram_size - 2; offs >= 0; offs -= 2) {
        const uint32_t code = spriteram[offs + 1];
        const uint8_t a = spriteram2[offs];
        const uint32_t colour = a & 0x3Fu;
        const int flipx = a & 0x40;
        // This bit works the other way round from flipx: clear means flipped.
        const int flipy = !(a & 0x80);
        // The stored x runs from the right: 0 puts the sprite at 240.
        const int sx = 240 - spriteram[offs];
        const int sy = spriteram2[offs + 1] - 1;
        // A repeated copy wraps at 256 on both axes: sx 200, sy 100 repeats at 72, 228.
        drawgfx(bitmap, gfx, code, colour, flipx, flipy, sx, sy, &clip, TRANSPARENCY_ONE_PEN, 0);
        // The hardware repeats the first three and the last five sprites.
        if (timeplt_sprite_repeat && sy < 240 && (offs <= 4 || offs >= 38))
            drawgfx(bitmap, gfx, code, colour, flipx, flipy, (sx + 128) & 0xFF, (sy + 128) & 0xFF, &clip,
                    TRANSPARENCY_ONE_PEN, 0);
    }
}

void timeplt_video_update(Bitmap* bitmap, int32_t) {
    // Looking up and painting come before the first copy, or this frame would miss tiles changed
    // since the last one.
    tilemap_fetch_tiles(nullptr);
    tilemap_paint_tiles(nullptr);
    tilemap_copy_to_bitmap(bitmap, timeplt_bg_tilemap, 0);
    timeplt_draw_sprites(bitmap);
    tilemap_copy_to_bitmap(bitmap, timeplt_bg_tilemap, 1);
}
