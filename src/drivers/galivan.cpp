// The Nichibutsu Galivan board (Galivan, Dangar) and its Ninja Emaki
// variant: a main Z80 at 6 MHz with an 8 KB ROM window, an IRQ once a frame;
// a sound Z80 at 4 MHz interrupted 7,250 times a second, a YM3526 and two
// unipolar 8-bit DACs. Game entries, machines, maps, graphics layouts, the
// ROM list of galivan and the input ports.
//
// Only galivan comes with a ROM list; the other entries are listed and
// refuse to start with a message.
#include "drivers/galivan.h"

#include <cstdio>

#include "boardvideo/galivan.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/unknown_roms.h"
#include "soundchips/ym3812.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Describes the boards to the emulator core mostly as constant tables. A game entry names a
// machine, an input list and a ROM list; the machine names the maps of both CPUs, the graphics
// decode list, the video callbacks and the sound chips. The main program writes a sound command to
// one of its ports, and the sound program reads it at port 0x06 and drives the YM3526 and the
// DACs. The tables depend on each other by number: port handlers on the order of the PORT_START
// items, layouts on ROM region sizes, colour bases on the colour table length.
void dac1_unipolar_w(uint32_t, uint32_t data) { DAC_write_8bit_unipolar(1, static_cast<int32_t>(data & 0xFF)); }

// Reads and writes differ from 0xC000 to 0xDFFF: a read gets the bank window, while writes to
// 0xD800-0xDFFF go to the video and colour RAM handlers. The program therefore cannot read back
// through this map what it wrote there. The empty entry ends the table, as in the tables below.
const ReadRange galivan_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xDFFF, MAP_BANK1},
    {0xE000, 0xFFFF, MAP_RAM},
    {},
};

// Sprite RAM is the first 256 bytes of the RAM that the read map shows as one block at
// 0xE000-0xFFFF. It has its own entry so that the video code gets a pointer to it and its size.
const WriteRange galivan_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xD800, 0xDBFF, galivan_videoram_w, &videoram, &videoram_size},
    {0xDC00, 0xDFFF, galivan_colorram_w, &galivan_colorram},
    {0xE000, 0xE0FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xE100, 0xFFFF, MAP_RAM},
    {},
};

// The 32 scroll bytes at 0xD800-0xD81F also lie inside the video RAM range, so two entries cover
// them and their order matters; keep the narrow one first. Sprite RAM is 512 bytes here, twice
// that of galivan_writemem, and plain RAM starts correspondingly later.
const WriteRange ninjemak_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xD800, 0xD81F, ninjemak_scroll_w},
    {0xD800, 0xDBFF, galivan_videoram_w, &videoram, &videoram_size},
    {0xDC00, 0xDFFF, galivan_colorram_w, &galivan_colorram},
    {0xE000, 0xE1FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xE200, 0xFFFF, MAP_RAM},
    {},
};

// The handler number is the position of a PORT_START block in the input list: 0 and 1 are the
// players, 2 is start and coins, 3 and 4 are the DIP switches. Reordering blocks in a list would
// feed the program the wrong port.
const PortReadRange galivan_readport[] = {
    {0x00, 0x00, read_input_port_0_r},
    {0x01, 0x01, read_input_port_1_r},
    {0x02, 0x02, read_input_port_2_r},
    {0x03, 0x03, read_input_port_3_r},
    {0x04, 0x04, read_input_port_4_r},
    {0xC0, 0xC0, galivan_port_c0_r},
    {},
};
// Each scroll direction takes two neighbouring ports that share one handler.
const PortWriteRange galivan_writeport[] = {
    {0x40, 0x40, galivan_gfxbank_w},
    {0x41, 0x42, galivan_scrollx_w},
    {0x43, 0x44, galivan_scrolly_w},
    {0x45, 0x45, galivan_sound_command_w},
    {},
};
// Six input ports instead of five, so a list used with this map needs a sixth PORT_START block.
// Port 0x85 has two roles: a read returns input port 5, a write sends the sound command.
const PortReadRange ninjemak_readport[] = {
    {0x80, 0x80, read_input_port_0_r},
    {0x81, 0x81, read_input_port_1_r},
    {0x82, 0x82, read_input_port_2_r},
    {0x83, 0x83, read_input_port_3_r},
    {0x84, 0x84, read_input_port_4_r},
    {0x85, 0x85, read_input_port_5_r},
    {},
};
const PortWriteRange ninjemak_writeport[] = {
    {0x80, 0x80, ninjemak_gfxbank_w},
    {0x85, 0x85, galivan_sound_command_w},
    {},
};

