// Time Pilot '84 board: two M6809s at 1.5 MHz on 2 KB of shared RAM (CPU A
// runs the game and the video, CPU B works on the shared RAM), a Z80 with
// three SN76496s behind switchable RC filters and a free-running timer, a
// scrolled playfield with fixed side panels, sprites and 8 colour banks.
// Both sets. No checksums are known for these files; the loader checks their
// names and lengths.
#include "drivers/tp84.h"

#include "boardsound/trackfld.h"
#include "boardvideo/tp84.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/streams.h"
#include "drivers/konami_coins.h"
#include "soundchips/sn76496.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

// Describes the board to the emulator core through memory maps for three CPUs, graphics layouts,
// input ports, ROM lists and two game entries that share one machine. CPU A and CPU B meet in the
// shared RAM handlers, which the first maps at 0x5000 and the second at 0x8000. For sound, CPU A
// writes a latch at 0x3A00 and raises the Z80's interrupt through 0x3800; the Z80 reads the latch
// at 0x6000 and drives the chips and filters. CPU numbers, port order and colour table sizes recur
// in several tables and must be changed together.
void tp84_sound_irq_trigger_w(uint32_t, uint32_t) { raise_cpu_interrupt(2, 0xFF); }

void tp84_cpub_idle_w(uint32_t, uint32_t) {
    // The address check is tied to this program's code: a ROM with its loop elsewhere would still
    // run, but CPU B would spin instead of sleeping. Its slot asks for one interrupt a frame,
    // which ends the sleep.
    if (active_cpu_pc() == 0xE0F2) suspend_active_cpu_until_interrupt();
}

// A constant, not a running beam position, so code on CPU B that waits for this value passes at
// once.
uint32_t tp84_beam_r(uint32_t) { return 0xFF; }

// The data byte is ignored; only the address matters. The base 0xA000 has none of the tested bits
// set, so they come purely from the place written within the range.
void tp84_filter_w(uint32_t offset, uint32_t) {
    const int32_t o = static_cast<int32_t>(offset);
    // The two bits add up for the first chip, giving 0, 47000, 470000 or 517000. A write to 0xA090
    // has bits 0x80 and 0x10 set, so the first and second chips get 470000 and the third gets 0.
    const int32_t c0 = ((o & 0x10) ? 470000 : 0) + ((o & 0x08) ? 47000 : 0);
    stream_rc_filter_set(0, 1000, 2200, 1000, c0);
    stream_rc_filter_set(1, 1000, 2200, 1000, (o & 0x80) ? 470000 : 0);
    stream_rc_filter_set(2, 1000, 2200, 1000, (o & 0x100) ? 470000 : 0);
}

