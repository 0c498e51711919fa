// The Battle Lane board: two M6809s at 1.25 MHz on one memory map (each with
// its own ROM), sharing the first 4 KB of RAM, the video RAMs and a YM3526.
// The screen is turned 90 degrees. battlan2's and battlan3's files have no
// known names or checksums: each is named <game>.<region>.<n> at the places
// of battlane's and checked by its length.
#include "drivers/battlane.h"

#include <cstring>

#include "boardvideo/battlane.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym3812.h"
#include "video/gfxdecode.h"

// Describes a board whose two M6809s run on the same read and write tables, and supplies the
// handlers behind those tables. RAM accesses from either CPU end up in the first CPU's region, so
// data passes between them there. A write to 0x1C03 stores a control byte, sets the screen flip
// and drives both IRQ lines; the first CPU's timed callback later tests that stored byte before it
// raises NMIs. battlane_init needs the ROMs already loaded, because it copies between the two CPU
// regions. The machine description, input list and ROM lists are tied together by the three game
// entries at the end.
void battlane_init() {
    uint8_t* cpu0 = memory_region_base(MEMREGION_CPU1);
    const uint8_t* cpu1 = memory_region_base(MEMREGION_CPU2);
    // The first region must reach 0x8000, where the copy ends, and the second must hold the 16 KB
    // that are read. If either is missing or shorter, nothing is copied.
    if (!cpu0 || !cpu1 || memory_region_size(MEMREGION_CPU1) < 0x8000 || memory_region_size(MEMREGION_CPU2) < 0x4000)
        return;
    // The second CPU cannot read these bytes at 0x0000-0x3FFF itself, since its map puts RAM and
    // I/O there. The first CPU finds them 0x4000 higher: byte 0x0123 of the second region appears
    // at 0x4123.
    std::memcpy(cpu0 + 0x4000, cpu1, 0x4000);
}

// Uses the first CPU's region whichever CPU is reading, which is what makes the 4 KB common. A
// missing region or an offset past 0x0FFF reads as 0xFF.
uint32_t battlane_shared_ram_r(uint32_t offset) {
    const uint8_t* ram = memory_region_base(MEMREGION_CPU1);
    return ram && offset < 0x1000 ? ram[offset] : 0xFF;
}

// The counterpart of battlane_shared_ram_r, with the same region and limit. Writes outside are
// dropped, and just the low 8 bits of data are kept.
void battlane_shared_ram_w(uint32_t offset, uint32_t data) {
    uint8_t* ram = memory_region_base(MEMREGION_CPU1);
    if (ram && offset < 0x1000) ram[offset] = static_cast<uint8_t>(data);
}

// The whole byte is kept because battlane_cpu1_interrupt tests bit 3 later. For example, 0x82
// turns the flip on, holds CPU 0's IRQ (bit 2 clear) and clears CPU 1's (bit 1 set).
void battlane_cpu_command_w(uint32_t, uint32_t data) {
    battlane_cpu_control = static_cast<uint8_t>(data);
    battlane_set_video_flip((data >> 7) & 1);
    // Both IRQ bits work inverted, so writing 0 interrupts both CPUs at once. A set bit is how a
    // program takes its line down again.
    drive_irq_line(0, 0, (data & 4) ? LINE_CLEAR : LINE_HOLD);
    drive_irq_line(1, 0, (data & 2) ? LINE_CLEAR : LINE_HOLD);
}

// Sits in the first CPU's slot and is called twice a frame. The call with loop index 0 gives a
// FIRQ whatever the control byte holds; the other gives an NMI if bit 3 allows it.
int32_t battlane_cpu1_interrupt() {
    constexpr int32_t M6809_FIRQ_VALUE = 2;
    if (interrupt_loop_index() == 0) return M6809_FIRQ_VALUE;
    // This test comes before the pulse below, so a set bit 3 holds back the NMI of both CPUs.
    if (battlane_cpu_control & 8) return interrupt_gen_none();
    // The returned value serves the CPU that owns this callback, so the second CPU's NMI has to be
    // pulsed by hand. That way both get it from the same call.
    drive_nmi_line(1, LINE_PULSE);
    return interrupt_gen_nmi();
}

