// Pooyan board: a Z80 at 3.072 MHz taking an NMI each frame, a character
// layer in the generic dirty-cell bitmap, 24 sprites, the Konami colour-PROM
// palette and the Time Pilot sound board. Pooyan, its licensed set and the
// Pootan bootleg. No checksums are known for these files; the loader checks
// their names and lengths.
#include "drivers/pooyan.h"

#include "boardsound/timeplt.h"
#include "boardvideo/konami_palette.h"
#include "boardvideo/pooyan.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/konami_coins.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

namespace {

// Three game entries share one machine, which make_pooyan assembles from the memory maps, the
// graphics layouts and callbacks from the video code; the sound CPU and its chip settings come
// ready made from the sound board. A game write to 0xA100 leaves a sound command in a latch, and
// 0xA181 reaches the sound board's trigger. This map asks for input ports by number, and the
// numbers come from the order of the PORT_START blocks in the input list, so the two must change
// together.
const ReadRange pooyan_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8FFF, MAP_RAM},
    {0xA000, 0xA000, read_input_port_4_r},
    {0xA080, 0xA080, read_input_port_0_r},
    {0xA0A0, 0xA0A0, read_input_port_1_r},
    {0xA0C0, 0xA0C0, read_input_port_2_r},
    {0xA0E0, 0xA0E0, read_input_port_3_r},
    {},
};

// Rows with extra pointers also publish the address and size of their memory to the video code.
// The spriteram row is 0x30 bytes, two for each of the 24 sprites, with spriteram2 as a second
// bank of the same size.
const WriteRange pooyan_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x83FF, generic_colorram_w, &colorram},
    {0x8400, 0x87FF, generic_videoram_w, &videoram, &videoram_size},
    {0x8800, 0x8FFF, MAP_RAM},
    {0x9010, 0x903F, MAP_RAM, &spriteram, &spriteram_size},
    {0x9410, 0x943F, MAP_RAM, &spriteram2},
    {0xA000, 0xA000, MAP_NOP},
    {0xA100, 0xA100, write_sound_latch1_w},
    {0xA180, 0xA180, irq_enable_latch_w},
    {0xA181, 0xA181, timeplt_sound_irq_trigger_w},
    {0xA187, 0xA187, pooyan_flipscreen_w},
    {},
};

// Four planes: the two halves of the 8 KB region, two bits from each byte.
constexpr GraphicsLayout pooyan_layout(uint16_t size, uint32_t total) {
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = 4;
    // Offsets count bits. Sprite pixel x 5, y 9 sits at 65 + 264 = 329, so two planes come from
    // bits 329 and 333, both in byte 41, and the other two from the same places 0x1000 bytes
    // later.
    l.planeoffset[0] = 0x1000 * 8 + 4;
    l.planeoffset[1] = 0x1000 * 8;
    l.planeoffset[2] = 4;
    l.planeoffset[3] = 0;
    // Four pixels share a byte and the next four lie eight bytes on: two such groups make a
    // character row, four a sprite row.
    for (int q = 0; q < size / 4; q++)
        for (int i = 0; i < 4; i++) l.xoffset[4 * q + i] = 64u * q + i;
    // Rows 8 to 15 matter to sprites alone; they start 32 bytes on, past the four 8-byte groups of
    // the upper half.
    for (int i = 0; i < 8; i++) l.yoffset[i] = 8u * i, l.yoffset[8 + i] = 256 + 8u * i;
    // 16 bytes times 256 characters, or 64 bytes times 64 sprites, fills exactly the 0x1000 bytes
    // of one half.
    l.charincrement = size == 8 ? 128 : 512;
    return l;
}

constexpr GraphicsLayout char_layout = pooyan_layout(8, 256);
constexpr GraphicsLayout sprite_layout = pooyan_layout(16, 64);

// Sixteen sets of 16 pens put the characters in colour-table entries 0 to 255, so the sprites
// begin at 256.
const GraphicsDecodeEntry pooyan_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 16},
    {MEMREGION_GFX2, 0, &sprite_layout, 16 * 16, 16},
    {},
};

constexpr MachineDescription make_pooyan() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, pooyan_readmem, pooyan_writemem, nullptr, nullptr, interrupt_gen_nmi, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = timeplt_sound_cpu;
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    m.visible_area = {0, 32 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.gfxdecodeinfo = pooyan_gfxdecodeinfo;
    m.total_colors = 32;
    // These 512 entries and the 32 colours match the PROM region, 0x20 + 0x100 + 0x100 = 0x0220
    // bytes.
    m.color_table_len = 16 * 16 + 16 * 16;
    m.vh_init_palette = konami_prom_palette_setup;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = pooyan_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &timeplt_ay8910_interface};
    return m;
}

using namespace port_templates;

