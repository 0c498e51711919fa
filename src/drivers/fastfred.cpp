// The Fast Freddie board (Fly-Boy, Fast Freddie, Jump Coaster): a Z80 at
// 3.072 MHz taking an NMI every frame, the Fast Freddie video, and two
// AY-3-8910s on an audio Z80 that takes four NMIs a frame (Jump Coaster: one
// AY-3-8910 on the game CPU).
//
// fastfred and jumpcoas come with ROM lists; flyboy and flyboyb are listed
// but refuse to start with a message. The inits of fastfred and jumpcoas are
// not described and are left out; those entries are flagged not working.
#include "drivers/fastfred.h"

#include <cstdio>

#include "boardvideo/fastfred.h"
#include "boardvideo/galaxian.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/unknown_roms.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// ---------------------------------------------------------------------------
// Maps

const ReadRange fastfred_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x9FFF, MAP_NOP},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xD000, 0xD3FF, MAP_RAM},
    {0xD800, 0xD8FF, MAP_RAM},
    {0xE000, 0xE000, read_input_port_0_r},
    {0xE800, 0xE800, read_input_port_1_r},
    {0xF000, 0xF000, read_input_port_2_r},
    {0xF800, 0xF800, watchdog_kick_r},
    {},
};

// Rows with a fourth field also publish the base address of their range, and a fifth field its
// size, so the video code finds its RAM through videoram, galaxian_attributesram and spriteram.
// Both 0xD000 and 0xD400 go to the same video RAM handler, but only the first row sets the pointer
// and size. The 0x40 bytes at 0xD800 are column attributes and the next 0x20 are sprites; keep
// that split, as writes to the attributes need their handler. The flip latches answer at two pairs
// of addresses.
const WriteRange fastfred_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xC800, 0xCFFF, MAP_NOP},
    {0xD000, 0xD3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xD400, 0xD7FF, generic_videoram_w},
    {0xD800, 0xD83F, galaxian_column_attr_w, &galaxian_attributesram},
    {0xD840, 0xD85F, MAP_RAM, &spriteram, &spriteram_size},
    {0xD860, 0xDBFF, MAP_RAM},
    {0xE000, 0xE000, fastfred_background_color_w},
    {0xF000, 0xF000, MAP_NOP},
    {0xF001, 0xF001, irq_enable_latch_w},
    {0xF002, 0xF003, fastfred_charbank_w},
    {0xF004, 0xF005, fastfred_colorbank_w},
    {0xF006, 0xF006, fastfred_flip_x_w},
    {0xF007, 0xF007, fastfred_flip_y_w},
    {0xF116, 0xF116, fastfred_flip_x_w},
    {0xF117, 0xF117, fastfred_flip_y_w},
    {0xF800, 0xF800, write_sound_latch1_w},
    {},
};

// Address 0x3000 has two meanings: a read fetches the byte the game CPU left at 0xF800, while a
// write, in the next table, goes to the interrupt enable latch.
const ReadRange fastfred_sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x2000, 0x23FF, MAP_RAM},
    {0x3000, 0x3000, read_sound_latch1_r},
    {},
};

// The two address and data pairs, at 0x5000 and 0x6000, match the chip count of 2 in
// fastfred_ay8910; a change to one needs the other.
const WriteRange fastfred_sound_writemem[] = {
    {0x2000, 0x23FF, MAP_RAM},
    {0x3000, 0x3000, irq_enable_latch_w},
    {0x4000, 0x4000, MAP_RAM},
    {0x5000, 0x5000, AY8910_address_0_w},
    {0x5001, 0x5001, AY8910_data_0_w},
    {0x6000, 0x6000, AY8910_address_1_w},
    {0x6001, 0x6001, AY8910_data_1_w},
    {},
};

// Compared with fastfred the two video areas trade places: attributes and sprites sit at 0xD000
// and video RAM at 0xD800. Port 0 at 0xE800 is the DIP switch port here, so input_ports_jumpcoas
// has to list its switches first.
const ReadRange jumpcoas_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xD000, 0xD3FF, MAP_RAM},
    {0xD800, 0xDBFF, MAP_RAM},
    {0xE800, 0xE800, read_input_port_0_r},
    {0xE802, 0xE802, read_input_port_1_r},
    {0xE803, 0xE803, read_input_port_2_r},
    {0xF800, 0xF800, MAP_NOP},
    {},
};

