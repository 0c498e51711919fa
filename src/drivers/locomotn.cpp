// Loco-Motion board family (Loco-Motion, Jungler, Commando): the Rally-X
// video driven by a Z80 at 3.072 MHz taking an NMI each frame, with the Time
// Pilot sound board. Game entries, machine descriptions, maps, graphics
// layouts, ROM lists and input ports.
//
// Only locomotn comes with a ROM list; gutangtn, cottong, jungler, junglers
// and commsega are listed but refuse to start with a message, since their
// files are not all known.
#include "drivers/locomotn.h"

#include <cstdio>

#include "boardsound/timeplt.h"
#include "boardvideo/rallyx.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/unknown_roms.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// The offset is ignored and only bit 0 counts, so any odd value is on and any even value is off.
void locomotn_coin_meter1_w(uint32_t, uint32_t data) { coin_meter_w(0, data & 1); }
void locomotn_coin_meter2_w(uint32_t, uint32_t data) { coin_meter_w(1, data & 1); }

namespace {

// When written, the four port addresses mean something else: radar attributes, watchdog, sound
// latch and sound interrupt. One RAM row serves reads of all four video blocks from 8000 to 8FFF,
// although each is written through its own handler.
const ReadRange locomotn_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8FFF, MAP_RAM},
    {0x9800, 0x9FFF, MAP_RAM},
    {0xA000, 0xA000, read_input_port_0_r},
    {0xA080, 0xA080, read_input_port_1_r},
    {0xA100, 0xA100, read_input_port_2_r},
    {0xA180, 0xA180, read_input_port_3_r},
    {},
};

// The last four rows only bind the sprite and radar pointers: the panel rows
// above them win every access.
const WriteRange locomotn_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x83FF, generic_videoram_w, &videoram, &videoram_size},
    {0x8400, 0x87FF, rallyx_field_tile_w, &rallyx_field_videoram},
    {0x8800, 0x8BFF, generic_colorram_w, &colorram},
    {0x8C00, 0x8FFF, rallyx_field_attr_w, &rallyx_field_colorram},
    {0x9800, 0x9FFF, MAP_RAM},
    {0xA000, 0xA00F, MAP_RAM, &rallyx_radarattr},
    {0xA080, 0xA080, watchdog_kick_w},
    {0xA100, 0xA100, write_sound_latch1_w},
    {0xA130, 0xA130, MAP_RAM, &rallyx_scrollx},
    {0xA140, 0xA140, MAP_RAM, &rallyx_scrolly},
    {0xA170, 0xA170, MAP_NOP},
    {0xA180, 0xA180, timeplt_sound_irq_trigger_w},
    {0xA181, 0xA181, irq_enable_latch_w},
    {0xA183, 0xA183, rallyx_screen_flip_w},
    {0xA184, 0xA184, locomotn_coin_meter1_w},
    {0xA186, 0xA186, locomotn_coin_meter2_w},
    {0x8000, 0x801F, MAP_RAM, &spriteram, &spriteram_size},
    {0x8800, 0x881F, MAP_RAM, &spriteram2},
    {0x8020, 0x803F, MAP_RAM, &rallyx_radarx, &rallyx_radarram_size},
    {0x8820, 0x883F, MAP_RAM, &rallyx_radary},
    {},
};

// Differs from locomotn_writemem only in where pointers are bound. Sprites and radar start 0x14
// bytes later and keep 12 bytes instead of 32 (8014-801F, 8034-803F), and the radar attributes are
// the 12 bytes from A034. Here too the last four rows must stay below the 8000 and 8800 rows, or
// they would bypass those handlers.
const WriteRange jungler_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x83FF, generic_videoram_w, &videoram, &videoram_size},
    {0x8400, 0x87FF, rallyx_field_tile_w, &rallyx_field_videoram},
    {0x8800, 0x8BFF, generic_colorram_w, &colorram},
    {0x8C00, 0x8FFF, rallyx_field_attr_w, &rallyx_field_colorram},
    {0x9800, 0x9FFF, MAP_RAM},
    {0xA034, 0xA03F, MAP_RAM, &rallyx_radarattr},
    {0xA080, 0xA080, watchdog_kick_w},
    {0xA100, 0xA100, write_sound_latch1_w},
    {0xA130, 0xA130, MAP_RAM, &rallyx_scrollx},
    {0xA140, 0xA140, MAP_RAM, &rallyx_scrolly},
    {0xA170, 0xA170, MAP_NOP},
    {0xA180, 0xA180, timeplt_sound_irq_trigger_w},
    {0xA181, 0xA181, irq_enable_latch_w},
    {0xA183, 0xA183, rallyx_screen_flip_w},
    {0xA184, 0xA184, locomotn_coin_meter1_w},
    {0xA186, 0xA186, locomotn_coin_meter2_w},
    {0x8014, 0x801F, MAP_RAM, &spriteram, &spriteram_size},
    {0x8814, 0x881F, MAP_RAM, &spriteram2},
    {0x8034, 0x803F, MAP_RAM, &rallyx_radarx, &rallyx_radarram_size},
    {0x8834, 0x883F, MAP_RAM, &rallyx_radary},
    {},
};

