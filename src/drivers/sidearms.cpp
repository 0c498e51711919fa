// The Capcom Side Arms board and the Philko Turtle Ship board (also Dyger)
// built like it: a main Z80 at 4 MHz with a 16 KB ROM bank and a palette in
// RAM, interrupted once a frame; a sound Z80 at 4 MHz interrupted only by
// the first of its two YM2203s; a background of 32x32 tiles from a ROM map.
// Game entries, machines, maps, graphics layouts, ROM lists and input ports.
#include "drivers/sidearms.h"

#include "boardvideo/sidearms.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2203.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Describes two closely related Z80 boards as tables and builds both machines with make_sidearms,
// whose flag selects the main CPU maps and the background tile layout. Both main maps bind the
// same video pointers and registers at different addresses, so one set of video routines serves
// both machines. A sound command goes from the main CPU through latch 1 to the sound CPU, which
// drives the two YM2203s. Macros build the input lists and ROM lists, and the game entries at the
// end tie a machine, a port list and a ROM list together by name.
const ReadRange sidearms_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK1},
    {0xC800, 0xC800, read_input_port_0_r},
    {0xC801, 0xC801, read_input_port_1_r},
    {0xC802, 0xC802, read_input_port_2_r},
    {0xC803, 0xC803, read_input_port_3_r},
    {0xC804, 0xC804, read_input_port_4_r},
    {0xC805, 0xC805, read_input_port_5_r},
    {0xD000, 0xFFFF, MAP_RAM},
    {},
};

// A colour is split over two areas of 0x400 bytes: colour 768 has its low byte at 0xC300 and its
// high byte at 0xC700. The scroll positions and the bytes at 0xC805 and 0xC806 are plain RAM
// reached through pointers, so a write there calls no handler.
const WriteRange sidearms_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC3FF, palette_ram_xbrg_lo_w, &palette_ram},
    {0xC400, 0xC7FF, palette_ram_xbrg_hi_w, &palette_ram_upper},
    {0xC800, 0xC800, write_sound_latch1_w},
    {0xC801, 0xC801, sidearms_bankswitch_w},
    {0xC802, 0xC802, watchdog_kick_w},
    {0xC804, 0xC804, sidearms_c804_w},
    {0xC805, 0xC805, MAP_RAM, &sidearms_c805},
    {0xC806, 0xC806, MAP_RAM, &sidearms_c806},
    {0xC808, 0xC809, MAP_RAM, &sidearms_scroll_x},
    {0xC80A, 0xC80B, MAP_RAM, &sidearms_scroll_y},
    {0xC80C, 0xC80C, sidearms_gfxctrl_w},
    {0xD000, 0xD7FF, generic_videoram_w, &videoram, &videoram_size},
    {0xD800, 0xDFFF, generic_colorram_w, &colorram},
    {0xE000, 0xEFFF, MAP_RAM},
    {0xF000, 0xFFFF, MAP_RAM, &spriteram, &spriteram_size},
    {},
};

// One handler serves the whole input range here, in place of a reader per port. Video, colour,
// sprite and palette memory are read as ordinary RAM.
const ReadRange turtship_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK1},
    {0xC000, 0xE7FF, MAP_RAM},
    {0xE800, 0xE807, turtship_inputs_r},
    {0xF000, 0xFFFF, MAP_RAM},
    {},
};

// The register block has the same layout as in sidearms_writemem, moved from 0xC800 to 0xE800, and
// the RAM areas are moved too. A register added to one map usually needs its twin in the other,
// since the video code is shared.
const WriteRange turtship_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCFFF, MAP_RAM},
    {0xD000, 0xDFFF, MAP_RAM, &spriteram, &spriteram_size},
    {0xE000, 0xE3FF, palette_ram_xbrg_lo_w, &palette_ram},
    {0xE400, 0xE7FF, palette_ram_xbrg_hi_w, &palette_ram_upper},
    {0xE800, 0xE800, write_sound_latch1_w},
    {0xE801, 0xE801, sidearms_bankswitch_w},
    {0xE802, 0xE802, watchdog_kick_w},
    {0xE804, 0xE804, sidearms_c804_w},
    {0xE805, 0xE805, MAP_RAM, &sidearms_c805},
    {0xE806, 0xE806, MAP_RAM, &sidearms_c806},
    {0xE808, 0xE809, MAP_RAM, &sidearms_scroll_x},
    {0xE80A, 0xE80B, MAP_RAM, &sidearms_scroll_y},
    {0xE80C, 0xE80C, sidearms_gfxctrl_w},
    {0xF000, 0xF7FF, generic_videoram_w, &videoram, &videoram_size},
    {0xF800, 0xFFFF, generic_colorram_w, &colorram},
    {},
};