const ReadRange sound_readmem[] = {{0x0000, 0xBFFF, MAP_ROM}, {0xC000, 0xC7FF, MAP_RAM}, {}};
const WriteRange sound_writemem[] = {{0x0000, 0xBFFF, MAP_ROM}, {0xC000, 0xC7FF, MAP_RAM}, {}};
// The command is the only thing the sound program can read from a port. The YM3526 status is not
// mapped, so the program's timing comes from the periodic interrupt set in make_galivan.
const PortReadRange sound_readport[] = {{0x06, 0x06, galivan_sound_command_r}, {}};
// The YM3526 is driven through the YM3812 handlers, with the register address at port 0 and the
// data at port 1.
const PortWriteRange sound_writeport[] = {
    {0x00, 0x00, YM3812_address_0_w},
    {0x01, 0x01, YM3812_data_0_w},
    {0x02, 0x02, dac0_unipolar_w},
    {0x03, 0x03, dac1_unipolar_w},
    {},
};

// Four planes at bits 0-3; two pixels a byte, the high nibble right.
constexpr GraphicsLayout make_layout(uint16_t size, uint32_t total, uint32_t half_bits) {
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < size; i++) {
        // A non-zero half_bits means that the graphics are split over two halves of the region,
        // half_bits apart, and each row takes pixels from both. This branch fits only size 16, as
        // its row and character strides are fixed.
        if (half_bits) {
            const uint32_t pair = i / 2;
            // Pixel pairs alternate between the halves. With half_bits 262144, pixels 0 and 1 are
            // at bits 4 and 0, pixels 2 and 3 at 262148 and 262144, and pixels 4 and 5 at 12 and
            // 8, back in the first half.
            l.xoffset[i] = (pair % 2 ? half_bits : 0u) + 8 * (pair / 2) + (i % 2 ? 0 : 4);
            // Each half supplies 8 of the 16 pixels, which is 4 bytes or 32 bits a row.
            l.yoffset[i] = 32 * i;
        } else {
            // The even pixel of a pair comes from bits 4-7 and the odd one from bits 0-3, so
            // pixels 0 to 3 start at bits 4, 0, 12 and 8.
            l.xoffset[i] = 8 * (i / 2) + (i % 2 ? 0 : 4);
            l.yoffset[i] = 4u * size * i;
        }
    }
    // The split form advances 512 bits, 64 bytes in each half, for 16 rows of 32 bits. The packed
    // form takes the whole picture: 256 bits for size 8, 1024 bits for size 16.
    l.charincrement = half_bits ? 512 : 4u * size * size;
    return l;
}
constexpr GraphicsLayout galivan_charlayout = make_layout(8, 512, 0);
constexpr GraphicsLayout ninjemak_charlayout = make_layout(8, 1024, 0);
// 1024 tiles of 128 bytes fill exactly the 0x20000 bytes of the GFX2 region.
constexpr GraphicsLayout tilelayout = make_layout(16, 1024, 0);
// The half distance must equal total * 512 bits: 512 * 512 = 262144 bits, or 0x8000 bytes, which
// is where the second sprite ROM is loaded. The Ninja Emaki layout doubles both numbers.
constexpr GraphicsLayout galivan_spritelayout = make_layout(16, 512, 262144);
constexpr GraphicsLayout ninjemak_spritelayout = make_layout(16, 1024, 524288);

// The last two numbers are the first colour table entry and the number of 16-colour sets. The
// ranges follow one another without a gap: characters 0-127, tiles 128-383 (16 * 16 entries) and
// sprites 384-4479 (256 * 16 entries).
const GraphicsDecodeEntry galivan_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &galivan_charlayout, 0, 8},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout, 128, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &galivan_spritelayout, 384, 256},
    {},
};
const GraphicsDecodeEntry ninjemak_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &ninjemak_charlayout, 0, 8},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout, 128, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &ninjemak_spritelayout, 384, 256},
    {},
};

// The chip is a YM3526, but it is configured with the YM3812 structure; the sound slot in
// make_galivan selects the actual type.
const YM3812Config ym3526_interface = {1, 4000000, {60}, {nullptr}};
const DACConfig dac_interface = {2, {60, 60}};

