// Dig Dug board: three Z80s sharing one RAM, one custom I/O chip, 1-bit
// characters over background maps from a ROM, 16 x 16 and 32 x 32 sprites
// and the Namco 3-voice wavetable sound. Game entries, machine description,
// maps, graphics, ROM lists and input ports.
#include "boardlogic/digdug.h"
#include "boardvideo/digdug.h"
#include "boardvideo/namco_layouts.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/namco3z80_ports.h"
#include "soundchips/namco.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

namespace {

// Ties four game sets to one machine description and one table of input ports. CPU 0 reads the
// shared RAM directly, CPUs 1 and 2 read it through a handler, and writes from the three go
// through digdug_shared_ram_w. CPU 0 can also reach the interrupt enables of the other two and
// their reset through the latches from 0x6820. Graphics layouts, colour ranges and ROM region
// sizes depend on one another, so a change in one has to be carried to the rest. VORN_GAME finally
// joins each ROM list to the machine and the ports.
const ReadRange digdug_readmem_cpu0[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x7000, 0x700F, digdug_io_data_r},
    {0x7100, 0x7100, digdug_io_command_r},
    {0x8000, 0x9FFF, MAP_RAM},  // the shared RAM is CPU 0's own
    {},
};

// The digdug_shared_ram_w row spans 0x8000 to 0x9FFF and comes first, so the RAM rows inside it
// serve to publish base pointers and sizes: videoram covers 0x400 bytes and the three sprite
// blocks 0x80 bytes each. Put one of them ahead and its writes would bypass the handler. In the
// same way 0xA007 has to stand before the latch range 0xA000 to 0xA00F, which also contains it.
const WriteRange digdug_writemem_cpu0[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x6820, 0x6820, digdug_cpu0_irq_enable_w},
    {0x6821, 0x6821, digdug_cpu1_irq_enable_w},
    {0x6822, 0x6822, digdug_cpu2_nmi_enable_w},
    {0x6823, 0x6823, namco3z80_sub_cpus_reset_w},
    {0xA007, 0xA007, digdug_flip_w},
    {0x6825, 0x6827, MAP_NOP},
    {0x6830, 0x6830, watchdog_kick_w},
    {0x7000, 0x700F, digdug_io_data_w},
    {0x7100, 0x7100, digdug_io_command_w},
    {0x8000, 0x9FFF, digdug_shared_ram_w, &digdug_sharedram},
    {0x8000, 0x83FF, MAP_RAM, &videoram, &videoram_size},
    {0x8400, 0x87FF, MAP_RAM},
    {0x8B80, 0x8BFF, MAP_RAM, &spriteram, &spriteram_size},
    {0x9380, 0x93FF, MAP_RAM, &digdug_spriteram2},
    {0x9B80, 0x9BFF, MAP_RAM, &digdug_spriteram3},
    {0xA000, 0xA00F, digdug_video_latch_w},
    {},
};

// ROM ends at 0x1FFF, which matches the 0x2000 bytes loaded into MEMREGION_CPU2. The shared RAM
// needs a handler because the memory belongs to CPU 0's address space; the base pointer
// digdug_sharedram is bound in CPU 0's write map.
const ReadRange digdug_readmem_cpu1[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x8000, 0x9FFF, digdug_shared_ram_r},
    {},
};

// 0x6821 is also in CPU 0's write map, so either CPU can switch the interrupt of CPU 1.
const WriteRange digdug_writemem_cpu1[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x6821, 0x6821, digdug_cpu1_irq_enable_w},
    {0x6830, 0x6830, watchdog_kick_w},
    {0x8000, 0x9FFF, digdug_shared_ram_w},
    {0xA000, 0xA00F, digdug_video_latch_w},
    {},
};

const ReadRange digdug_readmem_cpu2[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x8000, 0x9FFF, digdug_shared_ram_r},
    {},
};

// The sound registers are mapped for this CPU alone, so CPU 2 is the one that plays the Namco
// voices. 0x6822 lets it mask its own NMI, a latch it shares with CPU 0.
const WriteRange digdug_writemem_cpu2[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x6800, 0x681F, NAMCO_pacman_registers_w, &namco_register_base},
    {0x6822, 0x6822, digdug_cpu2_nmi_enable_w},
    {0x8000, 0x9FFF, digdug_shared_ram_w},
    {},
};

constexpr uint32_t one_plane[1] = {0};
// Pixel 0 takes bit offset 7 and pixel 7 takes offset 0, so each character row is read in the
// reverse of offset order.
constexpr uint32_t char_x[8] = {7, 6, 5, 4, 3, 2, 1, 0};