// The two YM2203s sit two addresses apart. The main CPU's command is read at 0xD000 from the latch
// that it writes at 0xC800 or 0xE800.
const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xD000, 0xD000, read_sound_latch1_r},
    {0xF000, 0xF000, YM2203_status_0_r},
    {0xF002, 0xF002, YM2203_status_1_r},
    {},
};

// A chip takes a register number at its even address and then the value at the odd one, so the two
// writes must keep that order.
const WriteRange sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xF000, 0xF000, YM2203_address_0_w},
    {0xF001, 0xF001, YM2203_data_0_w},
    {0xF002, 0xF002, YM2203_address_1_w},
    {0xF003, 0xF003, YM2203_data_1_w},
    {},
};

constexpr GraphicsLayout make_charlayout() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 1024, l.planes = 2;
    // The two planes share a byte, four bits each, with plane 0 in bits 4 to 7.
    l.planeoffset[0] = 4, l.planeoffset[1] = 0;
    for (uint32_t i = 0; i < 8; i++) {
        // A row is two bytes. Pixel 5 is at bit 8 + 1 = 9, because bits 4 to 7 belong to the other
        // plane.
        l.xoffset[i] = (i < 4 ? 0 : 8) + i % 4;
        l.yoffset[i] = 16 * i;
    }
    // 128 bits are 16 bytes, and 1024 characters * 16 = 0x4000, the size of the character region.
    l.charincrement = 128;
    return l;
}
// 32x32 tiles: nibble pairs in four 512-bit columns.
constexpr GraphicsLayout make_tilelayout(uint32_t total, uint32_t high_planes) {
    GraphicsLayout l;
    l.width = 32, l.height = 32, l.total = total, l.planes = 4;
    // Planes 0 and 1 come from the second half of the region and planes 2 and 3 from the first.
    // high_planes is the start of that second half in bits.
    l.planeoffset[0] = high_planes + 4, l.planeoffset[1] = high_planes, l.planeoffset[2] = 4, l.planeoffset[3] = 0;
    for (uint32_t i = 0; i < 32; i++) {
        // The terms pick the 8-pixel column, the byte within its row and the bit. Pixel 13 gives 1
        // * 512 + 1 * 8 + 1 = 521.
        l.xoffset[i] = (i / 8) * 512 + ((i / 4) % 2) * 8 + i % 4;
        l.yoffset[i] = 16 * i;
    }
    // Four columns of 512 bits are 256 bytes for one pair of planes. The total and high_planes
    // must therefore agree: total * 2048 = high_planes.
    l.charincrement = 2048;
    return l;
}
// The same scheme as the tiles, with two 8-pixel columns of 256 bits in place of four of 512.
constexpr GraphicsLayout make_spritelayout() {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 2048, l.planes = 4;
    // 1048576 bits are 0x20000 bytes, half of the 0x40000-byte sprite region.
    l.planeoffset[0] = 1048580, l.planeoffset[1] = 1048576, l.planeoffset[2] = 4, l.planeoffset[3] = 0;
    for (uint32_t i = 0; i < 16; i++) {
        // Pixel 13 gives 1 * 256 + 1 * 8 + 1 = 265.
        l.xoffset[i] = (i / 8) * 256 + ((i / 4) % 2) * 8 + i % 4;
        l.yoffset[i] = 16 * i;
    }
    // A sprite takes 64 bytes in each half, and 2048 * 64 = 0x20000 fills that half exactly.
    l.charincrement = 512;
    return l;
}
constexpr GraphicsLayout charlayout = make_charlayout();
// 512 tiles * 256 bytes = 0x20000 bytes, or 1048576 bits, half of a 0x40000-byte region.
constexpr GraphicsLayout sidearms_tilelayout = make_tilelayout(512, 1048576);
// The larger region of 0x60000 bytes holds 768 tiles, so its second half starts at 0x30000 bytes,
// or 1572864 bits.
constexpr GraphicsLayout turtship_tilelayout = make_tilelayout(768, 1572864);
constexpr GraphicsLayout spritelayout = make_spritelayout();

