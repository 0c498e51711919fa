// Lady Bug board: one Z80 at 4 MHz interrupted only by the coin slots, the
// Lady Bug video (row-scrolled characters, banded sprites) and two SN76496.
// Lady Bug, its bootleg, Snap Jack and Cosmic Avenger. Game entries, machine
// description, maps, graphics layouts, ROM lists and input ports. No
// checksums are known for these files; the loader checks names and lengths.
#include "drivers/ladybug.h"

#include "boardvideo/ladybug.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/sn76496.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// Turns the coin switches into interrupts and gathers the board's tables into one machine
// description. The memory maps, sound setup and graphics decode entries are built first,
// make_ladybug collects them, and the four game entries share the result while each names its own
// ROM list and picks an input list. Port 5 has no memory address: this function reads it once a
// frame, so in each input list the coin bits must stay in the sixth port. Coin 1 is tested first
// and wins when both switches are active.
int32_t ladybug_coin_interrupt() {
    const uint32_t coins = read_input_port(5);
    if (coins & 1) return interrupt_gen_nmi();
    if (coins & 2) return interrupt_gen_irq();
    return interrupt_gen_none();
}

// ladybug_flipscreen outlives a single run of the machine, so tests that share a process must
// clear it here to start alike.
void ladybug_reset_for_test() { ladybug_flipscreen = 0; }

namespace {

// Port numbers do not follow the addresses: 0x9002 gives port 3, 0x9003 gives port 4 and port 2
// sits alone at 0xE000. Renumbering the ports in an input list therefore moves switches on the
// game's bus. The empty row ends the table.
const ReadRange ladybug_readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0x6FFF, MAP_RAM},
    {0x8000, 0x8FFF, MAP_NOP},
    {0x9000, 0x9000, read_input_port_0_r},
    {0x9001, 0x9001, read_input_port_1_r},
    {0x9002, 0x9002, read_input_port_3_r},
    {0x9003, 0x9003, read_input_port_4_r},
    {0xD000, 0xD7FF, MAP_RAM},
    {0xE000, 0xE000, read_input_port_2_r},
    {},
};

// The pointers after a handler name the variables through which the video code finds that RAM and
// its size. Video and colour RAM are 0x400 bytes each and go through generic handlers, while
// sprite RAM is plain memory. A write anywhere in 0xB000-0xBFFF reaches the first sound chip, and
// 0xC000-0xCFFF the second.
const WriteRange ladybug_writemem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0x6FFF, MAP_RAM},
    {0x7000, 0x73FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xA000, 0xA000, ladybug_flip_w},
    {0xB000, 0xBFFF, SN76496_data_0_w},
    {0xC000, 0xCFFF, SN76496_data_1_w},
    {0xD000, 0xD3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xD400, 0xD7FF, generic_colorram_w, &colorram},
    {},
};

// Offsets are counted in bits. One plane is 512 tiles of 8 bytes, 0x1000 bytes in all, so plane 1
// starts exactly where the second character ROM is loaded.
constexpr GraphicsLayout make_charlayout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 512;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 512 * 8 * 8;
    // The x offsets run backwards: the leftmost pixel comes from bit offset 7 of its row and the
    // rightmost from offset 0.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 7 - i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}

// A sprite takes 64 bytes, built from four 8x8 blocks of 16 bytes, and 128 of them fill the
// 0x2000-byte region. Both planes are interleaved as bit pairs, hence plane offsets 1 and 0 and an
// x step of 2.
constexpr GraphicsLayout make_spritelayout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 128;
    l.planes = 2;
    l.planeoffset[0] = 1;
    l.planeoffset[1] = 0;
    // Rows are stored bottom up: row 0 starts at bit 368, row 7 at 256, row 8 at 112 and row 15 at
    // 0. The right half of a row lies 128 bits after the left half, so the last pixel of row 0
    // ends at bit 511, just inside the 512-bit step.
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = 2 * i, l.xoffset[8 + i] = 128 + 2 * i;
        l.yoffset[i] = 23 * 16 - 16 * i, l.yoffset[8 + i] = 7 * 16 - 16 * i;
    }
    l.charincrement = 512;
    return l;
}

