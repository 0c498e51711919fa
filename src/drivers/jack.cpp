// Jack the Giantkiller board: a Z80 at 3 MHz taking an IRQ each frame, a
// sound Z80 at 1.5 MHz woken by each command with an IRQ, and one
// AY-3-8910 whose port A reads the command latch and port B a counter of
// the sound CPU's cycles. Jack, its sets, Treasure Hunt, Zzyzzyxx, Brix,
// Freeze and Super Casino. Only the first Jack set has known checksums; the
// others' files are named by region and checked by length.
#include "drivers/jack.h"

#include "boardvideo/jack.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/paletteram.h"

// Runs a family of games on one shared machine description; they differ in ROM files, input lists
// and the rate of one timer. The main CPU writes a sound command, which is latched and interrupts
// the sound CPU. The sound CPU then reads the latch through port A of its sound chip and times its
// music from port B, where jack_timer_r scales its cycle count. The divisor is a global that
// outlives a game, so each game entry names an init function that sets it.
int32_t jack_timer_divisor = 128;

// The latch is filled before the interrupt is raised, so the sound CPU finds the new command when
// it answers. This is the only source of interrupts for that CPU, as its slot in the machine asks
// for none per frame.
void jack_sound_command_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, -1000);
}

// Reached through the sound chip's port B, so the active CPU is the sound CPU and its own cycles
// are counted. With divisor 128, cycle 40000 gives 312, which wraps to 56; with 16 it gives 2500,
// which wraps to 196. The full count of 256 steps lasts 32768 cycles, about 22 ms at 1.5 MHz, or
// 4096 cycles, under 3 ms, with 16.
uint32_t jack_timer_r(uint32_t) {
    // A divisor of zero or less is treated as 1, which keeps the division defined.
    const int divisor = jack_timer_divisor > 0 ? jack_timer_divisor : 1;
    return static_cast<uint32_t>(active_cpu_total_cycles() / divisor) & 0xFFu;
}

// Sets the value again although it equals the initial one, because a Zzyzzyxx game run earlier in
// the same process leaves 16 behind.
void jack_init() { jack_timer_divisor = 128; }
// Eight times faster than the others: the timer steps every 16 sound CPU cycles.
void zzyzzyxx_init() { jack_timer_divisor = 16; }
void treahunt_init() { jack_timer_divisor = 128; }

namespace {

// Input ports 0 to 5 follow in order from 0xB500. Video and colour RAM are read back as one block
// from 0xB800, while the palette at 0xB600 has no read entry. The program ROM is split, with RAM
// and registers between 0x4000 and 0xBFFF.
const ReadRange jack_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x5FFF, MAP_RAM},
    {0xB000, 0xB07F, MAP_RAM},
    {0xB500, 0xB500, read_input_port_0_r},
    {0xB501, 0xB501, read_input_port_1_r},
    {0xB502, 0xB502, read_input_port_2_r},
    {0xB503, 0xB503, read_input_port_3_r},
    {0xB504, 0xB504, read_input_port_4_r},
    {0xB505, 0xB505, read_input_port_5_r},
    {0xB506, 0xB507, jack_flipscreen_r},
    {0xB800, 0xBFFF, MAP_RAM},
    {0xC000, 0xFFFF, MAP_ROM},
    {},
};

// The entries with pointers give the video code the place and size of its RAM. Video and colour
// writes pass through the generic handlers rather than plain RAM. Each of the 32 palette bytes
// stands for one of the machine's 32 colours.
const WriteRange jack_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x5FFF, MAP_RAM},
    {0xB000, 0xB07F, MAP_RAM, &spriteram, &spriteram_size},
    {0xB400, 0xB400, jack_sound_command_w},
    {0xB506, 0xB507, jack_flipscreen_w},
    {0xB600, 0xB61F, jack_palette_w, &palette_ram},
    {0xB800, 0xBBFF, generic_videoram_w, &videoram, &videoram_size},
    {0xBC00, 0xBFFF, generic_colorram_w, &colorram},
    {0xC000, 0xFFFF, MAP_ROM},
    {},
};

// The map leaves room for 0x2000 bytes of program, although the sets load 0x1000.
const ReadRange jack_sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {},
};

// Writes to 0x6000 to 0x6FFF are accepted and dropped.
const WriteRange jack_sound_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0x6000, 0x6FFF, MAP_NOP},
    {},
};

