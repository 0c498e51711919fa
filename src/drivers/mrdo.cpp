// Mr. Do! board: one Z80 at 4 MHz taking an IRQ each frame, the Mr. Do!
// video (two tilemaps, 64 sprites) and two SN76496. Mr. Do!, its licensed and
// bug-fixed sets, two bootlegs, the Yukidaruma set and a hack. Game entries,
// machine description, maps, graphics layouts, ROM lists and input ports. No
// checksums are known for these files; the loader checks names and lengths.
#include "drivers/mrdo.h"

#include "boardvideo/mrdo.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/sn76496.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Describes the Mr. Do! hardware as tables and hands them to the core through game entries. The
// memory maps route the Z80's accesses to RAM, input ports, video handlers and the two sound
// chips, and make_mrdo joins them with the graphics layouts, sound setup and video callbacks in
// one machine. The seven game entries share that machine and one input list and differ in their
// ROM lists. One macro builds those lists, so its region sizes and file offsets must keep matching
// the layouts.
const ReadRange mrdo_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8FFF, MAP_RAM},
    {0xA000, 0xA000, read_input_port_0_r},
    {0xA001, 0xA001, read_input_port_1_r},
    {0xA002, 0xA002, read_input_port_2_r},
    {0xA003, 0xA003, read_input_port_3_r},
    {0xE000, 0xEFFF, MAP_RAM},
    {},
};

// Tile RAM is written through handlers but read back as plain RAM at 0x8000-0x8FFF. The extra
// pointers give the video code the base of each area and the size of sprite RAM: 0x9000-0x90FF is
// 256 bytes, four for each of the 64 sprites. Sprite RAM, flip and scroll have no read entry.
const WriteRange mrdo_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, mrdo_bg_ram_w, &mrdo_bgvideoram},
    {0x8800, 0x8FFF, mrdo_fg_ram_w, &mrdo_fgvideoram},
    {0x9000, 0x90FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x9800, 0x9800, mrdo_flip_w},
    {0x9801, 0x9801, SN76496_data_0_w},
    {0x9802, 0x9802, SN76496_data_1_w},
    {0xE000, 0xEFFF, MAP_RAM},
    {0xF000, 0xF7FF, mrdo_scrollx_w},
    {0xF800, 0xFFFF, mrdo_scrolly_w},
    {},
};

// Each plane fills one 0x1000-byte ROM with 512 characters of 8 bytes. Plane 1 therefore starts at
// bit 512 * 8 * 8 = 32768, byte 0x1000, where MRDO_SET_ loads the second file of the pair.
constexpr GraphicsLayout make_charlayout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 512;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 512 * 8 * 8;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 7 - i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}

// Both planes sit in the same byte, four pixels to a byte, so a row takes 4 bytes and a sprite 64.
// Each of the two ROMs thus holds 64 whole sprites, not one plane.
constexpr GraphicsLayout make_spritelayout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 128;
    l.planes = 2;
    l.planeoffset[0] = 4;
    l.planeoffset[1] = 0;
    // q picks the byte and i the pixel within it, in reverse bit order: pixel 5 has q = 1 and i =
    // 1 and gets 8 + 3 - 1 = 10. Plane 0 adds its offset of 4 and reads bit 14.
    for (uint32_t q = 0; q < 4; q++)
        for (uint32_t i = 0; i < 4; i++) l.xoffset[4 * q + i] = 8 * q + 3 - i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 32 * i;
    l.charincrement = 512;
    return l;
}

constexpr GraphicsLayout charlayout = make_charlayout();
constexpr GraphicsLayout spritelayout = make_spritelayout();

// The last two numbers are the first colour table entry and the count of colour codes. With four
// pens per code both tilemaps use entries 0-255 and the sprites 256-319, which is why make_mrdo
// asks for 64 * 4 + 16 * 4 = 320 entries.
const GraphicsDecodeEntry mrdo_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &charlayout, 0, 64},
    {MEMREGION_GFX2, 0, &charlayout, 0, 64},
    {MEMREGION_GFX3, 0, &spritelayout, 4 * 64, 16},
    {},
};

const SN76496Config mrdo_sn76496_interface = {2, {4000000, 4000000}, {50, 50}};

