// The Route 16 and Stratovox boards: two Z80s at 2.5 MHz, each writing its
// own bitmap plane, sharing 1 KB of RAM; an AY-3-8910 on the first CPU's
// ports, a DAC on the second and, on Stratovox, an SN76477 set through the
// AY's port A. The screen is turned 270 degrees. route16b's, stratvxb's and
// speakres's files have no known names or checksums: each is named
// <game>.<region>.<n> at the places of its parent's and checked by its length.
#include "drivers/route16.h"

#include "boardvideo/route16.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "soundchips/sn76477.h"

// Describes the two boards as tables that the emulator core reads: address maps, sound chip
// settings, switch and control lists and ROM lists. The game entries at the end tie these
// together, each pointing to a machine, an input list, a set-up function and a ROM list. Both
// machines come from make_route16 and share their CPU maps, differing only in sound chips. What
// else differs hangs on the global route16_hardware, which the set-up functions here set to 1 for
// the Route 16 games and 0 for the Stratovox ones.
void route16_init() { route16_hardware = 1; }
// Has the same effect as route16_init. The bootleg's entry uses this one, so a new set-up step for
// both games has to go into both functions.
void route16_set_route16_flag() { route16_hardware = 1; }
// Writes 0 outright instead of relying on a starting value, because the flag is a global and would
// keep a 1 set earlier in the same run.
void stratvox_init() { route16_hardware = 0; }

namespace {

// Both ends of a range are included, and the empty row ends the table. The three input rows give
// the blocks of the input list in order: the first PORT_START block is read at 0x4800, the second
// at 0x5000, the third at 0x5800.
const ReadRange cpu1_readmem[] = {
    {0x0000, 0x2FFF, MAP_ROM},
    {0x4000, 0x43FF, route16_sharedram_r},
    {0x4800, 0x4800, read_input_port_0_r},
    {0x5000, 0x5000, read_input_port_1_r},
    {0x5800, 0x5800, read_input_port_2_r},
    {0x8000, 0xBFFF, route16_videoram1_r},
    {},
};

// An address after a handler names the pointer that receives the start of that range, and a second
// one receives its length. The shared RAM and the bitmap size are registered here only, so the
// second CPU's map depends on these rows.
const WriteRange cpu1_writemem[] = {
    {0x0000, 0x2FFF, MAP_ROM},
    {0x4000, 0x43FF, route16_sharedram_w, &route16_sharedram},
    {0x4800, 0x4800, route16_out0_w},
    {0x5000, 0x5000, route16_out1_w},
    {0x8000, 0xBFFF, route16_videoram1_w, &route16_videoram1, &route16_videoram_size},
    {0xC000, 0xC000, MAP_RAM},
    {},
};

// These port numbers need all 16 address bits: cut to eight, 0x6800 and 0x6900 would both be 0x00
// and the two rows could not be told apart. The register number goes to 0x6900, then its value to
// 0x6800.
const PortWriteRange cpu1_writeport[] = {
    {0x6800, 0x6800, AY8910_data_0_w},
    {0x6900, 0x6900, AY8910_address_0_w},
    {},
};

// There is no input row, so this CPU can learn of the controls only through the shared RAM at
// 0x4000, which it sees at the same addresses as the first CPU.
const ReadRange cpu2_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x4000, 0x43FF, route16_sharedram_r},
    {0x8000, 0xBFFF, route16_videoram2_r},
    {},
};

// The shared RAM row repeats the handler without a pointer, since the first CPU's map has
// registered it. The second bitmap gets a pointer but no size: it spans 0x4000 bytes like the
// first, so the two ranges must stay equal in length.
const WriteRange cpu2_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x2800, 0x2800, dac0_unipolar_w},
    {0x4000, 0x43FF, route16_sharedram_w},
    {0x8000, 0xBFFF, route16_videoram2_w, &route16_videoram2},
    {0xC000, 0xC1FF, MAP_NOP},
    {},
};

// One chip at half the CPU clock. Both machines use this record, so a write to port A reaches
// stratvox_sn76477_w on Route 16 too, although only Stratovox lists an SN76477.
const AY8910Config route16_ay8910_interface = {1, 1250000, {50}, {}, {}, {stratvox_sn76477_w}, {}};

