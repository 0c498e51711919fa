// Mappy board (Mappy, Dig Dug II, Motos, Tower of Druaga): two M6809s
// sharing 1 KB, two register-8 I/O chips with each game's answers, a
// vertically scrolling character playfield with fixed side columns, doubled
// 4-bit sprites and the Namco 8-voice wavetable sound. Game entries, machine
// descriptions, maps, graphics, ROM lists and input ports.
#include "boardlogic/mappy.h"
#include "boardvideo/mappy.h"
#include "boardvideo/namco_layouts.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/namco.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

namespace {

// Narrow ranges come before the wide RAM range that also contains them, so a read at 0x4805 meets
// chip1 and not plain RAM. Moving the 0x0000 entry to the front would let RAM claim the I/O chip
// addresses. The ROM range must begin one byte after ram_end, and the empty entry closes the
// table.
#define MAPPY_READMEM(name, ram_end, rom_start, chip1, chip2)                                          \
    const ReadRange name[] = {                                                                         \
        {0x4040, 0x43FF, MAP_RAM}, {0x4800, 0x480F, chip1},   {0x4810, 0x481F, chip2},                 \
        {0x0000, ram_end, MAP_RAM}, {rom_start, 0xFFFF, MAP_ROM}, {},                                  \
    };
// The RAM/ROM border follows the program ROM sizes: Mappy loads three 8 KB ROMs from 0xA000, while
// the other games load two 16 KB ROMs from 0x8000. Change a border here only together with the
// matching load offsets in the ROM list.
MAPPY_READMEM(mappy_readmem_cpu0, 0x9FFF, 0xA000, mappy_chip1_r, mappy_chip2_r)
MAPPY_READMEM(digdug2_readmem_cpu0, 0x7FFF, 0x8000, digdug2_chip1_r, digdug2_chip2_r)
MAPPY_READMEM(motos_readmem_cpu0, 0x7FFF, 0x8000, motos_chip1_r, motos_chip2_r)
MAPPY_READMEM(todruaga_readmem_cpu0, 0x7FFF, 0x8000, todruaga_chip1_r, todruaga_chip2_r)
#undef MAPPY_READMEM

const WriteRange mappy_writemem_cpu0[] = {
    {0x1000, 0x177F, MAP_RAM},
    {0x1800, 0x1F7F, MAP_RAM},
    {0x2000, 0x277F, MAP_RAM},
    {0x4040, 0x43FF, MAP_RAM, &mappy_sharedram},
    {0x4820, 0x4BFF, MAP_RAM},
    {0x0000, 0x07FF, mappy_videoram_w, &videoram, &videoram_size},
    {0x0800, 0x0FFF, mappy_colorram_w, &colorram},
    {0x1780, 0x17FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x1F80, 0x1FFF, MAP_RAM, &mappy_spriteram2},
    {0x2780, 0x27FF, MAP_RAM, &mappy_spriteram3},
    {0x3800, 0x3FFF, mappy_scroll_w},
    {0x4800, 0x480F, MAP_RAM, &mappy_customio_1},
    {0x4810, 0x481F, MAP_RAM, &mappy_customio_2},
    {0x5002, 0x5003, mappy_cpu0_irq_enable_w},
    {0x5004, 0x5005, mappy_flip_w},
    {0x5008, 0x5008, mappy_io_off_w},
    {0x5009, 0x5009, mappy_io_on_w},
    {0x500A, 0x500B, mappy_cpu1_halt_w},
    {0x8000, 0x8000, MAP_NOP},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The second CPU reaches the shared RAM at 0x0040-0x03FF, which the first CPU addresses at
// 0x4040-0x43FF, so 0x0040 here pairs with 0x4040 there. Addresses 0x0000-0x003F are left out
// because this CPU's write map gives them to the sound registers; the shared window starts just
// above.
#define MAPPY_READMEM_CPU1(name, shared)                                                               \
    const ReadRange name[] = {{0xE000, 0xFFFF, MAP_ROM}, {0x0040, 0x03FF, shared}, {}};
// Only the shared RAM read handler differs between these maps. Mappy and Dig Dug II have their
// own, and the plain map serves both Motos and Tower of Druaga. Writes take the same handler in
// every case, through the one write map below.
MAPPY_READMEM_CPU1(mappy_readmem_cpu1, mappy_sound_shared_ram_r)
MAPPY_READMEM_CPU1(digdug2_readmem_cpu1, digdug2_sound_shared_ram_r)
MAPPY_READMEM_CPU1(plain_readmem_cpu1, mappy_shared_ram_r)
#undef MAPPY_READMEM_CPU1

const WriteRange mappy_writemem_cpu1[] = {
    {0x0040, 0x03FF, mappy_sound_shared_ram_w},
    {0x0000, 0x003F, NAMCO_mappy_registers_w, &namco_register_base},
    {0x2000, 0x2001, mappy_cpu1_irq_enable_w},
    {0x2006, 0x2007, NAMCO_enable_by_address_w},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

// Offsets are in bits. 65536 bits are 0x2000 bytes, the size of one sprite ROM in Mappy and Tower
// of Druaga, so the first two planes come from the first ROM and the last two from the second.
// Within a byte the paired planes lie 4 bits apart.
constexpr uint32_t PLANES_A[4] = {0, 4, 65536, 65540};
// The same split for 0x4000-byte sprite ROMs, as in Dig Dug II and Motos: 131072 / 8 = 0x4000. The
// offset must equal the length given to MAPPY_REST, or the upper planes would be fetched from the
// wrong place.
constexpr uint32_t PLANES_B[4] = {0, 4, 131072, 131076};
// A character takes 128 bits, or 16 bytes, so 256 characters use exactly the 0x1000 bytes loaded
// into the first graphics region.
constexpr GraphicsLayout mappy_charlayout =
    namco_layout(8, 8, 256, 2, NAMCO_PLANES_0_4, NAMCO_SPLIT_X8, NAMCO_ROWS8, 128);
// A sprite takes 512 bits, or 64 bytes, in each ROM of the pair. 128 sprites therefore fill 0x2000
// bytes, and the count has to grow with the ROM size.
constexpr GraphicsLayout mappy_spritelayout_a =
    namco_layout(16, 16, 128, 4, PLANES_A, NAMCO_SPRITE_X16, NAMCO_ROWS8, 512);
// Twice as many sprites as the layout above: 256 * 64 bytes = 0x4000, one full ROM of the larger
// pair.
constexpr GraphicsLayout mappy_spritelayout_b =
    namco_layout(16, 16, 256, 4, PLANES_B, NAMCO_SPRITE_X16, NAMCO_ROWS8, 512);

// The last two numbers are the first colour table entry and the number of colour codes. Characters
// have 2 planes, so 64 codes * 4 pens use entries 0-255, which is why sprites start at 256. 16
// sprite codes * 16 pens then end at 511, matching the table length of 512 given to the machine.
const GraphicsDecodeEntry mappy_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &mappy_charlayout, 0, 64},
    {MEMREGION_GFX2, 0, &mappy_spritelayout_a, 256, 16},
    {},
};
// Colour use is the same as Mappy's; only the sprite layout changes, for the larger ROMs. Motos
// uses this table too.
const GraphicsDecodeEntry digdug2_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &mappy_charlayout, 0, 64},
    {MEMREGION_GFX2, 0, &mappy_spritelayout_b, 256, 16},
    {},
};
// Sprites here have 64 colour codes instead of 16: 256 + 64 * 16 = 1280 entries, so the machine
// must be given a colour table of that length. The ROMs are Mappy-sized, hence the first sprite
// layout.
const GraphicsDecodeEntry todruaga_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &mappy_charlayout, 0, 64},
    {MEMREGION_GFX2, 0, &mappy_spritelayout_a, 256, 64},
    {},
};

