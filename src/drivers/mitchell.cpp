// The Pang board family: a Z80 at 8 MHz (6 MHz on Mahjong Gakuen) with a
// 16 KB ROM bank and two IRQs a frame, an OKIM6295 and a YM2413, a serial
// EEPROM, a two-bank palette in RAM, a 64 x 32 tilemap and sprites. Game
// entries, the three machines, maps, graphics layouts, ROM lists and the six
// input lists. No file names or checksums are known: the files follow the
// <game>.<region>.<n> scheme and are checked by length.
#include "drivers/mitchell.h"

#include "boardvideo/mitchell.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2413.h"
#include "soundchips/ym3812.h"
#include "video/gfxdecode.h"

namespace {

// Takes writes to I/O port 0x06 and drops them.
void port_nop_w(uint32_t, uint32_t) {}

// Mahjong Gakuen's map differs from pang_readmem in three places: its own palette handlers,
// pang_videoram_r at 0xD000, and a separate object RAM window at 0xF000, where the other games
// have plain work RAM. The empty entry ends the table, as in each map here.
const ReadRange mgakuen_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK1},
    {0xC000, 0xC7FF, mgakuen_palette_ram_r},
    {0xC800, 0xCFFF, pang_colorram_r},
    {0xD000, 0xDFFF, pang_videoram_r},
    {0xE000, 0xEFFF, MAP_RAM},
    {0xF000, 0xFFFF, pang_objram_r},
    {},
};
// Besides routing writes, the entries tie pang_colorram, pang_videoram and pang_videoram_size to
// their ranges. 0x800 bytes of colour RAM and 0x1000 bytes of video RAM give one and two bytes for
// each of the 64 x 32 = 2048 tiles.
const WriteRange mgakuen_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, mgakuen_palette_ram_w},
    {0xC800, 0xCFFF, pang_colorram_w, &pang_colorram},
    {0xD000, 0xDFFF, pang_videoram_w, &pang_videoram, &pang_videoram_size},
    {0xE000, 0xEFFF, MAP_RAM_ROM},
    {0xF000, 0xFFFF, pang_objram_w},
    {},
};
// The 0x800-byte palette window is the same size as on Mahjong Gakuen, which has 1024 colours. The
// 2048 colours here need twice that, hence the two palette banks behind one window.
const ReadRange pang_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK1},
    {0xC000, 0xC7FF, pang_palette_ram_r},
    {0xC800, 0xCFFF, pang_colorram_r},
    {0xD000, 0xDFFF, mitchell_videoram_r},
    {0xE000, 0xFFFF, MAP_RAM},
    {},
};
// The write ranges mirror pang_readmem, except that fixed ROM and the bank window are one ROM
// range here. A change to the video, colour or palette ranges has to be made in both tables.
const WriteRange pang_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, pang_palette_ram_w},
    {0xC800, 0xCFFF, pang_colorram_w, &pang_colorram},
    {0xD000, 0xDFFF, mitchell_videoram_w, &pang_videoram, &pang_videoram_size},
    {0xE000, 0xFFFF, MAP_RAM_ROM},
    {},
};
// I/O ports 3 and 4 read entries 12 and 13 of the input list. Mahjong Gakuen's list is the one
// that reaches that far: its two switch banks follow the ten key rows. I/O port numbers and input
// list numbers are therefore different things.
const PortReadRange readport[] = {
    {0x00, 0x02, mitchell_port_r},
    {0x03, 0x03, read_input_port_12_r},
    {0x04, 0x04, read_input_port_13_r},
    {0x05, 0x05, mitchell_port5_r},
    {},
};
// The YM2413 has its data register on port 3 and its address register on port 4, the reverse of
// what one might expect. Port 5 writes go to the OKIM6295, while reads of port 5 go to
// mitchell_port5_r. The EEPROM's select, clock and data lines each have a port of their own.
const PortWriteRange writeport[] = {
    {0x00, 0x00, pang_gfxctrl_w},
    {0x01, 0x01, mitchell_port1_w},
    {0x02, 0x02, mitchell_bankswitch_w},
    {0x03, 0x03, YM2413_data_0_w},
    {0x04, 0x04, YM2413_address_0_w},
    {0x05, 0x05, OKIM6295_data_0_w},
    {0x06, 0x06, port_nop_w},
    {0x07, 0x07, pang_video_bank_w},
    {0x08, 0x08, mitchell_eeprom_cs_w},
    {0x10, 0x10, mitchell_eeprom_clock_w},
    {0x18, 0x18, mitchell_eeprom_data_w},
    {},
};

