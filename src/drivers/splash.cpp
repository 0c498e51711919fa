// Splash (1992): a 68000 at 12 MHz (level 6 once a frame) painting a pixel
// bitmap, and a Z80 (NMI once a frame) with a YM3812. Game entry, machine,
// maps, graphics layouts, input list and ROM list.
#include "drivers/splash.h"

#include "boardvideo/splash.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym3812.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/paletteram.h"

namespace {

// Describes a board where a 68000 runs the game and a Z80 runs the sound, as tables that
// make_machine joins into one MachineDescription. The 68000 reaches the bitmap, tile RAM, scroll
// area, palette and sprites through its memory map, and the Z80 reads sound latch 1 and drives the
// YM3812 through its own. Both tile sizes are decoded from the same four ROMs. The game entry at
// the end ties the machine to the input list and the ROM list.
const ReadRange main_readmem[] = {
    {0x000000, 0x3FFFFF, MAP_ROM},
    {0x800000, 0x83FFFF, splash_pixelram_r},
    {0x840000, 0x840001, read_input_port_0_r},
    {0x840002, 0x840003, read_input_port_1_r},
    {0x840004, 0x840005, read_input_port_2_r},
    {0x840006, 0x840007, read_input_port_3_r},
    {0x880000, 0x8817FF, splash_videoram_r},
    {0x881800, 0x881803, MAP_BANK2},
    {0x881804, 0x881FFF, MAP_BANK3},
    {0x8C0000, 0x8C0FFF, read_palette_ram_word_r},
    {0x900000, 0x900FFF, MAP_BANK4},
    {0xFFC000, 0xFFFFFF, MAP_BANK5},
    {},
};
// A bank number has to cover the same addresses here as in the read list, or the CPU would not
// read back what it wrote. Several entries also pass a base pointer to the video code. The
// palette's 0x1000 bytes are 2048 words, one for each of the machine's colours.
const WriteRange main_writemem[] = {
    {0x000000, 0x3FFFFF, MAP_ROM},
    {0x800000, 0x83FFFF, splash_pixelram_w, &splash_pixelram},
    {0x84000E, 0x84000F, splash_sh_irqtrigger_w},
    {0x880000, 0x8817FF, splash_videoram_w, &splash_videoram},
    {0x881800, 0x881803, MAP_BANK2, &splash_vregs},
    {0x881804, 0x881FFF, MAP_BANK3},
    {0x8C0000, 0x8C0FFF, splash_palette_ram_w, &palette_ram},
    {0x900000, 0x900FFF, MAP_BANK4, &splash_spriteram},
    {0xFFC000, 0xFFFFFF, MAP_BANK5},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xE800, 0xE800, read_sound_latch1_r},
    {0xF000, 0xF000, YM3812_status_0_r},
    {0xF800, 0xFFFF, MAP_RAM},
    {},
};
// The chip's register number goes to 0xF000 and then its value to 0xF001; a read of 0xF000 gives
// the status instead.
const WriteRange sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xF000, 0xF000, YM3812_address_0_w},
    {0xF001, 0xF001, YM3812_data_0_w},
    {0xF800, 0xFFFF, MAP_RAM},
    {},
};

constexpr GraphicsLayout make_layout(bool big) {
    GraphicsLayout l;
    l.width = l.height = big ? 16 : 8;
    l.total = big ? 4096 : 16384;
    l.planes = 4;
    // The offsets are multiples of 0x20000 bytes, so each plane is one whole ROM. Plane 0 comes
    // from the last one, 18i, and then planes 1 to 3 from 15i, 16i and 13i.
    const uint32_t planes[4] = {3145728, 1048576, 2097152, 0};
    for (int i = 0; i < 4; i++) l.planeoffset[i] = planes[i];
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i;
        // The right half of a 16 by 16 tile lies 16 bytes after the left half. Pixel 9 of row 10
        // is bit 128 + 1 + 80 = 209. Large tile n therefore covers small tiles 4n to 4n + 3, in
        // the order top left, bottom left, top right, bottom right.
        if (big) l.xoffset[8 + i] = 128 + i;
    }
    for (uint32_t i = 0; i < (big ? 16u : 8u); i++) l.yoffset[i] = 8 * i;
    // 16384 tiles of 8 bytes and 4096 tiles of 32 bytes both come to 0x20000 bytes for a plane, so
    // total and increment have to change together.
    l.charincrement = big ? 256 : 64;
    return l;
}
constexpr GraphicsLayout tilelayout8 = make_layout(false);
constexpr GraphicsLayout tilelayout16 = make_layout(true);

// Both entries read the same region and the same colours: 128 codes of 16 make up the whole
// palette of 2048.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &tilelayout8, 0, 128},
    {static_cast<int>(MEMREGION_GFX1), 0, &tilelayout16, 0, 128},
    {},
};

const YM3812Config ym3812_interface = {1, 3000000, {100}, {nullptr}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    // One interrupt a frame gives the 68000 200,000 cycles between interrupts.
    m.cpu[0] = CpuSlot{CPU_M68000, 12000000, main_readmem, main_writemem, nullptr, nullptr, interrupt_gen_level6, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80, 4000000, sound_readmem, sound_writemem, nullptr, nullptr, interrupt_gen_nmi, 1,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 512;
    m.screen_height = 512;
    // Inclusive bounds, so 376 by 240 pixels of the 512 by 512 screen are shown.
    m.visible_area = {16, 391, 16, 255};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 2048;
    m.color_table_len = 2048;
    // The game writes palette RAM while it runs, so the colours cannot be fixed at start.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = splash_vh_start;
    m.vh_stop = splash_vh_stop;
    m.vh_update = splash_video_update;
    m.sound[0] = SoundSlot{SOUND_YM3812, &ym3812_interface};
    return m;
}

}  // namespace

