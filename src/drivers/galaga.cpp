// Galaga board: three Z80s sharing one RAM, one custom I/O chip, a fixed
// 36 x 28 character screen, doubled sprites, a starfield and the Namco
// 3-voice wavetable sound. Game entries, machine description, maps,
// graphics, ROM lists and input ports.
#include "boardlogic/galaga.h"
#include "boardvideo/galaga.h"
#include "boardvideo/namco_layouts.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "drivers/namco3z80_ports.h"
#include "soundchips/namco.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

namespace {

// CPU 0 reaches the shared RAM directly as its own memory, while the other two go through
// galaga_shared_ram_r. The custom I/O chip at 0x7000 and 0x7100 appears in this CPU's maps alone.
const ReadRange galaga_readmem_cpu0[] = {
    {0x8000, 0x9FFF, MAP_RAM},  // the shared RAM is CPU 0's own
    {0x6800, 0x6807, namco3z80_dip_switch_r},
    {0x7000, 0x700F, galaga_io_data_r},
    {0x7100, 0x7100, galaga_io_command_r},
    {0x0000, 0x3FFF, MAP_ROM},
    {},
};

// The ranges from 0x8B80 on lie inside the shared RAM that heads the table; they carry the
// pointers and sizes for the video code. Since the ranges overlap, the order of entries matters.
// The three sprite areas are 0x80 bytes long and start 0x380 bytes into the blocks at 0x8800,
// 0x9000 and 0x9800.
const WriteRange galaga_writemem_cpu0[] = {
    {0x8000, 0x9FFF, galaga_shared_ram_w, &galaga_sharedram},
    {0x6830, 0x6830, MAP_NOP},
    {0x7000, 0x700F, galaga_io_data_w},
    {0x7100, 0x7100, galaga_io_command_w},
    {0xA000, 0xA005, MAP_RAM, &galaga_starcontrol},
    {0x6820, 0x6820, galaga_cpu0_irq_enable_w},
    {0x6822, 0x6822, galaga_cpu2_nmi_enable_w},
    {0x6823, 0x6823, galaga_sub_cpus_reset_w},
    {0xA007, 0xA007, galaga_flip_w},
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8B80, 0x8BFF, MAP_RAM, &spriteram, &spriteram_size},
    {0x9380, 0x93FF, MAP_RAM, &galaga_spriteram2},
    {0x9B80, 0x9BFF, MAP_RAM, &galaga_spriteram3},
    {0x8000, 0x83FF, MAP_RAM, &videoram, &videoram_size},
    {0x8400, 0x87FF, MAP_RAM, &colorram},
    {},
};

// CPUs 1 and 2 share this read map. Every shared RAM access must go through the handler, because
// the bytes live in CPU 0's memory.
const ReadRange galaga_readmem_sub[] = {
    {0x8000, 0x9FFF, galaga_shared_ram_r},
    {0x6800, 0x6807, namco3z80_dip_switch_r},
    {0x0000, 0x1FFF, MAP_ROM},
    {},
};

// CPU 1 has a single control of its own, its interrupt enable at 0x6821; other output has to pass
// through the shared RAM.
const WriteRange galaga_writemem_cpu1[] = {
    {0x8000, 0x9FFF, galaga_shared_ram_w},
    {0x6821, 0x6821, galaga_cpu1_irq_enable_w},
    {0x0000, 0x1FFF, MAP_ROM},
    {},
};

// CPU 2 drives the sound: writes to 0x6800-0x681F set the wavetable registers, though reads of
// 0x6800-0x6807 return DIP switches. Its NMI enable at 0x6822 can also be written by CPU 0.
const WriteRange galaga_writemem_cpu2[] = {
    {0x8000, 0x9FFF, galaga_shared_ram_w},
    {0x6800, 0x681F, NAMCO_pacman_registers_w, &namco_register_base},
    {0x6822, 0x6822, galaga_cpu2_nmi_enable_w},
    {0x0000, 0x1FFF, MAP_ROM},
    {},
};

constexpr GraphicsLayout galaga_charlayout =
    namco_layout(8, 8, 128, 2, NAMCO_PLANES_0_4, NAMCO_SPLIT_X8, NAMCO_ROWS8, 128);
