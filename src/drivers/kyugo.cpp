// The Kyugo board (1984-1987): two Z80s at 4.608 MHz sharing 2 KB of RAM; the
// main one runs the game and the video, the sub one reads the controls and
// drives two AY-3-8910s. Four memory-map variants differ only in where the
// shared RAM, the inputs and the control ports sit. Ten sets. No names or
// checksums are known for the files: each is named <game>.<region>.<n> and
// checked by its length.
//
// The sub maps' RAM at 0x0000-0x07FF and the watchdog at 0x0000 of the later
// main maps lie behind the ROM rows and never take effect; they are left out.
#include "drivers/kyugo.h"

#include "boardvideo/kyugo.h"
#include "core/cpuexec.h"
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

// Picks the tables in make_machine. sonofphx takes the fallback in each choice there, and flashgal
// differs from it only in the main CPU's control ports.
enum class Board { gyrodine, sonofphx, flashgal, srdmissn };

// Rows common to the main CPU of all four boards. There is no closing empty row here, so each
// table adds its own shared RAM windows and then ends itself with {}.
#define MAIN_READS                                                                                            \
    {0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x87FF, generic_videoram_r}, {0x8800, 0x8FFF, generic_colorram_r},     \
        {0x9000, 0x97FF, MAP_RAM}, {0x9800, 0x9FFF, kyugo_spriteram_2_r}, {0xA000, 0xA7FF, MAP_RAM}
// The write side of the same map. The trailing pointers tie a range to a variable of the video
// code. Of the three single-byte registers, only 0xB000 goes through a handler; the two scroll
// bytes are plain RAM cells.
#define MAIN_WRITES                                                                                           \
    {0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x87FF, generic_videoram_w, &videoram, &videoram_size},               \
        {0x8800, 0x8FFF, generic_colorram_w, &colorram}, {0x9000, 0x97FF, MAP_RAM, &kyugo_textram},            \
        {0x9800, 0x9FFF, MAP_RAM, &kyugo_spriteram_2}, {0xA000, 0xA7FF, MAP_RAM, &spriteram, &spriteram_size}, \
        {0xA800, 0xA800, MAP_RAM, &kyugo_scroll_x_lo}, {0xB000, 0xB000, kyugo_gfxctrl_w},                     \
        {0xB800, 0xB800, MAP_RAM, &kyugo_scroll_y}

// The shared RAM has two windows, 0xF000 and 0xF800. They are two rows of 0x800 bytes each, not
// one of 0x1000, so that each row spans exactly the 2 KB that exist.
const ReadRange main_readmem[] = {MAIN_READS, {0xF000, 0xF7FF, kyugo_sharedram_r}, {0xF800, 0xFFFF, kyugo_sharedram_r}, {}};
// Differs from main_writemem only by the watchdog at 0xE000.
const WriteRange gyrodine_writemem[] = {MAIN_WRITES, {0xE000, 0xE000, watchdog_kick_w},
                                        {0xF000, 0xF7FF, kyugo_sharedram_w}, {0xF800, 0xFFFF, kyugo_sharedram_w}, {}};
const WriteRange main_writemem[] = {MAIN_WRITES, {0xF000, 0xF7FF, kyugo_sharedram_w}, {0xF800, 0xFFFF, kyugo_sharedram_w}, {}};
// The lower shared window moves to 0xE000, where gyrodine has its watchdog, while the one at
// 0xF800 stays. Nothing is mapped at 0xF000-0xF7FF.
const ReadRange srd_readmem[] = {MAIN_READS, {0xE000, 0xE7FF, kyugo_sharedram_r}, {0xF800, 0xFFFF, kyugo_sharedram_r}, {}};
const WriteRange srd_writemem[] = {MAIN_WRITES, {0xE000, 0xE7FF, kyugo_sharedram_w}, {0xF800, 0xFFFF, kyugo_sharedram_w}, {}};

