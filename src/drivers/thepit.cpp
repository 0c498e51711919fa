// The Pit board: a Z80 at 3.072 MHz taking a gated NMI each frame, a sound
// Z80 at 2.5 MHz taking an IRQ each frame, and two AY-3-8910s behind a
// sound-enable latch. Three machines: The Pit (Round-Up, Fitter), Intrepid
// (Port Man; a graphics bank selects a second character and sprite set) and
// Super Mouse (three-plane graphics). Only The Pit's own set has known
// checksums; the others' files are named by region and checked by length.
#include "drivers/thepit.h"

#include "boardvideo/galaxian.h"
#include "boardvideo/thepit.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

namespace {

// The first CPU's read map, ended by an empty entry. The range at 0x9400 mirrors the one at
// 0x9000: the write map sends both to generic_videoram_w, and handlers count offsets from the
// start of their own range, so 0x9005 and 0x9405 both reach video RAM byte 5.
const ReadRange thepit_readmem[] = {
    {0x0000, 0x4FFF, MAP_ROM},
    {0x8000, 0x93FF, MAP_RAM},
    {0x9400, 0x97FF, generic_videoram_r},
    {0x9800, 0x98FF, MAP_RAM},
    {0xA000, 0xA000, thepit_input_port_0_r},
    {0xA800, 0xA800, read_input_port_1_r},
    {0xB000, 0xB000, read_input_port_2_r},
    {0xB800, 0xB800, watchdog_kick_r},
    {},
};

// Besides routing writes, the extra columns publish the base pointers and sizes that the video
// code works from. Of a mirrored pair just the first range carries them, so colorram is tied to
// 0x8800 and videoram to 0x9000. The block at 0x9800 is split in three here, though it reads back
// as one, so that the 0x40 bytes of column attributes and the 0x20 bytes of sprites each get a
// pointer. MAP_NOP entries swallow writes that have no effect in this emulation.
const WriteRange thepit_writemem[] = {
    {0x0000, 0x4FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x8800, 0x8BFF, generic_colorram_w, &colorram},
    {0x8C00, 0x8FFF, generic_colorram_w},
    {0x9000, 0x93FF, generic_videoram_w, &videoram, &videoram_size},
    {0x9400, 0x97FF, generic_videoram_w},
    {0x9800, 0x983F, galaxian_column_attr_w, &galaxian_attributesram},
    {0x9840, 0x985F, MAP_RAM, &spriteram, &spriteram_size},
    {0x9860, 0x98FF, MAP_RAM},
    {0xA000, 0xA000, MAP_NOP},
    {0xB000, 0xB000, irq_enable_latch_w},
    {0xB001, 0xB002, MAP_NOP},
    {0xB003, 0xB003, thepit_sound_enable_w},
    {0xB004, 0xB005, MAP_NOP},
    {0xB006, 0xB006, thepit_flip_x_w},
    {0xB007, 0xB007, thepit_flip_y_w},
    {0xB800, 0xB800, write_sound_latch1_w},
    {},
};

// Used by both the Intrepid and the Super Mouse machines. Nothing is mirrored here, so video RAM,
// colour RAM and the sprite block all read back as plain memory.
const ReadRange intrepid_readmem[] = {
    {0x0000, 0x4FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x9000, 0x98FF, MAP_RAM},
    {0xA000, 0xA000, thepit_input_port_0_r},
    {0xA800, 0xA800, read_input_port_1_r},
    {0xB000, 0xB000, read_input_port_2_r},
    {0xB800, 0xB800, watchdog_kick_r},
    {},
};

// Colour RAM sits at 0x9400, where The Pit's map has the mirror of video RAM, so the two write
// maps are not interchangeable. Address 0xB005, ignored on The Pit, selects the graphics bank
// here. The other latches keep their addresses.
const WriteRange intrepid_writemem[] = {
    {0x0000, 0x4FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x9000, 0x93FF, generic_videoram_w, &videoram, &videoram_size},
    {0x9400, 0x97FF, generic_colorram_w, &colorram},
    {0x9800, 0x983F, galaxian_column_attr_w, &galaxian_attributesram},
    {0x9840, 0x985F, MAP_RAM, &spriteram, &spriteram_size},
    {0x9860, 0x98FF, MAP_RAM},
    {0xB000, 0xB000, irq_enable_latch_w},
    {0xB001, 0xB002, MAP_NOP},
    {0xB003, 0xB003, thepit_sound_enable_w},
    {0xB004, 0xB004, MAP_NOP},
    {0xB005, 0xB005, intrepid_graphics_bank_w},
    {0xB006, 0xB006, thepit_flip_x_w},
    {0xB007, 0xB007, thepit_flip_y_w},
    {0xB800, 0xB800, write_sound_latch1_w},
    {},
};

// The sound files loaded below are 0x0800 bytes long, so they fill the lower half of this 4 KB ROM
// window.
const ReadRange sound_readmem[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x3800, 0x3BFF, MAP_RAM},
    {},
};