// Reads the same ROM data as the 16x16 layout, cut into its 8x8 blocks. Large sprite n covers
// small codes 4n to 4n+3: the first two are its bottom left and bottom right, the last two its top
// left and top right.
constexpr GraphicsLayout make_smalllayout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 512;
    l.planes = 2;
    l.planeoffset[0] = 1;
    l.planeoffset[1] = 0;
    // Row 0 is at bit 112 and row 7 at bit 0, the same bottom-up order as in the large sprites.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 2 * i, l.yoffset[i] = 7 * 16 - 16 * i;
    l.charincrement = 128;
    return l;
}

// The decode entries keep pointers to these layouts, so they must be objects with static lifetime,
// not temporaries.
constexpr GraphicsLayout charlayout = make_charlayout();
constexpr GraphicsLayout spritelayout = make_spritelayout();
constexpr GraphicsLayout smalllayout = make_smalllayout();

// Characters use colour table entries 0-31, eight sets of four pens. Both sprite sizes share
// entries 32-95, sixteen sets of four, so a colour code means the same for a large and a small
// sprite. Region 2 is decoded twice, once for each size.
const GraphicsDecodeEntry ladybug_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &charlayout, 0, 8},
    {MEMREGION_GFX2, 0, &spritelayout, 4 * 8, 16},
    {MEMREGION_GFX2, 0, &smalllayout, 4 * 8, 16},
    {},
};

const SN76496Config ladybug_sn76496_interface = {2, {4000000, 4000000}, {100, 100}};

constexpr MachineDescription make_ladybug() {
    MachineDescription m;
    // The 1 after the generator's name is its calls per frame, so the coin switches are sampled 60
    // times a second.
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, ladybug_readmem, ladybug_writemem, nullptr, nullptr, ladybug_coin_interrupt,
                       1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    // Given as left, right, top, bottom, all inclusive: 240 by 192 pixels are shown of the 256 by
    // 256 screen.
    m.visible_area = {8, 247, 32, 223};
    m.gfxdecodeinfo = ladybug_gfxdecodeinfo;
    m.total_colors = 32;
    // 32 entries for characters plus 64 for sprites make 96. This must grow with the colour sets
    // in ladybug_gfxdecodeinfo, as the last sprite set ends at entry 95.
    m.color_table_len = 4 * 8 + 4 * 16;
    m.vh_init_palette = ladybug_palette_init;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = ladybug_video_update;
    m.sound[0] = SoundSlot{SOUND_SN76496, &ladybug_sn76496_interface};
    return m;
}

using namespace port_templates;

// The pulse lasts one frame, and ladybug_coin_interrupt runs once a frame, so a held coin key
// gives a single interrupt. A longer pulse would be seen again on the next frame and raise
// another.
constexpr uint32_t COIN_PULSE = IPF_IMPULSE | ipf_impulse_length(1);

// Ports 0-2 for a game whose joysticks are (or are not) 4-way and whose
// first-player buttons are (or are not) wired.
#define LADYBUG_PLAYER(p, way, b1)                                                                           \
    bit(0x01, 0x01, IPT_JOYSTICK_LEFT | way | p), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | way | p),                \
        bit(0x04, 0x04, IPT_JOYSTICK_RIGHT | way | p), bit(0x08, 0x08, IPT_JOYSTICK_UP | way | p),               \
        bit(0x10, 0x10, b1)
