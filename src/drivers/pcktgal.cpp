// The Pocket Gal / Super Pool III board: a 6502 at 2 MHz (an NMI each
// frame) with two 8 KB bank windows, and an audio 6502 with a 16 KB bank,
// a YM2203, a YM3812 and an MSM5205 fed by its IRQ. The bootleg has other
// graphics layouts; the Data East sets keep the tile ROM's 16-byte halves
// exchanged.
//
// No file names are known for these sets: every file is named
// "<game>.<region>.<n>" and has no known CRC; the loader checks lengths.
#include "drivers/pcktgal.h"

#include "boardvideo/pcktgal.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/msm5205.h"
#include "soundchips/ym2203.h"
#include "soundchips/ym3812.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// The two windows at 0x4000 and 0x6000 show what the bank register selects, while 0x8000-0xFFFF
// stays fixed. The 6502 takes its vectors from 0xFFFA-0xFFFF, so they don't move when a bank is
// switched.
const ReadRange pcktgal_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x1800, 0x1800, read_input_port_0_r},
    {0x1A00, 0x1A00, read_input_port_1_r},
    {0x1C00, 0x1C00, read_input_port_2_r},
    {0x4000, 0x5FFF, MAP_BANK1},
    {0x6000, 0x7FFF, MAP_BANK2},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Video and sprite RAM have no range in the read map, so these addresses are set up for writing
// alone. Two addresses change meaning with direction: 0x1A00 reads port 1 but sends a sound
// command, and 0x1C00 reads the switches but selects the banks.
const WriteRange pcktgal_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x0800, 0x0FFF, generic_videoram_w, &videoram, &videoram_size},
    {0x1000, 0x11FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x1801, 0x1801, MAP_NOP},
    {0x1A00, 0x1A00, pcktgal_sound_command_w},
    {0x1C00, 0x1C00, pcktgal_bank_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x3000, 0x3000, read_sound_latch1_r},
    {0x3400, 0x3400, pcktgal_adpcm_reset_r},
    {0x4000, 0x7FFF, MAP_BANK3},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Sample bytes go from the ROM window at 0x4000-0x7FFF through the program to 0x1800. The bank
// written at 0x2000 decides what that window shows, so it has to be set before the program fetches
// from it.
const WriteRange sound_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x0800, 0x0800, YM2203_address_0_w},
    {0x0801, 0x0801, YM2203_data_0_w},
    {0x1000, 0x1000, YM3812_address_0_w},
    {0x1001, 0x1001, YM3812_data_0_w},
    {0x1800, 0x1800, pcktgal_adpcm_data_w},
    {0x2000, 0x2000, pcktgal_sound_bank_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// The arguments are byte offsets of the four planes, turned into bits here. A plane of 4096 tiles
// at 8 bytes each is 0x8000 bytes, so four fill the 0x20000-byte region. The order of the
// arguments matters, as it decides which bit of the pixel value each plane supplies.
constexpr GraphicsLayout make_tile_layout(uint32_t p0, uint32_t p1, uint32_t p2, uint32_t p3) {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 4096;
    l.planes = 4;
    l.planeoffset[0] = p0 * 8;
    l.planeoffset[1] = p1 * 8;
    l.planeoffset[2] = p2 * 8;
    l.planeoffset[3] = p3 * 8;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}

// The planes are the two 0x8000-byte halves of the region: 1024 sprites at 32 bytes each. Within a
// sprite, the left 8 columns come from the second 16 bytes and the right 8 from the first.
constexpr GraphicsLayout make_sprite_layout(bool mirrored) {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 1024;
    l.planes = 2;
    l.planeoffset[0] = 0x8000 * 8;
    l.planeoffset[1] = 0;
    for (uint32_t i = 0; i < 8; i++) {
        // Mirroring turns round the bits of each byte but leaves the two halves in place. For x =
        // 3 in row 2, the plain layout reads bit 128 + 3 + 16 = 147 and the mirrored one bit 135 -
        // 3 + 16 = 148.
        l.xoffset[i] = mirrored ? 135 - i : 128 + i;
        l.xoffset[8 + i] = mirrored ? 7 - i : i;
    }
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout tile_layout = make_tile_layout(0x10000, 0, 0x18000, 0x8000);
constexpr GraphicsLayout sprite_layout = make_sprite_layout(false);
// Against tile_layout, each offset has moved by 0x8000 within its 0x10000-byte file, so the
// bootleg's tile files have their halves the other way round: 0x10000 becomes 0x18000 and 0
// becomes 0x8000.
constexpr GraphicsLayout bootleg_tile_layout = make_tile_layout(0x18000, 0x8000, 0x10000, 0);
constexpr GraphicsLayout bootleg_sprite_layout = make_sprite_layout(true);

// Sprites have two planes, so their 8 codes of 4 colours use entries 0-31; tiles use 256-511 in 16
// codes of 16. Colour code 5 starts at 20 for a sprite and at 256 + 80 = 336 for a tile. The
// bootleg table must keep the same placement, since both machines share the palette setup and
// drawing function.
const GraphicsDecodeEntry pcktgal_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &tile_layout, 256, 16},
    {MEMREGION_GFX2, 0, &sprite_layout, 0, 8},
    {},
};
const GraphicsDecodeEntry pcktgalb_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &bootleg_tile_layout, 256, 16},
    {MEMREGION_GFX2, 0, &bootleg_sprite_layout, 0, 8},
    {},
};

