// Cosmic Chasm (1983): a 68000 at 8 MHz with an MC6840 and a refresh
// processor drawing vectors; a Z80 with a CTC and two AY-3-8910s. Game
// entries, machine, maps, input list and ROM lists.
//
// cchasm1's program files have no known names and use <game>.<region>.<n>
// at cchasm's places.
#include "drivers/cchasm.h"

#include "boardlogic/z80fmly.h"
#include "boardsound/cchasm.h"
#include "boardvideo/cchasm.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "cpu/z80/z80.h"
#include "soundchips/ay8910.h"

namespace {

// The RAM at the top of the address space lies far beyond the 0x10000-byte CPU region, so it goes
// through bank 1, whose base must be set before the 68000 touches it. Only input port 0 has an
// address of its own here.
const ReadRange main_readmem[] = {
    {0x000000, 0x00FFFF, MAP_ROM},
    {0x040000, 0x04000F, cchasm_6840_r},
    {0x060000, 0x060001, read_input_port_0_r},
    {0xF80000, 0xF800FF, cchasm_main_io_r},
    {0xFFB000, 0xFFFFFF, MAP_BANK1},
    {},
};
// The RAM has to use the same bank as in the read map, or reads would not return what was written.
// This entry also hands the RAM's address and its size, 0x5000 bytes, to the board code.
const WriteRange main_writemem[] = {
    {0x000000, 0x00FFFF, MAP_ROM},
    {0x040000, 0x04000F, cchasm_6840_w},
    {0x050000, 0x050001, cchasm_refresh_control_w},
    {0x060000, 0x060001, cchasm_nop1_w},
    {0x070000, 0x070001, cchasm_nop2_w},
    {0xF80000, 0xF800FF, cchasm_main_io_w},
    {0xFFB000, 0xFFFFFF, MAP_BANK1, &cchasm_ram, &cchasm_ram_size},
    {},
};

// One handler takes the whole 4 KB window at 0x6000. The Z80's port maps hold nothing but the CTC,
// so the AY chips have no direct entry in any of these maps.
const ReadRange sound_readmem[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0x5000, 0x53FF, MAP_RAM},
    {0x6000, 0x6FFF, cchasm_sound_io_r},
    {},
};
const WriteRange sound_writemem[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0x5000, 0x53FF, MAP_RAM},
    {0x6000, 0x6FFF, cchasm_sound_io_w},
    {},
};
// Four ports, one for each channel of the CTC.
const PortReadRange sound_readport[] = {{0x00, 0x03, CTC_chip0_port_r}, {}};
const PortWriteRange sound_writeport[] = {{0x00, 0x03, CTC_chip0_port_w}, {}};

const AY8910Config ay8910_interface = {2, 1818182, {20, 20}, {}, {}, {}, {}};

// Builds the whole machine at compile time; both game entries point at the one result.
constexpr MachineDescription make_machine() {
    MachineDescription m;
    // The 68000 gets no per-frame interrupt generator, so its interrupts have to come from the
    // board code.
    m.cpu[0] = CpuSlot{CPU_M68000, 8000000, main_readmem, main_writemem, nullptr, nullptr, nullptr, 0, nullptr, 0,
                       nullptr};
    // The Z80 has no generator either; its interrupts arrive through the daisy chain, which lets
    // the CTC supply the vector.
    m.cpu[1] = CpuSlot{CPU_Z80, 3584229, sound_readmem, sound_writemem, sound_readport, sound_writeport, nullptr, 0,
                       nullptr, 0, cchasm_daisy_chain};
    // At 40 frames a second the 68000 runs 200000 cycles a frame.
    m.frames_per_second = 40.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 400;
    m.screen_height = 300;
    // This is the range of the vector coordinates, 1024 by 768, and not screen pixels. Both axes
    // shrink by the same factor, 1024 / 400 = 768 / 300 = 2.56, so shapes keep their proportions.
    m.visible_area = {0, 1023, 0, 767};
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = cchasm_palette_setup;
    m.video_attributes = VIDEO_VECTOR_DISPLAY;
    m.vh_start = cchasm_video_start;
    m.vh_stop = cchasm_video_stop;
    m.vh_update = cchasm_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    // The custom slot runs beside the AY chips and takes its callbacks from the board's sound
    // code.
    m.sound[1] = SoundSlot{SOUND_CUSTOM, &cchasm_custom_interface};
    return m;
}

}  // namespace

MachineDescription machine_cchasm = make_machine();

using namespace port_templates;

namespace {
// Must directly follow the dial entry it tunes. The range is fixed at 0, 0.
constexpr InputPortTemplate analog(uint32_t sensitivity, uint32_t step) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}
}  // namespace

