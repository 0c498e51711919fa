// The K007420 sprite chip (see k007420.h).
#include "boardvideo/k007420.h"

#include <cstdlib>

#include "boardvideo/k007342.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"

namespace {

// Draws up to 64 zoomed sprites from its own RAM, each built of 1 to 16 cells of 8x8 pixels. CPU
// writes only fill the RAM; the draw call reads the entries afresh, along with the flip and wrap
// bits in the K007342's registers. Start keeps a pointer to the graphics set, so that set must be
// decoded before it runs.
struct Chip {
    uint8_t* ram = nullptr;
    const GraphicsSet* gfx = nullptr;
    K007420Callback callback = nullptr;
};
Chip chip;

constexpr int XOFFSET[4] = {0, 1, 4, 5};
constexpr int YOFFSET[4] = {0, 2, 8, 10};

}  // namespace

int K007420_vh_start(int gfx_index, K007420Callback callback) {
    chip.gfx = gfx_index >= 0 && gfx_index < MAX_GFX_ELEMENTS ? Machine->gfx[gfx_index] : nullptr;
    chip.callback = callback;
    std::free(chip.ram);
    chip.ram = static_cast<uint8_t*>(std::calloc(K007420_RAM_SIZE, 1));
    return chip.ram ? 0 : 1;
}

void K007420_vh_stop() {
    std::free(chip.ram);
    chip.ram = nullptr;
    chip.gfx = nullptr;
}

uint32_t K007420_ram_r(uint32_t offset) { return chip.ram ? chip.ram[offset & (K007420_RAM_SIZE - 1)] : 0; }

void K007420_ram_w(uint32_t offset, uint32_t data) {
    if (chip.ram) chip.ram[offset & (K007420_RAM_SIZE - 1)] = static_cast<uint8_t>(data);
}

void K007420_draw_sprites(Bitmap* bitmap) {
    if (!chip.ram || !chip.gfx || !Machine->drv) return;
    const ClipRect* clip = &Machine->drv->visible_area;
    const bool flip = (K007342_register(0) & 0x10) != 0;
    const bool wrap = (K007342_register(2) & 0x80) != 0;
    for (int n = 63; n >= 0; n--) {
        const uint8_t* e = chip.ram + 8 * n;
        if (e[4] == 0x40 && e[1] == 0xFF && e[2] == 0 && e[5] == 0xF0) continue;
        const int zoom = ((e[4] & 3) << 8) | e[5];
        if (zoom == 0) continue;
        int code = e[1], color = e[2];
        if (chip.callback) chip.callback(&code, &color);
        int x = e[3] - ((e[4] & 0x80) ? 256 : 0);
        int y = 256 - e[0];
        int flipx = (e[4] >> 2) & 1, flipy = (e[4] >> 3) & 1;
        int w, h;
        switch (e[4] & 0x70) {
        case 0x00: w = 2, h = 2, code &= ~3; break;
        case 0x10: w = 1, h = 2, code &= ~2; break;
        case 0x20: w = 2, h = 1, code &= ~1; break;
        case 0x40: w = 4, h = 4, code &= ~3; break;
        default: w = 1, h = 1; break;
        }
        // A cell's size in pixels with 13 fraction bits: zoom 0x80 gives 0x10000, 8 pixels, and
        // zoom 0x100 gives 4. Zoom 0 was left out above because it divides here.
        const int64_t f = 0x800000 / zoom;
        if (flip) {
            // Mirrors the sprite as a whole, so its rounded full width comes off too: x 16 with 16
            // pixels of width gives 256 - 16 - 16 = 224.
            x = 256 - x - static_cast<int>((f * w + 4096) >> 13);
            y = 256 - y - static_cast<int>((f * h + 4096) >> 13);
            flipx = !flipx;
            flipy = !flipy;
        }
        for (int j = 0; j < h; j++)
            for (int i = 0; i < w; i++) {
                const uint32_t cell =
                    static_cast<uint32_t>(code + XOFFSET[flipx ? w - 1 - i : i] + YOFFSET[flipy ? h - 1 - j : j]);
                if (f == 0x10000) {
                    for (int copy = 0; copy < (wrap ? 2 : 1); copy++)
                        drawgfx(bitmap, chip.gfx, cell, static_cast<uint32_t>(color), flipx, flipy, x + 8 * i,
                                y + 8 * j - 256 * copy, clip, TRANSPARENCY_ONE_PEN, 0);
                    continue;
                }
                // A cell's width is the distance between two rounded edges, so neighbours meet
                // without gaps or overlap. Zoom 0xC0 gives f = 43690 and, for four cells, edges at
                // 0, 5, 11, 16 and 21.
                const int left = static_cast<int>((4096 + i * f) >> 13);
                const int width = static_cast<int>((4096 + (i + 1) * f) >> 13) - left;
                const int top = static_cast<int>((j * f + 4096) >> 13);
                const int height = static_cast<int>(((j + 1) * f + 4096) >> 13) - top;
                // The scale has 16 fraction bits: a width of 8 shifted by 13 is 0x10000, the
                // natural size.
                for (int copy = 0; copy < (wrap ? 2 : 1); copy++)
                    drawgfx_scaled(bitmap, chip.gfx, cell, static_cast<uint32_t>(color), flipx, flipy, x + left,
                                   y + top - 256 * copy, clip, TRANSPARENCY_ONE_PEN, 0, width << 13, height << 13);
            }
    }
}