// Expands to one whole input port, PORT_START included, so adding a use renumbers the ports after
// it. Released inputs read 1, as the default equals the mask.
#define POOYAN_PLAYER(p)                                                                                   \
    PORT_START, bit(0x01, 0x01, IPT_UNKNOWN), bit(0x02, 0x02, IPT_UNKNOWN),                                  \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_UNKNOWN),         \
        bit(0x80, 0x80, IPT_UNKNOWN)

}  // namespace

// Ports 0 to 4 in this order are read at 0xA080, 0xA0A0, 0xA0C0, 0xA0E0 and 0xA000. The defaults
// of the last one combine to 0x03 + 0x08 + 0x70 = 0x7B.
const InputPortTemplate input_ports_pooyan[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    POOYAN_PLAYER(IPF_PLAYER1),
    POOYAN_PLAYER(IPF_PLAYER2),

    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    choice(0x00, "Attract Mode - No Play"),
    KONAMI_COIN_LIST(4),

    PORT_START,
    label(0x03, 0x03, "Lives"),
    choice(0x03, "3"),
    choice(0x02, "4"),
    choice(0x01, "5"),
    choice(0x00, "255", IPF_CHEAT_ONLY),
    label(0x04, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x04, "Cocktail"),
    label(0x08, 0x08, "Bonus Life"),
    choice(0x08, "50000 80000"),
    choice(0x00, "30000 70000"),
    label(0x70, 0x70, "Difficulty"),
    choice(0x70, "Easiest"),
    choice(0x60, "Easier"),
    choice(0x50, "Easy"),
    choice(0x40, "Normal"),
    choice(0x30, "Medium"),
    choice(0x20, "Difficult"),
    choice(0x10, "Hard"),
    choice(0x00, "Hardest"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    LIST_END,
};

#undef POOYAN_PLAYER

MachineDescription machine_pooyan = make_pooyan();

namespace {

// The parent's list; a clone names its own files at the same places.
#define POOYAN_SET(p1, p2, p3, p4, c1, c2)                                                                 \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(p1, 0x0000, 0x2000, 0), ROM_LOAD(p2, 0x2000, 0x2000, 0), \
        ROM_LOAD(p3, 0x4000, 0x2000, 0), ROM_LOAD(p4, 0x6000, 0x2000, 0),                                  \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("xx.7a", 0x0000, 0x1000, 0),                         \
        ROM_LOAD("xx.8a", 0x1000, 0x1000, 0), ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),      \
        ROM_LOAD(c1, 0x0000, 0x1000, 0), ROM_LOAD(c2, 0x1000, 0x1000, 0),                                  \
        ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("6.9a", 0x0000, 0x1000, 0),       \
        ROM_LOAD("5.8a", 0x1000, 0x1000, 0), ROM_REGION(0x0220, MEMREGION_PROMS),                          \
        ROM_LOAD("pooyan.pr1", 0x0000, 0x0020, 0), ROM_LOAD("pooyan.pr2", 0x0020, 0x0100, 0),              \
        ROM_LOAD("pooyan.pr3", 0x0120, 0x0100, 0)

const RomModule rom_pooyan[] = {POOYAN_SET("1.4a", "2.5a", "3.6a", "4.7a", "8.10g", "7.9g"), ROM_LIST_END()};
// Replaces the program and character files; the sound, sprite and PROM names are fixed in the
// macro and stay the parent's.
const RomModule rom_pooyans[] = {
    POOYAN_SET("ic22_a4.cpu", "ic23_a5.cpu", "ic24_a6.cpu", "ic25_a7.cpu", "ic13_g10.cpu", "ic14_g9.cpu"),
    ROM_LIST_END()};
const RomModule rom_pootan[] = {
    POOYAN_SET("poo_ic22.bin", "poo_ic23.bin", "3.6a", "poo_ic25.bin", "poo_ic13.bin", "poo_ic14.bin"),
    ROM_LIST_END()};

#undef POOYAN_SET

}  // namespace

// The name argument becomes both the driver_ symbol and the set's string name. Without extern, a
// const object at namespace scope would have internal linkage and other source files could not
// refer to it.
#define VORN_GAME(parent, name, desc, year, maker, rom)                                                        \
    extern const GameEntry driver_##name = {"pooyan", parent, #name, desc, year, maker, &machine_pooyan,       \
                                            input_ports_pooyan, nullptr, rom, 6};

VORN_GAME(&driver_root, pooyan, "Pooyan", "1982", "Konami", rom_pooyan)
VORN_GAME(&driver_pooyan, pooyans, "Pooyan (Stern)", "1982", "[Konami] (Stern license)", rom_pooyans)
VORN_GAME(&driver_pooyan, pootan, "Pootan", "1982", "bootleg", rom_pootan)

#undef VORN_GAME
