// Arabian board logic and video.
//
// Two layers of 4-bit colours: layer 1 uses colours 0-15, layer 2 colours
// 16-31, and the update lays layer 1 over layer 2 with colour 0 letting it
// show. The CPU writes two bit-planes of four pixels at once, chosen by the
// plane mask (blitter byte 0); the colour of each pixel is kept per layer, so
// that a write changes only its planes even where two colours share a pen.
// The blitter draws 4-pixel groups from the graphics ROM, which video start
// rearranges so that byte i holds pixels 0 (low nibble) and 1 and byte
// i + 0x4000 pixels 2 and 3; a pixel value of 8 draws nothing.
#include "boardvideo/arabian.h"

#include <cstdlib>

#include "core/cpuintrf.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"

ArabianState arabian;
uint8_t* arabian_layer_colour[2] = {nullptr, nullptr};

namespace {

Bitmap* layer[2] = {nullptr, nullptr};

void plot(int which, int x, int y, uint8_t colour) {
    x &= 0xFF, y &= 0xFF;
    arabian_layer_colour[which][y * 256 + x] = colour;
    pixel_plot_current(layer[which], x, y, Machine->pens[colour & 0x1F]);
}

bool ready() { return layer[0] && layer[1] && arabian_layer_colour[0] && arabian_layer_colour[1] && Machine->pens; }

void free_all() {
    for (int i = 0; i < 2; i++) {
        if (layer[i]) host_bitmap_free(layer[i]);
        layer[i] = nullptr;
        std::free(arabian_layer_colour[i]);
        arabian_layer_colour[i] = nullptr;
    }
}

}  // namespace

void arabian_reset_for_test() { arabian = ArabianState{}; }

int32_t arabian_interrupt() {
    arabian.frame_counter++;
    return interrupt_gen_irq();
}

void arabian_port_b_w(uint32_t, uint32_t data) {
    if ((data ^ arabian.port_b) & 0xEC) logerror("Port B written  %02X  PC=%04X\n", data & 0xFF, active_cpu_pc());
    arabian.port_b = static_cast<uint8_t>(data);
    coin_meter_w(0, ~data & 1);
    coin_meter_w(1, ~data & 2);
}

uint32_t arabian_input_r(uint32_t offset) {
    offset &= 0x0F;
    if (!(arabian.port_b & 0x10)) {
        const uint8_t* ram = memory_region_base(MEMREGION_CPU1);
        return ram && memory_region_size(MEMREGION_CPU1) >= 0xD800 ? ram[0xD7F0 + offset] : 0;
    }
    if (offset < 6) return read_input_port(static_cast<int32_t>(offset) + 2);
    if (offset == 6) return arabian.frame_counter >> 4;
    if (offset == 8) return arabian.frame_counter & 0x0F;
    logerror("Input Port %04X read.  PC=%04X\n", offset + 0xD7F0, active_cpu_pc());
    return 0;
}

void arabian_videoram_w(uint32_t offset, uint32_t data) {
    if (!ready()) return;
    offset &= 0x3FFF;
    const int x = static_cast<int>((offset >> 8) & 0x3F) * 4, y = static_cast<int>(offset & 0xFF);
    const uint8_t mask = arabian.blitter[0];
    for (int k = 0; k < 4; k++) {
        const bool high = (data >> (k + 4)) & 1, low = (data >> k) & 1;
        uint8_t c1 = arabian_layer_colour[0][y * 256 + x + k], c2 = arabian_layer_colour[1][y * 256 + x + k];
        if (mask & 1) c1 = static_cast<uint8_t>((c1 & 0xF3) | (high ? 8 : 0) | (low ? 4 : 0));
        if (mask & 2) c1 = static_cast<uint8_t>((c1 & 0xFC) | (high ? 2 : 0) | (low ? 1 : 0));
        if (mask & 4) c2 = static_cast<uint8_t>((c2 & 0xF3) | (high ? 0x18 : 0) | (low ? 0x14 : 0));
        if (mask & 8) c2 = static_cast<uint8_t>((c2 & 0xFC) | (high ? 0x12 : 0) | (low ? 0x11 : 0));
        plot(0, x + k, y, c1);
        plot(1, x + k, y, c2);
    }
}

