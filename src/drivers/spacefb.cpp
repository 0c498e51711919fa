// Space Firebird (1980) and its clones: a Z80 with an object list in two
// banks of video RAM and an I8035 that plays through a DAC. The clones'
// files follow the "<game>.<region>.<n>" scheme, checked by length.
#include "drivers/spacefb.h"

#include "boardvideo/spacefb.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "cpu/i8039/i8039.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Describes the hardware of five game sets as constant tables and joins them into one
// MachineDescription. The Z80 and the I8035 have memory and port lists, which make_machine puts in
// the CPU slots with their clocks and interrupts. Macros build the input lists and the clones' ROM
// lists, and the game entries at the end tie a set name to the shared machine, an input list and a
// ROM list. The parts meet through bare numbers: port handlers pick input ports by position and
// the graphics decode list finds its data by region number, so both sides have to change together.
const ReadRange readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {0xC000, 0xC7FF, MAP_RAM},
    {},
};

// The 0x8000 entry also names videoram and videoram_size, which give the video code the base and
// length, 0x400 bytes, of that RAM. The empty entry ends the list, because the CPU slot takes a
// bare pointer with no count.
const WriteRange writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM, &videoram, &videoram_size},
    {0xC000, 0xC7FF, MAP_RAM},
    {},
};

// Handler n returns the group after the n-th PORT_START of the input list, counted from zero, so
// moving a group there changes what the game reads here.
const PortReadRange readport[] = {
    {0x00, 0x00, read_input_port_0_r},
    {0x01, 0x01, read_input_port_1_r},
    {0x02, 0x02, read_input_port_2_r},
    {0x03, 0x03, read_input_port_3_r},
    {},
};

const PortWriteRange writeport[] = {
    {0x00, 0x00, spacefb_video_control_w},
    {0x01, 0x01, spacefb_port_1_w},
    {0x02, 0x02, spacefb_port_2_w},
    {},
};

// The I8035 has 1 KB of program ROM, the length of the one ROM loaded into its region. Neither
// list has RAM, since this CPU's RAM is inside the chip.
const ReadRange sound_readmem[] = {{0x0000, 0x03FF, MAP_ROM}, {}};
const WriteRange sound_writemem[] = {{0x0000, 0x03FF, MAP_ROM}, {}};

const PortReadRange sound_readport[] = {
    {I8039_P2, I8039_P2, spacefb_sh_p2_r},
    {I8039_T0, I8039_T0, spacefb_sh_t0_r},
    {I8039_T1, I8039_T1, spacefb_sh_t1_r},
    {},
};

const PortWriteRange sound_writeport[] = {
    {I8039_P1, I8039_P1, spacefb_dac_w},
    {},
};

constexpr GraphicsLayout spritelayout = [] {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 256, l.planes = 2;
    // The second plane starts at bit 16384, which is byte 0x800, where the second ROM of region
    // 0x89 is loaded.
    l.planeoffset[0] = 0, l.planeoffset[1] = 0x800 * 8;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    // Eight rows of one byte make 64 bits, so 256 sprites fill 0x800 bytes in each plane. Sprite
    // 3, row 2, pixel 5 is bit 192 + 16 + 5 = 213 of its plane.
    l.charincrement = 64;
    return l;
}();

constexpr GraphicsLayout bulletlayout = [] {
    GraphicsLayout l;
    l.width = 4, l.height = 4, l.total = 64, l.planes = 1;
    // Pixels take half of each byte, bits 4 to 7. Bullet 1, row 2, pixel 3 is bit 32 + 16 + 7 =
    // 55, and 64 bullets of four bytes fill the 0x100-byte ROM.
    for (uint32_t i = 0; i < 4; i++) l.xoffset[i] = 4 + i, l.yoffset[i] = 8 * i;
    l.charincrement = 32;
    return l;
}();

// The first number has to match a ROM_REGION in each ROM list. Eight colour codes of four colours
// make the sprites span all 32 colours; the one-plane bullets need two for each code.
const GraphicsDecodeEntry gfxdecode[] = {
    {0x89, 0, &spritelayout, 0, 8},
    {0x8A, 0, &bulletlayout, 0, 8},
    {},
};

