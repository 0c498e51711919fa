// The Slap Fight and Tiger Heli boards (1985-1986): a main Z80 with the
// video and a sub Z80 that reads the controls through two AY-3-8910s and
// plays the sound, sharing 16 bytes of RAM. Twelve sets. No names or
// checksums are known for the files: each is named <game>.<region>.<n> and
// checked by its length.
#include "drivers/slapfght.h"

#include "boardvideo/slapfght.h"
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

// Describes three variants of a two-Z80 board and the twelve game sets that run on them. The main
// Z80 draws and holds or releases the sub Z80 through output ports; the sub reads the four input
// ports through the two sound chips and passes data over the 16 shared bytes at 0xC800. The maps,
// layouts and port lists are assembled from macros so that the variants differ only where the
// boards do. make_machine picks the pieces by Board, and each game entry joins one of the three
// machines with an input list and a ROM list.
enum class Board { tigerh, slapfigh, slapbtuk };

// Program ROM is fixed over the whole of 0x0000-0xBFFF, so this board needs no banking. The 16
// shared bytes are cut out of the RAM around them because they go through a handler.
const ReadRange tigerh_readmem[] = {{0x0000, 0xBFFF, MAP_ROM}, {0xC000, 0xC7FF, MAP_RAM},
                                    {0xC800, 0xC80F, slapfght_sharedram_r}, {0xC810, 0xCFFF, MAP_RAM},
                                    {0xD000, 0xDFFF, MAP_RAM}, {0xF000, 0xFFFF, MAP_RAM}, {}};
// Here 0x8000-0xBFFF is a 16 KB window on banked ROM, switched by output ports 0x08 and 0x09. The
// RAM row reaches 0xE7FF and so also makes sprite RAM readable.
const ReadRange slapfigh_readmem[] = {{0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0xBFFF, MAP_BANK1},
                                      {0xC000, 0xC7FF, MAP_RAM}, {0xC800, 0xC80F, slapfght_sharedram_r},
                                      {0xC810, 0xCFFF, MAP_RAM}, {0xD000, 0xE7FF, MAP_RAM},
                                      {0xF000, 0xFFFF, MAP_RAM}, {}};
// The rows common to both write maps. Besides mapping the memory they hand its start to the video
// code, and to the shared-RAM handlers: slapfght_sharedram is set from this map only, though both
// CPUs use the handlers. A map that leaves this macro out would leave those pointers unset.
#define MAIN_WRITES                                                                                           \
    {0x0000, 0xBFFF, MAP_ROM}, {0xC000, 0xC7FF, MAP_RAM}, {0xC800, 0xC80F, slapfght_sharedram_w, &slapfght_sharedram}, \
        {0xC810, 0xCFFF, MAP_RAM}, {0xD000, 0xD7FF, generic_videoram_w, &videoram, &videoram_size},            \
        {0xD800, 0xDFFF, generic_colorram_w, &colorram}, {0xE000, 0xE7FF, MAP_RAM, &spriteram, &spriteram_size}
// Characters and their colours are two blocks of 0x800 bytes; the colour byte of a cell lies 0x800
// above its character.
#define TEXT_WRITES {0xF000, 0xF7FF, MAP_RAM, &slapfght_textram}, {0xF800, 0xFFFF, MAP_RAM, &slapfght_textcolorram}
// The scroll registers are plain RAM bytes that the video code reads through pointers, so a write
// takes effect without a handler.
const WriteRange main_writemem[] = {MAIN_WRITES,
                                    {0xE800, 0xE800, MAP_RAM, &slapfght_scroll_lo},
                                    {0xE801, 0xE801, MAP_RAM, &slapfght_scroll_hi},
                                    {0xE802, 0xE802, MAP_RAM, &slapfght_scroll_y},
                                    TEXT_WRITES,
                                    {}};
// The English bootleg has its scroll bytes at other addresses: high at 0xE800 and low at 0xE803.
// Pointing the same three variables at them lets the drawing code stay the same for all boards.
const WriteRange uk_writemem[] = {MAIN_WRITES,
                                  {0xE800, 0xE800, MAP_RAM, &slapfght_scroll_hi},
                                  {0xE802, 0xE802, MAP_RAM, &slapfght_scroll_y},
                                  {0xE803, 0xE803, MAP_RAM, &slapfght_scroll_lo},
                                  TEXT_WRITES,
                                  {}};