// Data reads go through the chip's selected register. To get a command the program first selects
// register 14 (port A) by a write to port 0x80, then reads 0x40; register 15 gives the timer the
// same way.
const PortReadRange jack_sound_readport[] = {
    {0x40, 0x40, AY8910_data_0_r},
    {},
};

// The register number goes to 0x80 first, then its value to 0x40; the chip keeps the selection
// between accesses.
const PortWriteRange jack_sound_writeport[] = {
    {0x40, 0x40, AY8910_data_0_w},
    {0x80, 0x80, AY8910_address_0_w},
    {},
};

// Two planes, one in each half of the region: 0x10000 bits are 0x2000 bytes, and 1024 tiles of 64
// bits fill that exactly. Row 3 of tile 5 starts at bit 5 * 64 + 24 = 344, so its bytes are 0x002B
// and 0x202B.
constexpr GraphicsLayout make_char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 1024;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 0x10000;
    for (int i = 0; i < 8; i++) l.xoffset[i] = static_cast<uint32_t>(i), l.yoffset[i] = 8u * i;
    l.charincrement = 64;
    return l;
}

constexpr GraphicsLayout char_layout = make_char_layout();

// 8 colours of 4 pens use all 32 entries of the colour table.
const GraphicsDecodeEntry jack_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 8},
    {},
};

// One chip at the sound CPU's own clock rate. Its port A reads the command latch and port B the
// timer; the empty lists mean that nothing is attached to port writes.
const AY8910Config jack_ay8910_interface = {1, 1500000, {100}, {read_sound_latch1_r}, {jack_timer_r}, {}, {}};

// The main CPU takes one interrupt a frame, while the sound CPU has neither a handler nor a count
// and waits for commands. No palette setup function is given, since the colours come from the
// program's own writes to palette RAM; the video attribute declares that they can change while
// running.
constexpr MachineDescription make_jack() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3000000, jack_readmem, jack_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 1500000, jack_sound_readmem, jack_sound_writemem,
                       jack_sound_readport, jack_sound_writeport, nullptr, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // 256 by 224 pixels: 16 lines are hidden at the top and 16 at the bottom of the 256-line
    // screen.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = jack_gfxdecodeinfo;
    m.total_colors = 32;
    m.color_table_len = 32;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = jack_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &jack_ay8910_interface};
    return m;
}

using namespace port_templates;

// Short forms that keep the control entries of the lists below on one line each.
constexpr uint32_t P1 = IPF_PLAYER1, P2 = IPF_PLAYER2;

}  // namespace

// Shared by all the games here, so a change to its maps, clocks or layouts reaches each of them.
// Anything particular to one game belongs in its init function, input list or ROM set.
MachineDescription machine_jack = make_jack();