// Player 1's second button is not beside the first: it lands in port 2, bit 0. The vertical blank
// field covers two bits with opposite idle levels, 0x40, and inverting the field during blanking
// gives 0x80, so one bit is active high and the other active low. The remaining bits idle at 1 and
// read 0 when pressed.
#define LADYBUG_PORTS_0_2(way, p1b1, p1b2)                                                                   \
    PORT_START, LADYBUG_PLAYER(IPF_PLAYER1, way, p1b1), bit(0x20, 0x20, IPT_START1), bit(0x40, 0x40, IPT_START2), \
        bit(0x80, 0x80, IPT_TILT), PORT_START, LADYBUG_PLAYER(IPF_PLAYER2, way, IPT_BUTTON1 | IPF_PLAYER2),      \
        bit(0x20, 0x20, IPT_UNKNOWN), bit(0xC0, 0x40, IPT_VBLANK), PORT_START, bit(0x01, 0x01, p1b2),            \
        bit(0x0E, 0x0E, IPT_UNUSED), bit(0x10, 0x10, IPT_BUTTON2 | IPF_PLAYER2), bit(0xE0, 0xE0, IPT_UNUSED)

// The argument is a bit shift, so one table serves both halves of the coin byte. With a shift of
// 4, "1 Coin/1 Credit" becomes 0x0F << 4 = 0xF0, the default of the left slot. Codes 0 to 5 have
// no entry.
#define UNIVERSAL_COINS(s)                                                                                   \
    choice(0x06 << s, "4 Coins/1 Credit"), choice(0x08 << s, "3 Coins/1 Credit"),                              \
        choice(0x0A << s, "2 Coins/1 Credit"), choice(0x07 << s, "3 Coins/2 Credits"),                         \
        choice(0x0F << s, "1 Coin/1 Credit"), choice(0x09 << s, "2 Coins/3 Credits"),                          \
        choice(0x0E << s, "1 Coin/2 Credits"), choice(0x0D << s, "1 Coin/3 Credits"),                          \
        choice(0x0C << s, "1 Coin/4 Credits"), choice(0x0B << s, "1 Coin/5 Credits")

// Not interchangeable with UNIVERSAL_COINS: code 0x08 is "2 Coins/3 Credits" here but "3 Coins/1
// Credit" there, and code 0x05 exists just in this table.
#define SNAPJACK_COINS(s)                                                                                    \
    choice(0x05 << s, "4 Coins/1 Credit"), choice(0x07 << s, "3 Coins/1 Credit"),                              \
        choice(0x0A << s, "2 Coins/1 Credit"), choice(0x06 << s, "3 Coins/2 Credits"),                         \
        choice(0x09 << s, "2 Coins/2 Credits"), choice(0x0F << s, "1 Coin/1 Credit"),                          \
        choice(0x08 << s, "2 Coins/3 Credits"), choice(0x0E << s, "1 Coin/2 Credits"),                         \
        choice(0x0D << s, "1 Coin/3 Credits"), choice(0x0C << s, "1 Coin/4 Credits"),                          \
        choice(0x0B << s, "1 Coin/5 Credits")

// Takes bits 0-2 of port 3. The list that uses it has to describe bits 3-7 itself.
#define DIFFICULTY_AND_NAMES                                                                                 \
    label(0x03, 0x03, "Difficulty"), choice(0x03, "Easy"), choice(0x02, "Medium"), choice(0x01, "Hard"),         \
        choice(0x00, "Hardest"), label(0x04, 0x04, "High Score Names"), choice(0x00, "3 Letters"),               \
        choice(0x04, "10 Letters")

// The codes do not rise with the lives: 0x00 gives 2, then 0xC0, 0x80 and 0x40 give 3, 4 and 5.
#define SNAPJACK_LIVES                                                                                       \
    label(0xC0, 0xC0, "Lives"), choice(0x00, "2"), choice(0xC0, "3"), choice(0x80, "4"), choice(0x40, "5")

// Opens two ports, number 4 for the coin settings and number 5 for the switches. The parameter is
// the name of a table macro, expanded once with shift 0 and once with shift 4. The switch bits
// idle at 0 because ladybug_coin_interrupt treats a set bit as a coin.
#define COIN_PORTS(coins)                                                                                    \
    PORT_START, label(0x0F, 0x0F, "Right Coin"), coins(0), label(0xF0, 0xF0, "Left Coin"), coins(4), PORT_START, \
        bit(0x01, 0x00, IPT_COIN1 | COIN_PULSE), bit(0x02, 0x00, IPT_COIN2 | COIN_PULSE)

}  // namespace

