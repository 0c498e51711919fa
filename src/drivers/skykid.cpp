// Sky Kid board: an M6809 main CPU and an HD63701 MCU that reads every input
// through a select latch on its port 1 and plays the Namco wavetable sound
// from the RAM it shares with the main CPU. Game entries, machine
// descriptions, maps, graphics, ROM list and input ports. Only Sky Kid comes
// with a ROM list; Dragon Buster is listed and refused at start.
#include "drivers/skykid.h"

#include <cstdio>

#include "boardlogic/namco_mculink.h"
#include "boardlogic/skykid.h"
#include "boardvideo/namco_layouts.h"
#include "boardvideo/skykid.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "cpu/m6800/m6800.h"
#include "drivers/unknown_roms.h"
#include "soundchips/namco.h"
#include "video/gfxdecode.h"

namespace {

// Describes a two-CPU board and the two games that use it. Controls travel from the input ports to
// the MCU, which selects a group by writing its port 1 and reads it back there, and then through
// shared RAM to the main CPU. The main CPU fills text, tile and sprite RAM and the scroll
// registers, whose pointers and handlers belong to the video code. make_machine builds the same
// hardware for both games, with different video functions, and the entries at the end join
// machines, input lists and ROMs.
const ReadRange main_readmem[] = {
    {0x0000, 0x1FFF, MAP_BANK1},
    {0x2000, 0x2FFF, skykid_videoram_r},
    {0x4000, 0x47FF, MAP_RAM},
    {0x4800, 0x5FFF, MAP_RAM},
    {0x6800, 0x68FF, NAMCOS1_wave_ram_r},
    {0x6900, 0x6BFF, MAP_RAM},  // the MCU link is the main CPU's own RAM
    {0x7800, 0x7800, watchdog_kick_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Rows are tried from the top, so the latches at 0x8000-0x8800 and 0x9000-0x9800 must stand above
// the ROM row that covers the same addresses; below it their writes would be lost as writes to
// ROM. Rows that end in a pointer hand the start of their memory to the video, sound or link code.
const WriteRange main_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x2000, 0x2FFF, skykid_videoram_w, &skykid_videoram},
    {0x4000, 0x47FF, MAP_RAM, &skykid_textram},
    {0x4800, 0x5FFF, MAP_RAM, &skykid_spriteram},
    {0x6000, 0x60FF, skykid_scroll_y_w},
    {0x6200, 0x63FF, skykid_scroll_x_w},
    {0x6800, 0x68FF, NAMCOS1_wave_ram_w, &namco_wave_ram_base},
    {0x6900, 0x6BFF, MAP_RAM},
    // Never reached (the rows above take the addresses); it hands over the
    // start of the 1 KB window as the shared-RAM pointer.
    {0x6800, 0x6BFF, MAP_RAM, &skykid_shared_ram},
    {0x7000, 0x7800, skykid_irq_ctrl_w},
    {0x8000, 0x8800, skykid_mcu_halt_w},
    {0x9000, 0x9800, skykid_bank_w},
    {0xA000, 0xA001, MAP_NOP},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The HD63701's own registers sit at 0x0000-0x001F and its internal RAM at 0x0080-0x00FF. The link
// macro adds the rows for the RAM shared with the main CPU, reached through
// skykid_mcu_shared_ram_r.
const ReadRange mcu_readmem[] = {
    {0x0000, 0x001F, m6803_on_chip_registers_r},
    {0x0080, 0x00FF, MAP_RAM},
    NAMCO_MCU_LINK_READ(MAP_RAM, skykid_mcu_shared_ram_r),
    {0x8000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC800, MAP_RAM},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// The link macro also hands over namco_register_base, so the sound registers the MCU writes are
// where the Namco sound code looks for them.
const WriteRange mcu_writemem[] = {
    {0x0000, 0x001F, m6803_on_chip_registers_w},
    {0x0080, 0x00FF, MAP_RAM},
    NAMCO_MCU_LINK_WRITE(nullptr, &namco_register_base, skykid_mcu_shared_ram_w),
    {0x2000, 0x2000, MAP_NOP},
    {0x4000, 0x4000, MAP_NOP},
    {0x6000, 0x6000, MAP_NOP},
    {0x8000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC800, MAP_RAM},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// Port 1 works in both directions: a write selects an input group and a read returns the selected
// one, so the MCU program must write before it reads.
const PortReadRange mcu_readport[] = {{M6803_PORT1, M6803_PORT1, skykid_input_r}, {}};
const PortWriteRange mcu_writeport[] = {
    {M6803_PORT1, M6803_PORT1, namco_mcu_input_select_w}, {M6803_PORT2, M6803_PORT2, namco_mcu_led_w}, {}};

// Text: 2-bit 8x8 characters, the right nibble pair first.
constexpr GraphicsLayout text = namco_layout(8, 8, 512, 2, NAMCO_PLANES_0_4, NAMCO_SPLIT_X8, NAMCO_ROWS8, 128);
// Background: 2-bit 8x8 tiles, two bytes a row.
constexpr GraphicsLayout tiles = namco_layout(8, 8, 512, 2, NAMCO_PLANES_0_4, NAMCO_PAIR_X8, NAMCO_ROWS16, 128);
// Sprites: 3-bit 16x16, the first plane from the shared third ROM.
constexpr GraphicsLayout sprite_layout(uint32_t p0, uint32_t p1, uint32_t p2) {
    const uint32_t planes[3] = {p0, p1, p2};
    return namco_layout(16, 16, 128, 3, planes, NAMCO_SPRITE_X16, NAMCO_ROWS8, 512);
}
// Offsets are in bits. A set of 128 sprites at 64 bytes each spans 0x2000 bytes. Set 0 takes two
// planes from byte 0x0000 and set 1 from 0x2000, both in the first file; set 2 takes them from
// 0x6000, the second half of the second file. Sets 0 and 1 share the bytes from 0x4000 for their
// first plane, one using bit offset 4 and the other 0 (131076 = 0x4000 * 8 + 4). Set 2 has its
// first plane at 0x8000, past both files.
constexpr GraphicsLayout sprites0 = sprite_layout(131076, 0, 4), sprites1 = sprite_layout(131072, 65536, 65540),
                         sprites2 = sprite_layout(262144, 196608, 196612);

// Each kind of graphics has its own stretch of the colour table: text 64 * 4 = 256 entries from 0,
// tiles 128 * 4 = 512 from 256, sprites 64 * 8 = 512 from 768. The end, 1280, has to match
// color_table_len. The three sprite sets share their colours.
const GraphicsDecodeEntry gfxdecode[] = {
    {MEMREGION_GFX1, 0, &text, 0, 64},       {MEMREGION_GFX2, 0, &tiles, 256, 128},
    {MEMREGION_GFX3, 0, &sprites0, 768, 64}, {MEMREGION_GFX3, 0, &sprites1, 768, 64},
    {MEMREGION_GFX3, 0, &sprites2, 768, 64}, {},
};

const NamcoConfig namco_interface = {24000, 8, 100, -1, 0};

// The games share all the hardware settings and differ only in the two video functions passed in.
MachineDescription make_machine(int32_t (*video_start)(), void (*video_update)(Bitmap*, int32_t)) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, 1536000, main_readmem, main_writemem, nullptr, nullptr, skykid_interrupt, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_HD63701, 1536000, mcu_readmem, mcu_writemem, mcu_readport, mcu_writeport,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // The CPUs take turns 100 times a frame, 1536000 / 60 / 100 = 256 cycles at a time. They talk
    // through shared RAM, so fewer turns would make one wait longer to see what the other wrote.
    m.cpu_slices_per_frame = 100;
    m.screen_width = 288;
    m.screen_height = 224;
    m.visible_area = {0, 287, 0, 223};
    m.gfxdecodeinfo = gfxdecode;
    m.total_colors = 256;
    m.color_table_len = 1280;
    m.vh_init_palette = skykid_palette_setup;
    m.vh_start = video_start;
    m.vh_update = video_update;
    m.sound[0] = SoundSlot{SOUND_NAMCO, &namco_interface};
    return m;
}

// Stands in the Dragon Buster entry in place of machine_drgnbstr, because that game has no ROM
// list to run from. It has the same screen size and visible area as the real machine.
MachineDescription machine_skykid_unknown_roms = make_unknown_roms_machine(288, 224, {0, 287, 0, 223});

}  // namespace

MachineDescription machine_skykid = make_machine(skykid_video_start, skykid_video_update);
// The game entry below does not use this one; it is exported for entries that tests build.
MachineDescription machine_drgnbstr = make_machine(drgnbstr_video_start, drgnbstr_video_update);

// ---------------------------------------------------------------------------
// Input ports: every bit active high; the MCU's reader inverts.

using namespace port_templates;

// The values a to d belong to the four rates in the order shown, and they do not rise in step: for
// coin A, 0x06 is three coins a credit and 0x00, the default, is one for one.
#define COINS(name, mask, a, b, c, d)                                                                  \
    label(mask, 0, name), choice(a, "3 Coins/1 Credit"), choice(b, "2 Coins/1 Credit"),                 \
        choice(c, "1 Coin/1 Credit"), choice(d, "1 Coin/2 Credits")
// "On" uses the mask itself as its value, so this suits a switch of a single bit.
#define OFF_ON(mask, name) label(mask, 0, name), choice(0, "Off"), choice(mask, "On")
#define UNKNOWN(mask) OFF_ON(mask, "Unknown")
#define CABINET(mask) label(mask, 0, "Cabinet"), choice(0, "Upright"), choice(mask, "Cocktail")
// Port 0 of both games. Demo Sounds runs the other way from the switches around it: the set bit
// means off.
#define DIPS_A                                                                                         \
    PORT_START, label(0x01, 0, "Service Mode"), keys(KEYCODE_F2), choice(0, "Off"), choice(0x01, "On"), \
        COINS("Coin A", 0x06, 0x06, 0x02, 0x00, 0x04), label(0x08, 0, "Demo Sounds"), choice(0x08, "Off"), \
        choice(0, "On"), OFF_ON(0x10, "Round Skip"), OFF_ON(0x20, "Freeze screen"),                     \
        COINS("Coin B", 0xC0, 0xC0, 0x40, 0x00, 0x80)
#define BUTTONS2 bit(0x01, 0, IPT_BUTTON2), bit(0x02, 0, IPT_BUTTON2 | IPF_PLAYER2)
#define PORT3                                                                                          \
    PORT_START, bit(0x01, 0, IPT_START3), bit(0x02, 0, IPT_COIN1), bit(0x04, 0, IPT_COIN2),             \
        bit(0x08, 0, IPT_START1), bit(0x10, 0, IPT_START2)
// The flags are ORed into each direction and the button, so one macro serves both players and also
// the four-way sticks.
#define STICK(flags)                                                                                   \
    PORT_START, bit(0x01, 0, IPT_JOYSTICK_LEFT | (flags)), bit(0x02, 0, IPT_JOYSTICK_RIGHT | (flags)),  \
        bit(0x04, 0, IPT_JOYSTICK_DOWN | (flags)), bit(0x08, 0, IPT_JOYSTICK_UP | (flags)),            \
        bit(0x10, 0, IPT_BUTTON1 | (flags))

// Both machines read their inputs through the same skykid_input_r, so both lists keep the same six
// ports in the same order: two of switches, second buttons with more switches, coins and starts,
// then one stick for each player.
const InputPortTemplate input_ports_skykid[] = {
    DIPS_A,
    PORT_START,
    label(0x03, 0, "Lives"), choice(0x00, "3"), choice(0x01, "2"), choice(0x02, "1"), choice(0x03, "5"),
    label(0x0C, 0, "Bonus Life"), choice(0x00, "30k, 90k"), choice(0x04, "20k, 80k"), choice(0x08, "30k every 90k"),
    choice(0x0C, "20k every 80k"),
    UNKNOWN(0x10), UNKNOWN(0x20), UNKNOWN(0x40),
    CABINET(0x80),
    PORT_START, BUTTONS2, UNKNOWN(0x04), UNKNOWN(0x08), bit(0xF0, 0, IPT_UNUSED),
    PORT3,
    STICK(0),
    STICK(IPF_PLAYER2),
    LIST_END,
};

// Differs from Sky Kid in its four-way sticks and in the cabinet switch, which is bit 2 of port 2
// here and bit 7 of port 1 there.
const InputPortTemplate input_ports_drgnbstr[] = {
    DIPS_A,
    PORT_START,
    UNKNOWN(0x01), UNKNOWN(0x02), UNKNOWN(0x04), UNKNOWN(0x08), UNKNOWN(0x10), UNKNOWN(0x20), UNKNOWN(0x40),
    UNKNOWN(0x80),
    PORT_START, BUTTONS2, CABINET(0x04), UNKNOWN(0x08), bit(0xF0, 0, IPT_UNUSED),
    PORT3,
    STICK(WAY4),
    STICK(WAY4 | IPF_PLAYER2),
    LIST_END,
};

#undef COINS
#undef OFF_ON
#undef UNKNOWN
#undef CABINET
#undef DIPS_A
#undef BUTTONS2
#undef PORT3
#undef STICK

// ---------------------------------------------------------------------------
// ROM list

namespace {

// The third main file goes to 0x10000, beyond the 64 KB the CPU can address. Its 0x4000 bytes make
// two banks for the 8 KB window at 0x0000, chosen through skykid_bank_w. The MCU's internal
// program ends at 0xFFFF, where its vectors are.
const RomModule rom_skykid[] = {
    ROM_REGION(0x14000, MEMREGION_CPU1),
    ROM_LOAD("sk2-6c.bin", 0x08000, 0x4000, 0xEA8A5822),
    ROM_LOAD("sk1-6b.bin", 0x0C000, 0x4000, 0x7ABE6C6C),
    ROM_LOAD("sk3-6d.bin", 0x10000, 0x4000, 0x314B8765),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("sk4-3c.bin", 0x8000, 0x2000, 0xA460D0E0),
    ROM_LOAD("sk1-mcu.bin", 0xF000, 0x1000, 0x6EF08FB3),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("sk6-6l.bin", 0x0000, 0x2000, 0x58B731B9),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("sk5-7e.bin", 0x0000, 0x2000, 0xC33A498E),
    ROM_REGION(0xA000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("sk9-10n.bin", 0x0000, 0x4000, 0x44BB7375),
    ROM_LOAD("sk7-10m.bin", 0x4000, 0x4000, 0x3454671D),
    ROM_REGION(0x0700, MEMREGION_PROMS),
    ROM_LOAD("sk1-2n.bin", 0x0000, 0x0100, 0x0218E726),
    ROM_LOAD("sk2-2p.bin", 0x0100, 0x0100, 0xFC0D5B85),
    ROM_LOAD("sk3-2r.bin", 0x0200, 0x0100, 0xD06B620B),
    ROM_LOAD("sk-5n.bin", 0x0300, 0x0200, 0xC697AC72),
    ROM_LOAD("sk-6n.bin", 0x0500, 0x0200, 0x161514A4),
    ROM_LIST_END(),
};

}  // namespace

extern const GameEntry driver_skykid = {"skykid", &driver_root, "skykid", "Sky Kid", "1985", "Namco",
                                        &machine_skykid, input_ports_skykid, nullptr, rom_skykid,
                                        GAME_NO_COCKTAIL_FLIP};
// No ROM list, and the machine for unknown ROMs: the game can be listed but is refused at start.
// Its parent is driver_root, so it is no clone of Sky Kid.
extern const GameEntry driver_drgnbstr = {"skykid", &driver_root, "drgnbstr", "Dragon Buster", "1984", "Namco",
                                          &machine_skykid_unknown_roms, input_ports_drgnbstr, nullptr, nullptr,
                                          GAME_NO_COCKTAIL_FLIP};
