// The Karate Champ board: a Z80 main CPU with a character layer and 64
// sprites in three sets, and a Z80 audio CPU with two AY-3-8910s and either
// an 8-bit DAC (the upright sets, NMIs 125 times a second while enabled) or
// an MSM5205 fed nibble by nibble (the VS sets, an NMI after every second
// nibble while enabled).
//
// No file names are known for these sets: every file is named
// "<game>.<region>.<n>" and has no known CRC; the loader checks lengths.
#include "drivers/kchamp.h"

#include "boardlogic/kchamp.h"
#include "boardvideo/kchamp.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "soundchips/msm5205.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Character and colour RAM are 0x400 bytes each, one byte apiece for the cells of a 32 x 32 grid.
// Sprite RAM is 0x100 bytes, or 4 for each of the 64 sprites. The range 0xE800-0xE9FF has no entry
// in either table.
const ReadRange kchamp_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xDFFF, MAP_RAM},
    {0xE000, 0xE3FF, generic_videoram_r},
    {0xE400, 0xE7FF, generic_colorram_r},
    {0xEA00, 0xEAFF, generic_spriteram_r},
    {0xEB00, 0xFFFF, MAP_RAM},
    {},
};
// The video entries also fill in the shared pointers that the generic handlers work through, so
// the addresses here and in the read table must agree. Colour RAM records no size, as it is as
// long as character RAM.
const WriteRange kchamp_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xDFFF, MAP_RAM},
    {0xE000, 0xE3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xE400, 0xE7FF, generic_colorram_w, &colorram},
    {0xEA00, 0xEAFF, generic_spriteram_w, &spriteram, &spriteram_size},
    {0xEB00, 0xFFFF, MAP_RAM},
    {},
};
// Input ports are numbered by their order in the input list, not by address: the switches are port
// 3 but are read at 0x80. A read of 0xA8 has an effect of its own, as it runs the sound reset
// handler, while a write to the same port sends a sound command.
const PortReadRange kchamp_readport[] = {
    {0x90, 0x90, read_input_port_0_r},
    {0x98, 0x98, read_input_port_1_r},
    {0xA0, 0xA0, read_input_port_2_r},
    {0x80, 0x80, read_input_port_3_r},
    {0xA8, 0xA8, kchamp_sound_reset_r},
    {},
};
// The null entry gives port 0x80 a place in the table with no handler behind it. Port 0x81 gates
// the NMI that kchamp_interrupt deals with once per frame.
const PortWriteRange kchamp_writeport[] = {
    {0x80, 0x80, nullptr},
    {0x81, 0x81, kchamp_nmi_enable_w},
    {0xA8, 0xA8, kchamp_sound_command_w},
    {},
};
// Seven files of 0x2000 bytes fill the ROM up to 0xDFFF, leaving 768 bytes of RAM above it.
const ReadRange kchamp_sound_readmem[] = {
    {0x0000, 0xDFFF, MAP_ROM},
    {0xE000, 0xE2FF, MAP_RAM},
    {},
};
const WriteRange kchamp_sound_writemem[] = {
    {0x0000, 0xDFFF, MAP_ROM},
    {0xE000, 0xE2FF, MAP_RAM},
    {},
};
const PortReadRange kchamp_sound_readport[] = {
    {0x06, 0x06, read_sound_latch1_r},
    {},
};
// Adapts the DAC call to the port handler signature: the offset is dropped, as there is one port,
// and the byte goes to DAC 0 as an unsigned level.
void kchamp_dac_w(uint32_t, uint32_t data) { DAC_write_8bit_unipolar(0, static_cast<int32_t>(data)); }
// For both AY-3-8910s the even port is data and the odd one is the address register; swapping them
// would send register numbers as values.
const PortWriteRange kchamp_sound_writeport[] = {
    {0x00, 0x00, AY8910_data_0_w},
    {0x01, 0x01, AY8910_address_0_w},
    {0x02, 0x02, AY8910_data_1_w},
    {0x03, 0x03, AY8910_address_1_w},
    {0x04, 0x04, kchamp_dac_w},
    {0x05, 0x05, kchamp_sound_control_w},
    {},
};

