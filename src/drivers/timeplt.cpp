// Time Pilot board: a Z80 at 3.072 MHz taking an NMI each frame, the Time
// Pilot video and the Time Pilot sound board. Time Pilot, its licensed set,
// the Space Pilot bootleg and Power Surge. Game entries, machine description,
// maps, graphics layouts, ROM lists and input ports. No checksums are known
// for these files; the loader checks their names and lengths.
#include "drivers/timeplt.h"

#include "drivers/konami_coins.h"

#include "boardsound/timeplt.h"
#include "boardvideo/timeplt.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

// Both game inits write this shared flag, so a value left by a previously selected game does not
// carry over into the next one.
void timeplt_game_init() { timeplt_sprite_repeat = 1; }
void psurge_game_init() { timeplt_sprite_repeat = 0; }

// Answers with bit 7 set and the other bits clear whatever the offset. The read map places it at
// the single address 0x6004, just past the program ROM, and all four sets share that map.
uint32_t timeplt_6004_r(uint32_t) { return 0x80; }

// The write range 0xC30A-0xC30C gives offsets 0 to 2. Halving them puts offset 0 on meter 0 and
// offset 2 on meter 1; offset 1 also lands on meter 0 through integer division.
void timeplt_coin_counter_w(uint32_t offset, uint32_t data) { coin_meter_w(offset / 2, data); }

namespace {

// The ports answer out of address order: 0xC300, 0xC320, 0xC340 and 0xC360 give ports 0 to 3,
// while 0xC200 gives port 4. These numbers follow the order of the PORT_START entries in the input
// lists, so moving a port there changes what the game reads here. The empty entry ends the table.
const ReadRange timeplt_readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6004, 0x6004, timeplt_6004_r},
    {0xA000, 0xBFFF, MAP_RAM},
    {0xC000, 0xC000, timeplt_scanline_r},
    {0xC200, 0xC200, read_input_port_4_r},
    {0xC300, 0xC300, read_input_port_0_r},
    {0xC320, 0xC320, read_input_port_1_r},
    {0xC340, 0xC340, read_input_port_2_r},
    {0xC360, 0xC360, read_input_port_3_r},
    {},
};

// Several addresses do a different job on a write than on a read: 0xC000 reads the scanline but
// writes the sound latch, and 0xC200 reads a DIP bank but kicks the watchdog. Colour and video RAM
// writes go through handlers, while reads of the same bytes are plain RAM. The two sprite ranges
// are both 0x30 bytes long, and spriteram_size is tied to the first alone, so keep their lengths
// equal.
const WriteRange timeplt_writemem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0xA000, 0xA3FF, timeplt_colorram_w, &timeplt_colorram},
    {0xA400, 0xA7FF, timeplt_videoram_w, &timeplt_videoram},
    {0xA800, 0xAFFF, MAP_RAM},
    {0xB010, 0xB03F, MAP_RAM, &spriteram, &spriteram_size},
    {0xB410, 0xB43F, MAP_RAM, &spriteram2},
    {0xC000, 0xC000, write_sound_latch1_w},
    {0xC200, 0xC200, watchdog_kick_w},
    {0xC300, 0xC300, irq_enable_latch_w},
    {0xC302, 0xC302, timeplt_flipscreen_w},
    {0xC304, 0xC304, timeplt_sound_irq_trigger_w},
    {0xC30A, 0xC30C, timeplt_coin_counter_w},
    {},
};

// Builds both the 8 x 8 tile and the 16 x 16 sprite layout. A byte holds four pixels, with one
// plane in each nibble, which is why the plane offsets are 4 and 0.
constexpr GraphicsLayout timeplt_layout(uint16_t size, uint32_t total) {
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = 2;
    l.planeoffset[0] = 4;
    l.planeoffset[1] = 0;
    // Eight bytes hold a strip 4 pixels wide and 8 high, so each further group of four columns
    // starts 64 bits later. Column 5 gives q = 1 and i = 1, hence bit 65.
    for (int q = 0; q < size / 4; q++)
        for (int i = 0; i < 4; i++) l.xoffset[4 * q + i] = 64u * q + i;
    // The lower half of a sprite starts after four strips, at bit 256, so row 9 is at 256 + 8 =
    // 264. All 16 rows are filled in for tiles too, but a height of 8 uses just the first eight.
    for (int i = 0; i < 8; i++) l.yoffset[i] = 8u * i, l.yoffset[8 + i] = 256 + 8u * i;
    // Size in bits of one element: 8 x 8 x 2 = 128 for a tile and 16 x 16 x 2 = 512 for a sprite.
    l.charincrement = size == 8 ? 128 : 512;
    return l;
}

