// The Renegade board: a 6502 at 1.5 MHz with a switchable ROM bank runs the
// game; a 6809 at 1.5 MHz plays music on a YM3526 and speech and effects on
// one ADPCM voice.
#include "drivers/renegade.h"

#include "boardvideo/renegade.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym3812.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Ties the board together as data: address maps route each CPU's accesses to RAM, ROM or handlers,
// layouts and a decode table turn graphics ROM into tiles, and make_machine gathers these with the
// sound set-up into one description. The game entries at the end join that description and one
// input list to their own ROM lists. A command written by the main CPU at 0x3802 is picked up by
// the sound CPU at 0x1000. Offsets in maps, layouts and ROM lists depend on one another, so change
// them together.
const ReadRange main_readmem[] = {
    {0x0000, 0x37FF, MAP_RAM},
    {0x3800, 0x3800, read_input_port_0_r},
    {0x3801, 0x3801, read_input_port_1_r},
    {0x3802, 0x3802, read_input_port_2_r},
    {0x3803, 0x3803, read_input_port_3_r},
    {0x4000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};
// The pointers in the fourth column give other code the start of each area. Reads treat
// 0x0000-0x37FF as plain RAM, but text, tile and palette writes pass through handlers. A colour
// takes one byte in 0x3000-0x30FF and a second one 0x100 higher, which gives 256 colours. At
// 0x3800-0x3803 writes have nothing to do with the input ports read there. The empty last row ends
// the table.
const WriteRange main_writemem[] = {
    {0x0000, 0x17FF, MAP_RAM},
    {0x1800, 0x1FFF, renegade_textram_w, &renegade_textram},
    {0x2000, 0x27FF, MAP_RAM, &spriteram},
    {0x2800, 0x2FFF, renegade_videoram_w, &videoram},
    {0x3000, 0x30FF, palette_ram_xbgr_lo_w, &palette_ram},
    {0x3100, 0x31FF, palette_ram_xbgr_hi_w, &palette_ram_upper},
    {0x3800, 0x3800, renegade_scroll0_w},
    {0x3801, 0x3801, renegade_scroll1_w},
    {0x3802, 0x3802, renegade_sound_command_w},
    {0x3803, 0x3803, renegade_flipscreen_w},
    {0x3805, 0x3805, renegade_bankswitch_w},
    {0x3806, 0x3806, MAP_NOP},
    {0x3807, 0x3807, coin_meter_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// The YM3812 handlers serve the YM3526 here. Its status is read at 0x2801, the address that takes
// register data on writes, after the register number has gone to 0x2800.
const ReadRange sound_readmem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1000, 0x1000, read_sound_latch1_r},
    {0x2801, 0x2801, YM3812_status_0_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};
const WriteRange sound_writemem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1800, 0x1800, MAP_NOP},
    {0x2000, 0x2000, renegade_adpcm_play_w},
    {0x2800, 0x2800, YM3812_address_0_w},
    {0x2801, 0x2801, YM3812_data_0_w},
    {0x3000, 0x3000, MAP_NOP},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Offsets are in bits from the start of a character. A byte holds two pixels: the planes start at
// 2, 4 and 6 and the pixel adds 0 or 1, so bits 0 and 1 stay unused. Pixel x=2, y=3 in plane 0 is
// at 2 + 65 + 24 = 91, which is byte 11, bit 3.
constexpr GraphicsLayout make_char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 1024;
    l.planes = 3;
    l.planeoffset[0] = 2;
    l.planeoffset[1] = 4;
    l.planeoffset[2] = 6;
    const uint32_t x[8] = {1, 0, 65, 64, 129, 128, 193, 192};
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = x[i], l.yoffset[i] = 8 * i;
    // Four columns of eight bytes make 32 bytes a character, and 1024 of them fill the 0x8000-byte
    // region exactly.
    l.charincrement = 256;
    return l;
}

