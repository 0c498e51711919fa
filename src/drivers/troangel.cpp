// Tropical Angel board: a Z80 at 3 MHz, a character playfield whose lower
// part scrolls line by line, 16 x 32 sprites from four sets, and the Irem
// sound board as CPU 2. Game entry, machine description, maps, graphics
// layouts, ROM list and input ports. No checksums are known for these files;
// the loader checks their names and lengths.
#include "boardsound/irem.h"
#include "boardvideo/troangel.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

namespace {

// The tables here describe the board, and make_troangel joins them into machine_troangel, to which
// the single game entry adds the input and ROM lists. The layouts, the decode list and the ROM
// offsets depend on each other: a plane offset in bits must land on the file that holds that
// plane. The read handlers for 0xD000 to 0xD004 take the five input ports in the order in which
// the input list starts them.
const ReadRange troangel_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8FFF, MAP_RAM},
    {0x9000, 0x90FF, MAP_RAM},
    {0xD000, 0xD000, read_input_port_0_r},
    {0xD001, 0xD001, read_input_port_1_r},
    {0xD002, 0xD002, read_input_port_2_r},
    {0xD003, 0xD003, read_input_port_3_r},
    {0xD004, 0xD004, read_input_port_4_r},
    {0xE000, 0xE7FF, MAP_RAM},
    {},
};

// Writes do not mirror the read map. The scroll area takes 0x200 bytes, but only its first 0x100
// can be read back, and sprite RAM has no read range at all. Sprite RAM starts at 0xC820, not on a
// round address, and is 0xE0 bytes long.
const WriteRange troangel_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, generic_videoram_w, &videoram, &videoram_size},
    {0x9000, 0x91FF, MAP_RAM, &troangel_scroll},
    {0xC820, 0xC8FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xD000, 0xD000, irem_sound_cmd_w},
    {0xD001, 0xD001, troangel_flipscreen_w},
    {0xE000, 0xE7FF, MAP_RAM},
    {},
};

// The planes lie 0x10000 bits, or 0x2000 bytes, apart, one ROM file each. 1024 characters of 8
// bytes fill a file exactly.
constexpr GraphicsLayout char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 1024;
    l.planes = 3;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 0x10000;
    l.planeoffset[2] = 0x20000;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}

// 16 x 32: the lower 16 lines 0x800 bytes after the upper ones.
constexpr GraphicsLayout sprite_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 32;
    // A set stops at 64 because 64 upper halves of 32 bytes take 0x800 bytes, and the lower halves
    // start right there. Element 64 would read the lower half of element 0 as its upper half. Each
    // set therefore spans 0x1000 bytes in each plane.
    l.total = 64;
    l.planes = 3;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 0x20000;
    l.planeoffset[2] = 0x40000;
    for (uint32_t x = 0; x < 16; x++) l.xoffset[x] = x < 8 ? x : 128 + (x - 8);
    for (uint32_t y = 0; y < 16; y++) l.yoffset[y] = 8 * y, l.yoffset[16 + y] = 0x4000 + 8 * y;
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout chars = char_layout();
constexpr GraphicsLayout sprites = sprite_layout();

// The four sprite sets start 0x1000 bytes apart and share table entries 256 to 511, while
// characters use 0 to 255 (32 sets of 8 pens). The last set ends exactly with the region: 0x3000
// for the set, 0x8000 for the third plane and 0xFFF for its last byte give 0xBFFF.
const GraphicsDecodeEntry troangel_gfx[] = {
    {MEMREGION_GFX1, 0, &chars, 0, 32},          {MEMREGION_GFX2, 0x0000, &sprites, 256, 32},
    {MEMREGION_GFX2, 0x1000, &sprites, 256, 32}, {MEMREGION_GFX2, 0x2000, &sprites, 256, 32},
    {MEMREGION_GFX2, 0x3000, &sprites, 256, 32}, {},
};

constexpr MachineDescription make_troangel() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3000000, troangel_readmem, troangel_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = irem_sound_cpu;
    m.frames_per_second = 57.0f;
    m.vblank_duration = 1790;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {8, 247, 8, 247};
    m.gfxdecodeinfo = troangel_gfx;
    m.total_colors = 272;
    m.color_table_len = 512;
    m.vh_init_palette = troangel_palette_from_proms;
    // This board uses the generic start and stop handlers as a pair; replacing one means checking
    // the other.
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = troangel_video_update;
    m.sound[0] = irem_sound_slot_ay();
    m.sound[1] = irem_sound_slot_msm();
    return m;
}

using namespace port_templates;

constexpr uint32_t COIN3 = IPT_COIN3 | IPF_IMPULSE | ipf_impulse_length(19);

