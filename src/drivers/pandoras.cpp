// Pandora's Palace board: two M6809s at 3 MHz sharing RAM and video RAM and
// interrupting each other, a Z80 with one AY-3-8910, an I8039 playing
// samples through a DAC, one scrolling tilemap and 64 sprites with the
// Konami colour-PROM palette. No checksums are known for these files; the
// loader checks their names and lengths.
#include "drivers/pandoras.h"

#include "boardlogic/pandoras.h"
#include "boardvideo/konami_palette.h"
#include "boardvideo/pandoras.h"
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

// The offset goes unused and the result is 0 at any address. CPU B's read map uses it for 0x1E00,
// so the program gets a fixed value there.
uint32_t read_zero_r(uint32_t) { return 0; }

// This CPU has no input port in its read map; coins, joysticks and switches are read by CPU B, so
// their state has to reach A through the shared RAM. The second shared block sits at 0x6000 here
// and at 0xC000 in B's map. The empty entry ends the list.
const ReadRange pandoras_readmem_a[] = {
    {0x0000, 0x0FFF, pandoras_sharedram_r},
    {0x1000, 0x13FF, pandoras_colorram_r},
    {0x1400, 0x17FF, pandoras_videoram_r},
    {0x4000, 0x5FFF, MAP_ROM},
    {0x6000, 0x67FF, pandoras_sharedram2_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The optional fourth field names the pointer that goes with a range. B's map lists the same RAM
// handlers without pointers, since both CPUs work on one store, so removing a pointer here is not
// made good by the other map.
const WriteRange pandoras_writemem_a[] = {
    {0x0000, 0x0FFF, pandoras_sharedram_w, &pandoras_sharedram},
    {0x1000, 0x13FF, pandoras_colorram_w, &colorram},
    {0x1400, 0x17FF, pandoras_videoram_w, &videoram},
    {0x1800, 0x1807, pandoras_int_control_w},
    {0x1A00, 0x1A00, pandoras_scrolly_w},
    {0x1C00, 0x1C00, pandoras_z80_irq_trigger_w},
    {0x1E00, 0x1E00, write_sound_latch1_w},
    {0x2000, 0x2000, pandoras_cpub_firq_trigger_w},
    {0x2001, 0x2001, watchdog_kick_w},
    {0x4000, 0x5FFF, MAP_ROM},
    {0x6000, 0x67FF, pandoras_sharedram2_w, &pandoras_sharedram2},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Port numbers don't follow the addresses: 0x1A00, 0x1A01 and 0x1A02 read ports 3, 4 and 5, while
// 0x1A03 reads port 2. A port block added to or moved within input_ports_pandoras shifts these
// numbers and must be matched here.
const ReadRange pandoras_readmem_b[] = {
    {0x0000, 0x0FFF, pandoras_sharedram_r},
    {0x1000, 0x13FF, pandoras_colorram_r},
    {0x1400, 0x17FF, pandoras_videoram_r},
    {0x1800, 0x1800, read_input_port_0_r},
    {0x1A00, 0x1A00, read_input_port_3_r},
    {0x1A01, 0x1A01, read_input_port_4_r},
    {0x1A02, 0x1A02, read_input_port_5_r},
    {0x1A03, 0x1A03, read_input_port_2_r},
    {0x1C00, 0x1C00, read_input_port_1_r},
    {0x1E00, 0x1E00, read_zero_r},
    {0xC000, 0xC7FF, pandoras_sharedram2_r},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

// The FIRQ triggers cross over: B writes 0xA000 to reach A, and A writes 0x2000 to reach B. The
// interrupt control at 0x1800-0x1807 is the same handler at the same addresses in both maps, and
// either CPU can kick the watchdog.
const WriteRange pandoras_writemem_b[] = {
    {0x0000, 0x0FFF, pandoras_sharedram_w},
    {0x1000, 0x13FF, pandoras_colorram_w},
    {0x1400, 0x17FF, pandoras_videoram_w},
    {0x1800, 0x1807, pandoras_int_control_w},
    {0x8000, 0x8000, watchdog_kick_w},
    {0xA000, 0xA000, pandoras_cpua_firq_trigger_w},
    {0xC000, 0xC7FF, pandoras_sharedram2_w},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

const ReadRange pandoras_readmem_snd[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x2000, 0x23FF, MAP_RAM},
    {0x4000, 0x4000, read_sound_latch1_r},
    {0x6001, 0x6001, AY8910_data_0_r},
    {},
};

// Two latches form a chain: A's write at 0x1E00 fills latch 1, which this Z80 reads at 0x4000, and
// its own write at 0xA000 fills latch 2 for the I8039. The byte has to be in latch 2 before the
// I8039 reads it, so its order against the IRQ write at 0x8000 matters.
const WriteRange pandoras_writemem_snd[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x2000, 0x23FF, MAP_RAM},
    {0x6000, 0x6000, AY8910_address_0_w},
    {0x6002, 0x6002, AY8910_data_0_w},
    {0x8000, 0x8000, pandoras_i8039_irq_w},
    {0xA000, 0xA000, write_sound_latch2_w},
    {},
};

const ReadRange pandoras_i8039_readmem[] = {{0x0000, 0x0FFF, MAP_ROM}, {}};
const WriteRange pandoras_i8039_writemem[] = {{0x0000, 0x0FFF, MAP_ROM}, {}};
// The whole range of port numbers returns latch 2, so the address the I8039 program puts out for
// the read makes no difference.
const PortReadRange pandoras_i8039_readport[] = {{0x00, 0xFF, read_sound_latch2_r}, {}};
const PortWriteRange pandoras_i8039_writeport[] = {
    {I8039_P1, I8039_P1, dac0_unipolar_w}, {I8039_P2, I8039_P2, pandoras_i8039_port2_w}, {}};

// Packed pixels: the four planes are neighbouring bits, so a pixel takes 4 bits and a row 32.
// Pixel x = 3 of row 2 starts at bit 2 * 32 + 3 * 4 = 76. A tile is 32 bytes, and 512 of them fill
// the 0x4000 bytes of the GFX1 region.
constexpr GraphicsLayout make_tile_layout() {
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

// Stored mirrored: the offsets run from the far end.
constexpr GraphicsLayout make_sprite_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 192;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // Both axes count down in whole pixels while the plane bits keep their order. The top left
    // pixel is at 960 + 60 = bit 1020, the last 4-bit group of the 1024-bit sprite, and the bottom
    // right one is at bit 0.
    for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = 60 - 4 * i, l.yoffset[i] = 960 - 64 * i;
    l.charincrement = 1024;
    return l;
}

constexpr GraphicsLayout tile_layout = make_tile_layout();
constexpr GraphicsLayout sprite_layout = make_sprite_layout();

// Each of the 16 colour codes covers 16 table entries, with the sprites starting after the 256
// tile entries. Tile code 3 starts at entry 48 and sprite code 3 at 256 + 48 = 304.
const GraphicsDecodeEntry pandoras_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &tile_layout, 0, 16},
    {MEMREGION_GFX2, 0, &sprite_layout, 16 * 16, 16},
    {},
};

const DACConfig pandoras_dac_interface = {1, {50}};

// The slot numbers tie the CPUs to their ROM regions, cpu[0] to MEMREGION_CPU1 and so on up to
// cpu[3], so slots and regions must be reordered together.
constexpr MachineDescription make_pandoras() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, 3000000, pandoras_readmem_a, pandoras_writemem_a, nullptr, nullptr,
                       pandoras_interrupt_a, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6809, 3000000, pandoras_readmem_b, pandoras_writemem_b, nullptr, nullptr,
                       pandoras_interrupt_b, 1, nullptr, 0, nullptr};
    // The two sound CPUs get no interrupt from the frame timing. Theirs are asked for by writes:
    // CPU A's at 0x1C00 for the Z80, and the Z80's at 0x8000 for the I8039.
    m.cpu[2] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, pandoras_readmem_snd, pandoras_writemem_snd, nullptr,
                       nullptr, interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.cpu[3] = CpuSlot{CPU_I8039 | CPU_AUDIO_FLAG, 533333, pandoras_i8039_readmem, pandoras_i8039_writemem,
                       pandoras_i8039_readport, pandoras_i8039_writeport, interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // At 60 frames a second, 50 slices give each M6809 about 3000000 / 60 / 50 = 1000 cycles a
    // turn. With fewer slices, a CPU waiting for an answer in shared RAM would wait longer for the
    // other one to run.
    m.cpu_slices_per_frame = 50;
    m.init_machine = pandoras_machine_init;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    m.visible_area = {0, 32 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.gfxdecodeinfo = pandoras_gfxdecodeinfo;
    // The sizes follow the PROM region: 0x20 bytes for the 32 colours, then two 0x100-byte tables
    // for the 512 entries of the colour table, 0x220 bytes together.
    m.total_colors = 32;
    m.color_table_len = 16 * 16 + 16 * 16;
    m.vh_init_palette = konami_prom_palette_setup;
    m.vh_start = pandoras_video_start;
    m.vh_update = pandoras_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &pandoras_ay8910_interface};
    m.sound[1] = SoundSlot{SOUND_DAC, &pandoras_dac_interface};
    return m;
}

