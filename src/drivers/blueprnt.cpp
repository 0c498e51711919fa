// Blue Print (1982) and Saturn (1983): a main Z80 with scrolled characters
// and sprites, and a sound Z80 with two AY-3-8910s that passes the switches
// to the main CPU.
#include "drivers/blueprnt.h"

#include "boardvideo/blueprnt.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/video_services.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Describes the two-Z80 board to the emulator core through tables: memory maps, graphics layouts,
// sound wiring, inputs and ROM lists, tied together by three game entries that share one machine.
// Switch settings take a detour: the sound CPU reads ports 2 and 3 through the second AY chip and
// writes to blueprnt_dipsw_w through the first, and the main CPU reads blueprnt_dipsw_r at 0xC003.
// The tables depend on each other by number, so region ids, port order and ROM offsets must change
// together.
const ReadRange readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x9000, 0x93FF, MAP_RAM},
    {0x9400, 0x97FF, generic_videoram_r},
    {0xA000, 0xA01F, MAP_RAM},
    {0xB000, 0xB0FF, MAP_RAM},
    {0xC000, 0xC000, read_input_port_0_r},
    {0xC001, 0xC001, read_input_port_1_r},
    {0xC003, 0xC003, blueprnt_dipsw_r},
    {0xE000, 0xE000, watchdog_kick_r},
    {0xF000, 0xF3FF, MAP_RAM},
    {},
};

// Several addresses do one thing on a read and another on a write: 0xE000 kicks the watchdog when
// read but sets screen flip when written, and 0xC000 is player input or the coin outputs. Video
// RAM is written at 0x9000 only, while reads also see it at 0x9400. The pointers and sizes at the
// row ends tell the video code where each area lies.
const WriteRange writemem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x9000, 0x93FF, generic_videoram_w, &videoram, &videoram_size},
    {0xA000, 0xA01F, MAP_RAM, &blueprnt_scrollram},
    {0xB000, 0xB0FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xC000, 0xC000, blueprnt_coin_w},
    {0xD000, 0xD000, blueprnt_sound_command_w},
    {0xE000, 0xE000, blueprnt_flipscreen_w},
    {0xF000, 0xF3FF, generic_colorram_w, &colorram},
    {},
};

// The two ROM windows match the load offsets of the sound ROMs, 0x0000 and 0x2000. An AY read
// returns the register last selected, so the program must write the register number to 0x6000 or
// 0x8000 before it reads 0x6002 or 0x8002.
const ReadRange sound_readmem[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x2000, 0x2FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0x6002, 0x6002, AY8910_data_0_r},
    {0x8002, 0x8002, AY8910_data_1_r},
    {},
};

// Each chip has separate addresses for selecting a register and for writing its data, so a
// register write takes two steps, for example 0x6000 and then 0x6001.
const WriteRange sound_writemem[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x2000, 0x2FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0x6000, 0x6000, AY8910_address_0_w},
    {0x6001, 0x6001, AY8910_data_0_w},
    {0x8000, 0x8000, AY8910_address_1_w},
    {0x8001, 0x8001, AY8910_data_1_w},
    {},
};

constexpr GraphicsLayout charlayout = [] {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 512, l.planes = 2;
    // Each plane is a whole 0x1000-byte ROM, 512 characters of 8 bytes. Row 2 of character 3
    // therefore combines byte 3 * 8 + 2 = 26 with byte 0x101A. The offsets count bits, hence the
    // factor 8.
    l.planeoffset[0] = 0x1000 * 8, l.planeoffset[1] = 0;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}();

constexpr GraphicsLayout spritelayout = [] {
    GraphicsLayout l;
    l.width = 8, l.height = 16, l.total = 256, l.planes = 3;
    // Three planes in three ROMs of 0x1000 bytes, 256 sprites of 16 bytes each. Sprite 5 starts at
    // bit 5 * 128 = 640, byte 80 of each ROM.
    l.planeoffset[0] = 0x2000 * 8, l.planeoffset[1] = 0x1000 * 8, l.planeoffset[2] = 0;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 128;
    return l;
}();

// 0x89 and 0x8A are the region ids that the ROM lists use for characters and sprites. Characters
// take 128 codes of 4 pens, entries 0 to 511, and sprites one code of 8 pens from 512, which gives
// the 520 entries of color_table_len.
const GraphicsDecodeEntry gfxdecode[] = {
    {0x89, 0, &charlayout, 0, 128},
    {0x8A, 0, &spritelayout, 512, 1},
    {},
};

