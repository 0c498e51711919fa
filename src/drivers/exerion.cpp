// The Exerion board: one Z80 at 3.33 MHz and two AY-3-8910s. The game
// entries, machine, map, graphics layouts, ROM lists and input ports.
#include "drivers/exerion.h"

#include "boardvideo/exerion.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Builds the static tables that describe the Exerion board to the emulator core, from tile formats
// to the three game entries. The make_ functions all start from base_layout, which gives square
// tiles of two bit planes, with the second plane four bits after the first in the same byte.
// gfxdecodeinfo ties the finished layouts to ROM regions, and make_exerion gathers it with the
// memory maps, video callbacks and sound chips. Each game entry then joins that one machine and
// one input list to a ROM list.
constexpr GraphicsLayout base_layout(uint16_t size, uint32_t total) {
    GraphicsLayout l;
    l.width = l.height = size;
    l.total = total;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    return l;
}
// Offsets count bits. A row takes two bytes of four pixels each, so a character fills 8 * 16 = 128
// bits, and 512 characters of 16 bytes fill the 0x2000 bytes of MEMREGION_GFX1 exactly.
constexpr GraphicsLayout make_chars() {
    GraphicsLayout l = base_layout(8, 512);
    const uint32_t x[] = {3, 2, 1, 0, 11, 10, 9, 8};
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = x[i], l.yoffset[i] = 16 * i;
    l.charincrement = 128;
    return l;
}
// Four pixels share a byte and run downward within it: pixels 0 to 3 sit at bits 3 to 0 and pixel
// 4 at bit 11. A row is 64 bits, so a tile is 256 bytes and 128 tiles fill the 0x8000 bytes of
// MEMREGION_GFX2.
constexpr GraphicsLayout make_big_background() {
    GraphicsLayout l = base_layout(32, 128);
    for (uint32_t i = 0; i < 32; i++) l.xoffset[i] = 8 * (i / 4) + 3 - i % 4, l.yoffset[i] = 64 * i;
    l.charincrement = 2048;
    return l;
}
// A sprite is stored as four 8x8 quarters of 128 bits: top left, top right, bottom left, bottom
// right. Pixels 8 to 15 therefore jump to bit 128 and up.
constexpr uint32_t SPRITE_X[16] = {3, 2, 1, 0, 11, 10, 9, 8, 131, 130, 129, 128, 139, 138, 137, 136};
// Row 8 starts the lower pair of quarters, so it jumps from 112 for row 7 to 256.
constexpr uint32_t sprite_y(uint32_t i) { return i < 8 ? 16 * i : 256 + 16 * (i - 8); }
constexpr GraphicsLayout make_sprites() {
    GraphicsLayout l = base_layout(16, 256);
    for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = SPRITE_X[i], l.yoffset[i] = sprite_y(i);
    l.charincrement = 512;
    return l;
}
// Doubles the sprites by reading each source pixel and row twice: columns 0 and 1 both use bit 3.
// The increment stays 512 because the data is that of make_sprites, so a sprite code picks the
// same picture in either size.
constexpr GraphicsLayout make_big_sprites() {
    GraphicsLayout l = base_layout(32, 256);
    for (uint32_t i = 0; i < 32; i++) l.xoffset[i] = SPRITE_X[i / 2], l.yoffset[i] = sprite_y(i / 2);
    l.charincrement = 512;
    return l;
}
// gfxdecodeinfo stores the addresses of these layouts, so they must be objects that last as long
// as the program, not temporaries.
constexpr GraphicsLayout charlayout = make_chars();
constexpr GraphicsLayout biglayout = make_big_background();
constexpr GraphicsLayout spritelayout = make_sprites();
constexpr GraphicsLayout bigspritelayout = make_big_sprites();

// The last two numbers are the first colour table entry and the count of colour codes. Two planes
// need four entries per code, so 64 codes take 256: the sets start at 0, 256 and 512 and end at
// 768, which must match color_table_len. Both sprite sizes share the last block.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 64},
    {static_cast<int>(MEMREGION_GFX2), 0, &biglayout, 256, 64},
    {static_cast<int>(MEMREGION_GFX3), 0, &spritelayout, 512, 64},
    {static_cast<int>(MEMREGION_GFX3), 0, &bigspritelayout, 512, 64},
    {},
};

