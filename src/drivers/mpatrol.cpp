// Moon Patrol board: a Z80 at 3.072 MHz, a character layer scrolled in pairs
// of rows over two parallax background layers, 48 sprites, and the Irem
// sound board as CPU 2. Moon Patrol, its Williams set and the Moon Ranger
// bootleg: game entries, machine description, maps, graphics layouts, ROM
// lists and input ports. No checksums are known for these files; the loader
// checks their names and lengths.
#include "boardsound/irem.h"
#include "boardvideo/mpatrol.h"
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

// Describes a board shared by three sets of one game. The main Z80 writes characters, sprites and
// scroll positions through memory and I/O ports to the video code, and hands sound commands to a
// second CPU whose slot and sound chips come from the Irem sound board. Graphics layouts, colour
// table and PROM sizes depend on one another, so a change in one must be carried through the rest.
// Macros hold what the sets have in common, leaving program files, character files and the lives
// switch to differ.
const ReadRange mpatrol_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x8800, 0x8800, mpatrol_8800_r},
    {0xD000, 0xD000, read_input_port_0_r},
    {0xD001, 0xD001, read_input_port_1_r},
    {0xD002, 0xD002, read_input_port_2_r},
    {0xD003, 0xD003, mpatrol_input_port_3_r},
    {0xD004, 0xD004, read_input_port_4_r},
    {0xE000, 0xE7FF, MAP_RAM},
    {},
};

// Addresses in the 0xD000 range change meaning with direction: 0xD000 reads port 0 but writes a
// sound command, and 0xD001 reads port 1 but writes the screen flip. Sprite memory is two blocks
// of 96 bytes, 192 in all, or four bytes for each of the 48 sprites. Only the first block records
// a size, and the second has the same length.
const WriteRange mpatrol_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x83FF, generic_videoram_w, &videoram, &videoram_size},
    {0x8400, 0x87FF, generic_colorram_w, &colorram},
    {0xC820, 0xC87F, MAP_RAM, &spriteram, &spriteram_size},
    {0xC8A0, 0xC8FF, MAP_RAM, &spriteram2},
    {0xD000, 0xD000, irem_sound_cmd_w},
    {0xD001, 0xD001, mpatrol_flipscreen_w},
    {0xE000, 0xE7FF, MAP_RAM},
    {},
};

// The sixteen scroll ports match the character layer: 32 rows moved in pairs need 16 values. Each
// background layer has its own x and y port.
const PortWriteRange mpatrol_writeport[] = {
    {0x10, 0x1F, mpatrol_scroll_w},      {0x40, 0x40, mpatrol_bg1_xpos_w}, {0x60, 0x60, mpatrol_bg1_ypos_w},
    {0x80, 0x80, mpatrol_bg2_xpos_w},    {0xA0, 0xA0, mpatrol_bg2_ypos_w}, {0xC0, 0xC0, mpatrol_bg_enable_w},
    {},
};

// Serves both characters and sprites, whose two planes sit in separate 0x1000-byte files; 0x8000
// bits is the start of the second. Both uses fill a plane exactly: 512 characters of 64 bits or
// 128 sprites of 256 bits.
constexpr GraphicsLayout two_planes(uint16_t size, uint32_t total, uint32_t increment) {
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 0x8000;
    // Sprites store their left 8 columns for all 16 rows first, 128 bits, and then the right 8.
    // Column 11 is therefore at 128 + 3 = 131. Characters are 8 wide and stay in the first branch.
    for (uint32_t x = 0; x < size; x++) l.xoffset[x] = x < 8 ? x : 128 + (x - 8);
    for (uint32_t y = 0; y < size; y++) l.yoffset[y] = 8 * y;
    l.charincrement = increment;
    return l;
}

