// The Ninja-Kid II board: a 6 MHz Z80 with a banked ROM window runs the
// game; a 4 MHz audio Z80 drives two YM2203s and an 8-bit PCM sample player.
// The first set runs without its audio CPU.
#include "drivers/ninjakd2.h"

#include "boardvideo/ninjakd2.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "soundchips/ym2203.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Takes the offset that the map passes and ignores it, so a sound CPU read at 0xEFEE yields 0
// whatever was written there.
uint32_t zero_r(uint32_t) { return 0; }

// The input port numbers are positions of the PORT_START blocks in input_ports_ninjakd2, counted
// from 0. 0xC000 therefore reads port 2 (start, service and coins) while 0xC001 and 0xC002 read
// the two players. Reordering those blocks without changing this map would feed the game the wrong
// controls.
const ReadRange main_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK1},
    {0xC000, 0xC000, read_input_port_2_r},
    {0xC001, 0xC001, read_input_port_0_r},
    {0xC002, 0xC002, read_input_port_1_r},
    {0xC003, 0xC003, read_input_port_3_r},
    {0xC004, 0xC004, read_input_port_4_r},
    {0xC200, 0xC201, MAP_RAM},
    {0xC202, 0xC202, ninjakd2_bankselect_r},
    {0xC203, 0xC20C, MAP_RAM},
    {0xC800, 0xFFFF, MAP_RAM},
    {},
};
// Entries with extra pointers tie a range to the variable through which the video code reaches
// that memory, and some add its size. Moving a range here moves what the video code sees. The
// palette range is 0x600 bytes, or 768 colours at two bytes each, which must agree with
// total_colors and with the three 256-colour blocks in the graphics table.
const WriteRange main_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC200, 0xC200, write_sound_latch1_w},
    {0xC201, 0xC201, MAP_RAM},
    {0xC202, 0xC202, ninjakd2_bankselect_w},
    {0xC203, 0xC203, ninjakd2_sprite_overdraw_w, &ninjakd2_overdraw_ram},
    {0xC208, 0xC209, MAP_RAM, &ninjakd2_scrollx_ram},
    {0xC20A, 0xC20B, MAP_RAM, &ninjakd2_scrolly_ram},
    {0xC20C, 0xC20C, ninjakd2_background_enable_w, &ninjakd2_background_enable_ram},
    {0xC800, 0xCDFF, palette_ram_rgbx_be_w, &palette_ram},
    {0xD000, 0xD7FF, ninjakd2_fgvideoram_w, &ninjakd2_fgvideoram, &ninjakd2_fgvideoram_size},
    {0xD800, 0xDFFF, ninjakd2_bgvideoram_w, &ninjakd2_bgvideoram, &ninjakd2_bgvideoram_size},
    {0xE000, 0xF9FF, MAP_RAM},
    {0xFA00, 0xFFFF, MAP_RAM, &spriteram, &spriteram_size},
    {},
};

// 0xE000 reads the same latch 1 that the main CPU writes at 0xC200; no other address in these maps
// links the two processors.
const ReadRange sound_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xE000, 0xE000, read_sound_latch1_r},
    {0xEFEE, 0xEFEE, zero_r},
    {},
};
// The MAP_NOP entries accept writes and discard them. A write to 0xF000 goes to the PCM handler,
// so sample playback is driven from this CPU alone.
const WriteRange sound_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xEFEE, 0xEFEE, MAP_NOP},
    {0xEFF5, 0xEFF6, MAP_NOP},
    {0xF000, 0xF000, ninjakd2_pcm_play_w},
    {},
};
// Each YM2203 takes a register number on its even port and the value on the odd one, so a program
// writes the address first. Chip 0 sits at 0x00 and chip 1 at 0x80.
const PortWriteRange sound_writeport[] = {
    {0x00, 0x00, YM2203_address_0_w},
    {0x01, 0x01, YM2203_data_0_w},
    {0x80, 0x80, YM2203_address_1_w},
    {0x81, 0x81, YM2203_data_1_w},
    {},
};

