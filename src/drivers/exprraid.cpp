// The Express Raider / Western Express board: a 6502 at 4 MHz (one NMI per
// coin) and a 6809 sound CPU with a YM2203 and a YM3526. The inits move
// the program's vectors, patch its status reads and spread the tile ROM.
//
// No file names are known for these sets: every file is named
// "<game>.<region>.<n>" and has no known CRC; the loader checks lengths.
#include "drivers/exprraid.h"

#include "boardvideo/exprraid.h"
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

// Earlier entries win where ranges overlap, so 0x00FF has to come before the RAM that contains it;
// listed after, a read would return the RAM byte instead of the vblank state. Writes to 0x00FF
// still reach RAM. Ports 1 to 4 are mapped directly, while port 0 holds just the vblank bit.
const ReadRange exprraid_readmem[] = {
    {0x00FF, 0x00FF, exprraid_vblank_r},
    {0x0000, 0x07FF, MAP_RAM},
    {0x0800, 0x0BFF, generic_videoram_r},
    {0x0C00, 0x0FFF, generic_colorram_r},
    {0x1800, 0x1800, read_input_port_1_r},
    {0x1801, 0x1801, read_input_port_2_r},
    {0x1802, 0x1802, read_input_port_3_r},
    {0x1803, 0x1803, read_input_port_4_r},
    {0x2800, 0x2800, exprraid_2800_r},
    {0x2801, 0x2801, exprraid_2801_r},
    {0x3800, 0x3800, exprraid_vblank_r},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// The trailing pointers are filled with the base and length of their range, which is how the video
// code finds this memory. Sprite RAM is 512 bytes; colour RAM gets no length of its own because it
// matches video RAM, 0x400 bytes each. The read map doesn't return the eight background registers:
// 0x2800 and 0x2801 have handlers there and the rest no entry.
const WriteRange exprraid_writemem[] = {
    {0x0000, 0x05FF, MAP_RAM},
    {0x0600, 0x07FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x0800, 0x0BFF, generic_videoram_w, &videoram, &videoram_size},
    {0x0C00, 0x0FFF, generic_colorram_w, &colorram},
    {0x2001, 0x2001, exprraid_sound_command_w},
    {0x2800, 0x2807, MAP_RAM, &exprraid_bg_registers},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// The YM3526 is driven through the YM3812 handlers, both here and in the write map.
const ReadRange sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x2000, 0x2000, YM2203_status_0_r},
    {0x2001, 0x2001, YM2203_data_0_r},
    {0x4000, 0x4000, YM3812_status_0_r},
    {0x6000, 0x6000, read_sound_latch1_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// On both chips the first address selects a register and the next one writes its data, so the
// program must write them in that order.
const WriteRange sound_writemem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x2000, 0x2000, YM2203_address_0_w},
    {0x2001, 0x2001, YM2203_data_0_w},
    {0x4000, 0x4000, YM3812_address_0_w},
    {0x4001, 0x4001, YM3812_data_0_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// 1024 characters of 8 bytes fill 0x2000 bytes, and the region holds two such halves: pixels 0-3
// come from the second and 4-7 from the first. A byte carries both planes, one per nibble. Row 2
// of character 5 uses byte 5 * 8 + 2 = 0x2A for its right half and 0x202A for its left.
constexpr GraphicsLayout make_char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 1024;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    for (uint32_t i = 0; i < 4; i++) l.xoffset[i] = 0x2000 * 8 + i, l.xoffset[4 + i] = i;
    for (uint32_t i = 0; i < 8; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}

// A plane is a separate 0x10000 bytes, 2048 sprites of 32 bytes. Within a sprite the right eight
// columns come first and the left eight 16 bytes later: row 0 of sprite 3 has its right half at
// 0x60 and its left at 0x70 in each plane.
constexpr GraphicsLayout make_sprite_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 2048;
    l.planes = 3;
    l.planeoffset[0] = 2 * 0x10000 * 8;
    l.planeoffset[1] = 0x10000 * 8;
    l.planeoffset[2] = 0;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 128 + i, l.xoffset[8 + i] = i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 256;
    return l;
}

// 16 x 16 tiles: two planes in the nibbles of the bytes 0x10000 on, the
// third in the nibble `first`; columns four nibbles 0x2000 and 16 bytes apart.
constexpr GraphicsLayout make_tile_layout(uint32_t first, uint32_t pair) {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 128;
    l.planes = 3;
    l.planeoffset[0] = first;
    l.planeoffset[1] = pair;
    l.planeoffset[2] = pair + 4;
    // Bit offsets of the four columns. Pixel 9 is pixel 1 of column 2, so it starts at 128 + 1 =
    // 129 bits, 16 bytes into the tile; columns 1 and 3 take the matching bytes 0x2000 further on.
    const uint32_t starts[4] = {0, 0x2000 * 8, 128, 0x2000 * 8 + 128};
    for (uint32_t q = 0; q < 4; q++)
        for (uint32_t i = 0; i < 4; i++) l.xoffset[4 * q + i] = starts[q] + i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout char_layout = make_char_layout();
constexpr GraphicsLayout sprite_layout = make_sprite_layout();
// Layouts a and b take their first plane from the two nibbles of the same bytes and their other
// planes from areas 0x1000 bytes apart, so together they give 256 tiles for each 0x4000 step of
// the region.
constexpr GraphicsLayout tile_layout_a = make_tile_layout(4, 0x10000 * 8);
constexpr GraphicsLayout tile_layout_b = make_tile_layout(0, 0x11000 * 8);

// Position in this list is the set number: 0 characters, 1 sprites, 2 to 9 tiles, 1024 tiles in
// all. The first tile plane is read from just 0x0000-0x0FFF and 0x2000-0x2FFF of each 0x4000 step,
// 0x8000 bytes in total, the size of its one file. That file loads in one piece, so the init has
// to spread it before decoding. Tiles use colours 0-31, sprites 64-127 and characters 128-135.
const GraphicsDecodeEntry exprraid_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0x0000, &char_layout, 128, 2},  {MEMREGION_GFX2, 0x0000, &sprite_layout, 64, 8},
    {MEMREGION_GFX3, 0x0000, &tile_layout_a, 0, 4}, {MEMREGION_GFX3, 0x0000, &tile_layout_b, 0, 4},
    {MEMREGION_GFX3, 0x4000, &tile_layout_a, 0, 4}, {MEMREGION_GFX3, 0x4000, &tile_layout_b, 0, 4},
    {MEMREGION_GFX3, 0x8000, &tile_layout_a, 0, 4}, {MEMREGION_GFX3, 0x8000, &tile_layout_b, 0, 4},
    {MEMREGION_GFX3, 0xC000, &tile_layout_a, 0, 4}, {MEMREGION_GFX3, 0xC000, &tile_layout_b, 0, 4},
    {},
};

