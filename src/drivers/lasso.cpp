// Lasso: SNK's three-6502 board with a one-bit bitmap. No checksums are
// known for these files; the loader checks names and lengths.
#include "drivers/lasso.h"

#include "boardvideo/lasso.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Describes a board on which three 6502s cooperate through memory. The first CPU exchanges data
// with the second through 2 KB of shared RAM and sends commands to the third through a sound
// latch. The second CPU has the bitmap in its address space, while tiles and sprites belong to the
// first. make_machine joins the maps, layouts and interrupt generators, and the game entry adds
// the inputs and ROM list.
const ReadRange a_readmem[] = {
    {0x0000, 0x03FF, MAP_RAM},          {0x0400, 0x0BFF, MAP_RAM},          {0x0C00, 0x0C7F, MAP_RAM},
    {0x1000, 0x17FF, MAP_RAM},          {0x1804, 0x1804, read_input_port_0_r}, {0x1805, 0x1805, read_input_port_1_r},
    {0x1806, 0x1806, read_input_port_2_r}, {0x1807, 0x1807, read_input_port_3_r}, {0x8000, 0xFFFF, MAP_ROM},
    {},
};
// The row at 0x1000 sets lasso_shared_ram, the memory behind the second CPU's handlers. Tile and
// sprite RAM publish a base pointer but no size. A write to 0x1800 is the command to the sound
// CPU; 0x1801, 0x1802 and 0x1806 accept writes and drop them.
const WriteRange a_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x0400, 0x0BFF, MAP_RAM, &videoram},
    {0x0C00, 0x0C7F, MAP_RAM, &spriteram},
    {0x1000, 0x17FF, MAP_RAM, &lasso_shared_ram},
    {0x1800, 0x1800, write_sound_latch1_w},
    {0x1801, 0x1802, MAP_NOP},
    {0x1806, 0x1806, MAP_NOP},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};
// The shared RAM appears here at 0x0000, so what the first CPU writes at 0x1234 is read at 0x0234.
// A 6502 keeps its zero page and stack in 0x0000-0x01FF, which means this CPU's own working memory
// is also visible to the first CPU at 0x1000-0x11FF.
const ReadRange b_readmem[] = {
    {0x0000, 0x07FF, lasso_shared_ram_r}, {0x2000, 0x3FFF, MAP_RAM}, {0x8000, 0x8FFF, MAP_ROM},
    {0xF000, 0xFFFF, MAP_ROM},          {},
};
// The bitmap is 0x2000 bytes, or 65536 bits: one bit for each pixel of a 256 by 256 screen.
const WriteRange b_writemem[] = {
    {0x0000, 0x07FF, lasso_shared_ram_w}, {0x2000, 0x3FFF, MAP_RAM, &lasso_bitmap_ram}, {0x8000, 0x8FFF, MAP_ROM},
    {0xF000, 0xFFFF, MAP_ROM},          {},
};
// The RAM is just large enough for the 6502's zero page and stack. Commands arrive by reading the
// latch at 0xB004.
const ReadRange sound_readmem[] = {
    {0x0000, 0x01FF, MAP_RAM}, {0x5000, 0x7FFF, MAP_ROM}, {0xB004, 0xB004, read_sound_latch1_r},
    {0xF000, 0xFFFF, MAP_ROM}, {},
};
const WriteRange sound_writemem[] = {
    {0x0000, 0x01FF, MAP_RAM}, {0x7000, 0x7FFF, MAP_ROM}, {0xF000, 0xFFFF, MAP_ROM}, {},
};

// Plane 1 lies 0x10000 bits, or 0x2000 bytes, after plane 0, which is where the second graphics
// file is loaded. The 256 tiles use the first 0x800 bytes of each file.
constexpr GraphicsLayout charlayout = [] {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 256, l.planes = 2;
    l.planeoffset[0] = 0, l.planeoffset[1] = 0x10000;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}();
// Sprites start at byte 0x800 of each file, straight after the tiles, and 64 of them at 32 bytes
// take another 0x800.
constexpr GraphicsLayout spritelayout = [] {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 64, l.planes = 2;
    l.planeoffset[0] = 0x4000, l.planeoffset[1] = 0x14000;
    // The 8x8 blocks are stored top left, top right, bottom left, bottom right: 64 bits to the
    // right half and 128 to the lower half.
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i, l.xoffset[8 + i] = 64 + i;
        l.yoffset[i] = 8 * i, l.yoffset[8 + i] = 128 + 8 * i;
    }
    l.charincrement = 256;
    return l;
}();

// Tiles and sprites share the same sixteen sets of four colours, entries 0-63.
const GraphicsDecodeEntry lasso_gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &charlayout, 0, 16},
    {int(MEMREGION_GFX1), 0, &spritelayout, 0, 16},
    {},
};

