// Leprechaun board video and handlers. A plot is held pending and lands in
// the bitmap and the pixel store only with the next data write, so a read
// right after a plot still returns the old colour. The command processor
// draws straight into the screen bitmap; the update redraws from the store
// only on a full refresh. Pens are the low four bits of a stored byte: the
// clear command stores its whole data byte, which reads back as written.
#include "boardvideo/leprechn.h"

#include <cstdlib>

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "video/bitmap.h"

LeprechnState leprechn;
uint8_t* leprechn_videoram = nullptr;

namespace {

int32_t width() { return Machine->drv->screen_width; }
int32_t height() { return Machine->drv->screen_height; }

uint32_t pen_of(uint8_t color) { return Machine->pens[color & 0x0F]; }

bool can_draw() { return leprechn_videoram && Machine->scrbitmap && Machine->pens; }

}  // namespace

void leprechn_reset_for_test() { leprechn = LeprechnState{}; }

void leprechn_palette_init(uint8_t* palette, uint16_t*, const uint8_t*) {
    for (int n = 0; n < 16; n++) {
        const uint8_t off = n < 8 ? 0 : 64;
        palette[3 * n + 0] = (n & 1) ? 255 : off;
        palette[3 * n + 1] = (n & 2) ? 255 : off;
        palette[3 * n + 2] = (n & 4) ? 255 : off;
    }
}

int32_t leprechn_vh_start() {
    const size_t size = static_cast<size_t>(width()) * static_cast<size_t>(height());
    leprechn_videoram = static_cast<uint8_t*>(std::calloc(size ? size : 1, 1));
    if (!leprechn_videoram) return 1;
    leprechn.pending = false;
    return 0;
}

void leprechn_vh_stop() {
    std::free(leprechn_videoram);
    leprechn_videoram = nullptr;
}

void leprechn_video_update(Bitmap* bitmap, int32_t full_refresh) {
    if (!full_refresh || !leprechn_videoram || !Machine->pens) return;
    const int32_t w = width(), h = height();
    for (int32_t y = 0; y < h; y++)
        for (int32_t x = 0; x < w; x++) pixel_plot_current(bitmap, x, y, pen_of(leprechn_videoram[y * w + x]));
}

void leprechn_graphics_command_w(uint32_t, uint32_t data) { leprechn.graphics_command = static_cast<uint8_t>(data); }

void leprechn_graphics_data_w(uint32_t, uint32_t data) {
    const int32_t w = width(), h = height();
    if (leprechn.pending) {
        leprechn.pending = false;
        if (can_draw() && leprechn.pending_x < w && leprechn.pending_y < h) {
            pixel_plot_current(Machine->scrbitmap, leprechn.pending_x, leprechn.pending_y,
                               pen_of(leprechn.pending_color));
            leprechn_videoram[leprechn.pending_y * w + leprechn.pending_x] = leprechn.pending_color;
        }
    }
    const uint8_t d = static_cast<uint8_t>(data);
    switch (leprechn.graphics_command) {
    case 0x00: {
        // Plot: step by the high nibble, then hold the pixel until the next write.
        static constexpr int8_t dx[16] = {0, 1, 0, 1, 0, -1, 0, -1, 0, 1, 0, 1, 0, -1, 0, -1};
        static constexpr int8_t dy[16] = {0, 0, 1, 1, 0, 0, 1, 1, 0, 0, -1, -1, 0, 0, -1, -1};
        leprechn.x = static_cast<uint8_t>(leprechn.x + dx[d >> 4]);
        leprechn.y = static_cast<uint8_t>(leprechn.y + dy[d >> 4]);
        leprechn.pending = true;
        leprechn.pending_x = leprechn.x;
        leprechn.pending_y = leprechn.y;
        leprechn.pending_color = d & 0x0F;
        break;
    }
    case 0x08: leprechn.x = d; break;
    case 0x10: leprechn.y = d; break;
    case 0x18:
        if (!can_draw()) break;
        bitmap_paint_rect(Machine->scrbitmap, pen_of(d), nullptr);
        for (int32_t i = 0; i < w * h; i++) leprechn_videoram[i] = d;
        host_dirty_mark(0, 0, w - 1, h - 1, 0);
        break;
    default:
        logerror("Unknown Graphics Command #%2X at %04X\n", leprechn.graphics_command, active_cpu_pc());
        break;
    }
}

uint32_t leprechn_videoram_r(uint32_t) {
    const int32_t w = width(), h = height();
    if (!leprechn_videoram || leprechn.x >= w || leprechn.y >= h) return 0;
    return leprechn_videoram[leprechn.y * w + leprechn.x];
}

void leprechn_input_port_select_w(uint32_t, uint32_t data) { leprechn.input_port_select = static_cast<uint8_t>(data); }

uint32_t leprechn_input_port_r(uint32_t) {
    switch (leprechn.input_port_select) {
    case 0x01: return read_input_port(0);
    case 0x02: return read_input_port(2);
    case 0x04: return read_input_port(3);
    case 0x08: return read_input_port(1);
    case 0x40: return read_input_port(5);
    case 0x80: return read_input_port(4);
    default: return 0xFF;
    }
}

uint32_t leprechn_200d_r(uint32_t) { return 2; }
uint32_t leprechn_sound_0805_r(uint32_t) { return 0xC0; }

void leprechn_sound_command_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, 1);  // the audio 6502's IRQ
}