// Each action has its own port number: 0x00 holds the sub CPU in reset, 0x01 lets it run, 0x06
// turns the main CPU's interrupt off and 0x07 turns it on.
#define CONTROL_PORTS                                                                                         \
    {0x00, 0x00, slapfght_reset_sub_w}, {0x01, 0x01, slapfght_release_sub_w},                                \
        {0x06, 0x06, slapfght_irq_disable_w}, {0x07, 0x07, slapfght_irq_enable_w}
const PortWriteRange tigerh_writeport[] = {CONTROL_PORTS, {}};
// The two added ports choose which half of the banked file shows at 0x8000. Tiger Heli does
// without them, as its ROM is not banked.
const PortWriteRange slapfigh_writeport[] = {CONTROL_PORTS, {0x08, 0x08, slapfght_bank0_w},
                                             {0x09, 0x09, slapfght_bank1_w}, {}};

// The chips are read at 0xA081 and 0xA091, but their register number is set at 0xA080 and 0xA090
// in the write map, so the program selects a register first and reads after. RAM from 0xC810 up
// belongs to this CPU alone; only the 16 bytes below it are shared.
const ReadRange sub_readmem[] = {{0x0000, 0x1FFF, MAP_ROM}, {0xA081, 0xA081, AY8910_data_0_r},
                                 {0xA091, 0xA091, AY8910_data_1_r}, {0xC800, 0xC80F, slapfght_sharedram_r},
                                 {0xC810, 0xCFFF, MAP_RAM}, {}};
// Each sound chip has an address port and, two bytes higher, a data port. The shared-RAM row
// carries no pointer because the main CPU's map supplies it.
const WriteRange sub_writemem[] = {{0x0000, 0x1FFF, MAP_ROM},
                                   {0xA080, 0xA080, AY8910_address_0_w},
                                   {0xA082, 0xA082, AY8910_data_0_w},
                                   {0xA090, 0xA090, AY8910_address_1_w},
                                   {0xA092, 0xA092, AY8910_data_1_w},
                                   {0xA0E0, 0xA0E0, slapfght_sound_nmi_enable_w},
                                   {0xC800, 0xC80F, slapfght_sharedram_w},
                                   {0xC810, 0xCFFF, MAP_RAM},
                                   {}};

// Planes in the region's quarters (`quarter` bits apart).
constexpr GraphicsLayout layout(int size, uint32_t total, int planes, uint32_t quarter) {
    GraphicsLayout l;
    l.width = uint32_t(size), l.height = uint32_t(size), l.total = total, l.planes = uint32_t(planes);
    // The distance between planes is the size of one file in bits, so each plane is read from a
    // file of its own. With a quarter of 0x20000, plane 3 starts at bit 0x60000, which is byte
    // 0xC000.
    for (int p = 0; p < planes; p++) l.planeoffset[p] = uint32_t(p) * quarter;
    // A row takes as many bits as the picture is wide: 8 bits for characters and tiles, 16 for
    // sprites. Row 3 of a sprite therefore starts at bit 48.
    for (uint32_t i = 0; i < uint32_t(size); i++) l.xoffset[i] = i, l.yoffset[i] = uint32_t(size) * i;
    l.charincrement = uint32_t(size * size);
    return l;
}
// The total and the plane distance depend on each other: 1024 characters of 8 bytes fill 0x2000
// bytes, or 0x10000 bits, one file. The region holds two files, one for each of the two planes.
constexpr GraphicsLayout text_l = layout(8, 1024, 2, 0x10000);
// 2048 tiles of 8 bytes fill one 0x4000-byte file, as do 512 sprites of 32 bytes below. The Slap
// Fight layouts have twice the count and twice the distance because their files are 0x8000 bytes.
constexpr GraphicsLayout tigerh_tiles = layout(8, 2048, 4, 0x20000);
constexpr GraphicsLayout slapfigh_tiles = layout(8, 4096, 4, 0x40000);
constexpr GraphicsLayout tigerh_sprites = layout(16, 512, 4, 0x20000);
constexpr GraphicsLayout slapfigh_sprites = layout(16, 1024, 4, 0x40000);
// All three sets start at colour 0 and span the whole table: 64 codes of 4 colours for text, 16
// codes of 16 for tiles and sprites, 256 entries either way.
const GraphicsDecodeEntry tigerh_gfx[] = {{MEMREGION_GFX1, 0, &text_l, 0, 64},
                                          {MEMREGION_GFX2, 0, &tigerh_tiles, 0, 16},
                                          {MEMREGION_GFX3, 0, &tigerh_sprites, 0, 16},
                                          {}};