// 8 x 8 characters of 4 planes, two planes in each half of a 0x100000-byte region: offset 0x400000
// is in bits, so it means byte 0x80000. A character takes 128 bits, or 16 bytes, in each half, and
// 32768 of them fill the 0x80000 bytes exactly.
constexpr GraphicsLayout make_pang_chars() {
    GraphicsLayout l;
    l.width = l.height = 8;
    l.total = 32768;
    l.planes = 4;
    const uint32_t p[] = {0x400004, 0x400000, 4, 0};
    for (int i = 0; i < 4; i++) l.planeoffset[i] = p[i];
    // Each byte holds four pixels, one plane in the low nibble and one in the high, so the second
    // four pixels start 8 bits on: the x offsets are 0 to 3, then 8 to 11. A row is 16 bits. Pixel
    // 5 of row 2 is at 32 + 9 = bit 41, plus the plane offset.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = (i / 4) * 8 + i % 4, l.yoffset[i] = 16 * i;
    l.charincrement = 128;
    return l;
}
// The same 8 x 8 size, but with the four planes side by side in the nibbles of two neighbouring
// bytes instead of split across the region's halves. A character takes 256 bits, or 32 bytes, so
// 65536 of them need a region of 0x200000 bytes.
constexpr GraphicsLayout make_keyboard_chars() {
    GraphicsLayout l;
    l.width = l.height = 8;
    l.total = 65536;
    l.planes = 4;
    const uint32_t p[] = {12, 8, 4, 0};
    for (int i = 0; i < 4; i++) l.planeoffset[i] = p[i];
    // Four pixels use up 16 bits here, so pixel 4 starts at bit 16 and a row is 32 bits. Pixel 5
    // of row 2 is at 64 + 17 = bit 81, plus the plane offset.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = (i / 4) * 16 + i % 4, l.yoffset[i] = 32 * i;
    l.charincrement = 256;
    return l;
}
// 16 x 16 sprites with two planes in each half of the 0x40000-byte region, since bit offset
// 0x100000 is byte 0x20000. Each sprite takes 64 bytes per half, and 2048 of them fill 0x20000
// bytes.
constexpr GraphicsLayout make_sprites() {
    GraphicsLayout l;
    l.width = l.height = 16;
    l.total = 2048;
    l.planes = 4;
    const uint32_t p[] = {0x100004, 0x100000, 4, 0};
    for (int i = 0; i < 4; i++) l.planeoffset[i] = p[i];
    // A sprite is stored as two strips 8 pixels wide and 16 rows high, the left one first. A strip
    // is 16 rows of 16 bits, so the right one starts at bit 256. Pixel 13 gives 256 + 8 + 1 = 265.
    for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = (i / 8) * 256 + ((i / 4) % 2) * 8 + i % 4, l.yoffset[i] = 16 * i;
    l.charincrement = 512;
    return l;
}
constexpr GraphicsLayout pang_chars = make_pang_chars();
constexpr GraphicsLayout keyboard_chars = make_keyboard_chars();
constexpr GraphicsLayout sprites = make_sprites();

// The last two numbers are the first colour and the count of 16-colour sets. Characters use 128 x
// 16 = 2048 colours, the whole table; sprites use the first 16 x 16 = 256 of the same colours, so
// the two overlap.
const GraphicsDecodeEntry pang_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &pang_chars, 0, 128},
    {static_cast<int>(MEMREGION_GFX2), 0, &sprites, 0, 16},
    {},
};
// Differs from pang_gfxdecodeinfo in the character layout alone. Which table is right depends on
// how a game's character ROMs are arranged, so a game's machine and its GFX1 list have to be
// chosen together.
const GraphicsDecodeEntry keyboard_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &keyboard_chars, 0, 128},
    {static_cast<int>(MEMREGION_GFX2), 0, &sprites, 0, 16},
    {},
};
// 64 sets of 16 are the 1024 colours of this machine; 128 sets would run past the end of its
// colour table.
const GraphicsDecodeEntry mgakuen_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &keyboard_chars, 0, 64},
    {static_cast<int>(MEMREGION_GFX2), 0, &sprites, 0, 16},
    {},
};