// Builds the layout for quarter k (0-3) of a 0x18000-byte bank, 256 tiles of 64 bytes. It is
// evaluated at compile time below, where a k out of range fails to build.
constexpr GraphicsLayout make_tile_layout(int k) {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 256;
    l.planes = 3;
    // The first 0x8000 bytes hold one plane for all four quarters: k picks the half with 0 or
    // 0x4000 and the nibble with 0 or 4. The other two planes have a 0x4000-byte block per
    // quarter. For k=2, plane 0 starts at byte 0x4000, bit 4, and planes 1 and 2 at byte 0x10000.
    const uint32_t planes[4][3] = {{4, 0x8000 * 8, 0x8000 * 8 + 4},
                                   {0, 0xC000 * 8, 0xC000 * 8 + 4},
                                   {0x4000 * 8 + 4, 0x10000 * 8, 0x10000 * 8 + 4},
                                   {0x4000 * 8, 0x14000 * 8, 0x14000 * 8 + 4}};
    for (int p = 0; p < 3; p++) l.planeoffset[p] = planes[k][p];
    // Four neighbouring pixels share a nibble in reverse bit order, and the next four lie 16 bytes
    // (128 bits) on, past the 16 rows of this group. For q=1 the offsets are 131, 130, 129, 128.
    for (uint32_t q = 0; q < 4; q++)
        for (uint32_t i = 0; i < 4; i++) l.xoffset[4 * q + i] = 128 * q + 3 - i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 512;
    return l;
}

constexpr GraphicsLayout char_layout = make_char_layout();
constexpr GraphicsLayout tile_layouts[4] = {make_tile_layout(0), make_tile_layout(1), make_tile_layout(2),
                                            make_tile_layout(3)};

// A bank takes four entries because its quarters place their planes differently, which one layout
// cannot express. Bank 1 starts at 0x18000, where the next three 32 KB files begin.
#define RENEGADE_SETS(region, b, colour, codes)                                              \
    {region, (b) * 0x18000, &tile_layouts[0], colour, codes},                                \
        {region, (b) * 0x18000, &tile_layouts[1], colour, codes},                            \
        {region, (b) * 0x18000, &tile_layouts[2], colour, codes}, {region, (b) * 0x18000, &tile_layouts[3], colour, codes}

// Position is the set number: 0 for characters, 1-8 for MEMREGION_GFX2 and 9-24 for
// MEMREGION_GFX3, so an inserted row shifts the later sets. Three planes give eight colours per
// code: characters use 0-31, MEMREGION_GFX3 128-159 and MEMREGION_GFX2 192-255, within the 256
// table entries.
const GraphicsDecodeEntry renegade_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 4},
    RENEGADE_SETS(MEMREGION_GFX2, 0, 192, 8),
    RENEGADE_SETS(MEMREGION_GFX2, 1, 192, 8),
    RENEGADE_SETS(MEMREGION_GFX3, 0, 128, 4),
    RENEGADE_SETS(MEMREGION_GFX3, 1, 128, 4),
    RENEGADE_SETS(MEMREGION_GFX3, 2, 128, 4),
    RENEGADE_SETS(MEMREGION_GFX3, 3, 128, 4),
    {},
};

#undef RENEGADE_SETS

// The chip's interrupt goes to renegade_ym3526_irq; the sound CPU's slot names no interrupt
// generator of its own.
const YM3812Config renegade_ym3526 = {1, 3000000, {50}, {renegade_ym3526_irq}};
const ADPCMConfig renegade_adpcm = {1, 8000, MEMREGION_SOUND1, nullptr, {100}};

MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6502, 1500000, main_readmem, main_writemem, nullptr, nullptr, renegade_interrupt, 2,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6809 | CPU_AUDIO_FLAG, 1500000, sound_readmem, sound_writemem, nullptr, nullptr, nullptr,
                       0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 5000;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {8, 247, 0, 239};
    m.gfxdecodeinfo = renegade_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 256;
    // The program writes its colours to palette RAM while it runs, so no palette initialiser is
    // set.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = renegade_vh_start;
    m.vh_update = renegade_video_update;
    m.sound[0] = SoundSlot{SOUND_YM3526, &renegade_ym3526};
    m.sound[1] = SoundSlot{SOUND_ADPCM, &renegade_adpcm};
    return m;
}

}  // namespace

// Shared by the three games. As make_machine is not constexpr, this may be filled at start-up:
// static initialisers elsewhere may take its address but must not count on its contents.
MachineDescription machine_renegade = make_machine();

using namespace port_templates;

// Idle bits read 1 and a press clears them. The argument is 0 or IPF_PLAYER2 and is merged into
// the type of each control.
#define RENEGADE_CONTROLS(player)                                                                         \
    bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | (player)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (player)),        \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | (player)), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | (player)),       \
        bit(0x10, 0x10, IPT_BUTTON1 | (player)), bit(0x20, 0x20, IPT_BUTTON2 | (player))