const WriteRange sound_writemem[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x3800, 0x3BFF, MAP_RAM},
    {},
};

// The sound program has no memory address for the command latch. It reads port 0x8F, the data port
// of AY chip 0, and that chip's port callback in thepit_ay8910_interface returns the latch.
const PortReadRange sound_readport[] = {
    {0x8F, 0x8F, AY8910_data_0_r},
    {},
};

// A command travels from the main CPU's write at 0xB800 into the latch, out through chip 0, and is
// wiped by a write to port 0x00. Each chip has a pair of ports whose handler receives offset 0 or
// 1. Chip 1 has the lower pair.
const PortWriteRange sound_writeport[] = {
    {0x00, 0x00, clear_sound_latch1_w},
    {0x8C, 0x8D, thepit_ay1_w},
    {0x8E, 0x8F, thepit_ay0_w},
    {},
};

// 8 x 8 characters or 16 x 16 sprites of `planes` planes 0x1000 bytes apart
// (the highest plane first).
constexpr GraphicsLayout make_layout(int size, int planes) {
    GraphicsLayout l;
    l.width = static_cast<uint16_t>(size);
    l.height = static_cast<uint16_t>(size);
    // Both sizes cover the same 0x800 bytes of a plane: 256 characters of 8 bytes, or 64 sprites
    // of 32 bytes. That is why one bank can be decoded both ways.
    l.total = size == 8 ? 256 : 64;
    l.planes = static_cast<uint16_t>(planes);
    // Offsets are in bits, so 0x8000 is 0x1000 bytes. Two planes give 0x8000, 0. Three give
    // 0x10000, 0x8000, 0.
    for (int p = 0; p < planes; p++) l.planeoffset[p] = 0x8000u * static_cast<uint32_t>(planes - 1 - p);
    // A sprite is four 8 x 8 cells stored one after another: top left, top right, bottom left,
    // bottom right. Pixel x 9, y 10 lies at bit 65 + 144 = 209, which is byte 26, the third row of
    // the last cell. The upper eight entries are filled for characters too, but lie beyond their
    // width of 8.
    for (int i = 0; i < 8; i++) {
        l.xoffset[i] = static_cast<uint32_t>(i), l.yoffset[i] = 8u * i;
        l.xoffset[8 + i] = 64u + i, l.yoffset[8 + i] = 128u + 8u * i;
    }
    // The distance in bits from one element to the next: 8 bytes for a character, 32 for a sprite.
    l.charincrement = size == 8 ? 64 : 256;
    return l;
}

// The layouts are namespace-scope objects because the decode lists below store their addresses.
constexpr GraphicsLayout char_layout = make_layout(8, 2);
constexpr GraphicsLayout sprite_layout = make_layout(16, 2);
constexpr GraphicsLayout char_layout3 = make_layout(8, 3);
constexpr GraphicsLayout sprite_layout3 = make_layout(16, 3);

// Both entries start at offset 0, so the same bytes become 256 characters and 64 sprites. Eight
// colour sets of four pens use the 32 colour table entries that machine_thepit asks for.
const GraphicsDecodeEntry thepit_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 8},
    {MEMREGION_GFX1, 0, &sprite_layout, 0, 8},
    {},
};

// The first pair is one bank, the second pair the other, 0x800 bytes further into each plane.
// Plane data is then at 0x0000 and 0x1000 for the first bank, 0x0800 and 0x1800 for the second,
// which fills the 0x2000-byte region. Keep the character, sprite order within each pair, since
// users of decoded sets refer to them by position.
const GraphicsDecodeEntry intrepid_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 8},
    {MEMREGION_GFX1, 0, &sprite_layout, 0, 8},
    {MEMREGION_GFX1, 0x800, &char_layout, 0, 8},
    {MEMREGION_GFX1, 0x800, &sprite_layout, 0, 8},
    {},
};

