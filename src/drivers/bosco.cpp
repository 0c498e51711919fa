// Bosconian board: three Z80s sharing one RAM, two custom I/O chips, a
// scrolling playfield with a radar panel, the Namco 3-voice wavetable sound,
// speech and explosion samples. Game entries, machine description, maps,
// graphics, ROM lists and input ports.
#include "boardlogic/bosco.h"
#include "boardvideo/bosco.h"
#include "boardvideo/namco_layouts.h"
#include "core/cpuexec.h"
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

// Describes the three-CPU board and its four game sets. CPU 0 owns the shared RAM, and its write
// map sets the pointers to video, sprite and radar memory; the other two CPUs reach the same bytes
// through handlers. Each CPU has its own interrupt enable, and CPU 0 also controls the reset of
// the other two. The maps list special ranges before the wide 0x7800-0x97FF one, because the first
// match has to win. Machine, inputs and ROM lists meet in the game entries at the end.
const ReadRange bosco_readmem_cpu0[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x6800, 0x6807, namco3z80_dip_switch_r},
    {0x7000, 0x700F, bosco_io_chip1_data_r},
    {0x7100, 0x7100, bosco_io_chip1_command_r},
    {0x7800, 0x97FF, MAP_RAM},  // the shared RAM is CPU 0's own
    {},
};

// The video ranges must stay above the 0x7800-0x97FF entry, or plain RAM writes would bypass their
// handlers. The four small ranges from 0x83D4 to 0x8BFF lie inside areas already matched and serve
// to set pointers: a write to 0x83D4 still goes to generic_videoram_w. Sprite bytes pair up 0x800
// apart, 12 at 0x83D4 with 12 at 0x8BD4, and the radar has 12 bytes each for x, y and attribute.
const WriteRange bosco_writemem_cpu0[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x6800, 0x681F, NAMCO_pacman_registers_w, &namco_register_base},
    {0x6820, 0x6820, bosco_cpu0_irq_enable_w},
    {0x6822, 0x6822, bosco_cpu2_nmi_enable_w},
    {0x6823, 0x6823, namco3z80_sub_cpus_reset_w},
    {0x6830, 0x6830, watchdog_kick_w},
    {0x7000, 0x700F, bosco_io_chip1_data_w},
    {0x7100, 0x7100, bosco_io_chip1_command_w},
    {0x8000, 0x83FF, generic_videoram_w, &videoram, &videoram_size},
    {0x8400, 0x87FF, bosco_playfield_videoram_w, &bosco_videoram2},
    {0x8800, 0x8BFF, generic_colorram_w, &colorram},
    {0x8C00, 0x8FFF, bosco_playfield_colorram_w, &bosco_colorram2},
    {0x7800, 0x97FF, MAP_RAM, &bosco_sharedram},
    {0x83D4, 0x83DF, MAP_RAM, &spriteram, &spriteram_size},
    {0x8BD4, 0x8BDF, MAP_RAM, &bosco_spriteram2},
    {0x83F4, 0x83FF, MAP_RAM, &bosco_radarx, &bosco_radar_count},
    {0x8BF4, 0x8BFF, MAP_RAM, &bosco_radary},
    {0x9810, 0x9810, bosco_scroll_x_w},
    {0x9820, 0x9820, bosco_scroll_y_w},
    {0x9830, 0x9830, bosco_star_control_w},
    {0x9840, 0x9840, MAP_RAM, &bosco_staronoff},
    {0x9870, 0x9870, bosco_flip_w},
    {0x9804, 0x980F, MAP_RAM, &bosco_radarattr},
    {},
};

// 0x9000 and 0x9100 reach the second I/O chip although they lie inside the shared range; listed
// below the wide entry they would read shared RAM instead.
const ReadRange bosco_readmem_cpu1[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x6800, 0x6807, namco3z80_dip_switch_r},
    {0x9000, 0x900F, bosco_io_chip2_data_r},
    {0x9100, 0x9100, bosco_io_chip2_command_r},
    {0x7800, 0x97FF, bosco_shared_ram_r},
    {},
};

