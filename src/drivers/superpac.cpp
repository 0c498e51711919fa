// Super Pac-Man board (also Pac & Pal): two M6809s sharing 1 KB, two
// register-8 I/O chips, a fixed 36 x 28 character screen, doubled sprites and
// the Namco 8-voice wavetable sound. Game entries, machine descriptions,
// maps, graphics, ROM lists and input ports.
#include "boardlogic/superpac.h"
#include "boardvideo/namco_layouts.h"
#include "boardvideo/superpac.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/namco.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

namespace {

// Builds two closely related machines from shared tables and lists four games on them. CPU 0 owns
// the screen, sprite and I/O chip memory and controls CPU 1 through its reset and halt addresses,
// while CPU 1 writes the sound registers. The two exchange data through a shared block that each
// sees at its own address. The maps publish the bases of these memories for the board, video and
// sound code, and macros assemble the input and ROM lists from common pieces.
const ReadRange superpac_readmem_cpu0[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x4040, 0x43FF, MAP_RAM},  // the shared RAM is CPU 0's own
    {0x4800, 0x480F, superpac_chip1_r},
    {0x4810, 0x481F, superpac_chip2_r},
    {0xA000, 0xFFFF, MAP_ROM},
    {},
};

// Sprite data is spread over three blocks of 0x80 bytes, 0x800 apart; only the first publishes a
// size, which holds for the other two as well. Writes to the I/O chips go straight to memory,
// while reads of the same addresses go through handlers that can compute a reply. Rows of two
// addresses pass their handler an offset of 0 or 1, so 0x5009 arrives as 1.
const WriteRange superpac_writemem_cpu0[] = {
    {0x0000, 0x03FF, generic_videoram_w, &videoram, &videoram_size},
    {0x0400, 0x07FF, generic_colorram_w, &colorram},
    {0x0800, 0x0F7F, MAP_RAM},
    {0x0F80, 0x0FFF, MAP_RAM, &spriteram, &spriteram_size},
    {0x1000, 0x177F, MAP_RAM},
    {0x1780, 0x17FF, MAP_RAM, &superpac_spriteram2},
    {0x1800, 0x1F7F, MAP_RAM},
    {0x1F80, 0x1FFF, MAP_RAM, &superpac_spriteram3},
    {0x2000, 0x2000, MAP_NOP},
    {0x4040, 0x43FF, MAP_RAM, &superpac_sharedram},
    {0x4800, 0x480F, MAP_RAM, &superpac_customio_1},
    {0x4810, 0x481F, MAP_RAM, &superpac_customio_2},
    {0x5000, 0x5000, superpac_reset_cpu1_w},
    {0x5002, 0x5003, superpac_cpu0_irq_enable_w},
    {0x5008, 0x5009, NAMCO_enable_by_address_w},
    {0x500A, 0x500B, superpac_cpu1_halt_w},
    {0x8000, 0x8000, MAP_NOP},
    {0xA000, 0xFFFF, MAP_ROM},
    {},
};

