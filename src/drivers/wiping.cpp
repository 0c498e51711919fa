// The Wiping board (Wiping, Rug Rats): a game Z80 taking an IRQ every frame
// and a sound Z80 taking 140 IRQs a second, held in reset by the game CPU;
// two RAM blocks both CPUs reach; an input matrix read a bit-column at a
// time; the Wiping video and its 8-voice wavetable sound.
//
// wiping comes with a ROM list (file names and lengths, no checksums);
// rugrats is listed but refuses to start with a message.
#include "drivers/wiping.h"

#include <cstdio>

#include "boardsound/wiping.h"
#include "boardvideo/wiping.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/unknown_roms.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Ties the board's two Z80s to their memory, inputs, graphics and sound through tables that one
// machine description gathers and a game entry then points to. Both CPUs go through the same
// handlers to two 0x400-byte RAM blocks, whose base pointers are handed over in the game CPU's
// write map. That CPU also starts and stops the sound CPU with a write to 0xA003, and polls
// controls and switches at 0xA800, where eight input ports are turned sideways. The input lists
// and the ROM list have to keep the port order and file sizes that these maps expect.
uint8_t* shared_ram1 = nullptr;
uint8_t* shared_ram2 = nullptr;

// The guards cover a block whose pointer is still null and an offset past its 0x400 bytes: a read
// then gives 0 and a write is dropped.
uint32_t wiping_shared_ram1_r(uint32_t offset) { return shared_ram1 && offset < 0x400 ? shared_ram1[offset] : 0; }
uint32_t wiping_shared_ram2_r(uint32_t offset) { return shared_ram2 && offset < 0x400 ? shared_ram2[offset] : 0; }
void wiping_shared_ram1_w(uint32_t offset, uint32_t data) {
    if (shared_ram1 && offset < 0x400) shared_ram1[offset] = static_cast<uint8_t>(data);
}
void wiping_shared_ram2_w(uint32_t offset, uint32_t data) {
    if (shared_ram2 && offset < 0x400) shared_ram2[offset] = static_cast<uint8_t>(data);
}

// 0x8000 to 0x8BFF reads back as one plain RAM run, while the write map splits it so that video,
// colour and sprite RAM get their own pointers.
const ReadRange wiping_readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x8000, 0x8BFF, MAP_RAM},
    {0x9000, 0x93FF, wiping_shared_ram1_r},
    {0x9800, 0x9BFF, wiping_shared_ram2_r},
    {0xA800, 0xA807, wiping_dsw_r},
    {0xB000, 0xB7FF, MAP_RAM},
    {},
};

// The &shared_ram1 and &shared_ram2 entries hand over the pointers that the handlers of both CPUs
// use, so the sound map leaves them out. While they are null, both CPUs read 0 there.
const WriteRange wiping_writemem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x8000, 0x83FF, generic_videoram_w, &videoram, &videoram_size},
    {0x8400, 0x87FF, generic_colorram_w, &colorram},
    {0x8800, 0x88FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x8900, 0x8BFF, MAP_RAM},
    {0x9000, 0x93FF, wiping_shared_ram1_w, &shared_ram1},
    {0x9800, 0x9BFF, wiping_shared_ram2_w, &shared_ram2},
    {0xA000, 0xA000, irq_enable_latch_w},
    {0xA002, 0xA002, wiping_flip_screen_w},
    {0xA003, 0xA003, wiping_subcpu_reset_w},
    {0xB000, 0xB7FF, MAP_RAM},
    {0xB800, 0xB800, watchdog_kick_w},
    {},
};

// The two shared blocks are the only RAM in this map, so the sound program's stack and variables
// have to live in memory the game CPU can also change.
const ReadRange wiping_sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x9000, 0x93FF, wiping_shared_ram1_r},
    {0x9800, 0x9BFF, wiping_shared_ram2_r},
    {},
};

const WriteRange wiping_sound_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x4000, 0x7FFF, wiping_sound_w, &wiping_soundregs},
    {0x9000, 0x93FF, wiping_shared_ram1_w},
    {0x9800, 0x9BFF, wiping_shared_ram2_w},
    {0xA001, 0xA001, irq_enable_latch_w},
    {},
};

// ---------------------------------------------------------------------------
// Graphics