// Each byte holds two 4-bit pixels; pixel pairs alternate between the two
// halves of the region, H bits apart.
constexpr GraphicsLayout make_tile_layout(uint32_t total, uint32_t h) {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = total;
    l.planes = 4;
    // The four bits of a pixel are adjacent, so planes are one bit apart and a whole pixel is one
    // nibble.
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // Offsets are in bits. Pixels 0 and 1 are the two nibbles of byte 0, pixels 2 and 3 come from
    // the same byte in the other half, and pixels 4 and 5 from byte 1. Pixels 8 to 15 repeat the
    // pattern 128 bits, or 16 bytes, further on, which makes the right side a separate 8x8 block.
    const uint32_t x[16] = {0, 4, h, h + 4, 8, 12, h + 8, h + 12, 128, 132, h + 128, h + 132, 136, 140, h + 136, h + 140};
    for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = x[i];
    // A row takes 16 bits in each half. Rows 8 to 15 start at bit 256, after the two upper 8x8
    // blocks: row 9 is at 256 + 16 = 272, which is byte 34. The comma makes both assignments part
    // of the loop body.
    for (uint32_t i = 0; i < 8; i++) l.yoffset[i] = 16 * i, l.yoffset[8 + i] = 256 + 16 * i;
    // 512 bits is 64 bytes per tile in each half, so 1024 tiles fill 0x10000 bytes. The total,
    // this step and h have to change together, or tiles would run into the other half.
    l.charincrement = 512;
    return l;
}

constexpr GraphicsLayout make_char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 1024;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // Same pairing as the tiles, with the halves 131072 bits, or 0x4000 bytes, apart. A character
    // uses 16 bytes per half, so 1024 of them fill each half of the 0x8000-byte region exactly.
    const uint32_t x[8] = {0, 4, 131072, 131076, 8, 12, 131080, 131084};
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = x[i], l.yoffset[i] = 16 * i;
    l.charincrement = 128;
    return l;
}

// 524288 bits is 0x10000 bytes, half of the 0x20000-byte GFX1 and GFX2 regions.
constexpr GraphicsLayout tile_layout = make_tile_layout(1024, 524288);
constexpr GraphicsLayout char_layout = make_char_layout();

// The last two numbers are the first colour and the count of 16-colour sets. Sixteen sets of 16
// make 256 colours, so the entries start at 0, 256 and 512 and do not overlap.
const GraphicsDecodeEntry ninjakd2_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &tile_layout, 0, 16},
    {MEMREGION_GFX2, 0, &tile_layout, 256, 16},
    {MEMREGION_GFX3, 0, &char_layout, 512, 16},
    {},
};

// Two chips at 1.5 MHz. Each level word packs 25 into both its upper and lower 16 bits. Only the
// first chip has an interrupt handler; the audio CPU's own slot names no interrupt callback.
const YM2203Config ninjakd2_ym2203 = {{2, 1500000, {(25 << 16) | 25, (25 << 16) | 25}, {}, {}, {}, {}},
                                      {ninjakd2_ym2203_irq, nullptr}};
// The list holds nothing but its terminator, so no sample files are requested by name.
const char* ninjakd2_sample_names[] = {nullptr};
const SamplesConfig ninjakd2_samples = {1, 25, ninjakd2_sample_names};
// Only the start hook is filled in; there is no stop or update work for this sound entry.
const CustomConfig ninjakd2_custom = {ninjakd2_sound_start, nullptr, nullptr};

// Builds the description for both board variants. Without audio, the second CPU, the sample player
// and the custom start hook are all left out together, because the PCM trigger exists only in the
// audio CPU's memory map.
MachineDescription make_machine(bool audio) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 6000000, main_readmem, main_writemem, nullptr, nullptr, ninjakd2_interrupt, 1,
                       nullptr, 0, nullptr};
    if (audio)
        m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, sound_readmem, sound_writemem, nullptr,
                           sound_writeport, nullptr, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 10000;
    // Ten slices at 60 frames make 600 a second, or about 10000 main CPU cycles and 6667 audio CPU
    // cycles each. This bounds how far one processor runs ahead of the other, and so roughly how
    // long a latch write can wait to be seen.
    m.cpu_slices_per_frame = 10;
    m.screen_width = 256;
    m.screen_height = 256;
    // Both ends are inclusive, so 192 of the 256 lines are shown, 32 to 223.
    m.visible_area = {0, 255, 32, 223};
    m.gfxdecodeinfo = ninjakd2_gfxdecodeinfo;
    m.total_colors = 768;
    m.color_table_len = 768;
    // Needed because the game rewrites colours while running, through the palette range at 0xC800.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = ninjakd2_vh_start;
    m.vh_stop = ninjakd2_vh_stop;
    m.vh_update = ninjakd2_video_update;
    // Present in both variants, but the chips are reached only through the audio CPU's ports, so
    // they stay unprogrammed when that CPU is absent.
    m.sound[0] = SoundSlot{SOUND_YM2203, &ninjakd2_ym2203};
    if (audio) {
        m.sound[1] = SoundSlot{SOUND_SAMPLES, &ninjakd2_samples};
        m.sound[2] = SoundSlot{SOUND_CUSTOM, &ninjakd2_custom};
    }
    return m;
}

}  // namespace

