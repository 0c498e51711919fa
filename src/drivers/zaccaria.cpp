// The Zaccaria board: a 3 MHz Z80 with an NMI each frame runs the game; two
// M6802 audio CPUs each reach a 6821 PIA, with no sound chips behind them
// (the games are flagged silent). The screen is turned 90 degrees. The dip
// switches are read through a selector latch. jackrab2's and jackrabs's
// files have no known names or checksums: each is named <game>.<region>.<n>
// at the places of monymony's and checked by its length.
#include "drivers/zaccaria.h"

#include "boardlogic/6821pia.h"
#include "boardvideo/zaccaria.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Describes one machine, with a game Z80 and two audio M6802s, and four game entries that share it
// and differ in ROM lists and dip labels. The state kept here is dsw_port, the number of the input
// port that a dip read returns: zaccaria_dsw_sel_w sets it from a write to 0x7802 and
// zaccaria_dsw_r uses it for a read of 0x6E00. It stays within 0 to 2, the three dip ports at the
// head of each input list. Machine init sets up PIA 0 for the first audio CPU and PIA 1 for the
// second, matching their memory maps.
int dsw_port = 0;
// Both PIAs are given this one interface, with no member set here, so nothing is wired to their
// ports.
const Pia6821Interface zaccaria_pia_intf{};

}  // namespace

// zaccaria_machine_init leaves dsw_port alone, so without this call a selection made in one run is
// still there in the next.
void zaccaria_reset_state() { dsw_port = 0; }

// The order matters: the old configuration is cleared before the two chips are set up, and the
// reset comes last so that it acts on chips already configured.
void zaccaria_machine_init() {
    PIA6821_clear_config();
    PIA6821_configure(0, 0, &zaccaria_pia_intf);
    PIA6821_configure(1, 0, &zaccaria_pia_intf);
    PIA6821_reset_all();
}

// The selector is active low: exactly one of bits 4, 5 and 6 is 0. 0xE0 clears bit 4 for port 0,
// 0xD0 bit 5 for port 1, 0xB0 bit 6 for port 2. The whole low byte has to match, so 0xE1 changes
// nothing.
void zaccaria_dsw_sel_w(uint32_t, uint32_t data) {
    switch (data & 0xFF) {
        case 0xE0: dsw_port = 0; break;
        case 0xD0: dsw_port = 1; break;
        case 0xB0: dsw_port = 2; break;
        default: break;
    }
}

// The game has to write the selector first; until it does, this returns port 0, or whatever an
// earlier run left selected.
uint32_t zaccaria_dsw_r(uint32_t) { return read_input_port(dsw_port); }
uint32_t zaccaria_port6_r(uint32_t) { return read_input_port(6); }

namespace {

// Only the first 0x400 bytes of the video area can be read back; colour RAM, attributes and
// sprites have no read range. Address 0x7802 has two uses: a read gives input port 5, a write sets
// the dip selector.
const ReadRange zaccaria_readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0x63FF, MAP_RAM},
    {0x6C00, 0x6C00, zaccaria_port6_r},
    {0x6E00, 0x6E00, zaccaria_dsw_r},
    {0x7000, 0x77FF, MAP_RAM},
    {0x7800, 0x7800, read_input_port_3_r},
    {0x7801, 0x7801, read_input_port_4_r},
    {0x7802, 0x7802, read_input_port_5_r},
    {0x7C00, 0x7C00, watchdog_kick_r},
    {0x8000, 0xDFFF, MAP_ROM},
    {},
};

// The two sprite areas are separate: 0x6840-0x685F is 32 bytes and 0x6881-0x68BC is 60 bytes, each
// with its own pointer and size. Attribute writes go through a handler, unlike sprite writes,
// which are plain RAM.
const WriteRange zaccaria_writemem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0x63FF, generic_videoram_w, &videoram, &videoram_size},
    {0x6400, 0x67FF, generic_colorram_w, &colorram},
    {0x6800, 0x683F, zaccaria_attributes_w, &zaccaria_attributesram},
    {0x6840, 0x685F, MAP_RAM, &spriteram, &spriteram_size},
    {0x6881, 0x68BC, MAP_RAM, &spriteram2, &spriteram2_size},
    {0x6C02, 0x6C02, MAP_NOP},
    {0x6C07, 0x6C07, irq_enable_latch_w},
    {0x7000, 0x77FF, MAP_RAM},
    {0x7802, 0x7802, zaccaria_dsw_sel_w},
    {0x8000, 0xDFFF, MAP_ROM},
    {},
};

