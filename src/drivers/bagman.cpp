// Bagman board: one Z80 at 3.072 MHz taking a gated IRQ each frame and one
// AY-3-8910 on its ports, whose I/O ports read the two player ports. Bagman,
// Le Bagnard, the Stern sets, Super Bagman and Pickin' (no second character
// set, a different map). Only Bagman's own set has known checksums; the
// others' files are named by region and checked by length.
#include "drivers/bagman.h"

#include "boardvideo/bagman.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

namespace {

// One make_machine builds both machines, which differ in memory map and graphics list and share
// the ports, interrupt, palette and video code. The Z80 reads the players by selecting a sound
// chip register at port 08 and reading port 0C, but reads the switches straight from memory. Input
// and ROM lists are assembled from macros, so sets that differ in one switch or in a file prefix
// share the rest. The VORN_GAME lines at the end bind each set to its machine, inputs, ROM list
// and parent.
uint32_t reads_zero(uint32_t) { return 0; }

const ReadRange bagman_readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0x67FF, MAP_RAM},
    {0x9000, 0x93FF, MAP_RAM},
    {0x9800, 0x9BFF, MAP_RAM},
    {0xA800, 0xA800, reads_zero},
    {0xB000, 0xB000, read_input_port_2_r},
    {0xB800, 0xB800, reads_zero},
    {0xC000, 0xFFFF, MAP_ROM},
    {},
};

// Video and colour RAM have the same 0x400 bytes, so one size is handed out for both. A001 and
// A002 share a handler, which tells them apart by offset. A003 is plain RAM that the video code
// can read through bagman_video_enable. A000 is the gate for the frame interrupt.
const WriteRange bagman_writemem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0x67FF, MAP_RAM},
    {0x9000, 0x93FF, generic_videoram_w, &videoram, &videoram_size},
    {0x9800, 0x9BFF, generic_colorram_w, &colorram},
    {0x9C00, 0x9FFF, MAP_NOP},
    {0xA000, 0xA000, irq_enable_latch_w},
    {0xA001, 0xA002, bagman_flip_w},
    {0xA003, 0xA003, MAP_RAM, &bagman_video_enable},
    {0xA004, 0xA004, coin_meter_w},
    {0xC000, 0xFFFF, MAP_ROM},
    {},
};

// Against the Bagman map, work RAM moves from 6000 to 7000, video RAM from 9000 to 8800 and the
// switches from B000 to A800, and there is no ROM at C000. Colour RAM stays where it was.
const ReadRange pickin_readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x7000, 0x77FF, MAP_RAM},
    {0x8800, 0x8BFF, MAP_RAM},
    {0x9800, 0x9BFF, MAP_RAM},
    {0xA800, 0xA800, read_input_port_2_r},
    {0xB800, 0xB800, reads_zero},
    {},
};

// The latches at A000-A004 match Bagman's. Video RAM goes to the same globals as there, which lets
// both machines use one video update.
const WriteRange pickin_writemem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x7000, 0x77FF, MAP_RAM},
    {0x8800, 0x8BFF, generic_videoram_w, &videoram, &videoram_size},
    {0x9800, 0x9BFF, generic_colorram_w, &colorram},
    {0x9C00, 0x9FFF, MAP_NOP},
    {0xA000, 0xA000, irq_enable_latch_w},
    {0xA001, 0xA002, bagman_flip_w},
    {0xA003, 0xA003, MAP_RAM, &bagman_video_enable},
    {0xA004, 0xA004, coin_meter_w},
    {},
};

// Port 0C returns the register last selected through port 08, so the select must come first.
// Writing 14 to port 08 and reading 0C gives player port 0; register 15 gives player port 1.
const PortReadRange bagman_readport[] = {
    {0x0C, 0x0C, AY8910_data_0_r},
    {},
};

const PortWriteRange bagman_writeport[] = {
    {0x08, 0x08, AY8910_address_0_w},
    {0x09, 0x09, AY8910_data_0_w},
    {},
};

// Characters and sprites are two views of the same ROM data. Plane 1 starts at bit 0x8000, byte
// 0x1000, where the second 4 KB file is loaded. Each plane holds 512 characters of 8 bytes or 128
// sprites of 32 bytes, both 4096 bytes.
constexpr GraphicsLayout make_layout(int size) {
    GraphicsLayout l;
    l.width = static_cast<uint16_t>(size);
    l.height = static_cast<uint16_t>(size);
    l.total = size == 8 ? 512 : 128;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 0x8000;
    // A sprite is four characters in a row: top left, top right, bottom left, bottom right. The
    // right half is 64 bits on, the lower half 128. Sprite 5 is made of characters 20 to 23.
    // Entries 8-15 are filled for characters too, but lie outside their 8 x 8 size.
    for (int i = 0; i < 8; i++) {
        l.xoffset[i] = static_cast<uint32_t>(i), l.yoffset[i] = 8u * i;
        l.xoffset[8 + i] = 64u + i, l.yoffset[8 + i] = 128u + 8u * i;
    }
    l.charincrement = size == 8 ? 64 : 256;
    return l;
}

