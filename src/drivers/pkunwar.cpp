// The Penguin-Kun Wars board: one Z80 at 3.072 MHz with an IRQ each frame,
// two AY-3-8910s at 1.536 MHz whose ports read the controls and dip switches,
// one character layer with priority cells over the sprites. pkunwarj's files
// have no known names or checksums: each is named <game>.<region>.<n> at the
// places of pkunwar's and checked by its length.
#include "drivers/pkunwar.h"

#include "boardvideo/nova2001.h"
#include "boardvideo/pkunwar.h"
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

// Describes a one-CPU board for two game entries that share one machine and one input list and
// differ in their ROM lists. The Z80 writes sprites, characters and colours to mapped RAM and
// reaches the controls and switches through the sound chips: it writes a register number to a
// chip's address port, then reads the data port, and the chip calls an input port reader. ROM
// lists and layouts must agree, since PKUNWAR_GFX spreads each graphics file over two halves of a
// region and char_layout joins them again.
const ReadRange pkunwar_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8FFF, MAP_RAM},
    {0xA001, 0xA001, AY8910_data_0_r},
    {0xA003, 0xA003, AY8910_data_1_r},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

// Sprite, video and colour RAM are read as one plain range, 0x8000-0x8FFF, but writes must be told
// apart. For each sound chip the even address selects a register and the next odd one carries its
// data, so the select has to come first.
const WriteRange pkunwar_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x8800, 0x8BFF, generic_videoram_w, &videoram, &videoram_size},
    {0x8C00, 0x8FFF, generic_colorram_w, &colorram},
    {0xA000, 0xA000, AY8910_address_0_w},
    {0xA001, 0xA001, AY8910_data_0_w},
    {0xA002, 0xA002, AY8910_address_1_w},
    {0xA003, 0xA003, AY8910_data_1_w},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

const PortWriteRange pkunwar_writeport[] = {
    {0x00, 0x00, pkunwar_flipscreen_w},
    {},
};

// This is 0x8000 bytes, the distance PKUNWAR_GFX puts between the two halves of a file; the two
// must change together.
constexpr uint32_t H = 262144;  // bits from one half of the graphics region to the other

// 4 bits a pixel (planes 0-3 side by side), pixel pairs alternating between
// the region's halves.
constexpr GraphicsLayout char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 2048;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // Pixels 0 and 1 come from a byte in the first half, 2 and 3 from the same place in the
    // second, and 4 to 7 likewise from the next byte. A row thus takes two bytes in each half,
    // which is why rows step by 16 bits.
    constexpr uint32_t x[8] = {0, 4, H, H + 4, 8, 12, H + 8, H + 12};
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = x[i], l.yoffset[i] = 16 * i;
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout sprite_layout() {
    GraphicsLayout l = char_layout();
    l.width = 16;
    l.height = 16;
    l.total = 512;
    // A sprite is four consecutive characters: top left, top right at 128 bits, bottom left at
    // 256, bottom right at 384. The right half is derived from the x offsets char_layout has
    // already filled in, so pixel 10 is at H + 128.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[8 + i] = l.xoffset[i] + 128, l.yoffset[8 + i] = 256 + 16 * i;
    l.charincrement = 512;
    return l;
}

constexpr GraphicsLayout pkunwar_charlayout = char_layout();
constexpr GraphicsLayout pkunwar_spritelayout = sprite_layout();

// Both entries decode the same region, once as 2048 characters and once as 512 sprites. Sprites
// use colour table entries 0-255 and characters 256-511, each as 16 sets of 16.
const GraphicsDecodeEntry pkunwar_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &pkunwar_charlayout, 256, 16},
    {MEMREGION_GFX1, 0, &pkunwar_spritelayout, 0, 16},
    {},
};

// Each list has one slot per chip, so chip 0 reads input ports 0 and 1 and chip 1 reads ports 2
// and 3.
const AY8910Config pkunwar_ay8910_interface = {2,
                                               1536000,
                                               {25, 25},
                                               {read_input_port_0_r, read_input_port_2_r},
                                               {read_input_port_1_r, read_input_port_3_r},
                                               {},
                                               {}};

constexpr MachineDescription make_pkunwar() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, pkunwar_readmem, pkunwar_writemem, nullptr, pkunwar_writeport,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    // Port 0 reports the vertical blank in bit 7, so this length shows in what the program reads
    // there.
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 32, 223};
    m.gfxdecodeinfo = pkunwar_gfxdecodeinfo;
    m.total_colors = 32;
    m.color_table_len = 512;
    // The palette routine comes from the Nova 2001 video code, so a change made there for that
    // board shows here too.
    m.vh_init_palette = nova2001_palette_init;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = pkunwar_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &pkunwar_ay8910_interface};
    return m;
}

using namespace port_templates;

}  // namespace

