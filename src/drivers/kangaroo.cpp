// Funky Fish and Kangaroo: a Z80 drawing two 4-bit bitmap layers, by hand
// and with its blitter, and a second Z80 playing an AY-3-8910 from a sound
// latch. No checksums are known for these files; the loader checks names and
// lengths.
#include "drivers/kangaroo.h"

#include "boardvideo/kangaroo.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"

namespace {

// Describes a two-processor machine and the four game entries that share it. The main Z80 draws
// through write handlers, reads its controls from memory addresses and passes sound commands
// through a latch. The second Z80 picks them up at its own address and drives the sound chip
// through I/O ports. The entries differ in their ROM lists and titles, so a change to the maps,
// the machine or the inputs affects all four.
const ReadRange readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0xC000, 0xDFFF, MAP_BANK1},
    {0xE000, 0xE3FF, MAP_RAM},
    {0xE400, 0xE400, read_input_port_3_r},
    {0xEC00, 0xEC00, read_input_port_0_r},
    {0xED00, 0xED00, read_input_port_1_r},
    {0xEE00, 0xEE00, read_input_port_2_r},
    {0xEF00, 0xEF00, kangaroo_ef00_r},
    {},
};

// Several addresses mean different things by direction: 0xEC00 reads the coins but writes the
// sound latch, and 0xED00 reads the first player but writes the coin counter. Video memory has no
// entry in the read table, so the program can only write it.
const WriteRange writemem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x8000, 0xBFFF, kangaroo_videoram_w},
    {0xC000, 0xDFFF, MAP_ROM},
    {0xE000, 0xE3FF, MAP_RAM},
    {0xE800, 0xE807, kangaroo_blitter_w},
    {0xE808, 0xE808, kangaroo_bank_w},
    {0xE809, 0xE809, kangaroo_video_control_w},
    {0xE80A, 0xE80A, kangaroo_color_w},
    {0xEC00, 0xEC00, write_sound_latch1_w},
    {0xED00, 0xED00, kangaroo_coin_counter_w},
    {0xEF00, 0xEFFF, kangaroo_ef00_w},
    {},
};

// 0x6000 reads the same latch that the main processor writes at 0xEC00, the only link between the
// two maps.
const ReadRange sound_readmem[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0x6000, 0x6000, read_sound_latch1_r},
    {},
};

// No chip is mapped in memory here. The sound chip is reached through the port table below.
const WriteRange sound_writemem[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {},
};

// These are 16-bit port numbers. Cut to 8 bits, 0x7000 and 0x8000 would both become 0x00, and data
// could no longer be told from address.
const PortWriteRange sound_writeport[] = {
    {0x7000, 0x7000, AY8910_data_0_w},
    {0x8000, 0x8000, AY8910_address_0_w},
    {},
};

// One chip at half the clock of the processors. The four null callbacks leave its I/O ports
// unconnected.
const AY8910Config ay8910_interface = {1, 1250000, {50}, {nullptr}, {nullptr}, {nullptr}, {nullptr}};

// No graphics decode list is set, since the picture is built in bitmaps and not from tiles.
constexpr MachineDescription make_machine() {
    MachineDescription m;
    // One interrupt a frame, raised by the general handler.
    m.cpu[0] = CpuSlot{CPU_Z80, 2500000, readmem, writemem, nullptr, nullptr, interrupt_gen_irq, 1, nullptr, 0,
                       nullptr};
    // CPU_16BIT_PORTS_FLAG is needed for sound_writeport to match. This processor also gets one
    // interrupt a frame.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG | CPU_16BIT_PORTS_FLAG,
                       2500000,
                       sound_readmem,
                       sound_writemem,
                       nullptr,
                       sound_writeport,
                       interrupt_gen_irq,
                       1,
                       nullptr,
                       0,
                       nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = kangaroo_machine_start;
    m.screen_width = 256;
    m.screen_height = 256;
    // Cuts 8 lines at the top and at the bottom, leaving 256 x 240.
    m.visible_area = {0, 255, 8, 247};
    m.total_colors = 24;
    // No colour table: pixels name one of the 24 pens directly.
    m.color_table_len = 0;
    m.vh_init_palette = kangaroo_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    // The map gives no pointer for video memory, so the video code has to keep the storage itself,
    // from this start to the stop.
    m.vh_start = kangaroo_video_start;
    m.vh_stop = kangaroo_video_stop;
    m.vh_update = kangaroo_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    return m;
}

using namespace port_templates;

// The bit is set when the switch is off, so with all eight off the port reads 0xFF.
#define UNKNOWN_SWITCH(m) label(m, m, "Unknown"), choice(m, "Off"), choice(0x00, "On")
// The default is 0 for each bit, so right and the button together read 0x11.
#define PLAYER_CONTROLS(p)                                                                                     \
    bit(0x01, 0x00, IPT_JOYSTICK_RIGHT | (p)), bit(0x02, 0x00, IPT_JOYSTICK_LEFT | (p)),                       \
        bit(0x04, 0x00, IPT_JOYSTICK_UP | (p)), bit(0x08, 0x00, IPT_JOYSTICK_DOWN | (p)),                      \
        bit(0x10, 0x00, IPT_BUTTON1 | (p)), bit(0xE0, 0x00, IPT_UNKNOWN)

}  // namespace

