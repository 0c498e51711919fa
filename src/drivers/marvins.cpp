// Marvin's Maze, Mad Crasher and Vanguard II: SNK's three-Z80 board (two main
// CPUs sharing the video area, an audio CPU with two AY-3-8910s and a
// one-voice wavetable). No checksums are known for these files; the loader
// checks names and lengths.
#include "drivers/marvins.h"

#include "boardvideo/marvins.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "soundchips/namco.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

namespace {

// Rows pair an inclusive address range with a handler, and the empty row ends the table. Input
// ports 0 to 4 appear at 0x8000, 0x8100, 0x8200, 0x8400 and 0x8500, in the order the input lists
// open them; port 0 goes through marvins_input0_r instead of a plain port read. CPU A reads the
// video area at 0xC000-0xFFFF as its own RAM, while CPU B reaches it through handlers.
const ReadRange cpu_a_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8000, marvins_input0_r},
    {0x8100, 0x8100, read_input_port_1_r},
    {0x8200, 0x8200, read_input_port_2_r},
    {0x8400, 0x8400, read_input_port_3_r},
    {0x8500, 0x8500, read_input_port_4_r},
    {0x8700, 0x8700, marvins_cpu_a_sync_r},
    {0xC000, 0xCFFF, MAP_RAM},
    {0xD000, 0xFFFF, MAP_RAM},
    {},
};

// The 0x6000 row must stay ahead of the ROM row, whose range contains it: earlier rows take
// precedence, and the other way round the palette bank write would vanish into ROM. The sprite and
// background rows also publish their base addresses in spriteram and videoram. Just the first part
// of each layer's 4 KB goes through a handler (0x800 bytes for bg and fg, 0x400 for tx); the rest
// is plain RAM.
const WriteRange cpu_a_writemem[] = {
    {0x6000, 0x6000, marvins_palette_banks_w},
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8300, 0x8300, marvins_sound_command_w},
    {0x8600, 0x8600, MAP_RAM},
    {0x86F1, 0x86F1, MAP_RAM},
    {0x8700, 0x8700, marvins_cpu_a_sync_w},
    {0xC000, 0xCFFF, MAP_RAM, &spriteram},
    {0xD000, 0xD7FF, marvins_bg_ram_w, &videoram},
    {0xD800, 0xDFFF, MAP_RAM},
    {0xE000, 0xE7FF, marvins_fg_ram_w},
    {0xE800, 0xEFFF, MAP_RAM},
    {0xF000, 0xF3FF, marvins_tx_ram_w},
    {0xF400, 0xFFFF, MAP_RAM},
    {},
};

// CPU B sees sprites, background, foreground and text at the same addresses as CPU A, but through
// handlers, because the bytes belong to the other CPU's space. A new shared area needs rows in
// both CPUs' tables.
const ReadRange marvins_cpu_b_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8700, 0x8700, marvins_cpu_b_sync_r},
    {0xC000, 0xCFFF, marvins_sprite_ram_r},
    {0xD000, 0xDFFF, marvins_bg_ram_r},
    {0xE000, 0xEFFF, marvins_fg_ram_r},
    {0xF000, 0xFFFF, marvins_tx_ram_r},
    {},
};

// Here the layer handlers cover the full 4 KB, so marvins_bg_ram_w can be called for offsets up to
// 0xFFF from this CPU, against 0x7FF from CPU A. The handlers have to cope with both.
const WriteRange marvins_cpu_b_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8700, 0x8700, marvins_cpu_b_sync_w},
    {0xC000, 0xCFFF, marvins_sprite_ram_w},
    {0xD000, 0xDFFF, marvins_bg_ram_w},
    {0xE000, 0xEFFF, marvins_fg_ram_w},
    {0xF000, 0xFFFF, marvins_tx_ram_w},
    {},
};

