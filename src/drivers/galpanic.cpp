// The Gals Panic board: a 68000 at 8 MHz, an OKIM6295 whose upper sample
// area is banked by copying, and a video of two 256 x 256 word layers (a
// 15-bit colour picture and a palette-indexed foreground) under 16 x 16
// sprites. The screen is turned right and wants 16-bit colour.
#include "drivers/galpanic.h"

#include "boardlogic/galpanic.h"
#include "boardvideo/galpanic.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/video_services.h"
#include "soundchips/adpcm.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

const ReadRange readmem[] = {
    {0x000000, 0x3FFFFF, MAP_ROM},
    {0x400000, 0x400001, OKIM6295_status_0_r},
    {0x500000, 0x51FFFF, galpanic_fgvideoram_r},
    {0x520000, 0x53FFFF, galpanic_bgvideoram_r},
    {0x600000, 0x6007FF, galpanic_palette_ram_r},
    {0x700000, 0x7047FF, galpanic_spriteram_r},
    {0x800000, 0x800005, galpanic_input_r},
    {},
};
const WriteRange writemem[] = {
    {0x000000, 0x3FFFFF, MAP_ROM},
    {0x400000, 0x400001, OKIM6295_data_0_w},
    {0x500000, 0x51FFFF, galpanic_fgvideoram_w, &galpanic_fgvideoram, &galpanic_fgvideoram_size},
    {0x520000, 0x53FFFF, galpanic_bgvideoram_w, &galpanic_bgvideoram},
    {0x600000, 0x6007FF, galpanic_palette_ram_w, &palette_ram},
    {0x700000, 0x7047FF, galpanic_spriteram_w, &spriteram, &spriteram_size},
    {0x900000, 0x900001, galpanic_6295_bankswitch_w},
    {0xA00000, 0xA00001, MAP_NOP},
    {0xB00000, 0xB00001, MAP_NOP},
    {0xC00000, 0xC00001, MAP_NOP},
    {},
};

// 16 x 16, four packed bits a pixel, as four 8 x 8 quarters.
constexpr GraphicsLayout make_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 8192;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = 4 * i;
        l.xoffset[i + 8] = 256 + 4 * i;
        l.yoffset[i] = 32 * i;
        l.yoffset[i + 8] = 512 + 32 * i;
    }
    l.charincrement = 1024;
    return l;
}
constexpr GraphicsLayout spritelayout = make_layout();

const GraphicsDecodeEntry gfxdecodeinfo[] = {{int(MEMREGION_GFX1), 0, &spritelayout, 256, 16}, {}};

const OKIM6295Config okim6295_interface = {1, {12000}, {int32_t(MEMREGION_SOUND1)}, {100}};

constexpr MachineDescription make_galpanic() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 8000000, readmem, writemem, nullptr, nullptr, galpanic_interrupt, 2,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 0, 223};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 1024 + 32768;
    m.color_table_len = 1024;
    m.vh_init_palette = galpanic_palette_init;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = generic_vh_start_temp_bitmap;
    m.vh_stop = generic_vh_shutdown_temp_bitmap;
    m.vh_update = galpanic_video_update;
    m.sound[0] = SoundSlot{SOUND_OKIM6295, &okim6295_interface};
    return m;
}

}  // namespace

MachineDescription machine_galpanic = make_galpanic();

// ---------------------------------------------------------------------------
// Input ports: 16-bit words; DIP switches in the low bytes, controls in the
// high bytes, all active low.

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

#define GALPANIC_PLAYER(pl)                                                                                      \
    bit(0x0100, 0x0100, IPT_JOYSTICK_UP | IPF_FOUR_WAY | (pl)),                                                   \
        bit(0x0200, 0x0200, IPT_JOYSTICK_DOWN | IPF_FOUR_WAY | (pl)),                                             \
        bit(0x0400, 0x0400, IPT_JOYSTICK_LEFT | IPF_FOUR_WAY | (pl)),                                             \
        bit(0x0800, 0x0800, IPT_JOYSTICK_RIGHT | IPF_FOUR_WAY | (pl)), bit(0x1000, 0x1000, IPT_BUTTON1 | (pl)),   \
        bit(0x2000, 0x2000, IPT_UNKNOWN), bit(0x4000, 0x4000, IPT_UNKNOWN), bit(0x8000, 0x8000, IPT_UNKNOWN)

