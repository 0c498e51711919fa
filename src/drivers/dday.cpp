// D-Day (1982): a Z80 with two AY-3-8910s, three character layers under a
// light-and-shadow mask, and a countdown timer. The Centuri set's files
// follow the "<game>.<region>.<n>" scheme, checked by length.
#include "drivers/dday.h"

#include "boardvideo/dday.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Reads treat 0x5000 to 0x5BFF as one block, while writemem cuts it into three layers of 0x400
// bytes so that each gets its own base pointer. The input ports sit at 0x6C00, 0x7000, 0x7400 and
// 0x7C00, so the PORT_START blocks of the input lists must stay in that order. Address 0x7800
// reads the countdown timer but goes to dday_control_w when written.
const ReadRange readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x5000, 0x5BFF, MAP_RAM},
    {0x5C00, 0x5FFF, dday_colorram_r},
    {0x6000, 0x63FF, MAP_RAM},
    {0x6C00, 0x6C00, read_input_port_0_r},
    {0x7000, 0x7000, read_input_port_1_r},
    {0x7400, 0x7400, read_input_port_2_r},
    {0x7800, 0x7800, dday_countdown_timer_r},
    {0x7C00, 0x7C00, read_input_port_3_r},
    {},
};

// Gives two map entries, the register select at a and the data port at a + 1. Seven uses make the
// first chip answer from 0x6400 to 0x640D; AY0_PAIR(0x640C) supplies the last two of those
// addresses.
#define AY0_PAIR(a) {(a), (a), AY8910_address_0_w}, {(a) + 1, (a) + 1, AY8910_data_0_w}

// The fourth field ties a range to the pointer the video code uses for it, and the fifth to its
// size, 0x400 bytes for the layer at 0x5800. The second sound chip has a single pair at 0x6800.
const WriteRange writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x4000, dday_light_mask_w},
    {0x5000, 0x53FF, MAP_RAM, &dday_fgvideoram},
    {0x5400, 0x57FF, MAP_RAM, &dday_bgvideoram},
    {0x5800, 0x5BFF, MAP_RAM, &videoram, &videoram_size},
    {0x5C00, 0x5FFF, dday_colorram_w, &colorram},
    {0x6000, 0x63FF, MAP_RAM},
    AY0_PAIR(0x6400), AY0_PAIR(0x6402), AY0_PAIR(0x6404), AY0_PAIR(0x6406),
    AY0_PAIR(0x6408), AY0_PAIR(0x640A), AY0_PAIR(0x640C),
    {0x6800, 0x6800, AY8910_address_1_w},
    {0x6801, 0x6801, AY8910_data_1_w},
    {0x7800, 0x7800, dday_control_w},
    {},
};

#undef AY0_PAIR

// A character takes 64 bits in each plane, so 256 of them fill 0x800 bytes, exactly one graphics
// ROM.
constexpr GraphicsLayout char_layout(bool mirrored) {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 256, l.planes = 2;
    // Offsets count bits, so the second plane starts at 0x800 * 8 = 16384, the first bit of the
    // ROM loaded at 0x0800 of the region. Moving that ROM means changing this value.
    l.planeoffset[0] = 0, l.planeoffset[1] = 0x800 * 8;
    // Pixel 2 comes from bit offset 5 normally and from offset 2 when mirrored. The comma ends the
    // conditional, so yoffset is set in both cases.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = mirrored ? i : 7 - i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}

constexpr GraphicsLayout charlayout = char_layout(false);
constexpr GraphicsLayout charlayout_mirrored = char_layout(true);

// The region numbers must match those in the ROM lists. Two planes give four pens, so eight colour
// codes use 32 table entries and the bases 0, 32 and 64 do not overlap. Region 0x8B is decoded
// twice, giving a normal and a mirrored set with the same colours.
const GraphicsDecodeEntry gfxdecode[] = {
    {0x89, 0, &charlayout, 0, 8},
    {0x8A, 0, &charlayout, 32, 8},
    {0x8B, 0, &charlayout, 64, 8},
    {0x8B, 0, &charlayout_mirrored, 64, 8},
    {},
};

// Two chips, matching the 0 and 1 handlers in writemem. The read map has no entry for either, so
// the program cannot read them back.
const AY8910Config ay8910_interface = {2, 1000000, {25, 25}, {}, {}, {}, {}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 2000000, readmem, writemem, nullptr, nullptr, dday_interrupt, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Shows 224 of the 256 lines; the last 32, four character rows, are drawn off screen.
    m.visible_area = {0, 255, 0, 223};
    m.gfxdecodeinfo = gfxdecode;
    m.total_colors = 512;
    m.color_table_len = 512;
    m.vh_init_palette = dday_palette_init;
    m.video_attributes = 0;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = dday_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    return m;
}

using namespace port_templates;

// Builds an entry that holds the limits in the first two fields, where a bit entry has its mask
// and default. It belongs directly after the analog bit it qualifies.
constexpr InputPortTemplate analog_range(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t speed) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}