// The VS sets move the video RAM down by 0x1000, to 0xD000, and put sprite RAM directly after
// colour RAM. That frees 0xE000-0xFFFF for a last ROM block, which the ROM list fills with
// ROM_CONTINUE.
const ReadRange kchampvs_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCFFF, MAP_RAM},
    {0xD000, 0xD3FF, generic_videoram_r},
    {0xD400, 0xD7FF, generic_colorram_r},
    {0xD800, 0xD8FF, generic_spriteram_r},
    {0xD900, 0xDFFF, MAP_RAM},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};
const WriteRange kchampvs_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCFFF, MAP_RAM},
    {0xD000, 0xD3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xD400, 0xD7FF, generic_colorram_w, &colorram},
    {0xD800, 0xD8FF, generic_spriteram_w, &spriteram, &spriteram_size},
    {0xD900, 0xDFFF, MAP_RAM},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};
// The four input ports lie 0x40 apart and in order, unlike on the upright board; the switches are
// again input port 3.
const PortReadRange kchampvs_readport[] = {
    {0x00, 0x00, read_input_port_0_r},
    {0x40, 0x40, read_input_port_1_r},
    {0x80, 0x80, read_input_port_2_r},
    {0xC0, 0xC0, read_input_port_3_r},
    {},
};
// Here the sound reset is a write to port 0x02, where the upright board uses a read. Sound
// commands go to 0x40, whose read side is the second player's sticks.
const PortWriteRange kchampvs_writeport[] = {
    {0x00, 0x00, nullptr},
    {0x01, 0x01, kchamp_nmi_enable_w},
    {0x02, 0x02, kchampvs_sound_reset_w},
    {0x40, 0x40, kchamp_sound_command_w},
    {},
};
// Three program files fill 0x0000-0x5FFF; the other 0xA000 bytes of the Z80's address space are
// RAM.
const ReadRange kchampvs_sound_readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0xFFFF, MAP_RAM},
    {},
};
const WriteRange kchampvs_sound_writemem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0xFFFF, MAP_RAM},
    {},
};
const PortReadRange kchampvs_sound_readport[] = {
    {0x01, 0x01, read_sound_latch1_r},
    {},
};
// The AY-3-8910 ports match the upright board's, so just 0x04 and 0x05 differ: they feed and
// control the MSM5205 instead of a DAC.
const PortWriteRange kchampvs_sound_writeport[] = {
    {0x00, 0x00, AY8910_data_0_w},
    {0x01, 0x01, AY8910_address_0_w},
    {0x02, 0x02, AY8910_data_1_w},
    {0x03, 0x03, AY8910_address_1_w},
    {0x04, 0x04, kchampvs_adpcm_data_w},
    {0x05, 0x05, kchampvs_adpcm_control_w},
    {},
};

constexpr GraphicsLayout make_chars() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 2048, l.planes = 2;
    // Offsets are in bits: 131072 is byte 0x4000, half of the 0x8000-byte region and exactly 2048
    // characters of 8 bytes. The plane listed first gives the high bit of the pen.
    l.planeoffset[0] = 131072, l.planeoffset[1] = 0;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}
// A sprite is spread over four files. A plane holds the left 8 columns of all 512 sprites in one
// 0x2000-byte block and the right 8 in the next, and the other plane lies 0xC000 bytes further on.
// The set that starts at byte 0 so uses 0x0000, 0x2000, 0xC000 and 0xE000, which are sprite files
// 0, 1, 6 and 7.
constexpr GraphicsLayout make_sprites() {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 512, l.planes = 2;
    l.planeoffset[0] = 393216, l.planeoffset[1] = 0;
    // 65536 bits is 512 sprites of 16 one-byte rows, so the right half of a sprite has the same
    // position in the following block.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.xoffset[8 + i] = 65536 + i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    // 16 rows of 8 bits. Just one half is counted, because the other half lives in a separate
    // block.
    l.charincrement = 128;
    return l;
}
constexpr GraphicsLayout charlayout = make_chars();
constexpr GraphicsLayout spritelayout = make_sprites();