const DACConfig dac_interface = {1, {100}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    // Two interrupts a frame at 60 frames a second leave 33,333 cycles on average from one to the
    // next.
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, readmem, writemem, readport, writeport, spacefb_interrupt, 2, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_I8035 | CPU_AUDIO_FLAG, 400000, sound_readmem, sound_writemem, sound_readport,
                       sound_writeport, interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // Cutting the frame in three lets the CPUs take turns within it, so one can react to the other
    // before the frame ends.
    m.cpu_slices_per_frame = 3;
    m.screen_width = 264;
    m.screen_height = 256;
    // The bounds are inclusive: 264 columns by 247 - 16 + 1 = 232 rows.
    m.visible_area = {0, 263, 16, 247};
    m.gfxdecodeinfo = gfxdecode;
    m.total_colors = 32;
    m.color_table_len = 32;
    m.vh_init_palette = spacefb_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = spacefb_video_update;
    m.sound[0] = SoundSlot{SOUND_DAC, &dac_interface};
    return m;
}

using namespace port_templates;

// The masks add up to 0xFF, so the macro describes a whole port, PORT_START included. The argument
// is ORed into each control to say whose it is; 0 stands for player 1.
#define PLAYER(p)                                                                                              \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_RIGHT | (p)), bit(0x02, 0x00, IPT_JOYSTICK_LEFT | (p)),          \
        bit(0x0C, 0x00, IPT_UNKNOWN), bit(0x10, 0x00, IPT_BUTTON2 | (p)), bit(0x60, 0x00, IPT_UNKNOWN),      \
        bit(0x80, 0x00, IPT_BUTTON1 | (p))
#define SYSTEM                                                                                                 \
    PORT_START, bit(0x03, 0x00, IPT_UNKNOWN), bit(0x04, 0x00, IPT_START1), bit(0x08, 0x00, IPT_START2),       \
        bit(0x70, 0x00, IPT_UNKNOWN), bit(0x80, 0x00, IPT_COIN1)
// Covers bits 2 to 7 only and has no PORT_START, so it must follow a PORT_START and entries for
// bits 0 and 1, which differ between the two lists.
#define COMMON_SWITCHES                                                                                        \
    label(0x0C, 0x00, "Coinage"), choice(0x04, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),           \
        choice(0x0C, "1 Coin/2 Credits"), choice(0x08, "1 Coin/3 Credits"), label(0x10, 0x00, "Bonus Life"),  \
        choice(0x00, "5000"), choice(0x10, "8000"), label(0x20, 0x20, "Cabinet"), choice(0x20, "Upright"),     \
        choice(0x00, "Cocktail"), bit(0xC0, 0x00, IPT_UNKNOWN)

}  // namespace

// All five game entries point at this one object, so a change to it reaches every set.
MachineDescription machine_spacefb = make_machine();

// Active high. Ports 0 and 1 the players, port 2 the starts and the coin,
// port 3 the switches.
const InputPortTemplate input_ports_spacefb[] = {
    PLAYER(0),
    PLAYER(IPF_PLAYER2),
    SYSTEM,
    PORT_START,
    label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"), choice(0x03, "6"),
    COMMON_SWITCHES,
    LIST_END,
};