const YM2203Config exprraid_ym2203 = {{1, 1500000, {(30 << 16) | 30}, {}, {}, {}, {}}, {nullptr}};
// This callback is the sound program's interrupt source in these tables: the 6809's slot below
// names no interrupt routine and the YM2203 has no callback.
const YM3812Config exprraid_ym3526 = {1, 3600000, {30}, {exprraid_ym3526_irq}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6502, 4000000, exprraid_readmem, exprraid_writemem, nullptr, nullptr,
                       exprraid_interrupt, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6809, 2000000, sound_readmem, sound_writemem, nullptr, nullptr, nullptr, 0, nullptr, 0,
                       nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {8, 247, 8, 247};
    m.gfxdecodeinfo = exprraid_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 256;
    // Colours are built from the PROM region, and the CPU map has no palette RAM to change them
    // later.
    m.vh_init_palette = exprraid_palette_from_prom;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = exprraid_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2203, &exprraid_ym2203};
    m.sound[1] = SoundSlot{SOUND_YM3526, &exprraid_ym3526};
    return m;
}

using namespace port_templates;

}  // namespace

// The order of the PORT_START blocks numbers the ports from 0, and the read map asks for them by
// number, so a new block can only go at the end. Joystick, button, start and coin bits rest at 1
// and read 0 when active. Port 1 with its defaults reads 0xBF, since the cabinet switch, bit 0x40,
// is the one whose default is 0.
const InputPortTemplate input_ports_exprraid[] = {
    PORT_START,
    bit(0x02, 0x00, IPT_VBLANK),

    PORT_START,
    label(0x03, 0x03, "Coin A"),
    choice(0x00, "2 Coins/1 Credit"),
    choice(0x03, "1 Coin/1 Credit"),
    choice(0x02, "1 Coin/2 Credits"),
    choice(0x01, "1 Coin/3 Credits"),
    label(0x0C, 0x0C, "Coin B"),
    choice(0x00, "2 Coins/1 Credit"),
    choice(0x0C, "1 Coin/1 Credit"),
    choice(0x08, "1 Coin/2 Credits"),
    choice(0x04, "1 Coin/3 Credits"),
    label(0x10, 0x10, "Unknown"),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    label(0x20, 0x20, "Flip Screen"),
    choice(0x20, "Off"),
    choice(0x00, "On"),
    label(0x40, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x40, "Cocktail"),
    label(0x80, 0x80, "Unknown"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_RIGHT),
    bit(0x02, 0x02, IPT_JOYSTICK_LEFT),
    bit(0x04, 0x04, IPT_JOYSTICK_UP),
    bit(0x08, 0x08, IPT_JOYSTICK_DOWN),
    bit(0x10, 0x10, IPT_BUTTON1),
    bit(0x20, 0x20, IPT_BUTTON2),
    bit(0x40, 0x40, IPT_START1),
    bit(0x80, 0x80, IPT_START2),

    PORT_START,
    bit(0x40, 0x40, IPT_COIN1),
    bit(0x80, 0x80, IPT_COIN2),

    PORT_START,
    label(0x03, 0x03, "Lives"),
    choice(0x01, "1"),
    choice(0x03, "3"),
    choice(0x02, "5"),
    choice(0x00, "Infinite"),
    label(0x04, 0x04, "Bonus Life"),
    choice(0x04, "Every 50000"),
    choice(0x00, "50000 80000"),
    label(0x18, 0x18, "Difficulty"),
    choice(0x10, "Easy"),
    choice(0x18, "Normal"),
    choice(0x08, "Hard"),
    choice(0x00, "Hardest"),
    label(0x20, 0x20, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x20, "On"),
    label(0x40, 0x40, "Unknown"),
    choice(0x40, "Off"),
    choice(0x00, "On"),
    label(0x80, 0x80, "Unknown"),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    LIST_END,
};

