// Xevious board: three Z80s sharing one RAM, one custom I/O chip, the
// terrain-map reader, two scrolling tilemaps, sprites from three graphics
// sets and the Namco 3-voice wavetable sound. Game entries, machine
// description, maps, graphics, ROM lists and input ports.
#include "boardlogic/xevious.h"
#include "boardvideo/namco_layouts.h"
#include "boardvideo/xevious.h"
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

// CPU 0 owns the RAM at 0x7800-0xCFFF and reads it directly. The other two CPUs reach the same
// bytes through xevious_shared_ram_r, with their ranges starting at the same 0x7800. Keep the
// start and end of this range equal in all three read maps, or the CPUs will disagree about where
// a shared byte lives.
const ReadRange xevious_readmem_cpu0[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x6800, 0x6807, namco3z80_dip_switch_r},
    {0x7000, 0x700F, xevious_io_data_r},
    {0x7100, 0x7100, xevious_io_command_r},
    {0x7800, 0xCFFF, MAP_RAM},  // the shared RAM is CPU 0's own
    {0xF000, 0xFFFF, xevious_map_r},
    {},
};

// The last three ranges lie inside 0x7800-0xAFFF, which already covers them as RAM. What they add
// is the base pointers, and for spriteram the size, that the sprite code needs. Writes to
// 0xB000-0xCFFF go to four handlers instead of plain RAM, so the video side learns of tile and
// colour changes. The control writes at 0x6820, 0x6821 and 0x6823 appear in this map alone, so CPU
// 0 decides when its partners take interrupts or sit in reset.
const WriteRange xevious_writemem_cpu0[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x6820, 0x6820, xevious_cpu0_irq_enable_w},
    {0x6821, 0x6821, xevious_cpu1_irq_enable_w},
    {0x6822, 0x6822, xevious_cpu2_nmi_enable_w},
    {0x6823, 0x6823, namco3z80_sub_cpus_reset_w},
    {0x6830, 0x683F, MAP_NOP},
    {0x7000, 0x700F, xevious_io_data_w},
    {0x7100, 0x7100, xevious_io_command_w},
    {0x7800, 0xAFFF, MAP_RAM, &xevious_sharedram},
    {0xB000, 0xB7FF, xevious_fg_colorram_w, &xevious_fg_colorram},
    {0xB800, 0xBFFF, xevious_bg_colorram_w, &xevious_bg_colorram},
    {0xC000, 0xC7FF, xevious_fg_videoram_w, &xevious_fg_videoram},
    {0xC800, 0xCFFF, xevious_bg_videoram_w, &xevious_bg_videoram},
    {0xD000, 0xD07F, xevious_video_latch_w},
    {0xF000, 0xFFFF, xevious_map_latch_w},
    {0x8780, 0x87FF, MAP_RAM, &xevious_spriteram2},
    {0x9780, 0x97FF, MAP_RAM, &xevious_spriteram3},
    {0xA780, 0xA7FF, MAP_RAM, &spriteram, &spriteram_size},
    {},
};

// This map matches CPU 0's view except for the smaller ROM and the absence of the custom I/O chip
// at 0x7000 and 0x7100, which CPU 0 alone can address.
const ReadRange xevious_readmem_cpu1[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x6800, 0x6807, namco3z80_dip_switch_r},
    {0x7800, 0xCFFF, xevious_shared_ram_r},
    {0xF000, 0xFFFF, xevious_map_r},
    {},
};

// No base pointers are given here, because CPU 0's write map already sets them. Video and colour
// RAM use the same handlers as on CPU 0, so a tile written by either CPU is treated alike.
const WriteRange xevious_writemem_cpu1[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x6830, 0x683F, MAP_NOP},
    {0x7800, 0xAFFF, xevious_shared_ram_w},
    {0xB000, 0xB7FF, xevious_fg_colorram_w},
    {0xB800, 0xBFFF, xevious_bg_colorram_w},
    {0xC000, 0xC7FF, xevious_fg_videoram_w},
    {0xC800, 0xCFFF, xevious_bg_videoram_w},
    {0xD000, 0xD07F, xevious_video_latch_w},
    {0xF000, 0xFFFF, xevious_map_latch_w},
    {},
};

// CPU 2 sees its 4 KB of ROM and the shared RAM, nothing else. Whatever it needs from the switches
// or the I/O chip has to reach it through that RAM.
const ReadRange xevious_readmem_cpu2[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x7800, 0xCFFF, xevious_shared_ram_r},
    {},
};