MachineDescription machine_splash = make_machine();

using namespace port_templates;

// One coin switch of four bits. The mask must be 0x0F moved up by shift, and shift also picks the
// name. For Coin B, 2 Coins/1 Credit is 9 << 4 = 0x90. The default is the mask itself, 1 Coin/1
// Credit. The values 1 to 4 have no choice, and 0 takes the text passed as free.
#define COINS(mask, shift, free)                                                                                \
    label(mask, mask, shift ? "Coin B" : "Coin A"), choice(6 << shift, "5 Coins/1 Credit"),                     \
        choice(7 << shift, "4 Coins/1 Credit"), choice(8 << shift, "3 Coins/1 Credit"),                        \
        choice(9 << shift, "2 Coins/1 Credit"), choice(0xF << shift, "1 Coin/1 Credit"),                       \
        choice(5 << shift, "2 Coins/3 Credits"), choice(0xE << shift, "1 Coin/2 Credits"),                     \
        choice(0xD << shift, "1 Coin/3 Credits"), choice(0xC << shift, "1 Coin/4 Credits"),                    \
        choice(0xB << shift, "1 Coin/5 Credits"), choice(0xA << shift, "1 Coin/6 Credits"), choice(0, free)
// Fills only the low six bits, active low. The list adds bits 6 and 7 itself: coins for player 1's
// port and starts for player 2's.
#define PLAYER(pl)                                                                                              \
    bit(0x01, 0x01, IPT_JOYSTICK_UP | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (pl)),                         \
        bit(0x04, 0x04, IPT_JOYSTICK_RIGHT | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_LEFT | (pl)),                  \
        bit(0x10, 0x10, IPT_BUTTON2 | (pl)), bit(0x20, 0x20, IPT_BUTTON1 | (pl))

// The four groups are read as words at 0x840000, 0x840002, 0x840004 and 0x840006, in this order.
// With default settings both switch ports read 0xFF; turning on service mode alone makes the
// second 0x7F.
const InputPortTemplate input_ports_splash[] = {
    PORT_START,
    COINS(0x0F, 0, "1C/1C or Free Play (if Coin B too)"),
    COINS(0xF0, 4, "1C/1C or Free Play (if Coin A too)"),
    PORT_START,
    label(0x03, 0x03, "Difficulty"), choice(0x02, "Easy"), choice(0x03, "Normal"), choice(0x01, "Hard"),
    choice(0x00, "Hardest"),
    label(0x0C, 0x0C, "Lives"), choice(0x08, "1"), choice(0x04, "2"), choice(0x0C, "3"),
    label(0x10, 0x10, "Demo Sounds"), choice(0x00, "Off"), choice(0x10, "On"),
    label(0x20, 0x20, "Girls"), choice(0x00, "Light"), choice(0x20, "Hard"),
    label(0x40, 0x40, "Paint Mode"), choice(0x00, "Paint again"), choice(0x40, "Normal"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    PLAYER(IPF_PLAYER1), bit(0x40, 0x40, IPT_COIN1), bit(0x80, 0x80, IPT_COIN2),
    PORT_START,
    PLAYER(IPF_PLAYER2), bit(0x40, 0x40, IPT_START1), bit(0x80, 0x80, IPT_START2),
    LIST_END,
};

#undef COINS
#undef PLAYER

namespace {

// This flag is ORed into a ROM's length and makes the file fill every other byte.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// The 68000 has a 16-bit bus, so its ROMs come in pairs: the g file fills the even addresses and
// the i file the odd ones. The pair 5g and 5i, 0x80000 bytes each, covers 0x100000-0x1FFFFF. The
// first pair ends at 0x03FFFF, and nothing is loaded from there to 0x100000. The Z80's file is
// 0x10000 bytes long, but its map reads only the lower half as ROM.
const RomModule rom_splash[] = {
    ROM_REGION(0x400000, MEMREGION_CPU1),
    ROM_LOAD("4g", 0x000000, 0x20000 | ALT, 0xB38FDA40),
    ROM_LOAD("4i", 0x000001, 0x20000 | ALT, 0x02359C47),
    ROM_LOAD("5g", 0x100000, 0x80000 | ALT, 0xA4E8ED18),
    ROM_LOAD("5i", 0x100001, 0x80000 | ALT, 0x73E1154D),
    ROM_LOAD("6g", 0x200000, 0x80000 | ALT, 0xFFD56771),
    ROM_LOAD("6i", 0x200001, 0x80000 | ALT, 0x16E9170C),
    ROM_LOAD("8g", 0x300000, 0x80000 | ALT, 0xDC3A3172),
    ROM_LOAD("8i", 0x300001, 0x80000 | ALT, 0x2E23E6C3),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("5c", 0x00000, 0x10000, 0x0ED7EBC9),
    ROM_REGION(0x80000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("13i", 0x00000, 0x20000, 0xFEBB9893),
    ROM_LOAD("15i", 0x20000, 0x20000, 0x2A8CB830),
    ROM_LOAD("16i", 0x40000, 0x20000, 0x21AEFF2C),
    ROM_LOAD("18i", 0x60000, 0x20000, 0x028A4A68),
    ROM_LIST_END(),
};

}  // namespace

// Declared extern because a const object would otherwise be visible in this source file alone. The
// null field means that the game has no init function.
extern const GameEntry driver_splash = {"gaelco", &driver_root, "splash", "Splash", "1992", "Gaelco", &machine_splash,
                                        input_ports_splash, nullptr, rom_splash,
                                        GAME_PREFERS_16BIT | GAME_SOUND_INEXACT};
