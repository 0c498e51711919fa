// Hyper Sports board: the Track & Field board grown to 48 sprites and more
// characters, with 2 KB of battery-kept world records, and its relative Road
// Fighter (more characters, no character y flip, no records, turned screen),
// both with the Track & Field sound board in its third map. Hyper Sports,
// Hyper Olympics '84 and the two Road Fighter sets. No checksums are known
// for these files; the loader checks their names and lengths.
#include "drivers/hyperspt.h"

#include "boardlogic/hyperspt.h"
#include "boardsound/trackfld.h"
#include "boardvideo/konami_palette.h"
#include "boardvideo/hyperspt.h"
#include "boardvideo/trackfld.h"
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

// Describes two related boards, each a 6809 with a Z80 for sound, as data tables, and offers them
// to the core as four game entries. make_hyperspt joins memory maps, graphics tables, sound
// interfaces and video functions into a machine, and its flag picks the parts where Road Fighter
// differs; the write map and the sound CPU are shared. The ROM lists fill the regions that the
// graphics and speech tables refer to, so file offsets, plane distances and region sizes have to
// agree. Input lists are tied to the read map by position: the first PORT_START is port 0.
#define HYPERSPT_READMEM(port1)                                                                           \
    {0x1000, 0x10FF, MAP_RAM}, {0x1600, 0x1600, read_input_port_4_r}, {0x1680, 0x1680, read_input_port_0_r}, \
        {0x1681, 0x1681, port1}, {0x1682, 0x1682, read_input_port_2_r}, {0x1683, 0x1683, read_input_port_3_r}, \
        {0x2000, 0x3FFF, MAP_RAM}, {0x4000, 0xFFFF, MAP_ROM}, {}

// Port 1 goes through a handler of its own here; in this game's input list it is the port that
// carries the cheat button, on bit 0x80. The other four ports are read directly.
const ReadRange hyperspt_readmem[] = {HYPERSPT_READMEM(hyperspt_input_port_1_r)};
// Road Fighter has no cheat bit on port 1, so the plain port reader serves. The rest of the map is
// the same.
const ReadRange roadf_readmem[] = {HYPERSPT_READMEM(read_input_port_1_r)};

#undef HYPERSPT_READMEM

// Entries with pointers give the video and record code access to the mapped memory. Sprite memory
// is 0xC0 bytes, four for each of the 48 sprites, and the scroll bytes follow directly at 0x10C0.
// Both machines use this map, so 0x3800 is RAM on Road Fighter too, though only Hyper Sports has a
// handler for keeping it. For sound, the command byte goes to the latch at 0x1500 and the
// interrupt is triggered at 0x1481.
const WriteRange hyperspt_writemem[] = {
    {0x1000, 0x10BF, MAP_RAM, &spriteram, &spriteram_size},
    {0x10C0, 0x10FF, MAP_RAM, &hyperspt_scroll},
    {0x1400, 0x1400, watchdog_kick_w},
    {0x1480, 0x1480, hyperspt_flipscreen_w},
    {0x1481, 0x1481, trackfld_sound_irq_trigger_w},
    {0x1483, 0x1484, coin_meter_w},
    {0x1487, 0x1487, irq_enable_latch_w},
    {0x1500, 0x1500, write_sound_latch1_w},
    {0x2000, 0x27FF, generic_videoram_w, &videoram, &videoram_size},
    {0x2800, 0x2FFF, generic_colorram_w, &colorram},
    {0x3000, 0x37FF, MAP_RAM},
    {0x3800, 0x3FFF, MAP_RAM, &hyperspt_nvram, &hyperspt_nvram_size},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// 8 x 8 and 16 x 16 elements of two bitplane pairs, the second pair `half`
// bits further on.
constexpr GraphicsLayout layout(uint16_t size, uint32_t total, uint32_t half) {
    // One plane pair of all `total` elements has to end where the next pair begins, so `half`
    // depends on the other two arguments: total times charincrement. A new layout must keep that
    // relation and match the ROM offsets.
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = 4;
    // A byte holds four pixels of two planes, one plane in each nibble, which is why the planes of
    // a pair lie 4 bits apart. The order of these four entries sets the weight of each plane in
    // the pixel value, so swapping them would change the colours.
    l.planeoffset[0] = half + 4;
    l.planeoffset[1] = half;
    l.planeoffset[2] = 4;
    l.planeoffset[3] = 0;
    // Pixels are stored in strips four wide and eight rows high, 8 bytes each, so the next strip
    // begins 64 bits on. Size 8 takes two strips and size 16 takes four: pixel 5 has q = 1 and i =
    // 1, giving bit 65.
    for (int q = 0; q < size / 4; q++)
        for (int i = 0; i < 4; i++) l.xoffset[4 * q + i] = 64u * q + i;
    // The lower eight rows of a sprite begin after the four strips of the upper rows, 4 x 64 = 256
    // bits on. Entries 8 to 15 are filled for characters as well, where a height of 8 leaves them
    // without effect.
    for (int i = 0; i < 8; i++) l.yoffset[i] = 8u * i, l.yoffset[8 + i] = 256 + 8u * i;
    // The step counts one plane pair only: 16 bytes for a character, 64 for a sprite. The other
    // pair advances by the same step in its own half.
    l.charincrement = size == 8 ? 128 : 512;
    return l;
}

// 1024 characters of 16 bytes make 0x4000 bytes, just where the second pair begins in the
// 0x8000-byte region.
constexpr GraphicsLayout hyperspt_charlayout = layout(8, 1024, 0x4000 * 8);
// 512 sprites of 64 bytes make 0x8000 bytes, half of the 0x10000-byte region.
constexpr GraphicsLayout hyperspt_spritelayout = layout(16, 512, 0x8000 * 8);
// 1536 characters of 16 bytes make 0x6000 bytes, and the ROM list loads c14_e22.bin at that offset
// to start the second pair.
constexpr GraphicsLayout roadf_charlayout = layout(8, 1536, 0x6000 * 8);
// 256 sprites of 64 bytes make 0x4000 bytes, so each of the two sprite ROMs holds one plane pair.
constexpr GraphicsLayout roadf_spritelayout = layout(16, 256, 0x4000 * 8);

// Four planes give 16 pens, and 16 colour codes of 16 pens take 256 table entries. Characters use
// 0 to 255 and sprites start at 256: sprite colour 2, pen 3 is entry 256 + 32 + 3 = 291.
const GraphicsDecodeEntry hyperspt_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &hyperspt_charlayout, 0, 16},
    {MEMREGION_GFX2, 0, &hyperspt_spritelayout, 16 * 16, 16},
    {},
};