constexpr GraphicsLayout char_layout = make_layout(8);
constexpr GraphicsLayout sprite_layout = make_layout(16);

// Two planes give 4 colours a set, so 16 sets cover the 64 colours, and all three entries share
// them. The order sets the index: 0 characters, 1 sprites, 2 the second characters. The Pickin'
// list keeps 0 and 1 the same.
const GraphicsDecodeEntry bagman_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 16},
    {MEMREGION_GFX1, 0, &sprite_layout, 0, 16},
    {MEMREGION_GFX2, 0, &char_layout, 0, 16},
    {},
};

const GraphicsDecodeEntry pickin_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 16},
    {MEMREGION_GFX1, 0, &sprite_layout, 0, 16},
    {},
};

// The chip's port A reads player port 0 and its port B player port 1. The write lists stay empty,
// as both ports serve as inputs.
const AY8910Config bagman_ay8910_interface = {1, 1500000, {50}, {read_input_port_0_r}, {read_input_port_1_r}, {}, {}};

constexpr MachineDescription make_machine(const ReadRange* rd, const WriteRange* wr, const GraphicsDecodeEntry* gfx) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, rd, wr, bagman_readport, bagman_writeport, interrupt_gen_irq, 1, nullptr, 0,
                       nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfx;
    // 64 matches the 0x40 bytes of the colour PROM region, two files of 32 bytes.
    m.total_colors = 64;
    m.color_table_len = 64;
    m.vh_init_palette = bagman_palette_setup;
    m.video_attributes = VIDEO_DIRTY_LINES;
    // Start and stop come from the same generic video code and must stay a pair.
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = bagman_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &bagman_ay8910_interface};
    return m;
}

using namespace port_templates;

constexpr uint32_t P1 = IPF_PLAYER1, P2 = IPF_PLAYER2;

// Player ports, active low: coins and start in bits 0-2, then the stick and
// button 1. Super Bagman adds button 2 on the start bit.
#define BAGMAN_PLAYER(coin_a, coin_b, start, p)                                                              \
    PORT_START, bit(0x01, 0x01, coin_a), bit(0x02, 0x02, coin_b), bit(0x04, 0x04, start),                      \
        bit(0x08, 0x08, IPT_JOYSTICK_LEFT | p), bit(0x10, 0x10, IPT_JOYSTICK_RIGHT | p),                       \
        bit(0x20, 0x20, IPT_JOYSTICK_UP | p), bit(0x40, 0x40, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x80, 0x80, IPT_BUTTON1 | p)

// The argument fills bit 5, the one bit the other switches leave free. It must be passed as a
// macro name: written out in place, its commas would split it into several arguments. With either
// choice the port's default is 0xFE: 3 lives and each other switch at 1.
#define BAGMAN_SWITCHES(bit5)                                                                                 \
    PORT_START, label(0x03, 0x02, "Lives"), choice(0x03, "2"), choice(0x02, "3"), choice(0x01, "4"),           \
        choice(0x00, "5"), label(0x04, 0x04, "Coinage"), choice(0x00, "2C/1C 1C/1C 1C/3C 1C/7C"),              \
        choice(0x04, "1C/1C 1C/2C 1C/6C 1C/14C"), label(0x18, 0x18, "Difficulty"), choice(0x18, "Easy"),       \
        choice(0x10, "Medium"), choice(0x08, "Hard"), choice(0x00, "Hardest"), bit5,                          \
        label(0x40, 0x40, "Bonus Life"), choice(0x40, "30000"), choice(0x00, "40000"),                         \
        label(0x80, 0x80, "Cabinet"), choice(0x80, "Upright"), choice(0x00, "Cocktail")

#define LANGUAGE label(0x20, 0x20, "Language"), choice(0x20, "English"), choice(0x00, "French")
#define DEMO_SOUNDS label(0x20, 0x20, "Demo Sounds"), choice(0x00, "Off"), choice(0x20, "On")

}  // namespace

MachineDescription machine_bagman = make_machine(bagman_readmem, bagman_writemem, bagman_gfxdecodeinfo);
MachineDescription machine_pickin = make_machine(pickin_readmem, pickin_writemem, pickin_gfxdecodeinfo);