// Characters use 32 sets of 4 pens, colours 128-255. The three sprite sets share colours 0-63 and
// are listed from the highest start down, so the first sprite entry is the block at 0x8000. That
// one reaches furthest: 0x8000 + 0xC000 + 0x4000 = 0x18000, the end of the region. Drawing code
// picks a set by its position, so keep the order.
const GraphicsDecodeEntry kchamp_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 128, 32},
    {static_cast<int>(MEMREGION_GFX2), 0x8000, &spritelayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX2), 0x4000, &spritelayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX2), 0x0000, &spritelayout, 0, 16},
    {},
};

const AY8910Config kchamp_ay8910_interface = {2, 1500000, {30, 30}, {}, {}, {}, {}};
const DACConfig kchamp_dac_interface = {1, {50}};
// The chip divides its clock by 96 and takes 4 bits at a time: 375000 / 96 is about 3906 nibbles a
// second, each with a call to kchampvs_adpcm_vclk. At one NMI for two nibbles, the audio CPU gets
// about 1953 a second while they are enabled.
const MSM5205Config kchampvs_msm5205_interface = {1, 375000, {kchampvs_adpcm_vclk}, {MSM5205_S96_4B}, {100}};

// Builds either board from one description, so the choices on vs are the full list of differences
// between the two machines. The CPU maps of one board must be chosen together, since their
// addresses depend on each other.
MachineDescription make_machine(bool vs) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3000000, vs ? kchampvs_readmem : kchamp_readmem, vs ? kchampvs_writemem : kchamp_writemem,
                       vs ? kchampvs_readport : kchamp_readport, vs ? kchampvs_writeport : kchamp_writeport,
                       kchamp_interrupt, 1, nullptr, 0, nullptr};
    // The last choices set the timed interrupt: the upright board calls kchamp_sound_interrupt 125
    // times a second, while the VS board has none, as its NMIs come from the MSM5205 callback.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3000000, vs ? kchampvs_sound_readmem : kchamp_sound_readmem,
                       vs ? kchampvs_sound_writemem : kchamp_sound_writemem,
                       vs ? kchampvs_sound_readport : kchamp_sound_readport,
                       vs ? kchampvs_sound_writeport : kchamp_sound_writeport, nullptr, 0,
                       vs ? nullptr : kchamp_sound_interrupt, vs ? 0 : 125, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Shows rows 16 to 239, 224 in all, or 28 of the 32 character rows.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = kchamp_gfxdecodeinfo;
    // Equal to the length of each of the three 0x100-byte PROMs, which gives one byte from each
    // per colour.
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = kchamp_palette_from_prom;
    m.video_attributes = VIDEO_DIRTY_LINES;
    // The boards have separate start functions but share the drawing function below, so whatever
    // differs between them on screen has to be set up at start.
    m.vh_start = vs ? kchampvs_video_start : kchamp_video_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = kchamp_draw_screen;
    m.sound[0] = SoundSlot{SOUND_AY8910, &kchamp_ay8910_interface};
    // Slot 0 is the same on both boards; slot 1 must match the handlers at sound ports 0x04 and
    // 0x05 in the map chosen above.
    m.sound[1] = vs ? SoundSlot{SOUND_MSM5205, &kchampvs_msm5205_interface} : SoundSlot{SOUND_DAC, &kchamp_dac_interface};
    return m;
}

}  // namespace

// make_machine isn't constexpr, so these may be filled in during program start. The game entries
// store just their addresses and don't depend on that, but a static initialiser in another file
// shouldn't read the contents.
MachineDescription machine_kchamp = make_machine(false);
MachineDescription machine_kchampvs = make_machine(true);

using namespace port_templates;

// One complete port for a player: the left stick in bits 0-3 and the right stick in bits 4-7, both
// in the order right, left, up, down. The argument is OR-ed into each type to mark the player.
#define STICKS(p)                                                                                              \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICKLEFT_RIGHT | (p)), bit(0x02, 0x02, IPT_JOYSTICKLEFT_LEFT | (p)),   \
        bit(0x04, 0x04, IPT_JOYSTICKLEFT_UP | (p)), bit(0x08, 0x08, IPT_JOYSTICKLEFT_DOWN | (p)),               \
        bit(0x10, 0x10, IPT_JOYSTICKRIGHT_RIGHT | (p)), bit(0x20, 0x20, IPT_JOYSTICKRIGHT_LEFT | (p)),          \
        bit(0x40, 0x40, IPT_JOYSTICKRIGHT_UP | (p)), bit(0x80, 0x80, IPT_JOYSTICKRIGHT_DOWN | (p))