// make_machine is an ordinary function, so these may be filled in during static initialisation.
// The game entries below store only their addresses; static initialisers in other source files
// must not rely on the contents.
MachineDescription machine_ninjakd2 = make_machine(false);
MachineDescription machine_ninjak2a = make_machine(true);

using namespace port_templates;

// Mask and idle value are equal, so inputs are active low: an untouched port reads 0xFF, and
// pushing right alone gives 0xFE. The argument is ORed into each input type to select the player.
#define NINJAKD2_CONTROLS(player)                                                                         \
    bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | (player)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (player)),        \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (player)), bit(0x08, 0x08, IPT_JOYSTICK_UP | (player)),       \
        bit(0x10, 0x10, IPT_BUTTON1 | (player)), bit(0x20, 0x20, IPT_BUTTON2 | (player)),                 \
        bit(0xC0, 0xC0, IPT_UNKNOWN)

// Block order fixes the port numbers used by main_readmem. In the switch blocks a label gives mask
// and default, and its choices must stay within that mask. The defaults of port 3 add up to 0x6F
// and those of port 4 to 0xF9.
const InputPortTemplate input_ports_ninjakd2[] = {
    PORT_START,
    NINJAKD2_CONTROLS(0),
    PORT_START,
    NINJAKD2_CONTROLS(IPF_PLAYER2),
    PORT_START,
    bit(0x01, 0x01, IPT_START1),
    bit(0x02, 0x02, IPT_START2),
    bit(0x0C, 0x0C, IPT_UNKNOWN),
    bit(0x10, 0x10, IPT_SERVICE),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_COIN1),
    bit(0x80, 0x80, IPT_COIN2),
    PORT_START,
    label(0x01, 0x01, "Unknown"), choice(0x01, "Off"), choice(0x00, "On"),
    label(0x06, 0x06, "Bonus Life"), choice(0x04, "20000 50000"), choice(0x06, "30000 50000"),
    choice(0x02, "50000 100000"), choice(0x00, "None"),
    label(0x08, 0x08, "Allow Continue"), choice(0x00, "No"), choice(0x08, "Yes"),
    label(0x10, 0x00, "Demo Sounds"), choice(0x10, "Off"), choice(0x00, "On"),
    label(0x20, 0x20, "Difficulty"), choice(0x20, "Normal"), choice(0x00, "Hard"),
    label(0x40, 0x40, "Lives"), choice(0x40, "3"), choice(0x00, "4"),
    label(0x80, 0x00, "Language"), choice(0x00, "English"), choice(0x80, "Japanese"),
    PORT_START,
    label(0x01, 0x01, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x02, "Cocktail"),
    label(0x04, 0x00, "Credit Service"), choice(0x00, "Off"), choice(0x04, "On"),
    label(0x18, 0x18, "Coin B"), choice(0x00, "2 Coins/1 Credit"), choice(0x18, "1 Coin/1 Credit"),
    choice(0x10, "1 Coin/2 Credits"), choice(0x08, "1 Coin/3 Credits"),
    label(0xE0, 0xE0, "Coin A"), choice(0x00, "5 Coins/1 Credit"), choice(0x20, "4 Coins/1 Credit"),
    choice(0x40, "3 Coins/1 Credit"), choice(0x60, "2 Coins/1 Credit"), choice(0xE0, "1 Coin/1 Credit"),
    choice(0xC0, "1 Coin/2 Credits"), choice(0xA0, "1 Coin/3 Credits"), choice(0x80, "1 Coin/4 Credits"),
    LIST_END,
};

#undef NINJAKD2_CONTROLS