// The three sets fill the 1024 colours without overlap: tiles 0 to 511 (32 sets of 16), sprites
// 512 to 767 (16 sets of 16) and characters 768 to 1023 (64 sets of 4). Their position in the list
// is how drawing code refers to them.
const GraphicsDecodeEntry sidearms_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 768, 64},
    {static_cast<int>(MEMREGION_GFX2), 0, &sidearms_tilelayout, 0, 32},
    {static_cast<int>(MEMREGION_GFX3), 0, &spritelayout, 512, 16},
    {},
};
// Differs from the Side Arms list in the tile layout alone. Keep the order and the colour bases
// equal, as both machines use the same drawing routine.
const GraphicsDecodeEntry turtship_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 768, 64},
    {static_cast<int>(MEMREGION_GFX2), 0, &turtship_tilelayout, 0, 32},
    {static_cast<int>(MEMREGION_GFX3), 0, &spritelayout, 512, 16},
    {},
};

// The handler list has one entry, which belongs to the first chip; the second chip is left without
// one.
const YM2203Config ym2203_interface = {{2, 4000000, {0x000F0019, 0x000F0019}, {}, {}, {}, {}},
                                       {sidearms_ym2203_irq}};

// Everything that does not test the flag is common to both boards, so a change to timing, screen
// or sound settings reaches each game in this source file.
constexpr MachineDescription make_sidearms(bool turtship) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, turtship ? turtship_readmem : sidearms_readmem,
                       turtship ? turtship_writemem : sidearms_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    // The frame timing gives this CPU no interrupts. It depends on sidearms_ym2203_irq, so a sound
    // program that never starts the first chip's timers is never interrupted.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 512;
    m.screen_height = 256;
    // The bounds are inclusive: 384 columns (64 to 447) and 224 rows (16 to 239) of the 512 x 256
    // bitmap are shown.
    m.visible_area = {64, 447, 16, 239};
    m.gfxdecodeinfo = turtship ? turtship_gfxdecodeinfo : sidearms_gfxdecodeinfo;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    // The program changes colours while it runs, through the two palette RAM areas in the maps.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = sidearms_video_start;
    m.vh_stop = sidearms_video_stop;
    m.vh_update = sidearms_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2203, &ym2203_interface};
    return m;
}

}  // namespace

MachineDescription machine_sidearms = make_sidearms(false);
// Used by both Turtle Ship and Dyger, which differ in inputs, ROMs and screen orientation.
MachineDescription machine_turtship = make_sidearms(true);

// ---------------------------------------------------------------------------
// Input ports (active low)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// Opens a port of its own, so two uses in a row make two ports. Player 1 passes 0, which adds no
// player flag, and player 2 passes P2.
#define SA_PLAYER(pl)                                                                                        \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (pl)),      \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_UP | (pl)),                 \
        bit(0x10, 0x10, IPT_BUTTON1 | (pl)), bit(0x20, 0x20, IPT_BUTTON2 | (pl)),                           \
        bit(0x40, 0x40, IPT_BUTTON3 | (pl)), bit(0x80, 0x80, IPT_UNKNOWN)
// For switches that are on when the bit is 0: the mask itself stands for off.
#define OFF_ON(mask, def, name) label(mask, def, name), choice(mask, "Off"), choice(0x00, "On")
#define SERVICE_01 \
    label(0x01, 0x01, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x01, "Off"), choice(0x00, "On")
// The three switch bits count the lives inverted and in reverse order, with bit 7 as the lowest.
// For 0x60, bits 7, 6 and 5 are 0, 1, 1; inverted they are 1, 0, 0, and with bit 7 worth one that
// is 1, the second choice, two lives. The default 0xA0 gives three lives.
#define PHILKO_LIVES                                                                                        \
    label(0xE0, 0xA0, "Lives"), choice(0xE0, "1"), choice(0x60, "2"), choice(0xA0, "3"), choice(0x20, "4"), \
        choice(0xC0, "5"), choice(0x40, "6"), choice(0x80, "7"), choice(0x00, "8")
