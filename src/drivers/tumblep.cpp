// The Tumble Pop board (Data East, 1991): the Super Burger Time design with
// a larger program, a playfield 1 that is either 8 x 8 characters over the
// sprites or 16 x 16 tiles under them, and graphics whose first 8 KB of
// each quarter come with the halves of each 32-byte group exchanged. The
// bootlegs drop the sound CPU and drive their OKIM6295 from the 68000.
// Game entries, machines, maps, graphics layouts, input ports and ROM
// lists; the board logic lives with Super Burger Time's.
//
// No file names are known for these sets: every file is named
// "<game>.<region>.<n>" and has no known CRC; the loader checks lengths.
#include "boardsound/supbtime.h"
#include "boardvideo/supbtime.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "drivers/supbtime.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Two machines come out of one builder: make_machine picks the maps, sound hardware and screen
// drawing for the original board or the bootleg, and shares everything else. The 68000 maps
// publish sprite, playfield and palette memory through pointers that the video code can use. The
// layouts cut the graphics regions into planes at offsets that must agree with the ROM macros
// further down. All four game entries use the same input list and initialisation function, and
// each has its own ROM list.
#define TUMBLEP_COMMON_READS                                                                     \
    {0x000000, 0x07FFFF, MAP_ROM}, {0x120000, 0x123FFF, MAP_BANK1},                              \
        {0x140000, 0x1407FF, read_palette_ram_word_r}, {0x180000, 0x18000F, tumblep_inputs_r}

const ReadRange tumblep_readmem[] = {
    TUMBLEP_COMMON_READS,
    {0x1A0000, 0x1A07FF, MAP_BANK2},
    {0x320000, 0x320FFF, tumblep_pf1_ram_r},
    {0x322000, 0x322FFF, tumblep_pf2_ram_r},
    {},
};
// The bootleg reads its sample port at 0x100000 and has extra memory at 0x160000, but no read
// ranges for the playfields. A MAP_BANK number must be the same in the read and write maps, or the
// program would not read back what it wrote.
const ReadRange tumblepb_readmem[] = {
    TUMBLEP_COMMON_READS,
    {0x100000, 0x100001, tumblepb_sample_r},
    {0x160000, 0x1607FF, MAP_BANK5},
    {0x1A0000, 0x1A07FF, MAP_BANK2},
    {},
};
#undef TUMBLEP_COMMON_READS

// Sprite RAM is bank 2 here. The palette range is 0x800 bytes, one 16-bit word for each of the
// 1024 colours. Writes to 0x18000C are accepted and dropped, although the same address lies in the
// input range for reads.
const WriteRange tumblep_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x100000, 0x100001, tumblep_sound_cmd_w},
    {0x120000, 0x123FFF, MAP_BANK1},
    {0x140000, 0x1407FF, palette_ram_xbgr_word_w, &palette_ram},
    {0x18000C, 0x18000D, MAP_NOP},
    {0x1A0000, 0x1A07FF, MAP_BANK2, &spriteram, &spriteram_size},
    {0x300000, 0x30000F, tumblep_pf_control_w},
    {0x320000, 0x320FFF, tumblep_pf1_ram_w, &tumblep_pf1_ram},
    {0x322000, 0x322FFF, tumblep_pf2_ram_w, &tumblep_pf2_ram},
    {0x340000, 0x3401FF, MAP_NOP},
    {0x340400, 0x34047F, MAP_NOP},
    {0x342000, 0x3421FF, MAP_NOP},
    {0x342400, 0x34247F, MAP_NOP},
    {},
};
// The bootleg's sprite list is bank 5 at 0x160000, and the memory at 0x1A0000 is ordinary here.
// Writes reach 0x160807, eight bytes past the end of the read range, so the sprite area is 0x808
// bytes long against 0x800 on the original board.
const WriteRange tumblepb_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x100000, 0x100001, tumblepb_sample_w},
    {0x120000, 0x123FFF, MAP_BANK1},
    {0x140000, 0x1407FF, palette_ram_xbgr_word_w, &palette_ram},
    {0x160000, 0x160807, MAP_BANK5, &spriteram, &spriteram_size},
    {0x18000C, 0x18000D, MAP_NOP},
    {0x1A0000, 0x1A07FF, MAP_BANK2},
    {0x300000, 0x30000F, tumblep_pf_control_w},
    {0x320000, 0x320FFF, tumblep_pf1_ram_w, &tumblep_pf1_ram},
    {0x322000, 0x322FFF, tumblep_pf2_ram_w, &tumblep_pf2_ram},
    {0x340000, 0x3401FF, MAP_NOP},
    {0x340400, 0x34047F, MAP_NOP},
    {0x342000, 0x3421FF, MAP_NOP},
    {0x342400, 0x34247F, MAP_NOP},
    {},
};