constexpr GraphicsLayout make_charlayout() {
    // Offsets are in bits. A byte carries four pixels, with the two planes four bits apart, so
    // pixels 4 to 7 come from the next byte, at 8 to 11. A character takes 8 rows of 16 bits, or
    // 16 bytes, and 256 of them fill the 0x1000-byte region exactly.
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 256;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    constexpr uint32_t xs[8] = {0, 1, 2, 3, 8, 9, 10, 11};
    for (int i = 0; i < 8; i++) {
        l.xoffset[i] = xs[i];
        l.yoffset[i] = 16u * static_cast<uint32_t>(i);
    }
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout make_spritelayout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 128;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    // A sprite is four 8x8 cells of 128 bits: the right half starts at 128 and the lower half at
    // 256. Pixel 10 of row 9 is therefore at 130 + 272 = 402 for plane 0 and 406 for plane 1. At
    // 64 bytes a sprite, 128 of them fill 0x2000 bytes.
    constexpr uint32_t xs[16] = {0, 1, 2, 3, 8, 9, 10, 11, 128, 129, 130, 131, 136, 137, 138, 139};
    for (int i = 0; i < 16; i++) l.xoffset[i] = xs[i];
    for (uint32_t i = 0; i < 8; i++) {
        l.yoffset[i] = 16 * i;
        l.yoffset[8 + i] = 256 + 16 * i;
    }
    l.charincrement = 512;
    return l;
}

constexpr GraphicsLayout wiping_charlayout = make_charlayout();
constexpr GraphicsLayout wiping_spritelayout = make_spritelayout();

// Two planes give 4 pens a colour code, so 64 codes use 256 colour table entries. Characters take
// 0 to 255 and sprites 256 to 511, which is why color_table_len is 512.
const GraphicsDecodeEntry wiping_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &wiping_charlayout, 0, 64},
    {static_cast<int>(MEMREGION_GFX2), 0, &wiping_spritelayout, 256, 64},
    {},
};

constexpr MachineDescription make_wiping() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, wiping_readmem, wiping_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    // The sound IRQ goes in the timed slot because 140 a second is not a whole number per 60 Hz
    // frame (about 2.33); the per-frame slot stays empty.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3072000, wiping_sound_readmem, wiping_sound_writemem, nullptr,
                       nullptr, nullptr, 0, interrupt_gen_irq, 140, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 288;
    m.screen_height = 224;
    m.visible_area = {0, 287, 0, 223};
    m.gfxdecodeinfo = wiping_gfxdecodeinfo;
    m.total_colors = 32;
    m.color_table_len = 512;
    m.vh_init_palette = wiping_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = wiping_draw_screen;
    m.sound[0] = SoundSlot{SOUND_CUSTOM, &wiping_custom_interface};
    return m;
}

MachineDescription machine_wiping_unknown_roms = make_unknown_roms_machine(288, 224, {0, 287, 0, 223});

}  // namespace

MachineDescription machine_wiping = make_wiping();

uint32_t wiping_dsw_r(uint32_t offset) {
    uint32_t result = 0;
    // Port i supplies bit i, and the mask keeps the shift within 0 to 7. With offset 3, player 1
    // holding left sets bit 0 from port 0, and port 7 at its default 0x49 has bit 3 set and gives
    // bit 7, so the result is 0x81.
    for (int i = 0; i < 8; i++) result |= ((read_input_port(i) >> (offset & 7)) & 1u) << i;
    return result;
}

// CPU 1 stays in reset while bit 0 is 0.
void wiping_subcpu_reset_w(uint32_t, uint32_t data) { drive_reset_line(1, (data & 1) ? LINE_CLEAR : LINE_ASSERT); }

// ---------------------------------------------------------------------------
// Input ports (every bit reads 1 when pressed or set)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
}

#define PLAYER(p)                                                                                             \
    PORT_START, bit(0x01, 0, IPT_JOYSTICK_UP | WAY4 | p), bit(0x02, 0, IPT_JOYSTICK_DOWN | WAY4 | p),         \
        bit(0x04, 0, IPT_JOYSTICK_RIGHT | WAY4 | p), bit(0x08, 0, IPT_JOYSTICK_LEFT | WAY4 | p),              \
        bit(0x10, 0, IPT_BUTTON1 | p), bit(0xE0, 0, IPT_UNUSED)