// Raises nothing by itself. The second CPU's IRQ comes from battlane_cpu_command_w and its NMI
// from battlane_cpu1_interrupt.
int32_t battlane_cpu2_interrupt() { return interrupt_gen_none(); }

namespace {

// Serves both CPUs. 0x1C00-0x1C03 return ports 0-3 in the order of the input list, while writes to
// the same addresses reach the video and CPU control. For the first CPU, 0x4000-0x7FFF holds what
// battlane_init copied. The empty entry ends the table.
const ReadRange battlane_readmem[] = {
    {0x0000, 0x0FFF, battlane_shared_ram_r},
    {0x1000, 0x17FF, battlane_tileram_r},
    {0x1800, 0x18FF, battlane_spriteram_r},
    {0x1C00, 0x1C00, read_input_port_0_r},
    {0x1C01, 0x1C01, read_input_port_1_r},
    {0x1C02, 0x1C02, read_input_port_2_r},
    {0x1C03, 0x1C03, read_input_port_3_r},
    {0x1C04, 0x1C04, YM3812_status_0_r},
    {0x2000, 0x3FFF, battlane_bitmap_r},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange battlane_writemem[] = {
    {0x0000, 0x0FFF, battlane_shared_ram_w},
    {0x1000, 0x17FF, battlane_tileram_w},
    {0x1800, 0x18FF, battlane_spriteram_w},
    {0x1C00, 0x1C00, battlane_video_ctrl_w},
    {0x1C01, 0x1C01, battlane_scrollx_w},
    {0x1C02, 0x1C02, battlane_scrolly_w},
    {0x1C03, 0x1C03, battlane_cpu_command_w},
    {0x1C04, 0x1C04, YM3812_address_0_w},
    {0x1C05, 0x1C05, YM3812_data_0_w},
    {0x1E00, 0x1E3F, MAP_RAM},
    {0x2000, 0x3FFF, battlane_bitmap_w, nullptr, &battlane_bitmap_size},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// Each sprite takes 256 bits, or 32 bytes, from each of three ROMs; 1024 sprites of 32 bytes fill
// 0x8000 bytes exactly.
constexpr GraphicsLayout sprite_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 1024;
    l.planes = 6;
    // Offsets are in bits. 262144 is 0x8000 * 8, the length of one ROM, so each of the three ROMs
    // gives two planes whose bytes lie 8 bits apart.
    constexpr uint32_t planes[6] = {0, 8, 262144, 262152, 524288, 524296};
    for (int p = 0; p < 6; p++) l.planeoffset[p] = planes[p];
    // Pixels run backwards through each byte: offsets 7 to 0 for the left half, then 135 to 128
    // for the right half, which is stored 16 bytes further on.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 7 - i, l.xoffset[8 + i] = 135 - i;
    constexpr uint32_t y[16] = {112, 112, 104, 96, 88, 80, 72, 64, 56, 48, 40, 32, 24, 16, 8, 0};
    for (int i = 0; i < 16; i++) l.yoffset[i] = y[i];
    l.charincrement = 256;
    return l;
}

// A row is 32 bits and a tile 512, so 256 tiles span 0x4000 bytes. The caller picks the planes,
// which lets two tile sets share one region.
constexpr GraphicsLayout tile_layout(uint32_t p0, uint32_t p1, uint32_t p2) {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 256;
    l.planes = 3;
    l.planeoffset[0] = p0, l.planeoffset[1] = p1, l.planeoffset[2] = p2;
    // The four bytes of a row are taken last to first, four pixels from each: pixel 0 is at bit
    // 24, pixel 15 at bit 3. The other four bits of each byte belong to another plane, reached by
    // adding 4.
    constexpr uint32_t x[16] = {24, 25, 26, 27, 16, 17, 18, 19, 8, 9, 10, 11, 0, 1, 2, 3};
    for (int i = 0; i < 16; i++) l.xoffset[i] = x[i], l.yoffset[i] = 32u * uint32_t(i);
    l.charincrement = 512;
    return l;
}

constexpr GraphicsLayout battlane_spritelayout = sprite_layout();
// The first set takes two planes from 0x0000-0x3FFF and the second set two from 0x4000-0x7FFF.
// Their third planes share the bytes from 0x8000, one at bit offset 4 (262148) and the other at 0
// (262144).
constexpr GraphicsLayout battlane_tilelayout = tile_layout(4, 0, 262148);
constexpr GraphicsLayout battlane_tilelayout2 = tile_layout(131076, 262144, 131072);

const GraphicsDecodeEntry battlane_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &battlane_spritelayout, 0, 32},
    {MEMREGION_GFX2, 0, &battlane_tilelayout, 0, 32},
    {MEMREGION_GFX2, 0, &battlane_tilelayout2, 0, 32},
    {},
};