// A sprite takes 16 x 16 x 2 = 512 bits, or 64 bytes, so 128 of them fill the 0x2000-byte region.
constexpr GraphicsLayout galaga_spritelayout =
    namco_layout(16, 16, 128, 2, NAMCO_PLANES_0_4, NAMCO_SPRITE_X16, NAMCO_ROWS8, 512);

// Both sets have 2 planes, so a colour code covers 4 table entries. The 32 character codes use
// entries 0-127 and the 32 sprite codes 128-255, the whole color_table_len of 64 * 4.
const GraphicsDecodeEntry galaga_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &galaga_charlayout, 0, 32},
    {MEMREGION_GFX2, 0, &galaga_spritelayout, 128, 32},
    {},
};

// Three voices read their waveforms from MEMREGION_SOUND1, the 0x100 bytes of 1d.bin.
const NamcoConfig galaga_namco_interface = {96000, 3, 100, static_cast<int32_t>(MEMREGION_SOUND1), 0};
// The list ends at the null pointer; bang.wav is the one wave file in it.
const char* galaga_sample_names[] = {"*galaga", "bang.wav", nullptr};
const SamplesConfig galaga_samples_interface = {1, 80, galaga_sample_names};

constexpr MachineDescription make_galaga_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3125000, galaga_readmem_cpu0, galaga_writemem_cpu0, nullptr, nullptr,
                       galaga_cpu0_interrupt, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80, 3125000, galaga_readmem_sub, galaga_writemem_cpu1, nullptr, nullptr,
                       galaga_cpu1_interrupt, 1, nullptr, 0, nullptr};
    // CPU 2 is interrupted twice a frame, the other two once.
    m.cpu[2] = CpuSlot{CPU_Z80, 3125000, galaga_readmem_sub, galaga_writemem_cpu2, nullptr, nullptr,
                       galaga_cpu2_interrupt, 2, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // The three CPUs pass messages through the shared RAM, so they must run in short turns. A
    // frame has 3125000 / 60 = 52083 cycles, and 99 slices make a turn about 526 cycles; with long
    // turns one CPU would wait most of a frame for another's answer.
    m.cpu_slices_per_frame = 99;
    m.init_machine = galaga_machine_start;
    m.screen_width = 36 * 8;
    m.screen_height = 28 * 8;
    // The bounds are inclusive: 36 x 28 characters give columns 0-287 and rows 0-223.
    m.visible_area = {0, 36 * 8 - 1, 0, 28 * 8 - 1};
    m.gfxdecodeinfo = galaga_gfxdecodeinfo;
    m.total_colors = 32 + 64;
    // This counts table entries, not colours: 64 codes of 4 entries, each picking from the 96
    // colours above.
    m.color_table_len = 64 * 4;
    m.vh_init_palette = galaga_palette_init;
    m.vh_start = galaga_video_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = galaga_video_update;
    m.sound[0] = SoundSlot{SOUND_NAMCO, &galaga_namco_interface};
    m.sound[1] = SoundSlot{SOUND_SAMPLES, &galaga_samples_interface};
    return m;
}

MachineDescription machine_galaga = make_galaga_machine();

using namespace port_templates;

// The defaults add up to 0x07 | 0x10 | 0x80 = 0x97: one coin per credit, bonus at 20K 70K 70K and
// 3 lives. The values are switch positions, not counts, so the choices are in no numeric order.
#define GALAGA_PORT0                                                                                   \
    PORT_START, label(0x07, 0x07, "Coinage"), choice(0x04, "4 Coins/1 Credit"),                        \
        choice(0x02, "3 Coins/1 Credit"), choice(0x06, "2 Coins/1 Credit"), choice(0x07, "1 Coin/1 Credit"), \
        choice(0x01, "2 Coins/3 Credits"), choice(0x03, "1 Coin/2 Credits"), choice(0x05, "1 Coin/3 Credits"), \
        choice(0x00, "Free Play"), label(0x38, 0x10, "Bonus Life"), choice(0x20, "20K 60K 60K"),       \
        choice(0x18, "20K 60K"), choice(0x10, "20K 70K 70K"), choice(0x30, "20K 80K 80K"),             \
        choice(0x38, "30K 80K"), choice(0x08, "30K 100K 100K"), choice(0x28, "30K 120K 120K"),         \
        choice(0x00, "None"), label(0xC0, 0x80, "Lives"), choice(0x00, "2"), choice(0x80, "3"),        \
        choice(0x40, "4"), choice(0xC0, "5")