// The groups are numbered from 0 in order and read at 0xB500 plus that number, so moving one
// changes what the program sees. Controls are active high, resting at 0. For switches, the second
// value of a label is the default: the first group starts as 0x00 and the second as 0x01, because
// only the cabinet switch there defaults to a set bit.
const InputPortTemplate input_ports_jack[] = {
    PORT_START,
    label(0x03, 0x00, "Coin B"),
    choice(0x03, "4 Coins/3 Credits"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x01, "1 Coin/2 Credits"),
    choice(0x02, "1 Coin/3 Credits"),
    label(0x0C, 0x00, "Coin A"),
    choice(0x08, "3 Coins/1 Credit"),
    choice(0x04, "2 Coins/1 Credit"),
    choice(0x0C, "4 Coins/3 Credits"),
    choice(0x00, "1 Coin/1 Credit"),
    label(0x10, 0x00, "Lives"),
    choice(0x00, "3"),
    choice(0x10, "5"),
    label(0x20, 0x00, "Bonus Life"),
    choice(0x00, "Every 10000"),
    choice(0x20, "10000 Only"),
    label(0x40, 0x00, "Difficulty"),
    choice(0x00, "Start on Level 1"),
    choice(0x40, "Start on Level 5"),
    label(0x80, 0x00, "Bullets per Bean Collected"),
    choice(0x00, "1"),
    choice(0x80, "2"),

    PORT_START,
    label(0x01, 0x01, "Cabinet"),
    choice(0x01, "Upright"),
    choice(0x00, "Cocktail"),
    label(0x02, 0x00, "Unknown"),
    choice(0x00, "Off"),
    choice(0x02, "On"),
    label(0x04, 0x00, "Unknown"),
    choice(0x00, "Off"),
    choice(0x04, "On"),
    label(0x08, 0x00, "Unknown"),
    choice(0x00, "Off"),
    choice(0x08, "On"),
    label(0x10, 0x00, "Unknown"),
    choice(0x00, "Off"),
    choice(0x10, "On"),
    label(0x20, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x00, "Off"),
    choice(0x20, "On"),
    label(0x40, 0x00, "Invulnerability", IPF_CHEAT_ONLY),
    choice(0x00, "Off"),
    choice(0x40, "On"),
    label(0x80, 0x00, "255 Lives", IPF_CHEAT_ONLY),
    choice(0x00, "Off"),
    choice(0x80, "On"),

    PORT_START,
    bit(0x01, 0x00, IPT_START1),
    bit(0x02, 0x00, IPT_START2),
    bit(0x1C, 0x00, IPT_UNKNOWN),
    bit(0x20, 0x00, IPT_COIN2),
    bit(0x40, 0x00, IPT_COIN1),
    bit(0x80, 0x00, IPT_UNKNOWN),

    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_UP | P1),
    bit(0x02, 0x00, IPT_JOYSTICK_DOWN | P1),
    bit(0x04, 0x00, IPT_JOYSTICK_RIGHT | P1),
    bit(0x08, 0x00, IPT_JOYSTICK_LEFT | P1),
    bit(0x10, 0x00, IPT_JOYSTICK_UP | P2),
    bit(0x20, 0x00, IPT_JOYSTICK_DOWN | P2),
    bit(0x40, 0x00, IPT_JOYSTICK_RIGHT | P2),
    bit(0x80, 0x00, IPT_JOYSTICK_LEFT | P2),

    PORT_START,
    bit(0x01, 0x00, IPT_BUTTON1 | P1),
    bit(0x02, 0x00, IPT_BUTTON2 | P1),
    bit(0xFC, 0x00, IPT_UNKNOWN),

    PORT_START,
    bit(0x01, 0x00, IPT_BUTTON1 | P2),
    bit(0x02, 0x00, IPT_BUTTON2 | P2),
    bit(0xFC, 0x00, IPT_UNKNOWN),
    LIST_END,
};

// The switches have their own meaning here, and the defaults come to 0x20 for the first group and
// 0x04 for the second. The controls keep Jack's up and down bits, but left and right are unused,
// there is one button each, and the first coin slot is on bit 5, where Jack has its second.
const InputPortTemplate input_ports_zzyzzyxx[] = {
    PORT_START,
    label(0x03, 0x00, "Coinage"),
    choice(0x01, "2 Coins/1 Credit"),
    choice(0x03, "4 Coins/3 Credits"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x02, "1 Coin/3 Credits"),
    label(0x04, 0x00, "Lives"),
    choice(0x04, "2"),
    choice(0x00, "3"),
    label(0x08, 0x00, "Start with 2 Credits"),
    choice(0x00, "Off"),
    choice(0x08, "On"),
    label(0x10, 0x00, "Demo Sounds"),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    label(0x20, 0x20, "Cabinet"),
    choice(0x20, "Upright"),
    choice(0x00, "Cocktail"),
    label(0x40, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x00, "Off"),
    choice(0x40, "On"),
    label(0x80, 0x00, "Free Play"),
    choice(0x00, "Off"),
    choice(0x80, "On"),

    PORT_START,
    label(0x03, 0x00, "Bonus Life"),
    choice(0x02, "Never"),
    choice(0x00, "10k/50k"),
    choice(0x01, "25k/100k"),
    choice(0x03, "100k/300k"),
    label(0x04, 0x04, "2nd Bonus Given"),
    choice(0x00, "Off"),
    choice(0x04, "On"),
    label(0x08, 0x00, "Starting Laps"),
    choice(0x00, "2"),
    choice(0x08, "3"),
    label(0x10, 0x00, "Difficulty of Pleasing Lola"),
    choice(0x00, "Easy"),
    choice(0x10, "Hard"),
    label(0x20, 0x00, "Show Intermissions"),
    choice(0x00, "No"),
    choice(0x20, "Yes"),
    label(0xC0, 0x00, "Extra Lives"),
    choice(0x00, "None"),
    choice(0x80, "4 under 4000 pts"),
    choice(0xC0, "6 under 4000 pts"),

    PORT_START,
    bit(0x01, 0x00, IPT_START1),
    bit(0x02, 0x00, IPT_START2),
    bit(0x1C, 0x00, IPT_UNKNOWN),
    bit(0x20, 0x00, IPT_COIN1),
    bit(0xC0, 0x00, IPT_UNKNOWN),

    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_UP | P1),
    bit(0x02, 0x00, IPT_JOYSTICK_DOWN | P1),
    bit(0x0C, 0x00, IPT_UNUSED),
    bit(0x10, 0x00, IPT_JOYSTICK_UP | P2),
    bit(0x20, 0x00, IPT_JOYSTICK_DOWN | P2),
    bit(0xC0, 0x00, IPT_UNUSED),

    PORT_START,
    bit(0x01, 0x00, IPT_BUTTON1 | P1),
    bit(0xFE, 0x00, IPT_UNKNOWN),

    PORT_START,
    bit(0x01, 0x00, IPT_BUTTON1 | P2),
    bit(0xFE, 0x00, IPT_UNKNOWN),
    LIST_END,
};