// The video ranges set no pointers, since CPU 0's map does that for the same handlers. The star
// blink bytes at 0x9874 lie above the shared range, so they need an entry of their own.
const WriteRange bosco_writemem_cpu1[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x6821, 0x6821, bosco_cpu1_irq_enable_w},
    {0x8000, 0x83FF, generic_videoram_w},
    {0x8400, 0x87FF, bosco_playfield_videoram_w},
    {0x8800, 0x8BFF, generic_colorram_w},
    {0x8C00, 0x8FFF, bosco_playfield_colorram_w},
    {0x9000, 0x900F, bosco_io_chip2_data_w},
    {0x9100, 0x9100, bosco_io_chip2_command_w},
    {0x7800, 0x97FF, bosco_shared_ram_w},
    {0x9810, 0x9810, bosco_scroll_x_w},
    {0x9820, 0x9820, bosco_scroll_y_w},
    {0x9830, 0x9830, bosco_star_control_w},
    {0x9874, 0x9875, MAP_RAM, &bosco_starblink},
    {},
};

// Unlike CPU 1, this CPU has no I/O chip at 0x9000: its reads there give shared RAM.
const ReadRange bosco_readmem_cpu2[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x6800, 0x6807, namco3z80_dip_switch_r},
    {0x7800, 0x97FF, bosco_shared_ram_r},
    {},
};

// 0x6800 reads the switches but writes the sound registers, which CPU 0 can write too. Both CPUs
// can also write 0x6822, the enable for this CPU's NMI.
const WriteRange bosco_writemem_cpu2[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x6800, 0x681F, NAMCO_pacman_registers_w},
    {0x6822, 0x6822, bosco_cpu2_nmi_enable_w},
    {0x8000, 0x83FF, generic_videoram_w},
    {0x8400, 0x87FF, bosco_playfield_videoram_w},
    {0x8800, 0x8BFF, generic_colorram_w},
    {0x8C00, 0x8FFF, bosco_playfield_colorram_w},
    {0x7800, 0x97FF, bosco_shared_ram_w},
    {},
};

// ---------------------------------------------------------------------------
// Graphics

constexpr uint32_t sprite_x[16] = {64, 65, 66, 67, 128, 129, 130, 131, 192, 193, 194, 195, 0, 1, 2, 3};
// A dot has one pixel to a byte, in the last two bits. Both axes run backwards: the top left pixel
// is in the byte at bit 96 + 24 = 120, the last of the dot's 16 bytes.
constexpr uint32_t dot_planes[2] = {6, 7};
constexpr uint32_t dot_x[4] = {24, 16, 8, 0};
constexpr uint32_t dot_y[4] = {96, 64, 32, 0};

constexpr GraphicsLayout bosco_charlayout =
    namco_layout(8, 8, 256, 2, NAMCO_PLANES_0_4, NAMCO_SPLIT_X8, NAMCO_ROWS8, 128);
// A sprite row is four strips of 4 pixels, taken from bytes 8, 16, 24 and 0 in that order, which
// is why sprite_x starts at 64 and ends at 3. 64 sprites of 64 bytes fill the 0x1000-byte region.
constexpr GraphicsLayout bosco_spritelayout =
    namco_layout(16, 16, 64, 2, NAMCO_PLANES_0_4, sprite_x, NAMCO_ROWS8, 512);
constexpr GraphicsLayout bosco_dotlayout = namco_layout(4, 4, 8, 2, dot_planes, dot_x, dot_y, 128);

// Two planes give 4 colours a group, so characters use table entries 0 to 255, sprites 256 to 511
// and dots 512 to 515. color_table_len has to cover all 516.
const GraphicsDecodeEntry bosco_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &bosco_charlayout, 0, 64},
    {MEMREGION_GFX2, 0, &bosco_spritelayout, 256, 64},
    {MEMREGION_GFX3, 0, &bosco_dotlayout, 512, 1},
    {},
};

// ---------------------------------------------------------------------------
// Sound

