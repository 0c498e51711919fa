// Blood Bros. (1990) and its bootleg West Story: a 68000 at 10 MHz with the
// Seibu sound board's Z80 as CPU 1. Game entries, machines, maps, graphics
// layouts, input lists and ROM lists.
//
// West Story's files have no known names and use <game>.<region>.<n>; its
// character files load twice at the same place (the second half kept), its
// tile and sprite regions are eight 0x20000-byte files each. Its maps give
// the scroll registers no place, so its layers stay unscrolled.
#include "drivers/bloodbro.h"

#include "boardsound/seibu.h"
#include "boardvideo/bloodbro.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym3812.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/paletteram.h"

namespace {

// Sets up two related games on a 68000 board with a shared Z80 sound section. Common map rows
// cover the RAM and tile layers, while each game adds its own places for palette, inputs and video
// registers. The layout builders turn bit positions in the graphics regions into decodable
// characters, tiles and sprites. make_machine then picks the maps, decode table, interrupt level,
// palette size and screen update by its flag, and the game entries join the result to input and
// ROM lists.
#define COMMON_READ                                                                                          \
    {0x000000, 0x07FFFF, MAP_ROM}, {0x080000, 0x08AFFF, MAP_RAM}, {0x08B000, 0x08BFFF, MAP_RAM},              \
        {0x08C000, 0x08C3FF, bloodbro_background_r}, {0x08C400, 0x08CFFF, MAP_RAM},                           \
        {0x08D000, 0x08D3FF, bloodbro_foreground_r}, {0x08D400, 0x08D7FF, MAP_RAM}, {0x08D800, 0x08DFFF, MAP_RAM}
// Covers the same ranges as COMMON_READ and must stay in step with it. RAM is split into several
// rows so that sprite RAM, with its size, and text RAM can have their addresses recorded for the
// video code.
#define COMMON_WRITE                                                                                         \
    {0x000000, 0x07FFFF, MAP_ROM}, {0x080000, 0x08AFFF, MAP_RAM},                                             \
        {0x08B000, 0x08BFFF, MAP_RAM, &spriteram, &spriteram_size},                                           \
        {0x08C000, 0x08C3FF, bloodbro_background_w, &bloodbro_back_data}, {0x08C400, 0x08CFFF, MAP_RAM},     \
        {0x08D000, 0x08D3FF, bloodbro_foreground_w, &bloodbro_fore_data}, {0x08D400, 0x08D7FF, MAP_RAM},     \
        {0x08D800, 0x08DFFF, MAP_RAM, &bloodbro_text_ram}

// The palette range 0x08E800-0x08F7FF is 0x1000 bytes, which is 2048 word-sized colours, the total
// that make_machine sets for this game.
const ReadRange bloodbro_readmem[] = {
    COMMON_READ,
    {0x08E000, 0x08E7FF, MAP_RAM},
    {0x08E800, 0x08F7FF, read_palette_ram_word_r},
    {0x08F800, 0x08FFFF, MAP_RAM},
    {0x0A0000, 0x0A001F, bloodbro_sound_r},
    {0x0C0000, 0x0C007F, MAP_BANK3},
    {0x0E0000, 0x0E000F, bloodbro_input_r},
    {},
};
// Bank 3 holds the video registers, and this row gives bloodbro_video_regs its address. The read
// map lists the same range, so the CPU can read back what it wrote. The two single-word rows
// accept writes and discard them.
const WriteRange bloodbro_writemem[] = {
    COMMON_WRITE,
    {0x08E000, 0x08E7FF, MAP_RAM},
    {0x08E800, 0x08F7FF, palette_ram_xbgr_word_w, &palette_ram},
    {0x08F800, 0x08FFFF, MAP_RAM},
    {0x0A0000, 0x0A001F, bloodbro_sound_w},
    {0x0C0000, 0x0C007F, MAP_BANK3, &bloodbro_video_regs},
    {0x0C0080, 0x0C0081, MAP_NOP},
    {0x0C00C0, 0x0C00C1, MAP_NOP},
    {},
};

// The palette row lies before the RAM block it sits in.
const ReadRange weststry_readmem[] = {
    COMMON_READ,
    {0x08E000, 0x08FFFF, MAP_RAM},
    {0x0C1000, 0x0C100F, bloodbro_input_r},
    {0x0C1010, 0x0C17FF, MAP_BANK3},
    {0x128000, 0x1287FF, read_palette_ram_word_r},
    {0x120000, 0x128FFF, MAP_BANK2},
    {},
};
// The palette row has to stay ahead of the bank 2 row that contains it, as in the read map, or
// colour writes would become plain RAM writes. Its 0x800 bytes hold 1024 colours.
const WriteRange weststry_writemem[] = {
    COMMON_WRITE,
    {0x08E000, 0x08FFFF, MAP_RAM},
    {0x0C1010, 0x0C17FF, MAP_BANK3},
    {0x128000, 0x1287FF, palette_ram_xbgr_word_w, &palette_ram},
    {0x120000, 0x128FFF, MAP_BANK2},
    {},
};

#undef COMMON_READ
#undef COMMON_WRITE

// Offsets are in bits. Two planes come from the first 0x10000 bytes and two from the next, since
// 0x80000 bits is 0x10000 bytes. A character takes 128 bits, or 16 bytes, in each half, so 4096 of
// them fill the 0x10000 bytes exactly.
constexpr GraphicsLayout make_chars() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 4096, l.planes = 4;
    const uint32_t planes[4] = {0, 4, 0x80000, 0x80004};
    // One byte carries four pixels of two planes, a nibble per plane with the leftmost pixel in
    // the highest offset; the next four pixels come from the following byte.
    const uint32_t xs[8] = {3, 2, 1, 0, 11, 10, 9, 8};
    for (int i = 0; i < 4; i++) l.planeoffset[i] = planes[i];
    for (int i = 0; i < 8; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 16u * i;
    l.charincrement = 128;
    return l;
}
// Each tile is 128 bytes: a left half of 16 rows at 32 bits, then the right half 512 bits later.
// For the first plane, pixel 8 of row 1 lies at bit 8 + 515 + 32 = 555 of the tile.
constexpr GraphicsLayout make_tiles(uint32_t total) {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = total, l.planes = 4;
    const uint32_t planes[4] = {8, 12, 0, 4};
    const uint32_t xs[16] = {3, 2, 1, 0, 19, 18, 17, 16, 515, 514, 513, 512, 531, 530, 529, 528};
    for (int i = 0; i < 4; i++) l.planeoffset[i] = planes[i];
    for (int i = 0; i < 16; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 32u * i;
    l.charincrement = 1024;
    return l;
}
constexpr GraphicsLayout charlayout = make_chars();
// 4096 tiles of 128 bytes take 0x80000 bytes, half of the tile region, so the decode table uses
// this layout twice. The 8192 sprites fill their whole 0x100000-byte region.
constexpr GraphicsLayout tilelayout = make_tiles(4096);
constexpr GraphicsLayout spritelayout = make_tiles(8192);

// With four planes, 16 colour codes cover 256 colours: sprites use 0-255, the two tile sets
// 1024-1279 and 1280-1535, and characters 1792-2047, the end of the 2048-colour palette.
const GraphicsDecodeEntry bloodbro_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0x00000, &charlayout, 1792, 16},
    {static_cast<int>(MEMREGION_GFX2), 0x00000, &tilelayout, 1024, 16},
    {static_cast<int>(MEMREGION_GFX2), 0x80000, &tilelayout, 1280, 16},
    {static_cast<int>(MEMREGION_GFX3), 0x00000, &spritelayout, 0, 16},
    {},
};