// Follows the coding of COINS_8 with the bit order reversed: 3 coins for 1 credit is 0x80 here and
// 0x01 there. The pattern 0xC0 has no choice in this list.
#define PHILKO_COINAGE                                                                                      \
    label(0xE0, 0xE0, "Coinage"), choice(0x00, "4 Coins/1 Credit"), choice(0x80, "3 Coins/1 Credit"),     \
        choice(0x40, "2 Coins/1 Credit"), choice(0xE0, "1 Coin/1 Credit"), choice(0x60, "1 Coin/2 Credits"), \
        choice(0xA0, "1 Coin/3 Credits"), choice(0x20, "1 Coin/4 Credits")
// The shift s moves the three-bit value to its field. With s = 3, one coin for one credit is 0x07
// << 3 = 0x38, and one coin for six credits is 0x03 << 3 = 0x18.
#define COINS_8(mask, s)                                                                                     \
    choice(0x00, "4 Coins/1 Credit"), choice(0x01 << (s), "3 Coins/1 Credit"),                              \
        choice(0x02 << (s), "2 Coins/1 Credit"), choice(0x07 << (s), "1 Coin/1 Credit"),                    \
        choice(0x06 << (s), "1 Coin/2 Credits"), choice(0x05 << (s), "1 Coin/3 Credits"),                   \
        choice(0x04 << (s), "1 Coin/4 Credits"), choice(0x03 << (s), "1 Coin/6 Credits")

// Makes six ports, numbered by position, which the readers at 0xC800 to 0xC805 fetch by number.
// The order therefore has to stay: system, player 1, player 2, two switch banks, then the port
// with the blanking bit. That bit reads 0 during vertical blanking.
const InputPortTemplate input_ports_sidearms[] = {
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_UNKNOWN),
    OFF_ON(0x08, 0x08, "Freeze"), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_COIN1), bit(0x80, 0x80, IPT_COIN2),
    SA_PLAYER(0), SA_PLAYER(P2),
    PORT_START,
    label(0x07, 0x07, "Difficulty"), choice(0x07, "0 (Easiest)"), choice(0x06, "1"), choice(0x05, "2"),
    choice(0x04, "3"), choice(0x03, "4"), choice(0x02, "5"), choice(0x01, "6"), choice(0x00, "7 (Hardest)"),
    label(0x08, 0x08, "Lives"), choice(0x08, "3"), choice(0x00, "5"),
    label(0x30, 0x30, "Bonus Life"), choice(0x30, "100000"), choice(0x20, "100000 100000"),
    choice(0x10, "150000 150000"), choice(0x00, "200000 200000"),
    OFF_ON(0x40, 0x40, "Flip Screen"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0x07, 0x07, "Coin A"), COINS_8(0x07, 0),
    label(0x38, 0x38, "Coin B"), COINS_8(0x38, 3),
    label(0x40, 0x40, "Allow Continue"), choice(0x00, "No"), choice(0x40, "Yes"),
    label(0x80, 0x80, "Demo Sounds"), choice(0x00, "Off"), choice(0x80, "On"),
    PORT_START, bit(0x7F, 0x7F, IPT_UNUSED | IPF_IGNORED), bit(0x80, 0x80, IPT_VBLANK),
    LIST_END,
};

// Has five ports and no blanking bit. The default for continuing is 0x00, meaning yes, whereas
// Side Arms uses a set bit for yes, so values cannot be copied from one list to the other.
const InputPortTemplate input_ports_turtship[] = {
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_COIN3),
    bit(0x40, 0x40, IPT_COIN1), bit(0x80, 0x80, IPT_COIN2),
    SA_PLAYER(0), SA_PLAYER(P2),
    PORT_START,
    OFF_ON(0x01, 0x01, "Invulnerability"),
    label(0x02, 0x00, "Allow Continue"), choice(0x02, "No"), choice(0x00, "Yes"),
    OFF_ON(0x04, 0x04, "Unknown"), OFF_ON(0x08, 0x08, "Flip Screen"),
    label(0x10, 0x10, "Difficulty"), choice(0x10, "Normal"), choice(0x00, "Hard"),
    PHILKO_LIVES,
    PORT_START,
    SERVICE_01, OFF_ON(0x02, 0x02, "Unknown"),
    label(0x0C, 0x08, "Bonus Life"), choice(0x08, "Every 150000"), choice(0x00, "Every 200000"),
    choice(0x0C, "150000 only"), choice(0x04, "200000 only"),
    label(0x10, 0x00, "Demo Sounds"), choice(0x10, "Off"), choice(0x00, "On"),
    PHILKO_COINAGE,
    LIST_END,
};

