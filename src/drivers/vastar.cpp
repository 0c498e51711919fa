// Vastar (1983): a main Z80 with two scrolled character backgrounds, a
// foreground and 32 sprites, and a second Z80 that reads the inputs and
// drives an AY-3-8910 through 256 bytes of shared RAM. Set 2's files
// follow the "<game>.<region>.<n>" scheme, checked by length.
#include "drivers/vastar.h"

#include "boardvideo/vastar.h"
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

// Two Z80s meet in 256 bytes of shared RAM: the main one sees them at 0xF000, the second at
// 0x4000, and both go through the same pair of handlers. The main map has no input addresses, so
// players, coins and switches reach the game program through that RAM. Video RAM is read back as
// plain memory here, while 0xC000 has no read row at all. The empty row ends the table, so a new
// range must go before it.
const ReadRange readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {0x8800, 0x8FFF, MAP_RAM},
    {0x9000, 0x93FF, MAP_RAM},
    {0x9800, 0x9FFF, MAP_RAM},
    {0xC400, 0xCFFF, MAP_RAM},
    {0xE000, 0xE000, MAP_RAM},
    {0xF000, 0xF0FF, vastar_sharedram_r},
    {0xF100, 0xF7FF, MAP_RAM},
    {},
};

// The pointer in a row receives the base of that range, which is how the video code finds the
// board's RAM. The background ranges go through handlers; the three foreground ranges are plain
// RAM, so no function is called when they change. Shared RAM gets its base from this table alone,
// and the second Z80's rows depend on it.
const WriteRange writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x83FF, vastar_bg1_attr_w, &vastar_bg1_attr},
    {0x8800, 0x8BFF, generic_videoram_w, &videoram, &videoram_size},
    {0x8C00, 0x8FFF, generic_colorram_w, &colorram},
    {0x9000, 0x93FF, vastar_bg2_attr_w, &vastar_bg2_attr},
    {0x9800, 0x9BFF, vastar_bg2_videoram_w, &vastar_bg2_videoram},
    {0x9C00, 0x9FFF, vastar_bg2_colorram_w, &vastar_bg2_colorram},
    {0xC000, 0xC000, MAP_RAM, &vastar_sprite_priority},
    {0xC400, 0xC7FF, MAP_RAM, &vastar_fg_colorram},
    {0xC800, 0xCBFF, MAP_RAM, &vastar_fg_attr},
    {0xCC00, 0xCFFF, MAP_RAM, &vastar_fg_videoram},
    {0xE000, 0xE000, MAP_RAM},
    {0xF000, 0xF0FF, vastar_sharedram_w, &vastar_sharedram},
    {0xF100, 0xF7FF, MAP_RAM},
    {},
};

// Port 0 belongs to the interrupt enable latch, which goes with the NMI generator in make_machine.
// Port 2 controls the second Z80.
const PortWriteRange writeport[] = {
    {0x00, 0x00, irq_enable_latch_w},
    {0x02, 0x02, vastar_hold_cpu2_w},
    {},
};

// The input addresses are not in port order: 0x8000 reads port 1 (player 2), 0x8040 reads port 0
// (player 1) and 0x8080 reads port 2 (coins and starts). Reordering the input list would swap the
// controls.
const ReadRange cpu2_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x4000, 0x40FF, vastar_sharedram_r},
    {0x8000, 0x8000, read_input_port_1_r},
    {0x8040, 0x8040, read_input_port_0_r},
    {0x8080, 0x8080, read_input_port_2_r},
    {},
};

// Shared RAM is the second Z80's sole writable memory, so its variables and stack live in the
// bytes the main Z80 can also change. The row names no base pointer because the main map already
// sets it.
const WriteRange cpu2_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x4000, 0x40FF, vastar_sharedram_w},
    {},
};

// The AY register must be selected through port 0x00 before it is read here. Registers 14 and 15
// are the chip's two I/O ports and return the dip switches.
const PortReadRange cpu2_readport[] = {
    {0x02, 0x02, AY8910_data_0_r},
    {},
};

const PortWriteRange cpu2_writeport[] = {
    {0x00, 0x00, AY8910_address_0_w},
    {0x01, 0x01, AY8910_data_0_w},
    {},
};

