// Mega Zone board: a main M6809 at 2.048 MHz, a Z80 at 3.072 MHz reading the
// controls and driving an AY-3-8910, both taking an IRQ each frame and
// sharing 2 KB of RAM, and an I8039 playing samples through a DAC; a
// scrolling character layer, a fixed panel and 256 sprites with the Konami
// colour-PROM palette. Mega Zone and the Kosuka set. No checksums are known
// for these files; the loader checks their names and lengths.
#include "drivers/megazone.h"

#include "boardsound/megazone.h"
#include "boardvideo/konami_palette.h"
#include "boardvideo/megazone.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "cpu/i8039/i8039.h"
#include "drivers/konami_coins.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Builds the board out of constant tables: address maps for three CPUs, pixel layouts, a machine
// description, an input list and file lists. make_megazone joins maps, layouts and sound settings
// into machine_megazone, and the two game entries share that machine and the input list but have
// their own file lists. Input enters through the Z80, which can pass it on through the RAM that
// both maps reach by the megazone_sharedram handlers. Sound commands go from the Z80 to the I8039
// through latch 1.
const ReadRange megazone_readmem[] = {
    {0x2000, 0x2FFF, MAP_RAM},
    {0x3000, 0x33FF, MAP_RAM},
    {0x3800, 0x3FFF, megazone_sharedram_r},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// Reads see 0x2000-0x2FFF as one block, but writes are split into four 0x400 pieces because each
// has its own handler and base pointer. Keep both tables in step when a range moves.
const WriteRange megazone_writemem[] = {
    {0x0007, 0x0007, irq_enable_latch_w},
    {0x0800, 0x0800, watchdog_kick_w},
    {0x1000, 0x1000, MAP_RAM, &megazone_scroll_x},
    {0x1800, 0x1800, MAP_RAM, &megazone_scroll_y},
    {0x2000, 0x23FF, generic_videoram_w, &videoram, &videoram_size},
    {0x2400, 0x27FF, megazone_videoram2_w, &megazone_videoram2, &megazone_videoram2_size},
    {0x2800, 0x2BFF, generic_colorram_w, &colorram},
    {0x2C00, 0x2FFF, megazone_colorram2_w, &megazone_colorram2},
    {0x3000, 0x33FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x3800, 0x3FFF, megazone_sharedram_w, &megazone_sharedram},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// The handler numbers follow the order of PORT_START in input_ports_megazone: 0 coins and starts,
// 1 and 2 the players, 3 the coin switches, 4 the other switches. A port inserted in that list
// would shift what these addresses return.
const ReadRange megazone_z80_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x6000, 0x6000, read_input_port_0_r},
    {0x6001, 0x6001, read_input_port_1_r},
    {0x6002, 0x6002, read_input_port_2_r},
    {0x6003, 0x6003, read_input_port_3_r},
    {0x8000, 0x8000, read_input_port_4_r},
    {0x8001, 0x8001, megazone_read_ff_r},
    {0xE000, 0xE7FF, megazone_sharedram_r},
    {},
};

// A sound request uses two addresses: 0x4000 takes the value that the I8039 reads back as latch 1,
// and 0x2000 is for its interrupt. Shared RAM needs no base pointer here, since the main CPU's
// table names it.
const WriteRange megazone_z80_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x2000, 0x2000, megazone_i8039_irq_w},
    {0x4000, 0x4000, write_sound_latch1_w},
    {0xA000, 0xA000, MAP_RAM},
    {0xC000, 0xC000, MAP_RAM},
    {0xC001, 0xC001, watchdog_kick_w},
    {0xE000, 0xE7FF, megazone_sharedram_w},
    {},
};

const PortReadRange megazone_z80_readport[] = {{0x00, 0x02, AY8910_data_0_r}, {}};
const PortWriteRange megazone_z80_writeport[] = {{0x00, 0x00, AY8910_address_0_w}, {0x02, 0x02, AY8910_data_0_w}, {}};

const ReadRange megazone_i8039_readmem[] = {{0x0000, 0x0FFF, MAP_ROM}, {}};
const WriteRange megazone_i8039_writemem[] = {{0x0000, 0x0FFF, MAP_ROM}, {}};
const PortReadRange megazone_i8039_readport[] = {{0x00, 0xFF, read_sound_latch1_r}, {I8039_T1, I8039_T1, nullptr}, {}};
const PortWriteRange megazone_i8039_writeport[] = {
    {I8039_P1, I8039_P1, dac0_unipolar_w}, {I8039_P2, I8039_P2, megazone_i8039_port2_w}, {}};