// The order fixes the port numbers: the sound chip reads the two player ports as 0 and 1, and the
// memory map reads the switches as 2.
const InputPortTemplate input_ports_bagman[] = {
    BAGMAN_PLAYER(IPT_COIN1, IPT_COIN2, IPT_START1, P1),
    BAGMAN_PLAYER(IPT_COIN3, IPT_COIN4, IPT_START2, P2),
    BAGMAN_SWITCHES(LANGUAGE),
    LIST_END,
};

// Differs from Bagman's list in bit 5, which turns the demo sounds on or off instead of choosing
// the language.
const InputPortTemplate input_ports_bagmans[] = {
    BAGMAN_PLAYER(IPT_COIN1, IPT_COIN2, IPT_START1, P1),
    BAGMAN_PLAYER(IPT_COIN3, IPT_COIN4, IPT_START2, P2),
    BAGMAN_SWITCHES(DEMO_SOUNDS),
    LIST_END,
};

// The extra entry must come before the next PORT_START to land in the right player's port. Start
// and button 2 share bit 2, and either one pulls it to 0, so the program reads the same value for
// both.
const InputPortTemplate input_ports_sbagman[] = {
    BAGMAN_PLAYER(IPT_COIN1, IPT_COIN2, IPT_START1, P1),
    bit(0x04, 0x04, IPT_BUTTON2 | P1),
    BAGMAN_PLAYER(IPT_COIN3, IPT_COIN4, IPT_START2, P2),
    bit(0x04, 0x04, IPT_BUTTON2 | P2),
    BAGMAN_SWITCHES(LANGUAGE),
    LIST_END,
};

// The player ports are Bagman's, but the switches are laid out anew: lives move to bits 1-2,
// coinage to bit 0 and language to bit 6. The default is 0xFD, with 3 lives and free play off.
const InputPortTemplate input_ports_pickin[] = {
    BAGMAN_PLAYER(IPT_COIN1, IPT_COIN2, IPT_START1, P1),
    BAGMAN_PLAYER(IPT_COIN3, IPT_COIN4, IPT_START2, P2),
    PORT_START,
    label(0x01, 0x01, "Coinage"),
    choice(0x00, "2C/1C 1C/1C 1C/3C 1C/7C"),
    choice(0x01, "1C/1C 1C/2C 1C/6C 1C/14C"),
    label(0x06, 0x04, "Lives"),
    choice(0x06, "2"),
    choice(0x04, "3"),
    choice(0x02, "4"),
    choice(0x00, "5"),
    label(0x08, 0x08, "Free Play"),
    choice(0x08, "Off"),
    choice(0x00, "On"),
    label(0x10, 0x10, "Unknown"),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    label(0x20, 0x20, "Unknown"),
    choice(0x20, "Off"),
    choice(0x00, "On"),
    label(0x40, 0x40, "Language"),
    choice(0x40, "English"),
    choice(0x00, "French"),
    label(0x80, 0x80, "Cabinet"),
    choice(0x80, "Upright"),
    choice(0x00, "Cocktail"),
    LIST_END,
};

#undef BAGMAN_PLAYER
#undef BAGMAN_SWITCHES
#undef LANGUAGE
#undef DEMO_SOUNDS

namespace {

// Six program files of 4 KB fill 0x0000-0x5FFF. In both graphics regions the first file is plane 0
// and the second plane 1, so swapping them would swap the two colour bits of each pixel.
const RomModule rom_bagman[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("e9_b05.bin", 0x0000, 0x1000, 0xe0156191),
    ROM_LOAD("f9_b06.bin", 0x1000, 0x1000, 0x7b758982),
    ROM_LOAD("f9_b07.bin", 0x2000, 0x1000, 0x302a077b),
    ROM_LOAD("k9_b08.bin", 0x3000, 0x1000, 0xf04293cb),
    ROM_LOAD("m9_b09s.bin", 0x4000, 0x1000, 0x68e83e4f),
    ROM_LOAD("n9_b10.bin", 0x5000, 0x1000, 0x1d6579f7),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("e1_b02.bin", 0x0000, 0x1000, 0x4a0a6b55),
    ROM_LOAD("j1_b04.bin", 0x1000, 0x1000, 0xc680ef04),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("c1_b01.bin", 0x0000, 0x1000, 0x705193b2),
    ROM_LOAD("f1_b03s.bin", 0x1000, 0x1000, 0xdba1eda7),
    ROM_REGION(0x0040, MEMREGION_PROMS),
    ROM_LOAD("p3.bin", 0x0000, 0x0020, 0x2a855523),
    ROM_LOAD("r3.bin", 0x0020, 0x0020, 0xae6f1019),
    ROM_REGION(0x2000, MEMREGION_SOUND1),
    ROM_LOAD("r9_b11.bin", 0x0000, 0x1000, 0x2e0057ff),
    ROM_LOAD("t9_b12.bin", 0x1000, 0x1000, 0xb2120edd),
    ROM_LIST_END(),
};

// g must be a string literal, because the file name is formed by joining it to the next literal:
// "pickin" and ".81.0" give "pickin.81.0". The macro ends without a comma, so the user adds one.
#define BAGMAN_PROGRAM(g)                                                                                     \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x0000, 0x1000, 0),                              \
        ROM_LOAD(g ".81.1", 0x1000, 0x1000, 0), ROM_LOAD(g ".81.2", 0x2000, 0x1000, 0),                       \
        ROM_LOAD(g ".81.3", 0x3000, 0x1000, 0), ROM_LOAD(g ".81.4", 0x4000, 0x1000, 0),                       \
        ROM_LOAD(g ".81.5", 0x5000, 0x1000, 0), ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),       \
        ROM_LOAD(g ".89.0", 0x0000, 0x1000, 0), ROM_LOAD(g ".89.1", 0x1000, 0x1000, 0)