// A tile is 16 bytes, and 512 of them fill the 0x2000 bytes of GFX1. Each byte carries four pixels
// with one plane in each nibble, which is why the plane offsets differ by 4.
constexpr GraphicsLayout locomotn_tile_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 512;
    l.planes = 2;
    l.planeoffset[0] = 4;
    l.planeoffset[1] = 0;
    // The left four pixels come from bytes 8 to 15, the right four from bytes 0 to 7. Pixel (5, 2)
    // is at 1 + 16 = 17, so its two bits are at 21 and 17, both in byte 2.
    const uint32_t xs[8] = {64, 65, 66, 67, 0, 1, 2, 3};
    for (int i = 0; i < 8; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 8u * i;
    l.charincrement = 128;
    return l;
}

// A sprite covers the same bytes as four consecutive tiles: sprite n is tiles 4n (top left), 4n +
// 1 (top right), 4n + 2 (bottom left) and 4n + 3 (bottom right). Both layouts decode one region,
// so 128 sprites use up the 512 tiles.
constexpr GraphicsLayout locomotn_sprite_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 128;
    l.planes = 2;
    l.planeoffset[0] = 4;
    l.planeoffset[1] = 0;
    // Start bits of the four 4-pixel columns, left to right. Each pair is swapped as in a tile,
    // and the second pair lies one tile, 128 bits, further on. Column 9 has q = 2 and i = 1, which
    // gives 193.
    const uint32_t quarter[4] = {64, 0, 192, 128};
    for (int q = 0; q < 4; q++)
        for (int i = 0; i < 4; i++) l.xoffset[4 * q + i] = quarter[q] + i;
    for (int i = 0; i < 8; i++) l.yoffset[i] = 8u * i, l.yoffset[8 + i] = 256 + 8u * i;
    l.charincrement = 512;
    return l;
}

// Each pixel takes a whole byte, of which only bit offsets 6 and 7 are used. Eight dots of 16
// bytes read the first 0x80 of the 0x100 bytes in GFX2.
constexpr GraphicsLayout locomotn_dot_layout() {
    GraphicsLayout l;
    l.width = 4;
    l.height = 4;
    l.total = 8;
    l.planes = 2;
    l.planeoffset[0] = 6;
    l.planeoffset[1] = 7;
    // Both axes run backwards through the data: pixel (0, 0) is at 96 + 24 = 120, in byte 15, and
    // pixel (3, 3) is at 0, in byte 0.
    const uint32_t xs[4] = {24, 16, 8, 0}, ys[4] = {96, 64, 32, 0};
    for (int i = 0; i < 4; i++) l.xoffset[i] = xs[i], l.yoffset[i] = ys[i];
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout tile_layout = locomotn_tile_layout();
constexpr GraphicsLayout sprite_layout = locomotn_sprite_layout();
constexpr GraphicsLayout dot_layout = locomotn_dot_layout();

// Tiles and sprites share colour table entries 0 to 255 (64 sets of 4), so changing an entry
// affects both. The dots take the next four, 256 to 259, which makes the 260 entries of
// color_table_len.
const GraphicsDecodeEntry locomotn_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &tile_layout, 0, 64},
    {MEMREGION_GFX1, 0, &sprite_layout, 0, 64},
    {MEMREGION_GFX2, 0, &dot_layout, 256, 1},
    {},
};