// Only the first group holds switches. The second has nothing but unknown bits, yet it must stay,
// or the start buttons and controls would slide down to the wrong addresses. The stick has right
// on bit 0 and left on bit 1, and the two buttons are in the opposite order to Jack's. The last
// group is equally empty, as no second player's controls are listed.
const InputPortTemplate input_ports_freeze[] = {
    PORT_START,
    label(0x01, 0x00, "Flip Screen"),
    choice(0x00, "Off"),
    choice(0x01, "On"),
    label(0x02, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x00, "Off"),
    choice(0x02, "On"),
    label(0x04, 0x00, "Difficulty"),
    choice(0x00, "Easy"),
    choice(0x04, "Hard"),
    label(0x08, 0x00, "Lives"),
    choice(0x00, "3"),
    choice(0x08, "5"),
    label(0x30, 0x00, "Bonus Life"),
    choice(0x00, "10000"),
    choice(0x10, "10000 40000"),
    choice(0x20, "10000 60000"),
    choice(0x30, "20000 100000"),
    label(0xC0, 0x00, "Coinage"),
    choice(0x80, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x40, "1 Coin/2 Credits"),
    choice(0xC0, "Free Play"),

    PORT_START,
    bit(0xFF, 0x00, IPT_UNKNOWN),

    PORT_START,
    bit(0x01, 0x00, IPT_START1),
    bit(0x02, 0x00, IPT_START2),
    bit(0x1C, 0x00, IPT_UNKNOWN),
    bit(0x20, 0x00, IPT_COIN1),
    bit(0xC0, 0x00, IPT_UNKNOWN),

    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_RIGHT | P1),
    bit(0x02, 0x00, IPT_JOYSTICK_LEFT | P1),
    bit(0xFC, 0x00, IPT_UNKNOWN),

    PORT_START,
    bit(0x01, 0x00, IPT_BUTTON2 | P1),
    bit(0x02, 0x00, IPT_BUTTON1 | P1),
    bit(0xFC, 0x00, IPT_UNKNOWN),

    PORT_START,
    bit(0xFF, 0x00, IPT_UNKNOWN),
    LIST_END,
};