// A one-player game, but the second player's port is kept as unused bits so that the switch banks
// stay at ports 3 and 4, as in the Turtle Ship list. Demo Sounds has the opposite sense to that
// list: 0x10 is on here.
const InputPortTemplate input_ports_dyger[] = {
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_COIN1), bit(0x80, 0x80, IPT_UNKNOWN),
    SA_PLAYER(0),
    PORT_START, bit(0xFF, 0xFF, IPT_UNKNOWN),
    PORT_START,
    OFF_ON(0x01, 0x01, "Unknown"),
    label(0x02, 0x00, "Allow Continue"), choice(0x02, "No"), choice(0x00, "Yes"),
    OFF_ON(0x04, 0x04, "Unknown"), OFF_ON(0x08, 0x08, "Flip Screen"), OFF_ON(0x10, 0x10, "Unknown"),
    PHILKO_LIVES,
    PORT_START,
    SERVICE_01, OFF_ON(0x02, 0x02, "Unknown"), OFF_ON(0x04, 0x04, "Unknown"), OFF_ON(0x08, 0x08, "Unknown"),
    label(0x10, 0x10, "Demo Sounds"), choice(0x00, "Off"), choice(0x10, "On"),
    PHILKO_COINAGE,
    LIST_END,
};

#undef SA_PLAYER
#undef OFF_ON
#undef SERVICE_01
#undef PHILKO_LIVES
#undef PHILKO_COINAGE
#undef COINS_8

// ---------------------------------------------------------------------------
// ROM lists: files named <game>.<region>.<n>, checked by length only.