// Reads see 0x8000 to 0x8BFF as one block of RAM, while writemem splits the same block to catch
// video writes. The empty entry ends the list.
const ReadRange readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0x67FF, MAP_RAM},
    {0x8000, 0x8BFF, MAP_RAM},
    {0xA000, 0xA000, read_input_port_0_r},
    {0xA800, 0xA800, read_input_port_1_r},
    {0xB000, 0xB000, read_input_port_2_r},
    {0xD802, 0xD802, AY8910_data_1_r},
    {},
};
// The entries with extra pointers also give the video code the base and size of their range: 0x800
// bytes for videoram and 0x80 for spriteram. Moving a range here moves what the video code sees.
const WriteRange writemem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0x67FF, MAP_RAM},
    {0x8000, 0x87FF, generic_videoram_w, &videoram, &videoram_size},
    {0x8800, 0x887F, MAP_RAM, &spriteram, &spriteram_size},
    {0x8880, 0x8BFF, MAP_RAM},
    {0xC000, 0xC000, exerion_videoreg_w},
    {0xC800, 0xC800, write_sound_latch1_w},
    {0xD000, 0xD000, AY8910_address_0_w},
    {0xD001, 0xD001, AY8910_data_0_w},
    {0xD800, 0xD800, AY8910_address_1_w},
    {0xD801, 0xD801, AY8910_data_1_w},
    {},
};

const AY8910Config ay8910_interface = {2, 1666666, {30, 30}, {}, {}, {}, {}};

constexpr MachineDescription make_exerion() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3333333, readmem, writemem, nullptr, nullptr, exerion_interrupt, 1, nullptr, 0,
                       nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 512;
    m.screen_height = 256;
    // Left, right, top and bottom, all inclusive: 415 - 96 + 1 = 320 by 239 - 16 + 1 = 224 pixels,
    // before the orientation flags turn the picture.
    m.visible_area = {96, 415, 16, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 32;
    m.color_table_len = 768;
    m.vh_init_palette = exerion_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = exerion_video_start;
    m.vh_stop = exerion_video_stop;
    m.vh_update = exerion_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    return m;
}

}  // namespace

MachineDescription machine_exerion = make_exerion();

using namespace port_templates;

// The order of the ports matters, since read_input_port_0_r to read_input_port_2_r pick them by
// position. Controls rest at 1 and read 0 when pressed, unlike the vblank bit, which rests at 0.
// In a label the second number is the default, so Lives starts at 0x02, "3". The coin port comes
// fourth and has no address in readmem.
const InputPortTemplate input_ports_exerion[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_UP), bit(0x02, 0x02, IPT_JOYSTICK_DOWN), bit(0x04, 0x04, IPT_JOYSTICK_RIGHT),
    bit(0x08, 0x08, IPT_JOYSTICK_LEFT), bit(0x10, 0x10, IPT_BUTTON2), bit(0x20, 0x20, IPT_BUTTON1),
    bit(0x40, 0x40, IPT_START1), bit(0x80, 0x80, IPT_START2),
    PORT_START,
    label(0x07, 0x02, "Lives"), choice(0x00, "1"), choice(0x01, "2"), choice(0x02, "3"), choice(0x03, "4"),
    choice(0x04, "5"), choice(0x07, "Infinite", IPF_CHEAT_ONLY),
    label(0x18, 0x00, "Bonus Life"), choice(0x00, "10000"), choice(0x08, "20000"), choice(0x10, "30000"),
    choice(0x18, "40000"),
    label(0x20, 0x20, "Unknown"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0x40, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x40, "Hard"),
    label(0x80, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x80, "Cocktail"),
    PORT_START,
    bit(0x01, 0x00, IPT_VBLANK),
    label(0x02, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x02, "On"),
    label(0x0C, 0x00, "Coinage"), choice(0x00, "1 Coin/1 Credit"), choice(0x04, "1 Coin/2 Credits"),
    choice(0x08, "1 Coin/3 Credits"), choice(0x0C, "1 Coin/4 Credits"),
    bit(0xF0, 0xF0, IPT_UNUSED),
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1 | IPF_IMPULSE | ipf_impulse_length(1)),
    LIST_END,
};