// Ends the list, so nothing may follow it in an array.
#define BAGMAN_REST(g)                                                                                        \
    ROM_REGION(0x0040, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0x0000, 0x0020, 0),                              \
        ROM_LOAD(g ".91.1", 0x0020, 0x0020, 0), ROM_REGION(0x2000, MEMREGION_SOUND1),                         \
        ROM_LOAD(g ".92.0", 0x0000, 0x1000, 0), ROM_LOAD(g ".92.1", 0x1000, 0x1000, 0), ROM_LIST_END()
#define BAGMAN_SET(g)                                                                                         \
    BAGMAN_PROGRAM(g), ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),                                \
        ROM_LOAD(g ".8a.0", 0x0000, 0x1000, 0), ROM_LOAD(g ".8a.1", 0x1000, 0x1000, 0), BAGMAN_REST(g)

const RomModule rom_bagnard[] = {BAGMAN_SET("bagnard")};
const RomModule rom_bagmans[] = {BAGMAN_SET("bagmans")};
const RomModule rom_bagmans2[] = {BAGMAN_SET("bagmans2")};
const RomModule rom_sbagman[] = {BAGMAN_SET("sbagman")};
const RomModule rom_sbagmans[] = {BAGMAN_SET("sbagmans")};
// Leaves out the second character region, in step with the two entries of pickin_gfxdecodeinfo.
const RomModule rom_pickin[] = {BAGMAN_PROGRAM("pickin"), BAGMAN_REST("pickin")};

#undef BAGMAN_PROGRAM
#undef BAGMAN_REST
#undef BAGMAN_SET

}  // namespace

// The name makes three things: the driver_ symbol, the rom_ list it points to and the set's name
// as a string. So a rom_ array of that name must exist. Maker comes before year here, but the
// entry takes them the other way round. There is no init function. The macro supplies the closing
// semicolon.
#define VORN_GAME(parent, name, desc, maker, year, flags, machine, ports)                                     \
    extern const GameEntry driver_##name = {"bagman", parent, #name, desc, year, maker, &machine, ports,       \
                                            nullptr, rom_##name, flags};

// A parent must be defined above the sets that point to it, as driver_bagman is for the next
// three. Super Bagman is a root of its own even though it runs on Bagman's machine.
VORN_GAME(&driver_root, bagman, "Bagman", "Valadon Automation", "1982", 0x86, machine_bagman, input_ports_bagman)
VORN_GAME(&driver_bagman, bagnard, "Le Bagnard", "Valadon Automation", "1982", 0x86, machine_bagman,
          input_ports_bagman)
VORN_GAME(&driver_bagman, bagmans, "Bagman (Stern set 1)", "Valadon Automation (Stern license)", "1982", 0x86,
          machine_bagman, input_ports_bagmans)
VORN_GAME(&driver_bagman, bagmans2, "Bagman (Stern set 2)", "Valadon Automation (Stern license)", "1982", 0x86,
          machine_bagman, input_ports_bagman)
VORN_GAME(&driver_root, sbagman, "Super Bagman", "Valadon Automation", "1984", 0x86, machine_bagman,
          input_ports_sbagman)
VORN_GAME(&driver_sbagman, sbagmans, "Super Bagman (Stern)", "Valadon Automation (Stern license)", "1984", 0x86,
          machine_bagman, input_ports_sbagman)
VORN_GAME(&driver_root, pickin, "Pickin'", "Valadon Automation", "1983", 0x6, machine_pickin, input_ports_pickin)

#undef VORN_GAME
