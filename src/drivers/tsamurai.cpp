// Samurai Nihon-ichi and its board mates: a main Z80 with an AY-3-8910 on
// its ports, two sound Z80s each feeding a DAC, a scrolling background, a
// text layer and 32 large sprites. No checksums are known for these files;
// the loader checks names and lengths.
#include "drivers/tsamurai.h"

#include "boardvideo/tsamurai.h"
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

// One machine description serves four games that differ in inputs, ROM files and flags. The main
// CPU reaches video, inputs and both sound CPUs through its memory map, and the AY-3-8910 through
// its I/O ports. It sends each sound CPU commands through a separate address, and that CPU reads
// them at 0x6000 and writes samples to its own DAC at 0x6002. Macros build the input lists, ROM
// lists and game entries, so the short game name passed to them must match across files, arrays
// and entries.
const ReadRange main_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},          {0xC000, 0xCFFF, MAP_RAM},          {0xD803, 0xD803, tsamurai_d803_r},
    {0xD806, 0xD806, tsamurai_d806_r},  {0xD900, 0xD900, tsamurai_d900_r},  {0xD938, 0xD938, tsamurai_d938_r},
    {0xE000, 0xF3FF, MAP_RAM},          {0xF800, 0xF800, read_input_port_0_r}, {0xF801, 0xF801, read_input_port_1_r},
    {0xF802, 0xF802, read_input_port_2_r}, {0xF804, 0xF804, read_input_port_3_r},
    {0xF805, 0xF805, read_input_port_4_r}, {},
};

// The block from 0xE000 to 0xF3FF reads back as plain RAM, but writes are split so that the text
// and background handlers see changes. Only the first 0x40 bytes at 0xE400 are colour RAM; the
// rest up to 0xE7FF is ordinary memory. Writes to 0xF801 and 0xF802 set video registers, though
// reads there return input ports.
const WriteRange main_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCFFF, MAP_RAM},
    {0xE000, 0xE3FF, tsamurai_fg_videoram_w, &videoram, &videoram_size},
    {0xE400, 0xE43F, tsamurai_fg_colorram_w, &colorram},
    {0xE440, 0xE7FF, MAP_RAM},
    {0xE800, 0xEFFF, tsamurai_bg_videoram_w, &tsamurai_bg_videoram},
    {0xF000, 0xF3FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xF400, 0xF400, MAP_NOP},
    {0xF401, 0xF401, tsamurai_sound_command1_w},
    {0xF402, 0xF402, tsamurai_sound_command2_w},
    {0xF801, 0xF801, tsamurai_bgcolor_w},
    {0xF802, 0xF802, tsamurai_scrolly_w},
    {0xF803, 0xF803, tsamurai_scrollx_w},
    {0xFC00, 0xFC00, tsamurai_flipscreen_w},
    {0xFC01, 0xFC01, tsamurai_nmi_enable_w},
    {0xFC02, 0xFC02, tsamurai_textbank_w},
    {0xFC03, 0xFC04, coin_meter_w},
    {},
};

// The sound chip takes a register number first and then the value for it, so the program writes
// port 0 before port 1. There is no read map for ports.
const PortWriteRange main_writeport[] = {
    {0x00, 0x00, AY8910_address_0_w},
    {0x01, 0x01, AY8910_data_0_w},
    {},
};

// Only the first 0x4000 bytes of the 64 KB program region are mapped. The 256 bytes of RAM at
// 0x7F00 are all this CPU has for its variables and stack.
const ReadRange sound1_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM}, {0x6000, 0x6000, tsamurai_sound_command1_r}, {0x7F00, 0x7FFF, MAP_RAM}, {},
};
const WriteRange sound1_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM}, {0x6001, 0x6001, MAP_NOP}, {0x6002, 0x6002, tsamurai_dac0_w}, {0x7F00, 0x7FFF, MAP_RAM},
    {},
};
// The second sound CPU has the same map as the first, except for its command source and its DAC.
// Keep the pairs matched, or one command would drive the wrong channel.
const ReadRange sound2_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM}, {0x6000, 0x6000, tsamurai_sound_command2_r}, {0x7F00, 0x7FFF, MAP_RAM}, {},
};
const WriteRange sound2_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM}, {0x6001, 0x6001, MAP_NOP}, {0x6002, 0x6002, tsamurai_dac1_w}, {0x7F00, 0x7FFF, MAP_RAM},
    {},
};