// West Story: planes in separate quarters of each region.
constexpr GraphicsLayout make_west_chars() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 4096, l.planes = 4;
    // 0x40000 bits is 0x8000 bytes, the space of one character file, so each file supplies one
    // plane. At 8 bytes a character, 4096 characters fill it.
    for (uint32_t i = 0; i < 4; i++) l.planeoffset[i] = 0x40000 * i;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}
// A tile takes 32 bytes in each plane. plane_step is the distance between planes in bits and must
// equal the tile count times 256, or the planes would overlap or leave gaps.
constexpr GraphicsLayout make_west_tiles(uint32_t total, uint32_t plane_step) {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = total, l.planes = 4;
    for (uint32_t i = 0; i < 4; i++) l.planeoffset[i] = plane_step * i;
    // The left eight columns come from the first 16 bytes and the right eight from the next 16,
    // hence the step of 128 bits.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.xoffset[8 + i] = 128 + i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout west_charlayout = make_west_chars();
// 4096 times 256 bits is 0x100000, and 8192 times 256 is 0x200000. Four tile planes therefore span
// 0x80000 bytes, where the second tile set begins, and four sprite planes span the full 0x100000.
constexpr GraphicsLayout west_tilelayout = make_west_tiles(4096, 0x100000);
constexpr GraphicsLayout west_spritelayout = make_west_tiles(8192, 0x200000);

// The four groups of 256 colours fill the 1024-colour palette without overlap: sprites from 0,
// characters from 256, then the tile sets from 512 and 768. The first tile set takes the higher
// block.
const GraphicsDecodeEntry weststry_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0x00000, &west_charlayout, 256, 16},
    {static_cast<int>(MEMREGION_GFX2), 0x00000, &west_tilelayout, 768, 16},
    {static_cast<int>(MEMREGION_GFX2), 0x80000, &west_tilelayout, 512, 16},
    {static_cast<int>(MEMREGION_GFX3), 0x00000, &west_spritelayout, 0, 16},
    {},
};