#define UNKNOWN_SWITCH(m) label(m, 0x00, "Unknown"), choice(0x00, "Off"), choice(m, "On")
// The sixteen choices cover every value of a nibble, and s moves them to the right one. With s = 4
// the setting 0x0F becomes 0xF0, the default of Coin B.
#define COIN_SETTINGS(s)                                                                                        \
    choice(0x0E << (s), "2 Coins/1 Credit"), choice(0x0C << (s), "2 Coins/2 Credits"),                        \
        choice(0x0F << (s), "1 Coin/1 Credit"), choice(0x0A << (s), "2 Coins/3 Credits"),                     \
        choice(0x08 << (s), "2 Coins/4 Credits"), choice(0x0D << (s), "1 Coin/2 Credits"),                    \
        choice(0x06 << (s), "2 Coins/5 Credits"), choice(0x04 << (s), "2 Coins/6 Credits"),                   \
        choice(0x0B << (s), "1 Coin/3 Credits"), choice(0x02 << (s), "2 Coins/7 Credits"),                    \
        choice(0x00 << (s), "2 Coins/8 Credits"), choice(0x09 << (s), "1 Coin/4 Credits"),                    \
        choice(0x07 << (s), "1 Coin/5 Credits"), choice(0x05 << (s), "1 Coin/6 Credits"),                     \
        choice(0x03 << (s), "1 Coin/7 Credits"), choice(0x01 << (s), "1 Coin/8 Credits")
// Opens two ports, so it must come after exactly two others for the coinage to be port 2 and the
// paddle port 3. The paddle rests at 0x60, the middle of its range of 0x00 to 0xBF.
#define COINS_AND_PADDLE                                                                                        \
    PORT_START, label(0x0F, 0x0F, "Coin A"), COIN_SETTINGS(0), label(0xF0, 0xF0, "Coin B"), COIN_SETTINGS(4),  \
        PORT_START, bit(0xFF, 0x60, IPT_PADDLE), analog_range(0x00, 0xBF, 20, 10)
#define LIVES                                                                                                   \
    label(0x03, 0x01, "Lives"), choice(0x00, "2"), choice(0x01, "3"), choice(0x02, "4"), choice(0x03, "5")

}  // namespace

MachineDescription machine_dday = make_machine();

// Active high. Port 0 the coins, button and starts; port 1 the game
// switches; port 2 the coinage; port 3 the paddle.
const InputPortTemplate input_ports_dday[] = {
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_COIN2), bit(0x04, 0x00, IPT_BUTTON1),
    bit(0x08, 0x00, IPT_START1), bit(0x10, 0x00, IPT_UNKNOWN), bit(0x20, 0x00, IPT_START2),
    bit(0xC0, 0x00, IPT_UNKNOWN),

    PORT_START,
    LIVES,
    label(0x0C, 0x00, "Extended Play At"), choice(0x00, "10000"), choice(0x04, "15000"), choice(0x08, "20000"),
    choice(0x0C, "25000"),
    UNKNOWN_SWITCH(0x10), UNKNOWN_SWITCH(0x20), UNKNOWN_SWITCH(0x40), UNKNOWN_SWITCH(0x80),

    COINS_AND_PADDLE,
    LIST_END,
};

// Here the second start is on 0x10 and a second button takes 0x20. The last switch is inverted,
// with the set bit meaning off, so port 1 defaults to 0x01 + 0x10 + 0x80 = 0x91.
const InputPortTemplate input_ports_ddayc[] = {
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_COIN2), bit(0x04, 0x00, IPT_BUTTON1),
    bit(0x08, 0x00, IPT_START1), bit(0x10, 0x00, IPT_START2), bit(0x20, 0x00, IPT_BUTTON2),
    bit(0xC0, 0x00, IPT_UNKNOWN),

    PORT_START,
    LIVES,
    label(0x0C, 0x00, "Extended Play At"), choice(0x00, "4000"), choice(0x04, "6000"), choice(0x08, "8000"),
    choice(0x0C, "10000"),
    label(0x30, 0x10, "Difficulty"), choice(0x30, "Easy"), choice(0x20, "Normal"), choice(0x10, "Hard"),
    UNKNOWN_SWITCH(0x40),
    label(0x80, 0x80, "Start with 20000 Pts"), choice(0x80, "Off"), choice(0x00, "On"),

    COINS_AND_PADDLE,
    LIST_END,
};

#undef LIVES
#undef COINS_AND_PADDLE
#undef COIN_SETTINGS
#undef UNKNOWN_SWITCH

