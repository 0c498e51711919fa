// Arabian: a Z80 drawing two 4-bit bitmap layers, by hand and with its
// blitter, an AY-3-8910 whose port B drives the coin counters and the input
// window. No checksums are known for these files; the loader checks names
// and lengths.
#include "drivers/arabian.h"

#include "boardvideo/arabian.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"

namespace {

// Wires a Z80 to its bitmap, blitter, inputs and sound chip through address tables, and gives two
// game entries one machine and one input list. Drawing happens through writes to the bitmap range
// and the blitter registers, whose handlers live with the video code. Sound goes through two I/O
// ports, one choosing an AY-3-8910 register and one writing it, and a write to the chip's port B
// is passed on to arabian_port_b_w. Input lists and ROM lists are built by macros that are
// undefined again after use.
const ReadRange readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC000, read_input_port_0_r},
    {0xC200, 0xC200, read_input_port_1_r},
    {0xD000, 0xD7EF, MAP_RAM},
    {0xD7F0, 0xD7FF, arabian_input_r},
    {},
};

// RAM is written up to 0xD7FF, but the read map sends the last 16 bytes to arabian_input_r, so
// what the program stores there does not come back as plain RAM. The bitmap and blitter ranges
// have no read entry at all.
const WriteRange writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, arabian_videoram_w},
    {0xD000, 0xD7FF, MAP_RAM},
    {0xE000, 0xE07F, arabian_blitter_w},
    {},
};

// Both ports have a low byte of 0x00 and differ only in the high byte, which is why the CPU slot
// needs CPU_16BIT_PORTS_FLAG; with 8-bit port numbers they could not be told apart.
const PortWriteRange writeport[] = {
    {0xC800, 0xC800, AY8910_address_0_w},
    {0xCA00, 0xCA00, AY8910_data_0_w},
    {},
};

// The four handler slots are port A read, port B read, port A write and port B write; only the
// last is used.
const AY8910Config ay8910_interface = {1, 1500000, {50}, {nullptr}, {nullptr}, {nullptr}, {arabian_port_b_w}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80 | CPU_16BIT_PORTS_FLAG,
                       4000000,
                       readmem,
                       writemem,
                       nullptr,
                       writeport,
                       arabian_interrupt,
                       1,
                       nullptr,
                       0,
                       nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 11, 242};
    // No gfxdecodeinfo is set, and the graphics region below is not marked MEMREGION_DISPOSE,
    // unlike on boards whose tiles are decoded from a table.
    m.total_colors = 32;
    m.color_table_len = 32;
    m.vh_init_palette = arabian_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = arabian_video_start;
    m.vh_stop = arabian_video_stop;
    m.vh_update = arabian_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    return m;
}

using namespace port_templates;

// Expands to three list entries, so it fits only inside an initialiser list. The default equals
// the mask, which is "Off": with all eight switches untouched a port reads 0xFF.
#define UNKNOWN_SWITCH(m) label(m, m, "Unknown"), choice(m, "Off"), choice(0x00, "On")
#define SWITCH_PORT                                                                                             \
    PORT_START, UNKNOWN_SWITCH(0x01), UNKNOWN_SWITCH(0x02), UNKNOWN_SWITCH(0x04), UNKNOWN_SWITCH(0x08),         \
        UNKNOWN_SWITCH(0x10), UNKNOWN_SWITCH(0x20), UNKNOWN_SWITCH(0x40), UNKNOWN_SWITCH(0x80)
// The argument is ORed into each type, so 0 leaves the controls with the first player and
// IPF_PLAYER2 moves them to the second. The masks cover the whole byte: 0x1F for controls and 0xE0
// unknown.
#define PLAYER_CONTROLS(p)                                                                                     \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_UP | (p)), bit(0x02, 0x00, IPT_JOYSTICK_DOWN | (p)),              \
        bit(0x04, 0x00, IPT_JOYSTICK_LEFT | (p)), bit(0x08, 0x00, IPT_JOYSTICK_RIGHT | (p)),                   \
        bit(0x10, 0x00, IPT_BUTTON1 | (p)), bit(0xE0, 0x00, IPT_UNKNOWN)

}  // namespace

// Ports 0 and 1 (0xC000, 0xC200) the switches; through the input window
// port 2 the coins and starts, ports 3 and 4 the players' controls (active
// high), ports 5-7 unused.
const InputPortTemplate input_ports_arabian[] = {
    SWITCH_PORT,
    SWITCH_PORT,
    PORT_START, bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_COIN2), bit(0x04, 0x00, IPT_START1),
    bit(0x08, 0x00, IPT_START2), bit(0x10, 0x00, IPT_SERVICE), bit(0x20, 0x00, IPT_TILT),
    bit(0xC0, 0x00, IPT_UNKNOWN),
    PLAYER_CONTROLS(0),
    PLAYER_CONTROLS(IPF_PLAYER2),
    PORT_START, bit(0xFF, 0x00, IPT_UNKNOWN),
    PORT_START, bit(0xFF, 0x00, IPT_UNKNOWN),
    PORT_START, bit(0xFF, 0x00, IPT_UNKNOWN),
    LIST_END,
};

#undef PLAYER_CONTROLS
#undef SWITCH_PORT
#undef UNKNOWN_SWITCH

// One object serves both game entries, so changing it changes both games.
MachineDescription machine_arabian = make_machine();

namespace {

// The argument is a bare word, used both as text and as part of a name: arabian gives the array
// rom_arabian and the file "arabian.81.0". The program files fill 0x0000-0x7FFF, the range mapped
// as ROM, and the graphics files fill only the lower half of their region.
#define ARABIAN_ROMS(g)                                                                              \
    const RomModule rom_##g[] = {ROM_REGION(0x10000, MEMREGION_CPU1),                                \
                                 ROM_LOAD(#g ".81.0", 0x0000, 0x2000, 0),                            \
                                 ROM_LOAD(#g ".81.1", 0x2000, 0x2000, 0),                            \
                                 ROM_LOAD(#g ".81.2", 0x4000, 0x2000, 0),                            \
                                 ROM_LOAD(#g ".81.3", 0x6000, 0x2000, 0),                            \
                                 ROM_REGION(0x10000, MEMREGION_GFX1),                                \
                                 ROM_LOAD(#g ".89.0", 0x0000, 0x2000, 0),                            \
                                 ROM_LOAD(#g ".89.1", 0x2000, 0x2000, 0),                            \
                                 ROM_LOAD(#g ".89.2", 0x4000, 0x2000, 0),                            \
                                 ROM_LOAD(#g ".89.3", 0x6000, 0x2000, 0),                            \
                                 ROM_LIST_END()};

// The macro body ends with its own semicolon, so these lines carry none.
ARABIAN_ROMS(arabian)
ARABIAN_ROMS(arabiana)

#undef ARABIAN_ROMS

constexpr uint32_t FLAGS = 6 | GAME_COLOURS_INEXACT | GAME_NO_COCKTAIL_FLIP;  // turned left: swap plus flip y

}  // namespace

extern const GameEntry driver_arabian = {"arabian", &driver_root, "arabian", "Arabian", "1983", "Sun Electronics",
                                         &machine_arabian, input_ports_arabian, nullptr, rom_arabian, FLAGS};
// Names driver_arabian as its parent and differs from it in ROM files and titles alone.
extern const GameEntry driver_arabiana = {"arabian", &driver_arabian, "arabiana", "Arabian (Atari)", "1983",
                                          "[Sun Electronics] (Atari license)", &machine_arabian, input_ports_arabian,
                                          nullptr, rom_arabiana, FLAGS};
