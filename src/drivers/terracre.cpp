// The Nichibutsu Terra Cresta board: a 68000 at 8 MHz taking level 1 once a
// frame, the board's background, sprites and characters, and a sound Z80 at
// 4 MHz (interrupted 128 times a frame) with a YM3526, or a YM2203 on one
// set, and two 8-bit DACs. Game entries, machines, maps, graphics layouts,
// the ROM list of terracre and the input ports.
//
// terracrb and terracra come without a ROM list: they are listed and refuse
// to start with a message.
#include "drivers/terracre.h"

#include <cstdio>

#include "boardvideo/terracre.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/unknown_roms.h"
#include "soundchips/ay8910.h"
#include "soundchips/ym2203.h"
#include "soundchips/ym3812.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Gives the core the tables for both processors and links them to the video and sound modules. The
// 68000 works through RAM banks and the terracre handlers, while the sound Z80 takes commands from
// a latch on its I/O ports and drives the FM chip and the DACs from the same port space. The
// graphics layouts, the colour table and the ROM regions depend on each other's sizes, so a change
// to one has to be carried into the others. make_terracre builds the complete machine, and the
// YM2203 variant copies it and swaps the FM chip.
void dac0_bipolar_w(uint32_t, uint32_t data) { DAC_write_8bit_bipolar(0, static_cast<int32_t>(data & 0xFF)); }
// The offset is ignored because each DAC sits on a single port; masking keeps the value to the
// eight bits the DAC call expects.
void dac1_bipolar_w(uint32_t, uint32_t data) { DAC_write_8bit_bipolar(1, static_cast<int32_t>(data & 0xFF)); }

// The RAM is reached through banks 1 to 4, and the write map uses the same bank for the same
// range, so reads return what was written; the two maps must be edited together. Background RAM
// goes through a handler in both directions instead. The eight bytes at 0x024000 are the only
// input window in this map, so terracre_input_r has to serve all five input ports.
const ReadRange terracre_readmem[] = {
    {0x000000, 0x01FFFF, MAP_ROM},
    {0x020000, 0x0201FF, MAP_BANK1},
    {0x020200, 0x021FFF, MAP_BANK2},
    {0x022000, 0x022FFF, terracre_bgram_r},
    {0x023000, 0x023FFF, MAP_BANK3},
    {0x024000, 0x024007, terracre_input_r},
    {0x028000, 0x0287FF, MAP_BANK4},
    {},
};

// Entries with extra fields tie a range to the pointer and size used by the video code. Sprite RAM
// is just the first 0x200 bytes of the RAM that continues at 0x020200, which is why that RAM is
// split over two banks. The output handler's range at 0x026000 is absent from the read map.
const WriteRange terracre_writemem[] = {
    {0x000000, 0x01FFFF, MAP_ROM},
    {0x020000, 0x0201FF, MAP_BANK1, &spriteram, &spriteram_size},
    {0x020200, 0x021FFF, MAP_BANK2},
    {0x022000, 0x022FFF, terracre_bgram_w, &terracre_bgram, &terracre_bgram_size},
    {0x023000, 0x023FFF, MAP_BANK3},
    {0x026000, 0x02600F, terracre_output_w},
    {0x028000, 0x0287FF, MAP_BANK4, &videoram, &videoram_size},
    {},
};

// The ROM range is exactly the three 0x4000-byte sound files, 0xC000 bytes in all, with 4 KB of
// RAM straight after it.
const ReadRange sound_readmem[] = {{0x0000, 0xBFFF, MAP_ROM}, {0xC000, 0xCFFF, MAP_RAM}, {}};
const WriteRange sound_writemem[] = {{0x0000, 0xBFFF, MAP_ROM}, {0xC000, 0xCFFF, MAP_RAM}, {}};
// Both ports concern the command latch: 0x06 fetches the command, and 0x04 is read for its effect
// of clearing the latch rather than for data.
const PortReadRange sound_readport[] = {
    {0x04, 0x04, terracre_sound_latch_clear_r},
    {0x06, 0x06, read_sound_latch1_r},
    {},
};
// The YM3812 handlers also serve the YM3526, whose register set the YM3812 extends. Port 0 selects
// a register and port 1 writes to it, so the order of the two writes matters.
const PortWriteRange sound_writeport_3526[] = {
    {0x00, 0x00, YM3812_address_0_w},
    {0x01, 0x01, YM3812_data_0_w},
    {0x02, 0x02, dac0_bipolar_w},
    {0x03, 0x03, dac1_bipolar_w},
    {},
};
// Only ports 0 and 1 differ from the YM3526 map; the DACs stay on the same ports.
const PortWriteRange sound_writeport_2203[] = {
    {0x00, 0x00, YM2203_address_0_w},
    {0x01, 0x01, YM2203_data_0_w},
    {0x02, 0x02, dac0_bipolar_w},
    {0x03, 0x03, dac1_bipolar_w},
    {},
};