// This covers bits 3-7 of the second DIP port. The list that uses it must first write PORT_START
// and describe bits 0-2, which differ between the two lists.
#define GALAGA_PORT1_TAIL                                                                              \
    label(0x08, 0x00, "Demo Sounds"), choice(0x08, "Off"), choice(0x00, "On"), label(0x10, 0x10, "Freeze"), \
        choice(0x10, "Off"), choice(0x00, "On"), label(0x20, 0x20, "Rack Test", IPF_CHEAT_ONLY),       \
        keys(KEYCODE_F1), choice(0x20, "Off"), choice(0x00, "On"), label(0x40, 0x40, "Unknown"),       \
        choice(0x40, "Off"), choice(0x00, "On"), label(0x80, 0x80, "Cabinet"), choice(0x80, "Upright"), \
        choice(0x00, "Cocktail")

// Bits 0 and 2 are marked unused, leaving right on bit 1 and left on bit 3 for a stick that moves
// sideways. The player flag is passed on to NAMCO3_BUTTONS.
#define GALAGA_PLAYER(player)                                                                          \
    PORT_START, bit(0x05, 0x05, IPT_UNUSED | IPF_IGNORED, nullptr), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | (player)), \
        bit(0x08, 0x08, IPT_JOYSTICK_LEFT | (player)), NAMCO3_BUTTONS(player)

// Player 1, player 2 and the coin port must follow the two DIP ports in this order, as their
// position sets the port numbers. LIST_END is included, so nothing may come after it.
#define GALAGA_TAIL                                                                                    \
    GALAGA_PLAYER(0), GALAGA_PLAYER(IPF_PLAYER2), PORT_START,                                          \
        NAMCO3_COIN_PORT(bit(0x03, 0x03, IPT_BUTTON1, nullptr)), LIST_END

const InputPortTemplate input_ports_galaga[] = {
    GALAGA_PORT0,
    PORT_START,
    label(0x03, 0x03, "Difficulty"), choice(0x03, "Easy"), choice(0x00, "Medium"), choice(0x01, "Hard"),
    choice(0x02, "Hardest"),
    label(0x04, 0x04, "Unknown"), choice(0x04, "Off"), choice(0x00, "On"),
    GALAGA_PORT1_TAIL,
    GALAGA_TAIL,
};

// Difficulty sits one bit higher than in input_ports_galaga, so its values double: Hard is 0x01
// there and 0x02 here. Bit 0 is freed for the two-credit switch.
const InputPortTemplate input_ports_galagamw[] = {
    GALAGA_PORT0,
    PORT_START,
    label(0x01, 0x01, "2 Credits Game"), choice(0x00, "1 Player"), choice(0x01, "2 Players"),
    label(0x06, 0x06, "Difficulty"), choice(0x06, "Easy"), choice(0x00, "Medium"), choice(0x02, "Hard"),
    choice(0x04, "Hardest"),
    GALAGA_PORT1_TAIL,
    GALAGA_TAIL,
};

#undef GALAGA_PORT0
#undef GALAGA_PORT1_TAIL
#undef GALAGA_PLAYER
#undef GALAGA_TAIL

// ROM lists. Pieces: the four program ROMs of CPU 0, CPUs 1 and 2, the
// graphics and the PROMs.
#define GALAGA_CPU0(a, ca, b, cb, c, cc, d, cd)                                                        \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(a, 0x0000, 0x1000, ca), ROM_LOAD(b, 0x1000, 0x1000, cb), \
        ROM_LOAD(c, 0x2000, 0x1000, cc), ROM_LOAD(d, 0x3000, 0x1000, cd)