// The five PORT_START in a row open ports 2 to 6, so 2 to 5 stay empty and the coin and start bits
// belong to port 6. The empty ones hold the places that wiping_dsw_r counts on: without them the
// switches would show up in the wrong result bits.
#define WIPING_PORTS(bonus_default, bonus_alt)                                                                \
    PLAYER(0), PLAYER(P2), PORT_START, PORT_START, PORT_START, PORT_START, PORT_START,                         \
        bit(0x05, 0, IPT_COIN2), bit(0x02, 0, IPT_COIN1), bit(0x08, 0, IPT_START1), bit(0x10, 0, IPT_START2),  \
        label(0x20, 0x20, "Cabinet"), choice(0x20, "Upright"), choice(0x00, "Cocktail"),                      \
        label(0x40, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x00, "Off"),         \
        choice(0x40, "On"), label(0x80, 0x00, "Bonus Life"), choice(0x00, bonus_default), choice(0x80, bonus_alt), \
        PORT_START, label(0x07, 0x01, "Coin B"), choice(0x01, "1 Coin/1 Credit"), choice(0x02, "1 Coin/2 Credits"), \
        choice(0x03, "1 Coin/3 Credits"), choice(0x04, "1 Coin/4 Credits"), choice(0x05, "1 Coin/5 Credits"),  \
        choice(0x06, "1 Coin/6 Credits"), choice(0x07, "1 Coin/7 Credits"), label(0x38, 0x08, "Coin A"),       \
        choice(0x38, "7 Coins/1 Credit"), choice(0x30, "6 Coins/1 Credit"), choice(0x28, "5 Coins/1 Credit"),  \
        choice(0x20, "4 Coins/1 Credit"), choice(0x18, "3 Coins/1 Credit"), choice(0x10, "2 Coins/1 Credit"),  \
        choice(0x08, "1 Coin/1 Credit"), choice(0x00, "Free Play"), label(0xC0, 0x40, "Lives"),               \
        choice(0x00, "2"), choice(0x40, "3"), choice(0x80, "4"), choice(0xC0, "5"), LIST_END

const InputPortTemplate input_ports_wiping[] = {WIPING_PORTS("30000 70000", "50000 150000")};
const InputPortTemplate input_ports_rugrats[] = {WIPING_PORTS("100000 200000", "150000 300000")};

#undef PLAYER
#undef WIPING_PORTS

namespace {
// The three 0x2000-byte program files fill 0x0000 to 0x5FFF, just the ROM range of the game CPU's
// map. The colour PROMs are packed end to end: 0x20 + 0x100 + 0x100 bytes make the region's 0x220.
const RomModule rom_wiping[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("1", 0x0000, 0x2000, 0),
    ROM_LOAD("2", 0x2000, 0x2000, 0),
    ROM_LOAD("3", 0x4000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("4", 0x0000, 0x1000, 0),
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("8", 0x0000, 0x1000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("7", 0x0000, 0x2000, 0),
    ROM_REGION(0x0220, MEMREGION_PROMS),
    ROM_LOAD("wip-g13.bin", 0x0000, 0x0020, 0),
    ROM_LOAD("wip-f4.bin", 0x0020, 0x0100, 0),
    ROM_LOAD("wip-e11.bin", 0x0120, 0x0100, 0),
    ROM_REGION(0x4000, MEMREGION_SOUND1),
    ROM_LOAD("rugr5c8", 0x0000, 0x2000, 0),
    ROM_LOAD("rugr6c9", 0x2000, 0x2000, 0),
    ROM_REGION(0x0200, MEMREGION_SOUND2),
    ROM_LOAD("wip-e8.bin", 0x0000, 0x0100, 0),
    ROM_LOAD("wip-e9.bin", 0x0100, 0x0100, 0),
    ROM_LIST_END(),
};
}  // namespace

// A const object at namespace scope is local to its file by default; extern makes the entry
// visible to a game list elsewhere.
extern const GameEntry driver_wiping = {"wiping", &driver_root, "wiping", "Wiping", "1982", "Nichibutsu",
                                        &machine_wiping, input_ports_wiping, nullptr, rom_wiping, 5};
extern const GameEntry driver_rugrats = {"wiping", &driver_wiping, "rugrats", "Rug Rats", "1983", "Nichibutsu",
                                         &machine_wiping_unknown_roms, input_ports_rugrats, nullptr, nullptr, 5};