void arabian_blitter_w(uint32_t offset, uint32_t data) {
    offset &= 0x7F;
    arabian.blitter[offset] = static_cast<uint8_t>(data);
    if ((offset & 7) != 6 || !ready()) return;
    const uint8_t* slot = arabian.blitter + (offset & ~7u);
    const uint8_t planes = slot[0];
    uint32_t source = slot[1] | slot[2] << 8;
    const int y = slot[3], lines = slot[5], columns = slot[6];
    int x = (slot[4] * 4) & 0xFF;
    const uint8_t* gfx = memory_region_base(MEMREGION_GFX1);
    const uint32_t size = gfx ? static_cast<uint32_t>(memory_region_size(MEMREGION_GFX1)) : 0;
    bool outside = false;
    const auto read = [&](uint32_t a) -> uint8_t {
        if (a < size) return gfx[a];
        outside = true;
        return 0;
    };
    for (int j = 0; j <= columns; j++) {
        for (int l = 0; l <= lines; l++) {
            const uint8_t p01 = read(source), p23 = read(source + 0x4000);
            const uint8_t v[4] = {static_cast<uint8_t>(p01 & 0x0F), static_cast<uint8_t>(p01 >> 4),
                                  static_cast<uint8_t>(p23 & 0x0F), static_cast<uint8_t>(p23 >> 4)};
            for (int k = 0; k < 4; k++) {
                if (v[k] == 8) continue;
                if (planes & 1) plot(0, x + k, y + l, v[k]);
                if (planes & 4) plot(1, x + k, y + l, static_cast<uint8_t>(v[k] + 16));
            }
            source = (source + 1) & 0xFFFF;
        }
        x = (x + 4) & 0xFF;
    }
    if (outside) logerror("arabian: blit from %04X reads past the graphics; those bytes read 0\n", slot[1] | slot[2] << 8);
}

void arabian_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    for (int i = 0; i < 16; i++) {
        const uint8_t level = (i & 8) ? 128 : 255;
        *palette++ = (i & 4) ? 255 : 0;
        *palette++ = (i & 2) ? level : 0;
        *palette++ = (i & 1) ? level : 0;
    }
    static constexpr uint8_t upper[16][3] = {
        {0, 0, 0},   {0, 255, 0},   {0, 255, 0}, {0, 255, 0}, {255, 0, 0}, {255, 255, 0}, {255, 255, 0}, {255, 255, 0},
        {0, 0, 0},   {255, 255, 0}, {255, 128, 0}, {0, 255, 0}, {255, 0, 0}, {255, 255, 0}, {255, 128, 0}, {255, 255, 0},
    };
    for (const auto& c : upper) *palette++ = c[0], *palette++ = c[1], *palette++ = c[2];
    for (int i = 0; i < 32; i++) colortable[i] = static_cast<uint16_t>(i);
}

int32_t arabian_video_start() {
    const int w = Machine->drv->screen_width, h = Machine->drv->screen_height;
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    for (int i = 0; i < 2; i++) {
        layer[i] = host_bitmap_alloc(w, h, depth);
        arabian_layer_colour[i] = static_cast<uint8_t*>(std::calloc(256 * 256, 1));
    }
    if (!ready()) {
        free_all();
        return 1;
    }
    // The layers start as colour 0 everywhere.
    for (int i = 0; i < 2; i++) bitmap_paint_rect(layer[i], Machine->pens[0], nullptr);
    // Four pixels k = 0..3 of a pair of bytes (a, b = byte + 0x4000) are
    // (b bit k + 4, b bit k, a bit k + 4, a bit k); rearranged as nibbles.
    uint8_t* gfx = memory_region_base(MEMREGION_GFX1);
    if (gfx && memory_region_size(MEMREGION_GFX1) >= 0x8000) {
        for (int i = 0; i < 0x4000; i++) {
            const uint8_t a = gfx[i], b = gfx[i + 0x4000];
            uint8_t v[4];
            for (int k = 0; k < 4; k++)
                v[k] = static_cast<uint8_t>(((b >> (k + 4)) & 1) << 3 | ((b >> k) & 1) << 2 | ((a >> (k + 4)) & 1) << 1 |
                                            ((a >> k) & 1));
            gfx[i] = static_cast<uint8_t>(v[0] | v[1] << 4);
            gfx[i + 0x4000] = static_cast<uint8_t>(v[2] | v[3] << 4);
        }
    }
    return 0;
}

void arabian_video_stop() { free_all(); }

void arabian_video_update(Bitmap* bitmap, int32_t) {
    if (!ready()) return;
    const ClipRect* visible = &Machine->drv->visible_area;
    bitmap_blit(bitmap, layer[1], 0, 0, 0, 0, visible, TRANSPARENCY_OPAQUE, 0);
    bitmap_blit(bitmap, layer[0], 0, 0, 0, 0, visible, TRANSPARENCY_ONE_COLOR, 0);
}