// p0 and p1 are the bit offsets of the first two planes, and the third plane is at the start of
// the region, so the planes are listed in the reverse of their order in the file.
constexpr GraphicsLayout make_tiles(uint32_t total, uint32_t p0, uint32_t p1) {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = total, l.planes = 3;
    l.planeoffset[0] = p0, l.planeoffset[1] = p1, l.planeoffset[2] = 0;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}

// 1024 tiles of 8 bytes take 0x2000 bytes, or 0x10000 bits, a plane, and three planes fill the
// 0x6000-byte region. The characters follow the same pattern at half the size, in 0x3000 bytes.
constexpr GraphicsLayout tilelayout = make_tiles(1024, 0x20000, 0x10000);
constexpr GraphicsLayout charlayout = make_tiles(512, 0x10000, 0x8000);
// A sprite is 16 cells of 8 x 8 pixels, stored row by row with four cells across. One cell is 64
// bits, so a step right adds 64 and a step down adds 256. Pixel x = 9, y = 17 is at 65 + 520 =
// 585, which is row 1, bit 1 of cell 9. 128 sprites of 128 bytes make a plane of 0x4000 bytes.
constexpr GraphicsLayout spritelayout = [] {
    GraphicsLayout l;
    l.width = 32, l.height = 32, l.total = 128, l.planes = 3;
    l.planeoffset[0] = 0x40000, l.planeoffset[1] = 0x20000, l.planeoffset[2] = 0;
    for (uint32_t g = 0; g < 4; g++)
        for (uint32_t i = 0; i < 8; i++) l.xoffset[8 * g + i] = 64 * g + i, l.yoffset[8 * g + i] = 256 * g + 8 * i;
    l.charincrement = 1024;
    return l;
}();

// All three layers start at table entry 0, and 32 sets of 8 pens cover the whole table of 256, so
// a colour change can show in text, background and sprites alike.
const GraphicsDecodeEntry tsamurai_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &tilelayout, 0, 32},
    {MEMREGION_GFX2, 0, &charlayout, 0, 32},
    {MEMREGION_GFX3, 0, &spritelayout, 0, 32},
    {},
};

const AY8910Config ay8910_interface = {1, 2000000, {10}, {}, {}, {}, {}};
// Two DACs at equal level, one for each sound CPU; the count must match the number of levels.
const DACConfig dac_interface = {2, {20, 20}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, main_readmem, main_writemem, nullptr, main_writeport, tsamurai_interrupt, 1,
                       nullptr, 0, nullptr};
    // Both sound CPUs use interrupt_gen_none, unlike the main CPU, so the frame timing itself
    // raises no interrupt for them.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 2000000, sound1_readmem, sound1_writemem, nullptr, nullptr,
                       interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.cpu[2] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 2000000, sound2_readmem, sound2_writemem, nullptr, nullptr,
                       interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 8, 247};
    m.gfxdecodeinfo = tsamurai_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = tsamurai_palette_from_prom;
    m.vh_start = tsamurai_video_start;
    m.vh_update = tsamurai_draw_screen;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    m.sound[1] = SoundSlot{SOUND_DAC, &dac_interface};
    return m;
}

using namespace port_templates;

constexpr uint32_t NO_INPUT = IPT_UNUSED | IPF_IGNORED;