// The YM3526 is set up with the YM3812's config type, and the maps use the YM3812 handlers too.
// The null handler means the chip interrupts neither CPU.
const YM3812Config battlane_ym3526_interface = {1, 3600000, {255}, {nullptr}};

// Fields not set here keep their MachineDescription defaults. The slot order matters: the
// interrupt code names the CPUs by these indices, 0 and 1.
constexpr MachineDescription make_battlane() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, 1250000, battlane_readmem, battlane_writemem, nullptr, nullptr,
                       battlane_cpu1_interrupt, 2, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6809, 1250000, battlane_readmem, battlane_writemem, nullptr, nullptr,
                       battlane_cpu2_interrupt, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 0;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {8, 247, 8, 247};
    m.gfxdecodeinfo = battlane_gfxdecodeinfo;
    m.total_colors = 64;
    m.color_table_len = 64;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = battlane_vh_start;
    m.vh_stop = battlane_vh_stop;
    m.vh_update = battlane_video_update;
    m.sound[0] = SoundSlot{SOUND_YM3526, &battlane_ym3526_interface};
    return m;
}

using namespace port_templates;

}  // namespace

// Each PORT_START opens the next port number, so the order must match the read table. Inputs rest
// at 1. The switch port starts as the sum of its defaults: 0x03 + 0x0C + 0x10 + 0x00 + 0x80 =
// 0x9F.
const InputPortTemplate input_ports_battlane[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON1 | IPF_PLAYER1),
    bit(0x02, 0x02, IPT_BUTTON2 | IPF_PLAYER1),
    bit(0x04, 0x04, IPT_JOYSTICK_DOWN | IPF_PLAYER1),
    bit(0x08, 0x08, IPT_JOYSTICK_UP | IPF_PLAYER1),
    bit(0x10, 0x10, IPT_JOYSTICK_LEFT | IPF_PLAYER1),
    bit(0x20, 0x20, IPT_JOYSTICK_RIGHT | IPF_PLAYER1),
    bit(0x40, 0x40, IPT_START1),
    bit(0x80, 0x80, IPT_START2),

    PORT_START,
    bit(0x01, 0x01, IPT_UNUSED),
    bit(0x02, 0x02, IPT_UNUSED),
    bit(0x04, 0x04, IPT_UNUSED),
    bit(0x08, 0x08, IPT_UNUSED),
    bit(0x10, 0x10, IPT_UNUSED),
    bit(0x20, 0x20, IPT_UNUSED),
    bit(0x40, 0x40, IPT_UNUSED),
    bit(0x80, 0x80, IPT_VBLANK),

    PORT_START,
    label(0x03, 0x03, "Coin B"),
    choice(0x00, "2 Coins/1 Credit"),
    choice(0x03, "1 Coin/1 Credit"),
    choice(0x02, "1 Coin/2 Credits"),
    choice(0x01, "1 Coin/3 Credits"),
    label(0x0C, 0x0C, "Coin A"),
    choice(0x00, "2 Coins/1 Credit"),
    choice(0x0C, "1 Coin/1 Credit"),
    choice(0x08, "1 Coin/2 Credits"),
    choice(0x04, "1 Coin/3 Credits"),
    label(0x10, 0x10, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x10, "On"),
    label(0x20, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x20, "Cocktail"),
    label(0xC0, 0x80, "Difficulty"),
    choice(0xC0, "Easy"),
    choice(0x80, "Normal"),
    choice(0x40, "Hard"),
    choice(0x00, "Very Hard"),

    PORT_START,
    label(0x03, 0x03, "Lives"),
    choice(0x03, "3"),
    choice(0x02, "4"),
    choice(0x01, "5"),
    choice(0x00, "Infinite", IPF_CHEAT_ONLY),
    label(0x0C, 0x0C, "Bonus Life"),
    choice(0x0C, "20k & every 50k"),
    choice(0x08, "20k & every 70k"),
    choice(0x04, "20k & every 90k"),
    choice(0x00, "None"),
    bit(0x10, 0x10, IPT_UNKNOWN),
    bit(0x20, 0x20, IPT_COIN1),
    bit(0x40, 0x40, IPT_COIN2),
    bit(0x80, 0x80, IPT_COIN3),
    LIST_END,
};

