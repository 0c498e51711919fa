// Cheeky Mouse board: a Z80 at 2.5 MHz taking an IRQ each frame (the NMI
// when a coin goes in), a character layer over eight port-register sprites
// and a one-bit DAC. Game entry, machine description, maps, graphics
// layouts, ROM list and input ports. No checksums are known for these files;
// the loader checks names and lengths.
#include "drivers/cheekyms.h"

#include "boardvideo/cheekyms.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// Describes one Z80 board to the emulator core as constant tables, which make_cheekyms gathers
// into the machine that the game entry at the end names beside its ROM and input lists. Video and
// port writes go straight from the maps to the board's handlers. The coin bypasses the port map:
// this generator reads the third input port itself, once a frame, and picks the NMI when bit 0 is
// set, otherwise the IRQ. That bit rests at 0, so an idle frame gives the IRQ.
int32_t cheekyms_interrupt() { return (read_input_port(2) & 1) ? interrupt_gen_nmi() : interrupt_gen_irq(); }

namespace {

const ReadRange cheekyms_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x3000, 0x33FF, MAP_RAM},
    {0x3800, 0x3BFF, MAP_RAM},
    {},
};

// Video RAM is plain memory to reads but goes through a handler on writes. The 0x400 bytes match
// 32 by 32 characters of 8 pixels, the full 256 by 256 screen.
const WriteRange cheekyms_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x3000, 0x33FF, MAP_RAM},
    {0x3800, 0x3BFF, generic_videoram_w, &videoram, &videoram_size},
    {},
};

const PortReadRange cheekyms_readport[] = {
    {0x00, 0x00, read_input_port_0_r},
    {0x01, 0x01, read_input_port_1_r},
    {},
};

const PortWriteRange cheekyms_writeport[] = {
    {0x20, 0x3F, cheekyms_sprite_w},
    {0x40, 0x40, cheekyms_dac_w},
    {0x80, 0x80, cheekyms_control_w},
    {},
};

// Builds a square two-plane layout. Offsets count bits, and each plane fills one ROM: 256 * 8 * 8
// and 64 * 16 * 16 both give 16384 bits, or 0x800 bytes, where the second graphics ROM starts.
constexpr GraphicsLayout make_layout(uint16_t size, uint32_t total) {
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = 2;
    const uint32_t half = total * size * size;  // the second plane's bit offset
    // The plane order differs: characters take plane 0 from the first ROM, sprites from the
    // second. Swapping them would exchange colours 1 and 2 of the pixels.
    l.planeoffset[0] = size == 8 ? 0 : half;
    l.planeoffset[1] = size == 8 ? half : 0;
    // Rows are packed without gaps at one bit a pixel, so sprite row 3 starts at bit 48.
    for (uint32_t i = 0; i < size; i++) l.xoffset[i] = i, l.yoffset[i] = size * i;
    l.charincrement = size * size;
    return l;
}

constexpr GraphicsLayout charlayout = make_layout(8, 256);
constexpr GraphicsLayout spritelayout = make_layout(16, 64);

// Characters use 32 colour codes of 4 entries, 0 to 127; sprites start at 128 and add 16 * 4. The
// sum, 192, must agree with color_table_len below.
const GraphicsDecodeEntry cheekyms_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &charlayout, 0, 32},
    {MEMREGION_GFX2, 0, &spritelayout, 32 * 4, 16},
    {},
};

const DACConfig cheekyms_dac_interface = {1, {100}};

constexpr MachineDescription make_cheekyms() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 2500000, cheekyms_readmem, cheekyms_writemem, cheekyms_readport, cheekyms_writeport,
                       cheekyms_interrupt, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    // Limits are inclusive: 256 by 192 pixels, hiding 32 lines at the top and at the bottom.
    m.visible_area = {0, 255, 32, 223};
    m.gfxdecodeinfo = cheekyms_gfxdecodeinfo;
    m.total_colors = 192;
    m.color_table_len = 192;
    m.vh_init_palette = cheekyms_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = cheekyms_video_update;
    m.sound[0] = SoundSlot{SOUND_DAC, &cheekyms_dac_interface};
    return m;
}

using namespace port_templates;

// The four program ROMs fill 0x0000 to 0x1FFF, just the range mapped as ROM. The PROM region lacks
// the dispose flag of the graphics regions.
const RomModule rom_cheekyms[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("cm03.c5", 0x0000, 0x0800, 0),
    ROM_LOAD("cm04.c6", 0x0800, 0x0800, 0),
    ROM_LOAD("cm05.c7", 0x1000, 0x0800, 0),
    ROM_LOAD("cm06.c8", 0x1800, 0x0800, 0),
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("cm01.c1", 0x0000, 0x0800, 0),
    ROM_LOAD("cm02.c2", 0x0800, 0x0800, 0),
    ROM_REGION(0x1000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("cm07.n5", 0x0000, 0x0800, 0),
    ROM_LOAD("cm08.n6", 0x0800, 0x0800, 0),
    ROM_REGION(0x60, MEMREGION_PROMS),
    ROM_LOAD("cm.m8", 0x0000, 0x0020, 0),
    ROM_LOAD("cm.m9", 0x0020, 0x0020, 0),
    ROM_LOAD("cm.p3", 0x0040, 0x0020, 0),
    ROM_LIST_END(),
};

}  // namespace

// The order of the PORT_START groups sets the numbers given to read_input_port, so the coin group
// must stay third.
const InputPortTemplate input_ports_cheekyms[] = {
    PORT_START,
    label(0x03, 0x01, "Lives"),
    choice(0x00, "2"),
    choice(0x01, "3"),
    choice(0x02, "4"),
    choice(0x03, "5"),
    label(0x0C, 0x04, "Coinage"),
    choice(0x08, "2 Coins/1 Credit"),
    choice(0x04, "1 Coin/1 Credit"),
    choice(0x00, "1 Coin/2 Credits"),
    label(0x10, 0x10, "Cabinet"),
    choice(0x10, "Upright"),
    choice(0x00, "Cocktail"),
    label(0x20, 0x20, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x20, "On"),
    label(0xC0, 0x40, "Bonus Life"),
    choice(0x40, "3000"),
    choice(0x80, "4500"),
    choice(0xC0, "6000"),
    choice(0x00, "None"),

    PORT_START,
    bit(0x01, 0x01, IPT_START1),
    bit(0x02, 0x02, IPT_START2),
    bit(0x04, 0x04, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x08, 0x08, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0x10, 0x10, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x20, 0x20, IPT_JOYSTICK_RIGHT),
    bit(0x40, 0x40, IPT_JOYSTICK_LEFT),
    bit(0x80, 0x80, IPT_BUTTON1),

    PORT_START,
    bit(0x01, 0x00, IPT_COIN1 | IPF_IMPULSE | ipf_impulse_length(1)),
    LIST_END,
};

MachineDescription machine_cheekyms = make_cheekyms();

extern const GameEntry driver_cheekyms = {"cheekyms", &driver_root, "cheekyms", "Cheeky Mouse", "1980?",
                                          "Universal", &machine_cheekyms, input_ports_cheekyms, nullptr, rom_cheekyms,
                                          6 | GAME_COLOURS_WRONG | GAME_SOUND_INEXACT};