// 512 tiles of 16 bytes fill the 0x2000 byte tile region, and 256 sprites of 64 bytes fill the
// 0x4000 byte sprite region. Change a count together with its ROM region.
constexpr GraphicsLayout tile_layout = timeplt_layout(8, 512);
constexpr GraphicsLayout sprite_layout = timeplt_layout(16, 256);

// Colour codes have four entries each. Tiles take table entries 0 to 127 and sprites 128 to 383,
// which together make up the color_table_len of 384 set in make_timeplt.
const GraphicsDecodeEntry timeplt_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &tile_layout, 0, 32},
    {MEMREGION_GFX2, 0, &sprite_layout, 32 * 4, 64},
    {},
};

constexpr MachineDescription make_timeplt() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, timeplt_readmem, timeplt_writemem, nullptr, nullptr, interrupt_gen_nmi, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = timeplt_sound_cpu;
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    // Shows rows 16 to 239, so 224 of the 256 lines, at full width.
    m.visible_area = {0, 32 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.gfxdecodeinfo = timeplt_gfxdecodeinfo;
    m.total_colors = 32;
    m.color_table_len = 32 * 4 + 64 * 4;
    m.vh_init_palette = timeplt_palette_setup;
    m.vh_start = timeplt_video_start;
    m.vh_update = timeplt_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &timeplt_ay8910_interface};
    return m;
}

using namespace port_templates;


// The default is the set bit, which reads as "Off".
#define DIP_UNKNOWN(mask) label(mask, mask, "Unknown"), choice(mask, "Off"), choice(0x00, "On")

#define TIMEPLT_PLAYER(p)                                                                                  \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),              \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_UNKNOWN),         \
        bit(0x80, 0x80, IPT_UNKNOWN)

// Expands to ports 0 to 2: coins and starts, then player 1, then player 2. Both input lists must
// open with it so that their DIP banks become ports 3 and 4. Idle bits read 1.
#define TIMEPLT_PORTS_0_2                                                                                  \
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),           \
        bit(0x08, 0x08, IPT_START1), bit(0x10, 0x10, IPT_START2), bit(0x20, 0x20, IPT_UNKNOWN),                \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN), TIMEPLT_PLAYER(IPF_PLAYER1),              \
        TIMEPLT_PLAYER(IPF_PLAYER2)


}  // namespace