// Four planes a quarter (or an eighth for the sprites) of the region apart;
// 8 bits a row; a 16 x 16 element keeps its right half 16 bytes in (the
// sprites their left half).
constexpr uint32_t gfx_planes[4] = {0x200000, 0, 0x300000, 0x100000};
// 0x200000 bits are 0x40000 bytes, so each sprite plane is exactly one of the four GFX2 files, in
// file order. 8192 sprites of 256 bits fill it.
constexpr uint32_t sprite_planes[4] = {0, 0x200000, 0x400000, 0x600000};
// Offsets are in bits. A 16-pixel row takes one byte from each of two 16-byte halves, and
// left_second says which half holds the left side: for a tile, x = 0 gives 0 and x = 8 gives 128,
// while for a sprite they give 128 and 0. At size 8 just the first eight x offsets are set and the
// others keep their defaults. Taking planes by reference to an array of four lets the compiler
// refuse an array of another length.
constexpr GraphicsLayout make_layout(int size, uint32_t total, const uint32_t (&planes)[4], bool left_second) {
    GraphicsLayout l;
    l.width = static_cast<uint16_t>(size), l.height = static_cast<uint16_t>(size), l.total = total, l.planes = 4;
    for (int p = 0; p < 4; p++) l.planeoffset[p] = planes[p];
    for (uint32_t i = 0; i < 8; i++) {
        if (size == 8) {
            l.xoffset[i] = i;
        } else {
            l.xoffset[i] = left_second ? 128 + i : i;
            l.xoffset[8 + i] = left_second ? i : 128 + i;
        }
    }
    for (int i = 0; i < size; i++) l.yoffset[i] = 8u * i;
    l.charincrement = size == 16 ? 256 : 64;
    return l;
}
// Characters and tiles read the same GFX1 data. 4096 tiles of 32 bytes fill a whole plane of
// 0x20000 bytes, while 4096 characters of 8 bytes cover just its first 0x8000.
constexpr GraphicsLayout charlayout = make_layout(8, 4096, gfx_planes, false);
constexpr GraphicsLayout tilelayout = make_layout(16, 4096, gfx_planes, false);
constexpr GraphicsLayout spritelayout = make_layout(16, 8192, sprite_planes, true);

MachineDescription make_machine(bool bootleg) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 14000000, bootleg ? tumblepb_readmem : tumblep_readmem,
                       bootleg ? tumblepb_writemem : tumblep_writemem, nullptr, nullptr, interrupt_gen_level6, 1,
                       nullptr, 0, nullptr};
    // Either call is made for its effect on m, adding the sound hardware to a description whose
    // main CPU is already set. Exactly one of them may run.
    if (bootleg) tumblepb_install_sound(m);
    else supbtime_install_sound_board(m);
    m.frames_per_second = 58.0f;
    m.vblank_duration = 529;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 320;
    m.screen_height = 256;
    m.visible_area = {0, 319, 8, 247};
    // The decode list is defined further down, so this line relies on an earlier declaration from
    // a header. Only its address is stored.
    m.gfxdecodeinfo = tumblep_gfxdecodeinfo;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    // The program writes the colours itself through the palette range, so no vh_init_palette is
    // set, and the video code is marked as changing the palette at run time.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = tumblep_video_start;
    m.vh_stop = tumblep_video_stop;
    m.vh_update = bootleg ? tumblepb_draw_screen : tumblep_draw_screen;
    return m;
}

}  // namespace