// Differs from the Tiger Heli list only in the larger tile and sprite layouts; the place and
// colours of each set must stay the same, since both boards share one drawing function.
const GraphicsDecodeEntry slapfigh_gfx[] = {{MEMREGION_GFX1, 0, &text_l, 0, 64},
                                            {MEMREGION_GFX2, 0, &slapfigh_tiles, 0, 16},
                                            {MEMREGION_GFX3, 0, &slapfigh_sprites, 0, 16},
                                            {}};

// The first pair of readers serves port A of chips 0 and 1, the second pair port B. So chip 0
// delivers input ports 0 and 1 (sticks, then buttons and coins), and chip 1 delivers ports 2 and 3
// (the switches).
const AY8910Config ay8910_interface = {2,  1500000, {25, 25}, {read_input_port_0_r, read_input_port_2_r},
                                       {read_input_port_1_r, read_input_port_3_r}, {}, {}};

constexpr MachineDescription make_machine(Board b) {
    MachineDescription m;
    // Tiger Heli has its own read map, output ports, graphics and sub CPU interrupts. The English
    // bootleg differs from Slap Fight only in its write map, which is why that choice is tested
    // separately below.
    const bool tiger = b == Board::tigerh;
    // The main CPU is offered one IRQ a frame.
    m.cpu[0] = CpuSlot{CPU_Z80, 6000000, tiger ? tigerh_readmem : slapfigh_readmem,
                       b == Board::slapbtuk ? uk_writemem : main_writemem, nullptr,
                       tiger ? tigerh_writeport : slapfigh_writeport, interrupt_gen_irq, 1, nullptr, 0, nullptr};
    // Tiger Heli's sub CPU gets 6 NMIs in each frame, 360 a second, with no condition. On the
    // other boards slapfght_sound_interrupt is called 3 times a frame and decides; its enable is
    // what the sub CPU writes at 0xA0E0.
    m.cpu[1] = CpuSlot{CPU_Z80, 6000000, sub_readmem, sub_writemem, nullptr, nullptr,
                       tiger ? interrupt_gen_nmi : slapfght_sound_interrupt, tiger ? 6 : 3, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 5000;
    // The CPUs alternate in turns of 6000000 / 60 / 10 = 10000 cycles. This sets how soon one sees
    // what the other put in shared RAM, so a lower number slows their exchange.
    m.cpu_slices_per_frame = 10;
    m.init_machine = slapfght_machine_init;
    m.screen_width = 512;
    m.screen_height = 256;
    // Shows 280 by 240 pixels of the larger bitmap, with both ends counted: 8 to 287 across and 16
    // to 255 down.
    m.visible_area = {8, 287, 16, 255};
    m.gfxdecodeinfo = tiger ? tigerh_gfx : slapfigh_gfx;
    m.total_colors = 256;
    // Has to cover the 256 entries that every graphics set addresses.
    m.color_table_len = 256;
    m.vh_init_palette = slapfght_palette_from_prom;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = slapfght_draw_screen;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    return m;
}

using namespace port_templates;

// An active-low input: the default equals the mask, so the bit reads 1 at rest and 0 while
// pressed.
#define LO(m, t) bit(m, m, t)
// Here the set bit means on, and it is the default. The Get Star list has unknown switches that
// run the other way, so it spells them out instead of using this.
#define SW(m, name) label(m, m, name), choice(0x00, "Off"), choice(m, "On")
// The directions run up, down, right, left from the lowest bit. Slap Fight uses this port too, but
// Get Star swaps the middle two and has its own.
#define PORT0_TIGER                                                                                           \
    PORT_START, LO(0x01, IPT_JOYSTICK_UP), LO(0x02, IPT_JOYSTICK_DOWN), LO(0x04, IPT_JOYSTICK_RIGHT),        \
        LO(0x08, IPT_JOYSTICK_LEFT), LO(0x10, IPT_JOYSTICK_UP | IPF_PLAYER2),                                 \
        LO(0x20, IPT_JOYSTICK_DOWN | IPF_PLAYER2), LO(0x40, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),                \
        LO(0x80, IPT_JOYSTICK_LEFT | IPF_PLAYER2)
// The upper half of port 1, the same in all three lists; the lower half holds the buttons, whose
// order varies.
#define PORT1_REST LO(0x10, IPT_START1), LO(0x20, IPT_START2), LO(0x40, IPT_COIN1), LO(0x80, IPT_COIN2)
// Button 2 is in the lower bit of each player's pair, the reverse of Tiger Heli.
#define PORT1_SLAP                                                                                            \
    PORT_START, LO(0x01, IPT_BUTTON2), LO(0x02, IPT_BUTTON1), LO(0x04, IPT_BUTTON2 | IPF_PLAYER2),            \
        LO(0x08, IPT_BUTTON1 | IPF_PLAYER2), PORT1_REST
// Bits 0-6 are common to Tiger Heli and Get Star; the caller supplies the label for bit 7. The
// commas inside label(...) are protected by its parentheses, so it counts as one argument. The
// choices for that label have to follow directly after the macro call in the list.
#define TIGER_PORT2(bit7)                                                                                     \
    PORT_START, label(0x07, 0x07, "Coinage"), choice(0x01, "3 Coins/1 Credit"), choice(0x04, "2 Coins/1 Credit"), \
        choice(0x07, "1 Coin/1 Credit"), choice(0x03, "2 Coins/3 Credits"), choice(0x06, "1 Coin/2 Credits"),     \
        choice(0x05, "1 Coin/3 Credits"), choice(0x00, "Free Play"), label(0x08, 0x08, "Demo Sounds"),            \
        choice(0x00, "Off"), choice(0x08, "On"), label(0x10, 0x00, "Cabinet"), choice(0x00, "Upright"),           \
        choice(0x10, "Cocktail"), label(0x20, 0x20, "Flip Screen"), choice(0x20, "Off"), choice(0x00, "On"),      \
        label(0x40, 0x40, "Dipswitch Test", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x40, "Off"),          \
        choice(0x00, "On"), bit7

}  // namespace

