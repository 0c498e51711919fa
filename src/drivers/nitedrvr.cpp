// Night Driver board: a 6502 at 1 MHz, 57 frames a second, the picture of
// src/boardvideo/nitedrvr.cpp, no sound (writes to the sound address are
// accepted). The steering dial reports only a turn and its direction; the
// shifter and the track buttons are sampled on every read of their ports
// and keep their last choice.
//
// No layout is known for the character file: 8 bytes of 8 pixels a
// character (bit 7 leftmost). No checksums are known; the loader checks names
// and lengths.
#include "drivers/nitedrvr.h"

#include "boardvideo/nitedrvr.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/host.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

uint8_t* nitedrvr_ram = nullptr;
int32_t nitedrvr_wheel_pending = 0;
int32_t nitedrvr_wheel_state = 0;
int32_t nitedrvr_wheel_prev = 0;
int32_t nitedrvr_sync_phase = 0;

uint32_t nitedrvr_wheel() {
    const int32_t dial = int32_t(read_input_port(5) & 0xFF);
    int32_t d = dial - nitedrvr_wheel_prev;
    nitedrvr_wheel_prev = dial;
    if (d > 128) d -= 256;
    else if (d < -128) d += 256;
    nitedrvr_wheel_pending += d / 4;
    if (nitedrvr_wheel_pending >= 1) {
        nitedrvr_wheel_state = 0xC0;
        nitedrvr_wheel_pending -= 1;
    } else if (nitedrvr_wheel_pending < 0) {
        nitedrvr_wheel_state = 0x80;
        nitedrvr_wheel_pending += 1;
    } else {
        nitedrvr_wheel_state = 0;
    }
    return uint32_t(nitedrvr_wheel_state);
}

uint32_t nitedrvr_ram_r(uint32_t offset) { return nitedrvr_ram ? nitedrvr_ram[offset & 0xFF] : 0; }
void nitedrvr_ram_w(uint32_t offset, uint32_t data) {
    if (nitedrvr_ram) nitedrvr_ram[offset & 0xFF] = uint8_t(data);
}
void nitedrvr_box_w(uint32_t offset, uint32_t data) {
    if (nitedrvr_box_ram) nitedrvr_box_ram[offset & 0x3F] = uint8_t(data);
}
uint32_t nitedrvr_wheel_clear_r(uint32_t) {
    nitedrvr_wheel_state = 0;
    return 0;
}
void nitedrvr_wheel_clear_w(uint32_t, uint32_t) { nitedrvr_wheel_state = 0; }
void nitedrvr_led_out_w(uint32_t, uint32_t data) { host_led_set(0, int32_t((data >> 4) & 1)); }
void nitedrvr_sound_w(uint32_t, uint32_t) {}

const ReadRange nitedrvr_readmem[] = {
    {0x0000, 0x00FF, nitedrvr_ram_r},
    {0x0100, 0x01FF, nitedrvr_ram_r},
    {0x0600, 0x07FF, nitedrvr_port_a_r},
    {0x0800, 0x09FF, nitedrvr_port_b_r},
    {0x8000, 0x807F, generic_videoram_r},
    {0x8080, 0x80FF, generic_videoram_r},
    {0x8100, 0x817F, generic_videoram_r},
    {0x8180, 0x81FF, generic_videoram_r},
    {0x8200, 0x827F, generic_videoram_r},
    {0x8280, 0x82FF, generic_videoram_r},
    {0x8300, 0x837F, generic_videoram_r},
    {0x8380, 0x83FF, generic_videoram_r},
    {0x8400, 0x87FF, nitedrvr_wheel_clear_r},
    {0x9000, 0x9FFF, MAP_ROM},
    {0xFFF0, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange nitedrvr_writemem[] = {
    {0x0000, 0x00FF, nitedrvr_ram_w, &nitedrvr_ram},
    {0x0100, 0x01FF, nitedrvr_ram_w},
    {0x0200, 0x027F, generic_videoram_w, &videoram, &videoram_size},
    {0x0280, 0x02FF, generic_videoram_w},
    {0x0300, 0x037F, generic_videoram_w},
    {0x0380, 0x03FF, generic_videoram_w},
    {0x0400, 0x05FF, nitedrvr_box_w, &nitedrvr_box_ram},
    {0x0A00, 0x0BFF, nitedrvr_sound_w},
    {0x0C00, 0x0DFF, nitedrvr_led_out_w},
    {0x8400, 0x87FF, nitedrvr_wheel_clear_w},
    {0x9000, 0x9FFF, MAP_ROM},
    {},
};

constexpr GraphicsLayout make_charlayout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 64;
    l.planes = 1;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}
constexpr GraphicsLayout charlayout = make_charlayout();

const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &charlayout, 0, 2},
    {},
};

MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6502, 1000000, nitedrvr_readmem, nitedrvr_writemem, nullptr, nullptr, interrupt_gen_irq,
                       1, nullptr, 0, nullptr};
    m.frames_per_second = 57.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 0, 255};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 4;
    m.color_table_len = 4;
    m.vh_init_palette = nitedrvr_build_palette;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = nitedrvr_video_refresh;
    return m;
}