const NamcoConfig bosco_namco_interface = {96000, 3, 50, static_cast<int32_t>(MEMREGION_SOUND1), 0};
const CustomConfig bosco_speech_interface = {bosco_speech_start, bosco_speech_stop, nullptr};
// The nullptr ends the list. The first entry, with the star, names a sample set and not a file;
// the three wav files follow it.
const char* bosco_sample_names[] = {"*bosco", "midbang.wav", "bigbang.wav", "shot.wav", nullptr};
const SamplesConfig bosco_samples_interface = {3, 80, bosco_sample_names};

constexpr MachineDescription make_bosco_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3125000, bosco_readmem_cpu0, bosco_writemem_cpu0, nullptr, nullptr,
                       bosco_cpu0_interrupt, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80, 3125000, bosco_readmem_cpu1, bosco_writemem_cpu1, nullptr, nullptr,
                       bosco_cpu1_interrupt, 1, nullptr, 0, nullptr};
    m.cpu[2] = CpuSlot{CPU_Z80, 3125000, bosco_readmem_cpu2, bosco_writemem_cpu2, nullptr, nullptr,
                       bosco_cpu2_interrupt, 2, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // The CPUs share RAM, so they run in short turns: 3125000 / 60 / 100 is about 521 cycles each.
    // With fewer slices one CPU would run further ahead before the others see what it wrote.
    m.cpu_slices_per_frame = 100;
    m.init_machine = bosco_machine_start;
    m.screen_width = 36 * 8;
    m.screen_height = 28 * 8;
    m.visible_area = {0, 36 * 8 - 1, 0, 28 * 8 - 1};
    m.gfxdecodeinfo = bosco_gfxdecodeinfo;
    m.total_colors = 32 + 64;
    m.color_table_len = 64 * 4 + 64 * 4 + 4;
    m.vh_init_palette = bosco_palette_init;
    m.vh_start = bosco_video_start;
    m.vh_stop = bosco_video_stop;
    m.vh_update = bosco_video_update;
    m.sound[0] = SoundSlot{SOUND_NAMCO, &bosco_namco_interface};
    m.sound[1] = SoundSlot{SOUND_CUSTOM, &bosco_speech_interface};
    m.sound[2] = SoundSlot{SOUND_SAMPLES, &bosco_samples_interface};
    return m;
}

MachineDescription machine_bosco = make_bosco_machine();

// ---------------------------------------------------------------------------
// Input ports

using namespace port_templates;

// Three groups fill one port: bits 0-2, 3-5 and 6-7. The values don't follow the order of the
// texts, so move them only as pairs: 0x07 is 1 Coin/1 Credit, while 0x00 is Free Play.
#define BOSCO_PORT0                                                                                    \
    PORT_START, label(0x07, 0x07, "Coinage"), choice(0x01, "4 Coins/1 Credit"),                        \
        choice(0x02, "3 Coins/1 Credit"), choice(0x03, "2 Coins/1 Credit"), choice(0x07, "1 Coin/1 Credit"), \
        choice(0x04, "2 Coins/3 Credits"), choice(0x06, "1 Coin/2 Credits"), choice(0x05, "1 Coin/3 Credits"), \
        choice(0x00, "Free Play"), label(0x38, 0x08, "Bonus Fighter"), choice(0x30, "15K 50K"),        \
        choice(0x38, "20K 70K"), choice(0x08, "10K 50K 50K"), choice(0x10, "15K 50K 50K"),             \
        choice(0x18, "15K 70K 70K"), choice(0x20, "20K 70K 70K"), choice(0x28, "30K 100K 100K"),       \
        choice(0x00, "None"), label(0xC0, 0x80, "Lives"), choice(0x00, "1"), choice(0x40, "2"),        \
        choice(0x80, "3"), choice(0xC0, "5")

// Opens three ports, for player 1, player 2 and the coins, which makes five with the two switch
// ports. The bit(...) argument counts as one macro argument because its commas are inside
// parentheses.
#define BOSCO_PLAYER_PORTS                                                                             \
    PORT_START, NAMCO3_JOY8(0), NAMCO3_BUTTONS(0), PORT_START, NAMCO3_JOY8(IPF_PLAYER2),                \
        NAMCO3_BUTTONS(IPF_PLAYER2), PORT_START, NAMCO3_COIN_PORT(bit(0x03, 0x03, IPT_BUTTON1, nullptr))

