// Got-Ya: one Z80 and a sideways-scrolling playfield with status columns.
// The entry has no sound: the sound latch write goes nowhere, and the two
// ROM regions meant for a sound board are loaded and left unused.
#include "drivers/gotya.h"

#include "boardvideo/gotya.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Describes the machine as linked tables and hands them to the core through one GameEntry. The
// Z80's write map sends register and RAM writes to the video code and gives it the addresses of
// its RAM areas. make_machine joins both maps with the graphics layouts and video callbacks, and
// the GameEntry adds the input and ROM lists. Several links are by number alone: the order of the
// input ports must match the read_input_port handlers, and regions 0x89 and 0x8A must agree
// between gfxdecode and rom_gotya.
const ReadRange readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x5000, 0x5FFF, MAP_RAM},
    {0x6000, 0x6000, read_input_port_0_r},
    {0x6001, 0x6001, read_input_port_1_r},
    {0x6002, 0x6002, read_input_port_2_r},
    {0xC000, 0xD3FF, MAP_RAM},
    {},
};
// An entry with a pointer also tells the video code where its range lives. 0xC000-0xD3FF reads
// back as one plain block but is split in four here: 0x800 bytes of video RAM, 0x800 of colour
// RAM, 0x3E0 of foreground and 0x20 of sprite RAM.
const WriteRange writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x5000, 0x5FFF, MAP_RAM},
    {0x6004, 0x6004, gotya_video_control_w},
    {0x6005, 0x6005, write_sound_latch1_w},
    {0x6006, 0x6006, MAP_RAM, &gotya_scroll},
    {0x6007, 0x6007, watchdog_kick_w},
    {0xC000, 0xC7FF, generic_videoram_w, &videoram, &videoram_size},
    {0xC800, 0xCFFF, generic_colorram_w, &colorram},
    {0xD000, 0xD3DF, MAP_RAM, &gotya_foreground},
    {0xD3E0, 0xD3FF, MAP_RAM, &gotya_spriteram},
    {},
};

constexpr GraphicsLayout make_tiles() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 256, l.planes = 2;
    // Both planes share a byte, four pixels to the byte, with the second plane 4 bits after the
    // first.
    l.planeoffset[0] = 0, l.planeoffset[1] = 4;
    const uint32_t xs[8] = {0, 1, 2, 3, 64, 65, 66, 67};
    // The right half of a row comes 64 bits after the left. Rows are stored bottom up: row 0 is at
    // bit 56 (byte 7) and row 7 at bit 0.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 56 - 8 * i;
    // 128 bits are 16 bytes, so 256 tiles fill the 0x1000-byte region exactly.
    l.charincrement = 128;
    return l;
}
constexpr GraphicsLayout make_sprites() {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 64, l.planes = 2;
    l.planeoffset[0] = 0, l.planeoffset[1] = 4;
    // Four strips of 4 pixels make a row, and after the first they are stored in reverse order:
    // bits 0, 192, 128, 64.
    const uint32_t xs[16] = {0, 1, 2, 3, 192, 193, 194, 195, 128, 129, 130, 131, 64, 65, 66, 67};
    for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = xs[i];
    // The top eight rows lie in the second 32 bytes, from bit 312 down to 256, and the bottom
    // eight in the first, from 56 down to 0.
    for (uint32_t i = 0; i < 8; i++) l.yoffset[i] = 312 - 8 * i, l.yoffset[8 + i] = 56 - 8 * i;
    l.charincrement = 512;
    return l;
}
constexpr GraphicsLayout tilelayout = make_tiles(), spritelayout = make_sprites();

// 16 colour codes of 4 pens each use the 64 entries of color_table_len; tiles and sprites share
// them from entry 0.
const GraphicsDecodeEntry gfxdecode[] = {
    {0x89, 0, &tilelayout, 0, 16},
    {0x8A, 0, &spritelayout, 0, 16},
    {},
};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, readmem, writemem, nullptr, nullptr, interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // One slice is enough, as there is no second CPU to keep in step.
    m.cpu_slices_per_frame = 1;
    m.screen_width = 288;
    m.screen_height = 256;
    // Rows 16 to 239 are shown, 224 of the 256.
    m.visible_area = {0, 287, 16, 239};
    m.gfxdecodeinfo = gfxdecode;
    m.total_colors = 8;
    m.color_table_len = 64;
    m.vh_init_palette = gotya_palette_init;
    m.video_attributes = 0;
    m.vh_start = gotya_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = gotya_video_update;
    return m;
}