// The four planes of a pixel are neighbouring bits. A row takes 8 x 4 = 32 bits and a character
// 256 bits, or 32 bytes, so 512 of them fill the 0x4000-byte GFX1 region. Pixel 3 of row 2 starts
// at bit 64 + 12 = 76.
constexpr GraphicsLayout make_char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 512;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 4 * i, l.yoffset[i] = 32 * i;
    l.charincrement = 256;
    return l;
}

// Two planes sit in each 0x4000-byte half of the GFX2 region, and a byte holds four pixels of
// both. A sprite takes 512 bits, or 64 bytes, in each half, so 256 sprites fill it.
constexpr GraphicsLayout make_sprite_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 256;
    l.planes = 4;
    l.planeoffset[0] = 0x4000 * 8 + 4;
    l.planeoffset[1] = 0x4000 * 8;
    l.planeoffset[2] = 4;
    l.planeoffset[3] = 0;
    for (int q = 0; q < 4; q++)
        for (int i = 0; i < 4; i++) l.xoffset[4 * q + i] = 64u * q + i;
    // Rows 8 to 15 start 256 bits on, after the four 64-bit strips, each four pixels wide, of the
    // upper rows. Pixel x=5, y=9 has offsets 65 and 264, giving bit 329, in byte 41.
    for (int i = 0; i < 8; i++) l.yoffset[i] = 8u * i, l.yoffset[8 + i] = 256 + 8u * i;
    l.charincrement = 512;
    return l;
}

constexpr GraphicsLayout char_layout = make_char_layout();
constexpr GraphicsLayout sprite_layout = make_sprite_layout();

// Characters take colour-table entries 0-255 and sprites 256-511, as 16 groups of 16 pens for
// each. The sprite offset and color_table_len must change together.
const GraphicsDecodeEntry megazone_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 16},
    {MEMREGION_GFX2, 0, &sprite_layout, 16 * 16, 16},
    {},
};

const DACConfig megazone_dac_interface = {1, {50}};

constexpr MachineDescription make_megazone() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, 2048000, megazone_readmem, megazone_writemem, nullptr, nullptr, interrupt_gen_irq,
                       1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80, 3072000, megazone_z80_readmem, megazone_z80_writemem, megazone_z80_readport,
                       megazone_z80_writeport, interrupt_gen_irq, 1, nullptr, 0, nullptr};
    // No interrupt is scheduled by frame here; the Z80 has megazone_i8039_irq_w for that.
    m.cpu[2] = CpuSlot{CPU_I8039 | CPU_AUDIO_FLAG, 477266, megazone_i8039_readmem, megazone_i8039_writemem,
                       megazone_i8039_readport, megazone_i8039_writeport, interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // Short turns let CPUs that share RAM and a latch see each other's writes within the frame. At
    // 60 frames a second a turn is 1/900 second, about 2275 main CPU cycles.
    m.cpu_slices_per_frame = 15;
    m.screen_width = 36 * 8;
    m.screen_height = 32 * 8;
    m.visible_area = {0, 36 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.gfxdecodeinfo = megazone_gfxdecodeinfo;
    m.total_colors = 32;
    m.color_table_len = 16 * 16 + 16 * 16;
    m.vh_init_palette = konami_prom_palette_setup;
    m.vh_start = megazone_video_start;
    m.vh_stop = megazone_video_stop;
    m.vh_update = megazone_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &megazone_ay8910_interface};
    m.sound[1] = SoundSlot{SOUND_DAC, &megazone_dac_interface};
    return m;
}

using namespace port_templates;

#define MEGAZONE_PLAYER(p)                                                                                 \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),              \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_UNKNOWN),      \
        bit(0x80, 0x80, IPT_UNKNOWN)

}  // namespace