constexpr MachineDescription make_galivan() {
    MachineDescription m;
    // One interrupt a frame at 60 frames a second leaves the main CPU 100,000 cycles between
    // interrupts.
    m.cpu[0] = CpuSlot{CPU_Z80, 6000000, galivan_readmem, galivan_writemem, galivan_readport, galivan_writeport,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    // The rate is given per second in the timed interrupt fields, because 7250 / 60 is about 120.8
    // and no whole number of interrupts a frame would match it.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, sound_readmem, sound_writemem, sound_readport,
                       sound_writeport, nullptr, 0, interrupt_gen_irq, 7250, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = galivan_machine_start;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = galivan_gfxdecodeinfo;
    m.total_colors = 256;
    // Must cover the decode list: 8 * 16 entries for characters, 16 * 16 for tiles and 256 * 16
    // for sprites, 4480 in all. These entries share the 256 colours of the palette.
    m.color_table_len = 128 + 256 + 16 * 256;
    m.vh_init_palette = galivan_palette_init;
    m.vh_start = galivan_video_start;
    m.vh_update = galivan_screen_refresh;
    m.sound[0] = SoundSlot{SOUND_YM3526, &ym3526_interface};
    m.sound[1] = SoundSlot{SOUND_DAC, &dac_interface};
    return m;
}
// Starts from a full copy of make_galivan and replaces only what differs, so a change there also
// reaches this machine. The read map, the sound side, the machine start, the palette and the
// colour table length are inherited; the decode list must therefore keep the same colour bases and
// counts.
constexpr MachineDescription make_ninjemak() {
    MachineDescription m = make_galivan();
    m.cpu[0].write_map = ninjemak_writemem;
    m.cpu[0].port_read_map = ninjemak_readport;
    m.cpu[0].port_write_map = ninjemak_writeport;
    // Eight columns are cut on each side, giving 240 x 224 visible pixels instead of 256 x 224.
    m.visible_area = {8, 247, 16, 239};
    m.gfxdecodeinfo = ninjemak_gfxdecodeinfo;
    m.vh_start = ninjemak_video_start;
    m.vh_update = ninjemak_screen_refresh;
    return m;
}

// Stands in for the real machine in the entries that have no ROM list, with the Galivan screen
// size and visible area.
MachineDescription machine_galivan_unknown_roms = make_unknown_roms_machine(256, 256, {0, 255, 16, 239});

}  // namespace

MachineDescription machine_galivan = make_galivan();
MachineDescription machine_ninjemak = make_ninjemak();

// ---------------------------------------------------------------------------
// Input ports (active low)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// Expands to several list items without a closing comma, as do the other macros here, so each use
// supplies its own. The second argument of label is the default, here the set bit, which means
// Off.
#define DIP_UNKNOWN_OFF(mask) label(mask, mask, "Unknown"), choice(mask, "Off"), choice(0, "On")
#define CHEAT_OFF_ON(mask, name) label(mask, mask, name, IPF_CHEAT_ONLY), choice(mask, "Off"), choice(0, "On")
// The player flag is combined with each input type; 0 stands for player 1 and P2 for player 2.
#define JOY(pl) \
    bit(0x01, 0x01, IPT_JOYSTICK_UP | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (pl)), \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (pl))
// Includes its own PORT_START, so each use opens a new port and shifts the number of those after
// it. Button 3 is on bit 0x80 and bit 0x40 is unknown; NINJEMAK_PLAYER has these two the other way
// round.
#define GALIVAN_PLAYER(pl) \
    PORT_START, JOY(pl), bit(0x10, 0x10, IPT_BUTTON1 | (pl)), bit(0x20, 0x20, IPT_BUTTON2 | (pl)), \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_BUTTON3 | (pl))
// Service mode is an ordinary input bit on F2 here, whereas the Ninja Emaki lists have it as a
// toggling DIP switch.
#define GALIVAN_SYSTEM                                                                                          \
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_COIN1),          \
        bit(0x08, 0x08, IPT_COIN2), bit(0x10, 0x10, IPT_COIN3), bit(0x20, 0x20, IPT_UNUSED, "Service Mode"),   \
        keys(KEYCODE_F2), bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN)
#define LIVES_3456 label(0x03, 0x03, "Lives"), choice(0x03, "3"), choice(0x02, "4"), choice(0x01, "5"), choice(0x00, "6")
// Fills bits 2 to 5 only; the caller adds the lives in bits 0-1 and its own switches in bits 6-7.
// In the bonus setting, bit 0x04 selects the first award (set 20000, clear 50000) and bit 0x08 the
// interval (set 60000, clear 90000). The cabinet switch defaults to 0, unlike its neighbours.
#define GALIVAN_DSW1_LOW                                                                                        \
    label(0x0C, 0x0C, "Bonus Life"), choice(0x0C, "20000 and every 60000"), choice(0x04, "20000 and every 90000"), \
        choice(0x08, "50000 and every 60000"), choice(0x00, "50000 and every 90000"),                          \
        label(0x10, 0x10, "Demo Sounds"), choice(0x00, "Off"), choice(0x10, "On"),                             \
        label(0x20, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x20, "Cocktail")