// Three ports in a row starting at p: interrupt enable, flip screen, sub CPU control. With p =
// 0x40 they are 0x40, 0x41 and 0x42. The macro brings its own closing empty row, so nothing can
// follow it in a table.
#define CONTROL_PORTS(p)                                                                                      \
    {(p), (p), irq_enable_latch_w}, {(p) + 1, (p) + 1, kyugo_flipscreen_w},                                   \
        {(p) + 2, (p) + 2, kyugo_sub_cpu_control_w}, {}
// Also the ports of sonofphx, which has no table of its own.
const PortWriteRange gyrodine_writeport[] = {CONTROL_PORTS(0x00)};
const PortWriteRange flashgal_writeport[] = {CONTROL_PORTS(0x40)};
const PortWriteRange srd_writeport[] = {CONTROL_PORTS(0x08)};

// Program ROM ends at 0x1FFF here, because the shared RAM sits at 0x4000, an address that is ROM
// on the other boards. Port 2 holds the coins and starts, port 3 player 1 and port 4 player 2, so
// the controls lie in falling address order.
const ReadRange gyrodine_sub_readmem[] = {{0x0000, 0x1FFF, MAP_ROM}, {0x4000, 0x47FF, kyugo_sharedram_r},
                                          {0x8080, 0x8080, read_input_port_2_r}, {0x8040, 0x8040, read_input_port_3_r},
                                          {0x8000, 0x8000, read_input_port_4_r}, {}};
const WriteRange gyrodine_sub_writemem[] = {{0x0000, 0x1FFF, MAP_ROM}, {0x4000, 0x47FF, kyugo_sharedram_w}, {}};
// Serves flashgal as well. The controls keep gyrodine's 0x80, 0x40, 0x00 low bytes, but on page
// 0xC0.
const ReadRange sonofphx_sub_readmem[] = {{0x0000, 0x7FFF, MAP_ROM}, {0xA000, 0xA7FF, kyugo_sharedram_r},
                                          {0xC080, 0xC080, read_input_port_2_r}, {0xC040, 0xC040, read_input_port_3_r},
                                          {0xC000, 0xC000, read_input_port_4_r}, {}};
const WriteRange sonofphx_sub_writemem[] = {{0x0000, 0x7FFF, MAP_ROM}, {0xA000, 0xA7FF, kyugo_sharedram_w}, {}};
// This sub CPU also has 2 KB of its own at 0x8800, right after the shared window, and its controls
// sit at consecutive addresses in port order.
const ReadRange srd_sub_readmem[] = {{0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x87FF, kyugo_sharedram_r},
                                     {0x8800, 0x8FFF, MAP_RAM}, {0xF400, 0xF400, read_input_port_2_r},
                                     {0xF401, 0xF401, read_input_port_3_r}, {0xF402, 0xF402, read_input_port_4_r}, {}};
const WriteRange srd_sub_writemem[] = {{0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x87FF, kyugo_sharedram_w},
                                       {0x8800, 0x8FFF, MAP_RAM}, {}};

// Only chip 0 can be read back, two ports above its address port. That is enough for the DIP
// switches, which are wired to chip 0 alone.
#define AY_READ(p) {(p) + 2, (p) + 2, AY8910_data_0_r}, {}
// p and q are the address ports of chips 0 and 1, each followed by its data port. The program
// first writes a register number to the address port, then the value to the data port. Both AY
// macros end the table themselves.
#define AY_WRITES(p, q)                                                                                       \
    {(p), (p), AY8910_address_0_w}, {(p) + 1, (p) + 1, AY8910_data_0_w}, {(q), (q), AY8910_address_1_w},     \
        {(q) + 1, (q) + 1, AY8910_data_1_w}, {}
