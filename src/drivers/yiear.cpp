// Yie Ar Kung-Fu board: one M6809 at 1.25 MHz runs the game and writes the
// SN76496 (through the Track & Field sound board's latch pair) and the
// VLM5030 itself; an IRQ each frame and an NMI 500 times a second, each with
// its own enable. Two sets. No checksums are known for these files; the
// loader checks their names and lengths.
#include "drivers/yiear.h"

#include "boardsound/trackfld.h"
#include "boardvideo/yiear.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/konami_coins.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

namespace {

// Ports 3 and 4 sit apart at 4C00 and 4D00, and port 5 follows port 2 at 4E03, so the numbers here
// must keep to the order of input_ports_yiear.
const ReadRange yiear_readmem[] = {
    {0x0000, 0x0000, yiear_speech_status_r},
    {0x4C00, 0x4C00, read_input_port_3_r},
    {0x4D00, 0x4D00, read_input_port_4_r},
    {0x4E00, 0x4E00, read_input_port_0_r},
    {0x4E01, 0x4E01, read_input_port_1_r},
    {0x4E02, 0x4E02, read_input_port_2_r},
    {0x4E03, 0x4E03, read_input_port_5_r},
    {0x5000, 0x5FFF, MAP_RAM},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// 5000-5FFF is one block of RAM to a read, cut up here so that the video code gets its pointers.
// The two sprite ranges are 0x30 bytes each, 0x400 apart, and the one spriteram_size is recorded
// from the first, so they should stay the same length.
const WriteRange yiear_writemem[] = {
    {0x4000, 0x4000, yiear_video_control_w},
    {0x4800, 0x4800, trackfld_sn76496_latch_w},
    {0x4900, 0x4900, trackfld_sn76496_write_w},
    {0x4A00, 0x4A00, VLM5030_data_byte_w},
    {0x4B00, 0x4B00, yiear_speech_start_w},
    {0x4F00, 0x4F00, watchdog_kick_w},
    {0x5000, 0x502F, MAP_RAM, &spriteram, &spriteram_size},
    {0x5030, 0x53FF, MAP_RAM},
    {0x5400, 0x542F, MAP_RAM, &spriteram2},
    {0x5430, 0x57FF, MAP_RAM},
    {0x5800, 0x5FFF, generic_videoram_w, &videoram, &videoram_size},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Offsets are in bits. Each byte holds four pixels of two planes; the other two planes lie half
// bits further on. One group of four pixels is eight bytes from the next, and rows 8 to 15 start
// 256 bits on. In a sprite, pixel 6 of row 10 is at 64 + 2 + 256 + 16 = 338, so its planes are at
// 342, 338 and the same places past half.
constexpr GraphicsLayout layout(uint16_t size, uint32_t total, uint32_t half) {
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = 4;
    l.planeoffset[0] = 4;
    l.planeoffset[1] = 0;
    l.planeoffset[2] = half + 4;
    l.planeoffset[3] = half;
    for (int q = 0; q < size / 4; q++)
        for (int i = 0; i < 4; i++) l.xoffset[4 * q + i] = 64u * q + i;
    // Sixteen rows are filled in for both sizes; with height 8 the second eight play no part.
    for (int i = 0; i < 8; i++) l.yoffset[i] = 8u * i, l.yoffset[8 + i] = 256 + 8u * i;
    l.charincrement = size == 8 ? 128 : 512;
    return l;
}

// The factor 8 turns bytes into bits. 512 characters of 16 bytes make 0x2000 bytes and 512 sprites
// of 64 bytes make 0x8000, in each case exactly half of the region, the part that holds two
// planes.
constexpr GraphicsLayout yiear_charlayout = layout(8, 512, 0x2000 * 8);
constexpr GraphicsLayout yiear_spritelayout = layout(16, 512, 0x8000 * 8);

// One set of 16 colours each: characters use 16 to 31 and sprites 0 to 15, together the 32 of
// total_colors.
const GraphicsDecodeEntry yiear_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &yiear_charlayout, 16, 1},
    {MEMREGION_GFX2, 0, &yiear_spritelayout, 0, 1},
    {},
};

const SN76496Config yiear_sn76496_interface = {1, {1500000}, {100}};
const VLM5030Config yiear_vlm5030_interface = {3580000, 100, static_cast<int32_t>(MEMREGION_SOUND1), 0, 0, nullptr};

constexpr MachineDescription make_yiear() {
    MachineDescription m;
    // The frame IRQ and the timed interrupt have separate slots. At 1250000 cycles a second a
    // frame has about 20833 cycles, and the 500 Hz interrupt comes 2500 cycles apart, some eight
    // times a frame.
    m.cpu[0] = CpuSlot{CPU_M6809, 1250000, yiear_readmem, yiear_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       yiear_timed_interrupt, 500, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    m.visible_area = {0, 32 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.gfxdecodeinfo = yiear_gfxdecodeinfo;
    m.total_colors = 32;
    m.color_table_len = 32;
    m.vh_init_palette = yiear_palette_setup;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = yiear_video_update;
    m.sound[0] = SoundSlot{SOUND_SN76496, &yiear_sn76496_interface};
    m.sound[1] = SoundSlot{SOUND_VLM5030, &yiear_vlm5030_interface};
    return m;
}

using namespace port_templates;

#define YIEAR_PLAYER(p)                                                                                    \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),              \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_BUTTON3 | p),  \
        bit(0x80, 0x80, IPT_UNKNOWN)

#define YIEAR_UNKNOWN(mask, name) label(mask, mask, name), choice(mask, "Off"), choice(0x00, "On")

}  // namespace

// Port numbers come from the order of PORT_START, with each YIEAR_PLAYER opening one. The switch
// defaults of port 3 add up to 0x79: 0x01 for three lives, then 0x08, 0x10, 0x20 and 0x40, while
// the upright cabinet and demo sounds are clear bits.
const InputPortTemplate input_ports_yiear[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    YIEAR_PLAYER(IPF_PLAYER1),
    YIEAR_PLAYER(IPF_PLAYER2),

    PORT_START,
    label(0x03, 0x01, "Lives"),
    choice(0x03, "1"),
    choice(0x02, "2"),
    choice(0x01, "3"),
    choice(0x00, "5"),
    label(0x04, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x04, "Cocktail"),
    label(0x08, 0x08, "Bonus Life"),
    choice(0x08, "30000 80000"),
    choice(0x00, "40000 90000"),
    YIEAR_UNKNOWN(0x10, "Unknown DSW1 4"),
    label(0x20, 0x20, "Difficulty?"),
    choice(0x20, "Easy"),
    choice(0x00, "Hard"),
    YIEAR_UNKNOWN(0x40, "Unknown DSW1 6"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    label(0x01, 0x01, "Flip Screen"),
    choice(0x01, "Off"),
    choice(0x00, "On"),
    label(0x02, 0x02, "Number of Controllers"),
    choice(0x02, "1"),
    choice(0x00, "2"),
    label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    YIEAR_UNKNOWN(0x08, "Unknown DSW2 4"),
    YIEAR_UNKNOWN(0x10, "Unknown DSW2 5"),
    YIEAR_UNKNOWN(0x20, "Unknown DSW2 6"),
    YIEAR_UNKNOWN(0x40, "Unknown DSW2 7"),
    YIEAR_UNKNOWN(0x80, "Unknown DSW2 8"),

    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COIN_LIST(0),
    choice(0x00, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COIN_LIST(4),
    LIST_END,
};

#undef YIEAR_PLAYER
#undef YIEAR_UNKNOWN

MachineDescription machine_yiear = make_yiear();

namespace {

// a fills 0x8000-0xBFFF and b 0xC000-0xFFFF, where the M6809 fetches its vectors. In both graphics
// regions the files of the lower half hold two planes and those of the upper half the other two,
// so swapping halves mixes up the colours. The end mark is left to the lists.
#define YIEAR_SET(a, b)                                                                                  \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(a, 0x8000, 0x4000, 0), ROM_LOAD(b, 0xC000, 0x4000, 0),     \
        ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("g16_1.bin", 0x0000, 0x2000, 0),   \
        ROM_LOAD("g15_2.bin", 0x2000, 0x2000, 0), ROM_REGION(0x10000, MEMREGION_GFX2 | MEMREGION_DISPOSE), \
        ROM_LOAD("g04_5.bin", 0x0000, 0x4000, 0), ROM_LOAD("g03_6.bin", 0x4000, 0x4000, 0),                 \
        ROM_LOAD("g06_3.bin", 0x8000, 0x4000, 0), ROM_LOAD("g05_4.bin", 0xC000, 0x4000, 0),                 \
        ROM_REGION(0x0020, MEMREGION_PROMS), ROM_LOAD("yiear.clr", 0x0000, 0x0020, 0),                      \
        ROM_REGION(0x2000, MEMREGION_SOUND1), ROM_LOAD("a12_9.bin", 0x0000, 0x2000, 0)

const RomModule rom_yiear[] = {YIEAR_SET("i08.10d", "i07.8d"), ROM_LIST_END()};
const RomModule rom_yiear2[] = {YIEAR_SET("d12_8.bin", "d14_7.bin"), ROM_LIST_END()};

#undef YIEAR_SET

}  // namespace

extern const GameEntry driver_yiear = {"yiear", &driver_root, "yiear", "Yie Ar Kung-Fu (set 1)", "1985", "Konami",
                                       &machine_yiear, input_ports_yiear, nullptr, rom_yiear, 0};
// Shares machine and inputs with driver_yiear, its parent, so a change to either reaches both
// sets; of the ROM files, the two program files differ.
extern const GameEntry driver_yiear2 = {"yiear", &driver_yiear, "yiear2", "Yie Ar Kung-Fu (set 2)", "1985", "Konami",
                                        &machine_yiear, input_ports_yiear, nullptr, rom_yiear2, 0};