// Buttons and coins are active low. The defaults of the first port add up to 0xDF: 0x01 + 0x06 +
// 0x08 + 0x10 + 0x40 + 0x80, with Demo Sounds adding nothing because its "On" is 0x00.
const InputPortTemplate input_ports_cchasm[] = {
    PORT_START,
    label(0x01, 0x01, "Lives"), choice(0x01, "3"), choice(0x00, "5"),
    label(0x06, 0x06, "Bonus Life"), choice(0x06, "40000"), choice(0x04, "60000"), choice(0x02, "80000"),
    choice(0x00, "100000"),
    label(0x08, 0x08, "Difficulty"), choice(0x00, "Easy"), choice(0x08, "Hard"),
    label(0x10, 0x10, "Bonus Life"), choice(0x00, "Once"), choice(0x10, "Every"),
    label(0x20, 0x00, "Demo Sounds"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x40, "Coinage"), choice(0x00, "2 Coins/1 Credit"), choice(0x40, "1 Coin/1 Credit"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    bit(0xFF, 0x00, IPT_DIAL), analog(100, 10),
    PORT_START,
    bit(0x01, 0x01, IPT_UNUSED), bit(0x02, 0x02, IPT_BUTTON3), bit(0x04, 0x04, IPT_BUTTON1),
    bit(0x08, 0x08, IPT_BUTTON2), bit(0x10, 0x10, IPT_UNUSED), bit(0x20, 0x20, IPT_UNUSED),
    bit(0x40, 0x40, IPT_START1), bit(0x80, 0x80, IPT_START2),
    PORT_START,
    bit(0x01, 0x01, IPT_SERVICE, "Test 1"), keys(KEYCODE_F1), bit(0x02, 0x02, IPT_UNUSED),
    bit(0x04, 0x04, IPT_UNUSED), bit(0x10, 0x10, IPT_COIN1), bit(0x20, 0x20, IPT_COIN2),
    bit(0x40, 0x40, IPT_COIN3),
    LIST_END,
};

namespace {

constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// Loads two 4 KB files into alternate bytes, the even file as the high half of each big-endian
// 68000 word. With at = 0x2000 the even file fills 0x2000, 0x2002 up to 0x3FFE and the odd one
// 0x2001 up to 0x3FFF, so successive pairs must be 0x2000 apart.
#define PAIR(even, odd, at, ce, co) ROM_LOAD(even, at, 0x1000 | ALT, ce), ROM_LOAD(odd, (at) + 1, 0x1000 | ALT, co)

// Eight pairs of 0x2000 bytes fill the 68000 region exactly.
const RomModule rom_cchasm[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    PAIR("chasm.u4", "chasm.u12", 0x0000, 0x19244F25, 0x5D702C7D),
    PAIR("chasm.u8", "chasm.u16", 0x2000, 0x56A7CE8A, 0x2E192DB0),
    PAIR("chasm.u3", "chasm.u11", 0x4000, 0x9C71C600, 0xA4EB59A5),
    PAIR("chasm.u7", "chasm.u15", 0x6000, 0x8308DD6E, 0x9D3ABF97),
    PAIR("u2", "u10", 0x8000, 0x4E076AE7, 0xCC9E19CA),
    PAIR("chasm.u6", "chasm.u14", 0xA000, 0xA96525D2, 0x8E426628),
    PAIR("u1", "chasm.u9", 0xC000, 0x88B71027, 0xD90C9773),
    PAIR("chasm.u5", "chasm.u13", 0xE000, 0xE4A58B7D, 0x877E849C),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("2732.bin", 0x0000, 0x1000, 0x715ADC4A),
    ROM_LIST_END(),
};

// Even file numbers hold the even bytes: 81.6 starts at 0x6000 and 81.7 at 0x6001. The sound file
// is the same as in set 1, checksum included.
const RomModule rom_cchasm1[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    PAIR("cchasm1.81.0", "cchasm1.81.1", 0x0000, 0, 0),
    PAIR("cchasm1.81.2", "cchasm1.81.3", 0x2000, 0, 0),
    PAIR("cchasm1.81.4", "cchasm1.81.5", 0x4000, 0, 0),
    PAIR("cchasm1.81.6", "cchasm1.81.7", 0x6000, 0, 0),
    PAIR("cchasm1.81.8", "cchasm1.81.9", 0x8000, 0, 0),
    PAIR("cchasm1.81.10", "cchasm1.81.11", 0xA000, 0, 0),
    PAIR("cchasm1.81.12", "cchasm1.81.13", 0xC000, 0, 0),
    PAIR("cchasm1.81.14", "cchasm1.81.15", 0xE000, 0, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("2732.bin", 0x0000, 0x1000, 0x715ADC4A),
    ROM_LIST_END(),
};

#undef PAIR

// Swapping the axes alone would give a mirror image; the added flip turns it into a quarter turn,
// so the 400 by 300 picture stands upright.
constexpr uint32_t ROT270 = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y;

}  // namespace

// The extern is needed because a const object at namespace scope is otherwise private to its
// source file.
extern const GameEntry driver_cchasm = {"cchasm",        &driver_root,    "cchasm",        "Cosmic Chasm (set 1)",
                                        "1983",          "Cinematronics / GCE", &machine_cchasm, input_ports_cchasm,
                                        nullptr,         rom_cchasm,      ROT270};
extern const GameEntry driver_cchasm1 = {"cchasm",       &driver_cchasm,  "cchasm1",       "Cosmic Chasm (set 2)",
                                         "1983",         "Cinematronics / GCE", &machine_cchasm, input_ports_cchasm,
                                         nullptr,        rom_cchasm1,     ROT270};
