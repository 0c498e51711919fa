// Sky Chuter board: a 6502 at 2.5 MHz with a coloured 32 x 32 character
// screen and no sound. Game entry, machine description, maps, graphics
// layout, ROM list and input ports. No checksums are known for these files;
// the loader checks names and lengths.
#include "drivers/skychut.h"

#include "boardvideo/skychut.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// Describes the board as tables for the emulator core: the memory maps, character layout and
// interrupt generator go into make_skychut, and the game entry at the end joins its result with
// the ROM list and input ports. The generator runs once a frame and chooses by bit 0 of input port
// 2, the coin: set gives the NMI, clear gives the IRQ. Program writes to character and colour RAM
// pass through handlers, and skychut_vh_update makes the picture.
int32_t skychut_interrupt() { return (read_input_port(2) & 1) ? interrupt_gen_nmi() : interrupt_gen_irq(); }

namespace {

// The two input addresses are crossed: 0xA200 reads port 1 (the switches) and 0xA300 reads port 0
// (the controls). The empty row ends the table.
const ReadRange skychut_readmem[] = {
    {0x0000, 0x02FF, MAP_RAM},
    {0x1000, 0x2FFF, MAP_ROM},
    {0x4000, 0x4400, MAP_RAM},
    {0x4800, 0x4BFF, MAP_RAM},
    {0x5000, 0x53FF, MAP_RAM},
    {0xA200, 0xA200, read_input_port_1_r},
    {0xA300, 0xA300, read_input_port_0_r},
    {0xFC00, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange skychut_writemem[] = {
    {0x0000, 0x02FF, MAP_RAM},
    {0x1000, 0x2FFF, MAP_ROM},
    {0x5000, 0x53FF, MAP_RAM},
    {0x4800, 0x4BFF, skychut_colorram_w, &colorram},
    {0x4000, 0x4400, generic_videoram_w, &videoram, &videoram_size},
    {0xA100, 0xA1FF, MAP_RAM},
    {0xA400, 0xA400, skychut_flip_w},
    {0xFC00, 0xFFFF, MAP_ROM},
    {},
};

// One bit a pixel, stored column by column.
constexpr GraphicsLayout make_charlayout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 256;
    l.planes = 1;
    // Pixel x comes from byte x, and row y from bit offset 7 - y within that byte: pixel (2, 0) is
    // bit 2 * 8 + 7 = 23. A character takes 64 bits, so 256 of them fill the 0x800 bytes of the
    // graphics region.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 8 * i, l.yoffset[i] = 7 - i;
    l.charincrement = 64;
    return l;
}

constexpr GraphicsLayout charlayout = make_charlayout();

const GraphicsDecodeEntry skychut_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &charlayout, 0, 7},
    {},
};

constexpr MachineDescription make_skychut() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6502, 2500000, skychut_readmem, skychut_writemem, nullptr, nullptr, skychut_interrupt, 1,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    // Both ends count, so 224 of the 256 lines show: character rows 2 to 29.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = skychut_gfxdecodeinfo;
    m.total_colors = 7;
    m.color_table_len = 12;
    m.vh_init_palette = skychut_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = skychut_vh_update;
    return m;
}

// The file at 0x1C00 is loaded again at 0xFC00 because the 6502 fetches its NMI, reset and IRQ
// vectors from 0xFFFA-0xFFFF; without the copy the CPU would have no start address.
const RomModule rom_skychut[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("sc1d", 0x1000, 0x0400, 0),
    ROM_LOAD("sc2d", 0x1400, 0x0400, 0),
    ROM_LOAD("sc3d", 0x1800, 0x0400, 0),
    ROM_LOAD("sc4d", 0x1C00, 0x0400, 0),
    ROM_RELOAD(0xFC00, 0x0400),
    ROM_LOAD("sc5a", 0x2000, 0x0400, 0),
    ROM_LOAD("sc6e", 0x2400, 0x0400, 0),
    ROM_LOAD("sc7", 0x2800, 0x0400, 0),
    ROM_LOAD("sc8d", 0x2C00, 0x0400, 0),
    ROM_REGION(0x0800, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("sc9d", 0x0000, 0x0400, 0),
    ROM_LOAD("sc10d", 0x0400, 0x0400, 0),
    ROM_LIST_END(),
};

using namespace port_templates;

}  // namespace

// A port's place in the list is its number, so the coin has to stay third: skychut_interrupt reads
// port 2. The impulse keeps a held coin key from asking for an NMI on frame after frame.
const InputPortTemplate input_ports_skychut[] = {
    PORT_START,
    bit(0x01, 0x00, IPT_START1),
    bit(0x02, 0x00, IPT_START2),
    bit(0x04, 0x00, IPT_BUTTON1),
    bit(0x08, 0x00, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x10, 0x00, IPT_JOYSTICK_RIGHT),
    bit(0x20, 0x00, IPT_JOYSTICK_LEFT),
    bit(0x40, 0x00, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x80, 0x00, IPT_JOYSTICK_LEFT | IPF_PLAYER2),

    PORT_START,
    label(0x03, 0x00, "Lives"),
    choice(0x00, "3"),
    choice(0x01, "4"),
    choice(0x02, "5"),

    PORT_START,
    bit(0x01, 0x00, IPT_COIN1 | IPF_IMPULSE | ipf_impulse_length(1)),
    LIST_END,
};

MachineDescription machine_skychut = make_skychut();

// A const object at namespace scope is local to its file unless declared extern.
extern const GameEntry driver_skychut = {"skychut", &driver_root, "skychut", "Sky Chuter", "1980", "Irem",
                                         &machine_skychut, input_ports_skychut, nullptr, rom_skychut,
                                         GAME_COLOURS_WRONG};