// With no audio CPU to pass a latch to, 0xF800 and 0xF801 drive the AY-3-8910 directly. The
// control latches from 0xE000 to 0xF117 keep the addresses they have on fastfred.
const WriteRange jumpcoas_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xC800, 0xCFFF, MAP_NOP},
    {0xD000, 0xD03F, galaxian_column_attr_w, &galaxian_attributesram},
    {0xD040, 0xD05F, MAP_RAM, &spriteram, &spriteram_size},
    {0xD060, 0xD3FF, MAP_NOP},
    {0xD800, 0xDBFF, generic_videoram_w, &videoram, &videoram_size},
    {0xDC00, 0xDFFF, generic_videoram_w},
    {0xE000, 0xE000, fastfred_background_color_w},
    {0xF000, 0xF000, MAP_NOP},
    {0xF001, 0xF001, irq_enable_latch_w},
    {0xF002, 0xF003, fastfred_charbank_w},
    {0xF004, 0xF005, fastfred_colorbank_w},
    {0xF006, 0xF006, fastfred_flip_x_w},
    {0xF007, 0xF007, fastfred_flip_y_w},
    {0xF116, 0xF116, fastfred_flip_x_w},
    {0xF117, 0xF117, fastfred_flip_y_w},
    {0xF800, 0xF800, AY8910_address_0_w},
    {0xF801, 0xF801, AY8910_data_0_w},
    {},
};

// ---------------------------------------------------------------------------
// Graphics (3 planes)

constexpr GraphicsLayout make_layout(int size, uint32_t total, uint32_t plane0, uint32_t plane1) {
    // All offsets in a layout count bits, not bytes. The size must be 8 or 16, since the tables
    // below hold one 8x8 cell and its extension to 16x16.
    GraphicsLayout l;
    l.width = static_cast<uint16_t>(size);
    l.height = static_cast<uint16_t>(size);
    l.total = total;
    l.planes = 3;
    // The planes lie in separate blocks of the region, with plane 2 in the first block. For the
    // fastfred characters, 131072 bits is byte 0x4000 and 65536 bits is byte 0x2000.
    l.planeoffset[0] = plane0;
    l.planeoffset[1] = plane1;
    l.planeoffset[2] = 0;
    // A 16x16 sprite is four 8x8 cells: the right half starts 64 bits (8 bytes) on, the lower half
    // 128 bits (16 bytes) on. Pixel x=9, y=10 is at 65 + 144 = 209, which is bit 1 of byte 26 in
    // its plane. For size 8 the upper entries are filled too, but width and height keep them out
    // of use.
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i;
        l.xoffset[8 + i] = 64 + i;
        l.yoffset[i] = 8 * i;
        l.yoffset[8 + i] = 128 + 8 * i;
    }
    // One plane of a character takes 8 x 8 = 64 bits, one plane of a sprite 16 x 16 = 256 bits.
    l.charincrement = size == 8 ? 64 : 256;
    return l;
}

// 1024 characters of 8 bytes fill 0x2000 bytes per plane, so each plane spans two of the
// 0x1000-byte ROMs and the three planes fill the 0x6000-byte region.
constexpr GraphicsLayout fastfred_charlayout = make_layout(8, 1024, 131072, 65536);
// 128 sprites of 32 bytes make 0x1000 bytes per plane, exactly one ROM each.
constexpr GraphicsLayout fastfred_spritelayout = make_layout(16, 128, 65536, 32768);
// 256 characters use only 0x800 bytes per plane although the planes are 0x1000 bytes apart; the
// other half of each ROM holds the sprites.
constexpr GraphicsLayout jumpcoas_charlayout = make_layout(8, 256, 65536, 32768);
// The plane offsets equal those of the characters, because the decode entry moves the start of the
// whole layout by 0x800 bytes. The last sprite byte is then 0x800 + 0x2000 + 0x7FF = 0x2FFF, the
// end of the region.
constexpr GraphicsLayout jumpcoas_spritelayout = make_layout(16, 64, 65536, 32768);

// Each set has 32 colour codes of 8 pens (3 planes), so both cover the same 256 entries that
// color_table_len declares.
const GraphicsDecodeEntry fastfred_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &fastfred_charlayout, 0, 32},
    {static_cast<int>(MEMREGION_GFX2), 0, &fastfred_spritelayout, 0, 32},
    {},
};