const PortReadRange low_sub_readport[] = {AY_READ(0x00)};
const PortWriteRange gyrodine_sub_writeport[] = {AY_WRITES(0x00, 0xC0)};
const PortWriteRange sonofphx_sub_writeport[] = {AY_WRITES(0x00, 0x40)};
const PortReadRange srd_sub_readport[] = {AY_READ(0x80)};
// Chip 1 starts at 0x84 and not 0x82, since 0x82 is the read port of chip 0.
const PortWriteRange srd_sub_writeport[] = {AY_WRITES(0x80, 0x84)};

// One byte holds four pixels of a row, plane 0 in one nibble and plane 1 in the other. The left
// half of a character is its first 8 bytes and the right half the next 8 (bit offset 64). 128 bits
// are 16 bytes, and 256 characters fill the 0x1000-byte region exactly.
constexpr GraphicsLayout text_layout() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 256, l.planes = 2;
    l.planeoffset[0] = 0, l.planeoffset[1] = 4;
    for (uint32_t i = 0; i < 4; i++) l.xoffset[i] = i, l.xoffset[4 + i] = 64 + i;
    for (uint32_t i = 0; i < 8; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 128;
    return l;
}
// Each plane is a separate third of the region. A sprite takes 256 bits or 32 bytes per plane, so
// 1024 sprites need 0x8000 bytes, which is the 0x40000-bit step between planes; three planes make
// 0x18000 bytes.
constexpr GraphicsLayout sprite_layout() {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 1024, l.planes = 3;
    l.planeoffset[0] = 0, l.planeoffset[1] = 0x40000, l.planeoffset[2] = 0x80000;
    // A sprite is four 8x8 blocks of 8 bytes: top left at bit 0, top right at 64, bottom left at
    // 128, bottom right at 128 + 64 = 192.
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i, l.xoffset[8 + i] = 64 + i;
        l.yoffset[i] = 8 * i, l.yoffset[8 + i] = 128 + 8 * i;
    }
    l.charincrement = 256;
    return l;
}
// Planes are split as for the sprites: 1024 tiles of 8 bytes are 0x2000 bytes or 0x10000 bits per
// plane, and three planes fill the 0x6000-byte region. A changed total must change the plane
// offsets too.
constexpr GraphicsLayout tile_layout() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 1024, l.planes = 3;
    l.planeoffset[0] = 0, l.planeoffset[1] = 0x10000, l.planeoffset[2] = 0x20000;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}
constexpr GraphicsLayout text_l = text_layout();
constexpr GraphicsLayout sprite_l = sprite_layout();
constexpr GraphicsLayout tile_l = tile_layout();
// The colour counts follow from the planes: 64 sets of 4 colours for text and 32 sets of 8 for
// sprites and tiles both come to the 256 entries of color_table_len.
const GraphicsDecodeEntry kyugo_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &text_l, 0, 64}, {MEMREGION_GFX2, 0, &sprite_l, 0, 32}, {MEMREGION_GFX3, 0, &tile_l, 0, 32}, {}};

// Only the first chip has port readers: input ports 0 and 1, the two DIP switch banks, reach the
// sub CPU through its I/O ports. The second chip's places stay empty.
const AY8910Config ay8910_interface = {2, 1500000, {30, 30}, {read_input_port_0_r}, {read_input_port_1_r}, {}, {}};

