// Crazy Balloon: one Z80, a character screen, the balloon with its hardware
// collision test, and an SN76477. No checksums are known for these files;
// the loader checks names and lengths.
#include "drivers/crbaloon.h"

#include "boardvideo/crbaloon.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/sn76477.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Describes the board to the emulator core as constant tables: CPU memory and port maps, graphics
// layouts, sound component values, input switches and ROM lists. make_machine gathers them into
// one machine description, and the two game entries share that description and the input list
// while each names its own ROM list. CPU accesses are routed by the maps to ROM, RAM, the generic
// video handlers or the crbaloon_ handlers. Several sizes are tied together, so a ROM region, its
// layout total and the colour counts have to change as a group.
const ReadRange readmem[] = {
    {0x0000, 0x2FFF, MAP_ROM}, {0x4000, 0x43FF, MAP_RAM}, {0x4800, 0x4BFF, MAP_RAM}, {0x5000, 0x53FF, MAP_RAM}, {},
};

// Video and colour RAM are read as plain RAM in readmem, but their writes go through handlers. The
// trailing pointers tie the shared variables videoram, videoram_size and colorram to these ranges.
const WriteRange writemem[] = {
    {0x0000, 0x2FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0x4800, 0x4BFF, generic_videoram_w, &videoram, &videoram_size},
    {0x5000, 0x53FF, generic_colorram_w, &colorram},
    {},
};

const PortReadRange readport[] = {
    {0x00, 0x0F, crbaloon_IN_r},
    {},
};

const PortWriteRange writeport[] = {
    {0x02, 0x04, crbaloon_spritectrl_w}, {0x06, 0x06, crbaloon_06_w}, {0x08, 0x08, crbaloon_08_w},
    {0x0A, 0x0A, crbaloon_0a_w},         {},
};

// A character is 8 bytes stored bottom row first: screen row 0 comes from bit offset 56 (byte 7)
// and row 7 from byte 0. 256 characters of 64 bits make 0x800 bytes, exactly the MEMREGION_GFX1
// region.
constexpr GraphicsLayout charlayout = [] {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 256, l.planes = 1;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 56 - 8 * i;
    l.charincrement = 64;
    return l;
}();

constexpr GraphicsLayout balloonlayout = [] {
    GraphicsLayout l;
    l.width = 32, l.height = 32, l.total = 16, l.planes = 1;
    // The picture is four strips, 8 pixels wide and 32 bytes long, stored right to left. Group 0
    // starts at 256 * 3 = 768, so pixel (0,0) sits at 768 + 248 = 1016, in the last byte of the
    // 128-byte picture. Sixteen pictures fill the 0x800 bytes of MEMREGION_GFX2.
    for (uint32_t g = 0; g < 4; g++)
        for (uint32_t k = 0; k < 8; k++) l.xoffset[8 * g + k] = 256 * (3 - g) + k;
    for (uint32_t y = 0; y < 32; y++) l.yoffset[y] = 8 * (31 - y);
    l.charincrement = 1024;
    return l;
}();

// One bit plane gives two pens per colour code, so 16 codes need the 32 colour table entries set
// in make_machine. Both graphics sets start at entry 0 and share them.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &charlayout, 0, 16},
    {MEMREGION_GFX2, 0, &balloonlayout, 0, 16},
    {},
};

// The values are matched to fields by position, so two swapped numbers would still compile and
// merely sound different.
const SN76477Config sn76477_interface = {
    1,       {100},   {47000.0}, {330000.0}, {470e-12}, {220000.0}, {1e-6},  {4700.0}, {1000000.0},
    {200000.0}, {5.0}, {470e-12}, {330000.0}, {5.0},     {20000.0},  {420e-12}, {1e-6}, {47000.0},
};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, readmem, writemem, readport, writeport, interrupt_gen_irq, 1, nullptr, 0,
                       nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = crbaloon_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 32, 255};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 16;
    m.color_table_len = 32;
    m.vh_init_palette = crbaloon_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = crbaloon_draw_screen;
    m.sound[0] = SoundSlot{SOUND_SN76477, &sn76477_interface};
    return m;
}

using namespace port_templates;

// The switch rests at m, which reads as "Off"; a cleared bit means "On".
#define UNKNOWN_SWITCH(m) label(m, m, "Unknown"), choice(m, "Off"), choice(0x00, "On")

}  // namespace