// Button 2 is on bit 0x20 and button 1 on 0x80. The second coin slot shares player 2's port, hence
// the bit10 parameter.
#define TROANGEL_PLAYER(p, bit10)                                                                          \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | p), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | p),             \
        bit(0x04, 0x04, IPT_UNKNOWN), bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, bit10),                    \
        bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_BUTTON1 | p)

// Inputs are active low. A label gives a switch group's mask and default, and the choices after it
// belong to that group until the next label. The Coinage nibbles 0x10, 0x20, 0x80 and 0x90 have no
// choice of their own, and 0x00 means free play.
const InputPortTemplate input_ports_troangel[] = {
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, COIN3),
    bit(0x08, 0x08, IPT_COIN1), bit(0xF0, 0xF0, IPT_UNUSED),
    TROANGEL_PLAYER(IPF_PLAYER1, IPT_UNKNOWN),
    TROANGEL_PLAYER(IPF_PLAYER2, IPT_COIN2),
    PORT_START,
    label(0x03, 0x03, "Time"), choice(0x03, "180 160 140"), choice(0x02, "160 140 120"),
    choice(0x01, "140 120 100"), choice(0x00, "120 100 100"),
    label(0x04, 0x04, "Crash Loss Time"), choice(0x04, "5"), choice(0x00, "10"),
    label(0x08, 0x08, "Background Sound"), choice(0x08, "Boat Motor"), choice(0x00, "Music"),
    label(0xF0, 0xF0, "Coinage"), choice(0xA0, "6 Coins/1 Credit"), choice(0xB0, "5 Coins/1 Credit"),
    choice(0xC0, "4 Coins/1 Credit"), choice(0xD0, "3 Coins/1 Credit"), choice(0xE0, "2 Coins/1 Credit"),
    choice(0xF0, "1 Coin/1 Credit"), choice(0x70, "1 Coin/2 Credits"), choice(0x60, "1 Coin/3 Credits"),
    choice(0x50, "1 Coin/4 Credits"), choice(0x40, "1 Coin/5 Credits"), choice(0x30, "1 Coin/6 Credits"),
    choice(0x00, "Free Play"),
    PORT_START,
    label(0x01, 0x01, "Flip Screen"), choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x02, "Cocktail"),
    label(0x04, 0x04, "Coin Mode"), choice(0x04, "Mode 1"), choice(0x00, "Mode 2"),
    label(0x08, 0x08, "Analog Accelarator"), choice(0x08, "No"), choice(0x00, "Yes"),
    label(0x10, 0x10, "Stop Mode", IPF_CHEAT_ONLY), choice(0x10, "Off"), choice(0x00, "On"),
    label(0x20, 0x20, "Unknown"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x40, "Invulnerability", IPF_CHEAT_ONLY), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

#undef TROANGEL_PLAYER

// Each sprite plane takes two consecutive 0x2000-byte files in GFX2, so swapping files across a
// 0x4000 boundary mixes up planes. The PROMs are packed without gaps: 0x100, 0x100, 0x20 and 0x100
// bytes make the region's 0x320. The sound program ends at the top of its 64 KB region.
const RomModule rom_troangel[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("ta-a-3k", 0x0000, 0x2000, 0),
    ROM_LOAD("ta-a-3m", 0x2000, 0x2000, 0),
    ROM_LOAD("ta-a-3n", 0x4000, 0x2000, 0),
    ROM_LOAD("ta-a-3q", 0x6000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("ta-s-1a", 0xE000, 0x2000, 0),
    ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("ta-a-3c", 0x0000, 0x2000, 0),
    ROM_LOAD("ta-a-3d", 0x2000, 0x2000, 0),
    ROM_LOAD("ta-a-3e", 0x4000, 0x2000, 0),
    ROM_REGION(0xC000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("ta-b-5j", 0x0000, 0x2000, 0),
    ROM_LOAD("ta-b-5h", 0x2000, 0x2000, 0),
    ROM_LOAD("ta-b-5e", 0x4000, 0x2000, 0),
    ROM_LOAD("ta-b-5d", 0x6000, 0x2000, 0),
    ROM_LOAD("ta-b-5c", 0x8000, 0x2000, 0),
    ROM_LOAD("ta-b-5a", 0xA000, 0x2000, 0),
    ROM_REGION(0x0320, MEMREGION_PROMS),
    ROM_LOAD("ta-a-5a", 0x000, 0x100, 0),
    ROM_LOAD("ta-a-5b", 0x100, 0x100, 0),
    ROM_LOAD("ta-b-1b", 0x200, 0x020, 0),
    ROM_LOAD("ta-b-3d", 0x220, 0x100, 0),
    ROM_LIST_END(),
};

}  // namespace

MachineDescription machine_troangel = make_troangel();

extern const GameEntry driver_troangel = {"troangel", &driver_root, "troangel", "Tropical Angel", "1983", "Irem",
                                          &machine_troangel, input_ports_troangel, nullptr, rom_troangel, 0};
