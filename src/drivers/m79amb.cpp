// M79 Ambush: an 8080 at 1.9968 MHz with one RST 1 a frame, a 1-bit bitmap
// (bit 7 leftmost) whose writes have the bits of a mask register cleared,
// drawn as written into the screen and a temporary bitmap, and two gun
// paddles read in inverted Gray code. No sound.
#include "drivers/m79amb.h"

#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/generic.h"

// Program writes to 0x8001 set this mask. Writes to 0x4400-0x5FFF then go through
// m79amb_videoram_w, which applies the mask, stores the byte and plots its eight pixels at once,
// so the temporary bitmap already holds the picture when the refresh runs. The memory tables tie
// the parts together: they name the handlers and supply videoram and videoram_size, which the
// write handler depends on. A new mask affects later writes only and leaves bytes already stored
// as they are.
uint8_t m79amb_video_mask = 0;

namespace {
// Bits 5-7 pass through unchanged, so the button stays readable beside the position. For a centred
// paddle, 0x10 ^ 0x08 = 0x18, inverted within five bits to 0x07; a port value of 0xF0 thus returns
// 0xE7. Neighbouring positions differ in one bit.
uint32_t gun(uint32_t in) {
    const uint32_t v = in & 0x1F;
    return (in & 0xE0) | (~(v ^ (v >> 1)) & 0x1F);
}
}  // namespace

// 0xCF is the 8080 opcode for RST 1, a call to address 0x0008.
int32_t m79amb_interrupt() { return 0xCF; }
uint32_t m79amb_gun_1_r(uint32_t) { return gun(read_input_port(2)); }
uint32_t m79amb_gun_2_r(uint32_t) { return gun(read_input_port(3)); }
void m79amb_mask_w(uint32_t, uint32_t data) { m79amb_video_mask = static_cast<uint8_t>(data); }
void m79amb_output_w(uint32_t, uint32_t) {}
void m79amb_reset_for_test() { m79amb_video_mask = 0; }

// The offset counts bytes of 32 per line: offset 0x21 gives x = 8, y = 1. With mask 0x0F, data
// 0xFF is stored as 0xF0.
void m79amb_videoram_w(uint32_t offset, uint32_t data) {
    const uint8_t value = static_cast<uint8_t>(data & ~m79amb_video_mask);
    // The comparison uses the masked value, so a write that changes only masked bits costs no
    // drawing.
    if (!videoram || offset >= static_cast<uint32_t>(videoram_size) || videoram[offset] == value) return;
    videoram[offset] = value;
    // The byte is stored before this test, so the program reads it back even when there is nothing
    // to draw on.
    if (!Machine->pens || !Machine->scrbitmap || !video_temp_bitmap) return;
    const int x = static_cast<int>(offset & 31) * 8, y = static_cast<int>(offset >> 5);
    for (int i = 0; i < 8; i++)
        pixel_plot_both(Machine->scrbitmap, video_temp_bitmap, x + i, y, Machine->pens[(value >> (7 - i)) & 1]);
}

// Fills 21 bytes, three for each of the seven total_colors. The bitmap code picks only pens 0 and
// 1, black and white.
void m79amb_palette_init(uint8_t* palette, uint16_t*, const uint8_t*) {
    static constexpr uint8_t colours[7][3] = {{0, 0, 0},      {255, 255, 255}, {255, 32, 32}, {32, 255, 32},
                                              {255, 255, 32}, {32, 255, 255},  {255, 32, 255}};
    for (int i = 0; i < 7; i++)
        for (int c = 0; c < 3; c++) palette[3 * i + c] = colours[i][c];
}

namespace {

const ReadRange readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},         {0x4000, 0x63FF, MAP_RAM},          {0x8000, 0x8000, read_input_port_0_r},
    {0x8002, 0x8002, read_input_port_1_r}, {0x8004, 0x8004, m79amb_gun_1_r}, {0x8005, 0x8005, m79amb_gun_2_r},
    {0xC000, 0xC07F, MAP_RAM},         {0xC200, 0xC27F, MAP_RAM},          {},
};
// The video range spans 0x1C00 bytes, which is 224 lines of 32 bytes. It needs its own entry
// because plain RAM writes would bypass the mask and the drawing; reads can treat 0x4000-0x63FF as
// one block.
const WriteRange writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0x4400, 0x5FFF, m79amb_videoram_w, &videoram, &videoram_size},
    {0x6000, 0x63FF, MAP_RAM},
    {0x8000, 0x8000, m79amb_output_w},
    {0x8001, 0x8001, m79amb_mask_w},
    {0x8002, 0x8003, m79amb_output_w},
    {0xC000, 0xC07F, MAP_RAM},
    {0xC200, 0xC27F, MAP_RAM},
    {},
};

