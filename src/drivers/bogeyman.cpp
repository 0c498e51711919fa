// The Bogey Manor board: one 6502 at 2 MHz with 16 IRQs a frame, that also
// plays the music on two AY-3-8910s through a data latch and a strobed
// control port.
#include "drivers/bogeyman.h"

#include "boardvideo/bogeyman.h"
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
#include "video/paletteram.h"

namespace {

// Builds the board as static tables tied together by a machine description, which the game entry
// at the end joins to the input and ROM lists. The CPU reaches the two sound chips in two steps:
// it parks a byte in the latch, then makes control writes whose falling strobe sends that byte on.
// The latch therefore has to be written before the strobe falls. That latch and the last control
// byte are the only state the handlers here keep.
uint8_t ay_latch = 0;
uint8_t ay_control = 0;

}  // namespace

// With the control byte at 0 no strobe counts as high, so the next control write can't send
// anything to a chip.
void bogeyman_reset_state() { ay_latch = ay_control = 0; }

void bogeyman_ay_latch_w(uint32_t, uint32_t data) { ay_latch = static_cast<uint8_t>(data); }

// Acts on the change between two writes, not on the new byte alone. For chip 0, 0x30 followed by
// 0x00 sends the latch as a register address, and 0x20 followed by 0x00 sends it as data. Writing
// the same byte twice sends nothing.
void bogeyman_ay_control_w(uint32_t, uint32_t data) {
    const uint8_t p = ay_control;
    if ((p & 0x20) && !(data & 0x20)) {
        if (p & 0x10) AY8910_address_0_w(0, ay_latch);
        else AY8910_data_0_w(0, ay_latch);
    }
    // Tested apart from chip 0, so one write can strobe both chips: 0xA0 followed by 0x00 sends
    // the same latch byte as data to each.
    if ((p & 0x80) && !(data & 0x80)) {
        if (p & 0x40) AY8910_address_1_w(0, ay_latch);
        else AY8910_data_1_w(0, ay_latch);
    }
    // Stored last, since both tests above need the earlier byte.
    ay_control = static_cast<uint8_t>(data);
}

