// Orca Funky Bee board: one Z80 at 3.072 MHz taking an IRQ each frame and
// one AY-3-8910 on its ports, whose port A reads the switch port. Funky Bee
// and Sky Lancer.
#include "drivers/funkybee.h"

#include "boardvideo/funkybee.h"
#include "core/cpuexec.h"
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

// Describes one single-Z80 machine that two games share; they differ in ROM files and in some
// switch meanings. The first three input ports are read at 0xF800-0xF802, but the switches hang on
// the sound chip's port A, so the program selects a register at I/O port 0 and reads the result at
// I/O port 2. The input macros build the ports in a fixed order that these reads depend on. The
// zero reader answers the single address 0xF000.
uint32_t reads_zero(uint32_t) { return 0; }

const ReadRange funkybee_readmem[] = {
    {0x0000, 0x4FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA000, 0xDFFF, MAP_RAM},
    {0xF000, 0xF000, reads_zero},
    {0xF800, 0xF800, funkybee_input_port_0_r},
    {0xF801, 0xF801, read_input_port_1_r},
    {0xF802, 0xF802, read_input_port_2_r},
    {},
};

// One range covers both coin meters, as the offset 0 or 1 serves as the meter number. 0xF800 is
// the watchdog when written and input port 0 when read.
const WriteRange funkybee_writemem[] = {
    {0x0000, 0x4FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA000, 0xBFFF, generic_videoram_w, &videoram, &videoram_size},
    {0xC000, 0xDFFF, generic_colorram_w, &colorram},
    {0xE000, 0xE000, MAP_RAM, &funkybee_scroll},
    {0xE802, 0xE803, coin_meter_w},
    {0xE805, 0xE805, funkybee_gfx_bank_w},
    {0xF800, 0xF800, watchdog_kick_w},
    {},
};

const PortReadRange funkybee_readport[] = {
    {0x02, 0x02, AY8910_data_0_r},
    {},
};

// The register number goes to port 0x00 before data moves through 0x01; the switches are behind
// register 14, the AY-3-8910's port A.
const PortWriteRange funkybee_writeport[] = {
    {0x00, 0x00, AY8910_address_0_w},
    {0x01, 0x01, AY8910_data_0_w},
    {},
};

// Serves both shapes: 8 for characters, 32 for sprites. The tests check just for 8, so another
// height would get the sprite count and spacing.
constexpr GraphicsLayout make_layout(int height) {
    GraphicsLayout l;
    l.width = 8;
    l.height = static_cast<uint16_t>(height);
    l.total = height == 8 ? 256 : 128;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    // The comma joins both assignments into the loop body. Left pixels come from the first 8 bytes
    // of a block and right ones from the next 8.
    for (int i = 0; i < 4; i++) l.xoffset[i] = static_cast<uint32_t>(i), l.xoffset[4 + i] = 64u + i;
    // A sprite is four character blocks stacked 128 bits apart: row 9 has q = 1 and i = 1 and
    // starts at 128 + 8 = 136.
    for (int q = 0; q < height / 8; q++)
        for (int i = 0; i < 8; i++) l.yoffset[8 * q + i] = 128u * q + 8u * i;
    // A sprite of 64 bytes spans four characters, so 128 sprites cover the whole 0x2000-byte
    // region and 256 characters its first half.
    l.charincrement = height == 8 ? 128 : 512;
    return l;
}

constexpr GraphicsLayout char_layout = make_layout(8);
constexpr GraphicsLayout sprite_layout = make_layout(32);

// Sets come in pairs, GFX1 then GFX2, with characters at 0 and 1 and sprites at 2 and 3. Sprite
// colours start at 16, so their four codes share entries 16-31 with character codes 4-7.
const GraphicsDecodeEntry funkybee_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 8},
    {MEMREGION_GFX2, 0, &char_layout, 0, 8},
    {MEMREGION_GFX1, 0, &sprite_layout, 16, 4},
    {MEMREGION_GFX2, 0, &sprite_layout, 16, 4},
    {},
};

const AY8910Config funkybee_ay8910_interface = {1, 1500000, {50}, {read_input_port_3_r}, {}, {}, {}};

constexpr MachineDescription make_funkybee() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, funkybee_readmem, funkybee_writemem, funkybee_readport, funkybee_writeport,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {12, 243, 0, 223};
    m.gfxdecodeinfo = funkybee_gfxdecodeinfo;
    m.total_colors = 32;
    m.color_table_len = 32;
    m.vh_init_palette = funkybee_palette_init;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = funkybee_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &funkybee_ay8910_interface};
    return m;
}

using namespace port_templates;

constexpr uint32_t P1 = IPF_PLAYER1, P2 = IPF_PLAYER2;

// Default 0 makes these inputs read 1 when pressed.
#define FUNKYBEE_PLAYER(p)                                                                                    \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x00, IPT_JOYSTICK_RIGHT | p),               \
        bit(0x04, 0x00, IPT_JOYSTICK_UP | p), bit(0x08, 0x00, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x10, 0x00, IPT_BUTTON1 | p), bit(0xE0, 0x00, IPT_UNKNOWN)