// Opens two ports and stops partway through the second: after the coin switches in bits 0-3, the
// caller must go on with the switches for 0x10-0x80. Coin A uses Coin B's values shifted up by two
// bits.
#define SYSTEM_AND_COINS                                                                                       \
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_START1),           \
        bit(0x08, 0x08, IPT_START2), bit(0x10, 0x10, IPT_UNUSED), bit(0x20, 0x20, IPT_UNUSED),                \
        bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x80, IPT_UNUSED), PORT_START, label(0x03, 0x03, "Coin B"),    \
        choice(0x00, "3 Coins/1 Credit"), choice(0x01, "2 Coins/1 Credit"), choice(0x03, "1 Coin/1 Credit"), \
        choice(0x02, "1 Coin/2 Credits"), label(0x0C, 0x0C, "Coin A"), choice(0x00, "3 Coins/1 Credit"),     \
        choice(0x04, "2 Coins/1 Credit"), choice(0x0C, "1 Coin/1 Credit"), choice(0x08, "1 Coin/2 Credits")

// With the two stick ports first, this gives input ports 0 to 3 in the order the read handlers
// expect. The switches default to 0x3F: coins 0x0F, Difficulty 0x10 and Free Play 0x20, with Demo
// Sounds and Cabinet at 0.
const InputPortTemplate input_ports_kchamp[] = {
    STICKS(0), STICKS(IPF_PLAYER2), SYSTEM_AND_COINS,
    label(0x10, 0x10, "Difficulty"), choice(0x00, "Hard"), choice(0x10, "Normal"),
    label(0x20, 0x20, "Free Play"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x00, "Demo Sounds"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x80, "Cocktail"),
    LIST_END,
};