// The colour split equals that of Hyper Sports, which lets both machines share one palette setup
// and table length.
const GraphicsDecodeEntry roadf_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &roadf_charlayout, 0, 16},
    {MEMREGION_GFX2, 0, &roadf_spritelayout, 16 * 16, 16},
    {},
};

// The names count in hex from 00 to 49, 74 samples in all, so dropping or inserting one would
// shift the position of those after it. The starred entry ahead of them is not a .wav name, and
// nullptr ends the list.
const char* hyperspt_sample_names[] = {
    "*hyperspt",
    "00.wav", "01.wav", "02.wav", "03.wav", "04.wav", "05.wav", "06.wav", "07.wav", "08.wav", "09.wav",
    "0a.wav", "0b.wav", "0c.wav", "0d.wav", "0e.wav", "0f.wav", "10.wav", "11.wav", "12.wav", "13.wav",
    "14.wav", "15.wav", "16.wav", "17.wav", "18.wav", "19.wav", "1a.wav", "1b.wav", "1c.wav", "1d.wav",
    "1e.wav", "1f.wav", "20.wav", "21.wav", "22.wav", "23.wav", "24.wav", "25.wav", "26.wav", "27.wav",
    "28.wav", "29.wav", "2a.wav", "2b.wav", "2c.wav", "2d.wav", "2e.wav", "2f.wav", "30.wav", "31.wav",
    "32.wav", "33.wav", "34.wav", "35.wav", "36.wav", "37.wav", "38.wav", "39.wav", "3a.wav", "3b.wav",
    "3c.wav", "3d.wav", "3e.wav", "3f.wav", "40.wav", "41.wav", "42.wav", "43.wav", "44.wav", "45.wav",
    "46.wav", "47.wav", "48.wav", "49.wav",
    nullptr,
};

// Speech data come from the sound 1 region, which HYPERSPT_SET fills with c08. The Road Fighter
// lists have no such region, so that machine needs the other VLM5030 interface.
const VLM5030Config hyperspt_vlm5030_interface = {3580000, 255, static_cast<int32_t>(MEMREGION_SOUND1), 0, 0,
                                                  hyperspt_sample_names};