// A character takes 16 bytes and a byte holds four pixels, one nibble per plane. 512 characters of
// 16 bytes fill the 0x2000 bytes of a character region exactly.
constexpr GraphicsLayout charlayout = [] {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 512, l.planes = 2;
    l.planeoffset[0] = 0, l.planeoffset[1] = 4;
    // The right half of a row lies eight bytes after the left half. Pixel 5 of row 2 is at bit 65
    // + 16 = 81 in plane 0 and at bit 85 in plane 1.
    for (uint32_t i = 0; i < 4; i++) l.xoffset[i] = i, l.xoffset[4 + i] = 64 + i;
    for (uint32_t i = 0; i < 8; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 128;
    return l;
}();

// Builds both sprite shapes from the character's nibble format. A band of eight rows is four
// 8-byte columns, 32 bytes in all, and the bands follow one another, so the height must be a
// multiple of eight.
constexpr GraphicsLayout sprite_layout(uint32_t total, uint32_t height) {
    GraphicsLayout l;
    l.width = 16, l.height = height, l.total = total, l.planes = 2;
    l.planeoffset[0] = 0, l.planeoffset[1] = 4;
    for (uint32_t i = 0; i < 4; i++)
        l.xoffset[i] = i, l.xoffset[4 + i] = 64 + i, l.xoffset[8 + i] = 128 + i, l.xoffset[12 + i] = 192 + i;
    for (uint32_t i = 0; i < height; i++) l.yoffset[i] = 256 * (i / 8) + 8 * (i % 8);
    // 512 bits for 16 rows and 1024 for 32, which keeps the step equal to the bands used.
    l.charincrement = 512 * height / 16;
    return l;
}

// Both layouts cover the same 0x4000 bytes: 256 sprites of 64 bytes or 128 of 128 bytes. Tall
// sprite n is therefore small sprite 2n on top of small sprite 2n + 1.
constexpr GraphicsLayout spritelayout = sprite_layout(256, 16);
constexpr GraphicsLayout tallspritelayout = sprite_layout(128, 32);

// Region 0x8A is decoded twice, once for each sprite height. The 64 colour codes of four pens need
// 256 table entries, the color_table_len set below. The region numbers must match those in the ROM
// lists.
const GraphicsDecodeEntry gfxdecode[] = {
    {0x89, 0, &charlayout, 0, 64},
    {0x8A, 0, &spritelayout, 0, 64},
    {0x8A, 0, &tallspritelayout, 0, 64},
    {0x8B, 0, &charlayout, 0, 64},
    {0x8C, 0, &charlayout, 0, 64},
    {},
};

// The chip's two I/O ports read input ports 3 and 4, the dip banks, so the switches are reached
// through the AY and not through a memory address.
const AY8910Config ay8910_interface = {1, 1500000, {50}, {read_input_port_3_r}, {read_input_port_4_r}, {}, {}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    // One NMI a frame. A Z80 cannot mask an NMI with its DI instruction.
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, readmem, writemem, nullptr, writeport, interrupt_gen_nmi, 1, nullptr, 0, nullptr};
    // Four maskable interrupts a frame, or 240 a second, pace the input and sound program.
    m.cpu[1] = CpuSlot{CPU_Z80, 3072000, cpu2_readmem, cpu2_writemem, cpu2_readport, cpu2_writeport, interrupt_gen_irq,
                       4, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // Ten slices give each Z80 about 5120 cycles (3072000 / 60 / 10) before the other runs. With
    // fewer slices, a program waiting on shared RAM would see the other's answer later.
    m.cpu_slices_per_frame = 10;
    m.init_machine = vastar_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfxdecode;
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = vastar_palette_init;
    m.video_attributes = 0;
    m.vh_start = vastar_vh_start;
    m.vh_stop = vastar_vh_stop;
    m.vh_update = vastar_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    return m;
}

using namespace port_templates;

// Expands to one whole input port. The argument is a player flag, 0 for the first player, ORed
// into each control. A default of 0x00 makes a released control read as 0.
#define PLAYER(p)                                                                                              \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_LEFT | WAY4 | (p)), bit(0x02, 0x00, IPT_JOYSTICK_RIGHT | WAY4 | (p)), \
        bit(0x04, 0x00, IPT_JOYSTICK_UP | WAY4 | (p)), bit(0x08, 0x00, IPT_JOYSTICK_DOWN | WAY4 | (p)),        \
        bit(0x10, 0x00, IPT_BUTTON1 | (p)), bit(0x20, 0x00, IPT_BUTTON2 | (p)), bit(0xC0, 0x00, IPT_UNKNOWN)

}  // namespace