// Characters and sprites do not share data here: characters take the first 0x800 bytes of each
// plane and sprites the second. With three planes a colour set has eight pens, so eight sets need
// 64 table entries.
const GraphicsDecodeEntry suprmous_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout3, 0, 8},
    {MEMREGION_GFX1, 0x800, &sprite_layout3, 0, 8},
    {},
};

// Two chips at 1.536 MHz with equal mixing levels. The single read callback belongs to the first
// chip and hands it the sound latch.
const AY8910Config thepit_ay8910_interface = {2, 1536000, {25, 25}, {read_sound_latch1_r}, {}, {}, {}};

// Builds the description shared by the three machines. What varies is the main CPU's memory maps,
// the decode list and the colour count; the sound side, screen and video functions are common, so
// a change here reaches every game below.
constexpr MachineDescription make_machine(const ReadRange* rd, const WriteRange* wr, const GraphicsDecodeEntry* gfx,
                                          int colours) {
    MachineDescription m;
    // The NMI is raised once a frame, and the program gates it through irq_enable_latch_w at
    // 0xB000.
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, rd, wr, nullptr, nullptr, interrupt_gen_nmi, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 2500000, sound_readmem, sound_writemem, sound_readport,
                       sound_writeport, interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // One slice a frame means the two CPUs are not interleaved any finer than that. Neither can
    // expect an answer from the other within the same frame's slice.
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfx;
    // The palette has eight entries more than the colour table: 40 for a count of 32, 72 for a
    // count of 64.
    m.total_colors = 8 + colours;
    m.color_table_len = colours;
    m.vh_init_palette = thepit_palette_setup;
    m.vh_start = thepit_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = thepit_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &thepit_ay8910_interface};
    return m;
}

using namespace port_templates;

// Player flags that PIT_STICK combines with each input type.
constexpr uint32_t P1 = IPF_PLAYER1, P2 = IPF_PLAYER2;

// Opens a new port, so its place in a list decides the port number. The lists below use it first
// for port 0 and last for port 3. Port 3 is not named in either read map. Inputs are active high:
// the idle value is 0x00. The macro ends without a comma, which the user supplies.
#define PIT_STICK(p)                                                                                          \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x00, IPT_JOYSTICK_RIGHT | p),               \
        bit(0x04, 0x00, IPT_JOYSTICK_DOWN | p), bit(0x08, 0x00, IPT_JOYSTICK_UP | p),                          \
        bit(0x10, 0x00, IPT_BUTTON1 | p), bit(0xE0, 0x00, IPT_UNKNOWN)

// Port 1: coin 1, then the starts at 0x02/0x04 (Round-Up, Fitter, The Pit)
// or 0x04/0x08 (mouse games, Intrepid).
#define PIT_COINS_A                                                                                           \
    PORT_START, bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_START2), bit(0x04, 0x00, IPT_START1),           \
        bit(0xF8, 0x00, IPT_UNKNOWN)
// Differs from PIT_COINS_A in where start 2 sits; start 1 is 0x04 in both. The masks of either
// macro add up to 0xFF, leaving no bit of the port undescribed.
#define PIT_COINS_B                                                                                           \
    PORT_START, bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_UNKNOWN), bit(0x04, 0x00, IPT_START1),          \
        bit(0x08, 0x00, IPT_START2), bit(0xF0, 0x00, IPT_UNKNOWN)

// Describes bits 0 to 6 and leaves the port open, so the list using it must describe bit 0x80
// right after it, before another PORT_START. The second argument of each label is the default and
// has to match one of its choices. Together the defaults give 0x01 + 0x04 + 0x10 + 0x40 = 0x55.
#define ROUNDUP_SWITCHES                                                                                      \
    PORT_START, label(0x03, 0x01, "Coinage"), choice(0x00, "2 Coins/1 Credit"), choice(0x01, "1 Coin/1 Credit"), \
        choice(0x02, "1 Coin/2 Credits"), choice(0x03, "1 Coin/3 Credits"), label(0x0C, 0x04, "Lives"),        \
        choice(0x00, "2"), choice(0x04, "3"), choice(0x08, "4"), choice(0x0C, "5"), label(0x10, 0x10, "Cabinet"), \
        choice(0x10, "Upright"), choice(0x00, "Cocktail"), label(0x20, 0x00, "Bonus Life"), choice(0x00, "10000"), \
        choice(0x20, "30000"), label(0x40, 0x40, "Gly Boys Wake Up"), choice(0x40, "Slow"), choice(0x00, "Fast")

}  // namespace