// One sound setup serves the four machines. It names the region holding the wave data, so a ROM
// list used with these machines has to fill MEMREGION_SOUND1.
const NamcoConfig mappy_namco_interface = {23920, 8, 100, static_cast<int32_t>(MEMREGION_SOUND1), 0};

// Takes as arguments just what differs between the games; write maps, palette setup, screen update
// and sound are common. The description keeps pointers to the read maps and graphics table, so
// those must be static tables that outlive it. colour_table and gfx have to agree: the highest
// entry a graphics set can reach must stay below colour_table.
constexpr MachineDescription make_mappy_machine(int32_t clock, const ReadRange* cpu0_reads,
                                                const ReadRange* cpu1_reads, void (*start)(),
                                                int32_t (*video_start)(), int32_t colour_table,
                                                const GraphicsDecodeEntry* gfx) {
    MachineDescription m;
    // Both CPUs run at the same clock but have separate interrupt handlers, since each has its own
    // enable address: 0x5002-0x5003 in this CPU's write map, 0x2000-0x2001 in the other's.
    m.cpu[0] = CpuSlot{CPU_M6809, clock, cpu0_reads, mappy_writemem_cpu0, nullptr, nullptr, mappy_cpu0_interrupt,
                       1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6809, clock, cpu1_reads, mappy_writemem_cpu1, nullptr, nullptr, mappy_cpu1_interrupt,
                       1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // The CPUs talk through shared RAM, so they must alternate often enough to see each other's
    // writes in time. At 60 frames per second and 100 slices, a 1,100,000 Hz CPU runs about 183
    // cycles per turn, and a 1,600,000 Hz one about 267. A lower count lengthens the delay before
    // one notices the other.
    m.cpu_slices_per_frame = 100;
    m.init_machine = start;
    m.screen_width = 36 * 8;
    m.screen_height = 28 * 8;
    // Bounds are inclusive, hence the - 1: 36 * 8 gives x from 0 to 287, and 28 * 8 gives y from 0
    // to 223.
    m.visible_area = {0, 36 * 8 - 1, 0, 28 * 8 - 1};
    m.gfxdecodeinfo = gfx;
    // The 32 colours match the 0x20 bytes of the first PROM. The PROMs loaded after it total 0x200
    // bytes, or 0x500 for Tower of Druaga, the same as the colour table lengths 512 and 1280.
    m.total_colors = 32;
    m.color_table_len = colour_table;
    m.vh_init_palette = mappy_palette_init;
    m.vh_start = video_start;
    m.vh_stop = mappy_video_stop;
    m.vh_update = mappy_video_update;
    m.sound[0] = SoundSlot{SOUND_NAMCO, &mappy_namco_interface};
    return m;
}

// Mappy runs at a lower clock than the other three machines and is the only one whose program ROM
// starts at 0xA000.
MachineDescription machine_mappy = make_mappy_machine(1100000, mappy_readmem_cpu0, mappy_readmem_cpu1,
                                                      mappy_machine_start, mappy_video_start, 512,
                                                      mappy_gfxdecodeinfo);
// Start-up and video start are shared with Mappy; the I/O chip answers, the second CPU's shared
// RAM read and the sprite size are not.
MachineDescription machine_digdug2 = make_mappy_machine(1600000, digdug2_readmem_cpu0, digdug2_readmem_cpu1,
                                                        mappy_machine_start, mappy_video_start, 512,
                                                        digdug2_gfxdecodeinfo);
// Motos has its own machine start and video start. It can borrow the Dig Dug II graphics table
// because its sprite ROMs are also 0x4000 bytes each.
MachineDescription machine_motos = make_mappy_machine(1600000, motos_readmem_cpu0, plain_readmem_cpu1,
                                                      motos_machine_start, motos_video_start, 512,
                                                      digdug2_gfxdecodeinfo);
// A separate video start goes with the 1280-entry colour table; machine start is Mappy's.
MachineDescription machine_todruaga = make_mappy_machine(1600000, todruaga_readmem_cpu0, plain_readmem_cpu1,
                                                         mappy_machine_start, todruaga_video_start, 1280,
                                                         todruaga_gfxdecodeinfo);

using namespace port_templates;

// Turns a held key into a short pulse, so that holding a coin or button key counts once. The pulse
// length travels in the same word as the input type.
constexpr uint32_t PULSE1 = IPF_IMPULSE | ipf_impulse_length(1);
// Longer pulse, used for the coin, start and button inputs of Motos.
constexpr uint32_t PULSE2 = IPF_IMPULSE | ipf_impulse_length(2);

// The setting defaults to Off, which is 0, and On sets the whole mask, so this suits single-bit
// switches whose set bit means On. Demo Sounds in Mappy is written out instead because there the
// set bit means Off.
#define OFF_ON(mask, name) label(mask, 0x00, name), choice(0x00, "Off"), choice(mask, "On")
// F2 flips the switch on each press instead of having to be held. The bit position varies: Motos
// has it at 0x80, the others at 0x08.
#define SERVICE(mask)                                                                                  \
    label(mask, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x00, "Off"), choice(mask, "On")
// Fills two neighbouring bits from one button: mask gets the pulse and mask << 1 the held level,
// with the impulse flag and its length bits (0xFF00) removed. BUTTON(0x10, ...) thus occupies 0x10
// and 0x20, and the caller must leave the upper bit free. The second entry reuses the key of the
// one before it, so the two must stay adjacent.
#define BUTTON(mask, type) bit(mask, 0x00, type), bit((mask) << 1, 0x00, (type) & ~IPF_IMPULSE & ~0xFF00u, nullptr), \
    keys(KEY_SEQ_USE_PREVIOUS, KEY_SEQ_USE_PREVIOUS)
// Bits run up, right, down, left from 0x01 to 0x08. Pass 0 for the first player or IPF_PLAYER2 for
// the second.
#define JOY4(player)                                                                                   \
    bit(0x01, 0x00, IPT_JOYSTICK_UP | IPF_FOUR_WAY | (player)),                                        \
        bit(0x02, 0x00, IPT_JOYSTICK_RIGHT | IPF_FOUR_WAY | (player)),                                 \
        bit(0x04, 0x00, IPT_JOYSTICK_DOWN | IPF_FOUR_WAY | (player)),                                  \
        bit(0x08, 0x00, IPT_JOYSTICK_LEFT | IPF_FOUR_WAY | (player))

// PORT_START opens the next port, so the order of the six ports is part of the list's meaning. The
// masks within a port add up to 0xFF without overlap; in the first, 0x07 + 0x18 + 0x20 + 0x40 +
// 0x80. Choices appear in menu order, not by value, and the second argument of label is the
// default, so Lives starts at 3 (0x00).
const InputPortTemplate input_ports_mappy[] = {
    PORT_START,
    label(0x07, 0x00, "Rank"), choice(0x00, "A"), choice(0x01, "B"), choice(0x02, "C"), choice(0x03, "D"),
    choice(0x04, "E"), choice(0x05, "F"), choice(0x06, "G"), choice(0x07, "H"),
    label(0x18, 0x00, "Coin B"), choice(0x18, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x08, "1 Coin/5 Credits"), choice(0x10, "1 Coin/7 Credits"),
    label(0x20, 0x00, "Demo Sounds"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x00, "Rack Test", IPF_CHEAT_ONLY), keys(KEYCODE_F1), choice(0x00, "Off"), choice(0x40, "On"),
    OFF_ON(0x80, "Freeze"),
    PORT_START,
    label(0x07, 0x00, "Coin A"), choice(0x06, "3 Coins/1 Credit"), choice(0x04, "2 Coins/1 Credit"),
    choice(0x07, "3 Coins/2 Credits"), choice(0x00, "1 Coin/1 Credit"), choice(0x05, "2 Coins/3 Credits"),
    choice(0x01, "1 Coin/2 Credits"), choice(0x02, "1 Coin/3 Credits"), choice(0x03, "1 Coin/6 Credits"),
    label(0x38, 0x00, "Bonus Life"), choice(0x28, "20k 70k and every 70k"), choice(0x30, "20k 80k and every 80k"),
    choice(0x08, "20k 60k"), choice(0x00, "20k 70k"), choice(0x10, "20k 80k"), choice(0x18, "30k 100k"),
    choice(0x20, "20k"), choice(0x38, "None"),
    label(0xC0, 0x00, "Lives"), choice(0x80, "1"), choice(0xC0, "2"), choice(0x00, "3"), choice(0x40, "5"),
    PORT_START,
    bit(0x03, 0x00, IPT_UNUSED, nullptr),
    label(0x04, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x04, "Cocktail"),
    SERVICE(0x08),
    bit(0xF0, 0x00, IPT_UNUSED, nullptr),
    PORT_START,
    bit(0x05, 0x00, IPT_UNUSED, nullptr), bit(0x02, 0x00, IPT_JOYSTICK_RIGHT),
    bit(0x08, 0x00, IPT_JOYSTICK_LEFT), BUTTON(0x10, IPT_BUTTON1 | PULSE1),
    bit(0xC0, 0x00, IPT_UNUSED, nullptr),
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1 | PULSE1), bit(0x02, 0x00, IPT_COIN2 | PULSE1), bit(0x0C, 0x00, IPT_UNUSED, nullptr),
    bit(0x10, 0x00, IPT_START1 | PULSE1), bit(0x20, 0x00, IPT_START2 | PULSE1), bit(0xC0, 0x00, IPT_UNUSED, nullptr),
    PORT_START,
    bit(0x05, 0x00, IPT_UNUSED, nullptr), bit(0x02, 0x00, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x08, 0x00, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    BUTTON(0x10, IPT_BUTTON1 | PULSE1 | IPF_PLAYER2), bit(0xC0, 0x00, IPT_UNUSED, nullptr),
    LIST_END,
};

// The second port mixes switches with a live control: button 2 takes bits 0x10 and 0x20 between
// the Freeze? and Unknown switches. Only the first player has this button entry.
const InputPortTemplate input_ports_digdug2[] = {
    PORT_START,
    OFF_ON(0x01, "Unknown"), OFF_ON(0x02, "Unknown"), OFF_ON(0x04, "Unknown"), OFF_ON(0x08, "Unknown"),
    OFF_ON(0x10, "Reset"),
    label(0x20, 0x00, "Lives"), choice(0x00, "3"), choice(0x20, "5"),
    label(0xC0, 0x00, "Coinage"), choice(0x40, "2 Coins/1 Credit"), choice(0xC0, "2 Coins/1 Credit 3C/2C"),
    choice(0x00, "1 Coin/1 Credit"), choice(0x80, "1 Coin/2 Credits"),
    PORT_START,
    label(0x03, 0x00, "Bonus Life"), choice(0x00, "30k 80k and ..."), choice(0x01, "30k 100k and ..."),
    choice(0x02, "30k 120k and ..."), choice(0x03, "30k 150k and..."),
    OFF_ON(0x04, "Level Select"), OFF_ON(0x08, "Freeze?"), BUTTON(0x10, IPT_BUTTON2 | PULSE1),
    OFF_ON(0x40, "Unknown"),
    label(0x80, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x80, "Cocktail"),
    PORT_START,
    bit(0x07, 0x00, IPT_UNUSED, nullptr), SERVICE(0x08), bit(0xF0, 0x00, IPT_UNUSED, nullptr),
    PORT_START,
    JOY4(0), BUTTON(0x10, IPT_BUTTON1 | PULSE1), bit(0xC0, 0x00, IPT_UNUSED, nullptr),
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1 | PULSE1), bit(0x02, 0x00, IPT_COIN2 | PULSE1), bit(0x0C, 0x00, IPT_UNUSED, nullptr),
    bit(0x10, 0x00, IPT_START1 | PULSE1), bit(0x20, 0x00, IPT_START2 | PULSE1), bit(0xC0, 0x00, IPT_UNUSED, nullptr),
    PORT_START,
    JOY4(IPF_PLAYER2), BUTTON(0x10, IPT_BUTTON1 | PULSE1 | IPF_PLAYER2), bit(0xC0, 0x00, IPT_UNUSED, nullptr),
    LIST_END,
};