// Port 3 holds the coinage, one nibble for each slot, and port 4 the game options. With the
// defaults port 3 reads 0xFF and port 4 reads 0x7B, because Cabinet (0x04) and Demo Sounds (0x80)
// default to 0.
const InputPortTemplate input_ports_timeplt[] = {
    TIMEPLT_PORTS_0_2,

    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COINS(4, "Free Play"),

    PORT_START,
    label(0x03, 0x03, "Lives"),
    choice(0x03, "3"),
    choice(0x02, "4"),
    choice(0x01, "5"),
    choice(0x00, "255", IPF_CHEAT_ONLY),
    label(0x04, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x04, "Cocktail"),
    label(0x08, 0x08, "Bonus"),
    choice(0x08, "10000 50000"),
    choice(0x00, "20000 60000"),
    label(0x70, 0x70, "Difficulty"),
    choice(0x70, "1 (Easiest)"),
    choice(0x60, "2"),
    choice(0x50, "3"),
    choice(0x40, "4"),
    choice(0x30, "5 (Average)"),
    choice(0x20, "6"),
    choice(0x10, "7"),
    choice(0x00, "8 (Hardest)"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    LIST_END,
};

// The banks are used the other way round from Time Pilot: options are in port 3 and coinage in
// port 4. The cabinet bit is also inverted, with 0x80 set for upright. The defaults are 0xFF and
// 0x7F.
const InputPortTemplate input_ports_psurge[] = {
    TIMEPLT_PORTS_0_2,

    PORT_START,
    DIP_UNKNOWN(0x01),
    DIP_UNKNOWN(0x02),
    DIP_UNKNOWN(0x04),
    label(0x08, 0x08, "Initial Energy"),
    choice(0x00, "4"),
    choice(0x08, "6"),
    label(0x30, 0x30, "Lives"),
    choice(0x30, "3"),
    choice(0x20, "4"),
    choice(0x10, "5"),
    choice(0x00, "6"),
    DIP_UNKNOWN(0x40),
    label(0x80, 0x80, "Cabinet"),
    choice(0x80, "Upright"),
    choice(0x00, "Cocktail"),

    PORT_START,
    label(0x03, 0x03, "Coin A"),
    choice(0x02, "2 Coins/1 Credit"),
    choice(0x03, "1 Coin/1 Credit"),
    choice(0x01, "1 Coin/3 Credits"),
    choice(0x00, "1 Coin/5 Credits"),
    label(0x0C, 0x0C, "Coin B"),
    choice(0x08, "2 Coins/1 Credit"),
    choice(0x0C, "1 Coin/1 Credit"),
    choice(0x04, "1 Coin/3 Credits"),
    choice(0x00, "1 Coin/5 Credits"),
    label(0x10, 0x10, "Infinite Shots", IPF_CHEAT_ONLY),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    DIP_UNKNOWN(0x20),
    DIP_UNKNOWN(0x40),
    label(0x80, 0x00, "Stop at Junctions"),
    choice(0x80, "No"),
    choice(0x00, "Yes"),
    LIST_END,
};

#undef DIP_UNKNOWN
#undef TIMEPLT_PLAYER
#undef TIMEPLT_PORTS_0_2

// All four sets run on this one description; they differ in their input list, game init and ROM
// list.
MachineDescription machine_timeplt = make_timeplt();

namespace {

// The four files lie end to end: 0x20 + 0x20 + 0x100 + 0x100 = 0x240 bytes.
#define TIMEPLT_PROMS                                                                                     \
    ROM_REGION(0x0240, MEMREGION_PROMS), ROM_LOAD("timeplt.b4", 0x0000, 0x0020, 0),                        \
        ROM_LOAD("timeplt.b5", 0x0020, 0x0020, 0), ROM_LOAD("timeplt.e9", 0x0040, 0x0100, 0),              \
        ROM_LOAD("timeplt.e12", 0x0140, 0x0100, 0)

// A ROM_LOAD belongs to the ROM_REGION before it, so the order matters. The three program files
// fill 0x0000-0x5FFF, the ROM range of the main map. The sound program, the second sprite file and
// the PROMs are common to the sets built here. The list's user adds the terminator.
#define TIMEPLT_SET(p1, p2, p3, tiles, sprites1)                                                          \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(p1, 0x0000, 0x2000, 0), ROM_LOAD(p2, 0x2000, 0x2000, 0), \
        ROM_LOAD(p3, 0x4000, 0x2000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                              \
        ROM_LOAD("tm7", 0x0000, 0x1000, 0), ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),        \
        ROM_LOAD(tiles, 0x0000, 0x2000, 0), ROM_REGION(0x4000, MEMREGION_GFX2 | MEMREGION_DISPOSE),        \
        ROM_LOAD(sprites1, 0x0000, 0x2000, 0), ROM_LOAD("tm5", 0x2000, 0x2000, 0), TIMEPLT_PROMS

const RomModule rom_timeplt[] = {TIMEPLT_SET("tm1", "tm2", "tm3", "tm6", "tm4"), ROM_LIST_END()};
const RomModule rom_timepltc[] = {TIMEPLT_SET("cd1y", "cd2y", "cd3y", "tm6", "tm4"), ROM_LIST_END()};
const RomModule rom_spaceplt[] = {TIMEPLT_SET("sp1", "sp2", "sp3", "sp6", "sp4"), ROM_LIST_END()};

// Written out because the sound program comes in two files, for which TIMEPLT_SET has no place.
// The second sprite file and the PROMs are still those of Time Pilot.
const RomModule rom_psurge[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("p1", 0x0000, 0x2000, 0),
    ROM_LOAD("p2", 0x2000, 0x2000, 0),
    ROM_LOAD("p3", 0x4000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("p6", 0x0000, 0x1000, 0),
    ROM_LOAD("p7", 0x1000, 0x1000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("p4", 0x0000, 0x2000, 0),
    ROM_REGION(0x4000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("p5", 0x0000, 0x2000, 0),
    ROM_LOAD("tm5", 0x2000, 0x2000, 0),
    TIMEPLT_PROMS,
    ROM_LIST_END(),
};

#undef TIMEPLT_SET
#undef TIMEPLT_PROMS

}  // namespace

// One name gives both the symbol driver_<name> and the set's name string, so the two cannot drift
// apart. A const object has internal linkage by default; the extern makes the entry visible to
// other source files.
#define VORN_GAME(parent, name, desc, year, maker, ports, init, rom, flags)                                    \
    extern const GameEntry driver_##name = {"timeplt", parent, #name, desc, year, maker, &machine_timeplt, ports, \
                                            init, rom, flags};

VORN_GAME(&driver_root, timeplt, "Time Pilot", "1982", "Konami", input_ports_timeplt, timeplt_game_init, rom_timeplt,
          6)
VORN_GAME(&driver_timeplt, timepltc, "Time Pilot (Centuri)", "1982", "Konami (Centuri license)", input_ports_timeplt,
          timeplt_game_init, rom_timepltc, 6)
VORN_GAME(&driver_timeplt, spaceplt, "Space Pilot", "1982", "bootleg", input_ports_timeplt, timeplt_game_init,
          rom_spaceplt, 6)
VORN_GAME(&driver_root, psurge, "Power Surge", "1988", "<unknown>", input_ports_psurge, psurge_game_init, rom_psurge,
          5)

#undef VORN_GAME
