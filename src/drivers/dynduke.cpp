// Dynamite Duke and The Double Dynamites: two V30s sharing 4 KB, a split
// 5-bit background, a foreground, a text layer and 512 sprites. The sound
// board's mailbox is there but its Z80 is not emulated: the games are
// silent. Game entries, the machine, the input list and the ROM lists.
//
// dbldyn's program ROMs have no known names and use <game>.<region>.<n> at
// dynduke's places; its character ROMs load in three parts each.
#include "drivers/dynduke.h"

#include "boardsound/seibu.h"
#include "boardvideo/dynduke.h"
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

// The memory maps split the work between two V30s. The first reads the players' inputs and
// switches and writes sprites, scroll, control and text; the second writes the background,
// foreground, palette and graphics bank. They pass data through the shared RAM, and the write maps
// also hand out the base addresses of the video memories. The graphics layouts below cut the ROM
// regions into tiles for the drawing code, and make_dynduke ties maps, layouts and video calls
// into the one machine that both game entries use.
const ReadRange main_readmem[] = {
    {0x00000, 0x06FFF, MAP_RAM},          {0x07000, 0x07FFF, MAP_RAM},           {0x08000, 0x080FF, MAP_RAM},
    {0x0A000, 0x0AFFF, dynduke_shared_r}, {0x0B000, 0x0B000, read_input_port_0_r}, {0x0B001, 0x0B001, read_input_port_1_r},
    {0x0B002, 0x0B002, read_input_port_2_r}, {0x0B003, 0x0B003, read_input_port_3_r}, {0x0D000, 0x0D00F, dynduke_sound_r},
    {0xA0000, 0xFFFFF, MAP_ROM},          {},
};
// The sprite range of 0x1000 bytes gives 512 sprites of 8 bytes. Addresses 0x0B000 to 0x0B003 mean
// different things by direction: a read gives an input port, a write goes to the control
// registers. Text RAM has a write entry only, so the program cannot read it back through this map.
const WriteRange main_writemem[] = {
    {0x00000, 0x06FFF, MAP_RAM},
    {0x07000, 0x07FFF, MAP_RAM, &spriteram, &spriteram_size},
    {0x08000, 0x080FF, MAP_RAM, &dynduke_scroll_ram},
    {0x0A000, 0x0AFFF, dynduke_shared_w, &dynduke_shared_ram},
    {0x0B000, 0x0B007, dynduke_control_w, &dynduke_control_ram},
    {0x0C000, 0x0C7FF, dynduke_text_w, &dynduke_text_ram},
    {0x0D000, 0x0D00F, dynduke_sound_w},
    {0xA0000, 0xFFFFF, MAP_ROM},
    {},
};
// The second processor sees the shared RAM at another address with the same offsets: its 0x08123
// is 0x0A123 for the first one. Both maps use the same pair of handlers, and the base pointer is
// given once, in main_writemem.
const ReadRange sub_readmem[] = {
    {0x00000, 0x05FFF, MAP_RAM}, {0x06000, 0x067FF, dynduke_bg_r},     {0x06800, 0x06FFF, dynduke_fg_r},
    {0x07000, 0x07FFF, MAP_RAM}, {0x08000, 0x08FFF, dynduke_shared_r}, {0xC0000, 0xFFFFF, MAP_ROM},
    {},
};
// Background, foreground and palette writes go through handlers, so a change made here must keep
// them in step with the read map above. Writes to 0x0C000 and 0x0C001 are accepted and dropped.
const WriteRange sub_writemem[] = {
    {0x00000, 0x05FFF, MAP_RAM},
    {0x06000, 0x067FF, dynduke_bg_w, &dynduke_back_data},
    {0x06800, 0x06FFF, dynduke_fg_w, &dynduke_fore_data},
    {0x07000, 0x07FFF, dynduke_palette_w, &palette_ram},
    {0x08000, 0x08FFF, dynduke_shared_w},
    {0x0A000, 0x0A001, dynduke_gfxbank_w},
    {0x0C000, 0x0C001, MAP_NOP},
    {0xC0000, 0xFFFFF, MAP_ROM},
    {},
};