// Controls rest at 1. With the defaults the last port reads 0xFB, every bit set but Cabinet, where
// 0 is Upright. Demo Sounds runs against the other on/off switches here: its set bit means On.
const InputPortTemplate input_ports_pkunwar[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_LEFT | IPF_PLAYER1),
    bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | IPF_PLAYER1),
    bit(0x04, 0x04, IPT_BUTTON1 | IPF_PLAYER1),
    bit(0x08, 0x08, IPT_UNKNOWN),
    bit(0x10, 0x10, IPT_UNKNOWN),
    bit(0x20, 0x20, IPT_START1),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_VBLANK),

    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x04, 0x04, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x08, 0x08, IPT_UNKNOWN),
    bit(0x10, 0x10, IPT_UNKNOWN),
    bit(0x20, 0x20, IPT_START2),
    label(0x40, 0x40, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x40, "Off"),
    choice(0x00, "On"),
    bit(0x80, 0x80, IPT_COIN1),

    PORT_START,
    label(0x01, 0x01, "Unknown"), choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x02, "Unknown"), choice(0x02, "Off"), choice(0x00, "On"),
    label(0x04, 0x04, "Unknown"), choice(0x04, "Off"), choice(0x00, "On"),
    label(0x08, 0x08, "Unknown"), choice(0x08, "Off"), choice(0x00, "On"),
    label(0x10, 0x10, "Unknown"), choice(0x10, "Off"), choice(0x00, "On"),
    label(0x20, 0x20, "Unknown"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x40, "Unknown"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Unknown"), choice(0x80, "Off"), choice(0x00, "On"),

    PORT_START,
    label(0x03, 0x03, "Coinage"),
    choice(0x00, "3 Coins/1 Credit"),
    choice(0x02, "2 Coins/1 Credit"),
    choice(0x03, "1 Coin/1 Credit"),
    choice(0x01, "1 Coin/2 Credits"),
    label(0x04, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x04, "Cocktail"),
    label(0x08, 0x08, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x08, "On"),
    label(0x30, 0x30, "Difficulty"),
    choice(0x10, "Easy"),
    choice(0x30, "Medium"),
    choice(0x20, "Hard"),
    choice(0x00, "Hardest"),
    label(0x40, 0x40, "Unknown"),
    choice(0x40, "Off"),
    choice(0x00, "On"),
    label(0x80, 0x80, "Free Play"),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    LIST_END,
};

MachineDescription machine_pkunwar = make_pkunwar();

namespace {

// Each 0x4000-byte graphics file is split in halves, one in each half of the
// region, so that a pixel's two nibble pairs come from one file.
#define PKUNWAR_GFX(name, k, crc) ROM_LOAD(name, 0x2000 * (k), 0x2000, crc), ROM_CONTINUE(0x8000 + 0x2000 * (k), 0x2000)

// Graphics file k fills 0x2000 bytes at 0x2000 * k and again at 0x8000 + 0x2000 * k; the last, k =
// 3, goes to 0x6000 and 0xE000 and ends the region. The program files leave out 0x8000-0xDFFF,
// where the maps have RAM and the sound chips.
const RomModule rom_pkunwar[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("pkwar.01r", 0x0000, 0x4000, 0xce2d2c7b),
    ROM_LOAD("pkwar.02r", 0x4000, 0x4000, 0xabc1f661),
    ROM_LOAD("pkwar.03r", 0xE000, 0x2000, 0x56faebea),
    ROM_REGION(0x10000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    PKUNWAR_GFX("pkwar.01y", 0, 0x428d3b92),
    PKUNWAR_GFX("pkwar.02y", 1, 0xce1da7bc),
    PKUNWAR_GFX("pkwar.03y", 2, 0x63204400),
    PKUNWAR_GFX("pkwar.04y", 3, 0x061dfca8),
    ROM_REGION(0x20, MEMREGION_PROMS),
    ROM_LOAD("pkwar.col", 0x0000, 0x0020, 0xaf0fc5e2),
    ROM_LIST_END(),
};

// Lengths and places have to stay those of rom_pkunwar, because the shared maps and layouts depend
// on them.
const RomModule rom_pkunwarj[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("pkunwarj.81.0", 0x0000, 0x4000, 0),
    ROM_LOAD("pkunwarj.81.1", 0x4000, 0x4000, 0),
    ROM_LOAD("pkunwarj.81.2", 0xE000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    PKUNWAR_GFX("pkunwarj.89.0", 0, 0),
    PKUNWAR_GFX("pkunwarj.89.1", 1, 0),
    PKUNWAR_GFX("pkunwarj.89.2", 2, 0),
    PKUNWAR_GFX("pkunwarj.89.3", 3, 0),
    ROM_REGION(0x20, MEMREGION_PROMS),
    ROM_LOAD("pkunwarj.91.0", 0x0000, 0x0020, 0),
    ROM_LIST_END(),
};

#undef PKUNWAR_GFX

}  // namespace

// A const object at namespace scope is local to its file unless declared extern, so extern is what
// lets other files name this entry.
extern const GameEntry driver_pkunwar = {"pkunwar", &driver_root, "pkunwar", "Penguin-Kun Wars (US)", "1985?", "UPL",
                                         &machine_pkunwar, input_ports_pkunwar, nullptr, rom_pkunwar, 0};
extern const GameEntry driver_pkunwarj = {"pkunwar", &driver_pkunwar, "pkunwarj", "Penguin-Kun Wars (Japan)", "1985?",
                                          "UPL", &machine_pkunwar, input_ports_pkunwar, nullptr, rom_pkunwarj, 0};