// The shared range is 0x3C0 bytes long, the same as CPU 0's 0x4040-0x43FF. Handler offsets count
// from the start of the row, so address 0x0100 here arrives as 0xC0, the place CPU 0 sees at
// 0x4100.
const ReadRange superpac_readmem_cpu1[] = {
    {0x0040, 0x03FF, superpac_shared_ram_r},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// The sound registers take the 0x40 bytes just below the shared memory, so moving either boundary
// would send sound writes to shared memory or the reverse.
const WriteRange superpac_writemem_cpu1[] = {
    {0x0040, 0x03FF, superpac_shared_ram_w},
    {0x0000, 0x003F, NAMCO_mappy_registers_w, &namco_register_base},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// Adds two address pairs to the map above: an interrupt enable for CPU 1 and a second way to
// switch the sound on or off, besides CPU 0's at 0x5008. The read map stays common to both
// machines.
const WriteRange pacnpal_writemem_cpu1[] = {
    {0x0040, 0x03FF, superpac_shared_ram_w},
    {0x0000, 0x003F, NAMCO_mappy_registers_w, &namco_register_base},
    {0x2000, 0x2001, pacnpal_cpu1_irq_enable_w},
    {0x2006, 0x2007, NAMCO_enable_by_address_w},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// 128 bits make 16 bytes a character, so 256 characters fill the 0x1000-byte region exactly.
constexpr GraphicsLayout superpac_charlayout =
    namco_layout(8, 8, 256, 2, NAMCO_PLANES_0_4, NAMCO_SPLIT_X8, NAMCO_ROWS8, 128);
// A sprite takes 512 bits, or 64 bytes, and 128 of them fill the 0x2000-byte region.
constexpr GraphicsLayout superpac_spritelayout =
    namco_layout(16, 16, 128, 2, NAMCO_PLANES_0_4, NAMCO_SPRITE_X16, NAMCO_ROWS8, 512);

// Two planes give four colours a set, so 64 sets use 256 entries: characters take 0-255 and
// sprites 256-511. Together they make up the 512 entries of the colour table.
const GraphicsDecodeEntry superpac_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &superpac_charlayout, 0, 64},
    {MEMREGION_GFX2, 0, &superpac_spritelayout, 256, 64},
    {},
};

// Eight voices, with the wave data taken from the 0x100-byte region that SUPERPAC_REST loads last.
const NamcoConfig superpac_namco_interface = {23920, 8, 100, static_cast<int32_t>(MEMREGION_SOUND1), 0};

// The flag changes only CPU 1's write map and its interrupt generator. These belong together: the
// generator pacnpal_cpu1_interrupt goes with the enable at 0x2000-0x2001, which only the Pac & Pal
// map has.
constexpr MachineDescription make_superpac_machine(bool pacnpal) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, 1100000, superpac_readmem_cpu0, superpac_writemem_cpu0, nullptr, nullptr,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6809, 1100000, superpac_readmem_cpu1,
                       pacnpal ? pacnpal_writemem_cpu1 : superpac_writemem_cpu1, nullptr, nullptr,
                       pacnpal ? pacnpal_cpu1_interrupt : interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // The CPUs talk through shared memory and CPU 0 can halt or reset CPU 1, so they must advance
    // nearly in step. At 1.1 MHz and 60 frames a second a frame is about 18333 cycles, so a slice
    // is about 183. A lower count lets one CPU run longer on stale shared data.
    m.cpu_slices_per_frame = 100;
    m.init_machine = superpac_machine_start;
    m.screen_width = 36 * 8;
    m.screen_height = 28 * 8;
    m.visible_area = {0, 36 * 8 - 1, 0, 28 * 8 - 1};
    m.gfxdecodeinfo = superpac_gfxdecodeinfo;
    // The colour table's 512 entries choose among these 32 colours; the PROM region has the same
    // shape, 0x20 bytes followed by two tables of 0x100.
    m.total_colors = 32;
    m.color_table_len = 512;
    m.vh_init_palette = superpac_palette_init;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = superpac_video_update;
    m.video_attributes = 2;
    m.sound[0] = SoundSlot{SOUND_NAMCO, &superpac_namco_interface};
    return m;
}

MachineDescription machine_superpac = make_superpac_machine(false);
MachineDescription machine_pacnpal = make_superpac_machine(true);

using namespace port_templates;

// An impulse input reports a press for a fixed number of frames however long the key is held, here
// one frame; the Pac & Pal list uses two.
constexpr uint32_t PULSE1 = IPF_IMPULSE | ipf_impulse_length(1);
constexpr uint32_t PULSE2 = IPF_IMPULSE | ipf_impulse_length(2);

// Both games share this coinage. A value of zero is one coin for one credit, which is the default.
#define SUPERPAC_COINAGE_A                                                                             \
    label(0x07, 0x00, "Coin A"), choice(0x07, "3 Coins/1 Credit"), choice(0x05, "2 Coins/1 Credit"),   \
        choice(0x00, "1 Coin/1 Credit"), choice(0x06, "2 Coins/3 Credits"), choice(0x01, "1 Coin/2 Credits"), \
        choice(0x02, "1 Coin/3 Credits"), choice(0x03, "1 Coin/6 Credits"), choice(0x04, "1 Coin/7 Credits")

// Produces the last two ports and closes the list, so nothing may follow it. Button 1 appears
// twice: bit 4 gives a short pulse and bit 5 stays set while the button is held. The second takes
// over the keys of the first, so one key always works both. Inputs are active high and idle at
// zero.
#define SUPERPAC_CONTROLS(pulse)                                                                       \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_UP | IPF_FOUR_WAY), bit(0x02, 0x00, IPT_JOYSTICK_RIGHT | IPF_FOUR_WAY), \
        bit(0x04, 0x00, IPT_JOYSTICK_DOWN | IPF_FOUR_WAY), bit(0x08, 0x00, IPT_JOYSTICK_LEFT | IPF_FOUR_WAY), \
        bit(0x10, 0x00, IPT_BUTTON1 | (pulse)), bit(0x20, 0x00, IPT_BUTTON1, nullptr),                 \
        keys(KEY_SEQ_USE_PREVIOUS, KEY_SEQ_USE_PREVIOUS), bit(0xC0, 0x00, IPT_UNUSED, nullptr), PORT_START, \
        bit(0x01, 0x00, IPT_COIN1 | (pulse)), bit(0x02, 0x00, IPT_COIN2 | (pulse)),                    \
        bit(0x0C, 0x00, IPT_UNUSED, nullptr), bit(0x10, 0x00, IPT_START1 | (pulse)),                   \
        bit(0x20, 0x00, IPT_START2 | (pulse)), label(0x40, 0x00, "Cabinet"), choice(0x00, "Upright"),  \
        choice(0x40, "Cocktail"), label(0x80, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), \
        choice(0x00, "Off"), choice(0x80, "On"), LIST_END