const RomModule rom_nitedrvr[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("nitedrvr.81.0", 0x9000, 0x0800, 0),
    ROM_LOAD("nitedrvr.81.1", 0x9800, 0x0800, 0),
    ROM_RELOAD(0xF800, 0x0800),
    ROM_REGION(0x0200, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("nitedrvr.89.0", 0x0000, 0x0200, 0),
    ROM_LIST_END(),
};

using namespace port_templates;

constexpr InputPortTemplate dial(uint32_t sensitivity, uint32_t step) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

#define PAIR(mask, shift, name)                                                                                \
    label(mask, 0x00, name), choice(0x00, "0"), choice(1 << shift, "1"), choice(2 << shift, "2"),             \
        choice(3 << shift, "3")

}  // namespace

// Ports: 0 the cost and seconds options (bits 4-7); 1 track set and bonus
// time options, vblank (bit 6), self test (bit 7); 2 the shifter, gears 1-4
// in bits 4-7 (active high); 3 the difficult-bonus option and an unnamed
// pair (bits 4-7); 4 coins, start, gas and the three track buttons in bits
// 0-6 (active high); 5 the steering dial.
const InputPortTemplate input_ports_nitedrvr[] = {
    PORT_START, bit(0x0F, 0x00, IPT_UNUSED), PAIR(0x30, 4, "Cost"), PAIR(0xC0, 6, "Seconds"),
    PORT_START, PAIR(0x03, 0, "Track Set"), PAIR(0x0C, 2, "Bonus Time"), bit(0x30, 0x00, IPT_UNUSED),
    bit(0x40, 0x00, IPT_VBLANK), bit(0x80, 0x80, IPT_SERVICE, "Self Test"),
    PORT_START, bit(0x0F, 0x00, IPT_UNUSED), bit(0x10, 0x00, IPT_BUTTON2, "1st Gear"),
    bit(0x20, 0x00, IPT_BUTTON3, "2nd Gear"), bit(0x40, 0x00, IPT_BUTTON4, "3rd Gear"),
    bit(0x80, 0x00, IPT_BUTTON5, "4th Gear"),
    PORT_START, bit(0x0F, 0x00, IPT_UNUSED), PAIR(0x30, 4, "Difficult Bonus"), PAIR(0xC0, 6, "Unknown"),
    PORT_START, bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_COIN2), bit(0x04, 0x00, IPT_START1),
    bit(0x08, 0x00, IPT_BUTTON1, "Gas"), bit(0x10, 0x00, IPT_BUTTON6, "Novice Track"),
    bit(0x20, 0x00, IPT_BUTTON7, "Expert Track"), bit(0x40, 0x00, IPT_BUTTON8, "Pro Track"),
    bit(0x80, 0x00, IPT_UNUSED),
    PORT_START, bit(0xFF, 0x00, IPT_DIAL), dial(100, 10),
    LIST_END,
};
#undef PAIR

MachineDescription machine_nitedrvr = make_machine();

uint32_t nitedrvr_port_a_r(uint32_t offset) {
    const uint32_t gears = read_input_port(2);
    for (int32_t g = 0; g < 4; g++) {
        if (gears & (0x10u << g)) {
            nitedrvr_shift_pos = g + 1;
            break;
        }
    }
    switch (offset & 3) {
        case 0: return read_input_port(0) & 0xFF;
        case 1: return read_input_port(1) & 0xFF;
        case 2: return nitedrvr_shift_pos == 1 ? 0xE0 : nitedrvr_shift_pos == 2 ? 0xD0 : nitedrvr_shift_pos == 3 ? 0xB0 : 0x70;
        default: return (read_input_port(3) & 0xFF) | nitedrvr_wheel();
    }
}

uint32_t nitedrvr_port_b_r(uint32_t offset) {
    nitedrvr_sync_phase = (nitedrvr_sync_phase + 1) % 3;
    const uint32_t port4 = read_input_port(4);
    for (int32_t c = 0; c < 3; c++) {
        if (port4 & (0x10u << c)) {
            nitedrvr_course = c;
            break;
        }
    }
    const uint32_t k = offset & 7;
    if (k < 4) return ((port4 >> k) & 1) << 7;
    if (k == 4) return nitedrvr_course == 1 ? 0x80 : 0;
    if (k == 5) return nitedrvr_course == 0 ? 0x80 : 0;
    if (k == 6) return nitedrvr_sync_phase == 0 ? 0x80 : 0;
    return 0;
}

void nitedrvr_reset_for_tests() {
    nitedrvr_shift_pos = 1;
    nitedrvr_course = 0;
    nitedrvr_wheel_pending = nitedrvr_wheel_state = nitedrvr_wheel_prev = 0;
    nitedrvr_sync_phase = 0;
}

extern const GameEntry driver_nitedrvr = {"nitedrvr", &driver_root, "nitedrvr", "Night Driver", "1976", "Atari",
                                          &machine_nitedrvr, input_ports_nitedrvr, nullptr, rom_nitedrvr,
                                          GAME_SILENT};