// Four planes give 16 pens, so 16 sets take 256 colours. Sprites use 0 to 255; characters and the
// last tile entry both use 256 to 511, and the first tile entry uses 512 to 767. The two tile
// entries differ only in that base, which lets the same tile data appear in either colour range.
const GraphicsDecodeEntry tumblep_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 256, 16},
    {static_cast<int>(MEMREGION_GFX1), 0, &tilelayout, 512, 16},
    {static_cast<int>(MEMREGION_GFX1), 0, &tilelayout, 256, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &spritelayout, 0, 16},
    {},
};

// make_machine is not constexpr, so these objects may be filled in during start-up. The game
// entries are unaffected because they store only addresses, but static initialisers in other files
// must not read the contents.
MachineDescription machine_tumblep = make_machine(false);
MachineDescription machine_tumblepb = make_machine(true);

// ---------------------------------------------------------------------------
// Input ports (active low unless marked)

using namespace port_templates;

// Each player's start button is on bit 0x80 of that player's own port, so it is a parameter
// alongside the player flag.
#define PLAYER_PORT(player, start)                                                                             \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (player)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (player)),  \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (player)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (player)),        \
        bit(0x10, 0x10, IPT_BUTTON1 | (player)), bit(0x20, 0x20, IPT_BUTTON2 | (player)),                    \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, (start))

// The vertical blank bit is the exception to active low: its idle value is 0. Both coin groups use
// the same 3-bit codes, Coin B shifted by 2 and Coin A by 5, so code 3, one coin for two credits,
// is 0x0C in the first and 0x60 in the second. The order of the choices is the order in which they
// are listed, not that of their values.
const InputPortTemplate input_ports_tumblep[] = {
    PLAYER_PORT(0, IPT_START1),
    PLAYER_PORT(IPF_PLAYER2, IPT_START2),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x00, IPT_VBLANK), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    label(0x01, 0x01, "Unused"), choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x02, "Flip Screen"), choice(0x02, "Off"), choice(0x00, "On"),
    label(0x1C, 0x1C, "Coin B"), choice(0x00, "3 Coins/1 Credit"), choice(0x10, "2 Coins/1 Credit"),
    choice(0x1C, "1 Coin/1 Credit"), choice(0x0C, "1 Coin/2 Credits"), choice(0x14, "1 Coin/3 Credits"),
    choice(0x04, "1 Coin/4 Credits"), choice(0x18, "1 Coin/5 Credits"), choice(0x08, "1 Coin/6 Credits"),
    label(0xE0, 0xE0, "Coin A"), choice(0x00, "3 Coins/1 Credit"), choice(0x80, "2 Coins/1 Credit"),
    choice(0xE0, "1 Coin/1 Credit"), choice(0x60, "1 Coin/2 Credits"), choice(0xA0, "1 Coin/3 Credits"),
    choice(0x20, "1 Coin/4 Credits"), choice(0xC0, "1 Coin/5 Credits"), choice(0x40, "1 Coin/6 Credits"),
    PORT_START,
    label(0x01, 0x00, "Demo Sounds"), choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x02, "Allow Continue"), choice(0x00, "No"), choice(0x02, "Yes"),
    label(0x04, 0x04, "Unused"), choice(0x04, "Off"), choice(0x00, "On"),
    label(0x08, 0x08, "Unused"), choice(0x08, "Off"), choice(0x00, "On"),
    label(0x30, 0x30, "Difficulty"), choice(0x10, "Easy"), choice(0x30, "Normal"), choice(0x20, "Hard"),
    choice(0x00, "Hardest"),
    label(0xC0, 0xC0, "Lives"), choice(0x80, "1"), choice(0x00, "2"), choice(0xC0, "3"), choice(0x40, "4"),
    LIST_END,
};

#undef PLAYER_PORT

// ---------------------------------------------------------------------------
// ROM lists