// Fills one description from the board's variant tables. Everything after the two CPU slots is the
// same for all four boards, so a change there reaches every set in this driver.
constexpr MachineDescription make_machine(Board b) {
    MachineDescription m;
    const ReadRange* mr = b == Board::srdmissn ? srd_readmem : main_readmem;
    const WriteRange* mw = b == Board::gyrodine ? gyrodine_writemem : b == Board::srdmissn ? srd_writemem : main_writemem;
    const PortWriteRange* mp = b == Board::flashgal ? flashgal_writeport : b == Board::srdmissn ? srd_writeport
                                                                                                : gyrodine_writeport;
    const ReadRange* sr = b == Board::gyrodine ? gyrodine_sub_readmem : b == Board::srdmissn ? srd_sub_readmem
                                                                                             : sonofphx_sub_readmem;
    const WriteRange* sw = b == Board::gyrodine   ? gyrodine_sub_writemem
                           : b == Board::srdmissn ? srd_sub_writemem
                                                  : sonofphx_sub_writemem;
    // Goes with the write table below: both must use the same base, 0x00 or 0x80, or reads would
    // miss the chip that was addressed.
    const PortReadRange* spr = b == Board::srdmissn ? srd_sub_readport : low_sub_readport;
    const PortWriteRange* spw = b == Board::gyrodine   ? gyrodine_sub_writeport
                                : b == Board::srdmissn ? srd_sub_writeport
                                                       : sonofphx_sub_writeport;
    // The main CPU gets one NMI call per frame and has no read ports: it sees the controls only
    // through what the sub CPU leaves in the shared RAM.
    m.cpu[0] = CpuSlot{CPU_Z80, 4608000, mr, mw, nullptr, mp, interrupt_gen_nmi, 1, nullptr, 0, nullptr};
    // Four IRQ calls a frame, or 240 a second at 60 frames.
    m.cpu[1] = CpuSlot{CPU_Z80, 4608000, sr, sw, spr, spw, interrupt_gen_irq, 4, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // The CPUs talk through shared RAM, so they must be interleaved finely enough to see each
    // other's writes in time. A frame is 4608000 / 60 = 76800 cycles, so a slice is 768 cycles.
    m.cpu_slices_per_frame = 100;
    m.screen_width = 512;
    m.screen_height = 256;
    // Shows 288 x 224 pixels of the 512 x 256 bitmap; the bounds are inclusive.
    m.visible_area = {0, 287, 16, 239};
    m.gfxdecodeinfo = kyugo_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = kyugo_palette_from_prom;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = kyugo_draw_screen;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    return m;
}

using namespace port_templates;

// A one-bit switch that is active low: the default m, a set bit, means Off, and a cleared bit
// means On.
#define SW(m, name, on_name) label(m, m, name), choice(m, "Off"), choice(0x00, on_name)
// The bits count backwards: lives = 6 - value, so 3 gives 3 lives and 0 gives 6.
#define LIVES label(0x03, 0x03, "Lives"), choice(0x03, "3"), choice(0x02, "4"), choice(0x01, "5"), choice(0x00, "6")
#define CABINET_FREEZE                                                                                        \
    label(0x40, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x40, "Cocktail"), SW(0x80, "Freeze", "On")
// Opens port 1 itself. Each coin slot uses three bits and lists all eight values; Coin B's sit
// three bits higher, so its default 0x38 is 7 << 3, 1 Coin/1 Credit like Coin A's 0x07.
#define PORT1                                                                                                 \
    PORT_START, label(0x07, 0x07, "Coin A"), choice(0x02, "2 Coins/1 Credit"), choice(0x01, "3 Coins/2 Credits"), \
        choice(0x07, "1 Coin/1 Credit"), choice(0x06, "1 Coin/2 Credits"), choice(0x05, "1 Coin/3 Credits"),     \
        choice(0x04, "1 Coin/4 Credits"), choice(0x03, "1 Coin/6 Credits"), choice(0x00, "Free Play"),           \
        label(0x38, 0x38, "Coin B"), choice(0x00, "5 Coins/1 Credit"), choice(0x08, "4 Coins/1 Credit"),         \
        choice(0x10, "3 Coins/1 Credit"), choice(0x18, "2 Coins/1 Credit"), choice(0x38, "1 Coin/1 Credit"),     \
        choice(0x20, "3 Coins/4 Credits"), choice(0x30, "1 Coin/2 Credits"), choice(0x28, "1 Coin/3 Credits"),   \
        SW(0x40, "Unknown", "On"), SW(0x80, "Unknown", "On")
// The default is 0, so these inputs are active high, unlike the DIP switches above.
#define HI(m, t) bit(m, 0x00, t)
#define PLAYER(p)                                                                                             \
    PORT_START, HI(0x01, IPT_JOYSTICK_LEFT | (p)), HI(0x02, IPT_JOYSTICK_RIGHT | (p)),                        \
        HI(0x04, IPT_JOYSTICK_UP | (p)), HI(0x08, IPT_JOYSTICK_DOWN | (p)), HI(0x10, IPT_BUTTON1 | (p)),       \
        HI(0x20, IPT_BUTTON2 | (p)), HI(0xC0, IPT_UNKNOWN)
// Must close a list: it ends with LIST_END. Ports are numbered by their PORT_START order, and the
// sub CPU maps read coins as 2 and the players as 3 and 4, so the order here is fixed.
#define PORTS_2_4                                                                                             \
    PORT_START, HI(0x01, IPT_COIN1), HI(0x02, IPT_COIN2), HI(0x04, IPT_COIN3), HI(0x08, IPT_START1),          \
        HI(0x10, IPT_START2), HI(0xE0, IPT_UNKNOWN), PLAYER(IPF_PLAYER1), PLAYER(IPF_PLAYER2), LIST_END

}  // namespace