// The maps name no read_input_port handler: the switch and I/O chip handlers stand between the
// CPUs and these ports.
const InputPortTemplate input_ports_bosco[] = {
    BOSCO_PORT0,
    PORT_START,
    label(0x03, 0x03, "Difficulty"), choice(0x01, "Easy"), choice(0x03, "Medium"), choice(0x02, "Hardest"),
    choice(0x00, "Auto"),
    label(0x04, 0x04, "2 Credits Game"), choice(0x00, "1 Player"), choice(0x04, "2 Players"),
    label(0x08, 0x00, "Demo Sounds"), choice(0x08, "Off"), choice(0x00, "On"),
    label(0x10, 0x10, "Freeze"), choice(0x10, "Off"), choice(0x00, "On"),
    label(0x20, 0x20, "Allow Continue"), choice(0x00, "No"), choice(0x20, "Yes"),
    label(0x40, 0x40, "Test ????"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Cabinet"), choice(0x80, "Upright"), choice(0x00, "Cocktail"),
    BOSCO_PLAYER_PORTS,
    LIST_END,
};

// The second port has the same switches as in input_ports_bosco but on other bits, except for the
// top two. Difficulty moves up one bit, so Medium is 0x06 instead of 0x03, and Demo Sounds goes
// from 0x08 to 0x10. With the wrong list a menu entry would change a different switch.
const InputPortTemplate input_ports_boscomd[] = {
    BOSCO_PORT0,
    PORT_START,
    label(0x01, 0x01, "2 Credits Game"), choice(0x00, "1 Player"), choice(0x01, "2 Players"),
    label(0x06, 0x06, "Difficulty"), choice(0x02, "Easy"), choice(0x06, "Medium"), choice(0x04, "Hardest"),
    choice(0x00, "Auto"),
    label(0x08, 0x08, "Allow Continue"), choice(0x00, "No"), choice(0x08, "Yes"),
    label(0x10, 0x00, "Demo Sounds"), choice(0x10, "Off"), choice(0x00, "On"),
    label(0x20, 0x20, "Freeze"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x40, "Test ????"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Cabinet"), choice(0x80, "Upright"), choice(0x00, "Cocktail"),
    BOSCO_PLAYER_PORTS,
    LIST_END,
};

#undef BOSCO_PORT0
#undef BOSCO_PLAYER_PORTS

// ---------------------------------------------------------------------------
// ROM lists: the program ROMs differ, the rest is common.

#define BOSCO_COMMON_ROMS(cpu2_rom)                                                                    \
    ROM_REGION(0x10000, MEMREGION_CPU3), ROM_LOAD("2900.3e", 0x0000, 0x1000, 0xD45A4911),              \
        ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("5300.5d", 0x0000, 0x1000, 0xA956D3C5), \
        ROM_REGION(0x1000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("5200.5e", 0x0000, 0x1000, 0xE869219C), \
        ROM_REGION(0x0100, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD("prom.2d", 0x0000, 0x0100, 0x9B69B543), \
        ROM_REGION(0x0260, MEMREGION_PROMS), ROM_LOAD("bosco.6b", 0x0000, 0x0020, 0xD2B96FB0),         \
        ROM_LOAD("bosco.4m", 0x0020, 0x0100, 0x4E15D59C), ROM_LOAD("prom.1d", 0x0120, 0x0100, 0xDE2316C6), \
        ROM_LOAD("prom.2r", 0x0220, 0x0020, 0xB88D5BA9), ROM_LOAD("prom.7h", 0x0240, 0x0020, 0x87D61353), \
        ROM_REGION(0x0200, MEMREGION_SOUND1), ROM_LOAD("bosco.spr", 0x0000, 0x0100, 0xEE8CA3A8),       \
        ROM_LOAD("prom.5c", 0x0100, 0x0100, 0x77245B66), ROM_REGION(0x3000, MEMREGION_SOUND2),         \
        ROM_LOAD("4900.5n", 0x0000, 0x1000, 0x09ACC978), ROM_LOAD("5000.5m", 0x1000, 0x1000, 0xE571E959), \
        ROM_LOAD("5100.5l", 0x2000, 0x1000, 0x17AC9511), ROM_LIST_END()

// Takes six pairs of file name and checksum. The first four files fill 0x0000-0x3FFF of
// MEMREGION_CPU1, which is CPU 0 as the maps count, and the last two 0x0000-0x1FFF of
// MEMREGION_CPU2. It has no list end, so BOSCO_COMMON_ROMS must follow and supply it.
#define BOSCO_PROGRAM(a, ca, b, cb, c, cc, d, cd, e, ce, f, cf)                                        \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(a, 0x0000, 0x1000, ca), ROM_LOAD(b, 0x1000, 0x1000, cb), \
        ROM_LOAD(c, 0x2000, 0x1000, cc), ROM_LOAD(d, 0x3000, 0x1000, cd), ROM_REGION(0x10000, MEMREGION_CPU2), \
        ROM_LOAD(e, 0x0000, 0x1000, ce), ROM_LOAD(f, 0x1000, 0x1000, cf)

const RomModule rom_bosco[] = {
    BOSCO_PROGRAM("bos3_1.bin", 0x96021267, "bos1_2.bin", 0x2D8F3EBE, "bos1_3.bin", 0xC80CCFA5, "bos1_4b.bin",
                  0xA3F7F4AB, "bos1_5c.bin", 0xA7C8E432, "bos3_6.bin", 0x4543CF82),
    BOSCO_COMMON_ROMS(),
};
// Differs from rom_bosco in the first and last program files; the four between have the same names
// and checksums.
const RomModule rom_boscoo[] = {
    BOSCO_PROGRAM("bos1_1.bin", 0x0D9920E7, "bos1_2.bin", 0x2D8F3EBE, "bos1_3.bin", 0xC80CCFA5, "bos1_4b.bin",
                  0xA3F7F4AB, "bos1_5c.bin", 0xA7C8E432, "2800.3h", 0x31B8C648),
    BOSCO_COMMON_ROMS(),
};
// None of these six program files has the checksum of a program file in the other three sets.
const RomModule rom_boscomd[] = {
    BOSCO_PROGRAM("3n", 0x441B501A, "3m", 0xA3C5C7EF, "3l", 0x6CA9A0CF, "3k", 0xD83BACC5, "3j", 0x4374E39A, "3h",
                  0x04E9FCEF),
    BOSCO_COMMON_ROMS(),
};
// The last program file is the same 2800.3h as in rom_boscoo.
const RomModule rom_boscomdo[] = {
    BOSCO_PROGRAM("2300.3n", 0xDB6128B0, "2400.3m", 0x86907614, "2500.3l", 0xA21FAE11, "2600.3k", 0x11D6AE23,
                  "2700.3j", 0x7254E65E, "2800.3h", 0x31B8C648),
    BOSCO_COMMON_ROMS(),
};

#undef BOSCO_PROGRAM
#undef BOSCO_COMMON_ROMS

}  // namespace

// Builds three names from one word: bosco gives driver_bosco, the text "bosco" and rom_bosco, so
// the ROM list has to be named to match and defined above. The semicolon is part of the macro, and
// all sets get the one machine.
#define VORN_GAME(parent, name, desc, maker, ports)                                                    \
    extern const GameEntry driver_##name = {"bosco", parent, #name, desc, "1981", maker, &machine_bosco, ports, \
                                            nullptr, rom_##name, 0};

// Has to come first, as the three entries after it take its address as their parent.
VORN_GAME(&driver_root, bosco, "Bosconian (new version)", "Namco", input_ports_bosco)
VORN_GAME(&driver_bosco, boscoo, "Bosconian (old version)", "Namco", input_ports_bosco)
VORN_GAME(&driver_bosco, boscomd, "Bosconian (Midway, new version)", "[Namco] (Midway license)", input_ports_boscomd)
VORN_GAME(&driver_bosco, boscomdo, "Bosconian (Midway, old version)", "[Namco] (Midway license)",
          input_ports_boscomd)

#undef VORN_GAME