// Four planes at bits 0-3 of each nibble pair; the high nibble is the right
// pixel.
constexpr GraphicsLayout make_charlayout() {
    // A row is 8 pixels of 4 bits, 32 bits, so a character takes 256 bits or 32 bytes, and 256
    // characters fill the 0x2000-byte region exactly.
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 256;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 8; i++) {
        // Swaps the pixels within each byte: columns 0 to 3 get bit offsets 4, 0, 12 and 8.
        l.xoffset[i] = 8 * (i / 2) + (i % 2 ? 0 : 4);
        l.yoffset[i] = 32 * i;
    }
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout make_tilelayout() {
    // Same pixel packing as the characters at twice the width and height: 64 bits a row, 128 bytes
    // a tile, and 512 tiles fill the 0x10000-byte region.
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 512;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 16; i++) {
        l.xoffset[i] = 8 * (i / 2) + (i % 2 ? 0 : 4);
        l.yoffset[i] = 64 * i;
    }
    l.charincrement = 1024;
    return l;
}
// Sprites: columns alternate between the two halves of the region.
constexpr GraphicsLayout make_spritelayout() {
    GraphicsLayout l;
    // Each sprite has 64 bytes in each half of the region: 16 rows of 32 bits. 512 sprites of 64
    // bytes make 0x8000 bytes, which is one half.
    l.width = 16;
    l.height = 16;
    l.total = 512;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 16; i++) {
        const uint32_t pair = i / 2, group = pair / 2;
        // 262144 bits are 0x8000 bytes, the start of the second half. Columns 0 and 1 come from
        // the first half at offsets 4 and 0, columns 2 and 3 from the second half at the same
        // offsets, and column 4 is back in the first half at 12. The constant must follow any
        // change to the size of the sprite region.
        l.xoffset[i] = (pair % 2 ? 262144u : 0u) + 8 * group + (i % 2 ? 0 : 4);
        l.yoffset[i] = 32 * i;
    }
    l.charincrement = 512;
    return l;
}
constexpr GraphicsLayout charlayout = make_charlayout();
constexpr GraphicsLayout tilelayout = make_tilelayout();
constexpr GraphicsLayout spritelayout = make_spritelayout();

// The last two numbers are the first colour table entry and the count of 16-entry colour codes.
// Characters take entries 0 to 15, tiles 16 to 271 and sprites 272 to 4367, so the groups adjoin
// without overlap.
const GraphicsDecodeEntry terracre_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 1},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout, 16, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &spritelayout, 272, 256},
    {},
};

// No callbacks are given to either FM chip, so the sound Z80 gets its interrupts from its CPU slot
// alone.
const YM3812Config ym3526_interface = {1, 4000000, {255}, {nullptr}};
const YM2203Config ym2203_interface = {{1, 3000000, {0x280014}, {}, {}, {}, {}}, {nullptr}};
const DACConfig dac_interface = {2, {50, 50}};