// Also used by the S.R.D. Mission, Air Wolf and Sky Wolf sets. The lists differ only in port 0,
// bits 0x08, 0x10 and 0x20.
const InputPortTemplate input_ports_sonofphx[] = {
    PORT_START, LIVES, SW(0x04, "Unknown", "On"), SW(0x08, "Slow Motion", "On"),
    label(0x10, 0x10, "Invulnerability", IPF_CHEAT_ONLY), choice(0x10, "Off"), choice(0x00, "On"),
    SW(0x20, "Sound Test", "On"), CABINET_FREEZE, PORT1, PORTS_2_4,
};

const InputPortTemplate input_ports_gyrodine[] = {
    PORT_START, LIVES, SW(0x04, "Unknown", "On"), SW(0x08, "Unknown", "On"), label(0x10, 0x10, "Difficulty"),
    choice(0x10, "Easy"), choice(0x00, "Hard"), SW(0x20, "Unknown", "On"), CABINET_FREEZE, PORT1, PORTS_2_4,
};

const InputPortTemplate input_ports_flashgal[] = {
    PORT_START, LIVES, SW(0x04, "Unknown", "On"), SW(0x08, "Slow Motion", "On"), SW(0x10, "Unknown", "On"),
    SW(0x20, "Sound Test", "On"), CABINET_FREEZE, PORT1, PORTS_2_4,
};

MachineDescription machine_gyrodine = make_machine(Board::gyrodine);
MachineDescription machine_sonofphx = make_machine(Board::sonofphx);
MachineDescription machine_flashgal = make_machine(Board::flashgal);
MachineDescription machine_srdmissn = make_machine(Board::srdmissn);

namespace {

// g must be a string literal, because the file names come from joining adjacent literals:
// "gyrodine" ".81.0" becomes "gyrodine.81.0". Each region takes one file; the CPU regions span the
// full 64 KB address space with only the lower half loaded.
#define KYUGO_SET(g)                                                                                          \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0, 0x8000, 0), ROM_REGION(0x10000, MEMREGION_CPU2), \
        ROM_LOAD(g ".82.0", 0, 0x8000, 0), ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE),             \
        ROM_LOAD(g ".89.0", 0, 0x1000, 0), ROM_REGION(0x18000, MEMREGION_GFX2 | MEMREGION_DISPOSE),            \
        ROM_LOAD(g ".8a.0", 0, 0x18000, 0), ROM_REGION(0x6000, MEMREGION_GFX3 | MEMREGION_DISPOSE),            \
        ROM_LOAD(g ".8b.0", 0, 0x6000, 0), ROM_REGION(0x340, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0, 0x340, 0), \
        ROM_LIST_END()