namespace {

// Everything but the main program, which is all that differs between the lists below. It carries
// the end marker, so it must come last in a list. The PROMs lie end to end: 0x20 bytes, then four
// of 0x100, which makes the region size of 0x420.
#define EXERION_COMMON_ROMS                                                                                     \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("exerion.05", 0x0000, 0x2000, 0x32f6bff5),                    \
        ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("exerion.06", 0x0000, 0x2000, 0x435a85a4), \
        ROM_REGION(0x8000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("exerion.03", 0x0000, 0x2000, 0x790595b8), \
        ROM_LOAD("exerion.04", 0x2000, 0x2000, 0xd7abd0b9), ROM_LOAD("exerion.01", 0x4000, 0x2000, 0x5bb755cb),   \
        ROM_LOAD("exerion.02", 0x6000, 0x2000, 0xa7ecbb70),                                                       \
        ROM_REGION(0x4000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD("exerion.11", 0x0000, 0x2000, 0xf0633a09), \
        ROM_LOAD("exerion.10", 0x2000, 0x2000, 0x80312de0), ROM_REGION(0x420, MEMREGION_PROMS),                   \
        ROM_LOAD("exerion.e1", 0x000, 0x020, 0x2befcc20), ROM_LOAD("exerion.i8", 0x020, 0x100, 0x31db0e08),       \
        ROM_LOAD("exerion.h10", 0x120, 0x100, 0xcdd23f3e), ROM_LOAD("exerion.i3", 0x220, 0x100, 0xfe72ab79),      \
        ROM_LOAD("exerion.k4", 0x320, 0x100, 0xffc2ba43), ROM_LIST_END()

const RomModule rom_exerion[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("exerion.07", 0x0000, 0x2000, 0x4c78d57d),
    ROM_LOAD("exerion.08", 0x2000, 0x2000, 0xdcadc1df),
    ROM_LOAD("exerion.09", 0x4000, 0x2000, 0x34cc4d14),
    EXERION_COMMON_ROMS,
};
// Same 0x6000 bytes of program space as rom_exerion, but in two files instead of three; both lists
// fill the ROM range 0x0000 to 0x5FFF of readmem.
const RomModule rom_exeriont[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("prom5.4p", 0x0000, 0x4000, 0x58b4dc1b),
    ROM_LOAD("prom6.4s", 0x4000, 0x2000, 0xfca18c2d),
    EXERION_COMMON_ROMS,
};

#undef EXERION_COMMON_ROMS

constexpr uint32_t EXERION_FLAGS = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X | GAME_COLOURS_WRONG | GAME_NO_COCKTAIL_FLIP;

}  // namespace

// A const object at namespace scope is private to its source file by default; extern makes the
// entry visible to the rest of the program.
extern const GameEntry driver_exerion = {"exerion", &driver_root, "exerion", "Exerion", "1983", "Jaleco",
                                         &machine_exerion, input_ports_exerion, exerion_unpack_graphics, rom_exerion,
                                         EXERION_FLAGS};
// The parent pointer makes this set a clone of driver_exerion; only names and the ROM list differ.
extern const GameEntry driver_exeriont = {"exerion", &driver_exerion, "exeriont", "Exerion (Taito)", "1983",
                                          "Jaleco (Taito America license)", &machine_exerion, input_ports_exerion,
                                          exerion_unpack_graphics, rom_exeriont, EXERION_FLAGS};
extern const GameEntry driver_exerionb = {"exerion", &driver_exerion, "exerionb", "Exerion (bootleg)", "1983",
                                          "Jaleco", &machine_exerion, input_ports_exerion, exerion_unpack_graphics,
                                          rom_exeriont, EXERION_FLAGS};
