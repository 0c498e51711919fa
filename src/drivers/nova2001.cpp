// The Nova 2001 board: one Z80 at 3 MHz with an IRQ each frame, two
// AY-3-8910s at 2 MHz (the first one's ports hold the background scroll, the
// second one's read the dip switches), a scrolled background and a
// foreground character layer. nov2001u's files have no known names or
// checksums: each is named <game>.<region>.<n> at the places of nova2001's
// and checked by its length.
#include "drivers/nova2001.h"

#include "boardvideo/nova2001.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

const ReadRange nova2001_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xA000, 0xB7FF, MAP_RAM},
    {0xC000, 0xC000, AY8910_data_0_r},
    {0xC001, 0xC001, AY8910_data_1_r},
    {0xC004, 0xC004, watchdog_kick_r},
    {0xC006, 0xC006, read_input_port_0_r},
    {0xC007, 0xC007, read_input_port_1_r},
    {0xC00E, 0xC00E, read_input_port_2_r},
    {0xE000, 0xE7FF, MAP_RAM},
    {},
};

const WriteRange nova2001_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xA000, 0xA3FF, MAP_RAM, &nova2001_fg_videoram, &nova2001_fg_videoram_size},
    {0xA400, 0xA7FF, MAP_RAM, &nova2001_fg_colorram},
    {0xA800, 0xABFF, generic_videoram_w, &videoram, &videoram_size},
    {0xAC00, 0xAFFF, generic_colorram_w, &colorram},
    {0xB000, 0xB7FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xBFFF, 0xBFFF, nova2001_flipscreen_w},
    {0xC000, 0xC000, AY8910_data_0_w},
    {0xC001, 0xC001, AY8910_data_1_w},
    {0xC002, 0xC002, AY8910_address_0_w},
    {0xC003, 0xC003, AY8910_address_1_w},
    {0xE000, 0xE7FF, MAP_RAM},
    {},
};

constexpr uint32_t H = 65536;  // bits from one half of a graphics region to the other

// 4 bits a pixel (planes 0-3 side by side), pixel pairs alternating between
// the region's halves.
constexpr GraphicsLayout char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 256;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    constexpr uint32_t x[8] = {0, 4, H, H + 4, 8, 12, H + 8, H + 12};
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = x[i], l.yoffset[i] = 16 * i;
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout sprite_layout() {
    GraphicsLayout l = char_layout();
    l.width = 16;
    l.height = 16;
    l.total = 64;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[8 + i] = l.xoffset[i] + 128, l.yoffset[8 + i] = 256 + 16 * i;
    l.charincrement = 512;
    return l;
}

constexpr GraphicsLayout nova2001_charlayout = char_layout();
constexpr GraphicsLayout nova2001_spritelayout = sprite_layout();

const GraphicsDecodeEntry nova2001_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &nova2001_charlayout, 0, 16},
    {MEMREGION_GFX2, 0, &nova2001_charlayout, 256, 16},
    {MEMREGION_GFX1, 0x1000, &nova2001_spritelayout, 0, 16},
    {MEMREGION_GFX2, 0x1000, &nova2001_spritelayout, 0, 16},
    {},
};

const AY8910Config nova2001_ay8910_interface = {2,
                                                2000000,
                                                {25, 25},
                                                {nullptr, read_input_port_3_r},
                                                {nullptr, read_input_port_4_r},
                                                {nova2001_scroll_x_w, nullptr},
                                                {nova2001_scroll_y_w, nullptr}};

constexpr MachineDescription make_nova2001() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3000000, nova2001_readmem, nova2001_writemem, nullptr, nullptr, interrupt_gen_irq,
                       1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 32, 223};
    m.gfxdecodeinfo = nova2001_gfxdecodeinfo;
    m.total_colors = 32;
    m.color_table_len = 512;
    m.vh_init_palette = nova2001_palette_init;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = nova2001_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &nova2001_ay8910_interface};
    return m;
}

using namespace port_templates;

#define NOVA2001_PLAYER(p)                                                                                     \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | p), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | p),                   \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | p), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | p),                        \
        bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_BUTTON2 | p),          \
        bit(0x80, 0x80, IPT_BUTTON1 | p)

}  // namespace