// Writes to 0x6800-0x681F go to the wavetable sound registers, while the other two CPUs read the
// DIP switches at 0x6800-0x6807. Neither of them has a write entry there, so the sound registers
// are driven from CPU 2. It can also switch its own NMI at 0x6822, as CPU 0 can.
const WriteRange xevious_writemem_cpu2[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x6800, 0x681F, NAMCO_pacman_registers_w, &namco_register_base},
    {0x6822, 0x6822, xevious_cpu2_nmi_enable_w},
    {0x7800, 0xCFFF, xevious_shared_ram_w},
    {},
};

// Plane offsets here count bits, not bytes, from the start address given in the decode table.
constexpr uint32_t plane0[1] = {0};
// 32768 bits is 0x1000 bytes, so the second plane of a background tile comes from the second ROM
// of the pair in MEMREGION_GFX2.
constexpr uint32_t tile_planes[2] = {0, 32768};
// Bits 0 and 4 pick the two halves of each byte in the set's own ROM. 65540 is 0x2000 bytes plus 4
// bits, which lands in the next ROM, the one loaded at 0x2000.
constexpr uint32_t sprite1_planes[3] = {65540, 0, 4};
// Decoding starts at 0x2000, so offset 0 is the half of that ROM which set 1 leaves unused, and
// 65536 and 65540 are the two halves of the ROM at 0x4000. Sets 1 and 2 thus share one ROM for
// their third plane.
constexpr uint32_t sprite2_planes[3] = {0, 65536, 65540};
// Decoding starts at 0x6000, so 32768 bits further is 0x7000. No ROM is loaded there, and that
// plane comes from whatever the region is filled with.
constexpr uint32_t sprite3_planes[3] = {32768, 0, 4};
constexpr uint32_t straight_x[8] = {0, 1, 2, 3, 4, 5, 6, 7};

// 512 characters of 64 bits take 0x1000 bytes, the whole of MEMREGION_GFX1.
constexpr GraphicsLayout xevious_charlayout = namco_layout(8, 8, 512, 1, plane0, straight_x, NAMCO_ROWS8, 64);
constexpr GraphicsLayout xevious_bgcharlayout = namco_layout(8, 8, 512, 2, tile_planes, straight_x, NAMCO_ROWS8, 64);
// 128 sprites of 512 bits span 0x2000 bytes, one full sprite ROM. The third set has 64 sprites
// because its ROM is half that size.
constexpr GraphicsLayout xevious_spritelayout1 =
    namco_layout(16, 16, 128, 3, sprite1_planes, NAMCO_SPRITE_X16, NAMCO_ROWS8, 512);
constexpr GraphicsLayout xevious_spritelayout2 =
    namco_layout(16, 16, 128, 3, sprite2_planes, NAMCO_SPRITE_X16, NAMCO_ROWS8, 512);
constexpr GraphicsLayout xevious_spritelayout3 =
    namco_layout(16, 16, 64, 3, sprite3_planes, NAMCO_SPRITE_X16, NAMCO_ROWS8, 512);

// The last two numbers are the first colour table entry and the number of colour codes. Background
// tiles use 128 codes of 4 entries from 0, the sprites 64 codes of 8 from 512, and the characters
// 64 codes of 2 from 1024. The three sprite sets share one block of the table.
const GraphicsDecodeEntry xevious_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0x0000, &xevious_charlayout, 1024, 64},
    {MEMREGION_GFX2, 0x0000, &xevious_bgcharlayout, 0, 128},
    {MEMREGION_GFX3, 0x0000, &xevious_spritelayout1, 512, 64},
    {MEMREGION_GFX3, 0x2000, &xevious_spritelayout2, 512, 64},
    {MEMREGION_GFX3, 0x6000, &xevious_spritelayout3, 512, 64},
    {},
};

const NamcoConfig xevious_namco_interface = {96000, 3, 100, static_cast<int32_t>(MEMREGION_SOUND1), 0};
// The list ends at the null pointer, so a new sample name goes before it.
const char* xevious_sample_names[] = {"*xevious", "explo1.wav", "explo2.wav", nullptr};
const SamplesConfig xevious_samples_interface = {1, 80, xevious_sample_names};

