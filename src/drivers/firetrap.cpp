// The Fire Trap board: a Z80 main CPU with a banked program ROM, two
// scrolling tile layers, sprites and characters, and a 6502 audio CPU with a
// banked ROM, a YM3526 and an MSM5205 fed a byte per interrupt.
//
// No file names are known for these sets: every file is named
// "<game>.<region>.<n>" and has no known CRC; the loader checks lengths.
#include "drivers/firetrap.h"

#include "boardlogic/firetrap.h"
#include "boardvideo/firetrap.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/msm5205.h"
#include "soundchips/ym3812.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Describes the Fire Trap board to the emulator core as data: memory maps for both CPUs, graphics
// layouts, sound settings, inputs and ROM lists. Apart from the functions that build layouts and
// the machine, behaviour comes from handlers declared in the board logic and board video headers,
// which the tables name by address. The main CPU's writes fill the video RAM and scroll registers
// through pointers published in its write map, and pass sound commands to the audio CPU. Both
// games share one machine and one input list and differ in their ROM files and flags.
const ReadRange firetrap_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK1},
    {0xC000, 0xE97F, MAP_RAM},
    {0xF010, 0xF010, read_input_port_0_r},
    {0xF011, 0xF011, read_input_port_1_r},
    {0xF012, 0xF012, read_input_port_2_r},
    {0xF013, 0xF013, read_input_port_3_r},
    {0xF014, 0xF014, read_input_port_4_r},
    {0xF016, 0xF016, firetrap_coin_r},
    {0xF800, 0xF8FF, MAP_ROM},
    {},
};
// Writes to the two scrolling layers go through handlers, while characters, their colours and the
// sprites are plain RAM. The size is taken from the first layer alone; both ranges are 0x800
// bytes, so keep them equal. Each scroll register is a pair of bytes, with the pointer on the
// lower address.
const WriteRange firetrap_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCFFF, MAP_RAM},
    {0xD000, 0xD7FF, firetrap_bg1videoram_w, &firetrap_bg1videoram, &firetrap_bgvideoram_size},
    {0xD800, 0xDFFF, firetrap_bg2videoram_w, &firetrap_bg2videoram},
    {0xE000, 0xE3FF, MAP_RAM, &firetrap_fgvideoram, &firetrap_fgvideoram_size},
    {0xE400, 0xE7FF, MAP_RAM, &firetrap_fgcolorram},
    {0xE800, 0xE97F, MAP_RAM, &spriteram, &spriteram_size},
    {0xF000, 0xF000, MAP_NOP},
    {0xF001, 0xF001, firetrap_sound_command_w},
    {0xF002, 0xF002, firetrap_bankselect_w},
    {0xF003, 0xF003, firetrap_flipscreen_w},
    {0xF004, 0xF004, firetrap_irq_enable_w},
    {0xF008, 0xF009, MAP_RAM, &firetrap_bg1_scrollx},
    {0xF00A, 0xF00B, MAP_RAM, &firetrap_bg1_scrolly},
    {0xF00C, 0xF00D, MAP_RAM, &firetrap_bg2_scrollx},
    {0xF00E, 0xF00F, MAP_RAM, &firetrap_bg2_scrolly},
    {},
};
// The window at 0x4000 is banked and the upper 32 KB is fixed, which keeps the top of memory,
// where a 6502 fetches its vectors, the same whatever bank is selected.
const ReadRange firetrap_sound_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x3400, 0x3400, read_sound_latch1_r},
    {0x4000, 0x7FFF, MAP_BANK2},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};