// Both sub CPUs start at address 0 of their own region, so the two files have the same load
// address.
#define GALAGA_SUBS(e, ce, f, cf)                                                                      \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(e, 0x0000, 0x1000, ce), ROM_REGION(0x10000, MEMREGION_CPU3), \
        ROM_LOAD(f, 0x0000, 0x1000, cf)
#define GALAGA_EXTRA(g, cg) ROM_REGION(0x10000, MEMREGION_CPU4), ROM_LOAD(g, 0x0000, 0x1000, cg)
// The two sprite files follow each other: the first supplies sprites 0-63 and the second 64-127,
// at 64 bytes each. Swapping them would exchange the halves of the sprite set.
#define GALAGA_GFX(ch, cch, s0, cs0, s1, cs1)                                                          \
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(ch, 0x0000, 0x1000, cch),         \
        ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(s0, 0x0000, 0x1000, cs0),     \
        ROM_LOAD(s1, 0x1000, 0x1000, cs1)
// The four colour PROMs lie end to end, 0x20 + 3 * 0x100 = 0x320 bytes. The waveform PROM is kept
// after loading because the sound chip reads it. This piece holds ROM_LIST_END and must come last.
#define GALAGA_PROMS                                                                                   \
    ROM_REGION(0x0320, MEMREGION_PROMS), ROM_LOAD("5n.bin", 0x0000, 0x0020, 0x54603C6B),               \
        ROM_LOAD("2n.bin", 0x0020, 0x0100, 0xA547D33B), ROM_LOAD("1c.bin", 0x0120, 0x0100, 0xB6F585FB), \
        ROM_LOAD("5c.bin", 0x0220, 0x0100, 0x8BD565F6), ROM_REGION(0x0100, MEMREGION_SOUND1),          \
        ROM_LOAD("1d.bin", 0x0000, 0x0100, 0x86D92B24), ROM_LIST_END()