// The ROM range must reach 0xFFFF, because a 6802 fetches its reset and interrupt vectors from the
// top of memory. The PIA takes four addresses, one for each of its register selects.
const ReadRange sound1_readmem[] = {
    {0x0000, 0x007F, MAP_RAM},
    {0x500C, 0x500F, PIA6821_chip0_r},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// Keep the PIA addresses equal to those in sound1_readmem, so that reads and writes reach the same
// chip 0.
const WriteRange sound1_writemem[] = {
    {0x0000, 0x007F, MAP_RAM},
    {0x500C, 0x500F, PIA6821_chip0_w},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// This CPU has twice the ROM of the first, from 0xE000, and finds its PIA, chip 1, at 0x0090, just
// above its 128 bytes of RAM.
const ReadRange sound2_readmem[] = {
    {0x0000, 0x007F, MAP_RAM},
    {0x0090, 0x0093, PIA6821_chip1_r},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange sound2_writemem[] = {
    {0x0000, 0x007F, MAP_RAM},
    {0x0090, 0x0093, PIA6821_chip1_w},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

// Offsets count bits. A character takes 8 bytes in each plane, so 1024 of them fill 0x2000 bytes,
// the size of one graphics file.
constexpr GraphicsLayout char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 1024;
    l.planes = 3;
    // 131072 bits is byte 0x4000 and 65536 is byte 0x2000, so the planes come from the third,
    // second and first graphics file in that order.
    l.planeoffset[0] = 131072, l.planeoffset[1] = 65536, l.planeoffset[2] = 0;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}

// A sprite is four characters in a row of the same data: top left, top right, bottom left, bottom
// right. Pixel x 9, y 10 is at 65 + 144 = bit 209, which is row 2, column 1 of the fourth
// character (192 + 16 + 1). The plane offsets carry over from char_layout, since 256 sprites of 32
// bytes also make 0x2000 bytes.
constexpr GraphicsLayout sprite_layout() {
    GraphicsLayout l = char_layout();
    l.width = 16;
    l.height = 16;
    l.total = 256;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[8 + i] = 64 + i, l.yoffset[8 + i] = 128 + 8 * i;
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout zaccaria_charlayout = char_layout();
constexpr GraphicsLayout zaccaria_spritelayout = sprite_layout();

// The same bytes are decoded twice, as characters and as sprites. Three planes give 8 colours a
// code, so 32 codes take 256 table entries: characters use 0-255 and sprites 256-511.
const GraphicsDecodeEntry zaccaria_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &zaccaria_charlayout, 0, 32},
    {MEMREGION_GFX1, 0, &zaccaria_spritelayout, 256, 32},
    {},
};

constexpr MachineDescription make_zaccaria() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3000000, zaccaria_readmem, zaccaria_writemem, nullptr, nullptr, interrupt_gen_nmi,
                       1, nullptr, 0, nullptr};
    // The audio CPUs get no interrupt from the frame timing, hence interrupt_gen_none for both.
    m.cpu[1] = CpuSlot{CPU_M6802 | CPU_AUDIO_FLAG, 1500000, sound1_readmem, sound1_writemem, nullptr, nullptr,
                       interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.cpu[2] = CpuSlot{CPU_M6802 | CPU_AUDIO_FLAG, 1500000, sound2_readmem, sound2_writemem, nullptr, nullptr,
                       interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = zaccaria_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = zaccaria_gfxdecodeinfo;
    m.total_colors = 512;
    // Has to cover both halves used by zaccaria_gfxdecodeinfo, 2 x 256 entries.
    m.color_table_len = 512;
    m.vh_init_palette = zaccaria_palette_init;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = zaccaria_video_update;
    return m;
}

using namespace port_templates;

}  // namespace

// The sense is inverted: a clear bit is "On", and the default of 0x00 selects it.
#define ZACCARIA_UNKNOWN_ON_CLEAR(mask) label(mask, 0x00, "Unknown"), choice(mask, "Off"), choice(0x00, "On")

// The argument supplies the entries for bit 3 (0x08), the one bit that the macro leaves open. It
// is variadic because those entries contain commas of their own. Lives default to 0x01, which is
// 3.
#define ZACCARIA_PORT0(...)                                                                   \
    PORT_START, label(0x03, 0x01, "Lives"), choice(0x00, "2"), choice(0x01, "3"), choice(0x02, "4"),             \
        choice(0x03, "5"), label(0x04, 0x00, "Infinite Lives", IPF_CHEAT_ONLY), choice(0x00, "Off"),             \
        choice(0x04, "On"), __VA_ARGS__, label(0x10, 0x00, "Cabinet"), choice(0x00, "Upright"),        \
        choice(0x10, "Cocktail"), label(0x20, 0x00, "Freeze"), choice(0x00, "Off"), choice(0x20, "On"),           \
        label(0x40, 0x00, "Cross Hatch Pattern"), choice(0x00, "Off"), choice(0x40, "On"),                       \
        label(0x80, 0x00, "Unknown"), choice(0x80, "Off"), choice(0x00, "On")

// Covers bits 2 to 7 only; the list that uses it must open the port with PORT_START and describe
// bits 0 and 1 itself.
#define ZACCARIA_PORT1_TAIL                                                                                     \
    label(0x04, 0x04, "Table Title"), choice(0x04, "High Scores"), choice(0x00, "Todays High Scores"),           \
        ZACCARIA_UNKNOWN_ON_CLEAR(0x08), ZACCARIA_UNKNOWN_ON_CLEAR(0x10), ZACCARIA_UNKNOWN_ON_CLEAR(0x20),       \
        ZACCARIA_UNKNOWN_ON_CLEAR(0x40), label(0x80, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS),                 \
        keys(KEYCODE_F2), choice(0x00, "Off"), choice(0x80, "On")

// Adds ports 2 to 6 and LIST_END, so nothing may follow it. Coin B uses the split mask 0x8C, bits
// 7, 3 and 2, around Coin C's 0x70 and Coin A's 0x03; the defaults 0x02, 0x84 and 0x50 add up to
// 0xD6, one credit a coin in all three slots. Ports 3 to 5 are active low and rest at 0xFF, while
// port 6 rests at 0xCF because its bits 4 and 5 idle at 0.
#define ZACCARIA_REST                                                                                           \
    PORT_START, label(0x03, 0x02, "Coin A"), choice(0x03, "2 Coins/1 Credit"), choice(0x02, "1 Coin/1 Credit"), \
        choice(0x01, "1 Coin/2 Credits"), choice(0x00, "1 Coin/3 Credits"), label(0x8C, 0x84, "Coin B"),         \
        choice(0x8C, "4 Coins/1 Credit"), choice(0x88, "2 Coins/1 Credit"), choice(0x84, "1 Coin/1 Credit"),     \
        choice(0x80, "1 Coin/2 Credits"), choice(0x0C, "1 Coin/3 Credits"), choice(0x08, "1 Coin/4 Credits"),   \
        choice(0x04, "1 Coin/5 Credits"), choice(0x00, "1 Coin/6 Credits"), label(0x70, 0x50, "Coin C"),         \
        choice(0x70, "4 Coins/1 Credit"), choice(0x60, "2 Coins/1 Credit"), choice(0x50, "1 Coin/1 Credit"),     \
        choice(0x40, "1 Coin/2 Credits"), choice(0x30, "1 Coin/3 Credits"), choice(0x20, "1 Coin/4 Credits"),   \
        choice(0x10, "1 Coin/5 Credits"), choice(0x00, "1 Coin/7 Credits"),                                      \
                                                                                                                \
        PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | WAY4), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | WAY4),       \
        bit(0x04, 0x04, IPT_UNKNOWN), bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_BUTTON1),               \
        bit(0x20, 0x20, IPT_JOYSTICK_UP | WAY4), bit(0x40, 0x40, IPT_JOYSTICK_DOWN | WAY4),                     \
        bit(0x80, 0x80, IPT_UNKNOWN),                                                                           \
                                                                                                                \
        PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | IPF_PLAYER2 | WAY4),                                     \
        bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | IPF_PLAYER2 | WAY4), bit(0x04, 0x04, IPT_UNKNOWN),                 \
        bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_BUTTON1 | IPF_PLAYER2),                               \
        bit(0x20, 0x20, IPT_JOYSTICK_UP | IPF_PLAYER2 | WAY4), bit(0x40, 0x40, IPT_JOYSTICK_DOWN | IPF_PLAYER2 | WAY4), \
        bit(0x80, 0x80, IPT_UNKNOWN),                                                                           \
                                                                                                                \
        PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_TILT),        \
        bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),               \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),                                             \
                                                                                                                \
        PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),         \
        bit(0x08, 0x08, IPT_UNKNOWN), bit(0x30, 0x00, IPT_UNKNOWN), bit(0xC0, 0xC0, IPT_UNKNOWN), LIST_END