// Values are in plain units, so 47000.0 is a 47 kilohm resistor and 2.2e-6 a 2.2 microfarad
// capacitor. They are matched to fields by position: dropping one would shift all that follow.
const SN76477Config stratvox_sn76477_interface = {
    1,     {50},  {47000.0}, {150000.0}, {1e-9},     {3300000.0}, {1e-6},     {4700.0},  {200000.0},
    {55000.0}, {5.0 / 6.0}, {22e-9}, {100000.0}, {5.0}, {75000.0}, {1e-6}, {2.2e-6}, {4700.0}};

const DACConfig stratvox_dac_interface = {1, {50}};

// Fills in a machine from the type's own defaults and sets only what these boards need. There is
// no graphics decode table, because the picture is drawn from the two bitmaps and not from tiles.
constexpr MachineDescription make_route16(bool stratovox) {
    MachineDescription m;
    // CPU_16BIT_PORTS_FLAG goes with cpu1_writeport, whose ports differ only in the high byte.
    // This CPU gets one interrupt a frame.
    m.cpu[0] = CpuSlot{CPU_Z80 | CPU_16BIT_PORTS_FLAG, 2500000, cpu1_readmem, cpu1_writemem, nullptr,
                       cpu1_writeport, interrupt_gen_irq, 1, nullptr, 0, nullptr};
    // With no interrupt generator and no port tables, this CPU works by itself from its program
    // and whatever it finds in the shared RAM.
    m.cpu[1] = CpuSlot{CPU_Z80, 2500000, cpu2_readmem, cpu2_writemem, nullptr, nullptr, nullptr, 0, nullptr, 0, nullptr};
    m.frames_per_second = 57.0f;
    m.vblank_duration = 2500;
    // With one slice a frame, a CPU may run about 43,860 cycles (2,500,000 / 57) before the other
    // has its turn, unless something ends the slice sooner. This matters for any hand-over through
    // the shared RAM.
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 0, 255};
    m.total_colors = 8;
    m.color_table_len = 0;
    m.vh_init_palette = route16_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = route16_vh_start;
    m.vh_stop = route16_vh_stop;
    m.vh_update = route16_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &route16_ay8910_interface};
    // Slot 0 is common to both boards. Route 16 leaves slots 1 and 2 at their defaults.
    if (stratovox) {
        m.sound[1] = SoundSlot{SOUND_SN76477, &stratvox_sn76477_interface};
        m.sound[2] = SoundSlot{SOUND_DAC, &stratvox_dac_interface};
    }
    return m;
}

using namespace port_templates;

// The top three switches, masks 0x20, 0x40 and 0x80, are alike in both games apart from the last
// one's title. The lists that use this must keep their own switches within 0x1F.
#define ROUTE16_DIP_TAIL(demo)                                                                                \
    label(0x20, 0x20, "Cabinet"), choice(0x20, "Upright"), choice(0x00, "Cocktail"),                          \
        label(0x40, 0x00, "Flip Screen"), choice(0x00, "Off"), choice(0x40, "On"), label(0x80, 0x00, demo),   \
        choice(0x00, "Off"), choice(0x80, "On")

}  // namespace

// Controls rest at 0 and set their bit when pressed. With the default switches the first port
// reads 0x20, from the upright cabinet alone. Coinage has two bits but three choices: 0x18 is not
// offered.
const InputPortTemplate input_ports_route16[] = {
    PORT_START,
    label(0x01, 0x00, "Lives"),
    choice(0x00, "3"),
    choice(0x01, "5"),
    label(0x02, 0x00, "Unknown"),
    choice(0x00, "Off"),
    choice(0x02, "On"),
    label(0x04, 0x00, "Unknown"),
    choice(0x00, "Off"),
    choice(0x04, "On"),
    label(0x18, 0x00, "Coinage"),
    choice(0x08, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x10, "1 Coin/2 Credits"),
    ROUTE16_DIP_TAIL("Demo Sounds"),

    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_RIGHT | WAY4),
    bit(0x02, 0x00, IPT_JOYSTICK_LEFT | WAY4),
    bit(0x04, 0x00, IPT_JOYSTICK_UP | WAY4),
    bit(0x08, 0x00, IPT_JOYSTICK_DOWN | WAY4),
    bit(0x10, 0x00, IPT_BUTTON1),
    bit(0x20, 0x00, IPT_UNUSED),
    label(0x40, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x00, "Off"),
    choice(0x40, "On"),
    bit(0x80, 0x00, IPT_COIN1),

    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_RIGHT | IPF_PLAYER2 | WAY4),
    bit(0x02, 0x00, IPT_JOYSTICK_LEFT | IPF_PLAYER2 | WAY4),
    bit(0x04, 0x00, IPT_JOYSTICK_UP | IPF_PLAYER2 | WAY4),
    bit(0x08, 0x00, IPT_JOYSTICK_DOWN | IPF_PLAYER2 | WAY4),
    bit(0x10, 0x00, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x20, 0x00, IPT_UNUSED),
    bit(0x40, 0x00, IPT_START2),
    bit(0x80, 0x00, IPT_START1),
    LIST_END,
};