const InputPortTemplate input_ports_galpanic[] = {
    PORT_START,
    label(0x0001, 0x0001, "Unknown"), choice(0x0001, "Off"), choice(0x0000, "On"),
    label(0x0002, 0x0002, "Unknown"), choice(0x0002, "Off"), choice(0x0000, "On"),
    label(0x0004, 0x0004, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x0004, "Off"),
    choice(0x0000, "On"),
    label(0x0008, 0x0008, "Unknown"), choice(0x0008, "Off"), choice(0x0000, "On"),
    label(0x0030, 0x0030, "Coin A"), choice(0x0000, "4 Coins/1 Credit"), choice(0x0010, "3 Coins/1 Credit"),
    choice(0x0020, "2 Coins/1 Credit"), choice(0x0030, "1 Coin/1 Credit"),
    label(0x00C0, 0x00C0, "Coin B"), choice(0x00C0, "1 Coin/2 Credits"), choice(0x0080, "1 Coin/3 Credits"),
    choice(0x0040, "1 Coin/4 Credits"), choice(0x0000, "1 Coin/6 Credits"),
    GALPANIC_PLAYER(0),
    PORT_START,
    label(0x0003, 0x0003, "Difficulty?"), choice(0x0002, "Easy?"), choice(0x0003, "Normal?"),
    choice(0x0001, "Hard?"), choice(0x0000, "Hardest?"),
    label(0x0004, 0x0004, "Unknown"), choice(0x0004, "Off"), choice(0x0000, "On"),
    label(0x0008, 0x0008, "Unknown"), choice(0x0008, "Off"), choice(0x0000, "On"),
    label(0x0030, 0x0030, "Lives"), choice(0x0010, "2"), choice(0x0030, "3"), choice(0x0020, "4"),
    choice(0x0000, "5"),
    label(0x0040, 0x0040, "Unknown"), choice(0x0040, "Off"), choice(0x0000, "On"),
    label(0x0080, 0x0080, "Test Mode"), choice(0x0080, "Off"), choice(0x0000, "On"),
    GALPANIC_PLAYER(P2),
    PORT_START,
    bit(0x0001, 0x0001, IPT_UNKNOWN), bit(0x0002, 0x0002, IPT_UNKNOWN), bit(0x0004, 0x0004, IPT_UNKNOWN),
    bit(0x0008, 0x0008, IPT_UNKNOWN), bit(0x0010, 0x0010, IPT_UNKNOWN), bit(0x0020, 0x0020, IPT_UNKNOWN),
    bit(0x0040, 0x0040, IPT_UNKNOWN), bit(0x0080, 0x0080, IPT_UNKNOWN),
    bit(0x0100, 0x0100, IPT_START1), bit(0x0200, 0x0200, IPT_START2), bit(0x0400, 0x0400, IPT_COIN1),
    bit(0x0800, 0x0800, IPT_COIN2), bit(0x1000, 0x1000, IPT_UNKNOWN), bit(0x2000, 0x2000, IPT_TILT),
    bit(0x4000, 0x4000, IPT_COIN3), bit(0x8000, 0x8000, IPT_UNKNOWN),
    LIST_END,
};

#undef GALPANIC_PLAYER

// ---------------------------------------------------------------------------
// ROM list

namespace {
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

const RomModule rom_galpanic[] = {
    ROM_REGION(0x400000, MEMREGION_CPU1),
    ROM_LOAD("pm110.4m2", 0x000000, 0x80000 | ALT, 0xae6b17a8),
    ROM_LOAD("pm109.4m1", 0x000001, 0x80000 | ALT, 0xb85d792d),
    // The two newer program ROMs replace the first 256 KB.
    ROM_LOAD("pm112.6", 0x000000, 0x20000 | ALT, 0x7b972b58),
    ROM_LOAD("pm111.5", 0x000001, 0x20000 | ALT, 0x4eb7298d),
    ROM_LOAD("pm004e.8", 0x100001, 0x80000 | ALT, 0xd3af52bc),
    ROM_LOAD("pm005e.7", 0x100000, 0x80000 | ALT, 0xd7ec650c),
    ROM_LOAD("pm000e.15", 0x200001, 0x80000 | ALT, 0x5d220f3f),
    ROM_LOAD("pm001e.14", 0x200000, 0x80000 | ALT, 0x90433eb1),
    ROM_LOAD("pm002e.17", 0x300001, 0x80000 | ALT, 0x713ee898),
    ROM_LOAD("pm003e.16", 0x300000, 0x80000 | ALT, 0x6bb060fd),
    ROM_REGION(0x100000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("pm006e.67", 0x000000, 0x100000, 0x57aec037),
    ROM_REGION(0x140000, MEMREGION_SOUND1),
    // The sample ROM's first 256 KB is what the chip sees directly; the
    // whole ROM again at 0x40000 and the second ROM above it are the banks.
    ROM_LOAD("pm008e.l", 0x000000, 0x80000, 0xd9379ba8),
    ROM_RELOAD(0x040000, 0x80000),
    ROM_LOAD("pm007e.u", 0x0C0000, 0x80000, 0xc7ed7950),
    ROM_LIST_END(),
};
}  // namespace

extern const GameEntry driver_galpanic = {"galpanic",         &driver_root, "galpanic", "Gals Panic", "1990",
                                          "Kaneko",           &machine_galpanic, input_ports_galpanic, nullptr,
                                          rom_galpanic,
                                          GAME_PREFERS_16BIT | ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X};