// Opens ports 0, 1 and 2, so it has to come first in a list; the switches then land on port 3,
// which the sound chip's port A reads.
#define FUNKYBEE_COMMON                                                                                       \
    PORT_START, bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_COIN2), bit(0x04, 0x00, IPT_UNKNOWN),          \
        bit(0x08, 0x00, IPT_START1), bit(0x10, 0x00, IPT_START2), label(0x20, 0x20, "Freeze"),                 \
        choice(0x20, "Off"), choice(0x00, "On"), bit(0xC0, 0x00, IPT_UNKNOWN), FUNKYBEE_PLAYER(P1),            \
        FUNKYBEE_PLAYER(P2)

// Opens port 3 and describes bits 0-5. A list that uses it must go on with bit 6 and then
// FUNKYBEE_CABINET for bit 7. The argument is the text for coin setting 0, which differs between
// the games.
#define FUNKYBEE_SWITCHES(coin_a_0)                                                                           \
    PORT_START, label(0x03, 0x03, "Coin A"), choice(0x03, "1 Coin/1 Credit"), choice(0x02, "1 Coin/2 Credits"), \
        choice(0x01, "1 Coin/3 Credits"), choice(0x00, coin_a_0), label(0x0C, 0x0C, "Coin B"),                 \
        choice(0x08, "2 Coins/1 Credit"), choice(0x0C, "1 Coin/1 Credit"), choice(0x04, "2 Coins/3 Credits"),  \
        choice(0x00, "1 Coin/6 Credits"), label(0x30, 0x30, "Lives"), choice(0x30, "3"), choice(0x20, "4"),    \
        choice(0x10, "5"), choice(0x00, "6")

#define FUNKYBEE_CABINET label(0x80, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x80, "Cocktail")

}  // namespace

MachineDescription machine_funkybee = make_funkybee();

const InputPortTemplate input_ports_funkybee[] = {
    FUNKYBEE_COMMON,
    FUNKYBEE_SWITCHES("1 Coin/4 Credits"),
    label(0x40, 0x00, "Unknown"),
    choice(0x00, "Off"),
    choice(0x40, "On"),
    FUNKYBEE_CABINET,
    LIST_END,
};

const InputPortTemplate input_ports_skylancr[] = {
    FUNKYBEE_COMMON,
    FUNKYBEE_SWITCHES("1 Coin/6 Credits"),
    label(0x40, 0x40, "Bonus Life"),
    choice(0x40, "20000 50000"),
    choice(0x00, "40000 70000"),
    FUNKYBEE_CABINET,
    LIST_END,
};

#undef FUNKYBEE_PLAYER
#undef FUNKYBEE_COMMON
#undef FUNKYBEE_SWITCHES
#undef FUNKYBEE_CABINET

namespace {

const RomModule rom_funkybee[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("funkybee.1", 0x0000, 0x1000, 0x3372cb33),
    ROM_LOAD("funkybee.3", 0x1000, 0x1000, 0x7bf7c62f),
    ROM_LOAD("funkybee.2", 0x2000, 0x1000, 0x8cc0fe8e),
    ROM_LOAD("funkybee.4", 0x3000, 0x1000, 0x1e1aac26),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("funkybee.5", 0x0000, 0x2000, 0x86126655),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("funkybee.6", 0x0000, 0x2000, 0x5fffd323),
    ROM_REGION(0x0020, MEMREGION_PROMS),
    ROM_LOAD("funkybee.clr", 0x0000, 0x0020, 0xe2cf5fe2),
    ROM_LIST_END(),
};

// These program files run up to 0x4FFF, so the shared map has to offer ROM that far; the other
// game fills it to 0x3FFF.
const RomModule rom_skylancr[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("1.5a", 0x0000, 0x2000, 0x82d55824),
    ROM_LOAD("2.5c", 0x2000, 0x2000, 0xdff3a682),
    ROM_LOAD("3.5d", 0x4000, 0x1000, 0x7c006ee6),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("4.6a", 0x0000, 0x2000, 0x0f8ede07),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("5.6b", 0x0000, 0x2000, 0x24cec070),
    ROM_REGION(0x0020, MEMREGION_PROMS),
    ROM_LOAD("18s030.1a", 0x0000, 0x0020, 0xe645bacb),
    ROM_LIST_END(),
};

}  // namespace

extern const GameEntry driver_funkybee = {"funkybee", &driver_root, "funkybee", "Funky Bee", "1982",
                                          "Orca Corporation", &machine_funkybee, input_ports_funkybee, nullptr,
                                          rom_funkybee, 0x205};
// A root entry like the first, not a clone of it, though both use the same machine.
extern const GameEntry driver_skylancr = {"funkybee", &driver_root, "skylancr", "Sky Lancer", "1983",
                                          "Orca (Esco Trading Co license)", &machine_funkybee, input_ports_skylancr,
                                          nullptr, rom_skylancr, 0x205};