// The upper four switches differ from the upright board's: Difficulty takes two bits, Free Play
// moves from 0x20 to 0x80 and there is no Cabinet switch. The default is 0x9F, with Difficulty at
// 0x10 (Hard) and Demo Sounds on at 0.
const InputPortTemplate input_ports_kchampvs[] = {
    STICKS(0), STICKS(IPF_PLAYER2), SYSTEM_AND_COINS,
    label(0x30, 0x10, "Difficulty"), choice(0x30, "Easy"), choice(0x20, "Medium"), choice(0x10, "Hard"),
    choice(0x00, "Hardest"),
    label(0x40, 0x00, "Demo Sounds"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Free Play"), choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

#undef STICKS
#undef SYSTEM_AND_COINS

namespace {
// The character files go to 0x0000 and 0x4000 to meet the plane offsets in make_chars. Each is
// 0x2000 bytes, so characters 0-1023 of the 2048 in the layout get data. The graphics regions are
// marked for disposal, as they aren't needed once decoded.
const RomModule rom_kchamp[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("kchamp.81.0", 0x0000, 0x2000, 0),
    ROM_LOAD("kchamp.81.1", 0x2000, 0x2000, 0),
    ROM_LOAD("kchamp.81.2", 0x4000, 0x2000, 0),
    ROM_LOAD("kchamp.81.3", 0x6000, 0x2000, 0),
    ROM_LOAD("kchamp.81.4", 0x8000, 0x2000, 0),
    ROM_LOAD("kchamp.81.5", 0xA000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("kchamp.82.0", 0x0000, 0x2000, 0),
    ROM_LOAD("kchamp.82.1", 0x2000, 0x2000, 0),
    ROM_LOAD("kchamp.82.2", 0x4000, 0x2000, 0),
    ROM_LOAD("kchamp.82.3", 0x6000, 0x2000, 0),
    ROM_LOAD("kchamp.82.4", 0x8000, 0x2000, 0),
    ROM_LOAD("kchamp.82.5", 0xA000, 0x2000, 0),
    ROM_LOAD("kchamp.82.6", 0xC000, 0x2000, 0),
    ROM_REGION(0x8000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("kchamp.89.0", 0x0000, 0x2000, 0),
    ROM_LOAD("kchamp.89.1", 0x4000, 0x2000, 0),
    ROM_REGION(0x18000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("kchamp.8a.0", 0x0000, 0x2000, 0),
    ROM_LOAD("kchamp.8a.1", 0x2000, 0x2000, 0),
    ROM_LOAD("kchamp.8a.2", 0x4000, 0x2000, 0),
    ROM_LOAD("kchamp.8a.3", 0x6000, 0x2000, 0),
    ROM_LOAD("kchamp.8a.4", 0x8000, 0x2000, 0),
    ROM_LOAD("kchamp.8a.5", 0xA000, 0x2000, 0),
    ROM_LOAD("kchamp.8a.6", 0xC000, 0x2000, 0),
    ROM_LOAD("kchamp.8a.7", 0xE000, 0x2000, 0),
    ROM_LOAD("kchamp.8a.8", 0x10000, 0x2000, 0),
    ROM_LOAD("kchamp.8a.9", 0x12000, 0x2000, 0),
    ROM_LOAD("kchamp.8a.10", 0x14000, 0x2000, 0),
    ROM_LOAD("kchamp.8a.11", 0x16000, 0x2000, 0),
    ROM_REGION(0x300, MEMREGION_PROMS),
    ROM_LOAD("kchamp.91.0", 0x0000, 0x100, 0),
    ROM_LOAD("kchamp.91.1", 0x0100, 0x100, 0),
    ROM_LOAD("kchamp.91.2", 0x0200, 0x100, 0),
    ROM_LIST_END(),
};

// Same regions, addresses and lengths as rom_kchamp under another name prefix; the two share a
// machine, so a change of layout belongs in both.
const RomModule rom_karatedo[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("karatedo.81.0", 0x0000, 0x2000, 0),
    ROM_LOAD("karatedo.81.1", 0x2000, 0x2000, 0),
    ROM_LOAD("karatedo.81.2", 0x4000, 0x2000, 0),
    ROM_LOAD("karatedo.81.3", 0x6000, 0x2000, 0),
    ROM_LOAD("karatedo.81.4", 0x8000, 0x2000, 0),
    ROM_LOAD("karatedo.81.5", 0xA000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("karatedo.82.0", 0x0000, 0x2000, 0),
    ROM_LOAD("karatedo.82.1", 0x2000, 0x2000, 0),
    ROM_LOAD("karatedo.82.2", 0x4000, 0x2000, 0),
    ROM_LOAD("karatedo.82.3", 0x6000, 0x2000, 0),
    ROM_LOAD("karatedo.82.4", 0x8000, 0x2000, 0),
    ROM_LOAD("karatedo.82.5", 0xA000, 0x2000, 0),
    ROM_LOAD("karatedo.82.6", 0xC000, 0x2000, 0),
    ROM_REGION(0x8000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("karatedo.89.0", 0x0000, 0x2000, 0),
    ROM_LOAD("karatedo.89.1", 0x4000, 0x2000, 0),
    ROM_REGION(0x18000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("karatedo.8a.0", 0x0000, 0x2000, 0),
    ROM_LOAD("karatedo.8a.1", 0x2000, 0x2000, 0),
    ROM_LOAD("karatedo.8a.2", 0x4000, 0x2000, 0),
    ROM_LOAD("karatedo.8a.3", 0x6000, 0x2000, 0),
    ROM_LOAD("karatedo.8a.4", 0x8000, 0x2000, 0),
    ROM_LOAD("karatedo.8a.5", 0xA000, 0x2000, 0),
    ROM_LOAD("karatedo.8a.6", 0xC000, 0x2000, 0),
    ROM_LOAD("karatedo.8a.7", 0xE000, 0x2000, 0),
    ROM_LOAD("karatedo.8a.8", 0x10000, 0x2000, 0),
    ROM_LOAD("karatedo.8a.9", 0x12000, 0x2000, 0),
    ROM_LOAD("karatedo.8a.10", 0x14000, 0x2000, 0),
    ROM_LOAD("karatedo.8a.11", 0x16000, 0x2000, 0),
    ROM_REGION(0x300, MEMREGION_PROMS),
    ROM_LOAD("karatedo.91.0", 0x0000, 0x100, 0),
    ROM_LOAD("karatedo.91.1", 0x0100, 0x100, 0),
    ROM_LOAD("karatedo.91.2", 0x0200, 0x100, 0),
    ROM_LIST_END(),
};

// The sixth program file is 0x4000 bytes long: its first half loads at 0xA000 and ROM_CONTINUE
// puts the rest at 0xE000, past the RAM. The region is 0x20000 bytes, twice the Z80's address
// space, and the files reach just its first half. The character region lacks the disposal flag
// that the upright lists set, so it stays in memory after decoding.
const RomModule rom_kchampvs[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("kchampvs.81.0", 0x0000, 0x2000, 0),
    ROM_LOAD("kchampvs.81.1", 0x2000, 0x2000, 0),
    ROM_LOAD("kchampvs.81.2", 0x4000, 0x2000, 0),
    ROM_LOAD("kchampvs.81.3", 0x6000, 0x2000, 0),
    ROM_LOAD("kchampvs.81.4", 0x8000, 0x2000, 0),
    ROM_LOAD("kchampvs.81.5", 0xA000, 0x2000, 0),
    ROM_CONTINUE(0xE000, 0x2000),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("kchampvs.82.0", 0x0000, 0x2000, 0),
    ROM_LOAD("kchampvs.82.1", 0x2000, 0x2000, 0),
    ROM_LOAD("kchampvs.82.2", 0x4000, 0x2000, 0),
    ROM_REGION(0x8000, MEMREGION_GFX1),
    ROM_LOAD("kchampvs.89.0", 0x0000, 0x2000, 0),
    ROM_LOAD("kchampvs.89.1", 0x2000, 0x2000, 0),
    ROM_LOAD("kchampvs.89.2", 0x4000, 0x2000, 0),
    ROM_LOAD("kchampvs.89.3", 0x6000, 0x2000, 0),
    ROM_REGION(0x18000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("kchampvs.8a.0", 0x0000, 0x2000, 0),
    ROM_LOAD("kchampvs.8a.1", 0x2000, 0x2000, 0),
    ROM_LOAD("kchampvs.8a.2", 0x4000, 0x2000, 0),
    ROM_LOAD("kchampvs.8a.3", 0x6000, 0x2000, 0),
    ROM_LOAD("kchampvs.8a.4", 0x8000, 0x2000, 0),
    ROM_LOAD("kchampvs.8a.5", 0xA000, 0x2000, 0),
    ROM_LOAD("kchampvs.8a.6", 0xC000, 0x2000, 0),
    ROM_LOAD("kchampvs.8a.7", 0xE000, 0x2000, 0),
    ROM_LOAD("kchampvs.8a.8", 0x10000, 0x2000, 0),
    ROM_LOAD("kchampvs.8a.9", 0x12000, 0x2000, 0),
    ROM_LOAD("kchampvs.8a.10", 0x14000, 0x2000, 0),
    ROM_LOAD("kchampvs.8a.11", 0x16000, 0x2000, 0),
    ROM_REGION(0x300, MEMREGION_PROMS),
    ROM_LOAD("kchampvs.91.0", 0x0000, 0x100, 0),
    ROM_LOAD("kchampvs.91.1", 0x0100, 0x100, 0),
    ROM_LOAD("kchampvs.91.2", 0x0200, 0x100, 0),
    ROM_LIST_END(),
};

// Laid out exactly as rom_kchampvs; ROM_CONTINUE must stay directly after the file it continues.
const RomModule rom_karatevs[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("karatevs.81.0", 0x0000, 0x2000, 0),
    ROM_LOAD("karatevs.81.1", 0x2000, 0x2000, 0),
    ROM_LOAD("karatevs.81.2", 0x4000, 0x2000, 0),
    ROM_LOAD("karatevs.81.3", 0x6000, 0x2000, 0),
    ROM_LOAD("karatevs.81.4", 0x8000, 0x2000, 0),
    ROM_LOAD("karatevs.81.5", 0xA000, 0x2000, 0),
    ROM_CONTINUE(0xE000, 0x2000),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("karatevs.82.0", 0x0000, 0x2000, 0),
    ROM_LOAD("karatevs.82.1", 0x2000, 0x2000, 0),
    ROM_LOAD("karatevs.82.2", 0x4000, 0x2000, 0),
    ROM_REGION(0x8000, MEMREGION_GFX1),
    ROM_LOAD("karatevs.89.0", 0x0000, 0x2000, 0),
    ROM_LOAD("karatevs.89.1", 0x2000, 0x2000, 0),
    ROM_LOAD("karatevs.89.2", 0x4000, 0x2000, 0),
    ROM_LOAD("karatevs.89.3", 0x6000, 0x2000, 0),
    ROM_REGION(0x18000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("karatevs.8a.0", 0x0000, 0x2000, 0),
    ROM_LOAD("karatevs.8a.1", 0x2000, 0x2000, 0),
    ROM_LOAD("karatevs.8a.2", 0x4000, 0x2000, 0),
    ROM_LOAD("karatevs.8a.3", 0x6000, 0x2000, 0),
    ROM_LOAD("karatevs.8a.4", 0x8000, 0x2000, 0),
    ROM_LOAD("karatevs.8a.5", 0xA000, 0x2000, 0),
    ROM_LOAD("karatevs.8a.6", 0xC000, 0x2000, 0),
    ROM_LOAD("karatevs.8a.7", 0xE000, 0x2000, 0),
    ROM_LOAD("karatevs.8a.8", 0x10000, 0x2000, 0),
    ROM_LOAD("karatevs.8a.9", 0x12000, 0x2000, 0),
    ROM_LOAD("karatevs.8a.10", 0x14000, 0x2000, 0),
    ROM_LOAD("karatevs.8a.11", 0x16000, 0x2000, 0),
    ROM_REGION(0x300, MEMREGION_PROMS),
    ROM_LOAD("karatevs.91.0", 0x0000, 0x100, 0),
    ROM_LOAD("karatevs.91.1", 0x0100, 0x100, 0),
    ROM_LOAD("karatevs.91.2", 0x0200, 0x100, 0),
    ROM_LIST_END(),
};

}  // namespace

// Without extern a const object here would be private to this file, and the game list couldn't
// refer to it.
extern const GameEntry driver_kchamp;
// The parent entry, so it points to driver_root. No set on this board has an init function, hence
// the null before the ROM list. Swapping the axes and flipping X turns the 256 x 224 picture by a
// quarter, making it taller than wide.
extern const GameEntry driver_kchamp = {"kchamp", &driver_root, "kchamp", "Karate Champ (US)", "1984", "Data East USA", &machine_kchamp, input_ports_kchamp, nullptr, rom_kchamp, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X | GAME_NO_COCKTAIL_FLIP};
extern const GameEntry driver_karatedo = {"kchamp", &driver_kchamp, "karatedo", "Karate Dou (Japan)", "1984", "Data East Corporation", &machine_kchamp, input_ports_kchamp, nullptr, rom_karatedo, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X | GAME_NO_COCKTAIL_FLIP};
// A clone of driver_kchamp although it runs on the other machine with its own inputs: being a
// clone says nothing here about sharing hardware.
extern const GameEntry driver_kchampvs = {"kchamp", &driver_kchamp, "kchampvs", "Karate Champ (US VS version)", "1984", "Data East USA", &machine_kchampvs, input_ports_kchampvs, nullptr, rom_kchampvs, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X | GAME_NO_COCKTAIL_FLIP};
// Points to driver_kchamp and not to the US VS set, which keeps the clones one level below their
// parent.
extern const GameEntry driver_karatevs = {"kchamp", &driver_kchamp, "karatevs", "Taisen Karate Dou (Japan VS version)", "1984", "Data East Corporation", &machine_kchampvs, input_ports_kchampvs, nullptr, rom_karatevs, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X | GAME_NO_COCKTAIL_FLIP};
