// The Legend of Kage: a main Z80 with three character tilemaps, 24 sprites,
// a palette RAM and a data ROM on its ports; a sound Z80 with two YM2203.
// The set's 68705 program is loaded but nothing runs it. No checksums are
// known for these files; the loader checks names and lengths.
#include "drivers/lkage.h"

#include "boardvideo/lkage.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2203.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Input port 5 (player 2) is listed but never read: 0xF084 is port 4.
const ReadRange lkage_readmem[] = {
    {0x0000, 0xDFFF, MAP_ROM},          {0xE000, 0xE7FF, MAP_RAM},          {0xE800, 0xEFFF, MAP_RAM},
    {0xF000, 0xF003, MAP_RAM},          {0xF062, 0xF062, lkage_mcu_r},      {0xF080, 0xF080, read_input_port_0_r},
    {0xF081, 0xF081, read_input_port_1_r}, {0xF082, 0xF082, read_input_port_2_r},
    {0xF083, 0xF083, read_input_port_3_r}, {0xF084, 0xF084, read_input_port_4_r},
    {0xF087, 0xF087, lkage_mcu_status_r}, {0xF0A3, 0xF0A3, lkage_mcu_r},    {0xF0C0, 0xF0C5, MAP_RAM},
    {0xF100, 0xF15F, MAP_RAM},          {0xF400, 0xFFFF, MAP_RAM},          {},
};

// A pointer in a row is bound to that row's memory, and a second one receives its length.
// F100-F15F is 0x60 bytes, four for each of the 24 sprites; F400-FFFF is 0xC00 bytes, 0x400 for
// each of the three tilemaps. Tilemap writes go through a handler, while palette, scroll and
// sprite bytes are only stored.
const WriteRange lkage_writemem[] = {
    {0x0000, 0xDFFF, MAP_ROM},
    {0xE000, 0xE7FF, MAP_RAM},
    {0xE800, 0xEFFF, MAP_RAM, &palette_ram},
    {0xF000, 0xF003, MAP_RAM, &lkage_vreg},
    {0xF060, 0xF060, lkage_sound_command_w},
    {0xF061, 0xF063, MAP_NOP},
    {0xF0A2, 0xF0A3, MAP_NOP},
    {0xF0C0, 0xF0C5, MAP_RAM, &lkage_scroll},
    {0xF0E1, 0xF0E1, MAP_NOP},
    {0xF100, 0xF15F, MAP_RAM, &spriteram, &spriteram_size},
    {0xF400, 0xFFFF, lkage_videoram_w, &videoram, &videoram_size},
    {},
};

// The range lies above 0xFF, so it needs a CPU that puts a full 16-bit address on the port bus.
// Its 0x4000 ports equal the length of MEMREGION_USER1.
const PortReadRange lkage_readport[] = {
    {0x4000, 0x7FFF, lkage_data_rom_r},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},           {0x8000, 0x87FF, MAP_RAM},           {0x9000, 0x9000, YM2203_status_0_r},
    {0xA000, 0xA000, YM2203_status_1_r}, {0xB000, 0xB000, read_sound_latch1_r}, {0xB001, 0xB001, MAP_NOP},
    {0xE000, 0xEFFF, MAP_ROM},           {},
};

// Each YM2203 takes a register number at its even address and then the value at the odd one. The
// sound NMI is switched by address: B001 and B002 have separate handlers for on and off.
const WriteRange sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x9000, 0x9000, YM2203_address_0_w},
    {0x9001, 0x9001, YM2203_data_0_w},
    {0xA000, 0xA000, YM2203_address_1_w},
    {0xA001, 0xA001, YM2203_data_1_w},
    {0xB000, 0xB000, MAP_NOP},
    {0xB001, 0xB001, lkage_sound_nmi_enable_w},
    {0xB002, 0xB002, lkage_sound_nmi_disable_w},
    {},
};