constexpr MachineDescription make_mrdo() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, mrdo_readmem, mrdo_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    m.visible_area = {8, 247, 32, 223};
    m.gfxdecodeinfo = mrdo_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 64 * 4 + 16 * 4;
    m.vh_init_palette = mrdo_palette_init;
    m.vh_start = mrdo_video_start;
    m.vh_update = mrdo_video_update;
    m.sound[0] = SoundSlot{SOUND_SN76496, &mrdo_sn76496_interface};
    return m;
}

using namespace port_templates;

#define MRDO_PLAYER(p)                                                                                         \
    bit(0x01, 0x01, IPT_JOYSTICK_LEFT | WAY4 | p), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | WAY4 | p),                  \
        bit(0x04, 0x04, IPT_JOYSTICK_RIGHT | WAY4 | p), bit(0x08, 0x08, IPT_JOYSTICK_UP | WAY4 | p),               \
        bit(0x10, 0x10, IPT_BUTTON1 | p)

// The Universal coinage list (Coin A: shifted left by 4).
#define UNIVERSAL_COINS(s)                                                                                     \
    choice(0x06 << s, "4 Coins/1 Credit"), choice(0x08 << s, "3 Coins/1 Credit"),                                \
        choice(0x0A << s, "2 Coins/1 Credit"), choice(0x07 << s, "3 Coins/2 Credits"),                           \
        choice(0x0F << s, "1 Coin/1 Credit"), choice(0x09 << s, "2 Coins/3 Credits"),                            \
        choice(0x0E << s, "1 Coin/2 Credits"), choice(0x0D << s, "1 Coin/3 Credits"),                            \
        choice(0x0C << s, "1 Coin/4 Credits"), choice(0x0B << s, "1 Coin/5 Credits"), choice(0x00, "Free Play")

}  // namespace

// The order of the PORT_START blocks fixes the port numbers, and ports 0 to 3 are read at 0xA000
// to 0xA003. Both coin fields use one macro: 2 Coins/1 Credit is 0x0A for Coin B and 0x0A << 4 =
// 0xA0 for Coin A, while Free Play is 0 in either place.
const InputPortTemplate input_ports_mrdo[] = {
    PORT_START,
    MRDO_PLAYER(IPF_PLAYER1),
    bit(0x20, 0x20, IPT_START1),
    bit(0x40, 0x40, IPT_START2),
    bit(0x80, 0x80, IPT_TILT),

    PORT_START,
    MRDO_PLAYER(IPF_PLAYER2),
    bit(0x20, 0x20, IPT_UNUSED),
    bit(0x40, 0x40, IPT_COIN1),
    bit(0x80, 0x80, IPT_COIN2),

    PORT_START,
    label(0x03, 0x03, "Difficulty"),
    choice(0x03, "Easy"),
    choice(0x02, "Medium"),
    choice(0x01, "Hard"),
    choice(0x00, "Hardest"),
    label(0x04, 0x04, "Rack Test", IPF_CHEAT_ONLY),
    keys(KEYCODE_F1),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    label(0x08, 0x08, "Special"),
    choice(0x08, "Easy"),
    choice(0x00, "Hard"),
    label(0x10, 0x10, "Extra"),
    choice(0x10, "Easy"),
    choice(0x00, "Hard"),
    label(0x20, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x20, "Cocktail"),
    label(0xC0, 0xC0, "Lives"),
    choice(0x00, "2"),
    choice(0xC0, "3"),
    choice(0x80, "4"),
    choice(0x40, "5"),

    PORT_START,
    label(0x0F, 0x0F, "Coin B"),
    UNIVERSAL_COINS(0),
    label(0xF0, 0xF0, "Coin A"),
    UNIVERSAL_COINS(4),
    LIST_END,
};

#undef MRDO_PLAYER
#undef UNIVERSAL_COINS

MachineDescription machine_mrdo = make_mrdo();