// The four ports must keep this order, because the sound chips' readers fetch them by number. The
// values for Lives do not follow the count: 0x03, the default, means 3 lives and 0x02 means 5.
const InputPortTemplate input_ports_tigerh[] = {
    PORT0_TIGER,
    PORT_START, LO(0x01, IPT_BUTTON1), LO(0x02, IPT_BUTTON2), LO(0x04, IPT_BUTTON1 | IPF_PLAYER2),
    LO(0x08, IPT_BUTTON2 | IPF_PLAYER2), PORT1_REST,
    TIGER_PORT2(label(0x80, 0x80, "Player Speed")), choice(0x80, "Normal"), choice(0x00, "Fast"),
    PORT_START, label(0x03, 0x03, "Lives"), choice(0x01, "1"), choice(0x00, "2"), choice(0x03, "3"), choice(0x02, "5"),
    label(0x0C, 0x0C, "Difficulty"), choice(0x0C, "Easy"), choice(0x08, "Medium"), choice(0x04, "Hard"),
    choice(0x00, "Hardest"), label(0x10, 0x10, "Bonus Life"), choice(0x10, "20000 80000"), choice(0x00, "50000 120000"),
    SW(0x20, "Unknown"), SW(0x40, "Unknown"), SW(0x80, "Unknown"), LIST_END,
};