// The blocks must keep the same order as Route 16's, since both games read them through
// cpu1_readmem. The wave setting is the two-bit field plus 2: 0x08 is field value 2, hence wave 4.
const InputPortTemplate input_ports_stratvox[] = {
    PORT_START,
    label(0x01, 0x00, "Lives"),
    choice(0x00, "3"),
    choice(0x01, "5"),
    label(0x02, 0x00, "Replenish Astronouts"),
    choice(0x00, "No"),
    choice(0x02, "Yes"),
    label(0x0C, 0x00, "2 Attackers At Wave"),
    choice(0x00, "2"),
    choice(0x04, "3"),
    choice(0x08, "4"),
    choice(0x0C, "5"),
    label(0x10, 0x00, "Astronauts Kidnapped"),
    choice(0x10, "Less Often"),
    choice(0x00, "More Often"),
    ROUTE16_DIP_TAIL("Demo Voices"),

    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_RIGHT),
    bit(0x02, 0x00, IPT_JOYSTICK_LEFT),
    bit(0x04, 0x00, IPT_UNUSED),
    bit(0x08, 0x00, IPT_UNUSED),
    bit(0x10, 0x00, IPT_BUTTON1),
    bit(0x20, 0x00, IPT_UNUSED),
    bit(0x40, 0x00, IPT_COIN2),
    bit(0x80, 0x00, IPT_COIN1),

    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x02, 0x00, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0x04, 0x00, IPT_UNUSED),
    bit(0x08, 0x00, IPT_UNUSED),
    bit(0x10, 0x00, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x20, 0x00, IPT_UNUSED),
    bit(0x40, 0x00, IPT_START2),
    bit(0x80, 0x00, IPT_START1),
    LIST_END,
};

#undef ROUTE16_DIP_TAIL

// Entries hold the address of these objects, so a parent and its clones share one machine and a
// change made through one is seen by the others.
MachineDescription machine_route16 = make_route16(false);
MachineDescription machine_stratvox = make_route16(true);

