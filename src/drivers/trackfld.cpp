// Track & Field board: an M6809 at 2.048 MHz with battery-kept world records,
// the Track & Field video and the Track & Field sound board (speech, or one
// ADPCM voice on the Hyper Olympic bootleg). Track & Field, its licensed
// set, Hyper Olympic and the bootleg. No checksums are known for these
// files; the loader checks their names and lengths.
#include "drivers/trackfld.h"

#include "boardlogic/trackfld.h"
#include "boardsound/trackfld.h"
#include "boardvideo/konami_palette.h"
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

// Builds two variants of one machine from shared maps, graphics layouts and inputs, then ties four
// game entries to them. The main CPU writes sprites, scroll values and tiles into RAM whose
// pointers the write map hands to the video code, and reaches the sound CPU through a latch at
// 0x1100 and a trigger at 0x1081. The make_trackfld function picks the sound CPU's maps and the
// third sound device by its flag, and the ROM list of each game must supply the regions that
// choice needs. Read rows here depend on the order of the ports in the input list.
const ReadRange trackfld_readmem[] = {
    {0x1200, 0x1200, read_input_port_4_r},
    {0x1280, 0x1280, read_input_port_0_r},
    {0x1281, 0x1281, trackfld_input_port_1_r},
    {0x1282, 0x1282, read_input_port_2_r},
    {0x1283, 0x1283, read_input_port_3_r},
    {0x1800, 0x185F, MAP_RAM},
    {0x1C00, 0x1C5F, MAP_RAM},
    {0x2800, 0x3FFF, MAP_RAM},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

// 0x2800-0x2FFF serves the records RAM's writes; the later row only hands
// out its pointer and size.
const WriteRange trackfld_writemem[] = {
    {0x1000, 0x1000, watchdog_kick_w},
    {0x1080, 0x1080, trackfld_flipscreen_w},
    {0x1081, 0x1081, trackfld_sound_irq_trigger_w},
    {0x1083, 0x1084, MAP_NOP},
    {0x1087, 0x1087, irq_enable_latch_w},
    {0x1100, 0x1100, write_sound_latch1_w},
    {0x1800, 0x183F, MAP_RAM, &spriteram2},
    {0x1840, 0x185F, MAP_RAM, &trackfld_scroll},
    {0x1C00, 0x1C3F, MAP_RAM, &spriteram, &spriteram_size},
    {0x1C40, 0x1C5F, MAP_RAM, &trackfld_scroll2},
    {0x2800, 0x2BFF, MAP_RAM},
    {0x2800, 0x2FFF, MAP_RAM},
    {0x2C00, 0x2FFF, MAP_RAM, &trackfld_nvram, &trackfld_nvram_size},
    {0x3000, 0x37FF, generic_videoram_w, &videoram, &videoram_size},
    {0x3800, 0x3FFF, generic_colorram_w, &colorram},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

// Each pixel is one nibble with its four planes side by side, unlike the sprites. A character
// takes 32 bytes, so 768 of them fill the 0x6000 bytes of GFX1 that the three character files
// load.
constexpr GraphicsLayout char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 768;
    l.planes = 4;
    for (int p = 0; p < 4; p++) l.planeoffset[p] = static_cast<uint32_t>(p);
    // A row is 32 bits, two pixels to the byte. Pixel (5,2) starts at 20 + 64 = bit 84, the second
    // nibble of byte 10.
    for (int i = 0; i < 8; i++) l.xoffset[i] = 4u * i, l.yoffset[i] = 32u * i;
    l.charincrement = 256;
    return l;
}

// Each sprite takes 64 bytes in each half of GFX2. The last one, 255, begins at 255 * 64 = 0x3FC0
// and ends at 0x3FFF, just inside its half.
constexpr GraphicsLayout sprite_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 256;
    l.planes = 4;
    // A bit offset to the second half of the region. The files loaded at 0x4000 and 0x6000 thus
    // give planes 0 and 1, and swapping the halves in the ROM list would scramble the pen numbers.
    l.planeoffset[0] = 0x4000 * 8 + 4;
    l.planeoffset[1] = 0x4000 * 8;
    l.planeoffset[2] = 4;
    l.planeoffset[3] = 0;
    // A row is cut into four strips of four pixels, each strip 8 bytes further on. Pixel (6,3) is
    // in strip 1, column 2: 64 + 2 + 24 = bit 90, in byte 11.
    for (int q = 0; q < 4; q++)
        for (int i = 0; i < 4; i++) l.xoffset[4 * q + i] = 64u * q + i;
    // The lower eight rows follow the 32 bytes of the upper eight, hence the 256.
    for (int i = 0; i < 8; i++) l.yoffset[i] = 8u * i, l.yoffset[8 + i] = 256 + 8u * i;
    l.charincrement = 512;
    return l;
}