// The flag must choose the maps, decode table and palette size together, because the colour bases
// in each decode table fit that game's palette. The main CPU is interrupted once a frame, at level
// 6 for the west variant and level 4 otherwise.
constexpr MachineDescription make_machine(bool west) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 10000000, west ? weststry_readmem : bloodbro_readmem,
                       west ? weststry_writemem : bloodbro_writemem, nullptr, nullptr,
                       west ? interrupt_gen_level6 : interrupt_gen_level4, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, seibu_sound_readmem, seibu_sound_writemem, nullptr, nullptr,
                       nullptr, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = seibu_sound_init_1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Rows 16 to 239 are visible, 224 lines at the full width of 256.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = west ? weststry_gfxdecodeinfo : bloodbro_gfxdecodeinfo;
    m.total_colors = west ? 1024 : 2048;
    m.color_table_len = west ? 1024 : 2048;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = bloodbro_video_start;
    m.vh_stop = bloodbro_video_stop;
    m.vh_update = west ? weststry_video_update : bloodbro_video_update;
    m.sound[0] = SoundSlot{SOUND_YM3812, &seibu_ym3812_interface};
    m.sound[1] = SoundSlot{SOUND_OKIM6295, &seibu_okim6295_interface};
    return m;
}

}  // namespace

MachineDescription machine_bloodbro = make_machine(false);
MachineDescription machine_weststry = make_machine(true);

using namespace port_templates;

// Inputs are active low, with bit 7 left unassigned. The start buttons are kept in a later port of
// each list.
#define PLAYER(pl)                                                                                              \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (pl)),             \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (pl)),                 \
        bit(0x10, 0x10, IPT_BUTTON1 | (pl)), bit(0x20, 0x20, IPT_BUTTON2 | (pl)),                              \
        bit(0x40, 0x40, IPT_BUTTON3 | (pl)), bit(0x80, 0x80, IPT_UNKNOWN)