// The same four handlers as in marvins_cpu_b_readmem, at other addresses. They work on offsets
// within a row: foreground byte 0x010 is at 0xE010 for CPU A and at 0xC010 here. ROM runs on to
// 0x9FFF, so a read of 0x8700 gives ROM and this CPU has no sync read.
const ReadRange madcrash_cpu_b_readmem[] = {
    {0x0000, 0x9FFF, MAP_ROM},
    {0xC000, 0xCFFF, marvins_fg_ram_r},
    {0xD000, 0xDFFF, marvins_tx_ram_r},
    {0xE000, 0xEFFF, marvins_sprite_ram_r},
    {0xF000, 0xFFFF, marvins_bg_ram_r},
    {},
};

// Both 0x8700 and 0xA000 reach the sync handler. 0x8700 lies inside the upper ROM range, so its
// row has to come before the 0x8000-0x9FFF row, which is why ROM is split in two here. The layer
// order must match madcrash_cpu_b_readmem, or CPU B would read back a different layer from the one
// it wrote.
const WriteRange madcrash_cpu_b_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8700, 0x8700, marvins_cpu_b_sync_w},
    {0x8000, 0x9FFF, MAP_ROM},
    {0xA000, 0xA000, marvins_cpu_b_sync_w},
    {0xC000, 0xCFFF, marvins_fg_ram_w},
    {0xD000, 0xDFFF, marvins_tx_ram_w},
    {0xE000, 0xEFFF, marvins_sprite_ram_w},
    {0xF000, 0xFFFF, marvins_bg_ram_w},
    {},
};

// A command travels from CPU A's write at 0x8300 to this CPU's read at 0x4000. The acknowledge at
// 0xA000 is a read as well; the write table has no row for it, so a write there does not reach the
// handler.
const ReadRange sound_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x4000, marvins_sound_command_r},
    {0xA000, 0xA000, marvins_sound_ack_r},
    {0xE000, 0xE7FF, MAP_RAM},
    {},
};

// The ROM row hands the sound ROM's start to the wavetable as its waveforms.
const WriteRange sound_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM, &namco_wave_ram_base},
    {0x8000, 0x8000, AY8910_address_0_w},
    {0x8001, 0x8001, AY8910_data_0_w},
    {0x8002, 0x8007, NAMCO_snk_wave_w},
    {0x8008, 0x8008, AY8910_address_1_w},
    {0x8009, 0x8009, AY8910_data_1_w},
    {0xE000, 0xE7FF, MAP_RAM},
    {},
};

// A character takes 32 bytes, so 256 of them fill the 0x2000-byte regions exactly. Offsets here
// are in bits, and a pixel's bit is the sum of character, plane, x and y offsets: plane 3 of pixel
// (2, 1) in character 0 is 3 + 12 + 32 = 47, the last bit of byte 5.
constexpr GraphicsLayout charlayout = [] {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 256, l.planes = 4;
    // The four planes are adjacent bits, so one pixel is one nibble and no plane has a ROM of its
    // own.
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // The offsets swap the nibbles of each byte: the left pixel of a pair starts at bit 4 and the
    // right one at bit 0.
    constexpr uint32_t xs[8] = {4, 0, 12, 8, 20, 16, 28, 24};
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 32 * i;
    l.charincrement = 256;
    return l;
}();

// A sprite takes 32 bytes in each of three planes. Sprite 3, plane 1, pixel (9, 2) is at bit 768 +
// 65536 + 14 + 32 = 66350, which falls in byte 0x2065 of the region, or byte 0x65 of the second
// file.
constexpr GraphicsLayout spritelayout = [] {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 256, l.planes = 3;
    // 0x10000 bits are 0x2000 bytes, the length of one sprite file, so planes 0, 1 and 2 come from
    // "f3", "f2" and "f1" in their load order. Reordering those files would swap the colour bits.
    l.planeoffset[0] = 0, l.planeoffset[1] = 0x10000, l.planeoffset[2] = 0x20000;
    // Pixels run backwards inside each byte: x = 0 uses bit 7, x = 7 bit 0, x = 8 bit 15.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 7 - i, l.xoffset[8 + i] = 15 - i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 16 * i;
    l.charincrement = 256;
    return l;
}();