// The write map and the refresh function are all that tells the three boards apart; read map,
// graphics, palette setup, video start and sound are common, so an edit here changes every one of
// them.
constexpr MachineDescription make_locomotn(const WriteRange* writemem, void (*update)(Bitmap*, int32_t)) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, locomotn_readmem, writemem, nullptr, nullptr, interrupt_gen_nmi, 1,
                       nullptr, 0, nullptr};
    // Copies the Time Pilot sound slot whole, so clock, maps and interrupts of the sound CPU are
    // set there and not here.
    m.cpu[1] = timeplt_sound_cpu;
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 36 * 8;
    m.screen_height = 28 * 8;
    m.visible_area = {0, 36 * 8 - 1, 0, 28 * 8 - 1};
    m.gfxdecodeinfo = locomotn_gfxdecodeinfo;
    m.total_colors = 32;
    m.color_table_len = 64 * 4 + 4;
    m.vh_init_palette = locomotn_palette_init;
    m.vh_start = rallyx_video_start;
    m.vh_stop = rallyx_video_stop;
    m.vh_update = update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &timeplt_ay8910_interface};
    return m;
}

MachineDescription machine_locomotn_unknown_roms = make_unknown_roms_machine(36 * 8, 28 * 8, {0, 36 * 8 - 1, 0, 28 * 8 - 1});

using namespace port_templates;


#define DIP_UNKNOWN(mask) label(mask, mask, "Unknown"), choice(mask, "Off"), choice(0x00, "On")

// Ports 0 and 1 of Loco-Motion and Jungler; Commando changes bits 2 and 3.
#define LOCOMOTN_PORT0(bit2, bit3)                                                                       \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | WAY4 | IPF_PLAYER2), bit(0x02, 0x02, IPT_UNKNOWN), bit2, bit3, \
        bit(0x10, 0x10, IPT_JOYSTICK_LEFT | WAY4), bit(0x20, 0x20, IPT_JOYSTICK_RIGHT | WAY4),             \
        bit(0x40, 0x40, IPT_COIN2), bit(0x80, 0x80, IPT_COIN1)
// bit2 and bit3 each take a whole bit(...) entry, whose own parentheses protect its commas. The
// sticks are scattered over the ports: player 1's up is here, left and right are in port 0, and
// down is bit 7 of port 2.
#define LOCOMOTN_PORT1(bit2, bit3)                                                                        \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | WAY4), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | WAY4 | IPF_PLAYER2), \
        bit2, bit3, bit(0x10, 0x10, IPT_JOYSTICK_RIGHT | WAY4 | IPF_PLAYER2),                               \
        bit(0x20, 0x20, IPT_JOYSTICK_LEFT | WAY4 | IPF_PLAYER2), bit(0x40, 0x40, IPT_START2),                \
        bit(0x80, 0x80, IPT_START1)

// The sixteen Coin A settings of Loco-Motion (Coin B: shifted left by 4,
// with "Disabled" for 0).
#define LOCOMOTN_COINS(s, zero)                                                                              \
    choice(0x04 << s, "4 Coins/1 Credit"), choice(0x0A << s, "3 Coins/1 Credit"),                              \
        choice(0x01 << s, "2 Coins/1 Credit"), choice(0x02 << s, "3 Coins/2 Credits"),                         \
        choice(0x08 << s, "4 Coins/3 Credits"), choice(0x0F << s, "1 Coin/1 Credit"),                          \
        choice(0x0C << s, "3 Coins/4 Credits"), choice(0x0E << s, "2 Coins/3 Credits"),                        \
        choice(0x07 << s, "1 Coin/2 Credits"), choice(0x06 << s, "2 Coins/5 Credits"),                         \
        choice(0x0B << s, "1 Coin/3 Credits"), choice(0x03 << s, "1 Coin/4 Credits"),                          \
        choice(0x0D << s, "1 Coin/5 Credits"), choice(0x05 << s, "1 Coin/6 Credits"),                          \
        choice(0x09 << s, "1 Coin/7 Credits"), choice(0x00, zero)

}  // namespace