// Sticks are limited to four directions and neither player 1 button is wired. The switch byte in
// port 3 defaults to 0xDF: everything is set but the cabinet bit, where 0 means upright.
const InputPortTemplate input_ports_ladybug[] = {
    LADYBUG_PORTS_0_2(WAY4, IPT_UNUSED, IPT_UNUSED),
    PORT_START,
    DIFFICULTY_AND_NAMES,
    label(0x08, 0x08, "Rack Test", IPF_CHEAT_ONLY),
    keys(KEYCODE_F1),
    choice(0x08, "Off"),
    choice(0x00, "On"),
    label(0x10, 0x10, "Freeze"),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    label(0x20, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x20, "Cocktail"),
    label(0x40, 0x40, "Free Play"),
    choice(0x40, "No"),
    choice(0x00, "Yes"),
    label(0x80, 0x80, "Lives"),
    choice(0x80, "3"),
    choice(0x00, "5"),
    COIN_PORTS(UNIVERSAL_COINS),
    LIST_END,
};

// Passing 0 for the direction flag leaves the sticks without the four-way limit. The cabinet
// switch is bit 3 here, not bit 5 as in Lady Bug, and the byte defaults to 0xC7.
const InputPortTemplate input_ports_snapjack[] = {
    LADYBUG_PORTS_0_2(0, IPT_UNUSED, IPT_UNUSED),
    PORT_START,
    DIFFICULTY_AND_NAMES,
    label(0x08, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x08, "Cocktail"),
    label(0x10, 0x00, "unused1?"),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    label(0x20, 0x00, "unused2?"),
    choice(0x20, "Off"),
    choice(0x00, "On"),
    SNAPJACK_LIVES,
    COIN_PORTS(SNAPJACK_COINS),
    LIST_END,
};

// The one list that wires player 1's buttons: button 1 at port 0, bit 4, and button 2 at port 2,
// bit 0.
const InputPortTemplate input_ports_cavenger[] = {
    LADYBUG_PORTS_0_2(0, IPT_BUTTON1 | IPF_PLAYER1, IPT_BUTTON2 | IPF_PLAYER1),
    PORT_START,
    DIFFICULTY_AND_NAMES,
    label(0x08, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x08, "Cocktail"),
    label(0x30, 0x00, "Initial High Score"),
    choice(0x00, "0"),
    choice(0x30, "5000"),
    choice(0x20, "8000"),
    choice(0x10, "10000"),
    SNAPJACK_LIVES,
    COIN_PORTS(UNIVERSAL_COINS),
    LIST_END,
};

#undef LADYBUG_PLAYER
#undef LADYBUG_PORTS_0_2
#undef UNIVERSAL_COINS
#undef SNAPJACK_COINS
#undef DIFFICULTY_AND_NAMES
#undef SNAPJACK_LIVES
#undef COIN_PORTS

// One object stands behind all four game entries, so a change made to it at run time or in
// make_ladybug affects each of them.
MachineDescription machine_ladybug = make_ladybug();