// `roadf` decides five things: the read map, the graphics table, the screen update, the speech
// interface and the record handler. Fields not set here keep the defaults of MachineDescription.
constexpr MachineDescription make_hyperspt(bool roadf) {
    MachineDescription m;
    // The main CPU gets one interrupt per frame from interrupt_gen_irq; the game's enable latch is
    // at 0x1487.
    m.cpu[0] = CpuSlot{CPU_M6809, 2048000, roadf ? roadf_readmem : hyperspt_readmem, hyperspt_writemem, nullptr,
                       nullptr, interrupt_gen_irq, 1, nullptr, 0, nullptr};
    // The frame timing gives the sound CPU no interrupt. It depends on the main CPU's write to
    // 0x1481 for that.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, hyperspt_sound_readmem, hyperspt_sound_writemem, nullptr,
                       nullptr, interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    m.visible_area = {0, 32 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.gfxdecodeinfo = roadf ? roadf_gfxdecodeinfo : hyperspt_gfxdecodeinfo;
    m.total_colors = 32;
    // 256 entries for characters plus 256 for sprites; the sum must cover the start offsets and
    // colour counts in the graphics tables.
    m.color_table_len = 16 * 16 + 16 * 16;
    m.vh_init_palette = konami_prom_palette_setup;
    m.vh_start = hyperspt_video_start;
    m.vh_stop = hyperspt_video_stop;
    m.vh_update = roadf ? roadf_video_update : hyperspt_video_update;
    m.sound[0] = SoundSlot{SOUND_DAC, &trackfld_dac_interface};
    m.sound[1] = SoundSlot{SOUND_SN76496, &trackfld_sn76496_interface};
    m.sound[2] = SoundSlot{SOUND_VLM5030, roadf ? &roadf_vlm5030_interface : &hyperspt_vlm5030_interface};
    // Without a handler, Road Fighter's RAM at 0x3800 is not kept between runs.
    m.nvram_handler = roadf ? nullptr : hyperspt_nvram_handler;
    return m;
}

using namespace port_templates;

// The Konami coinage list (Coin B: shifted left by 4).
#define KONAMI_COINAGE                                                                                     \
    label(0x0F, 0x0F, "Coin A"), KONAMI_COINS(0, "Free Play"), label(0xF0, 0xF0, "Coin B"),                  \
        KONAMI_COINS(4, "Disabled")

// Defaults equal their masks, so an idle input reads 1 and a pressed one reads 0.
#define HYPERSPT_PORT0                                                                                     \
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),           \
        bit(0x08, 0x08, IPT_START1), bit(0x10, 0x10, IPT_START2), bit(0x20, 0x20, IPT_COIN4),                  \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN)

}  // namespace

// The order of the PORT_START blocks is fixed by the read map: ports 0 to 3 appear at 0x1680 to
// 0x1683, and the last block, port 4, at 0x1600. Difficulty runs downwards, from 0xF0 for the
// easiest to 0x00 for the hardest.
const InputPortTemplate input_ports_hyperspt[] = {
    HYPERSPT_PORT0,

    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON3 | IPF_PLAYER1),
    bit(0x02, 0x02, IPT_BUTTON2 | IPF_PLAYER1),
    bit(0x04, 0x04, IPT_BUTTON1 | IPF_PLAYER1),
    bit(0x08, 0x08, IPT_START3),
    bit(0x10, 0x10, IPT_BUTTON3 | IPF_PLAYER2),
    bit(0x20, 0x20, IPT_BUTTON2 | IPF_PLAYER2),
    bit(0x40, 0x40, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x80, 0x80, IPT_BUTTON4 | IPF_PLAYER1 | IPF_CHEAT_ONLY, "Run Like Hell Cheat"),

    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON3 | IPF_PLAYER3),
    bit(0x02, 0x02, IPT_BUTTON2 | IPF_PLAYER3),
    bit(0x04, 0x04, IPT_BUTTON1 | IPF_PLAYER3),
    bit(0x08, 0x08, IPT_START4),
    bit(0x10, 0x10, IPT_BUTTON3 | IPF_PLAYER4),
    bit(0x20, 0x20, IPT_BUTTON2 | IPF_PLAYER4),
    bit(0x40, 0x40, IPT_BUTTON1 | IPF_PLAYER4),
    bit(0x80, 0x80, IPT_UNKNOWN),

    PORT_START,
    KONAMI_COINAGE,

    PORT_START,
    label(0x01, 0x00, "After Last Event"),
    choice(0x01, "Game Over"),
    choice(0x00, "Game Continues"),
    label(0x02, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x02, "Cocktail"),
    label(0x04, 0x00, "Demo Sounds"),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    label(0x08, 0x08, "World Records"),
    choice(0x08, "Don't Erase"),
    choice(0x00, "Erase on Reset"),
    label(0xF0, 0xF0, "Difficulty"),
    choice(0xF0, "Easy 1"),
    choice(0xE0, "Easy 2"),
    choice(0xD0, "Easy 3"),
    choice(0xC0, "Easy 4"),
    choice(0xB0, "Normal 1"),
    choice(0xA0, "Normal 2"),
    choice(0x90, "Normal 3"),
    choice(0x80, "Normal 4"),
    choice(0x70, "Normal 5"),
    choice(0x60, "Normal 6"),
    choice(0x50, "Normal 7"),
    choice(0x40, "Normal 8"),
    choice(0x30, "Difficult 1"),
    choice(0x20, "Difficult 2"),
    choice(0x10, "Difficult 3"),
    choice(0x00, "Difficult 4"),
    LIST_END,
};