// In each pair the first item belongs to chip 0 and the second to chip 1. Chip 0 sends the
// switches out through blueprnt_dipsw_w and takes in the sound latch; chip 1 takes in input ports
// 2 and 3.
const AY8910Config ay8910_interface = {
    2, 1250000, {25, 25}, {nullptr, read_input_port_2_r}, {read_sound_latch1_r, read_input_port_3_r},
    {blueprnt_dipsw_w, nullptr}, {}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 2500000, readmem, writemem, nullptr, nullptr, interrupt_gen_irq, 1, nullptr, 0, nullptr};
    // Four interrupts a frame at 60 frames a second give the sound program a 240 Hz beat, against
    // one a frame for the main CPU.
    m.cpu[1] = CpuSlot{CPU_Z80, 2500000, sound_readmem, sound_writemem, nullptr, nullptr, interrupt_gen_irq, 4, nullptr,
                       0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfxdecode;
    // Only 16 colours exist; the 520 table entries are pens that point into them, so pens and
    // colours must not be mixed up. blueprnt_palette_init is the hook for setting up both.
    m.total_colors = 16;
    m.color_table_len = 520;
    m.vh_init_palette = blueprnt_palette_init;
    m.video_attributes = 0;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = blueprnt_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    return m;
}

using namespace port_templates;

// One two-way switch that is off by default. The mask doubles as the "On" value, so
// UNKNOWN_SWITCH(0x80) offers 0x00 and 0x80, and the argument must be the bit itself, not its
// number.
#define UNKNOWN_SWITCH(m) label(m, 0x00, "Unknown"), choice(0x00, "Off"), choice(m, "On")

}  // namespace

// All three game entries point to this one object, so a change made for one game reaches the
// others.
MachineDescription machine_blueprnt = make_machine();

// Active high. Ports 0 and 1 the players, coins and starts; ports 2 and 3
// the switches, read by the sound CPU through AY 1.
const InputPortTemplate input_ports_blueprnt[] = {
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_START1), bit(0x04, 0x00, IPT_TILT), bit(0x08, 0x00, IPT_BUTTON1),
    bit(0x10, 0x00, IPT_JOYSTICK_LEFT | WAY4), bit(0x20, 0x00, IPT_JOYSTICK_RIGHT | WAY4),
    bit(0x40, 0x00, IPT_JOYSTICK_UP | WAY4), bit(0x80, 0x00, IPT_JOYSTICK_DOWN | WAY4),

    PORT_START,
    bit(0x01, 0x00, IPT_COIN2), bit(0x02, 0x00, IPT_START2),
    label(0x04, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x00, "Off"), choice(0x04, "On"),
    bit(0x08, 0x00, IPT_BUTTON1 | IPF_PLAYER2), bit(0x10, 0x00, IPT_JOYSTICK_LEFT | WAY4 | IPF_PLAYER2),
    bit(0x20, 0x00, IPT_JOYSTICK_RIGHT | WAY4 | IPF_PLAYER2), bit(0x40, 0x00, IPT_JOYSTICK_UP | WAY4 | IPF_PLAYER2),
    bit(0x80, 0x00, IPT_JOYSTICK_DOWN | WAY4 | IPF_PLAYER2),

    PORT_START,
    UNKNOWN_SWITCH(0x01),
    label(0x06, 0x00, "Bonus Life"), choice(0x00, "20000"), choice(0x02, "30000"), choice(0x04, "40000"),
    choice(0x06, "50000"),
    label(0x08, 0x00, "Free Play"), choice(0x00, "Off"), choice(0x08, "On"),
    label(0x10, 0x00, "Maze Monster"), choice(0x00, "2nd Maze"), choice(0x10, "3rd Maze"),
    label(0x20, 0x00, "Coin A"), choice(0x20, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    label(0x40, 0x40, "Coin B"), choice(0x40, "1 Coin/3 Credits"), choice(0x00, "1 Coin/5 Credits"),
    UNKNOWN_SWITCH(0x80),

    PORT_START,
    label(0x03, 0x01, "Lives"), choice(0x00, "2"), choice(0x01, "3"), choice(0x02, "4"), choice(0x03, "5"),
    UNKNOWN_SWITCH(0x04),
    label(0x08, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x08, "Cocktail"),
    label(0x30, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x10, "Medium"), choice(0x20, "Hard"),
    choice(0x30, "Hardest"),
    UNKNOWN_SWITCH(0x40), UNKNOWN_SWITCH(0x80),
    LIST_END,
};