// The two switch ports come last, after the start and coin ports. Coin Mode is the one switch
// whose default is 0, so the first switch port rests at 0xFE.
const InputPortTemplate input_ports_bloodbro[] = {
    PLAYER(IPF_PLAYER1),
    PLAYER(IPF_PLAYER2),
    PORT_START,
    bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_START2), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    bit(0x01, 0x01, IPT_UNKNOWN), bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_COIN1), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    label(0x01, 0x00, "Coin Mode"), choice(0x00, "Normal"), choice(0x01, "Free Play"),
    label(0x06, 0x06, "Coin A"), choice(0x00, "5 Coins/1 Credit"), choice(0x02, "3 Coins/1 Credit"),
    choice(0x04, "2 Coins/1 Credit"), choice(0x06, "1 Coin/1 Credit"),
    label(0x18, 0x18, "Coin B"), choice(0x18, "1 Coin/2 Credits"), choice(0x10, "1 Coin/3 Credits"),
    choice(0x08, "1 Coin/5 Credits"), choice(0x00, "1 Coin/6 Credits"),
    label(0x20, 0x20, "Starting Coin"), choice(0x20, "Normal"), choice(0x00, "x2"),
    label(0x40, 0x40, "Unused 1"), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x80, "Unused 2"), choice(0x00, "Off"), choice(0x80, "On"),
    PORT_START,
    label(0x03, 0x03, "Lives"), choice(0x00, "1"), choice(0x02, "2"), choice(0x03, "3"), choice(0x01, "5"),
    label(0x0C, 0x0C, "Bonus Life"), choice(0x0C, "300K 500K"), choice(0x08, "500K 500K"), choice(0x04, "500K"),
    choice(0x00, "None"),
    label(0x30, 0x30, "Difficulty"), choice(0x20, "Easy"), choice(0x30, "Normal"), choice(0x10, "Hard"),
    choice(0x00, "Very Hard"),
    label(0x40, 0x40, "Allow Continue"), choice(0x00, "No"), choice(0x40, "Yes"),
    label(0x80, 0x80, "Demo Sounds"), choice(0x00, "Off"), choice(0x80, "On"),
    LIST_END,
};

// Coins and starts share the third port here, at other bits than in the parent's list, so the two
// lists can't be exchanged. The fourth port has no named inputs and rests at 0xFF.
const InputPortTemplate input_ports_weststry[] = {
    PLAYER(IPF_PLAYER1),
    PLAYER(IPF_PLAYER2),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_START1), bit(0x10, 0x10, IPT_START2), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    bit(0x01, 0x01, IPT_UNKNOWN), bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    LIST_END,
};

#undef PLAYER