using namespace port_templates;

#define PANDORAS_UNKNOWN(mask) label(mask, mask, "Unknown"), choice(mask, "Off"), choice(0x00, "On")

// Each use opens a new port, so the two uses at the end of the list become ports 4 and 5. The
// default bits are set, which makes an input at rest read as 1 and a pressed one as 0.
#define PANDORAS_PLAYER(p)                                                                                 \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),              \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0xE0, 0xE0, IPT_UNUSED | IPF_IGNORED)

}  // namespace

// The position of each PORT_START block is the port number used in CPU B's read map. The second
// value of a label is its default and has to equal one of its choices: Cabinet starts at 0x00,
// Upright, although most switches here start with their bits set.
const InputPortTemplate input_ports_pandoras[] = {
    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COIN_LIST(4),

    PORT_START,
    label(0x03, 0x03, "Lives"),
    choice(0x03, "3"),
    choice(0x02, "4"),
    choice(0x01, "5"),
    choice(0x00, "7"),
    label(0x04, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x04, "Cocktail"),
    label(0x18, 0x18, "Bonus Life"),
    choice(0x18, "20k and every 60k"),
    choice(0x10, "30k and every 70k"),
    choice(0x08, "20k"),
    choice(0x00, "30k"),
    label(0x60, 0x60, "Difficulty"),
    choice(0x60, "Easy"),
    choice(0x40, "Normal"),
    choice(0x20, "Difficult"),
    choice(0x00, "Very Difficult"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    label(0x01, 0x01, "Freeze"),
    choice(0x01, "Off"),
    choice(0x00, "On"),
    PANDORAS_UNKNOWN(0x02),
    PANDORAS_UNKNOWN(0x04),
    PANDORAS_UNKNOWN(0x08),
    PANDORAS_UNKNOWN(0x10),
    PANDORAS_UNKNOWN(0x20),
    PANDORAS_UNKNOWN(0x40),
    PANDORAS_UNKNOWN(0x80),

    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0xC0, 0xC0, IPT_UNUSED | IPF_IGNORED),
    PANDORAS_PLAYER(IPF_PLAYER1),
    PANDORAS_PLAYER(IPF_PLAYER2),
    LIST_END,
};