// Each PORT_START opens the next port, numbered from 0, and a label gives mask, default and name.
// With the defaults port 0 reads 0x87: 0x01, 0x02, 0x04 for three lives, 0 for the 5000 bonus and
// 0x80 for one coin per credit. In the last port coin 1 rests at 0 while coin 2, tilt and the
// start buttons rest at 1.
const InputPortTemplate input_ports_crbaloon[] = {
    PORT_START, label(0x01, 0x01, "Test?"), choice(0x01, "I/O Check?"), choice(0x00, "RAM Check?"),
    label(0x02, 0x02, "Cabinet"), choice(0x02, "Upright"), choice(0x00, "Cocktail"), label(0x0C, 0x04, "Lives"),
    choice(0x00, "2"), choice(0x04, "3"), choice(0x08, "4"), choice(0x0C, "5"), label(0x10, 0x00, "Bonus Life"),
    choice(0x00, "5000"), choice(0x10, "10000"), label(0xE0, 0x80, "Coinage"), choice(0x20, "4 Coins/1 Credit"),
    choice(0x40, "3 Coins/1 Credit"), choice(0x60, "2 Coins/1 Credit"), choice(0x80, "1 Coin/1 Credit"),
    choice(0xA0, "1 Coin/2 Credits"), choice(0xC0, "1 Coin/3 Credits"), choice(0xE0, "1 Coin/4 Credits"),
    choice(0x00, "Disable"),
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP), bit(0x02, 0x02, IPT_JOYSTICK_DOWN),
    bit(0x04, 0x04, IPT_JOYSTICK_LEFT), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT),
    bit(0x10, 0x10, IPT_JOYSTICK_UP | IPF_PLAYER2), bit(0x20, 0x20, IPT_JOYSTICK_DOWN | IPF_PLAYER2),
    bit(0x40, 0x40, IPT_JOYSTICK_LEFT | IPF_PLAYER2), bit(0x80, 0x80, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    PORT_START, bit(0x0F, 0x00, IPT_UNKNOWN), label(0x10, 0x10, "Invulnerability", IPF_CHEAT_ONLY),
    choice(0x10, "Off"), choice(0x00, "On"), UNKNOWN_SWITCH(0x20), UNKNOWN_SWITCH(0x40), UNKNOWN_SWITCH(0x80),
    PORT_START, UNKNOWN_SWITCH(0x01), bit(0x02, 0x02, IPT_BUTTON1, "High Score Name Reset"),
    bit(0x04, 0x04, IPT_COIN2), bit(0x08, 0x08, IPT_TILT), bit(0x10, 0x10, IPT_START1), bit(0x20, 0x20, IPT_START2),
    bit(0x40, 0x00, IPT_COIN1), bit(0x80, 0x00, IPT_UNKNOWN),
    LIST_END,
};

#undef UNKNOWN_SWITCH

MachineDescription machine_crbaloon = make_machine();

namespace {

// Stringizing g builds the file names, as in "crbaloon.81.0". Six 0x800-byte files fill
// 0x0000-0x2FFF, the ROM range of the memory map. The macro ends in a semicolon, so its uses carry
// none.
#define CRBALOON_ROMS(g)                                                                                        \
    const RomModule rom_##g[] = {ROM_REGION(0x10000, MEMREGION_CPU1),                                           \
                                 ROM_LOAD(#g ".81.0", 0x0000, 0x0800, 0),                                         \
                                 ROM_LOAD(#g ".81.1", 0x0800, 0x0800, 0),                                         \
                                 ROM_LOAD(#g ".81.2", 0x1000, 0x0800, 0),                                         \
                                 ROM_LOAD(#g ".81.3", 0x1800, 0x0800, 0),                                         \
                                 ROM_LOAD(#g ".81.4", 0x2000, 0x0800, 0),                                         \
                                 ROM_LOAD(#g ".81.5", 0x2800, 0x0800, 0),                                         \
                                 ROM_REGION(0x800, MEMREGION_GFX1 | MEMREGION_DISPOSE),                           \
                                 ROM_LOAD(#g ".89.0", 0x0000, 0x0800, 0),                                         \
                                 ROM_REGION(0x800, MEMREGION_GFX2 | MEMREGION_DISPOSE),                           \
                                 ROM_LOAD(#g ".8a.0", 0x0000, 0x0800, 0),                                         \
                                 ROM_LIST_END()};

CRBALOON_ROMS(crbaloon)
CRBALOON_ROMS(crbalon2)

#undef CRBALOON_ROMS

}  // namespace

// The extern keyword matters: a const object at namespace scope would otherwise have internal
// linkage and could not be reached from other source files.
extern const GameEntry driver_crbaloon = {"crbaloon", &driver_root, "crbaloon", "Crazy Balloon (set 1)", "1980",
                                          "Taito Corporation", &machine_crbaloon, input_ports_crbaloon, nullptr,
                                          rom_crbaloon, 5 | GAME_SOUND_INEXACT};
extern const GameEntry driver_crbalon2 = {"crbaloon", &driver_crbaloon, "crbalon2", "Crazy Balloon (set 2)", "1980",
                                          "Taito Corporation", &machine_crbaloon, input_ports_crbaloon, nullptr,
                                          rom_crbalon2, 5 | GAME_SOUND_INEXACT};