namespace {

// Reads and writes have separate maps, so 0x2800 is input port 0 here and the palette bank in the
// write map. One row reads all 4 KB of video RAM, while writes need a handler for each 1 KB block.
const ReadRange tp84_readmem[] = {
    {0x2800, 0x2800, read_input_port_0_r},
    {0x2820, 0x2820, read_input_port_1_r},
    {0x2840, 0x2840, read_input_port_2_r},
    {0x2860, 0x2860, read_input_port_3_r},
    {0x3000, 0x3000, read_input_port_4_r},
    {0x4000, 0x4FFF, MAP_RAM},
    {0x5000, 0x57FF, tp84_sharedram_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The shared RAM's row serves every access; the sprite row after it only
// supplies the sprite list's base and size (the start of the shared RAM).
const WriteRange tp84_writemem[] = {
    {0x2000, 0x2000, MAP_RAM},
    {0x2800, 0x2800, tp84_palette_bank_w},
    {0x3000, 0x3000, MAP_RAM},
    {0x3800, 0x3800, tp84_sound_irq_trigger_w},
    {0x3A00, 0x3A00, write_sound_latch1_w},
    {0x3C00, 0x3C00, MAP_RAM, &tp84_scroll_x},
    {0x3E00, 0x3E00, MAP_RAM, &tp84_scroll_y},
    {0x4000, 0x43FF, generic_videoram_w, &videoram, &videoram_size},
    {0x4400, 0x47FF, tp84_videoram2_w, &tp84_videoram2},
    {0x4800, 0x4BFF, generic_colorram_w, &colorram},
    {0x4C00, 0x4FFF, tp84_colorram2_w, &tp84_colorram2},
    {0x5000, 0x57FF, tp84_sharedram_w, &tp84_sharedram},
    {0x5000, 0x5177, MAP_RAM, &spriteram, &spriteram_size},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Both windows on the shared RAM are 0x800 bytes long and must stay equal, since the same handlers
// serve them: CPU A's 0x5177, the end of the sprite list, is CPU B's 0x8177.
const ReadRange tp84_cpub_readmem[] = {
    {0x0000, 0x0000, MAP_RAM},
    {0x2000, 0x2000, tp84_beam_r},
    {0x6000, 0x67FF, MAP_RAM},
    {0x8000, 0x87FF, tp84_sharedram_r},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

// The 2 KB at 0x6000 belong to CPU B alone; anything meant for CPU A has to go through
// 0x8000-0x87FF.
const WriteRange tp84_cpub_writemem[] = {
    {0x0000, 0x0000, MAP_RAM},
    {0x4000, 0x4000, tp84_cpub_idle_w},
    {0x6000, 0x67FF, MAP_RAM},
    {0x8000, 0x87FF, tp84_sharedram_w},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

// The timer value wraps after 16 * 1,024 = 16,384 cycles, about 4.6 ms at this Z80's clock.
const ReadRange tp84_sound_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0x6000, 0x6000, read_sound_latch1_r},
    {0x8000, 0x8000, trackfld_sound_timer_r},  // the same (cycles / 1,024) AND 0x0F
    {},
};

// The filter row must span 0x200 addresses, because the third chip's filter hangs on address bit
// 0x100.
const WriteRange tp84_sound_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0xA000, 0xA1FF, tp84_filter_w},
    {0xC000, 0xC000, MAP_NOP},
    {0xC001, 0xC001, SN76496_data_0_w},
    {0xC003, 0xC003, SN76496_data_1_w},
    {0xC004, 0xC004, SN76496_data_2_w},
    {},
};

// Two planes share each byte, four pixels to a byte. A character takes 128 bits or 16 bytes, so
// 1,024 of them fill the 0x4000 bytes of the GFX1 region exactly.
constexpr GraphicsLayout make_char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 1024;
    l.planes = 2;
    l.planeoffset[0] = 4;
    l.planeoffset[1] = 0;
    // The left four columns come from the first 8 bytes and the right four from the next 8, hence
    // the 64. Pixel (5,2) lies at 65 + 16 = bit 81 for one plane and bit 85 for the other.
    for (int i = 0; i < 4; i++) l.xoffset[i] = static_cast<uint32_t>(i), l.xoffset[4 + i] = 64u + i;
    for (int i = 0; i < 8; i++) l.yoffset[i] = 8u * i;
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout make_sprite_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 256;
    l.planes = 4;
    // Offsets count bits, so 0x4000 * 8 is the start of the region's second half. Planes 0 and 1
    // come from the files loaded at 0x4000 and 0x6000, planes 2 and 3 from the two before them.
    l.planeoffset[0] = 0x4000 * 8 + 4;
    l.planeoffset[1] = 0x4000 * 8;
    l.planeoffset[2] = 4;
    l.planeoffset[3] = 0;
    for (int q = 0; q < 4; q++)
        for (int i = 0; i < 4; i++) l.xoffset[4 * q + i] = 64u * q + i;
    // Rows 8-15 start 32 bytes after rows 0-7, behind the four 8-byte strips of the upper half.
    // Pixel (9,10) is in strip 2, column 1: 129 + 272 = bit 401, in byte 50 of its sprite.
    for (int i = 0; i < 8; i++) l.yoffset[i] = 8u * i, l.yoffset[8 + i] = 256 + 8u * i;
    l.charincrement = 512;
    return l;
}

constexpr GraphicsLayout char_layout = make_char_layout();
constexpr GraphicsLayout sprite_layout = make_sprite_layout();

// Characters use 512 colour codes of 4 pens, entries 0-2047; sprites start at 2048 with 128 codes
// of 16 pens. Together they make the 4,096 of color_table_len.
const GraphicsDecodeEntry tp84_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 64 * 8},
    {MEMREGION_GFX2, 0, &sprite_layout, 64 * 4 * 8, 16 * 8},
    {},
};

const SN76496Config tp84_sn76496_interface = {3, {1789772, 1789772, 1789772}, {75, 75, 75}};