constexpr GraphicsLayout make_chars() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 1024, l.planes = 4;
    // Offsets are in bits. 0x80000 bits is 0x10000 bytes, the second half of the character region,
    // so each half supplies two planes. A byte holds four pixels of two planes, one plane in each
    // nibble. A character takes 16 bytes in each half, and 1024 of them use 0x4000 bytes:
    // character 3 starts at bytes 0x30 and 0x10030.
    const uint32_t planes[4] = {4, 0, 0x80004, 0x80000};
    const uint32_t xs[8] = {0, 1, 2, 3, 8, 9, 10, 11};
    for (int i = 0; i < 4; i++) l.planeoffset[i] = planes[i];
    for (int i = 0; i < 8; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 16u * i;
    l.charincrement = 128;
    return l;
}
constexpr GraphicsLayout make_bg_tiles(int planes_count) {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 8192, l.planes = static_cast<uint16_t>(planes_count);
    // Tiles take 64 bytes per block, so 8192 of them fill 0x80000 bytes, or 0x400000 bits, the
    // step between plane groups. Five planes need three such blocks, the 0x180000 bytes of GFX2,
    // and use just one nibble of each byte in the third; four planes need two blocks, the 0x100000
    // bytes of GFX3.
    const uint32_t five[5] = {0x800004, 0x400004, 0x400000, 4, 0};
    const uint32_t four[4] = {0x400004, 0x400000, 4, 0};
    for (int i = 0; i < planes_count; i++) l.planeoffset[i] = planes_count == 5 ? five[i] : four[i];
    // The right half of a tile lies 256 bits, or 32 bytes, after the left half. Pixel 9 of row 2
    // in tile 1 is therefore at bit 512 + 32 + 257 = 801 from its plane's start.
    const uint32_t xs[16] = {0, 1, 2, 3, 8, 9, 10, 11, 256, 257, 258, 259, 264, 265, 266, 267};
    for (int i = 0; i < 16; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 16u * i;
    l.charincrement = 512;
    return l;
}
constexpr GraphicsLayout make_sprites() {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 16384, l.planes = 4;
    // All four planes sit in one 16-bit group, a nibble each, so four pixels take two bytes. The
    // right half follows 64 bytes later. At 128 bytes each, 16384 sprites fill the 0x200000 bytes
    // of GFX4 exactly.
    const uint32_t planes[4] = {12, 8, 4, 0};
    const uint32_t xs[16] = {0, 1, 2, 3, 16, 17, 18, 19, 512, 513, 514, 515, 528, 529, 530, 531};
    for (int i = 0; i < 4; i++) l.planeoffset[i] = planes[i];
    for (int i = 0; i < 16; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 32u * i;
    l.charincrement = 1024;
    return l;
}
constexpr GraphicsLayout charlayout = make_chars();
constexpr GraphicsLayout bglayout = make_bg_tiles(5);
constexpr GraphicsLayout fglayout = make_bg_tiles(4);
constexpr GraphicsLayout spritelayout = make_sprites();

// The last two numbers are the first colour and the count of colour sets. Four planes use 16
// colours a set and five use 32, which gives foreground 512 to 767, sprites 768 to 1279,
// characters 1280 to 1535 and background 2048 to 3071, ending exactly at total_colors.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 1280, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &bglayout, 2048, 32},
    {static_cast<int>(MEMREGION_GFX3), 0, &fglayout, 512, 16},
    {static_cast<int>(MEMREGION_GFX4), 0, &spritelayout, 768, 32},
    {},
};

constexpr MachineDescription make_dynduke() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_V30, 16000000, main_readmem, main_writemem, nullptr, nullptr, dynduke_interrupt, 1, nullptr,
                       0, nullptr};
    m.cpu[1] = CpuSlot{CPU_V30, 16000000, sub_readmem, sub_writemem, nullptr, nullptr, dynduke_interrupt, 1, nullptr,
                       0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // Sixty slices a frame let the two processors take turns often enough to answer each other
    // through the shared RAM.
    m.cpu_slices_per_frame = 60;
    m.screen_width = 256;
    m.screen_height = 256;
    // Rows 16 to 239 leave 224 visible lines.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 3072;
    m.color_table_len = 3072;
    m.video_attributes = VIDEO_MODIFIES_PALETTE | VIDEO_BUFFERED_SPRITE_RAM;
    m.vh_eof_callback = dynduke_eof;
    m.vh_start = dynduke_video_start;
    m.vh_update = dynduke_video_update;
    m.sound[0] = SoundSlot{SOUND_YM3812, &seibu_ym3812_interface};
    m.sound[1] = SoundSlot{SOUND_OKIM6295, &seibu_okim6295_interface};
    return m;
}

}  // namespace

MachineDescription machine_dynduke = make_dynduke();

using namespace port_templates;