// The layer tiles: 8 of 32 x 32 side by side, 2 bits a pixel in the high
// and low nibbles of each byte.
constexpr GraphicsLayout layer_tiles() {
    // The eight tiles are strips of one picture 256 pixels wide, so their rows are interleaved in
    // memory rather than stored tile by tile.
    GraphicsLayout l;
    l.width = 32;
    l.height = 32;
    l.total = 8;
    l.planes = 2;
    // Plane 0 is in one nibble and plane 1 in the other, four bits apart in the same byte.
    l.planeoffset[0] = 4;
    l.planeoffset[1] = 0;
    // A byte covers four pixels, so each group of four moves on by 8 bits. Pixel 5 gives 1 * 8 + 1
    // = 9.
    for (uint32_t x = 0; x < 32; x++) l.xoffset[x] = (x / 4) * 8 + x % 4;
    // A picture row is 64 bytes, 512 bits, across all eight tiles.
    for (uint32_t y = 0; y < 32; y++) l.yoffset[y] = 512 * y;
    // The next tile starts only 8 bytes on, in the same picture row. This is much less than the
    // size of a tile, because the rows are interleaved.
    l.charincrement = 64;
    return l;
}

constexpr GraphicsLayout char_layout = two_planes(8, 512, 64);
constexpr GraphicsLayout sprite_layout = two_planes(16, 128, 256);
constexpr GraphicsLayout layer_layout = layer_tiles();

// The colour ranges follow one another without gaps: 64 codes of 4 pens for characters, 16 of 4
// from 256 for sprites, then 4 pens for each layer from 320, 324 and 328. They end at 332, the
// colour table's length. Each layer region is decoded twice, since 32 rows of 64 bytes take 0x800
// bytes and the second entry supplies the lower 32 rows.
const GraphicsDecodeEntry mpatrol_gfx[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 64},        {MEMREGION_GFX2, 0, &sprite_layout, 256, 16},
    {MEMREGION_GFX3, 0, &layer_layout, 320, 1},      {MEMREGION_GFX3, 0x800, &layer_layout, 320, 1},
    {MEMREGION_GFX4, 0, &layer_layout, 324, 1},      {MEMREGION_GFX4, 0x800, &layer_layout, 324, 1},
    {MEMREGION_GFX5, 0, &layer_layout, 328, 1},      {MEMREGION_GFX5, 0x800, &layer_layout, 328, 1},
    {},
};

// Combines the main CPU with the ready-made slots of the sound board; the two sound slots go with
// the CPU in slot 1 and should be kept together.
constexpr MachineDescription make_mpatrol() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, mpatrol_readmem, mpatrol_writemem, nullptr, mpatrol_writeport,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.cpu[1] = irem_sound_cpu;
    m.frames_per_second = 57.0f;
    m.vblank_duration = 1790;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Both limits are inclusive, so the picture is 240 x 248.
    m.visible_area = {8, 247, 8, 255};
    m.gfxdecodeinfo = mpatrol_gfx;
    m.total_colors = 192;
    // The table is longer than the palette because its 332 entries are pens that refer to the 192
    // colours; mpatrol_palette_from_proms sets up both.
    m.color_table_len = 332;
    m.vh_init_palette = mpatrol_palette_from_proms;
    m.vh_start = mpatrol_video_start;
    m.vh_stop = mpatrol_video_stop;
    m.vh_update = mpatrol_video_update;
    m.sound[0] = irem_sound_slot_ay();
    m.sound[1] = irem_sound_slot_msm();
    return m;
}

using namespace port_templates;

// An impulse input gives a pulse of set length, 17, for each press, however long the key is held.
constexpr uint32_t COIN3 = IPT_COIN3 | IPF_IMPULSE | ipf_impulse_length(17);

// Ports 0 to 2, active low, so idle ports read 0xFF. The coin inputs are spread out: coins 1 and 3
// are in port 0, coin 2 is in port 2.
#define MPATROL_PORTS_0_2                                                                                  \
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, COIN3),             \
        bit(0x08, 0x08, IPT_COIN1), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),                \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN), PORT_START,                                \
        bit(0x01, 0x01, IPT_JOYSTICK_RIGHT), bit(0x02, 0x02, IPT_JOYSTICK_LEFT), bit(0x04, 0x04, IPT_UNKNOWN), \
        bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_BUTTON2),              \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_BUTTON1), PORT_START,                                \
        bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | IPF_PLAYER2), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | IPF_PLAYER2),  \
        bit(0x04, 0x04, IPT_UNKNOWN), bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_COIN2),                \
        bit(0x20, 0x20, IPT_BUTTON2 | IPF_PLAYER2), bit(0x40, 0x40, IPT_UNKNOWN),                              \
        bit(0x80, 0x80, IPT_BUTTON1 | IPF_PLAYER2)