// The last two numbers are the first colour and the count of colour sets. Sprites have 8 colours a
// set and fill 0-127 (16 x 8); the 4-plane characters have 16, so GFX1 fills 128-255, GFX3 256-271
// and GFX2 272-287. Together they use exactly the 288 colours make_machine declares, so a change
// here must be carried over there.
const GraphicsDecodeEntry marvins_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &charlayout, 128, 8},
    {MEMREGION_GFX2, 0, &charlayout, 272, 1},
    {MEMREGION_GFX3, 0, &charlayout, 256, 1},
    {MEMREGION_GFX4, 0, &spritelayout, 0, 16},
    {},
};

const AY8910Config ay8910_interface = {2, 2000000, {35, 35}, {}, {}, {}, {}};
// One voice. Its waveforms come from namco_wave_ram_base, which the ROM row of sound_writemem
// sets, so this entry depends on that row.
const NamcoConfig snkwave_interface = {23920, 1, 8, -1, 0};

// The two boards differ in CPU B's memory maps and in the screen update, so those are the
// parameters; a change to anything else in here affects all three games.
constexpr MachineDescription make_machine(const ReadRange* b_read, const WriteRange* b_write,
                                          void (*update)(Bitmap*, int32_t)) {
    MachineDescription m;
    // The two main CPUs run at the same clock and take one IRQ per frame each.
    m.cpu[0] = CpuSlot{CPU_Z80, 3360000, cpu_a_readmem, cpu_a_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80, 3360000, b_read, b_write, nullptr, nullptr, interrupt_gen_irq, 1, nullptr, 0, nullptr};
    // Four NMIs a frame at 60 frames give the audio CPU 240 a second, so changing the frame rate
    // also changes the sound program's timing.
    m.cpu[2] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_nmi, 4, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // At 3.36 MHz and 60 frames a main CPU has 56000 cycles a frame, so 100 slices switch CPUs
    // about every 560 cycles. Fewer slices would delay what one CPU sees of the other's sync and
    // shared RAM writes.
    m.cpu_slices_per_frame = 100;
    m.screen_width = 288;
    m.screen_height = 224;
    // The bounds are inclusive, so this shows the whole 288 x 224 bitmap.
    m.visible_area = {0, 287, 0, 223};
    m.gfxdecodeinfo = marvins_gfxdecodeinfo;
    // One more than the highest colour in marvins_gfxdecodeinfo, 272 + 16 - 1 = 287.
    m.total_colors = 288;
    m.color_table_len = 288;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = marvins_video_start;
    m.vh_update = update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    m.sound[1] = SoundSlot{SOUND_NAMCO, &snkwave_interface};
    return m;
}

using namespace port_templates;

// Emits a whole port for one player. The default bits equal the masks, so the inputs rest at 1 and
// read 0 when pressed. The callers pass button 2 as b_lo (0x10) and button 1 as b_hi (0x20); with
// 0xC0 for the remaining bits, all eight are accounted for.
#define PLAYER(p, b_lo, b_hi, unused)                                                                           \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (p)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (p)),               \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (p)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (p)),                    \
        bit(0x10, 0x10, (b_lo) | (p)), bit(0x20, 0x20, (b_hi) | (p)), bit(unused, unused, IPT_UNUSED)
// A switch that is off when its bit is set, with off as the default. It takes no flags, so cheat
// and service switches are written out in full.
#define OFF_ON(m, name) label(m, m, name), choice(m, "Off"), choice(0x00, "On")

}  // namespace