// The YM3526 is driven through the YM3812 handlers: register number to 0x1000 first, then its
// value to 0x1001. The bank written at 0x2800 concerns the 0x4000 window of the read map.
const WriteRange firetrap_sound_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x1000, 0x1000, YM3812_address_0_w},
    {0x1001, 0x1001, YM3812_data_0_w},
    {0x2000, 0x2000, firetrap_adpcm_data_w},
    {0x2400, 0x2400, firetrap_sound_control_w},
    {0x2800, 0x2800, firetrap_sound_bankselect_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// Layout of the 8x8 characters with four colours. The 512 characters of 64 bits fill 32768 bits,
// or 4 KB, which is why the right half of every character is found 32768 bits on, in the second
// half of the 8 KB ROM.
constexpr GraphicsLayout make_chars() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 512, l.planes = 2;
    // The two planes are the two nibbles of the same byte, so one byte gives four pixels.
    l.planeoffset[0] = 0, l.planeoffset[1] = 4;
    const uint32_t xo[8] = {3, 2, 1, 0, 32771, 32770, 32769, 32768};
    // Rows are stored bottom up: row 0 is at bit 56, the last byte of the group, and row 7 at bit
    // 0.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = xo[i], l.yoffset[i] = 56 - 8 * i;
    l.charincrement = 64;
    return l;
}
// Layout of the 16x16 background tiles with 16 colours. One set of 256 tiles takes four 8 KB
// blocks: two columns groups 65536 bits apart, and the same again 262144 bits, or 0x8000 bytes,
// further on for planes 2 and 3.
constexpr GraphicsLayout make_tiles() {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 256, l.planes = 4;
    const uint32_t po[4] = {0, 4, 262144, 262148};
    for (int p = 0; p < 4; p++) l.planeoffset[p] = po[p];
    // Four groups of four columns, alternating between the two blocks; the second pair lies 16
    // bytes after the first. Column 9 is at bit 130 and column 13 at 65536 + 130 = 65666.
    const uint32_t xo[16] = {3, 2, 1, 0, 65539, 65538, 65537, 65536, 131, 130, 129, 128, 65667, 65666, 65665, 65664};
    for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = xo[i], l.yoffset[i] = 120 - 8 * i;
    l.charincrement = 256;
    return l;
}
// Layout of the 16x16 sprites. Each plane has a 32 KB block to itself, as 1024 sprites of 256 bits
// make 262144 bits, so the four ROM files of the region hold one plane each.
constexpr GraphicsLayout make_sprites() {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 1024, l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p * 262144;
    // Pixels run from bit 7 backwards in this order of offsets, and the right half follows 16
    // bytes later: column 0 is bit 7, column 8 is bit 135.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 7 - i, l.xoffset[8 + i] = 135 - i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 120 - 8 * i;
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout charlayout = make_chars();
constexpr GraphicsLayout tilelayout = make_tiles();
constexpr GraphicsLayout spritelayout = make_sprites();

constexpr int G2 = static_cast<int>(MEMREGION_GFX2), G3 = static_cast<int>(MEMREGION_GFX3);
// Each layer has four sets of 256 tiles, 1024 in all. Starts at 0x4000 skip the first set's two 8
// KB blocks, and starts at 0x10000 move to the second pair of ROM files. The colour ranges do not
// overlap: 64 entries each for characters, first layer, second layer and sprites, which adds up to
// the 256 of color_table_len. The order of entries sets the gfx index, so do not rearrange them.
const GraphicsDecodeEntry firetrap_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 16},
    {G2, 0x00000, &tilelayout, 64, 4},
    {G2, 0x04000, &tilelayout, 64, 4},
    {G2, 0x10000, &tilelayout, 64, 4},
    {G2, 0x14000, &tilelayout, 64, 4},
    {G3, 0x00000, &tilelayout, 128, 4},
    {G3, 0x04000, &tilelayout, 128, 4},
    {G3, 0x10000, &tilelayout, 128, 4},
    {G3, 0x14000, &tilelayout, 128, 4},
    {static_cast<int>(MEMREGION_GFX4), 0, &spritelayout, 192, 4},
    {},
};

const YM3812Config firetrap_ym3526_interface = {1, 3600000, {100}, {nullptr}};
// With the divide-by-48 setting, 384000 Hz gives 8000 four-bit samples a second, and so 4000 bytes
// a second from the audio program. The callback named here is the chip's clock signal to the board
// logic.
const MSM5205Config firetrap_msm5205_interface = {1, 384000, {firetrap_adpcm_vclk}, {MSM5205_S48_4B}, {60}};

// Collects the tables above into one description. Fields not set here keep the defaults of
// MachineDescription.
MachineDescription make_firetrap() {
    MachineDescription m;
    // The main CPU gets one NMI a frame from this slot.
    m.cpu[0] = CpuSlot{CPU_Z80, 6000000, firetrap_readmem, firetrap_writemem, nullptr, nullptr, interrupt_gen_nmi, 1,
                       nullptr, 0, nullptr};
    // No interrupt function and a count of 0: this slot gives the audio CPU no interrupt tied to
    // the video frame.
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, 1536000, firetrap_sound_readmem, firetrap_sound_writemem, nullptr,
                       nullptr, nullptr, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = firetrap_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    // Rows 8 to 247 of the 256 are shown, that is 240 lines, in the coordinates used before the
    // orientation flags of the game entries apply.
    m.visible_area = {0, 255, 8, 247};
    m.gfxdecodeinfo = firetrap_gfxdecodeinfo;
    m.total_colors = 257;
    m.color_table_len = 256;
    m.vh_init_palette = firetrap_palette_from_prom;
    m.vh_start = firetrap_video_start;
    m.vh_stop = firetrap_video_stop;
    m.vh_update = firetrap_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM3526, &firetrap_ym3526_interface};
    m.sound[1] = SoundSlot{SOUND_MSM5205, &firetrap_msm5205_interface};
    return m;
}

}  // namespace

