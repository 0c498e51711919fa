// Mikie board: an M6809 at 1.25 MHz taking a gated IRQ each frame, a
// character layer in the generic dirty-cell bitmap with a palette bank and a
// flip latch, 36 sprites from two graphics sets, and a Z80 with two
// SN76496s. Mikie and two other sets. No checksums are known for these
// files; the loader checks their names and lengths.
#include "drivers/mikie.h"

#include "boardvideo/mikie.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/konami_coins.h"
#include "soundchips/sn76496.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

// Describes the Mikie board to the emulator core: address maps for a main M6809 and a sound Z80,
// graphics layouts, inputs, ROM lists and three game entries that share one machine. The main CPU
// leaves a byte in the sound latch at 0x2400 and raises the Z80's interrupt through 0x2002; the
// Z80 reads the latch at 0x8003 and drives the two SN76496s. This variable holds the last value
// written to 0x2002, which lets the trigger react to a change and not to a level. Tables refer to
// each other by position, so port order, graphics offsets and colour bases must agree across them.
int32_t mikie_sound_irq_last = 0;

// The previous value must be exactly 0 and the new one exactly 1. Starting from 0, the writes 1,
// 1, 0, 3, 1 interrupt once, at the first: the second finds a 1, and the last finds the 3. The
// value is stored after the test, since storing it first would hide the change.
void mikie_sound_irq_trigger_w(uint32_t, uint32_t data) {
    if (mikie_sound_irq_last == 0 && data == 1) raise_cpu_interrupt(1, 0xFF);
    mikie_sound_irq_last = static_cast<int32_t>(data);
}

// Counts the cycles of whichever CPU is running, so it is meaningful only from the sound map,
// where it is installed. At 3579545 Hz it steps about 6991 times a second and wraps every 131072
// cycles; 131584 cycles give 257, read as 1. Cutting the total to 32 bits does no harm, because
// 2^32 / 512 is a multiple of 256.
uint32_t mikie_sound_timer_r(uint32_t) {
    return (static_cast<uint32_t>(active_cpu_total_cycles()) / 512) & 0xFF;
}

// After this a write of 1 interrupts again, even if the last value written was already 1.
void mikie_sound_reset_state() { mikie_sound_irq_last = 0; }

namespace {

// Ports 0 to 3 sit at 0x2400-0x2403 and ports 4 and 5 at 0x2500-0x2501, in the order of the
// PORT_START marks in input_ports_mikie. 0x2400 is a port only when read; a write there goes to
// the sound latch.
const ReadRange mikie_readmem[] = {
    {0x0000, 0x00FF, MAP_RAM},
    {0x2400, 0x2400, read_input_port_0_r},
    {0x2401, 0x2401, read_input_port_1_r},
    {0x2402, 0x2402, read_input_port_2_r},
    {0x2403, 0x2403, read_input_port_3_r},
    {0x2500, 0x2500, read_input_port_4_r},
    {0x2501, 0x2501, read_input_port_5_r},
    {0x2800, 0x2FFF, MAP_RAM},
    {0x3000, 0x37FF, MAP_RAM},
    {0x3800, 0x3FFF, MAP_RAM},
    {0x4000, 0x5FFF, MAP_ROM},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

// The sprite row is 0x90 bytes, 4 for each of 36 sprites. The two layers at 0x3800 and 0x3C00 are
// 0x400 bytes each, one byte per cell of a 32 by 32 grid. They go through handlers on writes so
// that changed cells can be marked, while reads take the RAM directly.
const WriteRange mikie_writemem[] = {
    {0x2000, 0x2001, coin_meter_w},
    {0x2002, 0x2002, mikie_sound_irq_trigger_w},
    {0x2006, 0x2006, mikie_flip_w},
    {0x2007, 0x2007, irq_enable_latch_w},
    {0x2100, 0x2100, watchdog_kick_w},
    {0x2200, 0x2200, mikie_palette_bank_w},
    {0x2400, 0x2400, write_sound_latch1_w},
    {0x2800, 0x288F, MAP_RAM, &spriteram, &spriteram_size},
    {0x2890, 0x37FF, MAP_RAM},
    {0x3800, 0x3BFF, generic_colorram_w, &colorram},
    {0x3C00, 0x3FFF, generic_videoram_w, &videoram, &videoram_size},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

const ReadRange mikie_sound_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0x8003, 0x8003, read_sound_latch1_r},
    {0x8005, 0x8005, mikie_sound_timer_r},
    {},
};

// Each SN76496 has a single write address, 0x8002 for the first and 0x8004 for the second. The
// MAP_NOP rows accept a write and drop it.
const WriteRange mikie_sound_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0x8000, 0x8001, MAP_NOP},
    {0x8002, 0x8002, SN76496_data_0_w},
    {0x8004, 0x8004, SN76496_data_1_w},
    {0x8079, 0x8079, MAP_NOP},
    {},
};