// Also the base for the YM2203 machine, so whatever is changed here carries over to that one
// unless it is overridden there.
constexpr MachineDescription make_terracre() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 8000000, terracre_readmem, terracre_writemem, nullptr, nullptr,
                       interrupt_gen_level1, 1, nullptr, 0, nullptr};
    // 128 interrupts a frame at 60 frames a second make 7680 a second, leaving about 520 Z80
    // cycles for each.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, sound_readmem, sound_writemem, sound_readport,
                       sound_writeport_3526, interrupt_gen_irq, 128, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Bounds are inclusive: rows 16 to 239 give 224 visible lines out of 256.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = terracre_gfxdecodeinfo;
    m.total_colors = 256;
    // One character code, 16 tile codes and 256 sprite codes of 16 entries each, 4368 in all. It
    // must cover the ranges in terracre_gfxdecodeinfo.
    m.color_table_len = 16 + 256 + 16 * 256;
    m.vh_init_palette = terracre_palette_init;
    m.vh_start = terracre_video_start;
    m.vh_stop = terracre_video_stop;
    m.vh_update = terracre_screen_refresh;
    m.sound[0] = SoundSlot{SOUND_YM3526, &ym3526_interface};
    m.sound[1] = SoundSlot{SOUND_DAC, &dac_interface};
    return m;
}
constexpr MachineDescription make_terracre_ym2203() {
    MachineDescription m = make_terracre();
    // The port map and the chip in sound slot 0 have to change together, since ports 0 and 1 call
    // the handlers of that chip. Slot 1 keeps the DACs from the copy.
    m.cpu[1].port_write_map = sound_writeport_2203;
    m.sound[0] = SoundSlot{SOUND_YM2203, &ym2203_interface};
    return m;
}

// Takes the same screen size and visible area as the real machine; the entries using it pass a
// null ROM list.
MachineDescription machine_terracre_unknown_roms = make_unknown_roms_machine(256, 256, {0, 255, 16, 239});

}  // namespace

MachineDescription machine_terracre = make_terracre();
MachineDescription machine_terracre_ym2203 = make_terracre_ym2203();

// ---------------------------------------------------------------------------
// Input ports (active low)

using namespace port_templates;

namespace {
// Combined with a control type to assign that control to the second player.
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// Expands to three list entries for a one-bit switch that rests set, meaning Off.
#define DIP_UNKNOWN_OFF(mask) label(mask, mask, "Unknown"), choice(mask, "Off"), choice(0, "On")

// Idle controls read 1, and most switches also default to set bits. Cabinet is the exception,
// since Upright is 0x00, so the fourth port defaults to 0xDF and the fifth to 0xFF. Setting values
// do not always rise with their meaning: 0x03 is 3 lives and 0x00 is 6.
const InputPortTemplate input_ports_terracre[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_UP), bit(0x02, 0x02, IPT_JOYSTICK_DOWN), bit(0x04, 0x04, IPT_JOYSTICK_LEFT),
    bit(0x08, 0x08, IPT_JOYSTICK_RIGHT), bit(0x10, 0x10, IPT_BUTTON1), bit(0x20, 0x20, IPT_BUTTON2),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_UP | P2), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | P2),
    bit(0x04, 0x04, IPT_JOYSTICK_LEFT | P2), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | P2),
    bit(0x10, 0x10, IPT_BUTTON1 | P2), bit(0x20, 0x20, IPT_BUTTON2 | P2), bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_COIN1),
    bit(0x08, 0x08, IPT_COIN2), bit(0x10, 0x10, IPT_COIN3),
    label(0x20, 0x20, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x20, "Off"),
    choice(0x00, "On"),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    label(0x03, 0x03, "Lives"), choice(0x03, "3"), choice(0x02, "4"), choice(0x01, "5"), choice(0x00, "6"),
    label(0x0C, 0x0C, "Bonus Life"), choice(0x0C, "20000 60000"), choice(0x08, "30000 70000"),
    choice(0x04, "40000 80000"), choice(0x00, "50000 90000"),
    label(0x10, 0x10, "Demo Sounds"), choice(0x00, "Off"), choice(0x10, "On"),
    label(0x20, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x20, "Cocktail"),
    DIP_UNKNOWN_OFF(0x40), DIP_UNKNOWN_OFF(0x80),
    PORT_START,
    label(0x03, 0x03, "Coin A"), choice(0x01, "2 Coins/1 Credit"), choice(0x03, "1 Coin/1 Credit"),
    choice(0x02, "1 Coin/2 Credits"), choice(0x00, "Free Play"),
    label(0x0C, 0x0C, "Coin B"), choice(0x00, "3 Coins/1 Credit"), choice(0x04, "2 Coins/3 Credits"),
    choice(0x0C, "1 Coin/3 Credits"), choice(0x08, "1 Coin/6 Credits"),
    label(0x10, 0x10, "Difficulty"), choice(0x10, "Easy"), choice(0x00, "Hard"),
    DIP_UNKNOWN_OFF(0x20),
    label(0x40, 0x40, "Invulnerability", IPF_CHEAT_ONLY), choice(0x40, "Off"), choice(0x00, "On"),
    DIP_UNKNOWN_OFF(0x80),
    LIST_END,
};