// Port 0 the coins and starts, ports 1 and 2 the players' controls (active
// high), port 3 (0xE400) the switches.
const InputPortTemplate input_ports_kangaroo[] = {
    PORT_START, bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_COIN2), bit(0x04, 0x00, IPT_START1),
    bit(0x08, 0x00, IPT_START2), bit(0x10, 0x00, IPT_SERVICE), bit(0x20, 0x00, IPT_TILT),
    bit(0xC0, 0x00, IPT_UNKNOWN),
    PORT_START, PLAYER_CONTROLS(0),
    PORT_START, PLAYER_CONTROLS(IPF_PLAYER2),
    PORT_START, UNKNOWN_SWITCH(0x01), UNKNOWN_SWITCH(0x02), UNKNOWN_SWITCH(0x04), UNKNOWN_SWITCH(0x08),
    UNKNOWN_SWITCH(0x10), UNKNOWN_SWITCH(0x20), UNKNOWN_SWITCH(0x40), UNKNOWN_SWITCH(0x80),
    LIST_END,
};

#undef PLAYER_CONTROLS
#undef UNKNOWN_SWITCH

// One object for all four entries, and not const.
MachineDescription machine_kangaroo = make_machine();

namespace {

// The set name becomes part of each file name: g as kangaroo gives "kangaroo.81.0". The first six
// files fill 0x0000 to 0x5FFF as mapped. The last two lie beyond the 64K a Z80 can address, and
// each is as large as the bank window at 0xC000.
#define KANGAROO_ROMS(g, EXTRA)                                                                      \
    const RomModule rom_##g[] = {ROM_REGION(0x14000, MEMREGION_CPU1),                                \
                                 ROM_LOAD(#g ".81.0", 0x0000, 0x1000, 0),                            \
                                 ROM_LOAD(#g ".81.1", 0x1000, 0x1000, 0),                            \
                                 ROM_LOAD(#g ".81.2", 0x2000, 0x1000, 0),                            \
                                 ROM_LOAD(#g ".81.3", 0x3000, 0x1000, 0),                            \
                                 ROM_LOAD(#g ".81.4", 0x4000, 0x1000, 0),                            \
                                 ROM_LOAD(#g ".81.5", 0x5000, 0x1000, 0),                            \
                                 ROM_LOAD(#g ".81.6", 0x10000, 0x2000, 0),                           \
                                 ROM_LOAD(#g ".81.7", 0x12000, 0x2000, 0),                           \
                                 ROM_REGION(0x10000, MEMREGION_CPU2),                                \
                                 ROM_LOAD(#g ".82.0", 0x0000, 0x1000, 0),                            \
                                 EXTRA ROM_LIST_END()};
#define NO_EXTRA
// The closing comma is part of the macro, because EXTRA stands directly before the list end.
#define MCU_REGION(g) ROM_REGION(0x800, MEMREGION_CPU3), ROM_LOAD(#g ".83.0", 0x0000, 0x0800, 0),

// Funky Fish is the one set without the third region.
KANGAROO_ROMS(fnkyfish, NO_EXTRA)
KANGAROO_ROMS(kangaroo, MCU_REGION(kangaroo))
KANGAROO_ROMS(kangaroa, MCU_REGION(kangaroa))
KANGAROO_ROMS(kangarob, MCU_REGION(kangarob))

#undef MCU_REGION
#undef NO_EXTRA
#undef KANGAROO_ROMS

constexpr uint32_t ROT = 5;  // turned right: swap plus flip x

}  // namespace

// The null pointer is the game initialiser: these entries need no setup beyond that of the
// machine.
extern const GameEntry driver_fnkyfish = {"kangaroo", &driver_root, "fnkyfish", "Funky Fish", "1981",
                                          "Sun Electronics", &machine_kangaroo, input_ports_kangaroo, nullptr,
                                          rom_fnkyfish, ROT | GAME_BROKEN};
// Stands before the two entries that name it as parent.
extern const GameEntry driver_kangaroo = {"kangaroo", &driver_root, "kangaroo", "Kangaroo", "1982",
                                          "Sun Electronics", &machine_kangaroo, input_ports_kangaroo, nullptr,
                                          rom_kangaroo, ROT | GAME_BROKEN};
// Has its own ROM list but the machine and inputs of its parent.
extern const GameEntry driver_kangaroa = {"kangaroo", &driver_kangaroo, "kangaroa", "Kangaroo (Atari)", "1982",
                                          "[Sun Electronics] (Atari license)", &machine_kangaroo,
                                          input_ports_kangaroo, nullptr, rom_kangaroa, ROT | GAME_BROKEN};
// Its files follow the same naming pattern, with its own set name as the prefix.
extern const GameEntry driver_kangarob = {"kangaroo", &driver_kangaroo, "kangarob", "Kangaroo (bootleg)", "1982",
                                          "bootleg", &machine_kangaroo, input_ports_kangaroo, nullptr, rom_kangarob,
                                          ROT | GAME_BROKEN};