// Both game entries point at this one object, which is not const, so a change made for one set
// also holds for the other.
MachineDescription machine_vastar = make_machine();

// Active high. Ports 0 and 1 the players, port 2 the coins and starts,
// ports 3 and 4 the switches read through the AY's ports.
const InputPortTemplate input_ports_vastar[] = {
    PLAYER(0),
    PLAYER(IPF_PLAYER2),
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_COIN2), bit(0x04, 0x00, IPT_COIN3), bit(0x08, 0x00, IPT_START1),
    bit(0x10, 0x00, IPT_START2), bit(0xE0, 0x00, IPT_UNKNOWN),

    PORT_START,
    label(0x03, 0x03, "Lives"), choice(0x03, "3"), choice(0x02, "4"), choice(0x01, "5"), choice(0x00, "6"),
    label(0x04, 0x04, "Unknown"), choice(0x00, "Off"), choice(0x04, "On"),
    label(0x08, 0x08, "Show Author Credits"), choice(0x08, "No"), choice(0x00, "Yes"),
    label(0x10, 0x10, "Slow Motion", IPF_CHEAT_ONLY), keys(KEY_SEQ_END, KEY_SEQ_END), choice(0x10, "Off"),
    choice(0x00, "On"),
    label(0x20, 0x20, "Unknown"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0x40, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x40, "Cocktail"),
    label(0x80, 0x80, "Freeze"), choice(0x80, "Off"), choice(0x00, "On"),

    PORT_START,
    label(0x07, 0x07, "Coin A"), choice(0x02, "2 Coins/1 Credit"), choice(0x01, "3 Coins/2 Credits"),
    choice(0x07, "1 Coin/1 Credit"), choice(0x06, "1 Coin/2 Credits"), choice(0x05, "1 Coin/3 Credits"),
    choice(0x04, "1 Coin/4 Credits"), choice(0x03, "1 Coin/6 Credits"), choice(0x00, "Free Play"),
    label(0x38, 0x38, "Coin B"), choice(0x00, "5 Coins/1 Credit"), choice(0x08, "4 Coins/1 Credit"),
    choice(0x10, "3 Coins/1 Credit"), choice(0x18, "2 Coins/1 Credit"), choice(0x38, "1 Coin/1 Credit"),
    choice(0x20, "3 Coins/4 Credits"), choice(0x30, "1 Coin/2 Credits"), choice(0x28, "1 Coin/3 Credits"),
    label(0x40, 0x40, "Unknown"), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x80, "Unknown"), choice(0x00, "Off"), choice(0x80, "On"),
    LIST_END,
};

#undef PLAYER

