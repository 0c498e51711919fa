// Kangaroo board logic and video.
//
// The picture is a 256 x 256 buffer of bytes, two 4-bit layers a byte, each
// nibble stored as two 2-bit planes (plane 1 bits 0-1, plane 0 bits 2-3,
// plane 3 bits 4-5, plane 2 bits 6-7; the plane number is the bit of the
// plane-mask register that lets a write reach it). Every write redraws its
// four pixels into the two layer bitmaps; the update lays one layer over the
// other, pen 8 (layer A's zero) or pen 16 (layer B's) letting the lower one
// show. The blitter copies bytes through the main CPU's memory map in two
// passes, bank A into planes 0 and 2, then bank B into planes 1 and 3.
#include "boardvideo/kangaroo.h"

#include <cstdlib>
#include <cstring>

#include "core/cpuint.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/cpuintrf.h"
#include "video/bitmap.h"
#include "video/palette.h"

KangarooState kangaroo;
uint8_t* kangaroo_pixels = nullptr;

namespace {

Bitmap* layer_a = nullptr;
Bitmap* layer_b = nullptr;
bool ef00_logged = false;

void plot_4(int x, int y) {
    if (!kangaroo_pixels || !layer_a || !layer_b || !Machine->pens) return;
    const bool flip_a = kangaroo.video_control & 0x20, flip_b = kangaroo.video_control & 0x10;
    for (int k = 0; k < 4; k++) {
        const int px = x + k;
        const uint8_t p = kangaroo_pixels[y * 256 + px];
        const int n = p & 0x0F, m = p >> 4;
        const int pen_a = (n & 8) ? (n & 7) : (n & 7) + 8;
        const int pen_b = (m & 8) ? (m & 7) : (m & 7) + 16;
        if (flip_a)
            pixel_plot_current(layer_a, 255 - px, 255 - y, Machine->pens[pen_a]);
        else
            pixel_plot_current(layer_a, px, y, Machine->pens[pen_a]);
        if (flip_b)
            pixel_plot_current(layer_b, 255 - px, 255 - y, Machine->pens[pen_b]);
        else
            pixel_plot_current(layer_b, px, y, Machine->pens[pen_b]);
    }
}

void redraw_all() {
    if (!Machine->pens) return;
    for (int y = 0; y < 256; y++)
        for (int x = 0; x < 256; x += 4) plot_4(x, y);
}

void free_all() {
    if (layer_a) host_bitmap_free(layer_a);
    if (layer_b) host_bitmap_free(layer_b);
    layer_a = layer_b = nullptr;
    std::free(kangaroo_pixels);
    kangaroo_pixels = nullptr;
}

}  // namespace

void kangaroo_reset_for_test() { kangaroo = KangarooState{}; }

void kangaroo_machine_start() {
    ef00_logged = false;
    raise_cpu_interrupt(0, z80_core_ops.nmi_int_code);
}

void kangaroo_coin_counter_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 1);
    coin_meter_w(1, data & 2);
}

void kangaroo_bank_w(uint32_t, uint32_t data) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    if (rom && memory_region_size(MEMREGION_CPU1) >= 0x14000)
        set_memory_bank(1, rom + ((data & 5) ? 0x10000 : 0x12000));
    kangaroo.plane_mask = static_cast<uint8_t>(data);
}

void kangaroo_video_control_w(uint32_t, uint32_t data) {
    if ((data ^ kangaroo.video_control) & 0x30) kangaroo.full_redraw = true;
    kangaroo.video_control = static_cast<uint8_t>(data);
}

void kangaroo_color_w(uint32_t, uint32_t data) {
    const auto level = [](bool on, bool bright) -> uint8_t { return on ? (bright ? 255 : 127) : 0; };
    for (int i = 0; i < 8; i++) {
        palette_change_color(8 + i, level(i & 4, data & 0x20), level(i & 2, data & 0x10), level(i & 1, data & 0x08));
        palette_change_color(16 + i, level(i & 4, data & 0x04), level(i & 2, data & 0x02), level(i & 1, data & 0x01));
    }
}

