// The Break Thru / Darwin 4078 board: two 6809s (the main one with eight
// 8 KB ROM banks at 0x2000), a YM2203 and a YM3526 on the audio CPU. Darwin
// moves the RAM areas around and enables its NMI with any non-zero value.
//
// No file names are known for these sets: every file is named
// "<game>.<region>.<n>" and has no known CRC; the loader checks lengths.
#include "drivers/brkthru.h"

#include "boardvideo/brkthru.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2203.h"
#include "soundchips/ym3812.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Describes two related boards through tables: memory maps, graphics layouts, inputs and ROM
// lists, with the handlers and drawing routines taken from the board's video module. make_machine
// builds both machines from one recipe, and they differ in the clock and in the main CPU's read
// and write maps. The write maps also give the drawing code its pointers to the foreground,
// background and sprite RAM. The main CPU sends a sound command through a latch, and the second
// 6809 reads it and plays the two sound chips. The three sets share one ROM layout, which the
// graphics layouts must match bit for bit.
const ReadRange brkthru_readmem[] = {
    {0x0000, 0x17FF, MAP_RAM},
    {0x1800, 0x1800, read_input_port_0_r},
    {0x1801, 0x1801, read_input_port_1_r},
    {0x1802, 0x1802, read_input_port_3_r},
    {0x1803, 0x1803, read_input_port_2_r},
    {0x2000, 0x3FFF, MAP_BANK1},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// The entries with pointers tell the video code where its RAM is and how large it is, so a range
// changed here changes what is drawn. Addresses 0x1800-0x1803 have two roles: reads give the input
// ports, writes reach the board's registers.
const WriteRange brkthru_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM, &brkthru_fgvideoram, &brkthru_fgvideoram_size},
    {0x0400, 0x0BFF, MAP_RAM},
    {0x0C00, 0x0FFF, generic_videoram_w, &videoram, &videoram_size},
    {0x1000, 0x10FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x1100, 0x17FF, MAP_RAM},
    {0x1800, 0x1801, brkthru_1800_w},
    {0x1802, 0x1802, brkthru_sound_command_w},
    {0x1803, 0x1803, brkthru_nmi_enable_w},
    {0x2000, 0xFFFF, MAP_ROM},
    {},
};

// The input ports sit at 0x0800 in place of 0x1800 but keep the same order, with port 3 ahead of
// port 2. The banked and fixed ROM stay where they are on the other board.
const ReadRange darwin_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x0800, 0x0800, read_input_port_0_r},
    {0x0801, 0x0801, read_input_port_1_r},
    {0x0802, 0x0802, read_input_port_3_r},
    {0x0803, 0x0803, read_input_port_2_r},
    {0x1000, 0x1FFF, MAP_RAM},
    {0x2000, 0x3FFF, MAP_BANK1},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// The same three video areas as in brkthru_writemem at other addresses: foreground at 0x1000,