namespace {

// The processor regions span the full 64 KB address space, but the files fill just the parts
// mapped as ROM: 32 KB for the main Z80 and 8 KB for the second. The last argument of a load is
// the file's checksum.
const RomModule rom_vastar[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("e_f4.rom", 0x0000, 0x1000, 0x45fa5075), ROM_LOAD("e_k4.rom", 0x1000, 0x1000, 0x84531982),
    ROM_LOAD("e_h4.rom", 0x2000, 0x1000, 0x94a4f778), ROM_LOAD("e_l4.rom", 0x3000, 0x1000, 0x40e4d57b),
    ROM_LOAD("e_j4.rom", 0x4000, 0x1000, 0xbd607651), ROM_LOAD("e_n4.rom", 0x5000, 0x1000, 0x7a3779a4),
    ROM_LOAD("e_n7.rom", 0x6000, 0x1000, 0x31b6be39), ROM_LOAD("e_n5.rom", 0x7000, 0x1000, 0xf63f0e78),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("e_f2.rom", 0x0000, 0x1000, 0x713478d8), ROM_LOAD("e_j2.rom", 0x1000, 0x1000, 0xe4535442),
    ROM_REGION(0x2000, 0x89 | MEMREGION_DISPOSE),
    ROM_LOAD("c_c9.rom", 0x0000, 0x2000, 0x34f067b6),
    ROM_REGION(0x4000, 0x8A | MEMREGION_DISPOSE),
    ROM_LOAD("c_f7.rom", 0x0000, 0x2000, 0xedbf3b13), ROM_LOAD("c_f9.rom", 0x2000, 0x2000, 0x8f309e22),
    ROM_REGION(0x2000, 0x8B | MEMREGION_DISPOSE),
    ROM_LOAD("c_n4.rom", 0x0000, 0x2000, 0xb5f9c866),
    ROM_REGION(0x2000, 0x8C | MEMREGION_DISPOSE),
    ROM_LOAD("c_s4.rom", 0x0000, 0x2000, 0xc9fbbfc9),
    ROM_REGION(0x0400, MEMREGION_PROMS),
    ROM_LOAD("tbp24s10.6p", 0x0000, 0x0100, 0xa712d73a), ROM_LOAD("tbp24s10.6s", 0x0100, 0x0100, 0x0a7d48ec),
    ROM_LOAD("tbp24s10.6m", 0x0200, 0x0100, 0x4c3db907), ROM_LOAD("tbp24s10.8n", 0x0300, 0x0100, 0xb5297a3b),
    ROM_LIST_END(),
};

// Sizes and offsets must stay the same as in set 1, since both sets share the machine and its
// layouts. The checksums are 0 because the files are checked by length. In the names, 81 and 82
// are the two programs, 91 the PROMs and the rest graphics regions.
const RomModule rom_vastar2[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("vastar2.81.0", 0x0000, 0x1000, 0), ROM_LOAD("vastar2.81.1", 0x1000, 0x1000, 0),
    ROM_LOAD("vastar2.81.2", 0x2000, 0x1000, 0), ROM_LOAD("vastar2.81.3", 0x3000, 0x1000, 0),
    ROM_LOAD("vastar2.81.4", 0x4000, 0x1000, 0), ROM_LOAD("vastar2.81.5", 0x5000, 0x1000, 0),
    ROM_LOAD("vastar2.81.6", 0x6000, 0x1000, 0), ROM_LOAD("vastar2.81.7", 0x7000, 0x1000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("vastar2.82.0", 0x0000, 0x1000, 0), ROM_LOAD("vastar2.82.1", 0x1000, 0x1000, 0),
    ROM_REGION(0x2000, 0x89 | MEMREGION_DISPOSE),
    ROM_LOAD("vastar2.89.0", 0x0000, 0x2000, 0),
    ROM_REGION(0x4000, 0x8A | MEMREGION_DISPOSE),
    ROM_LOAD("vastar2.8a.0", 0x0000, 0x2000, 0), ROM_LOAD("vastar2.8a.1", 0x2000, 0x2000, 0),
    ROM_REGION(0x2000, 0x8B | MEMREGION_DISPOSE),
    ROM_LOAD("vastar2.8b.0", 0x0000, 0x2000, 0),
    ROM_REGION(0x2000, 0x8C | MEMREGION_DISPOSE),
    ROM_LOAD("vastar2.8c.0", 0x0000, 0x2000, 0),
    ROM_REGION(0x0400, MEMREGION_PROMS),
    ROM_LOAD("vastar2.91.0", 0x0000, 0x0100, 0), ROM_LOAD("vastar2.91.1", 0x0100, 0x0100, 0),
    ROM_LOAD("vastar2.91.2", 0x0200, 0x0100, 0), ROM_LOAD("vastar2.91.3", 0x0300, 0x0100, 0),
    ROM_LIST_END(),
};

}  // namespace

// A const object at namespace scope is local to its source file by default; extern makes the entry
// visible to the rest of the program.
extern const GameEntry driver_vastar = {"vastar", &driver_root, "vastar", "Vastar (set 1)", "1983", "Sesame Japan",
                                        &machine_vastar, input_ports_vastar, nullptr, rom_vastar, 0x205};
// Naming driver_vastar as parent makes this a clone. It shares the machine and inputs and differs
// in its ROM list.
extern const GameEntry driver_vastar2 = {"vastar", &driver_vastar, "vastar2", "Vastar (set 2)", "1983",
                                         "Sesame Japan", &machine_vastar, input_ports_vastar, nullptr, rom_vastar2,
                                         0x205};