// Every switch defaults to zero, so ports 0 and 1 both read 0x00 until a setting is changed. The
// controls that follow become ports 2 and 3.
const InputPortTemplate input_ports_superpac[] = {
    PORT_START,
    label(0x0F, 0x00, "Difficulty"), choice(0x00, "Rank 0-Normal"), choice(0x01, "Rank 1-Easiest"),
    choice(0x02, "Rank 2"), choice(0x03, "Rank 3"), choice(0x04, "Rank 4"), choice(0x05, "Rank 5"),
    choice(0x06, "Rank 6-Medium"), choice(0x07, "Rank 7"), choice(0x08, "Rank 8-Default"), choice(0x09, "Rank 9"),
    choice(0x0A, "Rank A"), choice(0x0B, "Rank B-Hardest"), choice(0x0C, "Rank C-Easy Auto"),
    choice(0x0D, "Rank D-Auto"), choice(0x0E, "Rank E-Auto"), choice(0x0F, "Rank F-Hard Auto"),
    label(0x30, 0x00, "Coin B"), choice(0x20, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x30, "2 Coins/3 Credits"), choice(0x10, "1 Coin/2 Credits"),
    label(0x40, 0x00, "Demo Sounds"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x00, "Freeze"), choice(0x00, "Off"), choice(0x80, "On"),
    PORT_START,
    SUPERPAC_COINAGE_A,
    label(0x38, 0x00, "Bonus Life"), choice(0x38, "None"), choice(0x30, "30k"), choice(0x08, "30k 80k"),
    choice(0x00, "30k 100k"), choice(0x10, "30k 120k"), choice(0x18, "30k 80k 80k"), choice(0x20, "30k 100k 100k"),
    choice(0x28, "30k 120k 120k"),
    label(0xC0, 0x00, "Lives"), choice(0x40, "1"), choice(0x80, "2"), choice(0x00, "3"), choice(0xC0, "5"),
    SUPERPAC_CONTROLS(PULSE1),
};

// Unlike Super Pac-Man, some defaults are not zero: Bonus Life 0x18 and Lives 0x80 make port 1
// read 0x98. A clear Lives field means one life here, but three in the list above.
const InputPortTemplate input_ports_pacnpal[] = {
    PORT_START,
    label(0x03, 0x00, "Coin B"), choice(0x02, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x03, "2 Coins/3 Credits"), choice(0x01, "1 Coin/2 Credits"),
    label(0x0C, 0x00, "Rank"), choice(0x00, "A"), choice(0x04, "B"), choice(0x08, "C"), choice(0x0C, "D"),
    bit(0xF0, 0x00, IPT_UNUSED, nullptr),
    PORT_START,
    SUPERPAC_COINAGE_A,
    label(0x38, 0x18, "Bonus Life"), choice(0x00, "None"), choice(0x38, "30k"), choice(0x18, "20k 70k"),
    choice(0x20, "30k 70k"), choice(0x28, "30k 80k"), choice(0x30, "30k 100k"), choice(0x08, "20k 70k 70k"),
    choice(0x10, "30k 80k 80k"),
    label(0xC0, 0x80, "Lives"), choice(0x00, "1"), choice(0x40, "2"), choice(0x80, "3"), choice(0xC0, "5"),
    SUPERPAC_CONTROLS(PULSE2),
};

#undef SUPERPAC_COINAGE_A
#undef SUPERPAC_CONTROLS

// Two 8 KB files cover 0xC000-0xFFFF, leaving 0xA000-0xBFFF of the mapped ROM area with no file
// loaded. The second file has to be the one at the top, since the 6809 fetches its reset vector
// from 0xFFFE.
#define SUPERPAC_CPU0_2(a, ca, b, cb)                                                                  \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(a, 0xC000, 0x2000, ca), ROM_LOAD(b, 0xE000, 0x2000, cb)
// With a third file, the whole range from 0xA000 is filled; the last argument pair again supplies
// the vectors.
#define SUPERPAC_CPU0_3(a, ca, b, cb, c, cc)                                                           \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(a, 0xA000, 0x2000, ca), ROM_LOAD(b, 0xC000, 0x2000, cb), \
        ROM_LOAD(c, 0xE000, 0x2000, cc)