// background at 0x1C00, sprites at 0x0000. Writes to 0x0100-0x01FF are discarded. The last
// register has a handler of its own, darwin_0803_w.
const WriteRange darwin_writemem[] = {
    {0x1000, 0x13FF, MAP_RAM, &brkthru_fgvideoram, &brkthru_fgvideoram_size},
    {0x1C00, 0x1FFF, generic_videoram_w, &videoram, &videoram_size},
    {0x0000, 0x00FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x1400, 0x1BFF, MAP_RAM},
    {0x0100, 0x01FF, MAP_NOP},
    {0x0400, 0x07FF, MAP_RAM},
    {0x0800, 0x0801, brkthru_1800_w},
    {0x0802, 0x0802, brkthru_sound_command_w},
    {0x0803, 0x0803, darwin_0803_w},
    {0x2000, 0xFFFF, MAP_ROM},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x4000, 0x4000, read_sound_latch1_r},
    {0x6000, 0x6000, YM2203_status_0_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The YM3812 handlers serve the chip that make_machine sets up as a YM3526. That works because the
// YM3812 is an extended YM3526 with the same address and data port scheme.
const WriteRange sound_writemem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x2000, 0x2000, YM3812_address_0_w},
    {0x2001, 0x2001, YM3812_data_0_w},
    {0x6000, 0x6000, YM2203_address_0_w},
    {0x6001, 0x6001, YM2203_data_0_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// 8 x 8 characters: three planes, the first a whole 0x1000 bytes on; the
// right four pixels come from 0x800 bytes on.
constexpr GraphicsLayout make_char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 256;
    l.planes = 3;
    // Planes 1 and 2 are the two nibbles of one byte, and plane 0 is the second nibble of the byte
    // 0x1000 further on. The furthest byte read is 0x1000 + 0x800 + 0x7FF = 0x1FFF, the last of
    // the region.
    l.planeoffset[0] = 0x1000 * 8 + 4;
    l.planeoffset[1] = 0;
    l.planeoffset[2] = 4;
    // Pixels 0-3 of a row are read 0x800 bytes beyond pixels 4-7. For character 3, row 2, the
    // eight bytes per character give 3 * 8 + 2 = 0x1A, so pixels 4-7 of planes 1 and 2 come from
    // byte 0x01A and pixels 0-3 from 0x81A.
    for (uint32_t i = 0; i < 4; i++) l.xoffset[i] = 0x800 * 8 + i, l.xoffset[4 + i] = i;
    for (uint32_t i = 0; i < 8; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}

// 16 x 16 tiles: two planes in the nibbles of one byte, the third in the
// nibble `third` bits on; the columns are four nibbles 0x2000 and 16 bytes
// apart.
constexpr GraphicsLayout make_tile_layout(uint32_t third) {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 128;
    l.planes = 3;
    l.planeoffset[0] = third;
    l.planeoffset[1] = 0;
    l.planeoffset[2] = 4;
    // Start bits of the four-pixel columns. A tile takes 32 bytes here and 32 more 0x2000 bytes
    // on: tile 1 has columns 0 and 2 at bytes 0x20 and 0x30, and columns 1 and 3 at 0x2020 and
    // 0x2030. The 128 tiles thus fill 0x1000 bytes in each place.
    const uint32_t starts[4] = {0, 0x2000 * 8, 128, 0x2000 * 8 + 128};
    for (uint32_t q = 0; q < 4; q++)
        for (uint32_t i = 0; i < 4; i++) l.xoffset[4 * q + i] = starts[q] + i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 256;
    return l;
}

// 16 x 16 sprites: three planes 0x8000 bytes apart, the right half first.
constexpr GraphicsLayout make_sprite_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 1024;
    l.planes = 3;
    // A plane holds 1024 sprites of 32 bytes, 0x8000 bytes in all, so each plane is exactly one of
    // the three files in the sprite region.
    l.planeoffset[0] = 2 * 0x8000 * 8;
    l.planeoffset[1] = 0x8000 * 8;
    l.planeoffset[2] = 0;
    // The left eight pixels lie 128 bits, or 16 bytes, after the right eight.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 128 + i, l.xoffset[8 + i] = i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout char_layout = make_char_layout();
// Layouts a and b read their third plane from the same bytes but from different nibbles. Entry
// 0x00000 with a reaches 0x4000, second nibble; entry 0x01000 with b reaches 0x1000 + 0x3000 =
// 0x4000, first nibble. Changing one offset without the other breaks that pairing.
constexpr GraphicsLayout tile_layout_a = make_tile_layout(0x4000 * 8 + 4);
constexpr GraphicsLayout tile_layout_b = make_tile_layout(0x3000 * 8);
constexpr GraphicsLayout sprite_layout = make_sprite_layout();

// The eight tile entries hold 128 tiles each, 1024 together. With three planes a colour code spans
// eight pens: characters use table entries 0-7, sprites 8 + 8 * 8, so 8-71, and tiles 72 + 16 * 8,
// so 72-199. That is why color_table_len is 200.
const GraphicsDecodeEntry brkthru_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0x00000, &char_layout, 0, 1},
    {MEMREGION_GFX2, 0x00000, &tile_layout_a, 72, 16},
    {MEMREGION_GFX2, 0x01000, &tile_layout_b, 72, 16},
    {MEMREGION_GFX2, 0x08000, &tile_layout_a, 72, 16},
    {MEMREGION_GFX2, 0x09000, &tile_layout_b, 72, 16},
    {MEMREGION_GFX2, 0x10000, &tile_layout_a, 72, 16},
    {MEMREGION_GFX2, 0x11000, &tile_layout_b, 72, 16},
    {MEMREGION_GFX2, 0x18000, &tile_layout_a, 72, 16},
    {MEMREGION_GFX2, 0x19000, &tile_layout_b, 72, 16},
    {MEMREGION_GFX3, 0x00000, &sprite_layout, 8, 8},
    {},
};

const YM2203Config brkthru_ym2203 = {{1, 1500000, {(25 << 16) | 25}, {}, {}, {}, {}}, {nullptr}};
// The audio CPU's slot in make_machine has no periodic interrupt, so this callback must stay
// connected for the chip's own interrupt to get through.
const YM3812Config brkthru_ym3526 = {1, 3000000, {255}, {brkthru_ym3526_irq}};