// Free Play is the setting with both bits clear, so it has no separate switch.
#define COIN_A label(0x03, 0x03, "Coin A"), choice(0x01, "2 Coins/1 Credit"), choice(0x03, "1 Coin/1 Credit"), \
        choice(0x02, "1 Coin/2 Credits"), choice(0x00, "Free Play")
#define DIFF_FLIP label(0x10, 0x10, "Difficulty"), choice(0x10, "Easy"), choice(0x00, "Hard"), \
        label(0x20, 0x20, "Flip Screen"), choice(0x20, "Off"), choice(0x00, "On")
#define DANGAR_COIN_B label(0x0C, 0x0C, "Coin B"), choice(0x04, "2 Coins/1 Credit"), choice(0x0C, "1 Coin/1 Credit"), \
        choice(0x00, "2 Coins/3 Credits"), choice(0x08, "1 Coin/2 Credits")

// With the defaults, the first DIP port reads 0xDF, because only the cabinet bit 0x20 is clear,
// and the second reads 0xFF.
const InputPortTemplate input_ports_galivan[] = {
    GALIVAN_PLAYER(0), GALIVAN_PLAYER(P2), GALIVAN_SYSTEM,
    PORT_START, LIVES_3456, GALIVAN_DSW1_LOW, CHEAT_OFF_ON(0x40, "Invulnerability"), DIP_UNKNOWN_OFF(0x80),
    PORT_START, COIN_A,
    label(0x0C, 0x0C, "Coin B"), choice(0x00, "3 Coins/1 Credit"), choice(0x04, "2 Coins/3 Credits"),
    choice(0x0C, "1 Coin/3 Credits"), choice(0x08, "1 Coin/6 Credits"),
    DIFF_FLIP, DIP_UNKNOWN_OFF(0x40), DIP_UNKNOWN_OFF(0x80),
    LIST_END,
};

// Allow Continue defaults to a clear bit, which means Yes.
const InputPortTemplate input_ports_dangar[] = {
    GALIVAN_PLAYER(0), GALIVAN_PLAYER(P2), GALIVAN_SYSTEM,
    PORT_START, LIVES_3456, GALIVAN_DSW1_LOW, DIP_UNKNOWN_OFF(0x40), DIP_UNKNOWN_OFF(0x80),
    PORT_START, COIN_A, DANGAR_COIN_B, DIFF_FLIP,
    label(0x40, 0x00, "Allow Continue"), choice(0x40, "No"), choice(0x00, "Yes"),
    LIST_END,
};

// Lives are spelled out because a value of 0x00 gives 2 here, where LIVES_3456 gives 6. Bit 0x40
// of the last port is a cheat switch, not Allow Continue as in input_ports_dangar.
const InputPortTemplate input_ports_dangar2[] = {
    GALIVAN_PLAYER(0), GALIVAN_PLAYER(P2), GALIVAN_SYSTEM,
    PORT_START,
    label(0x03, 0x03, "Lives"), choice(0x00, "2"), choice(0x03, "3"), choice(0x02, "4"), choice(0x01, "5"),
    GALIVAN_DSW1_LOW, DIP_UNKNOWN_OFF(0x40), DIP_UNKNOWN_OFF(0x80),
    PORT_START, COIN_A, DANGAR_COIN_B, DIFF_FLIP,
    CHEAT_OFF_ON(0x40, "Complete Invulnerability"), CHEAT_OFF_ON(0x80, "Base Ship Invulnerability"),
    LIST_END,
};

// Differs from input_ports_dangar2 only in the lives setting, where 0x00 gives 6.
const InputPortTemplate input_ports_dangarb[] = {
    GALIVAN_PLAYER(0), GALIVAN_PLAYER(P2), GALIVAN_SYSTEM,
    PORT_START, LIVES_3456, GALIVAN_DSW1_LOW, DIP_UNKNOWN_OFF(0x40), DIP_UNKNOWN_OFF(0x80),
    PORT_START, COIN_A, DANGAR_COIN_B, DIFF_FLIP,
    CHEAT_OFF_ON(0x40, "Complete Invulnerability"), CHEAT_OFF_ON(0x80, "Base Ship Invulnerability"),
    LIST_END,
};