// The order of the PORT_START groups fixes the port numbers that cpu_a_readmem reads, so groups
// must not be moved. The coin bit rests at 0 and the start bits at 1, so they are active in
// opposite senses. The defaults of port 3 add up to 0x02 + 0x04 + 0x40 + 0x80 = 0xC6: three lives,
// one coin per credit, cheat, free play and freeze off.
const InputPortTemplate input_ports_marvins[] = {
    PORT_START, bit(0x03, 0x00, IPT_UNKNOWN), bit(0x04, 0x00, IPT_COIN1), bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x00, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP), bit(0x02, 0x02, IPT_JOYSTICK_DOWN),
    bit(0x04, 0x04, IPT_JOYSTICK_LEFT), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT), bit(0x10, 0x10, IPT_BUTTON1),
    bit(0xE0, 0xE0, IPT_UNUSED),
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | IPF_PLAYER2), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | IPF_PLAYER2),
    bit(0x04, 0x04, IPT_JOYSTICK_LEFT | IPF_PLAYER2), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x10, 0x10, IPT_BUTTON1 | IPF_PLAYER2), bit(0xE0, 0xE0, IPT_UNUSED),
    PORT_START, label(0x03, 0x02, "Lives"), choice(0x00, "1"), choice(0x01, "2"), choice(0x02, "3"),
    choice(0x03, "5"), label(0x04, 0x04, "Infinite Lives", IPF_CHEAT_ONLY), choice(0x04, "Off"), choice(0x00, "On"),
    label(0x38, 0x00, "Coinage"), choice(0x38, "5 Coins/1 Credit"), choice(0x30, "3 Coins/1 Credit"),
    choice(0x28, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"), choice(0x08, "1 Coin/2 Credits"),
    choice(0x10, "1 Coin/3 Credits"), choice(0x18, "1 Coin/5 Credits"), choice(0x20, "1 Coin/6 Credits"),
    OFF_ON(0x40, "Free Play"), OFF_ON(0x80, "Freeze"),
    PORT_START, label(0x07, 0x07, "1st Bonus Life"), choice(0x07, "10000"), choice(0x06, "20000"),
    choice(0x05, "30000"), choice(0x04, "40000"), choice(0x03, "50000"), choice(0x02, "60000"),
    choice(0x01, "70000"), choice(0x00, "80000"),
    // The board's default names no setting (the dip page shows it as invalid).
    label(0x18, 0x18, "2nd Bonus Life"), choice(0x10, "1st bonus*2"), choice(0x08, "1st bonus*3"),
    choice(0x00, "1st bonus*4"), label(0x20, 0x20, "Demo Sounds"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0x40, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x40, "Cocktail"), OFF_ON(0x80, "Flip Screen"),
    LIST_END,
};

// Free play is a coinage value here (0x00), not a switch of its own, and the two-bit game mode
// merges demo sounds, infinite lives and freeze, so these exclude one another. The defaults give
// 0xFF for port 3 and 0xF7 for port 4, where mode 0x10 leaves bit 0x08 clear.
const InputPortTemplate input_ports_madcrash[] = {
    PORT_START, bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_COIN2), bit(0x04, 0x00, IPT_COIN3),
    bit(0x08, 0x08, IPT_START1), bit(0x10, 0x10, IPT_START2), bit(0x20, 0x00, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN), label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2),
    choice(0x80, "Off"), choice(0x00, "On"),
    PLAYER(0, IPT_BUTTON2, IPT_BUTTON1, 0xC0), PLAYER(IPF_PLAYER2, IPT_BUTTON2, IPT_BUTTON1, 0xC0),
    PORT_START, label(0x01, 0x01, "Cabinet"), choice(0x01, "Upright"), choice(0x00, "Cocktail"),
    OFF_ON(0x02, "Unknown"), label(0x04, 0x04, "Lives"), choice(0x04, "3"), choice(0x00, "5"),
    label(0x38, 0x38, "Coinage"), choice(0x10, "5 Coins/1 Credit"), choice(0x20, "3 Coins/1 Credit"),
    choice(0x18, "2 Coins/1 Credit"), choice(0x38, "1 Coin/1 Credit"), choice(0x30, "1 Coin/2 Credits"),
    choice(0x28, "1 Coin/3 Credits"), choice(0x00, "Free Play"), label(0xC0, 0xC0, "Bonus?"), choice(0x00, "1"),
    choice(0x40, "2"), choice(0x80, "3"), choice(0xC0, "4"),
    PORT_START, OFF_ON(0x01, "Unknown"), OFF_ON(0x02, "Unknown"), label(0x04, 0x04, "Difficulty"),
    choice(0x04, "Easy"), choice(0x00, "Hard"), label(0x18, 0x10, "Game mode"), choice(0x18, "Demo Sounds Off"),
    choice(0x10, "Demo Sounds On"), choice(0x08, "Infinite Lives", IPF_CHEAT_ONLY), choice(0x00, "Freeze"),
    OFF_ON(0x20, "Flip Screen"), OFF_ON(0x40, "Unknown"), OFF_ON(0x80, "Unknown"),
    LIST_END,
};