// The clock goes to both CPUs, so a change for one machine alters its main and its audio processor
// together.
constexpr MachineDescription make_machine(int32_t clock, const ReadRange* read, const WriteRange* write) {
    MachineDescription m;
    // brkthru_interrupt is called twice a frame, about 116 times a second at 58 frames.
    m.cpu[0] = CpuSlot{CPU_M6809, clock, read, write, nullptr, nullptr, brkthru_interrupt, 2, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6809 | CPU_AUDIO_FLAG, clock, sound_readmem, sound_writemem, nullptr, nullptr,
                       nullptr, 0, nullptr, 0, nullptr};
    m.frames_per_second = 58.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = brkthru_init_machine;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {8, 247, 8, 247};
    m.gfxdecodeinfo = brkthru_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 200;
    m.vh_init_palette = brkthru_palette_from_prom;
    m.vh_start = brkthru_video_start;
    m.vh_stop = brkthru_video_stop;
    m.vh_update = brkthru_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2203, &brkthru_ym2203};
    m.sound[1] = SoundSlot{SOUND_YM3526, &brkthru_ym3526};
    return m;
}

using namespace port_templates;

// Fills bits 0-5 with active-low controls. Bits 6 and 7 are left to the port that uses the macro,
// which must define them itself.
#define BRKTHRU_PLAYER(p)                                                                                    \
    bit(0x01, 0x01, IPT_BUTTON1 | p), bit(0x02, 0x02, IPT_BUTTON2 | p), bit(0x04, 0x04, IPT_JOYSTICK_DOWN | p), \
        bit(0x08, 0x08, IPT_JOYSTICK_UP | p), bit(0x10, 0x10, IPT_JOYSTICK_LEFT | p),                           \
        bit(0x20, 0x20, IPT_JOYSTICK_RIGHT | p)

// Uses the low four bits, two for each coin slot, so the port around it may place switches from
// bit 4 up.
#define BRKTHRU_COINS                                                                                     \
    label(0x03, 0x03, "Coin A"), choice(0x00, "2 Coins/1 Credit"), choice(0x03, "1 Coin/1 Credit"),      \
        choice(0x02, "1 Coin/2 Credits"), choice(0x01, "1 Coin/3 Credits"), label(0x0C, 0x0C, "Coin B"), \
        choice(0x00, "2 Coins/1 Credit"), choice(0x0C, "1 Coin/1 Credit"), choice(0x08, "1 Coin/2 Credits"), \
        choice(0x04, "1 Coin/3 Credits")

}  // namespace

// Ports are numbered in the order of the PORT_START blocks. The third block, port 2, with lives
// and coins, is read at 0x1803, and the coinage block, port 3, at 0x1802. The vblank bit rests at
// 1 here and drops to 0 during vblank.
const InputPortTemplate input_ports_brkthru[] = {
    PORT_START,
    BRKTHRU_PLAYER(IPF_PLAYER1),
    bit(0x40, 0x40, IPT_START1),
    bit(0x80, 0x80, IPT_START2),

    PORT_START,
    BRKTHRU_PLAYER(IPF_PLAYER2),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_VBLANK),

    PORT_START,
    label(0x03, 0x03, "Lives"),
    choice(0x02, "2"),
    choice(0x03, "3"),
    choice(0x01, "5"),
    choice(0x00, "99"),
    label(0x04, 0x04, "Unknown"),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    label(0x08, 0x08, "Unknown"),
    choice(0x08, "Off"),
    choice(0x00, "On"),
    label(0x10, 0x10, "Allow Continue"),
    choice(0x00, "No"),
    choice(0x10, "Yes"),
    bit(0x20, 0x20, IPT_COIN1),
    bit(0x40, 0x40, IPT_COIN2),
    bit(0x80, 0x80, IPT_COIN3),

    PORT_START,
    BRKTHRU_COINS,
    label(0x10, 0x10, "Unknown"),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    label(0x20, 0x20, "Unknown"),
    choice(0x20, "Off"),
    choice(0x00, "On"),
    label(0x40, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x40, "Cocktail"),
    label(0x80, 0x80, "Unknown"),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    LIST_END,
};

// The vblank bit has the opposite sense to the other list: it rests at 0 and rises during vblank.
// The cabinet switch is bit 5 here, where the other game has it in bit 6, so the two lists cannot
// be merged.
const InputPortTemplate input_ports_darwin[] = {
    PORT_START,
    BRKTHRU_PLAYER(IPF_PLAYER1),
    bit(0x40, 0x40, IPT_START1),
    bit(0x80, 0x80, IPT_START2),

    PORT_START,
    BRKTHRU_PLAYER(IPF_PLAYER2),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x00, IPT_VBLANK),

    PORT_START,
    label(0x01, 0x01, "Lives"),
    choice(0x01, "3"),
    choice(0x00, "5"),
    label(0x02, 0x02, "Bonus Life"),
    choice(0x02, "20k and every 50k"),
    choice(0x00, "30k and every 80k"),
    label(0x0C, 0x0C, "Difficulty"),
    choice(0x0C, "Easy"),
    choice(0x08, "Medium"),
    choice(0x04, "Hard"),
    choice(0x00, "Hardest"),
    label(0x10, 0x10, "Unknown"),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    bit(0x20, 0x20, IPT_COIN1),
    bit(0x40, 0x40, IPT_COIN2),
    bit(0x80, 0x80, IPT_COIN3),

    PORT_START,
    BRKTHRU_COINS,
    label(0x10, 0x10, "Unknown"),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    label(0x20, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x20, "Cocktail"),
    label(0x40, 0x40, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x40, "On"),
    label(0x80, 0x80, "Unknown"),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    LIST_END,
};

