// Video and shared state of the Battle Lane board: see the header.
#include "boardvideo/battlane.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/palette.h"

uint8_t battlane_video_ctrl = 0;
uint8_t battlane_cpu_control = 0;
uint8_t battlane_scrollx = 0;
uint8_t battlane_scrolly = 0;
int battlane_flip = 0;
uint8_t* battlane_bitmap_ram = nullptr;
int32_t battlane_bitmap_size = 0;

namespace {

// The first 0x400 bytes are tile codes, the second 0x400 their attributes.
std::array<uint8_t, 0x800> tileram{};
std::array<uint8_t, 0x100> spriteram_bl{};
// The bitmap layer: colour numbers 0-7 by line and column.
uint8_t* layer = nullptr;
Bitmap* tile_bitmap = nullptr;

}  // namespace

void battlane_reset_state() {
    battlane_video_ctrl = battlane_cpu_control = battlane_scrollx = battlane_scrolly = 0;
    battlane_flip = 0;
}

void battlane_set_flip_for_test(int flip) { battlane_flip = flip; }
void battlane_set_video_flip(int) { battlane_flip = 0; }

int32_t battlane_vh_start() {
    layer = static_cast<uint8_t*>(std::calloc(256 * 256, 1));
    const size_t size = battlane_bitmap_size > 0 ? static_cast<size_t>(battlane_bitmap_size) : 0x2000;
    uint8_t* ram = static_cast<uint8_t*>(std::calloc(size, 1));
    // Follows the screen bitmap's depth when there is one, as the tiles are later copied onto a
    // screen bitmap.
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    tile_bitmap = host_bitmap_alloc(512, 512, depth);
    if (!layer || !ram || !tile_bitmap) {
        std::free(layer), std::free(ram);
        layer = nullptr;
        host_bitmap_free(tile_bitmap);
        tile_bitmap = nullptr;
        return 1;
    }
    // Published only once all three allocations have succeeded, so a failed start leaves no
    // pointer to freed memory.
    battlane_bitmap_ram = ram;
    battlane_bitmap_size = static_cast<int32_t>(size);
    // Zero clears the enable bit of each sprite, so none shows until the RAM is written.
    spriteram_bl.fill(0);
    tileram.fill(0xFF);
    return 0;
}

// The pointers are nulled because the bitmap handlers and the update test them and then do
// nothing.
void battlane_vh_stop() {
    std::free(layer);
    layer = nullptr;
    std::free(battlane_bitmap_ram);
    battlane_bitmap_ram = nullptr;
    if (tile_bitmap) host_bitmap_free(tile_bitmap);
    tile_bitmap = nullptr;
}

uint32_t battlane_tileram_r(uint32_t offset) { return tileram[offset & 0x7FF]; }
void battlane_tileram_w(uint32_t offset, uint32_t data) { tileram[offset & 0x7FF] = static_cast<uint8_t>(data); }
uint32_t battlane_spriteram_r(uint32_t offset) { return spriteram_bl[offset & 0xFF]; }
void battlane_spriteram_w(uint32_t offset, uint32_t data) { spriteram_bl[offset & 0xFF] = static_cast<uint8_t>(data); }
void battlane_video_ctrl_w(uint32_t, uint32_t data) { battlane_video_ctrl = static_cast<uint8_t>(data); }
uint32_t battlane_video_ctrl_r(uint32_t) { return battlane_video_ctrl; }
void battlane_scrollx_w(uint32_t, uint32_t data) { battlane_scrollx = static_cast<uint8_t>(data); }
void battlane_scrolly_w(uint32_t, uint32_t data) { battlane_scrolly = static_cast<uint8_t>(data); }

uint32_t battlane_bitmap_r(uint32_t offset) {
    return battlane_bitmap_ram && static_cast<int32_t>(offset) < battlane_bitmap_size ? battlane_bitmap_ram[offset]
                                                                                      : 0xFF;
}

// Bits 1-3 are active low and select the planes a write changes: 0x0C gives mask 1. When all three
// are set, no plane would be left, and the mask becomes 7 instead.
int battlane_bitmap_mask(uint8_t video_ctrl) {
    const int m = (~video_ctrl >> 1) & 7;
    return m ? m : 7;
}

int battlane_layer_pixel(int line, int column) {
    if (!layer || line < 0 || line > 255 || column < 0 || column > 255) return 0;
    return layer[line * 256 + column];
}