// The decode table below keeps pointers to these two layouts, so they must be lasting objects and
// not results made on the spot.
constexpr GraphicsLayout trackfld_charlayout = char_layout();
constexpr GraphicsLayout trackfld_spritelayout = sprite_layout();

// Characters have 16 colour codes of 16 pens in entries 0-255, and sprites the same number from
// 256 on. A change here must be carried into color_table_len, which is the sum of the two.
const GraphicsDecodeEntry trackfld_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &trackfld_charlayout, 0, 16},
    {MEMREGION_GFX2, 0, &trackfld_spritelayout, 16 * 16, 16},
    {},
};

// The file numbers are hexadecimal and run without a gap from 00 to 3d, 62 files in all. The first
// entry is no sample file, so each file stands one place above its number: 0a.wav is at index 11.
// The null pointer marks the end, and a name put in the middle would shift all that follow.
const char* trackfld_sample_names[] = {
    "*trackfld", "00.wav", "01.wav", "02.wav", "03.wav", "04.wav", "05.wav", "06.wav", "07.wav", "08.wav", "09.wav",
    "0a.wav",    "0b.wav", "0c.wav", "0d.wav", "0e.wav", "0f.wav", "10.wav", "11.wav", "12.wav", "13.wav", "14.wav",
    "15.wav",    "16.wav", "17.wav", "18.wav", "19.wav", "1a.wav", "1b.wav", "1c.wav", "1d.wav", "1e.wav", "1f.wav",
    "20.wav",    "21.wav", "22.wav", "23.wav", "24.wav", "25.wav", "26.wav", "27.wav", "28.wav", "29.wav", "2a.wav",
    "2b.wav",    "2c.wav", "2d.wav", "2e.wav", "2f.wav", "30.wav", "31.wav", "32.wav", "33.wav", "34.wav", "35.wav",
    "36.wav",    "37.wav", "38.wav", "39.wav", "3a.wav", "3b.wav", "3c.wav", "3d.wav", nullptr,
};

// Names the SOUND1 region, which TRACKFLD_SET loads from c9_d15.bin. The bootleg's list has no
// such region, and its machine does not use this configuration.
const VLM5030Config trackfld_vlm5030_interface = {3580000, 255, static_cast<int32_t>(MEMREGION_SOUND1), 0, 0,
                                                  trackfld_sample_names};

// The flag changes three things together: the sound CPU's read map, its write map and the device
// in sound slot 2. The main CPU, the video and the other two sound devices are the same in both
// variants.
constexpr MachineDescription make_trackfld(bool bootleg) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, 2048000, trackfld_readmem, trackfld_writemem, nullptr, nullptr, interrupt_gen_irq,
                       1, nullptr, 0, nullptr};
    // This CPU gets no periodic interrupt from its slot, while the main CPU gets one each frame.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG,
                       3579545,
                       bootleg ? hyprolyb_sound_readmem : trackfld_sound_readmem,
                       bootleg ? hyprolyb_sound_writemem : trackfld_sound_writemem,
                       nullptr,
                       nullptr,
                       interrupt_gen_none,
                       1,
                       nullptr,
                       0,
                       nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // One slice a frame is coarse: 2,048,000 / 60 gives the M6809 about 34,133 cycles and the Z80
    // about 59,659.
    m.cpu_slices_per_frame = 1;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    m.visible_area = {0, 32 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.gfxdecodeinfo = trackfld_gfxdecodeinfo;
    // These sizes agree with the PROM region: 32 colours match the 0x20 bytes of the first file,
    // and 256 + 256 table entries match the two 0x100-byte files after it.
    m.total_colors = 32;
    m.color_table_len = 16 * 16 + 16 * 16;
    m.vh_init_palette = konami_prom_palette_setup;
    m.vh_start = trackfld_video_start;
    m.vh_stop = trackfld_video_stop;
    m.vh_update = trackfld_video_update;
    m.sound[0] = SoundSlot{SOUND_DAC, &trackfld_dac_interface};
    m.sound[1] = SoundSlot{SOUND_SN76496, &trackfld_sn76496_interface};
    // A speech set needs the VLM5030 and its sample names here; only the bootleg takes the ADPCM
    // device.
    m.sound[2] = bootleg ? SoundSlot{SOUND_ADPCM, &hyprolyb_adpcm_interface}
                         : SoundSlot{SOUND_VLM5030, &trackfld_vlm5030_interface};
    // The records RAM it deals with is the 1 KB at 0x2C00, whose pointer and size come from the
    // write map.
    m.nvram_handler = trackfld_nvram_handler;
    return m;
}