// Splits the two low switch bits into one for lives and one for difficulty. A switch byte of 0x22
// means three lives, hard, upright; in the other list it means five lives.
const InputPortTemplate input_ports_spacedem[] = {
    PLAYER(0),
    PLAYER(IPF_PLAYER2),
    SYSTEM,
    PORT_START,
    label(0x01, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"),
    label(0x02, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x02, "Hard"),
    COMMON_SWITCHES,
    LIST_END,
};

#undef COMMON_SWITCHES
#undef SYSTEM
#undef PLAYER

namespace {

// Eight ROMs of 0x800 bytes fill 0x0000-0x3FFF without a gap, just the range mapped as ROM.
const RomModule rom_spacefb[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("5e.cpu", 0x0000, 0x0800, 0x2d406678), ROM_LOAD("5f.cpu", 0x0800, 0x0800, 0x89f0c34a),
    ROM_LOAD("5h.cpu", 0x1000, 0x0800, 0xc4bcac3e), ROM_LOAD("5i.cpu", 0x1800, 0x0800, 0x61c00a65),
    ROM_LOAD("5j.cpu", 0x2000, 0x0800, 0x598420b9), ROM_LOAD("5k.cpu", 0x2800, 0x0800, 0x1713300c),
    ROM_LOAD("5m.cpu", 0x3000, 0x0800, 0x6286f534), ROM_LOAD("5n.cpu", 0x3800, 0x0800, 0x1c9f91ee),
    ROM_REGION(0x1000, MEMREGION_CPU2),
    ROM_LOAD("ic20.snd", 0x0000, 0x0400, 0x1c8670b3),
    ROM_REGION(0x1000, 0x89 | MEMREGION_DISPOSE),
    ROM_LOAD("5k.vid", 0x0000, 0x0800, 0x236e1ff7), ROM_LOAD("6k.vid", 0x0800, 0x0800, 0xbf901a4e),
    ROM_REGION(0x0100, 0x8A | MEMREGION_DISPOSE),
    ROM_LOAD("4i.vid", 0x0000, 0x0100, 0x528e8533),
    ROM_REGION(0x0020, MEMREGION_PROMS),
    ROM_LOAD("mb7051.3n", 0x0000, 0x0020, 0x465d07af),
    ROM_LIST_END(),
};

// Has the same regions, offsets and lengths as rom_spacefb, because the clones run on the same
// machine. The argument is used twice, as part of the array's name and, turned into a string, as
// the start of each file name, so spacefbg gives "spacefbg.81.0".
#define CLONE_ROMS(g)                                                                                          \
    const RomModule rom_##g[] = {                                                                              \
        ROM_REGION(0x10000, MEMREGION_CPU1),                                                                   \
        ROM_LOAD(#g ".81.0", 0x0000, 0x0800, 0), ROM_LOAD(#g ".81.1", 0x0800, 0x0800, 0),                    \
        ROM_LOAD(#g ".81.2", 0x1000, 0x0800, 0), ROM_LOAD(#g ".81.3", 0x1800, 0x0800, 0),                    \
        ROM_LOAD(#g ".81.4", 0x2000, 0x0800, 0), ROM_LOAD(#g ".81.5", 0x2800, 0x0800, 0),                    \
        ROM_LOAD(#g ".81.6", 0x3000, 0x0800, 0), ROM_LOAD(#g ".81.7", 0x3800, 0x0800, 0),                    \
        ROM_REGION(0x1000, MEMREGION_CPU2),                                                                    \
        ROM_LOAD(#g ".82.0", 0x0000, 0x0400, 0),                                                              \
        ROM_REGION(0x1000, 0x89 | MEMREGION_DISPOSE),                                                          \
        ROM_LOAD(#g ".89.0", 0x0000, 0x0800, 0), ROM_LOAD(#g ".89.1", 0x0800, 0x0800, 0),                    \
        ROM_REGION(0x0100, 0x8A | MEMREGION_DISPOSE),                                                          \
        ROM_LOAD(#g ".8a.0", 0x0000, 0x0100, 0),                                                              \
        ROM_REGION(0x0020, MEMREGION_PROMS),                                                                   \
        ROM_LOAD(#g ".91.0", 0x0000, 0x0020, 0),                                                              \
        ROM_LIST_END(),                                                                                        \
    };
CLONE_ROMS(spacefbg)
CLONE_ROMS(spacebrd)
CLONE_ROMS(spacefbb)
CLONE_ROMS(spacedem)
#undef CLONE_ROMS

}  // namespace

constexpr uint32_t SPACEFB_FLAGS = 0xA5;

// A const object at namespace scope is private to its source file unless declared extern, so the
// keyword here is what lets other files refer to the entry.
extern const GameEntry driver_spacefb = {"spacefb", &driver_root, "spacefb", "Space Firebird (Nintendo)", "1980",
                                         "Nintendo", &machine_spacefb, input_ports_spacefb, nullptr, rom_spacefb,
                                         SPACEFB_FLAGS};
// The second field names the parent set, which is driver_spacefb for the clones and driver_root
// for that set itself.
extern const GameEntry driver_spacefbg = {"spacefb", &driver_spacefb, "spacefbg", "Space Firebird (Gremlin)", "1980",
                                          "Gremlin", &machine_spacefb, input_ports_spacefb, nullptr, rom_spacefbg,
                                          SPACEFB_FLAGS};
extern const GameEntry driver_spacebrd = {"spacefb", &driver_spacefb, "spacebrd", "Space Bird (bootleg)", "1980",
                                          "bootleg", &machine_spacefb, input_ports_spacefb, nullptr, rom_spacebrd,
                                          SPACEFB_FLAGS};
extern const GameEntry driver_spacefbb = {"spacefb", &driver_spacefb, "spacefbb", "Space Firebird (bootleg)", "1980",
                                          "bootleg", &machine_spacefb, input_ports_spacefb, nullptr, rom_spacefbb,
                                          SPACEFB_FLAGS};
// The one clone that takes input_ports_spacedem, for its different low switch bits.
extern const GameEntry driver_spacedem = {"spacefb", &driver_spacefb, "spacedem", "Space Demon", "1980",
                                          "Nintendo / Fortrek", &machine_spacefb, input_ports_spacedem, nullptr,
                                          rom_spacedem, SPACEFB_FLAGS};