// Five ports instead of six, as Cabinet and Service Mode share the second one. Start buttons sit
// at 0x40 and 0x80, not at 0x10 and 0x20 as in the two lists above.
const InputPortTemplate input_ports_motos[] = {
    PORT_START,
    OFF_ON(0x01, "Reset"),
    label(0x06, 0x00, "Coinage"), choice(0x06, "3 Coins/1 Credit"), choice(0x04, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"), choice(0x02, "1 Coin/2 Credits"),
    label(0x08, 0x00, "Lives"), choice(0x00, "3"), choice(0x08, "5"),
    label(0x10, 0x00, "Rank"), choice(0x00, "A"), choice(0x10, "B"),
    label(0x60, 0x00, "Bonus Life"), choice(0x00, "10k 30k and every 50k"), choice(0x20, "20k and every 50k"),
    choice(0x40, "30k and every 70k"), choice(0x60, "20k 70k"),
    label(0x80, 0x00, "Demo Sounds"), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    bit(0x3F, 0x00, IPT_UNUSED, nullptr),
    label(0x40, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x40, "Cocktail"),
    SERVICE(0x80),
    PORT_START,
    JOY4(0), BUTTON(0x10, IPT_BUTTON1 | PULSE2), bit(0xC0, 0x00, IPT_UNUSED, nullptr),
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1 | PULSE2), bit(0x02, 0x00, IPT_COIN2 | PULSE2), bit(0x3C, 0x00, IPT_UNUSED, nullptr),
    bit(0x40, 0x00, IPT_START1 | PULSE2), bit(0x80, 0x00, IPT_START2 | PULSE2),
    PORT_START,
    JOY4(IPF_PLAYER2), BUTTON(0x10, IPT_BUTTON1 | PULSE2 | IPF_PLAYER2), bit(0xC0, 0x00, IPT_UNUSED, nullptr),
    LIST_END,
};