// Port numbers follow from the order: 0 and 1 here, 2 to 6 from ZACCARIA_REST. The first three
// must stay the dip ports, as the selector chooses among them.
const InputPortTemplate input_ports_monymony[] = {
    ZACCARIA_PORT0(label(0x08, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x08, "Hard")),
    PORT_START,
    label(0x03, 0x01, "Bonus Life"),
    choice(0x01, "200000"),
    choice(0x02, "300000"),
    choice(0x03, "400000"),
    choice(0x00, "None"),
    ZACCARIA_PORT1_TAIL,
    ZACCARIA_REST,
};

// Bits 0 and 1 of port 1 are two separate switches here, where the other list joins them into one
// bonus life setting.
const InputPortTemplate input_ports_jackrabt[] = {
    ZACCARIA_PORT0(ZACCARIA_UNKNOWN_ON_CLEAR(0x08)),
    PORT_START,
    ZACCARIA_UNKNOWN_ON_CLEAR(0x01),
    ZACCARIA_UNKNOWN_ON_CLEAR(0x02),
    ZACCARIA_PORT1_TAIL,
    ZACCARIA_REST,
};

MachineDescription machine_zaccaria = make_zaccaria();

#undef ZACCARIA_UNKNOWN_ON_CLEAR
#undef ZACCARIA_PORT0
#undef ZACCARIA_PORT1_TAIL
#undef ZACCARIA_REST

