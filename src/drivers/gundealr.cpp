// Gun Dealer (1990), Yam! Yam!? and Wise Guy: one Z80 with a banked program
// ROM and a YM2203, two tile layers and palette RAM. The second Gun Dealer
// set, Yam! Yam!?'s graphics and Wise Guy follow the "<game>.<region>.<n>"
// scheme, checked by length.
#include "drivers/gundealr.h"

#include "boardvideo/gundealr.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2203.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

const ReadRange readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK1},
    {0xC000, 0xC000, read_input_port_0_r},
    {0xC001, 0xC001, read_input_port_1_r},
    {0xC004, 0xC004, read_input_port_2_r},
    {0xC005, 0xC005, read_input_port_3_r},
    {0xC006, 0xC006, read_input_port_4_r},
    {0xC400, 0xDFFF, MAP_RAM},
    {0xE000, 0xFFFF, MAP_RAM},
    {},
};

const WriteRange writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC010, 0xC013, yamyam_fg_scroll_w},
    {0xC014, 0xC014, gundealr_flipscreen_w},
    {0xC016, 0xC016, gundealr_bankswitch_w},
    {0xC020, 0xC023, gundealr_fg_scroll_w},
    {0xC400, 0xC7FF, gundealr_palette_ram_w, &palette_ram},
    {0xC800, 0xCFFF, gundealr_bg_videoram_w, &gundealr_bg_videoram},
    {0xD000, 0xDFFF, gundealr_fg_videoram_w, &gundealr_fg_videoram},
    {0xE000, 0xFFFF, MAP_RAM},
    {},
};

const PortReadRange readport[] = {
    {0x01, 0x01, YM2203_data_0_r},
    {},
};

const PortWriteRange writeport[] = {
    {0x00, 0x00, YM2203_address_0_w},
    {0x01, 0x01, YM2203_data_0_w},
    {},
};

constexpr GraphicsLayout charlayout = [] {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 2048, l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 4 * i, l.yoffset[i] = 32 * i;
    l.charincrement = 256;
    return l;
}();

constexpr GraphicsLayout tilelayout = [] {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 1024, l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 4 * i, l.xoffset[8 + i] = 512 + 4 * i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 32 * i;
    l.charincrement = 1024;
    return l;
}();

const GraphicsDecodeEntry gfxdecode[] = {
    {0x89, 0, &charlayout, 0, 16},
    {0x8A, 0, &tilelayout, 256, 16},
    {},
};

const YM2203Config ym2203_interface = {{1, 1500000, {0x00190019}, {}, {}, {}, {}}, {nullptr}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 8000000, readmem, writemem, readport, writeport, gundealr_interrupt, 4, nullptr, 0,
                       nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfxdecode;
    m.total_colors = 512;
    m.color_table_len = 512;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = gundealr_vh_start;
    m.vh_update = gundealr_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2203, &ym2203_interface};
    return m;
}

using namespace port_templates;

#define COIN_SETTINGS(s)                                                                                       \
    choice(0 << (s), "5 Coins/1 Credit"), choice(1 << (s), "4 Coins/1 Credit"),                                \
        choice(2 << (s), "3 Coins/1 Credit"), choice(3 << (s), "2 Coins/1 Credit"),                            \
        choice(7 << (s), "1 Coin/1 Credit"), choice(6 << (s), "1 Coin/2 Credits"),                             \
        choice(5 << (s), "1 Coin/3 Credits"), choice(4 << (s), "1 Coin/4 Credits")
#define UNKNOWN_OFF_SET(m) label(m, m, "Unknown"), choice(m, "Off"), choice(0x00, "On")
#define PLAYER(p)                                                                                              \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | WAY4 | (p)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | WAY4 | (p)), \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | WAY4 | (p)), bit(0x08, 0x08, IPT_JOYSTICK_UP | WAY4 | (p)),        \
        bit(0x10, 0x10, IPT_BUTTON1 | (p)), bit(0x20, 0x20, IPT_BUTTON2 | (p)), bit(0xC0, 0xC0, IPT_UNKNOWN)
#define SYSTEM(bit5)                                                                                           \
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),           \
        bit(0x08, 0x08, IPT_START1), bit(0x10, 0x10, IPT_START2), bit(0x20, 0x20, bit5),                      \
        bit(0xC0, 0xC0, IPT_UNKNOWN)

}  // namespace

MachineDescription machine_gundealr = make_machine();

// Ports 0 and 1 the switches; ports 2 to 4 (active low) the coins and
// starts, player 2 and player 1.
const InputPortTemplate input_ports_gundealr[] = {
    PORT_START,
    UNKNOWN_OFF_SET(0x01), UNKNOWN_OFF_SET(0x02),
    label(0x0C, 0x0C, "Difficulty"), choice(0x0C, "Easy"), choice(0x08, "Medium"), choice(0x04, "Hard"),
    choice(0x00, "Hardest"),
    label(0x10, 0x00, "Demo Sounds"), choice(0x10, "Off"), choice(0x00, "On"),
    UNKNOWN_OFF_SET(0x20),
    label(0x40, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x40, "Cocktail"),
    label(0x80, 0x00, "Flip Screen"), choice(0x00, "Off"), choice(0x80, "On"),

    PORT_START,
    label(0x07, 0x07, "Coin A"), COIN_SETTINGS(0),
    label(0x38, 0x38, "Coin B"), COIN_SETTINGS(3),
    label(0xC0, 0xC0, "Unknown"), choice(0x00, "0"), choice(0x40, "1"), choice(0x80, "2"), choice(0xC0, "3"),

    SYSTEM(IPT_UNKNOWN),
    PLAYER(IPF_PLAYER2),
    PLAYER(0),
    LIST_END,
};