// Shared by both game entries, which store its address, so a change made here affects both.
MachineDescription machine_firetrap = make_firetrap();

using namespace port_templates;

// One port for a player with two sticks: the left stick in the low nibble, the right in the high
// nibble. The argument is ORed into each input type, and 0 leaves it without a player flag. Bits
// default to 1, so a pushed direction reads as 0.
#define STICKS(p)                                                                                              \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICKLEFT_UP | (p)), bit(0x02, 0x02, IPT_JOYSTICKLEFT_DOWN | (p)),      \
        bit(0x04, 0x04, IPT_JOYSTICKLEFT_LEFT | (p)), bit(0x08, 0x08, IPT_JOYSTICKLEFT_RIGHT | (p)),           \
        bit(0x10, 0x10, IPT_JOYSTICKRIGHT_UP | (p)), bit(0x20, 0x20, IPT_JOYSTICKRIGHT_DOWN | (p)),            \
        bit(0x40, 0x40, IPT_JOYSTICKRIGHT_LEFT | (p)), bit(0x80, 0x80, IPT_JOYSTICKRIGHT_RIGHT | (p))

// The five PORT_START groups are ports 0 to 4 and answer at 0xF010 to 0xF014 in that order. In the
// third group the vertical blank bit defaults to 0, unlike the buttons and coins beside it, which
// default to 1.
const InputPortTemplate input_ports_firetrap[] = {
    STICKS(0),
    STICKS(IPF_PLAYER2),
    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON1),
    bit(0x02, 0x02, IPT_START1),
    bit(0x04, 0x04, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x08, 0x08, IPT_START2),
    bit(0x10, 0x10, IPT_COIN3),
    bit(0x20, 0x20, IPT_COIN1),
    bit(0x40, 0x40, IPT_COIN2),
    bit(0x80, 0x00, IPT_VBLANK),
    PORT_START,
    label(0x07, 0x07, "Coin A"), choice(0x07, "1 Coin/1 Credit"), choice(0x06, "1 Coin/2 Credits"),
    choice(0x05, "1 Coin/3 Credits"), choice(0x03, "1 Coin/4 Credits"), choice(0x04, "1 Coin/6 Credits"),
    label(0x18, 0x18, "Coin B"), choice(0x00, "4 Coins/1 Credit"), choice(0x08, "3 Coins/1 Credit"),
    choice(0x10, "2 Coins/1 Credit"), choice(0x18, "1 Coin/1 Credit"),
    label(0x20, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x20, "Cocktail"),
    label(0x40, 0x40, "Demo Sounds"), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x80, "Flip Screen"), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0x03, 0x03, "Difficulty"), choice(0x02, "Easy"), choice(0x03, "Normal"), choice(0x01, "Hard"),
    choice(0x00, "Hardest"),
    label(0x0C, 0x0C, "Lives"), choice(0x00, "1"), choice(0x0C, "3"), choice(0x08, "4"), choice(0x04, "5"),
    label(0x30, 0x30, "Bonus Life"), choice(0x30, "50000 70000"), choice(0x20, "60000 80000"),
    choice(0x10, "80000 100000"), choice(0x00, "50000"),
    label(0x40, 0x40, "Allow Continue"), choice(0x00, "No"), choice(0x40, "Yes"),
    label(0x80, 0x80, "Service Mode"), choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

#undef STICKS