// The ports follow the order of the read map. Port 2 mixes switches with player 1's down contact;
// with the defaults and nothing pressed it reads 0x06 + 0x30 + 0x40 + 0x80 = 0xF6.
const InputPortTemplate input_ports_locomotn[] = {
    LOCOMOTN_PORT0(bit(0x04, 0x04, IPT_COIN3), bit(0x08, 0x08, IPT_BUTTON1)),
    LOCOMOTN_PORT1(bit(0x04, 0x04, IPT_UNKNOWN), bit(0x08, 0x08, IPT_BUTTON1 | IPF_PLAYER2)),

    PORT_START,
    label(0x01, 0x00, "Demo Sounds"),
    choice(0x01, "Off"),
    choice(0x00, "On"),
    DIP_UNKNOWN(0x02),
    DIP_UNKNOWN(0x04),
    label(0x08, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x08, "Cocktail"),
    label(0x30, 0x30, "Lives"),
    choice(0x30, "3"),
    choice(0x20, "4"),
    choice(0x10, "5"),
    choice(0x00, "255", IPF_CHEAT_ONLY),
    DIP_UNKNOWN(0x40),
    bit(0x80, 0x80, IPT_JOYSTICK_DOWN | WAY4),

    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    LOCOMOTN_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    LOCOMOTN_COINS(4, "Disabled"),
    LIST_END,
};

// Three bits per coin slot. Shifted by 3 for Coin B, 1 coin for 2 credits is 0x06 << 3 = 0x30.
// Zero means 4 coins for 3 credits here, not free play.
#define JUNGLER_COINS(s)                                                                                  \
    choice(0x01 << s, "4 Coins/1 Credit"), choice(0x02 << s, "3 Coins/1 Credit"),                          \
        choice(0x03 << s, "2 Coins/1 Credit"), choice(0x00 << s, "4 Coins/3 Credits"),                     \
        choice(0x07 << s, "1 Coin/1 Credit"), choice(0x06 << s, "1 Coin/2 Credits"),                       \
        choice(0x05 << s, "1 Coin/3 Credits"), choice(0x04 << s, "1 Coin/4 Credits")

// Port 2 lists no switches, so only bit 7 has a meaning there. Cabinet and lives share port 3 with
// the coin fields, and its defaults add up to 0xBF.
const InputPortTemplate input_ports_jungler[] = {
    LOCOMOTN_PORT0(bit(0x04, 0x04, IPT_COIN3), bit(0x08, 0x08, IPT_BUTTON1)),
    LOCOMOTN_PORT1(bit(0x04, 0x04, IPT_UNKNOWN), bit(0x08, 0x08, IPT_BUTTON1 | IPF_PLAYER2)),

    PORT_START,
    bit(0x7F, 0x7F, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_JOYSTICK_DOWN | WAY4),

    PORT_START,
    label(0x07, 0x07, "Coin A"),
    JUNGLER_COINS(0),
    label(0x38, 0x38, "Coin B"),
    JUNGLER_COINS(3),
    label(0x40, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x40, "Cocktail"),
    label(0x80, 0x80, "Infinite Lives", IPF_CHEAT_ONLY),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    LIST_END,
};

// Free play needs no shift, because zero stays zero in either field.
#define COMMSEGA_COINS(s)                                                                                 \
    choice(0x04 << s, "4 Coins/1 Credit"), choice(0x05 << s, "3 Coins/1 Credit"),                          \
        choice(0x06 << s, "2 Coins/1 Credit"), choice(0x07 << s, "1 Coin/1 Credit"),                       \
        choice(0x01 << s, "2 Coins/3 Credits"), choice(0x03 << s, "1 Coin/2 Credits"),                     \
        choice(0x02 << s, "1 Coin/3 Credits"), choice(0x00, "Free Play")

// Player 1's button 1 is bit 6 of port 2, since port 0 has only button 2 in its variable bits.
// Coin B sits in port 2 and Coin A in port 3, shifted by 2 past the lives bits: 1 coin for 2
// credits is 0x03 << 2 = 0x0C.
const InputPortTemplate input_ports_commsega[] = {
    LOCOMOTN_PORT0(bit(0x04, 0x04, IPT_UNKNOWN), bit(0x08, 0x08, IPT_BUTTON2)),
    LOCOMOTN_PORT1(bit(0x04, 0x04, IPT_BUTTON1 | IPF_PLAYER2), bit(0x08, 0x08, IPT_BUTTON2 | IPF_PLAYER2)),

    PORT_START,
    label(0x07, 0x07, "Coin B"),
    COMMSEGA_COINS(0),
    DIP_UNKNOWN(0x08),
    DIP_UNKNOWN(0x10),
    DIP_UNKNOWN(0x20),
    bit(0x40, 0x40, IPT_BUTTON1),
    bit(0x80, 0x80, IPT_JOYSTICK_DOWN | WAY4),

    PORT_START,
    label(0x03, 0x03, "Lives"),
    choice(0x03, "3"),
    choice(0x02, "4"),
    choice(0x01, "5"),
    choice(0x00, "6"),
    label(0x1C, 0x1C, "Coin A"),
    COMMSEGA_COINS(2),
    DIP_UNKNOWN(0x20),
    DIP_UNKNOWN(0x40),
    label(0x80, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x80, "Cocktail"),
    LIST_END,
};