// Builds the description shared by every game entry below. The three CPUs run at the same clock
// and differ in their maps and interrupt handlers; CPU 2's handler is called twice a frame, the
// others' once.
constexpr MachineDescription make_xevious_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3125000, xevious_readmem_cpu0, xevious_writemem_cpu0, nullptr, nullptr,
                       xevious_cpu0_interrupt, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80, 3125000, xevious_readmem_cpu1, xevious_writemem_cpu1, nullptr, nullptr,
                       xevious_cpu1_interrupt, 1, nullptr, 0, nullptr};
    m.cpu[2] = CpuSlot{CPU_Z80, 3125000, xevious_readmem_cpu2, xevious_writemem_cpu2, nullptr, nullptr,
                       xevious_cpu2_interrupt, 2, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // The CPUs pass work to each other through shared RAM, so they are interleaved finely: 3125000
    // / 60 / 100 is about 520 cycles per turn. A much lower figure would leave one CPU waiting
    // longer for another's answer.
    m.cpu_slices_per_frame = 100;
    m.init_machine = xevious_machine_start;
    m.screen_width = 36 * 8;
    m.screen_height = 28 * 8;
    m.visible_area = {0, 36 * 8 - 1, 0, 28 * 8 - 1};
    m.gfxdecodeinfo = xevious_gfxdecodeinfo;
    m.total_colors = 128 + 1;
    // The sum is 512 + 512 + 128 = 1152 entries, in the order background, sprites, characters. It
    // has to agree with the start values in xevious_gfxdecodeinfo.
    m.color_table_len = 128 * 4 + 64 * 8 + 64 * 2;
    m.vh_init_palette = xevious_palette_init;
    m.vh_start = xevious_video_start;
    m.vh_update = xevious_video_update;
    m.sound[0] = SoundSlot{SOUND_NAMCO, &xevious_namco_interface};
    m.sound[1] = SoundSlot{SOUND_SAMPLES, &xevious_samples_interface};
    return m;
}

MachineDescription machine_xevious = make_xevious_machine();

using namespace port_templates;

// The first port mixes DIP switches with the second fire button of both players, at bits 0 and 4.
// Bit 7 differs between the sets, so the caller passes its label as the argument and must write
// the matching choices straight after the macro.
#define XEVIOUS_PORT0(bit7)                                                                            \
    PORT_START, bit(0x01, 0x01, IPT_BUTTON2), label(0x02, 0x02, "Flags Award Bonus Life"), choice(0x00, "No"), \
        choice(0x02, "Yes"), label(0x0C, 0x0C, "Right Coin"), choice(0x0C, "1 Coin/1 Credit"),         \
        choice(0x08, "1 Coin/2 Credits"), choice(0x04, "1 Coin/3 Credits"), choice(0x00, "1 Coin/6 Credits"), \
        bit(0x10, 0x10, IPT_BUTTON2 | IPF_PLAYER2), label(0x60, 0x60, "Difficulty"), choice(0x40, "Easy"), \
        choice(0x60, "Normal"), choice(0x20, "Hard"), choice(0x00, "Hardest"), bit7

// PORT_START opens the next port, so the order fixes the port numbers: 1 is the second switch
// bank, 2 and 3 are the players' controls, 4 is the coin port. LIST_END is included, so nothing
// may follow this macro.
#define XEVIOUS_TAIL                                                                                   \
    PORT_START, label(0x03, 0x03, "Left Coin"), choice(0x01, "2 Coins/1 Credit"), choice(0x03, "1 Coin/1 Credit"), \
        choice(0x00, "2 Coins/3 Credits"), choice(0x02, "1 Coin/2 Credits"), label(0x1C, 0x1C, "Bonus Life"),   \
        choice(0x18, "10K 40K 40K"), choice(0x14, "10K 50K 50K"), choice(0x10, "20K 50K 50K"),         \
        choice(0x0C, "20K 70K 70K"), choice(0x08, "20K 80K 80K"), choice(0x1C, "20K 60K 60K"),         \
        choice(0x04, "20K 60K"), choice(0x00, "None"), label(0x60, 0x60, "Lives"), choice(0x40, "1"),  \
        choice(0x20, "2"), choice(0x60, "3"), choice(0x00, "5"), label(0x80, 0x80, "Cabinet"),         \
        choice(0x80, "Upright"), choice(0x00, "Cocktail"), PORT_START, NAMCO3_JOY8(0), NAMCO3_BUTTONS(0), \
        PORT_START, NAMCO3_JOY8(IPF_PLAYER2), NAMCO3_BUTTONS(IPF_PLAYER2), PORT_START,                 \
        NAMCO3_COIN_PORT(bit(0x03, 0x03, IPT_UNUSED | IPF_IGNORED, nullptr)), LIST_END