// Four 4 KB files fill the 0x0000-0x3FFF that CPU 0 maps as ROM.
const RomModule rom_galaga[] = {
    GALAGA_CPU0("04m_g01.bin", 0xA3A0F743, "04k_g02.bin", 0x43BB0D5C, "04j_g03.bin", 0x753CE503, "04h_g04.bin",
                0x83874442),
    GALAGA_SUBS("04e_g05.bin", 0x3102FCCD, "04d_g06.bin", 0x8995088D),
    GALAGA_GFX("07m_g08.bin", 0x58B2F47C, "07e_g10.bin", 0xAD447C80, "07h_g09.bin", 0xDD6F1AFC),
    GALAGA_PROMS,
};
const RomModule rom_galagamw[] = {
    GALAGA_CPU0("3200a.bin", 0x3EF0B053, "3300b.bin", 0x1B280831, "3400c.bin", 0x16233D33, "3500d.bin",
                0x0AAF5C23),
    GALAGA_SUBS("3600e.bin", 0xBC556E76, "3700g.bin", 0xB07F0AA4),
    GALAGA_GFX("07m_g08.bin", 0x58B2F47C, "07e_g10.bin", 0xAD447C80, "07h_g09.bin", 0xDD6F1AFC),
    GALAGA_PROMS,
};
// Differs from rom_galagamw in one file, the program of CPU 1.
const RomModule rom_galagads[] = {
    GALAGA_CPU0("3200a.bin", 0x3EF0B053, "3300b.bin", 0x1B280831, "3400c.bin", 0x16233D33, "3500d.bin",
                0x0AAF5C23),
    GALAGA_SUBS("3600fast.bin", 0x23D586E5, "3700g.bin", 0xB07F0AA4),
    GALAGA_GFX("07m_g08.bin", 0x58B2F47C, "07e_g10.bin", 0xAD447C80, "07h_g09.bin", 0xDD6F1AFC),
    GALAGA_PROMS,
};
// Shares its files with rom_galaga except the second program ROM, the characters and the extra
// region.
const RomModule rom_gallag[] = {
    GALAGA_CPU0("04m_g01.bin", 0xA3A0F743, "gallag.2", 0x5EDA60A7, "04j_g03.bin", 0x753CE503, "04h_g04.bin",
                0x83874442),
    GALAGA_SUBS("04e_g05.bin", 0x3102FCCD, "04d_g06.bin", 0x8995088D),
    GALAGA_EXTRA("gallag.6", 0x001B70BC),
    GALAGA_GFX("gallag.8", 0x169A98A4, "07e_g10.bin", 0xAD447C80, "07h_g09.bin", 0xDD6F1AFC),
    GALAGA_PROMS,
};
const RomModule rom_galagab2[] = {
    GALAGA_CPU0("g1", 0xAB036C9F, "g2", 0xD9232240, "04j_g03.bin", 0x753CE503, "g4", 0x499FCC76),
    GALAGA_SUBS("04e_g05.bin", 0x3102FCCD, "04d_g06.bin", 0x8995088D),
    GALAGA_EXTRA("10h_g07.bin", 0x035E300C),
    GALAGA_GFX("gallag.8", 0x169A98A4, "07e_g10.bin", 0xAD447C80, "07h_g09.bin", 0xDD6F1AFC),
    GALAGA_PROMS,
};
// Takes three of its four CPU 0 files and the extra file from rom_galagab2, and brings its own CPU
// 1 program and sprites.
const RomModule rom_galaga84[] = {
    GALAGA_CPU0("g1", 0xAB036C9F, "gal84_u2", 0x4D832A30, "04j_g03.bin", 0x753CE503, "g4", 0x499FCC76),
    GALAGA_SUBS("gal84_u5", 0xBB5CAAE3, "04d_g06.bin", 0x8995088D),
    GALAGA_EXTRA("10h_g07.bin", 0x035E300C),
    GALAGA_GFX("07m_g08.bin", 0x58B2F47C, "gal84u4d", 0x22E339D5, "gal84u4e", 0x60DCF940),
    GALAGA_PROMS,
};
// Three CPU 0 files are replaced; CPUs 1 and 2 and the graphics are those of rom_galaga.
const RomModule rom_nebulbee[] = {
    GALAGA_CPU0("nebulbee.01", 0xF405F2C4, "nebulbee.02", 0x31022B60, "04j_g03.bin", 0x753CE503, "nebulbee.04",
                0xD76788A5),
    GALAGA_SUBS("04e_g05.bin", 0x3102FCCD, "04d_g06.bin", 0x8995088D),
    GALAGA_GFX("07m_g08.bin", 0x58B2F47C, "07e_g10.bin", 0xAD447C80, "07h_g09.bin", 0xDD6F1AFC),
    GALAGA_PROMS,
};

#undef GALAGA_CPU0
#undef GALAGA_SUBS
#undef GALAGA_EXTRA
#undef GALAGA_GFX
#undef GALAGA_PROMS

}  // namespace

// All versions run on machine_galaga, so they can differ only in ROM list, input list and
// descriptive text.
#define VORN_GAME(parent, name, desc, year, maker, ports)                                              \
    extern const GameEntry driver_##name = {"galaga", parent, #name, desc, year, maker, &machine_galaga, ports, \
                                            nullptr, rom_##name, 5};

// The clones below take the address of driver_galaga, so this entry comes first.
VORN_GAME(&driver_root, galaga, "Galaga (Namco)", "1981", "Namco", input_ports_galaga)
VORN_GAME(&driver_galaga, galagamw, "Galaga (Midway)", "1981", "[Namco] (Midway license)", input_ports_galagamw)
VORN_GAME(&driver_galaga, galagads, "Galaga (fast shoot)", "1981", "hack", input_ports_galagamw)
VORN_GAME(&driver_galaga, gallag, "Gallag", "1982", "bootleg", input_ports_galaga)
VORN_GAME(&driver_galaga, galagab2, "Galaga (bootleg)", "1981", "bootleg", input_ports_galaga)
VORN_GAME(&driver_galaga, galaga84, "Galaga '84", "1984", "hack", input_ports_galaga)
VORN_GAME(&driver_galaga, nebulbee, "Nebulous Bee", "1984", "hack", input_ports_galaga)

#undef VORN_GAME