// The level packs two 16-bit volumes of 60 into one word, so both halves must be changed to alter
// the chip's whole output.
const YM2203Config pcktgal_ym2203 = {{1, 4000000, {(60 << 16) | 60}, {}, {}, {}, {}}, {nullptr}};
const YM3812Config pcktgal_ym3812 = {1, 3000000, {50}, {nullptr}};
// In this mode the chip divides its clock by 48 and takes 4-bit samples: 384000 / 48 = 8000 a
// second. The callback runs at that rate, and as a byte holds two samples, 4000 bytes are used
// each second.
const MSM5205Config pcktgal_msm5205 = {1, 384000, {pcktgal_adpcm_vclk}, {MSM5205_S48_4B}, {70}};

// The graphics table is the one thing in which the two machines differ, so a change to the maps,
// sound or timing made here reaches the bootleg too.
constexpr MachineDescription make_machine(const GraphicsDecodeEntry* gfx) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6502, 2000000, pcktgal_readmem, pcktgal_writemem, nullptr, nullptr, interrupt_gen_nmi, 1,
                       nullptr, 0, nullptr};
    // There is no timed interrupt for the audio CPU, hence the null function and the count of 0.
    // Whatever interrupts it gets must come from the handlers for commands and samples.
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, 2000000, sound_readmem, sound_writemem, nullptr, nullptr, nullptr,
                       0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = pcktgal_init_machine;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfx;
    // Each of the two PROM files has 0x200 bytes, one for each of the 512 colours. The colour
    // table has the same length, which the tile range up to entry 511 needs in full.
    m.total_colors = 512;
    m.color_table_len = 512;
    m.vh_init_palette = ghostb_palette_from_prom;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = pcktgal_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2203, &pcktgal_ym2203};
    m.sound[1] = SoundSlot{SOUND_YM3812, &pcktgal_ym3812};
    m.sound[2] = SoundSlot{SOUND_MSM5205, &pcktgal_msm5205};
    return m;
}

using namespace port_templates;

}  // namespace

// Ports 0, 1 and 2 are read at 0x1800, 0x1A00 and 0x1C00. Both start buttons are in the first
// player's port and both coin slots in the second's, and inputs read as 0 when active. With the
// default switches port 2 reads 0xBF; bit 6 alone is clear, for 3 lives.
const InputPortTemplate input_ports_pcktgal[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_RIGHT),
    bit(0x02, 0x02, IPT_JOYSTICK_LEFT),
    bit(0x04, 0x04, IPT_JOYSTICK_DOWN),
    bit(0x08, 0x08, IPT_JOYSTICK_UP),
    bit(0x10, 0x10, IPT_START1),
    bit(0x20, 0x20, IPT_START2),
    bit(0x40, 0x40, IPT_BUTTON2),
    bit(0x80, 0x80, IPT_BUTTON1),

    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x02, 0x02, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0x04, 0x04, IPT_JOYSTICK_DOWN | IPF_PLAYER2),
    bit(0x08, 0x08, IPT_JOYSTICK_UP | IPF_PLAYER2),
    bit(0x10, 0x10, IPT_COIN1),
    bit(0x20, 0x20, IPT_COIN2),
    bit(0x40, 0x40, IPT_BUTTON2 | IPF_PLAYER2),
    bit(0x80, 0x80, IPT_BUTTON1 | IPF_PLAYER2),

    PORT_START,
    label(0x03, 0x03, "Coinage"),
    choice(0x00, "2 Coins/1 Credit"),
    choice(0x03, "1 Coin/1 Credit"),
    choice(0x02, "1 Coin/2 Credits"),
    choice(0x01, "1 Coin/3 Credits"),
    label(0x04, 0x04, "Flip Screen"),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    label(0x08, 0x08, "Allow 2 Players Game"),
    choice(0x00, "No"),
    choice(0x08, "Yes"),
    label(0x10, 0x10, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x10, "On"),
    label(0x20, 0x20, "Time"),
    choice(0x00, "100"),
    choice(0x20, "120"),
    label(0x40, 0x00, "Lives"),
    choice(0x00, "3"),
    choice(0x40, "4"),
    label(0x80, 0x80, "Unknown"),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    LIST_END,
};

MachineDescription machine_pcktgal = make_machine(pcktgal_gfxdecodeinfo);
MachineDescription machine_pcktgalb = make_machine(pcktgalb_gfxdecodeinfo);