// A control bit's default equals its mask, so it idles at 1 and reads 0 when pressed. The last
// port starts as 0x03 + 0x18 + 0x40 + 0x80 = 0xDB: three lives, upright, 20k 70k, normal, demo
// sounds off.
const InputPortTemplate input_ports_megazone[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    MEGAZONE_PLAYER(IPF_PLAYER1),
    MEGAZONE_PLAYER(IPF_PLAYER2),

    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COINS(4, "Free Play"),

    PORT_START,
    label(0x03, 0x03, "Lives"),
    choice(0x03, "3"),
    choice(0x02, "4"),
    choice(0x01, "5"),
    choice(0x00, "Infinite", IPF_CHEAT_ONLY),
    label(0x04, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x04, "Cocktail"),
    label(0x18, 0x18, "Bonus Life"),
    choice(0x18, "20k 70k"),
    choice(0x10, "20k 80k"),
    choice(0x08, "30k 90k"),
    choice(0x00, "30k 100k"),
    label(0x60, 0x40, "Difficulty"),
    choice(0x60, "Easy"),
    choice(0x40, "Normal"),
    choice(0x20, "Difficult"),
    choice(0x00, "Very Difficult"),
    label(0x80, 0x80, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    LIST_END,
};

#undef MEGAZONE_PLAYER

MachineDescription machine_megazone = make_megazone();

namespace {

// The parent's list; the Kosuka set names its own files at the same places.
#define MEGAZONE_SET(p1, p2, p3, p4, p5, c1, s1)                                                           \
    ROM_REGION(0x20000, MEMREGION_CPU1), ROM_LOAD(p1, 0x6000, 0x2000, 0), ROM_LOAD(p2, 0x8000, 0x2000, 0), \
        ROM_LOAD(p3, 0xA000, 0x2000, 0), ROM_LOAD(p4, 0xC000, 0x2000, 0), ROM_LOAD(p5, 0xE000, 0x2000, 0), \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("319e02.bin", 0x0000, 0x2000, 0),                    \
        ROM_REGION(0x1000, MEMREGION_CPU3), ROM_LOAD("319e01.bin", 0x0000, 0x1000, 0),                     \
        ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(c1, 0x0000, 0x2000, 0),            \
        ROM_LOAD("319e13.bin", 0x2000, 0x2000, 0), ROM_REGION(0x8000, MEMREGION_GFX2 | MEMREGION_DISPOSE), \
        ROM_LOAD(s1, 0x0000, 0x2000, 0), ROM_LOAD("319e09.bin", 0x2000, 0x2000, 0),                        \
        ROM_LOAD("319e10.bin", 0x4000, 0x2000, 0), ROM_LOAD("319e08.bin", 0x6000, 0x2000, 0),              \
        ROM_REGION(0x0260, MEMREGION_PROMS), ROM_LOAD("319b18.a16", 0x0000, 0x0020, 0),                    \
        ROM_LOAD("319b16.c6", 0x0020, 0x0100, 0), ROM_LOAD("319b17.a11", 0x0120, 0x0100, 0),               \
        ROM_LOAD("319b14.e7", 0x0220, 0x0020, 0), ROM_LOAD("319b15.e8", 0x0240, 0x0020, 0)

// The five program files fill 0x6000-0xFFFF in 0x2000 steps, so the M6809's vectors, at the top of
// memory, come from the fifth.
const RomModule rom_megazone[] = {
    MEGAZONE_SET("319i07.bin", "319i06.bin", "319i05.bin", "319i04.bin", "319i03.bin", "319e12.bin", "319e11.bin"),
    ROM_LIST_END()};
const RomModule rom_megaznik[] = {MEGAZONE_SET("ic59_cpu.bin", "ic58_cpu.bin", "ic57_cpu.bin", "ic56_cpu.bin",
                                               "ic55_cpu.bin", "ic40_vid.bin", "ic15_vid.bin"),
                                  ROM_LIST_END()};

#undef MEGAZONE_SET

}  // namespace

// #name makes the name string from the same identifier as the symbol, so the two cannot drift
// apart. Without extern, a const object here would stay private to this source.
#define VORN_GAME(parent, name, desc, maker, rom)                                                              \
    extern const GameEntry driver_##name = {"megazone", parent, #name, desc, "1983", maker, &machine_megazone, \
                                            input_ports_megazone, nullptr, rom, 5};

// This entry has to come first, since the next one takes the address of driver_megazone.
VORN_GAME(&driver_root, megazone, "Mega Zone", "Konami", rom_megazone)
VORN_GAME(&driver_megazone, megaznik, "Mega Zone (Kosuka)", "Konami / Interlogic + Kosuka", rom_megaznik)

#undef VORN_GAME