constexpr MachineDescription make_m79amb() {
    MachineDescription m;
    // 1996800 Hz at 60 frames gives 33280 cycles between interrupts.
    m.cpu[0] = CpuSlot{CPU_8080, 1996800, readmem, writemem, nullptr, nullptr, m79amb_interrupt, 1, nullptr, 0,
                       nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 224;
    m.visible_area = {0, 255, 0, 223};
    m.total_colors = 7;
    m.color_table_len = 0;
    m.vh_init_palette = m79amb_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = generic_vh_start_temp_bitmap;
    m.vh_stop = generic_vh_shutdown_temp_bitmap;
    m.vh_update = generic_temp_bitmap_refresh;
    return m;
}

}  // namespace

MachineDescription machine_m79amb = make_m79amb();

using namespace port_templates;

// Order sets the port numbers: the third and fourth blocks are ports 2 and 3, which the gun
// handlers read. Each paddle rests at 0x10 and spans 0x00-0x1F, the five bits that gun() converts.
const InputPortTemplate input_ports_m79amb[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_UNKNOWN), bit(0x0E, 0x0E, IPT_UNUSED), bit(0xF0, 0x00, IPT_UNUSED),
    PORT_START,
    bit(0x01, 0x01, IPT_VBLANK), bit(0x02, 0x02, IPT_START1), bit(0x04, 0x04, IPT_COIN1), bit(0x08, 0x08, IPT_TILT),
    bit(0xF0, 0xF0, IPT_UNUSED),
    PORT_START,
    bit(0x1F, 0x10, IPT_PADDLE), {0x00, 0x1F, IPT_KEYS_FOLLOW | ipf_sensitivity(25) | ipf_key_step(10), nullptr},
    bit(0x20, 0x20, IPT_BUTTON1), bit(0xC0, 0xC0, IPT_UNKNOWN),
    PORT_START,
    bit(0x1F, 0x10, IPT_PADDLE | IPF_PLAYER2),
    {0x00, 0x1F, IPT_KEYS_FOLLOW | ipf_sensitivity(25) | ipf_key_step(10), nullptr},
    bit(0x20, 0x20, IPT_BUTTON2), bit(0xC0, 0xC0, IPT_UNKNOWN),
    LIST_END,
};

namespace {
// Sixteen files of 0x200 bytes fill 0x0000-0x1FFF exactly, the range mapped as ROM.
const RomModule rom_m79amb[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("m79.10t", 0x0000, 0x0200, 0), ROM_LOAD("m79.9t", 0x0200, 0x0200, 0),
    ROM_LOAD("m79.8t", 0x0400, 0x0200, 0),  ROM_LOAD("m79.7t", 0x0600, 0x0200, 0),
    ROM_LOAD("m79.6t", 0x0800, 0x0200, 0),  ROM_LOAD("m79.5t", 0x0A00, 0x0200, 0),
    ROM_LOAD("m79.4t", 0x0C00, 0x0200, 0),  ROM_LOAD("m79.3ta", 0x0E00, 0x0200, 0),
    ROM_LOAD("m79.10u", 0x1000, 0x0200, 0), ROM_LOAD("m79.9u", 0x1200, 0x0200, 0),
    ROM_LOAD("m79.8u", 0x1400, 0x0200, 0),  ROM_LOAD("m79.7u", 0x1600, 0x0200, 0),
    ROM_LOAD("m79.6u", 0x1800, 0x0200, 0),  ROM_LOAD("m79.5u", 0x1A00, 0x0200, 0),
    ROM_LOAD("m79.4u", 0x1C00, 0x0200, 0),  ROM_LOAD("m79.3u", 0x1E00, 0x0200, 0),
    ROM_LIST_END(),
};
}  // namespace

// A const at namespace scope has internal linkage unless declared extern, so the keyword lets
// other sources refer to this entry.
extern const GameEntry driver_m79amb = {"m79amb", &driver_root, "m79amb", "M79 Ambush", "1977", "Ramtek",
                                        &machine_m79amb, input_ports_m79amb, nullptr, rom_m79amb, 0};