#undef BRKTHRU_PLAYER
#undef BRKTHRU_COINS

MachineDescription machine_brkthru = make_machine(1250000, brkthru_readmem, brkthru_writemem);
MachineDescription machine_darwin = make_machine(1500000, darwin_readmem, darwin_writemem);

namespace {

// The same layout for every set: the tile ROM's third plane is spread over
// the second halves of the four 0x8000 blocks.
#define BRKTHRU_ROMS(g)                                                                                         \
    ROM_REGION(0x20000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x04000, 0x4000, 0),                           \
        ROM_LOAD(g ".81.1", 0x08000, 0x8000, 0), ROM_LOAD(g ".81.2", 0x10000, 0x8000, 0),                  \
        ROM_LOAD(g ".81.3", 0x18000, 0x8000, 0), ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),      \
        ROM_LOAD(g ".89.0", 0x0000, 0x2000, 0), ROM_REGION(0x20000, MEMREGION_GFX2 | MEMREGION_DISPOSE),      \
        ROM_LOAD(g ".8a.0", 0x00000, 0x4000, 0), ROM_CONTINUE(0x08000, 0x4000),                              \
        ROM_LOAD(g ".8a.1", 0x10000, 0x4000, 0), ROM_CONTINUE(0x18000, 0x4000),                              \
        ROM_LOAD(g ".8a.2", 0x04000, 0x1000, 0), ROM_CONTINUE(0x06000, 0x1000), ROM_CONTINUE(0x0C000, 0x1000), \
        ROM_CONTINUE(0x0E000, 0x1000), ROM_CONTINUE(0x14000, 0x1000), ROM_CONTINUE(0x16000, 0x1000),           \
        ROM_CONTINUE(0x1C000, 0x1000), ROM_CONTINUE(0x1E000, 0x1000),                                          \
        ROM_REGION(0x18000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD(g ".8b.0", 0x00000, 0x8000, 0),     \
        ROM_LOAD(g ".8b.1", 0x08000, 0x8000, 0), ROM_LOAD(g ".8b.2", 0x10000, 0x8000, 0),                  \
        ROM_REGION(0x0200, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0x0000, 0x0100, 0),                        \
        ROM_LOAD(g ".91.1", 0x0100, 0x0100, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                        \
        ROM_LOAD(g ".82.0", 0x8000, 0x8000, 0), ROM_LIST_END()

// The main CPU's files at 0x04000 and 0x08000 are the fixed ROM; those at 0x10000 and 0x18000 make
// the eight 0x2000-byte banks. In the tile region the first two files supply two planes, while the
// third is cut into eight 0x1000 pieces at 0x4000, 0x6000, 0xC000 and so on, just where the tile
// layouts look for the third plane.
const RomModule rom_brkthru[] = {BRKTHRU_ROMS("brkthru")};
const RomModule rom_brkthruj[] = {BRKTHRU_ROMS("brkthruj")};
const RomModule rom_darwin[] = {BRKTHRU_ROMS("darwin")};

#undef BRKTHRU_ROMS

}  // namespace

extern const GameEntry driver_brkthru = {"brkthru",          &driver_root,    "brkthru",        "Break Thru (US)",
                                         "1986",             "Data East USA", &machine_brkthru, input_ports_brkthru,
                                         nullptr,            rom_brkthru,     0};
// A clone of driver_brkthru: it shares that game's machine and inputs and has its own ROM list.
extern const GameEntry driver_brkthruj = {"brkthru",          &driver_brkthru, "brkthruj",
                                          "Kyohkoh-Toppa (Japan)", "1986",   "Data East Corporation",
                                          &machine_brkthru,   input_ports_brkthru, nullptr,
                                          rom_brkthruj,       0};
extern const GameEntry driver_darwin = {"brkthru",        &driver_root,   "darwin",        "Darwin 4078 (Japan)",
                                        "1986",           "Data East Corporation", &machine_darwin, input_ports_darwin,
                                        nullptr,          rom_darwin,     6};