namespace {

// Each 0x2000-byte program file is split in halves, 0x1000 k and 0x8000 + 0x1000 k.
#define ZACC_HALVES(name, k, crc) ROM_LOAD(name, 0x1000 * (k), 0x1000, crc), ROM_CONTINUE(0x8000 + 0x1000 * (k), 0x1000)
// Each file name is followed by its checksum. The audio program files are split like the main
// ones: the second 0x1000 bytes of i1 land at 0xF000 for the first audio CPU, and those of h1 and
// g1 at 0xE000 and 0xF000 for the second, where the sound maps have their ROM. The three graphics
// files load in plane order from 0x0000, 0x2000 and 0x4000. It closes the list, so it has to come
// last.
#define ZACC_REST(i1, c1, h1, d1, g1, e1, b0, f0, b1, f1, b2, f2, p0, q0, p1, q1, s0, t0)                          \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(i1, 0x7000, 0x1000, c1), ROM_CONTINUE(0xF000, 0x1000),        \
        ROM_REGION(0x10000, MEMREGION_CPU3), ROM_LOAD(h1, 0x6000, 0x1000, d1), ROM_CONTINUE(0xE000, 0x1000),    \
        ROM_LOAD(g1, 0x7000, 0x1000, e1), ROM_CONTINUE(0xF000, 0x1000),                                         \
        ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(b0, 0x0000, 0x2000, f0),              \
        ROM_LOAD(b1, 0x2000, 0x2000, f1), ROM_LOAD(b2, 0x4000, 0x2000, f2), ROM_REGION(0x400, MEMREGION_PROMS), \
        ROM_LOAD(p0, 0x000, 0x200, q0), ROM_LOAD(p1, 0x200, 0x200, q1), ROM_REGION(0x2000, MEMREGION_SOUND1),   \
        ROM_LOAD(s0, 0x0000, 0x2000, t0), ROM_LIST_END()

// The six split files fill both ROM ranges of the map. For "1c", k is 2, so its first half goes to
// 0x2000-0x2FFF and its second to 0xA000-0xAFFF.
const RomModule rom_monymony[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ZACC_HALVES("1a", 0, 0x13c227ca),
    ZACC_HALVES("1b", 1, 0x87372545),
    ZACC_HALVES("1c", 2, 0x6aea9c01),
    ZACC_HALVES("1d", 3, 0x5fdec451),
    ZACC_HALVES("2a", 4, 0xaf830e3c),
    ZACC_HALVES("2c", 5, 0x31da62b1),
    ZACC_REST("1i", 0x94e3858b, "1h", 0xaad76193, "1g", 0x1e8ffe3e, "2d", 0x82ab4d1a, "1f", 0x40d4e4d1, "1e",
              0x36980455, "monymony.9g", 0xfc9a0f21, "monymony.9f", 0x93106704, "2g", 0x78b01b98),
};

// Only the first program file is split here, over 0x0000 and 0x8000. The others are 0x1000 bytes
// each and fill 0x1000-0x5FFF and 0x9000-0xDFFF, giving the same layout as the split files.
const RomModule rom_jackrabt[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("cpu-01.1a", 0x0000, 0x1000, 0x499efe97),
    ROM_CONTINUE(0x8000, 0x1000),
    ROM_LOAD("cpu-01.2l", 0x1000, 0x1000, 0),
    ROM_LOAD("cpu-01.3l", 0x2000, 0x1000, 0),
    ROM_LOAD("cpu-01.4l", 0x3000, 0x1000, 0),
    ROM_LOAD("cpu-01.5l", 0x4000, 0x1000, 0),
    ROM_LOAD("cpu-01.6l", 0x5000, 0x1000, 0),
    ROM_LOAD("cpu-01.2h", 0x9000, 0x1000, 0),
    ROM_LOAD("cpu-01.3h", 0xA000, 0x1000, 0),
    ROM_LOAD("cpu-01.4h", 0xB000, 0x1000, 0),
    ROM_LOAD("cpu-01.5h", 0xC000, 0x1000, 0),
    ROM_LOAD("cpu-01.6h", 0xD000, 0x1000, 0),
    ZACC_REST("9snd.1i", 0, "8snd.1h", 0, "7snd.1g", 0, "1bg.2d", 0, "2bg.1f", 0, "3bg.1e", 0, "jr-ic9g", 0,
              "jr-ic9f", 0, "13snd.2g", 0),
};

// The argument has to be a string literal, because the file names are made by joining adjacent
// literals: "jackrab2" with ".81.0" gives "jackrab2.81.0".
#define ZACC_DATA(g)                                                                                            \
    ROM_REGION(0x10000, MEMREGION_CPU1), ZACC_HALVES(g ".81.0", 0, 0), ZACC_HALVES(g ".81.1", 1, 0),            \
        ZACC_HALVES(g ".81.2", 2, 0), ZACC_HALVES(g ".81.3", 3, 0), ZACC_HALVES(g ".81.4", 4, 0),               \
        ZACC_HALVES(g ".81.5", 5, 0),                                                                           \
        ZACC_REST(g ".82.0", 0, g ".83.0", 0, g ".83.1", 0, g ".89.0", 0, g ".89.1", 0, g ".89.2", 0,           \
                  g ".91.0", 0, g ".91.1", 0, g ".92.0", 0)

const RomModule rom_jackrab2[] = {ZACC_DATA("jackrab2")};
const RomModule rom_jackrabs[] = {ZACC_DATA("jackrabs")};

#undef ZACC_DATA
#undef ZACC_REST
#undef ZACC_HALVES

// The cabinet dip still offers "Cocktail"; the last flag marks the screen flip for it as absent.
constexpr uint32_t ZACCARIA_FLAGS = 5 | GAME_SILENT | GAME_NO_COCKTAIL_FLIP;

}  // namespace