using namespace port_templates;

}  // namespace

MachineDescription machine_gotya = make_machine();

// The argument is the player flag ORed into each input, 0 for player 1. Each bit idles at 1.
#define CONTROLS(p)                                                                                           \
    bit(0x01, 0x01, IPT_JOYSTICK_LEFT | (p)), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | (p)),                      \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (p)), bit(0x08, 0x08, IPT_JOYSTICK_UP | (p))

// Ports 0, 1 and 2 are read at 0x6000, 0x6001 and 0x6002. With the default switches and nothing
// pressed, the third reads 0x2D: 0x01, 0x04 and 0x08 from the idle inputs and 0x20 from the bonus
// life.
const InputPortTemplate input_ports_gotya[] = {
    PORT_START,
    CONTROLS(0),
    label(0x10, 0x10, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x10, "Off"), choice(0x00, "On"),
    bit(0x20, 0x20, IPT_BUTTON3, "P1 Paper"), bit(0x40, 0x40, IPT_BUTTON2, "P1 Scissors"),
    bit(0x80, 0x80, IPT_BUTTON1, "P1 Rock"),
    PORT_START,
    CONTROLS(IPF_PLAYER2),
    label(0x10, 0x10, "Sound Test", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x10, "Off"), choice(0x00, "On"),
    bit(0x20, 0x20, IPT_BUTTON3 | IPF_PLAYER2, "P2 Paper"), bit(0x40, 0x40, IPT_BUTTON2 | IPF_PLAYER2, "P2 Scissors"),
    bit(0x80, 0x80, IPT_BUTTON1 | IPF_PLAYER2, "P2 Rock"),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    label(0x02, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x02, "Cocktail"),
    bit(0x04, 0x04, IPT_START1), bit(0x08, 0x08, IPT_START2),
    label(0x10, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x10, "Hard"),
    label(0x20, 0x20, "Bonus Life"), choice(0x00, "None"), choice(0x20, "15000"),
    label(0x40, 0x00, "Lives"), choice(0x00, "3"), choice(0x40, "5"),
    label(0x80, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x80, "On"),
    LIST_END,
};

#undef CONTROLS

namespace {

// The CPU region spans the Z80's whole 64 KB address space, though the program fills just 0x4000
// bytes.
const RomModule rom_gotya[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("gb-06.bin", 0x0000, 0x1000, 0x7793985a), ROM_LOAD("gb-05.bin", 0x1000, 0x1000, 0x683d188b),
    ROM_LOAD("gb-04.bin", 0x2000, 0x1000, 0x15b72f09), ROM_LOAD("gb-03.bin", 0x3000, 0x1000, 0xf34d90ab),
    ROM_REGION(0x1000, 0x89 | MEMREGION_DISPOSE),
    ROM_LOAD("gb-12.bin", 0x0000, 0x1000, 0x4993d735),
    ROM_REGION(0x1000, 0x8A | MEMREGION_DISPOSE),
    ROM_LOAD("gb-11.bin", 0x0000, 0x1000, 0x5d5eca1b),
    ROM_REGION(0x120, MEMREGION_PROMS),
    ROM_LOAD("prom.1a", 0x000, 0x020, 0x4864a5a0), ROM_LOAD("prom.4c", 0x020, 0x100, 0x4745b5f6),
    ROM_REGION(0x1000, 0x9A),
    ROM_LOAD("gb-01.bin", 0x0000, 0x0800, 0xc31dba64), ROM_LOAD("gb-02.bin", 0x0800, 0x0800, 0x65a7e284),
    ROM_REGION(0x4000, 0x9B),
    ROM_LOAD("gb-10.bin", 0x0000, 0x1000, 0x8101915f), ROM_LOAD("gb-09.bin", 0x1000, 0x1000, 0x619bba76),
    ROM_LOAD("gb-08.bin", 0x2000, 0x1000, 0x82f59528), ROM_LOAD("gb-07.bin", 0x3000, 0x1000, 0x92a9f8bf),
    ROM_LIST_END(),
};

}  // namespace

// extern is needed because a const object at namespace scope is otherwise private to its source
// file.
extern const GameEntry driver_gotya = {"gotya", &driver_root, "gotya", "Got-Ya (12/24/1981, prototype?)", "1981",
                                       "Game-A-Tron", &machine_gotya, input_ports_gotya, nullptr, rom_gotya, 0x46};