using namespace port_templates;

// Fills only the low four bits of a port and opens none, so the caller writes PORT_START first and
// adds the next player's buttons from bit 0x10 up.
#define TRACKFLD_BUTTONS(p, start)                                                                          \
    bit(0x01, 0x01, IPT_BUTTON3 | p), bit(0x02, 0x02, IPT_BUTTON2 | p), bit(0x04, 0x04, IPT_BUTTON1 | p),     \
        bit(0x08, 0x08, start)

}  // namespace

// Ports count from 0 in the order of PORT_START: 0 to 3 are read at 0x1280-0x1283 and port 4, the
// second switch bank, at 0x1200. Port 1 holds the cheat button in bit 0x80 and is read through
// trackfld_input_port_1_r instead of the generic reader. The defaults of port 4 make 0x01 + 0x10 +
// 0x60 = 0x71: one life, a bonus at 100000, records kept, easy.
const InputPortTemplate input_ports_trackfld[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),

    PORT_START,
    TRACKFLD_BUTTONS(IPF_PLAYER1, IPT_START3),
    bit(0x10, 0x10, IPT_BUTTON3 | IPF_PLAYER2),
    bit(0x20, 0x20, IPT_BUTTON2 | IPF_PLAYER2),
    bit(0x40, 0x40, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x80, 0x80, IPT_BUTTON4 | IPF_PLAYER1 | IPF_CHEAT_ONLY, "Run Like Hell Cheat"),

    PORT_START,
    TRACKFLD_BUTTONS(IPF_PLAYER3, IPT_START4),
    bit(0x10, 0x10, IPT_BUTTON3 | IPF_PLAYER4),
    bit(0x20, 0x20, IPT_BUTTON2 | IPF_PLAYER4),
    bit(0x40, 0x40, IPT_BUTTON1 | IPF_PLAYER4),
    bit(0x80, 0x80, IPT_UNKNOWN),

    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COINS(4, "Disabled"),

    PORT_START,
    label(0x01, 0x01, "Lives"),
    choice(0x01, "1"),
    choice(0x00, "2"),
    label(0x02, 0x00, "After Last Event"),
    choice(0x02, "Game Over"),
    choice(0x00, "Game Continues"),
    label(0x04, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x04, "Cocktail"),
    label(0x08, 0x00, "Bonus Life"),
    choice(0x08, "None"),
    choice(0x00, "100000"),
    label(0x10, 0x10, "World Records"),
    choice(0x10, "Don't Erase"),
    choice(0x00, "Erase on Reset"),
    label(0x60, 0x60, "Difficulty"),
    choice(0x60, "Easy"),
    choice(0x40, "Normal"),
    choice(0x20, "Hard"),
    choice(0x00, "Difficult"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    LIST_END,
};

#undef TRACKFLD_BUTTONS

// Three of the four games share this object; only hyprolyb uses the one after it.
MachineDescription machine_trackfld = make_trackfld(false);
MachineDescription machine_hyprolyb = make_trackfld(true);