// All offsets are in bits. Both shapes read the same 0x10000-byte region, whose four planes start
// 0x4000 bytes apart, so one pixel gathers its four bits from four distant bytes.
constexpr GraphicsLayout make_layout(bool sprite) {
    GraphicsLayout l;
    l.width = sprite ? 16 : 8;
    l.height = l.width;
    // 256 characters of 8 bytes take 0x800 bytes of a plane. 384 sprites of 32 bytes take 0x3000
    // and are decoded from 0x1000 on, so they end exactly at 0x4000, where the next plane begins.
    // A larger count would run into it.
    l.total = sprite ? 384 : 256;
    l.planes = 4;
    // 0x20000 bits is 0x4000 bytes, so the planes come from quarters 1, 0, 3 and 2 of the region.
    // The order fixes which quarter supplies which bit of the colour number.
    l.planeoffset[0] = 0x20000, l.planeoffset[1] = 0, l.planeoffset[2] = 0x60000, l.planeoffset[3] = 0x40000;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = 7 - i;
        l.yoffset[i] = 8 * i;
        // A sprite is four 8 by 8 cells: top left, top right, bottom left, bottom right. The right
        // half adds 64 bits and the lower half 128, so pixel (8, 0) is at 71 and pixel (15, 15) at
        // 64 + 184 = 248, in the last of its 32 bytes.
        if (sprite) l.xoffset[8 + i] = 71 - i, l.yoffset[8 + i] = 128 + 8 * i;
    }
    l.charincrement = sprite ? 256 : 64;
    return l;
}

constexpr GraphicsLayout charlayout = make_layout(false);
constexpr GraphicsLayout spritelayout = make_layout(true);

// Characters use colours 128 to 175 (3 sets of 16), sprites 0 to 127 (8 sets of 16); total_colors
// must cover both. The character bank at 0x2800 overlaps the sprites: (0x2800 - 0x1000) / 32 =
// 192, so its bytes are also sprites 192 to 255.
const GraphicsDecodeEntry lkage_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0x0000, &charlayout, 128, 3},
    {MEMREGION_GFX1, 0x0800, &charlayout, 128, 3},
    {MEMREGION_GFX1, 0x2800, &charlayout, 128, 3},
    {MEMREGION_GFX1, 0x1000, &spritelayout, 0, 8},
    {},
};

// The shift binds tighter than the bitwise or, so this puts 19 in both 16-bit halves: 0x00130013.
constexpr int32_t YM_LEVEL = 19 << 16 | 19;
const YM2203Config ym2203_interface = {{2, 4000000, {YM_LEVEL, YM_LEVEL}, {}, {}, {}, {}}, {lkage_sound_irq}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    // The 16-bit port flag belongs with lkage_readport: 8-bit port numbers could not reach 0x4000
    // to 0x7FFF. One IRQ is requested per frame.
    m.cpu[0] = CpuSlot{CPU_Z80 | CPU_16BIT_PORTS_FLAG, 6000000, lkage_readmem, lkage_writemem, lkage_readport,
                       nullptr, interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 6000000, sound_readmem, sound_writemem, nullptr, nullptr, nullptr,
                       0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {8, 247, 16, 239};
    m.gfxdecodeinfo = lkage_gfxdecodeinfo;
    m.total_colors = 176;
    m.color_table_len = 176;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = lkage_video_start;
    m.vh_stop = lkage_video_stop;
    m.vh_update = lkage_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2203, &ym2203_interface};
    return m;
}

using namespace port_templates;

// A nibble n below 8 means one coin for n + 1 credits; from 8 up it means n - 6 coins for one
// credit. In Coin B (s = 4) the value 0x90 has n = 9: 3 coins for 1 credit.
#define COIN_FIELD(m, s, name)                                                                                  \
    label(m, 0x00, name), choice(15 << (s), "9 Coins/1 Credit"), choice(14 << (s), "8 Coins/1 Credit"),          \
        choice(13 << (s), "7 Coins/1 Credit"), choice(12 << (s), "6 Coins/1 Credit"),                           \
        choice(11 << (s), "5 Coins/1 Credit"), choice(10 << (s), "4 Coins/1 Credit"),                           \
        choice(9 << (s), "3 Coins/1 Credit"), choice(8 << (s), "2 Coins/1 Credit"), choice(0, "1 Coin/1 Credit"), \
        choice(1 << (s), "1 Coin/2 Credits"), choice(2 << (s), "1 Coin/3 Credits"),                             \
        choice(3 << (s), "1 Coin/4 Credits"), choice(4 << (s), "1 Coin/5 Credits"),                             \
        choice(5 << (s), "1 Coin/6 Credits"), choice(6 << (s), "1 Coin/7 Credits"),                             \
        choice(7 << (s), "1 Coin/8 Credits")
#define PLAYER(p)                                                                                               \
    PORT_START, bit(0x01, 0x01, IPT_BUTTON1 | (p)), bit(0x02, 0x02, IPT_BUTTON2 | (p)),                         \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (p)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (p)),                    \
        bit(0x10, 0x10, IPT_JOYSTICK_DOWN | (p)), bit(0x20, 0x20, IPT_JOYSTICK_UP | (p)),                       \
        bit(0xC0, 0xC0, IPT_UNKNOWN)

}  // namespace

