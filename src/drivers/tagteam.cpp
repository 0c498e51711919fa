// The Tag Team board: a main 6502 at 1.5 MHz with an NMI for each coin, and
// an audio 6502 with two AY-3-8910s and a DAC, started by a latched command.
// The screen is turned 270 degrees. tagteam's files have no known names or
// checksums: each is named <game>.<region>.<n> at the places of bigprowr's
// and checked by its length.
#include "drivers/tagteam.h"

#include "boardvideo/tagteam.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Describes the board as constant tables, with small functions for the points where a running game
// needs logic. make_tagteam binds the memory maps, graphics layouts and sound settings into one
// machine, and both game entries pair that machine and one input list with a ROM list of their
// own. During play the once-a-frame interrupt of the main CPU keeps in coin_seen whether a coin is
// still held, and the main CPU's sound command write wakes the audio CPU.
bool coin_seen = false;

}  // namespace

// Both values live outside the machine description, so starting another game doesn't clear them.
// With coin_seen left true, a coin already held in the first frame of the next run would get no
// NMI.
void tagteam_reset_state() {
    coin_seen = false;
    tagteam_palette_bank = 0;
}

// The coin inputs are bits 0x40 and 0x80 of port 0 and rest at 1. 0xFF masks to 0xC0 and clears
// the flag; 0xBF masks to 0x80 and counts as a coin. A second coin that goes in while the first is
// held gives no NMI of its own, since both bits have to be high again first.
int32_t tagteam_interrupt() {
    if ((read_input_port(0) & 0xC0) == 0xC0) {
        coin_seen = false;
        return interrupt_gen_none();
    }
    if (coin_seen) return interrupt_gen_none();
    // Without this, a coin held for ten frames would give ten NMIs.
    coin_seen = true;
    return interrupt_gen_nmi();
}

// The latch is filled before the interrupt is raised, so that the audio program, which reads it at
// 0x2007, finds the new command and not the last one. CPU 1 is the second slot of make_tagteam.
void tagteam_sound_command_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, 1);
}

namespace {

// Port numbers don't follow the addresses: 0x2000 reads port 1 and 0x2001 reads port 0. The
// PORT_START order of input_ports_bigprowr depends on these lines.
const ReadRange tagteam_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x2000, 0x2000, read_input_port_1_r},
    {0x2001, 0x2001, read_input_port_0_r},
    {0x2002, 0x2002, read_input_port_2_r},
    {0x2003, 0x2003, read_input_port_3_r},
    {0x4000, 0x43FF, tagteam_mirrorvideoram_r},
    {0x4400, 0x47FF, tagteam_mirrorcolorram_r},
    {0x4800, 0x4FFF, MAP_RAM},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// 0x2001 and 0x2002 are input ports when read but control and sound command when written. The
// ranges at 0x4800 and 0x4C00 also tie their memory to videoram and colorram; each holds 0x400
// bytes, one for each cell of a 32 by 32 screen of 8 by 8 characters.
const WriteRange tagteam_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x2001, 0x2001, tagteam_control_w},
    {0x2002, 0x2002, tagteam_sound_command_w},
    {0x4000, 0x43FF, tagteam_mirrorvideoram_w},
    {0x4400, 0x47FF, tagteam_mirrorcolorram_w},
    {0x4800, 0x4BFF, generic_videoram_w, &videoram, &videoram_size},
    {0x4C00, 0x4FFF, generic_colorram_w, &colorram},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The last ROM file has to end at 0xFFFF, since the 6502 takes its NMI, reset and IRQ vectors from
// 0xFFFA to 0xFFFF.
const ReadRange tagteam_sound_readmem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x2007, 0x2007, read_sound_latch1_r},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// Each AY-3-8910 has its data port at the even address and its register select at the odd one, so
// the audio program must write 0x2001 before 0x2000, and 0x2003 before 0x2002.
const WriteRange tagteam_sound_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x2000, 0x2000, AY8910_data_0_w},
    {0x2001, 0x2001, AY8910_address_0_w},
    {0x2002, 0x2002, AY8910_data_1_w},
    {0x2003, 0x2003, AY8910_address_1_w},
    {0x2004, 0x2004, dac0_unipolar_w},
    {0x2005, 0x2005, irq_enable_latch_w},
    {},
};

// A character takes 8 bytes in each plane, so a plane is 3072 * 8 = 0x6000 bytes. The plane
// offsets are in bits: 196608 / 8 = 0x6000 and 393216 / 8 = 0xC000. Each plane thus spans three
// ROM files of 0x2000, and a change of the count needs new offsets too.
constexpr GraphicsLayout char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 3072;
    l.planes = 3;
    l.planeoffset[0] = 393216, l.planeoffset[1] = 196608, l.planeoffset[2] = 0;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}