// Opens its own port, so each use adds one to the port count. p is ORed into the buttons and
// directions only: 0 for the first player, IPF_PLAYER2 for the second. The coin and start types
// already tell the players apart.
#define SATURN_PLAYER(coin, start, p)                                                                          \
    PORT_START, bit(0x01, 0x00, coin), bit(0x02, 0x00, start), bit(0x04, 0x00, IPT_BUTTON2 | (p)),            \
        bit(0x08, 0x00, IPT_BUTTON1 | (p)), bit(0x10, 0x00, IPT_JOYSTICK_LEFT | WAY4 | (p)),                  \
        bit(0x20, 0x00, IPT_JOYSTICK_RIGHT | WAY4 | (p)), bit(0x40, 0x00, IPT_JOYSTICK_UP | WAY4 | (p)),      \
        bit(0x80, 0x00, IPT_JOYSTICK_DOWN | WAY4 | (p))

// Must keep four ports in the same order as the Blue Print list, because the shared memory map
// reads ports 0 and 1 and the shared AY setup reads 2 and 3. The meaning of the bits may differ:
// Cabinet is bit 0x02 of port 2 here, but bit 0x08 of port 3 there.
const InputPortTemplate input_ports_saturn[] = {
    SATURN_PLAYER(IPT_COIN1, IPT_START1, 0),
    SATURN_PLAYER(IPT_COIN2, IPT_START2, IPF_PLAYER2),

    PORT_START,
    UNKNOWN_SWITCH(0x01),
    label(0x02, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x02, "Cocktail"),
    UNKNOWN_SWITCH(0x04), UNKNOWN_SWITCH(0x08), UNKNOWN_SWITCH(0x10), UNKNOWN_SWITCH(0x20),
    label(0xC0, 0x00, "Lives"), choice(0x00, "3"), choice(0x40, "4"), choice(0x80, "5"), choice(0xC0, "6"),

    PORT_START,
    UNKNOWN_SWITCH(0x01),
    label(0x02, 0x00, "Coinage"), choice(0x02, "A 2/1 B 1/3"), choice(0x00, "A 1/1 B 1/6"),
    label(0x04, 0x04, "Demo Sounds"), choice(0x00, "Off"), choice(0x04, "On"),
    UNKNOWN_SWITCH(0x08), UNKNOWN_SWITCH(0x10), UNKNOWN_SWITCH(0x20), UNKNOWN_SWITCH(0x40), UNKNOWN_SWITCH(0x80),
    LIST_END,
};

#undef SATURN_PLAYER
#undef UNKNOWN_SWITCH