constexpr MachineDescription make_tp84() {
    MachineDescription m;
    // The order of the slots matters: the sound trigger names CPU 2, which has to remain the Z80.
    m.cpu[0] = CpuSlot{CPU_M6809, 1500000, tp84_readmem, tp84_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6809, 1500000, tp84_cpub_readmem, tp84_cpub_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.cpu[2] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, tp84_sound_readmem, tp84_sound_writemem, nullptr, nullptr,
                       interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // Finely sliced because the two M6809s work on the same RAM: 1,500,000 / 60 / 100 gives each
    // 250 cycles a turn.
    m.cpu_slices_per_frame = 100;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    m.visible_area = {0, 32 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.gfxdecodeinfo = tp84_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 4096;
    m.vh_init_palette = tp84_palette_setup;
    m.video_attributes = 0;
    m.vh_start = tp84_video_start;
    m.vh_stop = tp84_video_stop;
    m.vh_update = tp84_video_update;
    m.sound[0] = SoundSlot{SOUND_SN76496, &tp84_sn76496_interface};
    return m;
}

using namespace port_templates;

// Opens its own port, so each use shifts the number of every port after it.
#define TP84_PLAYER(p)                                                                                      \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),              \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_UNKNOWN),     \
        bit(0x80, 0x80, IPT_UNKNOWN)

}  // namespace

// The n-th PORT_START, counted from 0, is what read_input_port_n_r returns, so the order is tied
// to the read map. The defaults of the last port combine to 0x02 + 0x18 + 0x60 = 0x7A: three
// lives, upright, easy, demo sounds on.
const InputPortTemplate input_ports_tp84[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    TP84_PLAYER(IPF_PLAYER1),
    TP84_PLAYER(IPF_PLAYER2),

    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COINS(4, "Invalid"),

    PORT_START,
    label(0x03, 0x02, "Lives"),
    choice(0x03, "2"),
    choice(0x02, "3"),
    choice(0x01, "5"),
    choice(0x00, "7"),
    label(0x04, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x04, "Cocktail"),
    label(0x18, 0x18, "Bonus"),
    choice(0x18, "10000 50000"),
    choice(0x10, "20000 60000"),
    choice(0x08, "30000 70000"),
    choice(0x00, "40000 80000"),
    label(0x60, 0x60, "Difficulty"),
    choice(0x60, "Easy"),
    choice(0x40, "Normal"),
    choice(0x20, "Medium"),
    choice(0x00, "Hard"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    LIST_END,
};

#undef TP84_PLAYER

// Both game entries point at this one object, so a change to it affects both sets.
MachineDescription machine_tp84 = make_tp84();

namespace {

// The parent's list; the clone names its own second and fourth program files.
#define TP84_SET(p2, p4)                                                                                   \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("tp84_7j.bin", 0x8000, 0x2000, 0),                       \
        ROM_LOAD(p2, 0xA000, 0x2000, 0), ROM_LOAD("tp84_9j.bin", 0xC000, 0x2000, 0),                       \
        ROM_LOAD(p4, 0xE000, 0x2000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                             \
        ROM_LOAD("tp84_10d.bin", 0xE000, 0x2000, 0), ROM_REGION(0x10000, MEMREGION_CPU3),                 \
        ROM_LOAD("tp84s_6a.bin", 0x0000, 0x2000, 0), ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE), \
        ROM_LOAD("tp84_2j.bin", 0x0000, 0x2000, 0), ROM_LOAD("tp84_1j.bin", 0x2000, 0x2000, 0),            \
        ROM_REGION(0x8000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("tp84_12a.bin", 0x0000, 0x2000, 0), \
        ROM_LOAD("tp84_13a.bin", 0x2000, 0x2000, 0), ROM_LOAD("tp84_14a.bin", 0x4000, 0x2000, 0),          \
        ROM_LOAD("tp84_15a.bin", 0x6000, 0x2000, 0), ROM_REGION(0x0500, MEMREGION_PROMS),                  \
        ROM_LOAD("tp84_2c.bin", 0x0000, 0x0100, 0), ROM_LOAD("tp84_2d.bin", 0x0100, 0x0100, 0),            \
        ROM_LOAD("tp84_1e.bin", 0x0200, 0x0100, 0), ROM_LOAD("tp84_1f.bin", 0x0300, 0x0100, 0),            \
        ROM_LOAD("tp84_16c.bin", 0x0400, 0x0100, 0)

// The fourth program file fills 0xE000-0xFFFF and therefore holds CPU A's reset and interrupt
// vectors, which an M6809 fetches from the top of memory.
const RomModule rom_tp84[] = {TP84_SET("tp84_8j.bin", "tp84_10j.bin"), ROM_LIST_END()};
const RomModule rom_tp84a[] = {TP84_SET("f05", "f07"), ROM_LIST_END()};

#undef TP84_SET

}  // namespace

// The extern is needed because a const object at namespace scope is otherwise private to its
// source file.
#define VORN_GAME(parent, name, desc, year, maker, rom)                                                        \
    extern const GameEntry driver_##name = {"tp84", parent, #name, desc, year, maker, &machine_tp84,           \
                                            input_ports_tp84, nullptr, rom, 5 | GAME_NO_COCKTAIL_FLIP};

// The parent has to come first, as the clone takes its address.
VORN_GAME(&driver_root, tp84, "Time Pilot '84 (set 1)", "1984", "Konami", rom_tp84)
VORN_GAME(&driver_tp84, tp84a, "Time Pilot '84 (set 2)", "1984", "Konami", rom_tp84a)

#undef VORN_GAME