// Samples come from the SOUND1 region, which the REST macro loads for each game.
const OKIM6295Config okim6295_interface = {1, {8000}, {static_cast<int32_t>(MEMREGION_SOUND1)}, {50}};
// The YM2413 is described with the YM3812's configuration type.
const YM3812Config ym2413_interface = {1, 4000000, {50}, {nullptr}};

// The base machine. make_keyboard copies it and make_mgakuen copies that copy, so a change here
// reaches all three machines unless the derived function overrides the field.
constexpr MachineDescription make_pang() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 8000000, pang_readmem, pang_writemem, readport, writeport, interrupt_gen_irq, 2,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    // 512 x 256 is the full 64 x 32 tilemap of 8 x 8 tiles.
    m.screen_width = 512;
    m.screen_height = 256;
    // The visible part is 384 x 240: tile columns 8 to 55, and the rows without the first and last
    // 8 lines.
    m.visible_area = {64, 447, 8, 247};
    m.gfxdecodeinfo = pang_gfxdecodeinfo;
    m.total_colors = 2048;
    m.color_table_len = 2048;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = pang_video_start;
    m.vh_stop = pang_video_stop;
    m.vh_update = pang_draw_screen;
    m.sound[0] = SoundSlot{SOUND_OKIM6295, &okim6295_interface};
    m.sound[1] = SoundSlot{SOUND_YM2413, &ym2413_interface};
    m.nvram_handler = mitchell_nvram_handler;
    return m;
}
// The Pang machine with the other character layout, for games whose GFX1 region is 0x200000 bytes.
constexpr MachineDescription make_keyboard() {
    MachineDescription m = make_pang();
    m.gfxdecodeinfo = keyboard_gfxdecodeinfo;
    return m;
}
// Starts from the keyboard machine and replaces what differs: the slower clock, the memory maps
// and the smaller palette. The I/O port tables, interrupts, sound and video handlers stay those of
// Pang.
constexpr MachineDescription make_mgakuen() {
    MachineDescription m = make_keyboard();
    m.cpu[0].clock = 6000000;
    m.cpu[0].read_map = mgakuen_readmem;
    m.cpu[0].write_map = mgakuen_writemem;
    m.gfxdecodeinfo = mgakuen_gfxdecodeinfo;
    // Both colour counts must agree with the 64 character sets of mgakuen_gfxdecodeinfo: 64 x 16 =
    // 1024.
    m.total_colors = 1024;
    m.color_table_len = 1024;
    // This machine saves no EEPROM contents; the game's options are the switches in input ports 12
    // and 13.
    m.nvram_handler = nullptr;
    return m;
}

}  // namespace

// The game entries point at these objects rather than copying them, so games on the same machine
// share one description.
MachineDescription machine_pang = make_pang();
MachineDescription machine_mitchell_keyboard = make_keyboard();
MachineDescription machine_mgakuen = make_mgakuen();

// ---------------------------------------------------------------------------
// Input ports

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
// An input with no known use. Its default equals its mask, so it reads as 1, the idle level of the
// other switches.
constexpr InputPortTemplate unk(uint16_t mask) { return bit(mask, mask, IPT_UNKNOWN); }
// A named switch with no standard input type. It has no key of its own, so the KEY macro adds one
// in the entry after it.
constexpr InputPortTemplate key(uint16_t mask, const char* name) { return bit(mask, mask, 0, name); }
// An extra entry with no bits of its own that carries the sensitivity and key step for a dial. It
// has to come straight after the dial's bit entry, as in input_ports_block.
constexpr InputPortTemplate dial_range(uint32_t sensitivity, uint32_t speed) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}
}  // namespace

// Expands to two list entries, the switch and its key, which must stay next to each other. The
// letter keys A to N use codes 0 to 13 in order.
#define KEY(mask, name, code) key(mask, name), keys(static_cast<InputCode>(code))
// Input port 0 of each list except Mahjong Gakuen's, where service mode is a switch in port 12 and
// bit 0x02 is unknown. The masks, one of them three bits wide, add up to 0xFF.
#define SERVICE_PORT0                                                                                          \
    PORT_START, unk(0x01), bit(0x02, 0x02, IPT_SERVICE, "Service Mode"), keys(KEYCODE_F2), unk(0x04), unk(0x08), \
        unk(0x70), unk(0x80)