namespace {
// The first program file is the fixed part at 0x0000. The 64 KB from 0x10000 lie beyond the Z80's
// address range and amount to four fills of the 16 KB window at 0x8000. The audio CPU's region is
// split in the same way: a fixed file at 0x8000 and 32 KB, two fills of its window, from 0x10000.
const RomModule rom_firetrap[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("firetrap.81.0", 0x00000, 0x8000, 0),
    ROM_LOAD("firetrap.81.1", 0x10000, 0x8000, 0),
    ROM_LOAD("firetrap.81.2", 0x18000, 0x8000, 0),
    ROM_REGION(0x18000, MEMREGION_CPU2),
    ROM_LOAD("firetrap.82.0", 0x08000, 0x8000, 0),
    ROM_LOAD("firetrap.82.1", 0x10000, 0x8000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("firetrap.89.0", 0x00000, 0x2000, 0),
    ROM_REGION(0x20000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("firetrap.8a.0", 0x00000, 0x8000, 0),
    ROM_LOAD("firetrap.8a.1", 0x08000, 0x8000, 0),
    ROM_LOAD("firetrap.8a.2", 0x10000, 0x8000, 0),
    ROM_LOAD("firetrap.8a.3", 0x18000, 0x8000, 0),
    ROM_REGION(0x20000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("firetrap.8b.0", 0x00000, 0x8000, 0),
    ROM_LOAD("firetrap.8b.1", 0x08000, 0x8000, 0),
    ROM_LOAD("firetrap.8b.2", 0x10000, 0x8000, 0),
    ROM_LOAD("firetrap.8b.3", 0x18000, 0x8000, 0),
    ROM_REGION(0x20000, MEMREGION_GFX4 | MEMREGION_DISPOSE),
    ROM_LOAD("firetrap.8c.0", 0x00000, 0x8000, 0),
    ROM_LOAD("firetrap.8c.1", 0x08000, 0x8000, 0),
    ROM_LOAD("firetrap.8c.2", 0x10000, 0x8000, 0),
    ROM_LOAD("firetrap.8c.3", 0x18000, 0x8000, 0),
    ROM_REGION(0x200, MEMREGION_PROMS),
    ROM_LOAD("firetrap.91.0", 0x00000, 0x100, 0),
    ROM_LOAD("firetrap.91.1", 0x00100, 0x100, 0),
    ROM_LIST_END(),
};

// Has a fourth program file at 0x8000, which the set above lacks. It supplies the bytes behind the
// ROM range 0xF800 to 0xF8FF in the main CPU's read map. The other regions have the same sizes and
// offsets as above, as both sets use the same layouts.
const RomModule rom_firetpbl[] = {
    ROM_REGION(0x28000, MEMREGION_CPU1),
    ROM_LOAD("firetpbl.81.0", 0x00000, 0x8000, 0),
    ROM_LOAD("firetpbl.81.1", 0x10000, 0x8000, 0),
    ROM_LOAD("firetpbl.81.2", 0x18000, 0x8000, 0),
    ROM_LOAD("firetpbl.81.3", 0x08000, 0x8000, 0),
    ROM_REGION(0x18000, MEMREGION_CPU2),
    ROM_LOAD("firetpbl.82.0", 0x08000, 0x8000, 0),
    ROM_LOAD("firetpbl.82.1", 0x10000, 0x8000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("firetpbl.89.0", 0x00000, 0x2000, 0),
    ROM_REGION(0x20000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("firetpbl.8a.0", 0x00000, 0x8000, 0),
    ROM_LOAD("firetpbl.8a.1", 0x08000, 0x8000, 0),
    ROM_LOAD("firetpbl.8a.2", 0x10000, 0x8000, 0),
    ROM_LOAD("firetpbl.8a.3", 0x18000, 0x8000, 0),
    ROM_REGION(0x20000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("firetpbl.8b.0", 0x00000, 0x8000, 0),
    ROM_LOAD("firetpbl.8b.1", 0x08000, 0x8000, 0),
    ROM_LOAD("firetpbl.8b.2", 0x10000, 0x8000, 0),
    ROM_LOAD("firetpbl.8b.3", 0x18000, 0x8000, 0),
    ROM_REGION(0x20000, MEMREGION_GFX4 | MEMREGION_DISPOSE),
    ROM_LOAD("firetpbl.8c.0", 0x00000, 0x8000, 0),
    ROM_LOAD("firetpbl.8c.1", 0x08000, 0x8000, 0),
    ROM_LOAD("firetpbl.8c.2", 0x10000, 0x8000, 0),
    ROM_LOAD("firetpbl.8c.3", 0x18000, 0x8000, 0),
    ROM_REGION(0x200, MEMREGION_PROMS),
    ROM_LOAD("firetpbl.91.0", 0x00000, 0x100, 0),
    ROM_LOAD("firetpbl.91.1", 0x00100, 0x100, 0),
    ROM_LIST_END(),
};

}  // namespace

// The flags swap the axes and mirror x, which turns the picture by a quarter. This entry also
// carries GAME_BROKEN, which the bootleg's entry below does not.
extern const GameEntry driver_firetrap = {"firetrap", &driver_root, "firetrap", "Fire Trap", "1986", "Data East USA", &machine_firetrap, input_ports_firetrap, nullptr, rom_firetrap, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X | GAME_BROKEN};
// Names driver_firetrap as its parent and has its own complete ROM list.
extern const GameEntry driver_firetpbl = {"firetrap", &driver_firetrap, "firetpbl", "Fire Trap (Japan bootleg)", "1986", "bootleg", &machine_firetrap, input_ports_firetrap, nullptr, rom_firetpbl, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X};
