// Centipede and two bootlegs of it: a 6502 at 1.512 MHz with a trackball, a
// 64-byte EAROM and a POKEY (the bootlegs an AY-3-8910), a playfield of 30 x
// 32 characters drawn straight into the screen bitmap and 16 motion objects.
//
// No checksums are known for these files; the loader checks names and lengths.
#include "drivers/centiped.h"

#include "boardlogic/centiped.h"
#include "boardlogic/earom.h"
#include "boardvideo/centiped.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "soundchips/pokey.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Shared by all three read maps; the sound entries follow in each map. Ports 1, 3, 4 and 5 are
// read by number, so these lines depend on the order of the PORT_START blocks in
// input_ports_centiped. The trackball addresses 0x0C00 and 0x0C02 go through handlers instead.
#define CENTIPED_READ_COMMON                                                                                  \
    {0x0000, 0x07FF, MAP_RAM}, {0x0800, 0x0800, read_input_port_4_r}, {0x0801, 0x0801, read_input_port_5_r},  \
        {0x0C00, 0x0C00, centiped_trackball_x_r}, {0x0C01, 0x0C01, read_input_port_1_r},                      \
        {0x0C02, 0x0C02, centiped_trackball_y_r}, {0x0C03, 0x0C03, read_input_port_3_r}

// Video RAM is 0x3C0 = 960 bytes, one for each of the 30 x 32 characters, and the 64 bytes after
// it give the 16 motion objects 4 bytes each. 0x2000 is in both the watchdog entry and the ROM
// range, so keep the single address ahead of the range.
#define CENTIPED_WRITE_COMMON                                                                                  \
    {0x0000, 0x03FF, MAP_RAM}, {0x0400, 0x07BF, generic_videoram_w, &videoram, &videoram_size},               \
        {0x07C0, 0x07FF, MAP_RAM, &spriteram}, {0x1400, 0x140F, centiped_color_register_w, &color_register_ram}, \
        {0x1600, 0x163F, earom_latch_w}, {0x1680, 0x1680, earom_control_w}, {0x1800, 0x1800, MAP_NOP},        \
        {0x1C00, 0x1C02, coin_meter_w}, {0x1C03, 0x1C04, centiped_led_out_w}, {0x1C07, 0x1C07, centiped_flip_w}, \
        {0x2000, 0x2000, watchdog_kick_w}, {0x2000, 0x3FFF, MAP_ROM}