namespace {

// Fills the 0x200-byte PROM region with two 256-byte files and also closes the list, so it has to
// come last.
#define R16_PROMS(a, ca, b, cb) \
    ROM_REGION(0x200, MEMREGION_PROMS), ROM_LOAD(a, 0x000, 0x100, ca), ROM_LOAD(b, 0x100, 0x100, cb), ROM_LIST_END()

// Six files of 0x800 bytes fill 0x0000 to 0x2FFF and four fill 0x0000 to 0x1FFF, the ROM ranges in
// the two CPU maps.
const RomModule rom_route16[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("route16.a0", 0x0000, 0x0800, 0x8f9101bd),
    ROM_LOAD("route16.a1", 0x0800, 0x0800, 0x389bc077),
    ROM_LOAD("route16.a2", 0x1000, 0x0800, 0x1065a468),
    ROM_LOAD("route16.a3", 0x1800, 0x0800, 0x0b1987f3),
    ROM_LOAD("route16.a4", 0x2000, 0x0800, 0xf67d853a),
    ROM_LOAD("route16.a5", 0x2800, 0x0800, 0xd85cf758),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("route16.b0", 0x0000, 0x0800, 0x0f9588a7),
    ROM_LOAD("route16.b1", 0x0800, 0x0800, 0x2b326cf9),
    ROM_LOAD("route16.b2", 0x1000, 0x0800, 0x529cad13),
    ROM_LOAD("route16.b3", 0x1800, 0x0800, 0x3bd8b899),
    R16_PROMS("pr09", 0x08793ef7, "pr10", 0x08793ef7),
};

// A checksum of 0 stands for one that is not known. The last number in a program file's name gives
// its place: number 5 loads at 5 * 0x800 = 0x2800.
const RomModule rom_route16b[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("route16b.81.0", 0x0000, 0x0800, 0),
    ROM_LOAD("route16b.81.1", 0x0800, 0x0800, 0),
    ROM_LOAD("route16b.81.2", 0x1000, 0x0800, 0),
    ROM_LOAD("route16b.81.3", 0x1800, 0x0800, 0),
    ROM_LOAD("route16b.81.4", 0x2000, 0x0800, 0),
    ROM_LOAD("route16b.81.5", 0x2800, 0x0800, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("route16b.82.0", 0x0000, 0x0800, 0),
    ROM_LOAD("route16b.82.1", 0x0800, 0x0800, 0),
    ROM_LOAD("route16b.82.2", 0x1000, 0x0800, 0),
    ROM_LOAD("route16b.82.3", 0x1800, 0x0800, 0),
    R16_PROMS("route16b.91.0", 0, "route16b.91.1", 0),
};

// The second program is half as long as Route 16's: its two files end at 0x0FFF, although the
// shared map marks ROM up to 0x1FFF.
const RomModule rom_stratvox[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("ls01.bin", 0x0000, 0x0800, 0xbf4d582e),
    ROM_LOAD("ls02.bin", 0x0800, 0x0800, 0x16739dd4),
    ROM_LOAD("ls03.bin", 0x1000, 0x0800, 0x083c28de),
    ROM_LOAD("ls04.bin", 0x1800, 0x0800, 0xb0927e3b),
    ROM_LOAD("ls05.bin", 0x2000, 0x0800, 0xccd25c4e),
    ROM_LOAD("ls06.bin", 0x2800, 0x0800, 0x07a907a7),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("ls07.bin", 0x0000, 0x0800, 0x4d333985),
    ROM_LOAD("ls08.bin", 0x0800, 0x0800, 0x35b753fc),
    R16_PROMS("pr09", 0x08793ef7, "pr10", 0x08793ef7),
};

// Takes a string literal, which the compiler joins to each suffix: "speakres" gives
// "speakres.81.0". R16_PROMS is expanded where this macro is used, so it must stay defined until
// after the last use.
#define STRATVOX_DATA(g)                                                                                       \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x0000, 0x0800, 0),                               \
        ROM_LOAD(g ".81.1", 0x0800, 0x0800, 0), ROM_LOAD(g ".81.2", 0x1000, 0x0800, 0),                         \
        ROM_LOAD(g ".81.3", 0x1800, 0x0800, 0), ROM_LOAD(g ".81.4", 0x2000, 0x0800, 0),                         \
        ROM_LOAD(g ".81.5", 0x2800, 0x0800, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                            \
        ROM_LOAD(g ".82.0", 0x0000, 0x0800, 0), ROM_LOAD(g ".82.1", 0x0800, 0x0800, 0),                         \
        R16_PROMS(g ".91.0", 0, g ".91.1", 0)

const RomModule rom_stratvxb[] = {STRATVOX_DATA("stratvxb")};
const RomModule rom_speakres[] = {STRATVOX_DATA("speakres")};

#undef STRATVOX_DATA
#undef R16_PROMS

}  // namespace

// A const object is private to its source file unless marked extern, and the entries must be
// visible to others. A parent has to be defined above its clones here, since they take its
// address.
extern const GameEntry driver_route16 = {"route16", &driver_root, "route16", "Route 16", "1981",
                                         "Tehkan/Sun (Centuri license)", &machine_route16, input_ports_route16,
                                         route16_init, rom_route16, 6};
extern const GameEntry driver_route16b = {"route16", &driver_route16, "route16b", "Route 16 (bootleg)", "1981",
                                          "bootleg", &machine_route16, input_ports_route16, route16_set_route16_flag,
                                          rom_route16b, 6};
extern const GameEntry driver_stratvox = {"route16", &driver_root, "stratvox", "Stratovox", "1980", "Taito",
                                          &machine_stratvox, input_ports_stratvox, stratvox_init, rom_stratvox, 6};
extern const GameEntry driver_stratvxb = {"route16", &driver_stratvox, "stratvxb", "Stratovox (bootleg)", "1980",
                                          "bootleg", &machine_stratvox, input_ports_stratvox, stratvox_init,
                                          rom_stratvxb, 6};
extern const GameEntry driver_speakres = {"route16", &driver_stratvox, "speakres", "Speak & Rescue", "????",
                                          "<unknown>", &machine_stratvox, input_ports_stratvox, stratvox_init,
                                          rom_speakres, 6};