// The nullptr before the ROM list is the place where a game may give an init function; none is
// needed here.
extern const GameEntry driver_monymony = {"zaccaria", &driver_root, "monymony", "Money Money", "1983", "Zaccaria",
                                          &machine_zaccaria, input_ports_monymony, nullptr, rom_monymony,
                                          ZACCARIA_FLAGS};
extern const GameEntry driver_jackrabt = {"zaccaria", &driver_root, "jackrabt", "Jack Rabbit (set 1)", "1984",
                                          "Zaccaria", &machine_zaccaria, input_ports_jackrabt, nullptr, rom_jackrabt,
                                          ZACCARIA_FLAGS};
// Uses the first set's entry as its parent and shares its input list and machine, so a change to
// either reaches all the Jack Rabbit sets.
extern const GameEntry driver_jackrab2 = {"zaccaria", &driver_jackrabt, "jackrab2", "Jack Rabbit (set 2)", "1984",
                                          "Zaccaria", &machine_zaccaria, input_ports_jackrabt, nullptr, rom_jackrab2,
                                          ZACCARIA_FLAGS};
extern const GameEntry driver_jackrabs = {"zaccaria", &driver_jackrabt, "jackrabs", "Jack Rabbit (special)", "1984",
                                          "Zaccaria", &machine_zaccaria, input_ports_jackrabt, nullptr, rom_jackrabs,
                                          ZACCARIA_FLAGS};