#undef DIP_UNKNOWN
#undef LOCOMOTN_PORT0
#undef LOCOMOTN_PORT1
#undef LOCOMOTN_COINS
#undef JUNGLER_COINS
#undef COMMSEGA_COINS

MachineDescription machine_locomotn = make_locomotn(locomotn_writemem, locomotn_screen_refresh);
MachineDescription machine_jungler = make_locomotn(jungler_writemem, jungler_screen_refresh);
// Commando keeps the Loco-Motion write map and differs in the refresh function only.
MachineDescription machine_commsega = make_locomotn(locomotn_writemem, commsega_screen_refresh);

namespace {

// The last column holds checksums. In GFX1 the second file starts at 0x1000, which is tile 256 and
// sprite 64, so swapping the two files swaps the halves of both sets. The four PROMs in
// MEMREGION_PROMS are packed without gaps: 0x20 + 0x100 + 0x20 + 0x20 = 0x160.
const RomModule rom_locomotn[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("1a.cpu", 0x0000, 0x1000, 0xB43E689A),
    ROM_LOAD("2a.cpu", 0x1000, 0x1000, 0x529C823D),
    ROM_LOAD("3.cpu", 0x2000, 0x1000, 0xC9DBFBD1),
    ROM_LOAD("4.cpu", 0x3000, 0x1000, 0xCAF6431C),
    ROM_LOAD("5.cpu", 0x4000, 0x1000, 0x64CF8DD6),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("1b_s1.bin", 0x0000, 0x1000, 0xA1105714),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("5l_c1.bin", 0x0000, 0x1000, 0x5732EDA9),
    ROM_LOAD("c2.cpu", 0x1000, 0x1000, 0xC3035300),
    ROM_REGION(0x0100, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("10g.bpr", 0x0000, 0x0100, 0x2EF89356),
    ROM_REGION(0x0160, MEMREGION_PROMS),
    ROM_LOAD("8b.bpr", 0x0000, 0x0020, 0x75B05DA0),
    ROM_LOAD("9d.bpr", 0x0020, 0x0100, 0xAA6CF063),
    ROM_LOAD("7a.bpr", 0x0120, 0x0020, 0x48C8F094),
    ROM_LOAD("10a.bpr", 0x0140, 0x0020, 0xB8861096),
    ROM_LIST_END(),
};

}  // namespace

// The name is used twice: pasted into the driver_ identifier and quoted as the set's name string.
// The machine is passed as an object and its address is taken here, so it must be a global.
#define VORN_GAME(parent, name, desc, year, maker, machine, ports, rom) \
    extern const GameEntry driver_##name = {"locomotn", parent, #name, desc, year, maker, &machine, ports, nullptr, rom, 5};
// An entry whose ROM list is not known: listed, refused at start.
#define VORN_GAME_NO_ROMS(parent, name, desc, year, maker, ports) \
    VORN_GAME(parent, name, desc, year, maker, machine_locomotn_unknown_roms, ports, nullptr)

VORN_GAME(&driver_root, locomotn, "Loco-Motion", "1982", "Konami (Centuri license)", machine_locomotn,
          input_ports_locomotn, rom_locomotn)
VORN_GAME_NO_ROMS(&driver_locomotn, gutangtn, "Guttang Gottong", "1982", "Konami (Sega license)", input_ports_locomotn)
VORN_GAME_NO_ROMS(&driver_locomotn, cottong, "Cotocoto Cottong", "1982", "bootleg", input_ports_locomotn)
VORN_GAME_NO_ROMS(&driver_root, jungler, "Jungler", "1981", "Konami", input_ports_jungler)
VORN_GAME_NO_ROMS(&driver_jungler, junglers, "Jungler (Stern)", "1981", "[Konami] (Stern license)",
                  input_ports_jungler)
VORN_GAME_NO_ROMS(&driver_root, commsega, "Commando (Sega)", "1983", "Sega", input_ports_commsega)

#undef VORN_GAME_NO_ROMS
#undef VORN_GAME