const RomModule rom_gyrodine[] = {KYUGO_SET("gyrodine")};
const RomModule rom_sonofphx[] = {KYUGO_SET("sonofphx")};
const RomModule rom_repulse[] = {KYUGO_SET("repulse")};
const RomModule rom_99lstwar[] = {KYUGO_SET("99lstwar")};
const RomModule rom_99lstwra[] = {KYUGO_SET("99lstwra")};
const RomModule rom_flashgal[] = {KYUGO_SET("flashgal")};
const RomModule rom_srdmissn[] = {KYUGO_SET("srdmissn")};
const RomModule rom_airwolf[] = {KYUGO_SET("airwolf")};
const RomModule rom_skywolf[] = {KYUGO_SET("skywolf")};
const RomModule rom_skywolf2[] = {KYUGO_SET("skywolf2")};

}  // namespace

// Without extern, a const object at namespace scope would be local to this file. The closing 5 is
// the orientation, x and y swapped and then x flipped; 0 leaves the picture as drawn.
extern const GameEntry driver_gyrodine = {"kyugo", &driver_root, "gyrodine", "Gyrodine", "1984", "Taito Corporation",
                                          &machine_gyrodine, input_ports_gyrodine, nullptr, rom_gyrodine, 5};
extern const GameEntry driver_sonofphx = {"kyugo", &driver_root, "sonofphx", "Son of Phoenix", "1985",
                                          "Associated Overseas MFR, Inc", &machine_sonofphx, input_ports_sonofphx,
                                          nullptr, rom_sonofphx, 5};
// A clone names its parent in the second field and shares the parent's machine and inputs; only
// its ROM list differs.
extern const GameEntry driver_repulse = {"kyugo", &driver_sonofphx, "repulse", "Repulse", "1985", "Sega",
                                         &machine_sonofphx, input_ports_sonofphx, nullptr, rom_repulse, 5};
extern const GameEntry driver_99lstwar = {"kyugo", &driver_sonofphx, "99lstwar", "'99 The Last War", "1985", "Proma",
                                          &machine_sonofphx, input_ports_sonofphx, nullptr, rom_99lstwar, 5};
extern const GameEntry driver_99lstwra = {"kyugo", &driver_sonofphx, "99lstwra", "'99 The Last War (alternate)",
                                          "1985", "Proma", &machine_sonofphx, input_ports_sonofphx, nullptr,
                                          rom_99lstwra, 5};
extern const GameEntry driver_flashgal = {"kyugo", &driver_root, "flashgal", "Flash Gal", "1985", "Sega",
                                          &machine_flashgal, input_ports_flashgal, nullptr, rom_flashgal, 0};
extern const GameEntry driver_srdmissn = {"kyugo", &driver_root, "srdmissn", "S.R.D. Mission", "1986",
                                          "Taito Corporation", &machine_srdmissn, input_ports_sonofphx, nullptr,
                                          rom_srdmissn, 5};
// Runs on the S.R.D. Mission machine but is a parent in its own right, with an unrotated screen.
extern const GameEntry driver_airwolf = {"kyugo", &driver_root, "airwolf", "Air Wolf", "1987", "Kyugo",
                                         &machine_srdmissn, input_ports_sonofphx, nullptr, rom_airwolf, 0};
extern const GameEntry driver_skywolf = {"kyugo", &driver_airwolf, "skywolf", "Sky Wolf (set 1)", "1987", "bootleg",
                                         &machine_srdmissn, input_ports_sonofphx, nullptr, rom_skywolf, 0};
extern const GameEntry driver_skywolf2 = {"kyugo", &driver_airwolf, "skywolf2", "Sky Wolf (set 2)", "1987",
                                          "bootleg", &machine_srdmissn, input_ports_sonofphx, nullptr, rom_skywolf2, 0};