// The last argument is colour sets times pens: 8 x 4 = 32 for two planes. It equals the size of
// the 0x20-byte colour PROM.
MachineDescription machine_thepit = make_machine(thepit_readmem, thepit_writemem, thepit_gfxdecodeinfo, 32);
MachineDescription machine_intrepid = make_machine(intrepid_readmem, intrepid_writemem, intrepid_gfxdecodeinfo, 32);
// Super Mouse runs on Intrepid's memory maps and differs in graphics and colours: 8 x 8 = 64
// entries, matching its two PROMs of 0x20 bytes.
MachineDescription machine_suprmous = make_machine(intrepid_readmem, intrepid_writemem, suprmous_gfxdecodeinfo, 64);

// Bit 7 completes the switch port begun by ROUNDUP_SWITCHES. The key line applies to the label
// just before it, so the two must stay together.
const InputPortTemplate input_ports_roundup[] = {
    PIT_STICK(P1),
    PIT_COINS_A,
    ROUNDUP_SWITCHES,
    label(0x80, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x00, "Off"),
    choice(0x80, "On"),
    PIT_STICK(P2),
    LIST_END,
};

// Same switches as Round-Up apart from bit 7, which is offered as a cheat instead of the service
// mode.
const InputPortTemplate input_ports_fitter[] = {
    PIT_STICK(P1),
    PIT_COINS_A,
    ROUNDUP_SWITCHES,
    label(0x80, 0x00, "Invulnerability", IPF_CHEAT_ONLY),
    choice(0x00, "Off"),
    choice(0x80, "On"),
    PIT_STICK(P2),
    LIST_END,
};

// Every default is 0, so an untouched switch port reads 0x00: fast, long time limit, upright,
// three lives.
const InputPortTemplate input_ports_thepit[] = {
    PIT_STICK(P1),
    PIT_COINS_A,
    PORT_START,
    label(0x03, 0x00, "Coinage P1/P2"),
    choice(0x00, "1Cr/2Cr"),
    choice(0x01, "2Cr/3Cr"),
    choice(0x02, "2Cr/4Cr"),
    choice(0x03, "Free Play"),
    label(0x04, 0x00, "Game Speed"),
    choice(0x04, "Slow"),
    choice(0x00, "Fast"),
    label(0x08, 0x00, "Time Limit"),
    choice(0x00, "Long"),
    choice(0x08, "Short"),
    label(0x10, 0x00, "Flip Screen"),
    choice(0x00, "Off"),
    choice(0x10, "On"),
    label(0x20, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x20, "Cocktail"),
    label(0x40, 0x00, "Lives"),
    choice(0x00, "3"),
    choice(0x40, "4"),
    label(0x80, 0x00, "Unknown"),
    choice(0x00, "Off"),
    choice(0x80, "On"),
    PIT_STICK(P2),
    LIST_END,
};

// The coin port is written out because it has a second coin input at 0x02, which neither coin
// macro provides. The switch defaults give 0x01 + 0x04 = 0x05.
const InputPortTemplate input_ports_portman[] = {
    PIT_STICK(P1),
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1),
    bit(0x02, 0x00, IPT_COIN2),
    bit(0x04, 0x00, IPT_START1),
    bit(0x08, 0x00, IPT_START2),
    bit(0xF0, 0x00, IPT_UNKNOWN),
    PORT_START,
    label(0x03, 0x01, "Coinage"),
    choice(0x00, "2 Coins/1 Credit"),
    choice(0x01, "1 Coin/1 Credit"),
    choice(0x02, "1 Coin/2 Credits"),
    choice(0x03, "1 Coin/3 Credits"),
    label(0x0C, 0x04, "Lives"),
    choice(0x00, "2"),
    choice(0x04, "3"),
    choice(0x08, "4"),
    choice(0x0C, "5"),
    label(0x10, 0x00, "Bonus Life"),
    choice(0x00, "100000"),
    choice(0x10, "300000"),
    label(0x20, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x20, "Cocktail"),
    label(0x40, 0x00, "Unknown"),
    choice(0x00, "Off"),
    choice(0x40, "On"),
    label(0x80, 0x00, "Unknown"),
    choice(0x00, "Off"),
    choice(0x80, "On"),
    PIT_STICK(P2),
    LIST_END,
};