// The three sets share this machine and the port list; their files and init routines differ.
MachineDescription machine_exprraid = make_machine();

namespace {

// Expands to one unbroken list, with g a string literal that the compiler joins to each suffix,
// giving names such as exprraid.81.0. GFX3 leaves 0x8000-0xFFFF empty so that its first file can
// be spread over the lower 0x10000 bytes. The first three graphics regions are marked as
// disposable after decoding, so code that runs later mustn't rely on them; GFX4 and the PROMs are
// kept.
#define EXPRRAID_ROMS(g)                                                                                          \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x4000, 0x4000, 0),                                  \
        ROM_LOAD(g ".81.1", 0x8000, 0x8000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                              \
        ROM_LOAD(g ".82.0", 0x8000, 0x8000, 0), ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE),           \
        ROM_LOAD(g ".89.0", 0x0000, 0x4000, 0), ROM_REGION(0x30000, MEMREGION_GFX2 | MEMREGION_DISPOSE),          \
        ROM_LOAD(g ".8a.0", 0x00000, 0x8000, 0), ROM_LOAD(g ".8a.1", 0x08000, 0x8000, 0),                        \
        ROM_LOAD(g ".8a.2", 0x10000, 0x8000, 0), ROM_LOAD(g ".8a.3", 0x18000, 0x8000, 0),                        \
        ROM_LOAD(g ".8a.4", 0x20000, 0x8000, 0), ROM_LOAD(g ".8a.5", 0x28000, 0x8000, 0),                        \
        ROM_REGION(0x20000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD(g ".8b.0", 0x00000, 0x8000, 0),         \
        ROM_LOAD(g ".8b.1", 0x10000, 0x8000, 0), ROM_LOAD(g ".8b.2", 0x18000, 0x8000, 0),                        \
        ROM_REGION(0x8000, MEMREGION_GFX4), ROM_LOAD(g ".8c.0", 0x0000, 0x8000, 0),                               \
        ROM_REGION(0x0400, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0x0000, 0x0100, 0),                              \
        ROM_LOAD(g ".91.1", 0x0100, 0x0100, 0), ROM_LOAD(g ".91.2", 0x0200, 0x0100, 0),                          \
        ROM_LOAD(g ".91.3", 0x0300, 0x0100, 0), ROM_LIST_END()

const RomModule rom_exprraid[] = {EXPRRAID_ROMS("exprraid")};
const RomModule rom_wexpress[] = {EXPRRAID_ROMS("wexpress")};
const RomModule rom_wexpresb[] = {EXPRRAID_ROMS("wexpresb")};

#undef EXPRRAID_ROMS

}  // namespace

// This entry comes first because the two clones below take its address as their parent.
extern const GameEntry driver_exprraid = {"exprraid",          &driver_root,          "exprraid",
                                          "Express Raider (US)", "1986",             "Data East USA",
                                          &machine_exprraid,   input_ports_exprraid, exprraid_game_init,
                                          rom_exprraid,        GAME_NO_COCKTAIL_FLIP};
extern const GameEntry driver_wexpress = {"exprraid",
                                          &driver_exprraid,
                                          "wexpress",
                                          "Western Express (World?)",
                                          "1986",
                                          "Data East Corporation",
                                          &machine_exprraid,
                                          input_ports_exprraid,
                                          wexpress_game_init,
                                          rom_wexpress,
                                          GAME_NO_COCKTAIL_FLIP};
extern const GameEntry driver_wexpresb = {"exprraid",
                                          &driver_exprraid,
                                          "wexpresb",
                                          "Western Express (bootleg)",
                                          "1986",
                                          "bootleg",
                                          &machine_exprraid,
                                          input_ports_exprraid,
                                          wexpresb_game_init,
                                          rom_wexpresb,
                                          GAME_NO_COCKTAIL_FLIP};