// Mahjong keyboard rows of one player (ports 2-6 or 7-11).
#define MAHJONG_ROWS(pl, start)                                                                                      \
    PORT_START, unk(0x01), unk(0x02), bit(0x04, 0x04, start), KEY(0x08, pl " Kan", 95), KEY(0x10, pl " M", 12),   \
        KEY(0x20, pl " I", 8), KEY(0x40, pl " E", 4), KEY(0x80, pl " A", 0), PORT_START, unk(0x01), unk(0x02),       \
        unk(0x04), KEY(0x08, pl " Reach", 93), KEY(0x10, pl " N", 13), KEY(0x20, pl " J", 9), KEY(0x40, pl " F", 5), \
        KEY(0x80, pl " B", 1), PORT_START, unk(0x01), unk(0x02), unk(0x04), KEY(0x08, pl " Ron", 25),                \
        KEY(0x10, pl " Chi", 74), KEY(0x20, pl " K", 10), KEY(0x40, pl " G", 6), KEY(0x80, pl " C", 2), PORT_START,  \
        unk(0x01), unk(0x02), unk(0x04), unk(0x08), KEY(0x10, pl " Pon", 97), KEY(0x20, pl " L", 11),               \
        KEY(0x40, pl " H", 7), KEY(0x80, pl " D", 3), PORT_START, unk(0x01), unk(0x02), unk(0x04), unk(0x08),        \
        KEY(0x10, pl " Flip", 23), unk(0x20), unk(0x40), unk(0x80)
// The five ports of one player's poker panel. The fifth has no known inputs but must stay: it
// keeps player 2's rows at ports 7 to 11, the same places as in the mahjong lists.
#define POKER_ROWS(pl)                                                                                              \
    PORT_START, unk(0x01), unk(0x02), unk(0x04), unk(0x08), unk(0x10), KEY(0x20, pl " Deal", 95),                 \
        KEY(0x40, pl " E", 4), KEY(0x80, pl " A", 0), PORT_START, unk(0x01), unk(0x02), unk(0x04), unk(0x08),        \
        unk(0x10), KEY(0x20, pl " Cancel", 97), unk(0x40), KEY(0x80, pl " B", 1), PORT_START, unk(0x01), unk(0x02),  \
        unk(0x04), unk(0x08), unk(0x10), KEY(0x20, pl " Flip", 74), unk(0x40), KEY(0x80, pl " C", 2), PORT_START,    \
        unk(0x01), unk(0x02), unk(0x04), unk(0x08), unk(0x10), unk(0x20), unk(0x40), KEY(0x80, pl " D", 3),          \
        PORT_START, unk(0x01), unk(0x02), unk(0x04), unk(0x08), unk(0x10), unk(0x20), unk(0x40), unk(0x80)
// Port 1 of the mahjong and poker lists that have an EEPROM: one coin switch and a service coin.
// The start buttons, where a game has them, are in the players' rows.
#define COIN_SERVICE_PORT1                                                                                          \
    PORT_START, bit(0x01, 0x01, IPT_SERVICE1), unk(0x02), unk(0x04), unk(0x08), unk(0x10), unk(0x20), unk(0x40),   \
        bit(0x80, 0x80, IPT_COIN1)
// Port 1 of the Pang and Block Block lists, with both start buttons and both coin switches. Start
// 2 is the lower bit, 0x02, and start 1 is 0x08.
#define PANG_PORT1                                                                                                  \
    PORT_START, unk(0x01), bit(0x02, 0x02, IPT_START2), unk(0x04), bit(0x08, 0x08, IPT_START1), unk(0x10),          \
        unk(0x20), bit(0x40, 0x40, IPT_COIN2), bit(0x80, 0x80, IPT_COIN1)