namespace {

// The first 0x4000 bytes of the main program file go to 0x10000, outside the CPU's address space,
// and the rest to 0x4000-0xFFFF, where file offset and address agree. The audio file is split the
// same way: 0x8000 bytes, two 16 KB banks, at 0x10000 and the rest at 0x8000. It ends at 0x18000,
// so audio_size can't be smaller.
#define PCKTGAL_CPUS(g, audio_size)                                                                            \
    ROM_REGION(0x14000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x10000, 0x4000, 0), ROM_CONTINUE(0x4000, 0xC000), \
        ROM_REGION(audio_size, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x10000, 0x8000, 0),                       \
        ROM_CONTINUE(0x8000, 0x8000), ROM_REGION(0x20000, MEMREGION_GFX1 | MEMREGION_DISPOSE),                 \
        ROM_LOAD(g ".89.0", 0x00000, 0x10000, 0), ROM_LOAD(g ".89.1", 0x10000, 0x10000, 0)
// This part holds the end marker, so it must come last in a set; a region placed after it would
// not belong to the list.
#define PCKTGAL_PROMS(g)                                                                                       \
    ROM_REGION(0x0400, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0x0000, 0x0200, 0),                               \
        ROM_LOAD(g ".91.1", 0x0200, 0x0200, 0), ROM_LIST_END()
#define PCKTGAL_SET(g, audio_size)                                                                             \
    PCKTGAL_CPUS(g, audio_size), ROM_REGION(0x10000, MEMREGION_GFX2 | MEMREGION_DISPOSE),                      \
        ROM_LOAD(g ".8a.0", 0x00000, 0x10000, 0), PCKTGAL_PROMS(g)

const RomModule rom_pcktgal[] = {PCKTGAL_SET("pcktgal", 0x30000)};
// Written out without PCKTGAL_SET because the sprites come in two files of 0x8000 bytes, one for
// each plane, where the other sets have a single 0x10000-byte file. The region ends up the same
// size.
const RomModule rom_pcktgalb[] = {PCKTGAL_CPUS("pcktgalb", 0x30000),
                                  ROM_REGION(0x10000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
                                  ROM_LOAD("pcktgalb.8a.0", 0x00000, 0x8000, 0),
                                  ROM_LOAD("pcktgalb.8a.1", 0x08000, 0x8000, 0),
                                  PCKTGAL_PROMS("pcktgalb")};
const RomModule rom_pcktgal2[] = {PCKTGAL_SET("pcktgal2", 0x18000)};
const RomModule rom_spool3[] = {PCKTGAL_SET("spool3", 0x18000)};
const RomModule rom_spool3i[] = {PCKTGAL_SET("spool3i", 0x18000)};

#undef PCKTGAL_SET
#undef PCKTGAL_PROMS
#undef PCKTGAL_CPUS

}  // namespace

extern const GameEntry driver_pcktgal = {"pcktgal",         &driver_root,         "pcktgal",
                                         "Pocket Gal (Japan)", "1987",            "Data East Corporation",
                                         &machine_pcktgal,  input_ports_pcktgal, pcktgal_game_init,
                                         rom_pcktgal,       0};
// The bootleg pairs its own machine with no init function: its differences are handled by the
// graphics layouts, so the tile data is decoded as loaded. Giving it the parent's machine would
// decode its planes from the wrong halves.
extern const GameEntry driver_pcktgalb = {"pcktgal",          &driver_pcktgal,     "pcktgalb",
                                          "Pocket Gal (bootleg)", "1989",          "bootleg",
                                          &machine_pcktgalb,  input_ports_pcktgal, nullptr,
                                          rom_pcktgalb,       0};
// This set and the two Super Pool III sets run on the parent's machine but use pcktgal2_game_init
// instead of pcktgal_game_init. The init function must therefore be chosen by set, not by machine.
extern const GameEntry driver_pcktgal2 = {"pcktgal",          &driver_pcktgal,     "pcktgal2",
                                          "Pocket Gal 2 (World?)", "1989",         "Data East Corporation",
                                          &machine_pcktgal,   input_ports_pcktgal, pcktgal2_game_init,
                                          rom_pcktgal2,       0};
extern const GameEntry driver_spool3 = {"pcktgal",           &driver_pcktgal,     "spool3",
                                        "Super Pool III (World?)", "1989",        "Data East Corporation",
                                        &machine_pcktgal,    input_ports_pcktgal, pcktgal2_game_init,
                                        rom_spool3,          0};
extern const GameEntry driver_spool3i = {"pcktgal",
                                         &driver_pcktgal,
                                         "spool3i",
                                         "Super Pool III (I-Vics)",
                                         "1990",
                                         "Data East Corporation (I-Vics license)",
                                         &machine_pcktgal,
                                         input_ports_pcktgal,
                                         pcktgal2_game_init,
                                         rom_spool3i,
                                         0};