namespace {

// Eight program files of 0x1000 bytes fill the two ROM areas of the main map, 0x0000 to 0x3FFF and
// 0xC000 to 0xFFFF. Of the graphics files, the first two make up one plane and the last two the
// other, so swapping files between the pairs would mix up the pen bits.
const RomModule rom_jack[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("j8", 0x0000, 0x1000, 0xc8e73998),
    ROM_LOAD("jgk.j6", 0x1000, 0x1000, 0x36d7810e),
    ROM_LOAD("jgk.j7", 0x2000, 0x1000, 0xb15ff3ee),
    ROM_LOAD("jgk.j5", 0x3000, 0x1000, 0x4a63d242),
    ROM_LOAD("jgk.j3", 0xC000, 0x1000, 0x605514a8),
    ROM_LOAD("jgk.j4", 0xD000, 0x1000, 0xbce489b7),
    ROM_LOAD("jgk.j2", 0xE000, 0x1000, 0xdb21bd55),
    ROM_LOAD("jgk.j1", 0xF000, 0x1000, 0x49fffe31),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("jgk.j9", 0x0000, 0x1000, 0xc2dc1e00),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("jgk.j12", 0x0000, 0x1000, 0xce726df0),
    ROM_LOAD("jgk.j13", 0x1000, 0x1000, 0x6aec2c8d),
    ROM_LOAD("jgk.j11", 0x2000, 0x1000, 0xfd14c525),
    ROM_LOAD("jgk.j10", 0x3000, 0x1000, 0xeab890b2),
    ROM_LIST_END(),
};

// The other sets: the same layout, each file named "<game>.<region>.<n>".
#define JACK_SET(g)                                                                                          \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x0000, 0x1000, 0),                             \
        ROM_LOAD(g ".81.1", 0x1000, 0x1000, 0), ROM_LOAD(g ".81.2", 0x2000, 0x1000, 0),                      \
        ROM_LOAD(g ".81.3", 0x3000, 0x1000, 0), ROM_LOAD(g ".81.4", 0xC000, 0x1000, 0),                      \
        ROM_LOAD(g ".81.5", 0xD000, 0x1000, 0), ROM_LOAD(g ".81.6", 0xE000, 0x1000, 0),                      \
        ROM_LOAD(g ".81.7", 0xF000, 0x1000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                         \
        ROM_LOAD(g ".82.0", 0x0000, 0x1000, 0), ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE),      \
        ROM_LOAD(g ".89.0", 0x0000, 0x1000, 0), ROM_LOAD(g ".89.1", 0x1000, 0x1000, 0),                      \
        ROM_LOAD(g ".89.2", 0x2000, 0x1000, 0), ROM_LOAD(g ".89.3", 0x3000, 0x1000, 0), ROM_LIST_END()

// The macro joins its argument to each suffix as adjacent string literals, so it must be given a
// literal and not a variable: "jack2" yields "jack2.81.0" for the first program file. The numbers
// at the end count files within a region, in load order. Checksum 0 stands for one that is not
// known.
const RomModule rom_jack2[] = {JACK_SET("jack2")};
const RomModule rom_jack3[] = {JACK_SET("jack3")};
const RomModule rom_treahunt[] = {JACK_SET("treahunt")};
const RomModule rom_zzyzzyxx[] = {JACK_SET("zzyzzyxx")};
const RomModule rom_zzyzzyx2[] = {JACK_SET("zzyzzyx2")};
const RomModule rom_brix[] = {JACK_SET("brix")};
const RomModule rom_freeze[] = {JACK_SET("freeze")};
const RomModule rom_sucasino[] = {JACK_SET("sucasino")};

#undef JACK_SET

}  // namespace

// Builds the names driver_ and rom_ plus the game's name, and turns the same word into the text
// name, so the ROM list must be called exactly that. The extern gives the const entry external
// linkage, which the game list needs. The semicolon is inside the macro, so its uses carry none.
#define VORN_GAME(parent, name, desc, year, maker, ports, init)                                               \
    extern const GameEntry driver_##name = {"jack", parent, #name, desc, year, maker, &machine_jack, ports,    \
                                            init, rom_##name, 0x5};

// A parent must be defined above its clones, since they take its address. Each entry passes an
// init function that sets the timer divisor: the two Zzyzzyxx sets and Brix use 16, and the rest
// 128.
VORN_GAME(&driver_root, jack, "Jack the Giantkiller (set 1)", "1982", "Cinematronics", input_ports_jack, jack_init)
VORN_GAME(&driver_jack, jack2, "Jack the Giantkiller (set 2)", "1982", "Cinematronics", input_ports_jack, jack_init)
VORN_GAME(&driver_jack, jack3, "Jack the Giantkiller (set 3)", "1982", "Cinematronics", input_ports_jack, jack_init)
VORN_GAME(&driver_jack, treahunt, "Treasure Hunt (Japan?)", "1982", "Hara Industries", input_ports_jack,
          treahunt_init)
VORN_GAME(&driver_root, zzyzzyxx, "Zzyzzyxx (set 1)", "1982", "Cinematronics + Advanced Microcomputer Systems",
          input_ports_zzyzzyxx, zzyzzyxx_init)
VORN_GAME(&driver_zzyzzyxx, zzyzzyx2, "Zzyzzyxx (set 2)", "1982", "Cinematronics + Advanced Microcomputer Systems",
          input_ports_zzyzzyxx, zzyzzyxx_init)
VORN_GAME(&driver_zzyzzyxx, brix, "Brix", "1982", "Cinematronics + Advanced Microcomputer Systems",
          input_ports_zzyzzyxx, zzyzzyxx_init)
VORN_GAME(&driver_root, freeze, "Freeze", "????", "Cinematronics", input_ports_freeze, jack_init)
VORN_GAME(&driver_root, sucasino, "Super Casino", "1982", "Data Amusement", input_ports_jack, jack_init)

#undef VORN_GAME