// Inputs are active high here: the idle value is 0x00 and a pressed control sets its bit. The
// parentheses keep way and p whole when they are joined with the control type.
#define PLAYER(p, way, b_lo, b_hi)                                                                              \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_RIGHT | (way) | (p)), bit(0x02, 0x00, IPT_JOYSTICK_LEFT | (way) | (p)), \
        bit(0x04, 0x00, IPT_JOYSTICK_UP | (way) | (p)), bit(0x08, 0x00, IPT_JOYSTICK_DOWN | (way) | (p)),         \
        bit(0x10, 0x00, (b_lo) | (p)), bit(0x20, 0x00, (b_hi) | (p)), bit(0xC0, 0x00, IPT_UNKNOWN)
#define PORT2                                                                                                   \
    PORT_START, bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_COIN2), bit(0x04, 0x00, IPT_SERVICE1),           \
        bit(0x08, 0x00, NO_INPUT), bit(0x10, 0x00, IPT_START1), bit(0x20, 0x00, IPT_START2),                    \
        bit(0xC0, 0x00, IPT_UNKNOWN)
// s is the position of the lowest bit of mask m, so one table of 3-bit codes serves both coin
// slots. Code 3, one coin for six credits, becomes 0x03 for Coin A and 0x18 for Coin B. Code 0 is
// the default.
#define COINS(m, s, name)                                                                                       \
    label(m, 0x00, name), choice(7 << (s), "6 Coins/1 Credit"), choice(6 << (s), "3 Coins/1 Credit"),           \
        choice(4 << (s), "2 Coins/1 Credit"), choice(0, "1 Coin/1 Credit"), choice(5 << (s), "2 Coins/3 Credits"), \
        choice(1 << (s), "1 Coin/2 Credits"), choice(2 << (s), "1 Coin/3 Credits"),                             \
        choice(3 << (s), "1 Coin/6 Credits")
#define PORT3                                                                                                   \
    PORT_START, COINS(0x07, 0, "Coin A"), COINS(0x38, 3, "Coin B"), label(0x40, 0x00, "Freeze"),                 \
        choice(0x00, "Off"), choice(0x40, "On"), label(0x80, 0x00, "Cabinet"), choice(0x00, "Upright"),          \
        choice(0x80, "Cocktail")
#define LIVES(top)                                                                                              \
    label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "5"), choice(0x02, "7"),                        \
        choice(0x03, top, IPF_CHEAT_ONLY)
#define UNKNOWN_1                                                                                               \
    label(0x0C, 0x0C, "DSW2 Unknown 1"), choice(0x00, "00"), choice(0x04, "30"), choice(0x08, "50"),            \
        choice(0x0C, "70")
// The mask is also the default, so these switches start as On.
#define OFF_ON(m, name) label(m, m, name), choice(0x00, "Off"), choice(m, "On")

}  // namespace

// These lists have external linkage only because the header declares them extern; without that
// include, const would make them local. The five ports are read at 0xF800, 0xF801, 0xF802, 0xF804
// and 0xF805, so their order must stay as it is.
const InputPortTemplate input_ports_tsamurai[] = {
    PLAYER(0, WAY4, IPT_BUTTON1, IPT_BUTTON2), PLAYER(IPF_PLAYER2, WAY4, IPT_BUTTON1, IPT_BUTTON2), PORT2, PORT3,
    PORT_START, LIVES("254"), UNKNOWN_1, label(0x30, 0x30, "DSW2 Unknown 2"), choice(0x00, "0x00"),
    choice(0x10, "0x01"), choice(0x20, "0x02"), choice(0x30, "0x03"), OFF_ON(0x40, "Demo Sounds"),
    OFF_ON(0x80, "DSW2 Unknown 3"), LIST_END,
};