// One whole port, active low: each default equals its mask, so a released control reads as 1. The
// start button takes bit 7.
#define PLAYER(pl, start)                                                                                      \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (pl)),             \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (pl)),                 \
        bit(0x10, 0x10, IPT_BUTTON1 | (pl)), bit(0x20, 0x20, IPT_BUTTON2 | (pl)), bit(0x40, 0x40, IPT_BUTTON3 | (pl)), \
        bit(0x80, 0x80, start)
#define UNKNOWN_SW(mask) label(mask, mask, "Unknown"), choice(mask, "Off"), choice(0, "On")

// Ports number from 0 in this order. main_readmem reads ports 0 to 3 directly at 0x0B000 to
// 0x0B003, so moving a PORT_START breaks that match; the coin port, number 4, has no direct entry
// in either map. Coins are active high and pulse for a length of 1, unlike the active-low player
// ports.
const InputPortTemplate input_ports_dynduke[] = {
    PLAYER(0, IPT_START1),
    PLAYER(IPF_PLAYER2, IPT_START2),
    PORT_START,
    label(0x07, 0x06, "Coin A"), choice(0x00, "5 Coins/1 Credit"), choice(0x02, "3 Coins/1 Credit"),
    choice(0x04, "2 Coins/1 Credit"), choice(0x06, "1 Coin/1 Credit"),
    label(0x18, 0x08, "Coin B"), choice(0x18, "1 Coin/2 Credits"), choice(0x10, "1 Coin/3 Credits"),
    choice(0x08, "1 Coin/5 Credits"), choice(0x00, "1 Coin/6 Credits"), choice(0x00, "Free Play"),
    label(0x20, 0x20, "Starting Coin"), choice(0x20, "normal"), choice(0x00, "X 2"),
    label(0x40, 0x40, "Unused"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Flip Screen"), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    UNKNOWN_SW(0x01), UNKNOWN_SW(0x02), UNKNOWN_SW(0x04), UNKNOWN_SW(0x08),
    label(0x30, 0x30, "Difficulty?"), choice(0x30, "Normal"), choice(0x20, "Easy"), choice(0x10, "Hard"),
    choice(0x00, "Very Hard"),
    label(0x40, 0x40, "Continue?"), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x00, "Demo Sound?"), choice(0x00, "Off"), choice(0x80, "On"),
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1 | IPF_IMPULSE | ipf_impulse_length(1)),
    bit(0x02, 0x00, IPT_COIN2 | IPF_IMPULSE | ipf_impulse_length(1)),
    bit(0x04, 0x00, IPT_UNKNOWN), bit(0x08, 0x00, IPT_UNKNOWN), bit(0x10, 0x00, IPT_UNKNOWN),
    bit(0x20, 0x00, IPT_UNKNOWN), bit(0x40, 0x00, IPT_UNKNOWN), bit(0x80, 0x00, IPT_UNKNOWN),
    LIST_END,
};