const InputPortTemplate input_ports_xevious[] = {
    XEVIOUS_PORT0(label(0x80, 0x80, "Freeze?")), choice(0x80, "Off"), choice(0x00, "On"),
    XEVIOUS_TAIL,
};
const InputPortTemplate input_ports_xeviousa[] = {
    XEVIOUS_PORT0(label(0x80, 0x80, "Copyright")), choice(0x00, "Namco"), choice(0x80, "Atari/Namco"),
    XEVIOUS_TAIL,
};
// Bit 7 has the opposite sense to the one in input_ports_xevious: here 0x00 is Off and also the
// default, where the other list uses 0x80.
const InputPortTemplate input_ports_sxevious[] = {
    XEVIOUS_PORT0(label(0x80, 0x00, "Freeze?")), choice(0x00, "Off"), choice(0x80, "On"),
    XEVIOUS_TAIL,
};

#undef XEVIOUS_PORT0
#undef XEVIOUS_TAIL

// Four 4 KB ROMs fill 0x0000-0x3FFF, the ROM range in CPU 0's maps.
#define XEVIOUS_CPU0_4K(a, ca, b, cb, c, cc, d, cd)                                                    \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(a, 0x0000, 0x1000, ca), ROM_LOAD(b, 0x1000, 0x1000, cb), \
        ROM_LOAD(c, 0x2000, 0x1000, cc), ROM_LOAD(d, 0x3000, 0x1000, cd)
#define XEVIOUS_CPU1_4K(e, ce, f, cf)                                                                  \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(e, 0x0000, 0x1000, ce), ROM_LOAD(f, 0x1000, 0x1000, cf)
#define XEVIOUS_CPU2 ROM_REGION(0x10000, MEMREGION_CPU3), ROM_LOAD("xvi_7.2c", 0x0000, 0x1000, 0xDD35CF1C)
// Only the ROM at 0x2000 is a parameter, since it is the one graphics ROM that varies between the
// sets.
#define XEVIOUS_GFX(s18, c18)                                                                          \
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("xvi_12.3b", 0x0000, 0x1000, 0x088C8B26), \
        ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("xvi_13.3c", 0x0000, 0x1000, 0xDE60BA25), \
        ROM_LOAD("xvi_14.3d", 0x1000, 0x1000, 0x535CDBBC), ROM_REGION(0x8000, MEMREGION_GFX3 | MEMREGION_DISPOSE), \
        ROM_LOAD("xvi_15.4m", 0x0000, 0x2000, 0xDC2C0ECB), ROM_LOAD(s18, 0x2000, 0x2000, c18),         \
        ROM_LOAD("xvi_17.4p", 0x4000, 0x2000, 0xDFB587CE), ROM_LOAD("xvi_16.4n", 0x6000, 0x1000, 0x605CA889)
// The middle ROM is 8 KB and common to the sets. The two outer ones are 4 KB each and are passed
// in.
#define XEVIOUS_MAPS(m1, c1, m3, c3)                                                                   \
    ROM_REGION(0x4000, MEMREGION_GFX4), ROM_LOAD(m1, 0x0000, 0x1000, c1),                              \
        ROM_LOAD("xvi_10.2b", 0x1000, 0x2000, 0xAE3BA9E5), ROM_LOAD(m3, 0x3000, 0x1000, c3)
// Three PROMs of 0x100 bytes and four of 0x200 add up to the region's 0x0B00.
#define XEVIOUS_PROMS                                                                                  \
    ROM_REGION(0x0B00, MEMREGION_PROMS), ROM_LOAD("xvi_8bpr.6a", 0x0000, 0x0100, 0x5CC2727F),          \
        ROM_LOAD("xvi_9bpr.6d", 0x0100, 0x0100, 0x5C8796CC), ROM_LOAD("xvi10bpr.6e", 0x0200, 0x0100, 0x3CB60975), \
        ROM_LOAD("xvi_7bpr.4h", 0x0300, 0x0200, 0x22D98032), ROM_LOAD("xvi_6bpr.4f", 0x0500, 0x0200, 0x3A7599F0), \
        ROM_LOAD("xvi_4bpr.3l", 0x0700, 0x0200, 0xFD8B9D91), ROM_LOAD("xvi_5bpr.3m", 0x0900, 0x0200, 0xBF906D82), \
        ROM_REGION(0x0200, MEMREGION_SOUND1), ROM_LOAD("xvi_2bpr.7n", 0x0000, 0x0100, 0x550F06BC),     \
        ROM_LOAD("xvi_1bpr.5n", 0x0100, 0x0100, 0x77245B66)