// Each PORT_START opens the next port number, and the read map refers to ports by that number, so
// the order is fixed. In port 3 the coin bits rest at 0 while start and tilt rest at 1, which
// gives an idle value of 0xCB.
const InputPortTemplate input_ports_lkage[] = {
    PORT_START, label(0x03, 0x03, "Bonus Life"), choice(0x03, "10000"), choice(0x02, "15000"),
    choice(0x01, "20000"), choice(0x00, "24000"), label(0x04, 0x04, "Free Play"), choice(0x04, "Off"),
    choice(0x00, "On"), label(0x18, 0x18, "Lives"), choice(0x18, "3"), choice(0x10, "4"), choice(0x08, "5"),
    choice(0x00, "255", IPF_CHEAT_ONLY), label(0x20, 0x20, "Unknown DSW A 6"), choice(0x20, "Off"),
    choice(0x00, "On"), label(0x40, 0x40, "Flip Screen"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x80, "Cocktail"),
    PORT_START, COIN_FIELD(0x0F, 0, "Coin A"), COIN_FIELD(0xF0, 4, "Coin B"),
    PORT_START, label(0x03, 0x03, "Difficulty"), choice(0x03, "Easiest"), choice(0x02, "Easy"),
    choice(0x01, "Normal"), choice(0x00, "Hard"), label(0x04, 0x04, "Unknown DSW C 3"), choice(0x04, "Off"),
    choice(0x00, "On"), label(0x08, 0x08, "Unknown DSW C 4"), choice(0x08, "Off"), choice(0x00, "On"),
    label(0x10, 0x10, "Coinage Display"), choice(0x10, "Coins/Credits"), choice(0x00, "Insert Coin"),
    label(0x20, 0x20, "Year Display"), choice(0x00, "Normal"), choice(0x20, "Roman Numerals"),
    label(0x40, 0x40, "Invulnerability", IPF_CHEAT_ONLY), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Coin Slots"), choice(0x80, "A and B"), choice(0x00, "A only"),
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x00, IPT_COIN3),
    bit(0x08, 0x08, IPT_TILT), bit(0x10, 0x00, IPT_COIN1), bit(0x20, 0x00, IPT_COIN2), bit(0xC0, 0xC0, IPT_UNKNOWN),
    PLAYER(0),
    PLAYER(IPF_PLAYER2),
    LIST_END,
};

#undef COIN_FIELD
#undef PLAYER

MachineDescription machine_lkage = make_machine();

namespace {

const RomModule rom_lkage[] = {
    ROM_REGION(0x14000, MEMREGION_CPU1),
    ROM_LOAD("lkage.81.0", 0x0000, 0x14000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("lkage.82.0", 0x0000, 0x10000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU3),
    ROM_LOAD("lkage.83.0", 0x0000, 0x10000, 0),
    ROM_REGION(0x4000, MEMREGION_USER1),
    ROM_LOAD("lkage.9a.0", 0x0000, 0x4000, 0),
    ROM_REGION(0x10000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("lkage.89.0", 0x0000, 0x10000, 0),
    ROM_LIST_END(),
};

// This set has no MEMREGION_CPU3 and a shorter program region. Sound program, data ROM and
// graphics have the same sizes as above, so one machine description fits both sets.
const RomModule rom_lkageb[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("lkageb.81.0", 0x0000, 0x10000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("lkageb.82.0", 0x0000, 0x10000, 0),
    ROM_REGION(0x4000, MEMREGION_USER1),
    ROM_LOAD("lkageb.9a.0", 0x0000, 0x4000, 0),
    ROM_REGION(0x10000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("lkageb.89.0", 0x0000, 0x10000, 0),
    ROM_LIST_END(),
};

}  // namespace

// A const object at namespace scope is local to its file by default; extern gives the entry a name
// other files can link to.
extern const GameEntry driver_lkage = {"lkage",  &driver_root,   "lkage",       "The Legend of Kage",
                                       "1984",   "Taito Corporation", &machine_lkage, input_ports_lkage,
                                       nullptr,  rom_lkage,     0};
extern const GameEntry driver_lkageb = {"lkage", &driver_lkage,  "lkageb", "The Legend of Kage (bootleg)",
                                        "1984",  "bootleg",      &machine_lkage, input_ports_lkage,
                                        nullptr, rom_lkageb,     0};