void battlane_bitmap_w(uint32_t offset, uint32_t data) {
    if (!layer || !battlane_bitmap_ram || static_cast<int32_t>(offset) >= battlane_bitmap_size) return;
    const uint8_t m = static_cast<uint8_t>(battlane_bitmap_mask(battlane_video_ctrl));
    const int column = static_cast<int>((0x2000 - offset) & 0xFF);
    for (int i = 0; i < 8; i++) {
        const int line = static_cast<int>(((offset >> 8) * 8 + i) & 0xFF);
        uint8_t& p = layer[line * 256 + column];
        // Only the masked planes change: with mask 5, a pixel of 2 becomes 7 for a set bit and
        // stays 2 for a clear one.
        p = (data >> i) & 1 ? static_cast<uint8_t>(p | m) : static_cast<uint8_t>(p & ~m);
    }
    // Keeps the raw byte, so a read returns what was last written there, whatever planes were
    // selected.
    battlane_bitmap_ram[offset] = static_cast<uint8_t>(data);
}

namespace {

void build_palette() {
    const uint8_t* prom = memory_region_base(MEMREGION_PROMS);
    if (!prom || memory_region_size(MEMREGION_PROMS) < 64) return;
    for (int i = 0; i < 64; i++) {
        // Three bits of red, three of green and two of blue: 0x8D gives red 160, green 32 and blue
        // 128.
        const int a = prom[i];
        palette_change_color(i, static_cast<uint8_t>((a & 7) * 32), static_cast<uint8_t>(((a >> 3) & 7) * 32),
                             static_cast<uint8_t>((a >> 6) * 64));
    }
    palette_apply_changes();
}

}  // namespace

void battlane_video_update(Bitmap* bitmap, int32_t) {
    if (!layer || !tile_bitmap) return;
    build_palette();
    const ClipRect& visible = Machine->drv->visible_area;
    const bool flip = battlane_flip != 0;

    // The control bit extends the scroll to 9 bits, the range of the 512-pixel tile bitmap.
    // Register 0x10 with the bit set gives -272.
    int scrollx = -(battlane_scrollx + 256 * (battlane_video_ctrl & 1));
    int scrolly = -(battlane_scrolly + 256 * (battlane_cpu_control & 1));

    for (int i = 0; i < 0x400; i++) {
        const uint8_t a = tileram[0x400 + i];
        // The map is four blocks of 16 x 16 tiles: bit 8 of the index selects the right half and
        // bit 9 the lower half. Index 0x123 lands at x 304, y 32.
        const int x = (i & 0x0F) * 16 + 256 * ((i >> 8) & 1), y = (i & 0xF0) + 256 * ((i >> 9) & 1);
        drawgfx(tile_bitmap, Machine->gfx[1 + (a & 1)], tileram[i], (a >> 1) & 7u, flip ? 0 : 1, flip ? 1 : 0, x, y,
                nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit_scrolled(bitmap, tile_bitmap, 1, &scrollx, 1, &scrolly, &visible, TRANSPARENCY_OPAQUE, 0);

    for (int offs = 0; offs < 0x100; offs += 4) {
        const uint8_t* s = spriteram_bl.data() + offs;
        const uint8_t attr = s[1];
        if (!(attr & 1)) continue;
        // Attribute bits 5 and 7 extend the code: 0xA1 with code byte 0x10 gives 16 + 512 + 256 =
        // 784.
        const uint32_t code = s[3] + 512u * ((attr >> 7) & 1u) + 256u * ((attr >> 5) & 1u);
        // Positions count from the opposite edge and the flip bits are active low; a flipped
        // screen reverses both.
        int x = 240 - s[2], y = 240 - s[0], flipx = !(attr & 4), flipy = !(attr & 2);
        if (flip) x = s[2], y = s[0], flipx = (attr >> 2) & 1, flipy = (attr >> 1) & 1;
        drawgfx(bitmap, Machine->gfx[0], code, 0, flipx, flipy, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
        // A double-height sprite adds the next code above the first tile, or below it when flipped
        // vertically, so the halves still meet.
        if (attr & 0x10)
            drawgfx(bitmap, Machine->gfx[0], code + 1, 0, flipx, flipy, x, flipy ? y + 16 : y - 16, &visible,
                    TRANSPARENCY_ONE_PEN, 0);
    }

    for (int line = 0; line < 256; line++) {
        for (int column = 0; column < 256; column++) {
            // Drawn last, so the bitmap lies over tiles and sprites except where its pixel is 0.
            // Flipping reads it from the opposite corner.
            const uint8_t v = flip ? layer[(255 - line) * 256 + (255 - column)] : layer[line * 256 + column];
            if (v) pixel_plot_current(bitmap, column, line, Machine->pens[v]);
        }
    }
}