// EAROM data is read at 0x1700-0x173F although it is written at 0x1600-0x163F. The 0xF800 range is
// needed because the 6502 takes its reset and interrupt vectors from 0xFFFA-0xFFFF.
const ReadRange centiped_readmem[] = {
    CENTIPED_READ_COMMON,
    {0x1000, 0x100F, POKEY_registers_0_r},
    {0x1700, 0x173F, earom_data_r},
    {0x2000, 0x3FFF, MAP_ROM},
    {0xF800, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange centiped_writemem[] = {CENTIPED_WRITE_COMMON, {0x1000, 0x100F, POKEY_registers_0_w}, {}};

const ReadRange centipdb_readmem[] = {
    CENTIPED_READ_COMMON,
    {0x1000, 0x100F, centipdb_psg_r},
    {0x1700, 0x173F, earom_data_r},
    {0x1780, 0x1780, centipdb_random_r},
    {0x2000, 0x3FFF, MAP_ROM},
    {0xF800, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange centipdb_writemem[] = {CENTIPED_WRITE_COMMON, {0x1000, 0x100F, centipdb_psg_w}, {}};

// Reads of the AY-3-8910 return data at 0x1001, the address that selects a register when written;
// data is written at 0x1000. 0x6000-0x67FF holds a fifth program file that only rom_centipb2
// loads.
const ReadRange centipb2_readmem[] = {
    CENTIPED_READ_COMMON,
    {0x1001, 0x1001, AY8910_data_0_r},
    {0x1700, 0x173F, earom_data_r},
    {0x2000, 0x3FFF, MAP_ROM},
    {0x6000, 0x67FF, MAP_ROM},
    {0xF800, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange centipb2_writemem[] = {
    CENTIPED_WRITE_COMMON,
    {0x1000, 0x1000, AY8910_data_0_w},
    {0x1001, 0x1001, AY8910_address_0_w},
    {0x6000, 0x67FF, MAP_ROM},
    {},
};

#undef CENTIPED_READ_COMMON
#undef CENTIPED_WRITE_COMMON

// Characters and motion objects share the 4 KB: the two planes are its two
// halves.
constexpr GraphicsLayout centiped_layout(int height, uint32_t total) {
    GraphicsLayout l;
    l.width = 8;
    l.height = static_cast<uint16_t>(height);
    l.total = total;
    l.planes = 2;
    // Offsets are in bits: 16384 is 0x800 bytes, where the second graphics file starts. A row
    // takes one byte per plane, so total x height x 8 must come to 16384, as 256 x 8 x 8 and 128 x
    // 16 x 8 do.
    l.planeoffset[0] = 16384;
    l.planeoffset[1] = 0;
    for (int i = 0; i < 8; i++) l.xoffset[i] = static_cast<uint32_t>(i);
    for (int i = 0; i < height; i++) l.yoffset[i] = 8u * static_cast<uint32_t>(i);
    l.charincrement = 8u * static_cast<uint32_t>(height);
    return l;
}

constexpr GraphicsLayout centiped_char_layout = centiped_layout(8, 256);
// Object n covers the same bytes as characters 2n and 2n + 1: object 3 starts at bit 3 x 128 =
// 384, as character 6 does at 6 x 64.
constexpr GraphicsLayout centiped_object_layout = centiped_layout(16, 128);

// Characters use 4 colour codes of 4 entries from entry 4 on, so 4-19, and objects one code,
// entries 0-3. Together they make the 20 colours set in make_centiped, so the two must change
// together.
const GraphicsDecodeEntry centiped_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &centiped_char_layout, 4, 4},
    {MEMREGION_GFX1, 0, &centiped_object_layout, 0, 1},
    {},
};

const POKEYConfig centiped_pokey_interface = {1, 1512000, {100}, {}, {}, {}, {}, {}};
const AY8910Config centipdb_ay8910_interface = {1, 1512000, {50}, {}, {}, {}, {}};
// The first port handler of this chip supplies the value that the other bootleg reads at 0x1780.
const AY8910Config centipb2_ay8910_interface = {1, 1512000, {50}, {centipdb_random_r}, {}, {}, {}};

constexpr MachineDescription make_centiped(const ReadRange* reads, const WriteRange* writes, SoundSlot sound) {
    MachineDescription m;
    // Four interrupt calls a frame at 60 frames a second make 240 a second, one per 1512000 / 240
    // = 6300 CPU cycles.
    m.cpu[0] = CpuSlot{CPU_M6502, 1512000, reads, writes, nullptr, nullptr, centiped_quarter_interrupt, 4, nullptr,
                       0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 1460;
    m.cpu_slices_per_frame = 1;
    m.init_machine = centiped_machine_reset;
    m.screen_width = 256;
    m.screen_height = 256;
    // 240 of the 256 lines are shown, 30 rows of 8. TURNED_LEFT in the game entries then makes the
    // picture 240 wide and 256 high.
    m.visible_area = {0, 255, 0, 239};
    m.gfxdecodeinfo = centiped_gfxdecodeinfo;
    m.total_colors = 20;
    m.color_table_len = 20;
    // The colour registers at 0x1400 can be written while the game runs, so the palette is flagged
    // as changing and no routine is set to build it from PROMs.
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = centiped_video_refresh;
    m.sound[0] = sound;
    m.nvram_handler = earom_nvram_handler;
    return m;
}

using namespace port_templates;

// The mask is also the default value, so the bit rests at 1 and drops to 0 when active: lo(0x20,
// IPT_COIN1) gives 0x20 until a coin comes in.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, mask, type, name);
}
// Holds the settings of the trackball bit listed just before it, so the two entries must stay
// together.
constexpr InputPortTemplate analog(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t step) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

// One option switch, off by default.
#define SWITCH(m, name) label(m, 0x00, name), choice(0x00, "Off"), choice(m, "On")
#define EIGHT_SWITCHES                                                                                          \
    SWITCH(0x01, "Switch 1"), SWITCH(0x02, "Switch 2"), SWITCH(0x04, "Switch 3"), SWITCH(0x08, "Switch 4"),     \
        SWITCH(0x10, "Switch 5"), SWITCH(0x20, "Switch 6"), SWITCH(0x40, "Switch 7"), SWITCH(0x80, "Switch 8")

}  // namespace

// Ports count from 0 in PORT_START order: 2 and 6 are the trackball axes, 4 and 5 the option
// switches. Moving a block shifts the numbers that the read maps rely on. The vblank bit 0x40
// defaults to 0, so unlike the buttons it is active at 1.
const InputPortTemplate input_ports_centiped[] = {
    PORT_START, bit(0x8F, 0x00, IPT_UNUSED),
    label(0x10, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x10, "Cocktail"),
    label(0x20, 0x20, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x20, "Off"), choice(0x00, "On"),
    bit(0x40, 0x00, IPT_VBLANK),
    PORT_START, lo(0x01, IPT_START1), lo(0x02, IPT_START2), lo(0x04, IPT_BUTTON1),
    lo(0x08, IPT_BUTTON1 | IPF_PLAYER2), lo(0x10, IPT_TILT), lo(0x20, IPT_COIN1), lo(0x40, IPT_COIN2),
    lo(0x80, IPT_COIN3),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_Y), analog(0, 0, 50, 10),
    PORT_START, lo(0x01, IPT_JOYSTICK_UP), lo(0x02, IPT_JOYSTICK_DOWN), lo(0x04, IPT_JOYSTICK_LEFT),
    lo(0x08, IPT_JOYSTICK_RIGHT), lo(0x10, IPT_JOYSTICK_UP | IPF_PLAYER2), lo(0x20, IPT_JOYSTICK_DOWN | IPF_PLAYER2),
    lo(0x40, IPT_JOYSTICK_LEFT | IPF_PLAYER2), lo(0x80, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    PORT_START, EIGHT_SWITCHES,
    PORT_START, EIGHT_SWITCHES,
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_X), analog(0, 0, 50, 10),
    LIST_END};

#undef SWITCH
#undef EIGHT_SWITCHES

MachineDescription machine_centiped =
    make_centiped(centiped_readmem, centiped_writemem, SoundSlot{SOUND_POKEY, &centiped_pokey_interface});
MachineDescription machine_centipdb =
    make_centiped(centipdb_readmem, centipdb_writemem, SoundSlot{SOUND_AY8910, &centipdb_ay8910_interface});
MachineDescription machine_centipb2 =
    make_centiped(centipb2_readmem, centipb2_writemem, SoundSlot{SOUND_AY8910, &centipb2_ay8910_interface});

namespace {

// Four 2 KB program files over 0x2000-0x3FFF, the last again at 0xF800 for
// the vectors; the graphics in two 2 KB files.
#define CENTIPED_PROGRAM(n)                                                                                    \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(n ".81.0", 0x2000, 0x800, 0), ROM_LOAD(n ".81.1", 0x2800, 0x800, 0), \
        ROM_LOAD(n ".81.2", 0x3000, 0x800, 0), ROM_LOAD(n ".81.3", 0x3800, 0x800, 0), ROM_RELOAD(0xF800, 0x800)
// The first file fills one plane, bits 0-16383, and the second file the other. The region is
// needed only until the graphics are decoded, hence the dispose flag.
#define CENTIPED_GRAPHICS(n)                                                                                   \
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(n ".89.0", 0x0000, 0x800, 0),              \
        ROM_LOAD(n ".89.1", 0x0800, 0x800, 0)

const RomModule rom_centiped[] = {CENTIPED_PROGRAM("centiped"), CENTIPED_GRAPHICS("centiped"), ROM_LIST_END()};
const RomModule rom_centipd2[] = {CENTIPED_PROGRAM("centipd2"), CENTIPED_GRAPHICS("centipd2"), ROM_LIST_END()};
const RomModule rom_centipdb[] = {CENTIPED_PROGRAM("centipdb"), CENTIPED_GRAPHICS("centipdb"), ROM_LIST_END()};
// The extra file stands between the two macros because a ROM_LOAD goes into the region opened
// last; after CENTIPED_GRAPHICS it would land in the graphics region.
const RomModule rom_centipb2[] = {CENTIPED_PROGRAM("centipb2"), ROM_LOAD("centipb2.81.4", 0x6000, 0x800, 0),
                                  CENTIPED_GRAPHICS("centipb2"), ROM_LIST_END()};

#undef CENTIPED_PROGRAM
#undef CENTIPED_GRAPHICS

constexpr uint32_t TURNED_LEFT = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y;

}  // namespace

// The extern gives this const object external linkage, which a const at namespace scope lacks by
// default. The other three entries name this one as their parent.
extern const GameEntry driver_centiped = {"centiped", &driver_root, "centiped", "Centipede (revision 3)", "1980",
                                          "Atari", &machine_centiped, input_ports_centiped, nullptr, rom_centiped,
                                          TURNED_LEFT};
extern const GameEntry driver_centipd2 = {"centiped", &driver_centiped, "centipd2", "Centipede (revision 2)", "1980",
                                          "Atari", &machine_centiped, input_ports_centiped, nullptr, rom_centipd2,
                                          TURNED_LEFT};
extern const GameEntry driver_centipdb = {"centiped", &driver_centiped, "centipdb", "Centipede (bootleg set 1)",
                                          "1980", "bootleg", &machine_centipdb, input_ports_centiped, nullptr,
                                          rom_centipdb, TURNED_LEFT};
extern const GameEntry driver_centipb2 = {"centiped", &driver_centiped, "centipb2", "Centipede (bootleg set 2)",
                                          "1980", "bootleg", &machine_centipb2, input_ports_centiped, nullptr,
                                          rom_centipb2, TURNED_LEFT};