namespace {

// Video RAM at 0x1800 reads back through the plain RAM range. The four input ports must stay in
// the order of input_ports_bogeyman.
const ReadRange bogeyman_readmem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x2000, 0x21FF, bogeyman_videoram_r},
    {0x2800, 0x2BFF, MAP_RAM},
    {0x3800, 0x3800, read_input_port_0_r},
    {0x3801, 0x3801, read_input_port_1_r},
    {0x3802, 0x3802, read_input_port_2_r},
    {0x3803, 0x3803, read_input_port_3_r},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange bogeyman_writemem[] = {
    {0x0000, 0x17FF, MAP_RAM},
    {0x1800, 0x1FFF, MAP_RAM, &videoram, &videoram_size},
    {0x2000, 0x21FF, bogeyman_videoram_w, &bogeyman_videoram},
    {0x2800, 0x2BFF, MAP_RAM, &spriteram, &spriteram_size},
    {0x3000, 0x300F, bogeyman_palette_ram_w, &palette_ram},
    {0x3800, 0x3800, bogeyman_ay_control_w},
    {0x3801, 0x3801, bogeyman_ay_latch_w},
    {0x3803, 0x3803, MAP_NOP},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// 3 planes; pixels 0-3 of a row in the byte 0x2000 on, 4-7 in the byte itself.
constexpr GraphicsLayout char_layout(uint32_t p0, uint32_t p1, uint32_t p2) {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 512;
    l.planes = 3;
    l.planeoffset[0] = p0, l.planeoffset[1] = p1, l.planeoffset[2] = p2;
    constexpr uint32_t x[8] = {65539, 65538, 65537, 65536, 3, 2, 1, 0};
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = x[i], l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}

constexpr GraphicsLayout tile_layout(uint32_t p0, uint32_t p1, uint32_t p2) {
    GraphicsLayout l = char_layout(p0, p1, p2);
    l.width = 16;
    l.height = 16;
    l.total = 128;
    // Reuses the offsets char_layout has filled in. The right half lies 8 bytes on and the lower
    // half 16 bytes on: column 8 reads bit 65539 + 64 = 65603, and row 8 starts at bit 128.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[8 + i] = l.xoffset[i] + 64, l.yoffset[8 + i] = 128 + 8 * i;
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout sprite_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 512;
    l.planes = 3;
    // One 0x4000-byte file per plane, 131072 bits apart; 512 sprites of 32 bytes fill each
    // exactly.
    l.planeoffset[0] = 262144, l.planeoffset[1] = 131072, l.planeoffset[2] = 0;
    // The left half of a row is stored 16 bytes after the right half.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 128 + i, l.xoffset[8 + i] = i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 256;
    return l;
}

// 262144 bits is byte 0x8000, whose file supplies one plane to both character layouts: this one
// takes the second four bits, the next one the first four. The other two planes are the halves of
// one byte, from 0 here and from 0x1000 (32768 bits) there.
constexpr GraphicsLayout bogeyman_charlayout1 = char_layout(262148, 0, 4);
constexpr GraphicsLayout bogeyman_charlayout2 = char_layout(262144, 32768, 32772);
constexpr GraphicsLayout bogeyman_tilelayout1 = tile_layout(262148, 0, 4);
constexpr GraphicsLayout bogeyman_tilelayout2 = tile_layout(262144, 32768, 32772);
constexpr GraphicsLayout bogeyman_spritelayout = sprite_layout();

// Characters use colours 16 to 271 (32 groups of 8), sprites 0 to 15 and tiles 144 to 207. The
// tile region is decoded again from 0x4000, where the plane at 0x8000 is then read from 0xC000;
// four sets of 128 make 512 tiles.
const GraphicsDecodeEntry bogeyman_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &bogeyman_charlayout1, 16, 32},
    {MEMREGION_GFX1, 0, &bogeyman_charlayout2, 16, 32},
    {MEMREGION_GFX2, 0, &bogeyman_spritelayout, 0, 2},
    {MEMREGION_GFX3, 0, &bogeyman_tilelayout1, 144, 8},
    {MEMREGION_GFX3, 0, &bogeyman_tilelayout2, 144, 8},
    {MEMREGION_GFX3, 0x4000, &bogeyman_tilelayout1, 144, 8},
    {MEMREGION_GFX3, 0x4000, &bogeyman_tilelayout2, 144, 8},
    {},
};

const AY8910Config bogeyman_ay8910_interface = {2, 1500000, {30, 30}, {}, {}, {}, {}};

constexpr MachineDescription make_bogeyman() {
    MachineDescription m;
    // 16 interrupts in each of 60 frames make 960 a second, about 2083 CPU cycles apart.
    m.cpu[0] = CpuSlot{CPU_M6502, 2000000, bogeyman_readmem, bogeyman_writemem, nullptr, nullptr, interrupt_gen_irq,
                       16, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 8, 247};
    m.gfxdecodeinfo = bogeyman_gfxdecodeinfo;
    m.total_colors = 272;
    m.color_table_len = 272;
    m.vh_init_palette = bogeyman_palette_init;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = bogeyman_vh_start;
    m.vh_stop = bogeyman_vh_stop;
    m.vh_update = bogeyman_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &bogeyman_ay8910_interface};
    return m;
}

using namespace port_templates;

#define BOGEYMAN_PLAYER(p)                                                                                   \
    bit(0x01, 0x01, IPT_BUTTON1 | p), bit(0x02, 0x02, IPT_BUTTON2 | p), bit(0x04, 0x04, IPT_JOYSTICK_DOWN | p), \
        bit(0x08, 0x08, IPT_JOYSTICK_UP | p), bit(0x10, 0x10, IPT_JOYSTICK_LEFT | p),                          \
        bit(0x20, 0x20, IPT_JOYSTICK_RIGHT | p)

#define BOGEYMAN_COINS(a, b, c, d)                                                                           \
    choice(a, "2 Coins/1 Credit"), choice(b, "1 Coin/1 Credit"), choice(c, "1 Coin/2 Credits"),             \
        choice(d, "1 Coin/3 Credits")

}  // namespace