#undef PANDORAS_UNKNOWN
#undef PANDORAS_PLAYER

MachineDescription machine_pandoras = make_pandoras();

namespace {

// Each program ends at 0xFFFF for the two M6809s, because that CPU fetches its vectors from the
// top of memory. The graphics regions are marked for disposal, so nothing may count on their raw
// bytes once the graphics have been decoded.
const RomModule rom_pandoras[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("pand_j13.cpu", 0x8000, 0x2000, 0),
    ROM_LOAD("pand_j12.cpu", 0xA000, 0x2000, 0),
    ROM_LOAD("pand_j10.cpu", 0xC000, 0x2000, 0),
    ROM_LOAD("pand_j9.cpu", 0xE000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("pand_j5.cpu", 0xE000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU3),
    ROM_LOAD("pand_6c.snd", 0x0000, 0x2000, 0),
    ROM_REGION(0x1000, MEMREGION_CPU4),
    ROM_LOAD("pand_7e.snd", 0x0000, 0x1000, 0),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("pand_a18.cpu", 0x0000, 0x2000, 0),
    ROM_LOAD("pand_a19.cpu", 0x2000, 0x2000, 0),
    ROM_REGION(0x6000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("pand_j18.cpu", 0x0000, 0x2000, 0),
    ROM_LOAD("pand_j17.cpu", 0x2000, 0x2000, 0),
    ROM_LOAD("pand_j16.cpu", 0x4000, 0x2000, 0),
    ROM_REGION(0x0220, MEMREGION_PROMS),
    ROM_LOAD("pandora.2a", 0x0000, 0x0020, 0),
    ROM_LOAD("pandora.17g", 0x0020, 0x0100, 0),
    ROM_LOAD("pandora.16b", 0x0120, 0x0100, 0),
    ROM_LIST_END(),
};

}  // namespace

// A const object at namespace scope is private to its file by default; the extern lets other files
// link to this entry. The null field means that the game needs no init function of its own.
extern const GameEntry driver_pandoras = {"pandoras",       &driver_root,        "pandoras", "Pandora's Palace",
                                          "1984",           "Konami/Interlogic", &machine_pandoras,
                                          input_ports_pandoras, nullptr, rom_pandoras, 6 | GAME_NO_COCKTAIL_FLIP};
