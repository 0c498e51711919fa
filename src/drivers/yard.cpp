// 10-Yard Fight board: a Z80 at 4 MHz, a 64 x 32 character playfield
// scrolled both ways, 16 x 32 sprites, a score panel plotted by the main
// CPU, and the Irem sound board as CPU 2. 10-Yard Fight and its two Vs.
// sets: game entries, machine description, maps, graphics layouts, ROM lists
// and input ports. No checksums are known for these files; the loader checks
// their names and lengths.
#include "boardsound/irem.h"
#include "boardvideo/mpatrol.h"
#include "boardvideo/yard.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

namespace {

// Port 3 goes through mpatrol_input_port_3_r, unlike the plain reads of ports 0, 1, 2 and 4, and
// port 5 has no address of its own. The scroll, sprite and panel addresses of yard_writemem have
// no entry here.
const ReadRange yard_readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x8000, 0x8FFF, MAP_RAM},
    {0xD000, 0xD000, read_input_port_0_r},
    {0xD001, 0xD001, read_input_port_1_r},
    {0xD002, 0xD002, read_input_port_2_r},
    {0xD003, 0xD003, mpatrol_input_port_3_r},
    {0xD004, 0xD004, read_input_port_4_r},
    {0xE000, 0xEFFF, MAP_RAM},
    {},
};

// D000 and D001 are inputs when read but sound command and flip screen when written. The scroll
// and panel-off bytes are plain RAM whose pointers let the video code pick up the values without a
// handler. Writes to 8000-8FFF go through generic_videoram_w, while reads take the RAM directly.
const WriteRange yard_writemem[] = {
    {0x8000, 0x8FFF, generic_videoram_w, &videoram, &videoram_size},
    {0x9000, 0x9FFF, yard_scroll_panel_w},
    {0xC820, 0xC87F, MAP_RAM, &spriteram, &spriteram_size},
    {0xA000, 0xA000, MAP_RAM, &yard_scroll_x_low},
    {0xA200, 0xA200, MAP_RAM, &yard_scroll_x_high},
    {0xA400, 0xA400, MAP_RAM, &yard_scroll_y},
    {0xA800, 0xA800, MAP_RAM, &yard_panel_off},
    {0xD000, 0xD000, irem_sound_cmd_w},
    {0xD001, 0xD001, yard_flipscreen_w},
    {0xE000, 0xEFFF, MAP_RAM},
    {},
};

// Offsets are in bits. One byte holds eight pixels of one plane, and plane is the distance between
// planes; the plane stored last is listed first. A 16-pixel row continues 128 bits on, after the
// sixteen bytes of the left half: pixel 9 of row 3 is at 128 + 1 + 24 = 153. At size 8 that branch
// is not reached.
constexpr GraphicsLayout three_planes(uint16_t size, uint32_t total, uint32_t plane, uint32_t increment) {
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = 3;
    l.planeoffset[0] = 2 * plane;
    l.planeoffset[1] = plane;
    l.planeoffset[2] = 0;
    for (uint32_t x = 0; x < size; x++) l.xoffset[x] = x < 8 ? x : 128 + (x - 8);
    for (uint32_t y = 0; y < size; y++) l.yoffset[y] = 8 * y;
    l.charincrement = increment;
    return l;
}

// 1024 characters of 64 bits fill one plane of 0x10000 bits, or 0x2000 bytes, the length of one
// character ROM; 512 sprites of 256 bits fill 0x20000 bits, the length of two sprite ROMs. Total,
// plane distance and increment have to change together.
constexpr GraphicsLayout char_layout = three_planes(8, 1024, 0x10000, 64);
constexpr GraphicsLayout sprite_layout = three_planes(16, 512, 0x20000, 256);

// Three planes give 8 colours a set: 32 character sets use table entries 0 to 255 and 32 sprite
// sets 256 to 511, the whole of color_table_len.
const GraphicsDecodeEntry yard_gfx[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 32},
    {MEMREGION_GFX2, 0, &sprite_layout, 256, 32},
    {},
};

constexpr MachineDescription make_yard() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, yard_readmem, yard_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = irem_sound_cpu;
    m.frames_per_second = 57.0f;
    m.vblank_duration = 1790;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 8, 247};
    m.gfxdecodeinfo = yard_gfx;
    m.total_colors = 528;
    m.color_table_len = 512;
    m.vh_init_palette = yard_palette_from_proms;
    m.vh_start = yard_video_start;
    m.vh_stop = yard_video_stop;
    m.vh_update = yard_video_update;
    m.sound[0] = irem_sound_slot_ay();
    m.sound[1] = irem_sound_slot_msm();
    return m;
}

