// Missile Command video. Every pixel address 0x1900-0xFFFF is one pixel: x is
// the low byte, the line is the high byte less 25. Bits 5-7 of the pixel's
// byte are its colour, but above line 199 (addresses below 0xE000) bit 5 is
// not shown. Bit 5 of the bottom area (0xF800 on) is also held, eight pixels
// a byte, in the odd bytes of CPU RAM 0x0400-0x05FF. Pixels are drawn into the
// screen bitmap as they are written; the update redraws everything only after
// a flip, a palette change or a full refresh.
#include "boardvideo/missile.h"

#include <new>

#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/palette.h"

uint8_t* missile_videoram = nullptr;
int32_t missile_flipscreen = 0;

namespace {

bool redraw_pending = false;

constexpr uint32_t FIRST_SHOWN = 0x1900;
constexpr uint32_t THIRD_BIT_AREA = 0xF800;

// CPU RAM holding the third bits (0x0400-0x05FF of the CPU's region).
uint8_t* third_bit_ram() {
    uint8_t* ram = memory_region_base(MEMREGION_CPU1);
    return ram && memory_region_size(MEMREGION_CPU1) >= 0x0600 ? ram + 0x0400 : nullptr;
}

}  // namespace

void missile_plot(uint32_t address) {
    address &= 0xFFFF;
    if (!missile_videoram || !Machine->scrbitmap || !Machine->pens) return;
    const int32_t v = int32_t(address >> 8) - 25;
    if (v < 0 || v > 230) return;
    const int32_t y = missile_flipscreen ? Machine->scrbitmap->height - 1 - v : v;
    uint32_t colour = missile_videoram[address] >> 5;
    if (v < 199) colour &= ~1u;
    pixel_plot_current(Machine->scrbitmap, int32_t(address & 0xFF), y, Machine->pens[colour]);
}

void missile_redraw_request() { redraw_pending = true; }

void missile_video_w(uint32_t address, uint32_t data) {
    address &= 0xFFFF;
    if (!missile_videoram) return;
    if (address >= THIRD_BIT_AREA) {
        missile_videoram[address] = uint8_t((data & ~0x20u) | (missile_videoram[address] & 0x20));
        missile_plot(address);
        if (uint8_t* ram = third_bit_ram()) {
            uint8_t& b = ram[1 + (((address - THIRD_BIT_AREA) >> 2) & 0xFFFE)];
            const uint8_t mask = uint8_t(1u << (address & 7));
            b = (data & 0x20) ? uint8_t(b | mask) : uint8_t(b & ~mask);
        }
        return;
    }
    missile_videoram[address] = uint8_t(data);
    missile_plot(address);
}

uint32_t missile_video_r(uint32_t address) { return missile_videoram ? missile_videoram[address & 0xFFFF] & 0xE0 : 0; }

void missile_video_4_w(uint32_t address, uint32_t data) {
    if (!missile_videoram) return;
    const uint32_t a = (address * 4) & 0xFFFF;
    uint8_t value = uint8_t((data & 0x80) | ((data & 0x08) ? 0x40 : 0));
    if (a >= THIRD_BIT_AREA) value |= 0x20;
    for (uint32_t i = 0; i < 4; i++) {
        missile_videoram[(a + i) & 0xFFFF] = value;
        missile_plot(a + i);
    }
}

void missile_video_high_w(uint32_t offset, uint32_t data) { missile_video_w(0x5000 + offset, data); }

void missile_3rd_bit_w(uint32_t offset, uint32_t data) {
    offset &= 0x1FF;
    if (uint8_t* ram = third_bit_ram()) ram[offset] = uint8_t(data);
    if (!missile_videoram) return;
    const uint32_t a = offset * 4 + 0xF7FC;
    for (uint32_t i = 0; i < 8; i++) {
        const uint32_t p = (a + i) & 0xFFFF;
        uint8_t& pixel = missile_videoram[p];
        pixel = (data >> i) & 1 ? uint8_t(pixel | 0x20) : uint8_t(pixel & 0xC0);
        missile_plot(p);
    }
}

int32_t missile_video_start() {
    delete[] missile_videoram;
    missile_videoram = new (std::nothrow) uint8_t[0x10000]();
    if (!missile_videoram) return 1;
    missile_flipscreen = 64;
    redraw_pending = false;
    return 0;
}

void missile_video_stop() {
    delete[] missile_videoram;
    missile_videoram = nullptr;
}

void missile_video_update(Bitmap*, int32_t full_refresh) {
    if (palette_apply_changes() || full_refresh || redraw_pending) {
        for (uint32_t a = FIRST_SHOWN; a <= 0xFFFF; a++) missile_plot(a);
        redraw_pending = false;
    }
}