// Characters and sprites share one region, and the start of 0x800 is in bytes, unlike the bit
// offsets inside the layouts.
const GraphicsDecodeEntry jumpcoas_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &jumpcoas_charlayout, 0, 32},
    {static_cast<int>(MEMREGION_GFX1), 0x800, &jumpcoas_spritelayout, 0, 32},
    {},
};

// ---------------------------------------------------------------------------
// Machines

const AY8910Config fastfred_ay8910 = {2, 1536000, {25, 25}, {}, {}, {}, {}};
// Same clock as on fastfred, half of the 3.072 MHz game CPU clock, but a single chip with a single
// volume.
const AY8910Config jumpcoas_ay8910 = {1, 1536000, {25}, {}, {}, {}, {}};

// make_jumpcoas starts from this result, so a change here reaches Jump Coaster too unless that
// function overrides the field.
constexpr MachineDescription make_fastfred() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, fastfred_readmem, fastfred_writemem, nullptr, nullptr, interrupt_gen_nmi, 1,
                       nullptr, 0, nullptr};
    // Four NMIs a frame at 60 frames a second make 240 a second, one per 6400 cycles of this CPU.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 1536000, fastfred_sound_readmem, fastfred_sound_writemem, nullptr,
                       nullptr, interrupt_gen_nmi, 4, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 19200;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = fastfred_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = fastfred_palette_init;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = fastfred_video_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = fastfred_draw_screen;
    m.sound[0] = SoundSlot{SOUND_AY8910, &fastfred_ay8910};
    return m;
}

// Copies the fastfred machine and replaces only what differs; timing, screen, palette setup and
// the video functions are inherited.
constexpr MachineDescription make_jumpcoas() {
    MachineDescription m = make_fastfred();
    m.cpu[0].read_map = jumpcoas_readmem;
    m.cpu[0].write_map = jumpcoas_writemem;
    // An empty slot removes the audio CPU. rom_jumpcoas accordingly has no MEMREGION_CPU2, and the
    // sound slot is replaced below by the one that the game CPU drives.
    m.cpu[1] = CpuSlot{};
    m.init_machine = jumpcoas_machine_start;
    m.gfxdecodeinfo = jumpcoas_gfxdecodeinfo;
    m.video_attributes = 0;
    m.sound[0] = SoundSlot{SOUND_AY8910, &jumpcoas_ay8910};
    return m;
}

// Stands in for both flyboy sets, whose ROM list is null, and keeps the screen size and visible
// area of the real board.
MachineDescription machine_fastfred_unknown_roms = make_unknown_roms_machine(256, 256, {0, 255, 16, 239});

}  // namespace

// These two sit outside the unnamed namespace because the header declares them extern for other
// files.
MachineDescription machine_fastfred = make_fastfred();
MachineDescription machine_jumpcoas = make_jumpcoas();

// ---------------------------------------------------------------------------
// Input ports (every bit reads 1 when pressed or set)

using namespace port_templates;