// Completes port 3 and has no PORT_START of its own, so it must follow the lives switch in the
// same port. The upper four bits are left at 0; the CPU reads this port through
// mpatrol_input_port_3_r, not the plain port handler.
#define MPATROL_PORT_3_BONUS                                                                               \
    label(0x0C, 0x0C, "Bonus Life"), choice(0x0C, "10000 30000 50000"), choice(0x08, "20000 40000 60000"),  \
        choice(0x04, "10000"), choice(0x00, "None"), bit(0xF0, 0x00, IPT_UNUSED)

// Port 4 starts at 0xFD, as only the cabinet bit defaults to 0. Port 5 holds coinage for both coin
// modes over the same bits: mode 1 uses the low four, while mode 2 splits the byte into 0x30 for
// coin A and 0xC0 for coin B. It has no address of its own in mpatrol_readmem.
#define MPATROL_PORTS_4_5                                                                                  \
    PORT_START, label(0x01, 0x01, "Flip Screen"), choice(0x01, "Off"), choice(0x00, "On"),                  \
        label(0x02, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x02, "Cocktail"),                       \
        label(0x04, 0x04, "Coin Mode"), choice(0x04, "Mode 1"), choice(0x00, "Mode 2"),                        \
        label(0x08, 0x08, "Unknown"), choice(0x08, "Off"), choice(0x00, "On"),                                 \
        label(0x10, 0x10, "Stop Mode", IPF_CHEAT_ONLY), choice(0x10, "Off"), choice(0x00, "On"),               \
        label(0x20, 0x20, "Sector Selection", IPF_CHEAT_ONLY), choice(0x20, "Off"), choice(0x00, "On"),        \
        label(0x40, 0x40, "Invulnerability", IPF_CHEAT_ONLY), choice(0x40, "Off"), choice(0x00, "On"),         \
        label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"),         \
        choice(0x00, "On"), PORT_START, label(0x0F, 0x0F, "Coinage Mode 1"), choice(0x09, "7 Coins/1 Credit"), \
        choice(0x0A, "6 Coins/1 Credit"), choice(0x0B, "5 Coins/1 Credit"), choice(0x0C, "4 Coins/1 Credit"),  \
        choice(0x0D, "3 Coins/1 Credit"), choice(0x0E, "2 Coins/1 Credit"), choice(0x0F, "1 Coin/1 Credit"),   \
        choice(0x07, "1 Coin/2 Credits"), choice(0x06, "1 Coin/3 Credits"), choice(0x05, "1 Coin/4 Credits"),  \
        choice(0x04, "1 Coin/5 Credits"), choice(0x03, "1 Coin/6 Credits"), choice(0x02, "1 Coin/7 Credits"),  \
        choice(0x01, "1 Coin/8 Credits"), choice(0x00, "Free Play"), label(0x30, 0x30, "Coin A  Mode 2"),      \
        choice(0x10, "3 Coins/1 Credit"), choice(0x20, "2 Coins/1 Credit"), choice(0x30, "1 Coin/1 Credit"),   \
        choice(0x00, "Free Play"), label(0xC0, 0xC0, "Coin B  Mode 2"), choice(0xC0, "1 Coin/2 Credits"),      \
        choice(0x80, "1 Coin/3 Credits"), choice(0x40, "1 Coin/5 Credits"), choice(0x00, "1 Coin/6 Credits")

// Lives value 0x02 means 3 here, and the top value skips from 3 to 5. With the bonus bits, port 3
// starts at 0x0E.
const InputPortTemplate input_ports_mpatrol[] = {
    MPATROL_PORTS_0_2,
    PORT_START,
    label(0x03, 0x02, "Lives"), choice(0x00, "1"), choice(0x01, "2"), choice(0x02, "3"), choice(0x03, "5"),
    MPATROL_PORT_3_BONUS,
    MPATROL_PORTS_4_5,
    LIST_END,
};

// Differs from the first list in the lives switch only. 3 lives is now 0x01, so the default
// changes with it and port 3 starts at 0x0D.
const InputPortTemplate input_ports_mpatrolw[] = {
    MPATROL_PORTS_0_2,
    PORT_START,
    label(0x03, 0x01, "Lives"), choice(0x00, "2"), choice(0x01, "3"), choice(0x02, "4"), choice(0x03, "5"),
    MPATROL_PORT_3_BONUS,
    MPATROL_PORTS_4_5,
    LIST_END,
};