const RomModule rom_xevious[] = {
    XEVIOUS_CPU0_4K("xvi_1.3p", 0x09964DDA, "xvi_2.3m", 0x60ECCE84, "xvi_3.2m", 0x79754B7D, "xvi_4.2l", 0xC7D4BBF0),
    XEVIOUS_CPU1_4K("xvi_5.3f", 0xC85B703F, "xvi_6.3j", 0xE18CDAAD),
    XEVIOUS_CPU2,
    XEVIOUS_GFX("xvi_18.4r", 0x02417D19),
    XEVIOUS_MAPS("xvi_9.2a", 0x57ED9879, "xvi_11.2c", 0x31E244DD),
    XEVIOUS_PROMS,
    ROM_LIST_END(),
};
// The same address ranges as the other sets, but in 8 KB ROMs, so the 4 KB macros do not fit and
// the program regions are written out.
const RomModule rom_xeviousa[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("xea-1m-a.bin", 0x0000, 0x2000, 0x8C2B50EC),
    ROM_LOAD("xea-1l-a.bin", 0x2000, 0x2000, 0x0821642B),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("xea-4c-a.bin", 0x0000, 0x2000, 0x14D8FA03),
    XEVIOUS_CPU2,
    XEVIOUS_GFX("xvi_18.4r", 0x02417D19),
    XEVIOUS_MAPS("xvi_9.2a", 0x57ED9879, "xvi_11.2c", 0x31E244DD),
    XEVIOUS_PROMS,
    ROM_LIST_END(),
};
// This set replaces program, sprite and map ROMs, and loads two more into MEMREGION_USER1. It is
// also the one set with an init function, xevios_init.
const RomModule rom_xevios[] = {
    XEVIOUS_CPU0_4K("4.7h", 0x1F8CA4C0, "5.6h", 0x2E47CE8F, "xvi_3.2m", 0x79754B7D, "7.4h", 0x7033F2E3),
    XEVIOUS_CPU1_4K("xvi_5.3f", 0xC85B703F, "xvi_6.3j", 0xE18CDAAD),
    XEVIOUS_CPU2,
    XEVIOUS_GFX("16.8d", 0x44262C04),
    XEVIOUS_MAPS("10.1d", 0x10BAEEBB, "12.3d", 0x51A4E83B),
    XEVIOUS_PROMS,
    ROM_REGION(0x3000, MEMREGION_USER1),
    ROM_LOAD("1.16j", 0x0000, 0x1000, 0x2618F0CE),
    ROM_LOAD("2.17b", 0x1000, 0x2000, 0xDE359FAC),
    ROM_LIST_END(),
};
const RomModule rom_sxevious[] = {
    XEVIOUS_CPU0_4K("cpu_3p.rom", 0x1C8D27D5, "cpu_3m.rom", 0xFD04E615, "cpu_2m.rom", 0x294D5404, "cpu_2l.rom",
                    0x6A44BF92),
    XEVIOUS_CPU1_4K("cpu_3f.rom", 0xD4BD3D81, "cpu_3j.rom", 0xAF06BE5F),
    XEVIOUS_CPU2,
    XEVIOUS_GFX("xvi_18.4r", 0x02417D19),
    XEVIOUS_MAPS("xvi_9.2a", 0x57ED9879, "xvi_11.2c", 0x31E244DD),
    XEVIOUS_PROMS,
    ROM_LIST_END(),
};

#undef XEVIOUS_CPU0_4K
#undef XEVIOUS_CPU1_4K
#undef XEVIOUS_CPU2
#undef XEVIOUS_GFX
#undef XEVIOUS_MAPS
#undef XEVIOUS_PROMS

}  // namespace

// The name is pasted into driver_ and rom_, so each game needs a ROM list called rom_ plus its
// short name. The extern keyword matters: a const object at namespace scope would otherwise be
// private to this file.
#define VORN_GAME(parent, name, desc, year, maker, ports, init)                                        \
    extern const GameEntry driver_##name = {"xevious", parent, #name, desc, year, maker, &machine_xevious, ports, \
                                            init, rom_##name, 5};

// The parent entry comes first because the clones take its address.
VORN_GAME(&driver_root, xevious, "Xevious (Namco)", "1982", "Namco", input_ports_xevious, nullptr)
VORN_GAME(&driver_xevious, xeviousa, "Xevious (Atari)", "1982", "Namco (Atari license)", input_ports_xeviousa, nullptr)
VORN_GAME(&driver_xevious, xevios, "Xevios", "1983", "bootleg", input_ports_xevious, xevios_init)
VORN_GAME(&driver_xevious, sxevious, "Super Xevious", "1984", "Namco", input_ports_sxevious, nullptr)

#undef VORN_GAME
