// Qix video. Every frame-buffer write plots its pixel at once; the update
// replots the whole buffer only when the pens moved or a full refresh is
// asked for.
#include "boardvideo/qix.h"

#include <cstring>
#include <new>

#include "core/machine.h"
#include "video/bitmap.h"
#include "video/palette.h"
#include "video/paletteram.h"

// Gives two views of one 64 KB pen buffer: a 32 KB window whose half is picked by bit 7 of the
// latched y, and a single byte at the latched y and x. Writes through either go to plot(), which
// stores the pen before drawing it, so the screen can be rebuilt from the buffer. Palette writes
// reach the pens at once only for the selected bank. Until qix_video_start succeeds, buffer reads
// give 0xFF and writes are dropped.
uint8_t* qix_videoaddress = nullptr;
uint8_t* qix_palettebank = nullptr;

namespace {

uint8_t* framebuffer = nullptr;
uint8_t current_bank = 0;

// Indexed by a two-bit colour part times 4 plus the shared two-bit intensity. 0xE5 has intensity 1
// and parts 3, 2, 1, giving 0x91, 0x6D, 0x24.
constexpr uint8_t levels[16] = {0x00, 0x12, 0x24, 0x49, 0x12, 0x24, 0x49, 0x92,
                                0x5B, 0x6D, 0x92, 0xDB, 0x7F, 0x91, 0xB6, 0xFF};

void set_color(int pen, uint8_t v) {
    const int i = v & 3;
    palette_change_color(pen, levels[((v >> 6) & 3) * 4 + i], levels[((v >> 4) & 3) * 4 + i],
                         levels[((v >> 2) & 3) * 4 + i]);
}

void plot(uint32_t address, uint8_t pen) {
    address &= 0xFFFF;
    framebuffer[address] = pen;
    // The low address byte is x and the high byte y: 0x1234 plots at x 0x34, y 0x12.
    if (Machine->scrbitmap) pixel_plot_current(Machine->scrbitmap, address & 0xFF, address >> 8, Machine->pens[pen]);
}

uint8_t latch_y() { return qix_videoaddress ? qix_videoaddress[0] : 0; }
uint8_t latch_x() { return qix_videoaddress ? qix_videoaddress[1] : 0; }

}  // namespace

int32_t qix_video_start() {
    framebuffer = new (std::nothrow) uint8_t[0x10000];
    if (!framebuffer) return 1;
    std::memset(framebuffer, 0, 0x10000);
    current_bank = 0;
    return 0;
}

void qix_video_stop() {
    delete[] framebuffer;
    framebuffer = nullptr;
}

const uint8_t* qix_framebuffer() { return framebuffer; }

uint32_t qix_videoram_r(uint32_t offset) {
    return framebuffer ? framebuffer[((offset & 0x7FFF) + (latch_y() & 0x80) * 256) & 0xFFFF] : 0xFF;
}

void qix_videoram_w(uint32_t offset, uint32_t data) {
    if (framebuffer) plot((offset & 0x7FFF) + (latch_y() & 0x80) * 256, static_cast<uint8_t>(data));
}

uint32_t qix_addresslatch_r(uint32_t) { return framebuffer ? framebuffer[latch_y() * 256 + latch_x()] : 0xFF; }

void qix_addresslatch_w(uint32_t, uint32_t data) {
    if (framebuffer) plot(latch_y() * 256u + latch_x(), static_cast<uint8_t>(data));
}

void qix_palette_ram_w(uint32_t offset, uint32_t data) {
    offset &= 0x3FF;
    if (!palette_ram) return;
    palette_ram[offset] = static_cast<uint8_t>(data);
    if ((offset >> 8) == (current_bank & 3u)) set_color(static_cast<int>(offset & 0xFF), static_cast<uint8_t>(data));
}

void qix_palettebank_w(uint32_t, uint32_t data) {
    // Only the low two bits choose a bank, so a write changing just the upper bits reloads no
    // colours.
    if ((data & 3) != (current_bank & 3u) && palette_ram) {
        const uint8_t* bank = palette_ram + (data & 3) * 256;
        for (int i = 0; i < 256; i++) set_color(i, bank[i]);
    }
    current_bank = static_cast<uint8_t>(data);
    if (qix_palettebank) *qix_palettebank = static_cast<uint8_t>(data);
}

void qix_draw_screen(Bitmap* bitmap, int32_t full_refresh) {
    // The palette call comes first because the && would otherwise skip it on a full refresh,
    // leaving colour changes unapplied.
    if (!palette_apply_changes() && !full_refresh) return;
    if (!framebuffer) return;
    for (int y = 0; y < 256; y++)
        for (int x = 0; x < 256; x++) pixel_plot_current(bitmap, x, y, Machine->pens[framebuffer[y * 256 + x]]);
}