// The last argument is the distance between characters in bits: 8 rows of 8 bits make 64. The 128
// characters therefore span 1024 bytes.
constexpr GraphicsLayout digdug_charlayout = namco_layout(8, 8, 128, 1, one_plane, char_x, NAMCO_ROWS8, 64);
// A sprite takes 16 x 16 x 2 = 512 bits, or 64 bytes, so 256 sprites fill the 0x4000 bytes of
// MEMREGION_GFX2 exactly.
constexpr GraphicsLayout digdug_spritelayout =
    namco_layout(16, 16, 256, 2, NAMCO_PLANES_0_4, NAMCO_SPRITE_X16, NAMCO_ROWS8, 512);
// A tile takes 8 x 8 x 2 = 128 bits, or 16 bytes, so 256 tiles fill the 0x1000 bytes of
// MEMREGION_GFX3.
constexpr GraphicsLayout digdug_tilelayout =
    namco_layout(8, 8, 256, 2, NAMCO_PLANES_0_4, NAMCO_SPLIT_X8, NAMCO_ROWS8, 128);

// The last two numbers are the first colour table entry and the number of colour codes. A
// one-plane code uses 2 entries, so 8 codes end at 16. A two-plane code uses 4, so the sprites run
// from 16 to 271 and the tiles from 272 to 527.
const GraphicsDecodeEntry digdug_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &digdug_charlayout, 0, 8},
    {MEMREGION_GFX2, 0, &digdug_spritelayout, 16, 64},
    {MEMREGION_GFX3, 0, &digdug_tilelayout, 272, 64},
    {},
};

// The waveforms come from MEMREGION_SOUND1, the 0x100-byte region that DIGDUG_TAIL loads last.
const NamcoConfig digdug_namco_interface = {96000, 3, 100, static_cast<int32_t>(MEMREGION_SOUND1), 0};

constexpr MachineDescription make_digdug_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3125000, digdug_readmem_cpu0, digdug_writemem_cpu0, nullptr, nullptr,
                       digdug_cpu0_interrupt, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80, 3125000, digdug_readmem_cpu1, digdug_writemem_cpu1, nullptr, nullptr,
                       digdug_cpu1_interrupt, 1, nullptr, 0, nullptr};
    // CPU 2 has an interrupt count of 2 where the others have 1.
    m.cpu[2] = CpuSlot{CPU_Z80, 3125000, digdug_readmem_cpu2, digdug_writemem_cpu2, nullptr, nullptr,
                       digdug_cpu2_interrupt, 2, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // The CPUs exchange data through shared RAM, so they must be interleaved finely. At 3125000 Hz
    // and 60 frames a second a CPU gets about 52083 cycles a frame, or about 521 a slice; fewer
    // slices would let one CPU run longer on stale data.
    m.cpu_slices_per_frame = 100;
    m.init_machine = digdug_machine_start;
    m.screen_width = 36 * 8;
    m.screen_height = 28 * 8;
    // The bounds are inclusive, hence the -1: x runs from 0 to 287 and y from 0 to 223.
    m.visible_area = {0, 36 * 8 - 1, 0, 28 * 8 - 1};
    m.gfxdecodeinfo = digdug_gfxdecodeinfo;
    m.total_colors = 32;
    // This sum is 528 and must equal the end of the last range in digdug_gfxdecodeinfo, 272 + 64 *
    // 4.
    m.color_table_len = 8 * 2 + 64 * 4 + 64 * 4;
    m.vh_init_palette = digdug_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = digdug_video_start;
    m.vh_stop = digdug_video_stop;
    m.vh_update = digdug_video_update;
    m.sound[0] = SoundSlot{SOUND_NAMCO, &digdug_namco_interface};
    return m;
}

MachineDescription machine_digdug = make_digdug_machine();

using namespace port_templates;

// Builds one whole port. The directions rest at 1 and read 0 while pressed; player is or-ed into
// each input type, so 0 stands for the first player.
#define DIGDUG_PLAYER(player)                                                                          \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | WAY4 | (player)),                                    \
        bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | WAY4 | (player)), bit(0x04, 0x04, IPT_JOYSTICK_DOWN | WAY4 | (player)), \
        bit(0x08, 0x08, IPT_JOYSTICK_LEFT | WAY4 | (player)), NAMCO3_BUTTONS(player)