// Starts from the character layout to keep its plane offsets, since sprites come from the same ROM
// bytes. A sprite takes 32 bytes a plane, so sprite n covers characters 4n to 4n + 3.
constexpr GraphicsLayout sprite_layout() {
    GraphicsLayout l = char_layout();
    l.width = 16;
    l.height = 16;
    l.total = 768;
    // The left half of a row lies 16 bytes after the right half: pixel 0 is at bit 128 and pixel 8
    // at bit 0.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 128 + i, l.xoffset[8 + i] = i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout tagteam_charlayout = char_layout();
constexpr GraphicsLayout tagteam_spritelayout = sprite_layout();

// Three planes give 8 colours to a code, so 4 codes use up the machine's 32 colours.
const GraphicsDecodeEntry tagteam_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &tagteam_charlayout, 0, 4},
    {MEMREGION_GFX1, 0, &tagteam_spritelayout, 0, 4},
    {},
};

const AY8910Config tagteam_ay8910_interface = {2, 1500000, {25, 25}, {}, {}, {}, {}};
const DACConfig tagteam_dac_interface = {1, {255}};

constexpr MachineDescription make_tagteam() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6502, 1500000, tagteam_readmem, tagteam_writemem, nullptr, nullptr, tagteam_interrupt,
                       1, nullptr, 0, nullptr};
    // 16 NMIs a frame at 57 frames a second give the audio program a beat of 912 a second.
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, 975000, tagteam_sound_readmem, tagteam_sound_writemem, nullptr,
                       nullptr, interrupt_gen_nmi, 16, nullptr, 0, nullptr};
    m.frames_per_second = 57.0f;
    m.vblank_duration = 3072;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Shows 240 of the 256 lines, without the top and bottom character rows.
    m.visible_area = {0, 255, 8, 247};
    m.gfxdecodeinfo = tagteam_gfxdecodeinfo;
    m.total_colors = 32;
    m.color_table_len = 32;
    m.vh_init_palette = tagteam_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = tagteam_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &tagteam_ay8910_interface};
    m.sound[1] = SoundSlot{SOUND_DAC, &tagteam_dac_interface};
    return m;
}

using namespace port_templates;

}  // namespace

// The first PORT_START is port 0, and the read map and tagteam_interrupt count on this order. Bit
// 0x80 of the third port is no switch but the vertical blank, which rests at 0.
const InputPortTemplate input_ports_bigprowr[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | IPF_PLAYER1 | WAY4),
    bit(0x02, 0x02, IPT_JOYSTICK_LEFT | IPF_PLAYER1 | WAY4),
    bit(0x04, 0x04, IPT_JOYSTICK_UP | IPF_PLAYER1 | WAY4),
    bit(0x08, 0x08, IPT_JOYSTICK_DOWN | IPF_PLAYER1 | WAY4),
    bit(0x10, 0x10, IPT_BUTTON1 | IPF_PLAYER1),
    bit(0x20, 0x20, IPT_BUTTON2 | IPF_PLAYER1),
    bit(0x40, 0x40, IPT_COIN1),
    bit(0x80, 0x80, IPT_COIN2),

    PORT_START,
    bit(0x01, 0x01, IPT_UNKNOWN),
    bit(0x02, 0x02, IPT_UNKNOWN),
    bit(0x04, 0x04, IPT_TILT),
    bit(0x08, 0x08, IPT_UNKNOWN),
    bit(0x10, 0x10, IPT_UNUSED),
    bit(0x20, 0x20, IPT_UNUSED),
    bit(0x40, 0x40, IPT_START1),
    bit(0x80, 0x80, IPT_START2),

    PORT_START,
    label(0x0F, 0x0F, "Coinage"),
    choice(0x00, "2 Coins/1 Credit"),
    choice(0x0C, "A 2C/1C B 1C/1C"),
    choice(0x08, "A 2C/1C B 1C/2C"),
    choice(0x04, "A 2C/1C B 1C/3C"),
    choice(0x03, "A 1C/1C B 2C/1C"),
    choice(0x0F, "1 Coin/1 Credit"),
    choice(0x0B, "A 1C/1C B 1C/2C"),
    choice(0x07, "A 1C/1C B 1C/3C"),
    choice(0x02, "A 1C/2C B 2C/1C"),
    choice(0x0A, "1 Coin/2 Credits"),
    choice(0x0E, "A 1C/2C B 1C/1C"),
    choice(0x06, "A 1C/2C B 1C/3C"),
    choice(0x01, "A 1C/3C B 2C/1C"),
    choice(0x0D, "A 1C/3C B 1C/1C"),
    choice(0x09, "A 1C/3C B 1C/2C"),
    choice(0x05, "1 Coin/3 Credits"),
    label(0x10, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x10, "Cocktail"),
    label(0x20, 0x00, "Control Panel"),
    choice(0x00, "Upright"),
    choice(0x20, "Cocktail"),
    label(0x40, 0x00, "Unknown"),
    choice(0x00, "Off"),
    choice(0x40, "On"),
    bit(0x80, 0x00, IPT_VBLANK),

    PORT_START,
    label(0x01, 0x01, "Difficulty"),
    choice(0x01, "Normal"),
    choice(0x00, "Hard"),
    label(0x02, 0x00, "Demo Sounds"),
    choice(0x02, "Off"),
    choice(0x00, "On"),
    label(0x04, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x04, "On"),
    label(0x08, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x08, "On"),
    label(0x10, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x10, "On"),
    label(0x20, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0x40, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x80, "On"),
    LIST_END,
};