namespace {

// The files are not in number order: tfprom.3 goes to 0x0020 and tfprom.2 to 0x0120. Sorting them
// would exchange the two lookup tables.
#define TRACKFLD_PROMS                                                                                   \
    ROM_REGION(0x0220, MEMREGION_PROMS), ROM_LOAD("tfprom.1", 0x0000, 0x0020, 0),                         \
        ROM_LOAD("tfprom.3", 0x0020, 0x0100, 0), ROM_LOAD("tfprom.2", 0x0120, 0x0100, 0)

// All four games use the same sprite files. The macro ends without a comma, so each use supplies
// its own.
#define TRACKFLD_SPRITES                                                                                 \
    ROM_REGION(0x8000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("c11_d06.bin", 0x0000, 0x2000, 0),   \
        ROM_LOAD("c12_d07.bin", 0x2000, 0x2000, 0), ROM_LOAD("c13_d08.bin", 0x4000, 0x2000, 0),            \
        ROM_LOAD("c14_d09.bin", 0x6000, 0x2000, 0)

// Takes the five program files in address order from 0x6000 to 0xE000, then two of the three
// character files. The h16 file comes before h15, so the order of the last two arguments matters.
#define TRACKFLD_SET(a1, a2, a3, a4, a5, h16, h15)                                                       \
    ROM_REGION(0x20000, MEMREGION_CPU1), ROM_LOAD(a1, 0x6000, 0x2000, 0), ROM_LOAD(a2, 0x8000, 0x2000, 0), \
        ROM_LOAD(a3, 0xA000, 0x2000, 0), ROM_LOAD(a4, 0xC000, 0x2000, 0), ROM_LOAD(a5, 0xE000, 0x2000, 0),  \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("c2_d13.bin", 0x0000, 0x2000, 0),                    \
        ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(h16, 0x0000, 0x2000, 0),           \
        ROM_LOAD(h15, 0x2000, 0x2000, 0), ROM_LOAD("h14_e10.bin", 0x4000, 0x2000, 0), TRACKFLD_SPRITES,     \
        TRACKFLD_PROMS, ROM_REGION(0x10000, MEMREGION_SOUND1), ROM_LOAD("c9_d15.bin", 0x0000, 0x2000, 0)

const RomModule rom_trackfld[] = {TRACKFLD_SET("a01_e01.bin", "a02_e02.bin", "a03_k03.bin", "a04_e04.bin",
                                               "a05_e05.bin", "h16_e12.bin", "h15_e11.bin"),
                                  ROM_LIST_END()};
// Differs from the parent only in its program files; the characters are the same.
const RomModule rom_trackflc[] = {
    TRACKFLD_SET("f01.1a", "f02.2a", "l03.3a", "f04.4a", "f05.5a", "h16_e12.bin", "h15_e11.bin"), ROM_LIST_END()};
// Replaces all seven named files, characters included, and keeps the parent's sound program,
// speech, sprites and PROMs.
const RomModule rom_hyprolym[] = {TRACKFLD_SET("hyprolym.a01", "hyprolym.a02", "hyprolym.a03", "hyprolym.a04",
                                               "hyprolym.a05", "hyprolym.h16", "hyprolym.h15"),
                                  ROM_LIST_END()};

// Written out in full because TRACKFLD_SET would add the speech region and has no place for the
// CPU3 region, whose four files fill 0x8000-0xFFFF. Apart from the first and third program files,
// the main program and two character files carry hyprolym's names, so renaming one there means
// renaming it here too.
const RomModule rom_hyprolyb[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("a1.1", 0x6000, 0x2000, 0),
    ROM_LOAD("hyprolym.a02", 0x8000, 0x2000, 0),
    ROM_LOAD("a3.3", 0xA000, 0x2000, 0),
    ROM_LOAD("hyprolym.a04", 0xC000, 0x2000, 0),
    ROM_LOAD("hyprolym.a05", 0xE000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("c2_d13.bin", 0x0000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU3),
    ROM_LOAD("2764.1", 0x8000, 0x2000, 0),
    ROM_LOAD("2764.2", 0xA000, 0x2000, 0),
    ROM_LOAD("2764.3", 0xC000, 0x2000, 0),
    ROM_LOAD("2764.4", 0xE000, 0x2000, 0),
    ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("hyprolym.h16", 0x0000, 0x2000, 0),
    ROM_LOAD("hyprolym.h15", 0x2000, 0x2000, 0),
    ROM_LOAD("h14_e10.bin", 0x4000, 0x2000, 0),
    TRACKFLD_SPRITES,
    TRACKFLD_PROMS,
    ROM_LIST_END(),
};

#undef TRACKFLD_SET
#undef TRACKFLD_SPRITES
#undef TRACKFLD_PROMS

}  // namespace

// Takes the machine as an argument, since the variant has to fit the ROM list given with it.
#define VORN_GAME(parent, name, machine, desc, year, maker, rom)                                              \
    extern const GameEntry driver_##name = {"trackfld", parent, #name, desc, year, maker, &machine,           \
                                            input_ports_trackfld, nullptr, rom, 0};

// Stands first because the other three take its address as their parent, the bootleg too, although
// it shares files with hyprolym.
VORN_GAME(&driver_root, trackfld, machine_trackfld, "Track & Field", "1983", "Konami", rom_trackfld)
VORN_GAME(&driver_trackfld, trackflc, machine_trackfld, "Track & Field (Centuri)", "1983",
          "Konami (Centuri license)", rom_trackflc)
VORN_GAME(&driver_trackfld, hyprolym, machine_trackfld, "Hyper Olympic", "1983", "Konami", rom_hyprolym)
VORN_GAME(&driver_trackfld, hyprolyb, machine_hyprolyb, "Hyper Olympic (bootleg)", "1983", "bootleg",
          rom_hyprolyb)

#undef VORN_GAME