#undef DIP_UNKNOWN_OFF

// ---------------------------------------------------------------------------
// ROM list

namespace {
// Combined with a file's length to make its bytes land on every second address, so a 0x4000-byte
// file spans 0x8000 addresses.
constexpr uint32_t ODD_EVEN = LOADFLAG_ALTERNATE;
// Program files come in pairs, one starting on the odd address and one on the even, and four pairs
// fill the 0x20000 bytes the 68000 map calls ROM. In the sprite region the first two files form
// the lower half and the last two the upper half, the split spritelayout relies on. Graphics
// regions are marked for disposal, so code running after they are decoded must not expect the raw
// data; the colour PROM region is kept.
const RomModule rom_terracre[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("1a_4b.rom", 0x00001, 0x4000 | ODD_EVEN, 0x76F17479),
    ROM_LOAD("1a_4d.rom", 0x00000, 0x4000 | ODD_EVEN, 0x8119F06E),
    ROM_LOAD("1a_6b.rom", 0x08001, 0x4000 | ODD_EVEN, 0xBA4B5822),
    ROM_LOAD("1a_6d.rom", 0x08000, 0x4000 | ODD_EVEN, 0xCA4852F6),
    ROM_LOAD("1a_7b.rom", 0x10001, 0x4000 | ODD_EVEN, 0xD0771BBA),
    ROM_LOAD("1a_7d.rom", 0x10000, 0x4000 | ODD_EVEN, 0x029D59D9),
    ROM_LOAD("1a_9b.rom", 0x18001, 0x4000 | ODD_EVEN, 0x69227B56),
    ROM_LOAD("1a_9d.rom", 0x18000, 0x4000 | ODD_EVEN, 0x5A672942),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("2a_15b.rom", 0x0000, 0x4000, 0x604C3B11),
    ROM_LOAD("2a_17b.rom", 0x4000, 0x4000, 0xAFFC898D),
    ROM_LOAD("2a_18b.rom", 0x8000, 0x4000, 0x302DC0AB),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("2a_16b.rom", 0x0000, 0x2000, 0x591A3804),
    ROM_REGION(0x10000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("1a_15f.rom", 0x0000, 0x8000, 0x984A597F),
    ROM_LOAD("1a_17f.rom", 0x8000, 0x8000, 0x30E297FF),
    ROM_REGION(0x10000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("2a_6e.rom", 0x0000, 0x4000, 0xBCF7740B),
    ROM_LOAD("2a_7e.rom", 0x4000, 0x4000, 0xA70B565C),
    ROM_LOAD("2a_6g.rom", 0x8000, 0x4000, 0x4A9EC3E6),
    ROM_LOAD("2a_7g.rom", 0xC000, 0x4000, 0x450749FC),
    ROM_REGION(0x0500, MEMREGION_PROMS),
    ROM_LOAD("tc1a_10f.bin", 0x0000, 0x0100, 0xCE07C544),
    ROM_LOAD("tc1a_11f.bin", 0x0100, 0x0100, 0x566D323A),
    ROM_LOAD("tc1a_12f.bin", 0x0200, 0x0100, 0x7EA63946),
    ROM_LOAD("tc2a_2g.bin", 0x0300, 0x0100, 0x08609BAD),
    ROM_LOAD("tc2a_4e.bin", 0x0400, 0x0100, 0x2C43991F),
    ROM_LIST_END(),
};
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

#define VORN_GAME(parent, name, desc, machine, rom)                                                          \
    extern const GameEntry driver_##name = {"terracre", parent, #name, desc, "1985", "Nichibutsu", &machine, \
                                            input_ports_terracre, nullptr, rom, 6};

// The name argument becomes both the driver_ identifier and the listed set name, so it must be a
// valid identifier. The parent entry comes first because the clones take its address.
VORN_GAME(&driver_root, terracre, "Terra Cresta (YM3526 set 1)", machine_terracre, rom_terracre)
VORN_GAME(&driver_terracre, terracrb, "Terra Cresta (YM3526 set 2)", machine_terracre_unknown_roms, nullptr)
VORN_GAME(&driver_terracre, terracra, "Terra Cresta (YM2203)", machine_terracre_unknown_roms, nullptr)

#undef VORN_GAME