const InputPortTemplate input_ports_nova2001[] = {
    NOVA2001_PLAYER(IPF_PLAYER1),
    NOVA2001_PLAYER(IPF_PLAYER2),

    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_START1),
    bit(0x04, 0x04, IPT_START2),
    bit(0x08, 0x08, IPT_UNKNOWN),
    bit(0x10, 0x10, IPT_UNKNOWN),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_VBLANK),

    PORT_START,
    label(0x01, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x01, "Cocktail"),
    label(0x02, 0x02, "Lives"),
    choice(0x02, "3"),
    choice(0x00, "4"),
    label(0x04, 0x04, "1st Bonus Life"),
    choice(0x04, "20000"),
    choice(0x00, "30000"),
    label(0x18, 0x18, "Extra Bonus Life"),
    choice(0x18, "60000"),
    choice(0x10, "70000"),
    choice(0x08, "90000"),
    choice(0x00, "None"),
    label(0x60, 0x60, "Coinage"),
    choice(0x40, "2 Coins/1 Credit"),
    choice(0x00, "2 Coins/2 Credits"),
    choice(0x60, "1 Coin/1 Credit"),
    choice(0x20, "1 Coin/2 Credits"),
    label(0x80, 0x80, "Free Play"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    label(0x03, 0x00, "Difficulty"),
    choice(0x00, "Easy"),
    choice(0x03, "Medium"),
    choice(0x02, "Hard"),
    choice(0x01, "Hardest"),
    label(0x04, 0x00, "Demo Sounds"),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    label(0x08, 0x08, "High Score Names"),
    choice(0x00, "3 Letters"),
    choice(0x08, "8 Letters"),
    label(0x10, 0x10, "Unknown"),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    label(0x20, 0x20, "Unknown"),
    choice(0x20, "Off"),
    choice(0x00, "On"),
    label(0x40, 0x40, "Unknown"),
    choice(0x40, "Off"),
    choice(0x00, "On"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    LIST_END,
};

#undef NOVA2001_PLAYER

MachineDescription machine_nova2001 = make_nova2001();

namespace {

const RomModule rom_nova2001[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("1.6c", 0x0000, 0x2000, 0x368cffc0),
    ROM_LOAD("2.6d", 0x2000, 0x2000, 0xbc4e442b),
    ROM_LOAD("3.6f", 0x4000, 0x2000, 0xb2849038),
    ROM_LOAD("4.6g", 0x6000, 0x1000, 0x6b5bb12d),
    ROM_RELOAD(0x7000, 0x1000),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("5.12s", 0x0000, 0x2000, 0x54198941),
    ROM_LOAD("6.12p", 0x2000, 0x2000, 0xcbd90dca),
    ROM_REGION(0x4000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("7.12n", 0x0000, 0x2000, 0x9ebd8806),
    ROM_LOAD("8.12l", 0x2000, 0x2000, 0xd1b18389),
    ROM_REGION(0x20, MEMREGION_PROMS),
    ROM_LOAD("nova2001.clr", 0x0000, 0x0020, 0xa2fac5cd),
    ROM_LIST_END(),
};

const RomModule rom_nov2001u[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("nov2001u.81.0", 0x0000, 0x2000, 0),
    ROM_LOAD("nov2001u.81.1", 0x2000, 0x2000, 0),
    ROM_LOAD("nov2001u.81.2", 0x4000, 0x2000, 0),
    ROM_LOAD("nov2001u.81.3", 0x6000, 0x1000, 0),
    ROM_RELOAD(0x7000, 0x1000),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("nov2001u.89.0", 0x0000, 0x2000, 0),
    ROM_LOAD("nov2001u.89.1", 0x2000, 0x2000, 0),
    ROM_REGION(0x4000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("nov2001u.8a.0", 0x0000, 0x2000, 0),
    ROM_LOAD("nov2001u.8a.1", 0x2000, 0x2000, 0),
    ROM_REGION(0x20, MEMREGION_PROMS),
    ROM_LOAD("nov2001u.91.0", 0x0000, 0x0020, 0),
    ROM_LIST_END(),
};

}  // namespace

extern const GameEntry driver_nova2001 = {"nova2001", &driver_root, "nova2001", "Nova 2001 (Japan)", "1983", "UPL",
                                          &machine_nova2001, input_ports_nova2001, nullptr, rom_nova2001, 0};
extern const GameEntry driver_nov2001u = {"nova2001", &driver_nova2001, "nov2001u", "Nova 2001 (US)", "1983",
                                          "UPL (Universal license)", &machine_nova2001, input_ports_nova2001,
                                          nullptr, rom_nov2001u, 0};
