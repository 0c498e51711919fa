// Goindol and its bootleg Homo: a Z80 main CPU with a banked program ROM, a
// Z80 sound CPU with a YM2203, two tile layers and two sprite banks.
#include "drivers/goindol.h"

#include "boardvideo/goindol.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2203.h"
#include "video/gfxdecode.h"

namespace {

// C820 and C830 return inputs when read but hold the scroll values when written, so the program
// cannot read its scroll back here. Ports are out of address order: C830 is player 1, C834 player
// 2, C820 the dial, and F000 and F800 the switch banks.
const ReadRange readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK1},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xC800, 0xC800, nullptr},
    {0xD000, 0xEFFF, MAP_RAM},
    {0xF000, 0xF000, read_input_port_3_r},
    {0xF800, 0xF800, read_input_port_4_r},
    {0xC834, 0xC834, read_input_port_1_r},
    {0xC820, 0xC820, read_input_port_2_r},
    {0xC830, 0xC830, read_input_port_0_r},
    {},
};
// Both sprite banks are 64 bytes, but goindol_spriteram_size is taken from the first alone, so
// nothing here would record a different length for the second. The layers go through handlers on
// writing and read back as plain RAM.
const WriteRange writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xC810, 0xC810, goindol_bankswitch_w},
    {0xC820, 0xC820, MAP_RAM, &goindol_fg_scrollx},
    {0xC830, 0xC830, MAP_RAM, &goindol_fg_scrolly},
    {0xC800, 0xC800, write_sound_latch1_w},
    {0xD000, 0xD03F, MAP_RAM, &goindol_spriteram1, &goindol_spriteram_size},
    {0xD040, 0xD7FF, MAP_RAM},
    {0xD800, 0xDFFF, goindol_layer_d800_w, &goindol_bg_videoram, &goindol_bg_videoram_size},
    {0xE000, 0xE03F, MAP_RAM, &goindol_spriteram2},
    {0xE040, 0xE7FF, MAP_RAM},
    {0xE800, 0xEFFF, goindol_layer_e800_w, &goindol_fg_videoram, &goindol_fg_videoram_size},
    {},
};
const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xD800, 0xD800, read_sound_latch1_r},
    {},
};
const WriteRange sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xA000, 0xA000, YM2203_address_0_w},
    {0xA001, 0xA001, YM2203_data_0_w},
    {},
};

// One ROM a plane: 4096 tiles * 64 bits = 262144 bits, or 32 KB. Row 2, pixel 3 of tile 5 is bit 5
// * 64 + 16 + 3 = 339 in each plane.
constexpr GraphicsLayout make_tiles() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 4096, l.planes = 3;
    l.planeoffset[0] = 0, l.planeoffset[1] = 262144, l.planeoffset[2] = 524288;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}
constexpr GraphicsLayout tilelayout = make_tiles();

// Region numbers 89 and 8A must match those in GOINDOL_ROMS. Both sets start at colour entry 0
// with 32 codes * 8 = 256 entries, so they share the same colours.
const GraphicsDecodeEntry gfxdecode[] = {
    {0x89, 0, &tilelayout, 0, 32},
    {0x8A, 0, &tilelayout, 0, 32},
    {},
};

const YM2203Config ym2203_interface = {{1, 2000000, {0x190019}, {}, {}, {}, {}}, {nullptr}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 6000000, readmem, writemem, nullptr, nullptr, interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 4, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfxdecode;
    m.total_colors = 256;
    m.color_table_len = 512;
    // Colours are set up by this call, not by the program: neither CPU map has a palette range,
    // which is why video_attributes needs no palette flag.
    m.vh_init_palette = goindol_palette_init;
    m.video_attributes = 0;
    m.vh_start = goindol_vh_start;
    m.vh_stop = goindol_vh_stop;
    m.vh_update = goindol_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2203, &ym2203_interface};
    return m;
}

using namespace port_templates;

// Makes an entry with no bits and no name that carries settings for the entry before it, so it
// must directly follow the IPT_DIAL bit.
constexpr InputPortTemplate dial(uint32_t sensitivity, uint32_t step) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

}  // namespace

MachineDescription machine_goindol = make_machine();

// Coin bits are impulses of length 1, so a held coin key gives one short pulse instead of a steady
// level. p is 0 for player 1.
#define GOINDOL_PLAYER(p, start, coin)                                                                            \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (p)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (p)),                 \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (p)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (p)),                      \
        bit(0x10, 0x10, IPT_BUTTON1 | (p)), bit(0x20, 0x20, IPT_BUTTON2 | (p)), bit(0x40, 0x40, start),           \
        bit(0x80, 0x80, (coin) | IPF_IMPULSE | ipf_impulse_length(1))

