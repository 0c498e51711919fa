// Spiders board: the PIA wiring, the graphics ROM sequencer and the bitmap
// refresh walked from the 6845's start address.
#include "boardvideo/spiders.h"

#include <array>
#include <cstring>
#include <new>

#include "boardlogic/6821pia.h"
#include "boardvideo/mc6845.h"
#include "core/cpuint.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/generic.h"

namespace {

int flipscreen = 0;
int vrom_mode = 0, vrom_select = 0, vrom_nibble = 0;
uint16_t vrom_address = 0;
std::array<uint8_t, 256> reverse{};
uint32_t* cache = nullptr;
Bitmap* temp_bitmap = nullptr;
int bytes_drawn = 0;  // since the last reset

int port0(int) { return static_cast<int>(read_input_port(0)); }
int port1(int) { return static_cast<int>(read_input_port(1)); }
int port5(int) { return static_cast<int>(read_input_port(5)); }
void irq(int state) { drive_irq_line(0, 0, state ? 1 : 0); }
void irq_none(int) {}

// A read does one of two jobs. In mode 1 it returns the ROM byte and steps the address, which
// wraps at 16 bits; beyond the region it returns 0xFF. In mode 0 it puts the stored nibble into
// one hex digit of the address: select 2 and nibble 10 turn 0x1234 into 0x1A34. Four such reads,
// one per digit, set a whole address.
int vrom_r(int) {
    if (vrom_mode) {
        const uint8_t* rom = memory_region_base(MEMREGION_GFX1);
        const int32_t size = memory_region_size(MEMREGION_GFX1);
        const int v = rom && vrom_address < size ? rom[vrom_address] : 0xFF;
        vrom_address = static_cast<uint16_t>(vrom_address + 1);
        return v;
    }
    const int shift = 4 * vrom_select;
    vrom_address = static_cast<uint16_t>((vrom_address & ~(0xF << shift)) | (vrom_nibble << shift));
    return 0;
}
// Only latches the settings; the address changes at the next vrom_r. The nibble arrives inverted:
// 0x25 means mode 0, digit 2, nibble 15 - 5 = 10.
void vrom_ctrl_w(int, int data) {
    vrom_mode = (data >> 7) & 1;
    vrom_select = (data >> 4) & 3;
    vrom_nibble = 15 - (data & 0x0F);
}
void flipscreen_w(int, int data) { flipscreen = data ? 1 : 0; }

// The first three chips report through the same irq callback, while the fourth one's interrupt
// outputs go nowhere.
const Pia6821Interface pia0 = {port0, port1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, irq, irq};
const Pia6821Interface pia1 = {vrom_r, nullptr, port5, nullptr, nullptr, nullptr, nullptr, vrom_ctrl_w, nullptr, flipscreen_w, irq, irq};
const Pia6821Interface pia2 = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, irq, irq};
const Pia6821Interface pia3 = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, irq_none, irq_none};

}  // namespace

void spiders_machine_init() {
    // Old wiring is cleared first, and the reset comes last so that it acts on the new handlers.
    PIA6821_clear_config();
    PIA6821_configure(0, 0, &pia0);
    PIA6821_configure(1, 1, &pia1);
    PIA6821_configure(2, 0, &pia2);
    PIA6821_configure(3, 0, &pia3);
    PIA6821_reset_all();
}

// Feeds input levels to PIA 0 and raises nothing itself; an interrupt comes from the chip through
// its irq callback. Port 0 is read once so that both of its bits belong to the same sample.
int32_t spiders_timed_irq() {
    const uint32_t p0 = read_input_port(0);
    PIA6821_chip0_ca1_in_w(0, p0 & 1);
    PIA6821_chip0_ca2_in_w(0, (p0 >> 1) & 1);
    PIA6821_chip0_cb1_in_w(0, read_input_port(6));
    return interrupt_gen_none();
}

// Bits 0, 1 and 2 of the colour number switch red, green and blue fully on: colour 5 is 255, 0,
// 255.
void spiders_palette_init(uint8_t* palette, uint16_t*, const uint8_t*) {
    for (int i = 0; i < 8; i++) {
        palette[3 * i] = static_cast<uint8_t>(255 * (i & 1));
        palette[3 * i + 1] = static_cast<uint8_t>(255 * ((i >> 1) & 1));
        palette[3 * i + 2] = static_cast<uint8_t>(255 * ((i >> 2) & 1));
    }
}