MachineDescription machine_tagteam = make_tagteam();

namespace {

// File order picks the plane: bf10 to bf12 fill the one at 0, bf13 to bf15 the one at 0x6000 and
// bf16 to bf18 the one at 0xC000.
const RomModule rom_bigprowr[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("bf00-1.20", 0x8000, 0x2000, 0x8aba32c9),
    ROM_LOAD("bf01.33", 0xA000, 0x2000, 0x0a41f3ae),
    ROM_LOAD("bf02.34", 0xC000, 0x2000, 0xa28b0a0e),
    ROM_LOAD("bf03.46", 0xE000, 0x2000, 0xd4cf7ec7),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("bf4.8", 0x4000, 0x2000, 0x0558e1d8),
    ROM_LOAD("bf5.7", 0x6000, 0x2000, 0xc1073f24),
    ROM_LOAD("bf6.6", 0x8000, 0x2000, 0x208cd081),
    ROM_LOAD("bf7.3", 0xA000, 0x2000, 0x34a033dc),
    ROM_LOAD("bf8.2", 0xC000, 0x2000, 0xeafe8056),
    ROM_LOAD("bf9.1", 0xE000, 0x2000, 0xd589ce1b),
    ROM_REGION(0x12000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("bf10.89", 0x00000, 0x2000, 0),
    ROM_LOAD("bf11.94", 0x02000, 0x2000, 0),
    ROM_LOAD("bf12.103", 0x04000, 0x2000, 0),
    ROM_LOAD("bf13.91", 0x06000, 0x2000, 0),
    ROM_LOAD("bf14.95", 0x08000, 0x2000, 0),
    ROM_LOAD("bf15.105", 0x0A000, 0x2000, 0),
    ROM_LOAD("bf16.93", 0x0C000, 0x2000, 0),
    ROM_LOAD("bf17.96", 0x0E000, 0x2000, 0),
    ROM_LOAD("bf18.107", 0x10000, 0x2000, 0),
    ROM_REGION(0x40, MEMREGION_PROMS),
    ROM_LOAD("fko.8", 0x0000, 0x0020, 0xb6ee1483),
    ROM_LOAD("fjo.25", 0x0020, 0x0020, 0x24da2b63),
    ROM_LIST_END(),
};

// Joins string literals, so region must be a literal and n a bare number: "81" and 3 give
// "tagteam.81.3".
#define TAGTEAM_FILE(region, n, offset, length) ROM_LOAD("tagteam." region "." #n, offset, length, 0)

// Offsets and lengths have to match rom_bigprowr, because both sets run with the same maps and
// layouts.
const RomModule rom_tagteam[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    TAGTEAM_FILE("81", 0, 0x8000, 0x2000),
    TAGTEAM_FILE("81", 1, 0xA000, 0x2000),
    TAGTEAM_FILE("81", 2, 0xC000, 0x2000),
    TAGTEAM_FILE("81", 3, 0xE000, 0x2000),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    TAGTEAM_FILE("82", 0, 0x4000, 0x2000),
    TAGTEAM_FILE("82", 1, 0x6000, 0x2000),
    TAGTEAM_FILE("82", 2, 0x8000, 0x2000),
    TAGTEAM_FILE("82", 3, 0xA000, 0x2000),
    TAGTEAM_FILE("82", 4, 0xC000, 0x2000),
    TAGTEAM_FILE("82", 5, 0xE000, 0x2000),
    ROM_REGION(0x12000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    TAGTEAM_FILE("89", 0, 0x00000, 0x2000),
    TAGTEAM_FILE("89", 1, 0x02000, 0x2000),
    TAGTEAM_FILE("89", 2, 0x04000, 0x2000),
    TAGTEAM_FILE("89", 3, 0x06000, 0x2000),
    TAGTEAM_FILE("89", 4, 0x08000, 0x2000),
    TAGTEAM_FILE("89", 5, 0x0A000, 0x2000),
    TAGTEAM_FILE("89", 6, 0x0C000, 0x2000),
    TAGTEAM_FILE("89", 7, 0x0E000, 0x2000),
    TAGTEAM_FILE("89", 8, 0x10000, 0x2000),
    ROM_REGION(0x40, MEMREGION_PROMS),
    TAGTEAM_FILE("91", 0, 0x0000, 0x0020),
    TAGTEAM_FILE("91", 1, 0x0020, 0x0020),
    ROM_LIST_END(),
};

#undef TAGTEAM_FILE

}  // namespace

// A const object at namespace scope is local to its file unless it is declared extern, and other
// files could not link to the entry.
extern const GameEntry driver_bigprowr = {"tagteam", &driver_root, "bigprowr", "The Big Pro Wrestling!", "1983",
                                          "Technos", &machine_tagteam, input_ports_bigprowr, nullptr, rom_bigprowr, 6};
extern const GameEntry driver_tagteam = {"tagteam", &driver_bigprowr, "tagteam", "Tag Team Wrestling", "1983",
                                         "Technos (Data East license)", &machine_tagteam, input_ports_bigprowr,
                                         nullptr, rom_tagteam, 6};