#define NINJEMAK_PLAYER(pl) \
    PORT_START, JOY(pl), bit(0x10, 0x10, IPT_BUTTON1 | (pl)), bit(0x20, 0x20, IPT_BUTTON2 | (pl)), \
        bit(0x40, 0x40, IPT_BUTTON3 | (pl)), bit(0x80, 0x80, IPT_UNKNOWN)
// Fills ports 0 to 4 and opens port 5 with bits 0x01 to 0x40. The list that uses it must go
// straight on with bit 0x80, since a PORT_START there would begin a seventh port. Demo Sounds has
// the opposite sense to the Galivan lists: a clear bit means On.
#define NINJEMAK_PORTS_0_4                                                                                      \
    NINJEMAK_PLAYER(0), NINJEMAK_PLAYER(P2),                                                                    \
        PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_COIN1),      \
        bit(0x08, 0x08, IPT_COIN2), bit(0x10, 0x10, IPT_COIN3), bit(0x20, 0x20, IPT_UNKNOWN),                  \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),                                            \
        PORT_START, DIP_UNKNOWN_OFF(0x01),                                                                      \
        label(0x02, 0x02, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x02, "Off"),         \
        choice(0x00, "On"), DIP_UNKNOWN_OFF(0x04), DIP_UNKNOWN_OFF(0x08), DIP_UNKNOWN_OFF(0x10),               \
        DIP_UNKNOWN_OFF(0x20), DIP_UNKNOWN_OFF(0x40), DIP_UNKNOWN_OFF(0x80),                                    \
        PORT_START, LIVES_3456,                                                                                 \
        label(0x0C, 0x0C, "Bonus Life"), choice(0x0C, "20000 and every 60000"),                                \
        choice(0x08, "50000 and every 60000"), choice(0x04, "20000 and every 90000"),                          \
        choice(0x00, "50000 and every 90000"),                                                                  \
        label(0x30, 0x30, "Coin A"), choice(0x10, "2 Coins/1 Credit"), choice(0x30, "1 Coin/1 Credit"),        \
        choice(0x20, "1 Coin/2 Credits"), choice(0x00, "Free Play"),                                            \
        label(0xC0, 0xC0, "Coin B"), choice(0x40, "2 Coins/1 Credit"), choice(0xC0, "1 Coin/1 Credit"),        \
        choice(0x00, "2 Coins/3 Credits"), choice(0x80, "1 Coin/2 Credits"),                                    \
        PORT_START, label(0x01, 0x00, "Demo Sounds"), choice(0x01, "Off"), choice(0x00, "On"),                 \
        label(0x02, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x02, "Cocktail"),                       \
        label(0x04, 0x04, "Difficulty"), choice(0x04, "Easy"), choice(0x00, "Hard"), DIP_UNKNOWN_OFF(0x08),    \
        DIP_UNKNOWN_OFF(0x10), label(0x20, 0x20, "Flip Screen"), choice(0x20, "Off"), choice(0x00, "On"),      \
        DIP_UNKNOWN_OFF(0x40)

// Completes port 5 with the continue switch; its default of No keeps the bit set, so the port
// reads 0xFC by default.
const InputPortTemplate input_ports_ninjemak[] = {
    NINJEMAK_PORTS_0_4,
    label(0x80, 0x80, "Allow Continue"), choice(0x80, "No"), choice(0x00, "Yes"),
    LIST_END,
};

// Same ports as input_ports_ninjemak, except that bit 0x80 of port 5 has no known function.
const InputPortTemplate input_ports_youma[] = {
    NINJEMAK_PORTS_0_4,
    DIP_UNKNOWN_OFF(0x80),
    LIST_END,
};

#undef DIP_UNKNOWN_OFF
#undef CHEAT_OFF_ON
#undef JOY
#undef GALIVAN_PLAYER
#undef GALIVAN_SYSTEM
#undef LIVES_3456
#undef GALIVAN_DSW1_LOW
#undef COIN_A
#undef DIFF_FLIP
#undef DANGAR_COIN_B
#undef NINJEMAK_PLAYER
#undef NINJEMAK_PORTS_0_4

// ---------------------------------------------------------------------------
// ROM list