// Uses the same port order and addresses as Hyper Sports, with one stick per player in ports 1 and
// 2. Bit 0x40 of port 2 idles at 0, unlike the unknown bits around it. Switch values fall as the
// game gets harder: opponents go from 0x06 (Easy) to 0x00 (Hardest).
const InputPortTemplate input_ports_roadf[] = {
    HYPERSPT_PORT0,

    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_LEFT | IPF_PLAYER1),
    bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | IPF_PLAYER1),
    bit(0x04, 0x04, IPT_JOYSTICK_UP | IPF_PLAYER1),
    bit(0x08, 0x08, IPT_JOYSTICK_DOWN | IPF_PLAYER1),
    bit(0x10, 0x10, IPT_BUTTON1 | IPF_PLAYER1),
    bit(0x20, 0x20, IPT_BUTTON2 | IPF_PLAYER1),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),

    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x04, 0x04, IPT_JOYSTICK_UP | IPF_PLAYER2),
    bit(0x08, 0x08, IPT_JOYSTICK_DOWN | IPF_PLAYER2),
    bit(0x10, 0x10, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x20, 0x20, IPT_BUTTON2 | IPF_PLAYER2),
    bit(0x40, 0x00, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),

    PORT_START,
    KONAMI_COINAGE,

    PORT_START,
    label(0x01, 0x00, "Allow Continue"),
    choice(0x01, "No"),
    choice(0x00, "Yes"),
    label(0x06, 0x06, "Number of Opponents"),
    choice(0x06, "Easy"),
    choice(0x04, "Medium"),
    choice(0x02, "Hard"),
    choice(0x00, "Hardest"),
    label(0x08, 0x08, "Speed of Opponents"),
    choice(0x08, "Easy"),
    choice(0x00, "Difficult"),
    label(0x30, 0x30, "Fuel Consumption"),
    choice(0x30, "Easy"),
    choice(0x20, "Medium"),
    choice(0x10, "Hard"),
    choice(0x00, "Hardest"),
    label(0x40, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x40, "Cocktail"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    LIST_END,
};

#undef KONAMI_COINAGE
#undef HYPERSPT_PORT0

// Each machine is one object shared by its two sets, so a change to it reaches both games.
MachineDescription machine_hyperspt = make_hyperspt(false);
MachineDescription machine_roadf = make_hyperspt(true);