namespace {

// Offsets in the two CPU regions are also the addresses the CPU sees, so they must fall inside the
// ROM ranges of the maps. The graphics regions carry the dispose flag, as their raw data is needed
// only until it has been decoded.
const RomModule rom_blueprnt[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("1m", 0x0000, 0x1000, 0xb20069a6), ROM_LOAD("1n", 0x1000, 0x1000, 0x4a30302e),
    ROM_LOAD("1p", 0x2000, 0x1000, 0x6866ca07), ROM_LOAD("1r", 0x3000, 0x1000, 0x5d3cfac3),
    ROM_LOAD("1s", 0x4000, 0x1000, 0xa556cac4),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("3u", 0x0000, 0x1000, 0xfd38777a), ROM_LOAD("3v", 0x2000, 0x1000, 0x33d5bf5b),
    ROM_REGION(0x2000, 0x89 | MEMREGION_DISPOSE),
    ROM_LOAD("c3", 0x0000, 0x1000, 0xac2a61bc), ROM_LOAD("d3", 0x1000, 0x1000, 0x81fe85d7),
    ROM_REGION(0x3000, 0x8A | MEMREGION_DISPOSE),
    ROM_LOAD("d17", 0x0000, 0x1000, 0xa73b6483), ROM_LOAD("d18", 0x1000, 0x1000, 0x7d622550),
    ROM_LOAD("d20", 0x2000, 0x1000, 0x2fcb4f26),
    ROM_LIST_END(),
};

// The sound ROMs are the same as in the set above, with equal checksums. The character files are
// half size, 0x800 bytes, and cover codes 0 to 255; the second still loads at 0x1000, since
// charlayout expects the other plane there.
const RomModule rom_blueprnj[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("bp_01.bin", 0x0000, 0x1000, 0x2e746693), ROM_LOAD("bp_02.bin", 0x1000, 0x1000, 0xa0eb0b8e),
    ROM_LOAD("bp_03.bin", 0x2000, 0x1000, 0xc34981bb), ROM_LOAD("bp_04.bin", 0x3000, 0x1000, 0x525e77b5),
    ROM_LOAD("bp_05.bin", 0x4000, 0x1000, 0x431a015f),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("3u", 0x0000, 0x1000, 0xfd38777a), ROM_LOAD("3v", 0x2000, 0x1000, 0x33d5bf5b),
    ROM_REGION(0x2000, 0x89 | MEMREGION_DISPOSE),
    ROM_LOAD("bp_09.bin", 0x0000, 0x0800, 0x43718c34), ROM_LOAD("bp_08.bin", 0x1000, 0x0800, 0xd3ce077d),
    ROM_REGION(0x3000, 0x8A | MEMREGION_DISPOSE),
    ROM_LOAD("bp_10.bin", 0x0000, 0x1000, 0x83da108f), ROM_LOAD("bp_11.bin", 0x1000, 0x1000, 0xb440f32f),
    ROM_LOAD("bp_12.bin", 0x2000, 0x1000, 0x23026765),
    ROM_LIST_END(),
};

// The sixth program ROM fills 0x5000 to 0x5FFF, which is why the shared map runs to 0x5FFF
// although the Blue Print sets end at 0x4FFF. In the character region r10 goes first and r9
// second; swapping them would exchange the two planes.
const RomModule rom_saturn[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("r1", 0x0000, 0x1000, 0x18a6d68e), ROM_LOAD("r2", 0x1000, 0x1000, 0xa7dd2665),
    ROM_LOAD("r3", 0x2000, 0x1000, 0xb9cfa791), ROM_LOAD("r4", 0x3000, 0x1000, 0xc5a997e7),
    ROM_LOAD("r5", 0x4000, 0x1000, 0x43444d00), ROM_LOAD("r6", 0x5000, 0x1000, 0x4d4821f6),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("r7", 0x0000, 0x1000, 0xdd43e02f), ROM_LOAD("r8", 0x2000, 0x1000, 0x7f9d0877),
    ROM_REGION(0x2000, 0x89 | MEMREGION_DISPOSE),
    ROM_LOAD("r10", 0x0000, 0x1000, 0x35987d61), ROM_LOAD("r9", 0x1000, 0x1000, 0xca6a7fda),
    ROM_REGION(0x3000, 0x8A | MEMREGION_DISPOSE),
    ROM_LOAD("r11", 0x0000, 0x1000, 0x6e4e6e5d), ROM_LOAD("r12", 0x1000, 0x1000, 0x46fc049e),
    ROM_LOAD("r13", 0x2000, 0x1000, 0x8b3e8c32),
    ROM_LIST_END(),
};

}  // namespace

constexpr uint32_t BLUEPRNT_FLAGS = 0x6;

// The parent of the other two entries, which take its address, so it is defined before them. The
// null after the input list means that no game init hook is run.
extern const GameEntry driver_blueprnt = {"blueprnt", &driver_root, "blueprnt", "Blue Print (Midway)", "1982",
                                          "[Zilec] Bally Midway", &machine_blueprnt, input_ports_blueprnt, nullptr,
                                          rom_blueprnt, BLUEPRNT_FLAGS};
extern const GameEntry driver_blueprnj = {"blueprnt", &driver_blueprnt, "blueprnj", "Blue Print (Jaleco)", "1982",
                                          "[Zilec] Jaleco", &machine_blueprnt, input_ports_blueprnt, nullptr,
                                          rom_blueprnj, BLUEPRNT_FLAGS};
// Listed under Blue Print for the shared hardware, but with its own inputs and with no ROM file in
// common.
extern const GameEntry driver_saturn = {"blueprnt", &driver_blueprnt, "saturn", "Saturn", "1983", "[Zilec] Jaleco",
                                        &machine_blueprnt, input_ports_saturn, nullptr, rom_saturn, BLUEPRNT_FLAGS};