// Coinage takes three bits, and from 1 to 7 the value is the number of credits per coin. Lives has
// a two-bit mask but names two of its four values, 0x00 and 0x08.
const InputPortTemplate input_ports_suprmous[] = {
    PIT_STICK(P1),
    PIT_COINS_B,
    PORT_START,
    label(0x07, 0x01, "Coinage"),
    choice(0x00, "2 Coins/1 Credit"),
    choice(0x01, "1 Coin/1 Credit"),
    choice(0x02, "1 Coin/2 Credits"),
    choice(0x03, "1 Coin/3 Credits"),
    choice(0x04, "1 Coin/4 Credits"),
    choice(0x05, "1 Coin/5 Credits"),
    choice(0x06, "1 Coin/6 Credits"),
    choice(0x07, "1 Coin/7 Credits"),
    label(0x18, 0x00, "Lives"),
    choice(0x00, "3"),
    choice(0x08, "5"),
    // The bonus switch is bit 5; its 5000 setting is that bit set.
    label(0x20, 0x00, "Bonus Life"),
    choice(0x20, "5000"),
    choice(0x00, "10000"),
    label(0x40, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x40, "Cocktail"),
    label(0x80, 0x00, "Invulnerability", IPF_CHEAT_ONLY),
    choice(0x00, "Off"),
    choice(0x80, "On"),
    PIT_STICK(P2),
    LIST_END,
};

// Some switches are on at 0, so read the choices and not the bit: invulnerability is off when bit
// 0 is set, and lives at its default of 0x00 means five. The defaults give 0x01 + 0x04 + 0x08 +
// 0x40 = 0x4D.
const InputPortTemplate input_ports_intrepid[] = {
    PIT_STICK(P1),
    PIT_COINS_B,
    PORT_START,
    label(0x01, 0x01, "Invulnerability", IPF_CHEAT_ONLY),
    choice(0x01, "Off"),
    choice(0x00, "On"),
    label(0x02, 0x00, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x02, "On"),
    label(0x04, 0x04, "Cabinet"),
    choice(0x04, "Upright"),
    choice(0x00, "Cocktail"),
    label(0x08, 0x08, "Difficulty"),
    choice(0x08, "Easy"),
    choice(0x00, "Hard"),
    label(0x10, 0x00, "Bonus Life"),
    choice(0x00, "10000"),
    choice(0x10, "30000"),
    label(0x20, 0x00, "Lives"),
    choice(0x20, "3"),
    choice(0x00, "5"),
    label(0xC0, 0x40, "Coinage"),
    choice(0x80, "2 Coins/1 Credit"),
    choice(0x40, "1 Coin/1 Credit"),
    choice(0xC0, "1 Coin/2 Credits"),
    choice(0x00, "Free Play"),
    PIT_STICK(P2),
    LIST_END,
};

#undef PIT_STICK
#undef PIT_COINS_A
#undef PIT_COINS_B
#undef ROUNDUP_SWITCHES

namespace {

// Five 4 KB files fill the ROM window 0x0000 to 0x4FFF. The graphics files are one plane each and
// go 0x1000 apart to suit make_layout, although each is just 0x0800 long. That leaves a gap at
// 0x0800 and a region size of 0x1800.
const RomModule rom_thepit[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("p38b", 0x0000, 0x1000, 0x7315e1bc),
    ROM_LOAD("p39b", 0x1000, 0x1000, 0xc9cc30fe),
    ROM_LOAD("p40b", 0x2000, 0x1000, 0x986738b5),
    ROM_LOAD("p41b", 0x3000, 0x1000, 0x31ceb0a1),
    ROM_LOAD("p33b", 0x4000, 0x1000, 0x614ec454),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("p30", 0x0000, 0x0800, 0x1b79dfb6),
    ROM_REGION(0x1800, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("p9", 0x0000, 0x0800, 0x69502afc),
    ROM_LOAD("p8", 0x1000, 0x0800, 0x2ddd5045),
    ROM_REGION(0x0020, MEMREGION_PROMS),
    ROM_LOAD("pitclr.ic4", 0x0000, 0x0020, 0xa758b567),
    ROM_LIST_END(),
};

// The file names come from joining string literals, so g must be a literal: "roundup" gives
// roundup.81.0. The number in the middle follows the region: 81 and 82 for the CPUs, 89 for
// graphics, 91 for PROMs. The checksum field is 0 because none is known.
#define PIT_PROGRAM(g)                                                                                        \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x0000, 0x1000, 0),                              \
        ROM_LOAD(g ".81.1", 0x1000, 0x1000, 0), ROM_LOAD(g ".81.2", 0x2000, 0x1000, 0),                       \
        ROM_LOAD(g ".81.3", 0x3000, 0x1000, 0), ROM_LOAD(g ".81.4", 0x4000, 0x1000, 0),                       \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x0000, 0x0800, 0)

// Repeats the layout of rom_thepit, then closes the list, so nothing may follow it inside the
// braces.
#define PIT_SET(g)                                                                                            \
    PIT_PROGRAM(g), ROM_REGION(0x1800, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x0800, 0), \
        ROM_LOAD(g ".89.1", 0x1000, 0x0800, 0), ROM_REGION(0x0020, MEMREGION_PROMS),                           \
        ROM_LOAD(g ".91.0", 0x0000, 0x0020, 0), ROM_LIST_END()

// One 0x2000-byte file holds both planes of both banks, in the order intrepid_gfxdecodeinfo
// expects.
#define INTREPID_SET(g)                                                                                       \
    PIT_PROGRAM(g), ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x2000, 0), \
        ROM_REGION(0x0020, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0x0000, 0x0020, 0), ROM_LIST_END()