// Port order is the port number: two DIP banks, player 1, player 2, then coins and starts. The
// second argument of label is the default, so the first bank starts as 0x01 | 0x18 | 0x80 = 0x99
// (1 coin/1 credit, 20k 60k, 3 lives) and the second as 0x20 | 0x04 = 0x24.
const InputPortTemplate input_ports_digdug[] = {
    PORT_START,
    label(0x07, 0x01, "Coin B"), choice(0x07, "3 Coins/1 Credit"), choice(0x03, "2 Coins/1 Credit"),
    choice(0x01, "1 Coin/1 Credit"), choice(0x05, "2 Coins/3 Credits"), choice(0x06, "1 Coin/2 Credits"),
    choice(0x02, "1 Coin/3 Credits"), choice(0x04, "1 Coin/6 Credits"), choice(0x00, "1 Coin/7 Credits"),
    label(0x38, 0x18, "Bonus Life"), choice(0x20, "10k 40k 40k"), choice(0x10, "10k 50k 50k"),
    choice(0x30, "20k 60k 60k"), choice(0x08, "20k 70k 70k"), choice(0x28, "10k 40k"), choice(0x18, "20k 60k"),
    choice(0x38, "10k"), choice(0x00, "None"),
    label(0xC0, 0x80, "Lives"), choice(0x00, "1"), choice(0x40, "2"), choice(0x80, "3"), choice(0xC0, "5"),

    PORT_START,
    label(0xC0, 0x00, "Coin A"), choice(0x40, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0xC0, "2 Coins/3 Credits"), choice(0x80, "1 Coin/2 Credits"),
    label(0x20, 0x20, "Freeze"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x10, 0x00, "Demo Sounds"), choice(0x10, "Off"), choice(0x00, "On"),
    label(0x08, 0x00, "Allow Continue"), choice(0x08, "No"), choice(0x00, "Yes"),
    label(0x04, 0x04, "Cabinet"), choice(0x04, "Upright"), choice(0x00, "Cocktail"),
    label(0x03, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x02, "Medium"), choice(0x01, "Hard"),
    choice(0x03, "Hardest"),

    DIGDUG_PLAYER(0),
    DIGDUG_PLAYER(IPF_PLAYER2),

    PORT_START,
    bit(0x01, 0x01, IPT_COIN1 | namco3z80::PULSE1),
    bit(0x02, 0x02, IPT_COIN2 | namco3z80::PULSE1),
    bit(0x0C, 0x0C, IPT_UNUSED | IPF_IGNORED, nullptr),
    bit(0x10, 0x10, IPT_START1 | namco3z80::PULSE1),
    bit(0x20, 0x20, IPT_START2 | namco3z80::PULSE1),
    bit(0x40, 0x40, IPT_UNUSED | IPF_IGNORED, nullptr),
    NAMCO3_SERVICE_MODE,
    LIST_END,
};

#undef DIGDUG_PLAYER

// The four 0x1000 files fill 0x0000 to 0x3FFF, the ROM range of CPU 0's maps.
#define DIGDUG_CPU0(a, ca, b, cb, c, cc, d, cd)                                                        \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(a, 0x0000, 0x1000, ca), ROM_LOAD(b, 0x1000, 0x1000, cb), \
        ROM_LOAD(c, 0x2000, 0x1000, cc), ROM_LOAD(d, 0x3000, 0x1000, cd)