namespace {

// Marks regions the loader may free once the graphics are decoded, so nothing should read their
// raw bytes later. The CPU and sound regions go without it because they are needed while the game
// runs.
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// A 0x8000-byte graphics file in four pieces at a, b, c, d.
#define SPLIT4(name, crc, a, b, c, d)                                                                    \
    ROM_LOAD(name, a, 0x4000, crc), ROM_CONTINUE(b, 0x4000), ROM_CONTINUE(c, 0x4000), ROM_CONTINUE(d, 0x4000)

// The pieces are placed to suit the layouts. In nk2_11.rom the first 0x4000 bytes land at 0 and
// the next at 0x10000, giving both halves of tiles 0 to 255; the remaining two pieces do the same
// for 256 to 511. The second file supplies 512 to 1023. Characters work alike with 0x2000-byte
// pieces, 512 characters at a time.
#define NINJAKD2_GRAPHICS                                                                                 \
    ROM_REGION(0x20000, MEMREGION_GFX1 | DISPOSE),                                                        \
        SPLIT4("nk2_11.rom", 0x41a714b3, 0x00000, 0x10000, 0x04000, 0x14000),                             \
        SPLIT4("nk2_10.rom", 0xc913c4ab, 0x08000, 0x18000, 0x0C000, 0x1C000),                             \
        ROM_REGION(0x20000, MEMREGION_GFX2 | DISPOSE),                                                    \
        SPLIT4("nk2_08.rom", 0x1b79c50a, 0x00000, 0x10000, 0x04000, 0x14000),                             \
        SPLIT4("nk2_07.rom", 0x0be5cd13, 0x08000, 0x18000, 0x0C000, 0x1C000),                             \
        ROM_REGION(0x8000, MEMREGION_GFX3 | DISPOSE), ROM_LOAD("nk2_12.rom", 0x0000, 0x2000, 0xdb5657a9), \
        ROM_CONTINUE(0x4000, 0x2000), ROM_CONTINUE(0x2000, 0x2000), ROM_CONTINUE(0x6000, 0x2000),         \
        ROM_REGION(0x10000, MEMREGION_SOUND1), ROM_LOAD("nk2_09.rom", 0x0000, 0x10000, 0xc1d2d170)

// The fixed program fills 0x0000 to 0x7FFF. The other four files sit from 0x10000 up, making
// 0x20000 bytes, or eight banks for the 0x4000-byte window. The second CPU's ROM is loaded too,
// although this set's machine has no processor to run it.
const RomModule rom_ninjakd2[] = {
    ROM_REGION(0x30000, MEMREGION_CPU1),
    ROM_LOAD("nk2_01.rom", 0x00000, 0x8000, 0x3cdbb906),
    ROM_LOAD("nk2_02.rom", 0x10000, 0x8000, 0xb5ce9a1a),
    ROM_LOAD("nk2_03.rom", 0x18000, 0x8000, 0xad275654),
    ROM_LOAD("nk2_04.rom", 0x20000, 0x8000, 0xe7692a77),
    ROM_LOAD("nk2_05.rom", 0x28000, 0x8000, 0x5dac9426),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("nk2_06.rom", 0x0000, 0x10000, 0xd3a18a79),
    NINJAKD2_GRAPHICS,
    ROM_LIST_END(),
};

// The audio file is loaded with its halves apart: the first 0x8000 bytes go to 0x10000, beyond the
// Z80's 64K address range, and the second go to 0. The region is therefore twice the size of set
// 1's, and the sets using this arrangement all name ninjakd2_init in their game entries.
const RomModule rom_ninjak2a[] = {
    ROM_REGION(0x30000, MEMREGION_CPU1),
    ROM_LOAD("nk2_01.bin", 0x00000, 0x8000, 0xe6adca65),
    ROM_LOAD("nk2_02.bin", 0x10000, 0x8000, 0xd9284bd1),
    ROM_LOAD("nk2_03.rom", 0x18000, 0x8000, 0xad275654),
    ROM_LOAD("nk2_04.rom", 0x20000, 0x8000, 0xe7692a77),
    ROM_LOAD("nk2_05.bin", 0x28000, 0x8000, 0x960725fb),
    ROM_REGION(0x20000, MEMREGION_CPU2),
    ROM_LOAD("nk2_06.bin", 0x10000, 0x8000, 0x7bfe6c9e),
    ROM_CONTINUE(0x00000, 0x8000),
    NINJAKD2_GRAPHICS,
    ROM_LIST_END(),
};

// The other sets: ninjak2a's layout, files named by the region scheme.
#define NINJAKD2_DATA_SET(game)                                                                           \
    const RomModule rom_##game[] = {                                                                     \
        ROM_REGION(0x30000, MEMREGION_CPU1),                                                             \
        ROM_LOAD(#game ".81.0", 0x00000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".81.1", 0x10000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".81.2", 0x18000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".81.3", 0x20000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".81.4", 0x28000, 0x8000, 0),                                                     \
        ROM_REGION(0x20000, MEMREGION_CPU2),                                                             \
        ROM_LOAD(#game ".82.0", 0x10000, 0x8000, 0),                                                     \
        ROM_CONTINUE(0x00000, 0x8000),                                                                   \
        ROM_REGION(0x20000, MEMREGION_GFX1 | DISPOSE),                                                   \
        SPLIT4(#game ".89.0", 0, 0x00000, 0x10000, 0x04000, 0x14000),                                    \
        SPLIT4(#game ".89.1", 0, 0x08000, 0x18000, 0x0C000, 0x1C000),                                    \
        ROM_REGION(0x20000, MEMREGION_GFX2 | DISPOSE),                                                   \
        SPLIT4(#game ".8a.0", 0, 0x00000, 0x10000, 0x04000, 0x14000),                                    \
        SPLIT4(#game ".8a.1", 0, 0x08000, 0x18000, 0x0C000, 0x1C000),                                    \
        ROM_REGION(0x8000, MEMREGION_GFX3 | DISPOSE),                                                    \
        ROM_LOAD(#game ".8b.0", 0x0000, 0x2000, 0),                                                      \
        ROM_CONTINUE(0x4000, 0x2000),                                                                    \
        ROM_CONTINUE(0x2000, 0x2000),                                                                    \
        ROM_CONTINUE(0x6000, 0x2000),                                                                    \
        ROM_REGION(0x10000, MEMREGION_SOUND1),                                                           \
        ROM_LOAD(#game ".92.0", 0x0000, 0x10000, 0),                                                     \
        ROM_LIST_END(),                                                                                  \
    };

// Each use defines a whole table, here rom_ninjak2b with files from ninjak2b.81.0 onward, and
// supplies its own semicolon. SPLIT4 is expanded at this point, so it must stay defined until
// after these lines.
NINJAKD2_DATA_SET(ninjak2b)
NINJAKD2_DATA_SET(rdaction)

#undef NINJAKD2_DATA_SET
#undef NINJAKD2_GRAPHICS
#undef SPLIT4

}  // namespace

// The extern keyword matters: a const object at namespace scope is otherwise private to its source
// file. This set is the parent of the other three, runs the machine without audio and is flagged
// silent, with no init function.
extern const GameEntry driver_ninjakd2 = {"ninjakd2", &driver_root, "ninjakd2", "Ninja Kid II (set 1)", "1987", "UPL",
                                          &machine_ninjakd2, input_ports_ninjakd2, nullptr, rom_ninjakd2,
                                          GAME_SILENT};
// Shares the parent's inputs but takes the machine with audio, which goes together with the split
// audio ROM layout and ninjakd2_init.
extern const GameEntry driver_ninjak2a = {"ninjakd2", &driver_ninjakd2, "ninjak2a", "Ninja Kid II (set 2)", "1987",
                                          "UPL", &machine_ninjak2a, input_ports_ninjakd2, ninjakd2_init, rom_ninjak2a,
                                          0};
extern const GameEntry driver_ninjak2b = {"ninjakd2", &driver_ninjakd2, "ninjak2b", "Ninja Kid II (set 3)", "1987",
                                          "UPL", &machine_ninjak2a, input_ports_ninjakd2, ninjakd2_init, rom_ninjak2b,
                                          0};
// Apart from its names and ROM table, set up exactly like sets 2 and 3.
extern const GameEntry driver_rdaction = {"ninjakd2", &driver_ninjakd2, "rdaction", "Rad Action", "1987",
                                          "UPL (World Games license)", &machine_ninjak2a, input_ports_ninjakd2,
                                          ninjakd2_init, rom_rdaction, 0};