// No map row reaches the chip: it stays silent.
const AY8910Config ay8910_interface = {1, 2000000, {100}, {}, {}, {}, {}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    // lasso_vblank_interrupt is called twice a frame on this CPU; the second CPU gets no generated
    // interrupts and the sound CPU one IRQ.
    m.cpu[0] = CpuSlot{CPU_M6502, 4000000, a_readmem, a_writemem, nullptr, nullptr, lasso_vblank_interrupt, 2,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6502, 4000000, b_readmem, b_writemem, nullptr, nullptr, interrupt_gen_none, 1,
                       nullptr, 0, nullptr};
    m.cpu[2] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, 4000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // Many slices keep the two CPUs that share RAM close in step: 4000000 / 60 / 500 is about 133
    // cycles for each turn. With few slices, one CPU could wait a large part of a frame for the
    // other's answer.
    m.cpu_slices_per_frame = 500;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 0, 239};
    m.gfxdecodeinfo = lasso_gfxdecodeinfo;
    // One more than the 64 colours of the tile and sprite sets, so entry 64 lies outside both.
    m.total_colors = 65;
    m.color_table_len = 65;
    m.vh_init_palette = lasso_palette_init;
    m.vh_update = lasso_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    return m;
}

using namespace port_templates;

// All bits idle at 0 and read 1 when pressed.
#define PLAYER(p)                                                                                               \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_RIGHT | (p)), bit(0x02, 0x00, IPT_JOYSTICK_LEFT | (p)),            \
        bit(0x04, 0x00, IPT_JOYSTICK_UP | (p)), bit(0x08, 0x00, IPT_JOYSTICK_DOWN | (p)),                       \
        bit(0x10, 0x00, IPT_BUTTON1 | (p)), bit(0x20, 0x00, IPT_BUTTON2 | (p)), bit(0xC0, 0x00, IPT_UNUSED)

// Holds a coin or service press for one frame, however long the key is down.
constexpr uint32_t PULSE = IPF_IMPULSE | ipf_impulse_length(1);

}  // namespace

// The last port mixes polarities: service and coin idle at 1, the start buttons at 0. The switch
// byte in port 2 defaults to 0xFF.
const InputPortTemplate input_ports_lasso[] = {
    PLAYER(0), PLAYER(IPF_PLAYER2),
    PORT_START, label(0x01, 0x01, "Cabinet"), choice(0x01, "Upright"), choice(0x00, "Cocktail"),
    label(0x0E, 0x0E, "Coinage"), choice(0x02, "2 Coins/1 Credit"), choice(0x0E, "1 Coin/1 Credit"),
    choice(0x08, "1 Coin/2 Credits"), choice(0x04, "1 Coin/3 Credits"), choice(0x0C, "1 Coin/6 Credits"),
    label(0x30, 0x30, "Lives"), choice(0x30, "3"), choice(0x10, "4"), choice(0x20, "5"),
    label(0x40, 0x40, "Unknown"), choice(0x40, "Off"), choice(0x00, "On"), label(0x80, 0x80, "Show Instructions"),
    choice(0x00, "No"), choice(0x80, "Yes"),
    PORT_START, bit(0x0F, 0x00, IPT_UNKNOWN), bit(0x10, 0x10, IPT_SERVICE1 | PULSE), bit(0x20, 0x20, IPT_COIN1 | PULSE),
    bit(0x40, 0x00, IPT_START2), bit(0x80, 0x00, IPT_START1),
    LIST_END,
};

#undef PLAYER

MachineDescription machine_lasso = make_machine();

namespace {

// ROM_RELOAD maps the file just loaded a second time, so each must directly follow its file. A
// 6502 fetches its reset and interrupt vectors from 0xFFFA-0xFFFF, so each CPU needs ROM at the
// top: wm4, wm5 and wma provide it.
const RomModule rom_lasso[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("wm3", 0x8000, 0x2000, 0), ROM_RELOAD(0xC000, 0x2000),
    ROM_LOAD("wm4", 0xE000, 0x2000, 0), ROM_RELOAD(0xA000, 0x2000),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("wm5", 0xF000, 0x1000, 0), ROM_RELOAD(0x8000, 0x1000),
    ROM_REGION(0x10000, MEMREGION_CPU3), ROM_LOAD("wmc", 0x5000, 0x1000, 0), ROM_LOAD("wmb", 0x6000, 0x1000, 0),
    ROM_LOAD("wma", 0x7000, 0x1000, 0), ROM_RELOAD(0xF000, 0x1000),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("wm1", 0x0000, 0x2000, 0),
    ROM_LOAD("wm2", 0x2000, 0x2000, 0),
    ROM_REGION(0x40, MEMREGION_PROMS), ROM_LOAD("82s123.69", 0x00, 0x20, 0), ROM_LOAD("82s123.70", 0x20, 0x20, 0),
    ROM_LIST_END(),
};

}  // namespace

extern const GameEntry driver_lasso = {"lasso", &driver_root, "lasso", "Lasso", "1982", "SNK", &machine_lasso,
                                       input_ports_lasso, nullptr, rom_lasso, 0x2A5};