void kangaroo_videoram_w(uint32_t offset, uint32_t data) {
    if (!kangaroo_pixels) return;
    offset &= 0x3FFF;
    const int x = static_cast<int>(offset >> 8) * 4, y = static_cast<int>(offset & 0xFF);
    // Which bits of a pixel byte the write reaches: plane 1 (mask bit 1) bits
    // 0-1, plane 0 (bit 0) bits 2-3, plane 3 (bit 3) bits 4-5, plane 2 (bit 2)
    // bits 6-7.
    const uint8_t m = kangaroo.plane_mask;
    const uint8_t reach = static_cast<uint8_t>(((m & 2) ? 0x03 : 0) | ((m & 1) ? 0x0C : 0) | ((m & 8) ? 0x30 : 0) |
                                               ((m & 4) ? 0xC0 : 0));
    for (int k = 0; k < 4; k++) {
        const uint8_t v = static_cast<uint8_t>(((data >> (k + 4)) & 1) << 1 | ((data >> k) & 1));
        const uint8_t all = static_cast<uint8_t>(v | v << 2 | v << 4 | v << 6);
        uint8_t& p = kangaroo_pixels[y * 256 + x + k];
        p = static_cast<uint8_t>((p & ~reach) | (all & reach));
    }
    plot_4(x, y);
}

void kangaroo_blitter_w(uint32_t offset, uint32_t data) {
    // The blitter's own writes may land on its registers: they are stored,
    // but the start register does not start another blit while one runs.
    static bool blitting = false;
    offset &= 7;
    kangaroo.blitter[offset] = static_cast<uint8_t>(data);
    if (offset != 5 || blitting) return;
    blitting = true;
    const uint32_t source = kangaroo.blitter[0] | kangaroo.blitter[1] << 8;
    const uint32_t dest = kangaroo.blitter[2] | kangaroo.blitter[3] << 8;
    const int width = kangaroo.blitter[4] + 1, rows = kangaroo.blitter[5] + 1;
    const uint8_t saved = kangaroo.plane_mask;
    uint8_t m = saved;
    if (m & 0x0C) m |= 0x0C;
    if (m & 0x03) m |= 0x03;
    for (uint32_t pass_mask : {static_cast<uint32_t>(m & 5), static_cast<uint32_t>(m & 0x0A)}) {
        kangaroo_bank_w(0, pass_mask);
        uint32_t src = source;
        for (int r = 0; r < rows; r++) {
            const uint32_t row_dest = dest + 256u * static_cast<uint32_t>(r);
            for (int i = 0; i < width; i++) {
                mem_write_byte_a16((row_dest + static_cast<uint32_t>(i)) & 0xFFFF, mem_read_byte_a16(src & 0xFFFF));
                src++;
            }
        }
    }
    kangaroo_bank_w(0, saved);
    blitting = false;
}

uint32_t kangaroo_ef00_r(uint32_t) {
    if (!ef00_logged) logerror("kangaroo: read at 0xEF00 (no use known) gives 0\n");
    ef00_logged = true;
    return 0;
}

void kangaroo_ef00_w(uint32_t offset, uint32_t data) {
    if (!ef00_logged) logerror("kangaroo: write %02X at %04X (no use known) dropped\n", data & 0xFF, 0xEF00 + offset);
    ef00_logged = true;
}

void kangaroo_palette_init(uint8_t* palette, uint16_t*, const uint8_t*) {
    for (int i = 0; i < 24; i++) {
        *palette++ = (i & 4) ? 255 : 0;
        *palette++ = (i & 2) ? 255 : 0;
        *palette++ = (i & 1) ? 255 : 0;
    }
}

int32_t kangaroo_video_start() {
    const int w = Machine->drv->screen_width, h = Machine->drv->screen_height;
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    layer_a = host_bitmap_alloc(w, h, depth);
    layer_b = host_bitmap_alloc(w, h, depth);
    kangaroo_pixels = static_cast<uint8_t*>(std::calloc(256 * 256, 1));
    if (!layer_a || !layer_b || !kangaroo_pixels) {
        free_all();
        return 1;
    }
    // The layers start cleared, not in the colours of the pixel memory: the
    // first update draws the whole picture.
    kangaroo.full_redraw = true;
    return 0;
}

void kangaroo_video_stop() { free_all(); }

void kangaroo_video_update(Bitmap* bitmap, int32_t) {
    if (!layer_a || !layer_b || !Machine->pens) return;
    if (palette_apply_changes() || kangaroo.full_redraw) {
        redraw_all();
        kangaroo.full_redraw = false;
    }
    const ClipRect* visible = &Machine->drv->visible_area;
    if (kangaroo.plane_mask & 1) {
        bitmap_blit(bitmap, layer_b, 0, 0, 0, 0, visible, TRANSPARENCY_OPAQUE, 0);
        bitmap_blit(bitmap, layer_a, 0, 0, 0, 0, visible, TRANSPARENCY_ONE_COLOR, 8);
    } else {
        bitmap_blit(bitmap, layer_a, 0, 0, 0, 0, visible, TRANSPARENCY_OPAQUE, 0);
        bitmap_blit(bitmap, layer_b, 0, 0, 0, 0, visible, TRANSPARENCY_ONE_COLOR, 16);
    }
}