// Each PORT_START opens the next port, read at 0x3800 to 0x3803 in turn. The last port mixes
// switches with the coin inputs, so its bits can't be treated as settings alone.
const InputPortTemplate input_ports_bogeyman[] = {
    PORT_START,
    BOGEYMAN_PLAYER(IPF_PLAYER1),
    bit(0x40, 0x40, IPT_START1),
    bit(0x80, 0x80, IPT_START2),

    PORT_START,
    BOGEYMAN_PLAYER(IPF_PLAYER2),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x00, IPT_VBLANK),

    PORT_START,
    label(0x03, 0x03, "Coin A"),
    BOGEYMAN_COINS(0x00, 0x03, 0x02, 0x01),
    label(0x0C, 0x0C, "Coin B"),
    BOGEYMAN_COINS(0x00, 0x0C, 0x08, 0x04),
    label(0x10, 0x10, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x10, "On"),
    label(0x20, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x20, "Cocktail"),
    label(0x40, 0x40, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x40, "Off"),
    choice(0x00, "On"),
    label(0x80, 0x80, "Allow Continue"),
    choice(0x00, "No"),
    choice(0x80, "Yes"),

    PORT_START,
    label(0x01, 0x01, "Lives"),
    choice(0x01, "3"),
    choice(0x00, "5"),
    label(0x02, 0x02, "Bonus Life"),
    choice(0x02, "50000"),
    choice(0x00, "none"),
    label(0x0C, 0x0C, "Difficulty"),
    choice(0x0C, "Easy"),
    choice(0x08, "Medium"),
    choice(0x04, "Hard"),
    choice(0x00, "Hardest"),
    label(0x10, 0x10, "Unknown"),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    bit(0x20, 0x20, IPT_COIN1),
    bit(0x40, 0x40, IPT_COIN2),
    bit(0x80, 0x80, IPT_COIN3),
    LIST_END,
};

#undef BOGEYMAN_PLAYER
#undef BOGEYMAN_COINS

MachineDescription machine_bogeyman = make_bogeyman();

namespace {

// ROM_CONTINUE carries on in the same file: j60.c17 puts its second 0x1000 bytes at 0xA000, 0x2000
// above the first, where char_layout looks for pixels 0-3. ja0.h10 is cut in four the same way,
// two pieces for each half of the tile region.
const RomModule rom_bogeyman[] = {
    ROM_REGION(0x58000, MEMREGION_CPU1),
    ROM_LOAD("j20.c14", 0x4000, 0x4000, 0xea90d637),
    ROM_LOAD("j10.c15", 0x8000, 0x4000, 0x0a8f218d),
    ROM_LOAD("j00.c17", 0xC000, 0x4000, 0x5d486de9),
    ROM_REGION(0x10000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("j70.h15", 0x0000, 0x4000, 0xfdc787bf),
    ROM_LOAD("j60.c17", 0x8000, 0x1000, 0xcc03ceb2),
    ROM_CONTINUE(0xA000, 0x1000),
    ROM_REGION(0xC000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("j30.c9", 0x0000, 0x4000, 0),
    ROM_LOAD("j40.c7", 0x4000, 0x4000, 0),
    ROM_LOAD("j50.c5", 0x8000, 0x4000, 0),
    ROM_REGION(0x10000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("j90.h12", 0x0000, 0x4000, 0),
    ROM_LOAD("j80.h13", 0x4000, 0x4000, 0),
    ROM_LOAD("ja0.h10", 0x8000, 0x1000, 0xf2aa05ed),
    ROM_CONTINUE(0xA000, 0x1000),
    ROM_CONTINUE(0xC000, 0x1000),
    ROM_CONTINUE(0xE000, 0x1000),
    ROM_REGION(0x200, MEMREGION_PROMS),
    ROM_LOAD("82s129.5k", 0x0000, 0x0100, 0x4a7c5367),
    ROM_LOAD("82s129.6k", 0x0100, 0x0100, 0xb6127713),
    ROM_LIST_END(),
};

}  // namespace

// extern is needed because a const object at namespace scope is otherwise private to its source
// file.
extern const GameEntry driver_bogeyman = {"bogeyman", &driver_root, "bogeyman", "Bogey Manor", "1985?",
                                          "Technos Japan", &machine_bogeyman, input_ports_bogeyman, nullptr,
                                          rom_bogeyman, GAME_COLOURS_INEXACT | GAME_NO_COCKTAIL_FLIP};