// The two coin slots have two bits each here, while Tiger Heli has one coinage setting of three
// bits. Difficulty also uses other values: its default 0xC0 is Medium, not Easy.
const InputPortTemplate input_ports_slapfigh[] = {
    PORT0_TIGER,
    PORT1_SLAP,
    PORT_START, label(0x03, 0x03, "Coin B"), choice(0x02, "2 Coins/1 Credit"), choice(0x03, "1 Coin/1 Credit"),
    choice(0x00, "2 Coins/3 Credits"), choice(0x01, "1 Coin/2 Credits"), label(0x0C, 0x0C, "Coin A"),
    choice(0x08, "2 Coins/1 Credit"), choice(0x0C, "1 Coin/1 Credit"), choice(0x00, "2 Coins/3 Credits"),
    choice(0x04, "1 Coin/2 Credits"), label(0x10, 0x10, "Demo Sounds"), choice(0x00, "Off"), choice(0x10, "On"),
    label(0x20, 0x20, "Screen Test", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F1), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x40, "Flip Screen"), choice(0x40, "Off"), choice(0x00, "On"), label(0x80, 0x00, "Cabinet"),
    choice(0x00, "Upright"), choice(0x80, "Cocktail"),
    PORT_START, SW(0x01, "Unknown"), label(0x02, 0x02, "Dipswitch Test", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2),
    choice(0x02, "Off"), choice(0x00, "On"), label(0x0C, 0x0C, "Lives"), choice(0x08, "1"), choice(0x00, "2"),
    choice(0x0C, "3"), choice(0x04, "5"), label(0x30, 0x30, "Bonus Life"), choice(0x30, "30000 100000"),
    choice(0x10, "50000 200000"), choice(0x20, "50000"), choice(0x00, "100000"), label(0xC0, 0xC0, "Difficulty"),
    choice(0x40, "Easy"), choice(0xC0, "Medium"), choice(0x80, "Hard"), choice(0x00, "Hardest"), LIST_END,
};