// Runs on the same machine as Mad Crasher, so the five ports keep their order while the switch
// meanings change. Port 3 defaults to 0x07 + 0x10 + 0x20 + 0x80 = 0xB7: one coin per credit, demo
// sounds on, three lives.
const InputPortTemplate input_ports_vangrd2[] = {
    PORT_START, bit(0x01, 0x00, IPT_COIN1), bit(0x06, 0x00, IPT_UNKNOWN), bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2), bit(0x20, 0x00, IPT_UNKNOWN), bit(0xC0, 0xC0, IPT_UNKNOWN),
    PLAYER(0, IPT_BUTTON2, IPT_BUTTON1, 0xC0), PLAYER(IPF_PLAYER2, IPT_BUTTON2, IPT_BUTTON1, 0xC0),
    PORT_START, label(0x07, 0x07, "Coinage"), choice(0x00, "6 Coins/1 Credit"), choice(0x01, "5 Coins/1 Credit"),
    choice(0x02, "3 Coins/1 Credit"), choice(0x03, "2 Coins/1 Credit"), choice(0x07, "1 Coin/1 Credit"),
    choice(0x06, "1 Coin/2 Credits"), choice(0x05, "1 Coin/3 Credits"), choice(0x04, "1 Coin/5 Credits"),
    label(0x08, 0x00, "Demo Sounds"), choice(0x08, "Off"), choice(0x00, "On"), OFF_ON(0x10, "Unknown"),
    OFF_ON(0x20, "Unknown"), label(0xC0, 0x80, "Lives"), choice(0x00, "1"), choice(0x40, "2"), choice(0x80, "3"),
    choice(0xC0, "5"),
    PORT_START, OFF_ON(0x01, "Demo Sounds"), OFF_ON(0x02, "Freeze"), label(0x04, 0x04, "Cabinet"),
    choice(0x04, "Upright"), choice(0x00, "Cocktail"), label(0x08, 0x08, "Language"), choice(0x08, "English"),
    choice(0x00, "Japanese"), OFF_ON(0x10, "Unknown"), label(0x20, 0x20, "Infinite Lives", IPF_CHEAT_ONLY),
    choice(0x20, "Off"), choice(0x00, "On"), OFF_ON(0x40, "Free Play"), OFF_ON(0x80, "Flip Screen"),
    LIST_END,
};

#undef PLAYER
#undef OFF_ON

MachineDescription machine_marvins = make_machine(marvins_cpu_b_readmem, marvins_cpu_b_writemem, marvins_video_update);
// Serves both Mad Crasher and Vanguard II, so a change made for one reaches the other.
MachineDescription machine_madcrash =
    make_machine(madcrash_cpu_b_readmem, madcrash_cpu_b_writemem, madcrash_video_update);