// Offsets are in bits. A pixel is four neighbouring bits, so a row takes 4 bytes and a character
// 32; 512 of them fill the 0x4000-byte region. Pixel x=3, y=2 of character 0 starts at bit 12 + 64
// = 76, in byte 9.
constexpr GraphicsLayout make_char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 512;
    l.planes = 4;
    for (int p = 0; p < 4; p++) l.planeoffset[p] = static_cast<uint32_t>(p);
    for (int i = 0; i < 8; i++) l.xoffset[i] = 4u * i, l.yoffset[i] = 32u * i;
    l.charincrement = 256;
    return l;
}

// Two planes share each byte, one per nibble, and the other two lie 262144 bits, or 0x8000 bytes,
// further on in the second half of the region. Rows step by 16 bits but use only 8, which leaves
// every other byte for the second sprite set.
constexpr GraphicsLayout make_sprite_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 256;
    l.planes = 4;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    l.planeoffset[2] = 262144;
    l.planeoffset[3] = 262148;
    // The four-pixel columns are not stored left to right. Column 0 starts at bit 256, column 1 at
    // 128, column 2 at 0 and column 3 at 384, so x=5 is read from bit 129.
    const uint32_t groups[4] = {256, 128, 0, 384};
    for (int q = 0; q < 4; q++)
        for (int i = 0; i < 4; i++) l.xoffset[4 * q + i] = groups[q] + static_cast<uint32_t>(i);
    // The lower eight rows begin 64 bytes after the upper ones: row 9 is at 512 + 16 = 528.
    for (int i = 0; i < 8; i++) l.yoffset[i] = 16u * i, l.yoffset[8 + i] = 512 + 16u * i;
    l.charincrement = 1024;
    return l;
}

constexpr GraphicsLayout char_layout = make_char_layout();
constexpr GraphicsLayout sprite_layout = make_sprite_layout();

// The two sprite entries share a layout and differ in their start, byte 0 or 1, which picks the
// even or odd bytes. Characters use 128 colours of 16 pens, entries 0-2047, so the sprites start
// at 2048 and end at 4095.
const GraphicsDecodeEntry mikie_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 128},
    {MEMREGION_GFX2, 0, &sprite_layout, 2048, 128},
    {MEMREGION_GFX2, 1, &sprite_layout, 2048, 128},
    {},
};

const SN76496Config mikie_sn76496_interface = {2, {1789750, 3579500}, {60, 60}};

constexpr MachineDescription make_mikie() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, 1250000, mikie_readmem, mikie_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    // No periodic interrupt is generated for the Z80; its interrupts come from
    // mikie_sound_irq_trigger_w.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, mikie_sound_readmem, mikie_sound_writemem, nullptr,
                       nullptr, interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    m.visible_area = {0, 32 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.gfxdecodeinfo = mikie_gfxdecodeinfo;
    m.total_colors = 256;
    // Must cover both ranges of the decode table: 2048 entries for characters plus 2048 for
    // sprites.
    m.color_table_len = 4096;
    m.vh_init_palette = mikie_palette_setup;
    m.video_attributes = 0;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = mikie_video_update;
    m.sound[0] = SoundSlot{SOUND_SN76496, &mikie_sn76496_interface};
    return m;
}

using namespace port_templates;

// Opens its own port, so each use adds one to the port count. All eight bits are active low and
// the port rests at 0xFF.
#define MIKIE_PLAYER(p)                                                                                     \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | IPF_FOUR_WAY | p),                                        \
        bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | IPF_FOUR_WAY | p), bit(0x04, 0x04, IPT_JOYSTICK_UP | IPF_FOUR_WAY | p), \
        bit(0x08, 0x08, IPT_JOYSTICK_DOWN | IPF_FOUR_WAY | p), bit(0x10, 0x10, IPT_BUTTON1 | p),               \
        bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN)

}  // namespace

