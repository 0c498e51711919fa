#include "boardvideo/sharkatt.h"

#include "core/cpuint.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/generic.h"
#include "video/palette.h"

SharkattState sharkatt;

void sharkatt_reset_for_test() { sharkatt = SharkattState{}; }

// An IRQ each frame; while the tilt input (active low) is down, an NMI.
int32_t sharkatt_interrupt() { return (read_input_port(3) & 0x10) ? interrupt_gen_irq() : interrupt_gen_nmi(); }

// Port B returns the input port that port A selects, the lowest set bit
// first; the other ports read nothing.
uint32_t sharkatt_8255_r(uint32_t offset) {
    if ((offset & 3) != 1) {
        logerror("8255: read from port<>B, offset %d\n", static_cast<int>(offset));
        return 0;
    }
    const uint8_t a = sharkatt.latch[0];
    for (int bit = 0; bit < 4; bit++)
        if (a & (1 << bit)) return read_input_port(bit);
    logerror("8255: read from port B, PA = %X\n", a);
    return 0;
}

void sharkatt_8255_w(uint32_t offset, uint32_t data) {
    const uint32_t port = offset & 3;
    if (port == 3) {
        logerror("8255 Control = %02X\n", static_cast<unsigned>(data & 0xFF));
        return;
    }
    sharkatt.latch[port] = static_cast<uint8_t>(data);
}

void sharkatt_color_plane_w(uint32_t, uint32_t data) { sharkatt.color_register = data & 0x3F; }

void sharkatt_color_map_w(uint32_t offset, uint32_t data) {
    static constexpr uint8_t level[4] = {0, 85, 170, 255};
    palette_change_color(static_cast<int>(offset & 0x0F), level[data & 3], level[(data >> 2) & 3],
                         level[(data >> 4) & 3]);
}

namespace {

void plot_byte(uint32_t offset, uint8_t data) {
    if (!Machine->scrbitmap || !video_temp_bitmap || !Machine->pens) return;
    const int x = static_cast<int>(offset >> 5), y = static_cast<int>(offset & 31) * 8;
    const uint32_t on = Machine->pens[sharkatt.color_register & 0x0F], off = Machine->pens[0];
    for (int b = 0; b < 8; b++) pixel_plot_both(Machine->scrbitmap, video_temp_bitmap, x, y + b, (data << b) & 0x80 ? on : off);
}

}  // namespace

void sharkatt_videoram_w(uint32_t offset, uint32_t data) {
    if (!videoram || static_cast<int64_t>(offset) >= videoram_size) return;
    videoram[offset] = static_cast<uint8_t>(data);
    plot_byte(offset, static_cast<uint8_t>(data));
}

void sharkatt_video_update(Bitmap* bitmap, int32_t full_refresh) {
    if (!videoram || !video_temp_bitmap) return;
    // Moved pens: the whole picture is plotted again, in the colour register's
    // present colour.
    if (palette_apply_changes()) {
        for (int32_t o = 0; o < videoram_size; o++) plot_byte(static_cast<uint32_t>(o), videoram[o]);
    }
    if (full_refresh) bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &Machine->drv->visible_area, TRANSPARENCY_OPAQUE, 0);
}