MachineDescription machine_battlane = make_battlane();

namespace {

// Takes name and checksum pairs. The first program ROM goes to 0x8000, leaving the space below for
// shared RAM and the copied 16 KB. The graphics ROMs must stay 0x8000 apart, because the layouts'
// plane offsets count on it.
#define BATTLANE_SET(p0, c0, p1, c1, p2, c2, g0, d0, g1, d1, g2, d2, t0, e0, t1, e1, r0, f0, r1, f1) \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(p0, 0x8000, 0x8000, c0),                              \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(p1, 0x0000, 0x8000, c1), ROM_LOAD(p2, 0x8000, 0x8000, c2), \
        ROM_REGION(0x18000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g0, 0x00000, 0x8000, d0),       \
        ROM_LOAD(g1, 0x08000, 0x8000, d1), ROM_LOAD(g2, 0x10000, 0x8000, d2),                             \
        ROM_REGION(0xC000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(t0, 0x0000, 0x8000, e0),         \
        ROM_LOAD(t1, 0x8000, 0x4000, e1), ROM_REGION(0x40, MEMREGION_PROMS), ROM_LOAD(r0, 0x00, 0x20, f0), \
        ROM_LOAD(r1, 0x20, 0x20, f1), ROM_LIST_END()

const RomModule rom_battlane[] = {BATTLANE_SET("da01-5", 0x7a6c3f02, "da00-5", 0x85b4ed73, "da02-2", 0x69d8dafe,
                                               "da05", 0x834829d4, "da04", 0xf083fd4c, "da03", 0xcf187f25, "da06",
                                               0x9c6a51b3, "da07", 0x56df4077, "82s123.7h", 0xb9933663, "82s123.9n",
                                               0x06491e53)};

// Joins the set name to each suffix as adjacent string literals, so g must be a literal:
// "battlan2" gives "battlan2.81.0". The checksums are 0.
#define BATTLANE_DATA(g)                                                                                    \
    BATTLANE_SET(g ".81.0", 0, g ".82.0", 0, g ".82.1", 0, g ".89.0", 0, g ".89.1", 0, g ".89.2", 0,     \
                 g ".8a.0", 0, g ".8a.1", 0, g ".91.0", 0, g ".91.1", 0)

const RomModule rom_battlan2[] = {BATTLANE_DATA("battlan2")};
const RomModule rom_battlan3[] = {BATTLANE_DATA("battlan3")};

#undef BATTLANE_DATA
#undef BATTLANE_SET

// The 5 swaps x and y and then flips x, as in BATTLNTS_FLAGS.
constexpr uint32_t BATTLANE_FLAGS = 5 | GAME_COLOURS_WRONG | GAME_NO_COCKTAIL_FLIP;

}  // namespace

// A const object at namespace scope is private to its file unless declared extern, hence the
// keyword on a definition. The two sets below name this entry as their parent and share its
// machine, inputs and init.
extern const GameEntry driver_battlane = {"battlane", &driver_root, "battlane", "Battle Lane Vol. 5 (set 1)", "1986",
                                          "Technos (Taito license)", &machine_battlane, input_ports_battlane,
                                          battlane_init, rom_battlane, BATTLANE_FLAGS};
extern const GameEntry driver_battlan2 = {"battlane", &driver_battlane, "battlan2", "Battle Lane Vol. 5 (set 2)",
                                          "1986", "Technos (Taito license)", &machine_battlane, input_ports_battlane,
                                          battlane_init, rom_battlan2, BATTLANE_FLAGS};
extern const GameEntry driver_battlan3 = {"battlane", &driver_battlane, "battlan3", "Battle Lane Vol. 5 (set 3)",
                                          "1986", "Technos (Taito license)", &machine_battlane, input_ports_battlane,
                                          battlane_init, rom_battlan3, BATTLANE_FLAGS};