int32_t spiders_vh_start() {
    // Frees what an earlier start left, so a restart does not leak.
    spiders_vh_stop();
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    temp_bitmap = host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height, depth);
    if (!temp_bitmap) return 1;
    for (int n = 0; n < 256; n++) {
        int r = 0;
        for (int b = 0; b < 8; b++) r |= ((n >> b) & 1) << (7 - b);
        reverse[static_cast<size_t>(n)] = static_cast<uint8_t>(r);
    }
    cache = new (std::nothrow) uint32_t[8192];
    if (!cache) {
        spiders_vh_stop();
        return 1;
    }
    // Fills each entry with 0x01010101. Drawn values have just 24 bits, so no entry can match
    // before its byte has been drawn.
    std::memset(cache, 1, 8192 * sizeof(uint32_t));
    return 0;
}

void spiders_vh_stop() {
    if (temp_bitmap) host_bitmap_free(temp_bitmap);
    temp_bitmap = nullptr;
    delete[] cache;
    cache = nullptr;
}

void spiders_video_update(Bitmap* bitmap, int32_t full_refresh) {
    const uint8_t* ram = memory_region_base(MEMREGION_CPU1);
    // The third plane is read at up to 0x3FFF + 0x8000 = 0xBFFF, hence the size needed.
    if (!ram || !cache || memory_region_size(MEMREGION_CPU1) < 0xC000) return;
    const int h = static_cast<int>(mc6845.reg[1] & 0xFF), v = static_cast<int>(mc6845.reg[6] & 0x7F);
    const int start = static_cast<int>(mc6845.start_address & 0x3FFF);
    const int n = h * v * 8;
    int a, step;
    if (!flipscreen) {
        a = start;
        step = 1;
    } else {
        a = start + n - 1;
        if ((a & 0xFF) == 0x80) a -= 0x80;
        step = -1;
    }
    a = (a & 0xFBFF) + (mc6845.reg12_bit6 ? 0x2000 : 0);
    a &= 0x3FFF;  // the first address is a 14-bit one like every later one
    const int lines = Machine->drv->screen_height;
    for (int i = 0; i < n; i++) {
        const int y = i >> 5;
        if (y >= lines) break;  // the walk stops at the screen's last line
        uint8_t b0 = ram[a], b1 = ram[a + 0x4000], b2 = ram[a + 0x8000];
        // Flipped, the walk runs backwards through memory, so the pixels within each byte must be
        // mirrored too.
        if (flipscreen) b0 = reverse[b0], b1 = reverse[b1], b2 = reverse[b2];
        const uint32_t value = b0 | b1 << 8 | static_cast<uint32_t>(b2) << 16;
        // The index drops address bit 13, so the two 8 KB pages share entries and a page switch
        // redraws only the bytes that differ.
        if (cache[a & 0x1FFF] != value) {
            for (int j = 0; j < 8; j++) {
                // Bit 0 is the leftmost pixel, and each plane gives one colour bit: 1, 0, 1 in
                // planes 0 to 2 is colour 5.
                const int colour = (b0 & 1) | (b1 & 1) << 1 | (b2 & 1) << 2;
                pixel_plot_both(bitmap, temp_bitmap, 8 * (i & 31) + j, y, Machine->pens[colour]);
                b0 >>= 1, b1 >>= 1, b2 >>= 1;
            }
            cache[a & 0x1FFF] = value;
            bytes_drawn++;
        }
        a = (a + step) & 0x3FFF;
    }
    // Unchanged bytes were not plotted this time, so a full refresh restores them from the copy.
    if (full_refresh) {
        const ClipRect& visible = Machine->drv->visible_area;
        bitmap_blit(bitmap, temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    }
}

// The cache is kept, so bytes already on screen are not counted again until they change.
void spiders_reset_state() {
    flipscreen = 0;
    vrom_mode = vrom_select = vrom_nibble = 0;
    vrom_address = 0;
    bytes_drawn = 0;
}
int spiders_bytes_drawn() { return bytes_drawn; }