namespace {

constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// The first file is the fixed ROM at 0x0000 to 0x7FFF. The other two fill 0x10000 to 0x1FFFF,
// beyond the Z80's own address range, which makes four banks of 16 KB for the window at 0x8000.
// The argument is a bare name that the macro turns into a string.
#define PROGRAM(g)                                                                                           \
    ROM_REGION(0x20000, MEMREGION_CPU1), ROM_LOAD(#g ".81.0", 0x00000, 0x8000, 0),                           \
        ROM_LOAD(#g ".81.1", 0x10000, 0x8000, 0), ROM_LOAD(#g ".81.2", 0x18000, 0x8000, 0),                 \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(#g ".82.0", 0x00000, 0x8000, 0)
// Here g is a bare name but r must be a string literal. Files 0 to 3 fill the first 0x20000 bytes,
// where the layouts find planes 2 and 3, and files 4 to 7 fill the second, with planes 0 and 1.
#define EIGHT(g, r)                                                                                          \
    ROM_LOAD(#g "." r ".0", 0x00000, 0x8000, 0), ROM_LOAD(#g "." r ".1", 0x08000, 0x8000, 0),               \
        ROM_LOAD(#g "." r ".2", 0x10000, 0x8000, 0), ROM_LOAD(#g "." r ".3", 0x18000, 0x8000, 0),           \
        ROM_LOAD(#g "." r ".4", 0x20000, 0x8000, 0), ROM_LOAD(#g "." r ".5", 0x28000, 0x8000, 0),           \
        ROM_LOAD(#g "." r ".6", 0x30000, 0x8000, 0), ROM_LOAD(#g "." r ".7", 0x38000, 0x8000, 0)
// The character, tile and sprite regions are marked for disposal, as they are not needed once
// decoded. The CPU3 and GFX4 regions lack that mark and appear in no decode list, so they stay in
// memory as raw data while the game runs.
#define SIDEARMS_ROMS(g)                                                                                     \
    const RomModule rom_##g[] = {                                                                            \
        PROGRAM(g),                                                                                          \
        ROM_REGION(0x10000, MEMREGION_CPU3), ROM_LOAD(#g ".83.0", 0x00000, 0x8000, 0),                       \
        ROM_REGION(0x04000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD(#g ".89.0", 0x00000, 0x4000, 0),             \
        ROM_REGION(0x40000, MEMREGION_GFX2 | DISPOSE), EIGHT(g, "8a"),                                      \
        ROM_REGION(0x40000, MEMREGION_GFX3 | DISPOSE), EIGHT(g, "8b"),                                      \
        ROM_REGION(0x08000, MEMREGION_GFX4), ROM_LOAD(#g ".8c.0", 0x00000, 0x8000, 0),                      \
        ROM_LIST_END(),                                                                                      \
    };
// The halves fall between files: tile files 0 to 2 and sprite files 0 and 1 hold planes 2 and 3,
// and the rest hold planes 0 and 1. Tile file 3 therefore has to start at 0x30000, where
// turtship_tilelayout looks for its upper planes.
#define PHILKO_GFX(g)                                                                                        \
    ROM_REGION(0x60000, MEMREGION_GFX2 | DISPOSE), ROM_LOAD(#g ".8a.0", 0x00000, 0x10000, 0),                \
        ROM_LOAD(#g ".8a.1", 0x10000, 0x10000, 0), ROM_LOAD(#g ".8a.2", 0x20000, 0x10000, 0),               \
        ROM_LOAD(#g ".8a.3", 0x30000, 0x10000, 0), ROM_LOAD(#g ".8a.4", 0x40000, 0x10000, 0),               \
        ROM_LOAD(#g ".8a.5", 0x50000, 0x10000, 0), ROM_REGION(0x40000, MEMREGION_GFX3 | DISPOSE),           \
        ROM_LOAD(#g ".8b.0", 0x00000, 0x10000, 0), ROM_LOAD(#g ".8b.1", 0x10000, 0x10000, 0),               \
        ROM_LOAD(#g ".8b.2", 0x20000, 0x10000, 0), ROM_LOAD(#g ".8b.3", 0x30000, 0x10000, 0),               \
        ROM_REGION(0x08000, MEMREGION_GFX4), ROM_LOAD(#g ".8c.0", 0x00000, 0x8000, 0)

// The argument becomes both the array name, such as rom_sidearms, and the file prefix. The game
// entries below build the same array name from the set name, so the two must match.
SIDEARMS_ROMS(sidearms)
SIDEARMS_ROMS(sidearmr)
SIDEARMS_ROMS(sidearjp)

const RomModule rom_turtship[] = {
    PROGRAM(turtship),
    ROM_REGION(0x04000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD("turtship.89.0", 0x00000, 0x4000, 0),
    PHILKO_GFX(turtship),
    ROM_LIST_END(),
};

// Dyger's character file holds 32 KB; its second half is the one kept.
const RomModule rom_dyger[] = {
    PROGRAM(dyger),
    ROM_REGION(0x04000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD("dyger.89.0", 0x00000, 0x4000, 0),
    ROM_CONTINUE(0x00000, 0x4000),
    PHILKO_GFX(dyger),
    ROM_LIST_END(),
};

#undef PROGRAM
#undef EIGHT
#undef SIDEARMS_ROMS
#undef PHILKO_GFX

// Turns the picture a quarter turn, so the 384 x 224 visible area is seen as 224 wide and 384
// high.
constexpr uint32_t TURNED_LEFT = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y;

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

#define VORN_GAME(parent, name, desc, year, maker, machine, ports, flags)                                     \
    extern const GameEntry driver_##name = {"sidearms", parent, #name, desc, year, maker, &machine, ports, nullptr, \
                                            rom_##name, (flags) | GAME_NO_COCKTAIL_FLIP};

// The set name is pasted into driver_ and rom_ names and also used as the text name, so a matching
// ROM list must exist above. A parent has to be defined before the sets that take its address,
// which is why this entry comes before the US and Japanese ones. GAME_NO_COCKTAIL_FLIP is added to
// the flags of each set, and Dyger passes its orientation as well.
VORN_GAME(&driver_root, sidearms, "Side Arms - Hyper Dyne (World)", "1986", "Capcom", machine_sidearms,
          input_ports_sidearms, 0)
VORN_GAME(&driver_sidearms, sidearmr, "Side Arms - Hyper Dyne (US)", "1988", "Capcom (Romstar license)",
          machine_sidearms, input_ports_sidearms, 0)
VORN_GAME(&driver_sidearms, sidearjp, "Side Arms - Hyper Dyne (Japan)", "1986", "Capcom", machine_sidearms,
          input_ports_sidearms, 0)
VORN_GAME(&driver_root, turtship, "Turtle Ship", "1988", "Philko", machine_turtship, input_ports_turtship, 0)
VORN_GAME(&driver_root, dyger, "Dyger", "1989", "Philko", machine_turtship, input_ports_dyger, TURNED_LEFT)

#undef VORN_GAME