namespace {

constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// Each GFX1 file holds two planes of 0x20000 bytes. gfx_planes takes planes 1 and 3 from the first
// file and planes 0 and 2 from the second, so swapping the files changes the pen numbers.
#define TUMBLEP_GFX(g)                                                                     \
    ROM_REGION(0x80000, MEMREGION_GFX1 | DISPOSE),                                         \
        ROM_LOAD(#g ".89.0", 0x00000, 0x40000, 0), ROM_LOAD(#g ".89.1", 0x40000, 0x40000, 0), \
        ROM_REGION(0x100000, MEMREGION_GFX2 | DISPOSE),                                    \
        ROM_LOAD(#g ".8a.0", 0x00000, 0x40000, 0), ROM_LOAD(#g ".8a.1", 0x40000, 0x40000, 0), \
        ROM_LOAD(#g ".8a.2", 0x80000, 0x40000, 0), ROM_LOAD(#g ".8a.3", 0xC0000, 0x40000, 0)
// The program comes as two files of alternating bytes: the first fills even addresses and the
// second odd ones, so 2 x 0x40000 bytes make the 0x80000 region. The ALT flag travels in the upper
// bits of the length argument.
#define TUMBLEP_PROGRAM(g)                                                                 \
    ROM_REGION(0x80000, MEMREGION_CPU1), ROM_LOAD(#g ".81.0", 0x00000, 0x40000 | ALT, 0), \
        ROM_LOAD(#g ".81.1", 0x00001, 0x40000 | ALT, 0)
#define TUMBLEP_ROMS(g)                                                                    \
    const RomModule rom_##g[] = {                                                          \
        TUMBLEP_PROGRAM(g),                                                                \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(#g ".82.0", 0x00000, 0x10000, 0),    \
        TUMBLEP_GFX(g),                                                                    \
        ROM_REGION(0x20000, MEMREGION_SOUND1), ROM_LOAD(#g ".92.0", 0x00000, 0x20000, 0),  \
        ROM_LIST_END(),                                                                    \
    };
// This list has no CPU2 region, as the bootleg has no sound CPU, and its sample region is 0x80000
// bytes instead of 0x20000. A set must use the list that fits its machine.
#define TUMBLEPB_ROMS(g)                                                                   \
    const RomModule rom_##g[] = {                                                          \
        TUMBLEP_PROGRAM(g),                                                                \
        TUMBLEP_GFX(g),                                                                    \
        ROM_REGION(0x80000, MEMREGION_SOUND1), ROM_LOAD(#g ".92.0", 0x00000, 0x80000, 0),  \
        ROM_LIST_END(),                                                                    \
    };

TUMBLEP_ROMS(tumblep)
TUMBLEP_ROMS(tumblepj)
TUMBLEPB_ROMS(tumblepb)
TUMBLEPB_ROMS(tumblep2)
#undef TUMBLEP_ROMS
#undef TUMBLEPB_ROMS
#undef TUMBLEP_PROGRAM
#undef TUMBLEP_GFX

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_tumblep = {"tumblep", &driver_root, "tumblep", "Tumble Pop (World)", "1991",
                                         "Data East Corporation", &machine_tumblep, input_ports_tumblep,
                                         tumblep_game_init, rom_tumblep, 0};
// Naming driver_tumblep as the parent needs that entry to be declared first, so the parent stays
// above its variants. extern gives these const objects external linkage.
extern const GameEntry driver_tumblepj = {"tumblep", &driver_tumblep, "tumblepj", "Tumble Pop (Japan)", "1991",
                                          "Data East Corporation", &machine_tumblep, input_ports_tumblep,
                                          tumblep_game_init, rom_tumblepj, 0};
extern const GameEntry driver_tumblepb = {"tumblep", &driver_tumblep, "tumblepb", "Tumble Pop (bootleg set 1)",
                                          "1991", "bootleg", &machine_tumblepb, input_ports_tumblep,
                                          tumblep_game_init, rom_tumblepb, GAME_SOUND_INEXACT};
extern const GameEntry driver_tumblep2 = {"tumblep", &driver_tumblep, "tumblep2", "Tumble Pop (bootleg set 2)",
                                          "1991", "bootleg", &machine_tumblepb, input_ports_tumblep,
                                          tumblep_game_init, rom_tumblep2, GAME_SOUND_INEXACT};