namespace {

// Goes on the graphics regions, whose contents are decoded into graphics sets. The CPU and sample
// regions are read while the game runs and are declared without it.
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// The program fills 0x00000-0x7FFFF in two odd and even pairs; the last 0x10000 bytes of the
// region match the RAM addresses from 0x080000. The sound program is split, its second half going
// to 0x10000 and leaving 0x8000-0xFFFF of the region unfilled.
const RomModule rom_bloodbro[] = {
    ROM_REGION(0x90000, MEMREGION_CPU1),
    ROM_LOAD("bb_02.bin", 0x00001, 0x20000 | ALT, 0xC0FDC3E4),
    ROM_LOAD("bb_01.bin", 0x00000, 0x20000 | ALT, 0x2D7E0FDF),
    ROM_LOAD("bb_04.bin", 0x40001, 0x20000 | ALT, 0xFD951C2C),
    ROM_LOAD("bb_03.bin", 0x40000, 0x20000 | ALT, 0x18D3C460),
    ROM_REGION(0x18000, MEMREGION_CPU2),
    ROM_LOAD("bb_07.bin", 0x00000, 0x08000, 0x411B94E8),
    ROM_CONTINUE(0x10000, 0x08000),
    ROM_REGION(0x20000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("bb_05.bin", 0x00000, 0x10000, 0x04BA6D19),
    ROM_LOAD("bb_06.bin", 0x10000, 0x10000, 0x7092E35B),
    ROM_REGION(0x100000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("bloodb.bk", 0x00000, 0x100000, 0x1AA87EE6),
    ROM_REGION(0x100000, MEMREGION_GFX3 | DISPOSE),
    ROM_LOAD("bloodb.obj", 0x00000, 0x100000, 0xD27C3952),
    ROM_REGION(0x20000, MEMREGION_SOUND1),
    ROM_LOAD("bb_08.bin", 0x00000, 0x20000, 0xDEB1B975),
    ROM_LIST_END(),
};

// The tag must be a string literal, since the file name is made by joining adjacent literals: "8a"
// gives weststry.8a.0 to weststry.8a.7. Eight steps of 0x20000 bytes fill a region of 0x100000.
#define EIGHT(region, tag)                                                                                     \
    ROM_LOAD("weststry." tag ".0", 0x00000, 0x20000, 0), ROM_LOAD("weststry." tag ".1", 0x20000, 0x20000, 0),   \
        ROM_LOAD("weststry." tag ".2", 0x40000, 0x20000, 0), ROM_LOAD("weststry." tag ".3", 0x60000, 0x20000, 0), \
        ROM_LOAD("weststry." tag ".4", 0x80000, 0x20000, 0), ROM_LOAD("weststry." tag ".5", 0xA0000, 0x20000, 0), \
        ROM_LOAD("weststry." tag ".6", 0xC0000, 0x20000, 0), ROM_LOAD("weststry." tag ".7", 0xE0000, 0x20000, 0)
// The continued load goes to the same address as the first, so order decides which half survives.
// CHARS(2, 0x10000) reads weststry.89.2 and leaves its second 0x8000 bytes at 0x10000.
#define CHARS(n, at) ROM_LOAD("weststry.89." #n, at, 0x08000, 0), ROM_CONTINUE(at, 0x08000)

// The four character addresses are 0x8000 apart to match the plane spacing in make_west_chars;
// moving or swapping them would mix up the colour bits of the characters.
const RomModule rom_weststry[] = {
    ROM_REGION(0x90000, MEMREGION_CPU1),
    ROM_LOAD("weststry.81.0", 0x00001, 0x20000 | ALT, 0),
    ROM_LOAD("weststry.81.1", 0x00000, 0x20000 | ALT, 0),
    ROM_LOAD("weststry.81.2", 0x40001, 0x20000 | ALT, 0),
    ROM_LOAD("weststry.81.3", 0x40000, 0x20000 | ALT, 0),
    ROM_REGION(0x18000, MEMREGION_CPU2),
    ROM_LOAD("weststry.82.0", 0x00000, 0x08000, 0),
    ROM_CONTINUE(0x10000, 0x08000),
    ROM_REGION(0x20000, MEMREGION_GFX1 | DISPOSE),
    CHARS(0, 0x00000),
    CHARS(1, 0x08000),
    CHARS(2, 0x10000),
    CHARS(3, 0x18000),
    ROM_REGION(0x100000, MEMREGION_GFX2 | DISPOSE),
    EIGHT(MEMREGION_GFX2, "8a"),
    ROM_REGION(0x100000, MEMREGION_GFX3 | DISPOSE),
    EIGHT(MEMREGION_GFX3, "8b"),
    ROM_REGION(0x20000, MEMREGION_SOUND1),
    ROM_LOAD("weststry.92.0", 0x00000, 0x20000, 0),
    ROM_LIST_END(),
};

#undef EIGHT
#undef CHARS

}  // namespace

// The init routine is specific to the game, as are the machine, inputs and ROM list; the West
// Story entry shares none of them and refers to this one as its parent.
extern const GameEntry driver_bloodbro = {"bloodbro",       &driver_root,      "bloodbro", "Blood Bros.", "1990",
                                          "Tad",            &machine_bloodbro, input_ports_bloodbro, bloodbro_init,
                                          rom_bloodbro,     0};
extern const GameEntry driver_weststry = {"bloodbro",       &driver_bloodbro,  "weststry", "West Story", "1990",
                                          "bootleg",        &machine_weststry, input_ports_weststry, weststry_init,
                                          rom_weststry,     0};