namespace {

// The three PROMs lie end to end: 0x20 + 0x100 + 0x100 = 0x220 bytes, the region size.
#define HYPERSPT_PROMS                                                                                   \
    ROM_REGION(0x0220, MEMREGION_PROMS), ROM_LOAD("c03_c27.bin", 0x0000, 0x0020, 0),                      \
        ROM_LOAD("j12_c28.bin", 0x0020, 0x0100, 0), ROM_LOAD("a09_c29.bin", 0x0120, 0x0100, 0)

// The parameters are the three file names that differ between the sets. In each graphics region
// the first half of the files holds one plane pair and the second half the other, so c22 must load
// at 0x4000 and c18 at 0x8000 to agree with the layouts.
#define HYPERSPT_SET(c04, c24, c20)                                                                      \
    ROM_REGION(0x20000, MEMREGION_CPU1), ROM_LOAD("c01", 0x4000, 0x2000, 0), ROM_LOAD("c02", 0x6000, 0x2000, 0), \
        ROM_LOAD("c03", 0x8000, 0x2000, 0), ROM_LOAD(c04, 0xA000, 0x2000, 0), ROM_LOAD("c05", 0xC000, 0x2000, 0), \
        ROM_LOAD("c06", 0xE000, 0x2000, 0), ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("c10", 0x0000, 0x2000, 0), \
        ROM_LOAD("c09", 0x2000, 0x2000, 0), ROM_REGION(0x8000, MEMREGION_GFX1 | MEMREGION_DISPOSE),              \
        ROM_LOAD("c26", 0x0000, 0x2000, 0), ROM_LOAD(c24, 0x2000, 0x2000, 0), ROM_LOAD("c22", 0x4000, 0x2000, 0), \
        ROM_LOAD(c20, 0x6000, 0x2000, 0), ROM_REGION(0x10000, MEMREGION_GFX2 | MEMREGION_DISPOSE),               \
        ROM_LOAD("c14", 0x0000, 0x2000, 0), ROM_LOAD("c13", 0x2000, 0x2000, 0), ROM_LOAD("c12", 0x4000, 0x2000, 0), \
        ROM_LOAD("c11", 0x6000, 0x2000, 0), ROM_LOAD("c18", 0x8000, 0x2000, 0), ROM_LOAD("c17", 0xA000, 0x2000, 0), \
        ROM_LOAD("c16", 0xC000, 0x2000, 0), ROM_LOAD("c15", 0xE000, 0x2000, 0), HYPERSPT_PROMS,                   \
        ROM_REGION(0x10000, MEMREGION_SOUND1), ROM_LOAD("c08", 0x0000, 0x2000, 0)

// The program ROMs fill 0x4000 to 0xFFFF, so either region size passed in is large enough. Each
// character plane pair is a 0x4000 file followed by a 0x2000 file.
#define ROADF_SET(cpu1_size, a, b, c, d)                                                                 \
    ROM_REGION(cpu1_size, MEMREGION_CPU1), ROM_LOAD(a, 0x4000, 0x2000, 0), ROM_LOAD(b, 0x6000, 0x2000, 0),   \
        ROM_LOAD(c, 0x8000, 0x2000, 0), ROM_LOAD(d, 0xA000, 0x2000, 0), ROM_LOAD("g13_f05.bin", 0xC000, 0x2000, 0), \
        ROM_LOAD("g15_f06.bin", 0xE000, 0x2000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                         \
        ROM_LOAD("a17_d10.bin", 0x0000, 0x2000, 0), ROM_REGION(0xC000, MEMREGION_GFX1 | MEMREGION_DISPOSE),     \
        ROM_LOAD("a14_e26.bin", 0x0000, 0x4000, 0), ROM_LOAD("a12_d24.bin", 0x4000, 0x2000, 0),                 \
        ROM_LOAD("c14_e22.bin", 0x6000, 0x4000, 0), ROM_LOAD("c12_d20.bin", 0xA000, 0x2000, 0),                 \
        ROM_REGION(0x8000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("j19_e14.bin", 0x0000, 0x4000, 0),     \
        ROM_LOAD("g19_e18.bin", 0x4000, 0x4000, 0), HYPERSPT_PROMS

const RomModule rom_hyperspt[] = {HYPERSPT_SET("c04", "c24", "c20"), ROM_LIST_END()};
const RomModule rom_hpolym84[] = {HYPERSPT_SET("330e04.bin", "330e24.bin", "330e20.bin"), ROM_LIST_END()};
const RomModule rom_roadf[] = {ROADF_SET(0x20000, "g05_g01.bin", "g07_f02.bin", "g09_g03.bin", "g11_f04.bin"),
                               ROM_LIST_END()};
const RomModule rom_roadf2[] = {ROADF_SET(0x10000, "5g", "6g", "8g", "11g"), ROM_LIST_END()};

#undef HYPERSPT_SET
#undef ROADF_SET
#undef HYPERSPT_PROMS

}  // namespace

// A const object at namespace scope would be local to this source file; `extern` gives the entry
// external linkage so that other sources can refer to it. The nullptr after the ports means no
// per-game init function.
#define VORN_GAME(parent, name, machine, ports, desc, year, maker, rom, flags)                                 \
    extern const GameEntry driver_##name = {"hyperspt", parent, #name, desc, year, maker, &machine, ports,    \
                                            nullptr, rom, flags};

// A set without a parent points at driver_root and a clone points at its parent's entry, so
// parents stand above their clones.
VORN_GAME(&driver_root, hyperspt, machine_hyperspt, input_ports_hyperspt, "Hyper Sports", "1984",
          "Konami (Centuri license)", rom_hyperspt, 0)
VORN_GAME(&driver_hyperspt, hpolym84, machine_hyperspt, input_ports_hyperspt, "Hyper Olympics '84", "1984", "Konami",
          rom_hpolym84, 0)
VORN_GAME(&driver_root, roadf, machine_roadf, input_ports_roadf, "Road Fighter (set 1)", "1984", "Konami", rom_roadf,
          5)
VORN_GAME(&driver_roadf, roadf2, machine_roadf, input_ports_roadf, "Road Fighter (set 2)", "1984", "Konami",
          rom_roadf2, 5)

#undef VORN_GAME