const InputPortTemplate input_ports_nunchaku[] = {
    PLAYER(0, 0, IPT_BUTTON1, IPT_BUTTON2), PLAYER(IPF_PLAYER2, 0, IPT_BUTTON1, IPT_BUTTON2), PORT2, PORT3,
    PORT_START, LIVES("255"), UNKNOWN_1, label(0x30, 0x30, "DSW2 Unknown 2"), choice(0x00, "0x00"),
    choice(0x10, "0x01"), choice(0x20, "0x02"), choice(0x30, "0x03"), OFF_ON(0x40, "DSW2 Unknown 3"),
    OFF_ON(0x80, "DSW2 Unknown 4"), LIST_END,
};

// The two buttons are exchanged against the other games: button 2 is on bit 0x10 and button 1 on
// 0x20. Passing 0 for way leaves the joystick without the WAY4 flag.
const InputPortTemplate input_ports_yamagchi[] = {
    PLAYER(0, 0, IPT_BUTTON2, IPT_BUTTON1), PLAYER(IPF_PLAYER2, 0, IPT_BUTTON2, IPT_BUTTON1), PORT2, PORT3,
    PORT_START, LIVES("255"), UNKNOWN_1, label(0x10, 0x10, "Language"), choice(0x10, "English"),
    choice(0x00, "Japanese"), OFF_ON(0x20, "DSW2 Unknown 2"), OFF_ON(0x40, "Demo Sounds"),
    OFF_ON(0x80, "DSW2 Unknown 3"), LIST_END,
};

#undef PLAYER
#undef PORT2
#undef COINS
#undef PORT3
#undef LIVES
#undef UNKNOWN_1
#undef OFF_ON

MachineDescription machine_tsamurai = make_machine();

namespace {

// #g turns the game name into the file name, so tsamura2 loads "tsamura2.81.0". Each region is
// filled by one file of the same length, which means that a region size cannot change without the
// file length.
#define TSAMURAI_ROMS(g)                                                                                        \
    const RomModule rom_##g[] = {                                                                               \
        ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(#g ".81.0", 0x0000, 0x10000, 0),                            \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(#g ".82.0", 0x0000, 0x10000, 0),                            \
        ROM_REGION(0x10000, MEMREGION_CPU3), ROM_LOAD(#g ".83.0", 0x0000, 0x10000, 0),                            \
        ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(#g ".89.0", 0x0000, 0x6000, 0),          \
        ROM_REGION(0x3000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(#g ".8a.0", 0x0000, 0x3000, 0),          \
        ROM_REGION(0xC000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD(#g ".8b.0", 0x0000, 0xC000, 0),          \
        ROM_REGION(0x300, MEMREGION_PROMS), ROM_LOAD(#g ".91.0", 0x000, 0x300, 0), ROM_LIST_END()};

TSAMURAI_ROMS(tsamurai)
TSAMURAI_ROMS(tsamura2)
TSAMURAI_ROMS(nunchaku)
TSAMURAI_ROMS(yamagchi)

#undef TSAMURAI_ROMS

}  // namespace

// The name is pasted into both the entry and its ROM list, so TSAMURAI_ROMS must have run for it
// first. ports is separate because set 2 reuses the input list of set 1. extern keeps the const
// entries visible to other files.
#define VORN_GAME(parent, name, desc, ports, flags)                                                             \
    extern const GameEntry driver_##name = {"tsamurai", parent, #name, desc, "1985", "Taito", &machine_tsamurai,  \
                                            input_ports_##ports, nullptr, rom_##name, flags};

VORN_GAME(&driver_root, tsamurai, "Samurai Nihon-ichi (set 1)", tsamurai, 5)
VORN_GAME(&driver_tsamurai, tsamura2, "Samurai Nihon-ichi (set 2)", tsamurai, 5)
VORN_GAME(&driver_root, nunchaku, "Nunchackun", nunchaku, 5 | GAME_COLOURS_WRONG)
VORN_GAME(&driver_root, yamagchi, "Go Go Mr. Yamaguchi / Yuke Yuke Yamaguchi-kun", yamagchi, 5 | GAME_COLOURS_INEXACT)

#undef VORN_GAME