// Holds all regions after the first and ends the list, so it must come after one of the CPU 0
// macros. Arguments alternate between file name and checksum. The three PROMs are packed end to
// end at 0x0000, 0x0020 and 0x0120, making 0x220 bytes.
#define SUPERPAC_REST(s, cs, ch, cch, sp, csp, p0, cp0, p1, cp1, p2, cp2, w, cw)                        \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(s, 0xF000, 0x1000, cs),                              \
        ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(ch, 0x0000, 0x1000, cch),     \
        ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(sp, 0x0000, 0x2000, csp),     \
        ROM_REGION(0x0220, MEMREGION_PROMS), ROM_LOAD(p0, 0x0000, 0x0020, cp0),                        \
        ROM_LOAD(p1, 0x0020, 0x0100, cp1), ROM_LOAD(p2, 0x0120, 0x0100, cp2),                          \
        ROM_REGION(0x0100, MEMREGION_SOUND1), ROM_LOAD(w, 0x0000, 0x0100, cw), ROM_LIST_END()

const RomModule rom_superpac[] = {
    SUPERPAC_CPU0_2("sp1.2", 0x4BB33D9C, "sp1.1", 0x846FBB4A),
    SUPERPAC_REST("spc-3.1k", 0x04445DDB, "sp1.6", 0x91C5935C, "spv-2.3f", 0x670A42F2, "superpac.4c", 0x9CE22C46,
                  "superpac.4e", 0x1253C5C1, "superpac.3l", 0xD4D7026F, "superpac.3m", 0xAD43688F),
};
// Differs from rom_superpac in the two main program files and the characters; the other files are
// the same by name and checksum.
const RomModule rom_superpcm[] = {
    SUPERPAC_CPU0_2("spc-2.1c", 0x1A38C30E, "spc-1.1b", 0x730E95A9),
    SUPERPAC_REST("spc-3.1k", 0x04445DDB, "spv-1.3c", 0x78337E74, "spv-2.3f", 0x670A42F2, "superpac.4c",
                  0x9CE22C46, "superpac.4e", 0x1253C5C1, "superpac.3l", 0xD4D7026F, "superpac.3m", 0xAD43688F),
};
const RomModule rom_pacnpal[] = {
    SUPERPAC_CPU0_3("pap13b.cpu", 0xED64A565, "pap12b.cpu", 0x15308BCF, "pap11b.cpu", 0x3CAC401C),
    SUPERPAC_REST("pap14.cpu", 0x330E20DE, "pap16.cpu", 0xA36B96CB, "pap15.vid", 0xFB6F56E3, "papi6.vid", 0x52634B41,
                  "papi5.vid", 0xAC46203C, "papi4.vid", 0x686BDE84, "papi3.cpu", 0x83C31A98),
};
// Shares pap11b.cpu, pap14.cpu and papi3.cpu with rom_pacnpal by name and checksum.
const RomModule rom_pacnchmp[] = {
    SUPERPAC_CPU0_3("pap3.1d", 0x20A07D3D, "pap3.1c", 0x505BAE56, "pap11b.cpu", 0x3CAC401C),
    SUPERPAC_REST("pap14.cpu", 0x330E20DE, "pap2.3c", 0x93D15C30, "pap2.3f", 0x39F44AA4, "papi6.vid", 0xAD9CB4BE,
                  "papi5.vid", 0x53B9DFC3, "papi4.vid", 0x9794217B, "papi3.cpu", 0x83C31A98),
};

#undef SUPERPAC_CPU0_2
#undef SUPERPAC_CPU0_3
#undef SUPERPAC_REST

}  // namespace

// The name argument forms the entry's symbol, its ROM list and its short name, so a list called
// rom_ plus that name must exist. The nullptr means no game init. The macro supplies the closing
// semicolon, so its uses carry none.
#define VORN_GAME(parent, name, machine, desc, year, maker, ports)                                     \
    extern const GameEntry driver_##name = {"superpac", parent, #name, desc, year, maker, &machine, ports, \
                                            nullptr, rom_##name, 0x205};

// Parents come before their clones because a clone takes the address of its parent's entry, which
// must already be declared. Each clone runs on its parent's machine and port list and differs only
// in its ROMs and titles.
VORN_GAME(&driver_root, superpac, machine_superpac, "Super Pac-Man", "1982", "Namco", input_ports_superpac)
VORN_GAME(&driver_superpac, superpcm, machine_superpac, "Super Pac-Man (Midway)", "1982",
          "[Namco] (Bally Midway license)", input_ports_superpac)
VORN_GAME(&driver_root, pacnpal, machine_pacnpal, "Pac & Pal", "1983", "Namco", input_ports_pacnpal)
VORN_GAME(&driver_pacnpal, pacnchmp, machine_pacnpal, "Pac-Man & Chomp Chomp", "1983", "Namco",
          input_ports_pacnpal)

#undef VORN_GAME