// Port 3 defaults to 0x00, port 4 to 0xFF and port 5 to 0x03 + 0x18 + 0x60 = 0x7B. The argument of
// KONAMI_COINS goes with the mask above it: 0 for the low four bits, 4 for the high four.
const InputPortTemplate input_ports_mikie[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    MIKIE_PLAYER(IPF_PLAYER1),
    MIKIE_PLAYER(IPF_PLAYER2),

    PORT_START,
    label(0x01, 0x00, "Flip Screen"),
    choice(0x00, "Off"),
    choice(0x01, "On"),
    label(0x02, 0x00, "Controls"),
    choice(0x00, "Single"),
    choice(0x02, "Dual"),
    bit(0xFC, 0x00, IPT_UNKNOWN),

    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COINS(4, "Disabled"),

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
    choice(0x18, "20000 50000"),
    choice(0x10, "30000 60000"),
    choice(0x08, "30000"),
    choice(0x00, "40000"),
    label(0x60, 0x60, "Difficulty"),
    choice(0x60, "Easy"),
    choice(0x40, "Medium"),
    choice(0x20, "Hard"),
    choice(0x00, "Hardest"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    LIST_END,
};

#undef MIKIE_PLAYER

// Defined outside the unnamed namespace because the header declares it for other files.
MachineDescription machine_mikie = make_mikie();

namespace {

// The parent's list; a clone names its own files at the same places.
#define MIKIE_SET(p1, p2, p3, snd, chars, s1, s2, s3, s4)                                                 \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(p1, 0x6000, 0x2000, 0), ROM_LOAD(p2, 0x8000, 0x4000, 0), \
        ROM_LOAD(p3, 0xC000, 0x4000, 0), ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(snd, 0x0000, 0x2000, 0), \
        ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(chars, 0x0000, 0x4000, 0),       \
        ROM_REGION(0x10000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(s1, 0x0000, 0x4000, 0),         \
        ROM_LOAD(s2, 0x4000, 0x4000, 0), ROM_LOAD(s3, 0x8000, 0x4000, 0), ROM_LOAD(s4, 0xC000, 0x4000, 0), \
        ROM_REGION(0x0500, MEMREGION_PROMS), ROM_LOAD("01i_d19.bin", 0x0000, 0x0100, 0),                  \
        ROM_LOAD("03i_d21.bin", 0x0100, 0x0100, 0), ROM_LOAD("02i_d20.bin", 0x0200, 0x0100, 0),           \
        ROM_LOAD("12h_d22.bin", 0x0300, 0x0100, 0), ROM_LOAD("f09_d18.bin", 0x0400, 0x0100, 0)

// The third program file ends at 0xFFFF and so holds the M6809 vectors. Sprite files one and two
// supply the first two planes and files three and four the others, so their order matters.
const RomModule rom_mikie[] = {
    MIKIE_SET("11c_n14.bin", "12a_o13.bin", "12d_o17.bin", "06e_n10.bin", "o11", "001", "003", "005", "007"),
    ROM_LIST_END()};
const RomModule rom_mikiej[] = {MIKIE_SET("11c_n14.bin", "12a_o13.bin", "12d_o17.bin", "06e_n10.bin",
                                          "08i_q11.bin", "f01_q01.bin", "f03_q03.bin", "h01_q05.bin", "h03_q07.bin"),
                                ROM_LIST_END()};
const RomModule rom_mikiehs[] = {MIKIE_SET("11c_l14.bin", "12a_m13.bin", "12d_m17.bin", "06e_h10.bin",
                                           "08i_l11.bin", "f01_i01.bin", "f03_i03.bin", "h01_i05.bin", "h03_i07.bin"),
                                 ROM_LIST_END()};

#undef MIKIE_SET

}  // namespace

// The name argument is used twice, pasted into the variable name and turned into the set's string,
// so it must be a bare identifier.
#define VORN_GAME(parent, name, desc, year, maker, rom)                                                        \
    extern const GameEntry driver_##name = {"mikie", parent, #name, desc, year, maker, &machine_mikie,         \
                                            input_ports_mikie, nullptr, rom, 6};

// The parent comes first because both clones take the address of driver_mikie.
VORN_GAME(&driver_root, mikie, "Mikie", "1984", "Konami", rom_mikie)
VORN_GAME(&driver_mikie, mikiej, "Shinnyuushain Tooru-kun", "1984", "Konami", rom_mikiej)
VORN_GAME(&driver_mikie, mikiehs, "Mikie (High School Graffiti)", "1984", "Konami", rom_mikiehs)

#undef VORN_GAME