// Seven ports, with button 2 in a port of its own. Start 1 is in the joystick port at 0x80 and
// Start 2 in the coin port at 0x20, both as plain levels without a pulse. The second player's
// button has only the pulsed bit, so 0x20 counts as unused there.
const InputPortTemplate input_ports_todruaga[] = {
    PORT_START,
    bit(0x0F, 0x00, IPT_UNUSED, nullptr),
    label(0x30, 0x00, "Lives"), choice(0x20, "1"), choice(0x10, "2"), choice(0x00, "3"), choice(0x30, "5"),
    label(0xC0, 0x00, "Coin A"), choice(0xC0, "3 Coins/1 Credit"), choice(0x40, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"), choice(0x80, "1 Coin/2 Credits"),
    PORT_START,
    OFF_ON(0x01, "Freeze"), OFF_ON(0x02, "Reset"),
    label(0x0C, 0x00, "Coin B"), choice(0x0C, "3 Coins/1 Credit"), choice(0x04, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"), choice(0x08, "1 Coin/2 Credits"),
    bit(0x70, 0x00, IPT_UNUSED, nullptr),
    label(0x80, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x80, "Cocktail"),
    PORT_START,
    bit(0x07, 0x00, IPT_UNUSED, nullptr), SERVICE(0x08), bit(0xF0, 0x00, IPT_UNUSED, nullptr),
    PORT_START,
    JOY4(0), BUTTON(0x10, IPT_BUTTON1 | PULSE1), bit(0x40, 0x00, IPT_UNUSED, nullptr),
    bit(0x80, 0x00, IPT_START1),
    PORT_START,
    bit(0x0F, 0x00, IPT_UNUSED, nullptr), BUTTON(0x10, IPT_BUTTON2 | PULSE1), bit(0xC0, 0x00, IPT_UNUSED, nullptr),
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1 | PULSE1), bit(0x02, 0x00, IPT_COIN2 | PULSE1), bit(0x1C, 0x00, IPT_UNUSED, nullptr),
    bit(0x20, 0x00, IPT_START2), bit(0xC0, 0x00, IPT_UNUSED, nullptr),
    PORT_START,
    JOY4(IPF_PLAYER2), bit(0x10, 0x00, IPT_BUTTON1 | PULSE1 | IPF_PLAYER2), bit(0xE0, 0x00, IPT_UNUSED, nullptr),
    LIST_END,
};

#undef OFF_ON
#undef SERVICE
#undef BUTTON
#undef JOY4

// ROM lists.
#define MAPPY_CPU0(a, ca, b, cb, c, cc)                                                                \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(a, 0xA000, 0x2000, ca), ROM_LOAD(b, 0xC000, 0x2000, cb), \
        ROM_LOAD(c, 0xE000, 0x2000, cc)
// The region spans the whole 64 KB address space, so load offsets equal CPU addresses. The first
// ROM named goes to the lower half, 0x8000; the second goes to 0xC000 and holds the 6809 vectors
// at the top of memory.
#define BIG_CPU0(a, ca, b, cb)                                                                         \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(a, 0x8000, 0x4000, ca), ROM_LOAD(b, 0xC000, 0x4000, cb)
// sprites must be twice length: the second sprite ROM is loaded right behind the first, where the
// upper planes of the sprite layout expect it. With length 0x2000 the region is 0x4000. The
// graphics regions are marked for disposal, as their raw bytes are needed only until decoding.
#define MAPPY_REST(s, cs, ch, cch, sprites, sp0, csp0, sp1, csp1, length)                              \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(s, 0xE000, 0x2000, cs),                              \
        ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(ch, 0x0000, 0x1000, cch),     \
        ROM_REGION(sprites, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(sp0, 0x0000, length, csp0),  \
        ROM_LOAD(sp1, length, length, csp1)
// Three PROMs are packed end to end: 0x20 + 0x100 + 0x100 = 0x220. The macro also closes the ROM
// list, so it has to come last.
#define MAPPY_PROMS(p0, cp0, p1, cp1, p2, cp2, w, cw)                                                  \
    ROM_REGION(0x0220, MEMREGION_PROMS), ROM_LOAD(p0, 0x0000, 0x0020, cp0), ROM_LOAD(p1, 0x0020, 0x0100, cp1), \
        ROM_LOAD(p2, 0x0120, 0x0100, cp2), ROM_REGION(0x0100, MEMREGION_SOUND1), ROM_LOAD(w, 0x0000, 0x0100, cw), \
        ROM_LIST_END()

// Holds everything the two Mappy sets have in common, including the end of the list, so only the
// main CPU ROMs may stand before it.
#define MAPPY_BODY                                                                                     \
    MAPPY_REST("mappy1k.64", 0x8182DD5B, "mappy3b.32", 0x16498B9F, 0x4000, "mappy3m.64", 0xF2D9647A, "mappy3n.64", \
               0x757CF2B6, 0x2000),                                                                    \
        MAPPY_PROMS("mappy.pr1", 0x56531268, "mappy.pr2", 0x50765082, "mappy.pr3", 0x5396BD78, "mappy.spr", 0x16A9166A)
const RomModule rom_mappy[] = {
    MAPPY_CPU0("mappy1d.64", 0x52E6C708, "mappy1c.64", 0xA958A61C, "mappy1b.64", 0x203766D4),
    MAPPY_BODY,
};
// Differs from the set above in the ROMs at 0xA000 and 0xE000; the one at 0xC000 is the same file
// with the same checksum.
const RomModule rom_mappyjp[] = {
    MAPPY_CPU0("mappy3.bin", 0xDB9D5AB5, "mappy1c.64", 0xA958A61C, "mappy1.bin", 0x77C0B492),
    MAPPY_BODY,
};
#undef MAPPY_BODY

// The third PROM is a parameter because the two sets name different files with different checksums
// for it.
#define DIGDUG2_BODY(clr5k, c5k)                                                                       \
    MAPPY_REST("ddug2-4.bin", 0x737443B1, "ddug2-3b.bin", 0xAFCB4509, 0x8000, "ddug2-3m.bin", 0xDF1F4AD8,  \
               "ddug2-3n.bin", 0xCCADB3EA, 0x4000),                                                   \
        MAPPY_PROMS("ddclr-5b.bin", 0x9B169DB5, "ddclr-4c.bin", 0x55A88695, clr5k, c5k, "ddsnd.bin", 0xE0074EE2)
const RomModule rom_digdug2[] = {
    BIG_CPU0("ddug2-3.bin", 0xBE7EC80B, "ddug2-1.bin", 0x5C77C0D4),
    DIGDUG2_BODY("ddclr-5k.bin", 0x1525A4D1),
};
const RomModule rom_digdug2a[] = {
    BIG_CPU0("ddug2a_3.bin", 0xCC155338, "ddug2a_1.bin", 0x40E46AF8),
    DIGDUG2_BODY("ddclr_5k.bin", 0x9C55FEDA),
};
#undef DIGDUG2_BODY

const RomModule rom_motos[] = {
    BIG_CPU0("mts_1d.bin", 0x1104ABB2, "mts_1b.bin", 0x57B157E2),
    MAPPY_REST("mts_1k.bin", 0x55E45D21, "mts_3b.bin", 0x5D4A2A22, 0x8000, "mts_3m.bin", 0x2F0E396E, "mts_3n.bin",
               0xCF8A3B86, 0x4000),
    MAPPY_PROMS("motos.pr1", 0x71972383, "motos.pr2", 0x730BA7FB, "motos.pr3", 0x7721275D, "motos.spr", 0x2ACCDFB4),
};

// Written out without MAPPY_PROMS because this game has six PROMs: 0x20 + 5 * 0x100 = 0x520. The
// extra ones go with its larger sprite colour table.
#define TODRUAGA_BODY                                                                                  \
    MAPPY_REST("druaga4.bin", 0xAE9D06D9, "druaga3b.bin", 0xD32B249F, 0x4000, "druaga3m.bin", 0xE827E787,  \
               "druaga3n.bin", 0x962BD060, 0x2000),                                                   \
        ROM_REGION(0x0520, MEMREGION_PROMS), ROM_LOAD("todruaga.pr1", 0x0000, 0x0020, 0x122CC395),    \
        ROM_LOAD("todruaga.pr2", 0x0020, 0x0100, 0x8C661D6A), ROM_LOAD("todruaga.pr3", 0x0120, 0x0100, 0x5BCEC186), \
        ROM_LOAD("todruaga.pr4", 0x0220, 0x0100, 0xF029E5F5), ROM_LOAD("todruaga.pr5", 0x0320, 0x0100, 0xECDC206C), \
        ROM_LOAD("todruaga.pr6", 0x0420, 0x0100, 0x57B5AD6D), ROM_REGION(0x0100, MEMREGION_SOUND1),    \
        ROM_LOAD("todruaga.spr", 0x0000, 0x0100, 0x07104C40), ROM_LIST_END()
const RomModule rom_todruaga[] = {
    BIG_CPU0("druaga3.bin", 0x7AB4F5B2, "druaga1.bin", 0x8C20EF10),
    TODRUAGA_BODY,
};
// Only the two main CPU ROMs differ from the set above.
const RomModule rom_todruagb[] = {
    BIG_CPU0("druaga3a.bin", 0xFBF16299, "druaga1a.bin", 0xB238D723),
    TODRUAGA_BODY,
};
#undef TODRUAGA_BODY
#undef MAPPY_CPU0
#undef BIG_CPU0
#undef MAPPY_REST
#undef MAPPY_PROMS

}  // namespace

// name is used three ways: in the entry's identifier, as its text name and to pick the rom_ array,
// so an array of exactly that name must exist above. extern is needed because a const object at
// namespace scope would otherwise be local to its source file.
#define VORN_GAME(parent, name, machine, desc, year, ports)                                            \
    extern const GameEntry driver_##name = {"mappy", parent, #name, desc, year, "Namco", &machine, ports, nullptr, \
                                            rom_##name, 5};

// Main sets have driver_root as parent; an alternative set points to its main set, which is
// defined first, and shares its machine and inputs. The two then differ only in their ROM lists
// and descriptive text.
VORN_GAME(&driver_root, mappy, machine_mappy, "Mappy (US)", "1983", input_ports_mappy)
VORN_GAME(&driver_mappy, mappyjp, machine_mappy, "Mappy (Japan)", "1983", input_ports_mappy)
VORN_GAME(&driver_root, digdug2, machine_digdug2, "Dig Dug II (set 1)", "1985", input_ports_digdug2)
VORN_GAME(&driver_digdug2, digdug2a, machine_digdug2, "Dig Dug II (set 2)", "1985", input_ports_digdug2)
VORN_GAME(&driver_root, motos, machine_motos, "Motos", "1985", input_ports_motos)
VORN_GAME(&driver_root, todruaga, machine_todruaga, "Tower of Druaga (set 1)", "1984", input_ports_todruaga)
VORN_GAME(&driver_todruaga, todruagb, machine_todruaga, "Tower of Druaga (set 2)", "1984", input_ports_todruaga)

#undef VORN_GAME