namespace {
// Combined by OR with an input type to give the control to the second player.
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// These macros expand to list elements without a trailing comma, so the lists below supply it
// after each use.
#define CABINET label(0x80, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x80, "Cocktail")
// Opens a port of its own and holds both players: bits 0 and 1 are left and right for player 1,
// bits 2 and 3 for player 2, and the upper four bits repeat the pattern for up and down.
#define STICKS                                                                                                \
    PORT_START, bit(0x01, 0, IPT_JOYSTICK_LEFT), bit(0x02, 0, IPT_JOYSTICK_RIGHT),                           \
        bit(0x04, 0, IPT_JOYSTICK_LEFT | P2), bit(0x08, 0, IPT_JOYSTICK_RIGHT | P2), bit(0x10, 0, IPT_JOYSTICK_UP), \
        bit(0x20, 0, IPT_JOYSTICK_DOWN), bit(0x40, 0, IPT_JOYSTICK_UP | P2), bit(0x80, 0, IPT_JOYSTICK_DOWN | P2)
// The argument is the position of the two-bit field. With 2, the choices become 0x0C, 0x08, 0x00
// and 0x04, which must stay inside the label mask 0x0C.
#define COIN_CHOICES(s)                                                                                       \
    choice(3 << s, "6 Coins/1 Credit"), choice(2 << s, "2 Coins/1 Credit"), choice(0, "1 Coin/1 Credit"),     \
        choice(1 << s, "1 Coin/2 Credits")
// Fills one whole port: 0x03, 0x0C, 0x30, 0x40 and the cabinet bit 0x80 add up to 0xFF. Only the
// name and flags of bit 0x40 vary between the games.
#define FLYBOY_DIPS(bit6_name, bit6_flags)                                                                    \
    PORT_START, label(0x03, 0x00, "Coin A"), COIN_CHOICES(0), label(0x0C, 0x00, "Coin B"), COIN_CHOICES(2),   \
        label(0x30, 0x00, "Lives"), choice(0x00, "3"), choice(0x10, "5"), choice(0x20, "7"),                 \
        choice(0x30, "255", IPF_CHEAT_ONLY), label(0x40, 0x00, bit6_name, bit6_flags), choice(0x00, "Off"),            \
        choice(0x40, "On"), CABINET

// The order of the PORT_START blocks is the port number: buttons are read at 0xE000, sticks at
// 0xE800 and switches at 0xF000. Moving a block changes what the game reads there.
const InputPortTemplate input_ports_fastfred[] = {
    PORT_START,
    bit(0x01, 0, IPT_COIN1), bit(0x02, 0, IPT_COIN2),
    label(0x04, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x00, "Off"), choice(0x04, "On"),
    bit(0x08, 0, IPT_START1), bit(0x10, 0, IPT_START2), bit(0x20, 0, IPT_COIN3), bit(0x40, 0, IPT_BUTTON1),
    bit(0x80, 0, IPT_BUTTON1 | P2),
    STICKS,
    PORT_START,
    label(0x0F, 0x00, "Coinage"), choice(0x01, "A 2/1 B 2/1"), choice(0x02, "A 2/1 B 1/3"),
    choice(0x00, "A 1/1 B 1/1"), choice(0x03, "A 1/1 B 1/2"), choice(0x04, "A 1/1 B 1/3"),
    choice(0x05, "A 1/1 B 1/4"), choice(0x06, "A 1/1 B 1/5"), choice(0x07, "A 1/1 B 1/6"),
    choice(0x08, "A 1/2 B 1/2"), choice(0x09, "A 1/2 B 1/4"), choice(0x0A, "A 1/2 B 1/5"),
    choice(0x0E, "A 1/2 B 1/6"), choice(0x0B, "A 1/2 B 1/10"), choice(0x0C, "A 1/2 B 1/11"),
    choice(0x0D, "A 1/2 B 1/12"), choice(0x0F, "Free Play"),
    label(0x10, 0x00, "Lives"), choice(0x00, "3"), choice(0x10, "5"),
    label(0x60, 0x20, "Bonus Life"), choice(0x20, "30000"), choice(0x40, "50000"), choice(0x60, "100000"),
    choice(0x00, "None"),
    CABINET,
    LIST_END,
};

const InputPortTemplate input_ports_flyboy[] = {
    PORT_START,
    bit(0x01, 0, IPT_COIN1), bit(0x02, 0, IPT_COIN2), bit(0x04, 0, IPT_UNUSED), bit(0x08, 0, IPT_START1),
    bit(0x10, 0, IPT_START2), bit(0x20, 0, IPT_UNUSED), bit(0x40, 0, IPT_BUTTON1), bit(0x80, 0, IPT_BUTTON1 | P2),
    STICKS,
    FLYBOY_DIPS("Invincibility", IPF_CHEAT_ONLY),
    LIST_END,
};

// The same three kinds of port as flyboy but with the switches first, to match the reads at
// 0xE800, 0xE802 and 0xE803.
const InputPortTemplate input_ports_jumpcoas[] = {
    FLYBOY_DIPS("Unknown", 0),
    PORT_START,
    bit(0x01, 0, IPT_COIN1), bit(0x02, 0, IPT_COIN2), bit(0x04, 0, IPT_UNKNOWN), bit(0x08, 0, IPT_START1),
    bit(0x10, 0, IPT_START2), bit(0x20, 0, IPT_UNKNOWN), bit(0x40, 0, IPT_BUTTON1), bit(0x80, 0, IPT_BUTTON1 | P2),
    STICKS,
    LIST_END,
};

#undef CABINET
#undef STICKS
#undef COIN_CHOICES
#undef FLYBOY_DIPS

// ---------------------------------------------------------------------------
// ROM lists. fastfred's sprite ROMs and colour PROMs are named
// <game>.<region>.<n>; no checksums are known for either set.

namespace {
// The character ROMs are loaded in pairs, 14 with 17, 15 with 18 and 16 with 19, because each pair
// forms one 0x2000-byte plane of fastfred_charlayout. Loading them in numerical order would mix
// the planes.
const RomModule rom_fastfred[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("ffr.01", 0x0000, 0x1000, 0),
    ROM_LOAD("ffr.02", 0x1000, 0x1000, 0),
    ROM_LOAD("ffr.03", 0x2000, 0x1000, 0),
    ROM_LOAD("ffr.04", 0x3000, 0x1000, 0),
    ROM_LOAD("ffr.05", 0x4000, 0x1000, 0),
    ROM_LOAD("ffr.06", 0x5000, 0x1000, 0),
    ROM_LOAD("ffr.07", 0x6000, 0x1000, 0),
    ROM_LOAD("ffr.08", 0x7000, 0x1000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("ffr.09", 0x0000, 0x1000, 0),
    ROM_LOAD("ffr.10", 0x1000, 0x1000, 0),
    ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("ffr.14", 0x0000, 0x1000, 0),
    ROM_LOAD("ffr.17", 0x1000, 0x1000, 0),
    ROM_LOAD("ffr.15", 0x2000, 0x1000, 0),
    ROM_LOAD("ffr.18", 0x3000, 0x1000, 0),
    ROM_LOAD("ffr.16", 0x4000, 0x1000, 0),
    ROM_LOAD("ffr.19", 0x5000, 0x1000, 0),
    ROM_REGION(0x3000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("fastfred.8a.0", 0x0000, 0x1000, 0),
    ROM_LOAD("fastfred.8a.1", 0x1000, 0x1000, 0),
    ROM_LOAD("fastfred.8a.2", 0x2000, 0x1000, 0),
    ROM_REGION(0x0300, MEMREGION_PROMS),
    ROM_LOAD("fastfred.91.0", 0x0000, 0x0100, 0),
    ROM_LOAD("fastfred.91.1", 0x0100, 0x0100, 0),
    ROM_LOAD("fastfred.91.2", 0x0200, 0x0100, 0),
    ROM_LIST_END(),
};

// Each of the three graphics ROMs is one plane, with characters in its first 0x800 bytes and
// sprites in the rest.
const RomModule rom_jumpcoas[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("jumpcoas.001", 0x0000, 0x2000, 0),
    ROM_LOAD("jumpcoas.002", 0x2000, 0x2000, 0),
    ROM_LOAD("jumpcoas.003", 0x4000, 0x2000, 0),
    ROM_LOAD("jumpcoas.004", 0x6000, 0x2000, 0),
    ROM_REGION(0x3000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("jumpcoas.005", 0x0000, 0x1000, 0),
    ROM_LOAD("jumpcoas.006", 0x1000, 0x1000, 0),
    ROM_LOAD("jumpcoas.007", 0x2000, 0x1000, 0),
    ROM_REGION(0x0300, MEMREGION_PROMS),
    ROM_LOAD("jumpcoas.red", 0x0000, 0x0100, 0),
    ROM_LOAD("jumpcoas.gre", 0x0100, 0x0100, 0),
    ROM_LOAD("jumpcoas.blu", 0x0200, 0x0100, 0),
    ROM_LIST_END(),
};
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

#define VORN_GAME(parent, name, desc, year, maker, machine, ports, rom, flags)                                \
    extern const GameEntry driver_##name = {"fastfred", parent, #name, desc, year, maker, &machine, ports, nullptr, \
                                            rom, flags};

// flyboy has to come first, since the next two entries take the address of driver_flyboy as their
// parent.
VORN_GAME(&driver_root, flyboy, "Fly-Boy", "1982", "Kaneko", machine_fastfred_unknown_roms, input_ports_flyboy,
          nullptr, 0xD)
VORN_GAME(&driver_flyboy, flyboyb, "Fly-Boy (bootleg)", "1982", "Kaneko", machine_fastfred_unknown_roms,
          input_ports_flyboy, nullptr, 5)
VORN_GAME(&driver_flyboy, fastfred, "Fast Freddie", "1982", "Atari", machine_fastfred, input_ports_fastfred,
          rom_fastfred, 5 | GAME_BROKEN)
VORN_GAME(&driver_root, jumpcoas, "Jump Coaster", "1983", "Kaneko", machine_jumpcoas, input_ports_jumpcoas,
          rom_jumpcoas, 5 | GAME_BROKEN)

#undef VORN_GAME