namespace {

// Loads a file into every other byte. Files at 0xA0000 and 0xA0001 interleave into 0xA0000 to
// 0xBFFFF, the even file giving the low bytes of the V30's little-endian words.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
#define GFX(size, code) ROM_REGION(size, (code) | MEMREGION_DISPOSE)

// The character ROMs are the one part that varies, so they come in as an argument. The macro ends
// the list and must stand last.
#define DYNDUKE_SOUND_AND_GFX(chars)                                                                             \
    ROM_REGION(0x18000, MEMREGION_CPU3), ROM_LOAD("dd8.w8", 0x00000, 0x8000, 0x3C29480B),                         \
        ROM_CONTINUE(0x10000, 0x8000), GFX(0x20000, MEMREGION_GFX1), chars, GFX(0x180000, MEMREGION_GFX2),       \
        ROM_LOAD("dd.a2", 0x000000, 0x40000, 0x598F343F), ROM_LOAD("dd.b2", 0x040000, 0x40000, 0x41A9088D),      \
        ROM_LOAD("dd.c2", 0x080000, 0x40000, 0xCC341B42), ROM_LOAD("dd.d2", 0x0C0000, 0x40000, 0x4752B4D7),      \
        ROM_LOAD("dd.de3", 0x100000, 0x40000, 0x44A4CB62), ROM_LOAD("dd.ef3", 0x140000, 0x40000, 0xAA8AEE1A),    \
        GFX(0x100000, MEMREGION_GFX3), ROM_LOAD("dd.mn3", 0x00000, 0x40000, 0x2EE0CA98),                        \
        ROM_LOAD("dd.mn4", 0x40000, 0x40000, 0x6C71E2DF), ROM_LOAD("dd.n45", 0x80000, 0x40000, 0x85D918E1),      \
        ROM_LOAD("dd.mn5", 0xC0000, 0x40000, 0xE71E34DF), GFX(0x200000, MEMREGION_GFX4),                        \
        ROM_LOAD("dd.n1", 0x000001, 0x40000 | ALT, 0xCF1DB927), ROM_LOAD("dd.n2", 0x000000, 0x40000 | ALT, 0x5328150F), \
        ROM_LOAD("dd.m1", 0x080001, 0x40000 | ALT, 0x80776452), ROM_LOAD("dd.m2", 0x080000, 0x40000 | ALT, 0xFF61A573), \
        ROM_LOAD("dd.e1", 0x100001, 0x40000 | ALT, 0x84A0B87C), ROM_LOAD("dd.e2", 0x100000, 0x40000 | ALT, 0xA9585DF2), \
        ROM_LOAD("dd.f1", 0x180001, 0x40000 | ALT, 0x9AED24BA), ROM_LOAD("dd.f2", 0x180000, 0x40000 | ALT, 0x3EB5783F), \
        ROM_REGION(0x10000, MEMREGION_SOUND1), ROM_LOAD("dd7.x10", 0, 0x10000, 0x9CBC7B41), ROM_LIST_END()

// A bare comma between two ROM entries would split the macro argument in two. This name becomes a
// comma only after the arguments have been separated.
#define COMMA ,
const RomModule rom_dynduke[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1),
    ROM_LOAD("dd1.cd8", 0xA0001, 0x10000 | ALT, 0xA5E2A95A),
    ROM_LOAD("dd2.cd7", 0xA0000, 0x10000 | ALT, 0x7E51AF22),
    ROM_LOAD("dd3.ef8", 0xC0001, 0x20000 | ALT, 0xA56F8692),
    ROM_LOAD("dd4.ef7", 0xC0000, 0x20000 | ALT, 0xEE4B87B3),
    ROM_REGION(0x100000, MEMREGION_CPU2),
    ROM_LOAD("dd5.p8", 0xE0001, 0x10000 | ALT, 0x883D319C),
    ROM_LOAD("dd6.p7", 0xE0000, 0x10000 | ALT, 0xD94CB4FF),
    DYNDUKE_SOUND_AND_GFX(ROM_LOAD("dd9.jk5", 0x00000, 0x4000, 0xF2BC9AF4) COMMA
                          ROM_LOAD("dd10.jk3", 0x10000, 0x4000, 0xC2A9F19B)),
};
// In both character files the second 0x4000 bytes go to the start of a region half, 0x00000 and
// 0x10000, which is where make_chars reads. The first 0x4000 bytes go to 0x4000 above that,
// outside the 1024 decoded characters.
const RomModule rom_dbldyn[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1),
    ROM_LOAD("dbldyn.81.0", 0xA0001, 0x10000 | ALT, 0),
    ROM_LOAD("dbldyn.81.1", 0xA0000, 0x10000 | ALT, 0),
    ROM_LOAD("dbldyn.81.2", 0xC0001, 0x20000 | ALT, 0),
    ROM_LOAD("dbldyn.81.3", 0xC0000, 0x20000 | ALT, 0),
    ROM_REGION(0x100000, MEMREGION_CPU2),
    ROM_LOAD("dbldyn.82.0", 0xE0001, 0x10000 | ALT, 0),
    ROM_LOAD("dbldyn.82.1", 0xE0000, 0x10000 | ALT, 0),
    DYNDUKE_SOUND_AND_GFX(ROM_LOAD("9.5k", 0x04000, 0x4000, 0) COMMA ROM_CONTINUE(0x00000, 0x4000) COMMA
                          ROM_CONTINUE(0x08000, 0x8000) COMMA ROM_LOAD("10.4k", 0x14000, 0x4000, 0) COMMA
                          ROM_CONTINUE(0x10000, 0x4000) COMMA ROM_CONTINUE(0x08000, 0x8000)),
};
#undef COMMA

}  // namespace

extern const GameEntry driver_dynduke = {"dynduke",       &driver_root,        "dynduke",    "Dynamite Duke",
                                         "1989",          "Seibu Kaihatsu (Fabtek license)", &machine_dynduke,
                                         input_ports_dynduke, nullptr,          rom_dynduke, GAME_SILENT};
extern const GameEntry driver_dbldyn = {"dynduke",        &driver_dynduke,     "dbldyn",     "The Double Dynamites",
                                        "1989",           "Seibu Kaihatsu (Fabtek license)", &machine_dynduke,
                                        input_ports_dynduke, nullptr,           rom_dbldyn,  GAME_SILENT};