#define DIGDUG_CPU1(e, ce, f, cf)                                                                      \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(e, 0x0000, 0x1000, ce), ROM_LOAD(f, 0x1000, 0x1000, cf)
#define DIGDUG_CPU2 ROM_REGION(0x10000, MEMREGION_CPU3), ROM_LOAD("136007.107", 0x0000, 0x1000, 0xA41BCE72)
#define DIGDUG_CHARS(n, c) ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(n, 0x0000, 0x0800, c)
#define DIGDUG_SPRITES(b, cb, c, cc)                                                                   \
    ROM_REGION(0x4000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("136007.116", 0x0000, 0x1000, 0xE22957C8), \
        ROM_LOAD(b, 0x1000, 0x1000, cb), ROM_LOAD(c, 0x2000, 0x1000, cc),                              \
        ROM_LOAD("136007.119", 0x3000, 0x1000, 0xC58252A0)
// GFX4 is kept out of the graphics decode table and carries no dispose flag, unlike GFX3. The PROM
// region is packed without gaps: 0x20 + 0x100 + 0x100 = 0x220 bytes. The list terminator is
// included, so this macro has to come last in a ROM list.
#define DIGDUG_TAIL(t, ct, m, cm)                                                                      \
    ROM_REGION(0x1000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD(t, 0x0000, 0x1000, ct),           \
        ROM_REGION(0x1000, MEMREGION_GFX4), ROM_LOAD(m, 0x0000, 0x1000, cm),                           \
        ROM_REGION(0x0220, MEMREGION_PROMS), ROM_LOAD("digdug.5n", 0x0000, 0x0020, 0x4CB9DA99),        \
        ROM_LOAD("digdug.1c", 0x0020, 0x0100, 0x00C7C419), ROM_LOAD("digdug.2n", 0x0120, 0x0100, 0xE9B3E08E), \
        ROM_REGION(0x0100, MEMREGION_SOUND1), ROM_LOAD("digdug.spr", 0x0000, 0x0100, 0x7A2815B4), ROM_LIST_END()

const RomModule rom_digdug[] = {
    DIGDUG_CPU0("136007.101", 0xB9198079, "136007.102", 0xB2ACBE49, "136007.103", 0xD6407B49, "dd1.4b", 0xF4CEBC16),
    DIGDUG_CPU1("dd1.5b", 0x370EF9B4, "dd1.6b", 0x361EEB71),
    DIGDUG_CPU2,
    DIGDUG_CHARS("dd1.9", 0xF14A6FE1),
    DIGDUG_SPRITES("dd1.14", 0x2829EC99, "136007.118", 0x458499E9),
    DIGDUG_TAIL("dd1.11", 0x7B383983, "dd1.10b", 0x2CF399C2),
};
const RomModule rom_digdugb[] = {
    DIGDUG_CPU0("dd1a.1", 0xA80EC984, "dd1a.2", 0x559F00BD, "dd1a.3", 0x8CBC6FE1, "dd1a.4", 0xD066F830),
    DIGDUG_CPU1("dd1a.5", 0x6687933B, "dd1a.6", 0x843D857F),
    DIGDUG_CPU2,
    DIGDUG_CHARS("dd1.9", 0xF14A6FE1),
    DIGDUG_SPRITES("dd1.14", 0x2829EC99, "136007.118", 0x458499E9),
    DIGDUG_TAIL("dd1.11", 0x7B383983, "dd1.10b", 0x2CF399C2),
};
const RomModule rom_digdugat[] = {
    DIGDUG_CPU0("136007.101", 0xB9198079, "136007.102", 0xB2ACBE49, "136007.103", 0xD6407B49, "136007.104",
                0xB3AD42C3),
    DIGDUG_CPU1("136007.105", 0x0A2AEF4A, "136007.106", 0xA2876D6E),
    DIGDUG_CPU2,
    DIGDUG_CHARS("136007.108", 0x3D24A3AF),
    DIGDUG_SPRITES("136007.117", 0xA3BBFD85, "136007.118", 0x458499E9),
    DIGDUG_TAIL("136007.115", 0x754539BE, "136007.114", 0xD6822397),
};
// MEMREGION_CPU2 is written out here because one 0x2000 file covers what DIGDUG_CPU1 loads from
// two files of 0x1000.
const RomModule rom_dzigzag[] = {
    DIGDUG_CPU0("136007.101", 0xB9198079, "136007.102", 0xB2ACBE49, "136007.103", 0xD6407B49, "zigzag4", 0xDA20D2F6),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("zigzag5", 0x0000, 0x2000, 0xF803C748),
    DIGDUG_CPU2,
    ROM_REGION(0x10000, MEMREGION_CPU4),
    ROM_LOAD("zigzag7", 0x0000, 0x1000, 0x24C3510C),
    DIGDUG_CHARS("zigzag8", 0x86120541),
    DIGDUG_SPRITES("zigzag12", 0x386A0956, "zigzag13", 0x69F6E395),
    DIGDUG_TAIL("dd1.11", 0x7B383983, "dd1.10b", 0x2CF399C2),
};

#undef DIGDUG_CPU0
#undef DIGDUG_CPU1
#undef DIGDUG_CPU2
#undef DIGDUG_CHARS
#undef DIGDUG_SPRITES
#undef DIGDUG_TAIL

}  // namespace

// The name argument is used three ways: as the driver_ symbol, as the set's string name and to
// pick the rom_ list. The extern matters, since a const object at namespace scope would otherwise
// be local to this source.
#define VORN_GAME(parent, name, desc, maker)                                                           \
    extern const GameEntry driver_##name = {"digdug", parent, #name, desc, "1982", maker, &machine_digdug,         \
                                            input_ports_digdug, nullptr, rom_##name, 5};

// The parent set comes first because the clones below take the address of driver_digdug.
VORN_GAME(&driver_root, digdug, "Dig Dug (set 1)", "Namco")
VORN_GAME(&driver_digdug, digdugb, "Dig Dug (set 2)", "Namco")
VORN_GAME(&driver_digdug, digdugat, "Dig Dug (Atari)", "[Namco] (Atari license)")
VORN_GAME(&driver_digdug, dzigzag, "Zig Zag (Dig Dug hardware)", "bootleg")

#undef VORN_GAME