namespace {

// The extra step expands MRDO_BG and MRDO_SPR before the arguments are counted. MRDO_SET_ needs
// ten names, and rom_mrdo passes eight arguments, two of which become pairs; calling MRDO_SET_
// directly with them would not compile.
#define MRDO_SET(...) MRDO_SET_(__VA_ARGS__)
// Places four program files back to back over 0x0000-0x7FFF, then a pair of files in each graphics
// region and three 32-byte PROMs whose names are the same for each set.
#define MRDO_SET_(c1, c2, c3, c4, f1a, f1b, f2a, f2b, f3a, f3b)                                                \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(c1, 0x0000, 0x2000, 0), ROM_LOAD(c2, 0x2000, 0x2000, 0),     \
        ROM_LOAD(c3, 0x4000, 0x2000, 0), ROM_LOAD(c4, 0x6000, 0x2000, 0),                                      \
        ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(f1a, 0x0000, 0x1000, 0),              \
        ROM_LOAD(f1b, 0x1000, 0x1000, 0), ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),              \
        ROM_LOAD(f2a, 0x0000, 0x1000, 0), ROM_LOAD(f2b, 0x1000, 0x1000, 0),                                    \
        ROM_REGION(0x2000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD(f3a, 0x0000, 0x1000, 0),              \
        ROM_LOAD(f3b, 0x1000, 0x1000, 0), ROM_REGION(0x60, MEMREGION_PROMS), ROM_LOAD("u02--2.bin", 0x00, 0x20, 0), \
        ROM_LOAD("t02--3.bin", 0x20, 0x20, 0), ROM_LOAD("f10--1.bin", 0x40, 0x20, 0), ROM_LIST_END()

#define MRDO_BG "r8-08.bin", "n8-07.bin"
#define MRDO_SPR "h5-05.bin", "k5-06.bin"

const RomModule rom_mrdo[] = {MRDO_SET("a4-01.bin", "c4-02.bin", "e4-03.bin", "f4-04.bin", "s8-09.bin", "u8-10.bin",
                                       MRDO_BG, MRDO_SPR)};
const RomModule rom_mrdot[] = {MRDO_SET("d1", "d2", "d3", "d4", "d9", "d10", MRDO_BG, MRDO_SPR)};
const RomModule rom_mrdofix[] = {MRDO_SET("d1", "d2", "dofix.d3", "dofix.d4", "d9", "d10", MRDO_BG, MRDO_SPR)};
const RomModule rom_mrlo[] = {
    MRDO_SET("mrlo01.bin", "d2", "dofix.d3", "mrlo04.bin", "mrlo09.bin", "mrlo10.bin", MRDO_BG, MRDO_SPR)};
const RomModule rom_mrdu[] = {MRDO_SET("d1", "d2", "d3", "du4.bin", "du9.bin", "du10.bin", MRDO_BG, MRDO_SPR)};
const RomModule rom_mrdoy[] = {MRDO_SET("dosnow.1", "dosnow.2", "dosnow.3", "dosnow.4", "dosnow.9", "dosnow.10",
                                        "dosnow.8", "dosnow.7", "dosnow.5", "dosnow.6")};
const RomModule rom_yankeedo[] = {MRDO_SET("a4-01.bin", "yd_d2.c4", "e4-03.bin", "f4-04.bin", "s8-09.bin",
                                           "u8-10.bin", MRDO_BG, "yd_d5.h5", "yd_d6.k5")};

#undef MRDO_SET
#undef MRDO_SET_
#undef MRDO_BG
#undef MRDO_SPR

}  // namespace

// The extern is needed because a const object at namespace scope is otherwise private to its
// source file.
#define VORN_GAME(parent, name, desc, maker, rom)                                                                 \
    extern const GameEntry driver_##name = {"mrdo", parent, #name, desc, "1982", maker, &machine_mrdo, input_ports_mrdo, \
                                            nullptr, rom, 6};

VORN_GAME(&driver_root, mrdo, "Mr. Do! (Universal)", "Universal", rom_mrdo)
VORN_GAME(&driver_mrdo, mrdot, "Mr. Do! (Taito)", "Universal (Taito license)", rom_mrdot)
VORN_GAME(&driver_mrdo, mrdofix, "Mr. Do! (bugfixed)", "Universal (Taito license)", rom_mrdofix)
VORN_GAME(&driver_mrdo, mrlo, "Mr. Lo!", "bootleg", rom_mrlo)
VORN_GAME(&driver_mrdo, mrdu, "Mr. Du!", "bootleg", rom_mrdu)
VORN_GAME(&driver_mrdo, mrdoy, "Mr. Do! (Yukidaruma)", "bootleg", rom_mrdoy)
VORN_GAME(&driver_mrdo, yankeedo, "Yankee DO!", "hack", rom_yankeedo)

#undef VORN_GAME