// Each PORT_START opens the next port, and ports 0-3 are read at 0x3800-0x3803, so their order is
// fixed. Both third buttons sit in port 2, as ports 0 and 1 have no bit left. A choice gives the
// value of the masked bits: 0x02 under mask 0x03 of port 3 means one coin for two credits.
const InputPortTemplate input_ports_renegade[] = {
    PORT_START,
    RENEGADE_CONTROLS(0),
    bit(0x40, 0x40, IPT_START1),
    bit(0x80, 0x80, IPT_START2),
    PORT_START,
    RENEGADE_CONTROLS(IPF_PLAYER2),
    bit(0x40, 0x40, IPT_COIN1),
    bit(0x80, 0x80, IPT_COIN2),
    PORT_START,
    label(0x03, 0x03, "Difficulty"), choice(0x02, "Easy"), choice(0x03, "Normal"), choice(0x01, "Hard"),
    choice(0x00, "Very Hard"),
    bit(0x04, 0x04, IPT_BUTTON3),
    bit(0x08, 0x08, IPT_BUTTON3 | IPF_PLAYER2),
    bit(0x10, 0x10, IPT_UNUSED),
    bit(0x20, 0x00, IPT_UNUSED),
    bit(0x40, 0x40, IPT_VBLANK),
    bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    label(0x03, 0x03, "Coin A"), choice(0x00, "2 Coins/1 Credit"), choice(0x03, "1 Coin/1 Credit"),
    choice(0x02, "1 Coin/2 Credits"), choice(0x01, "1 Coin/3 Credits"),
    label(0x0C, 0x0C, "Coin B"), choice(0x00, "2 Coins/1 Credit"), choice(0x0C, "1 Coin/1 Credit"),
    choice(0x08, "1 Coin/2 Credits"), choice(0x04, "1 Coin/3 Credits"),
    label(0x10, 0x10, "Lives"), choice(0x10, "1"), choice(0x00, "2"),
    label(0x20, 0x20, "Bonus"), choice(0x20, "30k"), choice(0x00, "None"),
    label(0x40, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x40, "Cocktail"),
    label(0x80, 0x80, "Flip Screen"), choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

namespace {

// Marks graphics regions that are needed just until they are decoded; nothing may rely on their
// raw bytes afterwards.
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// na-5.bin is 32 KB but its window at 0x4000-0x7FFF is 16 KB: the first half loads there and
// ROM_CONTINUE puts the second at 0x10000, beyond the CPU's 64 KB, for bank switching. Hence the
// region length of 0x14000. Tile and sprite files go in threes per 0x18000-byte bank, the first
// holding the plane split by nibble. The sample region has no file at 0x8000-0xFFFF.
const RomModule rom_renegade[] = {
    ROM_REGION(0x14000, MEMREGION_CPU1),
    ROM_LOAD("nb-5.bin", 0x8000, 0x8000, 0xba683ddf),
    ROM_LOAD("na-5.bin", 0x4000, 0x4000, 0xde7e7df4),
    ROM_CONTINUE(0x10000, 0x4000),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("n0-5.bin", 0x8000, 0x8000, 0x3587de3b),
    ROM_REGION(0x8000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("nc-5.bin", 0x0000, 0x8000, 0x9adfaa5d),
    ROM_REGION(0x30000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("n1-5.bin", 0x00000, 0x8000, 0x4a9f47f3),
    ROM_LOAD("n6-5.bin", 0x08000, 0x8000, 0xd62a0aa8),
    ROM_LOAD("n7-5.bin", 0x10000, 0x8000, 0x7ca5a532),
    ROM_LOAD("n2-5.bin", 0x18000, 0x8000, 0x8d2e7982),
    ROM_LOAD("n8-5.bin", 0x20000, 0x8000, 0x0dba31d3),
    ROM_LOAD("n9-5.bin", 0x28000, 0x8000, 0x5b621b6a),
    ROM_REGION(0x60000, MEMREGION_GFX3 | DISPOSE),
    ROM_LOAD("nh-5.bin", 0x00000, 0x8000, 0xdcd7857c),
    ROM_LOAD("nd-5.bin", 0x08000, 0x8000, 0x2de1717c),
    ROM_LOAD("nj-5.bin", 0x10000, 0x8000, 0x0f96a18e),
    ROM_LOAD("nn-5.bin", 0x18000, 0x8000, 0x1bf15787),
    ROM_LOAD("ne-5.bin", 0x20000, 0x8000, 0x924c7388),
    ROM_LOAD("nk-5.bin", 0x28000, 0x8000, 0x69499a94),
    ROM_LOAD("ni-5.bin", 0x30000, 0x8000, 0x6f597ed2),
    ROM_LOAD("nf-5.bin", 0x38000, 0x8000, 0x0efc8d45),
    ROM_LOAD("nl-5.bin", 0x40000, 0x8000, 0x14778336),
    ROM_LOAD("no-5.bin", 0x48000, 0x8000, 0x147dd23b),
    ROM_LOAD("ng-5.bin", 0x50000, 0x8000, 0xa8ee3720),
    ROM_LOAD("nm-5.bin", 0x58000, 0x8000, 0xc100258e),
    ROM_REGION(0x20000, MEMREGION_SOUND1),
    ROM_LOAD("n5-5.bin", 0x00000, 0x8000, 0x7ee43a3c),
    ROM_LOAD("n4-5.bin", 0x10000, 0x8000, 0x6557564c),
    ROM_LOAD("n3-5.bin", 0x18000, 0x8000, 0x78fd6190),
    ROM_LIST_END(),
};

// The Japanese sets: the same layout, files named by the region scheme.
#define RENEGADE_DATA_SET(game)                                                                            \
    const RomModule rom_##game[] = {                                                                     \
        ROM_REGION(0x14000, MEMREGION_CPU1),                                                             \
        ROM_LOAD(#game ".81.0", 0x8000, 0x8000, 0),                                                      \
        ROM_LOAD(#game ".81.1", 0x4000, 0x4000, 0),                                                      \
        ROM_CONTINUE(0x10000, 0x4000),                                                                   \
        ROM_REGION(0x10000, MEMREGION_CPU2),                                                             \
        ROM_LOAD(#game ".82.0", 0x8000, 0x8000, 0),                                                      \
        ROM_REGION(0x8000, MEMREGION_GFX1 | DISPOSE),                                                    \
        ROM_LOAD(#game ".89.0", 0x0000, 0x8000, 0),                                                      \
        ROM_REGION(0x30000, MEMREGION_GFX2 | DISPOSE),                                                   \
        ROM_LOAD(#game ".8a.0", 0x00000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8a.1", 0x08000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8a.2", 0x10000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8a.3", 0x18000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8a.4", 0x20000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8a.5", 0x28000, 0x8000, 0),                                                     \
        ROM_REGION(0x60000, MEMREGION_GFX3 | DISPOSE),                                                   \
        ROM_LOAD(#game ".8b.0", 0x00000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8b.1", 0x08000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8b.2", 0x10000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8b.3", 0x18000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8b.4", 0x20000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8b.5", 0x28000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8b.6", 0x30000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8b.7", 0x38000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8b.8", 0x40000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8b.9", 0x48000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8b.10", 0x50000, 0x8000, 0),                                                    \
        ROM_LOAD(#game ".8b.11", 0x58000, 0x8000, 0),                                                    \
        ROM_REGION(0x20000, MEMREGION_SOUND1),                                                           \
        ROM_LOAD(#game ".92.0", 0x00000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".92.1", 0x10000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".92.2", 0x18000, 0x8000, 0),                                                     \
        ROM_LIST_END(),                                                                                  \
    };

// Expands to rom_kuniokun, with file names made from the argument, such as kuniokun.81.0. The game
// entry below refers to the array by that name.
RENEGADE_DATA_SET(kuniokun)
RENEGADE_DATA_SET(kuniokub)

#undef RENEGADE_DATA_SET

}  // namespace

// A const object is private to its file unless it is declared extern, which lets other files refer
// to the entry. The two sets below name this one as parent, so it comes first.
extern const GameEntry driver_renegade = {"renegade", &driver_root, "renegade", "Renegade (US)", "1986",
                                          "Technos (Taito America license)", &machine_renegade,
                                          input_ports_renegade, nullptr, rom_renegade, GAME_NO_COCKTAIL_FLIP};
extern const GameEntry driver_kuniokun = {"renegade", &driver_renegade, "kuniokun",
                                          "Nekketsu Kouha Kunio-kun (Japan)", "1986", "Technos",
                                          &machine_renegade, input_ports_renegade, nullptr, rom_kuniokun,
                                          GAME_NO_COCKTAIL_FLIP};
extern const GameEntry driver_kuniokub = {"renegade", &driver_renegade, "kuniokub",
                                          "Nekketsu Kouha Kunio-kun (Japan bootleg)", "1986", "bootleg",
                                          &machine_renegade, input_ports_renegade, nullptr, rom_kuniokub,
                                          GAME_NO_COCKTAIL_FLIP};