using namespace port_templates;

// An impulse input: a press holds the bit for a fixed length of 19 frames, however long the key
// stays down.
constexpr uint32_t COIN3 = IPT_COIN3 | IPF_IMPULSE | ipf_impulse_length(19);

// Opens a port of its own. Inputs are active low: the default equals the mask, and a press clears
// the bit. bit10 is the input at mask 0x10, a parameter because the second player's port carries
// COIN2 there.
#define YARD_PLAYER(p, bit10)                                                                              \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | p), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | p),             \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | p), bit(0x08, 0x08, IPT_JOYSTICK_UP | p), bit(0x10, 0x10, bit10), \
        bit(0x20, 0x20, IPT_BUTTON1 | p), bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_BUTTON2 | p)

// Ports are numbered by PORT_START order, so these three must come first to match D000 to D002 in
// yard_readmem.
#define YARD_PORTS_0_2                                                                                     \
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, COIN3),             \
        bit(0x08, 0x08, IPT_COIN1), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),                \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN), YARD_PLAYER(IPF_PLAYER1, IPT_UNKNOWN),     \
        YARD_PLAYER(IPF_PLAYER2, IPT_COIN2)

// Holds no PORT_START: it continues a port that the list has opened and whose bit 0x01 it has just
// described, since that switch differs between the two lists.
#define YARD_PORT_3_REST                                                                                   \
    label(0x02, 0x02, "SW2A"), choice(0x02, "Off"), choice(0x00, "On"), label(0x0C, 0x0C, "Time Reduced"),  \
        choice(0x0C, "Normal"), choice(0x08, "x 1.3"), choice(0x04, "x 1.5"), choice(0x00, "x 1.8"),           \
        bit(0xF0, 0x00, IPT_UNUSED)

// Coin Mode in port 4 names which part of port 5 counts: the low nibble is labelled for mode 1,
// the two pairs of bits above it for mode 2. The cabinet switch defaults to a clear bit while the
// others in port 4 default to set, so that port idles at 0xFD.
#define YARD_PORTS_4_5(cabinet)                                                                            \
    PORT_START, label(0x01, 0x01, "Flip Screen"), choice(0x01, "Off"), choice(0x00, "On"),                  \
        label(0x02, 0x00, cabinet), choice(0x00, "Upright"), choice(0x02, "Cocktail"),                         \
        label(0x04, 0x04, "Coin Mode"), choice(0x04, "Mode 1"), choice(0x00, "Mode 2"),                        \
        label(0x08, 0x08, "Slow Motion", IPF_CHEAT_ONLY), choice(0x08, "Off"), choice(0x00, "On"),             \
        label(0x10, 0x10, "Stop Mode", IPF_CHEAT_ONLY), choice(0x10, "Off"), choice(0x00, "On"),               \
        label(0x20, 0x20, "SW6B"), choice(0x20, "Off"), choice(0x00, "On"),                                    \
        label(0x40, 0x40, "Invulnerability", IPF_CHEAT_ONLY), choice(0x40, "Off"), choice(0x00, "On"),         \
        label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"),         \
        choice(0x00, "On"), PORT_START, label(0x0F, 0x0F, "Coinage Mode 1"), choice(0x0A, "6 Coins/1 Credit"), \
        choice(0x0B, "5 Coins/1 Credit"), choice(0x0C, "4 Coins/1 Credit"), choice(0x0D, "3 Coins/1 Credit"),  \
        choice(0x0E, "2 Coins/1 Credit"), choice(0x0F, "1 Coin/1 Credit"), choice(0x07, "1 Coin/2 Credits"),   \
        choice(0x06, "1 Coin/3 Credits"), choice(0x05, "1 Coin/4 Credits"), choice(0x04, "1 Coin/5 Credits"),  \
        choice(0x03, "1 Coin/6 Credits"), choice(0x00, "Free Play"), label(0x30, 0x30, "Coin A  Mode 2"),      \
        choice(0x10, "3 Coins/1 Credit"), choice(0x20, "2 Coins/1 Credit"), choice(0x30, "1 Coin/1 Credit"),   \
        choice(0x00, "Free Play"), label(0xC0, 0xC0, "Coin B  Mode 2"), choice(0xC0, "1 Coin/2 Credits"),      \
        choice(0x80, "1 Coin/3 Credits"), choice(0x40, "1 Coin/5 Credits"), choice(0x00, "1 Coin/6 Credits")

const InputPortTemplate input_ports_yard[] = {
    YARD_PORTS_0_2,
    PORT_START,
    label(0x01, 0x01, "SW1A"), choice(0x01, "Off"), choice(0x00, "On"),
    YARD_PORT_3_REST,
    YARD_PORTS_4_5("Cabinet"),
    LIST_END,
};