namespace {

// The six program files fill 0x0000-0x5FFF, the whole ROM range of the map. Each character file
// holds one plane. The sprite argument is a complete load row or pair of rows, not a file name,
// which lets a set with a single sprite file use the same macro. The three PROMs are packed 32
// bytes apart and their region is not marked disposable.
#define LADYBUG_SET(c1, c2, c3, c4, c5, c6, g1a, g1b, gfx2, p1, p2, p3)                                      \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(c1, 0x0000, 0x1000, 0), ROM_LOAD(c2, 0x1000, 0x1000, 0),     \
        ROM_LOAD(c3, 0x2000, 0x1000, 0), ROM_LOAD(c4, 0x3000, 0x1000, 0), ROM_LOAD(c5, 0x4000, 0x1000, 0),     \
        ROM_LOAD(c6, 0x5000, 0x1000, 0), ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),               \
        ROM_LOAD(g1a, 0x0000, 0x1000, 0), ROM_LOAD(g1b, 0x1000, 0x1000, 0),                                    \
        ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE), gfx2, ROM_REGION(0x60, MEMREGION_PROMS),       \
        ROM_LOAD(p1, 0x00, 0x20, 0), ROM_LOAD(p2, 0x20, 0x20, 0), ROM_LOAD(p3, 0x40, 0x20, 0), ROM_LIST_END()

// Each file holds 64 large sprites: codes 0-63 come from the first argument and 64-127 from the
// second.
#define GFX2_PAIR(a, b) ROM_LOAD(a, 0x0000, 0x1000, 0), ROM_LOAD(b, 0x1000, 0x1000, 0)

// The argument order sets the load address and does not follow the file numbers: lb8 goes before
// lb7, and PROM 10-2 before 10-1.
const RomModule rom_ladybug[] = {LADYBUG_SET("lb1.cpu", "lb2.cpu", "lb3.cpu", "lb4.cpu", "lb5.cpu", "lb6.cpu",
                                             "lb9.vid", "lb10.vid", GFX2_PAIR("lb8.cpu", "lb7.cpu"), "10-2.vid",
                                             "10-1.vid", "10-3.vid")};
// Differs from the parent in program files 1, 2, 3 and 6; the other two and all graphics and PROMs
// have the same names.
const RomModule rom_ladybugb[] = {LADYBUG_SET("lb1a.cpu", "lb2a.cpu", "lb3a.cpu", "lb4.cpu", "lb5.cpu", "lb6a.cpu",
                                              "lb9.vid", "lb10.vid", GFX2_PAIR("lb8.cpu", "lb7.cpu"), "10-2.vid",
                                              "10-1.vid", "10-3.vid")};
const RomModule rom_snapjack[] = {LADYBUG_SET("sj2a.bin", "sj2b.bin", "sj2c.bin", "sj2d.bin", "sj2e.bin", "sj2f.bin",
                                              "sj2i.bin", "sj2j.bin", GFX2_PAIR("sj2h.bin", "sj2g.bin"), "sj8t.bin",
                                              "sj9k.bin", "sj9h.bin")};
// The single sprite file covers large sprite codes 0-63, or small codes 0-255.
const RomModule rom_cavenger[] = {LADYBUG_SET("1", "2", "3", "4", "5", "6", "9", "0", ROM_LOAD("8", 0x0000, 0x1000, 0),
                                              "t8.bpr", "k9.bpr", "h9.bpr")};

#undef LADYBUG_SET
#undef GFX2_PAIR

}  // namespace

// A const object at namespace scope is private to its source file by default; extern gives the
// entry external linkage so that other code can refer to it.
extern const GameEntry driver_ladybug = {"ladybug", &driver_root, "ladybug", "Lady Bug", "1981", "Universal",
                                         &machine_ladybug, input_ports_ladybug, nullptr, rom_ladybug, 6};
extern const GameEntry driver_ladybugb = {"ladybug", &driver_ladybug, "ladybugb", "Lady Bug (bootleg)", "1982",
                                          "bootleg", &machine_ladybug, input_ports_ladybug, nullptr, rom_ladybugb, 6};
extern const GameEntry driver_snapjack = {"ladybug", &driver_root, "snapjack", "Snap Jack", "1981?", "Universal",
                                          &machine_ladybug, input_ports_snapjack, nullptr, rom_snapjack, 0};
extern const GameEntry driver_cavenger = {"ladybug", &driver_root, "cavenger", "Cosmic Avenger", "1981", "Universal",
                                          &machine_ladybug, input_ports_cavenger, nullptr, rom_cavenger, 0};