// Fourteen ports: two of system inputs, five key rows for each player, then the two switch banks
// that I/O ports 3 and 4 read. A label gives the mask and default, and the choices after it the
// values. With the defaults, port 12 reads 0x07 + 0x08 + 0x20 + 0x40 + 0x80 = 0xEF and port 13
// reads 0x03 + 0x0C + 0x80 = 0x8F.
const InputPortTemplate input_ports_mgakuen[] = {
    PORT_START, unk(0x01), unk(0x02), unk(0x04), unk(0x08), unk(0x70), unk(0x80),
    PORT_START, unk(0x01), unk(0x02), unk(0x04), unk(0x08), unk(0x10), unk(0x20), unk(0x40), bit(0x80, 0x80, IPT_COIN1),
    MAHJONG_ROWS("P1", IPT_START1),
    MAHJONG_ROWS("P2", IPT_START2),
    PORT_START,
    label(0x07, 0x07, "Coinage"), choice(0x00, "4 Coins/1 Credit"), choice(0x01, "3 Coins/1 Credit"),
    choice(0x02, "2 Coins/1 Credit"), choice(0x07, "1 Coin/1 Credit"), choice(0x06, "1 Coin/2 Credits"),
    choice(0x05, "1 Coin/3 Credits"), choice(0x04, "1 Coin/4 Credits"), choice(0x03, "1 Coin/6 Credits"),
    label(0x08, 0x08, "Rules"), choice(0x08, "Kantou"), choice(0x00, "Kansai"),
    label(0x10, 0x00, "Harness Type"), choice(0x10, "Generic"), choice(0x00, "Royal Mahjong"),
    label(0x20, 0x20, "Flip Screen"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x40, "Unknown"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0x03, 0x03, "Player 1 Skill"), choice(0x03, "Weak"), choice(0x02, "Normal"), choice(0x01, "Strong"),
    choice(0x00, "Very Strong"),
    label(0x0C, 0x0C, "Player 1 Skill"), choice(0x0C, "Weak"), choice(0x08, "Normal"), choice(0x04, "Strong"),
    choice(0x00, "Very Strong"),
    label(0x10, 0x00, "Music"), choice(0x10, "Off"), choice(0x00, "On"),
    label(0x20, 0x00, "Demo Sounds"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x00, "Help Mode"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Unknown"), choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

// Twelve ports, 0 to 11. There are no switch banks, as these games run on the machine with the
// EEPROM handler.
const InputPortTemplate input_ports_mahjong2[] = {
    SERVICE_PORT0, COIN_SERVICE_PORT1, MAHJONG_ROWS("P1", IPT_START1), MAHJONG_ROWS("P2", IPT_START2), LIST_END,
};

// Laid out port for port like input_ports_mahjong2, with poker panels in place of the mahjong
// rows.
const InputPortTemplate input_ports_pkladies[] = {
    SERVICE_PORT0, COIN_SERVICE_PORT1, POKER_ROWS("P1"), POKER_ROWS("P2"), LIST_END,
};

// Four ports: service, coins and starts, then one for each player. The switches are active low, so
// a player's idle port reads 0xFF and button 1 alone gives 0xF7.
const InputPortTemplate input_ports_pang[] = {
    SERVICE_PORT0,
    PANG_PORT1,
    PORT_START, unk(0x01), unk(0x02), bit(0x04, 0x04, IPT_BUTTON2), bit(0x08, 0x08, IPT_BUTTON1),
    bit(0x10, 0x10, IPT_JOYSTICK_RIGHT), bit(0x20, 0x20, IPT_JOYSTICK_LEFT), bit(0x40, 0x40, IPT_JOYSTICK_DOWN),
    bit(0x80, 0x80, IPT_JOYSTICK_UP),
    PORT_START, unk(0x01), unk(0x02), bit(0x04, 0x04, IPT_BUTTON2 | P2), bit(0x08, 0x08, IPT_BUTTON1 | P2),
    bit(0x10, 0x10, IPT_JOYSTICK_RIGHT | P2), bit(0x20, 0x20, IPT_JOYSTICK_LEFT | P2),
    bit(0x40, 0x40, IPT_JOYSTICK_DOWN | P2), bit(0x80, 0x80, IPT_JOYSTICK_UP | P2),
    LIST_END,
};

// Port 1 has the service coin as well as two coin switches, which neither shared macro offers, so
// it is written out. The start buttons are in the players' own ports, and the four answer buttons
// run downwards from 0x80 for button 1 to 0x10 for button 4.
const InputPortTemplate input_ports_quiz[] = {
    SERVICE_PORT0,
    PORT_START, bit(0x01, 0x01, IPT_SERVICE1), unk(0x02), unk(0x04), unk(0x08), unk(0x10), unk(0x20),
    bit(0x40, 0x40, IPT_COIN2), bit(0x80, 0x80, IPT_COIN1),
    PORT_START, unk(0x01), unk(0x02), bit(0x04, 0x04, IPT_START1), unk(0x08), bit(0x10, 0x10, IPT_BUTTON4),
    bit(0x20, 0x20, IPT_BUTTON3), bit(0x40, 0x40, IPT_BUTTON2), bit(0x80, 0x80, IPT_BUTTON1),
    PORT_START, unk(0x01), unk(0x02), bit(0x04, 0x04, IPT_START2), unk(0x08), bit(0x10, 0x10, IPT_BUTTON4 | P2),
    bit(0x20, 0x20, IPT_BUTTON3 | P2), bit(0x40, 0x40, IPT_BUTTON2 | P2), bit(0x80, 0x80, IPT_BUTTON1 | P2),
    LIST_END,
};

// The players' dials are input ports 4 and 5, after the button ports. Each fills a whole byte and
// starts at 0, unlike the switches, which idle at 1. These are list positions, not the Z80's I/O
// ports 4 and 5.
const InputPortTemplate input_ports_block[] = {
    SERVICE_PORT0,
    PANG_PORT1,
    PORT_START, unk(0x01), unk(0x02), unk(0x04), unk(0x08), unk(0x10), unk(0x20), unk(0x40),
    bit(0x80, 0x80, IPT_BUTTON1),
    PORT_START, unk(0x01), unk(0x02), unk(0x04), unk(0x08), unk(0x10), unk(0x20), unk(0x40),
    bit(0x80, 0x80, IPT_BUTTON1 | P2),
    PORT_START, bit(0xFF, 0x00, IPT_DIAL), dial_range(50, 20),
    PORT_START, bit(0xFF, 0x00, IPT_DIAL | P2), dial_range(50, 20),
    LIST_END,
};

#undef KEY
#undef SERVICE_PORT0
#undef MAHJONG_ROWS
#undef POKER_ROWS
#undef COIN_SERVICE_PORT1
#undef PANG_PORT1

// ---------------------------------------------------------------------------
// ROM lists

namespace {

// Builds the file name by joining string literals, so "pang", "81" and "0" give pang.81.0. The
// arguments have to be literals, not variables.
#define L(g, r, n, at, len) ROM_LOAD(g "." r "." n, at, len, 0)
// CPU 1: 32 KB at 0, one bank file from 0x10000 to the region's end.
#define CPU1(g, size) \
    ROM_REGION(size, MEMREGION_CPU1), L(g, "81", "0", 0x00000, 0x8000), L(g, "81", "1", 0x10000, (size)-0x10000)
// The bootlegs: the 64 KB first file's first half is the opcode copy at the
// region's second half, its second half the data at 0; one bank file from
// 0x10000 to the half.
#define CPU1_BOOTLEG(g, size)                                                                           \
    ROM_REGION(size, MEMREGION_CPU1), L(g, "81", "0", (size) / 2, 0x8000), ROM_CONTINUE(0x00000, 0x8000), \
        L(g, "81", "1", 0x10000, (size) / 2 - 0x10000)
// One file for the whole region. Its size must suit the machine's character layout: 0x100000 for
// pang_chars, 0x200000 for keyboard_chars.
#define GFX1_ONE(g, size) ROM_REGION(size, MEMREGION_GFX1 | MEMREGION_DISPOSE), L(g, "89", "0", 0, size)
// Four files for pang_chars: the first two hold one pair of planes, and the last two the other
// pair, 0x80000 bytes further on. Together they cover characters 0 to 16383, as 0x40000 / 16 =
// 16384.
#define GFX1_FOUR(g)                                                                                       \
    ROM_REGION(0x100000, MEMREGION_GFX1 | MEMREGION_DISPOSE), L(g, "89", "0", 0x00000, 0x20000),          \
        L(g, "89", "1", 0x20000, 0x20000), L(g, "89", "2", 0x80000, 0x20000), L(g, "89", "3", 0xA0000, 0x20000)
// The same four files as GFX1_FOUR, but each is loaded a second time 0x40000 bytes higher.
// Character 0x4000 + n therefore looks the same as character n. Each reload must directly follow
// the file it repeats.
#define GFX1_BLOCK(g)                                                                                      \
    ROM_REGION(0x100000, MEMREGION_GFX1 | MEMREGION_DISPOSE), L(g, "89", "0", 0x00000, 0x20000),          \
        ROM_RELOAD(0x40000, 0x20000), L(g, "89", "1", 0x20000, 0x20000), ROM_RELOAD(0x60000, 0x20000),     \
        L(g, "89", "2", 0x80000, 0x20000), ROM_RELOAD(0xC0000, 0x20000), L(g, "89", "3", 0xA0000, 0x20000), \
        ROM_RELOAD(0xE0000, 0x20000)
// Two files interleaved byte by byte, the first at even addresses and the second at odd ones. In
// keyboard_chars the first file thus supplies the planes at bits 0 and 4, the second those at bits
// 8 and 12.
#define GFX1_ALTERNATE(g)                                                                                  \
    ROM_REGION(0x200000, MEMREGION_GFX1 | MEMREGION_DISPOSE),                                              \
        ROM_LOAD(g ".89.0", 0x000000, 0x100000 | LOADFLAG_ALTERNATE, 0),                                  \
        ROM_LOAD(g ".89.1", 0x000001, 0x100000 | LOADFLAG_ALTERNATE, 0)
// Sprites and samples, which have the same sizes for each game here. It also ends the list, so it
// has to come last.
#define REST(g)                                                                                            \
    ROM_REGION(0x40000, MEMREGION_GFX2 | MEMREGION_DISPOSE), L(g, "8a", "0", 0, 0x40000),                 \
        ROM_REGION(0x80000, MEMREGION_SOUND1), L(g, "92", "0", 0, 0x80000), ROM_LIST_END()

// The first size sets the number of 16 KB banks: 0x30000 less the 0x10000 below the bank file
// leaves 0x20000, or 8 banks. Pang's 0x60000 gives 20, and 0xA0000 gives 36.
const RomModule rom_mgakuen[] = {CPU1("mgakuen", 0x30000), GFX1_ONE("mgakuen", 0x200000), REST("mgakuen")};
const RomModule rom_mgakuen2[] = {CPU1("mgakuen2", 0xA0000), GFX1_ONE("mgakuen2", 0x200000), REST("mgakuen2")};
const RomModule rom_pkladies[] = {CPU1("pkladies", 0x40000), GFX1_ALTERNATE("pkladies"), REST("pkladies")};
const RomModule rom_dokaben[] = {CPU1("dokaben", 0xA0000), GFX1_FOUR("dokaben"), REST("dokaben")};
const RomModule rom_pang[] = {CPU1("pang", 0x60000), GFX1_FOUR("pang"), REST("pang")};
// With 0x60000 the half is 0x30000: opcodes load there, data at 0, and the bank file gets 0x30000
// - 0x10000 = 0x20000 bytes, or 8 banks, against 20 in the parent's list.
const RomModule rom_pangb[] = {CPU1_BOOTLEG("pangb", 0x60000), GFX1_FOUR("pangb"), REST("pangb")};
const RomModule rom_bbros[] = {CPU1("bbros", 0x60000), GFX1_FOUR("bbros"), REST("bbros")};
const RomModule rom_pompingw[] = {CPU1("pompingw", 0x60000), GFX1_FOUR("pompingw"), REST("pompingw")};
const RomModule rom_cworld[] = {CPU1("cworld", 0xA0000), GFX1_ONE("cworld", 0x100000), REST("cworld")};
const RomModule rom_hatena[] = {CPU1("hatena", 0xA0000), GFX1_ONE("hatena", 0x100000), REST("hatena")};
const RomModule rom_spang[] = {CPU1("spang", 0xA0000), GFX1_FOUR("spang"), REST("spang")};
const RomModule rom_sbbros[] = {CPU1("sbbros", 0xA0000), GFX1_FOUR("sbbros"), REST("sbbros")};
const RomModule rom_marukin[] = {CPU1("marukin", 0xA0000), GFX1_ONE("marukin", 0x200000), REST("marukin")};
const RomModule rom_qtono1[] = {CPU1("qtono1", 0xA0000), GFX1_ONE("qtono1", 0x100000), REST("qtono1")};
const RomModule rom_qsangoku[] = {CPU1("qsangoku", 0xA0000), GFX1_ONE("qsangoku", 0x100000), REST("qsangoku")};
const RomModule rom_block[] = {CPU1("block", 0xA0000), GFX1_BLOCK("block"), REST("block")};
const RomModule rom_blockj[] = {CPU1("blockj", 0xA0000), GFX1_BLOCK("blockj"), REST("blockj")};
// Here the half is 0x50000, which leaves 0x40000 bytes, or 16 banks, for the bank file.
const RomModule rom_blockbl[] = {CPU1_BOOTLEG("blockbl", 0xA0000), GFX1_BLOCK("blockbl"), REST("blockbl")};

#undef L
#undef CPU1
#undef CPU1_BOOTLEG
#undef GFX1_ONE
#undef GFX1_FOUR
#undef GFX1_BLOCK
#undef GFX1_ALTERNATE
#undef REST

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_pang;
extern const GameEntry driver_spang;
extern const GameEntry driver_block;

// The name argument is used three times: for the driver_ symbol, for the game's name string and to
// find its rom_ list. A new game therefore needs a rom_ list of exactly that name, and the machine
// argument must match a machine_ object.
#define VORN_GAME(parent, name, desc, year, maker, machine, ports, init, flags)                                     \
    extern const GameEntry driver_##name = {"mitchell", parent, #name, desc, year, maker, &machine_##machine, ports, \
                                            init, rom_##name, flags};

// Variants name their main set as parent instead of driver_root. Each entry has to pair a machine,
// an input list and a ROM list that fit together. Init functions are shared where sets allow it,
// as by Pang, Buster Bros and Pomping World, while both bootlegs have their own to go with their
// different CPU region.
VORN_GAME(&driver_root, mgakuen, "Mahjong Gakuen", "1988", "Yuga", mgakuen, input_ports_mgakuen, mgakuen_game_init, 0)
VORN_GAME(&driver_root, mgakuen2, "Mahjong Gakuen 2 Gakuen-chou no Fukushuu", "1989", "Face", mitchell_keyboard,
          input_ports_mahjong2, mgakuen2_game_init, 0)
VORN_GAME(&driver_root, pkladies, "Poker Ladies", "1989", "Mitchell", mitchell_keyboard, input_ports_pkladies,
          mgakuen2_game_init, 0)
VORN_GAME(&driver_root, dokaben, "Dokaben (Japan)", "1989", "Capcom", pang, input_ports_pang, dokaben_game_init, 0)
VORN_GAME(&driver_root, pang, "Pang (World)", "1989", "Mitchell", pang, input_ports_pang, pang_game_init, 0)
VORN_GAME(&driver_pang, pangb, "Pang (bootleg)", "1989", "bootleg", pang, input_ports_pang, pangb_game_init, 0)
VORN_GAME(&driver_pang, bbros, "Buster Bros (US)", "1989", "Capcom", pang, input_ports_pang, pang_game_init, 0)
VORN_GAME(&driver_pang, pompingw, "Pomping World (Japan)", "1989", "Mitchell", pang, input_ports_pang,
          pang_game_init, 0)
VORN_GAME(&driver_root, cworld, "Capcom World (Japan)", "1989", "Capcom", pang, input_ports_quiz, cworld_game_init, 0)
VORN_GAME(&driver_root, hatena, "Adventure Quiz 2 Hatena Hatena no Dai-Bouken (Japan)", "1990", "Capcom", pang,
          input_ports_quiz, hatena_game_init, 0)
VORN_GAME(&driver_root, spang, "Super Pang (World)", "1990", "Mitchell", pang, input_ports_pang, spang_game_init, 0)
VORN_GAME(&driver_spang, sbbros, "Super Buster Bros (US)", "1990", "Mitchell + Capcom", pang, input_ports_pang,
          sbbros_game_init, 0)
VORN_GAME(&driver_root, marukin, "Super Marukin-Ban", "1990", "Yuga", mitchell_keyboard, input_ports_mahjong2,
          marukin_game_init, 0)
VORN_GAME(&driver_root, qtono1, "Quiz Tonosama no Yabou (Japan)", "1991", "Capcom", pang, input_ports_quiz,
          qtono1_game_init, 0)
VORN_GAME(&driver_root, qsangoku, "Quiz Sangokushi (Japan)", "1991", "Capcom", pang, input_ports_quiz,
          qsangoku_game_init, 0)
VORN_GAME(&driver_root, block, "Block Block (World)", "1991", "Capcom", pang, input_ports_block, block_game_init, 6)
VORN_GAME(&driver_block, blockj, "Block Block (Japan)", "1991", "Capcom", pang, input_ports_block, block_game_init, 6)
VORN_GAME(&driver_block, blockbl, "Block Block (bootleg)", "1991", "bootleg", pang, input_ports_block,
          blockbl_game_init, 6)

#undef VORN_GAME