// Serves both Vs. sets. Bit 0x01 defaults to 0 here, against 1 in input_ports_yard, because "Yes"
// is the clear state.
const InputPortTemplate input_ports_vsyard[] = {
    YARD_PORTS_0_2,
    PORT_START,
    label(0x01, 0x00, "Continue (Vs. Mode Only)"), choice(0x00, "Yes"), choice(0x01, "No"),
    YARD_PORT_3_REST,
    YARD_PORTS_4_5("Cabinet?"),
    LIST_END,
};

#undef YARD_PLAYER
#undef YARD_PORTS_0_2
#undef YARD_PORT_3_REST
#undef YARD_PORTS_4_5

// a, b and c are the program, end to end from 0x0000 to 0x5FFF; e1 to e3 are the character planes,
// one file each, so their order affects the colours. The PROMs lie end to end in 0x520 bytes, so a
// change of one length moves those after it. The end mark is included, so a list needs nothing
// after the macro.
#define YARD_SET(a, b, c, e1, e2, e3)                                                                        \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(a, 0x0000, 0x2000, 0), ROM_LOAD(b, 0x2000, 0x2000, 0),     \
        ROM_LOAD(c, 0x4000, 0x2000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                                   \
        ROM_LOAD("yf-s-3b", 0x8000, 0x2000, 0), ROM_LOAD("yf-s-1b", 0xA000, 0x2000, 0),                        \
        ROM_LOAD("yf-s-3a", 0xC000, 0x2000, 0), ROM_LOAD("yf-s-1a", 0xE000, 0x2000, 0),                        \
        ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(e1, 0x0000, 0x2000, 0),               \
        ROM_LOAD(e2, 0x2000, 0x2000, 0), ROM_LOAD(e3, 0x4000, 0x2000, 0),                                      \
        ROM_REGION(0xC000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("yf-b-5b", 0x0000, 0x2000, 0),        \
        ROM_LOAD("yf-b-5c", 0x2000, 0x2000, 0), ROM_LOAD("yf-b-5f", 0x4000, 0x2000, 0),                        \
        ROM_LOAD("yf-b-5e", 0x6000, 0x2000, 0), ROM_LOAD("yf-b-5j", 0x8000, 0x2000, 0),                        \
        ROM_LOAD("yf-b-5k", 0xA000, 0x2000, 0), ROM_REGION(0x0520, MEMREGION_PROMS),                           \
        ROM_LOAD("yard.1c", 0x000, 0x100, 0), ROM_LOAD("yard.1d", 0x100, 0x100, 0),                            \
        ROM_LOAD("yard.1f", 0x200, 0x020, 0), ROM_LOAD("yard.2h", 0x220, 0x100, 0),                            \
        ROM_LOAD("yard.2n", 0x320, 0x100, 0), ROM_LOAD("yard.2m", 0x420, 0x100, 0), ROM_LIST_END()

const RomModule rom_yard[] = {YARD_SET("yf-a-3p", "yf-a-3n", "yf-a-3m", "yf-a-3e", "yf-a-3d", "yf-a-3c")};
const RomModule rom_vsyard[] = {YARD_SET("a-3p", "vyf-a-3m", "a-3m", "vyf-a-3a", "vyf-a-3c", "vyf-a-3d")};
const RomModule rom_vsyard2[] = {YARD_SET("vyf-a-3n", "vyf-a-3m", "vyf-a-3k", "vyf-a-3a", "vyf-a-3c", "vyf-a-3d")};

#undef YARD_SET

}  // namespace

// The three game entries below point at this one description, so a change made for one set reaches
// the others.
MachineDescription machine_yard = make_yard();

extern const GameEntry driver_yard;

// name is used three ways: vsyard gives driver_vsyard, the ROM list rom_vsyard and the string
// "vsyard", so a ROM list must exist under the same name. extern is needed because a const object
// would otherwise be local to this file.
#define VORN_GAME(parent, name, desc, year, ports)                                                                 \
    extern const GameEntry driver_##name = {"yard", parent, #name, desc, year, "Irem", &machine_yard, ports, nullptr, \
                                            rom_##name, 0};

VORN_GAME(&driver_root, yard, "10 Yard Fight", "1983", input_ports_yard)
VORN_GAME(&driver_yard, vsyard, "10 Yard Fight (Vs. version 11/05/84)", "1984", input_ports_vsyard)
VORN_GAME(&driver_yard, vsyard2, "10 Yard Fight (Vs. version, set 2)", "1984", input_ports_vsyard)

#undef VORN_GAME