// Lives defaults to 0x02, which is 3 lives; the all-ones value 0x03 is the endless setting and is
// offered only as a cheat. Difficulty follows the values of Tiger Heli, not those of Slap Fight.
const InputPortTemplate input_ports_getstar[] = {
    PORT_START, LO(0x01, IPT_JOYSTICK_UP), LO(0x02, IPT_JOYSTICK_RIGHT), LO(0x04, IPT_JOYSTICK_DOWN),
    LO(0x08, IPT_JOYSTICK_LEFT), LO(0x10, IPT_JOYSTICK_UP | IPF_PLAYER2), LO(0x20, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    LO(0x40, IPT_JOYSTICK_DOWN | IPF_PLAYER2), LO(0x80, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    PORT1_SLAP,
    TIGER_PORT2(label(0x80, 0x80, "Unknown")), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START, label(0x03, 0x02, "Lives"), choice(0x02, "3"), choice(0x01, "4"), choice(0x00, "5"),
    choice(0x03, "Infinite", IPF_CHEAT_ONLY), label(0x0C, 0x0C, "Difficulty"), choice(0x0C, "Easy"),
    choice(0x08, "Medium"), choice(0x04, "Hard"), choice(0x00, "Hardest"), label(0x10, 0x10, "Bonus Life"),
    choice(0x10, "30000 100000"), choice(0x00, "50000 150000"), label(0x20, 0x20, "Unknown"), choice(0x20, "Off"),
    choice(0x00, "On"), label(0x40, 0x40, "Unknown"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Unknown"), choice(0x80, "Off"), choice(0x00, "On"), LIST_END,
};

// Three machines serve all twelve sets; sets that share one differ only in ROMs, inputs and flags.
MachineDescription machine_tigerh = make_machine(Board::tigerh);
MachineDescription machine_slapfigh = make_machine(Board::slapfigh);
MachineDescription machine_slapbtuk = make_machine(Board::slapbtuk);

namespace {

// The argument g must be a string literal, since the file names are made by joining literals.
// gfx_file is the size of one graphics file: with 0x4000 the tile region is 0x10000 bytes and its
// files start at 0, 0x4000, 0x8000 and 0xC000. These offsets have to agree with the plane distance
// in the layouts.
#define CPU2_AND_GFX(g, gfx_file)                                                                        \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0, 0x2000, 0),                                   \
        ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0, 0x2000, 0),             \
        ROM_LOAD(g ".89.1", 0x2000, 0x2000, 0), ROM_REGION(4 * (gfx_file), MEMREGION_GFX2 | MEMREGION_DISPOSE), \
        ROM_LOAD(g ".8a.0", 0, gfx_file, 0), ROM_LOAD(g ".8a.1", gfx_file, gfx_file, 0),                        \
        ROM_LOAD(g ".8a.2", 2 * (gfx_file), gfx_file, 0), ROM_LOAD(g ".8a.3", 3 * (gfx_file), gfx_file, 0),      \
        ROM_REGION(4 * (gfx_file), MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD(g ".8b.0", 0, gfx_file, 0),    \
        ROM_LOAD(g ".8b.1", gfx_file, gfx_file, 0), ROM_LOAD(g ".8b.2", 2 * (gfx_file), gfx_file, 0),            \
        ROM_LOAD(g ".8b.3", 3 * (gfx_file), gfx_file, 0), ROM_REGION(0x300, MEMREGION_PROMS),                   \
        ROM_LOAD(g ".91.0", 0, 0x100, 0), ROM_LOAD(g ".91.1", 0x100, 0x100, 0),                                 \
        ROM_LOAD(g ".91.2", 0x200, 0x100, 0)
// The microcontroller some sets carry: no CPU runs it.
#define MCU(g) ROM_REGION(0x800, MEMREGION_CPU3), ROM_LOAD(g ".83.0", 0, 0x800, 0)
// Three files of 0x4000 bytes fill 0x0000-0xBFFF without a gap, matching the fixed ROM range of
// the Tiger Heli read map.
#define TIGER_SET(g)                                                                                     \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0, 0x4000, 0), ROM_LOAD(g ".81.1", 0x4000, 0x4000, 0), \
        ROM_LOAD(g ".81.2", 0x8000, 0x4000, 0), CPU2_AND_GFX(g, 0x4000)
// The first file is the fixed ROM at 0x0000. The second goes to 0x10000, outside the 64 KB address
// space, and its 0x8000 bytes are the two 16 KB banks seen at 0x8000-0xBFFF.
#define SLAP_SET(g)                                                                                      \
    ROM_REGION(0x18000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0, 0x8000, 0),                                   \
        ROM_LOAD(g ".81.1", 0x10000, 0x8000, 0), CPU2_AND_GFX(g, 0x8000)

const RomModule rom_tigerh[] = {TIGER_SET("tigerh"), MCU("tigerh"), ROM_LIST_END()};
const RomModule rom_tigerh2[] = {TIGER_SET("tigerh2"), MCU("tigerh2"), ROM_LIST_END()};
const RomModule rom_tigerhj[] = {TIGER_SET("tigerhj"), MCU("tigerhj"), ROM_LIST_END()};
// The bootleg sets have no microcontroller file, so their lists leave out MCU.
const RomModule rom_tigerhb1[] = {TIGER_SET("tigerhb1"), ROM_LIST_END()};
const RomModule rom_tigerhb2[] = {TIGER_SET("tigerhb2"), ROM_LIST_END()};
const RomModule rom_slapfigh[] = {SLAP_SET("slapfigh"), MCU("slapfigh"), ROM_LIST_END()};
const RomModule rom_slapbtjp[] = {SLAP_SET("slapbtjp"), ROM_LIST_END()};
const RomModule rom_slapbtuk[] = {SLAP_SET("slapbtuk"), ROM_LIST_END()};
const RomModule rom_alcon[] = {SLAP_SET("alcon"), MCU("alcon"), ROM_LIST_END()};
const RomModule rom_getstar[] = {SLAP_SET("getstar"), MCU("getstar"), ROM_LIST_END()};
const RomModule rom_getstarj[] = {SLAP_SET("getstarj"), MCU("getstarj"), ROM_LIST_END()};
const RomModule rom_getstarb[] = {SLAP_SET("getstarb"), ROM_LIST_END()};

}  // namespace

constexpr uint32_t LEFT = 6;
// Used for the sets whose ROM list includes the microcontroller: its program is loaded, but the
// machine has no CPU slot to run it.
constexpr uint32_t BROKEN = LEFT | GAME_BROKEN | GAME_NO_COCKTAIL_FLIP;
// The bootlegs of Tiger Heli and Slap Fight do without that chip, so they are not marked broken.
constexpr uint32_t WORKING = LEFT | GAME_NO_COCKTAIL_FLIP;

extern const GameEntry driver_tigerh = {"slapfght", &driver_root, "tigerh", "Tiger Heli (set 1)", "1985", "Taito",
                                        &machine_tigerh, input_ports_tigerh, nullptr, rom_tigerh, BROKEN};
// The second field names the parent set. A clone has its own ROM list but shares its parent's
// inputs and, in this family, its machine too.
extern const GameEntry driver_tigerh2 = {"slapfght", &driver_tigerh, "tigerh2", "Tiger Heli (set 2)", "1985", "Taito",
                                         &machine_tigerh, input_ports_tigerh, nullptr, rom_tigerh2, BROKEN};
extern const GameEntry driver_tigerhj = {"slapfght", &driver_tigerh, "tigerhj", "Tiger Heli (Japan)", "1985", "Taito",
                                         &machine_tigerh, input_ports_tigerh, nullptr, rom_tigerhj, BROKEN};
extern const GameEntry driver_tigerhb1 = {"slapfght", &driver_tigerh, "tigerhb1", "Tiger Heli (bootleg 1)", "1985",
                                          "bootleg", &machine_tigerh, input_ports_tigerh, nullptr, rom_tigerhb1,
                                          WORKING};
extern const GameEntry driver_tigerhb2 = {"slapfght", &driver_tigerh, "tigerhb2", "Tiger Heli (bootleg 2)", "1985",
                                          "bootleg", &machine_tigerh, input_ports_tigerh, nullptr, rom_tigerhb2,
                                          WORKING};
extern const GameEntry driver_slapfigh = {"slapfght", &driver_root, "slapfigh", "Slap Fight", "1986", "Taito",
                                          &machine_slapfigh, input_ports_slapfigh, nullptr, rom_slapfigh, BROKEN};
extern const GameEntry driver_slapbtjp = {"slapfght", &driver_slapfigh, "slapbtjp", "Slap Fight (Japan bootleg)",
                                          "1986", "bootleg", &machine_slapfigh, input_ports_slapfigh, nullptr,
                                          rom_slapbtjp, WORKING};
// The one clone with a machine of its own, needed for its different scroll addresses.
extern const GameEntry driver_slapbtuk = {"slapfght", &driver_slapfigh, "slapbtuk", "Slap Fight (English bootleg)",
                                          "1986", "bootleg", &machine_slapbtuk, input_ports_slapfigh, nullptr,
                                          rom_slapbtuk, WORKING};
extern const GameEntry driver_alcon = {"slapfght", &driver_slapfigh, "alcon", "Alcon", "1986", "<unknown>",
                                       &machine_slapfigh, input_ports_slapfigh, nullptr, rom_alcon, BROKEN};
// Runs on the Slap Fight machine with its own input list. The flags are written out because the
// Get Star sets do not take LEFT, which is part of both constants above.
extern const GameEntry driver_getstar = {"slapfght", &driver_root, "getstar", "Guardian", "1986", "Taito",
                                         &machine_slapfigh, input_ports_getstar, nullptr, rom_getstar,
                                         GAME_BROKEN | GAME_NO_COCKTAIL_FLIP};
extern const GameEntry driver_getstarj = {"slapfght", &driver_getstar, "getstarj", "Get Star (Japan)", "1986", "Taito",
                                          &machine_slapfigh, input_ports_getstar, nullptr, rom_getstarj,
                                          GAME_BROKEN | GAME_NO_COCKTAIL_FLIP};
// As with the other bootlegs there is no microcontroller, hence no GAME_BROKEN.
extern const GameEntry driver_getstarb = {"slapfght", &driver_getstar, "getstarb", "Get Star (bootleg)", "1986",
                                          "bootleg", &machine_slapfigh, input_ports_getstar, nullptr, rom_getstarb,
                                          GAME_NO_COCKTAIL_FLIP};