const InputPortTemplate input_ports_yamyam[] = {
    PORT_START,
    label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"), choice(0x03, "6"),
    label(0x0C, 0x00, "Difficulty?"), choice(0x00, "Easy?"), choice(0x04, "Medium?"), choice(0x08, "Hard?"),
    choice(0x0C, "Hardest?"),
    label(0x10, 0x00, "Demo Sounds"), choice(0x10, "Off"), choice(0x00, "On"),
    UNKNOWN_OFF_SET(0x20),
    label(0x40, 0x40, "Cabinet"), choice(0x40, "Upright"), choice(0x00, "Cocktail"),
    label(0x80, 0x00, "Flip Screen"), choice(0x00, "Off"), choice(0x80, "On"),

    PORT_START,
    label(0x07, 0x00, "Coin A"), choice(0x07, "5 Coins/1 Credit"), choice(0x06, "4 Coins/1 Credit"),
    choice(0x05, "3 Coins/1 Credit"), choice(0x04, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    label(0x38, 0x00, "Coin B"), choice(0x38, "5 Coins/1 Credit"), choice(0x30, "4 Coins/1 Credit"),
    choice(0x28, "3 Coins/1 Credit"), choice(0x20, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    label(0x40, 0x00, "Free Play"), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"), choice(0x00, "On"),

    SYSTEM(IPT_TILT),
    PLAYER(IPF_PLAYER2),
    PLAYER(0),
    LIST_END,
};

#undef SYSTEM
#undef PLAYER
#undef UNKNOWN_OFF_SET
#undef COIN_SETTINGS

namespace {

const RomModule rom_gundealr[] = {
    ROM_REGION(0x30000, MEMREGION_CPU1),
    ROM_LOAD("gundealr.1", 0x00000, 0x10000, 0x5797e830),
    ROM_RELOAD(0x10000, 0x10000),
    ROM_REGION(0x10000, 0x89 | MEMREGION_DISPOSE),
    ROM_LOAD("gundealr.3", 0x00000, 0x10000, 0x01f99de2),
    ROM_REGION(0x20000, 0x8A | MEMREGION_DISPOSE),
    ROM_LOAD("gundealr.2", 0x00000, 0x20000, 0x7874ec41),
    ROM_LIST_END(),
};

// A 0x10000 program ROM (Gun Dealer's layout) or a 0x20000 one (Yam! Yam!?'s).
#define NUMBERED_ROMS(g, program)                                                                              \
    const RomModule rom_##g[] = {                                                                              \
        ROM_REGION(0x30000, MEMREGION_CPU1),                                                                   \
        ROM_LOAD(#g ".81.0", 0x00000, program, 0),                                                            \
        ROM_RELOAD(0x10000, program),                                                                          \
        ROM_REGION(0x10000, 0x89 | MEMREGION_DISPOSE),                                                         \
        ROM_LOAD(#g ".89.0", 0x00000, 0x10000, 0),                                                            \
        ROM_REGION(0x20000, 0x8A | MEMREGION_DISPOSE),                                                         \
        ROM_LOAD(#g ".8a.0", 0x00000, 0x20000, 0),                                                            \
        ROM_LIST_END(),                                                                                        \
    };
NUMBERED_ROMS(gundeala, 0x10000)
NUMBERED_ROMS(wiseguy, 0x20000)
#undef NUMBERED_ROMS

const RomModule rom_yamyam[] = {
    ROM_REGION(0x30000, MEMREGION_CPU1),
    ROM_LOAD("b3.f10", 0x00000, 0x20000, 0),
    ROM_RELOAD(0x10000, 0x20000),
    ROM_REGION(0x10000, 0x89 | MEMREGION_DISPOSE),
    ROM_LOAD("yamyam.89.0", 0x00000, 0x10000, 0),
    ROM_REGION(0x20000, 0x8A | MEMREGION_DISPOSE),
    ROM_LOAD("yamyam.8a.0", 0x00000, 0x20000, 0),
    ROM_LIST_END(),
};

}  // namespace

extern const GameEntry driver_gundealr = {"gundealr", &driver_root, "gundealr", "Gun Dealer (set 1)", "1990",
                                          "Dooyong", &machine_gundealr, input_ports_gundealr, nullptr, rom_gundealr,
                                          0x6};
extern const GameEntry driver_gundeala = {"gundealr", &driver_gundealr, "gundeala", "Gun Dealer (set 2)", "????",
                                          "Dooyong", &machine_gundealr, input_ports_gundealr, nullptr, rom_gundeala,
                                          0x6};
extern const GameEntry driver_yamyam = {"gundealr", &driver_root, "yamyam", "Yam! Yam!?", "1990", "Dooyong",
                                        &machine_gundealr, input_ports_yamyam, nullptr, rom_yamyam, 0};
extern const GameEntry driver_wiseguy = {"gundealr", &driver_yamyam, "wiseguy", "Wise Guy", "1990", "Dooyong",
                                         &machine_gundealr, input_ports_yamyam, nullptr, rom_wiseguy, 0};