#undef MPATROL_PORTS_0_2
#undef MPATROL_PORT_3_BONUS
#undef MPATROL_PORTS_4_5

// The arguments are the four program files and the two character planes; sound, sprites, layers
// and PROMs are the same for every set. The four PROMs are packed end to end: 0x100, 0x20, 0x20
// and 0x100 bytes make 0x240. Their order and offsets must stay as the palette code expects.
#define MPATROL_SET(a, b, c, d, e1, e2)                                                                      \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(a, 0x0000, 0x1000, 0), ROM_LOAD(b, 0x1000, 0x1000, 0),     \
        ROM_LOAD(c, 0x2000, 0x1000, 0), ROM_LOAD(d, 0x3000, 0x1000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),   \
        ROM_LOAD("mp-snd.1a", 0xF000, 0x1000, 0), ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),      \
        ROM_LOAD(e1, 0x0000, 0x1000, 0), ROM_LOAD(e2, 0x1000, 0x1000, 0),                                      \
        ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("mp-b.3m", 0x0000, 0x1000, 0),        \
        ROM_LOAD("mp-b.3n", 0x1000, 0x1000, 0), ROM_REGION(0x1000, MEMREGION_GFX3 | MEMREGION_DISPOSE),        \
        ROM_LOAD("mp-e.3l", 0x0000, 0x1000, 0), ROM_REGION(0x1000, MEMREGION_GFX4 | MEMREGION_DISPOSE),        \
        ROM_LOAD("mp-e.3k", 0x0000, 0x1000, 0), ROM_REGION(0x1000, MEMREGION_GFX5 | MEMREGION_DISPOSE),        \
        ROM_LOAD("mp-e.3h", 0x0000, 0x1000, 0), ROM_REGION(0x0240, MEMREGION_PROMS),                           \
        ROM_LOAD("2a", 0x0000, 0x0100, 0), ROM_LOAD("1m", 0x0100, 0x0020, 0), ROM_LOAD("1c1j", 0x0120, 0x0020, 0), \
        ROM_LOAD("2hx", 0x0140, 0x0100, 0), ROM_LIST_END()

const RomModule rom_mpatrol[] = {MPATROL_SET("mp-a.3m", "mp-a.3l", "mp-a.3k", "mp-a.3j", "mp-e.3e", "mp-e.3f")};
const RomModule rom_mpatrolw[] = {MPATROL_SET("mpw-a.3m", "mpw-a.3l", "mpw-a.3k", "mpw-a.3j", "mpw-e.3e", "mpw-e.3f")};
// Replaces three of the four program files and takes the first one, and both character files, from
// the parent set.
const RomModule rom_mranger[] = {MPATROL_SET("mp-a.3m", "mr-a.3l", "mr-a.3k", "mr-a.3j", "mp-e.3e", "mp-e.3f")};

#undef MPATROL_SET

}  // namespace

// One description serves all three sets, so a change here affects each of them.
MachineDescription machine_mpatrol = make_mpatrol();

// Declares the parent ahead of its definition, since the clone entries below take its address.
extern const GameEntry driver_mpatrol;

// The bare name is used three ways: mranger becomes the string "mranger", the object
// driver_mranger and the ROM list rom_mranger. A ROM list with the matching name must therefore
// exist before the macro is used.
#define VORN_GAME(parent, name, desc, maker, ports)                                                               \
    extern const GameEntry driver_##name = {"mpatrol", parent, #name, desc, "1982", maker, &machine_mpatrol, ports, \
                                            nullptr, rom_##name, 0};

// The parent set hangs from driver_root; the other two name driver_mpatrol as parent. The bootleg
// uses the parent's input list, while the Williams set needs its own for the lives switch.
VORN_GAME(&driver_root, mpatrol, "Moon Patrol", "Irem", input_ports_mpatrol)
VORN_GAME(&driver_mpatrol, mpatrolw, "Moon Patrol (Williams)", "Irem (Williams license)", input_ports_mpatrolw)
VORN_GAME(&driver_mpatrol, mranger, "Moon Ranger", "bootleg", input_ports_mpatrol)

#undef VORN_GAME