namespace {

// Must come last in a set, since it closes the list with ROM_LIST_END. The colour PROM region does
// not carry MEMREGION_DISPOSE, unlike the four graphics regions.
#define MARVINS_GRAPHICS                                                                                        \
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("s1", 0x0000, 0x2000, 0),                   \
        ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("b1", 0x0000, 0x2000, 0),               \
        ROM_REGION(0x2000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD("b2", 0x0000, 0x2000, 0),               \
        ROM_REGION(0x6000, MEMREGION_GFX4 | MEMREGION_DISPOSE), ROM_LOAD("f3", 0x0000, 0x2000, 0),               \
        ROM_LOAD("f2", 0x2000, 0x2000, 0), ROM_LOAD("f1", 0x4000, 0x2000, 0), ROM_REGION(0xC00, MEMREGION_PROMS), \
        ROM_LOAD("marvmaze.j1", 0x000, 0x400, 0), ROM_LOAD("marvmaze.j2", 0x400, 0x400, 0),                      \
        ROM_LOAD("marvmaze.j3", 0x800, 0x400, 0), ROM_LIST_END()

// CPU A's files end at 0x5FFF and CPU B's at 0x1FFF, short of the 0x7FFF their maps allow. The
// regions are 0x10000 bytes to span a Z80's full address space.
const RomModule rom_marvins[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("pa1", 0x0000, 0x2000, 0), ROM_LOAD("pa2", 0x2000, 0x2000, 0),
    ROM_LOAD("pa3", 0x4000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("pb1", 0x0000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU3), ROM_LOAD("m1", 0x0000, 0x2000, 0), ROM_LOAD("m2", 0x2000, 0x2000, 0),
    MARVINS_GRAPHICS,
};

// The Mad Crasher machine's sets: 0x2000-byte files up to each CPU's last
// ROM address.
#define MADCRASH_ROMS(g)                                                                                        \
    const RomModule rom_##g[] = {                                                                               \
        ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(#g ".81.0", 0x0000, 0x2000, 0),                            \
        ROM_LOAD(#g ".81.1", 0x2000, 0x2000, 0), ROM_LOAD(#g ".81.2", 0x4000, 0x2000, 0),                       \
        ROM_LOAD(#g ".81.3", 0x6000, 0x2000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                            \
        ROM_LOAD(#g ".82.0", 0x0000, 0x2000, 0), ROM_LOAD(#g ".82.1", 0x2000, 0x2000, 0),                       \
        ROM_LOAD(#g ".82.2", 0x4000, 0x2000, 0), ROM_LOAD(#g ".82.3", 0x6000, 0x2000, 0),                       \
        ROM_LOAD(#g ".82.4", 0x8000, 0x2000, 0), ROM_REGION(0x10000, MEMREGION_CPU3),                            \
        ROM_LOAD(#g ".83.0", 0x0000, 0x2000, 0), ROM_LOAD(#g ".83.1", 0x2000, 0x2000, 0), MARVINS_GRAPHICS,     \
    };

// Turns the name into both the array name rom_madcrash and the file names, such as
// "madcrash.82.4". CPU B's fifth file ends at 0x9FFF, as its memory map does. The macro supplies
// its own closing semicolon.
MADCRASH_ROMS(madcrash)
MADCRASH_ROMS(vangrd2)

#undef MADCRASH_ROMS
#undef MARVINS_GRAPHICS

}  // namespace

// A namespace-scope const has internal linkage by default; extern lets other source files refer to
// the entry.
extern const GameEntry driver_marvins = {"marvins", &driver_root, "marvins", "Marvin's Maze", "1983", "SNK",
                                         &machine_marvins, input_ports_marvins, marvins_game_init, rom_marvins, 0x6};
extern const GameEntry driver_madcrash = {"marvins", &driver_root, "madcrash", "Mad Crasher", "1984", "SNK",
                                          &machine_madcrash, input_ports_madcrash, madcrash_game_init, rom_madcrash,
                                          GAME_SOUND_INEXACT};
// Borrows machine_madcrash but has its own input list, init function and ROMs, and its parent is
// driver_root, not Mad Crasher.
extern const GameEntry driver_vangrd2 = {"marvins", &driver_root, "vangrd2", "Vanguard II", "1984", "SNK",
                                         &machine_madcrash, input_ports_vangrd2, vangrd2_game_init, rom_vangrd2, 0x6};