namespace {
// The main CPU's fixed ROM fills 0x0000-0xBFFF. The third ROM sits at 0x10000, beyond the 64 KB
// address space, and its 0x4000 bytes make two 8 KB banks for the window at 0xC000. The two GFX3
// files are the sprite halves, so swapping them would exchange pixel pairs. GFX4 lacks the dispose
// flag of the other graphics regions and is not in the decode list.
const RomModule rom_galivan[] = {
    ROM_REGION(0x14000, MEMREGION_CPU1),
    ROM_LOAD("gv1.1b", 0x00000, 0x8000, 0x5E480BFC),
    ROM_LOAD("gv2.3b", 0x08000, 0x4000, 0x0D1B3538),
    ROM_LOAD("gv3.4b", 0x10000, 0x4000, 0x82F0C5E6),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("gv11.14b", 0x0000, 0x4000, 0x05F1A0E3),
    ROM_LOAD("gv12.15b", 0x4000, 0x8000, 0x5B7A0D6D),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("gv4.13d", 0x0000, 0x4000, 0x162490B4),
    ROM_REGION(0x20000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("gv7.14f", 0x00000, 0x8000, 0xEAA1A0DB),
    ROM_LOAD("gv8.15f", 0x08000, 0x8000, 0xF174A41E),
    ROM_LOAD("gv9.17f", 0x10000, 0x8000, 0xEDC60F5D),
    ROM_LOAD("gv10.19f", 0x18000, 0x8000, 0x41F27FCA),
    ROM_REGION(0x10000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("gv14.4f", 0x0000, 0x8000, 0x03E2229F),
    ROM_LOAD("gv13.1f", 0x8000, 0x8000, 0xBCA9E66B),
    ROM_REGION(0x8000, MEMREGION_GFX4),
    ROM_LOAD("gv6.19d", 0x0000, 0x4000, 0xDA38168B),
    ROM_LOAD("gv5.17d", 0x4000, 0x4000, 0x22492D2A),
    ROM_REGION(0x0500, MEMREGION_PROMS),
    ROM_LOAD("mb7114e.9f", 0x0000, 0x0100, 0xDE782B3E),
    ROM_LOAD("mb7114e.10f", 0x0100, 0x0100, 0x0AE2A857),
    ROM_LOAD("mb7114e.11f", 0x0200, 0x0100, 0x7BA8B9D1),
    ROM_LOAD("mb7114e.2d", 0x0300, 0x0100, 0x75466109),
    ROM_LOAD("mb7114e.7f", 0x0400, 0x0100, 0x06538736),
    ROM_LIST_END(),
};
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

#define VORN_GAME(parent, name, desc, year, maker, machine, ports, rom)                                          \
    extern const GameEntry driver_##name = {"galivan", parent, #name, desc, year, maker, &machine, ports, nullptr, \
                                            rom, 6};

// The macro ends with its own semicolon, so uses have none, and a parent stands before its clones
// because they take its address. Giving another entry its ROMs means replacing both the null list
// and the placeholder machine; the Ninja Emaki entries need machine_ninjemak, whose port map
// matches their six-port lists.
VORN_GAME(&driver_root, galivan, "Galivan - Cosmo Police (12/16/1985)", "1985", "Nichibutsu", machine_galivan,
          input_ports_galivan, rom_galivan)
VORN_GAME(&driver_galivan, galivan2, "Galivan - Cosmo Police (12/11/1985)", "1985", "Nichibutsu",
          machine_galivan_unknown_roms, input_ports_galivan, nullptr)
VORN_GAME(&driver_root, dangar, "Dangar - Ufo Robo (12/1/1986)", "1986", "Nichibutsu", machine_galivan_unknown_roms,
          input_ports_dangar, nullptr)
VORN_GAME(&driver_dangar, dangar2, "Dangar - Ufo Robo (9/26/1986)", "1986", "Nichibutsu",
          machine_galivan_unknown_roms, input_ports_dangar2, nullptr)
VORN_GAME(&driver_dangar, dangarb, "Dangar - Ufo Robo (bootleg)", "1986", "bootleg", machine_galivan_unknown_roms,
          input_ports_dangarb, nullptr)
VORN_GAME(&driver_root, ninjemak, "Ninja Emaki (US)", "1986", "Nichibutsu", machine_galivan_unknown_roms,
          input_ports_ninjemak, nullptr)
VORN_GAME(&driver_ninjemak, youma, "Youma Ninpou Chou (Japan)", "1986", "Nichibutsu", machine_galivan_unknown_roms,
          input_ports_youma, nullptr)

#undef VORN_GAME