// Three graphics files, one per plane, and two PROMs placed back to back to form the 64 bytes of
// colours.
#define SUPRMOUS_SET(g)                                                                                       \
    PIT_PROGRAM(g), ROM_REGION(0x3000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x1000, 0), \
        ROM_LOAD(g ".89.1", 0x1000, 0x1000, 0), ROM_LOAD(g ".89.2", 0x2000, 0x1000, 0),                       \
        ROM_REGION(0x0040, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0x0000, 0x0020, 0),                          \
        ROM_LOAD(g ".91.1", 0x0020, 0x0020, 0), ROM_LIST_END()

// The part after rom_ must equal the game name given to VORN_GAME, which builds the reference as
// rom_ plus that name.
const RomModule rom_roundup[] = {PIT_SET("roundup")};
const RomModule rom_fitter[] = {PIT_SET("fitter")};
const RomModule rom_portman[] = {INTREPID_SET("portman")};
const RomModule rom_intrepid[] = {INTREPID_SET("intrepid")};
const RomModule rom_intrepi2[] = {INTREPID_SET("intrepi2")};
const RomModule rom_suprmous[] = {SUPRMOUS_SET("suprmous")};
const RomModule rom_suprmou2[] = {SUPRMOUS_SET("suprmou2")};
const RomModule rom_machomou[] = {SUPRMOUS_SET("machomou")};

#undef PIT_PROGRAM
#undef PIT_SET
#undef INTREPID_SET
#undef SUPRMOUS_SET

}  // namespace

// Defines one game entry from its short name, which also becomes the name string. The extern is
// needed because a const object at namespace scope would otherwise be private to this source file.
// The macro brings its own semicolon.
#define VORN_GAME(parent, name, desc, year, maker, machine, ports, flags)                                     \
    extern const GameEntry driver_##name = {"thepit", parent, #name, desc, year, maker, &machine, ports,       \
                                            nullptr, rom_##name, flags};

// A variant points at its parent's entry, so the parent has to be declared earlier: roundup before
// fitter, suprmous before suprmou2, intrepid before intrepi2. Sets that stand on their own point
// at driver_root.
VORN_GAME(&driver_root, roundup, "Round-Up", "1981", "Amenip/Centuri", machine_thepit, input_ports_roundup, 0x5)
VORN_GAME(&driver_roundup, fitter, "Fitter", "1981", "Taito", machine_thepit, input_ports_fitter, 0x5)
VORN_GAME(&driver_root, thepit, "The Pit", "1982", "Centuri", machine_thepit, input_ports_thepit, 0x5)
VORN_GAME(&driver_root, portman, "Port Man", "1982", "Nova Games Ltd.", machine_intrepid, input_ports_portman, 0x5)
VORN_GAME(&driver_root, suprmous, "Super Mouse", "1982", "Taito", machine_suprmous, input_ports_suprmous, 0x15)
VORN_GAME(&driver_suprmous, suprmou2, "Funny Mouse (bootleg?)", "1982", "Chu Co. Ltd", machine_suprmous,
          input_ports_suprmous, 0x15)
VORN_GAME(&driver_root, machomou, "Macho Mouse", "1982", "Techstar", machine_suprmous, input_ports_suprmous, 0x15)
VORN_GAME(&driver_root, intrepid, "Intrepid (set 1)", "1983", "Nova Games Ltd.", machine_intrepid,
          input_ports_intrepid, 0x5)
VORN_GAME(&driver_intrepid, intrepi2, "Intrepid (set 2)", "1983", "Nova Games Ltd.", machine_intrepid,
          input_ports_intrepid, 0x5)

#undef VORN_GAME