// Describes all five ports and ends the list. bit6 may expand to several entries, as its commas
// appear only after the argument has been split off; do not pass it on to another macro with fixed
// arguments. Port 3 defaults to 02 + 0C + 80 = 8E plus whatever bit6 adds, and port 4 to 07 + 40 +
// 80 = C7.
#define GOINDOL_PORTS(bit6)                                                                                       \
    GOINDOL_PLAYER(0, IPT_START1, IPT_COIN1), GOINDOL_PLAYER(IPF_PLAYER2, IPT_START2, IPT_COIN2), PORT_START,      \
        bit(0xFF, 0x00, IPT_DIAL), dial(40, 10), PORT_START, label(0x03, 0x02, "Lives"), choice(0x03, "2"),        \
        choice(0x02, "3"), choice(0x01, "4"), choice(0x00, "5"), label(0x1C, 0x0C, "Difficulty"),                 \
        choice(0x1C, "Easiest"), choice(0x18, "Very Very Easy"), choice(0x14, "Very Easy"), choice(0x10, "Easy"), \
        choice(0x0C, "Normal"), choice(0x08, "Difficult"), choice(0x04, "Hard"), choice(0x00, "Very Hard"),       \
        label(0x20, 0x00, "Demo Sounds"), choice(0x20, "Off"), choice(0x00, "On"), bit6,                           \
        label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"),            \
        choice(0x00, "On"), PORT_START, label(0x07, 0x07, "Bonus Life"), choice(0x04, "30k and every 50k"),       \
        choice(0x05, "50k and every 100k"), choice(0x06, "50k and every 200k"),                                   \
        choice(0x07, "100k and every 200k"), choice(0x01, "10000 only"), choice(0x02, "30000 only"),              \
        choice(0x03, "50000 only"), choice(0x00, "None"), label(0x38, 0x00, "Coinage"),                           \
        choice(0x28, "3 Coins/1 Credit"), choice(0x20, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),      \
        choice(0x08, "1 Coin/2 Credits"), choice(0x10, "1 Coin/3 Credits"), choice(0x18, "1 Coin/4 Credits"),     \
        choice(0x30, "1 Coin/5 Credits"), choice(0x38, "1 Coin/6 Credits"), label(0x40, 0x40, "Cabinet"),         \
        choice(0x40, "Upright"), choice(0x00, "Cocktail"), label(0x80, 0x80, "Flip Screen"), choice(0x80, "Off"), \
        choice(0x00, "On"), LIST_END

// A cheat switch: offered only with cheats on, no key of its own.
#define INVULNERABILITY                                                                                           \
    label(0x40, 0x40, "Invulnerability", IPF_CHEAT_ONLY), choice(0x40, "Off"), choice(0x00, "On")
// Defaults to 0, shown as On, the reverse of the switch above on the same bit.
#define UNKNOWN_BIT6 label(0x40, 0x00, "Unknown"), choice(0x40, "Off"), choice(0x00, "On")

// With bit 6 set by default, port 3 idles at CE here and at 8E in the homo list, the only
// difference between the two.
const InputPortTemplate input_ports_goindol[] = {GOINDOL_PORTS(INVULNERABILITY)};
const InputPortTemplate input_ports_homo[] = {GOINDOL_PORTS(UNKNOWN_BIT6)};

#undef GOINDOL_PLAYER
#undef GOINDOL_PORTS
#undef INVULNERABILITY
#undef UNKNOWN_BIT6

namespace {

// Only the first program ROM differs between the sets. It is fixed at 0000-7FFF, while r2 and r3
// lie above the 64 KB a Z80 can address and are read in 16 KB pieces, four in all, through the
// window at 8000-BFFF. r4 to r6 and r7 to r9 hold one plane each.
#define GOINDOL_ROMS(first, crc)                                                                                  \
    ROM_REGION(0x20000, MEMREGION_CPU1), ROM_LOAD(first, 0x00000, 0x8000, crc),                                   \
        ROM_LOAD("r2", 0x10000, 0x8000, 0x1ff6e3a2), ROM_LOAD("r3", 0x18000, 0x8000, 0xe9eec24a),                 \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("r10", 0x0000, 0x8000, 0x72e1add1),                         \
        ROM_REGION(0x18000, 0x89 | MEMREGION_DISPOSE), ROM_LOAD("r4", 0x00000, 0x8000, 0x1ab84225),               \
        ROM_LOAD("r5", 0x08000, 0x8000, 0x4997d469), ROM_LOAD("r6", 0x10000, 0x8000, 0x752904b0),                 \
        ROM_REGION(0x18000, 0x8A | MEMREGION_DISPOSE), ROM_LOAD("r7", 0x00000, 0x8000, 0x362f2a27),               \
        ROM_LOAD("r8", 0x08000, 0x8000, 0x9fc7946e), ROM_LOAD("r9", 0x10000, 0x8000, 0xe6212fe4),                 \
        ROM_REGION(0x300, MEMREGION_PROMS), ROM_LOAD("am27s21.pr1", 0x000, 0x100, 0x361f0868),                    \
        ROM_LOAD("am27s21.pr2", 0x100, 0x100, 0xe355da4d), ROM_LOAD("am27s21.pr3", 0x200, 0x100, 0x8534cfb5),     \
        ROM_LIST_END()

const RomModule rom_goindol[] = {GOINDOL_ROMS("r1", 0x3111c61b)};
const RomModule rom_homo[] = {GOINDOL_ROMS("homo.01", 0x28c539ad)};

#undef GOINDOL_ROMS

}  // namespace

// extern is needed here because a const object at namespace scope is otherwise visible in this
// file only. driver_goindol comes before driver_homo, which takes its address as parent; both run
// on machine_goindol.
extern const GameEntry driver_goindol = {"goindol", &driver_root, "goindol", "Goindol", "1987", "Sun a Electronics",
                                         &machine_goindol, input_ports_goindol, nullptr, rom_goindol, 0x5};
extern const GameEntry driver_homo = {"goindol", &driver_goindol, "homo", "Homo", "1987", "bootleg",
                                      &machine_goindol, input_ports_homo, nullptr, rom_homo, 0x5};