namespace {

// Each character region is a pair of 0x800-byte ROMs, one per plane, in the order char_layout
// expects. Those regions are marked for disposal because they are needed only until decoding;
// 0x8C, 0x8D and 0x91 lack the mark and stay available while the game runs.
const RomModule rom_dday[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("e8_63co.bin", 0x0000, 0x1000, 0x13d53793), ROM_LOAD("e7_64co.bin", 0x1000, 0x1000, 0xe1ef2a70),
    ROM_LOAD("e6_65co.bin", 0x2000, 0x1000, 0xfe414a83), ROM_LOAD("e5_66co.bin", 0x3000, 0x1000, 0xfc9f7774),
    ROM_REGION(0x1000, 0x89 | MEMREGION_DISPOSE),
    ROM_LOAD("k2_71.bin", 0x0000, 0x0800, 0xf85461de), ROM_LOAD("k3_72.bin", 0x0800, 0x0800, 0xfdfe88b6),
    ROM_REGION(0x1000, 0x8A | MEMREGION_DISPOSE),
    ROM_LOAD("j8_70co.bin", 0x0000, 0x0800, 0x0c60e94c), ROM_LOAD("j9_69co.bin", 0x0800, 0x0800, 0xba341c10),
    ROM_REGION(0x1000, 0x8B | MEMREGION_DISPOSE),
    ROM_LOAD("k6_74o.bin", 0x0000, 0x0800, 0x66719aea), ROM_LOAD("k7_75o.bin", 0x0800, 0x0800, 0x5f8772e2),
    ROM_REGION(0x2000, 0x8C),
    ROM_LOAD("d2_67.bin", 0x0000, 0x1000, 0x2b693e42), ROM_LOAD("d4_68.bin", 0x1000, 0x0800, 0xf3649264),
    ROM_REGION(0x0800, 0x8D),
    ROM_LOAD("k4_73.bin", 0x0000, 0x0800, 0xfa6237e4),
    ROM_REGION(0x0300, 0x91),
    ROM_LOAD("dday.m11", 0x0000, 0x0100, 0xaef6bbfc), ROM_LOAD("dday.m8", 0x0100, 0x0100, 0xad3314b9),
    ROM_LOAD("dday.m3", 0x0200, 0x0100, 0xe877ab82),
    ROM_LIST_END(),
};

// Keeps the regions, offsets and lengths of rom_dday, so both sets can share machine_dday. The
// last field is zero because these files have no checksum to compare.
const RomModule rom_ddayc[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("ddayc.81.0", 0x0000, 0x1000, 0), ROM_LOAD("ddayc.81.1", 0x1000, 0x1000, 0),
    ROM_LOAD("ddayc.81.2", 0x2000, 0x1000, 0), ROM_LOAD("ddayc.81.3", 0x3000, 0x1000, 0),
    ROM_REGION(0x1000, 0x89 | MEMREGION_DISPOSE),
    ROM_LOAD("ddayc.89.0", 0x0000, 0x0800, 0), ROM_LOAD("ddayc.89.1", 0x0800, 0x0800, 0),
    ROM_REGION(0x1000, 0x8A | MEMREGION_DISPOSE),
    ROM_LOAD("ddayc.8a.0", 0x0000, 0x0800, 0), ROM_LOAD("ddayc.8a.1", 0x0800, 0x0800, 0),
    ROM_REGION(0x1000, 0x8B | MEMREGION_DISPOSE),
    ROM_LOAD("ddayc.8b.0", 0x0000, 0x0800, 0), ROM_LOAD("ddayc.8b.1", 0x0800, 0x0800, 0),
    ROM_REGION(0x2000, 0x8C),
    ROM_LOAD("ddayc.8c.0", 0x0000, 0x1000, 0), ROM_LOAD("ddayc.8c.1", 0x1000, 0x0800, 0),
    ROM_REGION(0x0800, 0x8D),
    ROM_LOAD("ddayc.8d.0", 0x0000, 0x0800, 0),
    ROM_REGION(0x0300, 0x91),
    ROM_LOAD("ddayc.91.0", 0x0000, 0x0100, 0), ROM_LOAD("ddayc.91.1", 0x0100, 0x0100, 0),
    ROM_LOAD("ddayc.91.2", 0x0200, 0x0100, 0),
    ROM_LIST_END(),
};

}  // namespace

extern const GameEntry driver_dday = {"dday", &driver_root, "dday", "D-Day", "1982", "Olympia", &machine_dday,
                                      input_ports_dday, dday_game_init, rom_dday, GAME_COLOURS_INEXACT};
// Names driver_dday as its parent and shares its machine and init function; the inputs and ROM
// list are its own. The extern is needed because a const object would otherwise be local to this
// source file.
extern const GameEntry driver_ddayc = {"dday", &driver_dday, "ddayc", "D-Day (Centuri)", "1982",
                                       "Olympia (Centuri license)", &machine_dday, input_ports_ddayc, dday_game_init,
                                       rom_ddayc, GAME_COLOURS_INEXACT};
